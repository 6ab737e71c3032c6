// CHK00196 purchasing mail sender: (1) purpose text 1 ("6" price-collection
// letter, "7" purchase order); (2) document type text 1; (3) document
// number digits 10; (4) partner type text 1; (5) partner code digits 5;
// (6) buyer text 2; (7)-(10) option bytes; (11) e-mail text 80 (the
// subject); (12) reserved text 44; (13) option byte; (14) option text 3;
// (15) body file path text 256 (blank: an empty body); (16) RESULT-CODE;
// then company, unit, database type and the two handles.
//
// The recipients are the partner's purpose group of e-mail addresses
// (CHK00197 "3": "CARTA-COLETA%" for "6", "ORDEM-COMPRA%" for "7"); an
// address holding a blank or a control character, or not exactly one "@",
// is left out; none left gives 163 and nothing is written.
//
// The message is one file in the outbox ($ERP_MAIL_OUTBOX, else var/mail;
// the folder made for the user alone, the files readable by the user
// alone), written under a temporary name and then given its own: headers
// From ($ERP_MAIL_FROM), To (every recipient), Date, Subject (the e-mail
// text trimmed, its control characters made blanks so that it can add no
// header line; RFC 2047 encoded when not ASCII), MIME text/plain ("6") or
// text/html ("7") in ISO-8859-1, 8bit; a blank line; the body file's bytes
// as they are. The body file is then removed: the sender owns it.
//
// Each message is queued as a row of SUPAOCEM (state "P"). With a mail
// command in $ERP_MAIL_COMMAND (split as the printer command, started
// without a shell, the message on its standard input) the message is sent
// at once: exit status 0 makes the row "E" and the answer "00000"; a
// command that cannot start or exits otherwise makes it "F", keeps the
// message and answers 1890. Without a command the row waits ("P") for the
// installation to send the outbox, and the answer is "00000". A body that
// cannot be read, an outbox that cannot be written or a queue row that
// cannot be stored answers 2016 and sends nothing.
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "messages/0100.hpp"
#include "messages/1800.hpp"
#include "messages/2000.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00196.hpp"
#include "routines/CHK/CHK00197.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/print_file.hpp"
#include "runtime/files/process.hpp"

namespace erp::chk::chk00196_local {

using routine_kit::trimmed;
using routine_kit::set_result;
using routine_kit::context;

namespace {

bool usable_address(std::string_view a) {
    if (a.empty()) return false;
    std::size_t at = 0;
    for (const char ch : a) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return false;
        at += c == '@';
    }
    return at == 1 && a.front() != '@' && a.back() != '@';
}

std::string base64(std::string_view in) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
    }
    if (i < in.size()) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < in.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// The subject as one header value: controls become blanks, the ends are
// trimmed, and a text that is not ASCII is one encoded word.
std::string subject_header(std::string_view latin1) {
    std::string s;
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        s += c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) ? ' ' : ch;
    }
    const std::size_t b = s.find_first_not_of(' ');
    s = b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80) return "=?ISO-8859-1?B?" + base64(s) + "?=";
    return s;
}

std::string env_or(const char* name, std::string_view fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string(fallback);
}

std::string now_stamp(const char* format) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    const std::size_t n = std::strftime(buf, sizeof buf, format, &tm);
    return std::string(buf, n);
}

// The bytes of a regular file reached by no link; nothing when unreadable.
std::optional<std::string> file_contents(const std::string& path) {
    if (files::refused_link(path)) return std::nullopt;
    const auto size = files::regular_file_size(path);
    if (!size) return std::nullopt;
    files::ByteStream f;
    if (f.open(path, files::Access::read) != files::kByteOk) return std::nullopt;
    std::string bytes(*size, '\0');
    const int rc = bytes.empty() ? files::kByteOk : f.read(0, std::span<char>(bytes.data(), bytes.size()));
    f.close();
    if (rc != files::kByteOk) return std::nullopt;
    return bytes;
}

// Writes the message into the outbox under a temporary name, then gives it
// its own; the final path, or nothing when it could not be written.
std::optional<std::string> store_message(const std::string& message, const std::string& name) {
    const std::string dir = env_or("ERP_MAIL_OUTBOX", "var/mail");
    if (files::refused_link(dir)) return std::nullopt;
    if (!files::is_folder(dir)) {
        const std::size_t slash = dir.find_last_of('/');
        if (slash != std::string::npos && slash > 0) files::make_folder(dir.substr(0, slash));
        if (!files::make_folder(dir)) return std::nullopt;
        ::chmod(dir.c_str(), 0700);
    }
    std::string tmpl = dir + "/." + name + "-XXXXXX";
    const int fd = ::mkstemp(tmpl.data());  // made for the user alone
    if (fd < 0) return std::nullopt;
    ::close(fd);
    files::ByteStream f;
    bool ok = f.open(tmpl, files::Access::write) == files::kByteOk &&
              f.write(0, std::span<const char>(message.data(), message.size())) == files::kByteOk;
    ok = f.close() == files::kByteOk && ok;
    const std::string final_path = dir + "/" + name + tmpl.substr(tmpl.size() - 7) + ".eml";
    if (!ok || files::rename_file(tmpl, final_path) != files::kByteOk) {
        files::delete_file(tmpl);
        return std::nullopt;
    }
    return final_path;
}

