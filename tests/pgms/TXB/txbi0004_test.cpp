// The IN86 audit-file set: parameters and period conditions, the files of
// each flag and their names, the issued- and service-invoice files with
// the table files (goldens, and the edge cases at their positions), the
// failures that replace nothing, and the set replaced as a whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <set>

#include "routines/CHK/CHK00160.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "pgms/TXB/text_exports.hpp"
#include "pgms/common/batch_frame.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/TXB/txbi0004_support.hpp"

namespace erp::txb::in86_testing::txbi0004_test {
namespace {

namespace check = erp::testing::in86_check;
using erp::testing::file_bytes;

In86Parameters params_of(const std::string& record) {
    In86Parameters p;
    std::memcpy(&p, record.data(), sizeof p);
    return p;
}

// ---------------------------------------------------------------- parameters

TEST(In86Parameters, PeriodConditions) {
    const auto one_day = build_period_conditions(params_of(parameters("3", "", "1", "01022023", "01022023")));
    ASSERT_TRUE(one_day);
    EXPECT_EQ(one_day->entry[4], " ANFCD_DATA_EMISSAO = '20230201' AND ");
    EXPECT_EQ(one_day->entry[9], " ARCPE_DATA = '20230201' AND ");
    EXPECT_EQ(one_day->entry[1], "");

    const auto range = build_period_conditions(params_of(parameters("3", "", "1", "01022023", "31032023")));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->entry[4], " ANFCD_DATA_EMISSAO >= '20230201' AND ANFCD_DATA_EMISSAO <= '20230331' AND ");
    for (std::size_t e : {4u, 5u, 9u, 10u, 11u, 12u})
        EXPECT_EQ(range->entry[e].size(), kPeriodConditionWidths[e]) << "entry " << e << " fills its field";

    const auto none = build_period_conditions(params_of(parameters("3", "", " ", "31022023", "xx")));
    ASSERT_TRUE(none);
    for (const std::string& e : none->entry) EXPECT_EQ(e, "");

    struct Case {
        const char* from;
        const char* to;
        int fault;
    };
    for (const Case& c : {Case{"31022023", "31032023", 18}, Case{"01042023", "31032023", 79},
                          Case{"01'22023", "31032023", 18}, Case{"01022023", "3103202", 18},
                          Case{"29022024", "29022024", 0}}) {
        const In86Parameters p = params_of(parameters("3", "", "1", c.from, c.to));
        EXPECT_EQ(in86_parameter_fault(p), c.fault) << c.from << " " << c.to;
        EXPECT_EQ(build_period_conditions(p).has_value(), c.fault == 0);
    }
}

TEST(In86Parameters, FileNames) {
    EXPECT_EQ(in86_file_name("C:\\IN86\\   ", "NFIM.TXT"), "C:\\IN86\\NFIM.TXT");
    EXPECT_EQ(in86_file_name("C:\\IN86", "NFIM.TXT"), "C:\\IN86NFIM.TXT");
    EXPECT_EQ(in86_file_name("C:\\MEU IN86\\ ", "NFIM.TXT"), "C:\\MEU IN86\\NFIM.TXT");
    EXPECT_EQ(in86_file_name(std::string(256, ' '), "NFIM.TXT"), "NFIM.TXT");
    EXPECT_EQ(in86_file_name(std::string(250, 'X'), "NFIM.TXT").size(), 256u);
}

// A registration goes into the files as its letters and digits, never
// cut; the exit date falls back on the emission date.
TEST(In86Parameters, RegistrationsAndExitDates) {
    struct Case {
        const char* stored;
        std::optional<std::string> written;
    };
    for (const Case& c : {Case{"244.555.668.112", "244555668112"}, Case{"111.222.330/446", "111222330446"},
                          Case{"ISENTO         ", "ISENTO"}, Case{"               ", ""},
                          Case{"MUN-99887766554", "MUN99887766554"}, Case{"12345678901234 ", "12345678901234"},
                          Case{"123456789012345", std::nullopt}, Case{"12.345.678.901.234.5", std::nullopt}}) {
        EXPECT_EQ(registration_text(c.stored, kRegistrationWidth), c.written) << c.stored;
    }
    EXPECT_EQ(exit_date("20261211", "20261210"), "20261211");
    for (const char* none : {"00000000", "        ", ""}) EXPECT_EQ(exit_date(none, "20261210"), "20261210");
}

// ---------------------------------------------------------------- the set

// A folder of files and operations that fail on the n-th call of a kind.
class SetFolder {
public:
    SetFolder() : ops_(files_layer_ops()) {
        const auto base = files_layer_ops();
        ops_.rename = [this, base](const std::string& a, const std::string& b) {
            return ++renames_ == fail_rename_ ? 1 : base.rename(a, b);
        };
        ops_.replace = [this, base](const std::string& a, const std::string& b) {
            return ++replaces_ == fail_replace_ ? 1 : base.replace(a, b);
        };
    }
    std::string put(const std::string& name, const std::string& text) {
        const fs::path p = dir_.path() / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(dir_.path()))
            out[e.path().filename().string()] = file_bytes(e.path());
        return out;
    }
    SetMember member(const std::string& name) {
        const std::string final = (dir_.path() / name).string();
        return {final + ".TMP", final, final + ".ANT"};
    }

    TempFolder dir_;
    SetFileOps ops_;
    int renames_ = 0, replaces_ = 0, fail_rename_ = 0, fail_replace_ = 0;
};

