// Block B (from layout "013": never holds data here, so "|B001|1|" and
// "|B990|2|"), block 1 (1001, 1010 with thirteen "N", 1990) and block 9
// (9001, one 9900 per record code in the fixed row order, 9990, 9999).
#include <array>
#include <string_view>

#include "pgms/TXB/efd/efd_run.hpp"

namespace erp::txb::efd {

namespace {

std::string count_text(std::size_t n) { return EfdRun::number('1', Decimal(static_cast<std::int64_t>(n)), 10); }

// The record codes listed by 9900, in their order (9001, 9900, 9990 and
// 9999 come after them, apart).
constexpr std::array<std::string_view, 97> kRows = {
    "0000", "0001", "0002", "0005", "0015", "0100", "0150", "0175", "0190", "0200", "0205", "0206", "0210", "0220",
    "0300", "0305", "0400", "0450", "0460", "0500", "0600", "0990", "B001", "B990", "C001", "C100", "C101", "C110",
    "C113", "C140", "C141", "C160", "C170", "C172", "C190", "C191", "C195", "C197", "C500", "C590", "C990", "D001",
    "D100", "D101", "D190", "D195", "D197", "D500", "D590", "D990", "E001", "E100", "E110", "E111", "E112", "E113",
    "E115", "E116", "E200", "E210", "E220", "E230", "E240", "E250", "E300", "E310", "E316", "E500", "E510", "E520", "E530",
    "E990", "G001", "G110", "G125", "G126", "G130", "G140", "G990", "H001", "H005", "H010", "H020", "H990", "K001",
    "K010", "K100", "K200", "K220", "K230", "K235", "K250", "K255", "K990", "1001", "1010", "1990",
};

}  // namespace

void write_block_b(EfdRun& run) {
    run.open(Block::B);
    run.close(Block::B);
}

void write_block_1(EfdRun& run) {
    run.open(Block::b1);
    run.has_data(Block::b1);
    auto line = EfdRun::line("1010");
    for (int i = 0; i < 13; ++i) line.add("N");
    run.file(Block::b1, "1010", line);
    run.close(Block::b1);
}

void write_block_9(EfdRun& run) {
    run.file(Block::b9, "9001", EfdRun::line("9001").add("0"));
    std::size_t sequence = 0;
    const auto listed = [&](std::string_view code, std::size_t count, std::size_t seq) {
        run.file(Block::b9, "9900", EfdRun::line("9900").add(code).add(count_text(count)), "9900", {}, seq);
    };
    for (std::string_view code : kRows) {
        if (code[0] == 'B' && !run.version_from("013")) continue;
        if (code[0] == 'K' && !run.version_from("010")) continue;
        const std::size_t n = run.record_count(code);
        if (n != 0) listed(code, n, ++sequence);
    }
    listed("9001", run.record_count("9001"), ++sequence);
    const std::size_t own = ++sequence;  // the 9900 line of 9900 takes this place
    listed("9990", 1, ++sequence);
    listed("9999", 1, ++sequence);
    listed("9900", run.record_count("9900") + 1, own);
    const std::size_t block9 = run.block_count(Block::b9) + 2;  // 9990 and 9999
    run.file(Block::b9, "9990", EfdRun::line("9990").add(count_text(block9)));
    run.file(Block::b9, "9999", EfdRun::line("9999").add(count_text(run.total() + 1)));
}

}  // namespace erp::txb::efd
