// The C100 group of one booked issued invoice (block_c.hpp): the header of
// its first row, its customer in 0150, its adjustment entries (CHK00170
// "2"), then every row of the invoice through the line paragraph (C170 and
// C172, block-0 registers, C100 and C101 totals, the analytic and
// adjustment tables, the block-E hand-over), and C100 last.
//
// A cancelled, denied or voided document (COD_SIT 02 to 05) keeps only its
// C100 line: the layout has no child record for it, so none of its lines
// writes, registers or hands over anything.
#include <cstring>
#include <string>

#include "messages/too_many_entries.hpp"
#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/block_e_handover.hpp"
#include "pgms/TXB/efd/registers.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/tax_situation_call.hpp"
#include "routines/CHK/CHK00009.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00183.hpp"
#include "runtime/call/program.hpp"

namespace erp::txb::efd {

namespace {

std::string str(std::string_view s) { return std::string(s); }
bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The situation of the document (COD_SIT).
std::string situation(const IssuedInvoiceRow& row) {
    if (pgms::nfe_use_denied(row.text(NF_STS_NFE))) return "04";
    if (pgms::nfe_number_voided(row.text(NF_STS_NFE))) return "05";
    if (pgms::cancelled_invoice(row.text(NF_FLAG_NOTA))) return "02";
    if (pgms::complementing_purpose(row.text(TI_FINALIDADE))) return "06";
    return "00";
}

// Everything one document's lines share.
struct Document {
    EfdRun& run;
    BlockEHandover& handover;
    IssuedInvoiceRow& row;
    IssuedReaderAnswers& answers;
    C100Area c100;
    DocumentTables tables;
    Decimal other_expenses;
    std::string invoice;  // type and number, for messages
    Decimal factor;         // the invoice type's reduction (zero: none)
    Decimal reduced_total;  // the sum of the lines' values after it
};

// CHK00170 "2": the adjustment entries of the invoice's output-register rows.
void read_invoice_adjustments(Document& d) {
    const IssuedInvoiceRow& row = d.row;
    read_adjustments(d.run,
                     {'2', row.text(NF_TIPO_EMPR), row.text(NF_CLIENTE), row.text(NF_TIPO_NF), row.text(NF_SERIE_NF),
                      row.text(NF_NUM_NOTA), row.text(LN_COD_FISCAL), row.text(NF_NUM_NOTA)},
                     d.tables, "CHK00170 NF " + d.invoice);
}

// DESCR_COMPL: the line's observations (CHK00160 "1"), each line but the
// last followed by one blank, at most 255 characters.
std::string line_observations(Document& d) {
    RoutineTail tail(d.run);
    Text<1> function("1"), type(d.row.text(NF_TIPO_NOTA));
    Num<10> number;
    std::memcpy(number.data(), d.row.text(NF_NUM_NOTA).data(), 10);
    Text<2> line(d.row.text(LN_LINHA_NOTA));
    Num<2> count;
    Text<99 * 55> lines;
    call(routines::CHK00160, function, type, number, line, count, lines, tail.company, tail.unit,
         tail.database_type, tail.env, tail.conn);
    const auto n = static_cast<std::size_t>(count.value().to_int64());
    std::string text;
    for (std::size_t i = 0; i < n && i < 99; ++i) {
        std::string_view l = lines.view().substr(i * 55, 55);
        const std::size_t end = l.find_last_not_of(' ');
        std::string piece = end == std::string_view::npos ? std::string() : std::string(l.substr(0, end + 1));
        if (i + 1 < n && piece.size() < 55) piece += ' ';
        text += piece;
    }
    return EfdRun::text(text.substr(0, 255));
}

// CHK00084 "4": the destination state's internal ICMS rate and FCP rate.
StateRates state_rates(Document& d) {
    return read_state_rates(d.run, d.answers.state_rates, d.run.company().state, d.row.text(NF_UF),
                            d.row.text(LN_COD_ORIG));
}

// CHK00171 "2": the line's benefit code, blank when none.
std::string benefit_code(Document& d) {
    const IssuedInvoiceRow& row = d.row;
    const std::string key = std::string(row.text(DC_CLASS_FISCAL)) + std::string(row.text(LN_COD_FISCAL)) +
                            std::string(row.text(LN_CST_PIS)) + std::string(row.text(LN_CST_COFINS)) +
                            std::string(row.text(LN_CST_IPI)) + std::string(row.text(LN_COD_TRIB));
    if (const auto it = d.answers.benefit_codes.find(key); it != d.answers.benefit_codes.end()) return it->second;
    std::string& answer = d.answers.benefit_codes[key];
    RoutineTail tail(d.run);
    Text<1> function("2"), observation_group;
    Text<15> classification(row.text(DC_CLASS_FISCAL));
    Text<4> fiscal(row.text(LN_COD_FISCAL));
    Num<3, 4> deferral;
    Num<3, 2> tax_total;
    Text<2> pis(row.text(LN_CST_PIS)), cofins(row.text(LN_CST_COFINS)), ipi(row.text(LN_CST_IPI)),
        icms(row.text(LN_COD_TRIB));
    Num<3> csosn, framework;
    Text<8> code;
    Num<2> reason;
    Num<2, 7> substitution_rate;
    Num<3, 7> substitution_margin;
    Text<3> observation_code;
    pgms::call_tax_situation({
        .function = function,
        .fiscal_class = classification,
        .fiscal_code = fiscal,
        .deferral_percentage = deferral,
        .tax_total_percentage = tax_total,
        .pis_situation = pis,
        .cofins_situation = cofins,
        .ipi_situation = ipi,
        .icms_situation = icms,
        .simples_situation = csosn,
        .ipi_framework = framework,
        .benefit_code = code,
        .relief_reason = reason,
        .substitution_rate = substitution_rate,
        .substitution_margin = substitution_margin,
        .observation_group = observation_group,
        .observation_code = observation_code,
        .result = pgms::as<Num<5>>(arg(tail.result)),
        .tail = {arg(tail.company), arg(tail.unit), arg(tail.database_type), arg(tail.env), arg(tail.conn)},
    });
    if (tail.ok() && !blank(code.view())) answer = str(code.view());
    return answer;
}

// CHK00009 "BENF": the adjustment code of a benefit code, blank when none.
std::string benefit_adjustment_code(Document& d, std::string_view benefit) {
    if (const auto it = d.answers.adjustment_codes.find(benefit); it != d.answers.adjustment_codes.end())
        return it->second;
    std::string& answer = d.answers.adjustment_codes[std::string(benefit)];
    RoutineTail tail(d.run);
    Text<4> table("BENF");
    Text<15> key(benefit);
    Text<80> description;
    Text<20> code;
    call(routines::CHK00009, table, key, description, code, tail.result, tail.database_type, tail.env, tail.conn);
    if (tail.ok()) answer = str(code.view().substr(0, 10));
    return answer;
}

// ADD-BENEFIT-ADJUSTMENT: the line's ICMS given up by the benefit, into the
// entry of its item and benefit code (found among the entries in use, or
// the next one taken).
void add_benefit_adjustment(Document& d, std::string_view benefit, const Decimal& internal_rate) {
    const IssuedInvoiceRow& row = d.row;
    const Text<16> item(row.text(LN_PRODUTO));
    const Text<8> second(benefit);
    auto& rows = d.tables.adjustments;
    std::size_t n = 0;
    for (; n < d.tables.adjustment_count; ++n)
        if (rows[n].item == item && rows[n].caller_text == second) break;
    if (n == d.tables.adjustment_count) {
        if (n == kAdjustmentEntries) throw RunFailure{messages::kTooManyEntries, "AJUSTES NF " + d.invoice};
        ++d.tables.adjustment_count;
        rows[n] = chk::AdjustmentRow{};
    }
    chk::AdjustmentRow& e = rows[n];
    e.code.set(benefit_adjustment_code(d, benefit));
    e.caller_text = second;
    e.item = item;
    const Decimal v = row.number(LN_VALOR_ENTR);
    const Decimal p = divide(row.number(LN_PERC_ICMS), 100, 8);
    const Decimal r = divide(row.number(LN_RED_BCICMS), 100, 8);
    const Decimal q = divide(internal_rate, 100, 9);
    const std::string_view cst = row.text(LN_COD_TRIB);
    Decimal amount;
    if (cst == "20" || cst == "70" || cst == "90") {
        if (p != Decimal(1)) amount = divide(v * (Decimal(1) - p * (Decimal(1) - r)), Decimal(1) - p, 10) - v;
    } else if (cst == "30" || cst == "40" || cst == "41" || cst == "50" || cst == "51") {
        if (q != Decimal(1)) amount = divide(v, Decimal(1) - q, 10) * q;
        if (cst == "51") amount -= row.number(LN_VALOR_ICMS);
    } else {
        e.other_value.set(Decimal());
        return;
    }
    e.other_value.set(not_below_zero(e.other_value.value() + money(amount)));
}

// ADD-ISSUED-DIFAL: the shares of the interstate rate difference by the
// document's year, into C101 and the hand-over.
void add_issued_difal(Document& d, std::string_view cfop) {
    (void)cfop;
    const IssuedInvoiceRow& row = d.row;
    const DifalShares shares = difal_shares(row.number(LN_BASE_DIF), row.number(LN_PERC_FCP),
                                            row.number(LN_VALOR_DIF),
                                            pgms::ymd_short_year(row.text(NF_DATA_EMISSAO)));
    d.c100.fcp_uf_dest += shares.fund;
    d.c100.icms_uf_dest += shares.destination;
    d.c100.icms_uf_rem += shares.origin;
    d.handover.difal_shares(shares.fund, shares.destination, shares.origin, d.run.company().state, row.text(NF_UF),
                            '1', row.text(NF_DATA_EMISSAO));
}

// The item (0200) and unit (0190) registers' input for the line's item.
ItemInput item_input_of(const IssuedInvoiceRow& row) {
    ItemInput item;
    item.code.set(row.text(LN_PRODUTO));
    item.description.set(row.text(IT_DESCRICAO));
    item.type.set(row.text(DC_TIPO_ITEM));
    item.unit.set(row.text(UN_COD_FISCAL));
    item.classification.set(row.text(LN_NBMSH));
    std::memcpy(item.cest.data(), row.text(CF_CEST).data(), 7);
    item.ipi_exception.set(row.text(CF_EX_IPI));
    item.genre.set(row.text(CF_COD_GEN));
    std::memcpy(item.service_list.data(), row.text(CF_COD_LST).data(), 4);
    item.icms_rate.set(row.number(VI_PERC_ICMS));
    return item;
}

UnitInput unit_input_of(const IssuedInvoiceRow& row) {
    UnitInput unit;
    unit.code.set(row.text(UN_COD_FISCAL));
    unit.description.set(row.text(UN_DESCRICAO));
    return unit;
}

// The line's ICMS, FCP and ST figures the analytic table and the
// hand-over take beside C170.
struct LineIcms {
    StateRates rates;
    Decimal icms, fcp, fcp_st, fcp_withheld;
};

// C170's ICMS and ST fields and the document's ICMS and ST totals; a
// whole deferral and ST withheld earlier cleared from the row.
LineIcms issued_c170_icms(Document& d, C170Area& c) {
    IssuedInvoiceRow& row = d.row;
    C100Area& c100 = d.c100;
    LineIcms l;
    l.icms = row.text(FI_RECU_ICMS) == "S" ? row.number(LN_VALOR_ICMS) : Decimal();
    l.rates = state_rates(d);
    const Decimal state_fcp = l.rates.fcp.truncated(2);
    const bool with_fcp = row.text(CF_COM_FCP) == "S";
    // The FCP of the line's own operation as its electronic invoice states
    // it (the invoice figures): none between states or abroad, none on a
    // Simples Nacional line, and its rate on the ICMS base rounded to the
    // cent.
    const bool simples = str(row.text(LN_CSOSN)).find_first_not_of(" 0") != std::string::npos;
    const Decimal fcp_rate = !row.number(LN_PERC_ICMS).is_zero() && with_fcp && !simples &&
                                     pgms::own_operation_fcp(row.text(LN_COD_FISCAL))
                                 ? state_fcp
                                 : Decimal();
    l.fcp =
        pgms::split_fcp(row.number(LN_BASE_ICMS), row.number(LN_PERC_ICMS), row.number(LN_VALOR_ICMS), fcp_rate).fcp;
    // A whole deferral (situation 51 with no ICMS of its own due) debits
    // nothing: the books enter its value under other amounts, without base
    // or rate, as the output register books it; a partial deferral keeps
    // its base with the ICMS due.
    if (row.text(LN_COD_TRIB) == "51" && (row.number(LN_VALOR_ICMS) - l.fcp).is_zero()) {
        c100.vl_bc_icms -= c.vl_bc_icms;
        c.vl_bc_icms = Decimal();
        c.aliq_icms = Decimal();
        row.set_number(LN_BASE_ICMS, Decimal());
        row.set_number(LN_PERC_ICMS, Decimal());
    }
    c.vl_icms = l.icms;
    c100.vl_icms += l.icms;
    // ST an earlier link of the chain withheld (situation 60, CSOSN 500) is
    // not charged by this invoice: it stays out of the ST amounts and the ST
    // assessment, and its FCP is the FCP withheld earlier.
    const bool withheld_earlier = pgms::st_withheld_earlier(row.text(LN_COD_TRIB), row.text(LN_CSOSN));
    const Decimal fcp_st_rate = !row.number(LN_PERC_SUBST).is_zero() && with_fcp ? state_fcp : Decimal();
    l.fcp_st = pgms::fcp_of_st(row.number(LN_BASE_SUBST), fcp_st_rate, l.fcp);
    if (withheld_earlier) {
        l.fcp_withheld = l.fcp_st;
        l.fcp_st = Decimal();
        row.set_number(LN_BASE_SUBST, Decimal());
        row.set_number(LN_VALOR_SUBST, Decimal());
    }
    c.vl_bc_st = row.number(LN_BASE_SUBST);
    c100.vl_bc_icms_st += c.vl_bc_st;
    c.aliq_st = withheld_earlier ? Decimal() : row.number(LN_PERC_SUBST);
    c.vl_st = row.number(LN_VALOR_SUBST);
    c100.vl_icms_st += c.vl_st;
    return l;
}

// C170's IPI, PIS, COFINS, account and Manaus free-zone fields and the
// document's totals of them; the line's IPI credited.
Decimal issued_c170_other_taxes(const IssuedInvoiceRow& row, C100Area& c100, C170Area& c) {
    c.ind_apur = str(row.text(LN_IND_APUR));
    c.cst_ipi = str(row.text(LN_CST_IPI));
    c.vl_bc_ipi = row.number(LN_BASE_IPI);
    c.aliq_ipi = row.number(LN_PERC_IPI);
    const Decimal item_ipi = row.text(FI_RECU_IPI) == "S" ? row.number(LN_VALOR_IPI) : Decimal();
    c.vl_ipi = item_ipi;
    c100.vl_ipi += item_ipi;
    c.cst_pis = str(row.text(LN_CST_PIS));
    c.vl_bc_pis = row.number(LN_BASE_PIS);
    c.aliq_pis = row.number(LN_PERC_PIS);
    c.vl_pis = row.number(LN_VALOR_PIS);
    c100.vl_pis += c.vl_pis;
    c.cst_cofins = str(row.text(LN_CST_COFINS));
    c.vl_bc_cofins = row.number(LN_BASE_COFINS);
    c.aliq_cofins = row.number(LN_PERC_COFINS);
    c.vl_cofins = row.number(LN_VALOR_COFINS);
    c100.vl_cofins += c.vl_cofins;
    c.account = EfdRun::text(row.text(VI_CNT_RECEITA));
    if (!c.vl_bc_icms.is_zero() && !row.number(NF_PERC_SUF).is_zero())
        c.vl_abat_nt = percent_of(c.vl_bc_icms, row.number(NF_PERC_SUF));
    c100.vl_abat_nt += c.vl_abat_nt;
    return item_ipi;
}

// The part of the line's value its ICMS base leaves out.
Decimal issued_base_reduction(const IssuedInvoiceRow& row) {
    Decimal base_reduction;
    if (!row.number(LN_BASE_ICMS).is_zero()) {
        base_reduction = row.number(LN_VALOR_ENTR) + row.number(LN_VALOR_DSPFIN) - row.number(LN_BASE_ICMS);
        if (row.text(FI_INTEGRA_ICMS) == "S") base_reduction += row.number(LN_VALOR_IPI);
        base_reduction = not_below_zero(base_reduction);
    }
    return base_reduction;
}

// The line's benefit adjustment, ST and IPI amounts handed to block E.
void hand_over_issued_line(Document& d, const C170Area& c, const ItemInput& item, const UnitInput& unit,
                           const StateRates& rates) {
    const IssuedInvoiceRow& row = d.row;
    const std::string_view date = row.text(NF_DATA_EMISSAO);
    const std::string benefit = benefit_code(d);
    if (!benefit.empty()) {
        register_unit(d.run, unit);
        register_item(d.run, item);
        add_benefit_adjustment(d, benefit, rates.internal);
        d.handover.benefit_code(benefit, date);
    }
    if (!row.number(LN_VALOR_SUBST).is_zero())
        d.handover.st_amount(row.number(LN_VALOR_SUBST), row.text(NF_UF), c.cfop, row.text(FI_DEVOLUCAO) == "S", '1',
                             date);
    // Every line with an IPI situation joins its CFOP and situation's
    // totals, so E510's accounting value is the whole of its lines (a
    // freight line without IPI included).
    if (!blank(c.cst_ipi))
        d.handover.ipi_amounts(c.cfop, c.cst_ipi, row.number(LN_VALOR_LINHA), row.number(LN_BASE_IPI),
                               row.number(LN_VALOR_IPI), date);
}

// PREPARE-ISSUED-C170: everything done for one item line.
void prepare_issued_c170(Document& d) {
    IssuedInvoiceRow& row = d.row;
    C100Area& c100 = d.c100;
    const bool model55 = c100.nfe();
    C170Area c;
    d.other_expenses += row.number(LN_VALOR_DSPFIN);
    c100.vl_frt += row.number(LN_VALOR_FRETE);
    c100.vl_seg += row.number(LN_VALOR_SEGURO);
    c.num_item = "0" + str(row.text(LN_LINHA_NOTA));

    const ItemInput item = item_input_of(row);
    const UnitInput unit = unit_input_of(row);
    if (!model55) {
        register_unit(d.run, unit);
        register_item(d.run, item);
    }
    c.item = EfdRun::text(row.text(LN_PRODUTO));
    if (!model55) c.description = line_observations(d);

    const std::string_view line_type = row.text(LN_TIPO_LINHA);
    c.qtd = row.number(LN_QTD_ENTR);
    c.unit = EfdRun::text(row.text(UN_COD_FISCAL));
    c.vl_desc = row.number(LN_VALOR_DSC);
    c100.vl_desc += c.vl_desc;
    if (!pgms::other_line(line_type)) c.vl_item = row.number(LN_VALOR_ENTR);
    // VL_MERC is the sum of the items' VL_ITEM where the file itemises the
    // document (a service line of a model 01 invoice as well); an NF-e's
    // is its goods (vProd), services being apart in the NF-e.
    if (pgms::goods_line(line_type) || (pgms::service_line(line_type) && !model55))
        c100.vl_merc += row.number(LN_VALOR_ENTR);
    c.ind_mov = row.text(FI_ESTOQUE) == "S" ? "0" : "1";
    c.cst_icms = str(row.text(LN_COD_ORIG)) + str(row.text(LN_COD_TRIB));
    c.operation_text = str(row.text(FI_NAT_OPER_RED));

    NatureInput nature;
    nature.code.set(row.text(LN_COD_FISCAL));
    nature.description.set(row.text(FI_DESC_RED));
    if (!model55) register_operation_nature(d.run, nature);

    if (!blank(row.text(FI_COD_AJ_DIF)) && row.text(LN_CSOSN) != "000") {
        row.set_number(LN_BASE_ICMS, Decimal());
        row.set_number(LN_PERC_ICMS, Decimal());
        row.set_number(LN_VALOR_ICMS, Decimal());
    }
    c.nature = EfdRun::text(row.text(LN_COD_FISCAL));
    c.vl_bc_icms = row.number(LN_BASE_ICMS);
    c100.vl_bc_icms += c.vl_bc_icms;
    c.aliq_icms = row.number(LN_PERC_ICMS);
    c.cfop = cfop_of(c.operation_text);

    if (difal_shared(c100.doc_date) && model55 && !row.number(LN_VALOR_DIF).is_zero())
        add_issued_difal(d, c.cfop);

    const LineIcms icms = issued_c170_icms(d, c);
    const Decimal item_ipi = issued_c170_other_taxes(row, c100, c);

    if (!model55) write_c170_line(d.run, c);
    if (!row.number(LN_VALOR_ISS).is_zero() && pgms::exit_invoice(row.text(NF_TIPO_NOTA)) && c100.model_01())
        write_c172_line(d.run, row.number(LN_BASE_ISS), row.number(LN_PERC_ISS), row.number(LN_VALOR_ISS));

    const Decimal base_reduction = issued_base_reduction(row);
    hand_over_issued_line(d, c, item, unit, icms.rates);

    // The analytic table, by situation, CFOP and rate.
    C190Entry* entry = &c190_entry(d.tables, c.cst_icms, c.cfop, c.aliq_icms, "C190 NF " + d.invoice);
    entry->value += row.number(LN_VALOR_LINHA);
    entry->icms_base += row.number(LN_BASE_ICMS);
    entry->icms += icms.icms;
    entry->fcp += icms.fcp;
    entry->st_base += row.number(LN_BASE_SUBST);
    entry->st += row.number(LN_VALOR_SUBST);
    entry->fcp_st += icms.fcp_st;
    entry->fcp_withheld += icms.fcp_withheld;
    entry->base_reduction += base_reduction;
    entry->ipi += item_ipi;
}

// The line's amounts as the invoice states them: reduced by the invoice
// type's reducer through the invoice figures, the same reduction the
// electronic invoice and the output register apply. The document's value is
// then the sum of its reduced lines.
void reduce_issued_line(Document& d) {
    IssuedInvoiceRow& row = d.row;
    if (d.factor.is_zero()) return;
    pgms::StoredLineAmounts stored;
    stored.situation = str(row.text(LN_COD_TRIB));
    stored.csosn = str(row.text(LN_CSOSN));
    const std::pair<IssuedCol, Decimal pgms::StoredLineAmounts::*> amounts[] = {
        {LN_VALOR_ENTR, &pgms::StoredLineAmounts::goods},
        {LN_VALOR_DSC, &pgms::StoredLineAmounts::discount},
        {LN_VALOR_FRETE, &pgms::StoredLineAmounts::freight},
        {LN_VALOR_SEGURO, &pgms::StoredLineAmounts::insurance},
        {LN_VALOR_DSPFIN, &pgms::StoredLineAmounts::other_expenses},
        {LN_BASE_IPI, &pgms::StoredLineAmounts::ipi_base},
        {LN_VALOR_IPI, &pgms::StoredLineAmounts::ipi},
        {LN_BASE_ICMS, &pgms::StoredLineAmounts::icms_base},
        {LN_VALOR_ICMS, &pgms::StoredLineAmounts::icms},
        {LN_BASE_SUBST, &pgms::StoredLineAmounts::st_base},
        {LN_VALOR_SUBST, &pgms::StoredLineAmounts::st},
        {LN_BASE_DIF, &pgms::StoredLineAmounts::dif_base},
        {LN_VALOR_DIF, &pgms::StoredLineAmounts::dif},
        {LN_BASE_PIS, &pgms::StoredLineAmounts::pis_base},
        {LN_VALOR_PIS, &pgms::StoredLineAmounts::pis},
        {LN_BASE_COFINS, &pgms::StoredLineAmounts::cofins_base},
        {LN_VALOR_COFINS, &pgms::StoredLineAmounts::cofins},
        {LN_VALOR_LINHA, &pgms::StoredLineAmounts::line_total},
    };
    for (const auto& [column, member] : amounts) stored.*member = row.number(column);
    const pgms::LineFigures figures = pgms::figure_line(stored, d.factor);
    for (const auto& [column, member] : amounts) row.set_number(column, figures.*member);
}

// PROCESS-ISSUED-LINE: the row by its line type.
void process_issued_line(Document& d) {
    reduce_issued_line(d);
    d.reduced_total += d.row.number(LN_VALOR_LINHA);
    const IssuedInvoiceRow& row = d.row;
    const std::string_view type = row.text(LN_TIPO_LINHA), product = row.text(LN_PRODUTO);
    const bool void_document = d.c100.void_document();
    if (pgms::item_line(type)) {
        if (void_document) d.other_expenses += row.number(LN_VALOR_DSPFIN);
        else prepare_issued_c170(d);
    } else if (pgms::other_line(type)) {
        if (pgms::freight_charge(product)) {
            d.c100.vl_frt += row.number(LN_VALOR_ENTR);
            if (!void_document) prepare_issued_c170(d);
        } else if (pgms::insurance_charge(product)) {
            d.c100.vl_seg += row.number(LN_VALOR_ENTR);
            if (!void_document) prepare_issued_c170(d);
        } else {
            // Another charge (packing, expenses) is part of the document's
            // value: its analytic line takes it, as freight and insurance,
            // so the C190 lines add up to VL_DOC.
            d.other_expenses += row.number(LN_VALOR_ENTR);
            if (!void_document) prepare_issued_c170(d);
        }
    }
}

// The invoice's observations (C110), referenced documents (C110 "NFREF "
// and C113), billing (C140, C141; model 01) and carrier volumes (C160;
// models 01 and 04 with a carrier).
void write_invoice_children(Document& d) {
    const IssuedInvoiceRow& row = d.row;
    const std::string& model = d.c100.model;
    RoutineTail tail(d.run);
    Text<1> type(row.text(NF_TIPO_NOTA));
    Num<10> number;
    std::memcpy(number.data(), row.text(NF_NUM_NOTA).data(), 10);
    if (!pgms::nfce_model(model)) {
        Text<1> function("1");
        Text<2> line("ZZ");
        Num<2> count;
        Text<99 * 55> lines;
        call(routines::CHK00160, function, type, number, line, count, lines, tail.company, tail.unit,
             tail.database_type, tail.env, tail.conn);
        const auto n = static_cast<std::size_t>(count.value().to_int64());
        if (n != 0) write_information_c110(d.run, observation_text(lines.view(), n));
    }
    Text<1> function("1");
    Num<2> count;
    Text<chk::kReferencedDocumentRows * sizeof(chk::ReferencedDocumentEntry)> references;
    call(routines::CHK00183, function, type, number, count, references, tail.company, tail.unit,
         tail.database_type, tail.env, tail.conn);
    write_references(d.run, references.view(), static_cast<std::size_t>(count.value().to_int64()));
    if (pgms::paper_invoice_model(model))
        write_issued_billing(d.run, row.text(NF_TIPO_NOTA), row.text(NF_NUM_NOTA), d.c100.doc_date);
    if ((pgms::paper_invoice_model(model) || pgms::producer_invoice_model(model)) &&
        pgms::exit_invoice(row.text(NF_TIPO_NOTA)) && !blank(row.text(NF_TRANSP)) &&
        row.text(NF_TRANSP).find_first_not_of('0') != std::string_view::npos)
        write_issued_transport(d.run, row.text(NF_TIPO_TRANSP), row.text(NF_TRANSP), row.text(NF_TIPO_NOTA),
                               row.text(NF_NUM_NOTA));
}

}  // namespace

bool C100Area::void_document() const {
    return situation == "02" || situation == "03" || situation == "04" || situation == "05";
}

std::string cfop_of(std::string_view operation_text) {
    std::string cfop;
    for (char ch : operation_text.substr(0, 8))
        if (ch >= '0' && ch <= '9' && cfop.size() < 4) cfop.push_back(ch);
    cfop.resize(4, ' ');
    return cfop;
}

void prepare_issued_c100(EfdRun& run, BlockEHandover& handover, DocumentScan& scan, IssuedInvoiceRow& row,
                         IssuedReaderAnswers& answers) {
    run.begin_document(Block::C);
    Document d{run, handover, row, answers, {}, {}, {}, {}, pgms::reduction_factor(row.number(TI_PERC_REDUTOR)), {}};
    C100Area& c = d.c100;
    const std::string type = str(row.text(NF_TIPO_NOTA)), number = str(row.text(NF_NUM_NOTA));
    d.invoice = type + " " + number;
    c.participant = str(row.text(NF_TIPO_EMPR)) + str(row.text(NF_CLIENTE));
    c.model = str(row.text(TI_MODELO).substr(0, 2));
    c.situation = situation(row);
    c.series = EfdRun::text(row.text(SE_SERIE_SINTEGRA));
    c.number_digits = number.substr(1);
    c.access_key = str(row.text(NF_CHAVE_NFE));
    c.doc_date = str(row.text(NF_DATA_EMISSAO));
    c.es_date = str(row.text(NF_DATA_ENT_SAI));
    c.vl_doc = row.number(NF_TOT_NOTA);
    const std::string_view payment = row.text(PG_TIPO_PGTO);
    c.ind_pgto = payment == "2" && c.doc_date < "20120701" ? "9" : EfdRun::text(payment);
    c.ind_frt = EfdRun::text(c.doc_date < "20120101" ? row.text(CE_IND_COND_ENTREGA) : row.text(CE_MODA_COND_ENTREGA));

    if (!c.void_document())
        register_row_participant(run, row, EM_RAZAO_SOCIAL, row.text(NF_TIPO_EMPR), row.text(NF_CLIENTE));
    c.c100_sequence = run.next_sequence(Block::C);
    c.c101_sequence = run.next_sequence(Block::C);
    if (!c.void_document()) {
        write_invoice_children(d);
        read_invoice_adjustments(d);
    }
    while (!scan.ended() && row.text(NF_TIPO_NOTA) == type && row.text(NF_NUM_NOTA) == number) {
        process_issued_line(d);
        scan.next();
    }
    c.vl_out_da = d.other_expenses;
    if (!d.factor.is_zero()) c.vl_doc = d.reduced_total;
    write_c100_line(run, c, d.tables);
}

}  // namespace erp::txb::efd
