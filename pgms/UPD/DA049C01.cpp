// DA049C01: update writer of one receiving-note line (ADMANRMI), as the
// receiving-note screen saves a changed line. Parameters: (1)-(25) as
// DA049N01's; (26) received quantity; (27) the received quantity before the
// change; (28) gross quantity (digits 11, 3 decimals, stock units); (29)
// factor digits 15, 7 decimals; (30) material value and (31) material cost,
// digits 12, 2 decimals; (32) material weight; (33) the item read's
// quantity; (34)-(51) bases, values and rates as DA049N01's (33)-(50); (52)
// arrival date; (53) quotation date; (54)-(56) partner type, supplier,
// invoice number; (57), (58) flags 13 and 5; (59) flag 5 as the line was
// shown; (60) service flag; (61) inspection number; (62) flag 16; (63)
// invoice line; (64) issue date; (65) USER-ID; (66) number of lines; (67)-(73)
// settings of the company; (74) RESULT-CODE; then company, unit, database
// type and the two handles.
// The line's row is rewritten (quantities in purchase units, the material
// value as its material cost: the cost the screen shows is the one of the
// values before the change); its own freight stays. The note's freight is
// spread again over its lines and its number of lines and total are brought
// up to date (receiving_note_charges.hpp). RESULT-CODE is "00000"
// after a good write and left as it came otherwise.
#include "pgms/common/receiving_line_writer.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/UPD/DA049C01.hpp"

namespace erp::pgms {
namespace {

class DA049C01
    : public Writer<Tail::company_unit, 10, 3, 1, 1, 10, 2, 2, 1, 1, 1, 4, 1, 2, 15, 2, 2, 2, 1, 1, 1, 1, 1, 15, 50,
                    16, 11, 11, 11, 15, 12, 12, 11, 11, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 4, 4, 4, 4, 4,
                    4, 8, 8, 1, 5, 10, 1, 1, 1, 1, 10, 1, 2, 8, 15, 3, 1, 1, 2, 5, 1, 1, 2, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::string received = purchase_quantity(p(26), p(29));
        const std::string gross = purchase_quantity(p(28), p(29));
        const Column set[] = {{"ANRMI_TIPO", text(p(3))},
                              {"ANRMI_TIPO_OC", text(p(4))},
                              {"ANRMI_OC", digits(p(5))},
                              {"ANRMI_LINHA_OC", digits(p(6))},
                              {"ANRMI_PARCELA", digits(p(7))},
                              {"ANRMI_COD_FISCAL", text(p(11))},
                              {"ANRMI_COD_ORIG", text(p(12))},
                              {"ANRMI_COD_TRIB", text(p(13))},
                              {"ANRMI_NBMSH", text(p(14))},
                              {"ANRMI_CST_IPI", text(p(15))},
                              {"ANRMI_CST_PIS", text(p(16))},
                              {"ANRMI_CST_COFINS", text(p(17))},
                              {"ANRMI_APLICACAO", text(p(23))},
                              {"ANRMI_COD_PROJETO", text(p(24))},
                              {"ANRMI_COD_ITEM", text(p(25))},
                              {"ANRMI_QTD_RECEBIDA", decimal(std::string_view(received), 3)},
                              {"ANRMI_QTD_BRUTA", decimal(std::string_view(gross), 3)},
                              {"ANRMI_VLR_MATERIAL", decimal(p(30), 2)},
                              {"ANRMI_CUSTO_MAT", decimal(p(30), 2)},
                              {"ANRMI_PESO_MAT", decimal(p(32), 3)},
                              {"ANRMI_BASE_PIS", decimal(p(34), 2)},
                              {"ANRMI_BASE_COFINS", decimal(p(35), 2)},
                              {"ANRMI_BASE_SUBT", decimal(p(36), 2)},
                              {"ANRMI_BASE_IPI", decimal(p(37), 2)},
                              {"ANRMI_BASE_ISS", decimal(p(38), 2)},
                              {"ANRMI_BASE_ICM", decimal(p(39), 2)},
                              {"ANRMI_VALOR_PIS", decimal(p(40), 2)},
                              {"ANRMI_VALOR_COFINS", decimal(p(41), 2)},
                              {"ANRMI_VALOR_SUBT", decimal(p(42), 2)},
                              {"ANRMI_VALOR_ICM", decimal(p(43), 2)},
                              {"ANRMI_VALOR_IPI", decimal(p(44), 2)},
                              {"ANRMI_VALOR_ISS", decimal(p(45), 2)},
                              {"ANRMI_PERC_PIS", decimal(p(46), 2)},
                              {"ANRMI_PERC_COFINS", decimal(p(47), 2)},
                              {"ANRMI_PERC_SUBT", decimal(p(48), 2)},
                              {"ANRMI_PERC_ICM", decimal(p(49), 2)},
                              {"ANRMI_PERC_IPI", decimal(p(50), 2)},
                              {"ANRMI_PERC_ISS", decimal(p(51), 2)},
                              {"ANRMI_DATA_COTACAO", date_dmy(p(53))},
                              {"ANRMI_LINHA_NF_AB", digits(p(63))}};
        const Column where[] = {{"ANRMI_EMPRESA", text(f.company())},
                                {"ANRMI_UNIDADE", text(f.unit())},
                                {"ANRMI_NUM_NRM", digits(p(1))},
                                {"ANRMI_LINHA_NRM", digits(p(2))}};
        f.update("ADMANRMI", set, where);
        keep_note_totals(f, p(1));
        if (!f.failed() && f.result() == 0) routine_kit::set_result(p(74), 0);
    }
};
ERP_REGISTER_PROGRAM(DA049C01, routines::DA049C01);

}  // namespace
}  // namespace erp::pgms
