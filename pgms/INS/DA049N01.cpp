// DA049N01: insert writer of one receiving-note line (ADMANRMI), as the
// receiving-note screen saves a new line. Parameters: (1) note number
// digits 10; (2) line number digits 3; (3) line kind; (4)-(7) order type,
// order number digits 10, order line digits 2, instalment digits 2; (8)-(10)
// flags 7, 8 and 6 of the fiscal code; (11) fiscal code text 4; (12) origin
// text 1; (13) taxation code text 2; (14) fiscal classification text 15;
// (15)-(17) IPI, PIS and COFINS situations text 2; (18)-(22) flags 4, 39,
// 44, 25 and 34; (23) application text 15; (24) project text 50; (25) item
// text 16; (26) revision text 2; (27), (28) received and gross quantities
// digits 11, 3 decimals, in stock units; (29) factor digits 15, 7 decimals;
// (30) material value digits 12, 2 decimals; (31) material weight and (32)
// the item read's quantity, digits 11, 3 decimals; (33)-(38) bases PIS,
// COFINS, substitution, IPI, ISS, ICMS; (39)-(44) values PIS, COFINS,
// substitution, ICMS, IPI, ISS (digits 12, 2 decimals); (45)-(50) rates PIS,
// COFINS, substitution, ICMS, IPI, ISS (digits 4, 2 decimals); (51) arrival
// date; (52) arrival time digits 10; (53) quotation date (DDMMYYYY); (54)-(56)
// partner type, supplier digits 5, invoice number text 10; (57), (58) flags
// 13 and 5; (59) service flag; (60) inspection number digits 10; (61) flag
// 16; (62) invoice line digits 2; (63) issue date; (64) USER-ID; (65) number
// of lines digits 3; (66)-(72) settings of the company text 1, 1, 2, 5, 1,
// 1, 2; (73) RESULT-CODE; then company, unit, database type and the two
// handles.
// The row takes the quantities in purchase units (divided by the factor)
// and the material value as its material cost (its charges are kept in
// their own columns); a typed line carries no freight of its own. The
// note's freight is spread again over its lines and its number of lines
// and total are brought up to date (receiving_note_charges.hpp). The flags and
// the company settings are kept by no column of this installation.
// RESULT-CODE is "00000" after a good write and left as it came otherwise.
#include "pgms/common/receiving_line_writer.hpp"
#include "routines/INS/DA049N01.hpp"

namespace erp::pgms {
namespace {

class DA049N01
    : public Writer<Tail::company_unit, 10, 3, 1, 1, 10, 2, 2, 1, 1, 1, 4, 1, 2, 15, 2, 2, 2, 1, 1, 1, 1, 1, 15, 50,
                    16, 2, 11, 11, 15, 12, 11, 11, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 4, 4, 4, 4, 4, 4, 8,
                    10, 8, 1, 5, 10, 1, 1, 1, 10, 1, 2, 8, 15, 3, 1, 1, 2, 5, 1, 1, 2, 5> {
    void write(const ParamList& p, WriterFrame& f) override { write_line(p, f, kInsertedLine); }
};
ERP_REGISTER_PROGRAM(DA049N01, routines::DA049N01);

}  // namespace
}  // namespace erp::pgms
