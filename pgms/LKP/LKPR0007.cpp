// LKPR0007 receiving-note number check: whether a receiving note exists for
// the session's company and unit, with its supplier and supplier invoice.
#include "messages/0300.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/LKP/LKPR0007.hpp"

namespace erp::lkp {

class LKPR0007 : public Reader<LKPR0007, 18, 10, 1, 5, 3, 3, 10, 15, 11, 1, 55, 20> {
public:
    void check(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_NUM_NRM,AEMPR_TIPO,AEMPR_CODIGO,ANRMC_TIPO_NF,ANRMC_SERIE_NF,"
               "ANRMC_NUM_NF,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_RAZAO_SOCIAL,"
               "AEMPR_NOME_ABREV FROM ADMANRMC,SUPAEMPR WHERE ANRMC_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANRMC_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANRMC_NUM_NRM = ";
        digits_key(sql, r.p(2).str())
            << " AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR";

        // The note number itself is fetched and not returned.
        Row row{code(10),     text(1, 3),   code(5, 4),  text(3, 5),  text(3, 6),  text(10, 7),
                code(15, 8), code(11, 9), text(1, 10), text(55, 11), text(20, 12)};
        if (!r.read_one(sql, row))
            return r.set_result(messages::kReceivingNoteNotFound);
        r.deliver(row);
    }

    static constexpr Operation<LKPR0007> operations[] = {{"NUMERO-NRM", &LKPR0007::check}};
};

ERP_REGISTER_PROGRAM(LKPR0007, routines::LKPR0007);

}  // namespace erp::lkp
