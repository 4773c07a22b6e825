// The one machine and the host it is connected to.
#include "pc/machine/machine.h"

#include <stdexcept>

namespace pc {
Machine the_machine;
bool the_host_installed = false;
detail::FastVideo detail::fast_video;

namespace {

std::unique_ptr<Host> g_host;

void fresh(Machine& m) {
    m = Machine{};
    detail::fast_ports = detail::FastPorts{};
    detail::fast_video = detail::FastVideo{};
    detail::fast_video.page = m.vram.data();
    dos_find_reset();
    bios_data_reset();
    vector_table_reset();
    dos_directory_reset();
    keyboard_reset(m);
    for (int i = 0; i < Machine::kCells; ++i) {
        m.vram[2 * i] = 0x20;
        m.vram[2 * i + 1] = 0x07;
    }
}

}  // namespace

Host& host() {
    // A program that never chose a host gets the one its link provides.
    if (!g_host) install_host(make_default_host());
    return *g_host;
}

std::int64_t program_us() {
    return host().now_us();
}

void install_host(std::unique_ptr<Host> h) {
    if (!h) throw std::invalid_argument("install_host: no host given");
    g_host.reset();
    the_host_installed = false;
    fresh(the_machine);
    g_host = std::move(h);
    the_host_installed = true;
    the_machine.mode = g_host->video_mode();
}

}  // namespace pc
