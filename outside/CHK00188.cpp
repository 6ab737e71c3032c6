// CHK00188 inventory kind: (1) function code text 1 ("1"); (2) kind text 2;
// (3) text 80, out; (4) description text 20, out; (5) RESULT-CODE; (6)
// company; (7) unit; (8) database type; (9), (10) the handles.
// The kinds are the reasons for an inventory of the fiscal file's inventory
// block (register H005, field MOT_INV): "1" answers "00000" with the
// reason's text and a short description for a listed kind, message 2018
// "Código ou Tabela de Motivo de Inventário não cadastrada" for any other,
// leaving both outputs as they were. Another code does nothing.
#include "messages/2000.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00188.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::outside {

namespace {

struct InventoryKind {
    std::string_view code, text, description;
};

// UTF-8 here; handed out in Latin-1.
constexpr InventoryKind kKinds[] = {
    {"01", "No final no período", "Final do período"},
    {"02", "Na mudança de forma de tributação da mercadoria (ICMS)", "Mudança tributação"},
    {"03", "Na solicitação da baixa cadastral, paralisação temporária e outras situações", "Baixa cadastral"},
    {"04", "Na alteração de regime de pagamento - condição do contribuinte", "Mudança de regime"},
    {"05", "Por determinação dos fiscos", "Determinação fisco"},
    {"06", "Para controle das mercadorias sujeitas ao regime de substituição tributária", "Controle ICMS ST"},
};

}  // namespace

class CHK00188 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 80, 20, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        for (const InventoryKind& k : kKinds) {
            if (args[1].str() != k.code) continue;
            put(args[2], utf8_to_latin1(k.text));
            put(args[3], utf8_to_latin1(k.description));
            set_result(args[4], 0);
            return 0;
        }
        set_result(args[4], messages::kInventoryReasonNotFound);
        return 0;
    }

private:
};
ERP_REGISTER_PROGRAM(CHK00188, routines::CHK00188);

}  // namespace erp::outside
