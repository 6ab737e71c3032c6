// SLSV0004 item accounting accounts reader: the reads of the screen SLSP0004,
// with its 34 parameters on every call.
//
//   "COD-FISCAL"  the item locked ("VNDAVITM" and the item code) for the
//                 caller; then the item's date and ten default accounts
//                 (VNDAVITM: without a row 01027 "Código de Item sem Dados de
//                 Faturamento", nothing more read); then the row of VNDAITCE
//                 for the fiscal code: RECORD-MODE "A" with its date and
//                 accounts, or "I" with a zero date and the caller's
//                 accounts left as they were.
//
// A lock held by another user comes back as its message and nothing is
// read. Dates come back day, month, year. Any other operation code only
// sets RESULT-CODE to "00000".
#include "pgms/SLS/SLSV0004.hpp"

#include <iterator>

#include "messages/1000.hpp"
#include "routines/SLS/SLSV0004.hpp"

namespace erp::sls {

using namespace erp::lkp;

namespace {

enum : std::size_t { kItem = 2, kFiscalCode, kItemDate, kItemAccount1, kRowDate = 15, kRowAccount1 };

// The date and the ten accounts of one of the two tables, into the
// parameters from `date` on.
Row accounts_row(std::size_t date_param) {
    const std::size_t a = date_param + 1;
    return Row{date(date_param),         text(kAccountWidth, a),     text(kAccountWidth, a + 1),
               text(kAccountWidth, a + 2), text(kAccountWidth, a + 3), text(kAccountWidth, a + 4),
               text(kAccountWidth, a + 5), text(kAccountWidth, a + 6), text(kAccountWidth, a + 7),
               text(kAccountWidth, a + 8), text(kAccountWidth, a + 9)};
}

}  // namespace

db::SqlBuilder item_accounts_statement(std::string_view company, std::string_view unit, std::string_view item) {
    auto sql = Reading::statement();
    sql << "SELECT AVITM_ULT_ATUALIZA,AVITM_CNT_CONTABIL,AVITM_CNT_RECEITA,AVITM_CNT_DEVOLVE,AVITM_CNT_DESP_IPI,"
           "AVITM_CNT_DESP_ICM,AVITM_CNT_DESP_DIF,AVITM_CNT_DESP_ISS,AVITM_CNT_DESP_PIS,AVITM_CNT_DESP_COF,"
           "AVITM_CNT_DESP_SUB FROM VNDAVITM WHERE AVITM_EMPRESA = ";
    sql.text(company) << " AND AVITM_UNIDADE = ";
    sql.text(unit) << " AND AVITM_COD_ITEM = ";
    sql.text(item);
    return sql;
}

db::SqlBuilder fiscal_accounts_statement(std::string_view company, std::string_view unit, std::string_view item,
                                         std::string_view fiscal_code) {
    auto sql = Reading::statement();
    sql << "SELECT AITCE_ULT_ATUALIZA,AITCE_CNT_CONTABIL,AITCE_CNT_RECEITA,AITCE_CNT_DEVOLVE,AITCE_CNT_DESP_IPI,"
           "AITCE_CNT_DESP_ICM,AITCE_CNT_DESP_DIF,AITCE_CNT_DESP_ISS,AITCE_CNT_DESP_PIS,AITCE_CNT_DESP_COF,"
           "AITCE_CNT_DESP_SUB FROM VNDAITCE WHERE AITCE_EMPRESA = ";
    sql.text(company) << " AND AITCE_UNIDADE = ";
    sql.text(unit) << " AND AITCE_COD_ITEM = ";
    sql.text(item) << " AND AITCE_COD_FISCAL = ";
    sql.text(fiscal_code);
    return sql;
}

class SLSV0004 : public NoteReader<SLSV0004, 18, 16, 4, 8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 8, 11, 11, 11,
                                   11, 11, 11, 11, 11, 11, 11, 8, 15, 1, 5> {
public:
    static constexpr NoteTail tail = kSlsv0004Tail;

    // "COD-FISCAL": the lock first, then the item's defaults, then the row.
    void fiscal_code(NoteReading& r) {
        lock_record(r, "VNDAVITM", r.p(kItem).str());
        if (!r.ok()) return;
        Row item = accounts_row(kItemDate);
        if (!r.read_one(item_accounts_statement(r.company().str(), r.unit().str(), r.p(kItem).str()), item))
            return r.set_result(messages::kItemWithoutBillingData);
        r.deliver(item);
        Row row = accounts_row(kRowDate);
        if (r.read_one(fiscal_accounts_statement(r.company().str(), r.unit().str(), r.p(kItem).str(),
                                                 r.p(kFiscalCode).str()),
                       row)) {
            r.deliver(row);
            put_text(r.record_mode(), "A");
        } else {
            put_text(r.record_mode(), "I");
            put_text(r.p(kRowDate), "00000000");
        }
    }

    static constexpr NoteOperation<SLSV0004> operations[] = {{"COD-FISCAL", &SLSV0004::fiscal_code}};
};

ERP_REGISTER_PROGRAM(SLSV0004, routines::SLSV0004);

static_assert(std::size(SLSV0004::Parameters::widths) == kSlsv0004Parameters);

}  // namespace erp::sls
