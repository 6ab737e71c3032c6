// GENV0009 tax-situation code reader of the screen GENP0009. No operation
// code: every call locks, then reads.
//
// The fiscal classification is locked for the caller ("GRLACLFI" + the
// classification, blank-padded to 80); a lock held by another user answers
// the lock routine's message and nothing is read or changed. Then the row
// of the company, unit, classification and fiscal code in GRLATCST: found,
// record mode "A" with its fourteen values (PDIF, IBPT, substitution rate
// and margin through STDR0018, the others as their characters); not found,
// record mode "I", PDIF 100.0000, rate and margin zero, the other values as
// the caller passed them. A statement that fails reads as no row (it has
// been reported through STDR0015).
#include "pgms/GEN/GENV0009.hpp"

#include "routines/GEN/GENV0009.hpp"

namespace erp::gen {

using namespace erp::lkp;

db::SqlBuilder tax_situation_statement(std::string_view company, std::string_view unit,
                                       std::string_view classification, std::string_view fiscal_code) {
    auto sql = Reading::statement();
    sql << "SELECT ATCST_PDIF,ATCST_IBPT,ATCST_COD_PIS,ATCST_COD_COF,ATCST_COD_IPI,ATCST_COD_TRIB,"
           "ATCST_COD_CSOSN,ATCST_CENQ,ATCST_INF_ADIC,ATCST_MOTDESICMS,ATCST_PERC_SUBT,ATCST_LUCRO_SUBT,"
           "ATCST_TIPO_TOPICO,ATCST_TOPICO FROM GRLATCST WHERE ATCST_EMPRESA = ";
    sql.text(company) << " AND ATCST_UNIDADE = ";
    sql.text(unit) << " AND ATCST_CLASS_FISCAL = ";
    sql.text(classification) << " AND ATCST_COD_FISCAL = ";
    sql.text(fiscal_code);
    return sql;
}

namespace {

enum : std::size_t { kClassification = 1, kFiscalCode, kPdif, kIbpt, kSubstRate = 13, kSubstMargin };

class GENV0009 : public NoteReader<GENV0009, 15, 4, 7, 5, 2, 2, 2, 2, 3, 3, 8, 2, 9, 10, 1, 3, 8, 15, 1, 5> {
public:
    static constexpr NoteTail tail = kGenv0009Tail;

    void read(NoteReading& r) {
        lock_record(r, "GRLACLFI", r.p(kClassification).str());
        if (!r.ok()) return;
        // Numbers fetched at the converter's width, so that a value too wide
        // for its field is refused rather than cut.
        Row row{number(kConverterInput, kPdif, 4), number(kConverterInput, kIbpt, 2), text(2, 5), text(2, 6),
                text(2, 7), text(2, 8), code(3, 9), code(3, 10), text(8, 11), code(2, 12),
                number(kConverterInput, kSubstRate, 7), number(kConverterInput, kSubstMargin, 7), text(1, 15),
                text(3, 16)};
        const Found found = read_one_checked(
            r,
            tax_situation_statement(r.company().str(), r.unit().str(), r.p(kClassification).str(),
                                    r.p(kFiscalCode).str()),
            row);
        if (found == Found::row) {
            r.deliver(row);
            put_text(r.record_mode(), "A");
            return;
        }
        put_text(r.record_mode(), "I");
        put_number(r.p(kPdif).bytes(), 4, Decimal(100));
        put_number(r.p(kSubstRate).bytes(), 7, Decimal(0));
        put_number(r.p(kSubstMargin).bytes(), 7, Decimal(0));
    }

    static constexpr void (GENV0009::*every_call)(NoteReading&) = &GENV0009::read;
};
ERP_REGISTER_PROGRAM(GENV0009, routines::GENV0009);

}  // namespace
}  // namespace erp::gen
