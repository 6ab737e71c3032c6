#include "pgms/LKP/cursor_frame.hpp"

#include <algorithm>

#include "routines/STDR/STDR0040.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::lkp {

constinit const std::string_view kRowStore = routines::STDR0040;

namespace {
constexpr int kNoData = 100;  // SQL_NO_DATA
}  // namespace

CursorState::CursorState() = default;
CursorState::~CursorState() = default;

void CursorState::store(Reading& r, char operation, std::int64_t number) {
    char op[1] = {operation};
    char key[28];
    std::memset(key, ' ', sizeof key);
    Bin4 row_number(static_cast<std::int32_t>(std::clamp<std::int64_t>(number, 0, 999999999)));
    ArgView row{store_row_.data(), store_row_.size()};
    r.rc = erp::call(kRowStore, op, r.window_id(), key, row, row_number.b, r.database_type(),
                     r.env_handle(), r.conn_handle());
}

void CursorState::open(Reading& r, const db::SqlBuilder& sql, Row& fetch_row) {
    open_ = true;
    store(r, 'I', 0);
    stored_ = 0;
    ended_ = false;
    text_store(database_type_, r.database_type().str());
    const db::DbContext& ctx = r.db();
    query_.reset();  // the statement open before is dropped first
    query_ = std::make_unique<db::Query>(
        db::DbContext{std::string_view(database_type_, sizeof database_type_), ctx.env, ctx.conn});
    query_->exec(sql.str());
    fetch_row.bind(*query_);
    r.rc = query_->last_rc();
}

void CursorState::close(Reading& r) {
    if (open_) {
        query_->close();
        r.rc = query_->last_rc();
        query_.reset();
        store(r, 'F', 0);
    }
    open_ = false;
}

bool CursorState::fetch_and_store(Reading& r, Row& fetch_row) {
    if (!open_ || ended_) return false;
    fetch_row.reset();
    const bool got = query_->fetch();
    r.rc = query_->last_rc();
    if (!got) {
        ended_ = true;
        return false;
    }
    ++stored_;
    std::fill(store_row_.begin(), store_row_.end(), ' ');
    const std::string_view image = fetch_row.image();
    std::memcpy(store_row_.data(), image.data(), std::min(image.size(), store_row_.size()));
    store(r, 'W', stored_);
    return true;
}

Take CursorState::read(Reading& r, std::int64_t n, Row& fetch_row) {
    if (n < 1 || !open_) return Take::empty;
    if (stored_ < n) {
        while (stored_ < n) {
            if (!fetch_and_store(r, fetch_row)) {
                // The end of the data is no failure: the positions past it
                // are empty rows. A failed fetch has been reported.
                if (ended_ && r.rc == kNoData) {
                    r.rc = 0;
                    return Take::empty;
                }
                return ended_ && r.rc == 0 ? Take::empty : Take::keep;
            }
        }
        return r.rc == 0 ? Take::row : Take::keep;
    }
    store(r, 'L', n);
    fetch_row.assign(std::string_view(store_row_).substr(0, fetch_row.image().size()));
    return r.rc == 0 ? Take::row : Take::keep;
}

}  // namespace erp::lkp
