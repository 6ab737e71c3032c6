// CHK00128 the invoice that uses an import-declaration number: the first
// declaration row of VNDANFDI with that number whose invoice is not
// cancelled and whose exporter is registered, with the declaration's data
// (dates day, month, year; the AFRMM value with two decimals, the rest cut)
// and the exporter's short name. Code "1" reads; no such invoice gives
// RESULT-CODE 01560 and leaves every output as it was. RESULT-CODE is
// written only then: the caller sets it first.
#include "messages/1500.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/CHK/CHK00128.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00128_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kType = 2, kNumber, kLine, kDeclaration, kKind, kDate, kClearanceDate, kClearancePlace,
    kClearanceState, kRoute, kAfrmm, kImportKind, kThirdPartyCnpj, kThirdPartyState,
    kExporterType, kExporter, kExporterName
};



class CHK00128
    : public Routine<CHK00128, 1, 10, 2, 15, 1, 8, 8, 20, 2, 2, 12, 1, 14, 2, 1, 5, 20> {
public:
    static constexpr ResultAtEntry result_at_entry = ResultAtEntry::as_passed;

private:
    void read(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFDI_TIPO_NOTA,ANFDI_NUM_NOTA,ANFDI_TIPO_GUIA,ANFDI_DATA_GUIA,"
               "ANFDI_DATA_DESEMB,ANFDI_LOCAL_DESEMB,ANFDI_UF_DESEMB,ANFDI_VIA_TRANSP,"
               "ANFDI_VALOR_AFRMM,ANFDI_TIPO_IMPO,ANFDI_CNPJ_TERC,ANFDI_UF_TERC,ANFDI_TIPO_EXP,"
               "ANFDI_COD_EXP,AEMPR_NOME_ABREV FROM VNDANFDI,SUPAEMPR,VNDANFCD WHERE "
               "ANFDI_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFDI_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANFDI_NUM_GUIA = ";
        sql.text(r.p(kDeclaration).str())
            << " AND AEMPR_TIPO = ANFDI_TIPO_EXP AND AEMPR_CODIGO = ANFDI_COD_EXP AND "
               "ANFCD_EMPRESA = ANFDI_EMPRESA AND ANFCD_UNIDADE = ANFDI_UNIDADE AND "
               "ANFCD_TIPO_NOTA = ANFDI_TIPO_NOTA AND ANFCD_NUM_NOTA = ANFDI_NUM_NOTA AND "
               "ANFCD_FLAG_NOTA <> 'C'";
        Row row{text(1, kType),          code(10, kNumber),       text(1, kKind),
                date(kDate),             date(kClearanceDate),    text(20, kClearancePlace),
                text(2, kClearanceState), text(2, kRoute),        number(kConverterInput, kAfrmm),
                code(1, kImportKind),    code(14, kThirdPartyCnpj), text(2, kThirdPartyState),
                text(1, kExporterType),  code(5, kExporter),      text(20, kExporterName)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kImportDeclarationNotFound);
        r.deliver(row);
    }

public:
    static constexpr Function<CHK00128> functions[] = {{'1', &CHK00128::read}};
};

ERP_REGISTER_PROGRAM(CHK00128, routines::CHK00128);

}  // namespace
}  // namespace chk00128_local
}  // namespace erp::chk
