// SLSI0007, the invoice proof print: the statements of the selection and of
// its omissions, and the invoices the selection leaves out (a register row
// missing, a bill the NF-e cannot state, a line the NF-e runs refuse), each
// named after the others.
#include "pgms/SLS/SLSI0007_run.hpp"

namespace erp::sls {

namespace slsi0007 {

namespace {

// An installment stored below zero, named as the other outputs name an
// amount below zero ("PARCELA 01: VALOR DA PARCELA -25.00"); empty for one
// of no sign. The proof's columns, as the NF-e's, hold none.
std::string negative_instalment(const std::string& sequence, std::string_view stored) {
    const std::string named = pgms::negative_amounts({{"VALOR DA PARCELA", pgms::number_of(stored)}});
    return named.empty() ? named : "PARCELA " + sequence + ": " + named;
}

// The statement's fixed pieces. The select list is one literal, checked
// against the column table when the program compiles.
constexpr std::string_view kSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_NATU_OPER,"
    "ANFCD_TIPO_OPER,ANFCD_DATA_CAD,ANFCD_DATA_ENT_SAI,ANFCD_FRETE,ANFCD_COND_PGTO,ANFCD_VIA_TRNS,ANFCD_TRANSP,"
    "ANFCD_REDESPACHO,ANFCD_OBS_TRNS,ANFCD_END_ENTR,ANFCD_END_COBR,ANFCD_PERC_SUF,ANFCD_TOT_NOTA,ANFCD_BASE_SUF,"
    "ANFCD_VALOR_SUF,ANFCD_REPRE,AEMPR_CGC,AEMPR_CPF,AEMPR_RAZAO_SOCIAL,AEMPR_CGC_CPF,AEMPR_INSC_EST,"
    "AEMPR_INSC_MUN,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,AEMPR_BAIRRO_DIST,AEMPR_CEP,AEMPR_CIDADE,AEMPR_ESTADO,"
    "AEMPR_FONE_CONT1,ANTOP_DESCRICAO,ANFCD_INSC_FAZENDA,ACPAG_DESC_ABREV,COD_COND_ENTR_NF,ANFLN_LINHA_NOTA,"
    "ANFLN_PEDIDO,ANFLN_LINHA_PED,ANFLN_ENTRE_PED,ANFLN_PRODUTO,ANFLN_UNID_MEDIDA,ANFLN_COD_FISCAL,ANFLN_COD_ORIG,"
    "ANFLN_COD_TRIB,ANFLN_APLICACAO,ANFLN_AFM,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,ANFLN_PERC_ISS,ANFLN_QTD_IMP,"
    "ANFLN_QTD_ENTR,ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_ICMS,ANFLN_BASE_ISS,"
    "ANFLN_BASE_SUBST,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_DSPFIN,"
    "ANFLN_VALOR_SUBST,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_LINHA,AITCD_DESCRICAO,ACLFI_COD_REDU,"
    "ANFLN_NBMSH,ACOFI_NAT_OPER_RED,ACTRN_ABREVIADA";

static_assert(db::select_list_matches_columns(kSelect, kColumns),
              "the select list must name the columns of the table, in order");

constexpr std::string_view kFrom =
    " FROM VNDANFCD,SUPAEMPR,GRLANTOP,GRLACPAG,GRLACETR,VNDANFLN,ENGAITCD,GRLACLFI,GRLACOFI,GRLACTRN WHERE "
    "ANFCD_EMPRESA = ";
constexpr std::string_view kJoins =
    "AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ANTOP_NAT_OPER = ANFCD_NATU_OPER AND "
    "ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO AND "
    "COND_ENTR_VENDA = ANFCD_FRETE AND ACTRN_CODIGO = ANFCD_VIA_TRNS AND ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "ANFLN_UNIDADE = ANFCD_UNIDADE AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND "
    "AITCD_COD_ITEM = ANFLN_PRODUTO AND ACLFI_EMPRESA = ANFLN_EMPRESA AND ACLFI_UNIDADE = ANFLN_UNIDADE AND "
    "ACLFI_CLASS_FISCAL = ANFLN_NBMSH AND ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND "
    "ACOFI_CODIGO = ANFLN_COD_FISCAL ORDER BY ANFCD_NUM_NOTA,ANFCD_TIPO_NOTA,ANFLN_LINHA_NOTA";

// The statement buffer of the program.
constexpr std::size_t kQueryBuffer = 20000;

// The registers the selection joins, taken by outer joins: a key read blank
// is a row missing, and the invoice would print without lines or not at
// all. Such an invoice is left out whole and named after the others.
constexpr std::string_view kOmissionSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_NATU_OPER,ANFCD_COND_PGTO,"
    "ANFCD_FRETE,ANFCD_VIA_TRNS,AEMPR_CODIGO,ANTOP_NAT_OPER,ACPAG_PRAZO_PAG,COND_ENTR_VENDA,ACTRN_CODIGO,"
    "ANFLN_LINHA_NOTA,ANFLN_PRODUTO,AITCD_COD_ITEM,ANFLN_NBMSH,ACLFI_CLASS_FISCAL,ANFLN_COD_FISCAL,ACOFI_CODIGO,"
    "ANFPC_SEQUENCIA,CASE WHEN ANFPC_SEQUENCIA IS NULL THEN 'X' ELSE ' ' END";
constexpr std::size_t kOmissionWidths[] = {1, 10, 1, 5, 8, 2, 2, 2, 5, 8, 2, 2, 2, 2, 16, 16, 15, 15, 4, 4, 2, 1};
constexpr pgms::JoinedRegister kOmissionRegisters[] = {
    {8, "EMPRESA {} {} NAO CADASTRADA (SUPAEMPR)", {2, 3}},
    {9, "NATUREZA DE OPERACAO {} NAO CADASTRADA (GRLANTOP)", {4}},
    {10, "CONDICAO DE PAGAMENTO {} NAO CADASTRADA (GRLACPAG)", {5}},
    {11, "CONDICAO DE ENTREGA {} NAO CADASTRADA (GRLACETR)", {6}},
    {12, "VIA DE TRANSPORTE {} NAO CADASTRADA (GRLACTRN)", {7}},
    {13, "NF SEM LINHAS (VNDANFLN)"},
    {15, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {13, 14}},
    {17, "LINHA {} ITEM {} SEM CLASSIFICACAO FISCAL (GRLACLFI)", {13, 14}},
    {19, "LINHA {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {13, 18}},
    // An instalment without a due date: the NF-e refuses the invoice, so
    // the proof does not print a bill the invoice cannot have.
    {21, "PARCELA {} SEM DATA DE VENCIMENTO (VNDANFPC)", {20}},
};
constexpr std::string_view kOmissionFrom =
    " FROM VNDANFCD LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE"
    " LEFT OUTER JOIN GRLANTOP ON ANTOP_NAT_OPER = ANFCD_NATU_OPER"
    " LEFT OUTER JOIN GRLACPAG ON ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE"
    " AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO LEFT OUTER JOIN GRLACETR ON COND_ENTR_VENDA = ANFCD_FRETE"
    " LEFT OUTER JOIN GRLACTRN ON ACTRN_CODIGO = ANFCD_VIA_TRNS"
    " LEFT OUTER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE"
    " AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA"
    " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO"
    " LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ANFLN_EMPRESA AND ACLFI_UNIDADE = ANFLN_UNIDADE"
    " AND ACLFI_CLASS_FISCAL = ANFLN_NBMSH LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANFLN_EMPRESA"
    " AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL"
    " LEFT OUTER JOIN VNDANFPC ON ANFPC_EMPRESA = ANFCD_EMPRESA AND ANFPC_UNIDADE = ANFCD_UNIDADE"
    " AND ANFPC_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFPC_NUM_NOTA = ANFCD_NUM_NOTA"
    " AND (ANFPC_VENCIMENTO = '00000000' OR ANFPC_VENCIMENTO = '        ' OR ANFPC_VENCIMENTO IS NULL)"
    " WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kOmissionWhere =
    "(AEMPR_CODIGO IS NULL OR ANTOP_NAT_OPER IS NULL OR ACPAG_PRAZO_PAG IS NULL OR COND_ENTR_VENDA IS NULL"
    " OR ACTRN_CODIGO IS NULL OR ANFLN_NUM_NOTA IS NULL OR AITCD_COD_ITEM IS NULL OR ACLFI_CLASS_FISCAL IS NULL"
    " OR ACOFI_CODIGO IS NULL OR ANFPC_SEQUENCIA IS NOT NULL)"
    " ORDER BY ANFCD_NUM_NOTA,ANFCD_TIPO_NOTA,ANFLN_LINHA_NOTA,ANFPC_SEQUENCIA";

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

// The invoices of the selection a missing register row would cut or
// leave out: none is printed, each is named after the others.
void SLSI0007::find_left_out() {
    const auto sql = proof_omissions(params_, run_->company().str(), run_->unit().str());
    if (!sql) return;
    auto found = pgms::find_left_out(ctx_, *sql, kOmissionWidths, 2, kOmissionRegisters);
    if (!found) {
        run_->report_incomplete("leitura dos cadastros das notas fiscais");
        return;
    }
    left_out_ = std::move(*found);
    for (const pgms::LeftOutDocument& d : left_out_) skipped_.insert(d.document);
}

// The invoices of the selection whose bill the NF-e runs cannot state: a
// due date that does not exist or comes before the emission or the
// installment ahead of it (one without a date is a row of the search
// above), an installment of no value, or one whose value is below zero
// (no bill states a sign). The proof prints no bill the invoice cannot
// have; each is named after the others.
void SLSI0007::find_unstated() {
    std::vector<pgms::LeftOutDocument> found;
    const auto note = [&](std::string document, std::string why) {
        if (skipped_.contains(document)) return;
        skipped_.insert(document);
        found.push_back({std::move(document), std::move(why)});
    };
    Text<1> type;
    Text<10> invoice;
    Text<2> sequence;
    Text<8> issued, due;
    Text<40> value;
    std::string negative;  // the first installment of the invoice at hand below zero
    db::SqlBuilder bills;
    bills << "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_DATA_EMISSAO,ANFPC_SEQUENCIA,ANFPC_VENCIMENTO,"
             "ANFPC_VALOR"
             " FROM VNDANFCD,VNDANFPC WHERE ANFPC_EMPRESA = ANFCD_EMPRESA AND ANFPC_UNIDADE = ANFCD_UNIDADE"
             " AND ANFPC_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFPC_NUM_NOTA = ANFCD_NUM_NOTA AND ANFCD_EMPRESA = ";
    if (!slsi0007_detail::add_proof_range(bills, params_, run_->company().str(), run_->unit().str())) return;
    bills << " 1 = 1 ORDER BY ANFCD_NUM_NOTA,ANFCD_TIPO_NOTA,ANFPC_SEQUENCIA";
    std::string document, emission;
    std::vector<DueDate> dates;
    const auto close_bill = [&] {
        if (dates.empty()) return;
        const std::string why = due_date_fault(dates, emission);
        if (!why.empty()) note(document, why);
        else if (!negative.empty()) note(document, negative);
        dates.clear();
        negative.clear();
    };
    db::for_each_row(ctx_, bills,
                     {db::text(type), db::text(invoice), db::text(issued), db::text(sequence), db::text(due),
                      db::text(value)},
                     [&] {
                         const std::string here = type.str() + " " + invoice.str();
                         if (here != document) {
                             close_bill();
                             document = here;
                             emission = all_digits(issued.view()) ? ymd_to_dmy(issued.view()) : std::string();
                         }
                         // Stored YYYYMMDD; no date at all reads as zeros.
                         dates.push_back({sequence.str(),
                                          all_digits(due.view()) ? ymd_to_dmy(due.view()) : std::string("00000000"),
                                          !pgms::number_of(value.view()).is_zero()});
                         if (negative.empty()) negative = negative_instalment(sequence.str(), value.view());
                         return true;
                     });
    close_bill();
    left_out_.insert(left_out_.end(), found.begin(), found.end());
}

// The invoices of the selection with a goods or service line the NF-e
// runs refuse: its value not its quantity times its unit price, or an
// IPI situation the NF-e cannot state. The proof prints no invoice its
// NF-e cannot have; each is named, with its line, after the others, as
// the NF-e runs name it.
void SLSI0007::find_faulty_lines() {
    std::vector<pgms::LeftOutDocument> found;
    Text<1> type, kind;
    Text<10> invoice;
    Text<2> line;
    Text<3> ipi_situation;
    Text<40> quantity, unit_price, value, ipi_base, ipi, reducer;
    db::SqlBuilder lines;
    lines << "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA,ANFLN_TIPO_LINHA,ANFLN_QTD_IMP,"
             "ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_CST_IPI,ANFLN_BASE_IPI,ANFLN_VALOR_IPI,ATINF_PERC_REDUTOR"
             " FROM VNDANFCD INNER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE"
             " AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA"
             " LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE"
             " AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER WHERE ANFCD_EMPRESA = ";
    if (!slsi0007_detail::add_proof_range(lines, params_, run_->company().str(), run_->unit().str())) return;
    lines << " ANFLN_TIPO_LINHA IN ('P','S') ORDER BY ANFCD_NUM_NOTA,ANFCD_TIPO_NOTA,ANFLN_LINHA_NOTA";
    db::for_each_row(
        ctx_, lines,
        {db::text(type), db::text(invoice), db::text(line), db::text(kind), db::text(quantity),
         db::text(unit_price), db::text(value), db::text(ipi_situation), db::text(ipi_base), db::text(ipi),
         db::text(reducer)},
        [&] {
            std::string document = type.str() + " " + invoice.str();
            if (skipped_.contains(document)) return true;
            // The line as stored, as the NF-e runs check it before the
            // invoice type's reducer (whose unit price follows from the
            // reduced value) applies; its IPI as the NF-e states it,
            // reduced.
            const Decimal factor = pgms::reduction_factor(pgms::number_of(reducer.view()));
            std::string why = product_value_fault(pgms::number_of(quantity.view()),
                                                  pgms::number_of(unit_price.view()),
                                                  pgms::number_of(value.view()));
            if (why.empty()) {
                const std::string_view cst = ipi_situation.view();
                why = ipi_situation_fault(cst.substr(0, cst.find_last_not_of(' ') + 1),
                                          pgms::reduced_amount(pgms::number_of(ipi_base.view()), factor),
                                          pgms::reduced_amount(pgms::number_of(ipi.view()), factor));
            }
            if (why.empty()) return true;
            skipped_.insert(document);
            found.push_back({std::move(document), "LINHA " + line.str() + ": " + why});
            return true;
        });
    left_out_.insert(left_out_.end(), found.begin(), found.end());
}

// One page of the invoices left out, each on its line.
void SLSI0007::name_left_out() {
    if (left_out_.empty()) return;
    report_->set_caption_lines(caption_line(kIdentCaptions), "");
    report_->break_page();
    for (const pgms::LeftOutDocument& d : left_out_) {
        // Whole: a line longer than the page is carried on below it.
        const std::string line = "NOTA FISCAL " + d.document + " NAO INCLUIDA: " + d.why;
        checked(report_->line(line, 1));
        run_->left_out(line);
    }
}

}  // namespace slsi0007

using slsi0007::is_letter;
using slsi0007::kFrom;
using slsi0007::kJoins;
using slsi0007::kOmissionFrom;
using slsi0007::kOmissionSelect;
using slsi0007::kOmissionWhere;
using slsi0007::kQueryBuffer;
using slsi0007::kSelect;

namespace slsi0007_detail {
// The company, unit, type and numbers the parameters name, each piece
// ending with " AND ".
bool add_proof_range(db::SqlBuilder& sql, const ProofParameters& p, std::string_view company,
                     std::string_view unit) {
    const bool all_types = p.every_type();
    if (!all_types && !is_letter(p.type.view()[0])) return false;
    if (!all_digits(p.first.view()) || !all_digits(p.last.view())) return false;
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ";
    if (!all_types) {
        sql << " ANFCD_TIPO_NOTA = ";
        sql.text(p.type) << " AND ";
    }
    if (p.first.view() == p.last.view()) {
        sql << " ANFCD_NUM_NOTA = ";
        sql.digits(p.first) << " AND ";
    } else {
        sql << " ANFCD_NUM_NOTA >= ";
        sql.digits(p.first) << " AND ANFCD_NUM_NOTA <= ";
        sql.digits(p.last) << " AND ";
    }
    return true;
}
}  // namespace slsi0007_detail

std::optional<db::SqlBuilder> proof_selection(const ProofParameters& p, std::string_view company,
                                              std::string_view unit) {
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kSelect) << db::Literal(kFrom);
    if (!slsi0007_detail::add_proof_range(*sql, p, company, unit)) return std::nullopt;
    *sql << db::Literal(kJoins);
    return sql;
}

std::optional<db::SqlBuilder> proof_omissions(const ProofParameters& p, std::string_view company,
                                              std::string_view unit) {
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kOmissionSelect) << db::Literal(kOmissionFrom);
    if (!slsi0007_detail::add_proof_range(*sql, p, company, unit)) return std::nullopt;
    *sql << db::Literal(kOmissionWhere);
    return sql;
}

}  // namespace erp::sls
