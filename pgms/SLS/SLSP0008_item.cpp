// SLSP0008, the invoice lines screen: the item of a line (its registers,
// what a new line takes from them), its revision, sale type and
// application.
#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "pgms/SLS/SLSP0008_screen.hpp"

namespace erp::sls::slsp0008 {

namespace {

// The application routine's last thirteen one-character outputs.
struct ApplicationTailFlags : RecordBytes<ApplicationTailFlags> {
    Text<1> others[12];
    Text<1> sale;  // "N" when the application allows no sales

    bool refuses_sales() const { return sale == "N"; }
};
static_assert(sizeof(ApplicationTailFlags) == 13);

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
    routine(kItemSales, code("4"), c.anfln_produto, c.sales_multiple, c.item_quantity);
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
        Text<40> t40;
        Text<4> t4;
        Text<1> t1;
        Num<7> n7;
        Text<3> t3;
        Num<2> n2;
        Num<4> n4;
        routine(kClassification, code("1"), c.anfln_produto, c.adcit_class_fiscal, t40, c.item_ipi_rate,
                c.item_pis_rate, c.item_cofins_rate, t4, c.icms_reduction_code, c.item_st_flag, c.aclfi_cod_redu,
                t1, c.item_ncm, n7, t3, n2, n4, c.anfln_ind_apur);
        if (!ok()) return set_result(messages::kItemHasNoFiscalClass);
        c.item_class_fiscal = c.item_ncm;
    }
}

// CHK00073: the item's commercial data (its discount, commission and ICMS
// rate) and its sales kind.
void SLSP0008::item_commercial() {
    CurrentLine& c = l();
    Text<4> t4;
    Num<4> n4;
    Text<1> t1, t1b, origin;
    Rate p1, p2;
    Num<8> n8;
    std::array<Text<11>, 10> texts;
    Text<2> sale;
    Text<3> t3;
    Quantity q1, q2, q3;
    std::vector<ArgView> a{arg(code("1")), arg(c.anfln_produto), arg(t4), arg(n4), arg(t1),
                           arg(c.item_discount_percent), arg(c.item_commission), arg(c.item_icms_rate),
                           arg(p1), arg(p2), arg(t1b), arg(n8)};
    for (auto& t : texts) a.push_back(arg(t));
    for (const ArgView v : {arg(origin), arg(sale), arg(item_sales_kind_), arg(t3), arg(q1), arg(q2), arg(q3), arg(b_.result),
                            arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
        a.push_back(v);
    item_sales_kind_.clear();
    Registry::instance().call(kItemCommercial, Args(a.data(), a.size()));
}

// The commission a new typed line takes, the item's special detail and
// the customer's quantities of the item.
void SLSP0008::item_sales_data(bool new_line, bool typed) {
    CurrentLine& c = l();
    if (new_line && typed && output_invoice())
        c.anfln_comissao = b_.customer.commission.value().is_zero() ? c.item_commission : b_.customer.commission;
    c.item_det_esp.clear();
    {
        Text<10> t10;
        Text<16> a, b;
        Text<55> t55;
        Text<1> t1;
        Text<13> t13;
        Amount m1, m2;
        Quantity q1, q2;
        routine(kItemDetail, code("1"), c.anfln_produto, t10, a, b, t55, t1, c.item_det_esp, t13, m1, m2, q1, q2);
        set_result(0);
    }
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
    Text<15> none;
    Text<40> t40;
    Rate r1, r2, r3;
    Text<4> t4;
    Text<1> a, b, t1;
    Text<2> t2;
    Num<7> n7;
    Text<3> t3;
    Num<2> n2;
    Num<4> n4;
    Text<1> t1b;
    routine(kClassification, code("1"), no_item, l().anfln_nbmsh, t40, r1, r2, r3, t4, a, b, t2, t1, none, n7, t3,
            n2, n4, t1b);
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
    Text<55> t55;
    Text<2> t2, t2b, t2c;
    Num<8> d1, d2, d3, d4;
    Text<15> t15, t15b;
    Text<17> flags;  // the one-character outputs, in their order
    Num<5> n5;
    Text<20> t20;
    Text<3> t3;
    std::vector<ArgView> a{arg(code("1")), arg(l().anfln_aplicacao), arg(t55), arg(t2), arg(d1), arg(d2),
                           arg(d3), arg(d4), arg(t15)};
    for (int i = 0; i < 4; ++i) a.push_back(ArgView{flags.data() + i, 1});
    for (const ArgView v : {arg(n5), arg(t2b), arg(t2c), arg(t20), ArgView{flags.data() + 4, 1}, arg(t3),
                            arg(t15b)})
        a.push_back(v);
    ApplicationTailFlags tail_flags;
    for (std::size_t i = 0; i < tail_flags.size(); ++i) a.push_back(ArgView{tail_flags.data() + i, 1});
    for (const ArgView v : {arg(b_.result), arg(area_->company), arg(area_->unit), arg(area_->database_type),
                            env_, conn_})
        a.push_back(v);
    Registry::instance().call(kApplication, Args(a.data(), a.size()));
    if (ok() && tail_flags.refuses_sales()) set_result(messages::kApplicationRefusesSales);
}

}  // namespace erp::sls::slsp0008
