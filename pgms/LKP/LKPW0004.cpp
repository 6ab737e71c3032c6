// LKPW0004 import guide: one import guide of a purchase-order installment.
// START-MODE is the order type; the key area carries the order number
// (1-10), line (35-36), installment (116-117) and guide number (118-132)
// that go to the reader LKPR0004, and fields of the opener's header that are
// shown as passed. The sixteen expense names come first from CHK00136 (blanked
// before it); the reader is asked "CARREGA-DADOS" only (3 when the guide is
// not on file). Its wait indicator is the form with the operation alone, and
// it leaves its reader loaded when it ends.
#include "pgms/LKP/LKPW0004.hpp"

#include "pgms/LKP/detail_window.hpp"
#include "routines/CHK/CHK00136.hpp"
#include "routines/LKP/LKPW0004.hpp"

namespace erp::lkp {

namespace lkpw0004_local {
namespace {
using B = ImportGuideWindow;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = detail_spec<B>("LKPW0004", "01.00", "20/07/07", kImportGuideScreenset, "HATDCE",
                                  offsetof(B, call_mode), "LKPR0004");
    s.keeps_reader = true;
    s.wait_operation_alone = true;
    return s;
}();
constexpr std::string_view kExpenseNames = routines::CHK00136;
}  // namespace

class LKPW0004 : public DetailWindow<LKPW0004, ImportGuideWindow> {
public:
    LKPW0004() : DetailWindow(kSpec) {}

    static constexpr DetailSpec detail{.initializes = false, .start_mode = offsetof(B, order_type)};
    static constexpr KeyField start_keys[] = {
        {1, 10, offsetof(B, order_number)}, {11, 2, offsetof(B, passed_11)},  {13, 2, offsetof(B, passed_13)},
        {15, 20, offsetof(B, passed_15)},   {35, 2, offsetof(B, line)},       {37, 16, offsetof(B, passed_37)},
        {53, 4, offsetof(B, passed_53)},    {57, 4, offsetof(B, passed_57)},  {61, 55, offsetof(B, passed_61)},
        {116, 2, offsetof(B, installment)}, {118, 15, offsetof(B, guide_number)},
    };
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, order_type), 1},     {offsetof(B, order_number), 10},   {offsetof(B, line), 2},
        {offsetof(B, installment), 2},    {offsetof(B, guide_number), 15},   {offsetof(B, due_date), 8},
        {offsetof(B, remittance_date), 8}, {offsetof(B, third_date), 8},     {offsetof(B, shipment_date), 8},
        {offsetof(B, guide_code), 10},    {offsetof(B, guide_value), 12},    {offsetof(B, broker), 10},
        {offsetof(B, shipment_place), 20}, {offsetof(B, storage_place), 20}, {offsetof(B, expenses), 192},
    };

    // The names blanked, then CHK00136.
    void support() {
        b_.expense_names.clear();
        routine_without_company(kExpenseNames, b_.expense_names);
    }

    static constexpr auto events = frame::events<LKPW0004>({
        {'C', "SOBRE", &LKPW0004::about},
        {'C', "ATUALIZA-DADOS", &LKPW0004::refresh},
    });
};
ERP_REGISTER_SCREEN(LKPW0004, kSpec.frame, routines::LKPW0004);

}  // namespace lkpw0004_local
}  // namespace erp::lkp
