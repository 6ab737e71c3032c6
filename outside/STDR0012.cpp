// STDR0012 connect: (1) connection code text 15; (2) connection details text
// 100; (3) USER-ID text 15; (4) typed password text 8; out: (5) database type
// text 15; (6) result code digits 5; (7) environment handle; (8) connection
// handle.
//
// Opens the connection named by the code in the connection file
// ($ERP_CONNECTION_FILE, see connection_file.hpp). The database credentials
// come from that file and its password source alone: the user id and the
// typed password are the application login, which the login program checks
// against the user register, and are not used here (nor is the details
// text). On success: "00000", the database type and both handles. On
// failure both handles are zero and the result is message 253 "Falta
// Arquivo de Conexão, Favor comunicar ao CPD" (no file, or no connection of
// that code) or 1406 "Falha na Conexão da Matrícula, Favor comunicar ao CPD"
// (the server refused); the reason goes to standard error.
#include <cstdio>
#include <cstdlib>

#include "messages/0200.hpp"
#include "messages/1400.hpp"
#include "outside/connection_file.hpp"
#include "outside/routine.hpp"
#include "routines/STDR/STDR0012.hpp"

namespace erp::outside {

class STDR0012 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<15, 100, 15, 8, 15, 5, 4, 4>::list(); }

    int run(Args args) override {
        db::store_id(args[6].bytes(), 0);
        db::store_id(args[7].bytes(), 0);
        const char* path = std::getenv("ERP_CONNECTION_FILE");
        db::ConnectionConfig config;
        std::string error = "ERP_CONNECTION_FILE não definida";
        if (!path || !*path || !read_connection(path, args[0].str(), config, error))
            return fail(args, messages::kNoConnectionFile, error);
        const db::Connection c = db::connect(config);
        if (!c.ok()) return fail(args, messages::kUserConnectionFailed, c.error);
        put(args[4], config.database_type);
        set_result(args[5], 0);
        db::store_id(args[6].bytes(), c.env);
        db::store_id(args[7].bytes(), c.conn);
        return 0;
    }

private:
    static int fail(Args args, int message, const std::string& reason) {
        std::fprintf(stderr, "STDR0012: %s\n", reason.c_str());
        set_result(args[5], message);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0012, routines::STDR0012);

}  // namespace erp::outside
