// PURP0005 and PURP0007 company e-mail screens: the field maps of their
// data blocks, for the screen descriptions screens/PUR/PURP0005.scr and
// PURP0007.scr.
#include <cstddef>

#include "pgms/PUR/PURP0005.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::pur {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Purp0005Block, m)
const screen::FieldMapRegistrar fields5{kPurp0005Spec.screenset, {
    FIELD(result), FIELD(list_op), FIELD(c.type_choice), FIELD(c.type_text), FIELD(c.company_type),
    FIELD(c.company_code), FIELD(c.short_name), FIELD(c.status), FIELD(qualidade), FIELD(carta_coleta),
    FIELD(ordem_compra), FIELD(nfe_envio), FIELD(nfe_copia), FIELD(type_count), FIELD(type_list),
}};
#undef FIELD

#define FIELD(m) ERP_SCREEN_FIELD(Purp0007Block, m)
const screen::FieldMapRegistrar fields7{kPurp0007Spec.screenset, {
    FIELD(result), FIELD(list_op), FIELD(c.type_choice), FIELD(c.type_text), FIELD(c.company_type),
    FIELD(c.company_code), FIELD(c.short_name), FIELD(c.status), FIELD(c.identification), FIELD(c.address),
    FIELD(row_count), FIELD(lines), FIELD(window_start), FIELD(window_line), FIELD(type_count), FIELD(type_list),
}};
#undef FIELD

}  // namespace
}  // namespace erp::pur
