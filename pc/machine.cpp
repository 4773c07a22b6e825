#include "pc/machine.h"

namespace pc {
Machine the_machine;

namespace {

std::unique_ptr<Host> g_host;

void fresh(Machine& m) {
    m = Machine{};
    detail::fast_ports = detail::FastPorts{};
    for (int i = 0; i < Machine::kCells; ++i) {
        m.vram[2 * i] = 0x20;
        m.vram[2 * i + 1] = 0x07;
    }
}

}  // namespace

Host& host() {
    // A program that never chose a host runs in the terminal.
    if (!g_host) install_host(make_terminal_host());
    return *g_host;
}

bool host_installed() {
    return g_host != nullptr;
}

void install_host(std::unique_ptr<Host> h) {
    g_host.reset();
    fresh(the_machine);
    g_host = std::move(h);
    the_machine.mode = g_host->video_mode();
}

}  // namespace pc
