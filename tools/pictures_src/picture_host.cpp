#include "picture_host.h"

#include "pc/machine/machine.h"

namespace pictures {
namespace {

class StoppingHost final : public pc::Host {
public:
    StoppingHost(std::unique_ptr<pc::HeadlessHost> inner, std::int64_t stop_us,
                 std::function<void(std::int64_t)> on_look = {})
        : inner_(std::move(inner)), stop_us_(stop_us), on_look_(std::move(on_look)) {}

    std::int64_t now_us() override { return inner_->now_us(); }
    pc::DateTime clock_at(std::int64_t us) override { return inner_->clock_at(us); }
    bool key_waiting() override {
        check();
        return inner_->key_waiting();
    }
    int read_key() override {
        check();
        return inner_->read_key();
    }
    void console_byte(std::uint8_t byte) override { inner_->console_byte(byte); }
    void speaker_event(const pc::audio::SpeakerEvent& e) override { inner_->speaker_event(e); }
    void printer(std::uint8_t byte) override { inner_->printer(byte); }
    bool stdout_is_console() override { return inner_->stdout_is_console(); }
    void stdout_byte(std::uint8_t byte) override { inner_->stdout_byte(byte); }
    std::string drive_c() override { return inner_->drive_c(); }
    int video_mode() override { return inner_->video_mode(); }

private:
    void check() {
        if (on_look_) on_look_(inner_->now);
        if (inner_->now >= stop_us_) throw Stopped{};
    }

    std::unique_ptr<pc::HeadlessHost> inner_;
    std::int64_t stop_us_;
    std::function<void(std::int64_t)> on_look_;
};

}  // namespace

void install_filming_host(long stop_ms, std::function<void(std::int64_t us)> on_look) {
    auto inner = std::make_unique<pc::HeadlessHost>();
    pc::install_host(
        std::make_unique<StoppingHost>(std::move(inner), stop_ms * 1000LL, std::move(on_look)));
}

void install_stopping_host(long stop_ms) {
    // The inner host makes itself the one pc::headless() talks to.
    auto inner = std::make_unique<pc::HeadlessHost>();
    pc::install_host(std::make_unique<StoppingHost>(std::move(inner), stop_ms * 1000LL));
}

}  // namespace pictures
