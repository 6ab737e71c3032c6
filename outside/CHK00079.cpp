// CHK00079 user path store: (1) code text 1; (2) USER-ID text 15; (3)
// program id text 8; (4) path number digits 2; (5) path text 256; (6)
// RESULT-CODE; then company text 2, unit text 8, database type and the two
// handles. One path per user, program and number, in GRLACAMI.
//   "1"  read: "00000" and the path; a path never stored reads as blanks,
//        also "00000" (a program's first start has no folder yet);
//   "2"  write: the path stored, replacing the one before.
// A database failure answers message 1599 "Falha na Leitura do Registro
// selecionado". Another code leaves everything as it was.
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00079.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

class CHK00079 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 8, 2, 256, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        try {
            return path_of(args);
        } catch (const db::SqlValueError&) {
            return answer(args, messages::kReadFailed);  // a number that is not digits
        }
    }

private:
    int path_of(Args args) {
        const char code = args[0].data[0];
        if (code != '1' && code != '2') return 0;
        const auto ctx = context(args[8], args[9], args[10]);
        db::SqlBuilder sql;
        if (code == '1') {
            char stored[256];
            sql << "SELECT ACAMI_CAMINHO FROM GRLACAMI WHERE ";
            key(sql, args);
            const Read r = read_row(ctx, sql.str(), {db::text(stored)});
            if (r == Read::Failed) return answer(args, messages::kReadFailed);
            put(args[4], r == Read::Row ? std::string_view(stored, sizeof stored) : std::string_view{});
            return answer(args, 0);
        }
        const bool ok = db::run_save(ctx, [&] {
            sql << "DELETE FROM GRLACAMI WHERE ";
            key(sql, args);
            db::StatementRunner runner(ctx);
            runner.run(sql.str());
            sql.clear();
            sql << "INSERT INTO GRLACAMI (ACAMI_MATRICULA, ACAMI_PROGRAMA, ACAMI_NUMERO, ACAMI_CAMINHO) VALUES (";
            sql.text(args[1].str()) << ", ";
            sql.text(args[2].str()) << ", ";
            sql.digits(args[3].str()) << ", ";
            sql.text(args[4].str()) << ")";
            runner.run(sql.str());
            return runner.failed() ? 1 : 0;
        });
        return answer(args, ok ? 0 : messages::kReadFailed);
    }

    static void key(db::SqlBuilder& sql, Args args) {
        sql << "ACAMI_MATRICULA = ";
        sql.text(args[1].str()) << " AND ACAMI_PROGRAMA = ";
        sql.text(args[2].str()) << " AND ACAMI_NUMERO = ";
        sql.digits(args[3].str());
    }
    static int answer(Args args, int message) {
        set_result(args[5], message);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00079, routines::CHK00079);

}  // namespace erp::outside
