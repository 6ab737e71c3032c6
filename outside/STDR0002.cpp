// STDR0002 file-path routine: (1) operation text 1; (2) first path text 256;
// (3) second path text 256; (4) RESULT-CODE; (5) database type; (6), (7) the
// handles. Operation "6": "00000" when the first path names a folder that
// exists and whose entries can be listed; message 1472 "Erro ao tentar
// Acessar o Caminho Informado" otherwise (a blank path included). The second path is not
// read. Another operation leaves everything as it was.
#include <dirent.h>

#include "outside/routine.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::outside {

class STDR0002 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 256, 256, 5, 15, 4, 4>::list(); }

    int run(Args args) override {
        if (args[0].data[0] != '6') return 0;
        bool readable = false;
        if (!blank(args[1])) {
            const std::string path = files::native_path(args[1].str());
            if (DIR* dir = opendir(path.c_str())) {
                readable = true;
                closedir(dir);
            }
        }
        set_result(args[3], readable ? 0 : kMsgFolderNotFound);
        return 0;
    }

private:
    static constexpr int kMsgFolderNotFound = 1472;  // "Erro ao tentar Acessar o Caminho Informado"
};
ERP_REGISTER_PROGRAM(STDR0002, "PGMS\\STDR0002.DLL");

}  // namespace erp::outside
