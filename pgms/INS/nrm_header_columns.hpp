// What the two insert writers of a receiving-note header (ADMANRMC) share:
// the next note number of series "NRM" for a note numbered 0, and the
// columns both take from their arguments in the same order, the note's key,
// dates, supplier and invoice first, then the withheld taxes, expenses,
// freight, insurance and rates.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "pgms/common/document_numbers.hpp"
#include "pgms/common/writer.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// Note number 0: the next number of series "NRM", drawn through the one
// numbering helper inside the caller's transaction and written into
// `number`. False when none was handed out; the frame then holds the
// failure and the caller's save rolls back.
inline bool next_note_number(WriterFrame& f, const ArgView& number) {
    Num<10> drawn;
    if (!draw_number(f, "NRM", drawn)) return false;
    const std::string_view digits = drawn.view();
    std::copy(digits.end() - static_cast<std::ptrdiff_t>(number.size), digits.end(), number.data);
    return true;
}

// Company, unit, note number and arguments (3) to (14): dates, supplier,
// invoice, nature of operation, freight terms and access key.
inline std::array<Column, 15> nrm_header_key_columns(const ParamList& p, WriterFrame& f, const ArgView& number) {
    return {{{"ANRMC_EMPRESA", text(f.company())},
             {"ANRMC_UNIDADE", text(f.unit())},
             {"ANRMC_NUM_NRM", digits(number)},
             {"ANRMC_DATA_CAD", date_dmy(p(3))},
             {"ANRMC_DATA_CHE", date_dmy(p(4))},
             {"ANRMC_HORA_CHE", digits(p(5))},
             {"ANRMC_TIPO", text(p(6))},
             {"ANRMC_FORNECEDOR", digits(p(7))},
             {"ANRMC_TIPO_NF", text(p(8))},
             {"ANRMC_SERIE_NF", text(p(9))},
             {"ANRMC_NUM_NF", text(p(10))},
             {"ANRMC_DATA_EMISSAO", date_dmy(p(11))},
             {"ANRMC_NAT_OPER", text(p(12))},
             {"ANRMC_COND_FRETE", text(p(13))},
             {"ANRMC_CHAVE_NFE", text(p(14))}}};
}

// The 23 amounts from argument `first` on: the six withheld-tax bases and
// their values, the three expenses, freight and insurance (2 decimals
// each), then the six withheld-tax rates.
inline std::array<Column, 23> nrm_header_amount_columns(const ParamList& p, std::size_t first) {
    const auto a = [&](std::size_t n) { return decimal(p(first + n), 2); };
    return {{{"ANRMC_BASE_IRRF", a(0)},    {"ANRMC_BASE_INSS", a(1)},    {"ANRMC_BASE_CSLL", a(2)},
             {"ANRMC_BASE_ISSRF", a(3)},   {"ANRMC_BASE_PISRF", a(4)},   {"ANRMC_BASE_COFRF", a(5)},
             {"ANRMC_VALOR_IRRF", a(6)},   {"ANRMC_VALOR_INSS", a(7)},   {"ANRMC_VALOR_CSLL", a(8)},
             {"ANRMC_VALOR_ISSRF", a(9)},  {"ANRMC_VALOR_PISRF", a(10)}, {"ANRMC_VALOR_COFRF", a(11)},
             {"ANRMC_VALOR_DESP1", a(12)}, {"ANRMC_VALOR_DESP2", a(13)}, {"ANRMC_VALOR_DESP3", a(14)},
             {"ANRMC_VALOR_FRETE", a(15)}, {"ANRMC_VALOR_SEGURO", a(16)}, {"ANRMC_PERC_IRRF", a(17)},
             {"ANRMC_PERC_INSS", a(18)},   {"ANRMC_PERC_CSLL", a(19)},   {"ANRMC_PERC_ISSRF", a(20)},
             {"ANRMC_PERC_PISRF", a(21)},  {"ANRMC_PERC_COFRF", a(22)}}};
}

}  // namespace erp::pgms
