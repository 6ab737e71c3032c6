#include "pgms/common/accountant_read_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00057.hpp"

namespace erp::pgms {

int call_accountant_read(const AccountantReadCall& c) {
    const ArgView a[] = {c.function.view(),   c.key.view(),         c.name.view(),      c.cpf.view(),
                         c.cnpj.view(),       c.crc.view(),         c.street.view(),    c.number.view(),
                         c.complement.view(), c.district.view(),    c.postal_code.view(), c.city.view(),
                         c.state.view(),      c.unused_14.view(),   c.unused_15.view(), c.phone.view(),
                         c.fax.view(),        c.email.view(),       c.unused_19.view(), c.result.view(),
                         c.tail.company,      c.tail.unit,          c.tail.database_type, c.tail.env,
                         c.tail.conn};
    static_assert(std::size(a) == 25);
    return Registry::instance().call(routines::CHK00057, Args(a, std::size(a)));
}

}  // namespace erp::pgms
