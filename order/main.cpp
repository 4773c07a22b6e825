// zfkorder: the order and survey form.
#include "order/order_main.h"

int main() {
    return zfkorder_main();
}