TEST(In86Set, AFailedRenameLeavesTheOldSetWhole) {
    // Four old files, a new set of five (the fifth new); renames go: keep
    // old 1, place 1, keep old 2, place 2, ... so rename 1 is the first,
    // 4 a middle one and 9 the last.
    for (int failing : {1, 2, 4, 7, 9}) {
        SCOPED_TRACE(failing);
        SetFolder f;
        std::vector<SetMember> members;
        std::map<std::string, std::string> old;
        for (const char* n : {"EMPR.TXT", "ITEM.TXT", "NFCD.TXT", "NFLN.TXT", "NTOP.TXT"}) {
            members.push_back(f.member(n));
            f.put(std::string(n) + ".TMP", std::string("novo ") + n);
            if (std::string(n) != "NTOP.TXT") old[n] = f.put(n, std::string("antigo ") + n), old[n] = std::string("antigo ") + n;
        }
        f.fail_rename_ = failing;
        const SetOutcome out = replace_set(members, f.ops_);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(f.contents(), old) << "the old four whole, nothing else left";
    }
    // Nothing fails: the new five, no temporary or backup left.
    SetFolder f;
    std::vector<SetMember> members;
    std::map<std::string, std::string> fresh;
    for (const char* n : {"EMPR.TXT", "NFCD.TXT"}) {
        members.push_back(f.member(n));
        f.put(std::string(n) + ".TMP", std::string("novo ") + n);
        f.put(n, "antigo");
        fresh[n] = std::string("novo ") + n;
    }
    EXPECT_TRUE(replace_set(members, f.ops_).ok);
    EXPECT_EQ(f.contents(), fresh);
}

TEST(In86Set, AFaultWhilePuttingBackIsListed) {
    SetFolder f;
    std::vector<SetMember> members;
    for (const char* n : {"EMPR.TXT", "NFCD.TXT"}) {
        members.push_back(f.member(n));
        f.put(std::string(n) + ".TMP", "novo");
        f.put(n, "antigo");
    }
    f.fail_rename_ = 4;   // placing NFCD.TXT fails
    f.fail_replace_ = 1;  // and putting EMPR.TXT back too
    const SetOutcome out = replace_set(members, f.ops_);
    ASSERT_FALSE(out.ok);
    std::string all;
    for (const std::string& l : out.lines) all += l + "\n";
    EXPECT_NE(all.find("arquivo novo: " + members[0].final), std::string::npos) << all;
    EXPECT_NE(all.find("guardado em: " + members[0].backup), std::string::npos) << all;
    EXPECT_NE(all.find("arquivo anterior: " + members[1].final), std::string::npos) << all;
    const auto c = f.contents();
    EXPECT_EQ(c.at("NFCD.TXT"), "antigo");
    EXPECT_EQ(c.at("EMPR.TXT.ANT"), "antigo");
    EXPECT_EQ(c.count("NFCD.TXT.TMP"), 0u);
}

// The check of an invoice's header against its lines catches a header
// whose parts add to more than its total (ST withheld earlier counted as
// ST) and one whose goods are not its lines'.
TEST(In86Check, AHeaderAddsUpToItsTotalAndItsLines) {
    const std::string key = "S55790  00900414122026";
    const auto header = [&](std::string_view st, std::string_view total) {
        std::string r = key + std::string(22, ' ');
        for (std::string_view v : {std::string_view("145000"), std::string_view("0"), std::string_view("0"),
                                   std::string_view("0"), std::string_view("0"), std::string_view("1000"), st, total})
            r += std::string(17 - v.size(), '0') + std::string(v);
        return r + std::string(349 - r.size(), ' ') + "\r\n";
    };
    const auto line = [&](std::string_view value) {
        std::string r = key + std::string(144 - key.size(), ' ') + std::string(17 - value.size(), '0') +
                        std::string(value);
        return r + std::string(296 - r.size(), ' ') + "\r\n";
    };
    const std::string lines = line("100000") + line("45000");
    EXPECT_EQ(check::invoice_problems(header("9100", "155100"), lines), std::vector<std::string>{});
    EXPECT_EQ(check::invoice_problems(header("9100", "160000"), lines), std::vector<std::string>{})
        << "the services of an invoice of goods and services make up the rest";
    EXPECT_EQ(check::invoice_problems(header("10300", "155100"), lines),
              std::vector<std::string>{"NFCD S 009004: mercadorias - desconto + frete + seguro + outras + IPI + ST "
                                       "1563,00 maior que o total 1551,00"});
    EXPECT_EQ(check::invoice_problems(header("9100", "155100"), line("100000")),
              std::vector<std::string>{"NFCD S 009004: mercadorias 1450,00, soma das NFLN 1000,00"});
}

// ---------------------------------------------------------------- runs

