// SLSV0008 reader of the invoice lines screen: one sales invoice's header
// and its lines, with the 68 parameters of INVOICE-LINES-CALL (SLSV0008.hpp)
// on every call.
//
//   "NUMERO-NFF"    the invoice header (VNDANFCD) with its customer
//                   (SUPAEMPR), the flags of its operation type (GRLATINF)
//                   and its payment terms (GRLACPAG). 00374 when the join
//                   finds nothing; an invoice in a state that forbids work
//                   on its lines is refused with the message of
//                   kInvoiceRefusals and nothing is handed back; otherwise
//                   the header is handed back and the invoice locked
//                   ("VNDANFCD", type + number) for the user and the
//                   calling program. A lock held elsewhere answers the lock
//                   routine's message with the header filled.
//   "WIN-SLSP0008"  the server's date, then the defaults of all 99 rows of
//                   LINES-TABLE, then every line of the invoice (VNDANFLN
//                   with its item, fiscal data, fiscal class and
//                   destination) into the row of its line number, counted
//                   and added into the caller's totals; for an output
//                   invoice (type "S") each loaded row then gets its order
//                   link (CHK00215) or its source key (CHK00005).
//
// The totals and counters are added to: the caller clears them first.
// Choices where the screen would otherwise be misled:
// - positions 264-267 of a row hold the discount as a percent of the line's
//   value (ANFLN_VALOR_DSC x 100 / ANFLN_VALOR_ENTR, cut to two decimals),
//   which is how the lines screen reads them; a line without value has a
//   zero percent;
// - a line numbered 00 (or anything but two digits) has no row: it is
//   neither placed, counted nor added;
// - a load that stops early (a database failure, a value that does not fit
//   its field or its total) answers 01599 ("Falha na Leitura do Registro
//   selecionado"); the rows placed before stay, the line that failed is not
//   placed, counted or added;
// - the first message of the per-line step is kept: a later row answering
//   "00000" does not hide it, nor does it hide an earlier 01599.
#include "pgms/SLS/SLSV0008.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "messages/0300.hpp"
#include "messages/read_failed.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00005.hpp"
#include "routines/CHK/CHK00215.hpp"
#include "routines/SLS/SLSV0008.hpp"
#include "routines/STDR/STDR0033.hpp"

namespace erp::sls {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kOperation = 1, kInvoiceType, kInvoiceNumber,
    kCustomerType = 4, kCustomerCode, kCustomerIdKind, kCustomerCnpj, kCustomerCpf, kCustomerName,
    kCustomerShortName, kCustomerStateRegistration, kCustomerStatus, kCustomerCountry,
    kSuframaRegistration, kTaxOfficeRegistration, kInvoiceState, kIssueDate, kOperationNature,
    kTypeInstalments, kTypeIcms, kTypeIss, kTypeIpi, kTypeSuframa, kEntryDate, kFreightTerms,
    kPaymentTerms, kFinancialChargePercent, kTransportMode, kCarrier, kRedispatchCarrier,
    kLocation, kDeliveryAddress, kBillingAddress, kSuframaPercent, kIrrfPercent, kInvoiceFlag,
    kLineCount, kServiceCount, kObservationCount, kDeductOrderQuantity, kDeductOrderValue,
    kNfeStatus,
    kIcmsBaseTotal = 43, kSuframaBase, kIrrfBase, kSuframaValue, kIrrfValue, kPisWithheld,
    kCofinsWithheld, kIssWithheld,
    kFreightTotal = 51, kInsuranceTotal, kOtherChargesTotal, kLinesValueTotal,
    kInstalmentsTotal = 55, kRepresentative,
    kLastLineNumber = 57, kLinesRead, kLinesTable,
};

// An invoice of type "S": goods going out.
bool exit_invoice(Reading& r) { return r.p(kInvoiceType).str() == "S"; }

constexpr std::string_view kServerDate = routines::STDR0033;
constexpr std::string_view kOrderLink = routines::CHK00215;
constexpr std::string_view kSourceKey = routines::CHK00005;

