// CBXP0009 state list: (1) list operation text 1; (2) state code text 2;
// (3) the state's name, text 20 (out); (4) entry count digits 2 (out); (5)
// list, 99 rows of 3 (out); (6) RESULT-CODE; (7) database type; (8), (9)
// the handles. A fixed list of the 27 Brazilian states and "EX" (abroad),
// in code order; the operations are those of every list filler
// (register_list.hpp). An unknown state ("C"): message 3 "Registro não
// cadastrado".
#include "messages/record_not_found.hpp"
#include "outside/register_list.hpp"
#include "routines/CBX/CBXP0009.hpp"

namespace erp::outside {

namespace {
constexpr std::size_t kDetails[] = {20};
constexpr std::size_t kRows = 99;

constexpr FixedEntry kStates[] = {
    {"AC", "Acre"},           {"AL", "Alagoas"},          {"AM", "Amazonas"},
    {"AP", "Amapá"},          {"BA", "Bahia"},            {"CE", "Ceará"},
    {"DF", "Distrito Federal"}, {"ES", "Espírito Santo"}, {"EX", "Exterior"},
    {"GO", "Goiás"},          {"MA", "Maranhão"},         {"MG", "Minas Gerais"},
    {"MS", "Mato Grosso do Sul"}, {"MT", "Mato Grosso"},  {"PA", "Pará"},
    {"PB", "Paraíba"},        {"PE", "Pernambuco"},       {"PI", "Piauí"},
    {"PR", "Paraná"},         {"RJ", "Rio de Janeiro"},   {"RN", "Rio Grande do Norte"},
    {"RO", "Rondônia"},       {"RR", "Roraima"},          {"RS", "Rio Grande do Sul"},
    {"SC", "Santa Catarina"}, {"SE", "Sergipe"},          {"SP", "São Paulo"},
    {"TO", "Tocantins"},
};
}  // namespace

class CBXP0009 : public FixedList {
public:
    CBXP0009() : FixedList(kStates, kDetails, kRows, messages::kRecordNotFound) {}
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 20, 2, kRows * 3, 5, 15, 4, 4>::list();
    }
};
ERP_REGISTER_PROGRAM(CBXP0009, routines::CBXP0009);

}  // namespace erp::outside
