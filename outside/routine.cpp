#include "outside/routine.hpp"

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <vector>
#include <unistd.h>
#include <fmt/format.h>

#include "runtime/db/odbc.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

namespace {

constexpr std::size_t kTagWidth = 40;

std::string host_name() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) return {};
    return host;
}

// A number of decimal digits only, at most max.
bool number_of(std::string_view text, long long max, long long& out) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out <= max;
}

}  // namespace

std::string session_tag(db::Id conn) {
    const std::string tail = fmt::format(":{}:{}", static_cast<long>(getpid()), conn);
    return host_name().substr(0, kTagWidth - tail.size()) + tail;
}

bool session_ended(std::string_view tag) {
    tag = trimmed(tag);
    const auto last = tag.rfind(':');
    if (last == std::string_view::npos || last == 0) return false;
    const auto mid = tag.rfind(':', last - 1);
    if (mid == std::string_view::npos) return false;
    long long pid = 0, conn = 0;
    if (!number_of(tag.substr(mid + 1, last - mid - 1), INT_MAX, pid) || pid <= 0 ||
        !number_of(tag.substr(last + 1), UINT32_MAX, conn))
        return false;
    // Only a whole host name proves the same host: a cut one may be another's.
    const std::string host = host_name();
    if (host.empty() || tag.substr(0, mid) != host) return false;
    if (pid == static_cast<long long>(getpid()))
        return db::find_handle(static_cast<db::Id>(conn), db::HandleKind::Conn) == nullptr;
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void forget_session(const db::DbContext& ctx, std::string_view tag) {
    tag = trimmed(tag);
    db::StatementRunner runner(ctx);
    db::SqlBuilder sql;
    sql << "DELETE FROM GRLABLOQ WHERE ABLOQ_SESSAO = ";
    sql.text(tag);
    runner.run(sql.str());
    sql.clear();
    sql << "DELETE FROM GRLACOMA WHERE ACOMA_SESSAO = ";
    sql.text(tag);
    runner.run(sql.str());
}

bool forget_ended_sessions(const db::DbContext& ctx, std::string_view select_tags) {
    std::vector<std::string> tags;
    char tag[kTagWidth];
    db::for_each_row(ctx, select_tags, {db::text(tag)}, [&] {
        tags.emplace_back(trimmed(std::string_view(tag, sizeof tag)));
        return true;
    });
    bool forgot = false;
    for (const std::string& t : tags) {
        if (!session_ended(t)) continue;
        forget_session(ctx, t);
        forgot = true;
    }
    return forgot;
}

}  // namespace erp::outside