class In86Run : public erp::testing::DbTest, protected In86Folders {
protected:
    std::string fixture_sql() const override {
        std::string sql = registers_sql();
        // S 100: a company customer and a carrier; two product lines (07
        // and 01), freight, lower-case freight, insurance and a service
        // line; observations AB and CD; no volumes.
        Invoice a;
        sql += invoice_sql(a);
        sql += line_sql(a, {.line = "01", .quantity = "2.5", .unit_value = "1.23456789", .goods = "1000",
                            .total = "1050", .discount = "10", .freight = "3", .insurance = "2", .ipi = "50"});
        sql += line_sql(a, {.line = "07", .item = "ROL-6205", .code = "6102", .goods = "200", .total = "200",
                            .ipi = "0", .icms = "0"});
        sql += line_sql(a, {.line = "03", .kind = "O", .item = "FRETE", .goods = "30", .total = "30", .ipi = "0"});
        sql += line_sql(a, {.line = "04", .kind = "O", .item = "frete-extra", .goods = "5", .total = "5", .ipi = "0"});
        sql += line_sql(a, {.line = "05", .kind = "O", .item = "SEGURO", .goods = "7", .total = "7", .ipi = "0"});
        sql += line_sql(a, {.line = "06", .kind = "S", .item = "SERV-MONT", .goods = "100", .total = "100",
                            .ipi = "0", .iss_rate = "5", .iss_base = "100", .iss = "5"});
        sql += observation_sql(a, "01", "AB");
        sql += observation_sql(a, "02", "CD");
        // S 12000101: a person, FOB, no carrier, cancelled, volumes.
        // No exit date stored.
        Invoice b{.number = "0012000101", .customer = "00043", .emitted = "20261215", .payment = "08",
                  .delivery = "02", .carrier = "00000", .flag = "C", .exit = "NULL"};
        sql += invoice_sql(b);
        sql += line_sql(b, {});
        sql += observation_sql(b, "01", "ENTREGAR; NA PORTARIA");
        sql += "INSERT INTO VNDANFVL (ANFVL_EMPRESA, ANFVL_UNIDADE, ANFVL_TIPO_NOTA, ANFVL_NUM_NOTA, ANFVL_SEQUENCIA, "
               "ANFVL_ESPECIE, ANFVL_DESC_ESPECIE, ANFVL_QUANTIDADE, ANFVL_PESO_LIQ, ANFVL_PESO_BRUTO) VALUES ('01', "
               "'UNID01  ', 'S', '0012000101', '01', 'CX  ', 'CAIXA', 3, 12.5, 13.75);\n";
        sql += "INSERT INTO VNDANFVL (ANFVL_EMPRESA, ANFVL_UNIDADE, ANFVL_TIPO_NOTA, ANFVL_NUM_NOTA, ANFVL_SEQUENCIA, "
               "ANFVL_ESPECIE, ANFVL_DESC_ESPECIE, ANFVL_QUANTIDADE, ANFVL_PESO_LIQ, ANFVL_PESO_BRUTO) VALUES ('01', "
               "'UNID01  ', 'S', '0012000101', '02', 'PL  ', 'PALETE', 1, 100, 120);\n";
        // E 100: the same number, another type; only service lines.
        Invoice c{.type = "E", .number = "0000000100", .irrf_rate = "1.5", .irrf_base = "300", .irrf = "4.5",
                  .exit = "'00000000'"};
        sql += invoice_sql(c);
        sql += line_sql(c, {.line = "01", .kind = "S", .item = "SERV-MONT", .goods = "200", .total = "200",
                            .discount = "5", .ipi = "0", .icms = "0", .iss_rate = "5", .iss_base = "195",
                            .iss = "9.75"});
        sql += line_sql(c, {.line = "02", .kind = "S", .item = "SERV-MONT", .goods = "100", .total = "100",
                            .ipi = "0", .icms = "0", .iss_rate = "5", .iss_base = "100", .iss = "5"});
        // S 300, November: outside the period.
        Invoice d{.number = "0000000300", .emitted = "20261130"};
        sql += invoice_sql(d);
        sql += line_sql(d, {});
        return sql;
    }

    In86Result run(const std::string& flags, std::string_view code = "00000") {
        record_ = parameters(flags, out_.path().string() + "/");
        return run_in86(*db, work_.path() / "LVFLIN86", &record_, print(), code);
    }
    void expect_left_out(const struct LeftOutCase& c);
    Clock clock_;
    std::string record_;
};

