// SLSP0008, the invoice lines screen: the fiscal operation code of a line
// (proposed by the sale type, read with its rule flags, refused where the
// line cannot use it), the taxes a new code no longer levies, and the
// origin and tax situation codes the line's NF-e needs.
#include "messages/0400.hpp"
#include "messages/0800.hpp"
#include "messages/1100.hpp"
#include "messages/1300.hpp"
#include "messages/1400.hpp"
#include "messages/1500.hpp"
#include "messages/2000.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/SLS/SLSP0008_screen.hpp"

#include "routines/STDR/STDR0029.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::sls::slsp0008 {

// The codes a line's NF-e needs, checked again by the save: the origin of
// the goods and the tax situations of IPI, PIS and COFINS, then the ICMS
// situation (normal regime and the Simples sublimit) or the CSOSN (Simples
// Nacional). A blank or unregistered code refuses the save, named after its
// field; nothing is written.
#define LINE_CODE(event, label, m)                                                                  \
    frame::RequiredField{event, label, offsetof(Slsp0008Block, line) + offsetof(CurrentLine, m), \
                         sizeof(CurrentLine::m)}
constexpr frame::RequiredField kLineCodes[] = {
    LINE_CODE("COD-ORIGEM", "ORIGEM", anfln_cod_orig),
    LINE_CODE("COD-SIT-TRIB-IPI", "CST IPI", anfln_cst_ipi),
    LINE_CODE("COD-SIT-TRIB-PIS", "CST PIS", anfln_cst_pis),
    LINE_CODE("COD-SIT-TRIB-COF", "CST COFINS", anfln_cst_cofins),
};
constexpr frame::RequiredField kIcmsSituation = LINE_CODE("COD-TRIBUTACAO", "CST ICMS", anfln_cod_trib);
constexpr frame::RequiredField kCsosnCode = LINE_CODE("COD-CSOSN", "CSOSN", anfln_csosn);
constexpr frame::RequiredField kSaleTypeCode = LINE_CODE("COD-VENDA-ITEM", "TP VENDA", anfln_destino);
#undef LINE_CODE

// After a new fiscal code on a new line: its ST data, rate defaults and
// flag changes.
void SLSP0008::fiscal_code_changed() {
    if (!ok() || l().anfln_cod_fiscal.view() == b_.snapshot.cod_fiscal.view()) return;
    if (!b_.new_line()) {
        // A changed line keeps its rates but takes none the new code
        // does not levy.
        b_.snapshot.cod_fiscal = l().anfln_cod_fiscal;
        drop_taxes_not_levied();
        return;
    }
    b_.snapshot.cod_fiscal = l().anfln_cod_fiscal;
    st_data();
    // The ICMS situation follows the new code as the other situations
    // do; left as the proposed code gave it, the line's NF-e would have
    // no ICMS group.
    l().anfln_cod_trib = icms_tax_code_;
    l().anfln_csosn = st_csosn_;
    sale_type_rate_defaults();
    drop_taxes_not_levied();
    rate_defaults();
    if (l().anfln_perc_subst.value().is_zero() && st_applies() && !iss_line()) {
        l().anfln_perc_subst.set(st_rate());
        b_.recompute_flag.set("S");
    }
    flag_changes();
}

// A service line taxed by the municipalities' ISS (an ISS rate, or a
// code of the services the ISS taxes, x933) bears no ICMS, IPI or
// substitution: the two taxes never fall on the same line.
bool SLSP0008::iss_line() const {
    const CurrentLine& c = l_const();
    return (c.service_line() && !c.anfln_perc_iss.value().is_zero()) ||
           c.iss_service_code();
}

