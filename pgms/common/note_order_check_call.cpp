#include "pgms/common/note_order_check_call.hpp"

#include <vector>

#include "routines/CHK/CHK00149.hpp"

namespace erp::pgms {

int call_note_order_check(const NoteOrderCheckCall& c) {
    std::vector<ArgView> a{c.function.view(), c.order_type.view(), c.order_number.view(), c.revision.view(),
                           c.partner_type.view(), c.partner.view()};
    for (const auto& code : c.codes_7) a.push_back(code.view());
    for (const ArgView v : {c.code_11.view(), c.flag_12.view(), c.number_13.view(), c.code_14.view(),
                            c.date_15.view(), c.number_16.view(), c.number_17.view(), c.partner_cnpj.view(),
                            c.partner_cpf.view(), c.partner_kind.view(), c.text_21.view(), c.text_22.view(),
                            c.authorised_only.view(), c.application.view(), c.result.view(), c.tail.company,
                            c.tail.unit, c.tail.database_type, c.tail.env, c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00149, Args(a.data(), a.size()));
}

}  // namespace erp::pgms
