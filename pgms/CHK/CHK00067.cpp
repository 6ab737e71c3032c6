// CHK00067 note-line checks, proposals and apportionment, 40 arguments: (1)
// function code; (2) note number digits 10; (3)-(7) partner type, supplier,
// company and person tax ids, tax-id kind; (8), (9) two dates; (10)
// document code text 5; (11) line number digits 3; (12) line kind; (13)-(16)
// order type, number, line, instalment; (17) item code text 16; (18)
// description text 55; (19) text 1; (20) unit text 4; (21), (22) two
// quantities digits 11; (23) a date; (24), (25) two rates digits 4; (26)
// fiscal code text 4; (27)-(29) three codes text 2; (30) application text
// 15; (31) text 11; (32) text 1; (33) text 10; (34) USER-ID; (35)
// RESULT-CODE; then company, unit, database type and the two handles.
// Function "1" refuses, with message 872 "NRM Possui linhas já
// confirmadas", a note one of whose lines (ADMANRMI) carries a confirmation
// date.
// Function "0" proposes a line's defaults: this installation keeps none, so
// the proposals (26)-(30) are left as the caller set them.
// Function "5" gives each saved line of the note its material cost
// (ANRMI_CUSTO_MAT: its material value less its own discount,
// ANRMI_VALOR_DESC) and spreads the note's freight, insurance and other
// expenses over the lines into their own columns
// (receiving_note_charges.hpp), inside the caller's transaction; the stock
// and cost readers add those columns to the material cost, each once. The
// note's total stays as it is (an imported note keeps its invoice's). A read
// or write the database refused, or a note number that is not digits,
// answers message 1599 "Falha na Leitura do Registro selecionado" and the
// failure is returned.
// Function "6" gives a freight bill's account (31) for the fiscal file:
// the one ADMACTFR keeps for the bill's operation code (26), blanks when
// none.
// Every other function, "7" and "9" (the rule date and rates the quotation
// register PURP0006 shows for a supplier: none are kept here, so they stay
// as the caller set them) among them, answers "00000" and writes nothing.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "messages/0800.hpp"
#include "messages/read_failed.hpp"
#include "pgms/common/receiving_note_charges.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00067.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::outside {

using routine_kit::Read;
using routine_kit::context;
using routine_kit::read_row;
using routine_kit::set_result;
namespace {

class CHK00067 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 1, 5, 15, 11, 1, 8, 8, 5, 3, 1, 1, 10, 2, 2, 16, 55, 1, 4, 11, 11, 8, 4, 4, 4, 2, 2, 2,
                      15, 11, 1, 10, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[34], 0);
        switch (args[0].data[0]) {
            case '1': confirmed_lines(args); return 0;
            case '5':
                try {
                    return apportion(args);
                } catch (const db::SqlValueError&) {
                    // A note number that is not digits: no statement exists.
                    set_result(args[34], messages::kReadFailed);
                    return pgms::kRefused;
                }
            case '6': freight_account(args); return 0;
            default: return 0;
        }
    }

private:
    // The account of a freight bill for the fiscal file: the one kept for
    // the bill's operation code (26) in ADMACTFR, into (31); blanks when
    // none is kept or the read fails.
    static void freight_account(Args args) {
        std::memset(args[30].data, ' ', args[30].size);
        db::SqlBuilder sql;
        sql << "SELECT ACTFR_CONTA FROM ADMACTFR WHERE ACTFR_EMPRESA = ";
        sql.text(args[35].str()) << " AND ACTFR_UNIDADE = ";
        sql.text(args[36].str()) << " AND ACTFR_COD_FISCAL = ";
        sql.text(args[25].str());
        Text<11> account;
        if (read_row(context(args[37], args[38], args[39]), sql.str(), {db::text(account)}) == Read::Row)
            std::memcpy(args[30].data, account.data(), 11);
    }

    static void confirmed_lines(Args args) {
        db::SqlBuilder sql;
        sql << "SELECT ANRMI_LINHA_NRM FROM ADMANRMI WHERE ANRMI_EMPRESA = ";
        sql.text(args[35].str()) << " AND ANRMI_UNIDADE = ";
        sql.text(args[36].str()) << " AND ANRMI_NUM_NRM = ";
        sql.text(args[1].str()) << " AND ANRMI_DATA_CONF IS NOT NULL AND ANRMI_DATA_CONF <> '00000000'"
                                   " AND ANRMI_DATA_CONF <> '        '";
        Text<3> line;
        const Read found = read_row(context(args[37], args[38], args[39]), sql.str(), {db::text(line)});
        if (found == Read::Row) set_result(args[34], messages::kNoteHasConfirmedLines);
    }

    static int apportion(Args args) {
        pgms::WriterFrame f(args, pgms::Tail::company_unit);
        const ArgView& note = args[1];
        const auto fail = [&] {
            set_result(args[34], messages::kReadFailed);
            return f.failed() ? f.result() : pgms::kRefused;
        };
        namespace charges = pgms::receiving_note_charges;

        // The charges first: a note whose header cannot be read is left as
        // it was.
        charges::keep_note_charges(f, note, false);
        if (f.failed()) return fail();
        // Each line's material value less its discount, in line order.
        std::vector<std::pair<std::string, Decimal>> costs;
        {
            db::SqlBuilder sql;
            sql << "SELECT ANRMI_LINHA_NRM,ANRMI_VLR_MATERIAL,ANRMI_VALOR_DESC FROM ADMANRMI WHERE ANRMI_EMPRESA = ";
            sql.text(f.company().str()) << " AND ANRMI_UNIDADE = ";
            sql.text(f.unit().str()) << " AND ANRMI_NUM_NRM = ";
            sql.digits(note.str()) << " ORDER BY ANRMI_LINHA_NRM";
            db::Query q(f.context());
            q.exec(sql);
            char number[4], material[40], discount[40];
            q.bind(db::text(number));
            q.bind(db::text(material));
            q.bind(db::text(discount));
            while (q.fetch())
                costs.emplace_back(std::string(number, 3), charges::stored_amount({material, sizeof material}) -
                                                               charges::stored_amount({discount, sizeof discount}));
            if (q.failed()) return fail();
        }
        for (const auto& [number, cost] : costs) {
            std::string digits(14, '0');
            cost.to_digits(digits, 2);
            const pgms::Column set[] = {{"ANRMI_CUSTO_MAT", pgms::decimal(std::string_view(digits), 2)}};
            const pgms::Column where[] = {{"ANRMI_EMPRESA", pgms::text(f.company())},
                                          {"ANRMI_UNIDADE", pgms::text(f.unit())},
                                          {"ANRMI_NUM_NRM", pgms::digits(note)},
                                          {"ANRMI_LINHA_NRM", pgms::text(std::string_view(number))}};
            f.update("ADMANRMI", set, where);
        }
        return f.failed() ? fail() : 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00067, routines::CHK00067);

}  // namespace
}  // namespace erp::outside
