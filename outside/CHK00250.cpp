// CHK00250 record lock: (1) operation text 1; (2) mode text 1 ("M");
// (3) USER-ID text 15; (4) program id text 8; (5) table name text 8; (6) key
// text 80; (7) RESULT-CODE; (8) company; (9) unit; (10) database type;
// (11), (12) the handles. Locks live in GRLABLOQ, so every session on the
// same database sees them.
//
//   "1"  take the lock on table name + key, or confirm it: "00000" when it
//        was free or is held by the same user and program, or by the same
//        user in this very session (a sub-screen opened by the screen that
//        holds the note works on it for that screen; the lock stays the
//        screen's);
//   "2"  check only: "00000" unless another user or program holds that
//        table name + key;
//   "5"  check only: "00000" unless another user or program holds any key of
//        that table name;
//   "6"  program lock (one running copy): table name + key, or the program
//        id when the table name is blank; granted again only to the same
//        session.
// A lock held by someone else answers message 1 "Registro Sendo Utilizado por
// outro usuário"; so does a database failure, which never counts as granted.
// A lock whose session has provably ended (its process on this host no
// longer runs) holds nothing: a request that meets one removes it, with the
// rest of that session, and asks again.
// Any other operation leaves the result code as it was.
#include "messages/0000.hpp"
#include "messages/1400.hpp"
#include "outside/routine.hpp"
#include "outside/session_claims.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

class CHK00250 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 15, 8, 8, 80, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const auto ctx = context(args[9], args[10], args[11]);
        const std::string_view user = args[2].str(), program = args[3].str(), key = args[5].str();
        const char op = args[0].data[0];
        const std::string_view table = op == '6' && blank(args[4]) ? program : args[4].str();
        const auto ask = [&] {
            switch (op) {
            case '1': return take(ctx, table, key, user, program, false);
            case '6': return take(ctx, table, key, user, program, true);
            case '2': return free_for(ctx, table, &key, user, program);
            default: return free_for(ctx, table, nullptr, user, program);
            }
        };
        if (op != '1' && op != '6' && op != '2' && op != '5') return 0;
        bool granted = ask();
        if (!granted && !db::connection_lost(ctx.conn) && forget_ended_holders(ctx, table, op == '5' ? nullptr : &key))
            granted = ask();
        // A connection lost on the way is no other user's lock: the loss was
        // reported as such, and the answer says the connection failed.
        set_result(args[6], granted                         ? 0
                            : db::connection_lost(ctx.conn) ? messages::kUserConnectionFailed
                                                            : messages::kRecordInUse);
        return 0;
    }

private:
    // Forgets the ended sessions among the other sessions holding the table
    // name (and key). True when it forgot any.
    static bool forget_ended_holders(const db::DbContext& ctx, std::string_view table, const std::string_view* key) {
        db::SqlBuilder sql;
        sql << "SELECT DISTINCT ABLOQ_SESSAO FROM GRLABLOQ WHERE ABLOQ_TABELA = ";
        sql.text(table);
        if (key) {
            sql << " AND ABLOQ_CHAVE = ";
            sql.text(*key);
        }
        sql << " AND ABLOQ_SESSAO <> ";
        sql.text(session_tag(ctx.conn));
        return forget_ended_sessions(ctx, sql.str());
    }

    // Inserts the lock unless one exists, then reads who holds it.
    static bool take(const db::DbContext& ctx, std::string_view table, std::string_view key,
                     std::string_view user, std::string_view program, bool same_session) {
        const std::string session = session_tag(ctx.conn);
        db::SqlBuilder sql;
        sql << "INSERT INTO GRLABLOQ (ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA, ABLOQ_PROGRAMA, "
               "ABLOQ_SESSAO) VALUES (";
        sql.text(table) << ", ";
        sql.text(key) << ", ";
        sql.text(user) << ", ";
        sql.text(program) << ", ";
        sql.text(session) << ") ON CONFLICT DO NOTHING";
        db::StatementRunner insert(ctx);
        insert.run(sql.str());
        if (insert.failed()) return false;

        char held_user[15], held_program[8], held_session[40];
        sql.clear();
        sql << "SELECT ABLOQ_MATRICULA, ABLOQ_PROGRAMA, ABLOQ_SESSAO FROM GRLABLOQ WHERE ABLOQ_TABELA = ";
        sql.text(table) << " AND ABLOQ_CHAVE = ";
        sql.text(key);
        if (read_row(ctx, sql.str(), {db::text(held_user), db::text(held_program), db::text(held_session)}) !=
            Read::Row)
            return false;
        const bool this_session = trimmed(std::string_view(held_session, 40)) == session;
        // A lock this session holds is noted, so that it can be taken again
        // after the server went away (session_claims.hpp).
        if (this_session)
            note_lock(ctx, {std::string(table), std::string(key), std::string(trimmed(std::string_view(held_user, 15))),
                            std::string(trimmed(std::string_view(held_program, 8)))});
        if (same_session) return this_session;
        const bool same_user = trimmed(std::string_view(held_user, 15)) == trimmed(user);
        return same_user && (this_session || trimmed(std::string_view(held_program, 8)) == trimmed(program));
    }

    // True when no other user or program holds the table name (and key).
    static bool free_for(const db::DbContext& ctx, std::string_view table, const std::string_view* key,
                         std::string_view user, std::string_view program) {
        db::SqlBuilder sql;
        char held_user[15];
        sql << "SELECT ABLOQ_MATRICULA FROM GRLABLOQ WHERE ABLOQ_TABELA = ";
        sql.text(table);
        if (key) {
            sql << " AND ABLOQ_CHAVE = ";
            sql.text(*key);
        }
        sql << " AND NOT (ABLOQ_MATRICULA = ";
        sql.text(user) << " AND ABLOQ_PROGRAMA = ";
        sql.text(program) << ")";
        return read_row(ctx, sql.str(), {db::text(held_user)}) == Read::None;
    }
};
ERP_REGISTER_PROGRAM(CHK00250, routines::CHK00250);

}  // namespace erp::outside
