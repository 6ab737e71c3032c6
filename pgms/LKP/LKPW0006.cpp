// LKPW0006 item allocations window: takes an item code from positions 2-17,
// lists the item's allocations to production orders (LKPR0006) by status,
// order, application and a range of order start dates, checks the dates as
// they are entered, shows a heading that names the status and order kept in
// the settings and opens six windows: the application lookup, whose answer
// becomes the application filter, and five for the allocation on the
// current row. Hands nothing back.
#include "pgms/LKP/LKPW0006.hpp"

#include <string>

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0006.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0013.hpp"

namespace erp::lkp {

namespace lkpw0006_local {
namespace {
using B = ItemAllocationsWindow;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = window_spec<B>("LKPW0006", "01.00", "01/03/24", kItemAllocationsScreenset, "HACE",
                                  offsetof(B, call_mode), "LKPR0006");
    s.keeps_settings = true;
    return s;
}();

constexpr std::string_view kDateCheck = routines::STDR0013;
constexpr std::string_view kRangeCheck = routines::STDR0006;

// The status and order texts, Latin-1; an unknown status reads as all, an
// unknown order has no text.
constexpr std::string_view kOpen = "Aloca\xE7\xF5" "es Abertas";
constexpr std::string_view kClosed = "Aloca\xE7\xF5" "es Fechadas";
constexpr std::string_view kAll = "Todas as Aloca\xE7\xF5" "es";
struct OrderText {
    char code;
    std::string_view text;
};
constexpr OrderText kOrders[] = {
    {'N', "ordenadas pelo N\xFAmero da OP"},
    {'D', "ordenadas pela Data de Inicio"},
    {'A', "ordenadas pela Aplica\xE7\xE3o"},
};

// Places of an allocation row (212 characters) the callees take.
constexpr std::size_t kRowOrderItem = 0;     // X(16), then its revision X(2) and description X(55)
constexpr std::size_t kRowRevision = 78;     // revision of the allocated item X(2)
constexpr std::size_t kRowList = 80;         // list code X(1), line 9(3), complement 9(2)
constexpr std::size_t kRowLine = 81;
constexpr std::size_t kRowComplement = 84;
constexpr std::size_t kRowOrigin = 86;       // allocation origin X(1)
constexpr std::size_t kRowOrder = 87;        // production-order number 9(10)
constexpr std::size_t kRowApplication = 97;  // X(15)

// The allocation key: order number, list code, line, complement.
constexpr KeyPiece kKeyOrder = from_row(kRowOrder, 10, 1);
constexpr KeyPiece kKeyRest = from_row(kRowList, 6, 11);

bool zeros(const Num<8>& date) { return date.view() == "00000000"; }
}  // namespace

// The user's settings record of the window (CHK00056).
struct Lkpw0006Settings {
    Text<1> status;  // 1
    Text<1> screen_char;  // 2
    Text<78> kept_3;
};
static_assert(sizeof(Lkpw0006Settings) == 80);

class LKPW0006 : public ListWindow<LKPW0006, ItemAllocationsWindow> {
public:
    LKPW0006() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 212,
                                   .reader_takes_user = true};
    static constexpr KeyField start_keys[] = {{2, 16, offsetof(B, item)}};
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, item), 16},      {offsetof(B, description), 55}, {offsetof(B, origin), 1},
        {offsetof(B, document_status), 2}, {offsetof(B, unit), 4},  {offsetof(B, quantity), 11},
        {offsetof(B, application), 15}, {offsetof(B, date_from), 8}, {offsetof(B, date_to), 8},
        {offsetof(B, status), 1},     {offsetof(B, head.screen_char), 1},
    };
    static constexpr Opening openings[] = {
        {"WIN-LKPW0089", "LKPW0089", '1', {from_block(offsetof(B, application), 15, 1)},
         {KeyField{1, 15, offsetof(B, application)}}},
        {"WIN-LKPW0064", "LKPW0064", ' ', {kKeyOrder, kKeyRest}},
        {"WIN-LKPW0053", "LKPW0053", '1', {from_row(kRowApplication, 15, 1)}},
        {"WIN-LKPW0057", "LKPW0057", '1', {from_row(kRowOrder, 10, 2)}},
        // The order's item code, revision and description lie side by side.
        {"WIN-LKPW0061", "LKPW0061", ' ', {kKeyOrder, kKeyRest, from_row(kRowOrderItem, 73, 17)}},
        // The window's item block (code, description, unit, origin side by
        // side in the block), then the allocation.
        {"WIN-LKPW0065", "LKPW0065", ' ',
         {from_block(offsetof(B, item), 76, 1), from_row(kRowRevision, 2, 77), from_row(kRowOrder, 10, 79),
          from_row(kRowList, 1, 89), from_row(kRowLine, 3, 90), from_row(kRowComplement, 2, 93),
          from_row(kRowOrigin, 1, 95)}},
    };

    // ---- settings: position 1 the status code, position 2 the order code
    void settings_found(const Text<80>& r) {
        const auto& s = as_record<Lkpw0006Settings>(r);
        b_.status = s.status;
        b_.head.screen_char = s.screen_char;
    }
    void settings_defaults() {
        b_.status.set("A");
        b_.head.screen_char.set("N");
    }
    void settings_to_record(Text<80>& r) {
        auto& s = as_record<Lkpw0006Settings>(r);
        s.status = b_.status;
        s.screen_char = b_.head.screen_char;
    }

