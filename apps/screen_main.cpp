#include "apps/screen_main.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "outside/connection_file.hpp"
#include "outside/routine.hpp"
#include "pgms/STDR/STDR0038.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/CBX/CBXP0028.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/process.hpp"
#include "runtime/screen/terminal.hpp"

namespace erp::apps {

namespace {

constexpr std::string_view kConnectionList = routines::CBXP0028;
constexpr std::size_t kListEntries = 50, kListEntry = 16;

// Tables every login reads or writes; a database without them was never set
// up (or is not this system's).
constexpr std::string_view kProbe =
    "SELECT COUNT(*) FROM GRLAINST;\n"
    "SELECT COUNT(*) FROM GRLAMATR;\n"
    "SELECT COUNT(*) FROM GRLACOMA;\n"
    "SELECT COUNT(*) FROM GRLABLOQ;\n";

// The message text of a number (Latin-1, blanks cut).
std::string message_text(Num<5>& number) {
    Text<62> text;
    call(routines::STDR0029, number, text);
    return std::string(text.trimmed());
}

// The driver's words on one line: its line breaks and tabs become blanks.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

// The warning of tables without statistics the start found, UTF-8.
std::string& statistics_note() {
    static std::string note;
    return note;
}

// The connection file and the databases it names, as the login will find
// them, checked before the login window opens: a line the file cannot hold,
// a server that does not answer, a server whose certificate the connection
// file's authority did not sign, or a database that lacks the tables is said
// here in one message, naming the line or the connection, instead of
// meeting the login statement by statement.
bool installation_ready() {
    Text<1> op;
    Text<15> second, code, type;
    Text<100> details;
    Num<2> count;
    Text<kListEntries * kListEntry> list;
    Num<5> rc;
    Text<2> company;
    Bin4 env, conn;
    call(kConnectionList, op, second, code, details, count, list, rc, company, type, env, conn);
    cancel(kConnectionList);
    const char* path = std::getenv("ERP_CONNECTION_FILE");
    if (!succeeded(rc)) {
        // The file the message means, as erp-batch names it.
        outside::report(message_text(rc) +
                        utf8_to_latin1(path && *path ? std::string(" (") + path + ")"
                                                     : std::string(" (ERP_CONNECTION_FILE não definida)")));
        return false;
    }
    const auto entries = static_cast<std::size_t>(count.value().to_int64());
    for (std::size_t i = 0; i < entries && i < kListEntries; ++i) {
        const std::string_view entry = outside::trimmed(list.view().substr(i * kListEntry, kListEntry));
        db::ConnectionConfig config;
        std::string error;
        if (!outside::read_connection(path, entry, config, error)) {
            outside::report(utf8_to_latin1("Arquivo de conexão inválido (conexão " + std::string(entry) +
                                           "): " + error));
            return false;
        }
        db::Connection c = db::connect(config);
        if (!c.ok() && db::server_certificate_refused(c.error)) {
            outside::report(utf8_to_latin1("O certificado do servidor da conexão " + std::string(entry) +
                                           " foi recusado: " + one_line(c.error)));
            return false;
        }
        if (!c.ok() && db::login_refused(c.error)) {
            outside::report(utf8_to_latin1("O banco de dados da conexão " + std::string(entry) +
                                           " recusou o login (usuário ou senha do arquivo de conexão): " +
                                           one_line(c.error)));
            return false;
        }
        if (!c.ok()) {
            outside::report(utf8_to_latin1("O banco de dados da conexão " + std::string(entry) +
                                           " não responde: " + one_line(c.error)));
            return false;
        }
        const std::string missing = db::run_script(c.conn, kProbe);
        // Tables never analysed make every read slow: said once, when the
        // window has closed (the terminal is the screens' until then).
        if (std::string note = db::missing_statistics_note(c.conn); !note.empty() && statistics_note().empty())
            statistics_note() = "Conexão " + std::string(entry) + ": " + note;
        db::disconnect(c.env, c.conn);
        if (!missing.empty()) {
            outside::report("O banco de dados da conex\xE3o " + std::string(entry) +
                            " n\xE3o tem as tabelas do sistema: crie-o com erp-setup antes de entrar.");
            return false;
        }
    }
    return true;
}

}  // namespace

int run_screen_program(std::string_view path) {
    // A run submitted from a screen writes its files in this process: a
    // file past the size limit fails with its reason.
    files::fail_writes_past_size_limit();
    if (!installation_ready()) return 1;
    std::string lost;
    const int rc = screen::run_with_terminal([path, &lost] {
        try {
            return call(path) == 0 ? 0 : 1;
        } catch (const frame::ConnectionGone& e) {
            lost = e.what();
            return 1;
        } catch (const RunEnded&) {
            return 1;
        }
    });
    // The session ended because its server went away: said once more where
    // the user sees it after the window has closed.
    if (!lost.empty()) std::fprintf(stderr, "%s\n", lost.c_str());
    if (!statistics_note().empty()) std::fprintf(stderr, "%s\n", statistics_note().c_str());
    // Stopped by a signal: the program has ended its session; the process
    // now ends by that signal, as its sender expects.
    if (const int signal = screen::stop_signal(); signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return rc;
}

}  // namespace erp::apps