TEST_P(In86Run, IssuedAndServiceInvoicesWithTheirTableFiles) {
    const In86Result r = run("35");
    ASSERT_EQ(r.result.view(), "00000");
    EXPECT_EQ(r.print.trimmed(), "") << "a good run leaves no report";
    EXPECT_FALSE(fs::exists(work_.path() / "LVFRIN86"));
    EXPECT_FALSE(fs::exists(work_.path() / "LVFLIN86")) << "the parameter file goes";
    EXPECT_EQ(made(), (std::set<std::string>{"EMPR.TXT", "ITEM.TXT", "NFCD.TXT", "NFLN.TXT", "NSCD.TXT",
                                             "NSLN.TXT", "NTOP.TXT"}));
    for (const std::string& f : made()) {
        EXPECT_EQ(check::problems(f, bytes(f)), std::vector<std::string>{}) << f;
        erp::testing::expect_golden(bytes(f), erp::testing::source_path("tests/pgms/TXB/golden/txbi0004/" + f));
    }
    EXPECT_EQ(check::invoice_problems(bytes("NFCD.TXT"), bytes("NFLN.TXT")), std::vector<std::string>{});
    EXPECT_EQ(check::participant_problems(bytes("EMPR.TXT")), std::vector<std::string>{});

    // NFCD: E 100, then S 100, then S 12000101 (type, then number).
    const auto nfcd = recs("NFCD.TXT");
    ASSERT_EQ(nfcd.size(), 3u);
    const std::string& s100 = nfcd[1];
    const std::string& s101 = nfcd[2];
    const auto at = [](const std::string& r, std::size_t pos, std::size_t len) { return r.substr(pos - 1, len); };
    EXPECT_EQ(at(s100, 1, 1), "S");
    EXPECT_EQ(at(s100, 9, 6), "000100");
    EXPECT_EQ(at(s101, 9, 6), "000101") << "the number keeps its last six digits";
    EXPECT_EQ(at(s100, 23, 14), "12345678000195") << "the CNPJ without its first digit";
    // The exit date: stored, or the emission date when none is (NULL or
    // zeros).
    EXPECT_EQ(at(s100, 37, 8), "10122026");
    EXPECT_EQ(at(s101, 37, 8), "15122026") << "NULL";
    EXPECT_EQ(at(nfcd[0], 37, 8), "10122026") << "zeros";
    EXPECT_EQ(at(s101, 23, 14), "   12345678909") << "three blanks and the CPF";
    // Totals: products 1200.00; discount 10; freight 3 + 30; insurance 2 +
    // 7; other 5 (lower-case frete); IPI 50; ST 0; total 1050+200+30+5+7
    // and the service line's 100 (the invoice's whole total).
    EXPECT_EQ(at(s100, 45, 17), "00000000000120000");
    EXPECT_EQ(at(s100, 62, 17), "00000000000001000");
    EXPECT_EQ(at(s100, 79, 17), "00000000000003300");
    EXPECT_EQ(at(s100, 96, 17), "00000000000000900");
    EXPECT_EQ(at(s100, 113, 17), "00000000000000500");
    EXPECT_EQ(at(s100, 130, 17), "00000000000005000");
    EXPECT_EQ(at(s100, 164, 17), "00000000000139200");
    EXPECT_EQ(at(s100, 181, 14), "111222330446  ") << "111.222.330.446: its letters and digits";
    EXPECT_EQ(at(nfcd[0], 181, 14), std::string(14, ' ')) << "type E: no registration";
    EXPECT_EQ(at(s100, 210, 14), "98765432000198");
    EXPECT_EQ(at(s101, 210, 14), std::string(14, ' ')) << "no carrier: blank, not a CNPJ of zeros";
    EXPECT_EQ(at(s100, 224, 17), std::string(17, '0')) << "no volumes";
    EXPECT_EQ(at(s101, 224, 17), "00000000000000004");
    EXPECT_EQ(at(s101, 241, 10), "CAIXA     ");
    EXPECT_EQ(at(s101, 251, 17), "00000000000133750");
    EXPECT_EQ(at(s101, 268, 17), "00000000000112500");
    EXPECT_EQ(at(s100, 285, 3), "CIF");
    EXPECT_EQ(at(s101, 285, 3), "FOB");
    EXPECT_EQ(at(s100, 303, 2), "N1");
    EXPECT_EQ(at(s101, 303, 2), "S2") << "cancelled, written all the same";
    EXPECT_EQ(at(s101, 164, 17), "00000000000105000") << "a cancelled invoice keeps its totals";
    EXPECT_EQ(at(s100, 305, 45), "AB CD" + std::string(40, ' '));
    EXPECT_EQ(at(s101, 305, 45), "ENTREGAR" + std::string(37, ' ')) << "a \";\" ends the line";

    // NFLN: the product lines only, in line-value order.
    const auto nfln = recs("NFLN.TXT");
    ASSERT_EQ(nfln.size(), 3u);
    const std::string& l07 = nfln[0];
    const std::string& l01 = nfln[1];
    EXPECT_EQ(at(l07, 23, 3), "007");
    EXPECT_EQ(at(l01, 108, 17), "00000000000002500") << "quantity 2.5";
    EXPECT_EQ(at(l01, 128, 17), "00000000000012345") << "unit value 1.23456789: four decimals";
    EXPECT_EQ(at(l01, 179, 1), "1") << "recovered with IPI";
    EXPECT_EQ(at(l07, 179, 1), " ") << "not recovered, neither exempt nor other";
    EXPECT_EQ(at(l07, 222, 1), "2") << "ICMS exempt";
    EXPECT_EQ(at(l01, 91, 3), "510");
    EXPECT_EQ(at(l01, 296, 1), "S");

    // NSCD: E 100 with its two service lines, S 100 with one, S 12000101
    // with none.
    const auto nscd = recs("NSCD.TXT");
    ASSERT_EQ(nscd.size(), 3u);
    EXPECT_EQ(at(nscd[0], 34, 17), "00000000000030000");
    EXPECT_EQ(at(nscd[0], 51, 17), "00000000000000500");
    EXPECT_EQ(at(nscd[0], 68, 5), "00150") << "IRRF 1.5";
    EXPECT_EQ(at(nscd[0], 90, 17), "00000000000000450");
    EXPECT_EQ(at(nscd[1], 34, 17), "00000000000010000");
    EXPECT_EQ(at(nscd[2], 34, 17), std::string(17, '0')) << "a header without service lines";
    EXPECT_EQ(at(nscd[2], 107, 1), "S");
    EXPECT_EQ(recs("NSLN.TXT").size(), 3u);

    // EMPR: in key order, the person's "0000" + CPF first; the country
    // only where it is the parameter's.
    const auto empr = recs("EMPR.TXT");
    ASSERT_EQ(empr.size(), 3u);
    EXPECT_EQ(at(empr[0], 9, 14), "   12345678909");
    EXPECT_EQ(at(empr[0], 237, 20), std::string(20, ' '));
    EXPECT_EQ(at(empr[1], 9, 28), "1234567800019512345678000195");
    EXPECT_EQ(at(empr[1], 1, 8), "01112026") << "the customer's update date";
    EXPECT_EQ(at(empr[1], 237, 20), "01" + std::string(18, ' '));
    EXPECT_EQ(at(empr[1], 37, 14), "110042490114  ") << "110.042.490.114: its letters and digits";
    EXPECT_EQ(at(empr[1], 51, 14), "MUN99887766554") << "MUN-99887766554";
    EXPECT_EQ(at(empr[0], 37, 14), "ISENTO        ");
    EXPECT_EQ(at(empr[2], 9, 14), "98765432000198") << "the carrier";
    EXPECT_EQ(at(empr[2], 1, 8), "01112026") << "with the date of the row's customer";

    const auto ntop = recs("NTOP.TXT");
    ASSERT_EQ(ntop.size(), 2u);
    EXPECT_EQ(ntop[0], "13122026" "5102AA" "VENDA DE PRODUCAO DO ESTABELECIMENTO NO ESTAD");
    const auto item = recs("ITEM.TXT");
    ASSERT_EQ(item.size(), 3u) << "an item of two options once";
    EXPECT_EQ(item[0], "13122026" "ROL-6204        " "    " "ROLAMENTO DE ESFERAS 6204 BLINDADO DOS DOIS L");
}

