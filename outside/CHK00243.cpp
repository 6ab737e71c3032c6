// CHK00243 list of the purchase-order lines generated from requisitions
// (SUPAOCGE), kept for their print PURI0010: (1) operation text 1; (2)
// requisition number digits 10; (3) item text 16; (4) item description
// text 55; (5) item origin text 1; (6) unit text 4; (7) open quantity digits
// 8.3; (8) order type text 1; (9) order number digits 10; (10) order line
// digits 2; (11) supplier type text 1; (12) supplier code digits 5; (13)
// supplier short name text 20; (14) line mode text 1 ("I" a new order's
// line, "A" a line added to an open order); (15) LIST-NUMBER digits 10;
// (16) RESULT-CODE; (17) database type; (18), (19) the handles.
//
//   "N"  a new list: the next list number (one more than the highest kept)
//        into (15); nothing is stored until a line comes;
//   "I"  the line at the end of list (15); a list number of zeros (the
//        list was printed) starts a new list first;
//   "F"  the list (15) is closed: its lines are marked, kept for the print.
// A database failure, or a number field that is not digits, answers 1599 "Falha na Leitura do Registro
// selecionado"; another operation changes nothing.
#include <cstdio>
#include <string>

#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00243.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {
namespace {

class CHK00243 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 16, 55, 1, 4, 11, 1, 10, 2, 1, 5, 20, 1, 10, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        // A number field that is not digits (a caller's broken field) cannot
        // be written into a statement: refused like a failed statement.
        try {
            return list(args);
        } catch (const db::SqlValueError&) {
            return failed(args);
        }
    }

private:
    static int list(Args args) {
        const auto ctx = context(args[16], args[17], args[18]);
        const char op = args[0].data[0];
        if (op != 'N' && op != 'I' && op != 'F') return 0;
        set_result(args[15], 0);
        if (op == 'N' || (op == 'I' && trimmed(args[14].str()).find_first_not_of('0') == std::string_view::npos)) {
            if (!next_list(ctx, args[14])) return failed(args);
            if (op == 'N') return 0;
        }
        db::SqlBuilder sql;
        if (op == 'F') {
            sql << "UPDATE SUPAOCGE SET AOCGE_FECHADA = 'S' WHERE AOCGE_LISTA = ";
            sql.digits(args[14].str());
        } else {
            char seq[18] = {};
            db::SqlBuilder last;
            last << "SELECT MAX(AOCGE_SEQ) FROM SUPAOCGE WHERE AOCGE_LISTA = ";
            last.digits(args[14].str());
            if (read_row(ctx, last, {db::text(seq)}) == Read::Failed) return failed(args);
            // The sequence has five digits: a full list is refused, never
            // wrapped onto a number already used.
            const long following = std::strtol(std::string(trimmed(std::string_view(seq, sizeof seq))).c_str(), nullptr, 10) + 1;
            if (following < 1 || following > 99999) return failed(args);
            char next[21];
            std::snprintf(next, sizeof next, "%05ld", following);
            sql << "INSERT INTO SUPAOCGE (AOCGE_LISTA, AOCGE_SEQ, AOCGE_RC, AOCGE_COD_ITEM, AOCGE_DESCRICAO, "
                   "AOCGE_PROCEDENCIA, AOCGE_UM, AOCGE_QUANTIDADE, AOCGE_TIPO_OC, AOCGE_OC, AOCGE_LINHA_OC, "
                   "AOCGE_TIPO_EMPR, AOCGE_COD_EMPR, AOCGE_NOME_ABREV, AOCGE_MODO, AOCGE_FECHADA) VALUES (";
            sql.digits(args[14].str()) << ", ";
            sql.digits(std::string_view(next, 5)) << ", ";
            sql.digits(args[1].str()) << ", ";
            sql.text(args[2].str()) << ", ";
            sql.text(args[3].str()) << ", ";
            sql.text(args[4].str()) << ", ";
            sql.text(args[5].str()) << ", ";
            sql.decimal(args[6].str(), 3) << ", ";
            sql.text(args[7].str()) << ", ";
            sql.digits(args[8].str()) << ", ";
            sql.digits(args[9].str()) << ", ";
            sql.text(args[10].str()) << ", ";
            sql.digits(args[11].str()) << ", ";
            sql.text(args[12].str()) << ", ";
            sql.text(args[13].str()) << ", 'N')";
        }
        db::StatementRunner runner(ctx);
        runner.run(sql.str());
        return runner.failed() ? failed(args) : 0;
    }

    static int failed(Args args) {
        set_result(args[15], messages::kReadFailed);
        return 0;
    }
    static bool next_list(const db::DbContext& ctx, const ArgView& number) {
        char top[18] = {};
        if (read_row(ctx, "SELECT MAX(AOCGE_LISTA) FROM SUPAOCGE", {db::text(top)}) == Read::Failed) return false;
        const long long last = std::strtoll(std::string(trimmed(std::string_view(top, sizeof top))).c_str(), nullptr, 10);
        if (last < 0 || last >= 9999999999LL) return false;  // ten digits, none left
        char next[21];
        std::snprintf(next, sizeof next, "%010lld", last + 1);
        put(number, next);
        return true;
    }
};
ERP_REGISTER_PROGRAM(CHK00243, routines::CHK00243);

}  // namespace
}  // namespace erp::outside
