// CHK00216 invoice-line check: (1) function code text 1; (2) invoice type
// text 1; (3) invoice number digits 10; (4) issue date digits 8 (not read);
// (5) line digits 2; (6) digits 10, (7) text 2, (8) text 15 (not read);
// out: (9) goods origin text 1; (10) text 2 (not written); (11) item code
// text 16; (12) two-character item code text 2; (13), (14) text 1 (not
// written); (15) item description text 55; (16) unit of measure text 4;
// (17) item flag text 1; (18) text 11, (19) text 15 (not written); (20)
// RESULT-CODE; (21) company; (22) unit; (23) database type; (24), (25) the
// handles.
// Function "4" reads the line (VNDANFLN) with its item's description from
// the item register (ENGAITCD; blank when the item is not registered):
// "00000" with the origin, item, description and unit of the line (the
// item's unit when the line has none), the two-character code and the flag
// blank; no such line (or a read the database refused) gives message 549
// "Linha da Nota Fiscal não cadastrada" with the outputs untouched. Other
// function codes change nothing.
#include "messages/0500.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00216.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00216 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 8, 2, 10, 2, 15, 1, 2, 16, 2, 1, 1, 55, 4, 1, 11, 15, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '4') return 0;
        if (args[2].str().find_first_not_of("0123456789") != std::string_view::npos ||
            args[4].str().find_first_not_of("0123456789") != std::string_view::npos) {
            set_result(args[19], messages::kInvoiceLineNotFound);
            return 0;
        }
        char origin[1], item[16], line_unit[4], description[55], item_unit[4];
        db::SqlBuilder sql;
        sql << "SELECT ANFLN_COD_ORIG, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, AITCD_DESCRICAO, AITCD_UNID_MEDIDA "
               "FROM VNDANFLN LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO WHERE ANFLN_EMPRESA = ";
        sql.text(args[20].str()) << " AND ANFLN_UNIDADE = ";
        sql.text(args[21].str()) << " AND ANFLN_TIPO_NOTA = ";
        sql.text(args[1].str()) << " AND ANFLN_NUM_NOTA = ";
        sql.digits(args[2].str()) << " AND ANFLN_LINHA_NOTA = ";
        sql.digits(args[4].str());
        const Read r = read_row(context(args[22], args[23], args[24]), sql.str(),
                                {db::text(origin), db::text(item), db::text(line_unit), db::text(description),
                                 db::text(item_unit)});
        if (r != Read::Row) {
            set_result(args[19], messages::kInvoiceLineNotFound);
            return 0;
        }
        const std::string_view unit = trimmed(std::string_view{line_unit, 4}).empty() ? std::string_view{item_unit, 4}
                                                                      : std::string_view{line_unit, 4};
        put(args[8], {origin, 1});
        put(args[10], {item, 16});
        put(args[11], "");
        put(args[14], {description, 55});
        put(args[15], unit);
        put(args[16], "");
        set_result(args[19], 0);
        return 0;
    }

private:
};
ERP_REGISTER_PROGRAM(CHK00216, routines::CHK00216);

}  // namespace erp::outside
