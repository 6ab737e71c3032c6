// What the sales readers' tests share: the call of a reader whose last own
// parameter is RESULT-CODE, and the locks a user holds.
#pragma once

#include <string>
#include <vector>

#include "runtime/db/statement.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::sls::testing {

using erp::lkp::testing::pad;
using erp::lkp::testing::ReaderCall;

// A reader call with the given widths before RESULT-CODE (every parameter
// '#', the operation blank) and the session tail.
inline ReaderCall sales_call(const std::vector<std::size_t>& widths) { return ReaderCall(widths, true); }

// Every lock ANA holds: table name, key and program, blanks cut at the end.
inline std::vector<std::string> locks_of_ana(const db::DbContext& ctx) {
    std::vector<std::string> out;
    char table[8], key[80], program[8];
    db::for_each_row(ctx,
                     "SELECT ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_PROGRAMA FROM GRLABLOQ WHERE ABLOQ_MATRICULA = "
                     "'ANA            ' ORDER BY ABLOQ_TABELA, ABLOQ_CHAVE",
                     {db::text(table), db::text(key), db::text(program)}, [&] {
                         std::string k(key, 80);
                         out.push_back(std::string(table, 8) + "|" + k.substr(0, k.find_last_not_of(' ') + 1) + "|" +
                                       std::string(program, 8));
                         return true;
                     });
    return out;
}

}  // namespace erp::sls::testing
