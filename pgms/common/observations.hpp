// The header counter of invoice-line observations, kept by the observation
// writers: the caller's two-digit counter plus or minus the number of lines
// added or removed, written back and handed to the header update DA027C02.
#pragma once

#include "pgms/common/writer.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// direction +1 adds `lines` to the counter, -1 subtracts them. A counter or
// a number of lines that is not two digits, or a result outside 0 to 99, is
// refused: the counter stays as it was and the header is not touched.
void update_header_counter(WriterFrame& f, const ArgView& type, const ArgView& number, const ArgView& counter,
                           const ArgView& lines, int direction);

}  // namespace erp::pgms
