// CHK00017 and CHK00128: export data of an invoice, and the invoice that
// uses an import-declaration number.
#include "pgms/common/import_declaration_calls.hpp"
#include "routines/CHK/CHK00017.hpp"
#include "tests/pgms/LKP/reader_test.hpp"
#include "tests/support/record_call.hpp"

namespace erp::lkp::testing::chk00017_128_test {
namespace {

using erp::testing::changed_only;

constexpr std::string_view CHK00017 = routines::CHK00017;

// CHK00017 has no record of its arguments: it is called by position.
const std::vector<std::size_t> kExportWidths = {1, 1, 10, 2, 60, 60};

// The arguments of CHK00128 before its RESULT-CODE, in its order.
struct Declaration {
    Text<1> function, invoice_type;
    Num<10> invoice_number;
    Num<2> line;
    Text<15> number;
    Text<1> type;
    Num<8> registration_date, clearance_date;
    Text<20> clearance_place;
    Text<2> clearance_state, transport_way;
    Num<10, 2> afrmm_value;
    Num<1> import_type;
    Num<14> acquirer_cnpj;
    Text<2> acquirer_state;
    Text<1> exporter_type;
    Num<5> exporter_code;
    Text<20> exporter_short_name;
};

// A search for the invoice of declaration `number`: every other argument
// '#' (a value the routine never writes), RESULT-CODE "99999".
struct DeclarationSearch {
    Declaration d;
    Num<5> result;
    erp::testing::TailFields tail;

    DeclarationSearch(const erp::testing::TestDatabase& db, char code, std::string_view number) {
        erp::testing::mark_all(d);
        d.function.set(std::string_view(&code, 1));
        d.number.set(number);
        result.set(Decimal(99999));
        tail = erp::testing::tail_on(db, kCompany, kUnit);
    }
    void run() {
        pgms::call_declaration_search({
            .function = d.function,
            .invoice_type = d.invoice_type,
            .invoice_number = d.invoice_number,
            .line = d.line,
            .declaration = {.number = d.number, .type = d.type, .registration_date = d.registration_date,
                            .clearance_date = d.clearance_date, .clearance_place = d.clearance_place,
                            .clearance_state = d.clearance_state, .transport_way = d.transport_way,
                            .afrmm_value = d.afrmm_value, .import_type = d.import_type,
                            .acquirer_cnpj = d.acquirer_cnpj, .acquirer_state = d.acquirer_state,
                            .exporter_type = d.exporter_type, .exporter_code = d.exporter_code},
            .exporter_short_name = d.exporter_short_name,
            .result = result,
            .tail = tail.views(),
        });
    }
};

// Invoice S 100 (issued) with export data; exporter F/00001. Declaration
// DI-USED on invoice 100 (also on cancelled invoice 101), DI-CANC only on
// cancelled 101, DI-NOEXP with an exporter that is not registered, D'AGUA
// with a quote in its number. Stored with their blanks, as the screens
// write them.
const char* const kFixture = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV) VALUES ('F', '00001', 'EXPORTADORA UM');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_FLAG_NOTA) VALUES ('01', 'UNID01  ', 'S', '0000000100', 'I');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_FLAG_NOTA) VALUES ('01', 'UNID01  ', 'S', '0000000101', 'C');
INSERT INTO VNDANFDE VALUES ('01', 'UNID01  ', 'S', '0000000100', 'SP', 'PORTO DE SANTOS', 'ARMAZEM 3');
INSERT INTO VNDANFDI VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', 'DI-USED        ', '1', '20240305', '20240410', 'PORTO DE SANTOS', 'SP', '01', 1234.56, '2', '12345678000195', 'RJ', 'F', '00001');
INSERT INTO VNDANFDI VALUES ('01', 'UNID01  ', 'S', '0000000101', '01', 'DI-USED        ', '2', '20230101', '20230101', 'CANCELADA', 'RJ', '02', 1.00, '1', '00000000000000', 'RJ', 'F', '00001');
INSERT INTO VNDANFDI VALUES ('01', 'UNID01  ', 'S', '0000000101', '01', 'DI-CANC        ', '1', '20240305', '20240410', 'X', 'SP', '01', 1.00, '1', '00000000000000', 'SP', 'F', '00001');
INSERT INTO VNDANFDI VALUES ('01', 'UNID01  ', 'S', '0000000100', '02', 'DI-NOEXP       ', '1', '20240305', '20240410', 'X', 'SP', '01', 1.00, '1', '00000000000000', 'SP', 'F', '00099');
INSERT INTO VNDANFDI VALUES ('01', 'UNID01  ', 'S', '0000000100', '03', 'D''AGUA         ', '1', '20240305', '20240410', 'X', 'SP', '01', 0.50, '1', '00000000000000', 'SP', 'F', '00001');
)SQL";

