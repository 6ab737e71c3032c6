// The document detail readers CHK00160 (five observation lines of an
// invoice line) and CHK00112 (three import declarations, each with an
// amount through the numeric-text converter), each called 10,000 times on
// SQLite, against a bare ODBC loop (allocate, execute, bind, fetch, free)
// of the same statement text in the same run. The readers may cost at most
// 20% over the bare loop.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "routines/CHK/CHK00112.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/odbc.hpp"

namespace {

constexpr int kCalls = 10000;

constexpr const char* kObservations =
    "SELECT ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_EMPRESA = '01' AND "
    "ANFOB_UNIDADE = 'UNID01  ' AND ANFOB_TIPO_NOTA = 'S' AND ANFOB_NUM_NOTA = '0000000100' AND "
    "ANFOB_LINHA_NOTA = '01' ORDER BY ANFOB_LINHA_OBS";
constexpr const char* kDeclarations =
    "SELECT ANFDI_NUM_GUIA,ANFDI_TIPO_GUIA,ANFDI_DATA_GUIA,ANFDI_DATA_DESEMB,ANFDI_LOCAL_DESEMB,"
    "ANFDI_UF_DESEMB,ANFDI_VIA_TRANSP,ANFDI_VALOR_AFRMM,ANFDI_TIPO_IMPO,ANFDI_CNPJ_TERC,ANFDI_UF_TERC,"
    "ANFDI_TIPO_EXP,ANFDI_COD_EXP FROM VNDANFDI WHERE ANFDI_EMPRESA = '01' AND ANFDI_UNIDADE = "
    "'UNID01  ' AND ANFDI_TIPO_NOTA = 'S' AND ANFDI_NUM_NOTA = '0000000100' AND ANFDI_LINHA_NOTA = "
    "'01' ORDER BY ANFDI_NUM_GUIA";

struct DetailDb {
    std::string path;
    erp::db::Connection conn;

    DetailDb() {
        path = (std::filesystem::temp_directory_path() /
                ("erp-detail-bench-" + std::to_string(getpid()) + ".db"))
                   .string();
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
        const char* script = R"SQL(
CREATE TABLE VNDANFOB (ANFOB_EMPRESA CHAR(2), ANFOB_UNIDADE CHAR(8), ANFOB_TIPO_NOTA CHAR(1), ANFOB_NUM_NOTA CHAR(10), ANFOB_LINHA_NOTA CHAR(2), ANFOB_LINHA_OBS CHAR(2), ANFOB_DESCRICAO CHAR(55), PRIMARY KEY (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS));
CREATE TABLE VNDANFDI (ANFDI_EMPRESA CHAR(2), ANFDI_UNIDADE CHAR(8), ANFDI_TIPO_NOTA CHAR(1), ANFDI_NUM_NOTA CHAR(10), ANFDI_LINHA_NOTA CHAR(2), ANFDI_NUM_GUIA CHAR(15), ANFDI_TIPO_GUIA CHAR(1), ANFDI_DATA_GUIA CHAR(8), ANFDI_DATA_DESEMB CHAR(8), ANFDI_LOCAL_DESEMB CHAR(20), ANFDI_UF_DESEMB CHAR(2), ANFDI_VIA_TRANSP CHAR(2), ANFDI_VALOR_AFRMM DECIMAL(12,2), ANFDI_TIPO_IMPO CHAR(1), ANFDI_CNPJ_TERC CHAR(14), ANFDI_UF_TERC CHAR(2), ANFDI_TIPO_EXP CHAR(1), ANFDI_COD_EXP CHAR(5), PRIMARY KEY (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, ANFDI_NUM_NOTA, ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA));
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', '01', 'PRIMEIRA LINHA DE OBSERVACAO');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', '02', 'SEGUNDA LINHA DE OBSERVACAO');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', '03', 'TERCEIRA LINHA DE OBSERVACAO');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', '05', 'QUINTA LINHA DE OBSERVACAO');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', '07', 'SETIMA LINHA DE OBSERVACAO');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '02', '01', 'OUTRA LINHA DA NOTA');
INSERT INTO VNDANFDI VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', 'DI0001', '1', '20240305', '20240410', 'PORTO DE SANTOS', 'SP', '01', 1234.56, '2', '12345678000195', 'RJ', 'F', '00042');
INSERT INTO VNDANFDI VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', 'DI0002', '1', '20240306', '20240411', 'PORTO DE SANTOS', 'SP', '01', 20.00, '2', '12345678000195', 'RJ', 'F', '00042');
INSERT INTO VNDANFDI VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', 'DI0003', '1', '20240307', '20240412', 'PORTO DE ITAJAI', 'SC', '01', 7.25, '2', '12345678000195', 'SC', 'F', '00042');
)SQL";
        if (sqlite3_exec(db, script, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_close(db);
        conn = erp::db::connect(
            erp::db::ConnectionConfig{"Driver={SQLite3};Database=" + path + ";", "SYBASEANY", ""});
        if (!conn.ok()) throw std::runtime_error(conn.error);
    }
    ~DetailDb() {
        erp::db::disconnect(conn.env, conn.conn);
        std::filesystem::remove(path);
    }
};