TEST_P(In86Run, AParticipantAbroadWithoutTaxIdIsWrittenBlank) {
    // Customer C 00043 of S 12000101 in a country other than the run's:
    // with neither CNPJ nor CPF its tax id is blank in NFCD and EMPR (the
    // layout's rule for a participant abroad), never zeros; one abroad that
    // has a CPF keeps it; one at home keeps its zeros, which the checker
    // refuses (the register is wrong, not the file).
    struct Case {
        const char* change;
        const char* id;
    };
    for (const Case& c :
         {Case{"AEMPR_CPF = '00000000000', AEMPR_ESTADO = 'EX', AEMPR_PAIS = 'AR'", "              "},
          Case{"AEMPR_CPF = '00000000000', AEMPR_CGC_CPF = 'J', AEMPR_ESTADO = 'EX', AEMPR_PAIS = 'AR'",
               "              "},
          Case{"AEMPR_ESTADO = 'EX', AEMPR_PAIS = 'AR'", "   12345678909"},
          Case{"AEMPR_CPF = '00000000000', AEMPR_CGC_CPF = 'J', AEMPR_PAIS = '01'", "00000000000000"}}) {
        SCOPED_TRACE(c.change);
        ASSERT_EQ(db->exec(std::string("UPDATE SUPAEMPR SET ") + c.change + " WHERE AEMPR_CODIGO = '00043';"), "");
        const In86Result r = run("3");
        ASSERT_EQ(r.result.view(), "00000");
        ASSERT_EQ(db->exec("UPDATE SUPAEMPR SET AEMPR_CPF = '12345678909', AEMPR_CGC_CPF = 'F', AEMPR_ESTADO = 'MG', "
                           "AEMPR_PAIS = '02' WHERE AEMPR_CODIGO = '00043';"),
                  "");
        const auto nfcd = recs("NFCD.TXT");
        ASSERT_EQ(nfcd.size(), 3u);
        EXPECT_EQ(nfcd[2].substr(22, 14), c.id);
        std::string written;  // the participant's EMPR record
        for (const std::string& e : recs("EMPR.TXT"))
            if (e.substr(8, 28) == std::string(c.id) + c.id) written = e + "\r\n";
        ASSERT_NE(written, "") << "EMPR";
        EXPECT_EQ(check::participant_problems(written, {{c.id, "ISENTO"}}).empty(),
                  std::string_view(c.id) != "00000000000000");
    }
}

// Two customers abroad whose registers hold neither CNPJ nor CPF: each has
// its own EMPR record, with its name and address and a blank tax id, as
// their invoices carry it; none takes the other's place.
TEST_P(In86Run, EachParticipantAbroadWithoutTaxIdHasItsOwnRecord) {
    ASSERT_EQ(db->exec("UPDATE SUPAEMPR SET AEMPR_CGC = '000000000000000', AEMPR_CPF = '00000000000', "
                       "AEMPR_ESTADO = 'EX', AEMPR_PAIS = 'AR', AEMPR_INSC_EST = '' WHERE AEMPR_TIPO = 'C'"),
              "");
    ASSERT_EQ(run("3").result.view(), "00000");
    for (const std::string& f : made()) EXPECT_EQ(check::problems(f, bytes(f)), std::vector<std::string>{}) << f;
    EXPECT_EQ(check::participant_problems(bytes("EMPR.TXT")), std::vector<std::string>{});
    std::vector<std::string> blank;  // the names of the records without a tax id
    for (const std::string& e : recs("EMPR.TXT"))
        if (e.substr(8, 28) == std::string(28, ' ')) blank.push_back(e.substr(64, 24));
    EXPECT_EQ(blank, (std::vector<std::string>{"METALURGICA CLIENTE LTDA", "JOAO DA SILVA           "}));
    for (const std::string& h : recs("NFCD.TXT")) EXPECT_EQ(h.substr(22, 14), std::string(14, ' '));
}

TEST_P(In86Run, FilesOfEachFlag) {
    struct Case {
        const char* flags;
        std::set<std::string> files;
    };
    for (const Case& c : {Case{"2", {"DUPL.TXT", "EMPR.TXT", "PLCO.TXT"}}, Case{"7", {"NFEX.TXT"}}, Case{"6", {}},
                          Case{"1d", {"CONT.TXT", "MENS.TXT", "PLCO.TXT", "CETR.TXT", "FOLH.TXT", "FUNC.TXT",
                                      "PROV.TXT"}}}) {
        SCOPED_TRACE(c.flags);
        for (const auto& e : fs::directory_iterator(out_.path())) fs::remove(e.path());
        const In86Result r = run(c.flags);
        EXPECT_EQ(r.result.view(), "00000");
        EXPECT_EQ(made(), c.files);
        for (const std::string& f : made()) EXPECT_EQ(bytes(f), "") << f;
    }
}

TEST_P(In86Run, TheFolderTextIsThePrefixOfEveryName) {
    // "<dir>/IN86" without its separator: the names begin with it.
    record_ = parameters("7", out_.path().string() + "/IN86");
    ASSERT_EQ(run_in86(*db, work_.path() / "LVFLIN86", &record_, print()).result.view(), "00000");
    EXPECT_EQ(made(), std::set<std::string>{"IN86NFEX.TXT"});
}

