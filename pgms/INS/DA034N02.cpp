// DA034N02: inserts one invoice line into VNDANFLN, then calls the writers
// that depend on the line's origin (parameter 1): "P" and "O" post the line
// against its sales-order instalment ("O" also against the delivery order),
// "T" records other parties' goods, "S" writes a record through DA075N01.
// An outgoing line of national goods with imported content (origin code
// "3", "5" or "8") gets its import-content record when parameter 88 asks
// for it.
#include "pgms/common/date_text.hpp"
#include "pgms/common/writer.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00238.hpp"
#include "routines/INS/DA028N02.hpp"
#include "routines/INS/DA031N01.hpp"
#include "routines/INS/DA034N02.hpp"
#include "routines/INS/DA036N04.hpp"
#include "routines/INS/DA075N01.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA058C01.hpp"
#include "routines/UPD/DA063C01.hpp"
#include "routines/UPD/DA063C02.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

using Line = Writer<Tail::company_unit,
                    1, 1, 10, 2, 10, 3,           // 1-6 origin, invoice type, number, line, DA075N01 keys
                    10, 2, 3, 10, 10, 2,          // 7-12 order, order line, delivery, delivery-order keys
                    16, 2, 4, 4, 1, 2, 2, 2, 2,   // 13-21 product ... COFINS situation
                    1, 3, 1, 3, 15, 15, 1, 1,     // 22-29
                    1, 1, 1, 2, 4, 15, 15, 8,     // 30-37
                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  // 38-49 rates, digits 2.2
                    5, 5, 5, 1,                   // 50-53
                    11, 11, 17, 12, 1,            // 54-58 quantities, unit value, value, line type
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12,                  // 59-68 bases
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 69-83 amounts
                    12, 2, 1, 1, 1, 1, 1, 1,      // 84-91
                    11, 12, 12,                   // 92-94
                    1, 1, 5, 10, 2, 11, 11, 12, 12,  // 95-103 other party's document
                    12, 1, 3, 5, 15>;             // 104-108

