// CBXP0031 import intermediation-type list: (1) list operation text 1; (2)
// type digits 1; (3) its text, text 30 (out); (4) entry count digits 2
// (out); (5) list, 9 rows of 2 (out); (6) RESULT-CODE; (7) database type;
// (8), (9) the handles. A fixed list of the three ways an import is made
// (the NF-e's intermediation types 1 to 3); the operations are those of
// every list filler (register_list.hpp), " " clearing the type to "0". An
// unknown type ("C"): message 3 "Registro não cadastrado".
#include "messages/record_not_found.hpp"
#include "outside/register_list.hpp"
#include "routines/CBX/CBXP0031.hpp"

namespace erp::outside {

namespace cbxp0031_local {
namespace {
constexpr std::size_t kDetails[] = {30};
constexpr std::size_t kRows = 9;

constexpr FixedEntry kTypes[] = {
    {"1", "Importação por conta própria"},
    {"2", "Importação por conta e ordem"},
    {"3", "Importação por encomenda"},
};
}  // namespace

class CBXP0031 : public FixedList {
public:
    CBXP0031() : FixedList(kTypes, kDetails, kRows, messages::kRecordNotFound, true) {}
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 30, 2, kRows * 2, 5, 15, 4, 4>::list();
    }
};
ERP_REGISTER_PROGRAM(CBXP0031, routines::CBXP0031);

}  // namespace cbxp0031_local
}  // namespace erp::outside