class CHK00196 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 1, 5, 2, 1, 1, 1, 1, 80, 44, 1, 3, 256, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        const ArgView& result = a[15];
        set_result(result, 0);
        const char purpose = a[0].data[0];
        // Recipients: the partner's purpose group.
        Text<1> code("3");
        Text<20> pattern(purpose == '7' ? "ORDEM-COMPRA%" : "CARTA-COLETA%");
        Text<50> first;
        Text<500> group;
        Num<5> found;
        call(routines::CHK00197, code, a[3], a[4], pattern, first, group, found, a[16], a[17], a[18], a[19],
             a[20]);
        std::vector<std::string> to;
        for (std::size_t at = 0; succeeded(found) && at + 50 <= sizeof group; at += 50) {
            const std::string_view slot = trimmed(std::string_view(group.b + at, 50));
            if (usable_address(slot)) to.emplace_back(slot);
        }
        if (to.empty()) {
            set_result(result, messages::kCompanyWithoutMailCode);
            return 0;
        }

        const std::string body_path = files::native_path(a[14].str());
        std::string body;
        if (!body_path.empty()) {
            auto bytes = file_contents(body_path);
            if (!bytes) {
                set_result(result, messages::kMailListNotMade);
                return 0;
            }
            body = std::move(*bytes);
        }

        std::string recipients;
        for (const std::string& r : to) recipients += (recipients.empty() ? "" : ", ") + r;
        std::string message;
        message += "From: " + env_or("ERP_MAIL_FROM", "erp@localhost") + "\n";
        message += "To: " + recipients + "\n";
        message += "Date: " + now_stamp("%a, %d %b %Y %H:%M:%S %z") + "\n";
        message += "Subject: " + subject_header(a[10].str()) + "\n";
        message += "MIME-Version: 1.0\n";
        message += std::string("Content-Type: text/") + (purpose == '7' ? "html" : "plain") + "; charset=ISO-8859-1\n";
        message += "Content-Transfer-Encoding: 8bit\n\n";
        message += body;

        const std::string name = std::string(1, purpose == '7' ? '7' : '6') + "-" +
                                 std::string(a[2].str()) + "-" + std::string(a[3].str()) + std::string(a[4].str());
        const auto stored = store_message(message, files::native_path(name));
        if (!stored) {
            set_result(result, messages::kMailListNotMade);
            return 0;
        }
        if (!body_path.empty()) files::delete_file(body_path);

        const auto ctx = context(a[18], a[19], a[20]);
        const std::string stamp = now_stamp("%Y%m%d%H%M%S");
        const std::string options = std::string(a[6].str()) + std::string(a[7].str()) + std::string(a[8].str()) +
                                    std::string(a[9].str()) + std::string(a[12].str()) + std::string(a[13].str());
        std::string list;
        for (const std::string& r : to) list += (list.empty() ? "" : ",") + r;
        try {
            db::SqlBuilder sql;
            sql << "INSERT INTO SUPAOCEM (AOCEM_EMPRESA, AOCEM_UNIDADE, AOCEM_EVENTO, AOCEM_TIPO_OC, AOCEM_OC, "
                   "AOCEM_NUM_NRM, AOCEM_ITEM, AOCEM_COMPRADOR, AOCEM_FINALIDADE, AOCEM_DOCUMENTO, AOCEM_TIPO_EMPR, "
                   "AOCEM_COD_EMPR, AOCEM_OPCOES, AOCEM_DESTINOS, AOCEM_ASSUNTO, AOCEM_ARQUIVO, AOCEM_SITUACAO, "
                   "AOCEM_SAIDA, AOCEM_HORA) VALUES (";
            sql.text(a[16].str()) << ", ";
            sql.text(a[17].str()) << ", ";
            sql.text(a[0].str()) << ", ";
            sql.text(a[1].str()) << ", ";
            sql.digits(a[2].str()) << ", '0000000000', ' ', ";
            sql.text(a[5].str()) << ", ";
            sql.text(a[0].str()) << ", ";
            sql.digits(a[2].str()) << ", ";
            sql.text(a[3].str()) << ", ";
            sql.digits(a[4].str()) << ", ";
            sql.text(options) << ", ";
            sql.text(list) << ", ";
            sql.text(a[10].str()) << ", ";
            sql.text(utf8_to_latin1(*stored)) << ", 'P', '   ', ";
            sql.text(stamp) << ")";
            db::StatementRunner insert(ctx);
            insert.run(sql);
            if (insert.failed()) {
                files::delete_file(*stored);
                set_result(result, messages::kMailListNotMade);
                return 0;
            }
        } catch (const db::SqlValueError&) {
            files::delete_file(*stored);
            set_result(result, messages::kMailListNotMade);
            return 0;
        }

        const std::vector<std::string> command = files::split_command(env_or("ERP_MAIL_COMMAND", ""));
        if (command.empty()) return 0;  // waits in the outbox
        const std::optional<int> exit = files::run_program(command, stored->c_str());
        const bool sent = exit && *exit == 0;
        std::string status = exit ? std::to_string(std::min(*exit, 999)) : "   ";
        status.insert(0, 3 - std::min<std::size_t>(3, status.size()), exit ? '0' : ' ');
        db::SqlBuilder update;
        update << "UPDATE SUPAOCEM SET AOCEM_SITUACAO = ";
        update.text(std::string_view(sent ? "E" : "F")) << ", AOCEM_SAIDA = ";
        update.text(status) << " WHERE AOCEM_ARQUIVO = ";
        update.text(utf8_to_latin1(*stored));
        db::StatementRunner(ctx).run(update);
        if (!sent) set_result(result, messages::kMailNotSentToAll);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00196, routines::CHK00196);

}  // namespace
}  // namespace erp::chk::chk00196_local
