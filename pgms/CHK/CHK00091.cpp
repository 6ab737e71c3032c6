// CHK00091 freight steps of the receiving-note screens, 22 arguments: (1)
// function code; (2) note number digits 10; (3) the freight document text
// 11; (4), (5) the carrier's partner type and code digits 5; (6)-(8) note
// type, series, invoice number; (9) the freight document's date digits 8;
// (10) fiscal operation code text 4; (11) ICMS origin; (12) a two-character
// item code; (13), (14) PIS and COFINS situations; (15) the freight
// document's access key text 44; (16) USER-ID; (17) RESULT-CODE; then
// company, unit, database type and the two handles.
// Function "2" (freight apportionment) spreads the note's freight that its
// lines do not carry themselves over the lines by material value, to the
// cent, inside the caller's transaction (receiving_note_charges.hpp); the
// note's total stays as it is (an imported note keeps its invoice's).
// Function "T" (a typed note's header saved) spreads it the same way and
// brings the note's number of lines and its total (freight, insurance and
// other expenses included) up to date, as the line writers do.
// Function "L" reads the freight one line carries, its own and its share:
// the line number in the first 3 characters of (3), the amount (12 digits,
// 2 decimals) into the first 12 characters of (15), the rest blank.
// A read or write the database refused, or a note number that is not
// digits, answers message 1599 "Falha na Leitura do Registro selecionado"
// and the failure is returned.
// Function "A" (the freight payables of a loaded note) writes, inside the
// caller's transaction, one payable (FINATPFR) per instalment of each of the
// note's freight bills (ADMANRCP, ADMANRCF), owed to the bill's carrier for
// the bill, with the instalment's due date, document and value and the
// user (16); an instalment that already has its payable keeps it, so the
// step may run again after more bills were recorded.
// Every other function answers "00000" and writes nothing.
#include <cstring>
#include <string>

#include "messages/read_failed.hpp"
#include "pgms/common/receiving_note_charges.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00091.hpp"

namespace erp::outside {

using routine_kit::set_result;
namespace chk00091_local {
namespace {

class CHK00091 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 11, 1, 5, 3, 3, 10, 8, 4, 1, 2, 2, 2, 44, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[16], 0);
        const char function = args[0].data[0];
        if (function != '2' && function != 'T' && function != 'L' && function != 'A') return 0;
        pgms::WriterFrame f(args, pgms::Tail::company_unit);
        const auto fail = [&] {
            set_result(args[16], messages::kReadFailed);
            return f.failed() ? f.result() : pgms::kRefused;
        };
        try {
            if (function == 'A') {
                freight_payables(f, args[1], args[15]);
                return f.failed() ? fail() : 0;
            }
            if (function != 'L') {
                pgms::receiving_note_charges::keep_note_charges(f, args[1], function == 'T');
                return f.failed() ? fail() : 0;
            }
            Decimal freight;
            if (!pgms::receiving_note_charges::line_freight(f, args[1].str(), args[2].str().substr(0, 3), freight))
                return fail();
            std::memset(args[14].data, ' ', args[14].size);
            const std::string digits = pgms::receiving_note_charges::amount_digits(freight);
            std::memcpy(args[14].data, digits.data(), digits.size());
            return 0;
        } catch (const db::SqlValueError&) {
            // A note or line number that is not digits: no statement exists.
            return fail();
        }
    }

private:
    static void freight_payables(pgms::WriterFrame& f, const ArgView& note, const ArgView& user) {
        f.statement([&](db::SqlBuilder& sql) {
            sql << "INSERT INTO FINATPFR (ATPFR_EMPRESA,ATPFR_UNIDADE,ATPFR_NUM_NRM,ATPFR_NUM_CONHEC,ATPFR_PARCELA,"
                   "ATPFR_TIPO_EMPR,ATPFR_TRANSPORTADORA,ATPFR_TIPO_NF,ATPFR_SERIE_NF,ATPFR_NUM_NF,ATPFR_DATA_VENC,"
                   "ATPFR_DOCUMENTO,ATPFR_VALOR,ATPFR_USUARIO) SELECT ANRCP_EMPRESA,ANRCP_UNIDADE,ANRCP_NUM_NRM,"
                   "ANRCP_NUM_CONHEC,ANRCP_PARCELA,'T',ANRCF_TRANSPORTADORA,ANRCF_TIPO_NF,ANRCF_SERIE_NF,ANRCF_NUM_NF,"
                   "ANRCP_DATA_PGTO,ANRCP_DOCUMENTO,ANRCP_VALOR,";
            sql.text(user.str()) << " FROM ADMANRCP,ADMANRCF WHERE ANRCP_EMPRESA = ";
            sql.text(f.company().str()) << " AND ANRCP_UNIDADE = ";
            sql.text(f.unit().str()) << " AND ANRCP_NUM_NRM = ";
            sql.digits(note.str())
                << " AND ANRCF_EMPRESA = ANRCP_EMPRESA AND ANRCF_UNIDADE = ANRCP_UNIDADE AND ANRCF_NUM_NRM = "
                   "ANRCP_NUM_NRM AND ANRCF_NUM_CONHEC = ANRCP_NUM_CONHEC AND NOT EXISTS (SELECT 1 FROM FINATPFR WHERE "
                   "ATPFR_EMPRESA = ANRCP_EMPRESA AND ATPFR_UNIDADE = ANRCP_UNIDADE AND ATPFR_NUM_NRM = ANRCP_NUM_NRM "
                   "AND ATPFR_NUM_CONHEC = ANRCP_NUM_CONHEC AND ATPFR_PARCELA = ANRCP_PARCELA)";
        });
    }
};
ERP_REGISTER_PROGRAM(CHK00091, routines::CHK00091);

}  // namespace
}  // namespace chk00091_local
}  // namespace erp::outside
