// Block 0's register-once records as the document writers will call them
// (participants and items read through CHK00053 and CHK00043 on the demo),
// and the asset-credit ledger's lines copied into block 0 and block G.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd/registers.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::txbi0001_registers_test {
namespace {

namespace fs = std::filesystem;
using efd::Block;

template <class F>
void put(F& field, std::string_view value) {
    field.set(value);
}
template <int I, int D>
void put(DisplayNumber<I, D, false>& field, std::string_view digits) {
    std::memcpy(field.data(), digits.data(), std::min<std::size_t>(digits.size(), I + D));
}

class EfdRegisters : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }

    void SetUp() override {
        DbTest::SetUp();
        std::memset(items_, ' ', sizeof items_);
        std::memcpy(items_[5], "01", 2);
        std::memcpy(items_[6], "MATRIZ  ", 8);
        std::memcpy(items_[7], db->database_type, 15);
        std::memcpy(items_[8], db->env_handle, 4);
        std::memcpy(items_[9], db->conn_handle, 4);
        for (int i = 0; i < 10; ++i) views_[i] = {items_[i], 256};
        batch_ = std::make_unique<pgms::BatchRun>(Args(views_, 10), "TXBI0001");
        params_.company_data.set("ISENTO");
        run_ = std::make_unique<efd::EfdRun>(*batch_, params_);
        run_->company().country_code = "01058";
    }

    // The lines of the store in key order, of one record code.
    std::vector<std::string> lines(std::string_view code) const {
        std::vector<std::string> out;
        run_->write_lines([&](std::string_view line) {
            if (line.compare(1, 4, code) == 0) out.emplace_back(line);
            return true;
        });
        return out;
    }
    std::vector<std::string> all() const {
        std::vector<std::string> out;
        run_->write_lines([&](std::string_view line) {
            out.emplace_back(line);
            return true;
        });
        return out;
    }

    efd::ParticipantInput participant(std::string_view type, std::string_view code) const {
        efd::ParticipantInput p;
        put(p.type, type);
        put(p.code, code);
        put(p.name, "  Cliente Exemplo Ltda  ");
        put(p.country_code, "01058");
        put(p.person_type, "J");
        put(p.cpf, "12345678909");
        put(p.cnpj, "012345678000195");
        put(p.state_registration, "110042490114");
        put(p.municipality, "3550308");
        put(p.street, "Rua das Flores");
        put(p.number, "00120");
        put(p.complement, "Sala 2");
        put(p.district, "Centro");
        return p;
    }

    efd::ItemInput item(std::string_view code) const {
        efd::ItemInput i;
        put(i.type, "04");
        put(i.code, code);
        put(i.description, "Rolamento 6204");
        put(i.unit, "PC");
        put(i.classification, "8482.10.10");
        put(i.genre, "84");
        put(i.icms_rate, "1800");
        return i;
    }

    char items_[10][256];
    ArgView views_[10];
    std::unique_ptr<pgms::BatchRun> batch_;
    EfdParameterRecord params_;
    std::unique_ptr<efd::EfdRun> run_;
};

