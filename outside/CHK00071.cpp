// CHK00071 imported content of a sales-invoice line, function "1":
// (1) function code text 1; (2) invoice type text 1; (3) invoice number
// digits 10; (4) invoice line digits 2; out: (5) FCI code text 36;
// (6) imported share digits 10.2; (7) outgoing value digits 10.2;
// (8) content percentage digits 3.2; (9) RESULT-CODE; then the tail:
// (10) company text 2, (11) unit text 8, (12) database type, (13), (14) the
// handles.
// Reads VNDANFCI: "00000" with the four outputs when the line has a row,
// else 3 "Registro não cadastrado" with the outputs as they came (also when
// the database refused the read, or a key is not all digits). Another
// function code leaves everything as it was.
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00071.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00071 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 2, 36, 12, 12, 5, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        set_result(args[8], messages::kRecordNotFound);
        const auto all_digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == s.npos; };
        if (!all_digits(args[2].str()) || !all_digits(args[3].str())) return 0;
        char code[36], share[20], outgoing[20], percent[20];
        db::SqlBuilder sql;
        sql << "SELECT ANFCI_COD_FCI, ANFCI_VALOR_IMP, ANFCI_VALOR_SAIDA, ANFCI_PERC_CI FROM VNDANFCI "
               "WHERE ANFCI_EMPRESA = ";
        sql.text(args[9].str()) << " AND ANFCI_UNIDADE = ";
        sql.text(args[10].str()) << " AND ANFCI_TIPO_NOTA = ";
        sql.text(args[1].str()) << " AND ANFCI_NUM_NOTA = ";
        sql.digits(args[2].str()) << " AND ANFCI_LINHA_NOTA = ";
        sql.digits(args[3].str());
        if (read_row(context(args[11], args[12], args[13]), sql,
                     {db::text(code), db::text(share), db::text(outgoing), db::text(percent)}) != Read::Row)
            return 0;
        put(args[4], {code, 36});
        numeric_text_to_display({share, sizeof share}, args[5].bytes(), 10, 2);
        numeric_text_to_display({outgoing, sizeof outgoing}, args[6].bytes(), 10, 2);
        numeric_text_to_display({percent, sizeof percent}, args[7].bytes(), 3, 2);
        set_result(args[8], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00071, routines::CHK00071);

}  // namespace erp::outside
