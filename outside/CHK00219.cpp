// CHK00219 posting of a transfer between stock positions, called by the
// transfer screen MTLP0013 inside its save's transaction (it never commits).
// Function "1", 44 arguments: (1) function code; the exit side (2) item
// text 16, (3) description 55, (4) flag 1, (5) unit 4, (6) document 5, (7)
// its flag 1, (8) document number 10, (9) location 10, (10) lot 15, (11)
// application 15, (12) project 50, (13) date digits 8, (14) position
// quantity digits 8.3, (15) available quantity digits 8.3; the entry side
// (16) item text 16 (blank: the exit item), (17) description 55, (18) flag
// 1, (19) unit 4, (20) document 5, (21) its flag 1, (22) document number
// 10, (23) location 10, (24) lot 15, (25) application 15, (26) project 50,
// (27) limit date digits 8, (28) available quantity digits 8.3; (29) date
// DDMMYYYY; (30) time digits 10; (31) option text 1; (32) quantity signed
// digits 8.3; (33)-(35) three flags text 1; (36) listing number digits 10;
// (37) program id text 8; (38) USER-ID; (39) RESULT-CODE; then company,
// unit, database type and the two handles.
//
// The quantity leaves the exit position of ADMAESTQ (removed when it comes
// to zero) and enters the entry position (made when new); ADMATRNS gets an
// exit row (sign "-", the quantity negative) and an entry row (sign "+"),
// each numbered in ATRNS_SEQUENCIA with the next free number of its
// company, unit, item, date and time, so that rows of one second never
// collide. Answers: 00000; 00309 "Quantidade Inválida" for a quantity not
// above zero; 00658 "Localização/Lote Origem igual ao de Destino" for one
// position on both sides; 00953 "Não existe Estoque para este
// Local/Lote/Código de Projeto" without an exit position; 00975 "Estoque
// neste Local/Lote/Código de Projeto Insuficiente" when it holds less than
// the quantity; 01599 when the database refused a statement (reported
// already; the caller's save rolls back). Another function code changes
// nothing.
#include <string>

#include "outside/routine.hpp"
#include "outside/row_values.hpp"

namespace erp::outside {
namespace {

constexpr int kMsgBadQuantity = 309;
constexpr int kMsgSamePosition = 658;
constexpr int kMsgNoPosition = 953;
constexpr int kMsgTooLittle = 975;
constexpr int kMsgReadFailed = 1599;

class CHK00219 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 55, 1, 4, 5, 1, 10, 10, 15, 15, 50, 8, 11, 11, 16, 55, 1, 4, 5, 1, 10, 10, 15, 15, 50, 8,
                      11, 8, 10, 1, 11, 1, 1, 1, 10, 8, 15, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        const ArgView& rc = a[38];
        // A quantity that is not a number is refused as a bad quantity.
        Decimal qty;
        try {
            qty = display_value(a[31].bytes(), 3, true);
        } catch (const std::exception&) {
            return set_result(rc, kMsgBadQuantity), 0;
        }
        if (qty.is_negative() || qty.is_zero()) return set_result(rc, kMsgBadQuantity), 0;
        const ArgView& dest_item = blank(a[15]) ? a[1] : a[15];
        Side exit{a[1], a[8], a[9], a[11], a[5], a[7], a[10]};
        Side entry{dest_item, a[22], a[23], a[25], a[19], a[21], a[24]};
        if (exit.same_position(entry)) return set_result(rc, kMsgSamePosition), 0;

        db::StatementRunner w(context(a[41], a[42], a[43]));
        const ArgView& company = a[39];
        const ArgView& unit = a[40];
        Decimal held;
        switch (position(w, company, unit, exit, held)) {
        case Read::Failed:
            return set_result(rc, kMsgReadFailed), 0;
        case Read::None:
            return set_result(rc, kMsgNoPosition), 0;
        case Read::Row:
            break;
        }
        if (held < qty) return set_result(rc, kMsgTooLittle), 0;

        // YYYYMMDD of the DDMMYYYY date.
        const std::string_view dmy = a[28].str();
        Text<8> day(std::string(dmy.substr(4, 4)) + std::string(dmy.substr(2, 2)) + std::string(dmy.substr(0, 2)));

        db::SqlBuilder sql;
        sql << "UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = AESTQ_QTD_ESTOQUE - ";
        sql.signed_decimal(a[31].bytes(), 3);
        where(sql, company, unit, exit);
        w.run(sql);
        sql.clear();
        sql << "DELETE FROM ADMAESTQ";
        where(sql, company, unit, exit);
        sql << " AND AESTQ_QTD_ESTOQUE <= 0";
        w.run(sql);

        Decimal there;
        const Read found = position(w, company, unit, entry, there);
        if (found == Read::Failed) return set_result(rc, kMsgReadFailed), 0;
        sql.clear();
        if (found == Read::Row) {
            sql << "UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = AESTQ_QTD_ESTOQUE + ";
            sql.signed_decimal(a[31].bytes(), 3);
            where(sql, company, unit, entry);
        } else {
            sql << "INSERT INTO ADMAESTQ (AESTQ_EMPRESA,AESTQ_UNIDADE,AESTQ_COD_ITEM,AESTQ_LOCALIZACAO,AESTQ_LOTE,"
                   "AESTQ_PROJETO,AESTQ_DATA,AESTQ_QTD_ESTOQUE) VALUES (";
            sql.text(company.bytes()) << ",";
            sql.text(unit.bytes()) << ",";
            sql.text(entry.item.bytes()) << ",";
            sql.text(entry.location.bytes()) << ",";
            sql.text(entry.lot.bytes()) << ",";
            sql.text(entry.project.bytes()) << ",";
            sql.text(day.bytes()) << ",";
            sql.signed_decimal(a[31].bytes(), 3) << ")";
        }
        w.run(sql);
        if (w.failed()) return set_result(rc, kMsgReadFailed), 0;

