// The fiscal figures of one issued invoice (invoice_figures.hpp).
#include "pgms/common/invoice_figures.hpp"

#include <algorithm>
#include <array>
#include <exception>

#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {

namespace {

const Decimal kHundred(100);

std::string trimmed(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// The columns read, in SELECT order.
enum Col : std::size_t {
    LINHA, TIPO_LINHA, COD_TRIB, CSOSN, CST_IPI, COD_FISCAL, VALOR_ENTR, VALOR_DSC, VALOR_FRETE, VALOR_SEGURO,
    VALOR_DSPFIN, BASE_IPI, VALOR_IPI, BASE_ICMS, PERC_ICMS, VALOR_ICMS, BASE_SUBST, VALOR_SUBST, BASE_DIF,
    VALOR_DIF, BASE_PIS, VALOR_PIS, BASE_COFINS, VALOR_COFINS, VALOR_LINHA, PERC_REDUTOR, COM_FCP, PERC_FCP,
    PERC_IPI, PRODUTO, PERC_SUBST, PERC_PIS, PERC_COFINS, PAIR_RATE, QTD_IMP, VALOR_UNIT, kColumns
};

constexpr std::string_view kSelect =
    "SELECT ANFLN_LINHA_NOTA,ANFLN_TIPO_LINHA,ANFLN_COD_TRIB,ANFLN_CSOSN,ANFLN_CST_IPI,ANFLN_COD_FISCAL,ANFLN_VALOR_ENTR,"
    "ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_DSPFIN,ANFLN_BASE_IPI,ANFLN_VALOR_IPI,"
    "ANFLN_BASE_ICMS,ANFLN_PERC_ICMS,ANFLN_VALOR_ICMS,ANFLN_BASE_SUBST,ANFLN_VALOR_SUBST,ANFLN_BASE_DIF,"
    "ANFLN_VALOR_DIF,ANFLN_BASE_PIS,ANFLN_VALOR_PIS,ANFLN_BASE_COFINS,ANFLN_VALOR_COFINS,ANFLN_VALOR_LINHA,"
    "ATINF_PERC_REDUTOR,ACLFI_COM_FCP,AFCUF_PERC_FCP,ANFLN_PERC_IPI,ANFLN_PRODUTO,ANFLN_PERC_SUBST,"
    "ANFLN_PERC_PIS,ANFLN_PERC_COFINS,"
    // The rate of the issuer's state (its installation's partner) to the
    // invoice's, for a deferred line.
    "CASE WHEN ANFLN_COD_TRIB = '51' THEN (SELECT MAX(AICUF_ALIQUOTA) FROM GRLAINST,SUPAEMPR,GRLAICUF"
    " WHERE AINST_EMPRESA = ANFCD_EMPRESA AND AEMPR_TIPO = AINST_TIPO AND AEMPR_CODIGO = AINST_CODIGO"
    " AND AICUF_ORIGEM = AEMPR_ESTADO AND AICUF_DESTINO = ANFCD_UF) END,"
    "ANFLN_QTD_IMP,ANFLN_VALOR_UNIT"
    " FROM VNDANFCD INNER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE"
    " AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA"
    " LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE"
    " AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER"
    " LEFT OUTER JOIN CSTADCIT ON ADCIT_EMPRESA = ANFLN_EMPRESA AND ADCIT_UNIDADE = ANFLN_UNIDADE"
    " AND ADCIT_COD_ITEM = ANFLN_PRODUTO"
    " LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE"
    " AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL"
    " LEFT OUTER JOIN GRLAFCUF ON AFCUF_ESTADO = ANFCD_UF"
    " WHERE ANFCD_EMPRESA = ";

constexpr std::size_t kFieldWidth = 40;

}  // namespace

Decimal number_of(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return Decimal();
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    try {
        return Decimal::parse(text);
    } catch (const std::exception&) {
        return Decimal();
    }
}

Decimal reduction_factor(const Decimal& reducer_percent) {
    if (reducer_percent.is_zero()) return Decimal();
    return (Decimal(1) - divide(reducer_percent, kHundred, 4)).truncated(4);
}

Decimal reduced_amount(const Decimal& amount, const Decimal& factor) {
    return factor.is_zero() ? amount : (amount * factor).rounded(2);
}

IcmsSplit split_fcp(const Decimal& base, const Decimal& rate, const Decimal& icms, const Decimal& fcp_rate) {
    if (fcp_rate.is_zero()) return {rate, icms, Decimal()};
    const Decimal own_rate = rate - fcp_rate;
    return {own_rate, rate_of(base, own_rate), rate_of(base, fcp_rate)};
}

Decimal fcp_of_st(const Decimal& st_base, const Decimal& fcp_st_rate, const Decimal& own_fcp) {
    if (fcp_st_rate.is_zero()) return Decimal();
    const Decimal fcp_st = rate_of(st_base, fcp_st_rate) - own_fcp;
    return fcp_st.is_negative() ? Decimal() : fcp_st;
}

bool own_operation_fcp(std::string_view fiscal_code) {
    const auto first = fiscal_code.find_first_not_of(' ');
    if (first == std::string_view::npos) return true;
    const char d = fiscal_code[first];
    return d != '2' && d != '3' && d != '6' && d != '7';
}

Decimal rate_of(const Decimal& amount, const Decimal& rate) {
    return divide(amount * rate, kHundred, 2, Rounding::half_away_from_zero);
}

Decimal icms_of_share(const Decimal& whole_base, const Decimal& share, const Decimal& rate) {
    return rate_of(whole_base, rate) - rate_of(whole_base - share, rate);
}

Decimal contribution_of(const Decimal& base, const Decimal& rate) {
    return divide(base * rate, kHundred, 2, Rounding::truncate);
}

std::vector<Decimal> apportion_cents(const Decimal& amount, const std::vector<Decimal>& weights) {
    std::vector<Decimal> shares(weights.size());
    if (weights.empty()) return shares;
    Decimal total;
    for (const Decimal& w : weights) total += w;
    if (total.is_zero()) {
        shares[0] = amount;
        return shares;
    }
    const bool negative = amount.is_negative();
    const Decimal whole = negative ? -amount : amount;
    // Each exact part in cents with its fraction kept to rank the leftovers.
    constexpr int kRank = 12;
    std::vector<Decimal> fraction(weights.size());
    Decimal given;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const Decimal exact = divide(whole * weights[i], total, 2 + kRank);
        shares[i] = exact.truncated(2);
        fraction[i] = exact - shares[i];
        given += shares[i];
    }
    const Decimal cent = Decimal::parse("0.01");
    for (Decimal left = whole - given; left.sign() > 0; left -= cent) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < weights.size(); ++i)
            if (fraction[i] > fraction[best]) best = i;
        shares[best] += cent;
        fraction[best] = Decimal(-1);  // one cent each at most
    }
    if (negative)
        for (Decimal& s : shares) s = -s;
    return shares;
}

