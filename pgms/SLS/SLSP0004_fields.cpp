// SLSP0004 item accounting accounts screen: the field map of its data block,
// for the screen description screens/SLS/SLSP0004.scr.
#include <cstddef>

#include "pgms/SLS/SLSP0004.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::sls {
namespace slsp0004_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Slsp0004Block, m)
const screen::FieldMapRegistrar fields{kSlsp0004Spec.screenset, {
    FIELD(result), FIELD(start_mode), FIELD(item), FIELD(item_description), FIELD(item_unit),
    FIELD(item_attribute), FIELD(item_kind), FIELD(fiscal_code), FIELD(fiscal_description), FIELD(item_date),
    FIELD(item_accounts.contabil), FIELD(item_accounts.receita), FIELD(item_accounts.devolve),
    FIELD(item_accounts.desp_ipi), FIELD(item_accounts.desp_icm), FIELD(item_accounts.desp_dif),
    FIELD(item_accounts.desp_iss), FIELD(item_accounts.desp_pis), FIELD(item_accounts.desp_cof),
    FIELD(item_accounts.desp_sub), FIELD(account_lookup), FIELD(row_date), FIELD(accounts.contabil),
    FIELD(accounts.receita), FIELD(accounts.devolve), FIELD(accounts.desp_ipi), FIELD(accounts.desp_icm),
    FIELD(accounts.desp_dif), FIELD(accounts.desp_iss), FIELD(accounts.desp_pis), FIELD(accounts.desp_cof),
    FIELD(accounts.desp_sub), FIELD(mode),
}};
#undef FIELD

}  // namespace
}  // namespace slsp0004_fields_local
}  // namespace erp::sls
