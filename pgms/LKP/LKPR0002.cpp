// LKPR0002 revisions of an item, for the window LKPW0002. The engineering
// suite that keeps item revisions is not part of this installation: the
// reader takes the window's arguments (the item with its description,
// origin, document status and unit, the filter and order codes), accepts
// every item at "INICIALIZA" and lists nothing, keeping the paging contract
// of the list readers (an empty list: counters at zero, the 22 rows in their
// empty form: revision X(2), code X(2), date 9(8), text X(10), date 9(8),
// text X(10), four texts X(15), text X(55)).
#include "pgms/LKP/list_frame.hpp"
#include "routines/LKP/LKPR0002.hpp"

namespace erp::lkp {

class LKPR0002 : public ListReader<LKPR0002, 18, 16, 55, 1, 2, 4, 1, 1, 3410, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 9;
    static constexpr std::size_t kRowWidth = 155;
    static constexpr std::size_t kStoredWidth = 155;

    void start(Reading&) {}

    // No rows kept in this installation.
    void load(Reading&) {}

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading&, std::string_view, std::span<char> g) {
        GroupRow(g).text(row_(1), 2).text(row_(2), 2).text(row_(3), 8).text(row_(4), 10).text(row_(5), 8)
            .text(row_(6), 10).text(row_(7), 60).text(row_(8), 55);
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).blanks(4).zeros(8).blanks(10).zeros(8).blanks(125); }

    static constexpr Operation<LKPR0002> operations[] = {
        {"INICIALIZA", &LKPR0002::start},
        {"CARREGA-GRUPO", &LKPR0002::page_request},
        {"MONTA-GRUPO", &LKPR0002::page_request}};

private:
    Row row_{text(2), text(2), code(8), text(10), code(8), text(10), text(60), text(55)};
};

ERP_REGISTER_PROGRAM(LKPR0002, routines::LKPR0002);

}  // namespace erp::lkp
