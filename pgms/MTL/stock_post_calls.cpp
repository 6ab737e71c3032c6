#include "pgms/MTL/stock_post_calls.hpp"

#include <initializer_list>
#include <vector>

#include "routines/CHK/CHK00037.hpp"
#include "routines/CHK/CHK00089.hpp"
#include "routines/CHK/CHK00219.hpp"
#include "routines/CHK/CHK00226.hpp"

namespace erp::mtl {

namespace {

struct Arguments {
    std::vector<ArgView> a;

    // One by one: the optimised build's range insert of a short list draws a
    // false out-of-bounds warning from the compiler.
    Arguments& add(std::initializer_list<ArgView> views) {
        for (const ArgView& v : views) a.push_back(v);
        return *this;
    }
    Arguments& add(const PostedItem& i) {
        return add({i.item.view(), i.description.view(), i.flag.view(), i.unit.view()});
    }
    Arguments& add(const PostedPosition& p) {
        return add({p.document.view(), p.document_flag.view(), p.document_number.view(), p.location.view(),
                    p.lot.view(), p.application.view(), p.project.view()});
    }
    int call(std::string_view path, const PostingCloser& c) {
        add({c.listing_number.view(), c.program.view(), c.user_id.view(), c.result.view(), c.tail.company,
             c.tail.unit, c.tail.database_type, c.tail.env, c.tail.conn});
        return Registry::instance().call(path, Args(a.data(), a.size()));
    }
};

}  // namespace

int call_position_transfer(const PositionTransferCall& c) {
    Arguments a;
    a.add({c.function.view()}).add(c.exit_item).add(c.exit);
    a.add({c.exit_date.view(), c.position_quantity.view(), c.exit_available.view()});
    a.add(c.entry_item).add(c.entry);
    a.add({c.limit_date.view(), c.entry_available.view(), c.date.view(), c.time.view(), c.option.view(),
           c.quantity.view(), c.flags[0].view(), c.flags[1].view(), c.flags[2].view()});
    return a.call(routines::CHK00219, c.closer);
}

int call_project_transfer(const ProjectTransferCall& c) {
    Arguments a;
    a.add({c.function.view()}).add(c.item).add(c.exit).add(c.entry);
    a.add({c.limit_date.view(), c.date.view(), c.time.view(), c.option.view(), c.available.view(),
           c.location_quantity.view(), c.quantity.view(), c.flags[0].view(), c.flags[1].view()});
    return a.call(routines::CHK00037, c.closer);
}

int call_reversal(const ReversalCall& c) {
    Arguments a;
    a.add({c.function.view()}).add(c.item);
    a.add({c.reversed_document.view(), c.reversed_document_number.view(), c.reversed_location.view(),
           c.reversed_lot.view(), c.reversed_application.view(), c.project.view(), c.reversed_quantity.view(),
           c.available.view(), c.cost_groups.view(), c.document.view(), c.document_sign.view(),
           c.document_statistics.view(), c.document_number.view(), c.location.view(), c.lot.view(),
           c.limit_date.view(), c.date.view(), c.time.view(), c.option.view(), c.quantity.view(),
           c.flags[0].view(), c.flags[1].view(), c.flags[2].view()});
    return a.call(routines::CHK00226, c.closer);
}

int call_movement(const MovementCall& c) {
    const ArgView a[] = {c.function.view(),
                         c.item.view(),
                         c.document.view(),
                         c.document_number.view(),
                         c.location.view(),
                         c.lot.view(),
                         c.lot_limit_date.view(),
                         c.date.view(),
                         c.time.view(),
                         c.quantity.view(),
                         c.position_quantity.view(),
                         c.available.view(),
                         c.sign.view(),
                         c.document_flag.view(),
                         c.origin.view(),
                         c.user_id.view(),
                         c.application.view(),
                         c.project.view(),
                         c.exit_flag.view(),
                         c.cost_table.view(),
                         c.observation.view(),
                         c.result.view(),
                         c.tail.company,
                         c.tail.unit,
                         c.tail.database_type,
                         c.tail.env,
                         c.tail.conn};
    return Registry::instance().call(routines::CHK00089, Args(a, std::size(a)));
}

}  // namespace erp::mtl
