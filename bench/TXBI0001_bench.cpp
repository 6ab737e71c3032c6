// The fiscal file TXBI0001 on SQLite with block C of 10,000 booked issued
// invoices of ten lines each (models 01 and 55 alternating, 500 customers,
// 2,000 items): the whole run from the parameter file to the renamed text
// file, against a bare ODBC loop (allocate, execute, bind, fetch all, free)
// in the same process over the issued-invoice scan statement and the reader
// statements the run issues, listed in `reader_statements`: per invoice
// CHK00160's observations (line "ZZ"; not for model 65), CHK00183's
// referenced documents, CHK00170's adjustment rows and, for model 01,
// CHK00162's billing; per line of model 01 CHK00160's line observations;
// once per item of a model 01 line CHK00043's bar code; once a run
// CHK00084's rates and CHK00171's benefit code (the run keeps their answers).
// The run may cost at most 1.5 times the loop. The tenth line of each
// invoice carries no IPI: block E keeps one IPI entry per line, in a table
// of 99,999 that 100,000 lines would fill (the run would stop with 00597).
// TXBI0001_Grown/N/B: the whole run on N invoices of five lines (1,000 and
// 10,000) on a database grown as a company's, on SQLite (B 0) and
// PostgreSQL (B 1); it may grow at most 11 times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "bench/sqlite_file.hpp"
#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "routines/TXB.hpp"
#include "runtime/files/line_file.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kInvoices = 10'000, kLines = 10;

// The registers: the company (in Sao Paulo, with its revenue code), types,
// series, fiscal codes, 500 customers and 2,000 items.
std::string block_c_registers() {
    return R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'V01', '01', '1'), ('01', 'UNID01  ', 'V55', '55', '1');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('1  ', '001', '1  ', 'SERIE 1');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_TIPO_PGTO) VALUES ('01', 'UNID01  ', '07', '1');
INSERT INTO GRLACETR (COND_ENTR_VENDA, IND_COND_ENTREGA, MODA_COND_ENTREGA) VALUES ('01', '1', '0');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED, ACOFI_NAT_OPER_RED, ACOFI_LIVROS, ACOFI_ESTOQUE, ACOFI_RECU_IPI, ACOFI_RECU_ICMS) VALUES ('01', 'UNID01  ', '5102', 'Venda de mercadoria', '5102', 'S', 'S', 'S', 'S');
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS, COD_PAIS_IBGE) VALUES ('BR', 'BRASIL', '01058');
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE) VALUES ('SP', 'CAMPINAS', '3509502');
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('PC  ', 'PECA', 'PC');
INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('BENCH', 'E', '00001', '01', 'UNID01  ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_PAIS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_RUA_AV, AEMPR_BAIRRO_DIST) VALUES ('E', '00001', 'EMPRESA BENCH', 'J', '011222333000181', 'BR', 'SP', 'CAMPINAS', 'RUA B', 'CENTRO');
INSERT INTO LVFARECE (ARECE_UF, ARECE_IMPOSTO, ARECE_COD_OR, ARECE_COD_REC, ARECE_DIA_VENC) VALUES ('SP', 'C', '000', '0462', '20');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COM_FCP) VALUES ('01', 'UNID01  ', '8482.10.10     ', 'N');
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 500)
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_PAIS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_RUA_AV, AEMPR_BAIRRO_DIST)
SELECT 'C', SUBSTR(CAST(100000 + I AS CHAR(6)), 2, 5), 'CLIENTE', 'J', SUBSTR(CAST(1011222333000100 + I AS CHAR(16)), 2, 15), 'BR', 'SP', 'CAMPINAS', 'RUA A', 'CENTRO' FROM N;
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000)
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) SELECT 'IT' || SUBSTR(CAST(1000000 + I AS CHAR(7)), 2, 6) || '        ', 'ITEM', 'PC  ' FROM N;
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) SELECT '01', 'UNID01  ', AITCD_COD_ITEM, '31101001   ' FROM ENGAITCD;
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) SELECT '01', 'UNID01  ', AITCD_COD_ITEM, '00', '8482.10.10     ' FROM ENGAITCD;
)SQL";
}

