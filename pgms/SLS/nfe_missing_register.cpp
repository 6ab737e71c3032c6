// The register an invoice's NF-e selection is missing. The selection joins
// the invoice and its lines to a dozen registers with inner joins, so one
// missing row (a city written otherwise than the city register has it, a
// unit of measure nobody registered) makes a line or the whole invoice
// vanish from it. The header's registers are looked up one by one, in the
// order of the joins, and the lines' in one search, so that the run's log
// can name what to register.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/SLS/nfe_row.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/left_out.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {
namespace {

std::string trim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return std::string(s);
}

// The columns that name one invoice in its header's table or its lines'.
struct InvoiceColumns {
    db::Literal company, unit, type, number;
};
constexpr InvoiceColumns kInvoiceHeader{"ANFCD_EMPRESA = ", " AND ANFCD_UNIDADE = ", " AND ANFCD_TIPO_NOTA = ",
                                        " AND ANFCD_NUM_NOTA = "};
constexpr InvoiceColumns kInvoiceLines{"ANFLN_EMPRESA = ", " AND ANFLN_UNIDADE = ", " AND ANFLN_TIPO_NOTA = ",
                                       " AND ANFLN_NUM_NOTA = "};

// Appends the condition that names the invoice.
db::SqlBuilder& where_invoice(db::SqlBuilder& sql, const InvoiceColumns& c, std::string_view company,
                              std::string_view unit, std::string_view type, std::string_view number) {
    sql << c.company;
    sql.text(company) << c.unit;
    sql.text(unit) << c.type;
    sql.text(type) << c.number;
    return sql.digits(number);
}

// True when the statement (a SELECT of one constant) returns a row.
bool has_row(const db::DbContext& ctx, const db::SqlBuilder& sql) {
    Text<1> found;
    return db::read_one(ctx, sql, {db::text(found)});
}

}  // namespace

std::optional<std::string> missing_register(const db::DbContext& ctx, std::string_view company,
                                            std::string_view unit, std::string_view type, std::string_view number) {
    Text<1> partner_type;
    Text<5> partner;
    Text<8> nature;
    Text<2> payment, freight, state;
    Text<3> invoice_kind, series;
    db::SqlBuilder header;
    header << "SELECT ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_NATU_OPER,ANFCD_COND_PGTO,ANFCD_FRETE,ANFCD_TIPO_OPER,"
              "ANFCD_SERIE_NF,ANFCD_UF FROM VNDANFCD WHERE ";
    where_invoice(header, kInvoiceHeader, company, unit, type, number);
    if (!db::read_one(ctx, header,
                      {db::text(partner_type), db::text(partner), db::text(nature), db::text(payment),
                       db::text(freight), db::text(invoice_kind), db::text(series), db::text(state)}))
        return std::nullopt;  // the invoice itself is not stored

    Text<2> country;
    Text<30> city;
    db::SqlBuilder p;
    p << "SELECT AEMPR_PAIS,AEMPR_CIDADE FROM SUPAEMPR WHERE RTRIM(AEMPR_TIPO) = ";
    p.text(trim(partner_type.view())) << " AND RTRIM(AEMPR_CODIGO) = ";
    p.text(trim(partner.view()));
    const std::string who = trim(partner_type.view()) + " " + trim(partner.view());
    if (!db::read_one(ctx, p, {db::text(country), db::text(city)})) return "PARCEIRO " + who + " NAO CADASTRADO";

    struct Check {
        db::SqlBuilder sql;
        std::string says;
    };
    std::vector<Check> checks;
    {
        db::SqlBuilder sql;
        sql << "SELECT 'X' FROM VNDAEMDF WHERE RTRIM(AEMDF_TIPO) = ";
        sql.text(trim(partner_type.view())) << " AND RTRIM(AEMDF_CODIGO) = ";
        sql.text(trim(partner.view()));
        checks.push_back({sql, "DADOS FISCAIS DO PARCEIRO " + who + " NAO CADASTRADOS"});
    }
    {
        db::SqlBuilder sql;
        sql << "SELECT 'X' FROM GRLANTOP WHERE RTRIM(ANTOP_NAT_OPER) = ";
        sql.text(trim(nature.view()));
        checks.push_back({sql, "NATUREZA DE OPERACAO " + trim(nature.view()) + " NAO CADASTRADA"});
    }
    {
        db::SqlBuilder sql;
        sql << "SELECT 'X' FROM GRLACPAG WHERE ACPAG_EMPRESA = ";
        sql.text(company) << " AND ACPAG_UNIDADE = ";
        sql.text(unit) << " AND RTRIM(ACPAG_PRAZO_PAG) = ";
        sql.text(trim(payment.view()));
        checks.push_back({sql, "CONDICAO DE PAGAMENTO " + trim(payment.view()) + " NAO CADASTRADA"});
    }
    {
        db::SqlBuilder sql;
        sql << "SELECT 'X' FROM GRLACETR WHERE RTRIM(COND_ENTR_VENDA) = ";
        sql.text(trim(freight.view()));
        checks.push_back({sql, "CONDICAO DE ENTREGA " + trim(freight.view()) + " NAO CADASTRADA"});
    }
    {
        db::SqlBuilder sql;
        sql << "SELECT 'X' FROM GRLATINF WHERE ATINF_EMPRESA = ";
        sql.text(company) << " AND ATINF_UNIDADE = ";
        sql.text(unit) << " AND RTRIM(ATINF_TIPO_NOTA) = ";
        sql.text(trim(invoice_kind.view()));
        checks.push_back({sql, "TIPO DE NOTA " + trim(invoice_kind.view()) + " NAO CADASTRADO"});
    }
    {
        db::SqlBuilder sql;
        sql << "SELECT 'X' FROM GRLAPAIS WHERE RTRIM(PAIS) = ";
        sql.text(trim(country.view()));
        checks.push_back({sql, "PAIS " + trim(country.view()) + " NAO CADASTRADO"});
    }
    {
        db::SqlBuilder sql;
        sql << "SELECT 'X' FROM GRLASERI WHERE RTRIM(SERIE_NOTA_FISCAL) = ";
        sql.text(trim(series.view()));
        checks.push_back({sql, "SERIE " + trim(series.view()) + " NAO CADASTRADA"});
    }
    {
        db::SqlBuilder sql;
        sql << "SELECT 'X' FROM GRLAMUNI WHERE RTRIM(UNIDADE_FEDERACAO) = ";
        sql.text(trim(state.view())) << " AND RTRIM(MUNICIPIO) = ";
        sql.text(trim(city.view()));
        checks.push_back({sql, "MUNICIPIO " + trim(city.view()) + " NAO CADASTRADO"});
    }
    {
        db::SqlBuilder sql;
        sql << "SELECT 'X' FROM VNDANFLN WHERE ";
        where_invoice(sql, kInvoiceLines, company, unit, type, number);
        checks.push_back({sql, "NOTA FISCAL SEM LINHAS"});
    }
    for (const Check& c : checks)
        if (!has_row(ctx, c.sql)) return c.says;
    // A line's own registers are named by missing_line, which the runs ask
    // before the selection.
    return std::nullopt;
}

