// SLSI0001 on a database: whole runs over listed invoices, the files they
// write and record, the refused invoices, the parameter and folder checks,
// a failed recording, and the identification group with its references.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/tax_situation_call.hpp"
#include "routines/CHK/CHK00027.hpp"
#include "routines/CHK/CHK00183.hpp"
#include "routines/INS/DA026N01.hpp"
#include "routines/SLS/SLSI0001.hpp"
#include "routines/STDR/STDR0031.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"
#include "tests/pgms/SLS/nfe_run_rig.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/overlapping_runs.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::slsi0001_run_test {
namespace {

namespace fs = std::filesystem;

using erp::testing::expect_golden;
using erp::testing::file_bytes;

fs::path golden(const std::string& name) { return erp::testing::source_path("tests/pgms/SLS/golden/slsi0001/" + name); }

constexpr std::string_view kRegisters = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('C', '00001', '012345678000190', '00000000000', 'J', 'METALURGICA BOA VISTA LTDA                             ', 'BOA VISTA           ', '123456789012   ', 'AVENIDA DAS INDUSTRIAS                  ', 1500, 'DISTRITO INDUSTRIAL           ', 13087000, 'CAMPINAS                      ', 'SP', 'BR');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('C', '00002', '098765432000155', '00000000000', 'J', 'COMERCIAL DO PARANA LTDA                               ', 'CAMPINAS                      ', 'PR', 'BR');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('C', '00003', '000000000000000', '00000000000', 'J', 'IMPORTADORA DEL SUR SA                                 ', 'CAMPINAS                      ', 'SP', 'AR');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_CONTB_ICMS, AEMDF_CONS_FINAL) VALUES ('C', '00001', 'S', '0');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_CONTB_ICMS, AEMDF_CONS_FINAL) VALUES ('C', '00002', 'S', '0');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_CONTB_ICMS, AEMDF_CONS_FINAL) VALUES ('C', '00003', 'N', '1');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5101    ', 'VENDA DE PRODUÇÃO & CIA                                ');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_TIPO_PGTO) VALUES ('01', 'MATRIZ  ', '07', '30 DIAS             ', '1');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF, MODA_COND_ENTREGA) VALUES ('01', 'CIF                 ', '0 ', '0');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE, ATINF_INDPRES, ATINF_PERC_REDUTOR) VALUES ('01', 'MATRIZ  ', 'VND', '55', '1', '1', 0);
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS, COD_PAIS_IBGE) VALUES ('BR', 'BRASIL', '01058');
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS, COD_PAIS_IBGE) VALUES ('AR', 'ARGENTINA', '00639');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE) VALUES ('1  ', '001');
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE) VALUES ('SP', 'CAMPINAS                      ', '3509502');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-6204        ', 'ROLAMENTO RIGIDO DE ESFERAS 6204                       ', 'PC  ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL, ADCIT_FATOR_CONV) VALUES ('01', 'MATRIZ  ', 'ROL-6204        ', '84829900       ', 1);
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COM_FCP) VALUES ('01', 'MATRIZ  ', '84829900       ', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT) VALUES ('01', 'MATRIZ  ', '5101', '5101    ', 'N', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT) VALUES ('01', 'MATRIZ  ', '6101', '6101    ', 'N', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT) VALUES ('01', 'MATRIZ  ', '7101', '7101    ', 'N', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT) VALUES ('01', 'MATRIZ  ', '1201', '1201    ', 'N', 'N');
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('PC  ', 'PECA', 'UN    ');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES ('01', 'MATRIZ  ', 'NFI', '0000000040');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES ('01', 'MATRIZ  ', 'NFE', '0000000007');
)SQL";

std::string invoice_sql(std::string_view type, std::string_view number, std::string_view customer = "00001",
                        std::string_view control = "0000000000", std::string_view issued = "20200305",
                        std::string_view exit = "20200306") {
    // The line's fiscal code fits the invoice, as the authority requires:
    // an entry's 1201, a sale to Paraná (00002) 6101, abroad (00003) 7101.
    const std::string_view cfop = type == "E"           ? "1201"
                                  : customer == "00002" ? "6101"
                                  : customer == "00003" ? "7101"
                                                        : "5101";
    return fmt::format(
        "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
        "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, "
        "ANFCD_DATA_CAD, ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_CONTROLE) VALUES ('01', "
        "'MATRIZ  ', '{}', '{}', 'C', '{}', '{}', '5101    ', 'VND', '1  ', 'SP', '20200301', '{}', '01', '07', "
        "'{}');\n"
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, "
        "ANFLN_QTD_IMP, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS, "
        "ANFLN_VALOR_LINHA) VALUES ('01', 'MATRIZ  ', '{}', '{}', '01', 'ROL-6204        ', 'PC  ', '{}', '0', "
        "'00', 'P', 10, 12.5, 125, 18, 125, 22.5, 125);\n",
        type, number, customer, issued, exit, control, type, number, cfop);
}

// The run-parameter record of the tests: in test (tpAmb 2), the emitter
// without name, IE, municipality name or IE flag.
NfeRunParameters run_parameters(const std::string& folder, const std::vector<std::string>& listed) {
    NfeRunParameters p = nfe_record_rig::run_parameters(folder, listed);
    p.environment_type.set("2");
    p.emitter_name.clear();
    p.emitter_ie.clear();
    p.emitter_municipality.clear();
    p.emitter_ie_flag.clear();
    return p;
}

using nfe_record_rig::record_of;

// The access key of an invoice of the tests, with its check digit.
std::string key_of(std::string_view yymm, std::string_view number9, std::string_view code8) {
    Text<44> key(fmt::format("35{}12345678000195550{:0>2}{}1{}0", yymm, "01", number9, code8));
    Text<1> op("1");
    call(routines::STDR0031, op, key);
    return key.str();
}

class NfeRun : public nfe_run_rig::RunTest {
protected:
    NfeRun() : RunTest("SLSI0001", "xml", "VNDRCNFE") {}
    std::string fixture_sql() const override { return std::string(kRegisters); }

    std::string report() const { return file_bytes(print_file()); }
    // The files of earlier runs gone.
    void clear_folder() const {
        for (const auto& f : fs::directory_iterator(folder())) fs::remove(f.path());
    }
    // Invoice S 0000000123 alone with a freight line of `value` less
    // `discount`, run into an emptied folder: its NF-e, which passes the
    // checker, in `xml` (below, after the invoices' SQL).
    void run_freight_invoice(const std::string& value, const std::string& discount, std::string& xml);
};

