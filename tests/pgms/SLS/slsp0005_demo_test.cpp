// SLSP0005 on the demo database (its installation rows and demo rows, as
// erp-setup --demo loads them): every demo invoice opens with its partner
// (each partner has its commercial register, each invoice a state the
// state-rate table knows from the issuer's), and the invoices open to
// changes, saved unchanged, keep their rows as they were.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "tests/pgms/SLS/slsp0005_rig.hpp"
#include "pgms/SLS/SLSV0008.hpp"
#include "messages/0000.hpp"
#include "tests/support/golden.hpp"

namespace erp::sls::testing::slsp0005_demo_test {
namespace {

class DemoInvoices : public ScreenOnDb {
protected:
    std::string fixture_sql() const override { return erp::testing::demo_installation_sql(); }
    void SetUp() override {
        ScreenOnDb::SetUp();
        if (HasFailure() || IsSkipped()) return;
        area.unit.set("MATRIZ");
        area.user_id.set("ADMIN");
    }
    void load_typed(std::string_view type, std::string_view number) {
        fe.step('C', "NUMERO-NFF", {set(AT(result), "00000"), set(AT(invoice_type), std::string(type)),
                                    set(AT(invoice_number), std::string(number))});
    }
    void save() { fe.step('P', "WIN-SLSP0005", {set(AT(result), "00000")}); }
    // The columns the header save writes, of invoice `type` `number`, one
    // by one (a null as blanks).
    std::vector<std::string> written(std::string_view type, std::string_view number) {
        std::vector<std::string> out;
        for (const char* column :
             {"ANFCD_TIPO_EMPR", "ANFCD_CLIENTE", "ANFCD_NATU_OPER", "ANFCD_TIPO_OPER", "ANFCD_TIPO_NF",
              "ANFCD_SERIE_NF", "ANFCD_SUB_SERIE", "ANFCD_SUFRAMA", "ANFCD_INSC_FAZENDA", "ANFCD_UF",
              "ANFCD_FRETE", "ANFCD_COND_PGTO", "ANFCD_VIA_TRNS", "ANFCD_TRANSP", "ANFCD_REDESPACHO",
              "ANFCD_OBS_TRNS", "ANFCD_END_ENTR", "ANFCD_END_COBR", "ANFCD_END_RETI", "ANFCD_ABT_QTD_PED",
              "ANFCD_ABT_VLR_PED", "ANFCD_REPRE", "ANFCD_DATA_EMISSAO", "ANFCD_STS_NFE"}) {
            const std::string value = one(std::string("SELECT COALESCE(") + column +
                                          ", '') FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = '" + std::string(type) +
                                          "' AND ANFCD_NUM_NOTA = '" + std::string(number) + "'");
            out.push_back(std::string(column) + "=" + value);
        }
        return out;
    }
};

// Every demo invoice, of every partner and to every state: each opens
// stored ("A") with its partner's short name, and with "00000" or, for an
// NF-e no longer open to changes, the message of its status.
TEST_P(DemoInvoices, EveryDemoInvoiceOpensWithItsPartner) {
    struct Invoice {
        std::string type, number;
        char status;
    };
    std::vector<Invoice> invoices;
    char type[1], number[10], status[1];
    db::for_each_row(ctx(), "SELECT ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_STS_NFE FROM VNDANFCD ORDER BY 1, 2",
                     {db::text(type), db::text(number), db::text(status)}, [&] {
                         invoices.push_back({std::string(type, 1), std::string(number, 10), status[0]});
                         return true;
                     });
    ASSERT_GE(invoices.size(), 40u);
    for (const Invoice& v : invoices) load_typed(v.type, v.number);
    close();
    run();
    ASSERT_EQ(fe.screens().size(), invoices.size() + 1);
    for (std::size_t i = 0; i < invoices.size(); ++i) {
        const std::string which = invoices[i].type + " " + invoices[i].number;
        char expected[6];
        std::snprintf(expected, sizeof expected, "%05d", invoice_refusal(invoices[i].status, ' '));
        EXPECT_EQ(shown(i + 1, AT(result), 5), expected) << which << ": " << fe.screen_at(i + 1).message;
        EXPECT_EQ(shown(i + 1, AT(mode), 1), "A") << which;
        EXPECT_NE(shown(i + 1, AT(customer_short_name), 20), std::string(20, ' ')) << which;
    }
}

// The demo invoices open to changes, one to each kind of destination,
// each opened, saved with F5 as it came and opened again: saved ("00000"),
// its row as before, its own document type and series kept (790 is not
// turned into the unit's 001) and no carrier or representative written as
// zeros where none was; no ST registration came from the state pair; no
// lock left once the screen ends.
TEST_P(DemoInvoices, InvoicesOpenToChangesSaveAsTheyCame) {
    struct Invoice {
        const char* type;
        const char* number;
        const char* destination;  // what the case stands for
    };
    const Invoice invoices[] = {
        {"S", "0000007300", "São Paulo, the issuer's state"},
        {"S", "0000007902", "Paraná"},
        {"S", "0000008504", "Minas Gerais, a consumer"},
        {"S", "0000008502", "abroad"},
        {"E", "0000008503", "an import"},
        {"S", "0000000074", "issued, written without a state"},
        {"S", "0000000075", "changed, written without a state"},
        {"E", "0000000078", "an import written without a state"},
    };
    std::vector<std::vector<std::string>> expected;
    for (const Invoice& v : invoices) {
        expected.push_back(written(v.type, v.number));
        load_typed(v.type, v.number);
        save();
        load_typed(v.type, v.number);
    }
    close();
    run();
    for (std::size_t i = 0; i < std::size(invoices); ++i) {
        const Invoice& v = invoices[i];
        SCOPED_TRACE(std::string(v.type) + " " + v.number + " (" + v.destination + ")");
        for (std::size_t step = 1; step <= 3; ++step)
            EXPECT_EQ(shown(3 * i + step, AT(result), 5), "00000") << step << ": " << fe.screen_at(3 * i + step).message;
        EXPECT_NE(shown(3 * i + 3, AT(customer_short_name), 20), std::string(20, ' '));
        EXPECT_EQ(written(v.type, v.number), expected[i]);
    }
    EXPECT_EQ(shown(3, AT(customer_short_name), 20), pad("Agr\xED" "cola Paulista", 20));
    EXPECT_EQ(locks(), "");
}

// An invoice another session holds, and one whose NF-e was authorised or
// cancelled, opens with its refusal and the same descriptions as when this
// screen holds it: transport mode, carrier, addresses, customer and
// representative.
TEST_P(DemoInvoices, AnInvoiceHeldElsewhereShowsTheSameDescriptions) {
    struct Description {
        const char* name;
        std::size_t at, width;
    };
    const Description descriptions[] = {
        {"transport mode", AT(transport_mode_text), 20},
        {"carrier", AT(carrier_short_name), 20},
        {"delivery address", AT(delivery_address_text), 80},
        {"billing address", AT(billing_address_text), 80},
        {"customer", AT(customer_short_name), 20},
        {"representative", AT(representative_short_name), 20},
        {"operation nature", AT(operation_nature_text), 55},
    };
    struct Kept {
        const char* name;
        std::string sql;  // what keeps the invoice from this screen
        int message;
    } const kept[] = {
        {"open to changes", "", 0},
        {"held by another session",
         "INSERT INTO GRLABLOQ VALUES ('VNDANFCD', '" + pad("S0000007300", 80) +
             "', 'VENDAS         ', 'SLSP0005', 'outro-host:1:1')",
         messages::kRecordInUse},
        {"authorised", "UPDATE VNDANFCD SET ANFCD_STS_NFE = 'P' WHERE ANFCD_NUM_NOTA = '0000007300'", 1448},
        {"cancelled", "UPDATE VNDANFCD SET ANFCD_STS_NFE = 'C' WHERE ANFCD_NUM_NOTA = '0000007300'", 1456},
    };
    std::vector<std::string> free_results;
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.name);
        db->exec("DELETE FROM GRLABLOQ");
        if (!k.sql.empty()) db->exec(k.sql);
        fe = screen::ScriptedFrontEnd{};
        load_typed("S", "0000007300");
        close();
        run();
        char expected[6];
        std::snprintf(expected, sizeof expected, "%05d", k.message);
        EXPECT_EQ(shown(1, AT(result), 5), expected);
        std::vector<std::string> out;
        for (const Description& d : descriptions) out.push_back(d.name + std::string(": ") + shown(1, d.at, d.width));
        if (free_results.empty())
            free_results = out;
        else
            EXPECT_EQ(out, free_results);
        cancel(kSlsp0005Path);
    }
    EXPECT_NE(free_results[0], "transport mode: " + std::string(20, ' '));
    EXPECT_NE(free_results[1], "carrier: " + std::string(20, ' '));
}