// The invoice's key columns in a statement.
struct KeyColumns {
    db::Literal company, unit, type, number;
};
constexpr KeyColumns kHeaderKey{" WHERE ANFCD_EMPRESA = ", " AND ANFCD_UNIDADE = ",
                                " AND ANFCD_TIPO_NOTA = ", " AND ANFCD_NUM_NOTA = "};
constexpr KeyColumns kLinesKey{" WHERE ANFLN_EMPRESA = ", " AND ANFLN_UNIDADE = ",
                               " AND ANFLN_TIPO_NOTA = ", " AND ANFLN_NUM_NOTA = "};

db::SqlBuilder& invoice_key(Reading& r, db::SqlBuilder& sql, const KeyColumns& k) {
    sql << k.company;
    sql.text(r.company().str()) << k.unit;
    sql.text(r.unit().str()) << k.type;
    sql.text(r.p(kInvoiceType).str()) << k.number;
    return digits_key(sql, r.p(kInvoiceNumber).str());
}

// A number of the header into its whole parameter.
constexpr Column amount(std::size_t param) { return number(kConverterInput, param); }

// Where a column lands in a row of LINES-TABLE.
constexpr Column row_text(std::size_t width, std::size_t offset) {
    return text_at(width, kLinesTable, offset);
}
constexpr Column row_code(std::size_t width, std::size_t offset) {
    return code_at(width, kLinesTable, offset);
}
constexpr Column row_number(std::size_t offset, std::size_t length, int decimals = 2) {
    return number_at(kConverterInput, kLinesTable, offset, length, decimals);
}
constexpr Column row_amount(std::size_t offset) { return row_number(offset, 12); }
constexpr Column row_rate(std::size_t offset) { return row_number(offset, 4); }

#define ERP_ROW(field) offsetof(LineRow, field)