namespace {

// The search of an invoice's lines with the registers the selection joins
// them to taken by outer joins (a missing row reads blank).
enum LineColumn : std::size_t { L_LINE, L_PRODUCT, L_ITEM, L_DATA, L_CLASS, L_CLASS_ROW, L_CODE, L_CODE_ROW,
                                L_MEASURE, L_MEASURE_ROW };
constexpr std::size_t kLineWidths[] = {2, 16, 16, 16, 15, 15, 4, 4, 4, 4};
constexpr pgms::JoinedRegister kLineRegisters[] = {
    {L_ITEM, "LINHA {} ({}): ITEM NAO CADASTRADO", {L_LINE, L_PRODUCT}},
    {L_DATA, "LINHA {} ({}): DADOS FISCAIS DO ITEM NAO CADASTRADOS", {L_LINE, L_PRODUCT}},
    {L_CLASS_ROW, "LINHA {}: CLASSIFICACAO FISCAL {} NAO CADASTRADA", {L_LINE, L_CLASS}},
    {L_CODE_ROW, "LINHA {}: CODIGO FISCAL {} NAO CADASTRADO", {L_LINE, L_CODE}},
    {L_MEASURE_ROW, "LINHA {}: UNIDADE {} NAO CADASTRADA", {L_LINE, L_MEASURE}},
};

}  // namespace

std::optional<std::string> missing_line(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                                        std::string_view type, std::string_view number) {
    db::SqlBuilder sql;
    sql << "SELECT ANFLN_LINHA_NOTA,ANFLN_PRODUTO,AITCD_COD_ITEM,ADCIT_COD_ITEM,ADCIT_CLASS_FISCAL,"
           "ACLFI_CLASS_FISCAL,ANFLN_COD_FISCAL,ACOFI_CODIGO,ANFLN_UNID_MEDIDA,AUNIM_CODIGO FROM VNDANFLN"
           " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO"
           " LEFT OUTER JOIN CSTADCIT ON ADCIT_EMPRESA = ANFLN_EMPRESA AND ADCIT_UNIDADE = ANFLN_UNIDADE"
           " AND ADCIT_COD_ITEM = ANFLN_PRODUTO"
           " LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE"
           " AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL"
           " LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE"
           " AND ACOFI_CODIGO = ANFLN_COD_FISCAL"
           " LEFT OUTER JOIN GRLAUNIM ON AUNIM_CODIGO = ANFLN_UNID_MEDIDA"
           " WHERE ";
    where_invoice(sql, kInvoiceLines, company, unit, type, number) << " ORDER BY ANFLN_LINHA_NOTA";
    // Every line is a document of its own: the first line that misses a
    // row names the invoice's refusal.
    const auto found = pgms::find_left_out(ctx, sql, kLineWidths, 1, kLineRegisters);
    if (!found) return std::string("ERRO NA LEITURA DAS LINHAS DA NOTA FISCAL");
    if (found->empty()) return std::nullopt;
    return found->front().why;
}