private:
    // "MNT-CAB-STS": the status text from the status code.
    void status_heading() {
        const char s = b_.status.view()[0];
        b_.status_text.set(s == 'A' ? kOpen : s == 'F' ? kClosed : kAll);
        build_heading();
    }

    // "MNT-CAB-ORDER": the order text from the order code.
    void order_heading() {
        b_.order_text.clear();
        for (const OrderText& o : kOrders)
            if (b_.head.screen_char.view()[0] == o.code) b_.order_text.set(o.text);
        build_heading();
    }

    // The status text's words and one blank, then the order text with its
    // trailing blanks, cut at 100.
    void build_heading() {
        std::string h(b_.status_text.trimmed());
        if (!h.empty()) h += ' ';
        h += b_.order_text.view();
        b_.heading.set(h);
    }

    // "DATA-INI-DE": the initial date, when one is given and no message is
    // pending.
    void check_date_from() {
        if (this->ok() && !zeros(b_.date_from)) call(kDateCheck, b_.date_from, this->result());
    }

    // "DATA-INI-ATE": the final date alone through the date check; with both
    // dates only the range check, which checks the final date too.
    void check_date_to() {
        if (this->ok() && zeros(b_.date_from) && !zeros(b_.date_to)) call(kDateCheck, b_.date_to, this->result());
        if (this->ok() && !zeros(b_.date_from) && !zeros(b_.date_to))
            call(kRangeCheck, b_.date_from, b_.date_to, this->result());
    }

public:
    static constexpr auto events = frame::events<LKPW0006>({
        {'C', "SOBRE", &LKPW0006::about},
        {'C', "WIN-LKPW0089", &LKPW0006::open_window},
        {'C', "WIN-LKPW0064", &LKPW0006::open_window},
        {'C', "WIN-LKPW0053", &LKPW0006::open_window},
        {'C', "WIN-LKPW0057", &LKPW0006::open_window},
        {'C', "WIN-LKPW0061", &LKPW0006::open_window},
        {'C', "WIN-LKPW0065", &LKPW0006::open_window},
        {'C', "MNT-CAB-STS", &LKPW0006::status_heading},
        {'C', "MNT-CAB-ORDER", &LKPW0006::order_heading},
        {'C', "DATA-INI-DE", &LKPW0006::check_date_from},
        {'C', "DATA-INI-ATE", &LKPW0006::check_date_to},
        {'C', "CARREGA-GRUPO", &LKPW0006::load_group},
        {'C', "MONTA-GRUPO", &LKPW0006::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0006, kSpec.frame, routines::LKPW0006);

}  // namespace lkpw0006_local
}  // namespace erp::lkp
