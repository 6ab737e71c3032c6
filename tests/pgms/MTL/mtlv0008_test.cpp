// MTLV0008: the receiving-note observations reader, on both back ends.
#include <string>
#include <vector>

#include "pgms/MTL/MTLV0008.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::mtl::mtlv0008_test {
namespace {

using erp::lkp::testing::pad;
using erp::lkp::testing::ReaderCall;
using erp::lkp::testing::ReaderDbTest;

// Note 1 of company 01, unit UNID01, with observations under "000" (lines
// 4, 1, 2 and two that have no slot), "ZZZ" and a note line; note 2 of a
// supplier without a SUPAEMPR row; note 3 held by another user.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO) VALUES ('F', '00002', '123456780001990', '00000000000', 'J', 'FORN DOIS', 'SP');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000001', 'F', '00002', 'NFE', '001', '123       ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000002', 'F', '00099', 'NFE', '001', '9         ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000003', 'F', '00002', 'NFE', '001', '77        ');
INSERT INTO GRLABLOQ VALUES ('ADMANRMC', '0000000003                                                                      ', 'BETO           ', 'MTLP0008', 'outro-servidor:1:3');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '000', '04', 'QUARTA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '000', '01', 'PRIMEIRA D''AGUA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '000', '02', 'SEGUNDA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '000', '00', 'SEM LUGAR');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '000', 'X1', 'FORA DA TABELA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', 'ZZZ', '03', 'DO OUTRO TEXTO');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '001', '03', 'DA LINHA UM');
INSERT INTO ADMANRMO VALUES ('01', 'UNIDX   ', '0000000001', '000', '03', 'DE OUTRA UNIDADE');
)SQL";

enum : std::size_t { kOp = 1, kNumber, kSupplierType, kTable = 13, kMode, kUser, kCaller };

class Mtlv0008 : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kRows; }

    // A call with every parameter '#', the note, the user and the caller.
    static ReaderCall call(std::string_view op, std::string_view note = "0000000001") {
        ReaderCall c({18, 10, 1, 5, 3, 3, 10, 15, 11, 1, 20, 3, 5445, 1, 15, 8}, true);
        c.op(op).set(kNumber, note).set(kUser, "ANA").set(kCaller, "MTLP0008");
        return c;
    }
    int run(ReaderCall& c) { return c.run(kMtlv0008Path, database()); }

    // Every lock of ANA: table, note number and program.
    std::vector<std::string> locks() {
        std::vector<std::string> out;
        char table[8], key[80], program[8];
        db::for_each_row(ctx(), "SELECT ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_PROGRAMA FROM GRLABLOQ "
                                "WHERE ABLOQ_MATRICULA = 'ANA            ' ORDER BY ABLOQ_CHAVE",
                         {db::text(table), db::text(key), db::text(program)}, [&] {
                             out.push_back(std::string(table, 8) + " " + std::string(key, 80) + " " +
                                           std::string(program, 8));
                             return true;
                         });
        return out;
    }
};

TEST_P(Mtlv0008, StatementTexts) {
    ReaderCall c = call("NUMERO-NRM");
    c.set(12, "ZZZ");
    std::vector<ArgView> views;
    for (std::size_t n = 1; n <= 22; ++n) views.push_back(ArgView{c.p(n).data(), c.p(n).size()});
    lkp::NoteReading r(Args(views.data(), views.size()), kMtlv0008Tail);
    const std::string note = observation_note_statement(r).str();
    EXPECT_EQ(note,
              "SELECT ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_TIPO_NF,ANRMC_SERIE_NF,ANRMC_NUM_NF,AEMPR_CGC,AEMPR_CPF,"
              "AEMPR_CGC_CPF,AEMPR_NOME_ABREV FROM ADMANRMC,SUPAEMPR WHERE ANRMC_EMPRESA = '01' AND ANRMC_UNIDADE = "
              "'UNID01  ' AND ANRMC_NUM_NRM = '0000000001' AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = "
              "ANRMC_FORNECEDOR");
    EXPECT_EQ(note.size(), 305u);
    const std::string lines = observation_lines_statement(r).str();
    EXPECT_EQ(lines,
              "SELECT ANRMO_LINHA,ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_EMPRESA = '01' AND ANRMO_UNIDADE = "
              "'UNID01  ' AND ANRMO_NUM_NRM = '0000000001' AND ANRMO_LINHA_NRM = 'ZZZ' ORDER BY ANRMO_LINHA");
    EXPECT_EQ(lines.size(), 189u);
}

