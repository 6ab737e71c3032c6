#include "apps/batch_main.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apps/cli_session.hpp"
#include "apps/run_args.hpp"
#include "messages/read_failed.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00108.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/os_file.hpp"

namespace erp::apps {

namespace {

void usage(std::ostream& out) {
    out << "Uso: erp-batch [--conn ARQUIVO] [--user USUARIO] [--company EMPRESA] [--unit UNIDADE]\n"
           "                [--print CAMINHO] [--params ARQUIVO] PROGRAMA [PASTA]\n"
           "\n"
           "Executa um programa batch (como MTLI0011) com a lista de dez itens, numa sessão\n"
           "aberta pelo arquivo de conexão (--conn, ou ERP_CONNECTION_FILE), e mostra o\n"
           "andamento. Usuário, empresa e unidade são os da instalação (o usuário: o seu\n"
           "administrador), salvo se informados.\n"
           "Com uma PASTA, grava o arquivo de parâmetros dos importadores (UTLLRECE):\n"
           "o título da instalação e a pasta de importação. Com --params, o programa\n"
           "recebe uma cópia do arquivo dado. O relatório vai para um arquivo temporário,\n"
           "ou para --print (\":LP:\" imprime).\n"
           "Saída 0: execução sem falha; 3: execução que deixou de fora documentos ou itens\n"
           "(02146, cada um nomeado no relatório); 1: falha; 2: uso incorreto.\n";
}

struct Options {
    std::string user, company, unit, print, params, program, folder;
    bool company_given = false, unit_given = false, user_given = false;
};

// The installation's user, for a run started without --user: its
// administrator, the first user of priority 0 in the user register (ADMIN
// in a new installation). Empty when the register holds none.
std::string installation_user(CliSession& s) {
    Text<15> user;
    const db::DbContext ctx{s.type().view(), s.env_id(), s.conn_id()};
    if (!db::read_one(ctx,
                      "SELECT AMATR_MATRICULA FROM GRLAMATR WHERE AMATR_PRIORIDADE = '0' ORDER BY AMATR_MATRICULA",
                      {db::text(user)}))
        return {};
    return latin1_to_utf8(user.trimmed());
}

std::string message_text(std::string_view code) {
    Num<5> number;
    number.set(Decimal(std::atoi(std::string(code).c_str())));
    Text<62> text;
    if (Registry::instance().known(routines::STDR0029)) call(routines::STDR0029, number, text);
    return latin1_to_utf8(text.trimmed());
}

// The options and the program (and folder) of the command line; the exit
// code when the command ends here (help, or wrong use).
std::optional<int> read_options(int argc, const char* const* argv, Options& o, std::ostream& out,
                                std::ostream& err) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            usage(out);
            return 0;
        }
        if (i + 1 >= args.size()) {
            usage(err);
            return 2;
        }
        const std::string& v = args[++i];
        if (a == "--conn") setenv("ERP_CONNECTION_FILE", v.c_str(), 1);
        else if (a == "--user") o.user = v, o.user_given = true;
        else if (a == "--company") o.company = v, o.company_given = true;
        else if (a == "--unit") o.unit = v, o.unit_given = true;
        else if (a == "--print") o.print = v;
        else if (a == "--params") o.params = v;
        else {
            usage(err);
            return 2;
        }
    }
    if (i == args.size() || args.size() - i > 2 || (!o.params.empty() && args.size() - i == 2)) {
        usage(err);
        return 2;
    }
    o.program = args[i];
    if (i + 1 < args.size()) o.folder = args[i + 1];
    return std::nullopt;
}

// An argument longer than the field of the batch list or of the parameter
// record that takes it is refused before the run starts: a cut path would
// name another file or folder, a cut code another company. The folder is
// taken as the absolute path the record keeps. False after saying which.
bool arguments_fit(const Options& o, std::ostream& err) {
    std::error_code ec;
    const std::string folder = o.folder.empty() ? std::string() : std::filesystem::absolute(o.folder, ec).string();
    struct Field {
        const char* name;
        const std::string& value;
        std::size_t width;
    };
    const Field fields[] = {
        {"--user", o.user, 15},    {"--company", o.company, 2}, {"--unit", o.unit, 8},
        {"--print", o.print, 256}, {"PASTA", folder, 256},
    };
    for (const Field& f : fields) {
        const std::size_t length = utf8_to_latin1(f.value).size();
        if (length <= f.width) continue;
        err << "erp-batch: " << f.name << " tem " << length << " caracteres; o campo que o recebe tem "
            << f.width << ": nada foi executado\n";
        return false;
    }
    return true;
}

