// Arguments for the calls, read from the fuzzer's input: ints from small
// coordinates to the ends of the range, handles mostly of open windows and
// menus, strings of any bytes up to a few hundred, and keys queued on the
// headless host ahead of a routine that reads them.
#pragma once
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>

#include "session.h"

namespace lib_fuzz {

class CallInput {
public:
    CallInput(FuzzedDataProvider& data, Session& session) : data_(data), session_(session) {}

    bool empty() const { return data_.remaining_bytes() == 0; }
    int pick(int count) { return data_.ConsumeIntegralInRange(0, count - 1); }

    // Starts the trace line of a call; every argument read below is added.
    void begin(const char* name);

    int number();
    // A column or left edge: number(), or often one a few columns from
    // either end of int, where col + index overflows.
    int column();
    long wide();  // the long arguments: frequencies and durations
    int handle();
    int menu();
    std::string text();
    // A directory or pattern: mostly ones that name drive C:'s files.
    std::string dir();
    std::string pattern();
    // Queues a few keys from the input (often the editing keys), then `tail`: keys that end the
    // routine about to run from any state the input's keys leave it in.
    void keys(std::string_view tail);

private:
    void note(const std::string& arg);

    FuzzedDataProvider& data_;
    Session& session_;
};

}  // namespace lib_fuzz
