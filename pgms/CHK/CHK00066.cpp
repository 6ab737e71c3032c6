// CHK00066 receiving-note headers: whether a supplier invoice or an access
// key is already on another note (codes "1", "7", "2", "6"), a note's
// summary ("3"), the invoice data of the supplier's latest note ("4"), a
// note's withheld taxes and charges ("5"), a note's supplier unless it is
// booked in accounting ("8"), a note's fiscal header ("9" refusing returns
// and notes of own issue, "A" any note) and the note that carries an access
// key ("0").
//
// RESULT-CODE is "00000" at the start of every call; any other code runs
// nothing. Each code runs one statement and reads its first row.
//
// A duplicate check whose statement failed answers 01599 ("Falha na Leitura
// do Registro selecionado"), never "00000": a check that could not look must
// not let the same supplier invoice or access key be received twice.
#include "messages/0200.hpp"
#include "messages/0300.hpp"
#include "messages/0800.hpp"
#include "messages/1400.hpp"
#include "messages/1600.hpp"
#include "messages/1900.hpp"
#include "messages/2000.hpp"
#include "messages/2100.hpp"
#include "messages/read_failed.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/receiving_note_flags.hpp"
#include "routines/CHK/CHK00066.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00066_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kNumber = 2, kSupplierType, kSupplier, kInvoiceType, kSeries, kInvoiceNumber, kNature,
    kReceivingDate, kIssueDate, kAccessKey, kDocumentCode, kIrrf, kInss, kCsll, kIss, kPis,
    kCofins, kExpense1, kExpense2, kExpense3, kFreight, kInsurance, kSupplierName, kState, kCity,
    kCnpj, kCpf, kTaxIdKind, kStateReg, kSintegra, kNfeSeries
};

// ATNFC_FINALIDADE "4": the note type returns goods.
bool return_purpose(std::string_view purpose) { return purpose == "4"; }
// ATNFC_EMISSOR "0": the company issues the note's invoice itself.
bool own_issue(std::string_view issuer) { return issuer == "0"; }


