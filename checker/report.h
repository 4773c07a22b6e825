// One file's report: heading, scan, end-of-file summary and error count.
#pragma once

#include <cstdint>
#include <string_view>

#include "scan_state.h"
#include "sink.h"
#include "source.h"

namespace tolven {

struct FileResult {
    std::int64_t errors = 0;  // the file's error count (0 when not reported)
    bool failed = false;      // the file could not be read to its end
};

// The errors a finished scan counts: missing quotes, every unbalanced
// character, and each comment or quoted text left open.
std::int64_t error_count(const scanstate& s);

// The end-of-file lines for what is still unbalanced or open.
void write_summary(const scanstate& s, Sink& out);

// One file's whole report, from its heading to its completion line, under
// the name `shown`. A read error replaces the rest of the report with an
// "Error Reading" line.
FileResult report_file(Source& in, std::string_view shown, const ScanSettings& settings, Sink& out);

}  // namespace tolven
