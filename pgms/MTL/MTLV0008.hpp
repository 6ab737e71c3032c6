// MTLV0008, the reader of the observations editor MTLP0008: its call path,
// its parameter tail and the two statements it runs (for the tests).
#pragma once

#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "routines/MTL/MTLV0008.hpp"

namespace erp::mtl {

inline constexpr std::string_view kMtlv0008Path = routines::MTLV0008;

// Parameters, counted from 1: the operation, the note, the nine header
// fields, the line key, the observation table, then RECORD-MODE, USER-ID,
// CALLER-ID and RESULT-CODE before the session fields.
inline constexpr std::size_t kMtlv0008Parameters = 22;
inline constexpr lkp::NoteTail kMtlv0008Tail{15, 16, 14, 17};

// "NUMERO-NRM": the note with its supplier.
db::SqlBuilder observation_note_statement(lkp::Reading& r);
// "OBSERVACAO-NRM": the note's observation lines under one line key.
db::SqlBuilder observation_lines_statement(lkp::Reading& r);

}  // namespace erp::mtl
