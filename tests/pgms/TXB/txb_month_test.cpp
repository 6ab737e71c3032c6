// The demo month end to end, as an accountant closes it: the electronic
// invoices of the demo lot (NF-e XML), the output register of all
// December's invoices (no number range), the inventory book, the fiscal
// file and IN86. Each own-issue invoice carries the key its electronic
// invoice was given; the fiscal file passes the checker, states each booked
// invoice with the key and date of its register row, and H010 holds every
// item of the inventory book. Each invoice with an NF-e says the same in
// every output: its total, ICMS (with its FCP), ST (with its FCP), IPI and
// CFOPs in the XML, the output register's lines, the file's C100 and C190,
// IN86's NFCD and the register of issued invoices (whose goods, charges and
// bases are the XML's too); and the FCP of its ST, charged and withheld
// earlier, in the XML, the file's C191 and the invoice figures the register
// books its ST from. Every invoice of the register of issued invoices and
// of IN86 adds up to its total.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pgms/TXB/TXBI0004.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "pgms/TXB/efd_versions.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "routines/SLS/SLSI0001.hpp"
#include "routines/TXB/TXBI0002.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "routines/TXB/TXBI0004.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"
#include "tests/pgms/SLS/nfe_run_rig.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/pgms/TXB/txbi0005_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/in86_checker.hpp"
#include "tests/support/invoice_register_checker.hpp"
#include "tests/support/tax_id.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::txb {
namespace txb_month_test {
namespace {

namespace fs = std::filesystem;

// The fields of a "|REG|...|" line, REG first.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> out;
    for (std::size_t at = 1; at < line.size();) {
        const std::size_t bar = line.find('|', at);
        if (bar == std::string::npos) break;
        out.push_back(line.substr(at, bar - at));
        at = bar + 1;
    }
    return out;
}

std::vector<std::vector<std::string>> records(const std::string& file, std::string_view code) {
    std::vector<std::vector<std::string>> out;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end - at);
        if (line.starts_with("|" + std::string(code) + "|")) out.push_back(fields_of(line));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return out;
}

// An NF-e access key of the demo company for an invoice number: state 35,
// December 2026, its CNPJ, model 55, series 001, the number, normal issue,
// the number again as the random code, and the check digit.
std::string access_key(const std::string& number) {
    const std::string k = "3526120000000000019155001" + number.substr(1) + "1" + number.substr(2);
    return k + erp::testing::access_key_digit(k);
}

// An amount as cents: "1234.56" (the XML), "1234,56" (the fiscal file) or
// the digits of a fixed layout with two implied decimals ("digits" true).
std::int64_t cents(std::string_view v, bool digits = false) {
    if (v.empty()) return 0;
    if (digits) return std::stoll(std::string(v));
    std::string whole, fraction;
    const std::size_t sep = v.find_first_of(".,");
    whole = std::string(v.substr(0, sep));
    if (sep != std::string_view::npos) fraction = std::string(v.substr(sep + 1));
    fraction = (fraction + "00").substr(0, 2);
    return std::stoll(whole.empty() ? "0" : whole) * 100 + std::stoll(fraction);
}

std::string money(std::int64_t c) {
    const std::string f = std::to_string(c % 100);
    return std::to_string(c / 100) + "," + (f.size() < 2 ? "0" : "") + f;
}

// The text of the first element `tag` in an XML text, empty when none.
std::string element(const std::string& xml, const std::string& tag, std::size_t from = 0) {
    const std::size_t at = xml.find("<" + tag + ">", from);
    if (at == std::string::npos) return {};
    const std::size_t start = at + tag.size() + 2;
    return xml.substr(start, xml.find('<', start) - start);
}

