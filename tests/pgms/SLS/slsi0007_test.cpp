// The invoice proof print SLSI0007: its selection text, whole prints
// against golden files, the row classes and masks, and the file errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "pgms/common/batch_frame.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0042.hpp"
#include "tests/pgms/SLS/slsi0007_support.hpp"

namespace erp::sls::testing::slsi0007_test {
namespace {

// The prints' golden files (ERP_UPDATE_GOLDEN=1 writes them instead).
fs::path golden_path(const std::string& name) {
    return erp::testing::source_path("tests/pgms/SLS/golden/slsi0007") / name;
}
using erp::testing::expect_golden;

// ---------------------------------------------------------------- selection text

constexpr std::string_view kSelectList =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_NATU_OPER,"
    "ANFCD_TIPO_OPER,ANFCD_DATA_CAD,ANFCD_DATA_ENT_SAI,ANFCD_FRETE,ANFCD_COND_PGTO,ANFCD_VIA_TRNS,ANFCD_TRANSP,"
    "ANFCD_REDESPACHO,ANFCD_OBS_TRNS,ANFCD_END_ENTR,ANFCD_END_COBR,ANFCD_PERC_SUF,ANFCD_TOT_NOTA,ANFCD_BASE_SUF,"
    "ANFCD_VALOR_SUF,ANFCD_REPRE,AEMPR_CGC,AEMPR_CPF,AEMPR_RAZAO_SOCIAL,AEMPR_CGC_CPF,AEMPR_INSC_EST,"
    "AEMPR_INSC_MUN,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,AEMPR_BAIRRO_DIST,AEMPR_CEP,AEMPR_CIDADE,AEMPR_ESTADO,"
    "AEMPR_FONE_CONT1,ANTOP_DESCRICAO,ANFCD_INSC_FAZENDA,ACPAG_DESC_ABREV,COD_COND_ENTR_NF,ANFLN_LINHA_NOTA,"
    "ANFLN_PEDIDO,ANFLN_LINHA_PED,ANFLN_ENTRE_PED,ANFLN_PRODUTO,ANFLN_UNID_MEDIDA,ANFLN_COD_FISCAL,ANFLN_COD_ORIG,"
    "ANFLN_COD_TRIB,ANFLN_APLICACAO,ANFLN_AFM,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,ANFLN_PERC_ISS,ANFLN_QTD_IMP,"
    "ANFLN_QTD_ENTR,ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_ICMS,ANFLN_BASE_ISS,"
    "ANFLN_BASE_SUBST,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_DSPFIN,"
    "ANFLN_VALOR_SUBST,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_LINHA,AITCD_DESCRICAO,ACLFI_COD_REDU,"
    "ANFLN_NBMSH,ACOFI_NAT_OPER_RED,ACTRN_ABREVIADA";
constexpr std::string_view kFromWhere =
    " FROM VNDANFCD,SUPAEMPR,GRLANTOP,GRLACPAG,GRLACETR,VNDANFLN,ENGAITCD,GRLACLFI,GRLACOFI,GRLACTRN WHERE "
    "ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = 'MATRIZ  ' AND ";
constexpr std::string_view kJoinsAndOrder =
    "AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ANTOP_NAT_OPER = ANFCD_NATU_OPER AND "
    "ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO AND "
    "COND_ENTR_VENDA = ANFCD_FRETE AND ACTRN_CODIGO = ANFCD_VIA_TRNS AND ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "ANFLN_UNIDADE = ANFCD_UNIDADE AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND "
    "AITCD_COD_ITEM = ANFLN_PRODUTO AND ACLFI_EMPRESA = ANFLN_EMPRESA AND ACLFI_UNIDADE = ANFLN_UNIDADE AND "
    "ACLFI_CLASS_FISCAL = ANFLN_NBMSH AND ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND "
    "ACOFI_CODIGO = ANFLN_COD_FISCAL ORDER BY ANFCD_NUM_NOTA,ANFCD_TIPO_NOTA,ANFLN_LINHA_NOTA";

ProofParameters record(std::string_view all, std::string_view type, std::string_view first, std::string_view last) {
    const std::string bytes = parameters(all, type, first, last);
    ProofParameters p;
    std::copy_n(bytes.data(), sizeof p, reinterpret_cast<char*>(&p));
    return p;
}

TEST(ProofSelection, TheFourTextsAreThoseOfTheFormWithTheTypeAddedToTheOrder) {
    struct Case {
        std::string_view all, type, first, last;
        std::string_view conditions;
        std::size_t length;  // the form's length (2069 to 2132) and the 16 characters of the added column
    };
    const Case cases[] = {
        {"S", "X", "0000000123", "0000000123", " ANFCD_NUM_NOTA = '0000000123' AND ", 2069 + 16},
        {"S", " ", "0000000100", "0000000200",
         " ANFCD_NUM_NOTA >= '0000000100' AND ANFCD_NUM_NOTA <= '0000000200' AND ", 2105 + 16},
        {"N", "S", "0000000123", "0000000123", " ANFCD_TIPO_NOTA = 'S' AND  ANFCD_NUM_NOTA = '0000000123' AND ",
         2096 + 16},
        {" ", "E", "0000000100", "0000000200",
         " ANFCD_TIPO_NOTA = 'E' AND  ANFCD_NUM_NOTA >= '0000000100' AND ANFCD_NUM_NOTA <= '0000000200' AND ",
         2132 + 16},
    };
    for (const Case& c : cases) {
        const auto sql = proof_selection(record(c.all, c.type, c.first, c.last), kCompany, kUnit);
        ASSERT_TRUE(sql.has_value()) << c.conditions;
        const std::string expected =
            std::string(kSelectList) + std::string(kFromWhere) + std::string(c.conditions) + std::string(kJoinsAndOrder);
        EXPECT_EQ(sql->str(), expected);
        EXPECT_EQ(sql->str().size(), c.length) << c.conditions;
    }
}

TEST(ProofSelection, ValuesThatAreNotTypedSelectNothing) {
    struct Case {
        std::string_view all, type, first, last, why;
    };
    const Case cases[] = {
        {"N", " ", "0000000001", "0000000001", "a blank type"},
        {"N", "'", "0000000001", "0000000001", "a quote for a type"},
        {"N", "1", "0000000001", "0000000001", "a digit for a type"},
        {"S", "S", "00000000A1", "0000000001", "a letter in the first number"},
        {"S", "S", "0000000001", "000000000'", "a quote in the last number"},
        {"S", "S", "          ", "          ", "blank numbers (an empty parameter file)"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(proof_selection(record(c.all, c.type, c.first, c.last), kCompany, kUnit).has_value()) << c.why;
}

// ---------------------------------------------------------------- whole prints

class ProofPrint : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return registers_sql(); }

    void add(const std::string& sql) { ASSERT_EQ(db->exec(sql), ""); }

    // Runs with the record; the print file's bytes.
    std::string print(const std::string& record, ProofRun* out = nullptr) {
        const ProofRun r = run_proof(*db, param_file(), &record, print_file().string());
        if (out) *out = r;
        return read_file(print_file());
    }
    fs::path param_file() const { return work_.path() / "VNDLNFCO"; }
    fs::path print_file() const { return work_.path() / "VNDRNFIM"; }

    // The full invoice of the form: both other addresses, 7 instalments (one
    // with a due-date code), ten products with and without an order, the
    // eleventh with its imported share on line 57 of the page, line and
    // invoice observations (1, 2, 4), two services with a zero total, a
    // carrier and a redispatch carrier, two volumes, three entries of
    // additional information.
    void full_invoice() {
        Invoice inv;
        std::string sql = invoice_sql(inv);
        const char* values[] = {"176366.84", "176366.84", "176366.84", "176366.84", "176366.84", "176366.84",
                                "176366.85"};
        for (int i = 1; i <= 7; ++i)
            sql += instalment_sql(inv, i, fmt::format("202701{:02}", i * 3), i == 3 ? "AV" : "",
                                  i == 3 ? "A VISTA" : "", values[i - 1]);
        for (int n = 1; n <= 11; ++n) {
            Line l;
            l.line = fmt::format("{:02}", n);
            if (n % 2 == 0) {
                l.order = "0000004567";
                l.order_line = fmt::format("{:02}", n);
                l.delivery = "001";
            }
            if (n == 1) {
                l.item = "EIXO-20";
                l.qty = "1234.5";
                l.unit_value = "1000.123456789";
                l.value = "1234652.41";
                l.valor_icms = "222237.43";
                l.base_icms = "1234652.41";
                l.valor_ipi = "61732.62";
                l.frete = "100";
                l.seguro = "25.5";
                l.desconto = "10";
            }
            sql += line_sql(inv, l);
        }
        sql += observation_sql(inv, "01", 1, "USINAGEM CONFORME DESENHO 1234 REV. C");
        sql += observation_sql(inv, "01", 2, "TOLERANCIA H7");
        sql += fci_sql(inv, "11", "B01F70AF-10BF-4B1F-848C-65FF57F616FE", "87.5", "40");
        for (const char* n : {"12", "13"}) {
            Line s;
            s.line = n;
            s.kind = "S";
            s.item = "SERV-MONT";
            s.value = "0";
            s.unit_value = "0";
            s.valor_icms = "0";
            s.valor_ipi = "0";
            s.base_icms = "0";
            s.perc_iss = n == std::string("12") ? "0" : "5";
            sql += line_sql(inv, s);
        }
        sql += observation_sql(inv, "12", 1, "MONTAGEM NA PLANTA DO CLIENTE");
        sql += observation_sql(inv, "00", 1, "PEDIDO DO CLIENTE 98765");
        sql += observation_sql(inv, "00", 2, "ENTREGA PARCIAL");
        sql += observation_sql(inv, "00", 4, "CONFERIR OS VOLUMES NA ENTREGA");
        sql += observation_sql(inv, "ZZ", 1, "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES");
        sql += observation_sql(inv, "ZZ", 2, "PERMITE O APROVEITAMENTO DO CREDITO DE ICMS");
        sql += observation_sql(inv, "ZZ", 3, "VALOR DOS TRIBUTOS: R$ 1.000,00");
        sql += volume_sql(inv, 1, "CX", "CAIXA DE PAPELAO GRAN", "1/2", "ROLTEC", 12, "150.5", "162.25");
        sql += volume_sql(inv, 2, "PLT", "PALETE", "2/2", "ROLTEC", 1, "1234.567", "1300");
        add(sql);
    }

    TempFolder work_;
};

TEST_P(ProofPrint, AFullInvoiceMatchesItsGoldenPrint) {
    ProofFakes fakes;
    full_invoice();
    ProofRun r;
    const std::string printed = print(parameters("N", "S", "0000000123", "0000000123"), &r);
    expect_golden(printed, golden_path("full_invoice.txt"));
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_FALSE(fs::exists(param_file())) << "the parameter file is deleted at the end";
    EXPECT_EQ(r.print.trimmed(), print_file().string());
}

// A range under all types: an invoice without carrier whose products run
// onto a second page, one number issued as "S" and as "E" (two invoices),
// and an invoice of 50 services with an observation each (99 entries kept,
// the 99th on a line of its own), 30 volumes and 99 entries of additional
// information, each block's captions repeated on its new pages.
TEST_P(ProofPrint, ARangeOfInvoicesMatchesItsGoldenPrint) {
    ProofFakes fakes;
    std::string sql;
    Invoice a;
    a.number = "0000000200";
    a.transp = "00000";
    a.redespacho = "00000";
    a.obs_trns = "";
    a.end_cobr = "  ";
    sql += invoice_sql(a);
    for (int n = 1; n <= 25; ++n) {
        Line l;
        l.line = fmt::format("{:02}", n);
        sql += line_sql(a, l);
    }
    for (const char* type : {"S", "E"}) {
        Invoice b;
        b.type = type;
        b.number = "0000000201";
        b.end_cobr = "09";  // not an address of the partner: the main one
        sql += invoice_sql(b);
        Line l;
        l.item = "EIXO-20";
        sql += line_sql(b, l);
    }
    Invoice c;
    c.number = "0000000202";
    c.perc_suf = "0";
    sql += invoice_sql(c);
    for (int n = 1; n <= 50; ++n) {
        Line s;
        s.line = fmt::format("{:02}", n);
        s.kind = "S";
        s.item = "SERV-MONT";
        s.value = "10";
        s.unit_value = "1";
        s.base_iss = "10";
        s.valor_iss = "0.5";
        s.perc_iss = "5";
        s.valor_icms = "0";
        s.valor_ipi = "0";
        s.base_icms = "0";
        sql += line_sql(c, s);
        sql += observation_sql(c, s.line, 1, fmt::format("ETAPA {:02} DA MONTAGEM", n));
    }
    // Volumes and additional information that run onto further pages.
    for (int n = 1; n <= 30; ++n)
        sql += volume_sql(c, n, "CX", "CAIXA", fmt::format("{}/30", n), "ROLTEC", n, "10.5", "11.25");
    for (int n = 1; n <= 99; ++n) sql += observation_sql(c, "ZZ", n, fmt::format("INFORMACAO ADICIONAL {:02}", n));
    // Outside the range.
    Invoice d;
    d.number = "0000000203";
    sql += invoice_sql(d) + line_sql(d, Line{});
    add(sql);

    std::vector<std::string> progress;
    pgms::batch_progress_observer() = [&progress](const pgms::BatchProgress& p) {
        progress.push_back(fmt::format("{} {}/{} {}", p.program, p.done, p.total, p.item));
    };
    const std::string printed = print(parameters("S", " ", "0000000200", "0000000202"));
    pgms::batch_progress_observer() = nullptr;
    expect_golden(printed, golden_path("range.txt"));
    EXPECT_EQ(progress, (std::vector<std::string>{"SLSI0007 0/0 S 0000000200", "SLSI0007 1/0 E 0000000201",
                                                  "SLSI0007 2/0 S 0000000201", "SLSI0007 3/0 S 0000000202",
                                                  "SLSI0007 4/4 "}));
    EXPECT_EQ(printed.find("0000000203"), std::string::npos);
}

// An invoice one of whose registers lacks a row is not printed, never with
// part of its lines: a page after the others names it with its first
// missing row, and the run answers 02146.
TEST_P(ProofPrint, AnInvoiceLackingARegisterRowIsNamedNotPrintedInPart) {
    ProofFakes fakes;
    full_invoice();
    Invoice other;
    other.number = "0000000124";
    add(invoice_sql(other) + line_sql(other, Line{}));
    add("DELETE FROM ENGAITCD WHERE RTRIM(AITCD_COD_ITEM) = 'EIXO-20';");
    ProofRun r;
    const std::string printed = print(parameters("N", "S", "0000000123", "0000000124"), &r);
    EXPECT_EQ(r.result.view(), "02146");
    EXPECT_NE(printed.find("NOTA FISCAL S 0000000123 NAO INCLUIDA: LINHA 01 ITEM EIXO-20 NAO CADASTRADO (ENGAITCD)"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("0000000124"), std::string::npos) << "the other invoice is printed";
    EXPECT_EQ(printed.find("USINAGEM CONFORME DESENHO"), std::string::npos) << "nothing of S 123 is printed";
}

// An instalment without a due date: the NF-e runs refuse such an invoice,
// so its proof is not printed either; it is named with the instalment.
TEST_P(ProofPrint, AnInvoiceWithAnUndatedInstalmentIsNamedNotPrinted) {
    ProofFakes fakes;
    Invoice inv, other;
    other.number = "0000000124";
    add(invoice_sql(inv) + line_sql(inv, Line{}) + instalment_sql(inv, 1, "20270105", "", "", "100") +
        instalment_sql(inv, 2, "00000000", "", "", "25") + invoice_sql(other) + line_sql(other, Line{}) +
        instalment_sql(other, 1, "20270105", "", "", "125"));
    ProofRun r;
    const std::string printed = print(parameters("N", "S", "0000000123", "0000000124"), &r);
    EXPECT_EQ(r.result.view(), "02146");
    EXPECT_NE(printed.find("NOTA FISCAL S 0000000123 NAO INCLUIDA: PARCELA 02 SEM DATA DE VENCIMENTO (VNDANFPC)"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("00/00/0000"), std::string::npos) << printed;
    EXPECT_NE(printed.find("0000000124/01"), std::string::npos) << "the other invoice is printed";
}

// A due date the NF-e cannot bill (a day that does not exist, one before
// the emission on 10/12/2026, one before the instalment stored ahead of
// it), an instalment of no value or one stored below zero: the invoice is
// named with the instalment, not printed; the other is.
TEST_P(ProofPrint, AnInvoiceWhoseBillCannotBeStatedIsNamedNotPrinted) {
    struct Case {
        std::string why, first, second, named;
        std::string first_value = "100", second_value = "25";
    };
    const Case cases[] = {
        {"a day that does not exist", "20270105", "20270231",
         "PARCELA 02 COM DATA DE VENCIMENTO INEXISTENTE 31/02/2027"},
        {"before the emission", "20261209", "20270105", "PARCELA 01 VENCE EM 09/12/2026, ANTES DA EMISSAO 10/12/2026"},
        {"before the instalment ahead", "20270205", "20270105", "PARCELA 02 VENCE EM 05/01/2027, ANTES DA PARCELA 01"},
        {"instalments below zero", "20270105", "20270205", "PARCELA 01: VALOR DA PARCELA -25.00", "-25", "-25"},
        {"the second below zero", "20270105", "20270205", "PARCELA 02: VALOR DA PARCELA -0.01", "125.01", "-0.01"},
        {"of no value", "20270105", "20270205", "PARCELA 01 SEM VALOR", "0"},
    };
    ProofFakes fakes;
    Invoice inv, other;
    other.number = "0000000124";
    add(invoice_sql(inv) + line_sql(inv, Line{}) + invoice_sql(other) + line_sql(other, Line{}) +
        instalment_sql(other, 1, "20270105", "", "", "125"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        add("DELETE FROM VNDANFPC WHERE ANFPC_NUM_NOTA = '0000000123';\n" +
            instalment_sql(inv, 1, c.first, "", "", c.first_value) +
            instalment_sql(inv, 2, c.second, "", "", c.second_value));
        ProofRun r;
        const std::string printed = print(parameters("N", "S", "0000000123", "0000000124"), &r);
        EXPECT_EQ(r.result.view(), "02146");
        EXPECT_NE(printed.find("NOTA FISCAL S 0000000123 NAO INCLUIDA: " + c.named), std::string::npos) << printed;
        EXPECT_EQ(printed.find("0000000123/01"), std::string::npos) << printed;
        EXPECT_NE(printed.find("0000000124/01"), std::string::npos) << "the other invoice is printed";
    }
}

// The carrier's address text has columns 1-80 of its line, the town
// from 81: an address of 80 characters is printed whole.
TEST_P(ProofPrint, ACarrierAddressOfEightyCharactersIsPrintedWhole) {
    ProofFakes fakes;
    const std::string address = "RODOVIA REGIS BITTENCOURT, 02000 KM 12 - JARDIM ESPERANCA DO SUL - CEP 81000-000";
    ASSERT_EQ(address.size(), 80u);
    ScopedFake long_address(routines::CHK00080, [&address](Args a) {
        text_store(a[2].bytes(), address);
        return 0;
    });
    Invoice inv;
    add(invoice_sql(inv) + line_sql(inv, Line{}));
    const std::string printed = print(parameters("N", "S", "0000000123", "0000000123"));
    EXPECT_NE(printed.find("\n" + address + "CURITIBA "), std::string::npos) << printed;
}

TEST_P(ProofPrint, NothingSelectedPrintsOneEmptyPage) {
    ProofFakes fakes;
    Invoice inv;
    add(invoice_sql(inv));  // an invoice without lines is not printed: it is named
    ProofRun r;
    const std::string printed = print(parameters("N", "S", "0000000123", "0000000123"), &r);
    // The empty page, then the page that names the invoice.
    const std::string empty_page = read_file(golden_path("empty_run.txt"));
    EXPECT_EQ(printed.substr(0, empty_page.size()), empty_page);
    EXPECT_NE(printed.find("NOTA FISCAL S 0000000123 NAO INCLUIDA: NF SEM LINHAS (VNDANFLN)", empty_page.size()),
              std::string::npos);
    EXPECT_EQ(r.result.view(), "02146");
    EXPECT_FALSE(fs::exists(param_file()));
}

TEST_P(ProofPrint, AFailingCompanyCheckPrintsTheEmptyPageAndReturnsItsCode) {
    ProofFakes fakes(199);
    full_invoice();
    ProofRun r;
    const std::string printed = print(parameters("N", "S", "0000000123", "0000000123"), &r);
    expect_golden(printed, golden_path("empty_run.txt"));
    EXPECT_EQ(r.result.view(), "00199");
    EXPECT_FALSE(fs::exists(param_file()));
}

TEST_P(ProofPrint, AnEmptyParameterFileOrLettersInTheNumbersSelectNothing) {
    ProofFakes fakes;
    full_invoice();
    // The program stays loaded after a run that selected the invoice: the
    // next run does not reuse its selection.
    ASSERT_NE(print(parameters("N", "S", "0000000123", "0000000123")).find("0000000123"), std::string::npos);
    // An empty file selects nothing and prints nothing: 01442.
    ProofRun none;
    EXPECT_EQ(print(std::string(), &none), "");
    EXPECT_EQ(none.result.view(), "01442");
    // Letters in the numbers: the empty-run page.
    ProofRun r;
    EXPECT_EQ(print(parameters("N", "S", "00000001A3", "0000000123"), &r), read_file(golden_path("empty_run.txt")));
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_FALSE(fs::exists(param_file()));
}

TEST_P(ProofPrint, ThePrinterGetsABlankLineAfterAPageAndAPathThatOnlyBeginsWithLpIsAFile) {
    ProofFakes fakes;
    const fs::path printed = work_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + printed.string() + "'").c_str(), 1);
    const std::string rec = parameters("N", "S", "0000000001", "0000000001");
    const ProofRun lp = run_proof(*db, param_file(), &rec, ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(lp.print.trimmed(), ":LP:");
    EXPECT_EQ(read_file(printed), read_file(golden_path("empty_run.txt")) + "\f\n");

    const std::string file = (work_.path() / ":LP:X").string();
    const ProofRun x = run_proof(*db, param_file(), &rec, file);
    EXPECT_EQ(read_file(file), read_file(golden_path("empty_run.txt")));
    EXPECT_EQ(x.print.trimmed(), file);
}

TEST_P(ProofPrint, WithoutAParameterFileTheRunEndsBeforeAnyPrint) {
    ProofFakes fakes;
    RecordingFake file_errors(routines::STDR0028);
    RecordingFake deletes(routines::STDR0019);
    const ProofRun r = run_proof(*db, param_file(), nullptr, print_file().string());
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "VNDLNFCO");
    EXPECT_EQ(file_errors.calls()[0].args[1], "35");
    EXPECT_EQ(file_errors.calls()[0].args[3], std::string(4, '\0')) << "the fourth argument is the program's zero";
    EXPECT_EQ(r.print.trimmed(), "");
    EXPECT_FALSE(fs::exists(print_file()));
    EXPECT_TRUE(deletes.calls().empty());
}

TEST_P(ProofPrint, AnUnwritablePrintPathEndsTheRunAndKeepsTheParameterFile) {
    ProofFakes fakes;
    RecordingFake file_errors(routines::STDR0028);
    RecordingFake company(routines::CHK00144);
    const std::string rec = parameters("N", "S", "0000000123", "0000000123");
    const ProofRun r = run_proof(*db, param_file(), &rec, (work_.path() / "sem-pasta" / "VNDRNFIM").string());
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "VNDRNFIM");
    EXPECT_EQ(r.print.trimmed(), "");
    EXPECT_TRUE(fs::exists(param_file()));
    EXPECT_TRUE(company.calls().empty()) << "the print file opens before the company check";
    // A run whose file work failed never answers success.
    EXPECT_EQ(r.result.view(), "01599");
}

// ---------------------------------------------------------------- rows and masks

// One invoice of the given lines, printed; the lines of the print.
class ProofRows : public ProofPrint {
protected:
    std::vector<std::string> print_lines(const std::vector<Line>& lines) {
        Invoice inv;
        inv.transp = "00000";
        inv.redespacho = "00000";
        std::string sql = invoice_sql(inv);
        for (const Line& l : lines) sql += line_sql(inv, l);
        add(sql);
        const std::string printed = print(parameters("N", "S", "0000000123", "0000000123"));
        std::vector<std::string> out;
        std::size_t at = 0;
        while (at < printed.size()) {
            const std::size_t end = printed.find('\n', at);
            std::string line = printed.substr(at, end - at);
            line.resize(132, ' ');
            out.push_back(line);
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return out;
    }
    // The line after the one holding `caption` (the values under captions).
    static std::string under(const std::vector<std::string>& lines, std::string_view caption) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].find(caption) != std::string::npos) return lines[i + 1];
        return "(no " + std::string(caption) + ")";
    }
    // Line A of a product: it begins with the line number.
    static std::string product_line(const std::vector<std::string>& lines, std::string_view number) {
        for (const std::string& l : lines)
            if (l.starts_with(std::string(number) + " ")) return l;
        return "(no line " + std::string(number) + ")";
    }
};

