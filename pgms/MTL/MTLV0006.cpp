// MTLV0006 receiving-note reader: every read of the receiving-note screen,
// with the whole NRM-READER-RECORD (MTLV0006.hpp) on every call.
//
//   "NUMERO-NRM"     the note's header with its supplier, the supplier's
//                    state, the note type and the series; a note posted to
//                    accounting (00876) or booked in the fiscal book (00618)
//                    is shown but not taken; otherwise the note is locked
//                    ("ADMANRMC") and its lines totalled as "DIFERENCAS";
//   "LINHAS-NRM"     the note's lines into the 200 rows of LINE-TABLE, row n
//                    for line n, each purchase order of the lines locked
//                    ("SUPAOCCD");
//   "LINHA-NRM"      one line's cost, weight, tax bases, values and rates,
//                    application with its status, and project;
//   "PARCELA-OC"     a purchase-order instalment and whether it can still
//                    be received against;
//   "OBSERVACAO-LN"  a line's observation text, line n in slot n;
//   "DIFERENCAS"     the line totals alone.
//
// Choices where the screen would otherwise be misled:
// - the line quantities times the conversion factor are rounded to three
//   decimals (half away from zero), from the quantity and factor as the row
//   holds them: cutting would lose a thousandth each time the screen writes
//   a shown quantity back;
// - the line list ends with 00597 ("Limite Máximo de ocorrências excedido")
//   at a 201st line and at a line numbered 000 or above 200; with 00573
//   ("Ordem de Compra Sendo Utilizada por outro usuário") at a line whose
//   purchase order another user holds; with 01599 ("Falha na Leitura do
//   Registro selecionado") when it stops for a database failure, a value the
//   converter refuses or a product too large for its field, so the screen
//   never takes part of a note for all of it. In every case the rows placed
//   before stay;
// - an instalment received up to or beyond its ordered quantity has no open
//   quantity (zero) and answers 00438, like a closed one;
// - a line that "LINHA-NRM" does not find clears the application and its
//   status too, so the screen never shows another line's application;
// - "LINHA-NRM" reads a line without an application (a typed item line)
//   too, its application status blank: joined to the applications only
//   where the line has one, such a line would show and save zero taxes.
#include <algorithm>

#include "messages/0200.hpp"
#include "messages/0400.hpp"
#include "messages/0500.hpp"
#include "messages/0600.hpp"
#include "messages/0800.hpp"
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "pgms/MTL/MTLV0006.hpp"
#include "pgms/common/receiving_note_flags.hpp"
#include "routines/MTL/MTLV0006.hpp"

namespace erp::mtl {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kNumber = 2,
    kEntryDate = 3, kArrivalDate, kArrivalTime, kIssueDate, kSupplierType, kSupplierCode,
    kCnpj, kCpf, kCnpjCpf, kShortName, kState, kStateIbge, kInvoiceType, kInvoiceTypeName,
    kInvoiceTypeDocument, kInvoiceTypePayables, kInvoiceTypeIssuer, kInvoiceTypeSintegra,
    kSeries, kSeriesName, kSeriesNfe, kInvoiceNumber, kNature, kFreightTerms, kAccessKey,
    kTotalBasePis = 28,    // 28-33 base totals
    kBaseIrrf = 34,        // 34-39 withheld-tax bases
    kTotalValuePis = 40,   // 40-45 value totals
    kValueIrrf = 46,       // 46-51 withheld-tax values
    kExpense1 = 52, kExpense2, kExpense3, kFreight, kInsurance, kInvoiceValue, kMaterialTotal,
    kLineCount = 59,
    kRateIrrf = 60,        // 60-65
    kFreightFlag = 66,
    kLastLine = 67, kLineTableCount, kLineTable, kLineNumber,
    kLineCost = 71, kLineWeight,
    kLineBasePis = 73,     // 73-78: PIS, COFINS, SUBT, IPI, ISS, ICM
    kLineValuePis = 79,    // 79-84, same order
    kLineRatePis = 85,     // 85-90, same order
    kApplication = 91, kApplicationStatus, kLineProject,
    kPoType = 94, kPoNumber, kPoLine, kPoInstalment,
    kNeedDate = 98, kForecastDate, kContractDate, kOrderedQty, kReceivedQty, kAcceptedQty,
    kOpenQty, kInstalmentProject,
    kObservations = 106,
};