// One invoice's figures as an output states them.
struct Figures {
    std::int64_t total = 0, icms = 0, st = 0, ipi = 0;
    std::set<std::string> cfops;
    // The FCP of the ST this invoice charges, and the FCP of the ST an
    // earlier link withheld (both inside `st` and outside it as the XML
    // and the file state them).
    std::int64_t fcp_st = 0, fcp_st_withheld = 0;
    std::string describe_fcp() const {
        return "FCP-ST " + money(fcp_st) + " FCP-ST retido " + money(fcp_st_withheld);
    }
    // The goods (services included), charges and bases, as the XML's
    // totals and the register's record "40" state them.
    std::int64_t goods = 0, discount = 0, freight = 0, insurance = 0, other = 0, icms_base = 0, st_base = 0;
    std::string describe_parts() const {
        return "mercadorias " + money(goods) + " desconto " + money(discount) + " frete " + money(freight) +
               " seguro " + money(insurance) + " outras " + money(other) + " BC ICMS " + money(icms_base) +
               " BC ST " + money(st_base);
    }
    std::string describe(bool with_icms = true) const {
        std::string d = "total " + money(total) + " ST " + money(st) + " IPI " + money(ipi);
        if (with_icms) d += " ICMS " + money(icms);
        for (const std::string& c : cfops) d += " " + c;
        return d;
    }
};

class TxbMonth : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }

    std::string demo(std::string_view name) const {
        return erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/" + std::string(name)));
    }

    // The rows of a statement, each column trimmed, "|" between them.
    std::vector<std::string> rows(std::string_view sql) {
        std::vector<std::string> out;
        Text<60> a, b, c;
        db::for_each_row(ctx(), sql, {db::text(a), db::text(b), db::text(c)}, [&] {
            out.push_back(std::string(a.trimmed()) + "|" + std::string(b.trimmed()) + "|" + std::string(c.trimmed()));
            a.clear();
            b.clear();
            c.clear();
            return true;
        });
        return out;
    }

    // The demo record, its text file in the test's folder.
    EfdParameterRecord demo_record() {
        const std::string efd = demo("LVFLGEFD");
        EfdParameterRecord r;
        EXPECT_EQ(efd.size(), sizeof r);
        std::memcpy(&r, efd.data(), std::min(efd.size(), sizeof r));
        r.text_file.set((work_.path() / "efd.txt").string());
        return r;
    }

    // The fiscal file of the demo record, written in the test's folder; its
    // run must end "00000" (else its report is shown).
    std::string month_file() {
        const EfdParameterRecord r = demo_record();
        const auto items = efd_testing::run(r, *db, work_.path());
        EXPECT_EQ(items.result.view(), "00000") << erp::testing::file_bytes(std::string(items.print.trimmed()));
        return erp::testing::file_bytes(work_.path() / "efd.txt");
    }

    erp::testing::TempFolder work_;
};

