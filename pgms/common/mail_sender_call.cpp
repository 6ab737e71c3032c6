#include "pgms/common/mail_sender_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00196.hpp"

namespace erp::pgms {

int call_mail_sender(const MailSenderCall& c) {
    const ArgView a[] = {c.purpose.view(),   c.document_type.view(), c.document.view(),  c.partner_type.view(),
                         c.partner.view(),   c.buyer.view(),         c.option_7.view(),  c.option_8.view(),
                         c.option_9.view(),  c.option_10.view(),     c.subject.view(),   c.reserved.view(),
                         c.option_13.view(), c.option_14.view(),     c.body_path.view(), c.result.view(),
                         c.tail.company,     c.tail.unit,            c.tail.database_type, c.tail.env,
                         c.tail.conn};
    return Registry::instance().call(routines::CHK00196, Args(a, std::size(a)));
}

}  // namespace erp::pgms