TEST_P(NfeRun, WritesEachListedInvoiceWholeAndRecordsIt) {
    add(invoice_sql("S", "0000000123") + invoice_sql("E", "0000000124") +
        invoice_sql("S", "0000000125", "00001", "0000000555", "00000000", "00000000"));
    ASSERT_EQ(run(run_parameters(folder().string(), {"S 0000000123", "E 0000000124", "S 0000000125"})), "00000");

    // The keys' numeric codes drawn in turn (the tests' fixed sequence),
    // whatever control number each invoice takes.
    const std::string k1 = key_of("2003", "000000123", "31415926");
    const std::string k2 = key_of("2003", "000000124", "31415927");
    const std::string k3 = key_of("2003", "000000125", "31415928");  // no date: the run's
    EXPECT_EQ(files_in_folder(), (std::vector<std::string>{k1 + "-nfe.XML", k2 + "-nfe.XML", k3 + "-nfe.XML"}));

    const std::string xml = file_bytes(folder() / (k1 + "-nfe.XML"));
    EXPECT_EQ(xml.substr(0, xml.find("<emit>")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
              "<infNFe Id=\"NFe" + k1 + "\" versao=\"4.00\"><ide><cUF>35</cUF><cNF>31415926</cNF>"
              "<natOp>VENDA DE PRODUCAO &amp; CIA</natOp><mod>55</mod><serie>1</serie><nNF>123</nNF>"
              "<dhEmi>2020-03-05T10:15:30-03:00</dhEmi><dhSaiEnt>2020-03-06T10:15:30-03:00</dhSaiEnt><tpNF>1</tpNF>"
              "<idDest>1</idDest><cMunFG>3509502</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>" + k1.substr(43) +
              "</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>1</indPres>"
              "<indIntermed>0</indIntermed><procEmi>0</procEmi><verProc>4.0.0</verProc></ide>");
    EXPECT_TRUE(xml.ends_with("</detPag></pag></infNFe></NFe>")) << xml;
    EXPECT_NE(file_bytes(folder() / (k2 + "-nfe.XML")).find("<tpNF>0</tpNF>"), std::string::npos);
    EXPECT_EQ(file_bytes(folder() / (k3 + "-nfe.XML")).find("dhSaiEnt"), std::string::npos);

    // Recorded: the header, the attachment rows, the series.
    EXPECT_EQ(query("SELECT ANFCD_TIPO_NOTA || ANFCD_NUM_NOTA || ANFCD_CONTROLE || ANFCD_DATA_EMISSAO || "
                    "ANFCD_TPEMI_NFE FROM VNDANFCD ORDER BY ANFCD_NUM_NOTA"),
              "S0000000123000000004120200305N|E0000000124000000000820200305N|S0000000125000000055520200305N|");
    const std::string folder_text = folder().string();
    EXPECT_EQ(query("SELECT ANFAN_NUM_NOTA || ANFAN_DESCRICAO FROM VNDANFAN ORDER BY ANFAN_NUM_NOTA"),
              "0000000123ARQUIVO XML DA NFE EMITIDO|0000000124ARQUIVO XML DA NFE EMITIDO|"
              "0000000125ARQUIVO XML DA NFE EMITIDO|");
    EXPECT_EQ(query("SELECT ANFAN_ARQUIVO FROM VNDANFAN WHERE ANFAN_NUM_NOTA = '0000000123'"),
              folder_text + "/" + k1 + "-nfe.XML|");
    // The key the run made is stored on the invoice.
    EXPECT_EQ(query("SELECT ANFCD_CHAVE_NFE FROM VNDANFCD ORDER BY ANFCD_NUM_NOTA"), k1 + "|" + k2 + "|" + k3 + "|");
    EXPECT_EQ(query("SELECT ANUMS_SERIE || ANUMS_ULT_NUM FROM GRLANUMS ORDER BY ANUMS_SERIE"),
              "NFE0000000008|NFI0000000041|");

    // The log says how many files the run wrote.
    expect_golden(report(), golden("three_written.txt"));
    EXPECT_FALSE(fs::exists(param_file()));
    ASSERT_FALSE(progress_.empty());
    EXPECT_EQ(progress_.front(), "0/3 S 0000000123");
    EXPECT_EQ(progress_.back(), "3/3 ");

    // Run again: the same files (the stored key's code kept), the rows
    // replaced, no number drawn again.
    ASSERT_EQ(run(run_parameters(folder().string(), {"S 0000000123"})), "00000");
    EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN"), "3|");
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFI'"), "0000000041|");
}

TEST_P(NfeRun, RefusedInvoicesAreNamedAndNothingOfThemIsRecorded) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000126"));
    // Invoice 126 has an item without its unit of measure: its line is not
    // selected, so it has no rows.
    add("DELETE FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000126';");
    // Left out, each named: the run answers 02146 beside the invoice written.
    ASSERT_EQ(run(run_parameters(folder().string(), {"S 0000000999", "S 00000001X3", "S 0000000123",
                                                     "S 0000000126"})),
              "02146");
    EXPECT_EQ(files_in_folder().size(), 1u);
    EXPECT_EQ(query("SELECT ANFAN_NUM_NOTA FROM VNDANFAN"), "0000000123|");
    // Only the written invoice drew a number.
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFI'"), "0000000041|");
    EXPECT_EQ(query("SELECT ANFCD_CONTROLE FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000126'"), "0000000000|");
    expect_golden(report(), golden("refused.txt"));
}

// An invoice listed twice is written once: a second file would draw a
// second control number, a second key for one sale.
TEST_P(NfeRun, AnInvoiceListedTwiceIsWrittenOnce) {
    add(invoice_sql("S", "0000000123"));
    ASSERT_EQ(run(run_parameters(folder().string(), {"S 0000000123", "S 0000000123"})), "00000");
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{key_of("2003", "000000123", "31415926") + "-nfe.XML"});
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFI'"), "0000000041|");
    EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN"), "1|");
    EXPECT_NE(report().find("NOTA FISCAL S 0000000123 REPETIDA NA LISTA: GERADA UMA VEZ"), std::string::npos)
        << report();
}

TEST_P(NfeRun, RunsThatWriteNothingEndWith1443AndTheEmptyReport) {
    struct Case {
        std::string why;
        std::optional<std::string> record;
        int chk00027 = 0;
    };
    const NfeRunParameters empty_list = run_parameters(folder().string(), {});
    NfeRunParameters bad_offset = run_parameters(folder().string(), {"S 0000000123"});
    bad_offset.utc_offset.set("-12");
    NfeRunParameters bad_count = run_parameters(folder().string(), {"S 0000000123"});
    bad_count.invoice_count.set("1 ");
    const Case cases[] = {
        {"empty list", record_of(empty_list)},
        {"failing CHK00027", record_of(run_parameters(folder().string(), {"S 0000000123"})), 102},
        {"offset outside -11 to +12", record_of(bad_offset)},
        {"count not three digits", record_of(bad_count)},
    };
    add(invoice_sql("S", "0000000123"));
    for (const Case& c : cases) {
        std::optional<ScopedFake> numbers;
        if (c.chk00027 != 0)
            numbers.emplace(routines::CHK00027, [&](Args a) {
                text_store(a[3].bytes(), fmt::format("{:05}", c.chk00027));
                return 0;
            });
        EXPECT_EQ(run(&*c.record), "01443") << c.why;
        expect_golden(report(), golden("empty_run.txt"));
        EXPECT_TRUE(files_in_folder().empty()) << c.why;
        EXPECT_FALSE(fs::exists(param_file())) << c.why;
    }
    EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN"), "0|");
    // No parameter file at all, or an empty one: 01442, no report, no file.
    EXPECT_EQ(run(nullptr), "01442");
    const std::string empty;
    EXPECT_EQ(run(&empty), "01442");
    EXPECT_TRUE(files_in_folder().empty());
    EXPECT_EQ(print_.trimmed(), "");
}

// A count above the hundred entries the record holds: the run is refused
// with the text layout's message before any invoice is read or written.
TEST_P(NfeRun, AListLongerThanTheRecordIsRefusedAndNothingWritten) {
    add(invoice_sql("S", "0000000123"));
    for (const char* count : {"101", "150", "999"}) {
        NfeRunParameters p = run_parameters(folder().string(), std::vector<std::string>(100, "S 0000000123"));
        p.invoice_count.set(count);
        progress_.clear();
        EXPECT_EQ(run(p), "01443") << count;
        EXPECT_NE(report().find("A LISTA TEM MAIS DE 100 NOTAS FISCAIS"), std::string::npos) << count;
        EXPECT_EQ(report().find("NAO HAVIAM REGISTROS"), std::string::npos) << count;
        EXPECT_TRUE(files_in_folder().empty()) << count;
        EXPECT_TRUE(progress_.empty()) << count;
    }
    EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN"), "0|");
    // A hundred is what the record holds: all are read.
    NfeRunParameters hundred = run_parameters(folder().string(), std::vector<std::string>(100, "S 0000000999"));
    hundred.invoice_count.set("100");
    progress_.clear();
    EXPECT_EQ(run(hundred), "02146");
    ASSERT_FALSE(progress_.empty());
    EXPECT_EQ(progress_.back(), "100/100 ");
}

