// DA049N03: insert writer of one line (ADMANRMI) of a receiving note built
// from an imported invoice. Parameters: (1) note number digits 10; (2)
// partner type; (3) supplier digits 5; (4) invoice number text 10; (5) issue
// date; (6) entry date; (7) entry time digits 10; (8) line sequence digits
// 3; (9) line kind; (10)-(13) order type, order number digits 10, order
// line digits 2, order instalment digits 2; (14) fiscal code text 4;
// (15)-(24) ten flags of the fiscal code; (25) origin code text 1; (26)
// ICMS tax situation text 2; (27) CSOSN digits 3; (28) CEST digits 7; (29)
// IPI exception code text 3; (30) fiscal classification text 15; (31)-(33)
// IPI, PIS and COFINS situations text 2; (34) application text 15; (35)
// item description text 50; (36) item text 16; (37) revision text 2; (38)
// received and (39) gross quantities digits 11, 3 decimals, in stock units;
// (40) factor digits 15, 7 decimals; (41) item value digits 12, 2 decimals;
// (42) quantity and (43) the item read's quantity, digits 11, 3 decimals;
// (44)-(49) bases PIS, COFINS, substitution, IPI, ISS, ICMS; (50)-(55)
// values PIS, COFINS, substitution, ICMS, IPI, ISS (digits 12, 2 decimals);
// (56)-(61) rates PIS, COFINS, substitution, ICMS, IPI, ISS (digits 4, 2
// decimals); (62) quotation date (DDMMYYYY); (63) returned number digits 10
// (out); (64) flag of the line checks; (65) text 2; (66) USER-ID; (67)
// invoice-type group text 5; (68) text 1; (69) text 2; (70) RESULT-CODE;
// (71)-(74) the line's own freight, insurance, other expenses and discount
// as the supplier's invoice gives them (digits 12, 2 decimals); then
// company, unit, database type and the two handles.
// The row takes the quantities in purchase units (divided by the factor).
// The header's data, the flags, the description and the company settings
// are kept by no column of the line. This installation keeps no inspection
// reports: the returned number is zero.
// RESULT-CODE: "00000" after a good write; message 1599 "Falha na Leitura do
// Registro selecionado" when the row could not be written (the database's
// own error has been reported), with the failure returned.
#include "messages/read_failed.hpp"
#include "pgms/common/receiving_line_writer.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/INS/DA049N03.hpp"

namespace erp::pgms {
namespace da049n03_local {
namespace {

class DA049N03
    : public Writer<Tail::company_unit, 10, 1, 5, 10, 8, 8, 10, 3, 1, 1, 10, 2, 2, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                    2, 3, 7, 3, 15, 2, 2, 2, 15, 50, 16, 2, 11, 11, 15, 12, 11, 11, 12, 12, 12, 12, 12, 12, 12, 12,
                    12, 12, 12, 12, 4, 4, 4, 4, 4, 4, 8, 10, 1, 2, 15, 5, 1, 2, 5, 12, 12, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        std::fill_n(p(63).data, p(63).size, '0');
        const std::string received = purchase_quantity(p(38), p(40));
        const std::string gross = purchase_quantity(p(39), p(40));
        const Column cols[] = {{"ANRMI_EMPRESA", text(f.company())},
                               {"ANRMI_UNIDADE", text(f.unit())},
                               {"ANRMI_NUM_NRM", digits(p(1))},
                               {"ANRMI_LINHA_NRM", digits(p(8))},
                               {"ANRMI_TIPO", text(p(9))},
                               {"ANRMI_TIPO_OC", text(p(10))},
                               {"ANRMI_OC", digits(p(11))},
                               {"ANRMI_LINHA_OC", digits(p(12))},
                               {"ANRMI_PARCELA", digits(p(13))},
                               {"ANRMI_COD_FISCAL", text(p(14))},
                               {"ANRMI_COD_ORIG", text(p(25))},
                               {"ANRMI_COD_TRIB", text(p(26))},
                               {"ANRMI_CSOSN", digits(p(27))},
                               {"ANRMI_CEST", digits(p(28))},
                               {"ANRMI_EX_IPI", text(p(29))},
                               {"ANRMI_NBMSH", text(p(30))},
                               {"ANRMI_CST_IPI", text(p(31))},
                               {"ANRMI_CST_PIS", text(p(32))},
                               {"ANRMI_CST_COFINS", text(p(33))},
                               {"ANRMI_APLICACAO", text(p(34))},
                               {"ANRMI_COD_ITEM", text(p(36))},
                               {"ANRMI_REV_DESC", text(p(37))},
                               {"ANRMI_QTD_RECEBIDA", decimal(std::string_view(received), 3)},
                               {"ANRMI_QTD_BRUTA", decimal(std::string_view(gross), 3)},
                               {"ANRMI_QTD_ACEITA", constant("0")},
                               {"ANRMI_VLR_MATERIAL", decimal(p(41), 2)},
                               {"ANRMI_CUSTO_MAT", constant("0")},
                               {"ANRMI_BASE_PIS", decimal(p(44), 2)},
                               {"ANRMI_BASE_COFINS", decimal(p(45), 2)},
                               {"ANRMI_BASE_SUBT", decimal(p(46), 2)},
                               {"ANRMI_BASE_IPI", decimal(p(47), 2)},
                               {"ANRMI_BASE_ISS", decimal(p(48), 2)},
                               {"ANRMI_BASE_ICM", decimal(p(49), 2)},
                               {"ANRMI_VALOR_PIS", decimal(p(50), 2)},
                               {"ANRMI_VALOR_COFINS", decimal(p(51), 2)},
                               {"ANRMI_VALOR_SUBT", decimal(p(52), 2)},
                               {"ANRMI_VALOR_ICM", decimal(p(53), 2)},
                               {"ANRMI_VALOR_IPI", decimal(p(54), 2)},
                               {"ANRMI_VALOR_ISS", decimal(p(55), 2)},
                               {"ANRMI_PERC_PIS", decimal(p(56), 2)},
                               {"ANRMI_PERC_COFINS", decimal(p(57), 2)},
                               {"ANRMI_PERC_SUBT", decimal(p(58), 2)},
                               {"ANRMI_PERC_ICM", decimal(p(59), 2)},
                               {"ANRMI_PERC_IPI", decimal(p(60), 2)},
                               {"ANRMI_PERC_ISS", decimal(p(61), 2)},
                               {"ANRMI_DATA_COTACAO", date_dmy(p(62))},
                               {"ANRMI_VALOR_FRETE", decimal(p(71), 2)},
                               {"ANRMI_VALOR_SEGURO", decimal(p(72), 2)},
                               {"ANRMI_VALOR_DESP1", decimal(p(73), 2)},
                               {"ANRMI_VALOR_DESC", decimal(p(74), 2)},
                               {"ANRMI_NUM_LANC", text("")}};
        f.insert("ADMANRMI", cols);
        routine_kit::set_result(p(70), f.failed() ? messages::kReadFailed : 0);
    }
};
ERP_REGISTER_PROGRAM(DA049N03, routines::DA049N03);

}  // namespace
}  // namespace da049n03_local
}  // namespace erp::pgms
