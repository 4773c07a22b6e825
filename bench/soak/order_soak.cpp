// 10,000 whole orders in one process on the headless host, the four pages
// of the order tests in turn, each page compared with its fixture. Goals:
// resident memory grows no more than a few MB after the first round; no
// window, cursor slot or file is left open.
//
// The headless host keeps every printed byte for the tests to read back,
// so it is made afresh after each page has been compared; the library and
// the program keep their state from order to order, as they would in a
// program that takes orders all day.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "bench/soak/process_usage.h"
#include "order/order_main.h"
#include "order/order_script.h"
#include "screen/wintable.h"
#include "zenfold/input.h"
#include "zenfold/pc/headless.h"

namespace {

using order_test::Keys;
using order_test::Order;

constexpr long kOrders = 10000;

struct Round {
    const char* fixture;
    int year, month, day;
    Order order;
};

// The four orders of the order tests' whole runs, with their system dates.
Round round(int n) {
    Order o;
    switch (n % 4) {
        case 0:
            o.survey = true;
            return {"order_survey.prn", 1990, 1, 2, o};
        case 1:
            o.title = "";
            o.compiler = Keys{{order_test::Up, order_test::Enter}};
            o.drive = Keys{{order_test::Esc}};
            o.level = Keys{{'9', order_test::Enter, '1', order_test::Enter}};
            o.date = Keys{} << "3/5/88" << order_test::Enter;
            return {"order_typed.prn", 1987, 6, 15, o};
        case 2:
            o.survey = true;
            o.registers = false;
            o.date = Keys{{'n'}} << "1/5/1988" << order_test::Enter;
            return {"mail_survey.prn", 1990, 1, 2, o};
        default:
            o.title = "";
            o.compiler = Keys{{order_test::Up, order_test::Enter}};
            o.drive = Keys{{order_test::Esc}};
            o.registers = false;
            return {"mail_lean.prn", 2026, 12, 20, o};
    }
}

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(ZENFOLD_SOURCE_DIR) + "/tests/order/fixtures/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_TenThousandOrders(benchmark::State& state) {
    const int fds_before = soak::open_fds();
    const int windows_before = zf::scr::table.open;
    std::string pages[4];
    for (int i = 0; i < 4; ++i) pages[i] = fixture(round(i).fixture);
    long orders = 0, after_first_kb = 0;
    for (auto _ : state) {
        for (orders = 0; orders < kOrders; ++orders) {
            const Round r = round(static_cast<int>(orders));
            pc::Headless& h = pc::headless();
            h.reset();
            h.set_time(r.year, r.month, r.day, 9, 30, 0);
            order_test::play(r.order.keys());
            if (zfkorder_main() != 0 || h.keys_left() != 0)
                return state.SkipWithError("an order did not run through");
            if (h.printed() != pages[orders % 4])
                return state.SkipWithError((std::string("not the page of ") + r.fixture).c_str());
            if (orders == 0) after_first_kb = soak::resident_kb();
        }
    }
    const long end_kb = soak::resident_kb();
    const int slot = zf::cursave();  // the lowest free slot: 0 when none was kept
    zf::currestore(slot);
    state.counters["orders"] = static_cast<double>(orders);
    state.counters["rss_first_round_kb"] = static_cast<double>(after_first_kb);
    state.counters["rss_end_kb"] = static_cast<double>(end_kb);
    state.counters["rss_growth_kb"] = static_cast<double>(end_kb - after_first_kb);
    state.counters["windows_start"] = windows_before;
    state.counters["windows_end"] = zf::scr::table.open;
    state.counters["first_free_cursor_slot"] = slot;
    state.counters["fds_start"] = fds_before;
    state.counters["fds_end"] = soak::open_fds();
}
BENCHMARK(BM_TenThousandOrders)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