// The lines query's 80 columns, in select-list order, each with its place in
// the row. The line number picks the row; ANFLN_USA_ROMANEI becomes the
// packing-list flag.
constexpr Column kLineColumns[] = {
    code(2),                                        //  1 ANFLN_LINHA_NOTA
    row_code(10, ERP_ROW(anfln_pedido)),            //  2
    row_text(2, ERP_ROW(anfln_linha_ped)),          //  3
    row_text(3, ERP_ROW(anfln_entre_ped)),          //  4
    row_text(16, ERP_ROW(anfln_produto)),           //  5
    row_text(2, ERP_ROW(anfln_revisao)),            //  6
    row_text(4, ERP_ROW(anfln_unid_medida)),        //  7
    row_text(4, ERP_ROW(anfln_cod_fiscal)),         //  8
    row_text(1, ERP_ROW(anfln_cod_orig)),           //  9
    row_text(2, ERP_ROW(anfln_cod_trib)),           // 10
    row_text(2, ERP_ROW(anfln_cst_ipi)),            // 11
    row_text(2, ERP_ROW(anfln_cst_pis)),            // 12
    row_text(2, ERP_ROW(anfln_cst_cofins)),         // 13
    row_text(1, ERP_ROW(anfln_cst_iss)),            // 14
    row_code(3, ERP_ROW(anfln_csosn)),              // 15
    row_text(15, ERP_ROW(anfln_nbmsh)),             // 16
    row_text(1, ERP_ROW(anfln_det_esp)),            // 17
    row_text(1, ERP_ROW(anfln_ind_apur)),           // 18
    row_code(1, ERP_ROW(anfln_ind_tot)),            // 19
    row_code(1, ERP_ROW(anfln_mod_bcicms)),         // 20
    row_code(1, ERP_ROW(anfln_mod_bcst)),           // 21
    row_text(2, ERP_ROW(anfln_destino)),            // 22
    row_rate(ERP_ROW(anfln_comissao)),              // 23
    row_text(15, ERP_ROW(anfln_aplicacao)),         // 24
    row_text(15, ERP_ROW(anfln_afm)),               // 25
    date_at(kLinesTable, ERP_ROW(anfln_data_cota)), // 26
    row_rate(ERP_ROW(anfln_perc_ipi)),              // 27
    row_rate(ERP_ROW(anfln_perc_icms)),             // 28
    row_rate(ERP_ROW(anfln_perc_iss)),              // 29
    row_rate(ERP_ROW(anfln_perc_dspfin)),           // 30
    row_rate(ERP_ROW(anfln_perc_mvast)),            // 31
    row_rate(ERP_ROW(anfln_perc_subst)),            // 32
    row_rate(ERP_ROW(anfln_perc_pis)),              // 33
    row_rate(ERP_ROW(anfln_perc_pisst)),            // 34
    row_rate(ERP_ROW(anfln_perc_cofins)),           // 35
    row_rate(ERP_ROW(anfln_perc_cofst)),            // 36
    row_number(ERP_ROW(anfln_perc_credsn), 5),      // 37
    row_number(ERP_ROW(anfln_red_bcicms), 5),       // 38
    row_number(ERP_ROW(anfln_red_bcst), 5),         // 39
    text(1),                                        // 40 ANFLN_USA_ROMANEI
    row_number(ERP_ROW(anfln_qtd_imp), 11, 3),      // 41
    row_number(ERP_ROW(anfln_qtd_entr), 11, 3),     // 42
    fine_number_at(20, kLinesTable, ERP_ROW(anfln_valor_unit), 17, 9),  // 43
    row_amount(ERP_ROW(anfln_valor_entr)),          // 44
    row_text(1, ERP_ROW(anfln_tipo_linha)),         // 45
    row_amount(ERP_ROW(anfln_base_ipi)),            // 46
    row_amount(ERP_ROW(anfln_base_icms)),           // 47
    row_amount(ERP_ROW(anfln_base_iss)),            // 48
    row_amount(ERP_ROW(anfln_base_dspfin)),         // 49
    row_amount(ERP_ROW(anfln_base_subst)),          // 50
    row_amount(ERP_ROW(anfln_base_pis)),            // 51
    row_amount(ERP_ROW(anfln_base_pisst)),          // 52
    row_amount(ERP_ROW(anfln_base_cofins)),         // 53
    row_amount(ERP_ROW(anfln_base_cofst)),          // 54
    row_amount(ERP_ROW(anfln_base_ii)),             // 55
    row_amount(ERP_ROW(anfln_valor_ipi)),           // 56
    row_amount(ERP_ROW(anfln_valor_icms)),          // 57
    row_amount(ERP_ROW(anfln_valor_iss)),           // 58
    row_amount(ERP_ROW(anfln_valor_dsc)),           // 59
    row_amount(ERP_ROW(anfln_valor_frete)),         // 60
    row_amount(ERP_ROW(anfln_valor_seguro)),        // 61
    row_amount(ERP_ROW(anfln_valor_dspfin)),        // 62
    row_amount(ERP_ROW(anfln_valor_dspipi)),        // 63
    row_amount(ERP_ROW(anfln_valor_subst)),         // 64
    row_amount(ERP_ROW(anfln_valor_pis)),           // 65
    row_amount(ERP_ROW(anfln_valor_pisst)),         // 66
    row_amount(ERP_ROW(anfln_valor_cofins)),        // 67
    row_amount(ERP_ROW(anfln_valor_cofst)),         // 68
    row_amount(ERP_ROW(anfln_valor_credsn)),        // 69
    row_amount(ERP_ROW(anfln_valor_dspadu)),        // 70
    row_amount(ERP_ROW(anfln_valor_ii)),            // 71
    row_amount(ERP_ROW(anfln_valor_iof)),           // 72
    row_amount(ERP_ROW(anfln_valor_linha)),         // 73
    row_text(55, ERP_ROW(aitcd_descricao)),         // 74
    row_text(4, ERP_ROW(aitcd_unid_medida)),        // 75
    row_text(2, ERP_ROW(aitcd_sts_docum)),          // 76
    row_text(1, ERP_ROW(aitdt_procedencia)),        // 77
    row_text(15, ERP_ROW(adcit_class_fiscal)),      // 78
    row_text(2, ERP_ROW(aclfi_cod_redu)),           // 79
    row_text(20, ERP_ROW(atpve_abreviada)),         // 80
};
static_assert(std::size(kLineColumns) == 80);

