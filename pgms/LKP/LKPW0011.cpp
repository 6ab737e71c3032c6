// LKPW0011 commodity consult menu: the user types a commodity code (or
// finds it with LKPW0050), the routine CHK00024 checks it and gives its
// text, and the consult picked from the list of CBXP0024 is opened with the
// commodity. Keeps the windows it opens loaded; its wait indicator is the
// form with the operation alone, which it also shows and removes for the
// letters T and D.
#include "pgms/LKP/LKPW0011.hpp"

#include "pgms/LKP/consult_menu.hpp"
#include "routines/CBX/CBXP0024.hpp"
#include "routines/CHK/CHK00024.hpp"
#include "routines/LKP/LKPW0011.hpp"

namespace erp::lkp {

namespace lkpw0011_local {
namespace {
using B = CommodityConsultMenu;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = window_spec<B>("LKPW0011", "01.00", "04/12/97", kCommodityMenuScreenset, "RHATDCPE",
                                  offsetof(B, choice.call_mode), "");
    s.keeps_callees = true;
    s.wait_operation_alone = true;
    s.frame.wait_at_start = false;  // the menu's start runs its own form of the indicator
    return s;
}();

constexpr std::string_view kCommodityCheck = routines::CHK00024;
}  // namespace

class LKPW0011 : public ConsultMenu<LKPW0011, CommodityConsultMenu> {
public:
    LKPW0011() : ConsultMenu(kSpec) {}

    static constexpr MenuSpec menu{routines::CBXP0024, "COMMODITY-CODE", '3'};
    static constexpr KeyField check_keys[] = {{2, 10, offsetof(B, commodity)}};
    static constexpr Opening openings[] = {
        {"WIN-LKPW0050", "LKPW0050", '2', {from_block(offsetof(B, commodity), 10, 18)},
         {KeyField{18, 10, offsetof(B, commodity)}}},
    };
    static constexpr ConsultKey consult_keys[] = {
        {"LKPW0027", ' ', {from_block(offsetof(B, commodity), 10, 1)}},
        {"", ' ', {from_block(offsetof(B, commodity), 10, 2), from_block(offsetof(B, commodity_text), 15, 12)}},
    };

    void initial_values() {
        function_.set("1");
        for (auto* f : {&unused2a_, &unused2b_, &unused2c_, &unused2d_}) f->clear();
        unused80_.clear();
        unused3a_.clear();
        unused3b_.clear();
        unused3c_.clear();
    }

    // The check: CHK00024 with function "1" gives the commodity's text and
    // its verdict in RESULT-CODE.
    void check_call() {
        call(kCommodityCheck, function_, b_.commodity, unused80_, unused2a_, unused2b_, unused2c_, b_.commodity_text,
             unused2d_, unused3a_, unused3b_, unused3c_, result(), caller_->database_type, env_, conn_);
    }

    static constexpr auto events = frame::events<LKPW0011>({
        {'C', "SOBRE", &LKPW0011::about},
        {'R', "WIN-LKPW0011", &LKPW0011::refill_list},
        {'C', "WIN-LKPW0050", &LKPW0011::open_window},
        {'C', "COMMODITY-CODE", &LKPW0011::check_key},
        {'C', "OPCAO-CONSULTA", &LKPW0011::find_entry},
        {'C', "PRIO-MATRICULA", &LKPW0011::priority_check},
        {'P', "WIN-LKPW0011", &LKPW0011::open_consult},
    });

private:
    // CHK00024's other fields: blank at start, never read by the window.
    Text<1> function_;
    Text<80> unused80_;
    Text<2> unused2a_, unused2b_, unused2c_, unused2d_;
    Text<3> unused3a_, unused3b_, unused3c_;
};
ERP_REGISTER_SCREEN(LKPW0011, kSpec.frame, routines::LKPW0011);

}  // namespace lkpw0011_local
}  // namespace erp::lkp
