#include "apps/run_args.hpp"
#include "apps/cli_session.hpp"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <strings.h>

#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::apps {

namespace {

constexpr std::string_view kEnvMarker = "@ENV";
constexpr std::string_view kConnMarker = "@CONN";

bool ends_with_nocase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && strncasecmp(s.data() + s.size() - tail.size(), tail.data(), tail.size()) == 0;
}

void usage(std::ostream& out) {
    out << "Uso: erp-run [--conn ARQUIVO] PROGRAMA [ARGUMENTO...]\n"
           "     erp-run --list | --help\n"
           "\n"
           "Chama um programa registrado pelo nome (STDR0018 ou o caminho completo,\n"
           "como PGMS\\STDR0018.DLL). Cada argumento é um texto, completado com brancos\n"
           "(ou cortado) na largura que o programa declara; os que faltam ficam em branco.\n"
           "\"@ENV\" e \"@CONN\" são os handles de uma sessão aberta pelo arquivo de\n"
           "conexão (--conn, ou ERP_CONNECTION_FILE). Depois da chamada cada argumento\n"
           "é mostrado, um por linha.\n"
           "\n"
           "  --conn ARQUIVO  arquivo de conexão do banco de dados\n"
           "  --list          lista os programas registrados\n"
           "  --help          mostra esta ajuda\n";
}

}  // namespace

std::string find_program(std::string_view name) {
    const auto paths = Registry::instance().paths();
    for (const auto& p : paths)
        if (p == name) return p;
    const std::string tail = "\\" + std::string(name) + ".DLL";
    std::string found;
    for (const auto& p : paths) {
        if (!ends_with_nocase(p, tail)) continue;
        if (!found.empty()) return {};  // two folders hold the id: ask for the path
        found = p;
    }
    return found;
}

CallOutcome call_with_texts(const std::string& path, const std::vector<std::string>& texts, db::Id env,
                            db::Id conn) {
    const auto widths = Registry::instance().declared_parameters(path);
    if (texts.size() > widths.size())
        throw CallError(path + " declara " + std::to_string(widths.size()) + " parâmetro(s)");
    std::vector<std::string> fields(widths.size());
    std::vector<bool> handle(widths.size(), false);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        fields[i].assign(widths[i], ' ');
        if (i >= texts.size()) continue;
        if (texts[i] == kEnvMarker || texts[i] == kConnMarker) {
            if (widths[i] < 4) throw CallError("o parâmetro " + std::to_string(i + 1) + " não cabe um handle");
            db::store_id(fields[i], texts[i] == kEnvMarker ? env : conn);
            handle[i] = true;
            continue;
        }
        const std::string latin1 = utf8_to_latin1(texts[i]);
        std::copy_n(latin1.begin(), std::min(latin1.size(), widths[i]), fields[i].begin());
    }
    std::vector<ArgView> views;
    for (auto& f : fields) views.push_back(ArgView{f.data(), f.size()});
    CallOutcome outcome;
    outcome.rc = Registry::instance().call(path, Args(views));
    for (std::size_t i = 0; i < fields.size(); ++i)
        outcome.shown.push_back(handle[i] ? std::to_string(db::load_id(fields[i])) : latin1_to_utf8(fields[i]));
    return outcome;
}

int run_main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        if (args[i] == "--help") {
            usage(out);
            return 0;
        }
        if (args[i] == "--list") {
            for (const auto& p : Registry::instance().paths()) out << p << '\n';
            return 0;
        }
        if (args[i] == "--conn" && i + 1 < args.size()) {
            setenv("ERP_CONNECTION_FILE", args[++i].c_str(), 1);
            continue;
        }
        usage(err);
        return 2;
    }
    if (i == args.size()) {
        usage(err);
        return 2;
    }
    const std::string path = find_program(args[i]);
    if (path.empty()) {
        err << "erp-run: programa não registrado (ou em mais de uma pasta): " << args[i] << '\n';
        return 2;
    }
    const std::vector<std::string> texts(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    CliSession session("erp-run");
    const bool wants_session = std::any_of(texts.begin(), texts.end(),
                                           [](const std::string& t) { return t == kEnvMarker || t == kConnMarker; });
    if (wants_session && !session.open(err)) return 1;
    try {
        const CallOutcome outcome = call_with_texts(path, texts, session.env_id(), session.conn_id());
        for (const auto& line : outcome.shown) out << line << '\n';
        if (outcome.rc != 0) err << "erp-run: " << path << " retornou " << outcome.rc << '\n';
        return outcome.rc == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        err << "erp-run: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace erp::apps
