// A test-only screen program run at a real terminal: a number field with
// decimals and a sign, an account field whose F2 opens its lookup, and a
// paged list of 500 rows kept as a list reader keeps it (groups of 10 rows
// and the three paging counters). Its description is
// tests/screens/demo/TST/TSTP0100.scr. When the person leaves it writes the
// amount's bytes and the account to the file named by its argument.
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "runtime/fields/field.hpp"
#include "runtime/screen/field_map.hpp"
#include "runtime/screen/screen.hpp"
#include "runtime/screen/terminal.hpp"

namespace {

using namespace erp;

struct DemoScreen {
    char head[130];
    char action[20];  // mode, letter, event
    Num<5> result;
    SNum<9, 2> amount;
    Num<6> account;
    Text<30> account_name;
    Num<9> group_end;
    Num<9> first_end;
    Num<9> row_count;
    Text<400> group;  // 10 rows of 40
};

constexpr std::string_view kScreenset = "PGMS\\TST\\TSTP0100";
constexpr std::size_t kGroupRows = 10, kListRows = 500;

const screen::LayoutRegistrar layout{{std::string(kScreenset), sizeof(DemoScreen), 0, offsetof(DemoScreen, action)}};
#define FIELD(m) ERP_SCREEN_FIELD(DemoScreen, m)
const screen::FieldMapRegistrar fields{kScreenset, {FIELD(result), FIELD(amount), FIELD(account), FIELD(account_name),
                                                    FIELD(group_end), FIELD(first_end), FIELD(row_count), FIELD(group)}};
#undef FIELD

// The list reader's side: the group that ends at the group end.
void fill_group(DemoScreen& s) {
    if (s.group_end.value() == 0) {  // a fresh selection
        s.row_count.set(kListRows);
        s.first_end.set(kGroupRows);
        s.group_end.set(kGroupRows);
    }
    const auto end = static_cast<std::size_t>(s.group_end.value().to_int64());
    std::string rows;
    for (std::size_t i = 0; i < kGroupRows; ++i) {
        std::string row = fmt::format("LINHA {:04}", end - kGroupRows + 1 + i);
        row.resize(40, ' ');
        rows += row;
    }
    s.group.set(rows);
}

int run(const char* out) {
    DemoScreen s;
    std::string control(screen::kControlSize, ' '), third(screen::kThirdSize, ' ');
    std::fill(std::begin(s.head), std::end(s.head), ' ');
    std::fill(std::begin(s.action), std::end(s.action), ' ');
    s.head[0] = s.head[1] = '0';
    control[screen::kControlLetterAt] = 'S';
    control.replace(screen::kScreensetAt, kScreenset.size(), kScreenset);
    while (s.action[0] != 'F') {
        screen::dsgrun({control.data(), control.size()}, {reinterpret_cast<char*>(&s), sizeof s},
                       {third.data(), third.size()});
        control[screen::kControlLetterAt] = 'C';
        const std::string event = std::string(s.action + 2, 18);
        if (s.action[1] != 'C') continue;
        if (event.starts_with("MONTA-GRUPO ")) fill_group(s);
        if (event.starts_with("LOOKUP-CONTA ")) {
            s.account.set(4711);
            s.account_name.set("CONTA ESCOLHIDA NA CONSULTA");
        }
    }
    std::ofstream(out) << s.amount.view() << ' ' << s.account.view() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s ARQUIVO-DE-SAIDA\n", argv[0]);
        return 2;
    }
    return screen::run_with_terminal([&] { return run(argv[1]); });
}