TEST_P(In86Run, AFailureReplacesNothingAndLeavesItsPage) {
    // An old set in the folder.
    for (const char* f : {"NFCD.TXT", "NFLN.TXT", "EMPR.TXT", "ITEM.TXT"})
        std::ofstream(out_.path() / f, std::ios::binary) << "antigo " << f;
    const std::set<std::string> old = made();
    const auto unchanged = [&] {
        EXPECT_EQ(made(), old) << "no temporary or backup left";
        for (const std::string& f : old) EXPECT_EQ(bytes(f), "antigo " + f);
    };
    const auto page = [&](const In86Result& r) {
        EXPECT_NE(r.print.trimmed(), "");
        return file_bytes(work_.path() / "LVFRIN86");
    };

    {  // A converter refusing a value.
        ScopedFake refuse(routines::STDR0018, [](Args a) {
            if (a[0].str().starts_with("200")) return 1;
            std::memset(a[1].data, '0', a[1].size);
            return 0;
        });
        const In86Result r = run("35");
        EXPECT_EQ(r.result.view(), "01599");
        const std::string p = page(r);
        EXPECT_NE(p.find("01599"), std::string::npos) << p;
        EXPECT_NE(p.find("NOTAS FISCAIS EMITIDAS"), std::string::npos) << p;
        EXPECT_NE(p.find("E 0000000100"), std::string::npos) << p;
        unchanged();
    }
    {  // A total of 13 digits.
        ASSERT_EQ(db->exec("UPDATE VNDANFLN SET ANFLN_VALOR_LINHA = 9999999999.99 WHERE ANFLN_LINHA_NOTA = '07'"), "");
        const In86Result r = run("3");
        EXPECT_EQ(r.result.view(), "00597");
        EXPECT_NE(page(r).find("S 0000000100"), std::string::npos);
        unchanged();
        ASSERT_EQ(db->exec("UPDATE VNDANFLN SET ANFLN_VALOR_LINHA = 200 WHERE ANFLN_LINHA_NOTA = '07'"), "");
    }
    {  // A registration whose letters and digits do not fit the 14
       // positions: refused, naming it, never cut.
        struct Case {
            const char* change;
            const char* undo;
            const char* named;
            const char* document;  // the first that names the participant
        };
        for (const Case& c :
             {Case{"UPDATE SUPAEMPR SET AEMPR_INSC_EST = '123456789012345' WHERE AEMPR_CODIGO = '00042'",
                   "UPDATE SUPAEMPR SET AEMPR_INSC_EST = '110.042.490.114' WHERE AEMPR_CODIGO = '00042'",
                   "inscri\xe7\xe3o estadual 123456789012345 da empresa C 00042 com mais de 14 posi\xe7\xf5" "es",
                   "E 0000000100"},
              Case{"UPDATE SUPAEMPR SET AEMPR_INSC_MUN = '998877665544332' WHERE AEMPR_CODIGO = '00007'",
                   "UPDATE SUPAEMPR SET AEMPR_INSC_MUN = '' WHERE AEMPR_CODIGO = '00007'",
                   "inscri\xe7\xe3o municipal 998877665544332 da empresa T 00007 com mais de 14 posi\xe7\xf5" "es",
                   "E 0000000100"},
              Case{"UPDATE VNDANFCD SET ANFCD_INSC_FAZENDA = '111222330446999' WHERE ANFCD_NUM_NOTA = '0000000100'",
                   "UPDATE VNDANFCD SET ANFCD_INSC_FAZENDA = '111.222.330.446'",
                   "inscri\xe7\xe3o da fazenda 111222330446999 da nota S 0000000100 com mais de 14 posi\xe7\xf5" "es",
                   "S 0000000100"}}) {
            SCOPED_TRACE(c.change);
            ASSERT_EQ(db->exec(std::string(c.change) + ";"), "");
            const In86Result r = run("3");
            EXPECT_EQ(r.result.view(), "02147");
            const std::string p = page(r);
            EXPECT_NE(p.find(c.named), std::string::npos) << p;
            EXPECT_NE(p.find(std::string("NOTA FISCAL: ") + c.document), std::string::npos) << p;
            unchanged();
            ASSERT_EQ(db->exec(std::string(c.undo) + ";"), "");
        }
    }
    {  // An outside reader meets a database error and goes on: the run
       // answers 01599 and puts nothing in place.
        const db::DbContext c = ctx();
        ScopedFake broken(routines::CHK00160, [c](Args) {
            char field[4];
            db::read_one(c, "SELECT NADA FROM TABELA_INEXISTENTE", {{{field, sizeof field}}});
            return 0;
        });
        const In86Result r = run("3");
        EXPECT_EQ(r.result.view(), "01599");
        page(r);
        unchanged();
    }
    {  // A code set on entry.
        const In86Result r = run("35", "00077");
        EXPECT_EQ(r.result.view(), "00077");
        page(r);
        unchanged();
    }
    {  // No parameter file.
        const In86Result r = run_in86(*db, work_.path() / "NENHUM", nullptr, print());
        EXPECT_EQ(r.result.view(), "01442");
        page(r);
        unchanged();
    }
    {  // An empty parameter file.
        const std::string empty;
        const In86Result r = run_in86(*db, work_.path() / "LVFLIN86", &empty, print());
        EXPECT_EQ(r.result.view(), "01442");
        unchanged();
    }
    {  // A first day after the last.
        record_ = parameters("35", out_.path().string() + "/", "1", "31122026", "01122026");
        const In86Result r = run_in86(*db, work_.path() / "LVFLIN86", &record_, print());
        EXPECT_EQ(r.result.view(), "00079");
        unchanged();
    }
    if (::geteuid() != 0) {  // A folder the run cannot write.
        ::chmod(out_.path().c_str(), 0555);
        const In86Result r = run("35");
        ::chmod(out_.path().c_str(), 0755);
        EXPECT_EQ(r.result.view(), "01472");
        page(r);
        unchanged();
    }
    // And then a good run replaces the set.
    ASSERT_EQ(run("3").result.view(), "00000");
    EXPECT_EQ(recs("NFCD.TXT").size(), 3u);
}

// A change that leaves one document out of an option's files: the run
// answers 02146, names the document once with why, counts it once, writes
// the others whole and every file passes its checker; then the undo.
struct LeftOutCase {
    const char* flags;
    const char* change;
    const char* undo;
    const char* named;
    const char* file;  // the option's header file and the headers it keeps
    std::size_t kept;
    std::size_t counted = 1;  // invoices left out, each counted once
};

