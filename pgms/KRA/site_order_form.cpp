#include "pgms/KRA/site_order_form.hpp"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "pgms/common/report_pages.hpp"
#include "runtime/fields/edit.hpp"

namespace erp::kra {
namespace {

using S = FormSource;

// A field of a line: source, first column, width and, for a number, the
// edit picture.
struct Field {
    FormSource source;
    std::size_t col;
    std::size_t width;
    std::string_view picture = {};
};

// A run of `count` copies of `ch` from column `col`.
struct Run {
    std::size_t col;
    std::size_t count;
    char ch = '-';
};

struct Template {
    FormLine line;
    std::vector<std::size_t> rules;  // columns of "|"
    std::vector<Run> runs;
    std::vector<pgms::TextAt> texts;
    std::vector<Field> fields;
};

const std::vector<std::size_t> kHeadRules = {1, 85, 92, 136};
const std::vector<std::size_t> kNumberRules = {1, 85, 92, 109, 126, 136};
const std::vector<std::size_t> kItemRules = {1, 4, 17, 28, 83, 86, 96, 107, 113, 122, 136};
const std::vector<std::size_t> kNoteRules = {1, 69, 136};
const std::vector<std::size_t> kPlaceRules = {1, 46, 136};
const std::vector<std::size_t> kTermRules = {1, 46, 90, 136};
const std::vector<std::size_t> kSignRules = {1, 33, 66, 101, 136};
const Run kRightRule{93, 43};

const std::vector<Template>& templates() {
    static const std::vector<Template> all = {
        {FormLine::T1, {}, {{2, 83}, kRightRule}, {}, {}},
        {FormLine::H1, kHeadRules, {}, {{110, "ORDEM DE COMPRA"}}, {{S::SiteLine1, 4, 80}}},
        {FormLine::H2, kHeadRules, {kRightRule}, {}, {{S::SiteLine2, 4, 80}}},
        {FormLine::H3, kNumberRules, {}, {{98, "NUMERO"}, {116, "REV."}, {129, "PAGINA"}}, {{S::SiteLine3, 4, 80}}},
        {FormLine::H4, kNumberRules, {}, {},
         {{S::SiteLine4, 4, 80}, {S::OrderNumber, 99, 6}, {S::Revision, 117, 2}, {S::Page, 131, 2}}},
        {FormLine::H5, {92, 136}, {{2, 83}}, {{95, "EMISSAO:"}}, {{S::IssueDate, 126, 8}}},
        {FormLine::H6, kHeadRules, {kRightRule}, {{4, "FORNECEDOR"}}, {}},
        {FormLine::H7, kHeadRules, {}, {{10, "-"}, {93, "CONDICOES GERAIS DE COMPRA:VIDE OBSERVACOES"}},
         {{S::SupplierCode, 4, 5}, {S::SupplierName, 12, 55}}},
        {FormLine::H8, kHeadRules, {kRightRule}, {}, {{S::SupplierAddress, 4, 76}}},
        {FormLine::H9, kHeadRules, {},
         {{4, "CEP:"}, {26, "TEL.:"}, {55, "FAX:"}, {94, "OFERTA DO FORNECEDOR/DATA:"}},
         {{S::PostalCode, 9, 9}, {S::Phone, 31, 20}, {S::Fax, 60, 20}}},
        {FormLine::H10, kHeadRules, {}, {{4, "CIDADE :"}, {57, "ESTADO:"}},
         {{S::City, 13, 20}, {S::State, 65, 2}, {S::Offer, 94, 16}, {S::BaseDate, 126, 8}}},
        {FormLine::T2, {}, {{2, 134}}, {}, {}},
        {FormLine::B1, {1, 136}, {},
         {{28, "PEDIMOS FORNECER, NAS CONDICOES INDICADAS, AS MERCADORIAS ABAIXO DISCRIMINADAS"}}, {}},
        {FormLine::B2, {1, 136}, {}, {{53, "DESCRICAO DOS PRODUTOS"}}, {}},
        {FormLine::C1, kItemRules, {},
         {{2, "IT"}, {5, "CODIGO"}, {18, "QUANTIDADE"}, {29, "DESCRICAO"}, {84, "UM"}, {87, "PRECO UNI"},
          {97, "PRECO TOT."}, {109, "IPI"}, {114, "PRAZO E."}, {123, "APLICACAO"}},
         {}},
        {FormLine::I1, kItemRules, {}, {},
         {{S::LineNumber, 2, 2},
          {S::ItemCode, 5, 12},
          {S::Quantity, 18, 10, "ZZZZZ9,999"},
          {S::Description, 29, 54},
          {S::PurchaseUnit, 84, 2},
          {S::UnitPrice, 87, 9, "ZZZZZ9,99"},
          {S::LineTotal, 97, 10, "ZZZZZZ9,99"},
          {S::Ipi, 108, 5, "Z9,99"},
          {S::DeliveryDate, 114, 8},
          {S::Application, 123, 13}}},
        {FormLine::I2, kItemRules, {}, {}, {{S::Description, 29, 54}}},
        {FormLine::O1, kNoteRules, {}, {}, {{S::OrderText1, 3, 55}, {S::OrderText5, 71, 55}}},
        {FormLine::O2, kNoteRules, {}, {}, {{S::OrderText2, 3, 55}, {S::OrderText6, 71, 55}}},
        {FormLine::O3, kNoteRules, {}, {}, {{S::OrderText3, 3, 55}, {S::OrderText7, 71, 55}}},
        {FormLine::O4, kNoteRules, {}, {}, {{S::OrderText4, 3, 55}, {S::OrderText8, 71, 55}}},
        {FormLine::R1, kNoteRules, {}, {{2, " OBSERVACOES:"}, {70, "DEVOLUCAO OU TROCA DE MERCADORIAS."}}, {}},
        {FormLine::R2, kNoteRules, {},
         {{2, "*A NORVANE HALLUM RESERVA-SE O DIREITO DE INSPECIONAR E"},
          {70, "*As Condi\xe7\xf5" "es Gerais de Compra da Norvane (a serem encontradas"}},
         {}},
        {FormLine::R3, kNoteRules, {}, {{2, "DEVOLVER A MERCADORIA, CASO NAO ESTEJA RIGOROSAMENTE DENTRO DAS"}},
         {{S::WebAddressText, 70, 66}}},
        {FormLine::R4, kNoteRules, {},
         {{2, "ESPECIFICACOES TECNICAS DA ORDEM DE COMPRA (OC)."},
          {70, "Quaisquer condi\xe7\xf5" "es gerais do fornecedor ser\xe3o rejeitadas."}},
         {}},
        {FormLine::R5, kNoteRules, {},
         {{2, "*O NAO CUMPRIMENTO DO PRAZO DE ENTREGA DARA A NORVANE HALLUM O"},
          {70, "*MENCIONAR EM TODAS AS NOTAS FISCAIS E FATURA O NUMERO DA ORDEM DE"}},
         {}},
        {FormLine::R6, kNoteRules, {},
         {{2, "DIREITO DE NAO ACEITAR AS MERCADORAIS E CONSIDERAR A OC SEM EFEITO."}, {70, "COMPRA (OC),"}},
         {}},
        {FormLine::R7, kNoteRules, {}, {{2, "*NENHUM ONUS INCIDIRA SOBRE A NORVANE HALLUM EM CASO DE"}}, {}},
        {FormLine::D1, kPlaceRules, {},
         {{2, " LOCAL DE ENTREGA/COBRANCA/FATURAMENTO:"}, {48, "TRANSPORTADORA"}, {66, "TEL:"}, {95, "FAX:"}},
         {{S::CarrierPhone, 71, 20}, {S::CarrierFax, 100, 20}}},
        {FormLine::D2, kPlaceRules, {}, {}, {{S::DeliveryText1, 3, 42}, {S::CarrierName, 48, 20}}},
        {FormLine::D3, kPlaceRules, {}, {}, {{S::DeliveryText2, 3, 37}, {S::CarrierAddress, 48, 80}}},
        {FormLine::P1, kTermRules, {},
         {{4, "CONDICOES DE PAGAMENTO:"}, {49, "CONDICOES DE ENTREGA:"}, {93, "EMBALAGEM:"}}, {}},
        {FormLine::P2, kTermRules, {}, {{49, "VIDE PRAZO DE ENTREGA"}, {93, "DO FORNECEDOR ADEQUADO P/TRANSPORTE"}},
         {{S::PaymentTerm, 4, 20}}},
        {FormLine::S1, kSignRules, {},
         {{7, "COMPRADOR/DATA:"}, {44, "CHEFE/DATA:"}, {77, "DIRETORIA/DATA:"}, {123, "VALOR TOTAL:"}}, {}},
        {FormLine::S2, kSignRules, {}, {}, {{S::OrderTotal, 114, 21, "ZZ.ZZZ.ZZZ.ZZZ.ZZ9,99"}}},
    };
    return all;
}

}  // namespace

std::string edit_or_stars(const Decimal& value, std::string_view picture) {
    const std::size_t comma = picture.find(',');
    const std::string_view whole = picture.substr(0, comma);
    const auto digits = static_cast<int>(std::count_if(whole.begin(), whole.end(), [](char c) { return c == '9' || c == 'Z'; }));
    if (value.abs().truncated(0) >= Decimal(pow10(digits), 0)) return std::string(picture.size(), '*');
    return edit(value, picture);
}

std::string lay_out(FormLine line, const FormValues& values) {
    const Template& t = templates()[static_cast<std::size_t>(line)];
    std::string out(kFormWidth, ' ');
    for (const Run& r : t.runs) out.replace(r.col - 1, r.count, r.count, r.ch);
    for (const std::size_t c : t.rules) out[c - 1] = '|';
    for (const pgms::TextAt& x : t.texts) pgms::place_at(out, x.col, x.text);
    for (const Field& f : t.fields) {
        std::string v = f.picture.empty() ? values[f.source] : edit_or_stars(values.num(f.source), f.picture);
        v.resize(f.width, ' ');
        out.replace(f.col - 1, f.width, v);
    }
    return out;
}

}  // namespace erp::kra
