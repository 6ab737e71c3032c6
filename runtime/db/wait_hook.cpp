#include "runtime/db/wait_hook.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace erp::db {
namespace {

using Clock = std::chrono::steady_clock;

// One watchdog for the process: a thread that sleeps until the running
// statement's threshold passes, then calls the hook once.
class Watchdog {
public:
    static Watchdog& instance() {
        static Watchdog w;
        return w;
    }

    ~Watchdog() { stop(); }

    // The hook and threshold now installed; starts or stops the thread.
    void install(WaitHook hook, std::chrono::milliseconds after) {
        std::unique_lock lk(m_);
        cv_.wait(lk, [&] { return !calling_; });
        hook_ = std::move(hook);
        after_ = after;
        installed_.store(static_cast<bool>(hook_));
        if (hook_ && !thread_.joinable()) {
            stop_ = false;
            thread_ = std::thread([this] { loop(); });
        }
        if (!hook_ && thread_.joinable()) {
            lk.unlock();
            stop();
        }
    }

    std::pair<WaitHook, std::chrono::milliseconds> current() {
        std::lock_guard lk(m_);
        return {hook_, after_};
    }

    bool installed() const { return installed_.load(std::memory_order_relaxed); }

    // A statement begins; false when another one is already watched.
    bool arm() {
        std::lock_guard lk(m_);
        if (armed_ || !hook_) return false;
        armed_ = true;
        fired_ = false;
        deadline_ = Clock::now() + after_;
        cv_.notify_all();
        return true;
    }

    // The statement ended: the hook hears it when it heard of the wait.
    void disarm() {
        WaitHook hook;
        {
            std::unique_lock lk(m_);
            armed_ = false;
            cv_.wait(lk, [&] { return !calling_; });
            if (!fired_) return;
            fired_ = false;
            hook = hook_;
        }
        if (!hook) return;
        try {
            hook(false);
        } catch (...) {
        }
    }

private:
    void stop() {
        {
            std::lock_guard lk(m_);
            stop_ = true;
            cv_.notify_all();
        }
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    }

    void loop() {
        std::unique_lock lk(m_);
        while (!stop_) {
            if (!armed_ || fired_) {
                cv_.wait(lk);
            } else if (Clock::now() < deadline_) {
                cv_.wait_until(lk, deadline_);
            } else {
                fired_ = true;
                calling_ = true;
                WaitHook hook = hook_;
                lk.unlock();
                try {
                    if (hook) hook(true);
                } catch (...) {
                }
                lk.lock();
                calling_ = false;
                cv_.notify_all();
            }
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::thread thread_;
    WaitHook hook_;
    std::chrono::milliseconds after_{kWaitShownAfter};
    std::atomic<bool> installed_{false};
    Clock::time_point deadline_{};
    bool armed_ = false;    // a statement is being watched
    bool fired_ = false;    // the hook heard "waiting" for it
    bool calling_ = false;  // the watchdog is inside the hook
    bool stop_ = false;
};

}  // namespace

ScopedWaitHook::ScopedWaitHook(WaitHook hook, std::chrono::milliseconds after) {
    auto [previous, previous_after] = Watchdog::instance().current();
    previous_ = std::move(previous);
    previous_after_ = previous_after;
    Watchdog::instance().install(std::move(hook), after);
}

ScopedWaitHook::~ScopedWaitHook() { Watchdog::instance().install(std::move(previous_), previous_after_); }

StatementWait::StatementWait() {
    if (Watchdog::instance().installed()) armed_ = Watchdog::instance().arm();
}

void StatementWait::end() {
    if (!armed_) return;
    armed_ = false;
    Watchdog::instance().disarm();
}

}  // namespace erp::db
