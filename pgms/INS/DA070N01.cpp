// DA070N01: inserts one output-register row per fiscal code and ICMS rate
// of a booked invoice (LVFARSCD): invoice number, series, type, booking
// date, then the entry's 20 values (fiscal code, accounting value, rate
// difference base, rates and value, ICMS base, rate, value, exempt and
// other amounts, IPI base, value, exempt and other amounts, substitution
// base, rate and value, two amounts nothing fills yet).
#include "pgms/common/writer.hpp"
#include "routines/INS/DA070N01.hpp"

namespace erp::pgms {
namespace {

class DA070N01 : public Writer<Tail::company_unit, 10, 3, 3, 8, 4, 12, 12, 4, 4, 12, 12, 4, 12, 12, 12, 12, 12,
                               12, 12, 12, 4, 12, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column row[] = {
            {"ARSCD_EMPRESA", text(f.company())},
            {"ARSCD_UNIDADE", text(f.unit())},
            {"ARSCD_NUM_NF", text(p(1))},
            {"ARSCD_SERIE_NF", text(p(2))},
            {"ARSCD_TIPO_NF", text(p(3))},
            {"ARSCD_DATA_LANC", date_dmy(p(4))},
            {"ARSCD_COD_FISCAL", text(p(5))},
            {"ARSCD_VALOR_CONTABIL", decimal(p(6), 2)},
            {"ARSCD_BASE_DIF", decimal(p(7), 2)},
            {"ARSCD_PERC_DIF", decimal(p(8), 2)},
            {"ARSCD_PERC_FCP", decimal(p(9), 2)},
            {"ARSCD_VALOR_DIF", decimal(p(10), 2)},
            {"ARSCD_BASE_ICMS", decimal(p(11), 2)},
            {"ARSCD_PERC_ICMS", decimal(p(12), 2)},
            {"ARSCD_VALOR_ICM_01", decimal(p(13), 2)},
            {"ARSCD_ISENTO_ICMS", decimal(p(14), 2)},
            {"ARSCD_OUTRAS_ICMS", decimal(p(15), 2)},
            {"ARSCD_BASE_IPI", decimal(p(16), 2)},
            {"ARSCD_VALOR_IPI", decimal(p(17), 2)},
            {"ARSCD_ISENTO_IPI", decimal(p(18), 2)},
            {"ARSCD_OUTRAS_IPI", decimal(p(19), 2)},
            {"ARSCD_BASE_ICM_SUB", decimal(p(20), 2)},
            {"ARSCD_PERC_ICMS_SU", decimal(p(21), 2)},
            {"ARSCD_ICMS_SUB_01", decimal(p(22), 2)},
            {"ARSCD_VALOR_ICM_02", decimal(p(23), 2)},
            {"ARSCD_ICMS_SUB_02", decimal(p(24), 2)},
        };
        f.insert("LVFARSCD", row);
    }
};
ERP_REGISTER_PROGRAM(DA070N01, routines::DA070N01);

}  // namespace
}  // namespace erp::pgms
