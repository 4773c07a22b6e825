// The survey: nine questions, one line of answer each.
#pragma once

namespace order {

extern const char* const questions[9];

void asksurvey();

}  // namespace order
