// The asset-credit ledger's lines: FisApropICMS holds, per company, unit
// and assessment date, finished lines of the fiscal file (Registro, the
// record code; Sequencial, their order as ten characters; Descricao, the
// line). This system does not compose them: the rows of block 0 (0300,
// 0305, 0500, 0600) and of block G (G110, G125, G126, G130, G140) are
// copied as they stand, with the G choice only; G001 and G990 frame block
// G always.
//
// One copier serves both blocks: the statement selects the rows whose code
// begins with the block's letter, of the period when the period flag is
// "1" (the dates placed as DATE literals of the checked parameter dates),
// in Sequencial order; a table tells each code's block, parent code and
// key. Block 0's lines are filed under their parent with Sequencial as the
// key (an asset's 0305 stands behind its 0300 when it has the next
// Sequencial); block G's under "G110" with the block's line sequence, so
// they keep the order of the rows. A code not in the table is skipped.
//
// A line goes into the file only when it is one: "|" + its Registro + "|"
// at the start, "|" at the end, no control byte inside (a CR LF would make
// two lines of one counted line, a stray "|" shifts every field after it).
// Such a row ends the run with 01599, and two rows of one parent with the
// same Sequencial with 00863; the failure page names Registro and
// Sequencial, and no file is written.
#include <array>
#include <cstring>
#include <set>
#include <string>

#include "messages/0800.hpp"
#include "messages/read_failed.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::txb::efd {

namespace {

// Where each copied code goes.
struct AssetCreditTarget {
    std::string_view code;
    Block block;
    std::string_view parent;
};
constexpr std::array<AssetCreditTarget, 9> kTargets{{
    {"0300", Block::b0, "0300"},
    {"0305", Block::b0, "0300"},
    {"0500", Block::b0, "0500"},
    {"0600", Block::b0, "0600"},
    {"G110", Block::G, "G110"},
    {"G125", Block::G, "G110"},
    {"G126", Block::G, "G110"},
    {"G130", Block::G, "G110"},
    {"G140", Block::G, "G110"},
}};

const AssetCreditTarget* target_of(std::string_view code) {
    for (const AssetCreditTarget& t : kTargets)
        if (t.code == code) return &t;
    return nullptr;
}

// ASSET-CREDIT-ROW: the three columns as text; Descricao one byte wider
// than its 2,000, so a longer text shows.
struct AssetCreditRow {
    char registro[4];
    char sequencial[10];
    char descricao[2001];
    void clear() {
        std::memset(registro, ' ', sizeof registro);
        std::memset(sequencial, '0', sizeof sequencial);
        std::memset(descricao, ' ', sizeof descricao);
    }
};

// FETCH-ASSET-CREDIT-ROW: the row cleared, then the next one fetched.
bool fetch_asset_credit_row(db::Query& q, AssetCreditRow& row) {
    row.clear();
    return q.fetch();
}

std::string row_name(const AssetCreditRow& row) {
    return "FisApropICMS REGISTRO " + std::string(row.registro, 4) + " SEQUENCIAL " + std::string(row.sequencial, 10);
}

// The row's line when it is a whole line of its own record: Descricao
// without its trailing blanks.
std::string checked_line(const AssetCreditRow& row) {
    if (row.descricao[2000] != ' ') throw RunFailure{messages::kReadFailed, row_name(row)};
    std::string_view d(row.descricao, 2000);
    while (!d.empty() && d.back() == ' ') d.remove_suffix(1);
    const std::string head = "|" + std::string(row.registro, 4) + "|";
    bool ok = d.size() > head.size() && d.starts_with(head) && d.back() == '|';
    for (unsigned char c : d)
        if (c < 0x20) ok = false;
    if (!ok) throw RunFailure{messages::kReadFailed, row_name(row)};
    return std::string(d);
}

// Copies the rows whose code begins with `letter` ("0" or "G").
void copy_asset_credit_rows(EfdRun& run, db::Literal like) {
    const EfdParameterRecord& p = run.params();
    db::SqlBuilder sql;
    sql << "SELECT Registro,Sequencial,Descricao FROM FisApropICMS WHERE CodigoEmp = ";
    sql.text(run.batch().company().str().substr(0, 2)) << " AND CodigoUnidade = ";
    sql.text(run.batch().unit().str().substr(0, 8));
    if (p.keeps_to_period()) {
        sql << " AND DataApuracao >= ";
        sql.date_literal(p.first_day) << " AND DataApuracao <= ";
        sql.date_literal(p.last_day);
    }
    sql << " AND Registro LIKE " << like << " ORDER BY Sequencial";

    AssetCreditRow row;
    row.clear();
    db::Query q(run.context());
    q.exec(sql);
    q.bind({row.registro, sizeof row.registro});
    q.bind({row.sequencial, sizeof row.sequencial});
    q.bind({row.descricao, sizeof row.descricao});
    // Sequencial values met per parent: a second one would take the first's
    // place in block 0 and leave block G's order in doubt.
    std::set<std::string> seen;
    try {
        while (fetch_asset_credit_row(q, row)) {
            const AssetCreditTarget* t = target_of(std::string_view(row.registro, 4));
            if (!t) continue;
            std::string line = checked_line(row);
            const std::string sequencial(row.sequencial, 10);
            if (!seen.insert(std::string(t->parent) + sequencial).second)
                throw RunFailure{messages::kDuplicateRecord, row_name(row)};
            if (t->block == Block::G) {
                run.has_data(Block::G);
                run.file_text(Block::G, t->code, std::move(line), t->parent, {}, run.next_sequence(Block::G));
            } else {
                run.file_text(Block::b0, t->code, std::move(line), t->parent, sequencial);
            }
        }
    } catch (const RunFailure&) {
        q.close();
        throw;
    }
    const bool failed = q.failed();
    q.close();
    if (failed) throw RunFailure{messages::kReadFailed, "FisApropICMS"};
}

}  // namespace

void copy_asset_credit_0_rows(EfdRun& run) {
    if (!run.params().generates_block_g()) return;
    copy_asset_credit_rows(run, "'0%'");
}

void write_block_g(EfdRun& run) {
    run.open(Block::G);
    if (run.params().generates_block_g()) copy_asset_credit_rows(run, "'G%'");
    run.close(Block::G);
}

}  // namespace erp::txb::efd
