// MTLV0009: the referenced-documents reader, on both back ends.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/MTL/MTLV0009.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::mtl::mtlv0009_test {
namespace {

using erp::lkp::testing::pad;
using erp::lkp::testing::ReaderDbTest;

// Company 01, unit UNID01. Note 123 refers to invoice "S" 123 and note 45;
// note 45 exists; note 50 refers to an invoice of no stored row; note 60 has
// 35 references to invoices "E" 1 to 35. Note 7 of unit UNID02 exists too.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO, AEMPR_INSC_EST) VALUES ('F', '00002', '012345678000199', '00000000000', 'J', 'FORN DOIS', 'SP', '111222333444   ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO, AEMPR_INSC_EST) VALUES ('C', '00009', '000000000000000', '12345678909', 'F', 'CLIENTE NOVE', 'MG', 'ISENTO         ');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA, ATNFC_DESC_ABREV, ATNFC_DUPLICATA) VALUES ('01', 'UNID01  ', 'NFE', '55   ', '1', '1', '55', 'NOTA FISCAL ELETR', 'S');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO) VALUES ('01', 'UNID01  ', 'VEN', '55');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('001', '001', '1  ', 'SERIE UM');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO, ANRMC_CHAVE_NFE) VALUES ('01', 'UNID01  ', '0000000123', '20240315', 'F', '00002', 'NFE', '001', '777       ', '20240310', 'CHAVE-123');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO, ANRMC_CHAVE_NFE) VALUES ('01', 'UNID01  ', '0000000045', '20240201', 'F', '00002', 'NFE', '001', '4545      ', '20240131', 'CHAVE-45');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF) VALUES ('01', 'UNID02  ', '0000000007', 'F', '00002', 'NFE', '001');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_CHAVE_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000123', 'C', '00009', '20240305', 'VEN', '001', 'MG', 'CHAVE-NF-123');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000123', 'S', '0000000123', '20240316');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000123', 'N', '0000000045', '20240316');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000050', 'S', '0000000123', '20240316');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000050', 'E', '0000000999', '20240316');
)SQL";

// Note 60's references: invoices "E" 1 to 35.
std::string many_references() {
    std::string sql;
    char number[11];
    for (int n = 1; n <= 35; ++n) {
        std::snprintf(number, sizeof number, "%010d", n);
        sql += "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
               "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF) VALUES ('01', 'UNID01  ', 'E', '" +
               std::string(number) + "', 'C', '00009', '20240101', 'VEN', '001');\n";
        sql += "INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000060', 'E', '" + std::string(number) +
               "', '20240316');\n";
    }
    return sql;
}

// The 17 parameters, every byte '#' where the reader must not write.
struct Call {
    Text<18> op;
    Num<10> number;
    char supplier_type[1], supplier_code[5], short_name[20], arrival[8], count[3];
    ReferenceTable table;
    char mode[1];
    Num<5> result;
    Text<15> user{"ANA"};
    Text<8> caller{"MTLP0009"};
    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> type{"SYBASEANY"};
    char env[4], conn[4];

    std::string outputs() const {
        return std::string(supplier_type, 1) + std::string(supplier_code, 5) + std::string(short_name, 20) +
               std::string(arrival, 8) + std::string(count, 3) + std::string(table.view()) + mode[0];
    }
};

class Mtlv0009 : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return std::string(kRows) + many_references(); }

    std::unique_ptr<Call> prepared(std::string_view op, std::string_view note) {
        auto c = std::make_unique<Call>();
        c->op.set(op);
        std::memcpy(c->number.data(), note.data(), 10);
        for (auto* f : {c->supplier_type, c->mode}) f[0] = '#';
        std::memset(c->supplier_code, '#', 5);
        std::memset(c->short_name, '#', 20);
        std::memset(c->arrival, '#', 8);
        std::memset(c->count, '#', 3);
        std::memset(c->table.data(), '#', sizeof c->table);
        std::memcpy(c->result.data(), "99999", 5);
        std::memcpy(c->env, database().env_handle, 4);
        std::memcpy(c->conn, database().conn_handle, 4);
        return c;
    }
    int run(Call& c) {
        return call(kMtlv0009Path, c.op, c.number, c.supplier_type, c.supplier_code, c.short_name, c.arrival, c.count,
                    c.table, c.mode, c.result, c.user, c.caller, c.company, c.unit, c.type, c.env, c.conn);
    }
    std::vector<std::string> locks() {
        std::vector<std::string> out;
        char table[8], key[80], user[15], program[8];
        db::for_each_row(ctx(), "SELECT ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA, ABLOQ_PROGRAMA FROM GRLABLOQ "
                                "ORDER BY ABLOQ_TABELA, ABLOQ_CHAVE",
                         {db::text(table), db::text(key), db::text(user), db::text(program)}, [&] {
                             out.push_back(std::string(table, 8) + std::string(key, 80).substr(0, 10) + "|" +
                                           std::string(user, 15).substr(0, 4) + std::string(program, 8));
                             return true;
                         });
        return out;
    }
};

