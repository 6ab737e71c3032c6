// SLSI0002, the NF-e text layout: an invoice's closing records, written
// after its last item: the totals (W, W02, W04c, W04e, W04g, W17), the
// transport (X, X03, X04 or X05, X18, X26), the bill (Y, Y02, Y07), the
// payment (YA, YA01), the additional information (Z) and the export data
// (ZA).
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/SLS/nfe_transport.hpp"
#include "pgms/SLS/transport_note.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00017.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "runtime/fields/date.hpp"

namespace erp::sls {

namespace {


// An amount: STDR0024's mask "3", 16 characters; empty when zero.
std::string amount(const Decimal& v) { return number_or_empty('3', v, 16); }

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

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
    call(routines::CHK00160, one, type, number, lines, count, area, s.company, s.unit, s.database_type, s.env,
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
    closing_.payment_type.set(row_.text(col::PAYMENT_INDICATOR));
    text_store(closing_.registration_ymd.bytes(), row_.text(col::ANFCD_DATA_CAD));
}

void TextLayoutWriter::write_closing_records() {
    write_totals_records();
    write_transport_records();
    write_billing_records();
    write_payment_records();
    write_additional_info_record();
    write_export_record();
}

// ---------------------------------------------------------------- W

NfeTotalsInvoice TextLayoutWriter::totals_invoice() const {
    return {params_.tax_regime.view()[0], ide_.goods_returned()};
}

// The totals the XML file's total group has (nfe_totals.hpp).
void TextLayoutWriter::write_totals_records() {
    const NfeTotals& t = totals_;
    put(RecordLine("W"));
    RecordLine w02("W02");
    for (const Decimal& v : {t.v_bc, t.v_icms, t.v_icms_deson, t.v_fcp, t.v_bc_st, t.v_st, t.v_fcp_st,
                             t.v_fcp_st_ret, t.v_prod, t.v_frete, t.v_seg, t.v_desc, t.v_ii, t.v_ipi,
                             t.v_ipi_devol, t.v_pis, t.v_cofins, t.v_outro, t.v_nf, t.v_tot_trib})
        w02.add(up_to(16), amount(v));
    put(w02);

    // The interstate shares, each only when not zero.
    const std::pair<const char*, const Decimal*> shares[] = {
        {"W04c", &t.v_fcp_uf_dest}, {"W04e", &t.v_icms_uf_dest}, {"W04g", &t.v_icms_uf_remet}};
    for (const auto& [id, total] : shares)
        if (!total->is_zero()) put(RecordLine(id).add(up_to(16), number_text('3', *total, 16)));

    if (!t.services) return;
    RecordLine w17("W17");
    w17.add(up_to(16), amount(t.v_serv))
        .add(up_to(16), amount(t.v_bc_iss))
        .add(up_to(16), amount(t.v_iss))
        .add(up_to(16), amount(t.v_pis_iss))
        .add(up_to(16), amount(t.v_cofins_iss))
        .add(fixed(10), pgms::dashed_ymd(issue_ymd_.view()));  // dCompet: the issue date
    for (int k = 0; k < 6; ++k) w17.add(up_to(16), "");
    put(w17);
}

// ---------------------------------------------------------------- X

void TextLayoutWriter::write_transport_records() {
    put(RecordLine("X").add(fixed(1), closing_.freight_mode.view()));
    const TransportData t = read_transport(closing_.carrier.view(), type_, number_, session_);

    if (t.has_carrier) {
        const CarrierData& c = t.carrier;
        RecordLine x03("X03");
        x03.add(up_to(60), trimmed_text(c.name.view()))
            .add(up_to(14), registration(c.ie.view(), c.ie_omitted()))
            .add(up_to(60), trimmed_text(c.address_line.view().substr(0, 60)))
            .add(up_to(60), trimmed_text(c.city()))
            .add(fixed(2), foreign(c.country.view()) ? std::string_view("EX") : c.state());
        put(x03);
        // The tax id whole, leading zeros kept.
        if (c.natural_person()) put(RecordLine::single("X05", c.cpf.view()));
        else put(RecordLine::single("X04", cnpj_digits(c.cnpj.view())));
    }

    const std::string_view vehicle = closing_.vehicle.view();
    if (!blank(vehicle)) {
        const std::string_view state = transport_plate_state(vehicle);
        RecordLine x18("X18");
        x18.add(up_to(7), trimmed_text(transport_plate(vehicle)))
            .add(up_to(2), blank(state) ? std::string_view() : state)
            .add(up_to(20), trimmed_text(transport_rntc(vehicle)));
        put(x18);
    }

    for (std::size_t i = 0; i < t.volume_count; ++i) {
        const VolumeData& v = t.volumes[i];
        RecordLine x26("X26");
        x26.add(up_to(15), number_or_empty('1', v.quantity.value(), 15))
            .add(up_to(60), trimmed_text(v.species.view()))
            .add(up_to(60), trimmed_text(v.brand.view()))
            .add(up_to(60), trimmed_text(v.numbering.view()))
            .add(up_to(16), number_or_empty('4', v.net_weight.value(), 16))
            .add(up_to(16), number_or_empty('4', v.gross_weight.value(), 16));
        put(x26);
    }
}

// ---------------------------------------------------------------- Y, YA

bool TextLayoutWriter::read_installments() {
    BillingRequest request;
    request.billing_flag = params_.billing_flag.view();
    request.invoice_type = type_;
    request.invoice_number = number_;
    text_store(request.emission_dmy.bytes(), pgms::ymd_as_dmy(issue_ymd_.view()));
    text_store(request.registration_dmy.bytes(), pgms::ymd_as_dmy(closing_.registration_ymd.view()));
    // The invoice type's reduction, as the XML file's bill has it.
    request.reduction_factor = factor_;
    std::optional<BillingData> bill = read_billing(request, session_);
    if (!bill) return false;
    bill_ = *bill;
    return true;
}

void TextLayoutWriter::write_billing_records() {
    if (bill_.count == 0) return;
    put(RecordLine("Y"));
    RecordLine y02("Y02");
    y02.add(up_to(20), number_text('1', text_integer(invoice_number_digits(number_)), 20))  // nFat, nine digits
        .add(up_to(16), amount(bill_.total))
        .add(up_to(16), "")
        .add(up_to(16), amount(bill_.total));
    put(y02);
    for (std::size_t i = 0; i < bill_.count; ++i) {
        const InstallmentData& d = bill_.installments[i];
        const std::string_view due = d.due_dmy.view();
        RecordLine y07("Y07");
        y07.add(fixed(3), fmt::format("{:03}", i + 1))
            .add(fixed(10), pgms::dashed_ymd(dmy_to_ymd(due)))
            .add(up_to(16), amount(d.value.value()));
        put(y07);
    }
}

void TextLayoutWriter::write_payment_records() {
    put(RecordLine("YA").add(up_to(16), ""));  // vTroco
    const std::string_view term = closing_.payment_type.view();
    const bool no_payment = ide_.adjustment() || ide_.goods_returned() || bill_.total.is_zero();
    RecordLine ya01("YA01");
    ya01.add(up_to(1), term == "0" || term == "1" ? term : std::string_view())
        .add(fixed(2), no_payment ? "90" : "15")
        .add(up_to(60), "")
        .add(up_to(16), number_text('3', no_payment ? Decimal() : bill_.total, 16));
    put(ya01);
}

// ---------------------------------------------------------------- Z, ZA

// The text of interest to the tax authority: the fiscal observation lines
// and a line per FCP total (while the 99 lines have room), of which the
// first five lines are kept.
std::optional<std::string> TextLayoutWriter::fiscal_info() {
    std::vector<char> table;
    std::size_t count = read_observations(session_, type_, number_, "ZZ", table);
    const std::pair<std::string_view, const Decimal*> totals[] = {{"Total FCP= ", &totals_.v_fcp},
                                                                  {"Total FCPST= ", &totals_.v_fcp_st}};
    for (const auto& [label, total] : totals) {
        if (total->is_zero() || count == kMaxTextLines) continue;
        std::string text = std::string(label) + number_text('3', *total, 13);
        text.resize(kTextLineWidth, ' ');
        store_at(table, count * kTextLineWidth, text);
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
    if (!ide_.abroad()) return;
    Text<1> one("1");
    Text<2> state;
    Text<60> exporting, dispatch;
    Num<5> result;  // "00000"
    call(routines::CHK00017, one, type_, number_, state, exporting, dispatch, result, session_.company,
         session_.unit, session_.database_type, session_.env, session_.conn);
    if (!succeeded(result)) return;
    RecordLine za("ZA");
    za.add(fixed(2), state.view())
        .add(up_to(60), trimmed_text(exporting.view()))
        .add(up_to(60), trimmed_text(dispatch.view()));
    put(za);
}

}  // namespace erp::sls