// Issued invoices `from` to `to`, booked, of `lines` lines each (models 01
// and 55 alternating; the tenth line without IPI).
std::string block_c_invoices(int from, int to, int lines) {
    return R"SQL(
WITH RECURSIVE N(I) AS (SELECT )SQL" + std::to_string(from) + " UNION ALL SELECT I + 1 FROM N WHERE I < " +
           std::to_string(to) + R"SQL()
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_TIPO_NF, ANFCD_SERIE_NF, ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_FLAG_NOTA, ANFCD_FLAG_RSCD, ANFCD_STS_NFE, ANFCD_UF, ANFCD_TOT_NOTA)
SELECT '01', 'UNID01  ', 'S', SUBSTR(CAST(10000000000 + I AS CHAR(11)), 2, 10), 'C', SUBSTR(CAST(100001 + I % 500 AS CHAR(6)), 2, 5), '20261210', CASE WHEN I % 2 = 0 THEN 'V55' ELSE 'V01' END, 'NFE', '1  ', '20261210', '01', '07', 'I', 'S', 'P', 'SP', 13005.30 FROM N;
WITH RECURSIVE L(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM L WHERE J < )SQL" + std::to_string(lines) + R"SQL()
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CST_IPI, ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_NBMSH, ANFLN_TIPO_LINHA, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_PERC_PIS, ANFLN_PERC_COFINS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_PIS, ANFLN_BASE_COFINS, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_PIS, ANFLN_VALOR_COFINS, ANFLN_VALOR_LINHA)
SELECT ANFCD_EMPRESA, ANFCD_UNIDADE, 'S', ANFCD_NUM_NOTA, SUBSTR(CAST(100 + J AS CHAR(3)), 2, 2), 'IT' || SUBSTR(CAST(1000001 + (CAST(ANFCD_NUM_NOTA AS INTEGER) * 10 + J) % 2000 AS CHAR(7)), 2, 6) || '        ', 'PC  ', '5102', '0', '00', '50', '01', '01', '8482.10.10     ', 'P', 5, 18, 1.65, 7.6, 10, 10, 1250.5, 1250.5, 1250.5, 1250.5, 1250.5, CASE WHEN J = 10 THEN 0 ELSE 62.53 END, 225.09, 20.63, 95.04, 1300.53 FROM VNDANFCD, L WHERE ANFCD_NUM_NOTA BETWEEN SUBSTR(CAST(10000000000 + )SQL" + std::to_string(from) +
           " AS CHAR(11)), 2, 10) AND SUBSTR(CAST(10000000000 + " + std::to_string(to) + R"SQL( AS CHAR(11)), 2, 10);
)SQL";
}

std::string block_c_sql() { return block_c_registers() + block_c_invoices(1, kInvoices, kLines); }

// One whole run of the fiscal file with block C for December 2026 on `db`:
// its RESULT-CODE.
std::string run_efd(erp::bench::BenchDb& db) {
    erp::txb::EfdParameterRecord r;
    r.heading.set("BENCH");
    r.period_flag.set("1");
    std::memcpy(r.first_day.data(), "01122026", 8);
    std::memcpy(r.last_day.data(), "31122026", 8);
    r.layout_version.set("020");
    r.purpose.set("0");
    r.profile.set("A");
    r.activity.set("0");
    r.block_c.set("1");
    r.text_file.set((db.dir / "efd.txt").string());
    const fs::path file = db.dir / "LVFLGEFD";
    erp::files::write_parameter_file(file.string(), std::string(reinterpret_cast<const char*>(&r), sizeof r));
    return db.run_batch(erp::routines::TXBI0001, {"01", "UNID01  ", "BENCH"}, (db.dir / "LVFRGEFD").string(),
                        file.string())
        .str();
}

struct EfdDb : erp::bench::SqliteFile {
    EfdDb() : SqliteFile("erp-txbi0001-bench", block_c_sql()) {}
    std::string run() { return run_efd(*this); }
};

EfdDb& efd_db() {
    static EfdDb db;
    return db;
}

// One statement of the bare loop: its text and the widths of its columns.
struct Statement {
    std::string text;
    std::vector<int> widths;
};

