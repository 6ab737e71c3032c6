// SLSI0007, the invoice proof print: the products with their imported share
// and observations, the services, and the totals their rows add up.
#include "pgms/SLS/SLSI0007_run.hpp"
#include "pgms/common/invoice_codes.hpp"

namespace erp::sls::slsi0007 {

namespace {

// Products block.
constexpr Caption kProductTitle[] = {{59, "DADOS DO PRODUTO"}};
constexpr Caption kProductCaptions1[] = {{1, "LN"},          {4, "COD. PRODUTO"},       {21, "CF"},
                                         {40, "COFI"},       {45, "CFOP"},              {54, "ST"},
                                         {58, "U/M"},        {65, "QUANTIDADE"},        {76, "V.UNITARIO"},
                                         {88, "VALOR TOTAL"}, {100, "----- ICMS -----"}, {117, "----- IPI ------"}};
constexpr Caption kProductCaptions2[] = {
    {21, "DESCRICAO/OBSERVACAO"}, {77, "APLICACAO"}, {93, "AFM"}, {109, "PEDIDO/LN/ET"}};
constexpr Cell kProductLineA[] = {
    {1, LINHA_NOTA},
    {4, PRODUTO},
    {21, CLFI_COD_REDU},
    {23, kColumnCount, {}, "-"},
    {24, NBMSH},
    {40, COD_FISCAL},
    {45, COFI_NAT_OPER_RED},
    {54, COD_ORIG},
    {55, COD_TRIB},
    {58, UNID_MEDIDA},
    {63, QTD_IMP, "ZZZZZZZ9,999"},
    {76, VALOR_UNIT, "ZZZZZZ9,99"},
    {87, VALOR_ENTR, "ZZZZZZZZ9,99"},
    {100, PERC_ICMS, "Z9,99"},
    {106, VALOR_ICMS, "ZZZZZZ9,99"},
    {117, PERC_IPI, "Z9,99"},
    {123, VALOR_IPI, "ZZZZZZ9,99"},
};
constexpr Cell kProductLineB[] = {{21, ITEM_DESCRICAO}, {77, APLICACAO}, {93, AFM}};
constexpr Cell kOrderCells[] = {{119, kColumnCount, {}, "/"}, {120, LINHA_PED}, {122, kColumnCount, {}, "/"},
                                {123, ENTRE_PED}};
// A Simples Nacional line's situation on line B, columns 4-19 (the CSOSN
// holds three digits).
constexpr std::string_view kCsosnLabel = "CSOSN ";
constexpr Caption kShareCaptions[] = {{21, "VALOR DA PARCELA IMPORTADA"}, {63, " %CI "}, {74, " CODIGO FCI "}};
constexpr std::string_view kObservationLabel = "OBSERVACAO: ";

// Services block.
constexpr Caption kServiceTitle[] = {{57, "PRESTACAO DE SERVICOS"}};
constexpr Caption kServiceCaptions[] = {{1, "INSCRICAO MUNICIPAL"}, {23, "TOTAL DOS SERVICOS"}, {49, "BASE ISSQN"},
                                        {62, "ALIQ."},              {74, "VALOR ISSQN"}};

}  // namespace

void SLSI0007::product_captions() {
    write_dashes();
    write(kProductTitle);
    write_dashes();
    write(kProductCaptions1);
    write(kProductCaptions2);
}

void SLSI0007::products_block() {
    checked(report_->page_check());
    product_captions();
    row_loop();
    // The invoice's own observations.
    read_observations("00");
    const std::size_t count = observation_count();
    if (count == 0) return;
    label_ = kObservationLabel;
    for (std::size_t n = 1; n <= count && n <= kObservationEntries; ++n) observation_line(n);
}

void SLSI0007::row_loop() {
    while (!end_of_data_ && text(NUM_NOTA) == key_number_.view() && text(TIPO_NOTA) == key_type_.view()) {
        handle_row();
        fetch();
    }
}

SLSI0007::RowClass SLSI0007::row_class() const {
    const std::string_view kind = text(TIPO_LINHA), item = text(PRODUTO);
    if (pgms::goods_line(kind)) return RowClass::Product;
    if (pgms::service_line(kind)) return RowClass::Service;
    if (!pgms::other_line(kind)) return RowClass::Ignored;
    if (pgms::freight_charge(item)) return RowClass::Freight;
    if (pgms::insurance_charge(item)) return RowClass::Insurance;
    return RowClass::Other;
}

void SLSI0007::keep_iss_rate() {
    if (totals_.iss_rate.value().is_zero() && !value(PERC_ISS).is_zero()) totals_.iss_rate.set(value(PERC_ISS));
}

void SLSI0007::add_tax_amounts() {
    add(totals_.icms_base, value(BASE_ICMS));
    add(totals_.iss_base, value(BASE_ISS));
    add(totals_.st_base, value(BASE_SUBST));
    add(totals_.ipi, value(VALOR_IPI));
    add(totals_.icms, value(VALOR_ICMS));
    add(totals_.iss, value(VALOR_ISS));
    add(totals_.discount, value(VALOR_DSC));
    add(totals_.st, value(VALOR_SUBST));
    add(totals_.other, value(VALOR_DSPFIN));
}

// The current row's amounts as its invoice's figures state them.
void SLSI0007::apply_figures() {
    const pgms::LineFigures* f = figures_ ? figures_->line(text(LINHA_NOTA)) : nullptr;
    if (f == nullptr) return;
    values_[VALOR_ENTR] = f->goods;
    values_[BASE_ICMS] = f->icms_base;
    // A deferred line states the rate its NF-e item has.
    values_[PERC_ICMS] = f->deferred_rate.is_zero() ? f->icms_own_rate : f->deferred_rate;
    values_[VALOR_ICMS] = f->icms_own;
    values_[VALOR_IPI] = f->ipi;
    values_[BASE_SUBST] = f->st_charged.is_zero() ? Decimal() : f->st_base;
    values_[VALOR_SUBST] = f->st_charged;
    values_[VALOR_DSC] = f->discount;
    values_[VALOR_DSPFIN] = f->other_expenses;
    values_[VALOR_FRETE] = f->freight;
    values_[VALOR_SEGURO] = f->insurance;
    values_[VALOR_LINHA] = f->accounting;
    if (!figures_->factor.is_zero() && !value(QTD_IMP).is_zero())
        values_[VALOR_UNIT] = moved(divide(f->goods, value(QTD_IMP), 9), kColumns[VALOR_UNIT]);
}

void SLSI0007::handle_row() {
    apply_figures();
    switch (row_class()) {
        case RowClass::Product:
            product_line();
            add(totals_.freight, value(VALOR_FRETE));
            add(totals_.insurance, value(VALOR_SEGURO));
            imported_share_line();
            line_observations(true);
            break;
        case RowClass::Service:
            keep_iss_rate();
            if (services_count_ < kServiceEntries)
                services_[services_count_++] = std::string(text(ITEM_DESCRICAO));
            add(totals_.services, value(VALOR_ENTR));
            add_tax_amounts();
            add(totals_.freight, value(VALOR_FRETE));
            add(totals_.insurance, value(VALOR_SEGURO));
            line_observations(false);
            break;
        case RowClass::Freight:
            keep_iss_rate();
            add_tax_amounts();
            add(totals_.freight, value(VALOR_ENTR));
            break;
        case RowClass::Insurance:
            keep_iss_rate();
            add_tax_amounts();
            add(totals_.insurance, value(VALOR_ENTR));
            break;
        case RowClass::Other:
            add(totals_.other, value(VALOR_ENTR));
            break;
        case RowClass::Ignored:
            break;
    }
}

void SLSI0007::product_line() {
    keep_iss_rate();
    std::string a = cells(kWidth, kProductLineA);
    std::string b = cells(125, kProductLineB);
    // A Simples Nacional line: its NF-e item states the CSOSN, not the
    // stored tax situation. Three digits do not fit the two columns of
    // the situation without running into the unit, so line A keeps the
    // origin alone and line B states the CSOSN whole under the product
    // code, where the form has room.
    const pgms::LineFigures* f = figures_ ? figures_->line(text(LINHA_NOTA)) : nullptr;
    if (f && pgms::simples_line(f->csosn)) {
        pgms::place_at(a, 55, "  ");
        pgms::place_at(b, 4, kCsosnLabel);
        pgms::place_at(b, 4 + kCsosnLabel.size(), f->csosn);
    }
    add(totals_.products, value(VALOR_ENTR));
    add_tax_amounts();
    const std::string order = edit(value_of_digits(PEDIDO), "9999999999", {.blank_when_zero = true});
    pgms::place_at(b, 109, order);
    if (!value_of_digits(PEDIDO).is_zero()) place_cells(b, kOrderCells);
    if (page_check()) product_captions();
    write(a);
    write(b);
}

void SLSI0007::imported_share_line() {
    Text<1> code("1");
    Num<2> line_number;
    line_number.set(value_of_digits(LINHA_NOTA));
    Text<36> fci;
    Num<10, 2> share, outgoing;
    Num<3, 2> percent;
    call(routines::CHK00071, code, key_type_, key_number_, line_number, fci, share, outgoing, percent,
         run_->result_code(), run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
    if (!run_->result_is(0)) {
        reset_result();
        return;
    }
    std::string line = caption_line(kShareCaptions);
    line.resize(121);
    pgms::place_at(line, 48, money(share.value()));
    pgms::place_at(line, 68, edit(percent.value(), "ZZ9,99"));
    pgms::place_at(line, 86, fci.view());
    write(line);
}

void SLSI0007::read_observations(std::string_view line) {
    Text<1> code("1");
    Text<2> invoice_line(line);
    call(routines::CHK00160, code, key_type_, key_number_, invoice_line, observation_count_, observations_,
         run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
}

std::size_t SLSI0007::observation_count() const {
    return all_digits(observation_count_.view())
               ? static_cast<std::size_t>(observation_count_.value().to_int64())
               : 0;
}

std::string_view SLSI0007::observation(std::size_t n) const {
    return observations_.view().substr((n - 1) * kObservationWidth, kObservationWidth);
}

void SLSI0007::line_observations(bool product) {
    read_observations(text(LINHA_NOTA));
    const std::size_t count = observation_count();
    if (count == 0) return;
    if (product) {
        label_.clear();
        for (std::size_t n = 1; n <= count && n <= kObservationEntries; ++n) observation_line(n);
        return;
    }
    for (std::size_t n = 1; n <= count && n <= kObservationEntries && services_count_ < kServiceEntries; ++n)
        services_[services_count_++] = std::string(observation(n));
}

void SLSI0007::observation_line(std::size_t n) {
    if (page_check()) product_captions();
    std::string line(75, ' ');
    pgms::place_at(line, 9, label_);
    pgms::place_at(line, 21, observation(n));
    write(line);
    label_.clear();
}

void SLSI0007::services_block() {
    if (totals_.services.value().is_zero() && services_count_ == 0) return;
    std::string values(84, ' ');
    pgms::place_at(values, 1, insc_mun_);
    pgms::place_at(values, 26, money(totals_.services.value()));
    pgms::place_at(values, 44, money(totals_.iss_base.value()));
    pgms::place_at(values, 62, edit(totals_.iss_rate.value(), "Z9,99"));
    pgms::place_at(values, 67, "%");
    pgms::place_at(values, 70, money(totals_.iss.value()));
    checked(report_->page_check());
    const auto title = [this] {
        write_dashes();
        write(kServiceTitle);
        write_dashes();
    };
    title();
    write(kServiceCaptions);
    write(values);
    pair_lines(
        services_count_,
        [this](std::size_t n) -> std::string_view {
            return n <= services_count_ ? std::string_view(services_[n - 1]) : std::string_view();
        },
        title);
}

}  // namespace erp::sls::slsi0007