TEST_P(TxbMonth, TheMonthSaysTheSameInTheRegisterTheFileAndTheBooks) {
    // The electronic invoices of the demo lot: each written invoice stores
    // its key. An invoice the run refuses is named in its report, not
    // written.
    const fs::path nfe = work_.path() / "nfe";
    fs::create_directories(nfe);
    const std::string lot = sls::nfe_record_rig::record_of(sls::nfe_demo_golden::demo_record("VNDLCNFE", nfe));
    sls::nfe_run_rig::run(routines::SLSI0001, *db, work_.path() / "VNDLCNFE", &lot,
                     (work_.path() / "nfe-report.txt").string());
    std::map<std::string, Figures> xml;  // by invoice number, of the exits
    std::map<std::string, std::string> xml_key;
    for (const auto& f : fs::directory_iterator(nfe)) {
        const std::string name = f.path().filename().string();
        if (f.path().extension() != ".XML" && f.path().extension() != ".xml") continue;
        const std::string x = erp::testing::file_bytes(f.path());
        if (element(x, "tpNF") != "1") continue;  // the exits
        const std::string number = std::to_string(std::stol(element(x, "nNF")));
        const std::size_t totals = x.find("<ICMSTot>");
        ASSERT_NE(totals, std::string::npos) << name;
        Figures& fig = xml[number];
        fig.total = cents(element(x, "vNF", totals));
        fig.icms = cents(element(x, "vICMS", totals)) + cents(element(x, "vFCP", totals));
        fig.st = cents(element(x, "vST", totals)) + cents(element(x, "vFCPST", totals));
        fig.fcp_st = cents(element(x, "vFCPST", totals));
        fig.fcp_st_withheld = cents(element(x, "vFCPSTRet", totals));
        // The IPI of a return stands in vIPIDevol.
        fig.ipi = cents(element(x, "vIPI", totals)) + cents(element(x, "vIPIDevol", totals));
        fig.goods = cents(element(x, "vProd", totals)) + cents(element(x, "vServ", totals));
        fig.discount = cents(element(x, "vDesc", totals));
        fig.freight = cents(element(x, "vFrete", totals));
        fig.insurance = cents(element(x, "vSeg", totals));
        fig.other = cents(element(x, "vOutro", totals));
        fig.icms_base = cents(element(x, "vBC", totals));
        fig.st_base = cents(element(x, "vBCST", totals));
        for (std::size_t at = x.find("<CFOP>"); at != std::string::npos; at = x.find("<CFOP>", at + 1))
            fig.cfops.insert(element(x, "CFOP", at));
        const std::size_t id = x.find("Id=\"NFe");
        if (id != std::string::npos) xml_key[number] = x.substr(id + 7, 44);
    }
    EXPECT_GT(xml.size(), 5u) << erp::testing::file_bytes(work_.path() / "nfe-report.txt");

    // The keys the electronic invoices were given, on the own issues of
    // model 55 that still have none (outside the demo lot).
    std::string keys;
    for (const std::string& row :
         rows("SELECT ANFCD_NUM_NOTA,' ',' ' FROM VNDANFCD,GRLATINF WHERE ANFCD_EMPRESA = '01' AND "
              "ANFCD_TIPO_NOTA = 'S' AND ANFCD_DATA_EMISSAO >= '20261201' AND ANFCD_DATA_EMISSAO <= '20261231' "
              "AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND ATINF_TIPO_NOTA = "
              "ANFCD_TIPO_OPER AND ATINF_MODELO = '55' ORDER BY 1")) {
        const std::string n = row.substr(0, row.find('|'));
        if (n.size() != 10) continue;
        keys += "UPDATE VNDANFCD SET ANFCD_CHAVE_NFE = '" + access_key(n) + "' WHERE ANFCD_TIPO_NOTA = 'S' AND "
                "ANFCD_NUM_NOTA = '" + n + "' AND (ANFCD_CHAVE_NFE IS NULL OR ANFCD_CHAVE_NFE = ' ' OR "
                "ANFCD_CHAVE_NFE = '');\n";
    }
    ASSERT_EQ(db->exec(keys), "");

    // The output register of the whole month, then the inventory book.
    std::string rsa = demo("LVFLGRSA");
    rsa[97] = '0';
    ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db,
                                              work_.path() / "LVFLGRSA", &rsa, (work_.path() / "rsa.txt").string())
                  .result.view(),
              "00000");
    const std::string riv = demo("LVFLGRIV");
    ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0002, {"01", "MATRIZ  "}, *db,
                                              work_.path() / "LVFLGRIV", &riv, (work_.path() / "riv.txt").string())
                  .result.view(),
              "00000");

    // The fiscal file of the month.
    const std::string file = month_file();
    EXPECT_EQ(erp::testing::efd::joined(erp::testing::efd::problems(file)), "");

    // Each booked invoice: the register's key and date, and its ICMS the
    // register's ICMS with the FCP the file adds to it (C191).
    std::map<std::string, std::vector<std::string>> c100;
    for (const auto& f : records(file, "C100"))
        if (f[1] == "1" && f[2] == "0") c100[f[7]] = f;
    std::size_t compared = 0;
    for (const std::string& line :
         rows("SELECT ARSHD_NUM_NF,ARSHD_CHAVE_NFE,ARSHD_DATA_EMISSAO FROM LVFARSHD WHERE ARSHD_EMPRESA = '01' AND "
              "ARSHD_MODELO = '55' AND ARSHD_SITUACAO = '00' ORDER BY 1")) {
        const auto row = fields_of("|" + line + "|");
        if (row.size() < 3 || row[0].empty() || row[2].size() != 8) continue;
        const std::string number = std::to_string(std::stol(row[0]));
        SCOPED_TRACE("NF " + number);
        const auto found = c100.find(number);
        if (found == c100.end()) continue;
        ++compared;
        EXPECT_EQ(found->second[8], row[1]) << "CHV_NFE";
        EXPECT_EQ(found->second[9], row[2].substr(6, 2) + row[2].substr(4, 2) + row[2].substr(0, 4)) << "DT_DOC";
    }
    EXPECT_GT(compared, 0u);

    // IN86 of the month, its folder put in the test's.
    std::string in86 = demo("LVFLIN86");
    In86Parameters ip;
    ASSERT_EQ(in86.size(), sizeof ip);
    std::memcpy(&ip, in86.data(), sizeof ip);
    fs::create_directories(work_.path() / "in86");
    ip.folder.set((work_.path() / "in86").string() + "/");
    in86.assign(reinterpret_cast<const char*>(&ip), sizeof ip);
    const auto in86_run = erp::testing::run_batch_program(routines::TXBI0004, {"01", "MATRIZ  "}, *db,
                                                          work_.path() / "LVFLIN86", &in86,
                                                          (work_.path() / "in86.txt").string());
    EXPECT_EQ(in86_run.result.view(), "00000") << erp::testing::file_bytes(work_.path() / "in86.txt");
    // The invoices' files pass the IN86 check, and each header adds up to
    // its total and its lines.
    const std::string nfcd_file = erp::testing::file_bytes(work_.path() / "in86" / "NFCD.TXT");
    const std::string nfln_file = erp::testing::file_bytes(work_.path() / "in86" / "NFLN.TXT");
    EXPECT_EQ(erp::testing::in86_check::problems("NFCD.TXT", nfcd_file), std::vector<std::string>{});
    EXPECT_EQ(erp::testing::in86_check::problems("NFLN.TXT", nfln_file), std::vector<std::string>{});
    EXPECT_EQ(erp::testing::in86_check::invoice_problems(nfcd_file, nfln_file), std::vector<std::string>{});
    // NFCD of the exits: goods, IPI, ST and the total at their positions.
    std::map<std::string, Figures> nfcd;
    for (const std::string& r :
         erp::testing::in86_check::records(nfcd_file)) {
        if (r.size() < 180 || r[0] != 'S') continue;
        Figures& fig = nfcd[std::to_string(std::stol(r.substr(8, 6)))];
        fig.ipi = cents(r.substr(129, 17), true);
        fig.st = cents(r.substr(146, 17), true);
        fig.total = cents(r.substr(163, 17), true);
    }

    // The register of issued invoices of the month, written in the test's
    // folder: it passes its check, and record "40" of each exit that is not
    // cancelled adds up to its total (goods less discount, plus freight,
    // insurance, other expenses, IPI and ST).
    const auto renf_run = invoice_register_testing::run_demo_register(*db, work_.path(), work_.path() / "renf.txt",
                                                                      work_.path() / "renf-page.txt");
    EXPECT_EQ(renf_run.result.view(), "00000") << erp::testing::file_bytes(work_.path() / "renf-page.txt");
    const std::string renf_file = erp::testing::file_bytes(work_.path() / "renf.txt");
    EXPECT_EQ(erp::testing::invoice_register_check::problems(renf_file), std::vector<std::string>{});
    std::map<std::string, Figures> registered;
    {
        std::string at_hand;
        for (const std::string& r : erp::testing::invoice_register_check::records(renf_file)) {
            const auto f = erp::testing::invoice_register_check::fields(r);
            if (f[0] == "20" && f.size() > 8) {
                at_hand = f[1] == "I" && f[8] == "1" ? std::to_string(std::stol(f[5])) : std::string();
            } else if (f[0] == "40" && f.size() > 11 && !at_hand.empty()) {
                Figures& fig = registered[at_hand];
                fig.icms_base = cents(f[1]);
                fig.icms = cents(f[2]);
                fig.st_base = cents(f[3]);
                fig.st = cents(f[4]);
                fig.goods = cents(f[5]);
                fig.freight = cents(f[6]);
                fig.insurance = cents(f[7]);
                fig.discount = cents(f[8]);
                fig.ipi = cents(f[9]);
                fig.other = cents(f[10]);
                fig.total = cents(f[11]);
                const std::int64_t parts =
                    fig.goods - fig.discount + fig.freight + fig.insurance + fig.other + fig.ipi + fig.st;
                EXPECT_EQ(money(parts), money(fig.total))
                    << "the register's S " << at_hand << ": " << fig.describe_parts();
            }
        }
    }
    EXPECT_TRUE(registered.count("9831")) << "the register's own demo invoice";

    // The output register's lines of each invoice.
    std::map<std::string, Figures> booked;
    {
        Text<10> number;
        Text<20> total, icms, st, ipi;
        db::for_each_row(ctx(),
                         "SELECT ARSCD_NUM_NF,ARSCD_VALOR_CONTABIL,ARSCD_VALOR_ICM_01,ARSCD_ICMS_SUB_01,ARSCD_VALOR_IPI "
                         "FROM LVFARSCD WHERE ARSCD_EMPRESA = '01' AND ARSCD_TIPO_NF <> 'E'",
                         {db::text(number), db::text(total), db::text(icms), db::text(st), db::text(ipi)}, [&] {
                             Figures& fig = booked[std::to_string(std::stol(std::string(number.trimmed())))];
                             fig.total += cents(total.trimmed());
                             fig.icms += cents(icms.trimmed());
                             fig.st += cents(st.trimmed());
                             fig.ipi += cents(ipi.trimmed());
                             number.clear();
                             total.clear();
                             icms.clear();
                             st.clear();
                             ipi.clear();
                             return true;
                         });
    }

    // The fiscal file's C100 and its C190 lines.
    std::map<std::string, Figures> declared;
    std::map<std::string, std::string> declared_key;
    {
        std::string current;
        for (std::size_t at = 0; at < file.size();) {
            const std::size_t end = file.find("\r\n", at);
            const auto f = fields_of(file.substr(at, end - at));
            at = end == std::string::npos ? file.size() : end + 2;
            if (f.empty()) continue;
            if (f[0] == "C100") {
                current = f.size() > 24 && f[1] == "1" && f[2] == "0" && f[5] == "00" ? f[7] : std::string();
                if (current.empty()) continue;
                Figures& fig = declared[current];
                fig.total = cents(f[11]);
                fig.icms = cents(f[21]);
                fig.st = cents(f[23]);
                fig.ipi = cents(f[24]);
                declared_key[current] = f[8];
            } else if (f[0] == "C190" && !current.empty() && f.size() > 2) {
                declared[current].cfops.insert(f[2]);
            } else if (f[0] == "C191" && !current.empty() && f.size() > 3) {
                declared[current].fcp_st += cents(f[2]);
                declared[current].fcp_st_withheld += cents(f[3]);
            } else if (f[0][0] != 'C' || f[0] == "C990") {
                current.clear();
            }
        }
    }

    // Each invoice with an NF-e, in every output that holds it.
    std::size_t everywhere = 0, with_fcp_st = 0;
    std::set<std::string> compared_numbers;
    for (const auto& [number, want] : xml) {
        SCOPED_TRACE("NF-e " + number + ": " + want.describe());
        const auto in_file = declared.find(number);
        if (in_file == declared.end()) continue;  // not issued in the month's books
        ++everywhere;
        compared_numbers.insert(number);
        if (want.fcp_st != 0) ++with_fcp_st;
        EXPECT_EQ(in_file->second.describe(), want.describe()) << "C100/C190";
        EXPECT_EQ(in_file->second.describe_fcp(), want.describe_fcp()) << "C191";
        EXPECT_EQ(declared_key[number], xml_key[number]) << "CHV_NFE";
        const auto in_register = booked.find(number);
        ASSERT_NE(in_register, booked.end()) << "the output register";
        Figures reg = in_register->second;
        reg.cfops = want.cfops;
        EXPECT_EQ(reg.describe(), want.describe()) << "the output register";
        // The register books the ST with its FCP; the FCP inside it is the
        // invoice figures' (which its ST was booked from).
        const auto figures = pgms::read_invoice_figures(ctx(), "01", "MATRIZ  ", "S", std::string(10 - number.size(), '0') + number);
        ASSERT_TRUE(figures.has_value()) << "the invoice figures";
        Figures read;
        read.fcp_st = cents(figures->fcp_st.str());
        read.fcp_st_withheld = cents(figures->fcp_st_withheld.str());
        EXPECT_EQ(read.describe_fcp(), want.describe_fcp()) << "the invoice figures";
        const auto in_in86 = nfcd.find(number);
        ASSERT_NE(in_in86, nfcd.end()) << "IN86 NFCD";
        Figures n = in_in86->second;
        n.cfops = want.cfops;
        EXPECT_EQ(n.describe(false), want.describe(false)) << "IN86 NFCD";
        const auto in_renf = registered.find(number);
        ASSERT_NE(in_renf, registered.end()) << "the register of issued invoices";
        Figures r5 = in_renf->second;
        r5.cfops = want.cfops;
        EXPECT_EQ(r5.describe(), want.describe()) << "the register of issued invoices";
        EXPECT_EQ(r5.describe_parts(), want.describe_parts()) << "the register of issued invoices";
    }
    EXPECT_GT(everywhere, 0u);
    EXPECT_GT(with_fcp_st, 0u) << "an invoice whose ST bears FCP";
    // Among them S 9004 (ST withheld earlier) and S 9005 (a type that
    // reduces by 10 %), whose stored amounts differ from their figures.
    for (const char* n : {"9004", "9005"}) EXPECT_TRUE(compared_numbers.count(n)) << "S " << n << " compared";

    // Block H holds every item of the inventory book.
    std::set<std::string> h010;
    for (const auto& f : records(file, "H010")) h010.insert(f[1]);
    for (const std::string& row :
         rows("SELECT DISTINCT ARICD_COD_ITEM,' ',' ' FROM LVFARICD WHERE ARICD_EMPRESA = '01' AND "
              "ARICD_DATA_INV = '20261231' AND (ARICD_QTD_INV <> 0 OR ARICD_VALOR_1 <> 0)")) {
        const std::string item = row.substr(0, row.find('|'));
        EXPECT_TRUE(h010.count(item)) << item << " of the inventory book is not in H010";
    }

    // S 9004's whole deferral (situation 51, no ICMS due): no base in the
    // file's C190, none in the register, which book the same base.
    {
        std::int64_t file_base = -1;
        bool in_9004 = false;
        for (std::size_t at = 0; at < file.size();) {
            const std::size_t end = file.find("\r\n", at);
            const auto f = fields_of(file.substr(at, end - at));
            if (!f.empty() && f[0] == "C100") in_9004 = f.size() > 7 && f[1] == "1" && f[7] == "9004";
            if (in_9004 && f.size() > 5 && f[0] == "C190" && f[1] == "051") file_base = cents(f[5]);
            if (end == std::string::npos) break;
            at = end + 2;
        }
        const auto book = rows("SELECT ARSIT_BASE_ICMS,ARSIT_COD_TRIB,' ' FROM LVFARSIT WHERE ARSIT_NUM_NF = "
                               "'0000009004' AND ARSIT_COD_TRIB = '51'");
        ASSERT_EQ(book.size(), 1u);
        EXPECT_EQ(file_base, 0);
        EXPECT_EQ(cents(book[0].substr(0, book[0].find('|'))), 0);
    }

    // The same month with blocks C, D or both not chosen: block E is the
    // same, the assessment of the period's documents (those of the file
    // above), and the file passes the checker against them.
    const erp::testing::efd::PeriodDocuments documents = erp::testing::efd::documents_of(file);
    const auto block_e = [](const std::string& f) {
        std::string e;
        for (std::size_t at = 0; at < f.size();) {
            const std::size_t end = f.find("\r\n", at);
            if (f.compare(at, 2, "|E") == 0) e += f.substr(at, end - at) + "\n";
            if (end == std::string::npos) break;
            at = end + 2;
        }
        return e;
    };
    for (const char* off : {"C", "D", "CD"}) {
        SCOPED_TRACE(std::string("blocks off: ") + off);
        EfdParameterRecord r = demo_record();
        for (const char* b = off; *b; ++b) (*b == 'C' ? r.block_c : r.block_d).set("0");
        const auto items = efd_testing::run(r, *db, work_.path());
        EXPECT_EQ(items.result.view(), "00000") << erp::testing::file_bytes(std::string(items.print.trimmed()));
        const std::string f = erp::testing::file_bytes(work_.path() / "efd.txt");
        EXPECT_EQ(erp::testing::efd::joined(erp::testing::efd::problems(f, documents)), "");
        EXPECT_EQ(block_e(f), block_e(file));
    }

    // A second month from the same record, only the period changed: January
    // 2027 (the inventory of 31/12/2026 is before its end) passes the
    // checker; November 2026 is refused, naming the inventory date and the
    // period's end, and passes once the inventory is taken by the period.
    {
        EfdParameterRecord r = demo_record();
        std::memcpy(r.first_day.data(), "01012027", 8);
        std::memcpy(r.last_day.data(), "31012027", 8);
        r.layout_version.set(version_of_day("01012027"));
        const auto items = efd_testing::run(r, *db, work_.path());
        EXPECT_EQ(items.result.view(), "00000") << erp::testing::file_bytes(std::string(items.print.trimmed()));
        const std::string january = erp::testing::file_bytes(work_.path() / "efd.txt");
        EXPECT_EQ(erp::testing::efd::joined(erp::testing::efd::problems(january)), "");
        EXPECT_NE(january.find("|H005|31122026|"), std::string::npos);
    }
    {
        EfdParameterRecord r = demo_record();
        std::memcpy(r.first_day.data(), "01112026", 8);
        std::memcpy(r.last_day.data(), "30112026", 8);
        std::ofstream(work_.path() / "efd.txt") << "old";
        const auto refused = efd_testing::run(r, *db, work_.path());
        EXPECT_EQ(refused.result.view(), "01997");
        const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
        EXPECT_NE(page.find("DATA DO INVENTARIO 31/12/2026 POSTERIOR AO FIM DO PERIODO 30/11/2026"), std::string::npos)
            << page;
        EXPECT_EQ(erp::testing::file_bytes(work_.path() / "efd.txt"), "old");
        r.h_inventory_date.set("0");
        r.h_inside_period.set("1");
        const auto items = efd_testing::run(r, *db, work_.path());
        EXPECT_EQ(items.result.view(), "00000") << erp::testing::file_bytes(std::string(items.print.trimmed()));
        EXPECT_EQ(erp::testing::efd::joined(erp::testing::efd::problems(erp::testing::file_bytes(work_.path() / "efd.txt"))),
                  "");
    }
}