// The reader statements the run issues on the bench's rows, in the texts the
// readers build.
std::vector<Statement> reader_statements() {
    const std::string company = "ANFOB_EMPRESA = '01' AND ANFOB_UNIDADE = 'UNID01  ' AND ANFOB_TIPO_NOTA = 'S'";
    std::vector<Statement> out;
    std::set<std::string> items;
    out.push_back({"SELECT AICUF_ALIQUOTA FROM GRLAICUF WHERE AICUF_ORIGEM = 'SP' AND AICUF_DESTINO = 'SP'", {18}});
    out.push_back(
        {"SELECT AFCUF_PERC_FCP,AFCUF_MVA_ORIGINAL,AFCUF_BASE_DIF FROM GRLAFCUF WHERE AFCUF_ESTADO = 'SP'",
         {18, 1, 1}});
    out.push_back({"SELECT ABENF_COD_BENEF,ABENF_COD_ENQ,ABENF_MOT_DESON,ABENF_PERC_DIF,ABENF_PERC_TRIB FROM GRLABENF "
                   "WHERE ABENF_EMPRESA = '01' AND ABENF_UNIDADE = 'UNID01  ' AND ABENF_CLASSE = '8482.10.10     ' "
                   "AND ABENF_COD_FISCAL = '5102'",
                   {8, 3, 2, 18, 18}});
    for (int i = 1; i <= kInvoices; ++i) {
        char number[11];
        std::snprintf(number, sizeof number, "%010d", i);
        const std::string n = number;
        const bool model01 = i % 2 != 0;
        const std::string obs = "SELECT ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE " + company +
                                " AND ANFOB_NUM_NOTA = '" + n + "' AND ANFOB_LINHA_NOTA = '";
        out.push_back({obs + "ZZ' ORDER BY ANFOB_LINHA_OBS", {2, 55}});
        const std::string refs = "ANFRF_EMPRESA = '01' AND ANFRF_UNIDADE = 'UNID01  ' AND ANFRF_TIPO_NOTA = 'S' AND "
                                 "ANFRF_NUM_NOTA = '" + n + "'";
        out.push_back(
            {"SELECT ANFRF_TIPO_NREF,ANFRF_NUM_NREF,ANFRF_NUM_NREF,ANFCD_DATA_EMISSAO,ANFCD_TIPO_OPER,ANFCD_SERIE_NF,"
             "ANFCD_UF,ANFCD_CHAVE_NFE,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,"
             "'0',ATINF_MODELO,COD_SERIE_SINTEGRA,COD_SERIE_NFE,AEMDF_CONTB_ICMS FROM VNDANFRF,VNDANFCD,SUPAEMPR,"
             "GRLATINF,GRLASERI,VNDAEMDF WHERE " + refs +
                 " AND ANFCD_EMPRESA = ANFRF_EMPRESA AND ANFCD_UNIDADE = ANFRF_UNIDADE AND ANFCD_TIPO_NOTA = "
                 "ANFRF_TIPO_NREF AND ANFCD_NUM_NOTA = ANFRF_NUM_NREF AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND "
                 "AEMPR_CODIGO = ANFCD_CLIENTE AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE "
                 "AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF AND AEMDF_TIPO = "
                 "ANFCD_TIPO_EMPR AND AEMDF_CODIGO = ANFCD_CLIENTE UNION SELECT ANFRF_TIPO_NREF,ANFRF_NUM_NREF,"
                 "ANRMC_NUM_NF,ANRMC_DATA_EMISSAO,ANRMC_TIPO_NF,ANRMC_SERIE_NF,AEMPR_ESTADO,ANRMC_CHAVE_NFE,"
                 "ANRMC_TIPO,ANRMC_FORNECEDOR,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,ATNFC_EMISSOR,"
                 "ATNFC_SINTEGRA,COD_SERIE_SINTEGRA,COD_SERIE_NFE,AEMDF_CONTB_ICMS FROM VNDANFRF,ADMANRMC,SUPAEMPR,"
                 "GRLATNFC,GRLASERI,VNDAEMDF WHERE " + refs +
                 " AND ANFRF_TIPO_NREF = 'N' AND ANRMC_EMPRESA = ANFRF_EMPRESA AND ANRMC_UNIDADE = ANFRF_UNIDADE "
                 "AND ANRMC_NUM_NRM = ANFRF_NUM_NREF AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = "
                 "ANRMC_FORNECEDOR AND ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND "
                 "ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND SERIE_NOTA_FISCAL = ANRMC_SERIE_NF AND AEMDF_TIPO = ANRMC_TIPO "
                 "AND AEMDF_CODIGO = ANRMC_FORNECEDOR ORDER BY 1,2",
             std::vector<int>(19, 60)});
        if (model01)
            out.push_back({"SELECT ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR "
                           "FROM VNDANFPC WHERE ANFPC_EMPRESA = '01' AND ANFPC_UNIDADE = 'UNID01  ' AND "
                           "ANFPC_TIPO_NOTA = 'S' AND ANFPC_NUM_NOTA = '" + n + "' ORDER BY ANFPC_SEQUENCIA",
                           {2, 8, 2, 20, 20}});
        out.push_back({"SELECT ACOFI_COD_AJ_DIF,ARSCD_PERC_ICMS,ARSCD_PERC_ICMS_SU,ARSCD_PERC_DIF,ARSCD_PERC_FCP,"
                       "ARSCD_BASE_ICMS,ARSCD_BASE_ICM_SUB,ARSCD_BASE_DIF,ARSCD_VALOR_ICM_01,ARSCD_ICMS_SUB_01,"
                       "ARSCD_VALOR_DIF FROM LVFARSCD,GRLACOFI WHERE ARSCD_EMPRESA = '01' AND ARSCD_UNIDADE = "
                       "'UNID01  ' AND ARSCD_NUM_NF = '" + n + "' AND ARSCD_SERIE_NF = '1  ' AND ARSCD_TIPO_NF = "
                       "'NFE' AND ACOFI_EMPRESA = ARSCD_EMPRESA AND ACOFI_UNIDADE = ARSCD_UNIDADE AND ACOFI_CODIGO "
                       "= ARSCD_COD_FISCAL AND ACOFI_COD_AJ_DIF <> '          ' ORDER BY ACOFI_COD_AJ_DIF",
                       std::vector<int>(11, 20)});
        if (!model01) continue;
        for (int j = 1; j <= kLines; ++j) {
            char line[3], item[17];
            std::snprintf(line, sizeof line, "%02d", j);
            out.push_back({obs + line + "' ORDER BY ANFOB_LINHA_OBS", {2, 55}});
            std::snprintf(item, sizeof item, "IT%06d        ", 1 + (i * 10 + j) % 2000);
            if (items.insert(item).second)
                out.push_back(
                    {"SELECT AITNF_GTIN FROM ENGAITNF WHERE AITNF_COD_ITEM = '" + std::string(item) + "'", {16}});
        }
    }
    return out;
}

