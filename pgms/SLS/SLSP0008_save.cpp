// SLSP0008, the invoice lines screen: the save of a line. The line writer
// and the totals writer run in the save bracket: either both stand or
// nothing does, and a failure leaves the screen as it was before the save
// with the failure shown. Writes go only to the invoice whose "NUMERO-NFF"
// answered "00000" and whose lines were loaded whole; a new line only
// after its "LINHA-NFF" answered "00000", a delete only after "EXCLUIR"
// did.
#include "messages/0300.hpp"
#include "messages/1500.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/SLS/SLSP0008_screen.hpp"

#include <string>
#include <tuple>

#include "pgms/frame/save_bracket.hpp"

namespace erp::sls::slsp0008 {

// "EXCLUIR".
void SLSP0008::delete_asked() {
    if (!ok()) return;
    accepted_delete_ = 0;
    if (b_.header.reserved()) return set_result(messages::kReservedInvoiceCannotDelete);
    for (int i = 1; i <= 5 && ok(); ++i) {
        Num<3> counter;
        counter.set(Decimal(i));
        routine(kDeleteCheck, counter, b_.invoice_type, b_.invoice_number, l().anfln_linha_nota);
    }
    if (ok() && current_row().loaded() &&
        l().anfln_linha_nota.value() == b_.current_line.value())
        accepted_delete_ = static_cast<int>(l().anfln_linha_nota.value().to_int64());
}

// The number of the sales-order line's observation lines a new line takes.
void SLSP0008::observation_share() {
    CurrentLine& c = l();
    const Decimal n = b_.order_observation_count.value();
    if (!b_.copies_order_observations() || c.anfln_pedido.value().is_zero() ||
        c.other_line() || n.is_zero())
        return;
    if (b_.observations_apart()) {
        const Decimal taken = b_.totals.observation_count.value();
        b_.observation_count.set(taken + n <= Decimal(99) ? n : Decimal(99) - taken);
    } else {
        const Decimal used = b_.used_lines.value(), limit = b_.line_limit.value();
        b_.observation_count.set(used + n <= limit ? n : (limit > used ? limit - used : Decimal(0)));
    }
}

// Whether the screen may write the current line in its mode; a refusal
// is left in RESULT-CODE.
bool SLSP0008::may_write(char mode) {
    if (held_key_.empty() || held_key_ != key() || !lines_loaded_) {
        set_result(refusal_ != 0 ? refusal_ : messages::kInvoiceNotFound);
        return false;
    }
    const int line = static_cast<int>(l().anfln_linha_nota.value().to_int64());
    const bool ready = mode == 'I' ? accepted_new_line_ != 0 && accepted_new_line_ == line
                     : mode == 'E' ? accepted_delete_ != 0 && accepted_delete_ == line
                                   : current_row().loaded();
    if (!ready || line != b_.current_line.value().to_int64()) {
        set_result(messages::kRecordNotFound);
        return false;
    }
    return true;
}

// P "WIN-SLSP0008": the current line written with the header totals, in
// one transaction; on a failure the screen is put back as it was.
void SLSP0008::save_line() {
    b_.field_markers.clear();
    const char mode = mode_char();
    if (mode != 'I' && mode != 'A' && mode != 'E') return;
    if (!ok()) return;
    if (!may_write(mode)) return;
    const std::string line_words = "LINHA " + std::string(l().anfln_linha_nota.view()) + " DA NOTA FISCAL " +
                                   std::string(b_.invoice_type.view()) + " " +
                                   std::string(b_.invoice_number.view());
    // A line's delete is asked once; declined, the line stays as shown.
    if (mode == 'E' && !confirm_delete(frame::unconfirmed_words(line_words, "A"))) return;
    if (mode != 'E') {
        // The code may have been proposed (by the sale type) rather than
        // typed: it is checked here as its own field check does, and so
        // are the origin and tax situations the line's NF-e needs.
        if (!usable_fiscal_code("linha não gravada")) return;
        if (!line_codes_registered()) return;
    }
    int failed = 0;
    const bool stored = frame::save_or_restore(context(), std::tie(b_), [&] {
        if (mode != 'E') write_time_fields();
        if (mode == 'I') observation_share();
        if (mode == 'A') {
            l().anfln_nbmsh = l().item_ncm.trimmed().empty() ? l().anfln_nbmsh : l().item_ncm;
            l().anfln_det_esp = l().item_det_esp;
        }
        const int rc = mode == 'I' ? insert_writer() : mode == 'A' ? update_writer() : delete_writer();
        if (rc != 0) return failed = rc;
        update_header_totals(mode);
        const int totals = totals_writer();
        if (totals != 0) return failed = totals;
        const int bill = bill_writer();
        if (bill != 0) return failed = bill;
        return 0;
    });
    if (!stored) {
        set_result(messages::kRecordNotFound);
        return;
    }
    update_line_table(mode);
    accepted_new_line_ = 0;
    accepted_delete_ = 0;
    if (mode == 'E') say(frame::saved_words(line_words, mode, "A"));
}

// The three totals of "O" lines by the item code's beginning.
Amount& SLSP0008::other_total_for() {
    LinesInvoiceTotals& t = b_.totals;
    if (l().freight_item()) return t.freight_total;
    if (l().insurance_item()) return t.insurance_total;
    return t.other_total;
}

void SLSP0008::update_header_totals(char mode) {
    CurrentLine& c = l();
    LinesInvoiceTotals& t = b_.totals;
    LinesInvoiceHeader& h = b_.header;
    const LineSnapshot& s = b_.snapshot;
    if (mode == 'I' || mode == 'A') {
        if (c.service_line())
            count_up(t.service_count);
        else if (c.product_line())
            count_up(t.line_count);
        else {
            Amount& total = other_total_for();
            total.set(total.value() + c.anfln_valor_entr.value());
        }
    }
    if (mode == 'A' || mode == 'E') {
        if (s.service_line())
            count_down(t.service_count);
        else if (s.product_line())
            count_down(t.line_count);
        else {
            Amount& total = other_total_for();
            total.set(total.value() - s.valor_entr.value());
        }
    }
    t.lines_value_total.set(t.lines_value_total.value() + t.suframa_value.value());
    if (mode == 'I' || mode == 'A') {
        t.icms_base_total.set(t.icms_base_total.value() + c.anfln_base_icms.value());
        t.lines_value_total.set(t.lines_value_total.value() + c.anfln_valor_linha.value());
    }
    if (mode == 'A' || mode == 'E') {
        t.icms_base_total.set(t.icms_base_total.value() - s.base_icms.value());
        t.lines_value_total.set(t.lines_value_total.value() - s.valor_linha.value());
    }
    if (!h.suframa_percent.value().is_zero()) {
        t.suframa_base = t.icms_base_total;
        t.suframa_value.set(pct(t.suframa_base.value(), h.suframa_percent.value()));
    } else {
        t.suframa_base = Amount{};
        t.suframa_value = Amount{};
    }
    if (!h.suframa_registration.trimmed().empty() && h.grants_suframa() &&
        !b_.customer.interstate_icms_rate.value().is_zero() && !t.icms_base_total.value().is_zero() &&
        h.suframa_percent.value().is_zero()) {
        h.suframa_percent.set(b_.customer.interstate_icms_rate.value());
        t.suframa_base = t.icms_base_total;
        t.suframa_value.set(pct(t.suframa_base.value(), h.suframa_percent.value()));
    }
    t.lines_value_total.set(t.lines_value_total.value() - t.suframa_value.value());
    const std::int64_t obs = b_.observation_count.value().to_int64();
    if (mode == 'I' && !c.other_line())
        t.observation_count.set(std::min<std::int64_t>(t.observation_count.value().to_int64() + obs, 99));
    if (mode == 'E' && !s.other_line())
        t.observation_count.set(std::max<std::int64_t>(t.observation_count.value().to_int64() - obs, 0));
    if (ok()) {
        Decimal used = t.line_count.value() + t.service_count.value();
        if (b_.observations_among_lines()) used += t.observation_count.value();
        b_.used_lines.set(used);
    }
    h.irrf_percent = Rate{};
    t.irrf_base = Amount{};
    t.irrf_value = Amount{};
    t.pis_withheld = Amount{};
    t.cofins_withheld = Amount{};
    t.iss_withheld = Amount{};
}

}  // namespace erp::sls::slsp0008