TEST_P(NfeRun, TheFolderWithOrWithoutItsBackslashAndFoldersThatCannotServe) {
    add(invoice_sql("S", "0000000123"));
    const std::string k1 = key_of("2003", "000000123", "31415926");
    ASSERT_EQ(run(run_parameters(folder().string() + "\\", {"S 0000000123"})), "00000");
    EXPECT_EQ(query("SELECT ANFAN_ARQUIVO FROM VNDANFAN"), folder().string() + "/" + k1 + "-nfe.XML|");
    ASSERT_EQ(run(run_parameters(folder().string(), {"S 0000000123"})), "00000");
    EXPECT_EQ(query("SELECT ANFAN_ARQUIVO FROM VNDANFAN"), folder().string() + "/" + k1 + "-nfe.XML|");

    const std::string too_long = (work_.path() / std::string(60, 'x')).string();
    fs::create_directories(too_long);
    for (const std::string& f : {std::string("   "), (work_.path() / "missing").string(), too_long}) {
        EXPECT_EQ(run(run_parameters(f, {"S 0000000123"})), "01472") << f;
        EXPECT_EQ(files_in_folder().size(), 1u);
        EXPECT_TRUE(fs::is_empty(too_long));
    }
}

TEST_P(NfeRun, AFailedRecordingRollsBackAndRemovesTheFiles) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000124"));
    ScopedFake failing(routines::DA026N01, [](Args) { return -1; });
    EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000123", "S 0000000124"})), "01443");
    EXPECT_TRUE(files_in_folder().empty());
    EXPECT_EQ(query("SELECT ANFCD_CONTROLE FROM VNDANFCD ORDER BY ANFCD_NUM_NOTA"), "0000000000|0000000000|");
    // The control numbers were drawn and stored when the files were
    // written: they are not handed out again, whatever became of the run.
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFI'"), "0000000042|");
    expect_golden(report(), golden("recording_failed.txt"));
}

// The file takes its name in the run's folder only over an earlier file:
// a folder or a link of that name stops the recording, the run's files go
// and nothing is written through the link.
TEST_P(NfeRun, ANameHeldByAFolderOrALinkStopsTheRecording) {
    add(invoice_sql("S", "0000000123"));
    const fs::path outside = work_.path() / "alvo.txt";
    { std::ofstream(outside) << "alvo"; }
    const struct {
        const char* what;
        const char* code;  // each failed run drew its code
        void (*stand)(const fs::path& at, const fs::path& outside);
    } cases[] = {
        {"a folder", "31415926", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        {"a link", "31415927", [](const fs::path& at, const fs::path& out) { fs::create_symlink(out, at); }},
    };
    for (const auto& c : cases) {
        const std::string name = key_of("2003", "000000123", c.code) + "-nfe.XML";
        c.stand(folder() / name, outside);
        EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000123"})), "01443") << c.what;
        EXPECT_EQ(files_in_folder(), std::vector<std::string>{name}) << c.what;  // what stood there, alone
        EXPECT_EQ(file_bytes(outside), "alvo");
        // The log's line names the file; its end, past the page's width, on
        // the indented line below.
        EXPECT_NE(report().find("REMOVIDOS: O ARQUIVO " + name + " NAO\n    PODE SER GRAVADO NA PASTA\n"),
                  std::string::npos)
            << c.what << report();
        EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN"), "0|") << c.what;
        fs::remove(folder() / name);
    }
}

// The run's folder reached through a link: the run answers 01472 and says
// the link, before any invoice is written or numbered.
TEST_P(NfeRun, AFolderThroughALinkIsSaidAsSuch) {
    add(invoice_sql("S", "0000000123"));
    const fs::path linked = work_.path() / "ligada";
    fs::create_directory_symlink(folder(), linked);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(run_parameters(linked.string(), {"S 0000000123"})), "01472");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("a pasta " + linked.string() + " passa por uma ligação simbólica"), std::string::npos) << said;
    EXPECT_TRUE(files_in_folder().empty());
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFI'"), "0000000040|");
}

TEST_P(NfeRun, IdentificationGroupWithDestinationAndReferencedDocuments) {
    add(invoice_sql("S", "0000000123", "00002") + invoice_sql("S", "0000000124", "00003"));
    // Five references: an NF-e, a model 1 and a 1A invoice, a producer's
    // invoice without registration and a transport document (nothing).
    ScopedFake refs(routines::CHK00183, [](Args a) {
        const std::string t = nfe_record_rig::referenced_documents({
            {"N", "0000000000", "", "55", "J", "", " "},
            {"X", "0000004567", "", "01", "J", "", " "},
            {"N", "0000000000", "98765", "1A", "J", "", " "},
            {"X", "0000000777", "", "04", "F", "", "N"},
            {"X", "0000000001", "", "57", "J", "", " "},
        });
        text_store(a[3].bytes(), "05");
        text_store(a[4].bytes(), t);
        return 0;
    });
    ASSERT_EQ(run(run_parameters(folder().string(), {"S 0000000123", "S 0000000124"})), "00000");
    const std::string xml1 = file_bytes(folder() / (key_of("2003", "000000123", "31415926") + "-nfe.XML"));
    const std::string xml2 = file_bytes(folder() / (key_of("2003", "000000124", "31415927") + "-nfe.XML"));
    EXPECT_NE(xml1.find("<idDest>2</idDest>"), std::string::npos);  // another state
    EXPECT_NE(xml2.find("<idDest>3</idDest>"), std::string::npos);  // another country
    EXPECT_NE(xml1.find("<verProc>4.0.0</verProc>"
                        "<NFref><refNFe>35200212345678000195550010000000011000000011</refNFe></NFref>"
                        "<NFref><refNF><cUF>35</cUF><AAMM>2002</AAMM><CNPJ>11222333000181</CNPJ><mod>01</mod>"
                        "<serie>2</serie><nNF>4567</nNF></refNF></NFref>"
                        "<NFref><refNF><cUF>35</cUF><AAMM>2002</AAMM><CNPJ>11222333000181</CNPJ><mod>01</mod>"
                        "<serie>2</serie><nNF>98765</nNF></refNF></NFref>"
                        "<NFref><refNFP><cUF>35</cUF><AAMM>2002</AAMM><CPF>12345678909</CPF><IE>ISENTO</IE>"
                        "<mod>04</mod><serie>2</serie><nNF>777</nNF></refNFP></NFref></ide>"),
              std::string::npos)
        << xml1;
    // Every file is UTF-8 without a line break.
    EXPECT_EQ(xml1.find('\n'), std::string::npos);
}

TEST_P(NfeRun, AReportThatCannotBeOpenedEndsTheRunAtOnce) {
    add(invoice_sql("S", "0000000123"));
    print_override_ = (work_.path() / "missing" / "VNDRCNFE").string();
    EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000123"})), "01443");
    EXPECT_EQ(print_.trimmed(), "");
    EXPECT_TRUE(files_in_folder().empty());
    EXPECT_TRUE(fs::exists(param_file()));  // the run ended before its end
}

TEST_P(NfeRun, ContingencyMarkAndOneControlSeriesForEveryInvoice) {
    add(invoice_sql("E", "0000000124"));
    NfeRunParameters p = run_parameters(folder().string(), {"E 0000000124"});
    p.emission_type.set("9");
    p.single_control_series.set("S");
    ASSERT_EQ(run(p), "00000");
    // An entry invoice draws from "NFI" too; the key carries the emission type.
    EXPECT_EQ(query("SELECT ANFCD_CONTROLE || ANFCD_TPEMI_NFE FROM VNDANFCD"), "0000000041C|");
    EXPECT_EQ(query("SELECT ANUMS_SERIE || ANUMS_ULT_NUM FROM GRLANUMS ORDER BY ANUMS_SERIE"),
              "NFE0000000007|NFI0000000041|");
    ASSERT_EQ(files_in_folder().size(), 1u);
    EXPECT_EQ(files_in_folder()[0].substr(34, 1), "9");
}

