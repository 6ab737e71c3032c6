// The columns of SUPAOCDI, the import documents (guides) of purchase-order
// instalments, that its insert, update and delete writers share: the key by
// which they address a document, column by column in the order of their
// WHERE clauses (a delete by a shorter key form takes the first columns),
// and the value columns that the insert and the update both write.
#pragma once

#include <array>
#include <string_view>

#include "pgms/common/writer.hpp"

namespace erp::pgms {

// Company, unit, order type, order number, order line, instalment, guide.
inline std::array<Column, 7> import_document_key(const WriterFrame& f, const ArgView& type,
                                                 const ArgView& order, const ArgView& line,
                                                 const ArgView& instalment, const ArgView& guide) {
    return {{{"AOCDI_EMPRESA", text(f.company())},
             {"AOCDI_UNIDADE", text(f.unit())},
             {"AOCDI_TIPO_OC", text(type)},
             {"AOCDI_OC", digits(order)},
             {"AOCDI_LINHA_OC", digits(line)},
             {"AOCDI_PARCELA", digits(instalment)},
             {"AOCDI_NUM_GUIA", text(guide)}}};
}

// The expense table: 16 entries of 17 characters, each a five-digit field
// that the writers do not read and the expense value, digits 10.2.
inline constexpr std::size_t kExpenses = 16, kExpenseEntry = 17, kExpensePrefix = 5;

// The dates, guide code and value, broker, places and the sixteen expense
// values: parameters 6 to 15 of the insert and the update. An expense value
// is written with its sign position (a blank, then 0000000012.50); the
// guide value without it.
inline std::array<Column, 9 + kExpenses> import_document_values(const ParamList& p) {
    const std::string_view table = p(15).str();
    const auto expense = [&](std::size_t n) {
        const std::string_view value =
            table.substr((n - 1) * kExpenseEntry + kExpensePrefix, kExpenseEntry - kExpensePrefix);
        return decimal(value, 2, db::SignPosition::leading);
    };
    return {{{"AOCDI_DATA_VENCIM", date_dmy(p(6))},
             {"AOCDI_DATA_REMESSA", date_dmy(p(7))},
             {"AOCDI_DATA_PERD", date_dmy(p(8))},
             {"AOCDI_DATA_EMB", date_dmy(p(9))},
             {"AOCDI_GUIA", text(p(10))},
             {"AOCDI_VALOR_GUIA", decimal(p(11), 2)},
             {"AOCDI_DESPACHANTE", text(p(12))},
             {"AOCDI_LOCAL_EMB", text(p(13))},
             {"AOCDI_LOCAL_ARM", text(p(14))},
             {"AOCDI_VLR_DESP_01", expense(1)},
             {"AOCDI_VLR_DESP_02", expense(2)},
             {"AOCDI_VLR_DESP_03", expense(3)},
             {"AOCDI_VLR_DESP_04", expense(4)},
             {"AOCDI_VLR_DESP_05", expense(5)},
             {"AOCDI_VLR_DESP_06", expense(6)},
             {"AOCDI_VLR_DESP_07", expense(7)},
             {"AOCDI_VLR_DESP_08", expense(8)},
             {"AOCDI_VLR_DESP_09", expense(9)},
             {"AOCDI_VLR_DESP_10", expense(10)},
             {"AOCDI_VLR_DESP_11", expense(11)},
             {"AOCDI_VLR_DESP_12", expense(12)},
             {"AOCDI_VLR_DESP_13", expense(13)},
             {"AOCDI_VLR_DESP_14", expense(14)},
             {"AOCDI_VLR_DESP_15", expense(15)},
             {"AOCDI_VLR_DESP_16", expense(16)}}};
}

}  // namespace erp::pgms
