// The events a deferred sink keeps: every one in order with its line,
// across the growth of its room, up to its cap and not past it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "sink.h"

namespace tolven_test {
namespace {

tolven::Sink::Deferred room_for(std::size_t events) {
    // The cap is set in bytes, so an exact multiple makes the last event fit and the next one not.
    return {events * tolven::Sink::kEventBytes};
}

void put_numbered(tolven::Sink& sink, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        sink.put_event("()[]{};r"[i % 8], static_cast<std::int64_t>(i * 3 + 1));
    }
}

void expect_numbered(const tolven::Sink& sink, std::size_t n) {
    ASSERT_EQ(sink.events(), n);
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(sink.event_char(i), "()[]{};r"[i % 8]) << i;
        ASSERT_EQ(sink.event_line(i), static_cast<std::int64_t>(i * 3 + 1)) << i;
    }
}

TEST(TolvenSinkEvents, KeptInOrderUpToTheCap) {
    for (const std::size_t cap : {1, 63, 64, 65, 1000, 5000}) {
        SCOPED_TRACE(cap);
        tolven::Sink sink(room_for(cap));
        put_numbered(sink, cap);
        EXPECT_FALSE(sink.overflowed());
        expect_numbered(sink, cap);
        EXPECT_EQ(sink.position().event, cap);

        // One event past the cap must set the flag and leave those already kept unchanged.
        sink.put_event(';', 1);
        EXPECT_TRUE(sink.overflowed());
        expect_numbered(sink, cap);
    }
}

TEST(TolvenSinkEvents, ClearKeepsNothingAndStartsAgain) {
    tolven::Sink sink(room_for(300));
    put_numbered(sink, 300);
    sink.put_event(';', 1);
    ASSERT_TRUE(sink.overflowed());
    sink.clear();
    EXPECT_FALSE(sink.overflowed());
    EXPECT_EQ(sink.events(), 0U);
    put_numbered(sink, 200);
    expect_numbered(sink, 200);
}

TEST(TolvenSinkEvents, LinesPastWhatIsKeptOverflow) {
    tolven::Sink sink(room_for(10));
    // UINT32_MAX is the largest line an event can keep. The next line number overflows the sink
    // although there is room for nine more events, and the first event stays readable.
    sink.put_event('(', UINT32_MAX);
    EXPECT_FALSE(sink.overflowed());
    sink.put_event(')', std::int64_t{UINT32_MAX} + 1);
    EXPECT_TRUE(sink.overflowed());
    EXPECT_EQ(sink.events(), 1U);
    EXPECT_EQ(sink.event_line(0), std::int64_t{UINT32_MAX});
}

TEST(TolvenSinkEvents, AStreamSinkKeepsNone) {
    // Without a Deferred argument the sink ignores events.
    tolven::Sink sink;
    sink.put_event('(', 1);
    EXPECT_EQ(sink.events(), 0U);
}

}  // namespace
}  // namespace tolven_test