// All 200 rows of LINE-TABLE taken.
bool line_table_full(NoteReading& r) { return r.p(kLineTableCount).str() == "200"; }

Column amount(std::size_t param) { return number(kConverterInput, param, 2); }

// ANRMI_EMPRESA = '..' AND ANRMI_UNIDADE = '..' AND ANRMI_NUM_NRM = '..'
db::SqlBuilder& note_lines(Reading& r, db::SqlBuilder& sql) {
    sql << "ANRMI_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRMI_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRMI_NUM_NRM = ";
    return digits_key(sql, r.p(kNumber).str());
}

constexpr char kLineColumns[] =
    "ANRMI_LINHA_NRM,ANRMI_TIPO,ANRMI_TIPO_OC,ANRMI_OC,ANRMI_LINHA_OC,ANRMI_PARCELA,"
    "ANRMI_COD_ITEM,ANRMI_REV_DESC,ANRMI_DATA_COTACAO,ANRMI_QTD_RECEBIDA,ANRMI_QTD_ACEITA,"
    "ANRMI_QTD_BRUTA,ANRMI_DATA_CONF,ANRMI_VLR_MATERIAL,ANRMI_VALOR_ICM,ANRMI_VALOR_IPI,"
    "ANRMI_PERC_IPI,ANRMI_PERC_ICM,ANRMI_LINHA_NF_AB,ANRMI_NUM_LANC,ANRMI_COD_FISCAL,"
    "ANRMI_COD_ORIG,ANRMI_COD_TRIB,ANRMI_NBMSH,ANRMI_CST_IPI,ANRMI_CST_PIS,ANRMI_CST_COFINS";

// The row numbered by a line number of three digits from 001 to 200; 0
// when the number has no row.
std::size_t row_of(std::string_view line) {
    if (line.size() != 3 || !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const std::size_t n = static_cast<std::size_t>((line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0'));
    return n <= kLineRows ? n : 0;
}

}  // namespace

db::SqlBuilder header_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRMC_DATA_CAD,ANRMC_DATA_CHE,ANRMC_HORA_CHE,ANRMC_TIPO,ANRMC_FORNECEDOR,"
           "AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_NOME_ABREV,AEMPR_ESTADO,COD_UF_IBGE,"
           "ANRMC_TIPO_NF,ANRMC_SERIE_NF,ANRMC_NUM_NF,ANRMC_DATA_EMISSAO,ANRMC_NAT_OPER,"
           "ANRMC_COND_FRETE,ANRMC_CHAVE_NFE,ANRMC_BASE_IRRF,ANRMC_BASE_INSS,ANRMC_BASE_CSLL,"
           "ANRMC_BASE_ISSRF,ANRMC_BASE_PISRF,ANRMC_BASE_COFRF,ANRMC_VALOR_IRRF,"
           "ANRMC_VALOR_INSS,ANRMC_VALOR_CSLL,ANRMC_VALOR_ISSRF,ANRMC_VALOR_PISRF,"
           "ANRMC_VALOR_COFRF,ANRMC_VALOR_DESP1,ANRMC_VALOR_DESP2,ANRMC_VALOR_DESP3,"
           "ANRMC_VALOR_FRETE,ANRMC_VALOR_SEGURO,ANRMC_VALOR_NF,ANRMC_NRO_LINHAS,"
           "ANRMC_PERC_IRRF,ANRMC_PERC_INSS,ANRMC_PERC_CSLL,ANRMC_PERC_ISSRF,"
           "ANRMC_PERC_PISRF,ANRMC_PERC_COFRF,ANRMC_FLAG_FRETE,ANRMC_FLAG_CTB,"
           "ANRMC_FLAG_LVF,ATNFC_DESC_ABREV,ATNFC_DOCUMENTO,ATNFC_DUPLICATA,ATNFC_EMISSOR,"
           "ATNFC_SINTEGRA,ABREVIADA_SERIE,COD_SERIE_NFE FROM ADMANRMC,SUPAEMPR,GRLAUFED,"
           "GRLATNFC,GRLASERI WHERE ANRMC_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRMC_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRMC_NUM_NRM = ";
    digits_key(sql, r.p(kNumber).str())
        << " AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR AND "
           "UNIDADE_FEDERACAO = AEMPR_ESTADO AND ATNFC_EMPRESA = ANRMC_EMPRESA AND "
           "ATNFC_UNIDADE = ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND "
           "SERIE_NOTA_FISCAL = ANRMC_SERIE_NF";
    return sql;
}

db::SqlBuilder totals_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT SUM(ANRMI_BASE_PIS),SUM(ANRMI_BASE_COFINS),SUM(ANRMI_BASE_SUBT),"
           "SUM(ANRMI_BASE_ICM),SUM(ANRMI_BASE_IPI),SUM(ANRMI_BASE_ISS),SUM(ANRMI_VALOR_PIS),"
           "SUM(ANRMI_VALOR_COFINS),SUM(ANRMI_VALOR_SUBT),SUM(ANRMI_VALOR_ICM),"
           "SUM(ANRMI_VALOR_IPI),SUM(ANRMI_VALOR_ISS),ANRMC_VALOR_NF,SUM(ANRMI_VLR_MATERIAL) "
           "FROM ADMANRMC,ADMANRMI WHERE ANRMC_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRMC_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRMC_NUM_NRM = ";
    digits_key(sql, r.p(kNumber).str())
        << " AND ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = ANRMC_UNIDADE AND "
           "ANRMI_NUM_NRM = ANRMC_NUM_NRM GROUP BY ANRMC_VALOR_NF ";
    return sql;
}

