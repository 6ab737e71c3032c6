// CHK00017 and CHK00128: export data of an invoice, and the invoice that
// uses an import-declaration number.
#include "routines/CHK/CHK00017.hpp"
#include "routines/CHK/CHK00128.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00017_128_test {
namespace {

constexpr std::string_view CHK00017 = routines::CHK00017;
constexpr std::string_view CHK00128 = routines::CHK00128;

const std::vector<std::size_t> kExportWidths = {1, 1, 10, 2, 60, 60};
const std::vector<std::size_t> kDeclarationWidths = {1, 1, 10, 2,  15, 1, 8, 8, 20,
                                                     2, 2, 12, 1, 14, 2, 1, 5, 20};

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
    ReaderCall declaration(char code, std::string_view number) {
        ReaderCall c(kDeclarationWidths, true);
        c.set(1, std::string(1, code)).set(5, number);
        c.result() = "00000";
        c.run(CHK00128, database());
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
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(2), "S");
    EXPECT_EQ(c.p(3), "0000000100");  // the cancelled invoice 101 is not an answer
    EXPECT_EQ(c.p(4), "##");          // line number: neither read nor written
    EXPECT_EQ(c.p(6), "1");
    EXPECT_EQ(c.p(7), "05032024");
    EXPECT_EQ(c.p(8), "10042024");
    EXPECT_EQ(c.p(9), pad("PORTO DE SANTOS", 20));
    EXPECT_EQ(c.p(10), "SP");
    EXPECT_EQ(c.p(11), "01");
    EXPECT_EQ(c.p(12), "000000123456");
    EXPECT_EQ(c.p(13), "2");
    EXPECT_EQ(c.p(14), "12345678000195");
    EXPECT_EQ(c.p(15), "RJ");
    EXPECT_EQ(c.p(16), "F");
    EXPECT_EQ(c.p(17), "00001");
    EXPECT_EQ(c.p(18), pad("EXPORTADORA UM", 20));

    auto quoted = declaration('1', "D'AGUA");  // the quote stays data
    EXPECT_EQ(quoted.result(), "00000");
    EXPECT_EQ(quoted.p(12), "000000000050");
    EXPECT_EQ(reported(), 0u);
}

TEST_P(DocumentRecords, DeclarationNotInUse) {
    // Only on a cancelled invoice; exporter not registered; not stored.
    for (const char* number : {"DI-CANC", "DI-NOEXP", "DI-NONE"}) {
        auto c = declaration('1', number);
        EXPECT_EQ(c.result(), "01560") << number;
        for (std::size_t n : {2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
            EXPECT_EQ(c.p(n), std::string(kDeclarationWidths[n - 1], '#')) << number << " " << n;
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
        ReaderCall d(kDeclarationWidths, true);
        d.set(1, std::string(1, code)).set(5, "DI-USED");
        const auto before_d = d.snapshot();
        d.run(CHK00128, database());
        EXPECT_EQ(d.snapshot(), before_d);
    }
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(DocumentRecords);

}  // namespace
}  // namespace erp::lkp::testing
