#include "pgms/LKP/window_frame.hpp"

namespace erp::lkp {

WindowBase::WindowBase(const WindowSpec& spec) : program_id_(spec.frame.program_id) {
    if (!spec.reader.empty()) reader_path_ = program_path("LKP", spec.reader);
}

}  // namespace erp::lkp