TEST_P(EfdRegisters, ParticipantsOnceInKeyOrderWithTheirRegistrations) {
    ASSERT_EQ(db->exec("INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_SUFRAMA, AEMDF_CONTB_ICMS) "
                       "VALUES ('F', '00077', '123456789012345', 'S');"),
              "");
    for (int i = 0; i < 500; ++i) efd::register_participant(*run_, participant("C", "00140"));
    EXPECT_EQ(lines("0150").size(), 1u) << "one participant met 500 times";

    struct Case {
        const char* name;
        efd::ParticipantInput in;
        const char* line;
    };
    efd::ParticipantInput foreign = participant("C", "08502");
    put(foreign.country_code, "01600");
    efd::ParticipantInput person = participant("F", "00077");
    put(person.person_type, "F");
    efd::ParticipantInput isento = participant("F", "00078");
    put(isento.state_registration, "ISENTO");
    put(isento.number, "00000");
    const Case cases[] = {
        {"company, taxpayer with the substitution flag N: IE written, CNPJ's last 14", participant("C", "00140"),
         "|0150|C00140|Cliente Exemplo Ltda|01058|12345678000195||110042490114|3550308||Rua das Flores|120|Sala 2|Centro|"},
        {"foreign, not a taxpayer: no CNPJ, no CPF, no IE", foreign,
         "|0150|C08502|Cliente Exemplo Ltda|01600||||3550308||Rua das Flores|120|Sala 2|Centro|"},
        {"domestic individual: CPF only, SUFRAMA's first 9", person,
         "|0150|F00077|Cliente Exemplo Ltda|01058||12345678909|110042490114|3550308|123456789|Rua das Flores|120|Sala 2|Centro|"},
        {"the no-registration text: IE empty; number 0 empty", isento,
         "|0150|F00078|Cliente Exemplo Ltda|01058|12345678000195|||3550308||Rua das Flores||Sala 2|Centro|"},
    };
    // Registered in reverse order: the file lists them by type and code.
    for (int i = 3; i >= 0; --i) efd::register_participant(*run_, cases[i].in);
    const auto filed = lines("0150");
    ASSERT_EQ(filed.size(), 4u);
    const char* order[] = {cases[0].line, cases[1].line, cases[2].line, cases[3].line};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(filed[i], order[i]);
    }
    EXPECT_EQ(run_->record_count("0150"), 4u);
    EXPECT_EQ(run_->block_count(Block::b0), 4u);
}

TEST_P(EfdRegisters, UnitsItemsAndCompositions) {
    efd::UnitInput unit;
    put(unit.code, "PC");
    put(unit.description, "Peca");
    efd::register_unit(*run_, unit);
    efd::register_unit(*run_, unit);
    EXPECT_EQ(lines("0190"), std::vector<std::string>{"|0190|PC|Peca|"});

    struct Case {
        const char* name;
        const char* code;
        const char* classification;
        const char* service;
        const char* rate;
        const char* cest;
        const char* line;
    };
    const Case cases[] = {
        {"a GTIN, NCM without points, rate 18, CEST", "NFE-ROL-6204", "8471.30.12", "0000", "1800", "0100100",
         "|0200|NFE-ROL-6204|Rolamento 6204|7896543210982||PC|04|84713012||84||18,00|0100100|"},
        {"no ENGAITNF row: no bar code; blank classification: no NCM, no genre; service 14.01; rate 0",
         "SEM-CADASTRO", "               ", "1401", "0000", "0000000",
         "|0200|SEM-CADASTRO|Rolamento 6204|||PC|04||||14.01|0,00||"},
    };
    for (const Case& c : cases) {
        efd::ItemInput in = item(c.code);
        put(in.classification, c.classification);
        put(in.service_list, c.service);
        put(in.icms_rate, c.rate);
        put(in.cest, c.cest);
        efd::register_item(*run_, in);
    }
    const auto filed = lines("0200");
    ASSERT_EQ(filed.size(), 2u);
    EXPECT_EQ(filed[0], cases[0].line) << cases[0].name;
    EXPECT_EQ(filed[1], cases[1].line) << cases[1].name;

    // A product of three components, registered out of order and one pair
    // twice: its 0200, then its 0210 in component order.
    efd::register_item(*run_, item("PRODUTO-A"));
    const auto consumption = [&](const char* component, const char* quantity) {
        efd::ConsumptionInput in;
        put(in.produced_item, "PRODUTO-A");
        put(in.component, component);
        put(in.quantity, quantity);
        efd::register_item_consumption(*run_, in);
    };
    consumption("COMP-C", "00000002500000");
    consumption("COMP-A", "00000000000000");
    consumption("COMP-B", "00000001000000");
    consumption("COMP-C", "00000009000000");
    std::vector<std::string> block;
    for (const std::string& l : all())
        if (l.starts_with("|0200|PRODUTO-A|") || l.starts_with("|0210|")) block.push_back(l);
    EXPECT_EQ(block, (std::vector<std::string>{"|0200|PRODUTO-A|Rolamento 6204|||PC|04|84821010||84||18,00||",
                                               "|0210|COMP-A|1,000000|0,0000|", "|0210|COMP-B|1,000000|0,0000|",
                                               "|0210|COMP-C|2,500000|0,0000|"}));
    const auto ordered = all();
    ASSERT_FALSE(ordered.empty());
    EXPECT_EQ(ordered.back(), "|0200|SEM-CADASTRO|Rolamento 6204|||PC|04||||14.01|0,00||")
        << "the compositions stand right behind their item";
    EXPECT_EQ(run_->record_count("0210"), 3u);
}

