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

// The packing-list flag of an invoice line as the invoice lines screen holds
// it ("1" the line uses a packing list, "0" not) and as VNDANFLN stores it
// ("R" and "P"), which is how the line readers and the stock queries read it.
inline Value packing_list_flag(const ArgView& flag) { return text(is(flag, "1") ? "R" : "P"); }

// The value columns of an invoice line that the invoice lines screen's insert
// and update writers both write, from their parameter lists: order, item,
// fiscal codes, quantities, prices, every tax rate, base and value and the
// line total. Their lists match up to the origin code (parameter 11); the
// update writer has one more parameter after it, so every later parameter is
// `shift` further on. The screen's two codes of the tax situations routine
// and the item's tax class (parameters 18-20) have no column.
inline std::array<Column, 72> screen_line_values(const ParamList& p, std::size_t shift) {
    const auto q = [&](std::size_t n) -> const ArgView& { return p(n + shift); };
    return {{{"ANFLN_PEDIDO", digits(p(4))},
             {"ANFLN_LINHA_PED", text(p(5))},
             {"ANFLN_ENTRE_PED", text(p(6))},
             {"ANFLN_PRODUTO", text(p(7))},
             {"ANFLN_REVISAO", text(p(8))},
             {"ANFLN_UNID_MEDIDA", text(p(9))},
             {"ANFLN_COD_FISCAL", text(p(10))},
             {"ANFLN_COD_ORIG", text(p(11))},
             {"ANFLN_COD_TRIB", text(q(12))},
             {"ANFLN_CST_IPI", text(q(13))},
             {"ANFLN_CST_PIS", text(q(14))},
             {"ANFLN_CST_COFINS", text(q(15))},
             {"ANFLN_CST_ISS", text(q(16))},
             {"ANFLN_CSOSN", digits(q(17))},
             {"ANFLN_NBMSH", text(q(21))},
             {"ANFLN_DET_ESP", text(q(22))},
             {"ANFLN_IND_APUR", text(q(23))},
             {"ANFLN_IND_TOT", digits(q(24))},
             {"ANFLN_MOD_BCICMS", digits(q(25))},
             {"ANFLN_MOD_BCST", digits(q(26))},
             {"ANFLN_DESTINO", text(q(27))},
             {"ANFLN_COMISSAO", decimal(q(28), 2)},
             {"ANFLN_APLICACAO", text(q(29))},
             {"ANFLN_AFM", text(q(30))},
             {"ANFLN_DATA_COTA", date_dmy(q(31))},
             {"ANFLN_RED_BCICMS", decimal(q(32), 2)},
             {"ANFLN_RED_BCST", decimal(q(33), 2)},
             {"ANFLN_USA_ROMANEI", packing_list_flag(q(34))},
             {"ANFLN_QTD_IMP", decimal(q(35), 3)},
             {"ANFLN_QTD_ENTR", decimal(q(36), 3)},
             {"ANFLN_VALOR_UNIT", decimal(q(37), 9)},
             {"ANFLN_VALOR_ENTR", decimal(q(38), 2)},
             {"ANFLN_TIPO_LINHA", text(q(39))},
             {"ANFLN_PERC_IPI", decimal(q(40), 2)},
             {"ANFLN_PERC_ICMS", decimal(q(41), 2)},
             {"ANFLN_PERC_ISS", decimal(q(42), 2)},
             {"ANFLN_PERC_DSPFIN", decimal(q(43), 2)},
             {"ANFLN_PERC_MVAST", decimal(q(44), 2)},
             {"ANFLN_PERC_SUBST", decimal(q(45), 2)},
             {"ANFLN_PERC_PIS", decimal(q(46), 2)},
             {"ANFLN_PERC_PISST", decimal(q(47), 2)},
             {"ANFLN_PERC_COFINS", decimal(q(48), 2)},
             {"ANFLN_PERC_COFST", decimal(q(49), 2)},
             {"ANFLN_PERC_CREDSN", decimal(q(50), 2)},
             {"ANFLN_BASE_IPI", decimal(q(51), 2)},
             {"ANFLN_BASE_ICMS", decimal(q(52), 2)},
             {"ANFLN_BASE_ISS", decimal(q(53), 2)},
             {"ANFLN_BASE_DSPFIN", decimal(q(54), 2)},
             {"ANFLN_BASE_SUBST", decimal(q(55), 2)},
             {"ANFLN_BASE_PIS", decimal(q(56), 2)},
             {"ANFLN_BASE_PISST", decimal(q(57), 2)},
             {"ANFLN_BASE_COFINS", decimal(q(58), 2)},
             {"ANFLN_BASE_COFST", decimal(q(59), 2)},
             {"ANFLN_BASE_II", decimal(q(60), 2)},
             {"ANFLN_VALOR_IPI", decimal(q(61), 2)},
             {"ANFLN_VALOR_ICMS", decimal(q(62), 2)},
             {"ANFLN_VALOR_ISS", decimal(q(63), 2)},
             {"ANFLN_VALOR_DSC", decimal(q(64), 2)},
             {"ANFLN_VALOR_FRETE", decimal(q(65), 2)},
             {"ANFLN_VALOR_SEGURO", decimal(q(66), 2)},
             {"ANFLN_VALOR_DSPFIN", decimal(q(67), 2)},
             {"ANFLN_VALOR_DSPIPI", decimal(q(68), 2)},
             {"ANFLN_VALOR_SUBST", decimal(q(69), 2)},
             {"ANFLN_VALOR_PIS", decimal(q(70), 2)},
             {"ANFLN_VALOR_PISST", decimal(q(71), 2)},
             {"ANFLN_VALOR_COFINS", decimal(q(72), 2)},
             {"ANFLN_VALOR_COFST", decimal(q(73), 2)},
             {"ANFLN_VALOR_CREDSN", decimal(q(74), 2)},
             {"ANFLN_VALOR_DSPADU", decimal(q(75), 2)},
             {"ANFLN_VALOR_II", decimal(q(76), 2)},
             {"ANFLN_VALOR_IOF", decimal(q(77), 2)},
             {"ANFLN_VALOR_LINHA", decimal(q(78), 2)}}};
}

}  // namespace erp::pgms
