// LKPR0032 invoice observations and LKPR0031 invoice additional information:
// the invoice header with its customer, and the observation lines kept under
// the line key "00" (LKPR0032) or "ZZ" (LKPR0031).
#include "messages/0300.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "routines/LKP/LKPR0031.hpp"
#include "routines/LKP/LKPR0032.hpp"

namespace erp::lkp {

template <bool AdditionalInformation>
class InvoiceObservations
    : public Reader<InvoiceObservations<AdditionalInformation>, 18, 1, 10, 1, 10, 1, 11, 8, 1, 5,
                    15, 11, 1, 20, 5445> {
public:
    void header(Reading& r) {
        if (!read_invoice_party(r)) r.set_result(messages::kInvoiceNotFound);
    }

    void lines(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFOB_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANFOB_TIPO_NOTA = ";
        sql.text(r.p(2).str()) << " AND ANFOB_NUM_NOTA = ";
        digits_key(sql, r.p(3).str());
        if constexpr (AdditionalInformation)
            sql << " AND ANFOB_LINHA_NOTA = 'ZZ' ORDER BY ANFOB_LINHA_OBS";
        else
            sql << " AND ANFOB_LINHA_NOTA = '00' ORDER BY ANFOB_LINHA_OBS";
        read_observations(r, sql, r.p(15));
    }

    static constexpr Operation<InvoiceObservations> operations[] = {
        {"INICIALIZA", &InvoiceObservations::header},
        {"CARREGA-DADOS", &InvoiceObservations::lines}};
};

using LKPR0032 = InvoiceObservations<false>;
using LKPR0031 = InvoiceObservations<true>;
ERP_REGISTER_PROGRAM(LKPR0032, routines::LKPR0032);
ERP_REGISTER_PROGRAM(LKPR0031, routines::LKPR0031);

}  // namespace erp::lkp
