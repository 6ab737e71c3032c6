// A screen's save with what it changes put back when the save does not
// commit. The save runs as one transaction (db::run_save); the values handed
// in (the screen's data block, and any work record the body changes) are
// copied before it runs and copied back when the body answered non-zero or
// a statement failed, so a rolled-back save leaves the screen showing what
// it showed before. An exception from the body passes on as it does from
// db::run_save, without putting anything back.
#pragma once

#include <functional>
#include <tuple>

#include "runtime/db/context.hpp"

namespace erp::frame {

// True when the save committed. When it did not, every value tied in
// `held` (std::tie(b_, ...)) is as it was before the body ran.
template <class... Held>
bool save_or_restore(const db::DbContext& ctx, std::tuple<Held&...> held, const std::function<int()>& body) {
    const std::tuple<Held...> before = held;
    const bool committed = db::run_save(ctx, body);
    if (!committed) held = before;
    return committed;
}

}  // namespace erp::frame