// The taxes the line's fiscal code does not levy leave it, rate, base
// and value, so that the taxes worked out again follow the code's rules.
void SLSP0008::drop_taxes_not_levied() {
    CurrentLine& c = l();
    const bool iss = iss_line();
    const auto drop = [&](bool levied, auto& rate, std::initializer_list<Amount*> amounts) {
        if (levied) return;
        bool had = !rate.value().is_zero();
        rate.set(Decimal());
        for (Amount* a : amounts) {
            had = had || !a->value().is_zero();
            *a = Amount{};
        }
        if (had) b_.recompute_flag.set("S");
    };
    drop(operation_.flag(rule::kIcmsApplies) && !iss, c.anfln_perc_icms,
         {&c.anfln_base_icms, &c.anfln_valor_icms, &c.anfln_valor_icms2, &icms_own_value_});
    drop(operation_.flag(rule::kIpiApplies) && !iss, c.anfln_perc_ipi, {&c.anfln_base_ipi, &c.anfln_valor_ipi});
    drop(operation_.flag(rule::kStLevied) && !iss, c.anfln_perc_subst, {&c.anfln_base_subst, &c.anfln_valor_subst});
    drop(operation_.flag(rule::kPisApplies), c.anfln_perc_pis, {&c.anfln_base_pis, &c.anfln_valor_pis});
    drop(operation_.flag(rule::kCofinsApplies), c.anfln_perc_cofins, {&c.anfln_base_cofins, &c.anfln_valor_cofins});
}

void SLSP0008::fiscal_code_by_sale_type() {
    if (!ok()) return;
    CurrentLine& c = l();
    Text<4> normal, st;
    auto ask = [&](std::string_view fn) {
        routine(kFiscalCodeByType, code(fn), c.anfln_destino, b_.header.customer_state, sale_type_code_,
                operation_.nature, c.aitdt_procedencia, normal, st);
    };
    ask("2");
    if (!ok()) {
        set_result(0);
        ask("1");
    }
    if (ok()) {
        const bool use_st = c.item_bears_st() && st_regime() && normal.view() != st.view() &&
                            b_.customer.bears_st();
        c.anfln_cod_fiscal = use_st ? st : normal;
        fiscal_operation_read();
    }
    set_result(0);
}

// CHK00165 "1" into the operation's settings.
void SLSP0008::fiscal_operation_read() {
    if (!ok()) return;
    FiscalOperation& o = operation_;
    pgms::read_fiscal_code('1', l().anfln_cod_fiscal, o, arg(b_.result),
                           {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_});
    l().fiscal_class = o.group;
    l().fiscal_nature = o.nature;
    l().fiscal_text = o.description;
}

std::string_view SLSP0008::class_code(int n) const { return unit_record_.code_groups[n - 1].view(); }

// The fiscal code on the line read again and checked as its field is:
// false, with the refusal naming the code and what was not done ("CFOP
// 5101: Codificação Fiscal Inativa, linha não calculada"), when the line
// cannot use it.
bool SLSP0008::usable_fiscal_code(std::string_view not_done) {
    if (!ok()) return false;
    fiscal_operation_read();
    if (ok()) set_result(fiscal_code_refusal());
    if (ok()) return true;
    Num<5> number = b_.result;
    Text<62> text;
    call(routines::STDR0029, number, text);
    set_result(result_number(), "CFOP " + latin1_to_utf8(l().anfln_cod_fiscal.trimmed()) + ": " +
                                    latin1_to_utf8(text.trimmed()) + ", " + std::string(not_done));
    refusal_about(l().anfln_cod_fiscal.view());  // a refused save comes back on the CFOP
    return false;
}

// The save's check of the line's codes (the sale type, kLineCodes, the
// revision and the NCM, and the ICMS situation or CSOSN of the unit's
// regime): the first one blank or not registered refuses the save, named
// after its field.
bool SLSP0008::line_codes_registered() {
    // The sale type names a row of the destinations' register: read again
    // (not its field's whole event, which proposes rates and codes), so a
    // code its check never saw is refused here, named.
    read_sale_type();
    if (!ok()) {
        refused_check(kSaleTypeCode);
        return false;
    }
    if (recheck(kLineCodes)) return false;
    // The revision and the NCM, when typed on a new line or changed from
    // what the stored line holds.
    const bool fresh = b_.new_line();
    if (fresh || l().anfln_revisao.view() != current_row().anfln_revisao.view()) revision();
    if (ok() && (fresh || l().anfln_nbmsh.view() != current_row().anfln_nbmsh.view())) fiscal_class();
    if (!ok()) return false;
    if (!simples_regime()) return !recheck(std::span(&kIcmsSituation, 1));
    // Under the Simples Nacional every line bears a CSOSN: "000", which
    // only the normal regime carries, is none.
    if (l().without_csosn()) {
        set_result(messages::kRecordNotFound);
        refused_check(kCsosnCode);
        return false;
    }
    return !recheck(std::span(&kCsosnCode, 1));
}

