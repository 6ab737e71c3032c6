// Block D of the fiscal file (block_d.hpp): the freight-bill scan, the
// D100 writer of both sources with its D190, D195 and D197 lines, the D500
// writer of communication notes with its D590 lines, and the closer.
//
// The analytic tables (D190, D590) grow with the document, one entry per
// combination of ICMS situation, CFOP and rate, as C190's does: the layout
// checks the document's totals against its analytic lines, so no line may
// be left out of them. A line's base reduction (its value outside the ICMS
// base) is never below zero.
#include <array>
#include <cstring>
#include <span>
#include <string>

#include "messages/read_failed.hpp"
#include "pgms/TXB/efd/block_d.hpp"
#include "pgms/TXB/efd/registers.hpp"
#include "pgms/common/receiving_note_calls.hpp"
#include "routines/CHK/CHK00099.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"

namespace erp::txb::efd {

namespace {

std::string amount(const Decimal& v) { return EfdRun::number('3', v, 13); }
std::string rate(const Decimal& v) { return EfdRun::number('3', v, 6); }
std::string str(std::string_view s) { return std::string(s); }

// ---------------------------------------------------------------- the freight-bill statement

// A column of the freight-bill statement and the receiving-note row field
// it fills.
struct FreightColumn {
    std::string_view name;
    std::size_t field;
};

constexpr FreightColumn kFreight[kFreightColumns] = {
    {"ANRFE_NUM_NRM", RC_NUM_NRM}, {"ANRFE_CONHECIMENTO", RC_CONHECIMENTO}, {"ANRFE_DATA_CHE", RC_DATA_CHE},
    {"ANRFE_TIPO_TRANS", RC_TIPO}, {"ANRFE_COD_TRANS", RC_FORNECEDOR}, {"ANRFE_TIPO_NF", RC_TIPO_NF},
    {"ANRFE_SERIE_NF", RC_SERIE_NF}, {"ANRFE_NUM_NF", RC_NUM_NF}, {"ANRFE_DATA_EMI", RC_DATA_EMISSAO},
    {"ANRFE_CHAVE_CTE", RC_CHAVE_NFE}, {"ANRFE_VALOR_PISRF", RC_VALOR_PISRF},
    {"ANRFE_VALOR_COFRF", RC_VALOR_COFRF}, {"ANRFE_VALOR_NF", RC_VALOR_NF}, {"ATNFC_SINTEGRA", RC_TN_SINTEGRA},
    {"ATNFC_FINALIDADE", RC_TN_FINALIDADE}, {"ATNFC_EMISSOR", RC_TN_EMISSOR},
    {"COD_SERIE_SINTEGRA", RC_SE_SERIE_SINTEGRA}, {"'2'", RC_CE_IND_COND_ENTREGA},
    {"'1'", RC_CE_MODA_COND_ENTREGA}, {"AEMPR_RAZAO_SOCIAL", RC_EM_RAZAO_SOCIAL},
    {"COD_PAIS_IBGE", RC_PA_COD_PAIS_IBGE}, {"AEMPR_CGC_CPF", RC_EM_CGC_CPF}, {"AEMPR_CGC", RC_EM_CGC},
    {"AEMPR_CPF", RC_EM_CPF}, {"AEMPR_INSC_EST", RC_EM_INSC_EST}, {"COD_MUNIC_IBGE", RC_MU_COD_MUNIC_IBGE},
    {"AEMPR_RUA_AV", RC_EM_RUA_AV}, {"AEMPR_NRO", RC_EM_NRO}, {"AEMPR_COMPL", RC_EM_COMPL},
    {"AEMPR_BAIRRO_DIST", RC_EM_BAIRRO_DIST}, {"AEMPR_ESTADO", RC_EM_ESTADO}, {"'000'", RC_LINHA_NRM},
    {"ANRFE_VALOR_NF", RC_VLR_MATERIAL}, {"ANRFE_VALOR_DIF", RC_VALOR_DIFER}, {"ANRFE_BASE_PIS", RC_BASE_PIS},
    {"ANRFE_BASE_COFINS", RC_BASE_COFINS}, {"ANRFE_BASE_ICMS", RC_BASE_ICM}, {"ANRFE_BASE_DIF", RC_BASE_DIF},
    {"ANRFE_CRED_PIS", RC_CRED_PIS}, {"ANRFE_CRED_COFINS", RC_CRED_COFINS}, {"ANRFE_CRED_ICMS", RC_CRED_ICM},
    {"ANRFE_VALOR_PIS", RC_VALOR_PIS}, {"ANRFE_VALOR_COFINS", RC_VALOR_COFINS}, {"ANRFE_VALOR_ICMS", RC_VALOR_ICM},
    {"ANRFE_VALOR_NF", RC_LINE_VALOR_NF}, {"ANRFE_PERC_PIS", RC_PERC_PIS}, {"ANRFE_PERC_COFINS", RC_PERC_COFINS},
    {"ANRFE_PERC_ICMS", RC_PERC_ICM}, {"ANRFE_PERC_DIF", RC_PERC_DIF}, {"ANRFE_PERC_FCP", RC_PERC_FCP},
    {"ANRFE_COD_FISCAL", RC_COD_FISCAL}, {"ANRFE_COD_ORIG", RC_COD_ORIG}, {"ANRFE_COD_TRIB", RC_COD_TRIB},
    {"ACOFI_DESC_RED", RC_FI_DESC_RED}, {"ACOFI_NAT_OPER_RED", RC_FI_NAT_OPER_RED},
    {"ACOFI_GRUPO_RED", RC_FI_GRUPO_RED}, {"ACOFI_COFI_LANC", RC_FI_COFI_LANC}, {"ACOFI_COD_AJ_DIF", RC_FI_COD_AJ_DIF},
    {"ACOFI_ESTOQUE", RC_FI_ESTOQUE}, {"ACOFI_DEVOLUCAO", RC_FI_DEVOLUCAO}, {"ACOFI_DIFERENCIAL", RC_FI_DIFERENCIAL},
    {"ACOFI_INTEGRA_ICMS", RC_FI_INTEGRA_ICMS}, {"ACOFI_RECU_IPI", RC_FI_RECU_IPI},
    {"ACOFI_CREDITO_IPI", RC_FI_CREDITO_IPI}, {"ACOFI_RECU_ICMS", RC_FI_RECU_ICMS},
};

constexpr std::array<std::size_t, kFreightColumns> freight_fields() {
    std::array<std::size_t, kFreightColumns> a{};
    for (std::size_t i = 0; i < kFreightColumns; ++i) a[i] = kFreight[i].field;
    return a;
}
constexpr auto kFreightFields = freight_fields();

constexpr std::string_view kSelect =
    "SELECT ANRFE_NUM_NRM,ANRFE_CONHECIMENTO,ANRFE_DATA_CHE,ANRFE_TIPO_TRANS,ANRFE_COD_TRANS,ANRFE_TIPO_NF,"
    "ANRFE_SERIE_NF,ANRFE_NUM_NF,ANRFE_DATA_EMI,ANRFE_CHAVE_CTE,ANRFE_VALOR_PISRF,ANRFE_VALOR_COFRF,ANRFE_VALOR_NF,"
    "ATNFC_SINTEGRA,ATNFC_FINALIDADE,ATNFC_EMISSOR,COD_SERIE_SINTEGRA,'2','1',AEMPR_RAZAO_SOCIAL,COD_PAIS_IBGE,"
    "AEMPR_CGC_CPF,AEMPR_CGC,AEMPR_CPF,AEMPR_INSC_EST,COD_MUNIC_IBGE,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,"
    "AEMPR_BAIRRO_DIST,AEMPR_ESTADO,'000',ANRFE_VALOR_NF,ANRFE_VALOR_DIF,ANRFE_BASE_PIS,ANRFE_BASE_COFINS,"
    "ANRFE_BASE_ICMS,ANRFE_BASE_DIF,ANRFE_CRED_PIS,ANRFE_CRED_COFINS,ANRFE_CRED_ICMS,ANRFE_VALOR_PIS,"
    "ANRFE_VALOR_COFINS,ANRFE_VALOR_ICMS,ANRFE_VALOR_NF,ANRFE_PERC_PIS,ANRFE_PERC_COFINS,ANRFE_PERC_ICMS,"
    "ANRFE_PERC_DIF,ANRFE_PERC_FCP,ANRFE_COD_FISCAL,ANRFE_COD_ORIG,ANRFE_COD_TRIB,ACOFI_DESC_RED,"
    "ACOFI_NAT_OPER_RED,ACOFI_GRUPO_RED,ACOFI_COFI_LANC,ACOFI_COD_AJ_DIF,ACOFI_ESTOQUE,ACOFI_DEVOLUCAO,"
    "ACOFI_DIFERENCIAL,ACOFI_INTEGRA_ICMS,ACOFI_RECU_IPI,ACOFI_CREDITO_IPI,ACOFI_RECU_ICMS";
static_assert(db::select_list_matches_columns(kSelect, kFreight),
              "the select list must name the columns of the table, in order");

constexpr std::string_view kFrom =
    " FROM ADMANRFE,GRLATNFC,GRLASERI,SUPAEMPR,GRLAPAIS,GRLAMUNI,GRLACOFI WHERE ANRFE_EMPRESA = ";
constexpr std::string_view kJoins =
    "ANRFE_NUM_LANC <> '0000000000' AND ATNFC_EMPRESA = ANRFE_EMPRESA AND ATNFC_UNIDADE = ANRFE_UNIDADE AND "
    "ATNFC_TIPO_NOTA = ANRFE_TIPO_NF AND SERIE_NOTA_FISCAL = ANRFE_SERIE_NF AND SERIE_GERA_RE = 'S' AND "
    "AEMPR_TIPO = ANRFE_TIPO_TRANS AND AEMPR_CODIGO = ANRFE_COD_TRANS AND PAIS = AEMPR_PAIS AND "
    "UNIDADE_FEDERACAO = AEMPR_ESTADO AND MUNICIPIO = AEMPR_CIDADE AND ACOFI_EMPRESA = ANRFE_EMPRESA AND "
    "ACOFI_UNIDADE = ANRFE_UNIDADE AND ACOFI_CODIGO = ANRFE_COD_FISCAL AND ACOFI_LIVROS = 'S' "
    "ORDER BY ANRFE_NUM_NRM,ANRFE_CONHECIMENTO";

db::SqlBuilder head(std::string_view company, std::string_view unit) {
    return scan_head(kSelect, kFrom, company, " AND ANRFE_UNIDADE = ", unit);
}

// FIND-FREIGHT-ACCOUNT: CHK00067 "6" leaves the bill's account in the row's
// stock-account field (blanks when it knows none); its result is not
// looked at.
void find_freight_account(EfdRun& run, ReceiptRow& row) {
    std::memset(row.field(RC_DE_FLAG_MADI), ' ', 1);
    RoutineTail tail(run);
    Text<1> function("6"), carrier_type(row.text(RC_TIPO)), person_type(row.text(RC_EM_CGC_CPF)), line_type,
        order_type, item_use, work_flag;
    Num<10> note, order;
    std::memcpy(note.data(), row.text(RC_NUM_NRM).data(), 10);
    Num<5> carrier;
    std::memcpy(carrier.data(), row.text(RC_FORNECEDOR).data(), 5);
    Num<15> cnpj;
    std::memcpy(cnpj.data(), row.text(RC_EM_CGC).data(), 15);
    Num<11> cpf;
    std::memcpy(cpf.data(), row.text(RC_EM_CPF).data(), 11);
    Num<8> entry, issue, work_date;
    std::memcpy(entry.data(), row.text(RC_DATA_CHE).data(), 8);
    std::memcpy(issue.data(), row.text(RC_DATA_EMISSAO).data(), 8);
    Text<5> work5;
    Num<3> line_number;
    Num<2> order_line, instalment;
    Text<16> item;
    Text<55> description;
    Text<4> unit;
    Num<8, 3> quantity, work_quantity;
    Num<2, 2> ipi_rate, icms_rate;
    icms_rate.set(row.number(RC_PERC_ICM));
    Text<4> fiscal(row.text(RC_COD_FISCAL));
    Text<2> cst_ipi, cst_pis, cst_cofins;
    Text<15> work15, user(run.batch().user().str());
    Text<11> account;
    Text<10> work10;
    pgms::call_note_line({
        .function = function,
        .note = note,
        .partner_type = carrier_type,
        .partner = carrier,
        .cnpj = cnpj,
        .cpf = cpf,
        .person_type = person_type,
        .entry_date = entry,
        .issue_date = issue,
        .document_code = work5,
        .line_number = line_number,
        .line_type = line_type,
        .order_type = order_type,
        .order_number = order,
        .order_line = order_line,
        .instalment = instalment,
        .item = item,
        .description = description,
        .work_19 = item_use,
        .unit = unit,
        .quantity = quantity,
        .work_quantity = work_quantity,
        .work_date = work_date,
        .ipi_rate = ipi_rate,
        .icms_rate = icms_rate,
        .fiscal_code = fiscal,
        .ipi_situation = cst_ipi,
        .pis_situation = cst_pis,
        .cofins_situation = cst_cofins,
        .application = work15,
        .account = account,
        .work_32 = work_flag,
        .work_33 = work10,
        .user = user,
        .result = pgms::as<Num<5>>(arg(tail.result)),
        .tail = {arg(tail.company), arg(tail.unit), arg(tail.database_type), arg(tail.env), arg(tail.conn)},
    });
    std::memcpy(row.field(RC_DC_CONTA_ESTQ), account.data(), 11);
}

// ---------------------------------------------------------------- D100

// The origin municipality of a document: the state and city of its note
// (CHK00066 "3"), then their code (CHK00099 "1"); empty when either fails.
std::string origin_municipality(EfdRun& run, const ReceiptRow& row) {
    RoutineTail tail(run);
    Text<1> function("3"), supplier_type;
    Num<10> note;
    std::memcpy(note.data(), row.text(RC_NUM_NRM).data(), 10);
    Num<5> supplier;
    Text<3> note_type(row.text(RC_TIPO_NF)), series(row.text(RC_SERIE_NF));
    Text<10> invoice;
    Text<8> nature(row.text(RC_FI_NAT_OPER_RED));
    Num<8> receiving, issue;
    Text<44> key(row.text(RC_CHAVE_NFE));
    Text<5> document_code;
    Num<10, 2> irrf, inss, csll, iss, pis, cofins, expense1, expense2, expense3, freight, insurance;
    pis.set(row.number(RC_VALOR_PISRF));
    cofins.set(row.number(RC_VALOR_COFRF));
    expense1.set(row.number(RC_HEADER_OTHER_EXPENSES));
    freight.set(row.number(RC_VALOR_FRETE));
    insurance.set(row.number(RC_VALOR_SEGURO));
    Text<20> name;
    Text<2> state, sintegra;
    Text<30> city;
    Num<15> cnpj;
    Num<11> cpf;
    Text<1> kind;
    Text<15> registration;
    Num<3> nfe_series;
    pgms::call_note_header({
        .function = function,
        .note = note,
        .supplier_type = supplier_type,
        .supplier = supplier,
        .invoice_type = note_type,
        .series = series,
        .invoice_number = invoice,
        .nature = nature,
        .arrival_date = receiving,
        .issue_date = issue,
        .access_key = key,
        .document_code = document_code,
        .irrf = irrf,
        .inss = inss,
        .csll = csll,
        .iss = iss,
        .pis = pis,
        .cofins = cofins,
        .expense_1 = expense1,
        .expense_2 = expense2,
        .expense_3 = expense3,
        .freight = freight,
        .insurance = insurance,
        .short_name = name,
        .state = state,
        .city = city,
        .cnpj = cnpj,
        .cpf = cpf,
        .person_type = kind,
        .state_registration = registration,
        .sintegra_model = sintegra,
        .nfe_series = nfe_series,
        .result = pgms::as<Num<5>>(arg(tail.result)),
        .tail = {arg(tail.company), arg(tail.unit), arg(tail.database_type), arg(tail.env), arg(tail.conn)},
    });
    if (!tail.ok()) return {};
    Text<1> by_name("1");
    Text<80> registered;
    Num<7> municipality;
    call(routines::CHK00099, by_name, state, city, registered, municipality, tail.result, tail.database_type,
         tail.env, tail.conn);
    if (!tail.ok() || municipality.view().find_first_not_of('0') == std::string_view::npos) return {};
    return str(municipality.view());
}

// D100 as PREPARE-D100 fills it.
struct D100Area {
    std::string ind_emit, participant, model, situation, series, number_digits, key, doc_date, ap_date, ind_frt,
        account, origin, destination;
    Decimal vl_doc, vl_serv, vl_bc_icms, vl_icms;
    std::size_t sequence = 0;
};

void file_d(EfdRun& run, std::string_view code, const pgms::RecordLine& line, std::string_view parent) {
    run.file(Block::D, code, line, parent, {}, run.next_sequence(Block::D));
}

void write_d100_line(EfdRun& run, const D100Area& d, const DocumentTables& tables) {
    auto line = EfdRun::line("D100");
    line.add("0")
        .add(d.ind_emit)
        .add(EfdRun::text(d.participant))
        .add(d.model)
        .add(d.situation)
        .add(EfdRun::text(d.series))
        .add("")
        .add(EfdRun::number('1', Decimal::from_digits(d.number_digits, 0, false), 9))
        .add(EfdRun::text(d.key))
        .add(efd_date(d.doc_date))
        .add(efd_date(d.ap_date))
        .add("0")
        .add("")
        .add(amount(d.vl_doc))
        .add(amount(Decimal()))
        .add(d.ind_frt)
        .add(amount(d.vl_serv))
        .add(amount(d.vl_bc_icms))
        .add(amount(d.vl_icms))
        .add(amount(Decimal()))
        .add("")
        .add(EfdRun::text(d.account));
    // The municipalities belong to the file's layout from "012" on, so one
    // file never mixes D100 lines of two lengths.
    if (run.version_from("012")) line.add(d.origin).add(d.destination);
    run.file(Block::D, "D100", line, "D100", {}, d.sequence);
    for (const C190Entry& e : tables.c190) {
        auto d190 = EfdRun::line("D190");
        d190.add(e.cst)
            .add(e.cfop)
            .add(rate(e.rate))
            .add(amount(e.value))
            .add(amount(e.icms_base))
            .add(amount(e.icms))
            .add(amount(e.base_reduction))
            .add("");
        file_d(run, "D190", d190, "D100");
        run.block_e().add_icms_totals(e.cfop, d.ap_date, e.icms);
    }
    if (tables.adjustment_count == 0) return;
    InfoInput observation;
    observation.code.set("DIFER");
    observation.text.set("DIFERENCIAL DE ALIQUOTAS");
    register_observation(run, observation);
    file_d(run, "D195", EfdRun::line("D195").add("DIFER").add(""), "D100");
    for (std::size_t i = 0; i < tables.adjustment_count && i < kAdjustmentEntries; ++i) {
        const chk::AdjustmentRow& e = tables.adjustments[i];
        auto d197 = EfdRun::line("D197");
        d197.add(e.code.view())
            .add("")
            .add("")
            .add(amount(e.base.value()))
            .add(rate(e.rate.value()))
            .add(amount(e.value.value()))
            .add(amount(e.other_value.value()));
        file_d(run, "D197", d197, "D100");
    }
}

// The note and freight-bill number of the current row: one document.
std::string document_key(const ReceiptRow& row) { return str(row.text(RC_NUM_NRM)) + str(row.text(RC_CONHECIMENTO)); }

// The part of a line outside its ICMS base: its value (the line's total
// when the operation code integrates the ICMS) less the base, never below
// zero; zero without a base.
Decimal base_reduction(const ReceiptRow& row) {
    const Decimal& base = row.number(RC_BASE_ICM);
    if (base.is_zero()) return {};
    return not_below_zero(
        (row.text(RC_FI_INTEGRA_ICMS) == "S" ? row.number(RC_LINE_VALOR_NF) : row.number(RC_VLR_MATERIAL)) - base);
}

std::string row_cst(const ReceiptRow& row) { return str(row.text(RC_COD_ORIG)) + str(row.text(RC_COD_TRIB)); }

// COD_CTA: the expense account for goods used up, else the stock account.
std::string row_account(const ReceiptRow& row) {
    const std::string_view use = row.text(RC_DE_FLAG_MADI);
    return EfdRun::text(use == "S" || use == "C" ? row.text(RC_DC_CONTA_DESP) : row.text(RC_DC_CONTA_ESTQ));
}

}  // namespace

bool energy_model(std::string_view m) { return m == "06" || m == "28" || m == "29" || m == "66"; }
bool communication_model(std::string_view m) { return m == "21" || m == "22"; }
bool freight_bill_model(std::string_view m) {
    return m == "07" || m == "08" || m == "8B" || m == "09" || m == "10" || m == "11" || m == "26" || m == "27" ||
           m == "57";
}
bool transport_model(std::string_view m) { return freight_bill_model(m) || m == "63" || m == "67"; }

void prepare_d100(EfdRun& run, DocumentScan& scan, ReceiptRow& row) {
    run.begin_document(Block::D);
    const std::string key = document_key(row);
    D100Area d;
    d.ind_emit = str(row.text(RC_TN_EMISSOR));
    d.model = str(row.text(RC_TN_SINTEGRA));
    const std::string_view purpose = row.text(RC_TN_FINALIDADE);
    d.situation = purpose == "2" || purpose == "3" ? "06" : "00";
    d.series = str(row.text(RC_SE_SERIE_SINTEGRA));
    d.number_digits = number_digits(row.text(RC_NUM_NF)).substr(1);
    d.participant = str(row.text(RC_TIPO)) + str(row.text(RC_FORNECEDOR));
    register_row_participant(run, row, RC_EM_RAZAO_SOCIAL, row.text(RC_TIPO), row.text(RC_FORNECEDOR));
    d.key = str(row.text(RC_CHAVE_NFE));
    d.doc_date = str(row.text(RC_DATA_EMISSAO));
    d.ap_date = str(row.text(RC_DATA_CHE));
    d.vl_doc = row.number(RC_VALOR_NF);
    // Before July 2012 the delivery term's old indicator; then its mode,
    // whose own-transport modes (3 by the sender, 4 by the receiver) the
    // layout names by who contracts the freight.
    if (d.doc_date < "20120701") {
        d.ind_frt = EfdRun::text(row.text(RC_CE_IND_COND_ENTREGA));
    } else {
        const std::string_view mode = row.text(RC_CE_MODA_COND_ENTREGA);
        d.ind_frt = mode == "3" ? "0" : mode == "4" ? "1" : str(mode);
    }
    d.account = row_account(row);
    if (run.version_from("012")) {
        d.origin = origin_municipality(run, row);
        d.destination = run.company().municipality_code;
    }
    d.sequence = run.next_sequence(Block::D);
    DocumentTables tables;
    read_adjustments(run,
                     {'1', row.text(RC_TIPO), row.text(RC_FORNECEDOR), row.text(RC_TIPO_NF), row.text(RC_SERIE_NF),
                      row.text(RC_NUM_NF), row.text(RC_COD_FISCAL), row.text(RC_NUM_NRM)},
                     tables, "CHK00170 D100 " + key);
    // ADD-D100-ROW for every row of the document.
    while (!scan.ended() && document_key(row) == key) {
        if (credited_icms(row)) {
            d.vl_bc_icms += row.number(RC_BASE_ICM);
            d.vl_icms += row.number(RC_CRED_ICM);
        }
        d.vl_serv += row.number(RC_VLR_MATERIAL);
        C190Entry& e = c190_entry(tables, row_cst(row), cfop_of(row.text(RC_FI_NAT_OPER_RED)), row.number(RC_PERC_ICM),
                                  "D190 " + key);
        e.value += row.number(RC_LINE_VALOR_NF);
        e.icms_base += row.number(RC_BASE_ICM);
        e.icms += row.number(RC_CRED_ICM);
        e.base_reduction += base_reduction(row);
        scan.next();
    }
    write_d100_line(run, d, tables);
}

// ---------------------------------------------------------------- D500

void prepare_receipt_d500(EfdRun& run, DocumentScan& scan, ReceiptRow& row) {
    run.begin_document(Block::D);
    const std::string number = str(row.text(RC_NUM_NRM));
    const std::string participant = str(row.text(RC_TIPO)) + str(row.text(RC_FORNECEDOR));
    register_row_participant(run, row, RC_EM_RAZAO_SOCIAL, row.text(RC_TIPO), row.text(RC_FORNECEDOR));
    const std::string_view purpose = row.text(RC_TN_FINALIDADE);
    auto line = EfdRun::line("D500");
    line.add("0")
        .add(row.text(RC_TN_EMISSOR))
        .add(EfdRun::text(participant))
        .add(row.text(RC_TN_SINTEGRA))
        .add(purpose == "2" || purpose == "3" ? "06" : "00")
        .add(EfdRun::text(row.text(RC_SE_SERIE_SINTEGRA)))
        .add(EfdRun::number('1', Decimal(), 3))
        .add(EfdRun::number('1', Decimal::from_digits(number_digits(row.text(RC_NUM_NF)).substr(1), 0, false), 9))
        .add(efd_date(row.text(RC_DATA_EMISSAO)))
        .add(efd_date(row.text(RC_DATA_CHE)))
        .add(amount(row.number(RC_VALOR_NF)))
        .add(amount(Decimal()))
        .add(amount(row.number(RC_VALOR_NF)))
        .add(amount(Decimal()))
        .add(amount(Decimal()))
        .add(amount(row.number(RC_HEADER_OTHER_EXPENSES)));
    const std::string account = row_account(row);
    const std::size_t sequence = run.next_sequence(Block::D);
    const std::string row_date = str(row.text(RC_DATA_CHE));
    Decimal vl_bc_icms, vl_icms, vl_pis, vl_cofins;
    DocumentTables tables;
    // ADD-D500-ITEM for every line of the note.
    while (!scan.ended() && row.text(RC_NUM_NRM) == number) {
        vl_bc_icms += row.number(RC_BASE_ICM);
        vl_icms += row.number(RC_VALOR_ICM);
        vl_pis += row.number(RC_VALOR_PIS);
        vl_cofins += row.number(RC_VALOR_COFINS);
        C190Entry& e = c190_entry(tables, row_cst(row), cfop_of(row.text(RC_FI_NAT_OPER_RED)), row.number(RC_PERC_ICM),
                                  "D590 NRM " + number);
        e.value += row.number(RC_LINE_VALOR_NF);
        e.icms_base += row.number(RC_BASE_ICM);
        e.icms += row.number(RC_CRED_ICM);
        e.st_base += row.number(RC_BASE_SUBT);
        e.st += row.number(RC_VALOR_SUBT);
        e.base_reduction += base_reduction(row);
        scan.next();
    }
    line.add(amount(vl_bc_icms)).add(amount(vl_icms)).add("").add(amount(vl_pis)).add(amount(vl_cofins)).add(account).add("1");
    run.file(Block::D, "D500", line, "D500", {}, sequence);
    for (const C190Entry& e : tables.c190) {
        file_d(run, "D590", utility_analytic_line("D590", e), "D500");
        run.block_e().add_icms_totals(e.cfop, row_date, e.icms);
    }
}

// ---------------------------------------------------------------- the freight-bill scan

std::string freight_bill_statement(std::string_view company, std::string_view unit, std::string_view period) {
    return head(company, unit).str() + std::string(period) + std::string(kJoins);
}

void scan_freight_bills(EfdRun& run) {
    db::SqlBuilder sql = head(run.batch().company().str(), run.batch().unit().str());
    period_condition(sql, "ANRFE_DATA_CHE", run.params());
    sql << db::Literal(kJoins);
    ReceiptScan scan(run, sql, kFreightFields);
    if (scan.refused()) {
        scan.close();
        throw RunFailure{messages::kReadFailed, "SCAN-FREIGHT-BILLS"};
    }
    scan.next();
    std::size_t documents = 0;
    // SELECT-FREIGHT-DOCUMENT: a bill of another model is dropped row by row.
    while (!scan.ended()) {
        run.stop_at_lost_connection("NRM " + std::string(scan.row().text(RC_NUM_NRM)));
        if (!freight_bill_model(scan.row().text(RC_TN_SINTEGRA))) {
            scan.next();
            continue;
        }
        find_freight_account(run, scan.row());
        prepare_d100(run, scan, scan.row());
        if (++documents % 500 == 0) run.batch().progress(documents, 0, "D100 CTRC");
    }
    run.batch().progress(documents, 0, "D100 CTRC");
    const bool failed = scan.failed();
    scan.close();
    if (failed) throw RunFailure{messages::kReadFailed, "SCAN-FREIGHT-BILLS"};
}

void write_d990(EfdRun& run) { run.close(Block::D); }

}  // namespace erp::txb::efd
