// GENV0008 menu reader: the main program's menu tree, one level at a time,
// from the menu table GRLAMENU (schema/41-menus.sql).
//
// Parameters: (1) operation text 18; (2) USER-SELECTOR text 4; (3) menu level
// digits 2; (4) menu field digits 10 (the menu shown now: '0000000000' is the
// selector's first level); (5) chosen row digits 2 (1 to 32); (6) MENU-TABLE
// (32 rows of 93); (7) RESULT-CODE; (8) USER-ID; (9) caller id text 8;
// (10) company; (11) unit; (12) database type; (13), (14) the handles.
//
//   "SELETOR"         the selector's first level; level "01".
//   "OPCAO-SELETOR1"  the submenu of the chosen row of the menu shown; the
//                     level one deeper. A row that is no submenu: "00254".
//   "RETORNA"         the menu above the one shown; the level one higher (the
//                     first level stays where it is).
//   "CONFERE-OPCAO"   reads the chosen row of the menu shown again into its
//                     place in the table and checks the option password the
//                     caller typed into that row's password field: "00250"
//                     when it does not match. The typed text is wiped.
//
// A loaded level fills the rows in order and resets the rest (number "00",
// blanks, priority "0"). An option password never leaves the table: a row
// shows "********" when its option has one and blanks when not. A failed
// read answers "01599" and leaves the level as it was; another operation
// does nothing.
#include <string.h>

#include <algorithm>
#include <cstring>

#include "messages/0200.hpp"
#include "messages/read_failed.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/shared/password.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/GEN/GENV0008.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::gen {
namespace genv0008_local {

using routine_kit::trimmed;
using routine_kit::set_result;
using routine_kit::context;
using routine_kit::read_row;
using routine_kit::Read;

namespace {

constexpr std::string_view kFirstLevel = "0000000000";

// One row as the table holds it.
struct StoredRow {
    Text<2> line;
    Text<40> text;
    Text<password::hash_width> hash;
    Text<1> priority, availability, kind;
    Text<40> target;
    Text<10> submenu;
    ~StoredRow() { explicit_bzero(hash.data(), hash.size()); }

    bool is_submenu() const { return target.trimmed().empty(); }
};

void reset_row(MenuRow& r) { r = MenuRow{}; }

void show_row(const StoredRow& s, MenuRow& r) {
    reset_row(r);
    if (s.line.view().find_first_not_of("0123456789") == std::string_view::npos) move(r.number, s.line);
    r.text = s.text;
    r.password.set(s.hash.trimmed().empty() ? "" : password::stored_marker);
    if (s.priority.view().find_first_not_of("0123456789") == std::string_view::npos)
        r.priority.set(Decimal(s.priority.view()[0] - '0'));
    r.availability = s.availability;
    r.kind = s.kind;
    r.target = s.target;
}

class GENV0008 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 4, 2, 10, 2, sizeof(MenuTable), 5, 15, 8, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const std::string_view op = trimmed(args[0]);
        selector_.set(args[1].str());
        auto& level = field_at<Num<2>>(args[2].bytes());
        auto& menu = field_at<Num<10>>(args[3].bytes());
        auto& row = field_at<Num<2>>(args[4].bytes());
        auto& table = field_at<MenuTable>(args[5].bytes());
        const ArgView& result = args[6];
        type_ = args[11];
        env_ = args[12];
        conn_ = args[13];
        ctx_ = context(type_, env_, conn_);

        if (op == "SELETOR") {
            if (load(Text<10>(kFirstLevel), table)) {
                menu.set(Decimal(0));
                level.set(Decimal(1));
                set_result(result, 0);
            } else {
                set_result(result, messages::kReadFailed);
            }
            return 0;
        }
        if (op != "OPCAO-SELETOR1" && op != "RETORNA" && op != "CONFERE-OPCAO") return 0;
        if (!menu.is_numeric() || !row.is_numeric()) {
            set_result(result, messages::kInvalidOption);
            return 0;
        }
        const Text<10> shown(menu.view());
        if (op == "RETORNA") {
            go_back(shown, level, menu, table, result);
            return 0;
        }
        const int index = static_cast<int>(row.value().to_int64());
        if (index < 1 || index > static_cast<int>(menu_rows)) {
            set_result(result, messages::kInvalidOption);
            return 0;
        }
        if (op == "CONFERE-OPCAO") {
            check_option(shown, table.rows[index - 1], index, result);
            return 0;
        }
        StoredRow chosen;
        const Read got = read_row_at(shown, index, chosen);
        if (got == Read::Failed) {
            set_result(result, messages::kReadFailed);
            return 0;
        }
        // "OPCAO-SELETOR1": open the chosen row's submenu.
        if (got != Read::Row || !chosen.is_submenu() ||
            chosen.submenu.view().find_first_not_of("0123456789") != std::string_view::npos) {
            set_result(result, messages::kInvalidOption);
            return 0;
        }
        if (!load(chosen.submenu, table)) {
            set_result(result, messages::kReadFailed);
            return 0;
        }
        move(menu, chosen.submenu);
        level.set(level.value() + Decimal(1));
        set_result(result, 0);
        return 0;
    }

private:
    // Reads the row again into its place and checks the password typed into
    // its password field; the typed text is wiped whatever happens.
    void check_option(const Text<10>& shown, MenuRow& row, int index, const ArgView& result) {
        Text<password::hash_width> typed(row.password.view());
        row.password.clear();
        StoredRow stored;
        const Read got = read_row_at(shown, index, stored);
        if (got != Read::Row) {
            explicit_bzero(typed.data(), typed.size());
            reset_row(row);
            set_result(result, got == Read::Failed ? messages::kReadFailed : messages::kInvalidOption);
            return;
        }
        show_row(stored, row);
        if (!password_matches(typed, stored)) set_result(result, messages::kInvalidPassword);
    }

