#include "pgms/common/observations.hpp"

#include "routines/UPD/DA027C02.hpp"

namespace erp::pgms {

void update_header_counter(WriterFrame& f, const ArgView& type, const ArgView& number,
                           const ArgView& counter, const ArgView& lines, int direction) {
    if (!display_is_numeric(counter.bytes(), false) || !display_is_numeric(lines.bytes(), false)) {
        f.fail(kRefused);
        return;
    }
    const Decimal current = display_value(counter.bytes(), 0, false);
    const Decimal change = display_value(lines.bytes(), 0, false);
    const Decimal result = direction > 0 ? current + change : current - change;
    if (result.is_negative() || result > Decimal(99)) {
        f.fail(kRefused);
        return;
    }
    display_store(counter.bytes(), 0, false, result);
    f.call_writer(routines::DA027C02, type, number, counter);
}

}  // namespace erp::pgms