class DA034N02 : public Line {
    void write(const ParamList& p, WriterFrame& f) override {
        ServerStamp now;
        f.call_routine(routines::STDR0033, Tail::company_unit, now);

        // Posting quantity: the smaller of parameters 92 and 55, compared as
        // digit texts; parameter 92 is zero afterwards.
        Num<8, 3> posting;
        text_store(posting.bytes(), p(92).str() < p(55).str() ? p(92).str() : p(55).str());
        text_store(p(92).bytes(), "00000000000");

        const Column cols[] = {
            {"ANFLN_EMPRESA", text(f.company())},
            {"ANFLN_UNIDADE", text(f.unit())},
            {"ANFLN_TIPO_NOTA", text(p(2))},
            {"ANFLN_NUM_NOTA", digits(p(3))},
            {"ANFLN_LINHA_NOTA", digits(p(4))},
            {"ANFLN_PEDIDO", digits(p(7))},
            {"ANFLN_LINHA_PED", text(p(8))},
            {"ANFLN_ENTRE_PED", text(p(9))},
            {"ANFLN_PRODUTO", text(p(13))},
            {"ANFLN_REVISAO", text(p(14))},
            {"ANFLN_UNID_MEDIDA", text(p(15))},
            {"ANFLN_COD_FISCAL", text(p(16))},
            {"ANFLN_COD_ORIG", text(p(17))},
            {"ANFLN_COD_TRIB", text(p(18))},
            {"ANFLN_CST_IPI", text(p(19))},
            {"ANFLN_CST_PIS", text(p(20))},
            {"ANFLN_CST_COFINS", text(p(21))},
            {"ANFLN_CST_ISS", text(p(22))},
            {"ANFLN_CSOSN", digits(p(23))},
            {"ANFLN_NBMSH", text(p(27))},
            {"ANFLN_DET_ESP", text(p(28))},
            {"ANFLN_IND_APUR", text(p(29))},
            {"ANFLN_IND_TOT", digits(p(30))},
            {"ANFLN_MOD_BCICMS", digits(p(31))},
            {"ANFLN_MOD_BCST", digits(p(32))},
            {"ANFLN_DESTINO", text(p(33))},
            {"ANFLN_COMISSAO", decimal(p(34), 2)},
            {"ANFLN_APLICACAO", text(p(35))},
            {"ANFLN_AFM", text(p(36))},
            {"ANFLN_DATA_COTA", date_dmy(p(37))},
            {"ANFLN_PERC_IPI", decimal(p(38), 2)},
            {"ANFLN_PERC_ICMS", decimal(p(39), 2)},
            {"ANFLN_PERC_FCP", decimal(p(40), 2)},
            {"ANFLN_PERC_DIF", decimal(p(41), 2)},
            {"ANFLN_PERC_ISS", decimal(p(42), 2)},
            {"ANFLN_PERC_DSPFIN", decimal(p(43), 2)},
            {"ANFLN_PERC_MVAST", decimal(p(44), 2)},
            {"ANFLN_PERC_SUBST", decimal(p(45), 2)},
            {"ANFLN_PERC_PIS", decimal(p(46), 2)},
            {"ANFLN_PERC_PISST", decimal(p(47), 2)},
            {"ANFLN_PERC_COFINS", decimal(p(48), 2)},
            {"ANFLN_PERC_COFST", decimal(p(49), 2)},
            {"ANFLN_PERC_IRRF", constant("0")},
            {"ANFLN_PERC_CREDSN", decimal(p(50), 2)},
            {"ANFLN_RED_BCICMS", decimal(p(51), 2)},
            {"ANFLN_RED_BCST", decimal(p(52), 2)},
            {"ANFLN_USA_ROMANEI", text(p(53))},
            {"ANFLN_QTD_IMP", decimal(p(54), 3)},
            {"ANFLN_QTD_ENTR", decimal(p(55), 3)},
            {"ANFLN_VALOR_UNIT", decimal(p(56), 9)},
            {"ANFLN_VALOR_ENTR", decimal(p(57), 2)},
            {"ANFLN_TIPO_LINHA", text(p(58))},
            {"ANFLN_BASE_IPI", decimal(p(59), 2)},
            {"ANFLN_BASE_ICMS", decimal(p(60), 2)},
            {"ANFLN_BASE_DIF", decimal(p(61), 2)},
            {"ANFLN_BASE_ISS", decimal(p(62), 2)},
            {"ANFLN_BASE_DSPFIN", decimal(p(63), 2)},
            {"ANFLN_BASE_SUBST", decimal(p(64), 2)},
            {"ANFLN_BASE_PIS", decimal(p(65), 2)},
            {"ANFLN_BASE_PISST", decimal(p(66), 2)},
            {"ANFLN_BASE_COFINS", decimal(p(67), 2)},
            {"ANFLN_BASE_COFST", decimal(p(68), 2)},
            {"ANFLN_BASE_II", constant("0")},
            {"ANFLN_BASE_IRRF", constant("0")},
            {"ANFLN_VALOR_IPI", decimal(p(69), 2)},
            {"ANFLN_VALOR_ICMS", decimal(p(70), 2)},
            {"ANFLN_VALOR_DIF", decimal(p(71), 2)},
            {"ANFLN_VALOR_ISS", decimal(p(72), 2)},
            {"ANFLN_VALOR_DSC", decimal(p(73), 2)},
            {"ANFLN_VALOR_FRETE", decimal(p(74), 2)},
            {"ANFLN_VALOR_SEGURO", decimal(p(75), 2)},
            {"ANFLN_VALOR_DSPFIN", decimal(p(76), 2)},
            {"ANFLN_VALOR_DSPIPI", decimal(p(77), 2)},
            {"ANFLN_VALOR_SUBST", decimal(p(78), 2)},
            {"ANFLN_VALOR_PIS", decimal(p(79), 2)},
            {"ANFLN_VALOR_PISST", decimal(p(80), 2)},
            {"ANFLN_VALOR_COFINS", decimal(p(81), 2)},
            {"ANFLN_VALOR_COFST", decimal(p(82), 2)},
            {"ANFLN_VALOR_CREDSN", decimal(p(83), 2)},
            {"ANFLN_VALOR_DSPADU", constant("0")},
            {"ANFLN_VALOR_II", constant("0")},
            {"ANFLN_VALOR_IOF", constant("0")},
            {"ANFLN_VALOR_IRRF", constant("0")},
            {"ANFLN_VALOR_PISRF", constant("0")},
            {"ANFLN_VALOR_COFRF", constant("0")},
            {"ANFLN_VALOR_ISSRF", constant("0")},
            {"ANFLN_VALOR_LINHA", decimal(p(84), 2)}};
        f.insert("VNDANFLN", cols);

        // Order flags.
        Text<1> first_flag, second_flag;
        if (is(p(58), "O")) {
            first_flag.set("S");
            second_flag.set("S");
        } else if (is(p(1), "O")) {
            first_flag.set("N");
            second_flag.set(p(90).str());
        } else if (is(p(1), "P")) {
            first_flag.set(p(89).str());
            second_flag.set(p(90).str());
        }

        if (is(p(2), "S") && is(p(88), "S") && (is(p(17), "3") || is(p(17), "5") || is(p(17), "8")))
            import_content(p, f);
        const bool order = is(p(1), "P") || is(p(1), "O");
        if (is(p(1), "O") && is(p(58), "P"))
            f.call_writer(routines::DA058C01, p(10), p(12), p(11), p(2), p(3), p(4));
        if (order) {
            Text<1> function("4");
            f.call_writer(routines::DA063C01, function, p(7), p(8), p(9), p(92), posting, p(55),
                          first_flag, second_flag, p(91), p(108));
            f.call_writer(routines::DA063C02, p(7), p(8), p(9), p(93), p(94), p(105), p(106),
                          p(107), p(108));
        }
        if (is(p(1), "T")) other_parties_goods(p, f, now);
        if (!is(p(85), "00") && is(p(86), "S") && order)
            f.call_writer(routines::DA036N04, p(2), p(3), p(4), p(7), p(8));
        if (is(p(1), "T")) {
            Text<1> function("1");
            f.call_routine(routines::CHK00238, Tail::company_unit, function, p(2), p(3), p(4),
                           p(95), p(96), p(97), p(98), p(99), p(100), p(101), p(102), p(103));
        }
        if (is(p(1), "S")) f.call_writer(routines::DA075N01, p(2), p(3), p(4), p(5), p(6), p(55));
    }