#undef ERP_ROW

bool digits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The server's date, day-month-year.
void server_date(Reading& r, char (&dmy)[8]) {
    char stamp[21];
    std::memset(stamp, ' ', sizeof stamp);
    ArgView company = r.company(), unit = r.unit(), type = r.database_type();
    ArgView env = r.env_handle(), conn = r.conn_handle();
    r.call(kServerDate, stamp, company, unit, type, env, conn);
    put_date_span(dmy, std::string_view(stamp, 8));
}

// The defaults of row n, every other byte as the caller left it.
void default_row(LineRow& row, std::size_t n, const char (&today)[8]) {
    row.row_line_number.set(Decimal(static_cast<std::int64_t>(n)));
    row.anfln_cst_iss.set("N");
    row.anfln_det_esp.set(" ");
    row.anfln_ind_tot.set(Decimal(1));
    row.anfln_mod_bcicms.set(Decimal(3));
    row.anfln_mod_bcst.set(Decimal(4));
    text_store(row.anfln_data_cota.bytes(), std::string_view(today, 8));
    row.packing_list_flag.set("0");
    row.anfln_qtd_imp.set(Decimal(1));
    row.anfln_tipo_linha.set("P");
}

}  // namespace

db::SqlBuilder invoice_header_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_NATU_OPER,ANFCD_SUFRAMA,"
           "ANFCD_INSC_FAZENDA,ANFCD_UF,ANFCD_DATA_CAD,ANFCD_FRETE,ANFCD_COND_PGTO,ANFCD_VIA_TRNS,"
           "ANFCD_TRANSP,ANFCD_REDESPACHO,ANFCD_LOCALIZACAO,ANFCD_END_ENTR,ANFCD_END_COBR,"
           "ANFCD_PERC_SUF,ANFCD_PERC_IRRF,ANFCD_FLAG_NOTA,ANFCD_NRO_LINHAS,ANFCD_NRO_SERVIC,"
           "ANFCD_NRO_OBSERV,ANFCD_ABT_QTD_PED,ANFCD_ABT_VLR_PED,ANFCD_STS_NFE,ANFCD_BASE_SUF,"
           "ANFCD_BASE_IRRF,ANFCD_VALOR_SUF,ANFCD_VALOR_IRRF,ANFCD_VALOR_PISRF,ANFCD_VALOR_COFRF,"
           "ANFCD_VALOR_ISSRF,ANFCD_TOT_DUPL,ANFCD_REPRE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,"
           "AEMPR_RAZAO_SOCIAL,AEMPR_NOME_ABREV,AEMPR_INSC_EST,AEMPR_STATUS,AEMPR_PAIS,"
           "ATINF_DUPLICATA,ATINF_ICMS,ATINF_ISS,ATINF_IPI,ATINF_SUFRAMA,ACPAG_PERC_DSPFIN FROM "
           "VNDANFCD,SUPAEMPR,GRLATINF,GRLACPAG";
    invoice_key(r, sql, kHeaderKey)
        << " AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ATINF_EMPRESA = "
           "ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER "
           "AND ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG "
           "= ANFCD_COND_PGTO";
    return sql;
}

