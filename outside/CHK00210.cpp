// CHK00210 the inspection check of a receiving-note line, and the receiving
// note of a lot. Arguments (20): (1) function code; (2) item code text 16;
// (3) lot text 15; (4) note number digits 10; (5) note line digits 3; (6)
// supplier type text 1; (7) supplier text 5; (8) invoice text 10; (9) a
// quantity digits 8.3; (10) a date digits 8; (11) RESULT-CODE; then company,
// unit, database type and the two handles.
// Function "2" finds the receiving note through which the lot of the item
// entered (ADMANRTR, the note's header in ADMANRMC; the lowest note number
// when there are several): "00000" with the note number, line, supplier
// type, supplier and invoice, quantity and date zero; a lot of no note
// gives message 3 "Registro não cadastrado" with the outputs untouched.
// Every other function (the receiving-note screen's inspection check)
// answers "00000" and changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00210.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00210_local {
namespace {

using Arguments = Params<1, 16, 15, 10, 3, 1, 5, 10, 11, 8, 5, 2, 8, 15, 4, 4>;

class CHK00210 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Arguments::list(); }
    int run(Args a) override {
        if (a[0].data[0] != '2') {
            set_result(a[10], 0);
            return 0;
        }
        char note[10], line[3], type[1], supplier[5], invoice[10];
        db::SqlBuilder sql;
        sql << "SELECT ANRTR_NUM_NRM,ANRTR_LINHA_NRM,ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_NUM_NF FROM ADMANRTR,ADMANRMC "
               "WHERE ANRTR_EMPRESA = ";
        sql.text(a[11].str()) << " AND ANRTR_UNIDADE = ";
        sql.text(a[12].str()) << " AND ANRTR_COD_ITEM = ";
        sql.text(a[1].str()) << " AND ANRTR_LOTE = ";
        sql.text(a[2].str()) << " AND ANRMC_EMPRESA = ANRTR_EMPRESA AND ANRMC_UNIDADE = ANRTR_UNIDADE AND "
                                "ANRMC_NUM_NRM = ANRTR_NUM_NRM ORDER BY ANRTR_NUM_NRM,ANRTR_LINHA_NRM";
        if (read_row(context(a[13], a[14], a[15]), sql,
                     {db::digits(note), db::digits(line), db::text(type), db::text(supplier), db::text(invoice)}) !=
            Read::Row) {
            set_result(a[10], messages::kRecordNotFound);
            return 0;
        }
        put(a[3], {note, sizeof note});
        put(a[4], {line, sizeof line});
        put(a[5], {type, sizeof type});
        put(a[6], {supplier, sizeof supplier});
        put(a[7], {invoice, sizeof invoice});
        std::fill_n(a[8].data, a[8].size, '0');
        std::fill_n(a[9].data, a[9].size, '0');
        set_result(a[10], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00210, routines::CHK00210);

}  // namespace
}  // namespace chk00210_local
}  // namespace erp::outside