db::SqlBuilder lines_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT " << kLineColumns << ",AOCIT_FCNV_EST_CMP FROM ADMANRMI,SUPAOCIT WHERE ";
    note_lines(r, sql) << " AND ANRMI_TIPO = 'C' AND AOCIT_EMPRESA = ANRMI_EMPRESA AND "
                          "AOCIT_UNIDADE = ANRMI_UNIDADE AND AOCIT_TIPO_OC = ANRMI_TIPO_OC AND "
                          "AOCIT_OC = ANRMI_OC AND AOCIT_LINHA_OC = ANRMI_LINHA_OC UNION SELECT ";
    sql << kLineColumns << ",1 FROM ADMANRMI WHERE ";
    note_lines(r, sql) << " AND ANRMI_TIPO = 'I' ORDER BY 1";
    return sql;
}

db::SqlBuilder line_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRMI_CUSTO_MAT,ANRMI_PESO_MAT,ANRMI_BASE_PIS,ANRMI_BASE_COFINS,"
           "ANRMI_BASE_SUBT,ANRMI_BASE_IPI,ANRMI_BASE_ISS,ANRMI_BASE_ICM,ANRMI_VALOR_PIS,"
           "ANRMI_VALOR_COFINS,ANRMI_VALOR_SUBT,ANRMI_VALOR_ICM,ANRMI_VALOR_IPI,"
           "ANRMI_VALOR_ISS,ANRMI_PERC_PIS,ANRMI_PERC_COFINS,ANRMI_PERC_SUBT,ANRMI_PERC_IPI,"
           "ANRMI_PERC_ISS,ANRMI_PERC_ICM,ANRMI_APLICACAO,ANRMI_COD_PROJETO,AAPLC_STATUS "
           "FROM ADMANRMI LEFT OUTER JOIN GRLAAPLC ON AAPLC_CODIGO = ANRMI_APLICACAO WHERE ";
    note_lines(r, sql) << " AND ANRMI_LINHA_NRM = ";
    digits_key(sql, r.p(kLineNumber).str());
    return sql;
}

db::SqlBuilder instalment_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT AOCPC_DATA_NEC,AOCPC_DATA_PREV,AOCPC_DATA_CONT,AOCPC_DATA_FECH,"
           "AOCPC_QNT_ENC,AOCPC_QNT_REC,AOCPC_QNT_ACEITA,AOCPC_COD_PROJETO FROM SUPAOCPC "
           "WHERE AOCPC_EMPRESA = ";
    sql.text(r.company().str()) << " AND AOCPC_UNIDADE = ";
    sql.text(r.unit().str()) << " AND AOCPC_TIPO_OC = ";
    sql.text(r.p(kPoType).str()) << " AND AOCPC_OC = ";
    digits_key(sql, r.p(kPoNumber).str()) << " AND AOCPC_LINHA_OC = ";
    digits_key(sql, r.p(kPoLine).str()) << " AND AOCPC_PARCELA = ";
    digits_key(sql, r.p(kPoInstalment).str());
    return sql;
}