// A print path or parameter file that is not a regular file (a FIFO would
// hold the run for good, a device swallow the report) is refused before
// the run starts. False after naming it.
bool paths_usable(const Options& o, std::ostream& err) {
    const std::pair<const char*, const std::string&> paths[] = {{"--print", o.print}, {"--params", o.params}};
    for (const auto& [name, path] : paths) {
        if (path.empty() || path == ":LP:") continue;
        if (const std::string cause = files::not_a_file_cause(path); !cause.empty()) {
            err << "erp-batch: " << name << ": " << cause << ": nada foi executado\n";
            return false;
        }
    }
    return true;
}

// The run-parameter file's record: a copy of --params, or the importers'
// record (heading and import folder) for a folder. False when the copy
// failed (the file is deleted and the cause shown).
bool fill_parameters(const Options& o, const std::string& parameter_path, const Text<80>& heading,
                     std::ostream& err) {
    if (!o.params.empty()) {
        // The record is copied into the file made for the user alone,
        // through the file layer (no link followed, its mode kept).
        // Read through the file layer too: only a regular file, opened
        // without waiting.
        std::string bytes;
        files::ByteStream in;
        const auto size = files::regular_file_size(o.params);
        bool read = size && in.open(o.params, files::Access::read) == files::kByteOk;
        if (read && *size > 0) {
            bytes.resize(*size);
            read = in.read(0, std::span<char>(bytes.data(), bytes.size())) == files::kByteOk;
        }
        in.close();
        if (!read) {
            const std::string cause = files::take_failure_cause();
            err << "erp-batch: não foi possível ler " << o.params << (cause.empty() ? "" : ": " + cause) << '\n';
            files::delete_file(parameter_path);
            return false;
        }
        files::ByteStream copy;
        bool copied = copy.create(parameter_path, files::Access::write) == files::kByteOk &&
                      (bytes.empty() || copy.write(0, std::span<const char>(bytes.data(), bytes.size())) ==
                                            files::kByteOk);
        copied = copy.close() == files::kByteOk && copied;
        if (!copied) {
            const std::string cause = files::take_failure_cause();
            err << "erp-batch: não foi possível copiar " << o.params << (cause.empty() ? "" : ": " + cause) << '\n';
            files::delete_file(parameter_path);
            return false;
        }
    } else if (!o.folder.empty()) {
        std::error_code ec;
        const std::string folder = std::filesystem::absolute(o.folder, ec).string();
        Text<256> folder_field(utf8_to_latin1(folder));  // fits: arguments_fit
        files::write_parameter_file(parameter_path, std::string(heading.view()) + std::string(folder_field.view()));
    }
    return true;
}

// The run's answer on `out`: its code and message, what it left out and
// where its report is; the exit code it gives.
int report_outcome(std::ostream& out, const std::string& id, const Text<256>& print,
                   const std::string& report_failure, Num<5>& code) {
    // The report's line is settled first: a program that names a report
    // it did not write has failed, and its code line says so.
    const std::string print_path = files::native_path(print.view());
    std::string report_line;
    if (!report_failure.empty()) {
        report_line = "Relatório não gravado: " + report_failure;
    } else if (print.trimmed().empty()) {
        report_line = "Sem relatório";
    } else if (print_path != ":LP:" && !files::regular_file_size(print_path)) {
        report_line = "Relatório não gravado: " + latin1_to_utf8(print.trimmed()) + " não existe";
        if (succeeded(code) || pgms::answered_left_out(code.view())) code.set(Decimal(messages::kReadFailed));
    } else {
        report_line = "Relatório: " + latin1_to_utf8(print.trimmed());
    }
    out << id << ": " << code.view();
    if (!succeeded(code)) out << ' ' << message_text(code.view());
    out << '\n';
    if (const std::size_t left_out = pgms::batch_left_out_count(); left_out > 0)
        out << "Não incluídos: " << left_out << '\n';
    out << report_line << '\n';
    // 3: the run went well but left out what its report names.
    if (succeeded(code)) return 0;
    return pgms::answered_left_out(code.view()) ? 3 : 1;
}

}  // namespace

