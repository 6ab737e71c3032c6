// What the tests of the receiving screen of imported invoices share: the
// block's offsets, the interface rows of the demo supplier's invoices, the
// routines around the screen as fakes (the reader MTLV0010, the locks and
// the date checks are the real ones) and a fixed server date, 05/12/2021.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0010.hpp"
#include "routines/CBX/CBXP0019.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00007.hpp"
#include "routines/CHK/CHK00016.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00031.hpp"
#include "routines/CHK/CHK00043.hpp"
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00050.hpp"
#include "routines/CHK/CHK00066.hpp"
#include "routines/CHK/CHK00067.hpp"
#include "routines/CHK/CHK00068.hpp"
#include "routines/CHK/CHK00073.hpp"
#include "routines/CHK/CHK00078.hpp"
#include "routines/CHK/CHK00090.hpp"
#include "routines/CHK/CHK00091.hpp"
#include "routines/CHK/CHK00092.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00098.hpp"
#include "routines/CHK/CHK00103.hpp"
#include "routines/CHK/CHK00114.hpp"
#include "routines/CHK/CHK00115.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/CHK/CHK00135.hpp"
#include "routines/CHK/CHK00137.hpp"
#include "routines/CHK/CHK00142.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00149.hpp"
#include "routines/CHK/CHK00150.hpp"
#include "routines/CHK/CHK00155.hpp"
#include "routines/CHK/CHK00165.hpp"
#include "routines/CHK/CHK00166.hpp"
#include "routines/CHK/CHK00171.hpp"
#include "routines/CHK/CHK00186.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/CHK/CHK00194.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00212.hpp"
#include "routines/CHK/CHK00229.hpp"
#include "routines/CHK/CHK00232.hpp"
#include "routines/CHK/CHK00237.hpp"
#include "routines/CHK/CHK00239.hpp"
#include "routines/CHK/CHK00248.hpp"
#include "routines/CHK/CHK00252.hpp"
#include "routines/CHK/CHK00260.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::mtl::testing {

using B10 = Mtlp0010Block;
#define AT10(m) offsetof(::erp::mtl::Mtlp0010Block, m)
inline constexpr std::size_t kMode10 = AT10(mode);
inline constexpr std::size_t kResult10 = AT10(result);
inline std::size_t invoice_at(std::size_t n) { return AT10(invoices) + (n - 1) * sizeof(InvoiceListRow); }
inline std::size_t line_at(std::size_t n) { return AT10(lines) + (n - 1) * sizeof(InterfaceLine); }
inline std::size_t instalment_at(std::size_t n) { return AT10(instalments) + (n - 1) * sizeof(InstalmentRow); }
inline std::size_t reference_at(std::size_t n) { return AT10(references) + (n - 1) * sizeof(ReferencedKeyRow); }

// The routines the screen calls, with the position of their RESULT-CODE.
inline const Routines::List& mtlp0010_routines() {
    static const Routines::List list = {
        {routines::CHK00144, 10}, {routines::CHK00031, 11}, {routines::CHK00097, 2},
        {routines::CHK00143, 2},  {routines::CHK00142, 2},  {routines::CHK00096, 2},
        {routines::CHK00121, 2},  {routines::CHK00103, 2},  {routines::CBXP0019, 5},
        {routines::CHK00194, 4},  {routines::CHK00028, 12}, {routines::CHK00252, 9},
        {routines::CHK00066, 32}, {routines::CHK00045, 3},  {routines::CHK00202, 3},
        {routines::CHK00232, 10}, {routines::CHK00068, 6},  {routines::CHK00237, 6},
        {routines::CHK00091, 16}, {routines::CHK00248, 8},  {routines::CHK00239, 3},
        {routines::CHK00155, 25}, {routines::CHK00186, 4},  {routines::CHK00050, 17},
        {routines::CHK00260, 11}, {routines::CHK00043, 13}, {routines::CHK00002, 11},
        {routines::CHK00016, 3},  {routines::CHK00149, 24}, {routines::CHK00150, 10},
        {routines::CHK00115, 23}, {routines::CHK00078, 18}, {routines::CHK00165, 62},
        {routines::CHK00067, 34}, {routines::CHK00114, 8},  {routines::CHK00007, 4},
        {routines::CHK00003, 10}, {routines::CHK00018, 3},  {routines::CHK00019, 4},
        {routines::CHK00189, 12}, {routines::CHK00098, 6},  {routines::CHK00025, 18},
        {routines::CHK00171, 17}, {routines::CHK00137, 3},  {routines::CHK00135, 3},
        {routines::CHK00073, 29}, {routines::CHK00092, 3},  {routines::CHK00090, 3},
        {routines::CHK00166, 4},  {routines::CHK00229, 10}, {routines::CHK00212, 1}};
    return list;
}

// YYYYMMDD from DDMMYYYY.
inline std::string year_first(std::string_view dmy) {
    return std::string(dmy.substr(4, 4)) + std::string(dmy.substr(2, 2)) + std::string(dmy.substr(0, 2));
}

