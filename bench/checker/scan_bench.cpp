// The block scanner alone, per instruction-set variant and mode, on C text
// held in memory (the project's own sample sources, repeated).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "fast_scanner.h"
#include "sink.h"

namespace {

const std::string& sample_text() {
    static const std::string text = [] {
        std::string one;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(TOLVEN_FIXTURES) / "real")) {
            std::ifstream in(entry.path(), std::ios::binary);
            one.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::string all;
        while (!one.empty() && all.size() < (std::size_t{16} << 20)) all += one;
        return all;
    }();
    return text;
}

void scan(benchmark::State& state, tolven::Isa isa, bool analyze) {
    const std::string& text = sample_text();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    for (auto _ : state) {
        tolven::Sink out;
        tolven::FastScanner scanner(tolven::ScanSettings{analyze, false}, out, isa);
        scanner.feed(bytes);
        scanner.finish();
        benchmark::DoNotOptimize(scanner.state().lineno);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

const int kRegistered = [] {
    static const char* const kNames[] = {"portable", "sse2", "avx2"};
    for (const tolven::Isa isa : tolven::usable_isas()) {
        for (const bool analyze : {false, true}) {
            const std::string name = std::string("TolvenScan/") + kNames[static_cast<int>(isa)] +
                                     (analyze ? "/analyze" : "/check");
            benchmark::RegisterBenchmark(name.c_str(), scan, isa, analyze);
        }
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
