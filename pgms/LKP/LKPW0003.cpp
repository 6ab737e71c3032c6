// LKPW0003 item data: the item of positions 2-17 with the values its reader
// LKPR0003 returns. Before the reader it reads two sets of settings,
// CHK00097 (positions 5-10 of its record: two shown settings and one for the
// reader, moved whatever the answer) and CHK00199 (position 7 for the
// reader). Opens fourteen item windows for the item shown: LKPW0006 with the
// item code in positions 2-17, the others with the item block (code,
// description, unit of measure, origin) in positions 2-77.
#include "pgms/LKP/LKPW0003.hpp"

#include <cstring>
#include <vector>

#include "pgms/LKP/detail_window.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00199.hpp"
#include "routines/LKP/LKPW0003.hpp"

namespace erp::lkp {

namespace lkpw0003_local {
namespace {
using B = ItemDataWindow;

constexpr WindowSpec kSpec = detail_spec<B>("LKPW0003", "01.00", "20/05/98", kItemDataScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0003");
constexpr std::string_view kStockSettings = routines::CHK00097;
constexpr std::string_view kItemSettings = routines::CHK00199;

// The item block: code, description, unit of measure and origin follow one
// another in the data block as in the callee's positions 2-77.
static_assert(offsetof(B, origin) + 1 - offsetof(B, item) == 76);
constexpr Opening item_block(std::string_view event, std::string_view callee) {
    return {event, callee, ' ', {from_block(offsetof(B, item), 76, 2)}};
}
}  // namespace

class LKPW0003 : public DetailWindow<LKPW0003, ItemDataWindow> {
public:
    LKPW0003() : DetailWindow(kSpec) {}

    static constexpr DetailSpec detail{};
    static constexpr KeyField start_keys[] = {{2, 16, offsetof(B, item)}};
    static constexpr Opening openings[] = {
        item_block("WIN-LKPW0043", "LKPW0043"), item_block("WIN-LKPW0063", "LKPW0063"),
        item_block("WIN-LKPW0042", "LKPW0042"), item_block("WIN-LKPW0058", "LKPW0058"),
        item_block("WIN-LKPW0039", "LKPW0039"), item_block("WIN-LKPW0035", "LKPW0035"),
        item_block("WIN-LKPW0077", "LKPW0077"), item_block("WIN-LKPW0037", "LKPW0037"),
        {"WIN-LKPW0006", "LKPW0006", ' ', {from_block(offsetof(B, item), 16, 2)}},
        item_block("WIN-LKPW0078", "LKPW0078"), item_block("WIN-LKPW0117", "LKPW0117"),
        item_block("WIN-LKPW0072", "LKPW0072"), item_block("WIN-LKPW0038", "LKPW0038"),
        item_block("WIN-LKPW0041", "LKPW0041"),
    };

    // CHK00097 "1", its settings moved whatever the answer; CHK00199 "1"
    // only after "00000".
    void support() {
        stock_settings_.clear();
        item_settings_.clear();
        setting_3_.clear();
        item_setting_.clear();
        zero_.clear();
        Text<1> function("1");
        routine(kStockSettings, function, stock_settings_);
        text_store(b_.setting_1.bytes(), stock_settings_.settings[0].view());
        text_store(b_.setting_2.bytes(), stock_settings_.settings[1].view());
        text_store(setting_3_.bytes(), stock_settings_.settings[2].view());
        if (routine(kItemSettings, function, item_settings_)) item_setting_.data()[0] = item_settings_.data()[6];
    }

    void reader_arguments(std::vector<ArgView>& args) {
        args.insert(args.end(), {arg(b_.item), arg(b_.description), arg(b_.unit), arg(b_.origin), arg(b_.other_code),
                                 arg(b_.text_1), arg(b_.code), arg(b_.text_2), arg(b_.value), arg(item_setting_)});
        for (auto& q : b_.quantities) args.push_back(arg(q));
        args.push_back(arg(b_.signed_value));
        for (auto& v : b_.values) args.push_back(arg(v));
        args.insert(args.end(), {arg(b_.setting_1), arg(b_.setting_2), arg(setting_3_)});
        for (auto& v : b_.more_values) args.push_back(arg(v));
        args.push_back(arg(zero_));
    }

    static constexpr auto events = frame::events<LKPW0003>({
        {'C', "SOBRE", &LKPW0003::about},
        {'C', "WIN-LKPW0043", &LKPW0003::open_window},
        {'C', "WIN-LKPW0063", &LKPW0003::open_window},
        {'C', "WIN-LKPW0042", &LKPW0003::open_window},
        {'C', "WIN-LKPW0058", &LKPW0003::open_window},
        {'C', "WIN-LKPW0039", &LKPW0003::open_window},
        {'C', "WIN-LKPW0035", &LKPW0003::open_window},
        {'C', "WIN-LKPW0077", &LKPW0003::open_window},
        {'C', "WIN-LKPW0037", &LKPW0003::open_window},
        {'C', "WIN-LKPW0006", &LKPW0003::open_window},
        {'C', "WIN-LKPW0078", &LKPW0003::open_window},
        {'C', "WIN-LKPW0117", &LKPW0003::open_window},
        {'C', "WIN-LKPW0072", &LKPW0003::open_window},
        {'C', "WIN-LKPW0038", &LKPW0003::open_window},
        {'C', "WIN-LKPW0041", &LKPW0003::open_window},
        {'C', "ATUALIZA-DADOS", &LKPW0003::refresh},
    });

private:
    StockSettings stock_settings_;  // the record of CHK00097
    Text<20> item_settings_;   // the record of CHK00199
    Text<1> item_setting_;     // its position 7, for the reader
    Num<2> setting_3_;         // CHK00097 positions 9-10, for the reader
    Num<8, 3> zero_;           // a value the reader always gets as zero
};
ERP_REGISTER_SCREEN(LKPW0003, kSpec.frame, routines::LKPW0003);

}  // namespace lkpw0003_local
}  // namespace erp::lkp