inline std::string dmy_digits(long long v, int width) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", width, v);
    return b;
}

// A folder of its own under the temporary folder, removed with the object.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mtlp0010-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// Company 01, unit UNID01. Supplier F 00002 (CNPJ 012345678000195) has two
// imported invoices: A (01/12/2021 0000123456, number "000012 345", two
// lines, two instalments, one referenced key, its file in `folder`/ESPERA)
// and B (02/12/2021 0000000002, status "ER"). Supplier F 00003 has none.
inline std::string interface_rows(const std::string& attachment) {
    std::string sql;
    const auto header = [&](const char* date, const char* time, const char* number, const char* status,
                            const std::string& anexo) {
        sql += std::string("INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, "
                           "WRENF_TIPO_EMPRESA, WRENF_COD_EMPRESA, WRENF_CGC_EMPRESA, WRENF_CPF_EMPRESA, "
                           "WRENF_TIPO_NF, WRENF_SERIE_NF, WRENF_NUMERO_NF, WRENF_DATA_EMISSAO, WRENF_NTOP, "
                           "WRENF_CHAVE_NFE, WRENF_STATUS, WRENF_MOD, WRENF_TPNF, WRENF_FINNFE, WRENF_MODFRETE, "
                           "WRENF_VALOR_NOTA, WRENF_VALOR_ITEM, WRENF_INFCPL, WRENF_ANEXO, WRENF_DATA_CHEGADA, "
                           "WRENF_HORA_CHEGADA) VALUES ('01', 'UNID01  ', '") +
               date + "', '" + time + "', 'F', '00002', '012345678000195', '00000000000', 'NFE', '001', '" + number +
               "', '20211201', '1102    ', 'KEY-" + time + "', '" + status +
               "', '55', 'S', '1', '9', 150.00, 150.00, 'OBSERVACAO', '" + anexo + "', '00000000', '0000000000');\n";
    };
    header("20211201", "0000123456", "000012 345", "  ", attachment);
    header("20211202", "0000000002", "0000200000", "ER", "");
    // Line 1 carries freight 7.88 and a discount of 1.50 of its own.
    const auto line = [&](int n, const char* quantity, const char* value, const char* info, const char* freight,
                          const char* discount) {
        sql += "INSERT INTO UTLWRELN (WRELN_EMPRESA, WRELN_UNIDADE, WRELN_DATA, WRELN_HORA, WRELN_LINHA, "
               "WRELN_TIPO_ITEM, WRELN_CODIGO_ITEM, WRELN_DATA_COTA, WRELN_QTD_RECEBIDA, WRELN_VALOR_ITEM, "
               "WRELN_CFOP, WRELN_INFADPROD, WRELN_STATUS, WRELN_VALOR_FRETE, WRELN_VALOR_DESC) VALUES ('01', "
               "'UNID01  ', '20211201', '0000123456', '" +
               dmy_digits(n, 3) + "', 'I', 'ITEM-A', '20211201', " + quantity + ", " + value + ", '5102', '" + info +
               "', '  ', " + freight + ", " + discount + ");\n";
    };
    line(1, "2", "100.00", "INFO DA LINHA", "7.88", "1.50");
    line(2, "1", "50.00", "", "0", "NULL");
    const auto instalment = [&](int n, const char* due, const char* doc, const char* value, const char* bill) {
        sql += "INSERT INTO UTLWREDP (WREDP_EMPRESA, WREDP_UNIDADE, WREDP_DATA, WREDP_HORA, WREDP_LINHA, "
               "WREDP_DATA_DUP, WREDP_DOC_DUP, WREDP_VALOR_DUP, WREDP_STATUS, WREDP_NUM_DUP, WREDP_NUM_FAT) VALUES "
               "('01', 'UNID01  ', '20211201', '0000123456', '" + dmy_digits(n, 3) + "', '" + due + "', '" + doc +
               "', " + value + ", '  ', '" + bill + "', '345');\n";
    };
    instalment(1, "20211220", "DP", "100.00", "345/1");
    instalment(2, "20220120", "DP", "50.00", "345/2");
    sql += "INSERT INTO UTLWRERF VALUES ('01', 'UNID01  ', '20211201', '0000123456', '" + std::string(44, '4') +
           "', 'TESTE', '  ');\n";
    return sql;
}