db::SqlBuilder observations_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRMO_LINHA,ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRMO_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRMO_NUM_NRM = ";
    digits_key(sql, r.p(kNumber).str()) << " AND ANRMO_LINHA_NRM = ";
    digits_key(sql, r.p(kLineNumber).str()) << " ORDER BY ANRMO_LINHA";
    return sql;
}

class MTLV0006
    : public NoteReader<MTLV0006, 18, 10, 8, 8, 10, 8, 1, 5, 15, 11, 1, 20, 2, 2, 3, 20, 5, 1, 1, 2,
                        3, 20, 3, 10, 8, 2, 44,                       // 1-27
                        12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 28-39
                        12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 40-51
                        12, 12, 12, 12, 12, 12, 12, 3,                  // 52-59
                        4, 4, 4, 4, 4, 4, 1, 3, 3, 37200, 3,            // 60-70
                        12, 11, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 71-84
                        4, 4, 4, 4, 4, 4, 15, 1, 50,                    // 85-93
                        1, 10, 2, 2, 8, 8, 8, 11, 11, 11, 11, 50, 5445, // 94-106
                        15, 8, 1, 5> {                                  // 107-110
public:
    static constexpr NoteTail tail = kMtlv0006Tail;

    // ------------------------------------------------------------ NUMERO-NRM

    void header(NoteReading& r) {
        const auto sql = header_statement(r);
        Row row{date(kEntryDate),         date(kArrivalDate),        code(10, kArrivalTime),
                text(1, kSupplierType),   code(5, kSupplierCode),    code(15, kCnpj),
                code(11, kCpf),           text(1, kCnpjCpf),         text(20, kShortName),
                text(2, kState),          code(2, kStateIbge),       text(3, kInvoiceType),
                text(3, kSeries),         text(10, kInvoiceNumber),  date(kIssueDate),
                text(8, kNature),         text(2, kFreightTerms),    text(44, kAccessKey),
                amount(kBaseIrrf),        amount(kBaseIrrf + 1),     amount(kBaseIrrf + 2),
                amount(kBaseIrrf + 3),    amount(kBaseIrrf + 4),     amount(kBaseIrrf + 5),
                amount(kValueIrrf),       amount(kValueIrrf + 1),    amount(kValueIrrf + 2),
                amount(kValueIrrf + 3),   amount(kValueIrrf + 4),    amount(kValueIrrf + 5),
                amount(kExpense1),        amount(kExpense2),         amount(kExpense3),
                amount(kFreight),         amount(kInsurance),        amount(kInvoiceValue),
                number(kConverterInput, kLineCount, 0),
                amount(kRateIrrf),        amount(kRateIrrf + 1),     amount(kRateIrrf + 2),
                amount(kRateIrrf + 3),    amount(kRateIrrf + 4),     amount(kRateIrrf + 5),
                text(1, kFreightFlag),    text(1),                   text(1),
                text(20, kInvoiceTypeName), text(5, kInvoiceTypeDocument),
                text(1, kInvoiceTypePayables), text(1, kInvoiceTypeIssuer),
                text(2, kInvoiceTypeSintegra), text(20, kSeriesName), code(3, kSeriesNfe)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kRecordNotFound);
        put_text(r.record_mode(), "A");
        r.deliver(row);
        if (pgms::note_booked_in_accounting(row(45))) return r.set_result(messages::kNoteBookedInAccounting);
        if (pgms::note_in_fiscal_books(row(46))) return r.set_result(messages::kNoteInFiscalBook);

        char key[10];
        std::copy_n(r.p(kNumber).data, 10, key);
        lock_record(r, "ADMANRMC", std::string_view(key, 10));
        if (r.ok()) totals(r);
    }

    // ------------------------------------------------------------ DIFERENCAS

    void totals(NoteReading& r) {
        const auto sql = totals_statement(r);
        Row row{amount(kTotalBasePis),      amount(kTotalBasePis + 1),  amount(kTotalBasePis + 2),
                amount(kTotalBasePis + 3),  amount(kTotalBasePis + 4),  amount(kTotalBasePis + 5),
                amount(kTotalValuePis),     amount(kTotalValuePis + 1), amount(kTotalValuePis + 2),
                amount(kTotalValuePis + 3), amount(kTotalValuePis + 4), amount(kTotalValuePis + 5),
                amount(kInvoiceValue),      amount(kMaterialTotal)};
        if (r.read_one(sql, row)) return r.deliver(row);
        for (const Column& c : row.columns()) put_number(r.p(c.param).bytes(), 2, Decimal());
    }

    // ------------------------------------------------------------ LINHAS-NRM

    void lines(NoteReading& r) {
        put_text(r.p(kLastLine), "000");
        put_text(r.p(kLineTableCount), "000");
        auto& table = field_at<LineTable>(r.p(kLineTable).bytes());
        for (std::size_t n = 1; n <= kLineRows; ++n) clear_row(table.rows[n - 1], n);
        const auto sql = lines_statement(r);


        Row row{code(3),  text(1),  text(1),  code(10), code(2),  code(2),  text(16),
                text(2),  date(),   number(kConverterInput), number(kConverterInput),
                number(kConverterInput), date(), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput), code(2),
                code(10), text(4),  text(1),  text(2),  text(15), text(2),  text(2),
                text(2),  number(kConverterInput)};

        // Rows placed before a failure stay: the loop runs guarded on its own.
        bool complete = true;
        const bool ran = step_guarded(r, [&] {
            complete = read_each_checked(r, sql, row, [&] { return place_line(r, table, row); });
        });
        if (ran && !complete && r.ok()) r.set_result(messages::kReadFailed);
        if (ran && complete && r.ok() && r.rc != 0 && r.rc != 100) r.set_result(messages::kReadFailed);
    }

    // ------------------------------------------------------------ LINHA-NRM

    void line_detail(NoteReading& r) {
        const auto sql = line_statement(r);
        constexpr std::size_t base = kLineBasePis, value = kLineValuePis, rate = kLineRatePis;
        Row row{amount(kLineCost),   number(kConverterInput, kLineWeight, 3),
                amount(base),        amount(base + 1),   amount(base + 2),
                amount(base + 3),    amount(base + 4),   amount(base + 5),
                amount(value),       amount(value + 1),  amount(value + 2),
                amount(value + 5),   amount(value + 3),  amount(value + 4),  // ICM, IPI, ISS
                amount(rate),        amount(rate + 1),   amount(rate + 2),
                amount(rate + 3),    amount(rate + 4),   amount(rate + 5),
                text(15, kApplication), text(50, kLineProject), text(1, kApplicationStatus)};
        if (r.read_one(sql, row)) return r.deliver(row);
        for (std::size_t n = kLineCost; n < kApplication; ++n)
            std::fill_n(r.p(n).data, r.p(n).size, '0');
        for (std::size_t n : {kApplication, kApplicationStatus, kLineProject}) put_text(r.p(n), {});
    }

    // ------------------------------------------------------------ PARCELA-OC

    void instalment(NoteReading& r) {
        const auto sql = instalment_statement(r);
        Row row{date(kNeedDate), date(kForecastDate), date(kContractDate), date(),
                number(kConverterInput, kOrderedQty, 3), number(kConverterInput, kReceivedQty, 3),
                number(kConverterInput, kAcceptedQty, 3), text(50, kInstalmentProject)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kInvalidOrderDelivery);
        r.deliver(row);

        const Decimal ordered = value_of(r.p(kOrderedQty).bytes(), 3);
        const Decimal received = value_of(r.p(kReceivedQty).bytes(), 3);
        const Decimal open = received < ordered ? ordered - received : Decimal();
        put_checked(r.p(kOpenQty).bytes(), 3, open);
        if (row(4) != "00000000" || open.is_zero()) r.set_result(messages::kOrderDeliveryReceived);
    }

    // --------------------------------------------------------- OBSERVACAO-LN

    void observations(NoteReading& r) {
        const auto sql = observations_statement(r);
        read_observations(r, sql, r.p(kObservations));
    }

    static constexpr NoteOperation<MTLV0006> operations[] = {
        {"NUMERO-NRM", &MTLV0006::header},       {"LINHAS-NRM", &MTLV0006::lines},
        {"LINHA-NRM", &MTLV0006::line_detail},   {"PARCELA-OC", &MTLV0006::instalment},
        {"OBSERVACAO-LN", &MTLV0006::observations}, {"DIFERENCAS", &MTLV0006::totals}};

