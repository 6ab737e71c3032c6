// DA072N01: inserts one output-register item (LVFARSIT): the invoice's type,
// series and number, the line number and line type, the invoice kind, then
// the item's fields 3 to 54 (product, tax figures of ICMS, rate difference,
// substitution, IPI, PIS and COFINS, revenue account).
#include "pgms/common/writer.hpp"
#include "routines/INS/DA072N01.hpp"

namespace erp::pgms {
namespace {

class DA072N01
    : public Writer<Tail::company_unit,
                    // type, series, number, line, line type, invoice kind
                    3, 3, 10, 2, 1, 1,
                    // product .. accounting value (item fields 3-13)
                    16, 15, 11, 4, 12, 12, 1, 8, 4, 4, 12,
                    // ICMS, rate difference, substitution, two spare amounts (14-29)
                    1, 2, 12, 4, 12, 12, 12, 12, 4, 4, 12, 12, 4, 12, 12, 12,
                    // IPI (30-37)
                    1, 2, 3, 12, 4, 12, 12, 12,
                    // PIS (38-45)
                    2, 12, 4, 11, 14, 12, 12, 12,
                    // COFINS (46-53), revenue account (54)
                    2, 12, 4, 11, 14, 12, 12, 12, 11> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column row[] = {
            {"ARSIT_EMPRESA", text(f.company())},
            {"ARSIT_UNIDADE", text(f.unit())},
            {"ARSIT_TIPO_NF", text(p(1))},
            {"ARSIT_SERIE_NF", text(p(2))},
            {"ARSIT_NUM_NF", text(p(3))},
            {"ARSIT_LINHA_NOTA", digits(p(4))},
            {"ARSIT_TIPO_LINHA", text(p(5))},
            {"ARSIT_TIPO_NOTA", text(p(6))},
            {"ARSIT_PRODUTO", text(p(7))},
            {"ARSIT_NBMSH", text(p(8))},
            {"ARSIT_QTD_IMP", decimal(p(9), 3)},
            {"ARSIT_UNID_MEDIDA", text(p(10))},
            {"ARSIT_VALOR_ENTR", decimal(p(11), 2)},
            {"ARSIT_VALOR_DSC", decimal(p(12), 2)},
            {"ARSIT_ESTOQUE", text(p(13))},
            {"ARSIT_NAT_OPER_RED", text(p(14))},
            {"ARSIT_COD_FISCAL", text(p(15))},
            {"ARSIT_COD_FISCAL_2", text(p(16))},
            {"ARSIT_VALOR_CONTABIL", decimal(p(17), 2)},
            {"ARSIT_COD_ORIG", text(p(18))},
            {"ARSIT_COD_TRIB", text(p(19))},
            {"ARSIT_BASE_ICMS", decimal(p(20), 2)},
            {"ARSIT_PERC_ICMS", decimal(p(21), 2)},
            {"ARSIT_VALOR_ICMS", decimal(p(22), 2)},
            {"ARSIT_ISENTO_ICMS", decimal(p(23), 2)},
            {"ARSIT_OUTRAS_ICMS", decimal(p(24), 2)},
            {"ARSIT_BASE_DIF", decimal(p(25), 2)},
            {"ARSIT_PERC_DIF", decimal(p(26), 2)},
            {"ARSIT_PERC_FCP", decimal(p(27), 2)},
            {"ARSIT_VALOR_DIF", decimal(p(28), 2)},
            {"ARSIT_BASE_SUBST", decimal(p(29), 2)},
            {"ARSIT_PERC_SUBST", decimal(p(30), 2)},
            {"ARSIT_VALOR_SUBST", decimal(p(31), 2)},
            {"ARSIT_VALOR_RES_1", decimal(p(32), 2)},
            {"ARSIT_VALOR_RES_2", decimal(p(33), 2)},
            {"ARSIT_IND_APUR", text(p(34))},
            {"ARSIT_CST_IPI", text(p(35))},
            {"ARSIT_COD_ENQ_IPI", text(p(36))},
            {"ARSIT_BASE_IPI", decimal(p(37), 2)},
            {"ARSIT_PERC_IPI", decimal(p(38), 2)},
            {"ARSIT_VALOR_IPI", decimal(p(39), 2)},
            {"ARSIT_ISENTO_IPI", decimal(p(40), 2)},
            {"ARSIT_OUTRAS_IPI", decimal(p(41), 2)},
            {"ARSIT_CST_PIS", text(p(42))},
            {"ARSIT_BASE_PIS", decimal(p(43), 2)},
            {"ARSIT_PERC_PIS", decimal(p(44), 2)},
            {"ARSIT_QTD_BASE_PIS", decimal(p(45), 3)},
            {"ARSIT_ALIQ_QTD_PIS", decimal(p(46), 4)},
            {"ARSIT_VALOR_PIS", decimal(p(47), 2)},
            {"ARSIT_ISENTO_PIS", decimal(p(48), 2)},
            {"ARSIT_OUTRAS_PIS", decimal(p(49), 2)},
            {"ARSIT_CST_COFINS", text(p(50))},
            {"ARSIT_BASE_COFINS", decimal(p(51), 2)},
            {"ARSIT_PERC_COFINS", decimal(p(52), 2)},
            {"ARSIT_QTD_BASE_COF", decimal(p(53), 3)},
            {"ARSIT_ALIQ_QTD_COF", decimal(p(54), 4)},
            {"ARSIT_VALOR_COFINS", decimal(p(55), 2)},
            {"ARSIT_ISENTO_COFINS", decimal(p(56), 2)},
            {"ARSIT_OUTRAS_COFINS", decimal(p(57), 2)},
            {"ARSIT_CNT_RECEITA", text(p(58))},
        };
        f.insert("LVFARSIT", row);
    }
};
ERP_REGISTER_PROGRAM(DA072N01, routines::DA072N01);

}  // namespace
}  // namespace erp::pgms
