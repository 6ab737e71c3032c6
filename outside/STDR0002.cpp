// STDR0002 file-path routine: (1) operation text 1; (2) first path text 256;
// (3) second path text 256; (4) RESULT-CODE; (5) database type; (6), (7) the
// handles. Paths are taken as the programs hold them (backslashes, Latin-1,
// blank-padded) and go to the file layer as they are: no shell is involved.
// Operation "2" makes the folder the first path names (its parent must
// exist); a folder already there is no failure. Operation "3" moves the
// regular file of the first path to the second path; it never replaces a
// file already at the second path, and never moves a folder. Operation "6"
// answers whether the first path names a folder that exists and whose
// entries can be listed; the second path is not read. Operation "5" answers
// whether the second path can name a new text file: its folder exists and
// may be written, and the name itself is not a folder; the first path is
// not read.
// Answers: "00000"; message 425 "Nome do Arquivo não pode estar em branco"
// for a blank path of "2" or "3" and a blank second path of "5"; message
// 1506 "Erro na Criação do Diretório" when the folder cannot be made;
// message 1507 "Erro ao trocar o Arquivo de Diretório" when the file cannot
// be moved (none at the first path, a file already at the second, a missing
// folder); message 1472 "Erro ao tentar Acessar o Caminho Informado" when
// the folder of "6" cannot be listed (a blank path included) and when the
// file of "5" cannot be made in its folder (the folder missing or not
// writable, a name that is a folder or that names no folder). Another
// operation leaves everything as it was.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "messages/0400.hpp"
#include "messages/1400.hpp"
#include "messages/1500.hpp"
#include "outside/routine.hpp"
#include "routines/STDR/STDR0002.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::outside {

class STDR0002 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 256, 256, 5, 15, 4, 4>::list(); }

    int run(Args args) override {
        const char op = args[0].data[0];
        if (op != '2' && op != '3' && op != '5' && op != '6') return 0;
        if (op == '5') {
            if (blank(args[2]))
                set_result(args[3], messages::kFileNameBlank);
            else
                set_result(args[3],
                           file_can_be_made(files::native_path(args[2].str())) ? 0 : messages::kPathAccessFailed);
            return 0;
        }
        if (blank(args[1]) || (op == '3' && blank(args[2]))) {
            set_result(args[3], op == '6' ? messages::kPathAccessFailed : messages::kFileNameBlank);
            return 0;
        }
        const std::string first = files::native_path(args[1].str());
        int answer = 0;
        switch (op) {
            case '2': answer = files::make_folder(first) ? 0 : messages::kFolderNotCreated; break;
            case '3': answer = move(first, files::native_path(args[2].str())) ? 0 : messages::kFileNotMoved; break;
            default: answer = listable(first) ? 0 : messages::kPathAccessFailed; break;
        }
        set_result(args[3], answer);
        return 0;
    }

private:

    static bool move(const std::string& from, const std::string& to) {
        return files::regular_file_size(from).has_value() && files::rename_file(from, to) == 0;
    }

    // A new file at the path: the folder it names exists, is a folder and
    // may be written; the path is not a folder itself.
    static bool file_can_be_made(const std::string& path) {
        const std::filesystem::path p(path);
        if (!p.has_filename() || !p.has_parent_path()) return false;
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
        const std::string folder = p.parent_path().string();
        return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0;
    }

    static bool listable(const std::string& path) {
        DIR* dir = opendir(path.c_str());
        if (!dir) return false;
        closedir(dir);
        return true;
    }
};
ERP_REGISTER_PROGRAM(STDR0002, routines::STDR0002);

}  // namespace erp::outside