    // The import content of one unit: the line value less IPI and ICMS,
    // divided by the imported quantity (when there is one) and rounded half
    // up to two decimals. Taxes above the line value leave no import content:
    // the value is zero, never a difference with its sign lost. A value too
    // large for its field (a tiny imported quantity) is refused: the record
    // is not written and the writer fails, so the caller's save rolls back.
    static void import_content(const ParamList& p, WriterFrame& f) {
        for (std::size_t n : {84, 69, 70, 54}) {
            if (!display_is_numeric(p(n).bytes(), false)) {
                f.fail(kRefused);
                return;
            }
        }
        const auto value_of = [&](std::size_t n, int decimals) {
            return display_value(p(n).bytes(), decimals, false);
        };
        Decimal value = value_of(84, 2) - value_of(69, 2) - value_of(70, 2);
        const Decimal quantity = value_of(54, 3);
        if (!quantity.is_zero()) value = divide(value, quantity, 3).rounded(2);
        if (value.is_negative()) value = Decimal(0);
        using Content = Num<10, 2>;
        if (value >= Decimal(pow10(Content::integer_digits), 0)) {
            f.fail(kRefused);
            return;
        }
        Content content(value);
        f.call_writer(routines::DA028N02, p(2), p(3), p(4), p(13), p(14), p(27), content, p(105),
                      p(106), p(108));
    }

    // DA031N01: the other party's document, the invoice line, the product,
    // the delivered quantity twice, today (day, month, year) and the amounts.
    static void other_parties_goods(const ParamList& p, WriterFrame& f, const ServerStamp& now) {
        Text<10> number(p(3).str());
        Text<2> line(p(4).str());
        Num<8, 3> quantity1, quantity2;
        text_store(quantity1.bytes(), p(55).str());
        text_store(quantity2.bytes(), p(55).str());
        const std::string_view ymd = now.date.view();
        Num<8> today;
        text_store(today.bytes(), pgms::ymd_as_dmy(ymd));
        Num<10, 2> amount;
        text_store(amount.bytes(), p(104).str());
        f.call_writer(routines::DA031N01, p(95), p(96), p(97), p(98), p(99), number, line, p(13),
                      quantity1, quantity2, today, amount, p(100), p(101), p(102), p(103));
    }
};
ERP_REGISTER_PROGRAM(DA034N02, routines::DA034N02);

}  // namespace
}  // namespace erp::pgms