char nfe_destination(std::string_view country, std::string_view state, std::string_view emitter_country,
                     std::string_view emitter_uf) {
    if (country != emitter_country) return '3';
    if (state != emitter_uf) return '2';
    return '1';
}

namespace {

// The invoice's type is not an electronic invoice's: a printed invoice
// (model 01) has no NF-e, whatever else it holds.
std::optional<std::string> model_refusal(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                                         std::string_view type, std::string_view number) {
    Text<2> model;
    Text<3> kind;
    db::SqlBuilder sql;
    sql << "SELECT ATINF_MODELO,ANFCD_TIPO_OPER FROM VNDANFCD,GRLATINF WHERE ATINF_EMPRESA = ANFCD_EMPRESA"
           " AND ATINF_UNIDADE = ANFCD_UNIDADE AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND ";
    where_invoice(sql, kInvoiceHeader, company, unit, type, number);
    // No row, or a blank model: the selection and the key name what is
    // missing.
    if (!db::read_one(ctx, sql, {db::text(model), db::text(kind)})) return std::nullopt;
    const std::string m = trim(model.view());
    if (m.empty() || pgms::electronic_model(m)) return std::nullopt;
    return "MODELO " + m + " DO TIPO DE NOTA " + trim(kind.view()) + ": NAO E NF-E";
}

// The first product or service line whose CFOP does not fit the invoice's
// direction or destination (the authority rejects the NF-e whole).
std::optional<std::string> destination_refusal(const db::DbContext& ctx, std::string_view company,
                                               std::string_view unit, std::string_view type, std::string_view number,
                                               std::string_view emitter_country, std::string_view emitter_uf) {
    Text<2> line, country, state;
    Text<4> code;
    Text<8> operation;
    db::SqlBuilder sql;
    sql << "SELECT ANFLN_LINHA_NOTA,ANFLN_COD_FISCAL,ACOFI_NAT_OPER_RED,AEMPR_PAIS,AEMPR_ESTADO"
           " FROM VNDANFLN,VNDANFCD,SUPAEMPR,GRLACOFI WHERE ANFCD_EMPRESA = ANFLN_EMPRESA"
           " AND ANFCD_UNIDADE = ANFLN_UNIDADE AND ANFCD_TIPO_NOTA = ANFLN_TIPO_NOTA"
           " AND ANFCD_NUM_NOTA = ANFLN_NUM_NOTA"
           " AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ACOFI_EMPRESA = ANFLN_EMPRESA"
           " AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL"
           " AND ANFLN_TIPO_LINHA IN ('P','S') AND ";
    where_invoice(sql, kInvoiceLines, company, unit, type, number) << " ORDER BY ANFLN_LINHA_NOTA";
    const bool entry = pgms::entry_invoice(type);
    std::optional<std::string> why;
    const auto columns = {db::text(line), db::text(code), db::text(operation), db::text(country), db::text(state)};
    db::for_each_row(ctx, sql, columns, [&] {
        const std::string cfop = digits_of(operation.view(), 4);
        const std::string at = "LINHA " + std::string(line.view()) + ": ";
        if (cfop.size() != 4) {
            why = at + "CODIGO FISCAL " + trim(code.view()) + " SEM CFOP";
            return false;
        }
        const char first = cfop[0];
        const bool fits_direction = entry ? first >= '1' && first <= '3' : first >= '5' && first <= '7';
        if (!fits_direction) {
            why = at + "CFOP " + cfop + " NAO CONFERE COM O TIPO DA NOTA (" + (entry ? "ENTRADA)" : "SAIDA)");
            return false;
        }
        const char place = static_cast<char>(entry ? first : first - 4);
        const char destination = nfe_destination(country.view(), state.view(), emitter_country, emitter_uf);
        if (place == destination) return true;
        static constexpr std::string_view kDestination[] = {"OPERACAO INTERNA", "OPERACAO INTERESTADUAL",
                                                            "OPERACAO COM O EXTERIOR"};
        why = at + "CFOP " + cfop + " NAO CONFERE COM O DESTINO DA NF-E (" +
              std::string(kDestination[destination - '1']) + ")";
        return false;
    });
    return why;
}

}  // namespace

std::optional<std::string> listed_invoice_refusal(const db::DbContext& ctx, std::string_view company,
                                                  std::string_view unit, std::string_view type,
                                                  std::string_view number, std::string_view emitter_country,
                                                  std::string_view emitter_uf) {
    if (auto why = model_refusal(ctx, company, unit, type, number)) return why;
    if (auto why = missing_line(ctx, company, unit, type, number)) return why;
    return destination_refusal(ctx, company, unit, type, number, emitter_country, emitter_uf);
}

}  // namespace erp::sls