TEST_P(ProofRows, UnitValueAndLineValueAreCutNotRounded) {
    ProofFakes fakes;
    Line l;
    l.unit_value = "12.3456789";
    l.value = "123.46";
    l.base_icms = "0";
    l.valor_icms = "0";
    Line big = l;
    big.line = "02";
    big.qty = "100000";
    big.unit_value = "12345.6789012";
    big.value = "1234567890.12";  // ten integer digits in a nine-digit mask
    const auto lines = print_lines({l, big});
    const std::string a = product_line(lines, "01");
    EXPECT_EQ(a.substr(75, 10), "     12,34") << a;
    const std::string b = product_line(lines, "02");
    EXPECT_EQ(b.substr(86, 12), "234567890,12") << b;
}

TEST_P(ProofRows, TotalsFollowTheClassOfEachRow) {
    ProofFakes fakes;
    struct Case {
        std::string why;
        std::vector<Line> lines;
        std::size_t col;  // of the total in the line under its captions
        std::string_view caption;
        std::string expected;
    };
    Line product;
    product.frete = "10";
    Line freight;
    freight.line = "02";
    freight.kind = "O";
    freight.item = "FRETE-EXTRA";
    freight.value = "5";
    Line service0, service5;
    service0.line = "02";
    service0.kind = service5.kind = "S";
    service0.item = service5.item = "SERV-MONT";
    service5.line = "03";
    service0.perc_iss = "0";
    service5.perc_iss = "5";
    Line product2;
    product2.line = "04";
    product2.perc_iss = "2";
    Line other1, other2;
    other1.kind = other2.kind = "O";
    other1.item = "TAXA-ADM";
    other2.item = "TAXA-ADM";
    other2.line = "02";
    other1.value = "7";
    other2.value = "8.5";
    Line safety;
    safety.item = "SEGURO-PECA";
    safety.value = "300";
    safety.unit_value = "30";
    const Case cases[] = {
        {"freight 10,00 of a product and 5,00 of a freight line", {product, freight}, 0, "VALOR FRETE",
         "          15,00"},
        {"ISS rates 0,00 then 5,00 (and a product's 2,00 after)", {Line{}, service0, service5, product2}, 61,
         "ALIQ.", " 5,00%"},
        {"an invoice of other lines: their values are other expenses", {other1, other2}, 36, "OUTRAS DESPESAS",
         "          15,50"},
        {"an invoice of other lines: nothing in the ICMS base", {other1, other2}, 0, "BASE ICMS", "           0,00"},
        {"a product line whose item begins SEGURO is a product", {safety}, 117, "TOTAL DOS PRODUTOS",
         "         300,00"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(db->exec("DELETE FROM VNDANFLN;\nDELETE FROM VNDANFCD;\n"), "");
        const auto lines = print_lines(c.lines);
        const std::string values = under(lines, c.caption);
        EXPECT_EQ(values.substr(c.col, c.expected.size()), c.expected) << c.why << "\n" << values;
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ProofPrint);
ERP_DB_TEST_ON_BOTH_BACKENDS(ProofRows);

// ---------------------------------------------------------------- amount in words

TEST(AmountInWords, PortugueseCapitalsPaddedTo189) {
    struct Case {
        std::string_view digits;  // digits 10.2
        std::string_view words;
    };
    const Case cases[] = {
        {"000000123456", "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
        {"000000000100", "UM REAL"},
        {"000000000001", "UM CENTAVO"},
        {"000000000000", "ZERO REAIS"},
        {"000000200000", "DOIS MIL REAIS"},
        {"000000010000", "CEM REAIS"},
        {"000000010100", "CENTO E UM REAIS"},
        {"000000110000", "MIL E CEM REAIS"},
        {"000000102100", "MIL E VINTE E UM REAIS"},
        {"000000150000", "MIL E QUINHENTOS REAIS"},
        {"000000111100", "MIL CENTO E ONZE REAIS"},
        {"000100000000", "UM MILHAO DE REAIS"},
        {"000300000000", "TRES MILHOES DE REAIS"},
        {"000150000000", "UM MILHAO E QUINHENTOS MIL REAIS"},
        {"000100000100", "UM MILHAO E UM REAIS"},
        {"000123456789", "UM MILHAO DUZENTOS E TRINTA E QUATRO MIL QUINHENTOS E SESSENTA E SETE REAIS E OITENTA "
                         "E NOVE CENTAVOS"},
        {"000000001450", "QUATORZE REAIS E CINQUENTA CENTAVOS"},
        {"200000000000", "DOIS BILHOES DE REAIS"},
        {"999999999999", "NOVE BILHOES NOVECENTOS E NOVENTA E NOVE MILHOES NOVECENTOS E NOVENTA E NOVE MIL "
                         "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
    };
    for (const Case& c : cases) {
        Num<10, 2> amount;
        text_store(amount.bytes(), c.digits);
        Text<189> words("lixo");
        call(routines::STDR0042, amount, words);
        std::string expected(c.words);
        expected.resize(189, ' ');
        EXPECT_EQ(words.view(), expected) << c.digits;
    }
}

}  // namespace
}  // namespace erp::sls::testing
