// Who is told of each try while a lost connection is opened again
// (restore, connection.hpp): a screen shows which try it is, so that the
// person sees the program alive while the server is asked again.
#pragma once

#include <functional>

namespace erp::db {

// Told before each try (from 1) of how many there are.
using RestoreProgress = std::function<void(int attempt, int tries)>;

// Installs `progress` for the restores of this thread while the object
// lives; the previous one (or none) comes back afterwards.
class ScopedRestoreProgress {
public:
    explicit ScopedRestoreProgress(RestoreProgress progress);
    ~ScopedRestoreProgress();
    ScopedRestoreProgress(const ScopedRestoreProgress&) = delete;
    ScopedRestoreProgress& operator=(const ScopedRestoreProgress&) = delete;

private:
    RestoreProgress previous_;
};

// Tells the installed progress of try `attempt` of `tries` (nothing when
// none is installed); an exception it throws is dropped.
void report_restore_try(int attempt, int tries);

}  // namespace erp::db