std::string cleared_row() {
    const ReferenceEntry e{};
    return std::string(reinterpret_cast<const char*>(&e), sizeof e);
}

TEST_P(Mtlv0009, NumeroNrmCases) {
    struct Case {
        const char* name;
        const char* note;
        const char* held_by;  // another user's lock on the note first
        const char* result;
        const char* outputs;  // supplier type, code, name, date, mode; "" = as passed
    } cases[] = {
        {"found", "0000000123", nullptr, "00000", "F00002FORN DOIS           15032024A"},
        {"missing", "0000000999", nullptr, "00347", ""},
        {"another unit's note", "0000000007", nullptr, "00347", ""},
        {"held elsewhere", "0000000045", "BETO", "00001", "F00002FORN DOIS           01022024A"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.held_by) {
            ASSERT_EQ(database().exec("INSERT INTO GRLABLOQ VALUES ('ADMANRMC', '" + pad(k.note, 80) + "', '" +
                                      pad(k.held_by, 15) + "', 'MTLP0009', 'outro-servidor:1:3');"),
                      "");
        }
        auto c = prepared("NUMERO-NRM", k.note);
        run(*c);
        EXPECT_EQ(c->result.view(), k.result);
        const std::string out = c->outputs();
        const std::string header = out.substr(0, 34) + out.back();
        EXPECT_EQ(header, *k.outputs ? std::string(k.outputs) : std::string(35, '#'));
        EXPECT_EQ(out.substr(34, 3 + 4650), std::string(4653, '#')) << "the list is not touched";
    }
    // Only the found note is locked for this user and program; the held one
    // stays the other user's.
    const std::vector<std::string> expected = {"ADMANRMC0000000045|BETOMTLP0009", "ADMANRMC0000000123|ANA MTLP0009"};
    EXPECT_EQ(locks(), expected);
}