TEST_P(NfeRun, TheItemTaxBenefitComesFromItsTableAndLeavesTheSituations) {
    add("INSERT INTO GRLABENF (ABENF_EMPRESA, ABENF_UNIDADE, ABENF_CLASSE, ABENF_COD_FISCAL, ABENF_COD_BENEF, "
        "ABENF_COD_ENQ, ABENF_MOT_DESON, ABENF_PERC_DIF, ABENF_PERC_TRIB) VALUES ('01', 'MATRIZ  ', "
        "'84829900       ', '5101', 'SP123456', '999', '09', 33.3333, 31.45);");
    const auto ask = [&](std::string_view fiscal_class, ItemEntry& e, Num<5>& result) {
        Text<1> code("2");
        Text<15> cls(fiscal_class);
        Text<4> fiscal("5101");
        Num<2, 7> rate;
        Num<3, 7> rate2;
        Text<1> flag;
        Text<3> code3;
        Text<2> company("01");
        Text<8> unit("MATRIZ  ");
        Text<15> type(std::string_view(db->database_type, 15));
        char env[4], conn[4];
        std::copy_n(db->env_handle, 4, env);
        std::copy_n(db->conn_handle, 4, conn);
        pgms::call_tax_situation({.function = code, .fiscal_class = cls, .fiscal_code = fiscal,
                                  .deferral_percentage = e.deferral_percentage,
                                  .tax_total_percentage = e.tax_total_percentage, .pis_situation = e.cst_pis,
                                  .cofins_situation = e.cst_cofins, .ipi_situation = e.cst_ipi,
                                  .icms_situation = e.cst, .simples_situation = e.csosn,
                                  .ipi_framework = e.ipi_framework, .benefit_code = e.benefit_code,
                                  .relief_reason = e.relief_reason, .substitution_rate = rate,
                                  .substitution_margin = rate2, .observation_group = flag,
                                  .observation_code = code3, .result = result,
                                  .tail = {arg(company), arg(unit), arg(type), arg(env), arg(conn)}});
    };
    ItemEntry e{};
    e.cst_pis.set("01");
    e.cst.set("00");
    Num<5> result;
    ask("84829900", e, result);
    EXPECT_EQ(result.view(), "00000");
    EXPECT_EQ(e.benefit_code.view(), "SP123456");
    EXPECT_EQ(e.ipi_framework.view(), "999");
    EXPECT_EQ(e.relief_reason.view(), "09");
    EXPECT_EQ(e.deferral_percentage.view(), "0333333");
    EXPECT_EQ(e.tax_total_percentage.view(), "03145");
    EXPECT_EQ(e.cst_pis.view(), "01");
    EXPECT_EQ(e.cst.view(), "00");
    ItemEntry none{};
    ask("99999999", none, result);
    EXPECT_EQ(result.view(), "00003");
    EXPECT_EQ(none.benefit_code.view(), "        ");
}

// Four runs started together, each with two invoices without a control
// number: eight different control numbers, the series advanced by eight.
TEST_P(NfeRun, OverlappingRunsNeverShareAControlNumber) {
    std::string sql;
    for (int n = 0; n < 8; ++n) sql += invoice_sql("S", fmt::format("{:010}", 201 + n));
    add(sql);
    const auto status = erp::testing::run_overlapping(db->config(), 4, [&](std::size_t i, erp::testing::RunSession& s) {
        const std::string record = record_of(run_parameters(
            folder().string(), {fmt::format("S {:010}", 201 + 2 * i), fmt::format("S {:010}", 202 + 2 * i)}));
        const auto items = erp::testing::run_batch_program(
            routines::SLSI0001, {"01", "MATRIZ  "}, std::string_view(db->database_type, 15), s.env, s.conn,
            work_.path() / fmt::format("VNDLCNFE{}", i), &record, (work_.path() / fmt::format("REL{}", i)).string());
        return items.result.view() == "00000" ? 0 : 1;
    });
    EXPECT_EQ(status, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFI'"), "0000000048|");
    EXPECT_EQ(query("SELECT COUNT(DISTINCT ANFCD_CONTROLE) FROM VNDANFCD WHERE ANFCD_CONTROLE > '0000000040'"), "8|");
    EXPECT_EQ(files_in_folder().size(), 8u);
}

// A disk that fills while the XML is written (files larger than 2 KB
// refused in the run's process): the invoice is refused, no file is left
// behind, not even an empty one, and the run does not answer success.
TEST_P(NfeRun, AFullDiskLeavesNoFile) {
    // Its own control number: no number to draw, so the file is what fails.
    add(invoice_sql("S", "0000000123", "00001", "0000000555"));
    const auto status = erp::testing::run_overlapping(db->config(), 1, [&](std::size_t, erp::testing::RunSession& s) {
        const std::string record = record_of(run_parameters(folder().string(), {"S 0000000123"}));
        files::write_parameter_file((work_.path() / "VNDLCNFE0").string(), record);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{2048, 2048};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const auto items = erp::testing::run_batch_program(
            routines::SLSI0001, {"01", "MATRIZ  "}, std::string_view(db->database_type, 15), s.env, s.conn,
            work_.path() / "VNDLCNFE0", nullptr, (work_.path() / "REL0").string());
        return items.result.view() == "00000" ? 0 : 1;
    });
    EXPECT_EQ(status, std::vector<int>{1});
    EXPECT_TRUE(files_in_folder().empty());
}

// A run that loses its database connection stops at the invoice that met
// the loss: one line names it, no invoice after it is named, the file of
// the invoice before it is not kept unrecorded, and the run answers a
// failure.
TEST_P(NfeRun, ALostConnectionStopsTheRunAtTheInvoiceThatMetIt) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000124") + invoice_sql("S", "0000000125"));
    const std::string result = run_losing_connection_at(
        run_parameters(folder().string(), {"S 0000000123", "S 0000000124", "S 0000000125"}), "S 0000000124");
    EXPECT_NE(result, "00000");
    const std::string printed = report();
    EXPECT_NE(printed.find("NOTA FISCAL S 0000000124 NAO GERADA: CONEXAO COM O BANCO DE DADOS PERDIDA"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("0000000125"), std::string::npos) << printed;
    EXPECT_TRUE(files_in_folder().empty());
}

// ---------------------------------------------------------------- shapes of typed invoices

// A second line of invoice `number` (line 02): `product` in `unit`, kind
// `kind`, value `value` less `discount`, with its ICMS base and value at
// 18 %, and the PIS and COFINS given.
std::string line_sql(std::string_view number, std::string_view product, std::string_view kind,
                     std::string_view value, std::string_view discount = "0", std::string_view unit = "PC  ",
                     std::string_view pis = "0, 0, 0, 0, 0, 0") {
    const Decimal net = Decimal::parse(value) - Decimal::parse(discount);
    return fmt::format(
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, "
        "ANFLN_QTD_IMP, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_VALOR_DSC, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, "
        "ANFLN_VALOR_ICMS, ANFLN_VALOR_LINHA, ANFLN_PERC_PIS, ANFLN_BASE_PIS, ANFLN_VALOR_PIS, ANFLN_PERC_COFINS, "
        "ANFLN_BASE_COFINS, ANFLN_VALOR_COFINS) VALUES ('01', 'MATRIZ  ', 'S', '{}', '02', '{:<16}', '{}', '5101', "
        "'0', '00', '{}', 1, {}, {}, {}, 18, {}, {}, {}, {});\n",
        number, product, unit, kind, value, value, discount, net.str(), (net * Decimal::parse("0.18")).rounded(2).str(),
        net.str(), pis);
}

// The charge line's item and a unit nobody registered.
constexpr std::string_view kChargeRegisters = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('FRETE01         ', 'FRETE', 'PC  ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL, ADCIT_FATOR_CONV) VALUES ('01', 'MATRIZ  ', 'FRETE01         ', '84829900       ', 1);
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('EST-ARRUELA     ', 'ARRUELA', 'PC  ');
)SQL";

// The run-parameter record of the checked runs: the emitter whole, so that
// every file passes the checker (schema included).
NfeRunParameters checked_parameters(const std::string& folder, const std::vector<std::string>& listed) {
    NfeRunParameters p = nfe_record_rig::run_parameters(folder, listed);
    p.environment_type.set("2");
    p.emitter_street.set("RUA DAS OFICINAS");
    p.emitter_number.set("100");
    p.emitter_district.set("CENTRO");
    p.emitter_cep.set("13010000");
    return p;
}
// Every line of the tests' invoices with its classification (NCM).
constexpr std::string_view kClassified = "UPDATE VNDANFLN SET ANFLN_NBMSH = '84829900       ';\n";

// The element `name` of the XML's totals (or first anywhere), as written.
std::string element(const std::string& xml, const std::string& name, std::size_t from = 0) {
    const std::size_t at = xml.find("<" + name + ">", from);
    if (at == std::string::npos) return "(none)";
    const std::size_t begin = at + name.size() + 2;
    return xml.substr(begin, xml.find("</" + name + ">", begin) - begin);
}

// The only file the run wrote for invoice `nine` (its nNF, nine digits).
std::string written_xml(const fs::path& folder, std::string_view nine) {
    for (const auto& f : fs::directory_iterator(folder))
        if (f.path().filename().string().substr(25, 9) == nine) return file_bytes(f.path());
    return {};
}

void NfeRun::run_freight_invoice(const std::string& value, const std::string& discount, std::string& xml) {
    add("DELETE FROM VNDANFCD;\nDELETE FROM VNDANFLN;\n");
    clear_folder();
    add(invoice_sql("S", "0000000123") + line_sql("0000000123", "FRETE01", "O", value, discount) +
        std::string(kClassified));
    ASSERT_EQ(run(checked_parameters(folder().string(), {"S 0000000123"})), "00000") << report();
    xml = written_xml(folder(), "000000123");
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
}

// An invoice with a line the selection cannot take is left out whole and
// named with the line and what it lacks; the others are written, and the
// run answers that it left something out.
TEST_P(NfeRun, AnInvoiceWithALineTheRunCannotWriteIsLeftOutWhole) {
    struct Case {
        std::string why;
        std::string sql;  // line 02 of invoice 127
        std::string named;
    };
    const Case cases[] = {
        {"item without fiscal data", line_sql("0000000127", "EST-ARRUELA", "P", "60"),
         "LINHA 02 (EST-ARRUELA): DADOS FISCAIS DO ITEM NAO CADASTRADOS"},
        {"item not registered", line_sql("0000000127", "PARAFUSO-XX", "P", "60"),
         "LINHA 02 (PARAFUSO-XX): ITEM NAO CADASTRADO"},
        {"unit not registered", line_sql("0000000127", "ROL-6204", "P", "60", "0", "CX  "),
         "LINHA 02: UNIDADE CX NAO CADASTRADA"},
        {"fiscal code not registered",
         line_sql("0000000127", "ROL-6204", "P", "60") +
             "UPDATE VNDANFLN SET ANFLN_COD_FISCAL = '5102' WHERE ANFLN_LINHA_NOTA = '02';\n",
         "LINHA 02: CODIGO FISCAL 5102 NAO CADASTRADO"},
    };
    add(std::string(kChargeRegisters));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        add("DELETE FROM VNDANFCD;\nDELETE FROM VNDANFLN;\nDELETE FROM VNDANFAN;\n");
        clear_folder();
        add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000127") + c.sql);
        EXPECT_EQ(run(checked_parameters(folder().string(), {"S 0000000123", "S 0000000127"})), "02146");
        EXPECT_EQ(files_in_folder().size(), 1u);
        EXPECT_EQ(query("SELECT ANFAN_NUM_NOTA FROM VNDANFAN"), "0000000123|");
        EXPECT_NE(report().find("NOTA FISCAL S 0000000127 NAO GERADA: " + c.named), std::string::npos) << report();
        EXPECT_EQ(query("SELECT ANFCD_CHAVE_NFE FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000127'"), "|");
    }
    // Alone in its run: nothing written, and the answer says what was left out.
    EXPECT_EQ(run(checked_parameters(folder().string(), {"S 0000000127"})), "02146");
}

