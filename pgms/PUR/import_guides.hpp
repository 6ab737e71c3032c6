// The import guides of a purchase-order installment (SUPAOCDI) as the
// import-data screen PURP0002 and its reader PURV0002 share them: the
// expense table's layout and the statement that reads one guide.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

inline constexpr std::size_t kImportExpenses = 16;
inline constexpr std::size_t kExpenseNameWidth = 10;

// One expense of EXPENSE-TABLE (17 bytes): its percentage of the guide
// value and its value.
struct ImportExpense {
    Num<3, 2> percent;  // EXPENSE-PERCENT
    Num<10, 2> value;   // EXPENSE-VALUE
};
static_assert(sizeof(ImportExpense) == 17);

// The one guide of company, unit, order type and number, line,
// installment and guide number: every key in its full width (the number's
// ten digits, the line's and installment's two, the guide's trailing
// blanks), quotes doubled.
inline db::SqlBuilder import_guide_statement(std::string_view company, std::string_view unit,
                                             std::string_view type, std::string_view order, std::string_view line,
                                             std::string_view installment, std::string_view guide) {
    db::SqlBuilder sql = lkp::Reading::statement();
    sql << "SELECT AOCDI_DATA_VENCIM,AOCDI_DATA_REMESSA,AOCDI_DATA_PERD,AOCDI_DATA_EMB,AOCDI_GUIA,"
           "AOCDI_VALOR_GUIA,AOCDI_DESPACHANTE,AOCDI_LOCAL_EMB,AOCDI_LOCAL_ARM,AOCDI_VLR_DESP_01,"
           "AOCDI_VLR_DESP_02,AOCDI_VLR_DESP_03,AOCDI_VLR_DESP_04,AOCDI_VLR_DESP_05,AOCDI_VLR_DESP_06,"
           "AOCDI_VLR_DESP_07,AOCDI_VLR_DESP_08,AOCDI_VLR_DESP_09,AOCDI_VLR_DESP_10,AOCDI_VLR_DESP_11,"
           "AOCDI_VLR_DESP_12,AOCDI_VLR_DESP_13,AOCDI_VLR_DESP_14,AOCDI_VLR_DESP_15,AOCDI_VLR_DESP_16 "
           "FROM SUPAOCDI WHERE AOCDI_EMPRESA = ";
    sql.text(company) << " AND AOCDI_UNIDADE = ";
    sql.text(unit) << " AND AOCDI_TIPO_OC = ";
    sql.text(type) << " AND AOCDI_OC = ";
    lkp::digits_key(sql, order) << " AND AOCDI_LINHA_OC = ";
    lkp::digits_key(sql, line) << " AND AOCDI_PARCELA = ";
    lkp::digits_key(sql, installment) << " AND AOCDI_NUM_GUIA = ";
    sql.text(guide);
    return sql;
}

// An expense's percentage of the guide value, cut to two decimals; zero
// for a zero guide value.
inline Decimal expense_percent(const Decimal& value, const Decimal& guide) {
    return guide.is_zero() ? Decimal() : divide(value * Decimal(100), guide, 2);
}
// An expense's value from its percentage, cut to two decimals.
inline Decimal expense_value(const Decimal& percent, const Decimal& guide) {
    return divide(guide * percent, Decimal(100), 2);
}

}  // namespace erp::pur
