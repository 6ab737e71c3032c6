// The header counter of invoice-line observations, kept by the observation
// writers: the caller's two-digit counter plus or minus the number of lines
// added or removed, written back and handed to the header update DA027C02.
#pragma once

#include "pgms/common/writer.hpp"
#include "routines/UPD.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// direction +1 adds `lines` to the counter, -1 subtracts them. A counter or
// a number of lines that is not two digits, or a result outside 0 to 99, is
// refused: the counter stays as it was and the header is not touched.
inline void update_header_counter(WriterFrame& f, const ArgView& type, const ArgView& number,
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
