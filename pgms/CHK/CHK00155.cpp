// CHK00155 invoice headers: an invoice's control number and seal ("1"), its
// status refusing a cancelled one ("2"), the date and total of the last
// sale to a customer ("3"), the header with the party's short name ("4"),
// the electronic-invoice data refusing an invoice not yet authorized ("5"),
// the entry invoice of a receiving note ("6"), the invoice that refers to a
// receiving note ("7") and the invoice that carries an access key ("8").
//
// RESULT-CODE is written only when a code finds nothing or refuses what it
// found; its callers pass "00000". Any other code runs nothing and changes
// nothing.
#include "messages/0300.hpp"
#include "messages/0400.hpp"
#include "messages/1200.hpp"
#include "messages/1700.hpp"
#include "messages/2100.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "routines/CHK/CHK00155.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00155_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kType = 2, kNumber, kPartyType, kParty, kCnpj, kCpf, kTaxIdKind, kStateReg, kPartyName,
    kStatus, kNfeStatus, kAccountingFlag, kOperationType, kSeries, kState, kAccessKey, kIssueDate,
    kLocation, kControlNumber, kSeal, kTotal, kModel, kNfeSeries, kNrmNumber
};

// ANFCD_STS_NFE of an NF-e not yet authorised: blank (never sent), "A" or
// "E" (sent).
bool nfe_not_authorised(char status) { return status == ' ' || status == 'A' || status == 'E'; }