db::SqlBuilder invoice_lines_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANFLN_LINHA_NOTA,ANFLN_PEDIDO,ANFLN_LINHA_PED,ANFLN_ENTRE_PED,ANFLN_PRODUTO,"
           "ANFLN_REVISAO,ANFLN_UNID_MEDIDA,ANFLN_COD_FISCAL,ANFLN_COD_ORIG,ANFLN_COD_TRIB,"
           "ANFLN_CST_IPI,ANFLN_CST_PIS,ANFLN_CST_COFINS,ANFLN_CST_ISS,ANFLN_CSOSN,ANFLN_NBMSH,"
           "ANFLN_DET_ESP,ANFLN_IND_APUR,ANFLN_IND_TOT,ANFLN_MOD_BCICMS,ANFLN_MOD_BCST,"
           "ANFLN_DESTINO,ANFLN_COMISSAO,ANFLN_APLICACAO,ANFLN_AFM,ANFLN_DATA_COTA,ANFLN_PERC_IPI,"
           "ANFLN_PERC_ICMS,ANFLN_PERC_ISS,ANFLN_PERC_DSPFIN,ANFLN_PERC_MVAST,ANFLN_PERC_SUBST,"
           "ANFLN_PERC_PIS,ANFLN_PERC_PISST,ANFLN_PERC_COFINS,ANFLN_PERC_COFST,ANFLN_PERC_CREDSN,"
           "ANFLN_RED_BCICMS,ANFLN_RED_BCST,ANFLN_USA_ROMANEI,ANFLN_QTD_IMP,ANFLN_QTD_ENTR,"
           "ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_IPI,ANFLN_BASE_ICMS,"
           "ANFLN_BASE_ISS,ANFLN_BASE_DSPFIN,ANFLN_BASE_SUBST,ANFLN_BASE_PIS,ANFLN_BASE_PISST,"
           "ANFLN_BASE_COFINS,ANFLN_BASE_COFST,ANFLN_BASE_II,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,"
           "ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,"
           "ANFLN_VALOR_DSPFIN,ANFLN_VALOR_DSPIPI,ANFLN_VALOR_SUBST,ANFLN_VALOR_PIS,"
           "ANFLN_VALOR_PISST,ANFLN_VALOR_COFINS,ANFLN_VALOR_COFST,ANFLN_VALOR_CREDSN,"
           "ANFLN_VALOR_DSPADU,ANFLN_VALOR_II,ANFLN_VALOR_IOF,ANFLN_VALOR_LINHA,AITCD_DESCRICAO,"
           "AITCD_UNID_MEDIDA,AITCD_STS_DOCUM,AITDT_PROCEDENCIA,ADCIT_CLASS_FISCAL,ACLFI_COD_REDU,"
           "ATPVE_ABREVIADA FROM VNDANFLN,ENGAITDT,ENGAITCD,CSTADCIT,GRLACLFI,GRLATPVE";
    invoice_key(r, sql, kLinesKey)
        << " AND AITDT_EMPRESA = ANFLN_EMPRESA AND AITDT_UNIDADE = ANFLN_UNIDADE AND "
           "AITDT_COD_ITEM = ANFLN_PRODUTO AND AITCD_COD_ITEM = AITDT_COD_ITEM AND ADCIT_EMPRESA = "
           "ANFLN_EMPRESA AND ADCIT_UNIDADE = ANFLN_UNIDADE AND ADCIT_COD_ITEM = ANFLN_PRODUTO AND "
           "ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL "
           "= ADCIT_CLASS_FISCAL AND ATPVE_CODIGO = ANFLN_DESTINO ORDER BY ANFLN_LINHA_NOTA";
    return sql;
}

