// The fiscal file TXBI0001 on SQLite with block C of 10,000 booked issued
// invoices of ten lines each (models 01 and 55 alternating, 500 customers,
// 2,000 items): the whole run from the parameter file to the renamed text
// file, against a bare ODBC loop (allocate, execute, bind, fetch all, free)
// over the issued-invoice scan statement in the same process. The run also
// issues per line the readers' statements (CHK00084's rates, CHK00171's
// benefit code, for model 01 CHK00160's observations) and per invoice
// CHK00170's adjustment rows, which the bare loop does not repeat.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/sqlite_file.hpp"
#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "runtime/files/line_file.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kInvoices = 10'000, kLines = 10;

std::string block_c_sql() {
    return R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'V01', '01', '1'), ('01', 'UNID01  ', 'V55', '55', '1');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('1  ', '001', '1  ', 'SERIE 1');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_TIPO_PGTO) VALUES ('01', 'UNID01  ', '07', '1');
INSERT INTO GRLACETR (COND_ENTR_VENDA, IND_COND_ENTREGA, MODA_COND_ENTREGA) VALUES ('01', '1', '0');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED, ACOFI_NAT_OPER_RED, ACOFI_LIVROS, ACOFI_ESTOQUE, ACOFI_RECU_IPI, ACOFI_RECU_ICMS) VALUES ('01', 'UNID01  ', '5102', 'Venda de mercadoria', '5102', 'S', 'S', 'S', 'S');
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS, COD_PAIS_IBGE) VALUES ('BR', 'BRASIL', '01058');
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE) VALUES ('SP', 'CAMPINAS', '3509502');
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('PC  ', 'PECA', 'PC');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COM_FCP) VALUES ('01', 'UNID01  ', '8482.10.10     ', 'N');
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 500)
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_PAIS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_RUA_AV, AEMPR_BAIRRO_DIST)
SELECT 'C', SUBSTR('0000' || I, -5), 'CLIENTE ' || I, 'J', SUBSTR('00000000000000' || (11222333000100 + I), -15), 'BR', 'SP', 'CAMPINAS', 'RUA A', 'CENTRO' FROM N;
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000)
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) SELECT SUBSTR('IT' || SUBSTR('00000' || I, -6) || '        ', 1, 16), 'ITEM ' || I, 'PC  ' FROM N;
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) SELECT '01', 'UNID01  ', AITCD_COD_ITEM, '31101001   ' FROM ENGAITCD;
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) SELECT '01', 'UNID01  ', AITCD_COD_ITEM, '00', '8482.10.10     ' FROM ENGAITCD;
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 10000)
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_TIPO_NF, ANFCD_SERIE_NF, ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_FLAG_NOTA, ANFCD_FLAG_RSCD, ANFCD_STS_NFE, ANFCD_UF, ANFCD_TOT_NOTA)
SELECT '01', 'UNID01  ', 'S', SUBSTR('000000000' || I, -10), 'C', SUBSTR('0000' || (1 + I % 500), -5), '20261210', CASE WHEN I % 2 = 0 THEN 'V55' ELSE 'V01' END, 'NFE', '1  ', '20261210', '01', '07', 'I', 'S', 'P', 'SP', 13005.30 FROM N;
WITH RECURSIVE L(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM L WHERE J < 10)
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CST_IPI, ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_NBMSH, ANFLN_TIPO_LINHA, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_PERC_PIS, ANFLN_PERC_COFINS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_PIS, ANFLN_BASE_COFINS, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_PIS, ANFLN_VALOR_COFINS, ANFLN_VALOR_LINHA)
SELECT ANFCD_EMPRESA, ANFCD_UNIDADE, 'S', ANFCD_NUM_NOTA, SUBSTR('0' || J, -2), SUBSTR('IT' || SUBSTR('00000' || (1 + (CAST(ANFCD_NUM_NOTA AS INTEGER) * 10 + J) % 2000), -6) || '        ', 1, 16), 'PC  ', '5102', '0', '00', '50', '01', '01', '8482.10.10     ', 'P', 5, 18, 1.65, 7.6, 10, 10, 1250.5, 1250.5, 1250.5, 1250.5, 1250.5, 62.53, 225.09, 20.63, 95.04, 1300.53 FROM VNDANFCD, L;
)SQL";
}

struct EfdDb : erp::bench::SqliteFile {
    EfdDb() : SqliteFile("erp-txbi0001-bench", block_c_sql()) {}

    std::string run() {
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
        r.text_file.set((dir / "efd.txt").string());
        const fs::path file = dir / "LVFLGEFD";
        erp::files::write_parameter_file(file.string(), std::string(reinterpret_cast<const char*>(&r), sizeof r));
        return run_batch("PGMS\\TXB\\TXBI0001.DLL", {"01", "UNID01  ", "BENCH"}, (dir / "LVFRGEFD").string(),
                         file.string())
            .str();
    }
};

EfdDb& efd_db() {
    static EfdDb db;
    return db;
}

void BM_TXBI0001_BlockC(benchmark::State& state) {
    EfdDb& db = efd_db();
    for (auto _ : state)
        if (db.run() != "00000") state.SkipWithError("the run failed");
    state.SetItemsProcessed(state.iterations() * kInvoices * kLines);
}
BENCHMARK(BM_TXBI0001_BlockC)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_TXBI0001_ScanBareOdbc(benchmark::State& state) {
    EfdDb& db = efd_db();
    const auto period = erp::txb::efd::period_pieces("1", "01122026", "31122026");
    const std::string text = erp::txb::efd::issued_invoice_statement("01", "UNID01  ", period.issued_invoice);
    const std::vector<int> widths(erp::txb::efd::kIssuedColumns, 80);
    for (auto _ : state)
        if (db.bare_fetch(text, widths) != static_cast<std::size_t>(kInvoices * kLines))
            state.SkipWithError("wrong row count");
    state.SetItemsProcessed(state.iterations() * kInvoices * kLines);
}
BENCHMARK(BM_TXBI0001_ScanBareOdbc)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