        if (!transaction(w, a, company, unit, exit, day, '-') || !transaction(w, a, company, unit, entry, day, '+'))
            return set_result(rc, kMsgReadFailed), 0;
        set_result(rc, 0);
        return 0;
    }

private:
    struct Side {
        const ArgView& item;
        const ArgView& location;
        const ArgView& lot;
        const ArgView& project;
        const ArgView& document;
        const ArgView& number;
        const ArgView& application;
        bool same_position(const Side& o) const {
            return item.str() == o.item.str() && location.str() == o.location.str() && lot.str() == o.lot.str() &&
                   project.str() == o.project.str();
        }
    };

    static void where(db::SqlBuilder& sql, const ArgView& company, const ArgView& unit, const Side& s) {
        sql << " WHERE AESTQ_EMPRESA = ";
        sql.text(company.bytes()) << " AND AESTQ_UNIDADE = ";
        sql.text(unit.bytes()) << " AND AESTQ_COD_ITEM = ";
        sql.text(s.item.bytes()) << " AND AESTQ_LOCALIZACAO = ";
        sql.text(s.location.bytes()) << " AND AESTQ_LOTE = ";
        sql.text(s.lot.bytes()) << " AND AESTQ_PROJETO = ";
        sql.text(s.project.bytes());
    }

    // The quantity of a position.
    static Read position(db::StatementRunner& w, const ArgView& company, const ArgView& unit, const Side& s,
                         Decimal& qty) {
        db::SqlBuilder sql;
        sql << "SELECT AESTQ_QTD_ESTOQUE FROM ADMAESTQ";
        where(sql, company, unit, s);
        NumberText value;
        const Read r = read_row(w.context(), sql, {db::text(value.text)});
        if (r != Read::Row) return r;
        char digits[11];
        if (!store_number(value, ArgView{digits, sizeof digits}, 8, 3)) return Read::Failed;
        qty = display_value(std::span<const char>(digits, sizeof digits), 3, false);
        return Read::Row;
    }

    // One row of ADMATRNS with the next free sequence number of its item,
    // date and time.
    static bool transaction(db::StatementRunner& w, Args a, const ArgView& company, const ArgView& unit,
                            const Side& s, const Text<8>& day, char sign) {
        db::SqlBuilder sql;
        sql << "SELECT MAX(ATRNS_SEQUENCIA) FROM ADMATRNS WHERE ATRNS_EMPRESA = ";
        sql.text(company.bytes()) << " AND ATRNS_UNIDADE = ";
        sql.text(unit.bytes()) << " AND ATRNS_COD_ITEM = ";
        sql.text(s.item.bytes()) << " AND ATRNS_DATA = ";
        sql.text(day.bytes()) << " AND ATRNS_HORA = ";
        sql.digits(a[29].bytes());
        NumberText last;
        std::fill_n(last.text, sizeof last.text, ' ');
        if (read_row(w.context(), sql, {db::text(last.text)}) == Read::Failed) return false;
        char digits[9];
        if (trimmed(last.view()).empty())
            std::fill_n(digits, sizeof digits, '0');
        else if (!store_number(last, ArgView{digits, sizeof digits}, 9, 0))
            return false;
        Num<9> next;
        next.set(display_value(std::span<const char>(digits, sizeof digits), 0, false) + Decimal(1));
        const Text<1> sign_text(std::string_view(&sign, 1));
        sql.clear();
        sql << "INSERT INTO ADMATRNS (ATRNS_EMPRESA,ATRNS_UNIDADE,ATRNS_COD_ITEM,ATRNS_DATA,ATRNS_HORA,"
               "ATRNS_SEQUENCIA,ATRNS_DOCUMENTO,ATRNS_NUM_DOCUM,ATRNS_LOCALIZACAO,ATRNS_LOTE,ATRNS_PROJETO,"
               "ATRNS_MATRICULA,ATRNS_SINAL,ATRNS_APLICACAO,ATRNS_QTD_ESTOQUE) VALUES (";
        sql.text(company.bytes()) << ",";
        sql.text(unit.bytes()) << ",";
        sql.text(s.item.bytes()) << ",";
        sql.text(day.bytes()) << ",";
        sql.digits(a[29].bytes()) << ",";
        sql.decimal(next.bytes(), 0) << ",";
        sql.text(s.document.bytes()) << ",";
        sql.text(s.number.bytes()) << ",";
        sql.text(s.location.bytes()) << ",";
        sql.text(s.lot.bytes()) << ",";
        sql.text(s.project.bytes()) << ",";
        sql.text(a[37].bytes()) << ",";
        sql.text(sign_text.bytes()) << ",";
        sql.text(s.application.bytes()) << ",";
        if (sign == '-') sql << "0 - ";
        sql.signed_decimal(a[31].bytes(), 3) << ")";
        w.run(sql);
        return !w.failed();
    }
};
ERP_REGISTER_PROGRAM(CHK00219, "PGMS\\CHK\\CHK00219.DLL");

}  // namespace
}  // namespace erp::outside