TEST_P(Mtlv0009, ReferenciadasCases) {
    struct Case {
        const char* name;
        const char* note;
        const char* result;
        const char* count;
    } cases[] = {
        {"an invoice and a note", "0000000123", "00000", "002"},
        {"no references", "0000000045", "00000", "000"},
        {"a reference to a missing invoice", "0000000050", "00597", "001"},
        {"35 references", "0000000060", "00597", "030"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = prepared("REFERENCIADAS", k.note);
        run(*c);
        EXPECT_EQ(c->result.view(), k.result);
        EXPECT_EQ(std::string(c->count, 3), k.count);
        EXPECT_EQ(std::string(c->supplier_type, 1) + std::string(c->mode, 1), "##") << "the header is not touched";
        const int used = std::stoi(k.count);
        for (int n = used; n < 30; ++n) EXPECT_EQ(std::string(c->table.rows[n].kind.data(), 155), cleared_row()) << n;
        for (int n = 0; n < used; ++n) EXPECT_EQ(c->table.rows[n].stored_mark.view(), "X") << n;
    }
    EXPECT_TRUE(locks().empty()) << "the list takes no lock";
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Mtlv0009, ReferenciadasRowsInKindAndNumberOrder) {
    auto c = prepared("REFERENCIADAS", "0000000123");
    run(*c);
    const ReferenceEntry& note = c->table.rows[0];
    const ReferenceEntry& invoice = c->table.rows[1];
    const std::string expected_note = std::string("N") + "0000000045" + "4545      " + "31012024" + "NFE" + "001" +
                                      "SP" + pad("CHAVE-45", 44) + "F" + "00002" + "012345678000199" + "00000000000" +
                                      "J" + "111222333444   " + pad("FORN DOIS", 20) + "55" + "001" + "X";
    EXPECT_EQ(std::string(note.kind.data(), 155), expected_note);
    const std::string expected_invoice = std::string("S") + "0000000123" + "0000000123" + "05032024" + "VEN" + "001" +
                                         "MG" + pad("CHAVE-NF-123", 44) + "C" + "00009" + "000000000000000" +
                                         "12345678909" + "F" + "ISENTO         " + pad("CLIENTE NOVE", 20) + "55" +
                                         "001" + "X";
    EXPECT_EQ(std::string(invoice.kind.data(), 155), expected_invoice);
}

TEST_P(Mtlv0009, ThirtyOfThirtyFiveInNumberOrder) {
    auto c = prepared("REFERENCIADAS", "0000000060");
    run(*c);
    EXPECT_EQ(c->table.rows[0].number.view(), "0000000001");
    EXPECT_EQ(c->table.rows[29].number.view(), "0000000030");
}

TEST_P(Mtlv0009, UnknownOrLowerCaseOperationsChangeNothing) {
    for (std::string_view op : {"numero-nrm", "referenciadas", "LINHAS-NRM", " NUMERO-NRM"}) {
        auto c = prepared(op, "0000000123");
        const std::string before = c->outputs();
        run(*c);
        EXPECT_EQ(c->result.view(), "00000") << op;
        EXPECT_EQ(c->outputs(), before) << op;
    }
    EXPECT_TRUE(locks().empty());
}

TEST_P(Mtlv0009, StatementTexts) {
    auto c = prepared("NUMERO-NRM", "0000000123");
    ArgView args[] = {arg(c->op),     arg(c->number), {c->supplier_type, 1}, {c->supplier_code, 5},
                      {c->short_name, 20}, {c->arrival, 8}, {c->count, 3}, arg(c->table),
                      {c->mode, 1},   arg(c->result), arg(c->user), arg(c->caller),
                      arg(c->company), arg(c->unit),  arg(c->type),   {c->env, 4}, {c->conn, 4}};
    lkp::NoteReading r(Args(args, 17), kMtlv0009Tail);
    EXPECT_EQ(note_header_statement(r).str(),
              "SELECT ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_DATA_CHE,AEMPR_NOME_ABREV FROM ADMANRMC,SUPAEMPR WHERE "
              "ANRMC_EMPRESA = '01' AND ANRMC_UNIDADE = 'UNID01  ' AND ANRMC_NUM_NRM = '0000000123' AND AEMPR_TIPO = "
              "ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR");
    const std::string key = "ANRRF_EMPRESA = '01' AND ANRRF_UNIDADE = 'UNID01  ' AND ANRRF_NUM_NRM = '0000000123'";
    EXPECT_EQ(references_statement(r).str(),
              "SELECT ANRRF_TIPO_NREF,ANRRF_NUM_NREF,ANRRF_NUM_NREF,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,"
              "ANFCD_TIPO_OPER,ANFCD_SERIE_NF,ANFCD_UF,ANFCD_CHAVE_NFE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,"
              "AEMPR_INSC_EST,AEMPR_NOME_ABREV,ATINF_MODELO,COD_SERIE_NFE FROM ADMANRRF,VNDANFCD,SUPAEMPR,GRLATINF,"
              "GRLASERI WHERE " + key +
                  " AND ANFCD_EMPRESA = ANRRF_EMPRESA AND ANFCD_UNIDADE = ANRRF_UNIDADE AND ANFCD_TIPO_NOTA = "
                  "ANRRF_TIPO_NREF AND ANFCD_NUM_NOTA = ANRRF_NUM_NREF AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND "
                  "AEMPR_CODIGO = ANFCD_CLIENTE AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE "
                  "AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF UNION SELECT "
                  "ANRRF_TIPO_NREF,ANRRF_NUM_NREF,ANRMC_NUM_NF,ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_DATA_EMISSAO,"
                  "ANRMC_TIPO_NF,ANRMC_SERIE_NF,AEMPR_ESTADO,ANRMC_CHAVE_NFE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,"
                  "AEMPR_INSC_EST,AEMPR_NOME_ABREV,ATNFC_SINTEGRA,COD_SERIE_NFE FROM ADMANRRF,ADMANRMC,SUPAEMPR,"
                  "GRLATNFC,GRLASERI WHERE " + key +
                  " AND ANRRF_TIPO_NREF = 'N' AND ANRMC_EMPRESA = ANRRF_EMPRESA AND ANRMC_UNIDADE = ANRRF_UNIDADE AND "
                  "ANRMC_NUM_NRM = ANRRF_NUM_NREF AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR AND "
                  "ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = "
                  "ANRMC_TIPO_NF AND SERIE_NOTA_FISCAL = ANRMC_SERIE_NF ORDER BY 1,2");
}

INSTANTIATE_TEST_SUITE_P(Backends, Mtlv0009,
                         ::testing::Values(erp::testing::Backend::SQLite, erp::testing::Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

}  // namespace
}  // namespace erp::mtl