void In86Run::expect_left_out(const LeftOutCase& c) {
    SCOPED_TRACE(c.change);
    for (const auto& e : fs::directory_iterator(out_.path())) fs::remove(e.path());
    ASSERT_EQ(db->exec(std::string(c.change) + ";"), "");
    const In86Result r = run(c.flags);
    EXPECT_EQ(r.result.view(), "02146");
    // The report's lines, a long one's continuation lines joined to it.
    std::string report = erp::testing::file_bytes(work_.path() / "LVFRIN86");
    for (std::size_t at = report.find("\n    "); at != std::string::npos; at = report.find("\n    ", at))
        report.replace(at, 5, " ");
    EXPECT_NE(report.find(c.named), std::string::npos) << report;
    const std::string_view named(c.named);
    const std::string document(named.substr(named.find("NOTA FISCAL "), named.find(" NAO INCLUIDA") -
                                                                           named.find("NOTA FISCAL ")));
    std::size_t lines = 0;
    for (std::size_t at = report.find(document); at != std::string::npos; at = report.find(document, at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << document << " named once: " << report;
    EXPECT_EQ(pgms::batch_left_out_count(), c.counted);
    EXPECT_EQ(recs(c.file).size(), c.kept);
    if (std::string_view(c.flags) == "35") {
        EXPECT_EQ(recs("NFCD.TXT").size(), 2u);
    }
    if (std::string_view(c.flags).find('3') != std::string_view::npos) {
        // "NOTA FISCAL S 0000000100": type and the number's last six digits.
        const std::string left_out = document.substr(12, 1) + document.substr(document.size() - 6);
        for (const char* f : {"NFCD.TXT", "NFLN.TXT"})
            for (const std::string& rec : recs(f)) EXPECT_NE(rec.substr(0, 1) + rec.substr(8, 6), left_out) << f;
    }
    for (const std::string& f : made()) EXPECT_EQ(check::problems(f, bytes(f)), std::vector<std::string>{}) << f;
    ASSERT_EQ(db->exec(std::string(c.undo) + ";"), "");
}

// An invoice lacking a register row its option's query joins goes to none
// of the option's files, never with part of its lines: the report names it
// with its first missing row, the set of the others is put in place and the
// run answers 02146.
TEST_P(In86Run, AnInvoiceLackingARegisterRowIsLeftOutWholeAndNamed) {
    const LeftOutCase cases[] = {
        {"3", "DELETE FROM ENGAITCD WHERE RTRIM(AITCD_COD_ITEM) = 'ROL-6205'",
         "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-6205        ', "
         "'ROLAMENTO 6205', 'PC  ')",
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 07 ITEM ROL-6205 NAO CADASTRADO "
         "(ENGAITCD)",
         "NFCD.TXT", 2},
        {"3", "DELETE FROM GRLANTOP WHERE RTRIM(ANTOP_NAT_OPER) = '6102BB'",
         "INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('6102BB  ', 'VENDA INTERESTADUAL')",
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 07 NATUREZA 6102BB NAO CADASTRADA "
         "(GRLANTOP)",
         "NFCD.TXT", 2},
        {"3", "DELETE FROM GRLACOFI WHERE ACOFI_CODIGO = '6102'",
         "INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_NAT_OPER_RED, "
         "ACOFI_RECU_IPI, ACOFI_ISENTO_IPI, ACOFI_OUTRAS_IPI, ACOFI_RECU_ICMS, ACOFI_ISENTO_ICMS, ACOFI_OUTRAS_ICMS) "
         "VALUES ('01', 'UNID01  ', '6102', 'N', '6102BB  ', 'N', 'N', 'N', 'N', 'S', 'N')",
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 07 COD. FISCAL 6102 NAO CADASTRADO "
         "(GRLACOFI)",
         "NFCD.TXT", 2},
        {"3", "UPDATE VNDANFCD SET ANFCD_VIA_TRNS = '99' WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000000100'",
         "UPDATE VNDANFCD SET ANFCD_VIA_TRNS = '01'",
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: VIA DE TRANSPORTE 99 NAO CADASTRADA "
         "(GRLACTRN)",
         "NFCD.TXT", 2},
        // The service invoices: the service item of E 100 and S 100 (both
        // go, S 12000101 stays), S 12000101's customer.
        {"5", "DELETE FROM ENGAITCD WHERE RTRIM(AITCD_COD_ITEM) = 'SERV-MONT'",
         "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('SERV-MONT       ', "
         "'SERVICO DE MONTAGEM', 'UN  ')",
         "NOTAS FISCAIS DE SERVICOS: NOTA FISCAL E 0000000100 NAO INCLUIDA: LINHA 01 ITEM SERV-MONT NAO CADASTRADO "
         "(ENGAITCD)",
         "NSCD.TXT", 1, 2},
        {"5", "UPDATE SUPAEMPR SET AEMPR_CODIGO = '00099' WHERE AEMPR_TIPO = 'C' AND AEMPR_CODIGO = '00043'",
         "UPDATE SUPAEMPR SET AEMPR_CODIGO = '00043' WHERE AEMPR_TIPO = 'C' AND AEMPR_CODIGO = '00099'",
         "NOTAS FISCAIS DE SERVICOS: NOTA FISCAL S 0012000101 NAO INCLUIDA: EMPRESA C 00043 NAO CADASTRADA "
         "(SUPAEMPR)",
         "NSCD.TXT", 2},
        // Both invoice options: S 12000101, of one goods line, is left out
        // of both, named once under the issued invoices and counted once.
        {"35", "UPDATE SUPAEMPR SET AEMPR_CODIGO = '00099' WHERE AEMPR_TIPO = 'C' AND AEMPR_CODIGO = '00043'",
         "UPDATE SUPAEMPR SET AEMPR_CODIGO = '00043' WHERE AEMPR_TIPO = 'C' AND AEMPR_CODIGO = '00099'",
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0012000101 NAO INCLUIDA: EMPRESA C 00043 NAO CADASTRADA "
         "(SUPAEMPR)",
         "NSCD.TXT", 2},
    };
    for (const LeftOutCase& c : cases) expect_left_out(c);
    // Every row back: every invoice in both options.
    EXPECT_EQ(run("35").result.view(), "00000");
    EXPECT_EQ(recs("NFCD.TXT").size(), 3u);
    EXPECT_EQ(recs("NSCD.TXT").size(), 3u);
}

// No field of the files carries a sign: an invoice with a value below zero
// (a discount past its line's goods, a quantity, price, rate or tax stored
// negative) goes to none of its option's files; the report names it with
// the line and each negative amount, and the run answers 02146. So does
// one with a date that is no day.
TEST_P(In86Run, AnInvoiceWithANegativeValueIsLeftOutWholeAndNamed) {
    constexpr const char* kLine07 = " WHERE ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA = '0000000100' AND ANFLN_LINHA_NOTA = '07'";
    const std::string undo07 = std::string("UPDATE VNDANFLN SET ANFLN_QTD_IMP = 10, ANFLN_VALOR_UNIT = 100, "
                                           "ANFLN_PERC_IPI = 5, ANFLN_VALOR_ICMS = 0") + kLine07;
    const std::string quantity = std::string("UPDATE VNDANFLN SET ANFLN_QTD_IMP = -10") + kLine07;
    const std::string price = std::string("UPDATE VNDANFLN SET ANFLN_VALOR_UNIT = -20") + kLine07;
    const std::string rate = std::string("UPDATE VNDANFLN SET ANFLN_PERC_IPI = -5") + kLine07;
    const std::string icms = std::string("UPDATE VNDANFLN SET ANFLN_VALOR_ICMS = -36") + kLine07;
    const LeftOutCase cases[] = {
        // A discount past the line (0.001 at 0.01, goods 0.00, discount
        // 50.00): the line and the invoice at -50.00.
        {"3",
         "UPDATE VNDANFLN SET ANFLN_QTD_IMP = 0.001, ANFLN_VALOR_UNIT = 0.01, ANFLN_VALOR_ENTR = 0, "
         "ANFLN_VALOR_DSC = 50, ANFLN_BASE_IPI = 0, ANFLN_VALOR_IPI = 0, ANFLN_BASE_ICMS = -50, "
         "ANFLN_VALOR_ICMS = -9, ANFLN_VALOR_LINHA = -50 WHERE ANFLN_NUM_NOTA = '0012000101'",
         "UPDATE VNDANFLN SET ANFLN_QTD_IMP = 10, ANFLN_VALOR_UNIT = 100, ANFLN_VALOR_ENTR = 1000, "
         "ANFLN_VALOR_DSC = 0, ANFLN_BASE_IPI = 1000, ANFLN_VALOR_IPI = 50, ANFLN_BASE_ICMS = 1000, "
         "ANFLN_VALOR_ICMS = 180, ANFLN_VALOR_LINHA = 1050 WHERE ANFLN_NUM_NOTA = '0012000101'",
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0012000101 NAO INCLUIDA: LINHA 01 COM VALOR NEGATIVO: VALOR DA "
         "LINHA -50.00, BASE DO ICMS -50.00, ICMS -9.00",
         "NFCD.TXT", 2},
        {"3", quantity.c_str(), undo07.c_str(),
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 07 COM VALOR NEGATIVO: QUANTIDADE "
         "-10.00",
         "NFCD.TXT", 2},
        {"3", price.c_str(), undo07.c_str(),
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 07 COM VALOR NEGATIVO: VALOR "
         "UNITARIO -20.00",
         "NFCD.TXT", 2},
        {"3", rate.c_str(), undo07.c_str(),
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 07 COM VALOR NEGATIVO: ALIQUOTA "
         "DO IPI -5.00",
         "NFCD.TXT", 2},
        {"3", icms.c_str(), undo07.c_str(),
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 07 COM VALOR NEGATIVO: ICMS -36.00",
         "NFCD.TXT", 2},
        // A freight line below zero: S 100 is left out of both options,
        // named once under the issued invoices and counted once.
        {"35",
         "UPDATE VNDANFLN SET ANFLN_VALOR_ENTR = -30, ANFLN_VALOR_LINHA = -30 WHERE ANFLN_TIPO_NOTA = 'S' AND "
         "ANFLN_NUM_NOTA = '0000000100' AND ANFLN_LINHA_NOTA = '03'",
         "UPDATE VNDANFLN SET ANFLN_VALOR_ENTR = 30, ANFLN_VALOR_LINHA = 30 WHERE ANFLN_TIPO_NOTA = 'S' AND "
         "ANFLN_NUM_NOTA = '0000000100' AND ANFLN_LINHA_NOTA = '03'",
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 03 COM VALOR NEGATIVO: VALOR DA "
         "LINHA -30.00",
         "NSCD.TXT", 2},
        // A date no field can hold: an exit date that is no day, on the
        // header of each option.
        {"3",
         "UPDATE VNDANFCD SET ANFCD_DATA_ENT_SAI = '20270231' WHERE ANFCD_TIPO_NOTA = 'S' AND "
         "ANFCD_NUM_NOTA = '0000000100'",
         "UPDATE VNDANFCD SET ANFCD_DATA_ENT_SAI = '20261210' WHERE ANFCD_TIPO_NOTA = 'S' AND "
         "ANFCD_NUM_NOTA = '0000000100'",
         "NOTAS FISCAIS EMITIDAS: NOTA FISCAL S 0000000100 NAO INCLUIDA: DATA DE SAIDA 31/02/2027 INEXISTENTE",
         "NFCD.TXT", 2},
        // The service invoices: an ISS and an IRRF below zero.
        {"5",
         "UPDATE VNDANFLN SET ANFLN_VALOR_ISS = -5 WHERE ANFLN_TIPO_NOTA = 'E' AND ANFLN_LINHA_NOTA = '02'",
         "UPDATE VNDANFLN SET ANFLN_VALOR_ISS = 5 WHERE ANFLN_TIPO_NOTA = 'E' AND ANFLN_LINHA_NOTA = '02'",
         "NOTAS FISCAIS DE SERVICOS: NOTA FISCAL E 0000000100 NAO INCLUIDA: LINHA 02 COM VALOR NEGATIVO: ISS -5.00",
         "NSCD.TXT", 2},
        {"5", "UPDATE VNDANFCD SET ANFCD_VALOR_IRRF = -4.5 WHERE ANFCD_TIPO_NOTA = 'E'",
         "UPDATE VNDANFCD SET ANFCD_VALOR_IRRF = 4.5 WHERE ANFCD_TIPO_NOTA = 'E'",
         "NOTAS FISCAIS DE SERVICOS: NOTA FISCAL E 0000000100 NAO INCLUIDA: IRRF COM VALOR NEGATIVO: IRRF -4.50",
         "NSCD.TXT", 2},
    };
    for (const LeftOutCase& c : cases) expect_left_out(c);
    EXPECT_EQ(run("35").result.view(), "00000");
    EXPECT_EQ(recs("NFCD.TXT").size(), 3u);
    EXPECT_EQ(recs("NSCD.TXT").size(), 3u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(In86Run);

}  // namespace
}  // namespace erp::txb::in86_testing
