// TXBP0001 fiscal-file parameter screen: the field map of its data block,
// for the screen description screens/TXB/TXBP0001.scr.
#include <cstddef>

#include "pgms/TXB/TXBP0001.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::txb {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Txbp0001Block, m)
const screen::FieldMapRegistrar fields{kTxbp0001Spec.screenset, {
    FIELD(result), FIELD(data_emi_ini), FIELD(data_emi_fin), FIELD(period_flag), FIELD(layout_preset),
    FIELD(cod_fin), FIELD(ind_perfil), FIELD(ind_ativ), FIELD(arquivo_texto), FIELD(block_c), FIELD(block_d),
    FIELD(block_e), FIELD(block_g), FIELD(block_h), FIELD(block_k), FIELD(h_date_option), FIELD(data_reg_inv),
    FIELD(h_period_option), FIELD(k200), FIELD(k220), FIELD(k230),
}};
#undef FIELD

}  // namespace
}  // namespace erp::txb
