// LKPR0008 receiving-note observations and LKPR0030 receiving-note
// additional information: the note's supplier and supplier invoice, and the
// observation lines kept under the line key "000" (LKPR0008) or "ZZZ"
// (LKPR0030).
#include "pgms/LKP/shared_reads.hpp"

namespace erp::lkp {

template <bool AdditionalInformation>
class ReceivingNoteObservations
    : public Reader<ReceivingNoteObservations<AdditionalInformation>, 18, 10, 1, 5, 3, 3, 10, 15,
                    11, 1, 20, 5445> {
public:
    void header(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_TIPO_NF,ANRMC_SERIE_NF,ANRMC_NUM_NF,"
               "AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_NOME_ABREV FROM ADMANRMC,SUPAEMPR "
               "WHERE ANRMC_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANRMC_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANRMC_NUM_NRM = ";
        digits_key(sql, r.p(2).str())
            << " AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR";

        Row row{text(1, 3),  code(5, 4),  text(3, 5),  text(3, 6), text(10, 7),
                code(15, 8), code(11, 9), text(1, 10), text(20, 11)};
        if (!r.read_one(sql, row))
            return r.set_result(370);  // "Nota de Recebimento de Material não Cadastrada"
        r.deliver(row);
    }

    void lines(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMO_LINHA,ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANRMO_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANRMO_NUM_NRM = ";
        digits_key(sql, r.p(2).str());
        if constexpr (AdditionalInformation)
            sql << " AND ANRMO_LINHA_NRM = 'ZZZ' ORDER BY ANRMO_LINHA";
        else
            sql << " AND ANRMO_LINHA_NRM = '000' ORDER BY ANRMO_LINHA";
        read_observations(r, sql, r.p(12));
    }

    static constexpr Operation<ReceivingNoteObservations> operations[] = {
        {"INICIALIZA", &ReceivingNoteObservations::header},
        {"CARREGA-DADOS", &ReceivingNoteObservations::lines}};
};

using LKPR0008 = ReceivingNoteObservations<false>;
using LKPR0030 = ReceivingNoteObservations<true>;
ERP_REGISTER_PROGRAM(LKPR0008, ERP_LKP_PATH("LKPR0008"));
ERP_REGISTER_PROGRAM(LKPR0030, ERP_LKP_PATH("LKPR0030"));

}  // namespace erp::lkp
