// SLSI0007, the invoice proof print: the closing blocks, the tax totals with
// the carrier, the volumes (CHK00161) and the additional information.
#include "pgms/SLS/SLSI0007_run.hpp"
#include "pgms/SLS/transport_note.hpp"

namespace erp::sls::slsi0007 {

namespace {

// Tax totals and carrier block.
constexpr Caption kTaxTitle[] = {{58, "CALCULO DO IMPOSTO"}};
constexpr Caption kTaxCaptions1[] = {{7, "BASE ICMS"},       {24, "VALOR ICMS"},      {40, "BASE ICMS ST"},
                                     {57, "VALOR ICMS ST"},  {98, "VALOR DESCONTO"},  {115, "TOTAL DOS PRODUTOS"}};
constexpr Caption kTaxCaptions2[] = {{5, "VALOR FRETE"},      {22, "VALOR SEGURO"}, {37, "OUTRAS DESPESAS"},
                                     {55, "VALOR TOTAL IPI"}, {75, "BASE SUFRAMA"}, {89, "ALIQ."},
                                     {99, "VALOR SUFRAMA"},   {120, "TOTAL DA NOTA"}};
constexpr Cell kSuframaCells[] = {{72, BASE_SUF, "ZZZZ.ZZZ.ZZ9,99"}, {89, PERC_SUF, "Z9,99"},
                                  {94, kColumnCount, {}, "%"},       {97, VALOR_SUF, "ZZZZ.ZZZ.ZZ9,99"},
                                  {118, TOT_NOTA, "ZZZZ.ZZZ.ZZ9,99"}};
constexpr Caption kCarrierTitle[] = {{50, "TRANSPORTADOR/VOLUMES TRANSPORTADOS"}};
constexpr Caption kCarrierCaptions1[] = {
    {1, "RAZAO SOCIAL"}, {57, "CODIGO"}, {65, "VIA TRNS."}, {90, "FRETE"}, {115, "CNPJ/CPF"}};
constexpr Cell kCarrierCells[] = {{57, kColumnCount, {}, "T"}, {58, TRANSP},          {65, VIA_TRNS},
                                  {67, kColumnCount, {}, "-"}, {68, CTRN_ABREVIADA}, {90, COND_ENTR_NF}};
constexpr Caption kCarrierCaptions2[] = {{1, "ENDERECO"}, {81, "MUNICIPIO"}, {112, "UF"}, {115, "INSCR.ESTADUAL"}};
constexpr Caption kCarrierCaptions3[] = {
    {1, "OBSERVACAO DE FRETE"}, {47, "PLACA"}, {56, "UF"}, {60, "REDESPACHO"}};
constexpr Cell kFreightCells[] = {{60, kColumnCount, {}, "T"}, {61, REDESPACHO}, {66, kColumnCount, {}, "-"}};

// Volumes block.
constexpr Caption kVolumeCaptions[] = {{3, "QTD."},    {14, "ESPECIE"},    {48, "MARCA"},
                                       {71, "NUMERO"}, {91, "PESO BRUTO"}, {112, "PESO LIQUIDO"}};

// Additional information block.
constexpr Caption kAdditionalTitle[] = {{1, "INFORMACOES ADICIONAIS"}};

}  // namespace

// What the closing blocks take from the invoice's first row.
void SLSI0007::fill_closing() {
    insc_mun_ = text(INSC_MUN);
    suframa_.assign(kWidth, ' ');
    place_cells(suframa_, kSuframaCells);

    carrier_ = cells(kWidth, kCarrierCells);
    // Without a carrier the code column stays blank, not "T00000".
    if (no_partner(text(TRANSP))) pgms::place_at(carrier_, 57, "      ");
    // The freight condition as the invoice prints it, with its name:
    // "0-CIF" rather than a bare "0".
    pgms::place_at(carrier_, 90, freight_condition_text());
    carrier_address_.assign(kWidth, ' ');
    if (!no_partner(text(TRANSP))) read_carrier();

    freight_.assign(kWidth, ' ');
    const std::string_view remark = text(OBS_TRNS);
    pgms::place_at(freight_, 1, transport_remark(remark));
    pgms::place_at(freight_, 47, transport_plate_column(remark));
    pgms::place_at(freight_, 56, transport_plate_state(remark));
    // Without a redispatch carrier its columns stay blank, not "T00000-".
    if (!no_partner(text(REDESPACHO))) {
        place_cells(freight_, kFreightCells);
        pgms::place_at(freight_, 67, partner_names("T", REDESPACHO).name.view());
    }

    Text<1> code("1"), flag;
    Text<1> type(text(TIPO_NOTA));
    Text<10> number(text(NUM_NOTA));
    Num<5> result;
    ArgView table{reinterpret_cast<char*>(volumes_.data()), sizeof volumes_};
    call(routines::CHK00161, code, type, number, table, volume_count_, flag, result, run_->company(),
         run_->unit(), run_->database_type(), run_->env(), run_->conn());
}

// The freight condition's printed code and its abbreviation from the
// register of delivery conditions, "0-CIF"; the code alone when the
// condition has no abbreviation, blank when it has neither.
std::string SLSI0007::freight_condition_text() const {
    const std::string code = trimmed(text(COND_ENTR_NF));
    Text<20> name;
    db::SqlBuilder sql;
    sql << "SELECT ABREV_COND_ENTREGA FROM GRLACETR WHERE COND_ENTR_VENDA = ";
    sql.text(text(FRETE));
    db::read_one(ctx_, sql, {db::text(name)});
    const std::string abbreviation = trimmed(name.view());
    if (abbreviation.empty()) return code;
    return code.empty() ? abbreviation : code + "-" + abbreviation;
}

std::string SLSI0007::trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

void SLSI0007::read_carrier() {
    Text<1> partner_type("T");
    Num<5> number;
    number.set(value_of_digits(TRANSP));
    pgms::PartnerData c;
    pgms::read_partner(partner_type, number, c, pgms::as<Num<5>>(run_->result_code()),
                       {arg(run_->database_type()), arg(run_->env()), arg(run_->conn())});
    reset_result();
    pgms::place_at(carrier_, 1, c.name.view());
    pgms::place_at(carrier_address_, 81, c.city.view());
    pgms::place_at(carrier_address_, 112, c.state.view());
    pgms::place_at(carrier_address_, 115, c.state_registration.view());
    pgms::place_at(carrier_, 115, formatted_tax_id(c.person_type.view(), c.cnpj.view(), c.cpf.view()));
    // City and state have their columns: the address text leaves them
    // out and stops before the town column.
    AddressArea a;
    a.street = c.street;
    a.number = c.number;
    a.complement = c.complement;
    a.district = c.district;
    a.postal_code = c.postal_code;
    const std::string address = formatted_address(a.view());
    pgms::place_at(carrier_address_, 1, std::string_view(address).substr(0, 80));
}

void SLSI0007::tax_and_carrier_block() {
    write_dashes();
    write(kTaxTitle);
    write_dashes();
    write(kTaxCaptions1);
    std::string values(kWidth, ' ');
    pgms::place_at(values, 1, money(totals_.icms_base.value()));
    pgms::place_at(values, 19, money(totals_.icms.value()));
    pgms::place_at(values, 37, money(totals_.st_base.value()));
    pgms::place_at(values, 55, money(totals_.st.value()));
    pgms::place_at(values, 97, money(totals_.discount.value()));
    pgms::place_at(values, 118, money(totals_.products.value()));
    write(values);
    write(kTaxCaptions2);
    std::string values2 = suframa_;
    pgms::place_at(values2, 1, money(totals_.freight.value()));
    pgms::place_at(values2, 19, money(totals_.insurance.value()));
    pgms::place_at(values2, 37, money(totals_.other.value()));
    pgms::place_at(values2, 55, money(totals_.ipi.value()));
    write(values2);
    write_dashes();
    write(kCarrierTitle);
    write_dashes();
    write(kCarrierCaptions1);
    write(carrier_);
    write(kCarrierCaptions2);
    write(carrier_address_);
    write(kCarrierCaptions3);
    write(freight_);
}

void SLSI0007::volumes_block() {
    if (volume_count_.view() == "00" || !all_digits(volume_count_.view())) return;
    checked(report_->page_check());
    write(kVolumeCaptions);
    const std::size_t count = static_cast<std::size_t>(volume_count_.value().to_int64());
    for (std::size_t n = 1; n <= count && n <= volumes_.size(); ++n) {
        const VolumeEntry& v = volumes_[n - 1];
        std::string line(123, ' ');
        pgms::place_at(line, 1, edit(v.quantity.value(), "ZZ.ZZ9"));
        pgms::place_at(line, 14, v.species.view());
        pgms::place_at(line, 18, "-");
        pgms::place_at(line, 19, v.description.view().substr(0, 20));
        pgms::place_at(line, 48, v.brand.view());
        pgms::place_at(line, 71, v.number.view());
        pgms::place_at(line, 87, edit(v.gross.value(), "ZZ.ZZZ.ZZ9,999"));
        pgms::place_at(line, 110, edit(v.net.value(), "ZZ.ZZZ.ZZ9,999"));
        if (page_check()) {
            write_dashes();
            write(kCarrierTitle);
            write_dashes();
            write(kVolumeCaptions);
        }
        write(line);
    }
}

void SLSI0007::additional_information_block() {
    read_observations("ZZ");
    const std::size_t count = observation_count();
    if (count == 0) return;
    checked(report_->page_check());
    // The heading and its first line stay together: a heading that
    // would end a page begins the next one instead.
    if (report_->will_begin_page(4)) {
        report_->break_page();
        checked(report_->page_check());
    }
    const auto title = [this] {
        write_dashes();
        write(kAdditionalTitle);
        write_dashes();
    };
    title();
    pair_lines(
        count, [this](std::size_t n) { return observation(n); }, title);
    write_dashes();
}

}  // namespace erp::sls::slsi0007