// An invoice whose NF-e the authority would reject for a line's CFOP (its
// first digit not the invoice's direction or destination), or that is no
// NF-e at all (a printed model 01 invoice, named by its model before any
// other check), is left out whole and named; the checker rejects such a
// file too.
TEST_P(NfeRun, AnInvoiceWhoseCfopDoesNotFitOrThatIsNoNfeIsLeftOut) {
    struct Case {
        std::string why;
        std::string sql;  // invoice 127, its one line sold under 5101 to a buyer in the state
        std::string named;
    };
    const std::string invoice = "WHERE ANFCD_NUM_NOTA = '0000000127';\n";
    const std::string line = "WHERE ANFLN_NUM_NOTA = '0000000127';\n";
    const Case cases[] = {
        {"an interstate code to a buyer in the state", "UPDATE VNDANFLN SET ANFLN_COD_FISCAL = '6101' " + line,
         "LINHA 01: CFOP 6101 NAO CONFERE COM O DESTINO DA NF-E (OPERACAO INTERNA)"},
        {"a code of the state to a buyer in Parana", "UPDATE VNDANFCD SET ANFCD_CLIENTE = '00002' " + invoice,
         "LINHA 01: CFOP 5101 NAO CONFERE COM O DESTINO DA NF-E (OPERACAO INTERESTADUAL)"},
        {"a code of the state to a buyer abroad", "UPDATE VNDANFCD SET ANFCD_CLIENTE = '00003' " + invoice,
         "LINHA 01: CFOP 5101 NAO CONFERE COM O DESTINO DA NF-E (OPERACAO COM O EXTERIOR)"},
        {"an entry's code on a sale", "UPDATE VNDANFLN SET ANFLN_COD_FISCAL = '1201' " + line,
         "LINHA 01: CFOP 1201 NAO CONFERE COM O TIPO DA NOTA (SAIDA)"},
        {"a fiscal code that gives no CFOP",
         "INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED) VALUES ('01', "
         "'MATRIZ  ', '5949', '        ');\nUPDATE VNDANFLN SET ANFLN_COD_FISCAL = '5949' " + line,
         "LINHA 01: CODIGO FISCAL 5949 SEM CFOP"},
        {"a printed invoice's type, its line's item not registered either",
         "INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) "
         "VALUES ('01', 'MATRIZ  ', 'S01', '01', '1');\nUPDATE VNDANFCD SET ANFCD_TIPO_OPER = 'S01' " + invoice +
             "UPDATE VNDANFLN SET ANFLN_PRODUTO = 'PARAFUSO-XX' " + line,
         "MODELO 01 DO TIPO DE NOTA S01: NAO E NF-E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        add("DELETE FROM VNDANFCD;\nDELETE FROM VNDANFLN;\nDELETE FROM VNDANFAN;\nDELETE FROM GRLATINF "
            "WHERE ATINF_TIPO_NOTA = 'S01';\n");
        clear_folder();
        add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000127") + c.sql + std::string(kClassified));
        EXPECT_EQ(run(checked_parameters(folder().string(), {"S 0000000123", "S 0000000127"})), "02146");
        EXPECT_EQ(files_in_folder().size(), 1u);
        EXPECT_EQ(query("SELECT ANFAN_NUM_NOTA FROM VNDANFAN"), "0000000123|");
        EXPECT_NE(report().find("NOTA FISCAL S 0000000127 NAO GERADA: " + c.named), std::string::npos) << report();
    }
    // The file written passes; with its item's CFOP of another state the
    // checker rejects it.
    const std::string xml = written_xml(folder(), "000000123");
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
    std::string moved = xml;
    moved.replace(moved.find("<CFOP>5101</CFOP>"), 17, "<CFOP>6101</CFOP>");
    EXPECT_NE(erp::testing::nfe_check::xml_problems(moved).find("CFOP 6101 does not fit idDest 1"), std::string::npos);
}