ChargeWeights charge_weights(const std::vector<ChargeItem>& items, const Decimal& ipi_rate,
                             const Decimal& icms_rate) {
    ChargeWeights w;
    w.weights.assign(items.size(), Decimal());
    if (!ipi_rate.is_zero() || !icms_rate.is_zero()) {
        Decimal sum;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].ipi_rate == ipi_rate && items[i].icms_rate == icms_rate) {
                w.weights[i] = items[i].goods;
                sum += items[i].goods;
            }
        if (!sum.is_zero()) {
            w.own_rates = true;
            return w;
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) w.weights[i] = items[i].goods;
    return w;
}

namespace {

// The PIS and COFINS of every charge line, its own rates' items' or not,
// go to the items as the NF-e's items carry them: summed by rate pair,
// each base shared by the pair's weights to the cent, and the value of an
// item whose base took a share its whole base times its rate, cut to the
// cent (an item without the rate takes the charge's value as shared).
void fold_charge_contributions(std::vector<StoredLineAmounts>& lines, const std::vector<std::size_t>& items,
                               const std::vector<ChargeItem>& rates) {
    struct Pair {
        Decimal ipi_rate, icms_rate, pis_base, pis, cofins_base, cofins;
    };
    std::vector<Pair> pairs;
    for (StoredLineAmounts& c : lines) {
        if (!c.charge_line() ||
            (c.pis_base.is_zero() && c.pis.is_zero() && c.cofins_base.is_zero() && c.cofins.is_zero()))
            continue;
        auto g = pairs.begin();
        while (g != pairs.end() && !(g->ipi_rate == c.ipi_rate && g->icms_rate == c.icms_rate)) ++g;
        if (g == pairs.end()) {
            pairs.push_back({c.ipi_rate, c.icms_rate, {}, {}, {}, {}});
            g = pairs.end() - 1;
        }
        g->pis_base += c.pis_base;
        g->pis += c.pis;
        g->cofins_base += c.cofins_base;
        g->cofins += c.cofins;
        c.pis_base = c.pis = c.cofins_base = c.cofins = Decimal();
    }
    for (const Pair& g : pairs) {
        const std::vector<Decimal> weights = charge_weights(rates, g.ipi_rate, g.icms_rate).weights;
        const bool none = std::all_of(weights.begin(), weights.end(), [](const Decimal& w) { return w.is_zero(); });
        const std::vector<Decimal> pb = apportion_cents(g.pis_base, weights), pv = apportion_cents(g.pis, weights),
                                   cb = apportion_cents(g.cofins_base, weights),
                                   cv = apportion_cents(g.cofins, weights);
        for (std::size_t n = 0; n < items.size(); ++n) {
            StoredLineAmounts& e = lines[items[n]];
            const bool takes = none || !weights[n].is_zero();
            e.pis_base += pb[n];
            e.cofins_base += cb[n];
            e.pis = !g.pis_base.is_zero() && takes && !e.pis_rate.is_zero() ? contribution_of(e.pis_base, e.pis_rate)
                                                                              : e.pis + pv[n];
            e.cofins = !g.cofins_base.is_zero() && takes && !e.cofins_rate.is_zero()
                           ? contribution_of(e.cofins_base, e.cofins_rate)
                           : e.cofins + cv[n];
        }
    }
}

}  // namespace

