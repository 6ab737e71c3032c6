// TXBI0003: the selection. The invoices a missing register row would leave
// out or book in part, and those the run does not book yet, are named in
// the report; the numbers of the invoices to book are read in order and
// the lines of each by its key into the table of loaded lines, numbers
// through STDR0018 kept as display digits. Also the statements of the
// selection (TXBI0003.hpp).
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/TXB/TXBI0003.hpp"
#include "pgms/TXB/TXBI0003_run.hpp"
#include "pgms/TXB/booked_invoice.hpp"
#include "pgms/common/left_out.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::txb::output_register {

namespace {

constexpr std::size_t kQueryBuffer = 20000;

// The statement's fixed pieces; the select list is checked against the
// column table when the program compiles.
constexpr std::string_view kSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_NF,"
    "ANFCD_SERIE_NF,ANFCD_SUB_SERIE,ANFCD_INSC_FAZENDA,ANFCD_UF,ANFCD_DATA_ENT_SAI,ANFCD_FLAG_NOTA,"
    "ANFCD_CHAVE_NFE,ANFCD_STS_NFE,ANFCD_VALOR_SUF,ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_UNID_MEDIDA,"
    "ANFLN_COD_FISCAL,ANFLN_COD_ORIG,ANFLN_COD_TRIB,ANFLN_CST_IPI,ANFLN_CST_PIS,ANFLN_CST_COFINS,ANFLN_NBMSH,"
    "ANFLN_IND_APUR,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,ANFLN_PERC_FCP,ANFLN_PERC_DIF,ANFLN_PERC_SUBST,"
    "ANFLN_PERC_PIS,ANFLN_PERC_COFINS,ANFLN_QTD_IMP,ANFLN_QTD_ENTR,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,"
    "ANFLN_BASE_IPI,ANFLN_BASE_ICMS,ANFLN_BASE_DIF,ANFLN_BASE_SUBST,ANFLN_BASE_PIS,ANFLN_BASE_COFINS,"
    "ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,ANFLN_VALOR_DIF,ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,"
    "ANFLN_VALOR_DSPFIN,ANFLN_VALOR_SUBST,ANFLN_VALOR_PIS,ANFLN_VALOR_COFINS,ANFLN_VALOR_LINHA,"
    "ACOFI_NAT_OPER_RED,ACOFI_COFI_LANC,ACOFI_COD_AJ_DIF,ACOFI_ESTOQUE,ACOFI_SUBT_INT_PIS,ACOFI_SUBT_INT_COF,"
    "ACOFI_INTEGRA_ICMS,ACOFI_IPI_INT_PIS,ACOFI_IPI_INT_COF,ACOFI_IPI_INT_SUBT,ACOFI_RECU_IPI,ACOFI_ISENTO_IPI,"
    "ACOFI_OUTRAS_IPI,ACOFI_ICMS_INT_PIS,ACOFI_ICMS_INT_COF,ACOFI_RECU_ICMS,ACOFI_ISENTO_ICMS,"
    "ACOFI_OUTRAS_ICMS,ACOFI_RECU_PIS,ACOFI_ISENTO_PIS,ACOFI_OUTRAS_PIS,ACOFI_RECU_COFINS,ACOFI_ISE_COFINS,"
    "ACOFI_OUT_COFINS,AITCD_UNID_MEDIDA,AVITM_CNT_RECEITA,ATINF_MODELO,ATINF_FINALIDADE,COD_SERIE_SINTEGRA,"
    ERP_PAYMENT_INDICATOR ",IND_COND_ENTREGA,MODA_COND_ENTREGA";

static_assert(db::select_list_matches_columns(kSelect, kColumns),
              "the select list must name the columns of the table, in order");

constexpr std::string_view kFrom =
    " FROM VNDANFCD,GRLATINF, GRLASERI,GRLACPAG,GRLACETR, VNDANFLN,GRLACOFI,ENGAITCD, VNDAVITM WHERE "
    "ANFCD_EMPRESA = ";
constexpr std::string_view kJoins =
    " AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND "
    "ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF AND ACPAG_EMPRESA = ANFCD_EMPRESA AND "
    "ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO AND COND_ENTR_VENDA = ANFCD_FRETE AND "
    "ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND "
    "ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND AVITM_EMPRESA = ANFLN_EMPRESA AND AVITM_UNIDADE = ANFLN_UNIDADE AND "
    "AVITM_COD_ITEM = ANFLN_PRODUTO AND AITCD_COD_ITEM = ANFLN_PRODUTO AND ACOFI_EMPRESA = ANFLN_EMPRESA AND "
    "ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL AND ";
// The invoices to book, by number: the header's key (or its issue-date
// index) and nothing joined, so what is sorted, if anything, is the numbers.
constexpr std::string_view kInvoiceSelect = "SELECT ANFCD_NUM_NOTA FROM VNDANFCD WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kInvoiceWhere = " AND ";
constexpr std::string_view kInvoiceOrder = " ORDER BY ANFCD_NUM_NOTA";

// The selection of the invoices to book and the search of those a missing
// register row would book in part share the company, unit and ranges.
namespace txbi0003_detail {
void add_invoice_ranges(db::SqlBuilder& sql, const OutputRegisterParameters& p, std::string_view company,
                        std::string_view unit) {
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_TIPO_NOTA = 'S' AND ";
    if (p.by_numbers()) {
        if (p.first_number == p.last_number) {
            sql << " ANFCD_NUM_NOTA = ";
            sql.digits(p.first_number) << " AND ";
        } else {
            sql << " ANFCD_NUM_NOTA >= ";
            sql.digits(p.first_number) << " AND ANFCD_NUM_NOTA <= ";
            sql.digits(p.last_number) << " AND ";
        }
    }
    if (p.by_dates()) {
        if (p.first_date == p.last_date) {
            sql << " ANFCD_DATA_EMISSAO = ";
            sql.date_dmy(p.first_date) << " AND ";
        } else {
            sql << " ANFCD_DATA_EMISSAO >= ";
            sql.date_dmy(p.first_date) << " AND ANFCD_DATA_EMISSAO <= ";
            sql.date_dmy(p.last_date) << " AND ";
        }
    }
}
}  // namespace txbi0003_detail

// The unbooked invoices of the same ranges with every register the
// selection joins taken by outer joins: a key column read blank is a
// register row missing; and those whose stored total is not the sum of
// their lines (booked_invoice.hpp). The selection above would leave out
// such an invoice, or book it without the lines the row lacks; the run
// books none of them and names each with its first missing row. An invoice none of
// whose lines has a code for the books is left out on purpose and its
// items not looked at.
constexpr std::string_view kOmissionSelect =
    "SELECT ANFCD_NUM_NOTA,ANFCD_FLAG_NOTA,ANFCD_STS_NFE,ANFCD_TIPO_OPER,ANFCD_SERIE_NF,ANFCD_COND_PGTO,"
    "ANFCD_FRETE,ATINF_TIPO_NOTA,ATINF_MODELO,SERIE_NOTA_FISCAL,ACPAG_PRAZO_PAG,COND_ENTR_VENDA,"
    "ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_COD_FISCAL,ACOFI_CODIGO,ACOFI_LIVROS,AITCD_COD_ITEM,AVITM_COD_ITEM";
constexpr std::string_view kOmissionFrom =
    " FROM VNDANFCD LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE "
    "AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER LEFT OUTER JOIN GRLASERI ON SERIE_NOTA_FISCAL = ANFCD_SERIE_NF "
    "LEFT OUTER JOIN GRLACPAG ON ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE AND "
    "ACPAG_PRAZO_PAG = ANFCD_COND_PGTO LEFT OUTER JOIN GRLACETR ON COND_ENTR_VENDA = ANFCD_FRETE "
    "LEFT OUTER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE AND "
    "ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA "
    "LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND "
    "ACOFI_CODIGO = ANFLN_COD_FISCAL LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO "
    "LEFT OUTER JOIN VNDAVITM ON AVITM_EMPRESA = ANFLN_EMPRESA AND AVITM_UNIDADE = ANFLN_UNIDADE AND "
    "AVITM_COD_ITEM = ANFLN_PRODUTO WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kOmissionWhere = " AND (";
constexpr std::string_view kOmissionWhereRegisters =
    " OR ATINF_TIPO_NOTA IS NULL OR SERIE_NOTA_FISCAL IS NULL OR ACPAG_PRAZO_PAG IS NULL "
    "OR COND_ENTR_VENDA IS NULL OR ANFLN_NUM_NOTA IS NULL OR ACOFI_CODIGO IS NULL OR "
    "((AITCD_COD_ITEM IS NULL OR AVITM_COD_ITEM IS NULL) AND ";
constexpr std::string_view kOmissionOrder = ")) ORDER BY 1,13";
constexpr std::size_t kOmissionWidths[] = {10, 1, 1, 3, 3, 2, 2, 3, 2, 3, 2, 2, 2, 16, 4, 4, 1, 16, 16, 1};
constexpr pgms::JoinedRegister kOmissionRegisters[] = {
    {19, kInvoiceTotalDiffersWords},
    {7, "TIPO DE NF {} NAO CADASTRADO (GRLATINF)", {3}},
    {9, "SERIE {} NAO CADASTRADA (GRLASERI)", {4}},
    {10, "CONDICAO DE PAGAMENTO {} NAO CADASTRADA (GRLACPAG)", {5}},
    {11, "CONDICAO DE ENTREGA {} NAO CADASTRADA (GRLACETR)", {6}},
    {12, "NF SEM LINHAS (VNDANFLN)"},
    {15, "LINHA {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {12, 14}},
    {17, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {12, 13}},
    {18, "LINHA {} ITEM {} SEM DADOS COMERCIAIS (VNDAVITM)", {12, 13}},
};

}  // namespace

// ---------------------------------------------------------------- selection

// The invoices a missing register row would leave out or book in part:
// each is named in the report with its first missing row, counted as
// left out, and none of its lines is booked.
void TXBI0003::name_invoices_left_out() {
    left_out_.clear();
    const auto sql = register_omissions(params_, run_->company().str(), run_->unit().str());
    if (!sql) return;
    // Only an invoice the run would book: electronic ones once denied,
    // voided, cancelled or authorised, others once the register has a
    // state (either, when the type is unknown).
    const auto issued = [](std::span<const std::string_view> c) {
        return issued_for_books(c[1], c[2], c[8], c[7] != "   ");
    };
    const auto found = pgms::find_left_out(ctx_, *sql, kOmissionWidths, 1, kOmissionRegisters, issued);
    if (!found) {
        // Which invoices are whole cannot be told: nothing is booked.
        run_->set_result(messages::kReadFailed);
        return;
    }
    for (const pgms::LeftOutDocument& d : *found) {
        left_out_.insert(d.document);
        key_number_.set(d.document);
        refuse("NAO LANCADA: " + d.why);
    }
}

// The unbooked invoices of the ranges the run does not book, each named
// with why: an NF-e not authorised (its state is the outside emission
// tool's answer), an invoice not issued, or one none of whose fiscal
// codes is marked for the books. They are not failures of the run: the
// run that follows their authorisation books them, so the answer stays
// "00000" for them.
void TXBI0003::name_invoices_waiting() {
    const auto sql = register_unbooked(params_, run_->company().str(), run_->unit().str());
    if (!sql) return;
    db::Query query(ctx_);
    query.stream(*sql);
    std::array<char, 10> number;
    char flag[1], state[1], model[2], type[3], booked[1];
    query.bind(number);
    for (std::span<char> f : {std::span<char>(flag), std::span<char>(state), std::span<char>(model),
                              std::span<char>(type), std::span<char>(booked)})
        query.bind(f);
    while (run_->result_is(0) && query.fetch()) {
        const std::string key(number.data(), number.size());
        if (left_out_.contains(key)) continue;  // named already
        const std::string_view st(state, 1);
        const Unbooked why = unbooked_reason({flag, 1}, st, {model, 2}, {type, 3}, {booked, 1});
        if (why == Unbooked::Ready) continue;
        key_number_.set(key);
        note("NAO LANCADA: " + unbooked_words(why, st));
    }
    if (query.failed() && run_->result_is(0)) run_->set_result(messages::kReadFailed);
    query.close();
}

// The invoices in number order, then the lines of each by its key: the
// database sorts at most the numbers, never the joined lines, which a
// large month would carry out of its cache.
void TXBI0003::select_lines() {
    const auto invoices = register_invoices(params_, run_->company().str(), run_->unit().str());
    if (!invoices) return;
    db::Query numbers(ctx_);
    numbers.stream(*invoices);  // every line is kept before the first booking saves anything
    std::array<char, 10> number;
    numbers.bind(number);
    bool failed = false;
    while (run_->result_is(0) && !failed && numbers.fetch()) {
        const std::string key(number.data(), number.size());
        if (left_out_.contains(key)) continue;  // named already
        failed = !select_invoice_lines(key);
    }
    if ((failed || numbers.failed()) && run_->result_is(0)) {
        // A selection the database broke off would book invoices with
        // part of their lines: nothing is booked.
        run_->set_result(messages::kReadFailed);
    }
    if (!run_->result_is(0)) lines_.clear();
    numbers.close();
}

// One invoice's lines into the table, ordered by line number (a stable
// sort: a line that comes twice stays together, and is refused at the
// booking). False when the read failed.
bool TXBI0003::select_invoice_lines(const std::string& number) {
    db::Query query(ctx_);
    query.exec(register_invoice_lines(run_->company().str(), run_->unit().str(), number));
    std::array<char, kFetchWidth> fetched;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        query.bind({fetched.data() + kFetchOffsets[i], fetched_width(i)});
    invoice_lines_.clear();
    while (true) {
        std::fill(fetched.begin(), fetched.end(), ' ');
        if (!query.fetch()) break;
        const auto col = [&](std::size_t c) {
            return std::string_view(fetched.data() + kFetchOffsets[c], fetched_width(c));
        };
        if (!issued_for_books(col(FLAG_NOTA), col(STS_NFE), col(MODELO), true)) continue;
        if (lines_.size() + invoice_lines_.size() >= register_line_limit) {
            run_->set_result(messages::kTooManyEntries);
            return true;
        }
        store_line(fetched, invoice_lines_.emplace_back());
    }
    if (query.failed()) return false;
    query.close();
    const auto line_number = [](const StoredLine& l) {
        return std::string_view(l.data() + kStoredOffsets[LINHA_NOTA], stored_width(LINHA_NOTA));
    };
    std::stable_sort(invoice_lines_.begin(), invoice_lines_.end(),
                     [&](const StoredLine& a, const StoredLine& b) { return line_number(a) < line_number(b); });
    for (const StoredLine& l : invoice_lines_) lines_.emplace_back() = l;
    return true;
}

// A fetched line into the table: texts as they came, numbers through
// the numeric-text converter, moved into their digits without the sign.
void TXBI0003::store_line(const std::array<char, kFetchWidth>& fetched, StoredLine& line) {
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        const ColumnSpec& c = kColumns[i];
        const char* from = fetched.data() + kFetchOffsets[i];
        char* to = line.data() + kStoredOffsets[i];
        if (c.kind == Kind::Text) {
            std::memcpy(to, from, c.width);
            continue;
        }
        std::memcpy(converter_in_.b, from, kConverterInput);
        call(routines::STDR0018, converter_in_, converter_out_);
        // The move into the line's digits keeps the integer digits and
        // decimals that fit, aligned on the point; the sign, carried in
        // the converter's last decimal, is never among them.
        const std::size_t integers = digits_of(c.kind) - static_cast<std::size_t>(decimals_of(c.kind));
        std::memcpy(to, converter_out_.b + (10 - integers), digits_of(c.kind));
    }
}

}  // namespace erp::txb::output_register

