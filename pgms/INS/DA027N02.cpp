// DA027N02: inserts the header of a generated invoice into VNDANFCD from
// the generator's working header record (44 fields, then company, unit,
// database type and the two handles). The number (field 5) is drawn as the
// invoice header insert DA027N04 draws it: when the caller leaves it at
// zero, the next number of the series "NFF" (invoice type "S") or "NFE"
// (any other type) through CHK00027, written back into field 5; a number the
// caller gives is registered in its series through DA073C02. When no number
// can be drawn nothing is inserted and the writer returns the failure, so
// that the caller's transaction rolls back.
//
// Fields: 1 invoice kind; 2 flag; 3 shipping order; 4 invoice type;
// 5 invoice number; 6 customer code; 7 digits 8; 8 customer type; 9 nature
// of operation; 10-13 operation type, document type, series, sub-series;
// 14 SUFRAMA registration; 15 state registration; 16 state; 17 issue date
// (day, month, year); 18 entry or exit date; 19 delivery condition;
// 20 payment condition; 21 transport condition; 22 carrier; 23 redispatch
// carrier; 24 location; 25 text 2; 26 transport remark; 27-29 delivery,
// billing and pick-up addresses; 30 SUFRAMA rate (digits 2.2); 31-33 three
// flags; 34 receiving note; 35-37 counts of product rows, service rows and
// observation lines; 38, 39 the order-quantity and order-value flags;
// 40 control number; 41 SUFRAMA base; 42 SUFRAMA discount (digits 10.2
// each); 43 representative; 44 user.
#include "pgms/common/document_numbers.hpp"
#include "pgms/common/writer.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/INS/DA027N02.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA073C02.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace da027n02_local {
namespace {

using Header = Writer<Tail::company_unit,
                      1, 1, 10, 1, 10, 5, 8, 1, 8, 3, 3, 3, 3, 15, 15,  // 1-15
                      2, 8, 8, 2, 2, 2, 5, 5, 8, 2, 45, 2, 2, 2, 4,     // 16-30
                      1, 1, 1, 10, 2, 2, 2, 1, 1, 10, 12, 12, 5, 15>;  // 31-44

class DA027N02 : public Header {
    void write(const ParamList& p, WriterFrame& f) override {
        ServerStamp now;
        f.call_routine(routines::STDR0033, Tail::company_unit, now);

        Text<3> series(is(p(4), "S") ? "NFF" : "NFE");
        if (is_zero(p(5))) {
            if (!next_number(f, series, p(5))) return;
        } else {
            f.call_writer(routines::DA073C02, series, p(5));
        }

        const Column cols[] = {
            {"ANFCD_EMPRESA", text(f.company())},
            {"ANFCD_UNIDADE", text(f.unit())},
            {"ANFCD_TIPO_NOTA", text(p(4))},
            {"ANFCD_NUM_NOTA", digits(p(5))},
            {"ANFCD_TIPO_EMPR", text(p(8))},
            {"ANFCD_CLIENTE", digits(p(6))},
            {"ANFCD_DATA_EMISSAO", date_dmy(p(17))},
            {"ANFCD_NATU_OPER", text(p(9))},
            {"ANFCD_TIPO_OPER", text(p(10))},
            {"ANFCD_TIPO_NF", text(p(11))},
            {"ANFCD_SERIE_NF", text(p(12))},
            {"ANFCD_SUB_SERIE", text(p(13))},
            {"ANFCD_SUFRAMA", text(p(14))},
            {"ANFCD_INSC_FAZENDA", text(p(15))},
            {"ANFCD_UF", text(p(16))},
            {"ANFCD_DATA_CAD", date_ymd(now.date.view())},
            {"ANFCD_DATA_ENT_SAI", date_dmy(p(18))},
            {"ANFCD_FRETE", text(p(19))},
            {"ANFCD_COND_PGTO", text(p(20))},
            {"ANFCD_VIA_TRNS", text(p(21))},
            {"ANFCD_TIPO_TRANSP", constant("'T'")},
            {"ANFCD_TRANSP", digits(p(22))},
            {"ANFCD_REDESPACHO", digits(p(23))},
            {"ANFCD_LOCALIZACAO", text(p(24))},
            {"ANFCD_OBS_TRNS", text(p(26))},
            {"ANFCD_END_ENTR", text(p(27))},
            {"ANFCD_END_COBR", text(p(28))},
            {"ANFCD_END_RETI", text(p(29))},
            {"ANFCD_PERC_SUF", decimal(p(30), 2)},
            {"ANFCD_TOT_NOTA", constant("0")},
            {"ANFCD_TOT_DUPL", constant("0")},
            {"ANFCD_FLAG_NOTA", text(p(31))},
            {"ANFCD_FLAG_RSCD", text(p(32))},
            {"ANFCD_FLAG_CTB", text(p(33))},
            {"ANFCD_FLAG_IMPS", constant("' '")},
            {"ANFCD_NUM_NRM", digits(p(34))},
            {"ANFCD_NRO_LINHAS", digits(p(35))},
            {"ANFCD_NRO_SERVIC", digits(p(36))},
            {"ANFCD_NRO_OBSERV", digits(p(37))},
            {"ANFCD_ABT_QTD_PED", text(p(38))},
            {"ANFCD_ABT_VLR_PED", text(p(39))},
            {"ANFCD_CONTROLE", digits(p(40))},
            {"ANFCD_STS_NFE", constant("' '")},
            {"ANFCD_BASE_SUF", decimal(p(41), 2)},
            {"ANFCD_VALOR_SUF", decimal(p(42), 2)},
            {"ANFCD_TIPO_REPRE", constant("'R'")},
            {"ANFCD_REPRE", digits(p(43))}};
        f.insert("VNDANFCD", cols);
    }

    // Draws the next number of the series into `number`. False, with the
    // failure remembered and the number left at zero, when the routine gave
    // no number.
    static bool next_number(WriterFrame& f, Text<3>& series, const ArgView& number) {
        Num<10> drawn;
        if (!draw_number(f, series.view(), drawn)) return false;
        text_store(number.bytes(), drawn.view());
        return true;
    }
};
ERP_REGISTER_PROGRAM(DA027N02, routines::DA027N02);

}  // namespace
}  // namespace da027n02_local
}  // namespace erp::pgms
