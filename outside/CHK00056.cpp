// CHK00056 user-settings store with company and unit: (1) operation text 1;
// (2) USER-ID text 15; (3) program id text 8; (4) USER-SETTINGS-RECORD text
// 80; (5) RESULT-CODE; (6) company; (7) unit; (8) database type; (9), (10)
// the handles. One record per user, program, company and unit in GRLACONF.
//   " "  read: "00000" and the record, or message 3 "Registro não
//        cadastrado" (record untouched) when there is none;
//   "A"  update the existing record: message 3 when there is none;
//   "I"  insert: message 2 "Registro já cadastrado" when one exists.
// A database failure answers message 1599 "Falha na Leitura do Registro
// selecionado", never "00000". Another operation leaves the result as it was.
#include "messages/0000.hpp"
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

class CHK00056 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 8, 80, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const char op = args[0].data[0];
        if (op != ' ' && op != 'A' && op != 'I') return 0;
        const auto ctx = context(args[7], args[8], args[9]);

        char stored[80];
        db::SqlBuilder sql;
        sql << "SELECT ACONF_REGISTRO FROM GRLACONF WHERE ";
        key(sql, args);
        const Read found = read_row(ctx, sql.str(), {db::text(stored)});
        if (found == Read::Failed) return answer(args, messages::kReadFailed);
        if (op == ' ') {
            if (found == Read::Row) put(args[3], std::string_view(stored, sizeof stored));
            return answer(args, found == Read::Row ? 0 : messages::kRecordNotFound);
        }
        if (op == 'A' && found == Read::None) return answer(args, messages::kRecordNotFound);
        if (op == 'I' && found == Read::Row) return answer(args, messages::kRecordExists);

        sql.clear();
        if (op == 'A') {
            sql << "UPDATE GRLACONF SET ACONF_REGISTRO = ";
            sql.text(args[3].str()) << " WHERE ";
            key(sql, args);
        } else {
            sql << "INSERT INTO GRLACONF (ACONF_MATRICULA, ACONF_PROGRAMA, ACONF_EMPRESA, ACONF_UNIDADE, "
                   "ACONF_REGISTRO) VALUES (";
            sql.text(args[1].str()) << ", ";
            sql.text(args[2].str()) << ", ";
            sql.text(args[5].str()) << ", ";
            sql.text(args[6].str()) << ", ";
            sql.text(args[3].str()) << ")";
        }
        db::StatementRunner runner(ctx);
        runner.run(sql.str());
        return answer(args, runner.failed() ? messages::kReadFailed : 0);
    }

private:

    static void key(db::SqlBuilder& sql, Args args) {
        sql << "ACONF_MATRICULA = ";
        sql.text(args[1].str()) << " AND ACONF_PROGRAMA = ";
        sql.text(args[2].str()) << " AND ACONF_EMPRESA = ";
        sql.text(args[5].str()) << " AND ACONF_UNIDADE = ";
        sql.text(args[6].str());
    }
    static int answer(Args args, int message) {
        set_result(args[4], message);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00056, routines::CHK00056);

}  // namespace erp::outside
