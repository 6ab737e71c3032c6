#include "pgms/MTL/other_documents_call.hpp"

#include <vector>

#include "routines/CHK/CHK00123.hpp"

namespace erp::mtl {

int call_other_documents(const OtherDocumentsCall& c) {
    std::vector<ArgView> a{c.function.view(),       c.supplier_type.view(), c.supplier.view(),
                           c.invoice_type.view(),   c.series.view(),        c.invoice_number.view(),
                           c.note.view()};
    for (const auto& w : c.work_8) a.push_back(w.view());
    a.push_back(c.access_key.view());
    for (const auto& m : c.amounts_20) a.push_back(m.view());
    for (const auto& g : c.flags_24) a.push_back(g.view());
    for (const ArgView v : {c.result.view(), c.tail.company, c.tail.unit, c.tail.database_type, c.tail.env,
                            c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00123, Args(a.data(), a.size()));
}

}  // namespace erp::mtl
