// The column lists that several invoice writers share: the keys by which
// they address their rows, column by column in the order of their WHERE
// clauses (a delete by a shorter key form takes the first columns,
// Columns::first(n)), and the value columns that an insert and an update of
// the same table both write.
#pragma once

#include <array>

#include "pgms/common/writer.hpp"

namespace erp::pgms {

// Invoice lines: company, unit, invoice type, number, line.
inline std::array<Column, 5> invoice_line_key(const WriterFrame& f, const ArgView& type,
                                              const ArgView& number, const ArgView& line) {
    return {{{"ANFLN_EMPRESA", text(f.company())},
             {"ANFLN_UNIDADE", text(f.unit())},
             {"ANFLN_TIPO_NOTA", text(type)},
             {"ANFLN_NUM_NOTA", digits(number)},
             {"ANFLN_LINHA_NOTA", digits(line)}}};
}

// Observations: company, unit, invoice type, number, line key ("00", "ZZ"
// or a line number, a text).
inline std::array<Column, 5> observation_key(const WriterFrame& f, const ArgView& type,
                                             const ArgView& number, const ArgView& line_key) {
    return {{{"ANFOB_EMPRESA", text(f.company())},
             {"ANFOB_UNIDADE", text(f.unit())},
             {"ANFOB_TIPO_NOTA", text(type)},
             {"ANFOB_NUM_NOTA", digits(number)},
             {"ANFOB_LINHA_NOTA", text(line_key)}}};
}

// Import declarations: company, unit, invoice type, number, line, guide.
inline std::array<Column, 6> declaration_key(const WriterFrame& f, const ArgView& type,
                                             const ArgView& number, const ArgView& line,
                                             const ArgView& guide) {
    return {{{"ANFDI_EMPRESA", text(f.company())},
             {"ANFDI_UNIDADE", text(f.unit())},
             {"ANFDI_TIPO_NOTA", text(type)},
             {"ANFDI_NUM_NOTA", digits(number)},
             {"ANFDI_LINHA_NOTA", digits(line)},
             {"ANFDI_NUM_GUIA", text(guide)}}};
}

// Import additions: the declaration's key, addition number and sequence.
inline std::array<Column, 8> addition_key(const WriterFrame& f, const ArgView& type,
                                          const ArgView& number, const ArgView& line,
                                          const ArgView& guide, const ArgView& addition,
                                          const ArgView& sequence) {
    return {{{"ANFAI_EMPRESA", text(f.company())},
             {"ANFAI_UNIDADE", text(f.unit())},
             {"ANFAI_TIPO_NOTA", text(type)},
             {"ANFAI_NUM_NOTA", digits(number)},
             {"ANFAI_LINHA_NOTA", digits(line)},
             {"ANFAI_NUM_GUIA", text(guide)},
             {"ANFAI_NRO_ADICAO", digits(addition)},
             {"ANFAI_SEQ_ADICAO", digits(sequence)}}};
}

// Import declarations: the columns after the key, which the insert and the
// two updates write. `first` is the parameter number of the guide type; the
// eleven other declaration fields follow it in this order.
inline std::array<Column, 12> declaration_values(const ParamList& p, std::size_t first) {
    return {{{"ANFDI_TIPO_GUIA", text(p(first))},
             {"ANFDI_DATA_GUIA", date_dmy(p(first + 1))},
             {"ANFDI_DATA_DESEMB", date_dmy(p(first + 2))},
             {"ANFDI_LOCAL_DESEMB", text(p(first + 3))},
             {"ANFDI_UF_DESEMB", text(p(first + 4))},
             {"ANFDI_VIA_TRANSP", text(p(first + 5))},
             {"ANFDI_VALOR_AFRMM", decimal(p(first + 6), 2)},
             {"ANFDI_TIPO_IMPO", digits(p(first + 7))},
             {"ANFDI_CNPJ_TERC", digits(p(first + 8))},
             {"ANFDI_UF_TERC", text(p(first + 9))},
             {"ANFDI_TIPO_EXP", text(p(first + 10))},
             {"ANFDI_COD_EXP", digits(p(first + 11))}}};
}

// Import additions: the columns after the key, parameters 7 to 10 of the
// insert and the update.
inline std::array<Column, 4> addition_values(const ParamList& p) {
    return {{{"ANFAI_TIPO_FABR", text(p(7))},
             {"ANFAI_COD_FABR", digits(p(8))},
             {"ANFAI_DRAWBACK", text(p(9))},
             {"ANFAI_VALOR_DESC", decimal(p(10), 2)}}};
}

}  // namespace erp::pgms
