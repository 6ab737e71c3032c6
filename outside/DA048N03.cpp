// DA048N03: insert writer of the header (ADMANRMC) of a receiving note built
// from an imported invoice: (1) note number digits 10 (in and out); (2)
// USER-ID; (3) note date; (4) entry date (DDMMYYYY); (5) entry time digits
// 10; (6) partner type; (7) supplier digits 5; (8) invoice type text 3; (9)
// series text 3; (10) invoice number text 10; (11) issue date; (12) fiscal
// operation code text 8; (13) delivery condition text 2; (14) access key
// text 44; (15) authorisation protocol digits 15; (16)-(21) the withheld-tax
// bases IRRF, INSS, CSLL, ISS, PIS, COFINS; (22)-(27) their values;
// (28)-(30) the three expenses; (31) freight; (32) insurance (amounts digits
// 12, 2 decimals); (33)-(38) the withheld-tax rates, digits 4, 2 decimals;
// (39) number of lines digits 3; (40) items total and (41) invoice total,
// digits 12, 2 decimals; then company, unit, database type and the two
// handles.
// Note number 0 takes the next number of series "NRM" (CHK00027, inside the
// caller's transaction), written back into argument 1; no number, no row.
// The totals are the invoice's as imported.
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class DA048N03 : public Writer<Tail::company_unit, 10, 15, 8, 8, 10, 1, 5, 3, 3, 10, 8, 8, 2, 44, 15, 12, 12, 12, 12,
                               12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 4, 4, 4, 4, 4, 4, 3, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView& number = p(1);
        if (is_zero(number)) {
            Text<1> next("2");
            Text<3> series("NRM");
            Num<5> rc;
            f.call_writer("PGMS\\CHK\\CHK00027.DLL", next, series, number, rc);
            if (rc.view() != "00000" || is_zero(number)) {
                f.fail(rc.view() != "00000" ? static_cast<int>(rc.value().to_int64()) : kRefused);
                return;
            }
        }
        const Column cols[] = {{"ANRMC_EMPRESA", text(f.company())},
                               {"ANRMC_UNIDADE", text(f.unit())},
                               {"ANRMC_NUM_NRM", digits(number)},
                               {"ANRMC_DATA_CAD", date_dmy(p(3))},
                               {"ANRMC_DATA_CHE", date_dmy(p(4))},
                               {"ANRMC_HORA_CHE", digits(p(5))},
                               {"ANRMC_TIPO", text(p(6))},
                               {"ANRMC_FORNECEDOR", digits(p(7))},
                               {"ANRMC_TIPO_NF", text(p(8))},
                               {"ANRMC_SERIE_NF", text(p(9))},
                               {"ANRMC_NUM_NF", text(p(10))},
                               {"ANRMC_DATA_EMISSAO", date_dmy(p(11))},
                               {"ANRMC_NAT_OPER", text(p(12))},
                               {"ANRMC_COND_FRETE", text(p(13))},
                               {"ANRMC_CHAVE_NFE", text(p(14))},
                               {"ANRMC_PROTOCOLO", digits(p(15))},
                               {"ANRMC_BASE_IRRF", decimal(p(16), 2)},
                               {"ANRMC_BASE_INSS", decimal(p(17), 2)},
                               {"ANRMC_BASE_CSLL", decimal(p(18), 2)},
                               {"ANRMC_BASE_ISSRF", decimal(p(19), 2)},
                               {"ANRMC_BASE_PISRF", decimal(p(20), 2)},
                               {"ANRMC_BASE_COFRF", decimal(p(21), 2)},
                               {"ANRMC_VALOR_IRRF", decimal(p(22), 2)},
                               {"ANRMC_VALOR_INSS", decimal(p(23), 2)},
                               {"ANRMC_VALOR_CSLL", decimal(p(24), 2)},
                               {"ANRMC_VALOR_ISSRF", decimal(p(25), 2)},
                               {"ANRMC_VALOR_PISRF", decimal(p(26), 2)},
                               {"ANRMC_VALOR_COFRF", decimal(p(27), 2)},
                               {"ANRMC_VALOR_DESP1", decimal(p(28), 2)},
                               {"ANRMC_VALOR_DESP2", decimal(p(29), 2)},
                               {"ANRMC_VALOR_DESP3", decimal(p(30), 2)},
                               {"ANRMC_VALOR_FRETE", decimal(p(31), 2)},
                               {"ANRMC_VALOR_SEGURO", decimal(p(32), 2)},
                               {"ANRMC_PERC_IRRF", decimal(p(33), 2)},
                               {"ANRMC_PERC_INSS", decimal(p(34), 2)},
                               {"ANRMC_PERC_CSLL", decimal(p(35), 2)},
                               {"ANRMC_PERC_ISSRF", decimal(p(36), 2)},
                               {"ANRMC_PERC_PISRF", decimal(p(37), 2)},
                               {"ANRMC_PERC_COFRF", decimal(p(38), 2)},
                               {"ANRMC_NRO_LINHAS", decimal(p(39), 0)},
                               {"ANRMC_VALOR_PRODUTOS", decimal(p(40), 2)},
                               {"ANRMC_VALOR_NF", decimal(p(41), 2)},
                               {"ANRMC_FLAG_CTB", constant("'N'")},
                               {"ANRMC_FLAG_LVF", constant("'N'")},
                               {"ANRMC_FLAG_FRETE", constant("'N'")}};
        f.insert("ADMANRMC", cols);
    }
};
ERP_REGISTER_PROGRAM(DA048N03, "PGMS\\INS\\DA048N03.DLL");

}  // namespace
}  // namespace erp::pgms
