// SLSI0007, the invoice proof print: the invoice step, the identification
// box of every page and the recipient with its three addresses; the
// building of a line from the selected record's cells.
#include "pgms/SLS/SLSI0007_run.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_codes.hpp"

namespace erp::sls::slsi0007 {

namespace {

// Recipient block.
constexpr Caption kRecipientTitle[] = {{56, "DESTINATARIO/REMETENTE"}};
constexpr Caption kRecipientCaptions1[] = {{1, "RAZAO SOCIAL"}, {58, "CODIGO"}, {66, "CNPJ/CPF"},
                                           {97, "CADASTRO"},    {109, "EMISSAO"}, {121, "SAIDA"}};
constexpr Caption kRecipientCaptions2[] = {{1, "ENDERECO PRINCIPAL/ENTREGA/COBRANCA"}, {84, "CEP"}, {94, "BAIRRO"}};
constexpr Caption kRecipientCaptions3[] = {{1, "MUNICIPIO"},       {33, "FONE/FAX"}, {61, "UF"},
                                           {66, "INSCR.ESTADUAL"}, {88, "CONDICAO DE PAGAMENTO"}};
constexpr Cell kPartnerLine[] = {{1, RAZAO_SOCIAL}, {58, TIPO_EMPR}, {59, CLIENTE}};
constexpr Cell kCityLine[] = {{1, CIDADE},    {33, FONE_CONT1},   {61, ESTADO},
                              {66, INSC_EST}, {88, COND_PGTO},    {90, kColumnCount, {}, "-"},
                              {91, CPAG_DESC_ABREV}};

}  // namespace

std::string SLSI0007::cells(std::size_t width, std::span<const Cell> list) const {
    std::string line(width, ' ');
    place_cells(line, list);
    return line;
}

void SLSI0007::place_cells(std::string& line, std::span<const Cell> list) const {
    for (const Cell& c : list) {
        if (c.column == kColumnCount) pgms::place_at(line, c.col, c.text);
        else if (c.picture.empty()) pgms::place_at(line, c.col, text(c.column));
        else pgms::place_at(line, c.col, edit(value(c.column), c.picture));
    }
}

// A date not yet given (all zeros: an invoice neither issued nor sent)
// prints blank rather than 00/00/0000.
std::string SLSI0007::date(std::string_view ymd) {
    if (ymd.find_first_not_of("0 ") == std::string_view::npos) return std::string(10, ' ');
    return pgms::slashed_ymd(ymd);
}

// Eight digits of a postal code as "99999-999".
std::string SLSI0007::postal(std::string_view digits8) {
    return pgms::dashed_postal_code(digits8);
}

void SLSI0007::print_invoice() {
    report_->break_page();
    key_type_.set(text(TIPO_NOTA));
    key_number_.set(text(NUM_NOTA));
    figures_ = pgms::read_invoice_figures(ctx_, run_->company().str(), run_->unit().str(), key_type_.view(),
                                          key_number_.view());
    if (figures_) values_[TOT_NOTA] = figures_->accounting;
    fill_identification();
    fill_recipient();
    read_instalments();
    services_count_ = 0;
    services_.fill(std::string(kObservationWidth, ' '));
    totals_ = InvoiceTotals{};
    fill_closing();

    checked(report_->page_check());
    for (const std::string& line : recipient_) write(line);
    instalments_block();
    products_block();
    services_block();
    checked(report_->page_check());
    tax_and_carrier_block();
    volumes_block();
    additional_information_block();
}

void SLSI0007::fill_identification() {
    ident_.assign(kWidth, ' ');
    pgms::place_at(ident_, 1, text(NTOP_DESCRICAO));
    const bool st_registration =
        pgms::exit_invoice(text(TIPO_NOTA)) && !std::string_view(text(INSC_FAZENDA)).starts_with("  ");
    // The codes run on over the next box when it is empty (up to the
    // blank before the type); what does not fit is counted: the first
    // codes and how many more.
    pgms::place_at(ident_, 57, codes_within(fiscal_codes(), st_registration ? 8 : 83 - 57));
    if (st_registration) pgms::place_at(ident_, 66, text(INSC_FAZENDA));
    pgms::place_at(ident_, 84, text(TIPO_OPER));
    pgms::place_at(ident_, 89, "R");
    pgms::place_at(ident_, 90, text(REPRE));
    pgms::place_at(ident_, 95, "-");
    pgms::place_at(ident_, 119, text(TIPO_NOTA));
    pgms::place_at(ident_, 123, text(NUM_NOTA));
    pgms::place_at(ident_, 96, partner_names("R", REPRE).short_name.view());
    report_->set_caption_lines(caption_line(kIdentCaptions), ident_);
}

// The fiscal codes of the invoice's lines, each once, in line order,
// joined by "/"; the first row's code when the figures are missing.
std::string SLSI0007::fiscal_codes() const {
    if (!figures_) return std::string(text(COD_FISCAL));
    std::string codes;
    for (const pgms::LineFigures& l : figures_->lines) {
        if (l.fiscal_code.empty() || codes.find(l.fiscal_code) != std::string::npos) continue;
        if (!codes.empty()) codes += "/";
        codes += l.fiscal_code;
    }
    return codes;
}

// The codes of a "/"-joined list that fit `room` columns: all of them,
// or as many as fit with how many more ("5101/5102 +3"), at least the
// first.
std::string SLSI0007::codes_within(const std::string& codes, std::size_t room) {
    if (codes.size() <= room) return codes;
    std::vector<std::string_view> each;
    for (std::size_t at = 0; at <= codes.size();) {
        const std::size_t end = std::min(codes.find('/', at), codes.size());
        each.emplace_back(std::string_view(codes).substr(at, end - at));
        at = end + 1;
    }
    std::string shown(each.front());
    std::size_t n = 1;
    while (n + 1 < each.size()) {
        const std::string more = " +" + std::to_string(each.size() - n - 1);
        if (shown.size() + 1 + each[n].size() + more.size() > room) break;
        shown.append("/").append(each[n]);
        ++n;
    }
    return shown + " +" + std::to_string(each.size() - n);
}

SLSI0007::PartnerNames SLSI0007::partner_names(std::string_view type, std::size_t col) {
    Text<1> code("C"), partner_type(type), kind;
    Num<5> partner;
    partner.set(value_of_digits(col));
    Num<15> cnpj;
    Num<11> cpf;
    PartnerNames names;
    Text<15> state_reg;
    Text<2> t1, t2, t3;
    call(routines::CHK00028, code, partner_type, partner, cnpj, cpf, kind, names.name, names.short_name,
         state_reg, t1, t2, t3, run_->result_code(), run_->database_type(), run_->env(), run_->conn());
    reset_result();
    return names;
}

Decimal SLSI0007::value_of_digits(std::size_t col) const {
    const std::string_view t = text(col);
    return all_digits(t) ? display_value({t.data(), t.size()}, 0, false) : Decimal();
}

// An address formatted by CHK00080 from its 125-character key.
std::string SLSI0007::formatted_address(std::string_view key) {
    Text<1> code("1");
    Text<125> address_key(key);
    Text<80> address;
    call(routines::CHK00080, code, address_key, address, run_->company(), run_->unit(),
         run_->database_type(), run_->env(), run_->conn());
    return std::string(address.view());
}

// The tax id formatted by STDR0011.
std::string SLSI0007::formatted_tax_id(std::string_view kind, std::string_view cnpj, std::string_view cpf) {
    Text<1> k(kind);
    Text<15> c(cnpj);
    Text<11> p(cpf);
    Text<18> out;
    call(routines::STDR0011, k, c, p, out);
    return std::string(out.view());
}

// An address line: the street part (district and postal code in their
// own columns, so the text leaves them out), the postal code, the
// district.
std::string SLSI0007::address_line(std::string_view address, std::string_view cep8, std::string_view district) {
    std::string line(kWidth, ' ');
    pgms::place_at(line, 1, address.substr(0, 80));
    pgms::place_at(line, 83, postal(cep8));
    pgms::place_at(line, 94, district.substr(0, 30));
    return line;
}

void SLSI0007::fill_recipient() {
    recipient_[0] = kDashes;
    recipient_[1] = caption_line(kRecipientTitle);
    recipient_[2] = kDashes;
    recipient_[3] = caption_line(kRecipientCaptions1);
    std::string partner = cells(kWidth, kPartnerLine);
    pgms::place_at(partner, 66, formatted_tax_id(text(CGC_CPF), text(CGC), text(CPF)));
    pgms::place_at(partner, 96, date(text(DATA_CAD)));
    pgms::place_at(partner, 108, date(text(DATA_EMISSAO)));
    pgms::place_at(partner, 120, date(text(DATA_ENT_SAI)));
    recipient_[4] = partner;
    recipient_[5] = caption_line(kRecipientCaptions2);

    Num<5> number;
    number.set(value(NRO));
    Num<8> cep;
    cep.set(value(CEP));
    std::string key;
    key.reserve(125);
    key.append(text(RUA_AV)).append(number.view()).append(text(COMPL)).append(30, ' ');
    key.append(8, '0').append(text(CIDADE)).append(text(ESTADO));
    const std::string main = address_line(formatted_address(key), cep.view(), text(BAIRRO_DIST));
    recipient_[6] = main;
    recipient_[7] = other_address(text(END_ENTR), main);
    recipient_[8] = other_address(text(END_COBR), main);
    recipient_[9] = caption_line(kRecipientCaptions3);
    recipient_[10] = cells(kWidth, kCityLine);
}

// The delivery or billing address: the main address for code "00" or
// blank, and for a code the partner does not have.
std::string SLSI0007::other_address(std::string_view code, const std::string& main) {
    if (code == "00" || code == "  ") return main;
    AddressArea a;
    Text<1> type(text(TIPO_EMPR));
    Num<5> partner;
    partner.set(value_of_digits(CLIENTE));
    Text<2> address_code(code), country;
    Text<1> person_type;
    Num<15> cnpj;
    Num<11> cpf;
    Text<15> state_registration;
    pgms::call_other_address({
        .type = type,
        .code = partner,
        .address_code = address_code,
        .street = a.street,
        .number = a.number,
        .complement = a.complement,
        .district = a.district,
        .postal_code = a.postal_code,
        .city = a.city,
        .state = a.state,
        .country = country,
        .person_type = person_type,
        .cnpj = cnpj,
        .cpf = cpf,
        .state_registration = state_registration,
        .result = pgms::as<Num<5>>(run_->result_code()),
        .tail = {arg(run_->database_type()), arg(run_->env()), arg(run_->conn())},
    });
    if (!run_->result_is(0)) {
        reset_result();
        return main;
    }
    const std::string district(a.district.view());
    const std::string cep(a.postal_code.view());
    a.district.set("");
    text_store(a.postal_code.bytes(), "00000000");
    const std::string address =
        formatted_address(a.view());
    return address_line(address, cep, district);
}

}  // namespace erp::sls::slsi0007