int batch_main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Options o;
    if (const std::optional<int> done = read_options(argc, argv, o, out, err)) return *done;
    const std::string path = find_program(o.program);
    if (path.empty()) {
        err << "erp-batch: programa não registrado (ou em mais de uma pasta): " << o.program << '\n';
        return 2;
    }
    const auto widths = Registry::instance().declared_parameters(path);
    const auto batch = pgms::BatchListParams::list();
    if (!std::equal(widths.begin(), widths.end(), batch.begin(), batch.end())) {
        err << "erp-batch: " << path << " não é um programa batch (lista de dez itens)\n";
        return 2;
    }
    const std::string id = path.substr(path.rfind('\\') + 1, 8);
    if (!arguments_fit(o, err)) return 2;
    if (!paths_usable(o, err)) return 1;

    CliSession s("erp-batch");
    if (!s.open(err)) return 1;
    // Tables that grew or shrank since their statistics were taken (rows
    // typed in many small sessions, a copy) are analysed before the run
    // plans its reads.
    db::refresh_statistics(s.conn_id());

    // The installation's heading text, company and unit.
    Text<80> heading;
    InstallationText installation;
    Num<5> result;
    call(routines::CHK00108, heading, installation, result, s.type(), s.env(), s.conn());
    Text<2> company(o.company_given ? utf8_to_latin1(o.company) : installation.company.str());
    Text<8> unit(o.unit_given ? utf8_to_latin1(o.unit) : installation.unit.str());
    if (!o.user_given) o.user = installation_user(s);
    if (o.user.empty()) {
        err << "erp-batch: o cadastro de usuários não tem administrador (prioridade 0): informe --user\n";
        return 2;
    }
    Text<15> user(utf8_to_latin1(o.user));

    // The run-parameter file and the print path, as STDR0007 makes them.
    const auto temp_file = [&](std::string_view base) {
        Text<1> kind("N");
        Text<8> caller("ERPBATCH"), name(base);
        Text<256> file;
        call(routines::STDR0039, kind, caller, name, file, s.type(), s.env(), s.conn());
        return file;
    };
    Text<256> parameters = temp_file("PARAM");
    if (parameters.trimmed().empty()) {
        const std::string cause = files::take_failure_cause();
        err << "erp-batch: não foi possível criar o arquivo de parâmetros" << (cause.empty() ? "" : ": " + cause)
            << '\n';
        return 1;
    }
    const std::string parameter_path = files::native_path(parameters.view());
    if (!fill_parameters(o, parameter_path, heading, err)) return 1;
    Text<256> print;
    if (!o.print.empty()) print.set(utf8_to_latin1(o.print));
    else print = temp_file("REL");

    pgms::batch_progress_observer() = [&err](const pgms::BatchProgress& p) {
        // A run that streams its rows does not know their number: the
        // count alone, never "/0".
        err << p.program << ' ' << p.done;
        if (p.total) err << '/' << p.total;
        if (!p.item.empty()) err << ' ' << latin1_to_utf8(p.item);
        err << '\n';
    };
    std::string report_failure;
    pgms::batch_report_observer() = [&report_failure](std::string_view, std::string_view why) {
        report_failure = why;
    };
    const auto stop_observing = [] {
        pgms::batch_progress_observer() = nullptr;
        pgms::batch_report_observer() = nullptr;
    };
    // The parameter file is this runner's copy: a run that ended before
    // deleting it leaves nothing behind.
    const auto drop_parameters = [&] {
        if (files::regular_file_size(parameter_path)) files::delete_file(parameter_path);
    };
    Text<8> kind("C");
    Num<5> code;
    pgms::batch_left_out_count() = 0;
    try {
        call(path, kind, print, parameters, code, user, company, unit, s.type(), s.env(), s.conn());
    } catch (const CallError& e) {
        // A routine the program calls is not registered here, or its
        // arguments do not fit: the run stopped part way.
        stop_observing();
        drop_parameters();
        err << "erp-batch: " << id << " interrompido: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        stop_observing();
        drop_parameters();
        err << "erp-batch: " << id << " interrompido: " << e.what() << '\n';
        return 1;
    }
    stop_observing();
    drop_parameters();

    return report_outcome(out, id, print, report_failure, code);
}

}  // namespace erp::apps
