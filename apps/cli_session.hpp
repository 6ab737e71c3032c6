// The session of a command-line tool (erp-run, erp-batch): opened from the
// connection file through the connect routine and closed through the
// disconnect routine when the object ends.
#pragma once

#include <ostream>
#include <string_view>

#include "pgms/common/result_code.hpp"
#include "routines/STDR/STDR0012.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/fields/field.hpp"

namespace erp::apps {

class CliSession {
public:
    // `tool` names the command in the message of a refused connection.
    explicit CliSession(std::string_view tool) : tool_(tool) {}
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    bool open(std::ostream& err) {
        Text<15> code, user;
        Text<100> details;
        Text<8> password;
        Num<5> result;
        call(routines::STDR0012, code, details, user, password, type_, result, env_, conn_);
        if (!succeeded(result)) {
            err << tool_ << ": a conexão falhou (mensagem " << result.view() << ")\n";
            return false;
        }
        // Tables never analysed make every read slow: said once, as the
        // session opens.
        if (const std::string note = db::missing_statistics_note(conn_id()); !note.empty())
            err << tool_ << ": " << note << '\n';
        return true;
    }
    ~CliSession() {
        if (conn_id()) call(routines::STDR0021, env_, conn_);
    }
    Text<15>& type() { return type_; }
    Bin4& env() { return env_; }
    Bin4& conn() { return conn_; }
    db::Id env_id() const { return db::load_id(env_.bytes()); }
    db::Id conn_id() const { return db::load_id(conn_.bytes()); }

private:
    std::string_view tool_;
    Text<15> type_;
    Bin4 env_, conn_;
};

}  // namespace erp::apps
