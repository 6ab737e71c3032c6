// STDR0007 immediate run: (1) mode text 1 ("I"); (2) kind text 3 ("I" and
// the two characters of the batch option); (3) run-parameter file path text
// 256; (4) program id text 8; (5) caller id text 8; (6) RESULT-CODE digits 5;
// (7) USER-ID text 15; (8) company text 2; (9) unit text 8; (10) database
// type text 15; (11), (12) the handles.
//
// Runs a batch program now, in this process, with the ten items of the batch
// list: the kind (8 characters, not read by the programs), the output path (a
// new temporary file), the run-parameter file path, the result code, the
// user, company, unit, database type and the two handles. The program's
// result code comes back in (6).
//
// Only an id of eight capital letters or digits that names a registered
// program is run ("PGMS\" + its first three characters + "\" + id + ".DLL");
// anything else answers "00254" ("Opção Inválida") and runs nothing. No
// output file: "00254" as well. Another mode does nothing.
#include <algorithm>

#include "outside/routine.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace {

constexpr int kMsgInvalidOption = 254;  // "Opção Inválida"

bool program_id(std::string_view id) {
    return id.size() == 8 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

}  // namespace

class STDR0007 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 3, 256, 8, 8, 5, 15, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != 'I') return 0;
        const ArgView &id = args[3], &result = args[5];
        const std::string path = program_id(id.str()) ? program_path(id.str().substr(0, 3), id.str()) : "";
        if (path.empty() || !Registry::instance().known(path)) {
            set_result(result, kMsgInvalidOption);
            return 0;
        }
        // The output of the run goes to a new file of the temporary folder.
        Text<1> kind("N");
        Text<8> base;
        Text<256> output;
        call("PGMS\\STDR0039.DLL", kind, id, base, output, args[9], args[10], args[11]);
        if (output.trimmed().empty()) {
            set_result(result, kMsgInvalidOption);
            return 0;
        }
        Text<8> item1(args[1].str());
        Text<256> parameter_file(args[2].str());
        call(path, item1, output, parameter_file, result, args[6], args[7], args[8], args[9], args[10], args[11]);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0007, "PGMS\\STDR0007.DLL");

}  // namespace erp::outside
