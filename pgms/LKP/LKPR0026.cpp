// LKPR0026 codes of a non-conformity record, for the window LKPW0026. The
// quality suite that keeps these codes is not part of this installation:
// the reader takes the window's arguments (the record's eight key parts and
// a name), accepts every key at "INICIALIZA" and lists nothing, keeping the
// paging contract of the list readers (an empty list: counters at zero,
// the 22 rows in their empty form: code 9(8), a field X(15), a description
// X(55)).
#include "pgms/LKP/list_frame.hpp"
#include "routines/LKP/LKPR0026.hpp"

namespace erp::lkp {

class LKPR0026 : public ListReader<LKPR0026, 18, 15, 10, 1, 5, 8, 10, 2, 8, 20, 1716, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 11;
    static constexpr std::size_t kRowWidth = 78;
    static constexpr std::size_t kStoredWidth = 78;

    void start(Reading&) {}

    // No rows kept in this installation.
    void load(Reading&) {}

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading&, std::string_view, std::span<char> g) {
        GroupRow(g).text(row_(1), 8).text(row_(2), 15).text(row_(3), 55);
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).zeros(8).blanks(70); }

    static constexpr Operation<LKPR0026> operations[] = {
        {"INICIALIZA", &LKPR0026::start},
        {"CARREGA-GRUPO", &LKPR0026::page_request},
        {"MONTA-GRUPO", &LKPR0026::page_request}};

private:
    Row row_{code(8), text(15), text(55)};
};

ERP_REGISTER_PROGRAM(LKPR0026, routines::LKPR0026);

}  // namespace erp::lkp
