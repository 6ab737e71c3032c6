#include "pgms/common/partner_read_call.hpp"

#include <vector>

#include "routines/CHK/CHK00157.hpp"

namespace erp::pgms {

int call_partner_read(const PartnerReadCall& c) {
    std::vector<ArgView> a = {c.type.view(),        c.code.view(),        c.cnpj.view(),
                              c.cpf.view(),         c.name.view(),        c.short_name.view(),
                              c.unused_7.view(),    c.unused_8.view(),    c.unused_9.view(),
                              c.unused_10.view(),   c.person_type.view(), c.state_registration.view(),
                              c.municipal_registration.view(), c.street.view(), c.number.view(),
                              c.complement.view(),  c.district.view(),    c.postal_code.view(),
                              c.city.view(),        c.state.view(),       c.country.view()};
    for (const FieldArg<Text<20>>& v : c.contacts) a.push_back(v.view());
    for (const ArgView v : {c.unused_33.view(), c.unused_34.view(), c.unused_35.view(), c.result.view(),
                            c.tail.database_type, c.tail.env, c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00157, Args(a.data(), a.size()));
}

int read_partner(FieldArg<Text<1>> type, FieldArg<Num<5>> code, PartnerData& out, FieldArg<Num<5>> result,
                 const DatabaseTail& tail) {
    PartnerData& p = out;
    std::array<Text<20>, 11>& k = p.contacts;
    return call_partner_read({
        .type = type,
        .code = code,
        .cnpj = p.cnpj,
        .cpf = p.cpf,
        .name = p.name,
        .short_name = p.short_name,
        .unused_7 = p.unused_7,
        .unused_8 = p.unused_8,
        .unused_9 = p.unused_9,
        .unused_10 = p.unused_10,
        .person_type = p.person_type,
        .state_registration = p.state_registration,
        .municipal_registration = p.municipal_registration,
        .street = p.street,
        .number = p.number,
        .complement = p.complement,
        .district = p.district,
        .postal_code = p.postal_code,
        .city = p.city,
        .state = p.state,
        .country = p.country,
        .contacts = {k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9], k[10]},
        .unused_33 = p.unused_33,
        .unused_34 = p.unused_34,
        .unused_35 = p.unused_35,
        .result = result,
        .tail = tail,
    });
}

}  // namespace erp::pgms