void BM_TXBI0001_BlockC(benchmark::State& state) {
    EfdDb& db = efd_db();
    const auto period = erp::txb::efd::period_pieces("1", "01122026", "31122026");
    const std::string scan = erp::txb::efd::issued_invoice_statement("01", "UNID01  ", period.issued_invoice);
    const std::vector<int> widths(erp::txb::efd::kIssuedColumns, 80);
    const std::vector<Statement> readers = reader_statements();
    const double seconds = erp::bench::time_against_loop(
        state,
        [&] { return db.run(); },
        [&] {
            const std::size_t rows = db.bare_fetch(scan, widths);
            for (const Statement& s : readers) db.bare_fetch(s.text, s.widths);
            return rows;
        },
        static_cast<std::size_t>(kInvoices * kLines), 1.5);
    state.counters["reader_statements"] = static_cast<double>(readers.size());
    state.counters["lines_per_second"] = static_cast<double>(state.iterations()) * kInvoices * kLines / seconds;
    state.SetItemsProcessed(state.iterations() * kInvoices * kLines);
}
BENCHMARK(BM_TXBI0001_BlockC)->Iterations(3)->Unit(benchmark::kMillisecond);

// The whole run on 1,000 and 10,000 invoices of five lines on SQLite and
// PostgreSQL (ERP_BENCH_PG, bench_db.hpp), the database grown as a company's (bench_db.hpp: installed with ten invoices
// and analysed, then half typed one by one and the rest imported in bulk,
// outside the measured session): ten times the invoices may cost at most
// eleven times as much ("cpu_s" the processor time of a run, "refresh_s"
// the statistics refreshed as the first run starts).
void BM_TXBI0001_Grown(benchmark::State& state) {
    const int invoices = static_cast<int>(state.range(0));
    const auto backend = static_cast<erp::bench::Backend>(state.range(1));
    if (erp::bench::skip_without_server(state, backend)) return;
    constexpr int kGrownLines = 5;
    erp::bench::BenchDb db("erp-txbi0001-grown-" + std::to_string(invoices),
                           block_c_registers() + block_c_invoices(1, 10, kGrownLines),
                           erp::bench::grown_in_halves(10, invoices,
                                                       [](int from, int to) {
                                                           return block_c_invoices(from, to, kGrownLines);
                                                       }),
                           backend);
    double seconds = 0, cpu = 0, first_refresh = -1;
    for (auto _ : state) {
        const double cpu0 = erp::bench::process_cpu_seconds() + db.server_cpu_seconds();
        const auto t0 = std::chrono::steady_clock::now();
        if (const std::string code = run_efd(db); code != "00000") {
            static std::string message;
            std::ifstream print(db.dir / "LVFRGEFD");
            message = "the run failed: " + code + "\n" +
                      std::string(std::istreambuf_iterator<char>(print), std::istreambuf_iterator<char>());
            state.SkipWithError(message.c_str());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += erp::bench::process_cpu_seconds() + db.server_cpu_seconds() - cpu0;
        if (first_refresh < 0) first_refresh = db.last_refresh_seconds();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["cpu_s"] = cpu / passes;
    state.counters["refresh_s"] = first_refresh;
    state.counters["invoices_per_second"] = benchmark::Counter(passes * invoices, benchmark::Counter::kIsRate);
    erp::bench::check_growth(state, std::string("fiscal file on ") + erp::bench::backend_name(backend), invoices,
                             seconds / passes, 1.1, db.server_cpu_seconds() < 0 ? -1 : cpu / passes);
}
BENCHMARK(BM_TXBI0001_Grown)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
