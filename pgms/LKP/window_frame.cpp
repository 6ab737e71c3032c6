#include "pgms/LKP/window_frame.hpp"

namespace erp::lkp {

WindowBase::WindowBase(const WindowSpec& spec) : program_id_(spec.frame.program_id) {
    if (!spec.reader.empty()) reader_path_ = program_path("LKP", spec.reader);
}

void WindowBase::prepare_call_area(std::string_view path) {
    call_area_ = *caller_;
    call_area_.flag.set("N");
    call_area_.first_call.set("S");
    call_area_.program_path.set(path);
    call_area_.start_mode.clear();
    call_area_.start_key.clear();
    call_area_.key_tail.clear();
}

}  // namespace erp::lkp
