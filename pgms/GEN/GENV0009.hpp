// GENV0009 tax-situation code reader of the screen GENP0009: its call
// record and its statement (for the tests).
#pragma once

#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "routines/GEN/GENV0009.hpp"
#include "runtime/fields/field.hpp"

namespace erp::gen {

inline constexpr std::string_view kGenv0009Path = routines::GENV0009;

// USER-ID, the caller's id, the record mode and RESULT-CODE, from 1.
inline constexpr lkp::NoteTail kGenv0009Tail{18, 17, 19, 20};

db::SqlBuilder tax_situation_statement(std::string_view company, std::string_view unit,
                                       std::string_view classification, std::string_view fiscal_code);

// The reader's 25 parameters, in order.
#define ERP_GENV0009_FIELDS(X)          \
    X(1, classification, Text<15>)      \
    X(2, fiscal_code, Text<4>)          \
    X(3, pdif, Num<7>)                  \
    X(4, ibpt, Num<5>)                  \
    X(5, pis, Text<2>)                  \
    X(6, cofins, Text<2>)               \
    X(7, ipi, Text<2>)                  \
    X(8, icms, Text<2>)                 \
    X(9, csosn, Num<3>)                 \
    X(10, framing, Num<3>)              \
    X(11, additional, Text<8>)          \
    X(12, relief, Num<2>)               \
    X(13, subst_rate, Num<9>)           \
    X(14, subst_margin, Num<10>)        \
    X(15, topic_kind, Text<1>)          \
    X(16, topic, Text<3>)               \
    X(17, caller, Text<8>)              \
    X(18, user, Text<15>)               \
    X(19, mode, Text<1>)                \
    X(20, result, Num<5>)               \
    X(21, company, Text<2>)             \
    X(22, unit, Text<8>)                \
    X(23, database_type, Text<15>)      \
    X(24, env, Bin4)                    \
    X(25, conn, Bin4)

struct Genv0009Call {
    ERP_NOTE_CALL_RECORD(ERP_GENV0009_FIELDS, 25)
};

}  // namespace erp::gen
