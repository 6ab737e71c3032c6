// The invoice proof print SLSI0007 on 1,000 invoices of 20 lines each, on
// SQLite, against the same selection run bare through the reader form
// (db::Query, its 76 columns bound, every row fetched) in the same run.
// The print (selection, the routines it calls per invoice, the page frame,
// the print file) may take at most 1.5 times the bare selection.
//
//   ProofPrint/Print      the whole run of SLSI0007 into a print file
//   ProofPrint/Bare       the selection alone, fetched row by row
//
// The "invoices_per_second" counter is the figure in the README.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "pgms/SLS/SLSI0007.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"

namespace {

namespace fs = std::filesystem;
using namespace erp;

constexpr int kInvoices = 1000;
constexpr int kLines = 20;

constexpr const char* kRegisters = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_INSC_MUN, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_FONE_CONT1) VALUES ('C', '00001', '012345678000190', '00000000000', 'J', 'METALURGICA BOA VISTA LTDA                             ', 'BOA VISTA           ', '123456789012   ', '98765          ', 'AVENIDA DAS INDUSTRIAS                  ', 1500, 'GALPAO 3  ', 'DISTRITO INDUSTRIAL           ', 13087000, 'CAMPINAS                      ', 'SP', '(19) 3232-1000      ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV) VALUES ('R', '00009', '000000000000000', '12345678909', 'F', 'JOAO REPRESENTACOES                                    ', 'JOAO REPRES         ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO) VALUES ('T', '00055', '098765432000155', '00000000000', 'J', 'TRANSPORTES RAPIDO SUL LTDA                            ', 'RAPIDO SUL          ', '555666777888   ', 'RODOVIA BR 116                          ', 2000, 'KM 12     ', 'JARDIM ESPERANCA              ', 81000000, 'CURITIBA                      ', 'PR');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5101    ', 'VENDA DE PRODUCAO DO ESTABELECIMENTO                   ');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV) VALUES ('01', 'MATRIZ  ', '07', '30/60/90 DIAS       ');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF) VALUES ('01', 'CIF                 ', '0 ');
INSERT INTO GRLACTRN (ACTRN_CODIGO, ACTRN_ABREVIADA) VALUES ('01', 'RODOVIARIO          ');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COD_REDU) VALUES ('01', 'MATRIZ  ', '84829900       ', 'AB');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED) VALUES ('01', 'MATRIZ  ', '5101', '5101AA  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('ROL-6204        ', 'ROLAMENTO RIGIDO DE ESFERAS 6204                       ');
)SQL";

std::string invoice_sql(int n) {
    return fmt::format(
        "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
        "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_INSC_FAZENDA, ANFCD_DATA_CAD, "
        "ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_VIA_TRNS, ANFCD_TRANSP, ANFCD_REDESPACHO, "
        "ANFCD_OBS_TRNS, ANFCD_END_ENTR, ANFCD_END_COBR, ANFCD_PERC_SUF, ANFCD_TOT_NOTA, ANFCD_BASE_SUF, "
        "ANFCD_VALOR_SUF, ANFCD_REPRE) VALUES ('01', 'MATRIZ  ', 'S', '{:010}', 'C', '00001', '20261210', "
        "'5101    ', 'VND', '111222333444   ', '20261209', '20261211', '01', '07', '01', '00055', '00000', "
        "'ABC-1234SPCARGA FRAGIL                                 ', '00', '00', 0, 2625, 0, 0, '00009');\n",
        n);
}

std::string line_sql(int n, int line) {
    return fmt::format(
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PEDIDO, ANFLN_LINHA_PED, ANFLN_ENTRE_PED, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, "
        "ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_NBMSH, ANFLN_APLICACAO, ANFLN_AFM, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, "
        "ANFLN_PERC_ISS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA, "
        "ANFLN_BASE_ICMS, ANFLN_BASE_ISS, ANFLN_BASE_SUBST, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_ISS, "
        "ANFLN_VALOR_DSC, ANFLN_VALOR_DSPFIN, ANFLN_VALOR_SUBST, ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, "
        "ANFLN_VALOR_LINHA) VALUES ('01', 'MATRIZ  ', 'S', '{:010}', '{:02}', '0000004711', '01', '001', "
        "'ROL-6204        ', 'PC  ', '5101', '0', '00', '84829900       ', 'REVENDA        ', 'AFM-1          ', "
        "5, 18, 0, 10, 10, 12.5, 125, 'P', 125, 0, 0, 6.25, 22.5, 0, 0, 0, 0, 0, 0, 125);\n",
        n, line);
}

// The database file, made once per run and removed at the end: the tables
// of schema/, the registers, the invoices and their lines.
struct ProofDb {
    fs::path dir;
    db::Connection conn;
    char env[4] = {}, handle[4] = {};

