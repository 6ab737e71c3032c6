// DA024N01: inserts a new user into the user register GRLAMATR, with no
// password yet and the renewal date "00000000", so that the first login
// leads to the password change.
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

// user, name, short name, priority, selector, department, group, the ten
// marks in one field, start programs 1 to 5, e-mail, the four
// classification codes and the active flag.
class DA024N01 : public Writer<Tail::database_only, 15, 80, 20, 1, 4, 8, 2, 10, 8, 8, 8, 8, 8, 50, 2, 2, 2, 2,
                               1> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::string_view marks = p(8).str();
        auto mark = [&](std::size_t i) { return text(marks.substr(i, 1)); };
        const Column cols[] = {{"AMATR_MATRICULA", text(p(1))},
                               {"AMATR_NOME", text(p(2))},
                               {"AMATR_ABREVIADA", text(p(3))},
                               {"AMATR_SENHA", constant("'        '")},
                               {"AMATR_RENOVA", constant("'00000000'")},
                               {"AMATR_PRIORIDADE", digits(p(4))},
                               {"AMATR_SELETOR", text(p(5))},
                               {"AMATR_ORGAO", text(p(6))},
                               {"AMATR_GRUPO", text(p(7))},
                               {"AMATR_TEXTO_01", mark(0)},
                               {"AMATR_TEXTO_02", mark(1)},
                               {"AMATR_TEXTO_03", mark(2)},
                               {"AMATR_TEXTO_04", mark(3)},
                               {"AMATR_TEXTO_05", mark(4)},
                               {"AMATR_TEXTO_06", mark(5)},
                               {"AMATR_TEXTO_07", mark(6)},
                               {"AMATR_TEXTO_08", mark(7)},
                               {"AMATR_TEXTO_09", mark(8)},
                               {"AMATR_TEXTO_10", mark(9)},
                               {"AMATR_PROGRAMA1", text(p(9))},
                               {"AMATR_PROGRAMA2", text(p(10))},
                               {"AMATR_PROGRAMA3", text(p(11))},
                               {"AMATR_PROGRAMA4", text(p(12))},
                               {"AMATR_PROGRAMA5", text(p(13))},
                               {"AMATR_EMAIL", text(p(14))},
                               {"AMATR_DILI", text(p(15))},
                               {"AMATR_PRGR", text(p(16))},
                               {"AMATR_COOR", text(p(17))},
                               {"AMATR_CMPR", text(p(18))},
                               {"AMATR_STS_ATIVA", text(p(19))}};
        // This insert separates its values by a comma alone.
        f.insert("GRLAMATR", cols, ",");
    }
};
ERP_REGISTER_PROGRAM(DA024N01, "PGMS\\INS\\DA024N01.DLL");

}  // namespace
}  // namespace erp::pgms
