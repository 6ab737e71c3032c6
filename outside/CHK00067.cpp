// CHK00067 note-line checks and proposals, 40 arguments: (1) function code;
// (2) note number digits 10; (3)-(7) partner type, supplier, company and
// person tax ids, tax-id kind; (8), (9) two dates; (10) document code text
// 5; (11) line number digits 3; (12) line kind; (13)-(16) order type,
// number, line, instalment; (17) item code text 16; (18) description text
// 55; (19) text 1; (20) unit text 4; (21), (22) two quantities digits 11;
// (23) a date; (24), (25) two rates digits 4; (26) fiscal code text 4;
// (27)-(29) three codes text 2; (30) application text 15; (31) text 11;
// (32) text 1; (33) text 10; (34) USER-ID; (35) RESULT-CODE; then company,
// unit, database type and the two handles.
// Function "1" refuses, with message 872 "NRM Possui linhas já
// confirmadas", a note one of whose lines (ADMANRMI) carries a confirmation
// date; every other answer is "00000" and nothing is written.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

constexpr int kMsgConfirmed = 872;  // "NRM Possui linhas já confirmadas"

class CHK00067 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 1, 5, 15, 11, 1, 8, 8, 5, 3, 1, 1, 10, 2, 2, 16, 55, 1, 4, 11, 11, 8, 4, 4, 4, 2, 2, 2,
                      15, 11, 1, 10, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[34], 0);
        if (args[0].data[0] != '1') return 0;
        db::SqlBuilder sql;
        sql << "SELECT ANRMI_LINHA_NRM FROM ADMANRMI WHERE ANRMI_EMPRESA = ";
        sql.text(args[35].str()) << " AND ANRMI_UNIDADE = ";
        sql.text(args[36].str()) << " AND ANRMI_NUM_NRM = ";
        sql.text(args[1].str()) << " AND ANRMI_DATA_CONF IS NOT NULL AND ANRMI_DATA_CONF <> '00000000'"
                                   " AND ANRMI_DATA_CONF <> '        '";
        Text<3> line;
        const Read found = read_row(context(args[37], args[38], args[39]), sql.str(), {db::text(line)});
        if (found == Read::Row) set_result(args[34], kMsgConfirmed);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00067, "PGMS\\CHK\\CHK00067.DLL");

}  // namespace
}  // namespace erp::outside
