// SLSP0008, the invoice lines screen: the item of a line (its registers,
// what a new line takes from them), its revision, sale type and
// application.
#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "pgms/SLS/SLSP0008_screen.hpp"
#include "pgms/common/application_call.hpp"
#include "pgms/common/item_billing_call.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/item_master_call.hpp"
#include "pgms/common/item_stock_call.hpp"

namespace erp::sls::slsp0008 {

namespace {

// The application routine's answers, the sales flag read by name.
struct SaleApplication : pgms::ApplicationAnswers {
    // The last of the closing flags: "N" when the application allows no sales.
    bool refuses_sales() const { return flags[12] == "N"; }
};

}  // namespace

// "COD-PRODUTO": the item read from its registers; a new line takes its
// unit, origin, classification, fiscal code and kind from them.
void SLSP0008::item() {
    if (!ok()) return;
    const bool new_line = b_.new_line();
    const bool typed = b_.typed_line();
    item_registers(new_line, typed);
    if (ok()) item_commercial();
    if (!ok()) return;
    item_sales_data(new_line, typed);
    line_from_item(new_line, typed);
}

// The item, its data, sales data, origin, documents, fiscal data and
// classification (refused without one).
void SLSP0008::item_registers(bool new_line, bool typed) {
    CurrentLine& c = l();
    {
        Text<16> t16a, t16b;
        Text<10> item_text10;
        Text<40> t40;
        Quantity q1, q2, q3;
        routine(kItem, code("1"), c.anfln_produto, c.aitcd_descricao, c.aitcd_unid_medida, c.aitcd_sts_docum,
                t16a, item_text10, t16b, t40, q1, q2, q3);
    }
    {
        Text<15> t15;
        Text<1> t1;
        Text<3> t3;
        Text<2> a, b, d;
        routine(kItemData, code("1"), c.anfln_produto, c.aitdt_procedencia, t15, c.default_revision, t1, t3, a, b,
                d);
    }
    if (ok())
        pgms::call_item_sales({.function = code("4"), .item = c.anfln_produto, .sales_multiple = c.sales_multiple,
                               .quantity_4 = c.item_quantity, .result = b_.result, .tail = routine_tail()});
    if (ok())
        call(kOriginCheck, code("2"), b_.origin_check_code, c.aitdt_procedencia, c.item_kind, b_.result,
             area_->database_type, env_, conn_);
    if (new_line && output_invoice() && typed)
        short_routine(kDocumentCheck, code("1"), b_.document_status_check_code, c.aitcd_sts_docum);
    {
        Num<2> n2;
        Text<11> a, b, d, e;
        Text<2> t2;
        Num<8, 7> n87;
        Num<8> n8;
        // A new line takes the item's own classification and NCM: one
        // without them is refused below, never given those of the line
        // typed before.
        if (new_line) {
            c.adcit_class_fiscal.clear();
            c.item_ncm.clear();
        }
        routine(kItemFiscal, code("1"), c.anfln_produto, n2, a, b, d, e, c.adcit_class_fiscal, t2, c.item_origin,
                n87, n8);
    }
    if (ok()) {
        pgms::ItemFiscalAnswers answers;
        pgms::ItemFiscalCall fiscal = answers.call(code("1"), c.anfln_produto, b_.result, routine_tail());
        fiscal.tax_class = c.adcit_class_fiscal;
        fiscal.ipi_rate = c.item_ipi_rate;
        fiscal.pis_rate = c.item_pis_rate;
        fiscal.cofins_rate = c.item_cofins_rate;
        fiscal.base_reduction = c.icms_reduction_code;
        fiscal.substitution = c.item_st_flag;
        fiscal.reduction_code = c.aclfi_cod_redu;
        fiscal.classification = c.item_ncm;
        fiscal.assessment = c.anfln_ind_apur;
        pgms::call_item_fiscal(fiscal);
        if (!ok()) return set_result(messages::kItemHasNoFiscalClass);
        c.item_class_fiscal = c.item_ncm;
    }
}

// CHK00073: the item's commercial data (its discount, commission and ICMS
// rate) and its sales kind.
void SLSP0008::item_commercial() {
    CurrentLine& c = l();
    pgms::ItemBillingAnswers answers;
    pgms::ItemBillingCall billing = answers.call(code("1"), c.anfln_produto, b_.result, routine_tail());
    billing.discount_rate = c.item_discount_percent;
    billing.commission_rate = c.item_commission;
    billing.icms_rate = c.item_icms_rate;
    billing.kind = item_sales_kind_;
    item_sales_kind_.clear();
    pgms::call_item_billing(billing);
}

// The commission a new typed line takes, the item's special detail and
// the customer's quantities of the item.
void SLSP0008::item_sales_data(bool new_line, bool typed) {
    CurrentLine& c = l();
    if (new_line && typed && output_invoice())
        c.anfln_comissao = b_.customer.commission.value().is_zero() ? c.item_commission : b_.customer.commission;
    c.item_det_esp.clear();
    if (ok()) {
        pgms::ItemMasterAnswers answers;
        pgms::ItemMasterCall master = answers.call(code("1"), c.anfln_produto, b_.result, routine_tail());
        master.special_detail = c.item_det_esp;
        pgms::call_item_master(master);
    }
    set_result(0);
    {
        Num<8> d1, d2;
        Text<15> s1, s2;
        Quantity q3;
        call(kItemQuantities, code("D"), c.anfln_produto, d1, d2, s1, s2, b_.customer.item_qty_d1,
             b_.customer.item_qty_d2, q3, area_->company, area_->unit, area_->database_type, env_, conn_);
        call(kItemQuantities, code("B"), c.anfln_produto, d1, d2, s1, s2, b_.customer.item_qty_b1,
             b_.customer.item_qty_b2, q3, area_->company, area_->unit, area_->database_type, env_, conn_);
        Quantity q2;
        call(kItemQuantities, code("C"), c.anfln_produto, d1, d2, s1, s2, b_.customer.item_qty_c1, q2, q3,
             area_->company, area_->unit, area_->database_type, env_, conn_);
    }
}

// What the line takes from its item: the list price of a typed line; a
// new line's revision, sale type, unit, origin, classification, fiscal
// code and tax codes, and its kind.
void SLSP0008::line_from_item(bool new_line, bool typed) {
    CurrentLine& c = l();
    if (!new_line && typed) lookup_list_price(b_.invoice_currency, b_.customer.price_list, c.anfln_data_cota);
    if (new_line && typed) {
        c.anfln_revisao = c.default_revision;
        c.anfln_destino = b_.customer.default_sale_type;
        b_.snapshot.destino = b_.customer.default_sale_type;
        read_sale_type();
    }
    if (new_line) {
        c.anfln_unid_medida = c.aitcd_unid_medida;
        c.anfln_cod_orig = c.item_origin;
        c.anfln_nbmsh = c.item_ncm;
        c.anfln_det_esp = c.item_det_esp;
        fiscal_code_by_sale_type();
        st_data();
        c.anfln_cod_trib = icms_tax_code_;
        c.anfln_csosn = st_csosn_;
        keep_operation_copies();
    }
    sn_icms_rate();
    if (new_line) {
        if (c.freight_item() || c.insurance_item() || c.other_charges_item())
            c.anfln_tipo_linha.set("O");
        // An item whose sales data make it a service is billed on a
        // service line (ISS in place of ICMS); another item typed over
        // it makes the line a product line again.
        else if (service_item())
            c.anfln_tipo_linha.set("S");
        else
            c.anfln_tipo_linha.set("P");
        line_type_text();
    }
}

// "REV-PRODUTO": the revision is one the item's revisions hold; a refusal
// names the revision ("REVISÃO ZZ: Código ou Tabela de Códigos de Revisão
// não cadastrada").
void SLSP0008::revision() {
    if (!ok()) return;
    if (!l().made_item() && l().anfln_revisao.trimmed().empty()) return;
    Num<8> a, b;
    Text<15> c, d;
    Text<80> e;
    routine(kRevision, code("6"), l().anfln_produto, l().anfln_revisao, a, c, b, d, e);
    if (!ok()) name_in_message("REVISÃO", l().anfln_revisao.view());
}

// "CLASS-FISCAL": an NCM typed on the line is a fiscal classification of
// the company and unit (GRLACLFI, through CHK00025 "1" without an item); a
// blank one is the item's, which the save puts on the line.
void SLSP0008::fiscal_class() {
    if (!ok() || l().anfln_nbmsh.trimmed().empty()) return;
    Text<16> no_item;
    pgms::ItemFiscalAnswers answers;
    pgms::ItemFiscalCall fiscal = answers.call(code("1"), no_item, b_.result, routine_tail());
    fiscal.tax_class = l().anfln_nbmsh;
    pgms::call_item_fiscal(fiscal);
    if (ok()) return;
    set_result(messages::kFiscalClassNotFound);
    name_in_message("NCM", l().anfln_nbmsh.view());
}

// CHK00048: the sale type's short text and its financial-expense flag.
void SLSP0008::read_sale_type() {
    if (!ok()) return;
    short_routine(kSaleType, code("1"), l().anfln_destino, t80_, l().atpve_abreviada, l().sale_type_dspfin);
}

// "COD-VENDA-ITEM".
void SLSP0008::sale_type() {
    if (!ok()) return;
    b_.recompute_flag.set("N");
    read_sale_type();
    if (!ok()) return;
    CurrentLine& c = l();
    if (b_.new_line() && c.anfln_destino.view() != b_.snapshot.destino.view()) {
        b_.snapshot.destino = c.anfln_destino;
        sale_type_rate_defaults();
        fiscal_code_by_sale_type();
    }
    fiscal_code_changed();
    if (ok() && b_.recompute_asked()) recompute_taxes();
}

// "VAL-COD-VENDA".
void SLSP0008::sale_type_check() {
    if (!ok() || l().anfln_destino.view() == b_.snapshot.destino2.view()) return;
    b_.snapshot.destino2 = l().anfln_destino;
    routine(kNatureAndType, code("1"), b_.header.operation_nature, l().anfln_destino, sale_type_code_);
}

// "APLICACAO".
void SLSP0008::application() {
    if (!ok()) return;
    SaleApplication answers;
    pgms::call_application(answers.call(code("1"), l().anfln_aplicacao, b_.result, routine_tail()));
    if (ok() && answers.refuses_sales()) set_result(messages::kApplicationRefusesSales);
}

}  // namespace erp::sls::slsp0008
