// LKPR0105 natures of operation, for the stand-in window LKPW0105: the nature
// register GRLANTOP, narrowed by the window's filter ("%" and "_" as
// patterns; blank lists every nature).
//
// Natures are kept under keys of two forms, "5101" and "5.101" (each with
// its own suffix, "5101NFE"): the list shows every one in the CFOP's form,
// 5.101, sorted as shown, and the filter finds a nature typed in either
// form. A row also carries the nature's key as kept, after the description,
// and that key is what the window hands back.
#include <cctype>
#include <string>

#include "pgms/LKP/list_frame.hpp"
#include "routines/LKP/LKPR0105.hpp"

namespace erp::lkp {
namespace lkpr0105_local {
namespace {

// "5101NFE " as "5.101NFE"; a key already in that form, or one whose CFOP
// form would not fit its 8 characters, shows as it is kept.
std::string nature_as_shown(std::string_view key) {
    auto digit = [&](std::size_t i) { return i < key.size() && std::isdigit(static_cast<unsigned char>(key[i])); };
    if (!(digit(0) && digit(1) && digit(2) && digit(3)) || digit(4) || key.size() < 8 || key.back() != ' ')
        return std::string(key);
    return std::string(key.substr(0, 1)) + "." + std::string(key.substr(1, 6));
}

// The filter without its dots and trailing blanks: compared with the keys
// without theirs.
std::string without_dots(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '.') out += c;
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

}  // namespace

class LKPR0105 : public ListReader<LKPR0105, 18, 8, 1562, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 3;
    static constexpr std::size_t kRowWidth = 71;
    static constexpr std::size_t kStoredWidth = 63;

    void start(Reading&) {}

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANTOP_NAT_OPER,ANTOP_DESCRICAO FROM GRLANTOP ";
        if (!all_blank(r.p(2).str())) {
            const std::string filter = without_dots(r.p(2).str());
            sql << "WHERE RTRIM(REPLACE(ANTOP_NAT_OPER,'.','')) ";
            if (text_filter(filter).like) sql << "LIKE ";
            else sql << "= ";
            sql.text(filter);
            sql << " ";
        }
        sql << "ORDER BY REPLACE(ANTOP_NAT_OPER,'.',''),ANTOP_NAT_OPER";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading&, std::string_view, std::span<char> g) {
        GroupRow(g).text(nature_as_shown(row_(1)), 8).text(row_(2), 55).text(row_(1), 8);
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).blanks(kRowWidth); }

    static constexpr Operation<LKPR0105> operations[] = {
        {"INICIALIZA", &LKPR0105::start},
        {"CARREGA-GRUPO", &LKPR0105::page_request},
        {"MONTA-GRUPO", &LKPR0105::page_request}};

private:
    Row row_{text(8), text(55)};
};

ERP_REGISTER_PROGRAM(LKPR0105, routines::LKPR0105);

}  // namespace lkpr0105_local
}  // namespace erp::lkp