    ProofDb() {
        dir = fs::temp_directory_path() / ("erp-proof-bench-" + std::to_string(getpid()));
        fs::create_directories(dir);
        const std::string path = (dir / "erp.db").string();
        db::Connection make = db::connect(db::ConnectionConfig{"Driver={SQLite3};Database=" + path + ";", "SYBASEANY", ""});
        if (!make.ok()) throw std::runtime_error(make.error);
        if (const std::string e = db::create_schema(make.conn); !e.empty()) throw std::runtime_error(e);
        db::disconnect(make.env, make.conn);

        std::string script = "BEGIN;\n";
        script += kRegisters;
        for (int n = 1; n <= kInvoices; ++n) {
            script += invoice_sql(n);
            for (int l = 1; l <= kLines; ++l) script += line_sql(n, l);
        }
        script += "COMMIT;\n";
        sqlite3* lite = nullptr;
        if (sqlite3_open(path.c_str(), &lite) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
        char* err = nullptr;
        if (sqlite3_exec(lite, script.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string e = err ? err : "sqlite3_exec";
            sqlite3_free(err);
            sqlite3_close(lite);
            throw std::runtime_error(e);
        }
        sqlite3_close(lite);

        conn = db::connect(db::ConnectionConfig{"Driver={SQLite3};Database=" + path + ";", "SYBASEANY", ""});
        if (!conn.ok()) throw std::runtime_error(conn.error);
        db::store_id(env, conn.env);
        db::store_id(handle, conn.conn);
    }
    ~ProofDb() {
        db::disconnect(conn.env, conn.conn);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    db::DbContext ctx() const { return {std::string_view("SYBASEANY      ", 15), conn.env, conn.conn}; }
};

ProofDb& proof_db() {
    static ProofDb db;
    return db;
}

sls::ProofParameters range() {
    sls::ProofParameters p;
    p.heading.set("INDUSTRIA DE TESTE S.A. - MATRIZ");
    p.all_types.set("N");
    p.type.set("S");
    p.first.set(fmt::format("{:010}", 1));
    p.last.set(fmt::format("{:010}", kInvoices));
    return p;
}

void per_invoice(benchmark::State& state) {
    state.counters["invoices_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kInvoices, benchmark::Counter::kIsRate);
}

void BM_ProofPrint_Print(benchmark::State& state) {
    ProofDb& db = proof_db();
    // The routines outside the print answer at once: the server clock, the
    // company check, the party's other addresses and the address line.
    ScopedFake clock("PGMS\\STDR0033.DLL", [](Args a) {
        text_store(a[0].bytes(), "202612131530000000");
        return 0;
    });
    ScopedFake company("PGMS\\CHK\\CHK00144.DLL", [](Args a) {
        text_store(a[10].bytes(), "00000");
        return 0;
    });
    ScopedFake addresses("PGMS\\CHK\\CHK00113.DLL", [](Args a) {
        text_store(a[15].bytes(), "00003");
        return 0;
    });
    ScopedFake address_line("PGMS\\CHK\\CHK00080.DLL", [](Args a) {
        text_store(a[2].bytes(), "AVENIDA DAS INDUSTRIAS, 1500 - CAMPINAS/SP");
        return 0;
    });
    const sls::ProofParameters p = range();
    const std::string record(reinterpret_cast<const char*>(&p), sizeof p);
    const std::string param_file = (db.dir / "VNDLNFCO").string();
    const std::string print_file = (db.dir / "VNDRNFIM").string();
    for (auto _ : state) {
        files::write_parameter_file(param_file, record);  // the run deletes it
        Text<256> print(print_file);
        Text<256> params(param_file);
        Num<5> result;
        Text<8> kind("C");
        Text<15> user("OPERADOR");
        Text<2> company_code("01");
        Text<8> unit("MATRIZ  ");
        Text<15> type("SYBASEANY      ");
        call("PGMS\\SLS\\SLSI0007.DLL", kind, print, params, result, user, company_code, unit, type, db.env,
             db.handle);
        if (result.value() != 0) state.SkipWithError("the print failed");
    }
    per_invoice(state);
}

void BM_ProofPrint_Bare(benchmark::State& state) {
    ProofDb& db = proof_db();
    const auto sql = sls::proof_selection(range(), "01", "MATRIZ  ");
    std::array<std::array<char, 64>, sls::kProofColumns> fields{};
    for (auto _ : state) {
        db::Query query(db.ctx());
        query.exec(*sql);
        for (auto& f : fields) query.bind(f);
        int rows = 0;
        while (query.fetch()) ++rows;
        query.close();
        if (rows != kInvoices * kLines) state.SkipWithError("rows missing");
    }
    per_invoice(state);
}

BENCHMARK(BM_ProofPrint_Print)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProofPrint_Bare)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
