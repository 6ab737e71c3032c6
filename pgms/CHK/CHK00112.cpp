// CHK00112 import declarations of an invoice line: up to 50 declarations of
// VNDANFDI by declaration number, with their dates (day, month, year) and
// AFRMM value (two decimals kept, the rest cut). Code "1" reads; every code
// clears the count and the table first.
#include "pgms/CHK/document_details.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/CHK/CHK00112.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00112_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t { kType = 2, kNumber, kLine, kCount, kTable };

constexpr auto kDeclarations = table_layout(
    kCount, kTable, kImportDeclarationRows,
    {text_cell(15), text_cell(1), date_cell(), date_cell(), text_cell(20), text_cell(2),
     text_cell(2), number_cell(kConverterInput, 12), code_cell(1), code_cell(14), text_cell(2), text_cell(1),
     code_cell(5)});
static_assert(kDeclarations.width == sizeof(ImportDeclarationEntry));
static_assert(kDeclarations.cells[7].offset == offsetof(ImportDeclarationEntry, afrmm));
static_assert(kDeclarations.cells[12].offset == offsetof(ImportDeclarationEntry, exporter));

class CHK00112 : public TableReader<CHK00112, 1, 10, 2, 2,
                                    kImportDeclarationRows * sizeof(ImportDeclarationEntry)> {
public:
    void entry(Reading& r) { clear_table(r, kDeclarations); }

private:
    void read(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFDI_NUM_GUIA,ANFDI_TIPO_GUIA,ANFDI_DATA_GUIA,ANFDI_DATA_DESEMB,"
               "ANFDI_LOCAL_DESEMB,ANFDI_UF_DESEMB,ANFDI_VIA_TRANSP,ANFDI_VALOR_AFRMM,"
               "ANFDI_TIPO_IMPO,ANFDI_CNPJ_TERC,ANFDI_UF_TERC,ANFDI_TIPO_EXP,ANFDI_COD_EXP "
               "FROM VNDANFDI WHERE ANFDI_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFDI_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANFDI_TIPO_NOTA = ";
        sql.text(r.p(kType).str()) << " AND ANFDI_NUM_NOTA = ";
        digits_key(sql, r.p(kNumber).str()) << " AND ANFDI_LINHA_NOTA = ";
        digits_key(sql, r.p(kLine).str()) << " ORDER BY ANFDI_NUM_GUIA";
        fill_table(r, kDeclarations, sql);
    }

public:
    static constexpr Function<CHK00112> functions[] = {{'1', &CHK00112::read}};
};

ERP_REGISTER_PROGRAM(CHK00112, routines::CHK00112);

}  // namespace
}  // namespace chk00112_local
}  // namespace erp::chk
