// TXBI0004: the parameter check, the period conditions, the table of the
// set's files and the replacing of a finished set (TXBI0004.hpp).
#include <algorithm>

#include "pgms/TXB/TXBI0004.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::txb {

namespace {

// Which flags ask for each table file.
constexpr FlagSet kEmprFlags = flags_of({kFlagTitles, kFlagIssuedInvoices, kFlagReceivingNotes, kFlagServiceInvoices});
constexpr FlagSet kPlcoFlags = flags_of({kFlagAccounting, kFlagTitles, kFlagAssets});
constexpr FlagSet kCetrFlags = flags_of({kFlagAccounting});
constexpr FlagSet kNtopFlags = flags_of({kFlagIssuedInvoices, kFlagReceivingNotes});
constexpr FlagSet kItemFlags = flags_of({kFlagIssuedInvoices, kFlagReceivingNotes, kFlagServiceInvoices,
                                         kFlagStockControl, kFlagInventory, kFlagBillsOfMaterial});
constexpr FlagSet kProvFlags = flags_of({kFlagPayroll});

}  // namespace

const std::array<In86File, kIn86FileCount> kIn86Files = {{
    {"CONT.TXT", 284, "CONTABIL", "LVFT0411", flags_of({kFlagAccounting})},
    {"MENS.TXT", 106, "CONTABIL", "LVFT0412", flags_of({kFlagAccounting})},
    {"DUPL.TXT", 178, "TITULOS ", "LVFT0421", flags_of({kFlagTitles})},
    {"NFCD.TXT", 349, "EMITIDAS", "LVFT0431", flags_of({kFlagIssuedInvoices})},
    {"NFLN.TXT", 296, "EMITIDAS", "LVFT0432", flags_of({kFlagIssuedInvoices})},
    {"NRMC.TXT", 239, "RECEBIDA", "LVFT0433", flags_of({kFlagReceivingNotes})},
    {"NRMI.TXT", 309, "RECEBIDA", "LVFT0434", flags_of({kFlagReceivingNotes})},
    {"NSCD.TXT", 107, "SERVICOS", "LVFT0435", flags_of({kFlagServiceInvoices})},
    {"NSLN.TXT", 160, "SERVICOS", "LVFT0436", flags_of({kFlagServiceInvoices})},
    {"NFEX.TXT", 44, "EXPORTA ", "LVFT0441", flags_of({kFlagExports})},
    {"NFIM.TXT", 31, "IMPORTA ", "LVFT0442", flags_of({kFlagImportGuides})},
    {"RCPE.TXT", 154, "ESTOQUE ", "LVFT0451", flags_of({kFlagStockControl})},
    {"INVE.TXT", 66, "INVENTAR", "LVFT0452", flags_of({kFlagInventory})},
    {"ESTE.TXT", 84, "INSUMOS ", "LVFT0461", flags_of({kFlagBillsOfMaterial})},
    {"BENS.TXT", 271, "BENS    ", "LVFT0471", flags_of({kFlagAssets})},
    {"FOLH.TXT", 51, "FOLHA   ", "LVFT0481", flags_of({kFlagPayroll})},
    {"FUNC.TXT", 151, "FOLHA   ", "LVFT0482", flags_of({kFlagPayroll})},
    {"EMPR.TXT", 264, "EMPRESAS", "LVFT0491", kEmprFlags},
    {"PLCO.TXT", 110, "CONTAS  ", "LVFT0492", kPlcoFlags},
    {"CETR.TXT", 81, "CENTRO  ", "LVFT0493", kCetrFlags},
    {"NTOP.TXT", 59, "NATUREZA", "LVFT0494", kNtopFlags},
    {"ITEM.TXT", 73, "ITENS   ", "LVFT0495", kItemFlags},
    {"PROV.TXT", 56, "PROVENTO", "LVFT0496", kProvFlags},
}};

bool flag_chosen(const In86Parameters& p, int flag) {
    return flag >= 1 && flag <= 13 && p.flags.view()[static_cast<std::size_t>(flag - 1)] == '1';
}

bool any_chosen(const In86Parameters& p, FlagSet flags) {
    for (int f = 1; f <= 13; ++f)
        if ((flags & (1u << f)) != 0 && flag_chosen(p, f)) return true;
    return false;
}

int in86_parameter_fault(const In86Parameters& p) {
    if (!p.keeps_to_period()) return 0;
    if (!valid_date_dmy(p.date_from.view()) || !valid_date_dmy(p.date_to.view())) return 18;
    if (dmy_to_ymd(p.date_from.view()) > dmy_to_ymd(p.date_to.view())) return 79;
    return 0;
}