// A charge line with a discount: the NF-e states the net charge and no
// discount of it, and its totals agree; each file passes the checker.
TEST_P(NfeRun, AChargeWithADiscountIsStatedNet) {
    struct Case {
        std::string why, value, discount, freight, v_nf, v_bc, v_icms;
    };
    const Case cases[] = {
        {"10 % of 100.00", "100", "10", "90.00", "215.00", "215.00", "38.70"},
        {"40.00 of 150.00", "150", "40", "110.00", "235.00", "235.00", "42.30"},
        {"120.00 of 150.00", "150", "120", "30.00", "155.00", "155.00", "27.90"},
    };
    add(std::string(kChargeRegisters));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string xml;
        ASSERT_NO_FATAL_FAILURE(run_freight_invoice(c.value, c.discount, xml));
        const std::size_t totals = xml.find("<ICMSTot>");
        EXPECT_EQ(element(xml, "vFrete", totals), c.freight);
        EXPECT_EQ(element(xml, "vDesc", totals), "0.00");
        EXPECT_EQ(element(xml, "vNF", totals), c.v_nf);
        EXPECT_EQ(element(xml, "vBC", totals), c.v_bc);
        EXPECT_EQ(element(xml, "vICMS", totals), c.v_icms);
        // The books read the same: no discount, the invoice's value.
        const auto figures = pgms::read_invoice_figures(ctx(), "01", "MATRIZ  ", "S", "0000000123");
        ASSERT_TRUE(figures);
        EXPECT_TRUE(figures->discount.is_zero());
        EXPECT_EQ(figures->accounting, Decimal::parse(c.v_nf));
    }
}

// A freight line's PIS and COFINS bases go to the item, and so do their
// values: each the item's whole base times its rate, cut to the cent.
TEST_P(NfeRun, AFreightsPisAndCofinsFollowTheirBase) {
    add(std::string(kChargeRegisters) + invoice_sql("S", "0000000123") +
        "UPDATE VNDANFLN SET ANFLN_CST_PIS = '01', ANFLN_CST_COFINS = '01', ANFLN_PERC_PIS = 1.65, "
        "ANFLN_BASE_PIS = 125, ANFLN_VALOR_PIS = 2.06, ANFLN_PERC_COFINS = 7.6, ANFLN_BASE_COFINS = 125, "
        "ANFLN_VALOR_COFINS = 9.5;\n" +
        line_sql("0000000123", "FRETE01", "O", "100", "0", "PC  ", "1.65, 100, 0.30, 7.6, 100, 1.37") +
        std::string(kClassified));
    ASSERT_EQ(run(checked_parameters(folder().string(), {"S 0000000123"})), "00000") << report();
    const std::string xml = written_xml(folder(), "000000123");
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
    EXPECT_NE(xml.find("<vFrete>100.00</vFrete>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<PISAliq><CST>01</CST><vBC>225.00</vBC><pPIS>1.65</pPIS><vPIS>3.71</vPIS></PISAliq>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<COFINSAliq><CST>01</CST><vBC>225.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>17.10</vCOFINS>"),
              std::string::npos)
        << xml;
    // The books state the NF-e's PIS and COFINS.
    const auto figures = pgms::read_invoice_figures(ctx(), "01", "MATRIZ  ", "S", "0000000123");
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->pis, Decimal::parse("3.71"));
    EXPECT_EQ(figures->cofins, Decimal::parse("17.10"));
}

// The bill states the invoice's value and days the authority takes:
// installments that add up to another value, or one without a due date, on
// a day that does not exist, before the emission (05/03/2020) or before the
// installment stored ahead of it, or one of no value leave the invoice out,
// named; the bill is never re-sorted nor renumbered.
TEST_P(NfeRun, ABillThatIsNotTheInvoicesValueRefusesIt) {
    struct Case {
        std::string why, installments, named;
    };
    const std::string row = "('01', 'MATRIZ  ', 'S', '0000000123', '{}', '{}', '  ', '', {})";
    const Case cases[] = {
        {"installments of another value", fmt::format(fmt::runtime(row), "01", "20200405", "100"),
         "TOTAL DAS PARCELAS 100.00 DIFERE DO TOTAL DA NF 125.00"},
        {"an installment without a due date",
         fmt::format(fmt::runtime(row), "01", "20200405", "62.50") + "," +
             fmt::format(fmt::runtime(row), "02", "00000000", "62.50"),
         "PARCELA 02 SEM DATA DE VENCIMENTO"},
        {"a due date that does not exist",
         fmt::format(fmt::runtime(row), "01", "20200405", "62.50") + "," +
             fmt::format(fmt::runtime(row), "02", "20200231", "62.50"),
         "PARCELA 02 COM DATA DE VENCIMENTO INEXISTENTE 31/02/2020"},
        {"a due date before the emission",
         fmt::format(fmt::runtime(row), "01", "20200304", "62.50") + "," +
             fmt::format(fmt::runtime(row), "02", "20200405", "62.50"),
         "PARCELA 01 VENCE EM 04/03/2020, ANTES DA EMISSAO 05/03/2020"},
        {"installments out of the order of their due dates",
         fmt::format(fmt::runtime(row), "01", "20200505", "62.50") + "," +
             fmt::format(fmt::runtime(row), "03", "20200405", "62.50"),
         "PARCELA 03 VENCE EM 05/04/2020, ANTES DA PARCELA 01"},
        // vDup takes no zero, and nDup runs 001, 002, ... without a gap.
        {"an installment of no value",
         fmt::format(fmt::runtime(row), "01", "20200405", "0") + "," +
             fmt::format(fmt::runtime(row), "02", "20200505", "125"),
         "PARCELA 01 SEM VALOR"},
    };
    add(invoice_sql("S", "0000000123") + std::string(kClassified));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        add("DELETE FROM VNDANFPC;\nINSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, "
            "ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) "
            "VALUES " + c.installments + ";");
        EXPECT_EQ(run(checked_parameters(folder().string(), {"S 0000000123"})), "02146");
        EXPECT_TRUE(files_in_folder().empty());
        EXPECT_NE(report().find("NOTA FISCAL S 0000000123 NAO GERADA: " + c.named), std::string::npos) << report();
    }
    // The installments that add up to it: written.
    add("DELETE FROM VNDANFPC;\nINSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, "
        "ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES ('01', "
        "'MATRIZ  ', 'S', '0000000123', '01', '20200405', '  ', '', 62.50), ('01', 'MATRIZ  ', 'S', '0000000123', "
        "'02', '20200505', '  ', '', 62.50);");
    ASSERT_EQ(run(checked_parameters(folder().string(), {"S 0000000123"})), "00000") << report();
    const std::string xml = written_xml(folder(), "000000123");
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
    EXPECT_NE(xml.find("<vLiq>125.00</vLiq>"), std::string::npos) << xml;
}

// A payment term stored without its kind (blank or NULL): indPag is read
// off the invoice's bill as the books read IND_PGTO: every instalment due
// by the emission cash (0), one due later term (1), no bill none (the
// books' "other", which detPag has no code for). A kind stored stands.
TEST_P(NfeRun, APaymentTermWithoutItsKindStatesTheIndicatorOfItsBill) {
    struct Case {
        std::string why, kind, due;  // due: the one instalment's date, empty for no bill
        std::string det_pag;
    };
    const Case cases[] = {
        {"blank, due at the emission", "' '", "20200305", "<indPag>0</indPag><tPag>15</tPag>"},
        {"NULL, due after the emission", "NULL", "20200405", "<indPag>1</indPag><tPag>15</tPag>"},
        {"blank, no bill", "' '", "", "<tPag>90</tPag>"},
        {"cash stored, due later", "'0'", "20200405", "<indPag>0</indPag><tPag>15</tPag>"},
    };
    add(invoice_sql("S", "0000000123") + std::string(kClassified));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        clear_folder();
        add("UPDATE GRLACPAG SET ACPAG_TIPO_PGTO = " + c.kind + ";\nDELETE FROM VNDANFPC;\n" +
            (c.due.empty() ? std::string()
                           : "INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, "
                             "ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) "
                             "VALUES ('01', 'MATRIZ  ', 'S', '0000000123', '01', '" + c.due + "', '  ', '', 125);"));
        ASSERT_EQ(run(checked_parameters(folder().string(), {"S 0000000123"})), "00000") << report();
        const std::string xml = written_xml(folder(), "000000123");
        EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
        EXPECT_NE(xml.find("<detPag>" + c.det_pag), std::string::npos) << xml;
    }
}

