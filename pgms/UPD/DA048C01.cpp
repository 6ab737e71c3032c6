// DA048C01: update writer of a receiving-note header (ADMANRMC), as the
// receiving-note screen saves a loaded note: (1) note number digits 10; (2)
// arrival date (DDMMYYYY); (3) arrival time digits 10; (4) partner type;
// (5) supplier digits 5; (6) note type text 3; (7) series text 3; (8)
// supplier's invoice number text 10; (9) issue date; (10) nature of
// operation text 8; (11) freight terms text 2; (12) access key text 44;
// (13)-(30) the six withheld taxes IRRF, INSS, CSLL, ISSRF, PISRF, COFRF,
// each as base (digits 12, 2 decimals), rate (digits 4, 2 decimals) and
// value; (31)-(35) the three other expenses, freight and insurance; (36)-(38)
// the partner type, supplier and invoice number the note was loaded with
// (not stored); then company, unit, database type and the two handles.
// Updates the note's row; registration date, user, lines, value and flags
// stay as stored.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA048C01.hpp"

namespace erp::pgms {
namespace {

class DA048C01 : public Writer<Tail::company_unit, 10, 8, 10, 1, 5, 3, 3, 10, 8, 8, 2, 44, 12, 4, 12, 12, 4, 12, 12,
                               4, 12, 12, 4, 12, 12, 4, 12, 12, 4, 12, 12, 12, 12, 12, 12, 1, 5, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANRMC_DATA_CHE", date_dmy(p(2))},
                              {"ANRMC_HORA_CHE", digits(p(3))},
                              {"ANRMC_TIPO", text(p(4))},
                              {"ANRMC_FORNECEDOR", digits(p(5))},
                              {"ANRMC_TIPO_NF", text(p(6))},
                              {"ANRMC_SERIE_NF", text(p(7))},
                              {"ANRMC_NUM_NF", text(p(8))},
                              {"ANRMC_DATA_EMISSAO", date_dmy(p(9))},
                              {"ANRMC_NAT_OPER", text(p(10))},
                              {"ANRMC_COND_FRETE", text(p(11))},
                              {"ANRMC_CHAVE_NFE", text(p(12))},
                              {"ANRMC_BASE_IRRF", decimal(p(13), 2)},
                              {"ANRMC_PERC_IRRF", decimal(p(14), 2)},
                              {"ANRMC_VALOR_IRRF", decimal(p(15), 2)},
                              {"ANRMC_BASE_INSS", decimal(p(16), 2)},
                              {"ANRMC_PERC_INSS", decimal(p(17), 2)},
                              {"ANRMC_VALOR_INSS", decimal(p(18), 2)},
                              {"ANRMC_BASE_CSLL", decimal(p(19), 2)},
                              {"ANRMC_PERC_CSLL", decimal(p(20), 2)},
                              {"ANRMC_VALOR_CSLL", decimal(p(21), 2)},
                              {"ANRMC_BASE_ISSRF", decimal(p(22), 2)},
                              {"ANRMC_PERC_ISSRF", decimal(p(23), 2)},
                              {"ANRMC_VALOR_ISSRF", decimal(p(24), 2)},
                              {"ANRMC_BASE_PISRF", decimal(p(25), 2)},
                              {"ANRMC_PERC_PISRF", decimal(p(26), 2)},
                              {"ANRMC_VALOR_PISRF", decimal(p(27), 2)},
                              {"ANRMC_BASE_COFRF", decimal(p(28), 2)},
                              {"ANRMC_PERC_COFRF", decimal(p(29), 2)},
                              {"ANRMC_VALOR_COFRF", decimal(p(30), 2)},
                              {"ANRMC_VALOR_DESP1", decimal(p(31), 2)},
                              {"ANRMC_VALOR_DESP2", decimal(p(32), 2)},
                              {"ANRMC_VALOR_DESP3", decimal(p(33), 2)},
                              {"ANRMC_VALOR_FRETE", decimal(p(34), 2)},
                              {"ANRMC_VALOR_SEGURO", decimal(p(35), 2)}};
        const Column where[] = {{"ANRMC_EMPRESA", text(f.company())},
                                {"ANRMC_UNIDADE", text(f.unit())},
                                {"ANRMC_NUM_NRM", digits(p(1))}};
        f.update("ADMANRMC", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA048C01, routines::DA048C01);

}  // namespace
}  // namespace erp::pgms