class SLSV0008
    : public NoteReader<SLSV0008, 18, 1, 10, 1, 5, 1, 15, 11, 55, 20, 15, 2, 2, 15, 15, 2, 8, 8,
                        1, 1, 1, 1, 1, 8, 2, 2, 4, 2, 5, 5, 10, 2, 2, 4, 4, 1, 2, 2, 2, 1, 1,
                        1,                                               // 1-42
                        12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 43-54
                        12, 5, 2, 2, 69696,                              // 55-59
                        15, 8, 1, 5> {                                   // 60-63
public:
    static constexpr NoteTail tail = kSlsv0008Tail;

    // ------------------------------------------------------------ NUMERO-NFF

    void header(NoteReading& r) {
        const auto sql = invoice_header_statement(r);
        Row row{code(5, kCustomerCode),           date(kIssueDate),
                text(1, kCustomerType),           text(8, kOperationNature),
                text(15, kSuframaRegistration),   text(15, kTaxOfficeRegistration),
                text(2, kInvoiceState),           date(kEntryDate),
                text(2, kFreightTerms),           text(2, kPaymentTerms),
                text(2, kTransportMode),          code(5, kCarrier),
                code(5, kRedispatchCarrier),      text(10, kLocation),
                text(2, kDeliveryAddress),        text(2, kBillingAddress),
                amount(kSuframaPercent),          amount(kIrrfPercent),
                text(1, kInvoiceFlag),            code(2, kLineCount),
                code(2, kServiceCount),           code(2, kObservationCount),
                text(1, kDeductOrderQuantity),    text(1, kDeductOrderValue),
                text(1, kNfeStatus),              amount(kSuframaBase),
                amount(kIrrfBase),                amount(kSuframaValue),
                amount(kIrrfValue),               amount(kPisWithheld),
                amount(kCofinsWithheld),          amount(kIssWithheld),
                amount(kInstalmentsTotal),        code(5, kRepresentative),
                code(15, kCustomerCnpj),          code(11, kCustomerCpf),
                text(1, kCustomerIdKind),         text(55, kCustomerName),
                text(20, kCustomerShortName),     text(15, kCustomerStateRegistration),
                text(2, kCustomerStatus),         text(2, kCustomerCountry),
                text(1, kTypeInstalments),        text(1, kTypeIcms),
                text(1, kTypeIss),                text(1, kTypeIpi),
                text(1, kTypeSuframa),            amount(kFinancialChargePercent)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kInvoiceNotFound);
        if (const int refusal = invoice_refusal(row(25)[0], row(19)[0])) return r.set_result(refusal);
        r.deliver(row);

        char key[11];
        std::copy_n(r.p(kInvoiceType).data, 1, key);
        std::copy_n(r.p(kInvoiceNumber).data, 10, key + 1);
        lock_record(r, "VNDANFCD", std::string_view(key, sizeof key));
    }

    // ---------------------------------------------------------- WIN-SLSP0008

    void lines(NoteReading& r) {
        char today[8];
        server_date(r, today);
        auto& table = field_at<LinesTable>(r.p(kLinesTable).bytes());
        for (std::size_t n = 1; n <= kInvoiceLineRows; ++n) default_row(table.rows[n - 1], n, today);

        // Rows placed before a failure stay: the load runs guarded on its own.
        bool complete = false;
        const bool ran = step_guarded(r, [&] {
            const auto sql = invoice_lines_statement(r);
            Row row(kLineColumns);
            complete = read_each_checked(r, sql, row, [&] { return place_line(r, table, row); });
        });
        if (ran && !complete && r.ok()) r.set_result(messages::kReadFailed);

        if (exit_invoice(r)) step_guarded(r, [&] { check_lines(r, table); });
    }

    static constexpr NoteOperation<SLSV0008> operations[] = {
        {"NUMERO-NFF", &SLSV0008::header}, {"WIN-SLSP0008", &SLSV0008::lines}};

private:
    // One fetched line into the row of its number, counted and added into
    // the totals; all of it or, when a value does not fit, none of it.
    static bool place_line(NoteReading& r, LinesTable& table, const Row& row) {
        const std::string_view number = row(1);
        if (!digits(number) || number == "00") return keep_going(r);
        const std::size_t n = static_cast<std::size_t>((number[0] - '0') * 10 + (number[1] - '0'));
        LineRow& target = table.rows[n - 1];
        const LineRow before = target;
        try {
            r.deliver(row, (n - 1) * kLineRowWidth);
            for (Num<10>* f : {&target.order_link_number, &target.source_key_number})
                f->set(Decimal());
            target.order_link_sequence.set(Decimal());
            target.source_key_code.set(Decimal());
            target.source_quantity.set(Decimal());
            const char packing = flag_digit(row(40), 'R');
            target.packing_list_flag.set(std::string_view(&packing, 1));
            const Decimal value = target.anfln_valor_entr.value();
            const Decimal percent = value.is_zero()
                                        ? Decimal()
                                        : divide(target.anfln_valor_dsc.value() * Decimal(100), value, 2);
            put_checked(target.line_discount_percent.bytes(), 2, percent);
            target.row_loaded_flag.set("X");
            add_totals(r, target);
        } catch (...) {
            target = before;
            throw;
        }
        put_text(r.p(kLastLineNumber), number);
        return keep_going(r);
    }

    // The conversions' codes are not looked at: the loop goes on.
    static bool keep_going(NoteReading& r) {
        r.rc = 0;
        return true;
    }

    // The line's amounts added into the five totals and the line counted,
    // only when every sum fits its field.
    static void add_totals(NoteReading& r, const LineRow& line) {
        struct Sum {
            std::size_t param;
            Decimal amount;
            int decimals;
        };
        std::vector<Sum> sums = {{kIcmsBaseTotal, line.anfln_base_icms.value(), 2},
                                 {kLinesValueTotal, line.anfln_valor_linha.value(), 2},
                                 {kLinesRead, Decimal(1), 0}};
        if (line.other_line()) {
            const std::string_view item = line.anfln_produto.view();
            const std::size_t total = item.starts_with("FRETE")    ? kFreightTotal
                                      : item.starts_with("SEGURO") ? kInsuranceTotal
                                                                   : kOtherChargesTotal;
            sums.push_back({total, line.anfln_valor_entr.value(), 2});
        }
        std::vector<std::string> results;
        for (const Sum& s : sums) {
            std::string field(r.p(s.param).str());
            add_checked(std::span<char>(field), s.decimals, s.amount);
            results.push_back(std::move(field));
        }
        for (std::size_t i = 0; i < sums.size(); ++i) put_text(r.p(sums[i].param), results[i]);
    }

    // The per-line step of an output invoice, rows 1 to the last line read:
    // a loaded row with a sales order gets its order link, one without its
    // source key. The first message of CHK00005 is the answer.
    static void check_lines(NoteReading& r, LinesTable& table) {
        const auto last = static_cast<std::size_t>(value_of(r.p(kLastLineNumber).bytes(), 0).to_int64());
        ArgView type = r.p(kInvoiceType), number = r.p(kInvoiceNumber);
        ArgView company = r.company(), unit = r.unit(), db_type = r.database_type();
        ArgView env = r.env_handle(), conn = r.conn_handle();
        for (std::size_t n = 1; n <= std::min(last, kInvoiceLineRows); ++n) {
            LineRow& row = table.rows[n - 1];
            if (!row.loaded()) continue;
            if (row.from_order()) {
                r.call(kOrderLink, type, number, row.row_line_number, row.order_link_number,
                       row.order_link_sequence, company, unit, db_type, env, conn);
                continue;
            }
            char function[1] = {'1'};
            char result[5] = {'0', '0', '0', '0', '0'};
            r.call(kSourceKey, function, row.source_key_number, row.source_key_code, type, number,
                   row.row_line_number, row.source_quantity, result, company, unit, db_type, env,
                   conn);
            if (r.ok() && !succeeded(std::string_view(result, 5))) put_text(r.result(), std::string_view(result, 5));
        }
    }
};

ERP_REGISTER_PROGRAM(SLSV0008, routines::SLSV0008);

constexpr std::size_t declared_width() {
    std::size_t sum = 0;
    for (std::size_t w : SLSV0008::Parameters::widths) sum += w;
    return sum;
}
static_assert(declared_width() == sizeof(InvoiceLinesCall),
              "the reader's parameter widths are those of INVOICE-LINES-CALL");
static_assert(std::size(SLSV0008::Parameters::widths) == InvoiceLinesCall::kParameters);

}  // namespace erp::sls
