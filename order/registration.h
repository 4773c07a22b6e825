// The end of the dialogue: register (with a level) or only join the
// mailing list, the printer prompt and the page.
#pragma once

namespace order {

// The registration question, then orderform or mailform.
void askregistration();
void orderform();
void mailform();

}  // namespace order
