#include "pgms/common/import_declaration_calls.hpp"

#include <iterator>

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00128.hpp"
#include "routines/CHK/CHK00216.hpp"
#include "routines/UPD/DA030C02.hpp"
#include "routines/INS/DA030N01.hpp"

namespace erp::pgms {

int call_invoice_line_check(const InvoiceLineCheckCall& c) {
    const ArgView a[] = {c.function.view(),     c.invoice_type.view(), c.invoice_number.view(),
                         c.issue_date.view(),   c.line.view(),         c.number_6.view(),
                         c.text_7.view(),       c.text_8.view(),       c.goods_origin.view(),
                         c.text_10.view(),      c.item_code.view(),    c.item_code_2.view(),
                         c.text_13.view(),      c.text_14.view(),      c.description.view(),
                         c.unit.view(),         c.item_flag.view(),    c.text_18.view(),
                         c.text_19.view(),      c.result.view(),       c.tail.company,
                         c.tail.unit,           c.tail.database_type,  c.tail.env,
                         c.tail.conn};
    static_assert(std::size(a) == 25);
    return Registry::instance().call(routines::CHK00216, Args(a, std::size(a)));
}

void ImportDeclarationData::append_to(std::vector<ArgView>& a) const {
    for (const ArgView v : {number.view(), type.view(), registration_date.view(), clearance_date.view(),
                            clearance_place.view(), clearance_state.view(), transport_way.view(), afrmm_value.view(),
                            import_type.view(), acquirer_cnpj.view(), acquirer_state.view(), exporter_type.view(),
                            exporter_code.view()})
        a.push_back(v);
}

int call_declaration_search(const DeclarationSearchCall& c) {
    std::vector<ArgView> a{c.function.view(), c.invoice_type.view(), c.invoice_number.view(), c.line.view()};
    c.declaration.append_to(a);
    a.push_back(c.exporter_short_name.view());
    a.push_back(c.result.view());
    append_tail(a, c.tail);
    return call_list(routines::CHK00128, a);
}

int call_declaration_insert(const DeclarationInsertCall& c) {
    std::vector<ArgView> a{c.invoice_type.view(), c.invoice_number.view(), c.line.view()};
    c.declaration.append_to(a);
    append_tail(a, c.tail);
    return call_list(routines::DA030N01, a);
}

int call_declaration_update(const DeclarationUpdateCall& c) {
    std::vector<ArgView> a{c.invoice_type.view(), c.invoice_number.view()};
    c.declaration.append_to(a);
    append_tail(a, c.tail);
    return call_list(routines::DA030C02, a);
}

}  // namespace erp::pgms