private:
    static void clear_row(LineEntry& e, std::size_t n) {
        std::memset(static_cast<void*>(&e), ' ', sizeof e);
        for (const std::span<char> f :
             {e.row_po_number.bytes(), e.row_po_line.bytes(), e.row_po_instalment.bytes(),
              e.row_quotation_date.bytes(), e.row_conversion_factor.bytes(),
              e.row_qty_received.bytes(), e.row_qty_gross.bytes(), e.row_qty_accepted.bytes(),
              e.row_check_date.bytes(), e.row_material_value.bytes(), e.row_rate_ipi.bytes(),
              e.row_value_ipi.bytes(), e.row_rate_icm.bytes(), e.row_value_icm.bytes(),
              e.row_nf_ab_line.bytes(), e.row_posting_number.bytes()})
            std::fill(f.begin(), f.end(), '0');
        e.row_line_number.set(Decimal(static_cast<std::int64_t>(n)));
    }

    // One fetched line: converted into a row of its own first, then, for a
    // purchase-order line, its order locked, then placed. False ends the
    // list (RESULT-CODE then says why).
    bool place_line(NoteReading& r, LineTable& table, const Row& row) {
        if (line_table_full(r)) return r.set_result(messages::kTooManyEntries), false;
        const std::size_t n = row_of(row(1));
        if (n == 0) return r.set_result(messages::kTooManyEntries), false;

        LineEntry e;
        clear_row(e, n);
        text_store(e.row_line_type.bytes(), row(2));
        text_store(e.row_item_code.bytes(), row(7));
        text_store(e.row_item_revision.bytes(), row(8));
        text_store(e.row_po_type.bytes(), row(3));
        text_store(e.row_po_number.bytes(), row(4));
        text_store(e.row_po_line.bytes(), row(5));
        text_store(e.row_po_instalment.bytes(), row(6));
        put_date(ArgView{e.row_quotation_date.data(), 8}, row(9));
        put_date(ArgView{e.row_check_date.data(), 8}, row(13));
        text_store(e.row_nf_ab_line.bytes(), row(19));
        text_store(e.row_posting_number.bytes(), row(20));
        text_store(e.row_fiscal_code.bytes(), row(21));
        text_store(e.row_origin_code.bytes(), row(22));
        text_store(e.row_tax_code.bytes(), row(23));
        text_store(e.row_nbmsh.bytes(), row(24));
        text_store(e.row_ipi_situation.bytes(), row(25));
        text_store(e.row_pis_situation.bytes(), row(26));
        text_store(e.row_cofins_situation.bytes(), row(27));

        // Fetched numbers are moved as stored (further decimals and high
        // digits dropped); each conversion's code is the last return code,
        // and a refused text ends the list.
        const auto move = [&](auto& field, std::size_t column) {
            put_number(field.bytes(), field.decimals, r.number(row(column)));
            return r.rc == 0;
        };
        if (!move(e.row_qty_received, 10) || !move(e.row_qty_accepted, 11) ||
            !move(e.row_qty_gross, 12) || !move(e.row_material_value, 14) ||
            !move(e.row_value_icm, 15) || !move(e.row_value_ipi, 16) ||
            !move(e.row_rate_ipi, 17) || !move(e.row_rate_icm, 18) ||
            !move(e.row_conversion_factor, 28))
            return r.set_result(messages::kReadFailed), false;
        const Decimal factor = e.row_conversion_factor.value();
        for (auto* q : {&e.row_qty_received, &e.row_qty_gross, &e.row_qty_accepted})
            put_checked(q->bytes(), 3, (q->value() * factor).rounded(3));
        e.row_in_use_mark.set("X");

        if (row(2) != "I") {
            char key[11];
            std::copy_n(row(3).data(), 1, key);
            std::copy_n(row(4).data(), 10, key + 1);
            lock_record(r, "SUPAOCCD", std::string_view(key, 11));
            if (!r.ok()) return r.set_result(messages::kPurchaseOrderInUse), false;
        }

        table.rows[n - 1] = e;
        const Decimal count = value_of(r.p(kLineTableCount).bytes(), 0) + Decimal(1);
        put_number(r.p(kLineTableCount).bytes(), 0, count);
        put_text(r.p(kLastLine), row(1));
        return true;
    }
};

ERP_REGISTER_PROGRAM(MTLV0006, routines::MTLV0006);

constexpr std::size_t declared_width() {
    std::size_t sum = 0;
    for (std::size_t w : MTLV0006::Parameters::widths) sum += w;
    return sum;
}
static_assert(declared_width() == sizeof(NrmReaderRecord),
              "the reader's parameter widths are those of NRM-READER-RECORD");
static_assert(std::size(MTLV0006::Parameters::widths) == NrmReaderRecord::kParameters);

}  // namespace erp::mtl
