// The table writers of the operations of a production order (CPRAOPOP, the
// table the operation check CHK00041 and the time bookings read), as the
// operations screen PRDP0006 calls them; each ends with company, unit,
// database type and the handles.
// - DA060N01 inserts an operation: order digits 10, operation digits 5,
//   sub-centre text 15, qualification text 2, set-up and run time digits
//   6.2, production lot digits 8.3, minimum quantity digits 8.3, minimum
//   percentage digits 3.2, the order's start date digits 8 DDMMYYYY, its
//   planned quantity digits 10, sequence digits 3, a text 1 (not read).
// - DA060C01 updates one: order, operation, sub-centre, qualification, the
//   two times, lot, minimum quantity and percentage, sequence.
// - DA060R01 deletes: mode text 1 ("2" one operation), order, operation,
//   digits 2 (not read). Another mode does nothing.
#include <array>

#include "pgms/common/writer.hpp"
#include "routines/DEL/DA060R01.hpp"
#include "routines/INS/DA060N01.hpp"
#include "routines/UPD/DA060C01.hpp"

namespace erp::pgms {
namespace {

std::array<Column, 4> operation_key(const WriterFrame& f, const ArgView& order, const ArgView& operation) {
    return {{{"AOPOP_EMPRESA", text(f.company())},
             {"AOPOP_UNIDADE", text(f.unit())},
             {"AOPOP_NUM_OP", digits(order)},
             {"AOPOP_OPERACAO", digits(operation)}}};
}

class DA060N01 : public Writer<Tail::company_unit, 10, 5, 15, 2, 8, 8, 11, 11, 5, 8, 10, 3, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::array<Column, 10> values{{{"AOPOP_SUBCENTRO", text(p(3))},
                                             {"AOPOP_QUALIFICACAO", text(p(4))},
                                             {"AOPOP_TEMPO_PREP", decimal(p(5), 2)},
                                             {"AOPOP_TEMPO_EXEC", decimal(p(6), 2)},
                                             {"AOPOP_LOTE_PROD", decimal(p(7), 3)},
                                             {"AOPOP_QTD_MINIMA", decimal(p(8), 3)},
                                             {"AOPOP_PERC_MINIMO", decimal(p(9), 2)},
                                             {"AOPOP_DATA_INI", date_dmy(p(10))},
                                             {"AOPOP_QTD_PREVISTA", digits(p(11))},
                                             {"AOPOP_SEQUENCIA", digits(p(12))}}};
        f.insert("CPRAOPOP", join(operation_key(f, p(1), p(2)), values));
    }
};
ERP_REGISTER_PROGRAM(DA060N01, routines::DA060N01);

class DA060C01 : public Writer<Tail::company_unit, 10, 5, 15, 2, 8, 8, 11, 11, 5, 3> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"AOPOP_SUBCENTRO", text(p(3))},       {"AOPOP_QUALIFICACAO", text(p(4))},
                              {"AOPOP_TEMPO_PREP", decimal(p(5), 2)}, {"AOPOP_TEMPO_EXEC", decimal(p(6), 2)},
                              {"AOPOP_LOTE_PROD", decimal(p(7), 3)},  {"AOPOP_QTD_MINIMA", decimal(p(8), 3)},
                              {"AOPOP_PERC_MINIMO", decimal(p(9), 2)}, {"AOPOP_SEQUENCIA", digits(p(10))}};
        f.update("CPRAOPOP", set, operation_key(f, p(1), p(2)));
    }
};
ERP_REGISTER_PROGRAM(DA060C01, routines::DA060C01);

class DA060R01 : public Writer<Tail::company_unit, 1, 10, 5, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (mode_of(p(1), "2") == unknown_mode) return;
        f.remove("CPRAOPOP", operation_key(f, p(2), p(3)));
    }
};
ERP_REGISTER_PROGRAM(DA060R01, routines::DA060R01);

}  // namespace
}  // namespace erp::pgms
