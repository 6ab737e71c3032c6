// CHK00090 ICMS tax situation: (1) the two digits of the situation text 2;
// (2) description text 80 (out); (3) short text 20 (out); (4) RESULT-CODE;
// then database type and the two handles. The codes of the public table of
// the ICMS tax situation answer "00000" with their description; any other
// answers message 3 "Registro não cadastrado".
#include "outside/code_table.hpp"
#include "routines/CHK/CHK00090.hpp"

namespace erp::outside {

namespace {
constexpr CodeEntry kSituations[] = {
    {"00", "Tributada integralmente", "Tributada"},
    {"10", "Tributada e com cobrança do ICMS por substituição tributária", "Tributada com ST"},
    {"20", "Com redução de base de cálculo", "Redução de base"},
    {"30", "Isenta ou não tributada e com cobrança do ICMS por substituição tributária", "Isenta com ST"},
    {"40", "Isenta", "Isenta"},
    {"41", "Não tributada", "Não tributada"},
    {"50", "Suspensão", "Suspensão"},
    {"51", "Diferimento", "Diferimento"},
    {"60", "ICMS cobrado anteriormente por substituição tributária", "Cobrado por ST"},
    {"70", "Com redução de base de cálculo e cobrança do ICMS por substituição tributária", "Redução com ST"},
    {"90", "Outras", "Outras"},
};
}  // namespace

class CHK00090 : public CodeTable<2, 80> {
public:
    CHK00090() : CodeTable(kSituations, 3) {}
};
ERP_REGISTER_PROGRAM(CHK00090, routines::CHK00090);

}  // namespace erp::outside
