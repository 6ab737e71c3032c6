// SLSV0009 invoice observations reader: the reads of the screen SLSP0009,
// with its 23 parameters on every call.
//
//   "NUMERO-NFF"      the invoice header with its customer (an invoice whose
//                     customer is not registered is not found: 00374). An
//                     invoice that allows no more change is refused, in
//                     this order: NF-e status "D" 01713, "I" 01447, "C"
//                     01456, a print flag 00847, status "P" 01448, "E"
//                     01449; a refused invoice writes nothing. An accepted
//                     one is returned and then locked ("VNDANFCD", type and
//                     number) for the caller; a lock held by another user
//                     answers its message.
//   "OBSERVACAO-NFF"  the invoice's "ZZ" lines, each into its row of
//                     OBSERVATION-LINES; rows without a line keep what the
//                     caller passed. A stored line number outside 01 to 99
//                     has no row and is skipped.
//
// Any other operation code only sets RESULT-CODE to "00000".
#include "pgms/SLS/SLSV0009.hpp"

#include <iterator>
#include <string>

#include "messages/0300.hpp"
#include "messages/0800.hpp"
#include "messages/1400.hpp"
#include "messages/1700.hpp"
#include "routines/SLS/SLSV0009.hpp"

namespace erp::sls {

using namespace erp::lkp;

namespace {

enum : std::size_t {
    kType = 2, kNumber, kCustomerType, kCustomerCode, kIssueDate, kPrintFlag, kNfeStatus, kRegisterFlag, kCnpj,
    kCpf, kCnpjCpf, kShortName, kLines,
};

// The refusal of an invoice by its NF-e status and print flag; 0 accepts it.
int refusal(char status, char print_flag) {
    if (status == 'D') return messages::kInvoiceDenied;
    if (status == 'I') return messages::kInvoiceNumberVoided;
    if (status == 'C') return messages::kInvoiceCancelled;
    if (print_flag != ' ') return messages::kInvoicePrintedCancelledOrConfirmed;
    if (status == 'P') return messages::kInvoiceAuthorised;
    if (status == 'E') return messages::kInvoiceSent;
    return 0;
}

}  // namespace

db::SqlBuilder invoice_header_statement(std::string_view company, std::string_view unit, std::string_view type,
                                        std::string_view number) {
    auto sql = Reading::statement();
    sql << "SELECT ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_FLAG_NOTA,ANFCD_STS_NFE,ANFCD_FLAG_RSCD,"
           "AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_NOME_ABREV FROM VNDANFCD,SUPAEMPR WHERE ANFCD_EMPRESA = ";
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_TIPO_NOTA = ";
    sql.text(type) << " AND ANFCD_NUM_NOTA = ";
    digits_key(sql, number) << " AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE";
    return sql;
}

db::SqlBuilder invoice_observations_statement(std::string_view company, std::string_view unit,
                                              std::string_view type, std::string_view number) {
    auto sql = Reading::statement();
    sql << "SELECT ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_EMPRESA = ";
    sql.text(company) << " AND ANFOB_UNIDADE = ";
    sql.text(unit) << " AND ANFOB_TIPO_NOTA = ";
    sql.text(type) << " AND ANFOB_NUM_NOTA = ";
    digits_key(sql, number) << " AND ANFOB_LINHA_NOTA = 'ZZ' ORDER BY ANFOB_LINHA_OBS";
    return sql;
}

class SLSV0009 : public NoteReader<SLSV0009, 18, 1, 10, 1, 5, 8, 1, 1, 1, 15, 11, 1, 20,
                                   kObservationLines * kObservationWidth, 1, 15, 8, 5> {
public:
    static constexpr NoteTail tail = kSlsv0009Tail;

    // "NUMERO-NFF": the header, the status refusals, then the lock.
    void header(NoteReading& r) {
        Row row{text(1, kCustomerType), code(5, kCustomerCode), date(kIssueDate), text(1, kPrintFlag),
                text(1, kNfeStatus),    text(1, kRegisterFlag), code(15, kCnpj),  code(11, kCpf),
                text(1, kCnpjCpf),      text(20, kShortName)};
        if (!r.read_one(invoice_header_statement(r.company().str(), r.unit().str(), r.p(kType).str(),
                                                 r.p(kNumber).str()),
                        row))
            return r.set_result(messages::kInvoiceNotFound);
        if (const int refused = refusal(row(5)[0], row(4)[0])) return r.set_result(refused);
        r.deliver(row);
        std::string key(r.p(kType).str());
        key += r.p(kNumber).str();
        lock_record(r, "VNDANFCD", key);
    }

    // "OBSERVACAO-NFF": each stored "ZZ" line into its row.
    void observations(NoteReading& r) {
        const ArgView& lines = r.p(kLines);
        Row row{code(2), text(kObservationWidth)};
        r.read_each(invoice_observations_statement(r.company().str(), r.unit().str(), r.p(kType).str(),
                                                   r.p(kNumber).str()),
                    row, [&] {
                        const std::string_view n = row(1);
                        if (n.size() == 2 && n[0] >= '0' && n[0] <= '9' && n[1] >= '0' && n[1] <= '9') {
                            const std::size_t line = static_cast<std::size_t>((n[0] - '0') * 10 + (n[1] - '0'));
                            if (line >= 1) text_store(lines.bytes().subspan((line - 1) * kObservationWidth,
                                                                            kObservationWidth),
                                                      row(2));
                        }
                        return true;
                    });
    }

    static constexpr NoteOperation<SLSV0009> operations[] = {{"NUMERO-NFF", &SLSV0009::header},
                                                             {"OBSERVACAO-NFF", &SLSV0009::observations}};
};

ERP_REGISTER_PROGRAM(SLSV0009, routines::SLSV0009);

static_assert(std::size(SLSV0009::Parameters::widths) == kSlsv0009Parameters);

}  // namespace erp::sls
