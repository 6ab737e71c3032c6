// The IN86 set TXBI0004 on SQLite: 10,000 issued invoices of ten lines each,
// with the issued- and service-invoice options (flags 3 and 5), against a
// bare ODBC loop (allocate, execute, bind every column, fetch, free) of the
// same two statements in the same process; the run may cost at most 1.5
// times the bare loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/sqlite_file.hpp"
#include "pgms/TXB/TXBI0004.hpp"
#include "routines/TXB/TXBI0004.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/files/line_file.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kInvoices = 10'000;

std::string in86_sql() {
    std::string sql = R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'VND', '55', '1');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_TIPO_PGTO) VALUES ('01', 'UNID01  ', '07', '1');
INSERT INTO GRLACETR (COND_ENTR_VENDA, IND_COND_ENTREGA, MODA_COND_ENTREGA) VALUES ('01', '1', '0');
INSERT INTO GRLACTRN (ACTRN_CODIGO, ACTRN_ABREVIADA) VALUES ('01', 'RODOVIARIO');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_ESTOQUE, ACOFI_RECU_IPI, ACOFI_RECU_ICMS) VALUES ('01', 'UNID01  ', '5102', '5102AA  ', 'S', 'S', 'S');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5102AA  ', 'VENDA DE PRODUCAO');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-6204        ', 'ROLAMENTO 6204', 'PC  ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_DT_ULT_ATUAL) VALUES ('C', '00042', '012345678000190', '00000000000', 'J', 'CLIENTE LTDA', 'SP', 'SAO PAULO', '01', 'RUA A', 10, 'CENTRO', 1234567, '20261101');
)SQL";
    for (int n = 1; n <= kInvoices; ++n) {
        char row[500];
        std::snprintf(row, sizeof row,
                      "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, "
                      "ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, "
                      "ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_VIA_TRNS, ANFCD_TRANSP, "
                      "ANFCD_FLAG_NOTA) VALUES ('01', 'UNID01  ', 'S', '%010d', 'C', '00042', '20261210', 'VND', "
                      "'1  ', '20261210', '01', '07', '01', '00000', 'I');\n",
                      n);
        sql += row;
    }
    // Ten lines an invoice: nine products and one service.
    sql +=
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, "
        "ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_PERC_ISS, ANFLN_QTD_IMP, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, "
        "ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_ISS, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_ISS, "
        "ANFLN_VALOR_DSC, ANFLN_VALOR_LINHA) "
        "SELECT ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, L.N, 'ROL-6204        ', 'PC  ', "
        "'5102', '0', '00', CASE WHEN L.N = '10' THEN 'S' ELSE 'P' END, 5, 18, 5, 10, 125.05, 1250.5, 1250.5, "
        "1250.5, 1250.5, 62.53, 225.09, 62.53, 12.5, 1300.53 FROM VNDANFCD, (SELECT '01' AS N UNION ALL SELECT '02' "
        "UNION ALL SELECT '03' UNION ALL SELECT '04' UNION ALL SELECT '05' UNION ALL SELECT '06' UNION ALL SELECT "
        "'07' UNION ALL SELECT '08' UNION ALL SELECT '09' UNION ALL SELECT '10') L;\n";
    return sql;
}

struct In86Db : erp::bench::SqliteFile {
    In86Db() : SqliteFile("erp-txbi0004-bench", in86_sql()) {}

    erp::txb::In86Parameters parameters() const {
        erp::txb::In86Parameters p;
        p.heading.set("BENCH");
        p.period_flag.set("1");
        p.date_from.set("01122026");
        p.date_to.set("31122026");
        p.flags.set("0010100000000");
        p.folder.set((dir / "in86").string() + "/");
        return p;
    }

    std::string run() {
        fs::create_directories(dir / "in86");
        const erp::txb::In86Parameters p = parameters();
        const fs::path file = dir / "LVFLIN86";
        erp::files::write_parameter_file(file.string(), std::string(reinterpret_cast<const char*>(&p), sizeof p));
        return run_batch(erp::routines::TXBI0004, {"01", "UNID01  ", "BENCH"}, (dir / "LVFRIN86").string(),
                         file.string())
            .str();
    }
};

In86Db& in86_db() {
    static In86Db db;
    return db;
}

void BM_TXBI0004_IssuedAndServiceInvoices(benchmark::State& state) {
    In86Db& db = in86_db();
    for (auto _ : state) {
        if (db.run() != "00000") state.SkipWithError("the run failed");
    }
    state.SetItemsProcessed(state.iterations() * kInvoices);
}
BENCHMARK(BM_TXBI0004_IssuedAndServiceInvoices)->Iterations(3)->Unit(benchmark::kMillisecond);

// The two statements run bare: every column bound as text, every row
// fetched.
void BM_TXBI0004_BareOdbc(benchmark::State& state) {
    In86Db& db = in86_db();
    const erp::txb::In86Parameters p = db.parameters();
    const std::string texts[] = {erp::txb::issued_invoice_query(p, "01", "UNID01  ").str(),
                                 erp::txb::service_invoice_query(p, "01", "UNID01  ").str()};
    const std::size_t columns[] = {69, 35};
    SQLHDBC dbc = erp::db::find_handle(db.conn.conn, erp::db::HandleKind::Conn);
    for (auto _ : state) {
        for (std::size_t q = 0; q < 2; ++q) {
            std::vector<std::vector<char>> buffers(columns[q], std::vector<char>(65));
            std::vector<SQLLEN> lengths(columns[q]);
            SQLHSTMT stmt = nullptr;
            SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
            SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(texts[q].c_str())), SQL_NTS);
            for (std::size_t i = 0; i < buffers.size(); ++i)
                SQLBindCol(stmt, static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR, buffers[i].data(), 65, &lengths[i]);
            std::size_t rows = 0;
            while (SQL_SUCCEEDED(SQLFetch(stmt))) ++rows;
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
            if (rows != kInvoices * 10) state.SkipWithError("wrong row count");
        }
    }
    state.SetItemsProcessed(state.iterations() * kInvoices);
}
BENCHMARK(BM_TXBI0004_BareOdbc)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