void fold_charges_into_items(std::vector<StoredLineAmounts>& lines) {
    std::vector<std::size_t> items;
    std::vector<ChargeItem> rates;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].charge_line()) {
            items.push_back(i);
            rates.push_back({lines[i].ipi_rate, lines[i].icms_rate, lines[i].goods});
        }
    if (items.empty()) return;

    // The charges summed by rate pair in the order the pairs first come,
    // as the NF-e shares them. A charge's value goes to the amount its kind
    // names, besides what its own columns hold, as the NF-e's items carry
    // it; the value of an other charge and its financial expenses are
    // shared apart, as the NF-e shares them, and meet again in the item's
    // other expenses. A pair some items have stays in its lines (`own`):
    // only its ICMS is stated as the NF-e's items state it.
    struct Group {
        Decimal ipi_rate, icms_rate;
        bool own = false;
        std::vector<std::size_t> lines;
        Decimal discount, freight, insurance, other, financial, ipi_base, ipi, icms_base, icms, line_total;
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        StoredLineAmounts& c = lines[i];
        if (!c.charge_line()) continue;
        auto g = groups.begin();
        while (g != groups.end() && !(g->ipi_rate == c.ipi_rate && g->icms_rate == c.icms_rate)) ++g;
        if (g == groups.end()) {
            Group pair;
            pair.ipi_rate = c.ipi_rate;
            pair.icms_rate = c.icms_rate;
            pair.own = charge_weights(rates, c.ipi_rate, c.icms_rate).own_rates;
            groups.push_back(pair);
            g = groups.end() - 1;
        }
        g->lines.push_back(i);
        g->icms_base += c.icms_base;
        g->icms += c.icms;
        if (g->own) continue;
        g->discount += c.discount;
        g->freight += c.freight;
        g->insurance += c.insurance;
        g->financial += c.other_expenses;
        if (c.product.starts_with("FRETE")) g->freight += c.goods;
        else if (c.product.starts_with("SEGURO")) g->insurance += c.goods;
        else g->other += c.goods;
        g->ipi_base += c.ipi_base;
        g->ipi += c.ipi;
        g->line_total += c.line_total;
        for (Decimal* d : {&c.goods, &c.discount, &c.freight, &c.insurance, &c.other_expenses, &c.ipi_base, &c.ipi,
                           &c.icms_base, &c.icms, &c.line_total})
            *d = Decimal();
    }

    // Each item's ICMS base as its NF-e item has it so far: its own and the
    // shares of the charges before.
    std::vector<Decimal> nfe_base(items.size());
    for (std::size_t n = 0; n < items.size(); ++n) nfe_base[n] = lines[items[n]].icms_base;
    for (const Group& g : groups) {
        const std::vector<Decimal> weights = charge_weights(rates, g.ipi_rate, g.icms_rate).weights;
        const auto share = [&](const Decimal& amount) { return apportion_cents(amount, weights); };
        const std::vector<Decimal> b = share(g.icms_base), v = share(g.icms);
        // The ICMS of a share of the base at the item's own rate; an ICMS
        // stated without a base can only be shared as it is.
        std::vector<Decimal> tax(items.size());
        for (std::size_t n = 0; n < items.size(); ++n) {
            nfe_base[n] += b[n];
            tax[n] = g.icms_base.is_zero() ? v[n] : icms_of_share(nfe_base[n], b[n], lines[items[n]].icms_rate);
        }
        if (g.own && g.icms_base.is_zero()) continue;  // an ICMS without a base stays as stored
        if (g.own) {
            // The lines keep their bases; their ICMS is what the items gain,
            // shared over the lines by their bases.
            Decimal gained;
            std::vector<Decimal> line_bases;
            for (std::size_t n = 0; n < items.size(); ++n) gained += tax[n];
            for (std::size_t i : g.lines) line_bases.push_back(lines[i].icms_base);
            const std::vector<Decimal> stated = apportion_cents(gained, line_bases);
            for (std::size_t k = 0; k < g.lines.size(); ++k) lines[g.lines[k]].icms = stated[k];
            continue;
        }
        const std::vector<Decimal> d = share(g.discount), f = share(g.freight), s = share(g.insurance),
                                   o = share(g.other), x = share(g.financial), ib = share(g.ipi_base),
                                   iv = share(g.ipi), t = share(g.line_total);
        for (std::size_t n = 0; n < items.size(); ++n) {
            StoredLineAmounts& e = lines[items[n]];
            e.discount += d[n];
            e.freight += f[n];
            e.insurance += s[n];
            e.other_expenses += o[n] + x[n];
            e.ipi_base += ib[n];
            e.ipi += iv[n];
            e.icms_base += b[n];
            e.icms += tax[n];
            e.line_total += t[n];
        }
    }
    fold_charge_contributions(lines, items, rates);
}

