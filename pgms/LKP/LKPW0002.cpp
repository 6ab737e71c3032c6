// LKPW0002 item revisions window: takes an item block from positions 2-77,
// lists the item's revisions (LKPR0002) as the filter and order codes kept
// in the settings ask, shows a heading that names them and opens fourteen
// item windows for the item or for the revision on the current row. Hands
// nothing back.
#include "pgms/LKP/LKPW0002.hpp"

#include <string>

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0002.hpp"

namespace erp::lkp {

namespace lkpw0002_local {
namespace {
using B = ItemRevisionsWindow;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = window_spec<B>("LKPW0002", "01.00", "01/03/24", kItemRevisionsScreenset, "HACE",
                                  offsetof(B, call_mode), "LKPR0002");
    s.keeps_settings = true;
    return s;
}();

// The filter and order texts, Latin-1; an unknown filter reads as "T", an
// unknown order has no text.
constexpr std::string_view kEffective = "Revis\xF5" "es Efetivadas";
constexpr std::string_view kNotEffective = "Revis\xF5" "es n\xE3o Efetivadas";
constexpr std::string_view kAll = "Todas as Revis\xF5" "es";
constexpr std::string_view kOrders[] = {
    "ordenadas pela Revis\xE3o",
    "ordenadas pela Data de Revis\xE3o Crescente",
    "ordenadas pela Data de Revis\xE3o Decrescente",
    "ordenadas pela Data de Efetiva\xE7\xE3o Crescente",
    "ordenadas pela Data de Efetiva\xE7\xE3o Decrescente",
};

// The item block of the callees (positions 2-77) from the window's fields,
// which are not side by side in the block (the document status lies
// between the unit and the origin).
constexpr KeyPiece kItemCode = from_block(offsetof(B, item), 16, 2);
constexpr KeyPiece kItemText = from_block(offsetof(B, item), 75, 2);  // code, description, unit
constexpr KeyPiece kItemOrigin = from_block(offsetof(B, origin), 1, 77);
constexpr KeyPiece kRevision = from_row(0, 2, 78);  // the current row's revision
}  // namespace

// The user's settings record of the window (CHK00056).
struct Lkpw0002Settings {
    Text<1> filter;  // 1
    Text<1> screen_char;  // 2
    Text<78> kept_3;
};
static_assert(sizeof(Lkpw0002Settings) == 80);

class LKPW0002 : public ListWindow<LKPW0002, ItemRevisionsWindow> {
public:
    LKPW0002() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 155};
    static constexpr KeyField start_keys[] = {{2, 16, offsetof(B, item)},
                                              {18, 55, offsetof(B, description)},
                                              {73, 4, offsetof(B, unit)},
                                              {77, 1, offsetof(B, origin)}};
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, item), 16},   {offsetof(B, description), 55}, {offsetof(B, origin), 1},
        {offsetof(B, document_status), 2}, {offsetof(B, unit), 4}, {offsetof(B, filter), 1},
        {offsetof(B, head.screen_char), 1},
    };
    static constexpr Opening openings[] = {
        {"WIN-LKPW0045", "LKPW0045", '1', {kItemText, kItemOrigin, kRevision}},
        {"WIN-LKPW0048", "LKPW0048", '1', {kItemText, kItemOrigin, kRevision}},
        {"WIN-LKPW0054", "LKPW0054", '1', {kItemText, kItemOrigin, kRevision}},
        {"WIN-LKPW0086", "LKPW0086", '1', {kItemText, kItemOrigin, kRevision}},
        {"WIN-LKPW0049", "LKPW0049", '2', {kItemText, kItemOrigin, kRevision}},
        {"WIN-LKPW0046", "LKPW0046", '1', {kItemText, kItemOrigin, kRevision}},
        {"WIN-LKPW0039", "LKPW0039", '2', {kItemText, kItemOrigin, kRevision}},
        {"WIN-LKPW0006", "LKPW0006", ' ', {kItemCode}},
        {"WIN-LKPW0066", "LKPW0066", ' ', {kItemCode}},
        {"WIN-LKPW0074", "LKPW0074", '1', {kItemText, kItemOrigin}},
        {"WIN-LKPW0075", "LKPW0075", '3', {kItemText, kItemOrigin, kRevision}},
        {"WIN-LKPW0095", "LKPW0095", '1', {kItemText, kItemOrigin, kRevision}},
        {"WIN-LKPW0124", "LKPW0124", '1', {from_block(offsetof(B, item), 16, 1), from_row(0, 2, 17)}},
        {"WIN-LKPW0036", "LKPW0036", '2', {kItemCode, from_row(0, 2, 18)}},
    };

    // ---- settings: position 1 the filter code, position 2 the order code
    void settings_found(const Text<80>& r) {
        const auto& s = as_record<Lkpw0002Settings>(r);
        b_.filter = s.filter;
        b_.head.screen_char = s.screen_char;
    }
    void settings_defaults() {
        b_.filter.set("T");
        b_.head.screen_char.set("1");
    }
    void settings_to_record(Text<80>& r) {
        auto& s = as_record<Lkpw0002Settings>(r);
        s.filter = b_.filter;
        s.screen_char = b_.head.screen_char;
    }

private:
    // "MNT-CAB-EFET": the filter text from the filter code.
    void filter_heading() {
        const char f = b_.filter.view()[0];
        b_.filter_text.set(f == 'E' ? kEffective : f == 'N' ? kNotEffective : kAll);
        build_heading();
    }

    // "MNT-CAB-ORDER": the order text from the order code.
    void order_heading() {
        const char o = b_.head.screen_char.view()[0];
        b_.order_text.set(o >= '1' && o <= '5' ? kOrders[o - '1'] : std::string_view());
        build_heading();
    }

    // The filter text's words and one blank, then the order text with its
    // trailing blanks, cut at 100.
    void build_heading() {
        std::string h(b_.filter_text.trimmed());
        if (!h.empty()) h += ' ';
        h += b_.order_text.view();
        b_.heading.set(h);
    }

public:
    static constexpr auto events = frame::events<LKPW0002>({
        {'C', "SOBRE", &LKPW0002::about},
        {'C', "WIN-LKPW0045", &LKPW0002::open_window},
        {'C', "WIN-LKPW0048", &LKPW0002::open_window},
        {'C', "WIN-LKPW0054", &LKPW0002::open_window},
        {'C', "WIN-LKPW0086", &LKPW0002::open_window},
        {'C', "WIN-LKPW0049", &LKPW0002::open_window},
        {'C', "WIN-LKPW0046", &LKPW0002::open_window},
        {'C', "WIN-LKPW0039", &LKPW0002::open_window},
        {'C', "WIN-LKPW0006", &LKPW0002::open_window},
        {'C', "WIN-LKPW0066", &LKPW0002::open_window},
        {'C', "WIN-LKPW0074", &LKPW0002::open_window},
        {'C', "WIN-LKPW0075", &LKPW0002::open_window},
        {'C', "WIN-LKPW0095", &LKPW0002::open_window},
        {'C', "WIN-LKPW0124", &LKPW0002::open_window},
        {'C', "WIN-LKPW0036", &LKPW0002::open_window},
        {'C', "MNT-CAB-EFET", &LKPW0002::filter_heading},
        {'C', "MNT-CAB-ORDER", &LKPW0002::order_heading},
        {'C', "CARREGA-GRUPO", &LKPW0002::load_group},
        {'C', "MONTA-GRUPO", &LKPW0002::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0002, kSpec.frame, routines::LKPW0002);

}  // namespace lkpw0002_local
}  // namespace erp::lkp
