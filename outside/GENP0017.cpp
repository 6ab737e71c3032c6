// GENP0017 text window of the wider suite (text_window.hpp): the text of a
// purchase order or of one of its lines (the purchase-order screen
// PURP0008), 999 lines of 55 characters; screens/GEN/GENP0017.scr.
#include "outside/text_window.hpp"
#include "routines/GEN/GENP0017.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::outside {
namespace genp0017_local {
namespace {

inline constexpr frame::FrameSpec kGenp0017Spec = text_window_spec("GENP0017", "PGMS\\GEN\\GENP0017");

class GENP0017 : public TextWindow<GENP0017, 999> {
public:
    GENP0017() : TextWindow(kGenp0017Spec) {}

    static constexpr auto events = frame::events<GENP0017>({
        {'C', "SOBRE", &GENP0017::about},
        {'C', "PRO-INICIO", &GENP0017::page_step},
        {'C', "PRO-FINAL", &GENP0017::page_step},
        {'P', "WIN-GENP0017", &GENP0017::confirm},
    });
};

#define FIELD(m) ERP_SCREEN_FIELD(TextWindowBlock, m)
const screen::FieldMapRegistrar fields{kGenp0017Spec.screenset, {
    FIELD(result), FIELD(caption), FIELD(edit_flag), FIELD(first_line), FIELD(line_count), FIELD(page),
}};
#undef FIELD

}  // namespace

ERP_REGISTER_SCREEN(GENP0017, kGenp0017Spec, routines::GENP0017);

}  // namespace genp0017_local
}  // namespace erp::outside