class DocumentRecords : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    ReaderCall export_data(char code, std::string_view number) {
        ReaderCall c(kExportWidths, true);
        c.set(1, std::string(1, code)).set(2, "S").set(3, number);
        c.result() = "00000";
        c.run(CHK00017, database());
        return c;
    }
    DeclarationSearch declaration(char code, std::string_view number) const {
        DeclarationSearch c(database(), code, number);
        c.result.set(Decimal(0));
        c.run();
        return c;
    }
};

TEST_P(DocumentRecords, ExportData) {
    auto c = export_data('1', "0000000100");
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(4), "SP");
    EXPECT_EQ(c.p(5), pad("PORTO DE SANTOS", 60));
    EXPECT_EQ(c.p(6), pad("ARMAZEM 3", 60));

    // No export row, or letters in the number: 00003, outputs untouched.
    for (const char* number : {"0000000101", "00000001X0"}) {
        auto none = export_data('1', number);
        EXPECT_EQ(none.result(), "00003") << number;
        EXPECT_EQ(none.p(4), "##") << number;
        EXPECT_EQ(none.p(5), std::string(60, '#')) << number;
        EXPECT_EQ(none.p(6), std::string(60, '#')) << number;
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(DocumentRecords, InvoiceOfADeclaration) {
    auto c = declaration('1', "DI-USED");
    EXPECT_EQ(c.result.view(), "00000");
    EXPECT_EQ(c.d.invoice_type.view(), "S");
    EXPECT_EQ(c.d.invoice_number.view(), "0000000100");  // the cancelled invoice 101 is not an answer
    EXPECT_EQ(c.d.line.view(), "##");                     // line number: neither read nor written
    EXPECT_EQ(c.d.type.view(), "1");
    EXPECT_EQ(c.d.registration_date.view(), "05032024");
    EXPECT_EQ(c.d.clearance_date.view(), "10042024");
    EXPECT_EQ(c.d.clearance_place.view(), pad("PORTO DE SANTOS", 20));
    EXPECT_EQ(c.d.clearance_state.view(), "SP");
    EXPECT_EQ(c.d.transport_way.view(), "01");
    EXPECT_EQ(c.d.afrmm_value.view(), "000000123456");
    EXPECT_EQ(c.d.import_type.view(), "2");
    EXPECT_EQ(c.d.acquirer_cnpj.view(), "12345678000195");
    EXPECT_EQ(c.d.acquirer_state.view(), "RJ");
    EXPECT_EQ(c.d.exporter_type.view(), "F");
    EXPECT_EQ(c.d.exporter_code.view(), "00001");
    EXPECT_EQ(c.d.exporter_short_name.view(), pad("EXPORTADORA UM", 20));

    auto quoted = declaration('1', "D'AGUA");  // the quote stays data
    EXPECT_EQ(quoted.result.view(), "00000");
    EXPECT_EQ(quoted.d.afrmm_value.view(), "000000000050");
    EXPECT_EQ(reported(), 0u);
}

TEST_P(DocumentRecords, DeclarationNotInUse) {
    // Only on a cancelled invoice; exporter not registered; not stored.
    for (const char* number : {"DI-CANC", "DI-NOEXP", "DI-NONE"}) {
        auto c = declaration('1', number);
        EXPECT_EQ(c.result.view(), "01560") << number;
        // Every answer still '#', as given.
        const DeclarationSearch given(database(), '1', number);
        EXPECT_TRUE(changed_only(given.d, c.d, &Declaration::function, &Declaration::line, &Declaration::number))
            << number;
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(DocumentRecords, UnknownCodeChangesNothing) {
    for (char code : {' ', '2'}) {
        ReaderCall e(kExportWidths, true);
        e.set(1, std::string(1, code)).set(2, "S").set(3, "0000000100");
        const auto before_e = e.snapshot();
        e.run(CHK00017, database());
        EXPECT_EQ(e.snapshot(), before_e);
        DeclarationSearch d(database(), code, "DI-USED");
        const DeclarationSearch before_d = d;
        d.run();
        EXPECT_TRUE(changed_only(before_d, d)) << code;  // the arguments, RESULT-CODE and the tail
    }
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(DocumentRecords);

}  // namespace
}  // namespace erp::lkp::testing