// Why the line cannot use the fiscal code CHK00165 last read (a message
// number), 0 when it can: inactive (unless a stored line is being
// opened), kept from stock on an invoice or line that moves it, not of the
// invoice's direction, or not of the customer's state or country.
int SLSP0008::fiscal_code_refusal() const {
    const FiscalOperation& o = operation_;
    const char moves_stock = o.raw(rule::kMovesStock);
    if (o.is(rule::kActive, 'N') && !opening_line_) return messages::kInactiveFiscalCode;
    if (moves_stock == 'N' && b_.header.reserved()) return messages::kReservedInvoiceNeedsStockIssue;
    if (!b_.line.reservation_number.value().is_zero() && moves_stock == 'N') return messages::kReservedLineNeedsStockIssue;
    if (!b_.line.sm_number.value().is_zero() && moves_stock == 'S') return messages::kLineHasMaterialRequest;
    const std::string_view cls = o.group.view();
    auto among = [&](int a, int b, int c) { return cls == class_code(a) || cls == class_code(b) || cls == class_code(c); };
    if (b_.entry_invoice() && !among(1, 2, 3)) return messages::kFiscalCodeNotForEntries;
    if (b_.output_invoice() && !among(4, 5, 6)) return messages::kFiscalCodeNotForExits;
    auto either = [&](int a, int b) { return cls == class_code(a) || cls == class_code(b); };
    const bool same_state = b_.header.customer_state.view() == b_.company_state.view();
    const bool same_country = b_.header.customer_country.view() == b_.company_country.view();
    if (same_state && !either(1, 4)) return messages::kFiscalCodeNotInState;
    if (!same_state && same_country && !either(2, 5)) return messages::kFiscalCodeNotOutOfState;
    if (!same_country && !either(3, 6)) return messages::kFiscalCodeNotAbroad;
    return 0;
}

// "COD-FISCAL".
void SLSP0008::fiscal_code() {
    if (!ok()) return;
    b_.recompute_flag.set("N");
    fiscal_operation_read();
    if (!ok()) return;
    if (const int refusal = fiscal_code_refusal(); refusal != 0) {
        set_result(refusal);
        return name_in_message("CFOP", l().anfln_cod_fiscal.view());
    }
    fiscal_code_changed();
    if (ok() && b_.recompute_asked()) recompute_taxes();
}

// "VAL-FISCAL".
void SLSP0008::fiscal_nature_check() {
    if (ok() && operation_.nature.view() != b_.header.operation_nature.view())
        set_result(messages::kFiscalCodeNotOfNature);
}

template <std::size_t N, class F>
void SLSP0008::code_check(std::string_view path, F& field) {
    if (!ok()) return;
    Text<N> text;
    call(path, field, text, t20_, b_.result, area_->database_type, env_, conn_);
}

void SLSP0008::origin_code() { code_check<80>(kOriginCode, l().anfln_cod_orig); }

void SLSP0008::tax_code() { code_check<80>(kTaxCode, l().anfln_cod_trib); }

void SLSP0008::ipi_situation() { code_check<80>(kIpiSituation, l().anfln_cst_ipi); }

void SLSP0008::pis_situation() { code_check<100>(kPisCofinsSituation, l().anfln_cst_pis); }

void SLSP0008::cofins_situation() { code_check<100>(kPisCofinsSituation, l().anfln_cst_cofins); }

void SLSP0008::csosn() {
    if (!ok() || l().without_csosn()) return;
    short_routine(kCsosn, code("1"), l().anfln_csosn, t100_, t20_);
}

}  // namespace erp::sls::slsp0008
