// GENP0019 text window of the wider suite (text_window.hpp): the
// observation of a stock transaction (the inventory adjustment MTLP0004) or
// of a receiving-note line (MTLP0006), 99 lines of 55 characters;
// screens/GEN/GENP0019.scr.
#include "outside/text_window.hpp"
#include "routines/GEN/GENP0019.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::outside {
namespace {

inline constexpr frame::FrameSpec kGenp0019Spec = text_window_spec("GENP0019", "PGMS\\GEN\\GENP0019");

class GENP0019 : public TextWindow<GENP0019, 99> {
public:
    GENP0019() : TextWindow(kGenp0019Spec) {}

    static constexpr auto events = frame::events<GENP0019>({
        {'C', "SOBRE", &GENP0019::about},
        {'C', "PRO-INICIO", &GENP0019::page_step},
        {'C', "PRO-FINAL", &GENP0019::page_step},
        {'P', "WIN-GENP0019", &GENP0019::confirm},
    });
};

#define FIELD(m) ERP_SCREEN_FIELD(TextWindowBlock, m)
const screen::FieldMapRegistrar fields{kGenp0019Spec.screenset, {
    FIELD(result), FIELD(caption), FIELD(edit_flag), FIELD(first_line), FIELD(line_count), FIELD(page),
}};
#undef FIELD

}  // namespace

ERP_REGISTER_SCREEN(GENP0019, kGenp0019Spec, routines::GENP0019);

}  // namespace erp::outside