// What the demo's screens propose, they accept: each fiscal code a nature
// of operation or a destination table proposes is active and has its
// classes' situations where 5102 has them, and each item the purchase
// order examples and the item lists offer has a registered destination.
TEST_P(DemoInvoices, WhatTheDemoProposesItAccepts) {
    const auto rows = [&](const std::string& sql) {
        std::vector<std::string> out;
        char value[40];
        db::for_each_row(ctx(), sql, {db::text(value)}, [&] {
            std::string v(value, sizeof value);
            out.push_back(v.substr(0, v.find_last_not_of(' ') + 1));
            return true;
        });
        return out;
    };
    struct Case {
        const char* what;
        std::string sql;  // the rows that break it
    };
    const Case cases[] = {
        {"an inactive code a nature proposes",
         "SELECT ACFNT_CODIGO FROM GRLACFNT, GRLACFRG WHERE ACFRG_EMPRESA = ACFNT_EMPRESA AND "
         "ACFRG_UNIDADE = ACFNT_UNIDADE AND ACFRG_CODIGO = ACFNT_CODIGO AND SUBSTR(ACFRG_REGRAS, 2, 1) <> 'S'"},
        {"an inactive code a destination table proposes",
         "SELECT ANTDS_COD_FISCAL FROM GRLANTDS, GRLACFRG WHERE ACFRG_EMPRESA = ANTDS_EMPRESA AND "
         "ACFRG_UNIDADE = ANTDS_UNIDADE AND ACFRG_CODIGO = ANTDS_COD_FISCAL AND SUBSTR(ACFRG_REGRAS, 2, 1) <> 'S'"},
        {"a class with situations under 5102 but none under 5101",
         "SELECT ATRIB_CLASSE FROM GRLATRIB T WHERE ATRIB_COD_FISCAL = '5102' AND NOT EXISTS (SELECT 1 FROM "
         "GRLATRIB U WHERE U.ATRIB_EMPRESA = T.ATRIB_EMPRESA AND U.ATRIB_UNIDADE = T.ATRIB_UNIDADE AND "
         "U.ATRIB_CLASSE = T.ATRIB_CLASSE AND U.ATRIB_COD_FISCAL = '5101')"},
        {"an item ordered without a registered destination",
         "SELECT ADCIT_COD_ITEM FROM CSTADCIT WHERE ADCIT_EMPRESA = '01' AND ADCIT_UNIDADE = 'MATRIZ  ' AND "
         "ADCIT_COD_ITEM IN ('CHAPA-ACO-2MM   ', 'CHAPA-ACO-3MM   ', 'EST-PARAFUSO    ', 'EST-ARRUELA     ') "
         "AND NOT EXISTS (SELECT 1 FROM GRLADEST WHERE ADEST_CODIGO = ADCIT_DESTINO)"},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(c.sql), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(rows("SELECT ACFRG_CODIGO FROM GRLACFRG WHERE ACFRG_CODIGO = '5101' AND SUBSTR(ACFRG_REGRAS, 2, 1) = 'S'"),
              std::vector<std::string>{"5101"});
}

ERP_DB_TEST_ON_BOTH_BACKENDS(DemoInvoices);

}  // namespace
}  // namespace erp::sls::testing
