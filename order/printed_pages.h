// The two printed pages: the order form and the mailing list application,
// from the order record.
#pragma once

namespace order {

extern const int prices[3];

void print_order_form();
void print_mail_form();

}  // namespace order