bool st_withheld_earlier(std::string_view situation, std::string_view csosn) {
    return situation == "60" || csosn == "500";
}

Decimal reduced_line_value(const Decimal& line_value, const LineValueParts& p, const Decimal& factor) {
    if (factor.is_zero()) return line_value;
    const auto r = [&](const Decimal& d) { return reduced_amount(d, factor); };
    const Decimal whole = p.goods - p.discount + p.freight + p.insurance + p.other_expenses + p.ipi + p.st_charged;
    const Decimal apart = r(p.goods) - r(p.discount) + r(p.freight) + r(p.insurance) + r(p.other_expenses) +
                          r(p.ipi) + r(p.st_charged);
    return r(line_value) + apart - r(whole);
}

void reduce_stored_amounts(StoredLineAmounts& s, const Decimal& factor) {
    const LineValueParts parts{s.goods,          s.discount, s.freight,
                               s.insurance,      s.other_expenses, s.ipi,
                               st_withheld_earlier(s.situation, s.csosn) ? Decimal() : s.st};
    const Decimal line_value = s.line_total;
    for (Decimal* d : {&s.goods, &s.discount, &s.freight, &s.insurance, &s.other_expenses, &s.ipi_base, &s.ipi,
                       &s.icms_base, &s.icms, &s.st_base, &s.st, &s.dif_base, &s.dif, &s.pis_base, &s.pis,
                       &s.cofins_base, &s.cofins})
        *d = reduced_amount(*d, factor);
    s.line_total = reduced_line_value(line_value, parts, factor);
}

