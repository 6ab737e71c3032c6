// SLSI0002, the NF-e text layout: an invoice's closing records, written
// after its last item: the totals (W, W02, W04c, W04e, W04g, W17), the
// transport (X, X03, X04 or X05, X18, X26), the bill (Y, Y02, Y07), the
// payment (YA, YA01), the additional information (Z) and the export data
// (ZA).
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "pgms/SLS/nfe_text.hpp"

namespace erp::sls {

namespace {


// An amount: STDR0024's mask "3", 16 characters; empty when zero.
std::string amount(const Decimal& v) { return number_or_empty('3', v, 16); }

// A date YYYYMMDD as YYYY-MM-DD.
std::string iso_ymd(std::string_view ymd) {
    return std::string(ymd.substr(0, 4)) + "-" + std::string(ymd.substr(4, 2)) + "-" + std::string(ymd.substr(6, 2));
}

// The first `taken` of `count` observation lines joined into a text of at
// most `width` characters: each line but the last of the `count` keeps one
// of its trailing blanks (a full line none, a blank line gives one blank),
// the last keeps none; what passes the width is dropped.
std::string joined_lines(const std::vector<char>& table, std::size_t count, std::size_t taken, std::size_t width) {
    std::string text;
    for (std::size_t n = 1; n <= taken && text.size() < width; ++n) {
        const std::string_view line(table.data() + (n - 1) * kTextLineWidth, kTextLineWidth);
        std::string_view kept = trimmed_text(line);
        if (n < count && kept.size() < line.size()) kept = line.substr(0, kept.size() + 1);
        text.append(kept.substr(0, std::min(kept.size(), width - text.size())));
    }
    return text;
}

// The observation lines of the invoice stored under a line selector ("ZZ"
// the fiscal texts, "00" the complementary ones), translated; the count is
// the highest line number found, at most 99.
std::size_t read_observations(NfeSession& s, Text<1>& type, Num<10>& number,
                              std::string_view selector, std::vector<char>& table) {
    Text<1> one("1");
    Text<2> lines(selector);
    Num<2> count;
    table.assign(kMaxTextLines * kTextLineWidth, ' ');
    ArgView area{table.data(), table.size()};
    call("PGMS\\CHK\\CHK00160.DLL", one, type, number, lines, count, area, s.company, s.unit, s.database_type, s.env,
         s.conn);
    clean_text(table);
    if (!count.is_numeric()) return 0;
    return std::min<std::size_t>(static_cast<std::size_t>(count.value().to_int64()), kMaxTextLines);
}

}  // namespace

void TextLayoutWriter::keep_closing_fields() {
    closing_.freight_mode.set(row_.text(col::MODA_COND_ENTREGA));
    text_store(closing_.carrier.bytes(), row_.text(col::ANFCD_TRANSP));
    closing_.vehicle.set(row_.text(col::ANFCD_OBS_TRNS));
    closing_.payment_type.set(row_.text(col::ACPAG_TIPO_PGTO));
    text_store(closing_.registration_ymd.bytes(), row_.text(col::ANFCD_DATA_CAD));
    closing_.reduction_percentage = row_.value(col::ATINF_PERC_REDUTOR);
}

void TextLayoutWriter::write_closing_records() {
    installments_total_ = Decimal();
    write_totals_records();
    write_transport_records();
    write_billing_records();
    write_payment_records();
    write_additional_info_record();
    write_export_record();
}

// ---------------------------------------------------------------- W

void TextLayoutWriter::write_totals_records() {
    const InvoiceTotals& t = items_.totals();
    // The sums the item model does not keep: the relief of the free-trade
    // zone (taken off the invoice amount) and the approximate taxes.
    Decimal relief, approximate;
    for (std::size_t n = 1; n <= items_.item_count(); ++n) {
        relief += items_.item(n).suframa_relief.value();
        approximate += items_.item(n).v_tot_trib.value();
    }
    const bool devolution = ide_.fin_nfe == "4";

    put(RecordLine("W"));
    RecordLine w02("W02");
    for (const Decimal& v : {t.icms_base, t.icms, t.reliefs, t.fcp, t.st_base, t.st, t.fcp_st, t.fcp_st_retained,
                             items_.goods_total(), t.freight, t.insurance, t.discount, t.import_tax,
                             devolution ? Decimal() : t.ipi, devolution ? t.ipi : Decimal(), t.pis, t.cofins,
                             t.other_expenses, t.line_totals - relief, approximate})
        w02.add(up_to(16), amount(v));
    put(w02);

    // The interstate shares, each only when not zero.
    const std::pair<const char*, const Decimal*> shares[] = {
        {"W04c", &total_fcp_uf_dest_}, {"W04e", &total_icms_uf_dest_}, {"W04g", &total_icms_uf_remet_}};
    for (const auto& [id, total] : shares)
        if (!total->is_zero()) put(RecordLine(id).add(up_to(16), number_text('3', *total, 16)));

    if (t.iss.is_zero()) return;
    RecordLine w17("W17");
    w17.add(up_to(16), amount(t.iss - t.icms_base))  // vServ, signed
        .add(up_to(16), amount(t.iss_base))
        .add(up_to(16), amount(t.iss))
        .add(up_to(16), "")                           // vPIS
        .add(up_to(16), "")                           // vCOFINS
        .add(fixed(10), iso_ymd(stamp_));             // dCompet: the run's date
    for (int k = 0; k < 6; ++k) w17.add(up_to(16), "");
    put(w17);
}

// ---------------------------------------------------------------- X

void TextLayoutWriter::write_transport_records() {
    put(RecordLine("X").add(fixed(1), closing_.freight_mode.view()));
}

// ---------------------------------------------------------------- Y, YA

bool TextLayoutWriter::register_installments() { return true; }

void TextLayoutWriter::write_billing_records() {}

void TextLayoutWriter::write_payment_records() {
    put(RecordLine("YA").add(up_to(16), ""));  // vTroco
    const std::string_view term = closing_.payment_type.view();
    const bool no_payment = ide_.fin_nfe == "3" || ide_.fin_nfe == "4" || installments_total_.is_zero();
    RecordLine ya01("YA01");
    ya01.add(up_to(1), term == "0" || term == "1" ? term : std::string_view())
        .add(fixed(2), no_payment ? "90" : "15")
        .add(up_to(60), "")
        .add(up_to(16), number_text('3', no_payment ? Decimal() : installments_total_, 16));
    put(ya01);
}

// ---------------------------------------------------------------- Z, ZA

// The text of interest to the tax authority: the fiscal observation lines
// and a line per FCP total (while the 99 lines have room), of which the
// first five lines are kept.
std::optional<std::string> TextLayoutWriter::fiscal_info() {
    std::vector<char> table;
    std::size_t count = read_observations(session_, type_, number_, "ZZ", table);
    const InvoiceTotals& t = items_.totals();
    const std::pair<std::string_view, const Decimal*> totals[] = {{"Total FCP= ", &t.fcp},
                                                                  {"Total FCPST= ", &t.fcp_st}};
    for (const auto& [label, total] : totals) {
        if (total->is_zero() || count == kMaxTextLines) continue;
        std::string text = std::string(label) + number_text('3', *total, 13);
        text.resize(kTextLineWidth, ' ');
        std::memcpy(table.data() + count * kTextLineWidth, text.data(), kTextLineWidth);
        ++count;
    }
    if (count == 0) return std::nullopt;
    return joined_lines(table, count, std::min<std::size_t>(count, 5), 256);
}

std::optional<std::string> TextLayoutWriter::complementary_info() {
    std::vector<char> table;
    const std::size_t count = read_observations(session_, type_, number_, "00", table);
    if (count == 0) return std::nullopt;
    return joined_lines(table, count, count, 5000);
}

void TextLayoutWriter::write_additional_info_record() {
    const std::optional<std::string> fiscal = fiscal_info();
    const std::optional<std::string> complementary = complementary_info();
    // The record is written when either text has a line, blank or not.
    if (!fiscal && !complementary) return;
    put(RecordLine("Z").add(up_to(256), fiscal.value_or("")).add(up_to(5000), complementary.value_or("")));
}

void TextLayoutWriter::write_export_record() {
    if (ide_.id_dest != "3") return;
    Text<1> one("1");
    Text<2> state;
    Text<60> exporting, dispatch;
    Num<5> result;  // "00000"
    call("PGMS\\CHK\\CHK00017.DLL", one, type_, number_, state, exporting, dispatch, result, session_.company,
         session_.unit, session_.database_type, session_.env, session_.conn);
    if (result.view() != "00000") return;
    RecordLine za("ZA");
    za.add(fixed(2), state.view())
        .add(up_to(60), trimmed_text(exporting.view()))
        .add(up_to(60), trimmed_text(dispatch.view()));
    put(za);
}

}  // namespace erp::sls
