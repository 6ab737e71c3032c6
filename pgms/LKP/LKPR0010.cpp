// LKPR0010 invoice-number check: whether an issued invoice exists, with its
// customer, emission date, invoice flag and NF-e status and their texts.
#include "messages/0300.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "routines/LKP/LKPR0010.hpp"

namespace erp::lkp {

class LKPR0010 : public Reader<LKPR0010, 18, 1, 10, 1, 10, 1, 11, 8, 1, 5, 15, 11, 1, 20> {
public:
    void check(Reading& r) {
        if (!read_invoice_party(r)) r.set_result(messages::kInvoiceNotFound);
    }

    static constexpr Operation<LKPR0010> operations[] = {{"NUMERO-NFF", &LKPR0010::check}};
};

ERP_REGISTER_PROGRAM(LKPR0010, routines::LKPR0010);

}  // namespace erp::lkp