DetailDb& detail_db() {
    static DetailDb db;
    return db;
}

// One reader call: its own parameters, then company, unit, database type and
// the two handles.
class Call {
public:
    Call(std::string_view path, std::vector<std::string> own) : path_(path), values_(std::move(own)) {
        values_.emplace_back("01");
        values_.emplace_back("UNID01  ");
        values_.emplace_back("SYBASEANY      ");
        const auto& c = detail_db().conn;
        values_.emplace_back(reinterpret_cast<const char*>(&c.env), 4);
        values_.emplace_back(reinterpret_cast<const char*>(&c.conn), 4);
        for (std::string& v : values_) views_.push_back(erp::ArgView{v.data(), v.size()});
    }
    int run() { return erp::Registry::instance().call(path_, erp::Args(views_.data(), views_.size())); }
    const std::string& p(std::size_t n) const { return values_[n - 1]; }

private:
    std::string_view path_;
    std::vector<std::string> values_;
    std::vector<erp::ArgView> views_;
};

void BM_CHK00160(benchmark::State& state) {
    Call call(erp::routines::CHK00160, {"1", "S", "0000000100", "01", "00", std::string(5445, ' ')});
    for (auto _ : state) {
        call.run();
        if (call.p(5) != "07") state.SkipWithError("wrong highest line");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CHK00160)->Iterations(kCalls)->Unit(benchmark::kMicrosecond);

void BM_CHK00112(benchmark::State& state) {
    Call call(erp::routines::CHK00112, {"1", "S", "0000000100", "01", "00", std::string(4550, ' ')});
    for (auto _ : state) {
        call.run();
        if (call.p(5) != "03") state.SkipWithError("wrong count");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CHK00112)->Iterations(kCalls)->Unit(benchmark::kMicrosecond);

// The bare loop: allocate, execute, bind every column as characters, fetch
// to the end, free.
template <std::size_t Columns>
void bare(benchmark::State& state, const char* sql, int expected_rows) {
    SQLHDBC dbc = erp::db::find_handle(detail_db().conn.conn, erp::db::HandleKind::Conn);
    std::array<std::array<char, 64>, Columns> row;
    std::array<SQLLEN, Columns> ind;
    for (auto _ : state) {
        SQLHSTMT st;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
        SQLExecDirect(st, (SQLCHAR*)sql, SQL_NTS);
        for (std::size_t c = 0; c < Columns; ++c)
            SQLBindCol(st, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR, row[c].data(), 64, &ind[c]);
        int rows = 0;
        while (SQLFetch(st) != SQL_NO_DATA) ++rows;
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        benchmark::DoNotOptimize(row);
        if (rows != expected_rows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BareOdbc_Observations(benchmark::State& state) { bare<2>(state, kObservations, 5); }
BENCHMARK(BM_BareOdbc_Observations)->Iterations(kCalls)->Unit(benchmark::kMicrosecond);

void BM_BareOdbc_Declarations(benchmark::State& state) { bare<13>(state, kDeclarations, 3); }
BENCHMARK(BM_BareOdbc_Declarations)->Iterations(kCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
