// What the document lines of blocks C and D hand over to the assessment
// tables of block E while they are written: one call per line and kind,
// every key and amount an explicit argument, so the block-E tables can be
// built (and tested) apart from the document writers.
//
//   benefit_code   E115: an additional-information (benefit) code met on a
//                  line, with the document date (YYYYMMDD);
//   st_amount      E200/E210: a line's ST amount with the state it is due
//                  to, the line's CFOP, whether the nature is a return
//                  (ACOFI_DEVOLUCAO "S"), the operation indicator ("0"
//                  entry, "1" exit) and the document date;
//   difal_shares   E300/E310: the shares of the interstate rate difference
//                  of a line (fund, destination share, origin share), the
//                  sender's and the destination's state, the operation
//                  indicator and the document date;
//   ipi_amounts    E510: a line's CFOP and IPI situation with its
//                  accounting value, IPI base and IPI amount, and the date.
//
// The run hands the lines to its block-E tables (block_e_tables.hpp); a
// hand-over put in place here (a test's recorder) hears every call the
// tables take, and is otherwise a sink that keeps nothing.
#pragma once

#include <string_view>

#include "runtime/fields/decimal.hpp"

namespace erp::txb::efd {

class BlockEHandover {
public:
    virtual ~BlockEHandover() = default;
    virtual void benefit_code(std::string_view code, std::string_view date) = 0;
    virtual void st_amount(const Decimal& amount, std::string_view state, std::string_view cfop, bool is_return,
                           char indicator, std::string_view date) = 0;
    virtual void difal_shares(const Decimal& fund, const Decimal& destination, const Decimal& origin,
                              std::string_view sender_state, std::string_view destination_state, char indicator,
                              std::string_view date) = 0;
    virtual void ipi_amounts(std::string_view cfop, std::string_view ipi_situation, const Decimal& value,
                             const Decimal& base, const Decimal& amount, std::string_view date) = 0;
};

// The hand-over the run uses: the one set by set_block_e_handover, or a
// sink that keeps nothing.
BlockEHandover& block_e_handover();
// Puts a hand-over in place (nullptr: back to the sink). The caller keeps it
// alive while runs use it.
void set_block_e_handover(BlockEHandover* handover);

}  // namespace erp::txb::efd