namespace erp::txb {

using namespace output_register;

std::optional<db::SqlBuilder> register_invoices(const OutputRegisterParameters& p, std::string_view company,
                                                std::string_view unit) {
    if (register_parameter_fault(p) != 0) return std::nullopt;
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kInvoiceSelect);
    txbi0003_detail::add_invoice_ranges(*sql, p, company, unit);
    *sql << db::Literal(kInvoiceUnbooked) << db::Literal(kInvoiceWhere) << db::Literal(kInvoiceHasBookedLine) << db::Literal(kInvoiceOrder);
    return sql;
}

db::SqlBuilder register_invoice_lines(std::string_view company, std::string_view unit, std::string_view number) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kSelect) << db::Literal(kFrom);
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = ";
    sql.text(number) << " AND ";
    sql << db::Literal(kInvoiceUnbooked) << db::Literal(kJoins) << db::Literal(kInvoiceHasBookedLine);
    return sql;
}

std::optional<db::SqlBuilder> register_unbooked(const OutputRegisterParameters& p, std::string_view company,
                                                std::string_view unit) {
    if (register_parameter_fault(p) != 0) return std::nullopt;
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kUnbookedHead) << db::Literal(kInvoiceHasBookedLine) << db::Literal(kUnbookedTail);
    txbi0003_detail::add_invoice_ranges(*sql, p, company, unit);
    *sql << db::Literal(kInvoiceUnbooked) << db::Literal(kUnbookedOrder);
    return sql;
}

std::optional<db::SqlBuilder> register_omissions(const OutputRegisterParameters& p, std::string_view company,
                                                 std::string_view unit) {
    if (register_parameter_fault(p) != 0) return std::nullopt;
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kOmissionSelect) << "," << db::Literal(kInvoiceTotalAgreesColumn) << db::Literal(kOmissionFrom);
    txbi0003_detail::add_invoice_ranges(*sql, p, company, unit);
    *sql << db::Literal(kInvoiceUnbooked) << db::Literal(kOmissionWhere) << db::Literal(kInvoiceTotalDiffers) << db::Literal(kOmissionWhereRegisters)
         << db::Literal(kInvoiceHasBookedLine) << db::Literal(kOmissionOrder);
    return sql;
}

}  // namespace erp::txb