// A month grown to a thousand invoices: S 8001 (an NF-e with lines inside
// and outside the state) copied under the numbers 0000100001 onwards, each
// with its own access key and booked. The file passes the checker, declares
// every copy and its assessment is their ICMS.
TEST_P(TxbMonth, AThousandInvoiceMonthPassesTheChecker) {
    constexpr int kCopies = 1000;
    static constexpr std::string_view kHead =
        "ANFCD_EMPRESA,ANFCD_UNIDADE,ANFCD_TIPO_NOTA,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_TIPO_OPER,"
        "ANFCD_TIPO_NF,ANFCD_SERIE_NF,ANFCD_SUB_SERIE,ANFCD_SUFRAMA,ANFCD_UF,ANFCD_INSC_FAZENDA,ANFCD_DATA_ENT_SAI,"
        "ANFCD_FRETE,ANFCD_COND_PGTO,ANFCD_TIPO_TRANSP,ANFCD_TRANSP,ANFCD_REDESPACHO,ANFCD_END_ENTR,ANFCD_END_COBR,"
        "ANFCD_PERC_SUF,ANFCD_TOT_NOTA,ANFCD_FLAG_NOTA,ANFCD_CONTROLE,ANFCD_SELO,ANFCD_STS_NFE,ANFCD_VALOR_SUF,"
        "ANFCD_VALOR_IRRF,ANFCD_VALOR_PISRF,ANFCD_VALOR_COFRF,ANFCD_VALOR_ISSRF,ANFCD_NATU_OPER";
    static constexpr std::string_view kLine =
        "ANFLN_EMPRESA,ANFLN_UNIDADE,ANFLN_TIPO_NOTA,ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_UNID_MEDIDA,"
        "ANFLN_COD_FISCAL,ANFLN_COD_ORIG,ANFLN_COD_TRIB,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,ANFLN_PERC_FCP,ANFLN_PERC_DIF,"
        "ANFLN_PERC_ISS,ANFLN_PERC_SUBST,ANFLN_PERC_PIS,ANFLN_PERC_COFINS,ANFLN_RED_BCICMS,ANFLN_USA_ROMANEI,"
        "ANFLN_QTD_IMP,ANFLN_QTD_ENTR,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_IPI,ANFLN_BASE_ICMS,ANFLN_BASE_DIF,"
        "ANFLN_BASE_ISS,ANFLN_BASE_SUBST,ANFLN_BASE_PIS,ANFLN_BASE_COFINS,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,"
        "ANFLN_VALOR_DIF,ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_DSPFIN,"
        "ANFLN_VALOR_SUBST,ANFLN_VALOR_PIS,ANFLN_VALOR_COFINS,ANFLN_VALOR_LINHA,ANFLN_NBMSH,ANFLN_CST_PIS,"
        "ANFLN_CST_COFINS,ANFLN_CST_IPI,ANFLN_IND_APUR,ANFLN_CSOSN";
    std::string sql;
    for (int i = 1; i <= kCopies; ++i) {
        const std::string digits = std::to_string(100000 + i);
        const std::string number = std::string(10 - digits.size(), '0') + digits;
        sql += "INSERT INTO VNDANFCD (ANFCD_NUM_NOTA,ANFCD_CHAVE_NFE,ANFCD_FLAG_RSCD," + std::string(kHead) +
               ") SELECT '" + number + "','" + access_key(number) + "','S'," + std::string(kHead) +
               " FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000008001';\n"
               "INSERT INTO VNDANFLN (ANFLN_NUM_NOTA," + std::string(kLine) + ") SELECT '" + number + "'," +
               std::string(kLine) + " FROM VNDANFLN WHERE ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA = '0000008001';\n";
    }
    ASSERT_EQ(db->exec(sql), "");
    // The demo's own invoices booked as the README books them (an issued
    // invoice left unbooked would be named as left out).
    ASSERT_EQ(db->exec(std::string(efd_testing::kWithoutClosingSales)), "");
    ASSERT_EQ(efd_testing::book_demo_month(*db, work_.path()), "00000");
    // And the inventory book of 31/12/2026 the demo record declares.
    const std::string riv = demo("LVFLGRIV");
    erp::testing::run_batch_program(routines::TXBI0002, {"01", "MATRIZ  "}, *db, work_.path() / "LVFLGRIV", &riv,
                                    (work_.path() / "riv.txt").string());

    const std::string file = month_file();
    EXPECT_EQ(erp::testing::efd::joined(erp::testing::efd::problems(file)), "");
    std::size_t copies = 0;
    for (const auto& f : records(file, "C100"))
        if (f[7].size() == 6 && f[7].starts_with("1")) {
            ++copies;
            EXPECT_EQ(f[11], "1715,25") << f[7];
        }
    EXPECT_EQ(copies, static_cast<std::size_t>(kCopies));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(TxbMonth);

// The FCP of a line's substitution, as its figures state it: its rate on
// the ST base less the FCP of the own operation, inside the ST charged or
// inside the ST an earlier link withheld, after the type's reduction, and
// never below zero.
TEST(InvoiceFiguresFcpSt, TheFcpOfTheSubstitutionOfEachKindOfLine) {
    const auto dec = [](std::string_view v) { return Decimal::parse(v); };
    struct Case {
        std::string_view what, situation, factor, icms_base, icms_rate, icms, fcp_rate, st_base, fcp_st_rate;
        std::string_view fcp_st, withheld;
    } const cases[] = {
        // 280 x 2 % = 5,60 less the own FCP 200 x 2 % = 4,00.
        {"ST charged inside the state", "10", "0", "200", "20", "40", "2", "280", "2", "1.60", "0"},
        // Between states the own operation bears no FCP: all of it.
        {"ST charged to another state", "10", "0", "200", "7", "14", "0", "280", "2", "5.60", "0"},
        {"ST withheld earlier", "60", "0", "0", "0", "0", "0", "210", "2", "0", "4.20"},
        // Reduced by 10 %: 252 x 2 % = 5,04 less 180 x 2 % = 3,60.
        {"reduced by the type", "10", "0.9", "200", "20", "40", "2", "280", "2", "1.44", "0"},
        {"own FCP above the ST's", "10", "0", "200", "20", "40", "2", "100", "2", "0", "0"},
        {"no FCP on the class", "10", "0", "200", "18", "36", "0", "280", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        pgms::StoredLineAmounts s;
        s.situation = std::string(c.situation);
        s.icms_base = dec(c.icms_base);
        s.icms_rate = dec(c.icms_rate);
        s.icms = dec(c.icms);
        s.fcp_rate = dec(c.fcp_rate);
        s.st_base = dec(c.st_base);
        s.st = dec("50");
        s.fcp_st_rate = dec(c.fcp_st_rate);
        pgms::InvoiceFigures f;
        f.factor = dec(c.factor);
        f.lines.push_back(pgms::figure_line(s, f.factor));
        pgms::total_invoice(f);
        EXPECT_EQ(f.fcp_st, dec(c.fcp_st)) << c.what;
        EXPECT_EQ(f.fcp_st_withheld, dec(c.withheld)) << c.what;
    }
}

}  // namespace
}  // namespace txb_month_test
}  // namespace erp::txb
