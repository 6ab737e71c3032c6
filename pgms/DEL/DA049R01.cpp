// DA049R01: delete writer of one receiving-note line, as the receiving-note
// screen deletes a line: (1) operation "1"; (2) note number digits 10;
// (3)-(5) partner type, supplier digits 5, invoice number text 10; (6)
// invoice line digits 2; (7) posting number digits 10; (8) fiscal code text
// 4; (9) line number digits 3; (10) line kind; (11) item text 16; (12)-(15)
// order type, number digits 10, line digits 2, instalment digits 2; (16)
// received quantity digits 11, 3 decimals; (17) factor digits 15, 7
// decimals; (18) number of lines digits 3; (19) a setting of the company
// text 1; then company, unit, database type and the two handles.
// Operation "1" deletes the line's ADMANRMI row and brings the note's number
// of lines and value up to date. Another operation does nothing.
#include "pgms/common/receiving_line_writer.hpp"
#include "routines/DEL/DA049R01.hpp"

namespace erp::pgms {
namespace {

class DA049R01 : public Writer<Tail::company_unit, 1, 10, 1, 5, 10, 2, 10, 4, 3, 1, 16, 1, 10, 2, 2, 11, 15, 3, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const Column where[] = {{"ANRMI_EMPRESA", text(f.company())},
                                {"ANRMI_UNIDADE", text(f.unit())},
                                {"ANRMI_NUM_NRM", digits(p(2))},
                                {"ANRMI_LINHA_NRM", digits(p(9))}};
        f.remove("ADMANRMI", where);
        keep_note_totals(f, p(2));
    }
};
ERP_REGISTER_PROGRAM(DA049R01, routines::DA049R01);

}  // namespace
}  // namespace erp::pgms