    void go_back(const Text<10>& shown, Num<2>& level, Num<10>& menu, MenuTable& table, const ArgView& result) {
        Text<10> parent(kFirstLevel);
        if (!(shown == kFirstLevel)) {
            db::SqlBuilder sql;
            sql << "SELECT AMENU_MENU FROM GRLAMENU WHERE AMENU_SELETOR = ";
            sql.text(selector_) << " AND AMENU_SUBMENU = ";
            sql.digits(shown);
            const Read r = read_row(ctx_, sql.str(), {db::text(parent)});
            if (r == Read::Failed) {
                set_result(result, messages::kReadFailed);
                return;
            }
            if (r == Read::None || parent.view().find_first_not_of("0123456789") != std::string_view::npos)
                parent.set(kFirstLevel);
        }
        if (!load(parent, table)) {
            set_result(result, messages::kReadFailed);
            return;
        }
        move(menu, parent);
        const Decimal up = level.value() - Decimal(1);
        level.set(parent == kFirstLevel || up < Decimal(1) ? Decimal(1) : up);
        set_result(result, 0);
    }

    // Fills the table with the rows of one menu. False when the read failed
    // (the table is then left as it was).
    bool load(const Text<10>& menu, MenuTable& table) {
        MenuTable fresh;
        std::size_t n = 0;
        StoredRow s;
        db::Query q(ctx_);
        q.exec(select_rows(menu).str());
        bind(q, s);
        while (n < menu_rows && q.fetch()) show_row(s, fresh.rows[n++]);
        if (q.failed()) return false;
        table = fresh;
        return true;
    }

    // The index-th row (1 first) of a menu.
    Read read_row_at(const Text<10>& menu, int index, StoredRow& s) {
        db::Query q(ctx_);
        q.exec(select_rows(menu).str());
        bind(q, s);
        int n = 0;
        while (q.fetch())
            if (++n == index) break;
        if (q.failed()) return Read::Failed;
        return n == index ? Read::Row : Read::None;
    }

    db::SqlBuilder select_rows(const Text<10>& menu) const {
        db::SqlBuilder sql;
        sql << "SELECT AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, AMENU_PRIORIDADE, AMENU_DISPONIVEL, AMENU_TIPO, "
               "AMENU_DESTINO, AMENU_SUBMENU FROM GRLAMENU WHERE AMENU_SELETOR = ";
        sql.text(selector_) << " AND AMENU_MENU = ";
        sql.digits(menu) << " ORDER BY AMENU_LINHA";
        return sql;
    }

    static void bind(db::Query& q, StoredRow& s) {
        for (std::span<char> f : {s.line.bytes(), s.text.bytes(), s.hash.bytes(), s.priority.bytes(),
                                  s.availability.bytes(), s.kind.bytes(), s.target.bytes(), s.submenu.bytes()})
            q.bind(f);
    }

    // The typed option password against the stored hash, through the
    // password routine, which wipes the typed copy.
    bool password_matches(Text<password::hash_width>& typed, const StoredRow& stored) {
        Text<1> op(std::string_view(&password::check_op, 1));
        Text<password::hash_width> hash(stored.hash.view());
        Text<10> key1(password::key_code), key2(password::key_code);
        Text<2> variant(password::variant);
        Num<5> rc;
        call(password::cipher_path, op, typed, hash, key1, key2, variant, rc, type_, env_, conn_);
        explicit_bzero(typed.data(), typed.size());
        return succeeded(rc);
    }

    Text<4> selector_;
    ArgView type_, env_, conn_;
    db::DbContext ctx_;
};
ERP_REGISTER_PROGRAM(GENV0008, routines::GENV0008);

}  // namespace
}  // namespace genv0008_local
}  // namespace erp::gen
