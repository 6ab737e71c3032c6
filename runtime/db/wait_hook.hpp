// What the user sees while a statement waits on the database.
//
// A statement held up by another writer's lock can wait up to the
// connection's lock timeout. So that a window does not freeze without a
// sign, whoever shows the screens installs a wait hook: it is called with
// true once a statement has been running longer than the threshold (300 ms
// by default), and with false when that statement ends. A statement that
// ends before the threshold calls nothing.
//
// The call with true comes from a watchdog thread, while the program's own
// thread is still inside the driver; the call with false comes from the
// program's thread after the call with true has returned. A hook must not
// run statements or call programs by name; it may draw. An exception a hook
// throws is dropped.
#pragma once

#include <chrono>
#include <functional>

namespace erp::db {

using WaitHook = std::function<void(bool waiting)>;

inline constexpr std::chrono::milliseconds kWaitShownAfter{300};

// Installs a hook for the lifetime of this object; the previous one (or
// none) comes back afterwards. The watchdog thread runs while any hook is
// installed.
class ScopedWaitHook {
public:
    explicit ScopedWaitHook(WaitHook hook, std::chrono::milliseconds after = kWaitShownAfter);
    ~ScopedWaitHook();
    ScopedWaitHook(const ScopedWaitHook&) = delete;
    ScopedWaitHook& operator=(const ScopedWaitHook&) = delete;

private:
    WaitHook previous_;
    std::chrono::milliseconds previous_after_;
};

// Brackets one call into the driver that may wait (an execute). Cheap when
// no hook is installed. Not nested: an inner bracket does nothing.
class StatementWait {
public:
    StatementWait();
    ~StatementWait() { end(); }
    // The call ended (before anything is reported about it). Idempotent.
    void end();
    StatementWait(const StatementWait&) = delete;
    StatementWait& operator=(const StatementWait&) = delete;

private:
    bool armed_ = false;
};

}  // namespace erp::db