class CHK00066
    : public Routine<CHK00066, 10, 1, 5, 3, 3, 10, 8, 8, 8, 44, 5, 12, 12, 12, 12, 12, 12, 12, 12,
                     12, 12, 12, 20, 2, 30, 15, 11, 1, 15, 2, 3> {
private:
    // ANRMC_EMPRESA = '..' AND ANRMC_UNIDADE = '..'
    static db::SqlBuilder& company_and_unit(Reading& r, db::SqlBuilder& sql) {
        sql << "ANRMC_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANRMC_UNIDADE = ";
        return sql.text(r.unit().str());
    }

    // ... AND ANRMC_NUM_NRM = '{note}'
    static db::SqlBuilder& note(Reading& r, db::SqlBuilder& sql) {
        company_and_unit(r, sql) << " AND ANRMC_NUM_NRM = ";
        return digits_key(sql, r.p(kNumber).str());
    }

    // The supplier invoice of codes "1" and "7".
    static db::SqlBuilder supplier_invoice(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_NUM_NRM FROM ADMANRMC WHERE ";
        company_and_unit(r, sql) << " AND ANRMC_TIPO = ";
        sql.text(r.p(kSupplierType).str()) << " AND ANRMC_FORNECEDOR = ";
        digits_key(sql, r.p(kSupplier).str()) << " AND ANRMC_TIPO_NF = ";
        sql.text(r.p(kInvoiceType).str()) << " AND ANRMC_SERIE_NF = ";
        sql.text(r.p(kSeries).str()) << " AND ANRMC_NUM_NF = ";
        sql.text(r.p(kInvoiceNumber).str());
        return sql;
    }

    // A duplicate check: the message when a note is found, 01599 when the
    // statement failed, "00000" otherwise.
    static void duplicate(Reading& r, const db::SqlBuilder& sql, int found_message) {
        Row row{code(10)};
        switch (read_one_checked(r, sql, row)) {
            case Found::row: return r.set_result(found_message);
            case Found::failed: return r.set_result(messages::kReadFailed);
            case Found::none: return;
        }
    }

    void invoice_on_other_note(Reading& r) {
        auto sql = supplier_invoice(r);
        sql << " AND ANRMC_NUM_NRM <> ";
        digits_key(sql, r.p(kNumber).str());
        duplicate(r, sql, messages::kSupplierInvoiceExists);
    }

    void invoice_on_any_note(Reading& r) {
        duplicate(r, supplier_invoice(r), messages::kSupplierInvoiceExists);
    }

    void key_on_other_note(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_NUM_NRM FROM ADMANRMC WHERE ANRMC_CHAVE_NFE = ";
        sql.text(r.p(kAccessKey).str()) << " AND (ANRMC_EMPRESA <> ";
        sql.text(r.company().str()) << " OR ANRMC_UNIDADE <> ";
        sql.text(r.unit().str()) << " OR ANRMC_NUM_NRM <> ";
        digits_key(sql, r.p(kNumber).str()) << ")";
        duplicate(r, sql, messages::kNfeKeyNotUnique);
    }

    void key_on_any_note(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_NUM_NRM FROM ADMANRMC WHERE ANRMC_CHAVE_NFE = ";
        sql.text(r.p(kAccessKey).str());
        duplicate(r, sql, messages::kCteKeyOnNote);
    }

    void summary(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_DATA_CHE,ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_NUM_NF,AEMPR_NOME_ABREV,"
               "AEMPR_ESTADO,AEMPR_CIDADE,ATNFC_DOCUMENTO FROM ADMANRMC,SUPAEMPR,GRLATNFC WHERE ";
        note(r, sql) << " AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR AND "
                        "ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND "
                        "ATNFC_TIPO_NOTA = ANRMC_TIPO_NF";
        Row row{date(kReceivingDate),   text(1, kSupplierType), code(5, kSupplier),
                text(10, kInvoiceNumber), text(20, kSupplierName), text(2, kState),
                text(30, kCity),        text(5, kDocumentCode)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNoteNotFound);
        r.deliver(row);
    }

    void latest_invoice_data(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_TIPO_NF,ANRMC_SERIE_NF,ANRMC_NAT_OPER FROM ADMANRMC WHERE ";
        company_and_unit(r, sql) << " AND ANRMC_TIPO = ";
        sql.text(r.p(kSupplierType).str()) << " AND ANRMC_FORNECEDOR = ";
        digits_key(sql, r.p(kSupplier).str()) << " ORDER BY ANRMC_DATA_CHE DESC";
        Row row{text(3, kInvoiceType), text(3, kSeries), text(8, kNature)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNoPurchasesForSupplier);
        r.deliver(row);
    }

    void withheld(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_VALOR_IRRF,ANRMC_VALOR_INSS,ANRMC_VALOR_CSLL,ANRMC_VALOR_ISSRF,"
               "ANRMC_VALOR_PISRF,ANRMC_VALOR_COFRF,ANRMC_VALOR_DESP1,ANRMC_VALOR_DESP2,"
               "ANRMC_VALOR_DESP3,ANRMC_VALOR_FRETE,ANRMC_VALOR_SEGURO FROM ADMANRMC WHERE ";
        note(r, sql);
        Row row{number(kConverterInput, kIrrf),      number(kConverterInput, kInss),
                number(kConverterInput, kCsll),      number(kConverterInput, kIss),
                number(kConverterInput, kPis),       number(kConverterInput, kCofins),
                number(kConverterInput, kExpense1),  number(kConverterInput, kExpense2),
                number(kConverterInput, kExpense3),  number(kConverterInput, kFreight),
                number(kConverterInput, kInsurance)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNoteNotFound);
        r.deliver(row);
    }

    void supplier_unless_booked(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_FLAG_CTB,AEMPR_NOME_ABREV FROM "
               "ADMANRMC,SUPAEMPR WHERE ";
        note(r, sql) << " AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR";
        Row row{text(1, kSupplierType), code(5, kSupplier), text(1), text(20, kSupplierName)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNoteNotFound);
        if (pgms::note_booked_in_accounting(row(3))) return r.set_result(messages::kNoteBookedInAccounting);
        r.deliver(row);
    }

    void fiscal_header(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_TIPO_NF,ANRMC_SERIE_NF,ANRMC_NUM_NF,"
               "ANRMC_DATA_EMISSAO,ANRMC_CHAVE_NFE,AEMPR_NOME_ABREV,AEMPR_ESTADO,AEMPR_CGC,"
               "AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,ATNFC_FINALIDADE,ATNFC_EMISSOR,"
               "ATNFC_SINTEGRA,COD_SERIE_NFE FROM ADMANRMC,SUPAEMPR,GRLATNFC,GRLASERI WHERE ";
        note(r, sql) << " AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR AND "
                        "ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND "
                        "ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND SERIE_NOTA_FISCAL = ANRMC_SERIE_NF";
        Row row{text(1, kSupplierType), code(5, kSupplier),      text(3, kInvoiceType),
                text(3, kSeries),       text(10, kInvoiceNumber), date(kIssueDate),
                text(44, kAccessKey),   text(20, kSupplierName), text(2, kState),
                code(15, kCnpj),        code(11, kCpf),          text(1, kTaxIdKind),
                text(15, kStateReg),    text(1),                 text(1),
                text(2, kSintegra),     code(3, kNfeSeries)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNoteNotFound);
        if (r.p(1).data[0] == '9') {
            if (return_purpose(row(14))) return r.set_result(messages::kInvalidForReturnNote);
            if (own_issue(row(15))) return r.set_result(messages::kInvalidForOwnIssueNote);
        }
        r.deliver(row);
    }

    void note_of_key(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRMC_NUM_NRM,ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_TIPO_NF,ANRMC_SERIE_NF,"
               "ANRMC_NUM_NF FROM ADMANRMC WHERE ";
        company_and_unit(r, sql) << " AND ANRMC_CHAVE_NFE = ";
        sql.text(r.p(kAccessKey).str());
        Row row{code(10, kNumber), text(1, kSupplierType), code(5, kSupplier),
                text(3, kInvoiceType), text(3, kSeries), text(10, kInvoiceNumber)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNfeKeyNotAmongNotes);
        r.deliver(row);
    }

public:
    static constexpr Function<CHK00066> functions[] = {
        {'1', &CHK00066::invoice_on_other_note}, {'2', &CHK00066::key_on_other_note},
        {'3', &CHK00066::summary},               {'4', &CHK00066::latest_invoice_data},
        {'5', &CHK00066::withheld},              {'6', &CHK00066::key_on_any_note},
        {'7', &CHK00066::invoice_on_any_note},   {'8', &CHK00066::supplier_unless_booked},
        {'9', &CHK00066::fiscal_header},         {'A', &CHK00066::fiscal_header},
        {'0', &CHK00066::note_of_key}};
};

ERP_REGISTER_PROGRAM(CHK00066, routines::CHK00066);

}  // namespace
}  // namespace chk00066_local
}  // namespace erp::chk