LineFigures figure_line(const StoredLineAmounts& stored, const Decimal& factor) {
    LineFigures f;
    static_cast<StoredLineAmounts&>(f) = stored;
    reduce_stored_amounts(f, factor);

    // The FCP is part of the line's ICMS rate and value; the document
    // states it apart. A Simples Nacional line (with a CSOSN; normal lines
    // hold blanks or "000") states no FCP of its own operation: its ICMS
    // stays whole.
    const bool simples = simples_line(f.csosn);
    if (f.icms_rate.is_zero() || simples) f.fcp_rate = Decimal();
    const IcmsSplit split = split_fcp(f.icms_base, f.icms_rate, f.icms, f.fcp_rate);
    f.fcp = split.fcp;
    f.icms_own_rate = split.own_rate;
    f.icms_own = split.own;

    // ST retained by an earlier link of the chain is not charged again: the
    // line builder leaves it out of the line's value, which is the
    // document's accounting value as stored.
    // The FCP of the substitution is inside the ST, charged or withheld.
    const Decimal fcp_st = fcp_of_st(f.st_base, f.fcp_st_rate, f.fcp);
    if (st_withheld_earlier(f.situation, f.csosn)) {
        f.st_retained = f.st;
        f.fcp_st_withheld = fcp_st;
    } else {
        f.st_charged = f.st;
        f.fcp_st = fcp_st;
    }
    f.accounting = f.line_total;
    return f;
}

const LineFigures* InvoiceFigures::line(std::string_view number) const {
    for (const LineFigures& l : lines)
        if (l.line == number) return &l;
    return nullptr;
}

void total_invoice(InvoiceFigures& t) {
    for (Decimal* d : {&t.goods, &t.discount, &t.freight, &t.insurance, &t.other_expenses, &t.ipi, &t.icms_base,
                       &t.icms_own, &t.fcp, &t.st_base, &t.st_charged, &t.st_retained, &t.pis, &t.cofins,
                       &t.accounting, &t.fcp_st, &t.fcp_st_withheld})
        *d = Decimal();
    for (const LineFigures& l : t.lines) {
        t.goods += l.goods;
        t.discount += l.discount;
        t.freight += l.freight;
        t.insurance += l.insurance;
        t.other_expenses += l.other_expenses;
        t.ipi += l.ipi;
        t.icms_base += l.icms_base;
        t.icms_own += l.icms_own;
        t.fcp += l.fcp;
        if (!l.st_charged.is_zero()) t.st_base += l.st_base;
        t.st_charged += l.st_charged;
        t.st_retained += l.st_retained;
        t.pis += l.pis;
        t.cofins += l.cofins;
        t.accounting += l.accounting;
        t.fcp_st += l.fcp_st;
        t.fcp_st_withheld += l.fcp_st_withheld;
    }
}

