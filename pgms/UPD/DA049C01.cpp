// DA049C01: update writer of one receiving-note line (ADMANRMI), as the
// receiving-note screen saves a changed line. Parameters: (1)-(25) as
// DA049N01's; (26) received quantity; (27) the received quantity before the
// change; (28) gross quantity (digits 11, 3 decimals, stock units); (29)
// factor digits 15, 7 decimals; (30) material value and (31) material cost,
// digits 12, 2 decimals; (32) material weight; (33) the item read's
// quantity; (34)-(51) bases, values and rates as DA049N01's (33)-(50); (52)
// arrival date; (53) quotation date; (54)-(56) partner type, supplier,
// invoice number; (57), (58) flags 13 and 5; (59) flag 5 as the line was
// shown; (60) service flag; (61) inspection number; (62) flag 16; (63)
// invoice line; (64) issue date; (65) USER-ID; (66) number of lines; (67)-(73)
// settings of the company; (74) RESULT-CODE; then company, unit, database
// type and the two handles.
// The columns of the line's row whose value differs from the stored one are
// written (quantities in purchase units, the material value as its material
// cost when the value changes: the cost the screen shows is the one of the
// values before the change); the others stay as stored, a NULL the screen
// showed as zero or blanks included, and its own freight stays. The note's
// freight is then spread again over its lines and its number of lines and
// total are brought up to date (receiving_note_charges.hpp). A line whose
// values all equal the stored ones is not written, nor are the note's
// charges and total. RESULT-CODE is "00000" after a good write (or nothing
// to write) and left as it came otherwise.
#include "pgms/common/receiving_line_writer.hpp"
#include "routines/UPD/DA049C01.hpp"

namespace erp::pgms {
namespace {

class DA049C01
    : public Writer<Tail::company_unit, 10, 3, 1, 1, 10, 2, 2, 1, 1, 1, 4, 1, 2, 15, 2, 2, 2, 1, 1, 1, 1, 1, 15, 50,
                    16, 11, 11, 11, 15, 12, 12, 11, 11, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 4, 4, 4, 4, 4,
                    4, 8, 8, 1, 5, 10, 1, 1, 1, 1, 10, 1, 2, 8, 15, 3, 1, 1, 2, 5, 1, 1, 2, 5> {
    void write(const ParamList& p, WriterFrame& f) override { write_line(p, f, kChangedLine); }
};
ERP_REGISTER_PROGRAM(DA049C01, routines::DA049C01);

}  // namespace
}  // namespace erp::pgms