TEST_P(EfdRegisters, NaturesInformationAndObservations) {
    efd::NatureInput nature;
    put(nature.code, "5101");
    put(nature.description, "Venda de producao");
    efd::register_operation_nature(*run_, nature);
    efd::register_operation_nature(*run_, nature);
    EXPECT_EQ(lines("0400"), std::vector<std::string>{"|0400|5101|Venda de producao|"});

    efd::InfoInput info;
    put(info.code, "000001");
    put(info.text, std::string(250, 'A') + "  BCDEFGH");  // cut at 255, then trimmed
    efd::register_additional_info(*run_, info);
    efd::register_observation(*run_, info);
    put(info.text, "another text, not used: the code is filed");
    efd::register_additional_info(*run_, info);
    EXPECT_EQ(lines("0450"), std::vector<std::string>{"|0450|000001|" + std::string(250, 'A') + "  BCD|"});
    EXPECT_EQ(lines("0460"), std::vector<std::string>{"|0460|000001|" + std::string(250, 'A') + "  BCD|"});
}

// The date literal of the builder against the one DATE column, on both back
// ends: the first and last day of the period are in, the day after out.
TEST_P(EfdRegisters, TheDateLiteralSelectsTheDaysOfADateColumn) {
    ASSERT_EQ(db->exec("DELETE FROM FisApropICMS;\n"
                       "INSERT INTO FisApropICMS (CodigoEmp, CodigoUnidade, DataApuracao, Registro, Sequencial, Descricao) "
                       "VALUES ('01', 'MATRIZ  ', '2026-12-01', 'G110', '1', 'a'), ('01', 'MATRIZ  ', '2026-12-31', 'G110', "
                       "'2', 'b'), ('01', 'MATRIZ  ', '2027-01-01', 'G110', '3', 'c'), ('01', 'MATRIZ  ', '2026-11-30', "
                       "'G110', '4', 'd');"),
              "");
    db::SqlBuilder sql;
    Num<8> first, last;
    std::memcpy(first.data(), "01122026", 8);
    std::memcpy(last.data(), "31122026", 8);
    sql << "SELECT COUNT(*) FROM FisApropICMS WHERE DataApuracao >= ";
    sql.date_literal(first) << " AND DataApuracao <= ";
    sql.date_literal(last);
    EXPECT_EQ(sql.str(), "SELECT COUNT(*) FROM FisApropICMS WHERE DataApuracao >= '2026-12-01' AND DataApuracao <= '2026-12-31'");
    char count[10];
    // Both forms: the builder's parameters and its text.
    EXPECT_TRUE(db::read_one(db->ctx(), sql, {db::text(count)}));
    EXPECT_EQ(std::string(count, 1), "2");
    std::memset(count, ' ', sizeof count);
    EXPECT_TRUE(db::read_one(db->ctx(), sql.str(), {db::text(count)}));
    EXPECT_EQ(std::string(count, 1), "2");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(EfdRegisters);

}  // namespace
}  // namespace erp::txb