// "NUMERO-NRM": the nine header fields and the lock, or 00370 and nothing
// written, or the header with the lock's refusal.
TEST_P(Mtlv0008, NoteHeader) {
    struct Case {
        const char* name;
        std::string_view note, unit;
        const char* result;
        bool written;
        std::vector<std::string> locks;  // ANA's locks after it (the first stays)
    };
    const std::string key1 = "ADMANRMC " + pad("0000000001", 80) + " MTLP0008";
    const Case cases[] = {
        {"found", "0000000001", "UNID01", "00000", true, {key1}},
        {"the same note in another unit", "0000000001", "UNIDX", "00370", false, {key1}},
        {"a note without its supplier", "0000000002", "UNID01", "00370", false, {key1}},
        {"no such note", "0000000009", "UNID01", "00370", false, {key1}},
        {"held by another user", "0000000003", "UNID01", "00001", true, {key1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ReaderCall c = call("NUMERO-NRM", k.note);
        c.unit() = pad(k.unit, 8);
        const auto before = c.snapshot();
        run(c);
        EXPECT_EQ(c.result(), k.result);
        if (k.written) {
            EXPECT_EQ(c.p(kSupplierType), "F");
            EXPECT_EQ(c.p(4), "00002");
            EXPECT_EQ(c.p(5), "NFE");
            EXPECT_EQ(c.p(6), "001");
            EXPECT_EQ(c.p(7), pad(k.note == "0000000003" ? "77" : "123", 10));
            EXPECT_EQ(c.p(8), "123456780001990");
            EXPECT_EQ(c.p(9), "00000000000");
            EXPECT_EQ(c.p(10), "J");
            EXPECT_EQ(c.p(11), pad("FORN DOIS", 20));
        } else {
            for (std::size_t n = 1; n <= 16; ++n) EXPECT_EQ(c.p(n), before[n - 1]) << "parameter " << n;
        }
        EXPECT_EQ(c.p(12), std::string(3, '#')) << "the line key is not used";
        EXPECT_EQ(c.p(kTable), std::string(5445, '#')) << "the table is not touched";
        EXPECT_EQ(c.p(kMode), "#");
        EXPECT_EQ(locks(), k.locks);
    }
    EXPECT_EQ(reported(), 0u);
}

// "OBSERVACAO-NRM": only the rows of the note, unit and line key, line n in
// slot n; rows numbered 00 or not in digits are skipped; every other slot
// keeps what was passed.
TEST_P(Mtlv0008, ObservationLines) {
    ReaderCall c = call("OBSERVACAO-NRM");
    c.set(12, "000");
    const auto before = c.snapshot();
    run(c);
    EXPECT_EQ(c.result(), "00000");
    std::string expected(5445, '#');
    expected.replace(0, 55, pad("PRIMEIRA D'AGUA", 55));
    expected.replace(55, 55, pad("SEGUNDA", 55));
    expected.replace(165, 55, pad("QUARTA", 55));
    EXPECT_EQ(c.p(kTable), expected);
    for (std::size_t n = 2; n <= 12; ++n) EXPECT_EQ(c.p(n), before[n - 1]) << "parameter " << n;
    EXPECT_TRUE(locks().empty()) << "no lock is asked for";

    ReaderCall none = call("OBSERVACAO-NRM", "0000000003");
    none.set(12, "000");
    run(none);
    EXPECT_EQ(none.result(), "00000");
    EXPECT_EQ(none.p(kTable), std::string(5445, '#'));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Mtlv0008, UnknownOperationsChangeNothingButTheResult) {
    for (const char* op : {"numero-nrm", "OBSERVACAO", "OBSERVACAO-NRMX", ""}) {
        SCOPED_TRACE(op);
        ReaderCall c = call(op);
        c.set(12, "000");
        auto before = c.snapshot();
        run(c);
        EXPECT_EQ(c.result(), "00000");
        before[16] = "00000";
        EXPECT_EQ(c.snapshot(), before);
    }
    EXPECT_TRUE(locks().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Mtlv0008,
                         ::testing::Values(erp::testing::Backend::SQLite, erp::testing::Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

}  // namespace
}  // namespace erp::mtl
