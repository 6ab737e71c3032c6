#include "pgms/common/other_address_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00113.hpp"

namespace erp::pgms {

int call_other_address(const OtherAddressCall& c) {
    const ArgView a[] = {c.type.view(),       c.code.view(),        c.address_code.view(),
                         c.street.view(),     c.number.view(),      c.complement.view(),
                         c.district.view(),   c.postal_code.view(), c.city.view(),
                         c.state.view(),      c.country.view(),     c.person_type.view(),
                         c.cnpj.view(),       c.cpf.view(),         c.state_registration.view(),
                         c.result.view(),     c.tail.database_type, c.tail.env,
                         c.tail.conn};
    static_assert(std::size(a) == 19);
    return Registry::instance().call(routines::CHK00113, Args(a, std::size(a)));
}

}  // namespace erp::pgms
