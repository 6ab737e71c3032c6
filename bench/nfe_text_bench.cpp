// The NF-e text layout SLSI0002 writing one lot of 100 invoices of 99 items
// each on SQLite: the whole run as erp-batch starts it (parameter file,
// invoice selection, the look-ups it calls per invoice and per item against
// the database, the lot file, the log report and the recording of the lot).
// The invoices and their registers are inserted once, outside the timing.
//
//   NfeText/Lot   one run over the 100 listed invoices
//
// The "lines_per_second" counter (lines of the lot file) is the figure in
// the README.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/sqlite_file.hpp"
#include "pgms/SLS/SLSI0002.hpp"
#include "routines/SLS/SLSI0002.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"

namespace {

namespace fs = std::filesystem;
using namespace erp;

constexpr int kInvoices = 100;
constexpr int kItems = 99;

// The registers the invoices name: the customer, the nature of operation,
// payment and delivery terms, the invoice type, country, series,
// municipality, the item with its classification, the unit, and the lot
// series "LNE".
constexpr std::string_view kRegisters = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('C', '00001', '012345678000190', '00000000000', 'J', 'METALURGICA BOA VISTA LTDA', 'BOA VISTA', '12.345.678-9', 'AVENIDA DAS INDUSTRIAS', 1500, 'DISTRITO INDUSTRIAL', 13087000, 'CAMPINAS', 'SP', 'BR');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_CONTB_ICMS, AEMDF_CONS_FINAL) VALUES ('C', '00001', 'S', '0');
INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW) VALUES ('C', '00001', 'S', 'NFE-ENVIO01', 'nfe@boavista.com.br');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5101    ', 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_TIPO_PGTO) VALUES ('01', 'MATRIZ  ', '07', '30 DIAS', '1');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF, MODA_COND_ENTREGA) VALUES ('01', 'CIF', '0 ', '0');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE, ATINF_INDPRES, ATINF_PERC_REDUTOR) VALUES ('01', 'MATRIZ  ', 'VND', '55', '1', '1', 0);
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS, COD_PAIS_IBGE) VALUES ('BR', 'BRASIL', '01058');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE) VALUES ('1  ', '001');
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE) VALUES ('SP', 'CAMPINAS', '3509502');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-6204        ', 'ROLAMENTO RIGIDO DE ESFERAS 6204', 'PC  ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL, ADCIT_FATOR_CONV) VALUES ('01', 'MATRIZ  ', 'ROL-6204        ', '84829900       ', 1);
INSERT INTO VNDAITCL (AITCL_TIPO, AITCL_CODIGO, AITCL_COD_ITEM, AITCL_COD_CLIENTE) VALUES ('C', '00001', 'ROL-6204        ', 'BV-6204');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COM_FCP) VALUES ('01', 'MATRIZ  ', '84829900       ', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT) VALUES ('01', 'MATRIZ  ', '5101', '5101    ', 'N', 'N');
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('PC  ', 'PECA', 'UN    ');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES ('01', 'MATRIZ  ', 'LNE', '0000000000');
)SQL";

std::string invoice_sql(int n) {
    std::string sql = fmt::format(
        "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
        "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, "
        "ANFCD_DATA_CAD, ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_CONTROLE, ANFCD_LOTE_NFE) VALUES "
        "('01', 'MATRIZ  ', 'S', '{:010}', 'C', '00001', '20261214', '5101    ', 'VND', '1  ', 'SP', '20261214', "
        "'20261215', '01', '07', '{:010}', '0000000000');\n",
        n, 5000 + n);
    sql += "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
           "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, "
           "ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, "
           "ANFLN_VALOR_ICMS, ANFLN_PERC_IPI, ANFLN_BASE_IPI, ANFLN_VALOR_IPI, ANFLN_VALOR_LINHA, ANFLN_MOD_BCICMS, "
           "ANFLN_IND_TOT, ANFLN_NBMSH, ANFLN_PEDIDO, ANFLN_CST_IPI) VALUES ";
    for (int l = 1; l <= kItems; ++l)
        sql += fmt::format("{}('01', 'MATRIZ  ', 'S', '{:010}', '{:02}', 'ROL-6204        ', 'PC  ', '5101', '0', "
                           "'00', 'P', 10, 10, 12.5, 125, 18, 125, 22.5, 10, 125, 12.5, 137.5, '3', '1', "
                           "'8482.99.00     ', '0000004711', '50')",
                           l == 1 ? "" : ", ", n, l);
    return sql + ";\n";
}

sls::NfeRunParameters run_parameters(const std::string& folder) {
    std::vector<std::string> listed;
    for (int i = 0; i < kInvoices; ++i) listed.push_back(fmt::format("S {:010}", i + 1));
    return sls::nfe_record_rig::run_parameters(folder, listed);
}

// The database file with the registers and the 100 invoices, made once and
// removed at the end.
struct TextDb : bench::SqliteFile {
    TextDb() : SqliteFile("erp-nfe-text-bench", script()) { fs::create_directories(dir / "ENVIO"); }
    static std::string script() {
        std::string s(kRegisters);
        for (int n = 1; n <= kInvoices; ++n) s += invoice_sql(n);
        return s;
    }
};

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_NfeText_Lot(benchmark::State& state) {
    static TextDb db;
    // The server clock answers at once.
    ScopedFake clock(erp::routines::STDR0033, [](Args a) {
        text_store(a[0].bytes(), "202612141015300000000");
        return 0;
    });
    const fs::path folder = db.dir / "ENVIO";
    const sls::NfeRunParameters p = run_parameters(folder.string());
    const std::string record(reinterpret_cast<const char*>(&p), sizeof p);
    const std::string param_file = (db.dir / "VNDLCNFE").string();
    const std::string print_file = (db.dir / "VNDRCNFT").string();
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& f : fs::directory_iterator(folder)) fs::remove(f.path());
        files::write_parameter_file(param_file, record);  // the run deletes it
        state.ResumeTiming();
        const Num<5> result = db.run_batch(erp::routines::SLSI0002, {"01", "MATRIZ  "}, print_file, param_file);
        if (result.value() != 0) {
            state.SkipWithError(("the run answered " + result.str()).c_str());
            break;
        }
        state.PauseTiming();
        std::size_t written = 0;
        for (const auto& f : fs::directory_iterator(folder)) {
            const std::string text = file_text(f.path());
            written += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        }
        // Every invoice with its items, or the figure means nothing.
        if (written < static_cast<std::size_t>(kInvoices * kItems * 3)) {
            state.SkipWithError("the lot file lacks lines");
            break;
        }
        lines += written;
        state.ResumeTiming();
    }
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["lines_per_lot"] =
        benchmark::Counter(state.iterations() ? static_cast<double>(lines) / state.iterations() : 0);
}
BENCHMARK(BM_NfeText_Lot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