// A line whose value is not its quantity times its unit price, or whose
// IPI situation the NF-e cannot state, leaves its invoice out, named with
// the line and what is wrong; the others are written and the run answers
// 02146, whether the invoice is alone or not.
TEST_P(NfeRun, ALineTheNfeCannotStateLeavesItsInvoiceOutNamed) {
    struct Case {
        std::string why, update, named;  // the update of invoice 126's line
        std::string reducer = "0";       // the invoice type's
    };
    const std::string ipi = "ANFLN_BASE_IPI = 125, ANFLN_PERC_IPI = 10, ANFLN_VALOR_IPI = 12.5, ANFLN_VALOR_LINHA = 137.5";
    const Case cases[] = {
        {"no unit price", "ANFLN_VALOR_UNIT = NULL",
         "LINHA 01: QUANTIDADE 10.000 X VALOR UNITARIO 0.00 DIFERE DO VALOR DA LINHA 125.00"},
        {"a unit price that misses the value by a cent", "ANFLN_VALOR_UNIT = 12.499",
         "LINHA 01: QUANTIDADE 10.000 X VALOR UNITARIO 12.499 DIFERE DO VALOR DA LINHA 125.00"},
        // A type that reduces: the line is checked as stored, before the
        // reduction gives it a unit price of its reduced value.
        {"no unit price on a type that reduces", "ANFLN_VALOR_UNIT = NULL",
         "LINHA 01: QUANTIDADE 10.000 X VALOR UNITARIO 0.00 DIFERE DO VALOR DA LINHA 125.00", "12.5"},
        // No amount of the NF-e takes a sign.
        {"a discount past the goods", "ANFLN_VALOR_DSC = 200, ANFLN_VALOR_LINHA = -75",
         "LINHA 01 COM VALOR NEGATIVO: VALOR DA LINHA -75.00"},
        {"an ICMS stored below zero", "ANFLN_VALOR_ICMS = -1", "LINHA 01 COM VALOR NEGATIVO: ICMS -1.00"},
        {"a blank IPI situation with IPI", "ANFLN_CST_IPI = '  ', " + ipi,
         "LINHA 01: CST DO IPI EM BRANCO NA LINHA COM IPI"},
        {"an unknown IPI situation", "ANFLN_CST_IPI = '77', " + ipi, "LINHA 01: CST DO IPI 77 SEM GRUPO NA NF-E"},
        {"an untaxed IPI situation with IPI", "ANFLN_CST_IPI = '53', " + ipi,
         "LINHA 01: CST DO IPI 53 NAO LEVA O VALOR DO IPI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        add("DELETE FROM VNDANFCD;\nDELETE FROM VNDANFLN;\nDELETE FROM VNDANFAN;\n");
        clear_folder();
        add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000126") + std::string(kClassified) +
            "UPDATE VNDANFLN SET " + c.update + " WHERE ANFLN_NUM_NOTA = '0000000126';\n" +
            "UPDATE GRLATINF SET ATINF_PERC_REDUTOR = " + c.reducer + ";\n");
        for (const std::vector<std::string>& listed :
             {std::vector<std::string>{"S 0000000126"}, std::vector<std::string>{"S 0000000126", "S 0000000123"}}) {
            clear_folder();
            EXPECT_EQ(run(checked_parameters(folder().string(), listed)), "02146") << report();
            EXPECT_NE(report().find("NOTA FISCAL S 0000000126 NAO GERADA: " + c.named), std::string::npos)
                << report();
            EXPECT_EQ(files_in_folder().size(), listed.size() - 1);
            EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN WHERE ANFAN_NUM_NOTA = '0000000126'"), "0|");
        }
        const std::string xml = written_xml(folder(), "000000123");
        EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
        EXPECT_NE(report().find("ARQUIVOS XML GERADOS E REGISTRADOS: 1"), std::string::npos) << report();
    }
    // The IPI under its situation: written whole.
    add("UPDATE VNDANFLN SET ANFLN_CST_IPI = '50' WHERE ANFLN_NUM_NOTA = '0000000126';\n");
    clear_folder();
    ASSERT_EQ(run(checked_parameters(folder().string(), {"S 0000000126"})), "00000") << report();
    const std::string xml = written_xml(folder(), "000000126");
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
    EXPECT_NE(xml.find("<IPITrib><CST>50</CST><vBC>125.00</vBC><pIPI>10.00</pIPI><vIPI>12.50</vIPI></IPITrib>"),
              std::string::npos)
        << xml;
}

// Two lines of 100.03 and a freight of 0.05 at 18 %: the freight's base is
// shared 0.03 and 0.02, and each item's ICMS is its whole base times its
// rate (100.06 x 18 % = 18.01, not the 18.01 and 0.01 of its two parts);
// the totals are the items' sum (36.02, where the stored lines, each
// rounded apart, make 36.03), and the books state the same.
TEST_P(NfeRun, EachItemsIcmsIsItsBaseTimesItsRate) {
    add(std::string(kChargeRegisters) + invoice_sql("S", "0000000123") +
        "UPDATE VNDANFLN SET ANFLN_QTD_IMP = 1, ANFLN_VALOR_UNIT = 100.03, ANFLN_VALOR_ENTR = 100.03, "
        "ANFLN_BASE_ICMS = 100.03, ANFLN_VALOR_ICMS = 18.01, ANFLN_VALOR_LINHA = 100.03;\n" +
        line_sql("0000000123", "FRETE01", "O", "0.05") +
        "UPDATE VNDANFLN SET ANFLN_LINHA_NOTA = '03' WHERE ANFLN_PRODUTO = 'FRETE01         ';\n" +
        line_sql("0000000123", "ROL-6204", "P", "100.03") + std::string(kClassified));
    ASSERT_EQ(run(checked_parameters(folder().string(), {"S 0000000123"})), "00000") << report();
    const std::string xml = written_xml(folder(), "000000123");
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
    const std::size_t item1 = xml.find("<det nItem=\"1\">"), item2 = xml.find("<det nItem=\"2\">");
    const std::size_t totals = xml.find("<ICMSTot>");
    ASSERT_NE(item2, std::string::npos);
    EXPECT_EQ(element(xml, "vFrete", item1), "0.03");
    EXPECT_EQ(element(xml, "vBC", item1), "100.06");
    EXPECT_EQ(element(xml, "vICMS", item1), "18.01");
    EXPECT_EQ(element(xml, "vFrete", item2), "0.02");
    EXPECT_EQ(element(xml, "vBC", item2), "100.05");
    EXPECT_EQ(element(xml, "vICMS", item2), "18.01");
    EXPECT_EQ(element(xml, "vBC", totals), "200.11");
    EXPECT_EQ(element(xml, "vICMS", totals), "36.02");
    EXPECT_EQ(element(xml, "vNF", totals), "200.11");
    // The books: the freight keeps its line and base, its ICMS what the
    // items gained by it; the invoice's ICMS the NF-e's.
    const auto figures = pgms::read_invoice_figures(ctx(), "01", "MATRIZ  ", "S", "0000000123");
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->icms_own, Decimal::parse("36.02"));
    EXPECT_EQ(figures->icms_base, Decimal::parse("200.11"));
    ASSERT_NE(figures->line("03"), nullptr);
    EXPECT_EQ(figures->line("03")->icms_base, Decimal::parse("0.05"));
    EXPECT_TRUE(figures->line("03")->icms.is_zero());
}

