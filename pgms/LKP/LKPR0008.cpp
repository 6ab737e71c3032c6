// LKPR0008 receiving-note observations and LKPR0030 receiving-note
// additional information: the note's supplier and supplier invoice, and the
// observation lines kept under the line key "000" (LKPR0008) or "ZZZ"
// (LKPR0030).
#include "pgms/LKP/shared_reads.hpp"
#include "routines/LKP/LKPR0008.hpp"
#include "routines/LKP/LKPR0030.hpp"

namespace erp::lkp {

template <bool AdditionalInformation>
class ReceivingNoteObservations
    : public Reader<ReceivingNoteObservations<AdditionalInformation>, 18, 10, 1, 5, 3, 3, 10, 15,
                    11, 1, 20, 5445> {
public:
    void header(Reading& r) { read_note_supplier(r); }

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
ERP_REGISTER_PROGRAM(LKPR0008, routines::LKPR0008);
ERP_REGISTER_PROGRAM(LKPR0030, routines::LKPR0030);

}  // namespace erp::lkp