void append_period_condition(db::SqlBuilder& sql, const In86Parameters& p, std::size_t entry) {
    if (!p.keeps_to_period()) return;
    const bool one_day = p.date_from == p.date_to;
    // One blank, the column, then the day or the range, each ending with
    // " AND " so that the query's next condition follows.
    const auto put = [&](db::Literal equal, db::Literal from, db::Literal to) {
        if (one_day) {
            sql << equal;
            sql.date_dmy(p.date_from) << " AND ";
        } else {
            sql << from;
            sql.date_dmy(p.date_from) << to;
            sql.date_dmy(p.date_to) << " AND ";
        }
    };
    switch (entry) {
        case 4: put(" ANFCD_DATA_EMISSAO = ", " ANFCD_DATA_EMISSAO >= ", " AND ANFCD_DATA_EMISSAO <= "); break;
        case 5: put(" ANRMC_DATA_EMISSAO = ", " ANRMC_DATA_EMISSAO >= ", " AND ANRMC_DATA_EMISSAO <= "); break;
        case 9: put(" ARCPE_DATA = ", " ARCPE_DATA >= ", " AND ARCPE_DATA <= "); break;
        case 10: put(" ARIHD_DATA_INV = ", " ARIHD_DATA_INV >= ", " AND ARIHD_DATA_INV <= "); break;
        case 11: put(" AOPTR_DATA = ", " AOPTR_DATA >= ", " AND AOPTR_DATA <= "); break;
        case 12: put(" ACALO_DATA = ", " ACALO_DATA >= ", " AND ACALO_DATA <= "); break;
        default: break;
    }
}

void company_and_period(db::SqlBuilder& sql, const In86Parameters& p, db::Literal unit_column,
                        std::string_view company, std::string_view unit, std::size_t entry) {
    sql.text(company) << unit_column;
    sql.text(unit) << " AND ";
    append_period_condition(sql, p, entry);
}

std::optional<PeriodConditions> build_period_conditions(const In86Parameters& p) {
    if (in86_parameter_fault(p) != 0) return std::nullopt;
    PeriodConditions c;
    for (std::size_t e = 1; e < c.entry.size(); ++e) {
        // Each entry must fit its field: the builder refuses a longer one.
        db::SqlBuilder sql(kPeriodConditionWidths[e] + 1);
        append_period_condition(sql, p, e);
        c.entry[e] = sql.str();
    }
    return c;
}

std::string in86_file_name(std::string_view folder, std::string_view file_name) {
    const std::size_t end = folder.find_last_not_of(' ');
    std::string name(end == std::string_view::npos ? std::string_view() : folder.substr(0, end + 1));
    name += file_name;
    if (name.size() > 256) name.resize(256);
    return name;
}

// ---------------------------------------------------------------- the set

SetFileOps files_layer_ops() {
    return {
        [](const std::string& from, const std::string& to) { return files::rename_file(from, to); },
        [](const std::string& from, const std::string& to) { return files::replace_file(from, to); },
        [](const std::string& path) { return files::delete_file(path) == "00" ? 0 : 1; },
        [](const std::string& path) { return files::regular_file_size(path).has_value(); },
    };
}

void discard_set(const std::vector<SetMember>& members, const SetFileOps& ops) {
    for (const SetMember& m : members)
        if (ops.exists(m.temp)) ops.remove(m.temp);
}

SetOutcome replace_set(const std::vector<SetMember>& members, const SetFileOps& ops) {
    SetOutcome out;
    // What each member's step reached: its old file kept aside, its new
    // file in place.
    std::vector<char> had_old(members.size()), kept(members.size()), placed(members.size());
    std::size_t i = 0;
    for (; i < members.size(); ++i) {
        const SetMember& m = members[i];
        had_old[i] = ops.exists(m.final);
        if (had_old[i]) {
            if (ops.rename(m.final, m.backup) != 0) {
                out.lines.push_back("n\xe3o foi poss\xed" "vel guardar " + m.final + " como " + m.backup);
                break;
            }
            kept[i] = 1;
        }
        if (ops.rename(m.temp, m.final) != 0) {
            out.lines.push_back("n\xe3o foi poss\xed" "vel dar o nome " + m.final + " a " + m.temp);
            break;
        }
        placed[i] = 1;
    }
    if (i == members.size()) {
        for (std::size_t k = 0; k < members.size(); ++k)
            if (kept[k]) ops.remove(members[k].backup);
        return out;
    }
    out.ok = false;
    // Put the old set back: each new file goes, each old one returns.
    std::vector<std::string> left_new, left_backup;
    for (std::size_t k = 0; k <= i && k < members.size(); ++k) {
        const SetMember& m = members[k];
        if (kept[k]) {
            const int rc = placed[k] ? ops.replace(m.backup, m.final) : ops.rename(m.backup, m.final);
            if (rc != 0) {
                if (placed[k]) left_new.push_back(m.final);
                left_backup.push_back(m.backup);
            }
        } else if (placed[k]) {
            if (ops.remove(m.final) != 0) left_new.push_back(m.final);
        }
    }
    discard_set(members, ops);
    if (!left_new.empty() || !left_backup.empty()) {
        out.lines.push_back("o conjunto anterior n\xe3o p\xf4" "de ser restaurado inteiro:");
        for (const std::string& f : left_new) out.lines.push_back("arquivo novo: " + f);
        for (const std::string& b : left_backup) out.lines.push_back("arquivo anterior guardado em: " + b);
        for (std::size_t k = 0; k < members.size(); ++k) {
            const SetMember& m = members[k];
            if (std::find(left_new.begin(), left_new.end(), m.final) == left_new.end() && had_old[k])
                out.lines.push_back("arquivo anterior: " + m.final);
        }
    }
    return out;
}

}  // namespace erp::txb