class CHK00155 : public Routine<CHK00155, 1, 10, 1, 5, 15, 11, 1, 15, 20, 1, 1, 1, 3, 3, 2, 44,
                                8, 10, 10, 12, 12, 2, 3, 10> {
public:
    static constexpr ResultAtEntry result_at_entry = ResultAtEntry::as_passed;

private:
    // ANFCD_EMPRESA = '..' AND ANFCD_UNIDADE = '..'
    static db::SqlBuilder& company_and_unit(Reading& r, db::SqlBuilder& sql) {
        sql << "ANFCD_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFCD_UNIDADE = ";
        return sql.text(r.unit().str());
    }

    // ... AND ANFCD_TIPO_NOTA = '{type}' AND ANFCD_NUM_NOTA<blanks>= '{number}'
    static db::SqlBuilder& invoice(Reading& r, db::SqlBuilder& sql, db::Literal number_column) {
        company_and_unit(r, sql) << " AND ANFCD_TIPO_NOTA = ";
        sql.text(r.p(kType).str()) << number_column;
        return digits_key(sql, r.p(kNumber).str());
    }

    void control_and_seal(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFCD_CONTROLE,ANFCD_SELO FROM VNDANFCD WHERE ";
        if (r.p(kType).str() == " ") {
            company_and_unit(r, sql) << " AND ANFCD_NUM_NOTA = ";
            digits_key(sql, r.p(kNumber).str());
        } else {
            invoice(r, sql, " AND ANFCD_NUM_NOTA  = ");
        }
        // Found or not, the two fields take what the row buffer holds: ten
        // zeros and twelve blanks when no invoice was found.
        Row row{code(10, kControlNumber), text(12, kSeal)};
        if (!r.read_one(sql, row)) r.set_result(messages::kInvoiceNotRegistered);
        r.deliver(row);
    }

    void status(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFCD_FLAG_NOTA FROM VNDANFCD WHERE ";
        invoice(r, sql, " AND ANFCD_NUM_NOTA  = ");
        Row row{text(1, kStatus)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kInvoiceNotRegistered);
        r.deliver(row);
        if (pgms::cancelled_invoice(row(1))) r.set_result(messages::kInvoiceAlreadyCancelled);
    }

    void last_sale(Reading& r) {
        auto sql = Reading::statement();
        const auto customer = [&] {
            company_and_unit(r, sql) << " AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_TIPO_EMPR = ";
            sql.text(r.p(kPartyType).str()) << " AND ANFCD_CLIENTE = ";
            digits_key(sql, r.p(kParty).str());
        };
        sql << "SELECT ANFCD_DATA_EMISSAO,ANFCD_TOT_NOTA FROM VNDANFCD WHERE ";
        customer();
        sql << " AND ANFCD_DATA_EMISSAO IN (SELECT MAX(ANFCD_DATA_EMISSAO) FROM VNDANFCD WHERE ";
        customer();
        sql << ") ORDER BY ANFCD_NUM_NOTA DESC";
        // No sale: a zero date and a zero total, RESULT-CODE untouched.
        Row row{date(kIssueDate), number(18, kTotal)};
        if (!r.read_one(sql, row)) {
            put_text(r.p(kIssueDate), "00000000");
            put_number(r.p(kTotal).bytes(), 2, Decimal(0));
            return;
        }
        r.deliver(row);
    }

    // The header statement of codes "4" and "5" up to its invoice key.
    static void header_key(Reading& r, db::SqlBuilder& sql) {
        invoice(r, sql, " AND ANFCD_NUM_NOTA = ");
        sql << " AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE";
    }

    void header(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_FLAG_NOTA,ANFCD_DATA_EMISSAO,"
               "ANFCD_LOCALIZACAO,ANFCD_STS_NFE,ANFCD_FLAG_CTB,ANFCD_NUM_NRM,AEMPR_NOME_ABREV FROM "
               "VNDANFCD,SUPAEMPR WHERE ";
        header_key(r, sql);
        Row row{text(1, kPartyType),   code(5, kParty),      text(1, kStatus),
                date(kIssueDate),      text(10, kLocation),  text(1, kNfeStatus),
                text(1, kAccountingFlag), code(10, kNrmNumber), text(20, kPartyName)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kInvoiceNotFound);
        r.deliver(row);
    }

    void electronic_invoice(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_FLAG_NOTA,ANFCD_DATA_EMISSAO,"
               "ANFCD_TIPO_OPER,ANFCD_SERIE_NF,ANFCD_UF,ANFCD_CHAVE_NFE,ANFCD_STS_NFE,AEMPR_CGC,"
               "AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,AEMPR_NOME_ABREV,ATINF_MODELO,COD_SERIE_NFE "
               "FROM VNDANFCD,SUPAEMPR,GRLATINF,GRLASERI WHERE ";
        header_key(r, sql);
        sql << " AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND "
               "ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF";
        Row row{text(1, kPartyType),  code(5, kParty),         text(1, kStatus),
                date(kIssueDate),     text(3, kOperationType), text(3, kSeries),
                text(2, kState),      text(44, kAccessKey),    text(1, kNfeStatus),
                code(15, kCnpj),      code(11, kCpf),          text(1, kTaxIdKind),
                text(15, kStateReg),  text(20, kPartyName),    text(2, kModel),
                code(3, kNfeSeries)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kInvoiceNotFound);
        if (row(3) == " ") return r.set_result(messages::kInvoiceMustBePrintedConfirmedOrCancelled);
        if (nfe_not_authorised(row(9)[0])) return r.set_result(messages::kInvoiceMustBeAuthorised);
        r.deliver(row);
    }

    void entry_invoice_of_note(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA FROM VNDANFCD WHERE ";
        company_and_unit(r, sql) << " AND ANFCD_TIPO_NOTA = 'E' AND ANFCD_NUM_NRM = ";
        digits_key(sql, r.p(kNrmNumber).str());
        Row row{text(1, kType), code(10, kNumber)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kRecordNotFound);
        r.deliver(row);
    }

    void invoice_referring_to_note(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFRF_TIPO_NOTA,ANFRF_NUM_NOTA,ANFCD_FLAG_NOTA,ANFCD_STS_NFE FROM "
               "VNDANFRF,VNDANFCD WHERE ANFRF_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFRF_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANFRF_TIPO_NREF = 'N' AND ANFRF_NUM_NREF = ";
        digits_key(sql, r.p(kNrmNumber).str())
            << " AND ANFCD_EMPRESA = ANFRF_EMPRESA AND ANFCD_UNIDADE = ANFRF_UNIDADE AND "
               "ANFCD_TIPO_NOTA = ANFRF_TIPO_NOTA AND ANFCD_NUM_NOTA = ANFRF_NUM_NOTA";
        Row row{text(1, kType), code(10, kNumber), text(1, kStatus), text(1, kNfeStatus)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kRecordNotFound);
        r.deliver(row);
    }

    void invoice_of_key(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,"
               "ANFCD_TIPO_OPER,ANFCD_SERIE_NF FROM VNDANFCD WHERE ";
        company_and_unit(r, sql) << " AND ANFCD_CHAVE_NFE = ";
        sql.text(r.p(kAccessKey).str());
        Row row{text(1, kType),          code(10, kNumber), text(1, kPartyType),
                code(5, kParty),         text(3, kOperationType), text(3, kSeries)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNfeKeyNotAmongInvoices);
        r.deliver(row);
    }

public:
    static constexpr Function<CHK00155> functions[] = {
        {'1', &CHK00155::control_and_seal},      {'2', &CHK00155::status},
        {'3', &CHK00155::last_sale},             {'4', &CHK00155::header},
        {'5', &CHK00155::electronic_invoice},    {'6', &CHK00155::entry_invoice_of_note},
        {'7', &CHK00155::invoice_referring_to_note}, {'8', &CHK00155::invoice_of_key}};
};

ERP_REGISTER_PROGRAM(CHK00155, routines::CHK00155);

}  // namespace
}  // namespace chk00155_local
}  // namespace erp::chk
