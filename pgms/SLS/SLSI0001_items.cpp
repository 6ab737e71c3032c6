// SLSI0001's item groups (SLSI0001.hpp): per item the det element with
// its product group (import declarations and their additions, the order
// reference, batches, medicine data) and the taxes frame, whose groups are
// the steps of the generator's step table; the closing steps of the
// invoice.
//
// The item frame reads, for every item, the customer's code (CHK00260 "3"),
// the item's master data (CHK00043 "2"), its batches (CHK00172 "2", only
// for an item controlled by batch), the invoice line's observation lines
// (CHK00160 "1") and its import-content record (CHK00071 "1"). Each
// routine's outputs start blank or zero, so a lookup that finds nothing
// gives blanks, never the previous item's values.
#include <algorithm>
#include <string>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_tax_groups.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/item_master_call.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00022.hpp"
#include "routines/CHK/CHK00071.hpp"
#include "routines/CHK/CHK00112.hpp"
#include "routines/CHK/CHK00118.hpp"
#include "routines/CHK/CHK00122.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00172.hpp"
#include "routines/CHK/CHK00260.hpp"
#include "runtime/call/program.hpp"

namespace erp::sls {

namespace {

constexpr std::string_view kNoGtin = "SEM GTIN";

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string_view trimmed(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

// The FCI statement's fixed texts (Latin-1).
constexpr std::string_view kFciLine1 = "Resolu\xE7\xE3o do Senado Federal n\xBA 13/12, Valor da Parcela ";
constexpr std::string_view kFciLine3Tail = ", Conte\xFA" "do de Impor";
static_assert(kFciLine1.size() == kItemTextWidth && 36 + kFciLine3Tail.size() == kItemTextWidth);

}  // namespace

void NfeXmlGenerator::write_item_group(std::size_t n) {
    ItemEntry& e = items_.item(n);
    e.v_tot_trib.set(divide(e.line_total.value() * e.tax_total_percentage.value(), Decimal(100), 2,
                            Rounding::half_away_from_zero));
    read_item_master_data(e);
    build_item_text_lines(e);
    if (destination_state_shares()) share_destination_state(e, issue_ymd_.view());

    xml_.markup("<det nItem=\"");
    xml_.markup(number_text('1', e.line_number.value(), 3));
    xml_.markup("\">");
    write_prod(e);
    write_item_taxes(n);
    perform(NfeStep::imposto_devol, n);
    perform(NfeStep::inf_ad_prod, n);
    xml_.markup("</det>");
}

void NfeXmlGenerator::read_item_master_data(const ItemEntry& e) {
    NfeSession& s = session_;
    NfeItemWork& w = item_work_;
    Text<16> product = e.product;
    Num<5> result;

    Text<1> customer_fn("3");
    Text<50> customer_code;
    Text<4> x4;
    Num<8, 7> n15;
    Num<8, 3> n11a, n11b;
    Text<16> x16;
    Num<4> n4;
    Text<1> party_type = party_.type;
    Num<5> party_code = party_.code;
    call(routines::CHK00260, customer_fn, party_type, party_code, product, customer_code, x4, n15, n11a,
         n11b, x16, n4, result, s.database_type, s.env, s.conn);

    Text<1> item_fn("2");
    pgms::ItemMasterAnswers master;
    w.gtin.clear();
    w.tax_gtin.clear();
    w.description.clear();
    w.batch_flag.clear();
    w.anvisa.clear();
    w.max_price.clear();
    result.clear();
    pgms::call_item_master({.function = item_fn, .item = product, .text_3 = master.text_3, .gtin = w.gtin,
                            .tax_gtin = w.tax_gtin, .description = w.description, .batch_control = w.batch_flag,
                            .special_detail = master.special_detail, .code_9 = w.anvisa, .amount_10 = w.max_price,
                            .amount_11 = master.amount_11, .quantity_12 = master.quantity_12,
                            .quantity_13 = master.quantity_13, .result = result,
                            .tail = pgms::DatabaseTail{arg(s.database_type), arg(s.env), arg(s.conn)}});

    if (!blank(customer_code.view())) w.product_code = customer_code;
    else w.product_code.set(e.product.view());

    if (w.batch_controlled()) {
        Text<1> fn("2");
        Num<2> line = e.line_number;
        w.batch_count.clear();
        for (InvoiceLineBatch& b : w.batches) {
            b.batch.clear();
            b.expiry.clear();
            b.manufactured.clear();
            b.quantity.clear();
        }
        ArgView table{reinterpret_cast<char*>(w.batches), sizeof w.batches};
        call(routines::CHK00172, fn, type_, number_, line, product, w.batch_count, table, s.company, s.unit,
             s.database_type, s.env, s.conn);
    }
}

void NfeXmlGenerator::build_item_text_lines(const ItemEntry& e) {
    NfeSession& s = session_;
    NfeItemWork& w = item_work_;
    Num<2> line = e.line_number;

    Text<1> fn("1");
    Num<2> count;
    for (auto& l : w.text_lines) l.clear();
    ArgView table{reinterpret_cast<char*>(w.text_lines), sizeof w.text_lines};
    call(routines::CHK00160, fn, type_, number_, line, count, table, s.company, s.unit, s.database_type,
         s.env, s.conn);
    w.text_count = count.is_numeric() ? std::min<std::size_t>(count.value().to_int64(), kMaxItemTextLines) : 0;

    Num<10, 2> imported, second;
    Num<3, 2> percent;
    Num<5> result;
    w.fci_number.clear();
    call(routines::CHK00071, fn, type_, number_, line, w.fci_number, imported, second, percent, result,
         s.company, s.unit, s.database_type, s.env, s.conn);
    if (!succeeded(result)) {
        w.fci_number.clear();
    } else {
        const std::string value = number_text('3', imported.value(), 13);
        const std::string pct = number_text('3', percent.value(), 6);
        w.append_text({kFciLine1});
        w.append_text({"Importada R$", value, ", N\xFAmero da FCI   ", "            "});
        w.append_text({w.fci_number.view(), kFciLine3Tail});
        w.append_text({"ta\xE7\xE3o ", pct, "%"});
    }

    if (w.batch_controlled() && w.batch_count.is_numeric()) {
        const std::size_t batches = std::min<std::size_t>(w.batch_count.value().to_int64(), kMaxBatches);
        for (std::size_t k = 0; k < batches; ++k) {
            const InvoiceLineBatch& b = w.batches[k];
            w.append_text({"LOTE : ", trimmed(b.batch.view()), " QTDE.: ", number_text('4', b.quantity.value(), 20)});
            w.append_text({"VALIDADE : ", pgms::slashed_dmy(b.expiry.view()), " FABRICACAO : ",
                           pgms::slashed_dmy(b.manufactured.view())});
        }
    }
    if (!e.item_fcp_rate.value().is_zero()) {
        w.append_text({"/Base FCP= ", number_text('3', e.base_icms.value(), 13), " /Perc. FCP= ",
                       number_text('3', e.item_fcp_rate.value(), 6)});
        w.append_text({"/Valor FCP= ", number_text('3', e.fcp_value.value(), 13)});
    }
    if (!e.item_fcp_st_rate.value().is_zero()) {
        w.append_text({"/Base FCPST= ", number_text('3', e.base_subst.value(), 13), " /Perc. FCPST= ",
                       number_text('3', e.item_fcp_st_rate.value(), 6)});
        w.append_text({"/Valor FCPST= ", number_text('3', e.fcp_st_value.value(), 13)});
    }
}

void NfeXmlGenerator::write_prod(ItemEntry& e) {
    const NfeItemWork& w = item_work_;
    const bool service = e.service();
    ProdWork p;
    p.c_prod.set(w.product_code.view());
    // The authorities refuse an empty cEAN: an item without GTIN says so.
    const std::string_view gtin = trimmed(w.gtin.view().substr(0, 14));
    p.c_ean.set(gtin.empty() ? kNoGtin : gtin);
    Text<55> description = blank(w.description.view()) ? e.description : w.description;
    clean_text(description.bytes());
    p.x_prod.set(description.view());
    if (service) p.ncm.set("00");
    else if (blank(e.ncm.view())) p.ncm.set("");
    else p.ncm.set(ncm_digits(e.ncm.view()));
    if (e.cest.view() != "0000000") {
        p.cest.set(e.cest.view());
        p.ind_escala.set("S");
    }
    if (!blank(e.benefit_code.view())) p.c_benef.set(e.benefit_code.view());
    if (!service && !blank(e.ex_ipi.view())) p.extipi.set(e.ex_ipi.view());
    const std::string cfop = digits_of(e.cfop.view(), 4);
    p.cfop.set(cfop);
    p.u_com.set(e.unit_fiscal_code.view());
    p.q_com.set(number_text('4', e.qty_invoiced.value(), 16));
    const Decimal unit_value = e.unit_value.value().truncated(8);
    p.v_un_com.set(number_text('5', unit_value, 20));
    p.v_prod.set(number_text('3', e.goods_value.value(), 16));
    const std::string_view tax_gtin = trimmed(w.tax_gtin.view().substr(0, 14));
    p.c_ean_trib.set(tax_gtin.empty() ? kNoGtin : tax_gtin);

    const bool exporting = pgms::export_cfop(cfop) || ide_.abroad();
    {
        Text<1> fn("3");
        Text<4> unit = exporting ? e.class_unit : e.item_unit;
        Text<80> x80;
        Text<20> x20;
        Text<6> abbreviation;
        Text<1> f1, f2, f3;
        Num<8, 3> n11;
        Num<5> result;
        NfeSession& s = session_;
        call(routines::CHK00022, fn, unit, x80, x20, abbreviation, f1, f2, f3, n11, result, s.database_type,
             s.env, s.conn);
        if (succeeded(result) && !blank(abbreviation.view())) p.u_trib.set(abbreviation.view());
        else p.u_trib.set(unit.view());
    }
    const Decimal delivered = e.qty_delivered.value();
    const Decimal taxable = exporting ? (delivered * e.conversion_factor.value()).truncated(8) : delivered;
    p.q_trib.set(number_text('4', taxable, 16));
    // A zero divisor leaves the commercial unit value.
    Decimal unit_taxable = unit_value;
    if (exporting) {
        if (!taxable.is_zero()) unit_taxable = divide(e.goods_value.value(), taxable, 8);
    } else if (e.qty_delivered.view() != e.qty_invoiced.view()) {
        if (!delivered.is_zero()) unit_taxable = divide(e.goods_value.value(), delivered, 8);
    }
    p.v_un_trib.set(number_text('5', unit_taxable, 20));
    const auto amount = [&](NfeSlot& slot, const Decimal& v) {
        if (!v.is_zero()) slot.set(number_text('3', v, 16));
    };
    amount(p.v_frete, e.freight.value());
    amount(p.v_seg, e.insurance.value());
    amount(p.v_desc, e.discount.value());
    amount(p.v_outro, e.financial_expenses.value() + e.other_expenses.value());
    p.ind_tot.set(e.ind_tot.view());
    write_prod_line(xml_, p);

    if (pgms::entry_invoice(type_.view())) {
        Text<1> fn("1");
        Num<2> line = e.line_number;
        Num<2> count;
        chk::ImportDeclarationEntry table[chk::kImportDeclarationRows];
        ArgView view{reinterpret_cast<char*>(table), sizeof table};
        NfeSession& s = session_;
        call(routines::CHK00112, fn, type_, number_, line, count, view, s.company, s.unit, s.database_type,
             s.env, s.conn);
        const std::size_t n =
            count.is_numeric() ? std::min<std::size_t>(count.value().to_int64(), chk::kImportDeclarationRows) : 0;
        if (n > 0) e.import_flag.set("S");
        for (std::size_t k = 0; k < n; ++k) write_import_declaration(e, table[k]);
    }

    write_order_reference(e);

    if (w.batch_controlled() && w.batch_count.is_numeric()) {
        const std::size_t batches = std::min<std::size_t>(w.batch_count.value().to_int64(), kMaxBatches);
        for (std::size_t k = 0; k < batches; ++k) {
            const InvoiceLineBatch& b = w.batches[k];
            RastroWork r;
            r.n_lote.set(b.batch.view());
            r.q_lote.set(number_text('4', b.quantity.value(), 12));
            r.d_fab.set(pgms::dashed_dmy(b.manufactured.view()));
            r.d_val.set(pgms::dashed_dmy(b.expiry.view()));
            write_rastro_line(xml_, r);
        }
    }
    // Vehicles "J", weapons "L", fuel "A" and RECOPI "B" write no group.
    if (e.medicine()) {
        MedWork m;
        // An 11-digit code is valid; its trailing blanks are not.
        m.c_prod_anvisa.set(trimmed(w.anvisa.view()));
        m.v_pmc.set(number_text('3', w.max_price.value(), 16));
        write_med_line(xml_, m);
    }
    xml_.markup("</prod>");
}

void NfeXmlGenerator::write_import_declaration(const ItemEntry& e, const chk::ImportDeclarationEntry& di) {
    DiWork d;
    d.n_di.set(di.number.view());
    d.d_di.set(pgms::dashed_dmy(di.date.view()));
    Text<20> place = di.clearance_place;
    clean_text(place.bytes());
    d.x_loc_desemb.set(place.view());
    d.uf_desemb.set(di.clearance_state.view());
    d.d_desemb.set(pgms::dashed_dmy(di.clearance_date.view()));
    d.tp_via_transp.set(di.transport_route.view());
    if (!di.afrmm.value().is_zero()) d.v_afrmm.set(number_text('3', di.afrmm.value(), 16));
    d.tp_intermedio.set(di.import_kind.view());
    if (di.third_party_cnpj.view().find_first_not_of("0 ") != std::string_view::npos)
        d.cnpj.set(di.third_party_cnpj.view());
    if (!blank(di.third_party_state.view())) d.uf_terceiro.set(di.third_party_state.view());
    d.c_exportador.set(std::string(di.exporter_type.view()) + std::string(di.exporter.view()));
    write_di_line(xml_, d);

    Text<1> fn("1");
    Num<2> line = e.line_number;
    Text<15> number = di.number;
    Num<2> count;
    chk::AdditionEntry table[chk::kAdditionRows];
    for (chk::AdditionEntry& a : table) {
        a.addition.clear();
        a.sequence.clear();
        a.manufacturer_type.clear();
        a.manufacturer.clear();
        a.drawback.clear();
        a.discount.clear();
    }
    ArgView view{reinterpret_cast<char*>(table), sizeof table};
    NfeSession& s = session_;
    call(routines::CHK00118, fn, type_, number_, line, number, count, view, s.company, s.unit,
         s.database_type, s.env, s.conn);
    const std::size_t n =
        std::max<std::size_t>(1, count.is_numeric() ? std::min<std::size_t>(count.value().to_int64(), chk::kAdditionRows) : 0);
    for (std::size_t k = 0; k < n; ++k) {
        const chk::AdditionEntry& a = table[k];
        AdiWork w;
        if (di.kind != "4") w.n_adicao.set(number_text('1', a.addition.value(), 3));
        w.n_seq_adic.set(number_text('1', a.sequence.value(), 5));
        w.c_fabricante.set(std::string(a.manufacturer_type.view()) + std::string(a.manufacturer.view()));
        if (!a.discount.value().is_zero()) w.v_desc_di.set(number_text('3', a.discount.value(), 16));
        if (!blank(a.drawback.view())) w.n_draw.set(a.drawback.view());
        write_adi_line(xml_, w);
    }
    xml_.markup("</DI>");
}

void NfeXmlGenerator::write_order_reference(const ItemEntry& e) {
    std::string number, item;
    if (!blank(e.afm.view())) {
        split_order_reference(e.afm.view(), number, item);
    } else if (!e.order.value().is_zero()) {
        Text<1> fn("1");
        Num<10> order = e.order;
        Text<2> order_line = e.order_line;
        Text<16> x16;
        Text<2> x2;
        Num<5> n5;
        Text<50> reference;
        Text<15> x15;
        Num<5> result;
        NfeSession& s = session_;
        call(routines::CHK00122, fn, order, order_line, x16, x2, n5, reference, x15, result, s.company,
             s.unit, s.database_type, s.env, s.conn);
        if (succeeded(result) && !blank(reference.view())) split_order_reference(reference.view(), number, item);
    }
    OrderWork o;
    if (!number.empty()) o.x_ped.set(number);
    if (!item.empty()) o.n_item_ped.set(item);
    if (!blank(item_work_.fci_number.view())) o.n_fci.set(item_work_.fci_number.view());
    write_order_line(xml_, o);
}

void NfeXmlGenerator::write_item_taxes(std::size_t n) {
    const ItemEntry& e = items_.item(n);
    xml_.markup("<imposto>");
    if (!e.v_tot_trib.value().is_zero()) xml_.element("vTotTrib", number_text('3', e.v_tot_trib.value(), 16));
    // A service (an ISS value) takes the schema's service form: IPI and
    // ISSQN in place of ICMS, IPI and II.
    if (service_form(e)) {
        for (NfeStep step : kServiceTaxSteps) perform(step, n);
        xml_.markup("</imposto>");
        return;
    }
    std::string icms;
    perform(icms_step(params_.tax_regime.view()[0], e.cst.view()), n, &icms);
    if (!blank(icms)) xml_.markup(icms);
    for (NfeStep step : kItemTaxSteps) perform(step, n);
    xml_.markup("</imposto>");
}

void NfeXmlGenerator::perform(NfeStep step, std::size_t item, std::string* icms_line) {
    const NfeStepFn& fn = steps_[static_cast<std::size_t>(step)];
    if (!fn) return;
    NfeStepContext ctx{xml_, *this, item, icms_line};
    fn(ctx);
}

void NfeXmlGenerator::write_closing_groups() {
    for (NfeStep step : kClosingSteps) perform(step, 0);
}

}  // namespace erp::sls