// The receiving screen of imported invoices on a test database: the fakes,
// the fixed date, the launcher and the interface rows.
class Mtlp0010OnDb : public ScreenOnDb {
protected:
    Mtlp0010OnDb() { program_path = kMtlp0010Path; }
    std::string fixture_sql() const override {
        return interface_rows(attachment);
    }
    void SetUp() override {
        ScreenOnDb::SetUp();
        std::filesystem::create_directories(folder.path + "/ESPERA");
        std::FILE* f = std::fopen((folder.path + "/ESPERA/x.xml").c_str(), "w");
        if (f) {
            std::fputs("<nfe/>", f);
            std::fclose(f);
        }
        // The supplier as the partner reader finds it.
        rig.at("CHK00028").on_call = [](Args a) {
            text_store(a[1].bytes(), "F");
            std::memcpy(a[2].data, "00002", 5);
            std::memcpy(a[3].data, "012345678000195", 15);
            text_store(a[7].bytes(), "FORN DOIS");
            text_store(a[10].bytes(), "SP");
        };
        // Company records: cost closing 01/01/2021, currency "00000", PIS
        // 1.65 %, COFINS 7.60 %; price-match flag "S".
        rig.at("CHK00096").on_call = [](Args a) {
            std::string rec(77, ' ');
            rec.replace(6, 8, "20210101");
            rec.replace(29, 8, "01650760");
            rec.replace(46, 5, "00000");
            text_store(a[1].bytes(), rec);
        };
        rig.at("CHK00097").on_call = [this](Args a) {
            std::string rec(99, ' ');
            rec[75] = price_match;
            rec[85] = 'N';
            text_store(a[1].bytes(), rec);
        };
        // The settings store: none unless a test gives one.
        rig.at("CHK00194").on_call = [this](Args a) {
            const bool read = a[0].data[0] == ' ';
            if (read && !stored_settings.empty()) text_store(a[3].bytes(), stored_settings);
            if (!read) written_settings = std::string(a[3].str());
            rig.at("CHK00194").answer = read && stored_settings.empty() ? 3 : 0;
        };
        // The invoice type: purpose "1", model "55", instalments required.
        rig.at("CHK00232").on_call = [](Args a) {
            text_store(a[4].bytes(), "NFE");
            text_store(a[5].bytes(), "S");
            text_store(a[7].bytes(), "1");
            text_store(a[8].bytes(), "1");
            text_store(a[9].bytes(), "55");
        };
        rig.at("CHK00068").on_call = [](Args a) { std::memcpy(a[4].data, "9", 1); };
    }
    void TearDown() override {
        ScreenOnDb::TearDown();
    }
    // The first screen call after `step` steps (0 the first).
    std::string at(std::size_t screen, std::size_t offset, std::size_t width) {
        return fe.screen_at(screen).data.substr(offset, width);
    }
    std::string count(const std::string& from_where) {
        return std::to_string(erp::testing::row_count(ctx(), from_where));
    }
    // Another user's lock, of a session that is not this host's.
    void hold(const std::string& table, const std::string& key, const std::string& user) {
        ASSERT_EQ(db->exec("INSERT INTO GRLABLOQ VALUES ('" + table + "', '" + pad(key, 80) + "', '" + pad(user, 15) +
                           "', 'TLSP0002', 'outro-servidor:1:3');"),
                  "");
    }
    // Steps from the empty screen to the listed invoices of supplier F 00002.
    screen::ScriptedFrontEnd& list_supplier() { return list_supplier(fe); }
    static screen::ScriptedFrontEnd& list_supplier(screen::ScriptedFrontEnd& s) {
        return s.step('C', "COD-EMPRESA", {{AT10(search_kind), "C"}, {AT10(supplier_type), "F"},
                                            {AT10(supplier_code), "00002"}})
            .step('C', "LIMPEZA")
            .step('C', "GRUPO-NRM");
    }
    // Through the terminal's keys (the screen's descriptions in use): the
    // supplier's invoices listed, the first shown and loaded by F6.
    static screen::ScriptedFrontEnd& key_to_loaded_invoice(screen::ScriptedFrontEnd& s) {
        list_supplier(s);
        for (int i = 0; i < 7; ++i) s.key("Enter");  // to the list of invoices
        s.key("Enter");                              // the invoice
        return s.key("F6");                          // loaded
    }
    // The loads of the current invoice, in their order.
    screen::ScriptedFrontEnd& load() { return load(fe); }
    static screen::ScriptedFrontEnd& load(screen::ScriptedFrontEnd& s) {
        return s.step('C', "CONFIRMA-NRM")
            .step('C', "REG-INTERFACE")
            .step('C', "GRUPO-REFNFE")
            .step('C', "GRUPO-LINHA")
            .step('C', "GRUPO-LOTE")
            .step('C', "GRUPO-DUPL");
    }
    void end() { end(fe); }
    static void end(screen::ScriptedFrontEnd& s) { s.step(' ', "", {{kMode10, "F"}}); }

    ScratchFolder folder;
    std::string attachment = folder.path + "/ESPERA/x.xml";
    char price_match = 'S';
    std::string stored_settings, written_settings;
    Routines rig{mtlp0010_routines(), {}};
    RecordingFake launcher{std::string(frame::kLauncher), [](Args a) {
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
    // The server's date and time: 05/12/2021 09:30.
    ScopedFake clock{routines::STDR0033, [](Args a) {
                         text_store(a[0].bytes(), "202112050930000000   ");
                         return 0;
                     }};
};

}  // namespace erp::mtl::testing