std::optional<InvoiceFigures> read_invoice_figures(const db::DbContext& ctx, std::string_view company,
                                                   std::string_view unit, std::string_view type,
                                                   std::string_view number) {
    db::SqlBuilder sql;
    sql << db::Literal(kSelect);
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_TIPO_NOTA = ";
    sql.text(type) << " AND ANFCD_NUM_NOTA = ";
    sql.digits(number) << " ORDER BY ANFLN_LINHA_NOTA";

    std::array<std::array<char, kFieldWidth>, kColumns> fields{};
    db::Query query(ctx);
    query.exec(sql);
    for (auto& f : fields) query.bind({f.data(), f.size()});
    InvoiceFigures figures;
    Decimal reducer;
    std::vector<StoredLineAmounts> stored;
    while (query.fetch()) {
        const auto text = [&](Col c) { return std::string_view(fields[c].data(), fields[c].size()); };
        const auto value = [&](Col c) { return number_of(text(c)); };
        // ACLFI_COM_FCP "S": the line's fiscal class bears FCP.
        const auto class_bears_fcp = [&] { return text(COM_FCP)[0] == 'S'; };
        StoredLineAmounts s;
        s.line = trimmed(text(LINHA));
        s.kind = text(TIPO_LINHA)[0];
        s.situation = trimmed(text(COD_TRIB));
        s.csosn = trimmed(text(CSOSN));
        s.ipi_situation = trimmed(text(CST_IPI));
        s.fiscal_code = trimmed(text(COD_FISCAL));
        s.quantity = value(QTD_IMP);
        s.unit_price = value(VALOR_UNIT);
        s.goods = value(VALOR_ENTR);
        s.discount = value(VALOR_DSC);
        s.freight = value(VALOR_FRETE);
        s.insurance = value(VALOR_SEGURO);
        s.other_expenses = value(VALOR_DSPFIN);
        s.ipi_base = value(BASE_IPI);
        s.ipi = value(VALOR_IPI);
        s.icms_base = value(BASE_ICMS);
        s.icms_rate = value(PERC_ICMS);
        s.icms = value(VALOR_ICMS);
        s.st_base = value(BASE_SUBST);
        s.st = value(VALOR_SUBST);
        s.dif_base = value(BASE_DIF);
        s.dif = value(VALOR_DIF);
        s.pis_base = value(BASE_PIS);
        s.pis = value(VALOR_PIS);
        s.cofins_base = value(BASE_COFINS);
        s.cofins = value(VALOR_COFINS);
        s.line_total = value(VALOR_LINHA);
        s.ipi_rate = value(PERC_IPI);
        s.pis_rate = value(PERC_PIS);
        s.cofins_rate = value(PERC_COFINS);
        s.product = trimmed(text(PRODUTO));
        // The state's rate, as the rate tables keep it, to two decimals.
        if (class_bears_fcp() && own_operation_fcp(s.fiscal_code)) s.fcp_rate = value(PERC_FCP).truncated(2);
        if (s.deferred() && s.icms_rate.is_zero() && !value(PAIR_RATE).is_zero())
            s.deferred_rate = value(PAIR_RATE).truncated(2) - s.fcp_rate;
        if (class_bears_fcp() && !value(PERC_SUBST).is_zero()) s.fcp_st_rate = value(PERC_FCP).truncated(2);
        reducer = value(PERC_REDUTOR);
        figures.factor = reduction_factor(reducer);
        // Each amount reduced apart first, as the NF-e's row is (the line's
        // value put right to its reduced parts); only then is a charge
        // netted of its discount and shared over the items.
        reduce_stored_amounts(s, figures.factor);
        if (s.charge_line()) {
            s.goods = net_charge(s.goods, s.discount);
            s.discount = Decimal();
        }
        stored.push_back(std::move(s));
    }
    const bool failed = query.failed();
    query.close();
    if (failed || stored.empty()) return std::nullopt;
    fold_charges_into_items(stored);
    // Reduced already: figured with no factor.
    for (const StoredLineAmounts& s : stored) figures.lines.push_back(figure_line(s, Decimal()));
    total_invoice(figures);
    return figures;
}

}  // namespace erp::pgms
