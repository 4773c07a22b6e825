// The block scanner alone, per instruction-set variant and mode, with and
// without "//" comments, on C text held in memory (the project's own sample
// sources, repeated, or the file TOLVEN_BENCH_FILE names).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "fast_scanner.h"
#include "sink.h"

namespace {

// Loads the text on the first call and keeps it until the process ends, so each variant scans the
// same bytes. scan calls this before its timed loop, which leaves the file reading out of the
// figures.
const std::string& sample_text() {
    static const std::string text = [] {
        std::string one;
        if (const char* file = std::getenv("TOLVEN_BENCH_FILE")) {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(TOLVEN_FIXTURES) / "real")) {
            std::ifstream in(entry.path(), std::ios::binary);
            one.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // Whole copies are added until the text holds at least 16 MiB: 3 MiB of samples gives six
        // copies, 18 MiB. The test for an empty string keeps the loop from running forever when
        // the samples hold no bytes.
        std::string all;
        while (!one.empty() && all.size() < (std::size_t{16} << 20)) all += one;
        return all;
    }();
    return text;
}

void scan(benchmark::State& state, tolven::Isa isa, tolven::ScanSettings settings) {
    const std::string& text = sample_text();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    for (auto _ : state) {
        // A new sink and scanner for each pass, so no pass starts from the state the last one
        // left; building them is part of the measured time.
        tolven::Sink out;
        tolven::FastScanner scanner(settings, out, isa);
        scanner.feed(bytes);
        scanner.finish();
        benchmark::DoNotOptimize(scanner.state().lineno);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// The initializer runs before main, so the benchmarks are registered by the time the library looks
// for them. Each usable instruction set gets four, such as TolvenScan/avx2/analyze/L.
const int kRegistered = [] {
    // Indexed by the numeric value of Isa, so the order here must follow that enumeration.
    static const char* const kNames[] = {"portable", "sse2", "avx2"};
    for (const tolven::Isa isa : tolven::usable_isas()) {
        for (const bool analyze : {false, true}) {
            for (const bool lines : {false, true}) {
                const std::string name = std::string("TolvenScan/") +
                                         kNames[static_cast<int>(isa)] +
                                         (analyze ? "/analyze" : "/check") + (lines ? "/L" : "");
                benchmark::RegisterBenchmark(name.c_str(), scan, isa,
                                             tolven::ScanSettings{analyze, lines});
            }
        }
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
