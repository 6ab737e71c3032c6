// MTLV0008 receiving-note observations reader, for the observations editor
// MTLP0008:
//
//   "NUMERO-NRM"      the note's supplier and supplier invoice; a found
//                     note is locked ("ADMANRMC") for the caller, and the
//                     lock's refusal is RESULT-CODE; no note (or no
//                     supplier row): 00370 and nothing written;
//   "OBSERVACAO-NRM"  the note's observation lines under one line key, line
//                     n into slot n of the 99-line table; the other slots
//                     keep what the caller passed. A stored line number that
//                     is not 01 to 99 has no slot and is skipped.
//
// Any other operation code only sets RESULT-CODE to "00000".
#include "pgms/MTL/MTLV0008.hpp"

#include <algorithm>

#include "messages/0300.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "routines/MTL/MTLV0008.hpp"

namespace erp::mtl {

using namespace erp::lkp;

namespace {

enum : std::size_t {
    kNumber = 2,
    kSupplierType, kSupplierCode, kInvoiceType, kInvoiceSeries, kInvoiceNumber, kCnpj, kCpf, kCnpjCpf,
    kShortName, kLineKey, kTable,
};

}  // namespace

db::SqlBuilder observation_note_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_TIPO_NF,ANRMC_SERIE_NF,ANRMC_NUM_NF,AEMPR_CGC,AEMPR_CPF,"
           "AEMPR_CGC_CPF,AEMPR_NOME_ABREV FROM ADMANRMC,SUPAEMPR WHERE ANRMC_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRMC_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRMC_NUM_NRM = ";
    digits_key(sql, r.p(kNumber).str()) << " AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR";
    return sql;
}

db::SqlBuilder observation_lines_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRMO_LINHA,ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRMO_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRMO_NUM_NRM = ";
    digits_key(sql, r.p(kNumber).str()) << " AND ANRMO_LINHA_NRM = ";
    sql.text(r.p(kLineKey).str()) << " ORDER BY ANRMO_LINHA";
    return sql;
}

class MTLV0008 : public NoteReader<MTLV0008, 18, 10, 1, 5, 3, 3, 10, 15, 11, 1, 20, 3, 5445, 1, 15, 8, 5> {
public:
    static constexpr NoteTail tail = kMtlv0008Tail;

    void note(NoteReading& r) {
        const auto sql = observation_note_statement(r);
        Row row{text(1, kSupplierType),   code(5, kSupplierCode), text(3, kInvoiceType),
                text(3, kInvoiceSeries),  text(10, kInvoiceNumber), code(15, kCnpj),
                code(11, kCpf),           text(1, kCnpjCpf),      text(20, kShortName)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kReceivingNoteNotFound);
        r.deliver(row);
        lock_record(r, "ADMANRMC", r.p(kNumber).str());
    }

    void lines(NoteReading& r) {
        const auto sql = observation_lines_statement(r);
        const auto table = r.p(kTable).bytes().first(kObservationRows * kObservationWidth);
        Row row{code(2), text(kObservationWidth)};
        r.read_each(sql, row, [&] {
            const std::string_view n = row(1);
            if (!std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
            const std::size_t line = static_cast<std::size_t>((n[0] - '0') * 10 + (n[1] - '0'));
            if (line >= 1 && line <= kObservationRows)
                text_store(table.subspan((line - 1) * kObservationWidth, kObservationWidth), row(2));
            return true;
        });
    }

    static constexpr NoteOperation<MTLV0008> operations[] = {{"NUMERO-NRM", &MTLV0008::note},
                                                             {"OBSERVACAO-NRM", &MTLV0008::lines}};
};

ERP_REGISTER_PROGRAM(MTLV0008, routines::MTLV0008);

static_assert(std::size(MTLV0008::Parameters::widths) == kMtlv0008Parameters);

}  // namespace erp::mtl
