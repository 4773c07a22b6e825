/*
 * Holds the one order record, handed by reference to its callers.
 */
#include "order/order_record.h"

namespace order {

namespace {
OrderRecord the_record{};
}

OrderRecord& record() {
    return the_record;
}

}  // namespace order