// An invoice type with a reducer (12.50 %): each stored amount is reduced
// first, then a charge is netted of its discount and shared, in the NF-e
// and in the invoice's figures alike, so the books state its cents.
//   Goods 125.00 (ICMS 22.50) and freight 0.09 at 18 %: reduced 109.38 and
//   0.08; the item's ICMS 19.69 + (109.46 x 18 % = 19.70 less 109.38 x
//   18 % = 19.69) = 19.70 (the freight shared before its reduction would
//   add 0.02 x 0.875 = 0.02).
//   Freight 0.05 less a discount of 0.02: 0.04 less 0.02 = 0.02 (netted
//   first, 0.03 x 0.875 = 0.03).
TEST_P(NfeRun, AReducedInvoiceTypeReducesEachAmountBeforeAChargeIsShared) {
    struct Case {
        std::string why, value, discount, freight, v_icms;
    };
    const Case cases[] = {
        {"a freight's ICMS on the item", "0.09", "0", "0.08", "19.70"},
        {"a freight less its discount", "0.05", "0.02", "0.02", "19.69"},
    };
    add(std::string(kChargeRegisters) + "UPDATE GRLATINF SET ATINF_PERC_REDUTOR = 12.5;\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string xml;
        ASSERT_NO_FATAL_FAILURE(run_freight_invoice(c.value, c.discount, xml));
        const std::size_t totals = xml.find("<ICMSTot>");
        EXPECT_EQ(element(xml, "vFrete", totals), c.freight);
        EXPECT_EQ(element(xml, "vICMS", totals), c.v_icms);
        const auto figures = pgms::read_invoice_figures(ctx(), "01", "MATRIZ  ", "S", "0000000123");
        ASSERT_TRUE(figures);
        ASSERT_NE(figures->line("02"), nullptr);
        EXPECT_EQ(figures->line("02")->goods, Decimal::parse(element(xml, "vFrete", totals)));
        EXPECT_EQ(figures->icms_base, Decimal::parse(element(xml, "vBC", totals)));
        EXPECT_EQ(figures->icms_own, Decimal::parse(element(xml, "vICMS", totals)));
        EXPECT_EQ(figures->accounting, Decimal::parse(element(xml, "vNF", totals)));
    }
}

// A product line of a reduced invoice type whose parts reduced apart come a
// cent off its value reduced whole: goods 100.05 less a discount of 0.01
// at 12.50 % are 87.54 less 0.01, where 100.04 x 0.875 = 87.535 gives
// 87.54. The line's value follows its parts, so the NF-e is written with
// vNF 87.53 and the invoice's figures (the books) state the same.
TEST_P(NfeRun, AReducedLineWithADiscountComesToItsReducedParts) {
    add(invoice_sql("S", "0000000123") + std::string(kClassified) +
        "UPDATE GRLATINF SET ATINF_PERC_REDUTOR = 12.5;\n"
        "UPDATE VNDANFLN SET ANFLN_QTD_IMP = 1, ANFLN_VALOR_UNIT = 100.05, ANFLN_VALOR_ENTR = 100.05, "
        "ANFLN_VALOR_DSC = 0.01, ANFLN_BASE_ICMS = 100.04, ANFLN_VALOR_ICMS = 18.01, ANFLN_VALOR_LINHA = 100.04;\n");
    ASSERT_EQ(run(checked_parameters(folder().string(), {"S 0000000123"})), "00000") << report();
    const std::string xml = written_xml(folder(), "000000123");
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
    const std::size_t totals = xml.find("<ICMSTot>");
    EXPECT_EQ(element(xml, "vProd", totals), "87.54");
    EXPECT_EQ(element(xml, "vDesc", totals), "0.01");
    EXPECT_EQ(element(xml, "vNF", totals), "87.53");
    const auto figures = pgms::read_invoice_figures(ctx(), "01", "MATRIZ  ", "S", "0000000123");
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->goods, Decimal::parse(element(xml, "vProd", totals)));
    EXPECT_EQ(figures->discount, Decimal::parse(element(xml, "vDesc", totals)));
    EXPECT_EQ(figures->icms_base, Decimal::parse(element(xml, "vBC", totals)));
    EXPECT_EQ(figures->icms_own, Decimal::parse(element(xml, "vICMS", totals)));
    EXPECT_EQ(figures->accounting, Decimal::parse(element(xml, "vNF", totals)));
}

// A complementary invoice (finality 2) names the invoice it completes by
// its key: while that invoice has none it is left out and named; an
// invoice written earlier in the same run lends the key it was given.
TEST_P(NfeRun, AComplementaryInvoiceWaitsForItsReferencesKey) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000130") +
        "INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE, "
        "ATINF_INDPRES, ATINF_PERC_REDUTOR) VALUES ('01', 'MATRIZ  ', 'CMP', '55', '2', '1', 0);\n"
        "UPDATE VNDANFCD SET ANFCD_TIPO_OPER = 'CMP' WHERE ANFCD_NUM_NOTA = '0000000130';\n"
        "INSERT INTO VNDANFRF (ANFRF_EMPRESA, ANFRF_UNIDADE, ANFRF_TIPO_NOTA, ANFRF_NUM_NOTA, ANFRF_TIPO_NREF, "
        "ANFRF_NUM_NREF) VALUES ('01', 'MATRIZ  ', 'S', '0000000130', 'S', '0000000123');\n" +
        std::string(kClassified));
    const std::string waits = "NOTA FISCAL S 0000000130 NAO GERADA: NOTA FISCAL REFERENCIADA S 0000000123 SEM CHAVE";
    struct Case {
        std::string why;
        std::vector<std::string> listed;
        std::string result;
        std::size_t files;
    };
    const Case cases[] = {
        {"its reference never issued", {"S 0000000130"}, "02146", 0},
        {"its reference later in the run", {"S 0000000130", "S 0000000123"}, "02146", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        add("DELETE FROM VNDANFAN;\nUPDATE VNDANFCD SET ANFCD_CHAVE_NFE = NULL;\n");
        clear_folder();
        EXPECT_EQ(run(checked_parameters(folder().string(), c.listed)), c.result);
        EXPECT_EQ(files_in_folder().size(), c.files);
        EXPECT_NE(report().find(waits), std::string::npos) << report();
        EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN WHERE ANFAN_NUM_NOTA = '0000000130'"), "0|");
    }
    // Its reference earlier in the same run, then a run of its own once the
    // reference's key is stored: written with that key each time.
    add("UPDATE VNDANFCD SET ANFCD_CHAVE_NFE = NULL;");
    for (const std::vector<std::string>& listed :
         {std::vector<std::string>{"S 0000000123", "S 0000000130"}, std::vector<std::string>{"S 0000000130"}}) {
        ASSERT_EQ(run(checked_parameters(folder().string(), listed)), "00000") << report();
        const std::string key = query("SELECT ANFCD_CHAVE_NFE FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000123'");
        const std::string xml = written_xml(folder(), "000000130");
        EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
        EXPECT_NE(xml.find("<finNFe>2</finNFe>"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<NFref><refNFe>" + key.substr(0, 44) + "</refNFe></NFref>"), std::string::npos) << xml;
    }
}

// The key's numeric code is drawn again until the authority would take it:
// never the invoice's number nor a listed sequence.
TEST_P(NfeRun, TheNumericCodeIsNeverTheNumberNorAListedSequence) {
    const std::vector<std::uint32_t> drawn = {123,      12345678, 87654321, 11111111, 0,
                                              90123456, 101234567, 24681357};
    std::size_t next = 0;
    nfe_code_source() = [&] { return drawn[std::min(next++, drawn.size() - 1)]; };
    add(invoice_sql("S", "0000000123") + std::string(kClassified));
    ASSERT_EQ(run(checked_parameters(folder().string(), {"S 0000000123"})), "00000") << report();
    // 101234567 is 01234567 once cut to its eight digits: refused too.
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{key_of("2003", "000000123", "24681357") + "-nfe.XML"});
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(written_xml(folder(), "000000123")), "");
    EXPECT_EQ(next, drawn.size());
}

TEST(NfeNumericCode, TheAuthoritysListAndTheInvoicesNumber) {
    for (std::string_view listed :
         {"00000000", "11111111", "22222222", "33333333", "44444444", "55555555", "66666666", "77777777", "88888888",
          "99999999", "12345678", "23456789", "34567890", "45678901", "56789012", "67890123", "78901234", "89012345",
          "90123456", "01234567", "87654321"})
        EXPECT_FALSE(valid_numeric_code(listed, Decimal(5))) << listed;
    EXPECT_FALSE(valid_numeric_code("00000101", Decimal(101)));
    EXPECT_TRUE(valid_numeric_code("00000101", Decimal(102)));
    EXPECT_TRUE(valid_numeric_code("31415926", Decimal(101)));
    EXPECT_FALSE(valid_numeric_code("3141592", Decimal(101)));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(NfeRun);

}  // namespace
}  // namespace erp::sls
