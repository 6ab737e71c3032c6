// STDR0002 file-path routine: (1) operation text 1; (2) first path text 256;
// (3) second path text 256; (4) RESULT-CODE; (5) database type; (6), (7) the
// handles. Paths are taken as the programs hold them (backslashes, Latin-1,
// blank-padded) and go to the file layer as they are: no shell is involved.
// Operation "2" makes the folder the first path names (its parent must
// exist); a folder already there is no failure. Operation "3" moves the
// regular file of the first path to the second path; it never replaces a
// file already at the second path, and never moves a folder. Operation "6"
// answers whether the first path names a folder that exists and whose
// entries can be listed; the second path is not read.
// Answers: "00000"; message 425 "Nome do Arquivo não pode estar em branco"
// for a blank path of "2" or "3"; message 1506 "Erro na Criação do
// Diretório" when the folder cannot be made; message 1507 "Erro ao trocar o
// Arquivo de Diretório" when the file cannot be moved (none at the first
// path, a file already at the second, a missing folder); message 1472 "Erro
// ao tentar Acessar o Caminho Informado" when the folder of "6" cannot be
// listed (a blank path included). Another operation leaves everything as it
// was.
#include <dirent.h>

#include "outside/routine.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::outside {

class STDR0002 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 256, 256, 5, 15, 4, 4>::list(); }

    int run(Args args) override {
        const char op = args[0].data[0];
        if (op != '2' && op != '3' && op != '6') return 0;
        if (blank(args[1]) || (op == '3' && blank(args[2]))) {
            set_result(args[3], op == '6' ? kMsgPathError : kMsgBlankName);
            return 0;
        }
        const std::string first = files::native_path(args[1].str());
        int answer = 0;
        switch (op) {
            case '2': answer = files::make_folder(first) ? 0 : kMsgFolderNotMade; break;
            case '3': answer = move(first, files::native_path(args[2].str())) ? 0 : kMsgNotMoved; break;
            default: answer = listable(first) ? 0 : kMsgPathError; break;
        }
        set_result(args[3], answer);
        return 0;
    }

private:
    static constexpr int kMsgBlankName = 425;       // "Nome do Arquivo não pode estar em branco"
    static constexpr int kMsgPathError = 1472;      // "Erro ao tentar Acessar o Caminho Informado"
    static constexpr int kMsgFolderNotMade = 1506;  // "Erro na Criação do Diretório"
    static constexpr int kMsgNotMoved = 1507;       // "Erro ao trocar o Arquivo de Diretório"

    static bool move(const std::string& from, const std::string& to) {
        return files::regular_file_size(from).has_value() && files::rename_file(from, to) == 0;
    }

    static bool listable(const std::string& path) {
        DIR* dir = opendir(path.c_str());
        if (!dir) return false;
        closedir(dir);
        return true;
    }
};
ERP_REGISTER_PROGRAM(STDR0002, "PGMS\\STDR0002.DLL");

}  // namespace erp::outside
