// DA034N04: inserts one invoice line into VNDANFLN as the invoice lines
// screen SLSP0008 holds it (100 parameters, the routine tail included), and,
// for a line of a sales order whose text lines the screen takes over, copies
// that many of the order line's text lines (VNDAPEOB) as the line's
// observations (VNDANFOB). The packing-list flag "1"/"0" is stored "R"/"P";
// the rates, bases and values the screen does not keep (FCP, differential,
// withheld taxes) are stored as zero.
//
// Parameters: 1-11 invoice type, number, line, order, order line, delivery,
// item, revision, unit, fiscal code, origin code; 12-39 tax situations, the
// two codes of the tax situations routine, the item's tax class,
// classification, special detail, assessment, the three fixed indicators,
// sale type, commission, application, AFM, quotation date, the two base
// reductions, packing list, quantities, unit value, product value, line
// type; 40-50 the rates; 51-78 bases and values, the line total last; 79
// the number of the order line's text lines to take; 80 whether the screen
// copies them ("S"); 81-94 the order flags, order quantities and prices,
// the states, two operation flags, two parameter codes and the invoice
// currency; 95 USER-ID.
#include "pgms/common/invoice_columns.hpp"
#include "routines/INS/DA034N04.hpp"

namespace erp::pgms {
namespace da034n04_local {
namespace {

using Line = Writer<Tail::company_unit,
                    1, 10, 2, 10, 2, 3, 16, 2, 4, 4, 1,                     // 1-11
                    2, 2, 2, 2, 1, 3, 1, 3, 15, 15, 1, 1, 1, 1, 1,          // 12-26
                    2, 4, 15, 15, 8, 5, 5, 1, 11, 11, 17, 12, 1,            // 27-39
                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5,                        // 40-50 rates
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12,                 // 51-60 bases
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 61-74 values
                    12, 12, 12, 12,                                         // 75-78 ... line total
                    2, 1, 1, 1, 1, 11, 12, 12, 1, 2, 2, 1, 1, 1, 3, 5,      // 79-94
                    15>;                                                    // 95 USER-ID

class DA034N04 : public Line {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto key = invoice_line_key(f, p(1), p(2), p(3));
        const auto values = screen_line_values(p, 0);
        const std::array<Column, 10> unkept = {{{"ANFLN_PERC_FCP", constant("0")},
                                                {"ANFLN_PERC_DIF", constant("0")},
                                                {"ANFLN_PERC_IRRF", constant("0")},
                                                {"ANFLN_BASE_DIF", constant("0")},
                                                {"ANFLN_BASE_IRRF", constant("0")},
                                                {"ANFLN_VALOR_DIF", constant("0")},
                                                {"ANFLN_VALOR_IRRF", constant("0")},
                                                {"ANFLN_VALOR_PISRF", constant("0")},
                                                {"ANFLN_VALOR_COFRF", constant("0")},
                                                {"ANFLN_VALOR_ISSRF", constant("0")}}};
        f.insert("VNDANFLN", join(join(key, values), unkept));
        if (!is_zero(p(79)) && is(p(80), "S") && !is_zero(p(4)) && !is(p(39), "O")) order_texts(p, f);
    }

    // The first p(79) text lines of the order line become the line's
    // observations, numbered as they are.
    static void order_texts(const ParamList& p, WriterFrame& f) {
        f.statement([&](db::SqlBuilder& sql) {
            sql << "INSERT INTO VNDANFOB (ANFOB_EMPRESA,ANFOB_UNIDADE,ANFOB_TIPO_NOTA,ANFOB_NUM_NOTA,"
                   "ANFOB_LINHA_NOTA,ANFOB_LINHA_OBS,ANFOB_DESCRICAO) SELECT APEOB_EMPRESA, APEOB_UNIDADE, ";
            sql.text(p(1).str()) << ", ";
            sql.digits(p(2).str()) << ", ";
            sql.digits(p(3).str()) << ", APEOB_LINHA_OBS, APEOB_DESCRICAO FROM VNDAPEOB WHERE APEOB_EMPRESA = ";
            sql.text(f.company().str()) << " AND APEOB_UNIDADE = ";
            sql.text(f.unit().str()) << " AND APEOB_PEDIDO = ";
            sql.digits(p(4).str()) << " AND APEOB_LINHA = ";
            sql.text(p(5).str()) << " AND APEOB_LINHA_OBS <= ";
            sql.digits(p(79).str());
        });
    }
};
ERP_REGISTER_PROGRAM(DA034N04, routines::DA034N04);

}  // namespace
}  // namespace da034n04_local
}  // namespace erp::pgms
