// Chunks of a file worked on ahead by threads and taken in order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tolven {

// The results of chunks 0 to chunks - 1, each made by a Work (one per
// thread: `void operator()(std::uint64_t k, Result&)`, which must not throw)
// into one of a ring of Results. The caller takes them in order; a chunk no
// thread has begun when the caller wants it, the caller makes itself, so
// with no threads (or none that could start) it makes them all, in order.
template <class Work, class Result>
class ChunkRing {
public:
    ChunkRing(unsigned threads, std::uint64_t chunks, std::function<Work()> make_work,
              const std::function<std::unique_ptr<Result>()>& make_result)
        : chunks_(chunks), make_work_(std::move(make_work)), caller_(make_work_()) {
        const std::size_t slots = 2 * static_cast<std::size_t>(threads) + 2;
        for (std::size_t i = 0; i < slots; ++i) slots_.push_back(Slot{make_result()});
        try {
            for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
        } catch (...) {
            // Fewer threads: the caller makes what no thread takes.
        }
    }
    ChunkRing(const ChunkRing&) = delete;
    ChunkRing& operator=(const ChunkRing&) = delete;
    ~ChunkRing() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        freed_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    // Chunk k's result, valid until release(k); k goes up by one each time.
    // While a thread still works on it, the caller makes the next chunk no
    // thread has begun, rather than sleep (waking up again costs more).
    const Result& take(std::uint64_t k) {
        Slot& slot = slot_of(k);
        std::unique_lock lock(mutex_);
        while (slot.done != k) {
            if (next_ < chunks_ && next_ < taken_ + slots_.size()) {
                const std::uint64_t j = next_++;
                Slot& other = slot_of(j);
                lock.unlock();
                caller_(j, *other.result);
                lock.lock();
                other.done = j;
                continue;
            }
            waiting_for_ = k;
            ready_.wait(lock, [&] { return slot.done == k; });
            waiting_for_ = kNone;
        }
        return *slot.result;
    }
    void release(std::uint64_t k) {
        bool wake = false;
        {
            const std::lock_guard lock(mutex_);
            taken_ = k + 1;
            // Threads waking for one free slot at a time would cost more
            // than the chunks: they wait for half the ring.
            const std::size_t free = taken_ + slots_.size() - next_;
            wake = idle_ > 0 && free >= (slots_.size() + 1) / 2;
        }
        if (wake) freed_.notify_all();
    }

private:
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};
    struct Slot {
        std::unique_ptr<Result> result;
        std::uint64_t done = kNone;  // the chunk whose result it holds
    };
    Slot& slot_of(std::uint64_t k) { return slots_[k % slots_.size()]; }

    void work() {
        std::unique_ptr<Work> work;
        try {
            work = std::make_unique<Work>(make_work_());
        } catch (...) {
            return;  // no memory for it: the caller makes the rest
        }
        for (;;) {
            std::uint64_t k = 0;
            {
                std::unique_lock lock(mutex_);
                ++idle_;
                freed_.wait(lock, [&] {
                    return stop_ || next_ >= chunks_ || next_ < taken_ + slots_.size();
                });
                --idle_;
                if (stop_ || next_ >= chunks_) return;
                k = next_++;
            }
            Slot& slot = slot_of(k);
            (*work)(k, *slot.result);
            bool wake = false;
            {
                const std::lock_guard lock(mutex_);
                slot.done = k;
                wake = waiting_for_ == k;
            }
            if (wake) ready_.notify_one();
        }
    }

    const std::uint64_t chunks_;
    std::function<Work()> make_work_;
    Work caller_;
    std::vector<Slot> slots_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::condition_variable ready_;
    std::uint64_t next_ = 0;             // the next chunk to make
    std::uint64_t taken_ = 0;            // chunks the caller is done with
    std::uint64_t waiting_for_ = kNone;  // the chunk the caller waits for
    unsigned idle_ = 0;                  // threads waiting for a free slot
    bool stop_ = false;
};

}  // namespace tolven
