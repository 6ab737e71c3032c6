// CHK00118 additions of one import declaration of an invoice line: up to 90
// additions of VNDANFAI by addition number and sequence, with the discount
// (two decimals kept, the rest cut). Code "1" reads; every code clears the
// count and the table first.
#include "pgms/CHK/document_details.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/CHK/CHK00118.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00118_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t { kType = 2, kNumber, kLine, kDeclaration, kCount, kTable };

constexpr auto kAdditions =
    table_layout(kCount, kTable, kAdditionRows,
                 {code_cell(3), code_cell(5), text_cell(1), code_cell(5), text_cell(20),
                  number_cell(kConverterInput, 12)});
static_assert(kAdditions.width == sizeof(AdditionEntry));
static_assert(kAdditions.cells[5].offset == offsetof(AdditionEntry, discount));

class CHK00118
    : public TableReader<CHK00118, 1, 10, 2, 15, 2, kAdditionRows * sizeof(AdditionEntry)> {
public:
    void entry(Reading& r) { clear_table(r, kAdditions); }

private:
    void read(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFAI_NRO_ADICAO,ANFAI_SEQ_ADICAO,ANFAI_TIPO_FABR,ANFAI_COD_FABR,"
               "ANFAI_DRAWBACK,ANFAI_VALOR_DESC FROM VNDANFAI WHERE ANFAI_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFAI_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANFAI_TIPO_NOTA = ";
        sql.text(r.p(kType).str()) << " AND ANFAI_NUM_NOTA = ";
        digits_key(sql, r.p(kNumber).str()) << " AND ANFAI_LINHA_NOTA = ";
        digits_key(sql, r.p(kLine).str()) << " AND ANFAI_NUM_GUIA = ";
        sql.text(r.p(kDeclaration).str()) << " ORDER BY 1,2";
        fill_table(r, kAdditions, sql);
    }

public:
    static constexpr Function<CHK00118> functions[] = {{'1', &CHK00118::read}};
};

ERP_REGISTER_PROGRAM(CHK00118, routines::CHK00118);

}  // namespace
}  // namespace chk00118_local
}  // namespace erp::chk
