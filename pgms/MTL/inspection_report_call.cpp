#include "pgms/MTL/inspection_report_call.hpp"

#include <vector>

#include "routines/CHK/CHK00036.hpp"

namespace erp::mtl {

int call_inspection_report(const InspectionReportCall& c) {
    std::vector<ArgView> a{c.function.view(),     c.report.view(), c.note.view(),   c.line.view(),
                           c.text_5.view(),       c.arrival_date.view(), c.text_7.view(), c.date_8.view(),
                           c.quantity_9.view()};
    for (const auto& q : c.quantities) a.push_back(q.view());
    for (const ArgView v : {c.text_13.view(), c.text_14.view(), c.text_15.view(), c.text_16.view(),
                            c.text_17.view(), c.quantity_18.view(), c.quantity_19.view(), c.quantity_20.view(),
                            c.date_21.view(), c.text_22.view(), c.result.view(), c.tail.company, c.tail.unit,
                            c.tail.database_type, c.tail.env, c.tail.conn})
        a.push_back(v);
    return Registry::instance().call(routines::CHK00036, Args(a.data(), a.size()));
}

}  // namespace erp::mtl
