// LKPW0018 activity window: lists the activities of the company and unit
// (LKPR0018) narrowed by type, the two booking flags and a description,
// shows a heading that says what the filters select, hands the chosen
// activity back in positions 1-3 and prints the register (GENI0013 with the
// parameter file "GRLLATIV"). Keeps the print options and the three filters
// in its settings.
#include "pgms/LKP/LKPW0018.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0018.hpp"

namespace erp::lkp {

namespace lkpw0018_local {
namespace {
using B = ActivityWindow;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = window_spec<B>("LKPW0018", "01.01", "10/10/19", kActivityScreenset, "HAICE",
                                  offsetof(B, call_mode), "LKPR0018");
    s.keeps_settings = true;
    s.print = {"Relat\xF3rio de Atividades", "GRLLATIV", "GENI0013"};
    return s;
}();

// The heading's pieces, Latin-1, each ended by a zero byte where shorter
// than its field.
constexpr std::string_view kTitle = "Tabela de Atividades ";
constexpr std::string_view kProductive{"produtivas \0", 12};
constexpr std::string_view kUnproductive = "improdutivas ";
constexpr std::string_view kEmpty{"\0", 1};

struct Condition {
    char items, orders;
    std::string_view text;
};
constexpr Condition kConditions[] = {
    {'S', 'S', {"que apontam Item e Op \0", 23}},
    {'S', 'N', {"que apontam somente Item \0", 26}},
    {'S', 'T', {"que apontam Item independente da OP \0", 37}},
    {'N', 'S', {"que apontam somente Op \0", 24}},
    {'N', 'N', {"que n\xE3o apontam Item e Op \0", 27}},
    {'N', 'T', {"que n\xE3o apontam Item independente da OP \0", 41}},
    {'T', 'S', {"que apontam Op independente do Item \0", 37}},
    {'T', 'N', {"que n\xE3o apontam Op independente do Item \0", 41}},
};

bool one_of(const Text<1>& f, std::string_view values) { return values.find(f.view()[0]) != std::string_view::npos; }

// A heading part up to its zero byte.
std::string_view up_to_zero(std::string_view part) { return part.substr(0, part.find('\0')); }
}  // namespace

// The user's settings record of the window (CHK00056).
struct Lkpw0018Settings {
    Text<2> print_options;  // 1-2 the print window's
    Text<1> type_filter;  // 3
    Text<1> items_filter;  // 4
    Text<1> orders_filter;  // 5
    Text<75> kept_6;
};
static_assert(sizeof(Lkpw0018Settings) == 80);

class LKPW0018 : public ListWindow<LKPW0018, ActivityWindow> {
public:
    LKPW0018() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .rows = offsetof(B, rows),
                                   .row_width = 143};
    static constexpr BlockField reader_fields[] = {{offsetof(B, type_filter), 1},
                                                   {offsetof(B, items_filter), 1},
                                                   {offsetof(B, orders_filter), 1},
                                                   {offsetof(B, description), 80}};
    static constexpr KeyField hand_back[] = {{1, 3, offsetof(B, chosen)}};

    // ---- settings: positions 3, 4 and 5 the three filters
    void settings_found(const Text<80>& r) {
        const auto& s = as_record<Lkpw0018Settings>(r);
        b_.type_filter = s.type_filter;
        b_.items_filter = s.items_filter;
        b_.orders_filter = s.orders_filter;
    }
    void settings_defaults() {
        b_.type_filter.set("T");
        b_.items_filter.set("T");
        b_.orders_filter.set("T");
    }
    void settings_checked() {
        if (!one_of(b_.type_filter, "PIT")) b_.type_filter.set("T");
        if (!one_of(b_.items_filter, "SNT")) b_.items_filter.set("T");
        if (!one_of(b_.orders_filter, "SNT")) b_.orders_filter.set("T");
    }
    void settings_to_record(Text<80>& r) {
        auto& s = as_record<Lkpw0018Settings>(r);
        s.type_filter = b_.type_filter;
        s.items_filter = b_.items_filter;
        s.orders_filter = b_.orders_filter;
    }

private:
    // "MNT-CAB-TIPO": the type word from the type filter.
    void type_heading() {
        const char t = b_.type_filter.view()[0];
        b_.type_word.set(t == 'P' ? kProductive : t == 'I' ? kUnproductive : kEmpty);
        build_heading();
    }

    // "MNT-CAB-APON": the condition text from the booking filters.
    void booking_heading() {
        b_.condition.set(kEmpty);
        for (const Condition& c : kConditions)
            if (b_.items_filter.view()[0] == c.items && b_.orders_filter.view()[0] == c.orders)
                b_.condition.set(c.text);
        build_heading();
    }

    // The title and the three parts, each up to its zero byte, cut where
    // the heading is full.
    void build_heading() {
        std::string h(kTitle);
        h += up_to_zero(b_.type_word.view());
        h += up_to_zero(b_.condition.view());
        h += up_to_zero(b_.order_text.view());
        b_.heading.set(h);
    }

public:
    static constexpr auto events = frame::events<LKPW0018>({
        {'C', "SOBRE", &LKPW0018::about},
        {'C', "MNT-CAB-TIPO", &LKPW0018::type_heading},
        {'C', "MNT-CAB-APON", &LKPW0018::booking_heading},
        {'C', "CARREGA-GRUPO", &LKPW0018::load_group},
        {'C', "MONTA-GRUPO", &LKPW0018::page_group},
        {'C', "DEVOLVE", &LKPW0018::hand_back_choice},
        {'C', "IMPRIMIR", &LKPW0018::print},
    });
};
ERP_REGISTER_SCREEN(LKPW0018, kSpec.frame, routines::LKPW0018);

}  // namespace lkpw0018_local
}  // namespace erp::lkp
