// The output register's check (register_check.hpp).
#include "tests/support/register_check.hpp"

#include <fmt/format.h>

#include <array>
#include <map>

namespace erp::testing::register_check {

namespace {

// The database's numbers come as texts; NULL as nothing.
Decimal number_of(const std::string& text) { return text.empty() ? Decimal() : Decimal::parse(text); }

std::string money(const Decimal& d) { return d.rounded(2).str(); }

// The rows of a query: each row's columns as trimmed texts.
std::vector<std::vector<std::string>> rows_of(const db::DbContext& ctx, const std::string& sql, std::size_t n) {
    std::vector<std::vector<std::string>> out;
    std::vector<std::array<char, 64>> fields(n);
    db::Query q(ctx);
    q.exec(sql);
    for (auto& f : fields) q.bind({f.data(), f.size()});
    while (q.fetch()) {
        std::vector<std::string> row;
        for (auto& f : fields) {
            const std::string_view v(f.data(), f.size());
            row.emplace_back(v.substr(0, v.find_last_not_of(' ') + 1));
        }
        out.push_back(std::move(row));
    }
    return out;
}

// The amounts of one register row that the identities read.
struct Amounts {
    Decimal accounting, icms_base, icms, icms_exempt, icms_other, ipi_base, ipi, ipi_exempt, ipi_other, st,
        fcp_rate, dif_base;
};

// The identities of one row; `where` names it.
void identities(const Amounts& a, const std::string& where, std::vector<std::string>& out) {
    const Decimal icms_side = a.icms_base + a.icms_exempt + a.icms_other;
    if (icms_side != a.accounting)
        out.push_back(fmt::format("{}: valor contabil {} <> base ICMS {} + isentas {} + outras {} = {}", where,
                                  money(a.accounting), money(a.icms_base), money(a.icms_exempt),
                                  money(a.icms_other), money(icms_side)));
    const Decimal ipi_side = a.ipi_base + a.ipi + a.ipi_exempt + a.ipi_other;
    if (ipi_side != a.accounting)
        out.push_back(fmt::format("{}: valor contabil {} <> base IPI {} + IPI {} + isentas {} + outras {} = {}",
                                  where, money(a.accounting), money(a.ipi_base), money(a.ipi), money(a.ipi_exempt),
                                  money(a.ipi_other), money(ipi_side)));
}

bool all_zero(const Amounts& a) {
    for (const Decimal* d : {&a.accounting, &a.icms_base, &a.icms, &a.icms_exempt, &a.icms_other, &a.ipi_base,
                             &a.ipi, &a.ipi_exempt, &a.ipi_other, &a.st, &a.dif_base})
        if (!d->is_zero()) return false;
    return true;
}

void add(Amounts& to, const Amounts& a) {
    to.accounting += a.accounting;
    to.icms_base += a.icms_base;
    to.icms += a.icms;
    to.icms_exempt += a.icms_exempt;
    to.icms_other += a.icms_other;
    to.ipi_base += a.ipi_base;
    to.ipi += a.ipi;
    to.ipi_exempt += a.ipi_exempt;
    to.ipi_other += a.ipi_other;
    to.st += a.st;
    to.dif_base += a.dif_base;
}

// The columns of LVFARSIT and of LVFARSCD read as Amounts, after the key
// (type, series, number, line or code).
constexpr std::string_view kItemColumns =
    "ARSIT_VALOR_CONTABIL,ARSIT_BASE_ICMS,ARSIT_VALOR_ICMS,ARSIT_ISENTO_ICMS,ARSIT_OUTRAS_ICMS,ARSIT_BASE_IPI,"
    "ARSIT_VALOR_IPI,ARSIT_ISENTO_IPI,ARSIT_OUTRAS_IPI,ARSIT_VALOR_SUBST,ARSIT_PERC_FCP,ARSIT_BASE_DIF";
constexpr std::string_view kCodeColumns =
    "ARSCD_VALOR_CONTABIL,ARSCD_BASE_ICMS,ARSCD_VALOR_ICM_01,ARSCD_ISENTO_ICMS,ARSCD_OUTRAS_ICMS,ARSCD_BASE_IPI,"
    "ARSCD_VALOR_IPI,ARSCD_ISENTO_IPI,ARSCD_OUTRAS_IPI,ARSCD_ICMS_SUB_01,ARSCD_PERC_FCP,ARSCD_BASE_DIF";
constexpr std::size_t kKey = 4, kAmounts = 12;

Amounts amounts_of(const std::vector<std::string>& row) {
    Amounts a;
    Decimal* to[kAmounts] = {&a.accounting, &a.icms_base, &a.icms,      &a.icms_exempt, &a.icms_other, &a.ipi_base,
                             &a.ipi,        &a.ipi_exempt, &a.ipi_other, &a.st,          &a.fcp_rate,   &a.dif_base};
    for (std::size_t i = 0; i < kAmounts; ++i) *to[i] = number_of(row[kKey + i]);
    return a;
}

std::string key_where(std::string_view prefix, std::string_view company, std::string_view unit) {
    // Company and unit are the tests' own fixed codes: quotes doubled all
    // the same.
    const auto quoted = [](std::string_view v) {
        std::string q = "'";
        for (char c : v) q += c == '\'' ? std::string("''") : std::string(1, c);
        return q + "'";
    };
    return fmt::format(" WHERE {0}_EMPRESA = {1} AND {0}_UNIDADE = {2}", prefix, quoted(company), quoted(unit));
}

std::string invoice_of(const std::vector<std::string>& row) { return row[0] + " " + row[1] + " " + row[2]; }

// Each item's FCP: its base at its FCP rate, to the cent below; on the
// destination state's share (an item with a rate-difference base) it is
// that share's FCP, not the document's.
Decimal item_fcp(const Amounts& a) {
    return a.dif_base.is_zero() ? divide(a.icms_base * a.fcp_rate, Decimal(100), 2) : Decimal();
}

}  // namespace

std::optional<NfeTotals> nfe_totals(std::string_view xml) {
    const auto open = xml.find("<ICMSTot>");
    const auto close = xml.find("</ICMSTot>");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
    const std::string_view group = xml.substr(open, close - open);
    const auto value = [&](std::string_view tag) -> std::optional<Decimal> {
        const std::string start = "<" + std::string(tag) + ">", end = "</" + std::string(tag) + ">";
        const auto a = group.find(start);
        if (a == std::string_view::npos) return std::nullopt;
        const auto b = group.find(end, a);
        if (b == std::string_view::npos) return std::nullopt;
        return number_of(std::string(group.substr(a + start.size(), b - a - start.size())));
    };
    NfeTotals t;
    std::pair<std::string_view, Decimal*> wanted[] = {{"vNF", &t.v_nf},   {"vICMS", &t.v_icms}, {"vFCP", &t.v_fcp},
                                                      {"vIPI", &t.v_ipi}, {"vST", &t.v_st},     {"vFCPST", &t.v_fcp_st}};
    for (auto& [tag, to] : wanted) {
        const auto v = value(tag);
        if (!v) return std::nullopt;
        *to = *v;
    }
    if (const auto devol = value("vIPIDevol")) t.v_ipi_devol = *devol;
    return t;
}

std::vector<std::string> problems(const db::DbContext& ctx, std::string_view company, std::string_view unit) {
    std::vector<std::string> out;
    std::map<std::string, std::string> situation;  // invoice -> situation
    for (const auto& h : rows_of(ctx,
                                 "SELECT ARSHD_TIPO_NF,ARSHD_SERIE_NF,ARSHD_NUM_NF,ARSHD_SITUACAO,ARSHD_VALOR_SUF,"
                                 "ARSHD_VALOR_FRETE,ARSHD_VALOR_SEGURO,ARSHD_VALOR_DESPESAS FROM LVFARSHD" +
                                     key_where("ARSHD", company, unit),
                                 8)) {
        const std::string invoice = invoice_of(h);
        situation[invoice] = h[3];
        const bool void_document = h[3] == "02" || h[3] == "04" || h[3] == "05";
        if (!void_document) continue;
        for (std::size_t i = 4; i < 8; ++i)
            if (!number_of(h[i]).is_zero())
                out.push_back(fmt::format("{}: documento de situacao {} com valor {} no cabecalho", invoice, h[3],
                                          h[i]));
    }
    const auto void_of = [&](const std::string& invoice) {
        const auto s = situation.find(invoice);
        if (s == situation.end()) return false;
        return s->second == "02" || s->second == "04" || s->second == "05";
    };

    std::map<std::string, Amounts> item_sums, code_sums;
    const auto check_rows = [&](std::string_view table, std::string_view prefix, std::string_view key,
                                std::string_view columns, std::map<std::string, Amounts>& sums) {
        const std::string sql = fmt::format("SELECT {0}_TIPO_NF,{0}_SERIE_NF,{0}_NUM_NF,{1},{2} FROM {3}{4}", prefix,
                                            key, columns, table, key_where(prefix, company, unit));
        for (const auto& row : rows_of(ctx, sql, kKey + kAmounts)) {
            const std::string invoice = invoice_of(row);
            const std::string where = fmt::format("{} {} {}", invoice, table, row[3]);
            if (!situation.contains(invoice)) out.push_back(where + ": sem cabecalho no livro");
            const Amounts a = amounts_of(row);
            if (void_of(invoice) && !all_zero(a))
                out.push_back(fmt::format("{}: documento de situacao {} com valores", where, situation[invoice]));
            identities(a, where, out);
            add(sums[invoice], a);
        }
    };
    check_rows("LVFARSIT", "ARSIT", "ARSIT_LINHA_NOTA", kItemColumns, item_sums);
    check_rows("LVFARSCD", "ARSCD", "ARSCD_COD_FISCAL", kCodeColumns, code_sums);

    for (const auto& [invoice, items] : item_sums) {
        const Amounts& codes = code_sums[invoice];
        const std::pair<const char*, std::pair<Decimal, Decimal>> pairs[] = {
            {"valor contabil", {items.accounting, codes.accounting}},
            {"base ICMS", {items.icms_base, codes.icms_base}},
            {"ICMS", {items.icms, codes.icms}},
            {"isentas ICMS", {items.icms_exempt, codes.icms_exempt}},
            {"outras ICMS", {items.icms_other, codes.icms_other}},
            {"base IPI", {items.ipi_base, codes.ipi_base}},
            {"IPI", {items.ipi, codes.ipi}},
            {"isentas IPI", {items.ipi_exempt, codes.ipi_exempt}},
            {"outras IPI", {items.ipi_other, codes.ipi_other}},
            {"ICMS ST", {items.st, codes.st}},
        };
        for (const auto& [name, v] : pairs)
            if (v.first != v.second)
                out.push_back(fmt::format("{}: {} dos itens {} <> dos codigos fiscais {}", invoice, name,
                                          money(v.first), money(v.second)));
    }
    return out;
}

std::vector<std::string> against_nfe(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                                     std::string_view number, const NfeTotals& nfe) {
    std::vector<std::string> out;
    const std::string sql = fmt::format("SELECT ARSIT_TIPO_NF,ARSIT_SERIE_NF,ARSIT_NUM_NF,ARSIT_LINHA_NOTA,{} FROM "
                                        "LVFARSIT{} AND ARSIT_NUM_NF = '{}'",
                                        kItemColumns, key_where("ARSIT", company, unit), number);
    const auto rows = rows_of(ctx, sql, kKey + kAmounts);
    if (rows.empty()) return {fmt::format("NF {}: nao lancada no livro", number)};
    Amounts sum;
    Decimal fcp;
    for (const auto& row : rows) {
        const Amounts a = amounts_of(row);
        add(sum, a);
        fcp += item_fcp(a);
    }
    const std::pair<const char*, std::pair<Decimal, Decimal>> pairs[] = {
        {"valor contabil / vNF", {sum.accounting, nfe.v_nf}},
        {"ICMS / vICMS", {sum.icms, nfe.v_icms}},
        {"FCP / vFCP", {fcp, nfe.v_fcp}},
        {"IPI / vIPI + vIPIDevol", {sum.ipi, nfe.v_ipi + nfe.v_ipi_devol}},
        {"ICMS ST / vST + vFCPST", {sum.st, nfe.v_st + nfe.v_fcp_st}},
    };
    for (const auto& [name, v] : pairs)
        if (v.first != v.second)
            out.push_back(fmt::format("NF {}: {}: livro {} <> NF-e {}", number, name, money(v.first),
                                      money(v.second)));
    return out;
}

std::string joined(const std::vector<std::string>& problems) {
    std::string s;
    for (const std::string& p : problems) s += p + "\n";
    return s;
}

}  // namespace erp::testing::register_check
