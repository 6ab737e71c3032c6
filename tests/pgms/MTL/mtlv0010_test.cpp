// MTLV0010: the receiving screen's reader, on both back ends.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "outside/numeric_text.hpp"
#include "pgms/MTL/MTLV0010.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/MTL/MTLI0011.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/LKP/reader_test.hpp"
#include "tests/pgms/MTL/nfe_test_documents.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::mtl::mtlv0010_test {
namespace {

using erp::lkp::testing::pad;
using erp::lkp::testing::ReaderDbTest;
namespace fs = std::filesystem;

constexpr std::size_t kWidths[87] = {
    18, 1, 1, 1, 5, 15, 11, 1, 8, 10, 10, 2, 15, 15, 15, 7, 1, 2, 3, 8, 10, 2, 15,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    4, 4, 4, 4, 4, 4, 1, 1, 1, 1, 1, 15, 11, 2, 2000, 5000, 100, 15, 1, 1, 5, 3, 10300, 3,
    2400, 4, 205200, 251200, 601000, 12, 3, 3020, 80, 50, 3, 3, 15, 8, 1, 5, 2, 8, 15, 4, 4};

constexpr std::size_t total_width() {
    std::size_t s = 0;
    for (std::size_t w : kWidths) s += w;
    return s;
}
static_assert(total_width() == sizeof(Mtlv0010Call), "the record is the parameter list, byte for byte");

std::string num(long long v, int width) {
    char b[64];
    std::snprintf(b, sizeof b, "%0*lld", width, v);
    return b;
}

// An interface header: company 01, unit UNID01, the key and the supplier.
std::string header_row(const std::string& date, const std::string& time, const std::string& type,
                       const std::string& code, const std::string& cnpj, const std::string& cpf,
                       const std::string& number, const std::string& invoice_type = "NFE",
                       const std::string& status = "  ", const std::string& unit = "UNID01  ") {
    return "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_TIPO_EMPRESA, "
           "WRENF_COD_EMPRESA, WRENF_CGC_EMPRESA, WRENF_CPF_EMPRESA, WRENF_TIPO_NF, WRENF_SERIE_NF, WRENF_NUMERO_NF, "
           "WRENF_DATA_EMISSAO, WRENF_NTOP, WRENF_CHAVE_NFE, WRENF_STATUS) VALUES ('01', '" + unit + "', '" + date +
           "', '" + time + "', '" + type + "', '" + code + "', '" + cnpj + "', '" + cpf + "', '" + invoice_type +
           "', '001', '" + number + "', '20210301', 'NTOP0001', 'KEY-" + number + "', '" + status + "');\n";
}

std::string line_row(const std::string& time, int line, const std::string& quantity, const std::string& value) {
    return "INSERT INTO UTLWRELN (WRELN_EMPRESA, WRELN_UNIDADE, WRELN_DATA, WRELN_HORA, WRELN_LINHA, WRELN_TIPO_ITEM, "
           "WRELN_CODIGO_ITEM, WRELN_DATA_COTA, WRELN_QTD_RECEBIDA, WRELN_VALOR_ITEM, WRELN_BASE_ICMS, WRELN_PERC_ICMS, "
           "WRELN_CFOP, WRELN_INFADPROD, WRELN_STATUS) VALUES ('01', 'UNID01  ', '20210305', '" + time + "', '" +
           num(line, 3) + "', 'I', 'ITEM-A', '20210228', " + quantity + ", " + value +
           ", 80.00, 18.00, '5102', 'INFO', 'OK');\n";
}

std::string lot_row(const std::string& time, const std::string& line, const std::string& lot,
                    const std::string& quantity) {
    return "INSERT INTO UTLWRELT (WRELT_EMPRESA, WRELT_UNIDADE, WRELT_DATA, WRELT_HORA, WRELT_LINHA, "
           "WRELT_LOTE_ITEM, WRELT_DATA_FAB, WRELT_DATA_VAL, WRELT_QTD_RECEBIDA, WRELT_STATUS) VALUES ('01', "
           "'UNID01  ', '20210305', '" + time + "', '" + line + "', '" + lot + "', '20210102', '20220102', " +
           quantity + ", 'OK');\n";
}

std::string instalment_row(const std::string& time, int line, const std::string& due, const std::string& doc,
                           const std::string& value, const std::string& status) {
    return "INSERT INTO UTLWREDP (WREDP_EMPRESA, WREDP_UNIDADE, WREDP_DATA, WREDP_HORA, WREDP_LINHA, "
           "WREDP_DATA_DUP, WREDP_DOC_DUP, WREDP_VALOR_DUP, WREDP_STATUS) VALUES ('01', 'UNID01  ', '20210305', '" +
           time + "', '" + num(line, 3) + "', '" + due + "', '" + doc + "', " + value + ", '" + status + "');\n";
}

// Invoice A (time 0000123456) of supplier F 00002 with its header, a
// referenced key, three lines, lots and instalments; invoice B, of partner
// type C with the same CNPJ; invoice C of a supplier by CPF; 150 invoices of
// supplier F 00009; one of another unit. Further invoices for the limits.
std::string interface_rows() {
    std::string sql;
    sql += header_row("20210305", "0000123456", "F", "00002", "012345678000199", "00000000000", "0000000777",
                      "   ", "OK");
    sql += "UPDATE UTLWRENF SET WRENF_UF = 'SP', WRENF_IE = '111222333444', WRENF_CNAE = '1234567', WRENF_CRT = '3', "
           "WRENF_MOD = '55', WRENF_DATA_CHEGADA = '20210306', WRENF_HORA_CHEGADA = '0000000900', "
           "WRENF_COND_ENTREGA = 'CI', WRENF_NPROT = '123456789012345', WRENF_BASE_IRRF = 1000.50, "
           "WRENF_VALOR_NOTA = 95700.68, WRENF_VALOR_ITEM = 84471.40, WRENF_PERC_IRRF = 1.50, WRENF_TPNF = '1', "
           "WRENF_IDDEST = '1', WRENF_FINNFE = '1', WRENF_INDFINAL = '0', WRENF_MODFRETE = '9', "
           "WRENF_CGC_FRETE = '12345678000199', WRENF_CPF_FRETE = '00000000000', WRENF_UF_FRETE = 'PR', "
           "WRENF_INFADFISCO = 'FISCO', WRENF_INFCPL = '" + std::string(120, 'C') + "', WRENF_ANEXO = 'nota.xml', "
           "WRENF_MATRICULA = 'TESTE' WHERE WRENF_HORA = '0000123456';\n";
    sql += header_row("20210305", "0000000001", "C", "00007", "012345678000199", "00000000000", "0000000100",
                      "NFE", "ER");
    sql += header_row("20210304", "0000000002", "F", "00003", "000000000000000", "12345678909", "0000000050");
    sql += header_row("20210305", "0000000002", "F", "00002", "012345678000199", "00000000000", "0000000777",
                      "NFE", "  ", "UNID02  ");
    for (int i = 1; i <= 150; ++i)
        sql += header_row("20210201", num(i, 10), "F", "00009", "099999999000199", "00000000000", num(1000 + i, 10));

    sql += "INSERT INTO UTLWRERF VALUES ('01', 'UNID01  ', '20210305', '0000123456', '" + std::string(44, '4') +
           "', 'TESTE', 'ER');\n";
    for (int i = 1; i <= 31; ++i)
        sql += "INSERT INTO UTLWRERF VALUES ('01', 'UNID01  ', '20210305', '0000000031', '" + num(i, 44) +
               "', 'TESTE', '  ');\n";

    sql += line_row("0000123456", 1, "3.000", "100.00");
    sql += line_row("0000123456", 2, "3.000", "0.02");
    sql += line_row("0000123456", 3, "0", "5.00");
    for (int i = 1; i <= 201; ++i) sql += line_row("0000000201", i, "1", "1.00");

    sql += lot_row("0000123456", "001", "L1", "1.5");
    sql += lot_row("0000123456", "001", "L1", "2.25");
    sql += lot_row("0000123456", "001", "L2", "1");
    sql += lot_row("0000123456", "002", "L1", "4");
    sql += lot_row("0000000201", "001", "L1", "1");
    sql += lot_row("0000000201", "201", "L9", "1");
    sql += lot_row("0000000000", "000", "L0", "1");
    sql += lot_row("0000000000", "002", "L2", "1");
    for (int i = 1; i <= 51; ++i) sql += lot_row("0000000051", "007", "LOTE" + num(i, 2), "1");

    sql += instalment_row("0000123456", 1, "20210405", "D1", "100.00", "OK");
    sql += instalment_row("0000123456", 2, "20210405", "D2", "50.25", "ER");
    sql += instalment_row("0000123456", 3, "20210505", "D3", "10.00", "OK");
    for (int i = 1; i <= 21; ++i)
        sql += instalment_row("0000000021", i, "202104" + num(i, 2), "D" + num(i, 2), "1.00", "  ");
    return sql;
}

class Mtlv0010 : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return interface_rows() + extra_sql(); }
    virtual std::string extra_sql() const { return {}; }

    bool postgres() const { return GetParam() == erp::testing::Backend::PostgreSQL; }

    std::unique_ptr<Mtlv0010Call> prepared(std::string_view op) {
        auto c = std::make_unique<Mtlv0010Call>();
        c->operation.set(op);
        c->interface_date.set(Decimal(5032021));
        c->interface_time.set(Decimal(123456));
        c->default_invoice_type.set("NFE");
        c->user_id.set("ANA");
        c->caller_id.set("MTLP0010");
        c->company.set("01");
        c->unit.set("UNID01");
        c->database_type.set("SYBASEANY");
        c->unit_currency.set("00000");
        std::memcpy(c->result.data(), "99999", 5);
        std::memcpy(c->env_handle, database().env_handle, 4);
        std::memcpy(c->conn_handle, database().conn_handle, 4);
        return c;
    }
    int run(Mtlv0010Call& c) {
        std::vector<ArgView> views;
        char* at = reinterpret_cast<char*>(&c);
        for (std::size_t w : kWidths) {
            views.push_back(ArgView{at, w});
            at += w;
        }
        return Registry::instance().call(kMtlv0010Path, Args(views.data(), views.size()));
    }
    void exec(const std::string& sql) { ASSERT_EQ(database().exec(sql), ""); }
    void hold(const std::string& table, const std::string& key, const std::string& user) {
        exec("INSERT INTO GRLABLOQ VALUES ('" + table + "', '" + pad(key, 80) + "', '" + pad(user, 15) +
             "', 'MTLP0010', 'outro-servidor:1:3');");
    }
    std::vector<std::string> locks() {
        std::vector<std::string> out;
        char table[8], key[80], user[15];
        db::for_each_row(ctx(), "SELECT ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA FROM GRLABLOQ ORDER BY 1, 2",
                         {db::text(table), db::text(key), db::text(user)}, [&] {
                             std::string k(key, 80);
                             out.push_back(std::string(table, 8) + k.substr(0, k.find_last_not_of(' ') + 1) + "|" +
                                           std::string(user, 15).substr(0, 4));
                             return true;
                         });
        return out;
    }
    std::size_t count(const std::string& sql) { return static_cast<std::size_t>(erp::testing::count_of(ctx(), sql)); }
};

std::string bytes(const Mtlv0010Call& c) { return std::string(reinterpret_cast<const char*>(&c), sizeof c); }
template <class T>
std::string bytes_of(const T& t) {
    return std::string(reinterpret_cast<const char*>(&t), sizeof t);
}

TEST_P(Mtlv0010, OnlyTheWholeCodeSelectsAnOperation) {
    for (std::string_view op : {"grupo-nrm", "GRUPO-NRMX", " GRUPO-NRM", "GRUPO-NRM        X", "OUTRA"}) {
        SCOPED_TRACE(op);
        auto c = prepared(op);
        c->search_kind.set("C");
        c->partner_type.set("F");
        c->partner_code.set(Decimal(2));
        const std::string before = bytes(*c);
        run(*c);
        EXPECT_EQ(c->result.view(), "00000");
        std::memcpy(c->result.data(), "99999", 5);
        EXPECT_TRUE(bytes(*c) == before) << "nothing else changes";
    }
    EXPECT_TRUE(locks().empty());
}

// ------------------------------------------------------------ GRUPO-NRM

TEST_P(Mtlv0010, GrupoNrmCases) {
    struct Case {
        const char* name;
        const char* cnpj_only;
        const char* kind;
        const char* type;
        int code;
        const char* cnpj;
        const char* cpf;
        const char* count;
        std::vector<std::string> numbers;  // of the first rows
    } cases[] = {
        {"by code", "0", "C", "F", 2, "000000000000000", "00000000000", "001", {"0000000777"}},
        {"by CNPJ", "0", "G", "F", 0, "012345678000199", "00000000000", "001", {"0000000777"}},
        {"by CPF", "0", "c", "F", 0, "000000000000000", "12345678909", "001", {"0000000050"}},
        {"by CNPJ alone, any partner type", "1", "C", "X", 0, "012345678000199", "00000000000", "002",
         {"0000000100", "0000000777"}},
        {"150 invoices", "0", "C", "F", 9, "000000000000000", "00000000000", "100", {"0000001001", "0000001002"}},
        {"none", "0", "C", "F", 77, "000000000000000", "00000000000", "000", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = prepared("GRUPO-NRM");
        c->cnpj_only.set(k.cnpj_only);
        c->search_kind.set(k.kind);
        c->partner_type.set(k.type);
        c->partner_code.set(Decimal(k.code));
        std::memcpy(c->partner_cnpj.data(), k.cnpj, 15);
        std::memcpy(c->partner_cpf.data(), k.cpf, 11);
        run(*c);
        EXPECT_EQ(c->result.view(), "00000");
        EXPECT_EQ(c->invoice_count.view(), k.count);
        for (std::size_t i = 0; i < k.numbers.size(); ++i) EXPECT_EQ(c->invoices[i].number.view(), k.numbers[i]);
        const std::size_t used = std::stoul(k.count);
        for (std::size_t i = used; i < kInvoiceRows; ++i)
            ASSERT_EQ(bytes_of(c->invoices[i]), bytes_of(InvoiceListRow{})) << i;
        if (used == 100) {
            EXPECT_EQ(c->invoices[99].number.view(), "0000001100");
        }
    }
}

TEST_P(Mtlv0010, GrupoNrmRowsAndLocks) {
    hold("UTLWRECE", "202103050000000001", "BETO");
    auto c = prepared("GRUPO-NRM");
    c->cnpj_only.set("1");
    std::memcpy(c->partner_cnpj.data(), "012345678000199", 15);
    run(*c);
    EXPECT_EQ(c->result.view(), "00000");
    ASSERT_EQ(c->invoice_count.view(), "002");
    const std::string held = std::string("05032021") + "0000000001" + "NFE" + "001" + "0000000100" + "01032021" +
                             "NTOP0001" + pad("KEY-0000000100", 44) + "ER" + "EM USO" + "B";
    const std::string listed = std::string("05032021") + "0000123456" + "NFE" + "001" + "0000000777" + "01032021" +
                               "NTOP0001" + pad("KEY-0000000777", 44) + "OK" + "      " + "X";
    EXPECT_EQ(bytes_of(c->invoices[0]), held);
    EXPECT_EQ(bytes_of(c->invoices[1]), listed) << "a blank type takes the screen's";
    const std::vector<std::string> expected = {"UTLWRECE202103050000000001|BETO",
                                               "UTLWRECE202103050000123456|ANA "};
    EXPECT_EQ(locks(), expected);
}

// -------------------------------------------------------- REG-INTERFACE

TEST_P(Mtlv0010, RegInterfaceFillsTheHeader) {
    auto c = prepared("REG-INTERFACE");
    std::memset(c->fiscal_info.data(), '#', 2000);
    std::memset(c->complementary_info.data(), '#', 5000);
    run(*c);
    EXPECT_EQ(c->result.view(), "00000");
    EXPECT_EQ(c->state.view(), "SP");
    EXPECT_EQ(c->state_registration.view(), pad("111222333444", 15));
    EXPECT_EQ(c->cnae.view(), "1234567");
    EXPECT_EQ(c->model.view(), "55");
    EXPECT_EQ(c->arrival_date.view(), "06032021");
    EXPECT_EQ(c->arrival_time.view(), "0000000900");
    EXPECT_EQ(c->protocol.view(), "123456789012345");
    EXPECT_EQ(c->amounts[0].view(), "000000100050");
    EXPECT_EQ(c->amounts[1].view(), "000000000000") << "a NULL amount is zero";
    EXPECT_EQ(c->amounts[17].view(), "000009570068");
    EXPECT_EQ(c->amounts[18].view(), "000008447140");
    EXPECT_EQ(c->rates[0].view(), "0150");
    EXPECT_EQ(std::string(c->tpnf.view()) + std::string(c->iddest.view()) + std::string(c->finnfe.view()) +
                  std::string(c->indfinal.view()) + std::string(c->modfrete.view()),
              "11109");
    EXPECT_EQ(c->carrier_cnpj.view(), "012345678000199") << "14 digits right-aligned";
    EXPECT_EQ(c->carrier_state.view(), "PR");
    EXPECT_EQ(c->fiscal_info.view(), pad("FISCO", 2000));
    EXPECT_EQ(c->complementary_info.view(), pad(std::string(120, 'C'), 5000));
    EXPECT_EQ(c->attachment.view(), pad("nota.xml", 100));
    EXPECT_EQ(c->imported_by.view(), pad("TESTE", 15));
    EXPECT_EQ(c->default_invoice_type.view(), "NFE") << "parameter 19 is not touched";
}

TEST_P(Mtlv0010, RegInterfaceNotReadLeavesTheHeader) {
    struct Case {
        const char* name;
        const char* date;
        const char* time;
    } cases[] = {
        {"no such invoice", "05032021", "0000999999"},
        {"a key date that is not digits", "0503202A", "0000123456"},
        {"a key time with blanks", "05032021", "  00123456"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = prepared("REG-INTERFACE");
        std::memcpy(c->interface_date.data(), k.date, 8);
        std::memcpy(c->interface_time.data(), k.time, 10);
        char* from = c->state.data();
        char* to = c->imported_by.data() + 15;
        std::memset(from, '#', static_cast<std::size_t>(to - from));
        run(*c);
        EXPECT_EQ(c->result.view(), "01599");
        EXPECT_EQ(std::string(from, to), std::string(static_cast<std::size_t>(to - from), '#'));
    }
}

// ------------------------------------------------- keys, lines, lots, dates

TEST_P(Mtlv0010, GrupoRefnfeCases) {
    auto c = prepared("GRUPO-REFNFE");
    run(*c);
    EXPECT_EQ(c->result.view(), "00000");
    EXPECT_EQ(c->referenced_key_count.view(), "001");
    EXPECT_EQ(bytes_of(c->referenced_keys[0]), std::string(44, '4') + " " + "0000000000" + std::string(10, ' ') +
                                                   "   " + "   " + " " + "00000" + "ER" + "X");

    auto full = prepared("GRUPO-REFNFE");
    full->interface_time.set(Decimal(31));
    run(*full);
    EXPECT_EQ(full->result.view(), "00597");
    EXPECT_EQ(full->referenced_key_count.view(), "030");
    EXPECT_EQ(full->referenced_keys[29].mark.view(), "X");
}

TEST_P(Mtlv0010, GrupoLinhaCases) {
    auto c = prepared("GRUPO-LINHA");
    run(*c);
    EXPECT_EQ(c->result.view(), "00000");
    ASSERT_EQ(c->line_count.view(), "0003");
    struct Expect {
        const char* unit_value;
        const char* quantity;
    } rows[] = {{"000000003333", "00000003000"}, {"000000000001", "00000003000"}, {"000000000000", "00000000000"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const InterfaceLine& l = c->lines[i];
        EXPECT_EQ(l.unit_value.view(), rows[i].unit_value) << i;
        EXPECT_EQ(l.quantity.view(), rows[i].quantity) << i;
        EXPECT_EQ(l.row.view(), num(static_cast<long long>(i + 1), 3));
        EXPECT_EQ(l.mark.view(), "X");
    }
    const InterfaceLine& first = c->lines[0];
    EXPECT_EQ(first.line.view(), "001");
    EXPECT_EQ(first.kind.view(), "I");
    EXPECT_EQ(first.item.view(), pad("ITEM-A", 16));
    EXPECT_EQ(first.quote_date.view(), "28022021");
    EXPECT_EQ(first.factor.view(), "000000010000000");
    EXPECT_EQ(first.item_value.view(), "000000010000");
    EXPECT_EQ(first.taxes[5].view(), "000000008000") << "the ICMS base";
    EXPECT_EQ(first.rates[5].view(), "1800") << "the ICMS rate";
    EXPECT_EQ(first.cfop.view(), "5102");
    EXPECT_EQ(first.n_flag.view(), "N");
    EXPECT_EQ(first.additional_info.view(), pad("INFO", 500));
    EXPECT_EQ(first.status.view(), "OK");

    auto many = prepared("GRUPO-LINHA");
    many->interface_time.set(Decimal(201));
    run(*many);
    EXPECT_EQ(many->result.view(), "00987");
    EXPECT_EQ(many->line_count.view(), "0200");
    EXPECT_EQ(many->lines[199].line.view(), "200");

    auto none = prepared("GRUPO-LINHA");
    none->interface_time.set(Decimal(1));
    run(*none);
    EXPECT_EQ(none->result.view(), "01338");
    EXPECT_EQ(none->line_count.view(), "0000");
}

TEST_P(Mtlv0010, GrupoLoteCases) {
    auto c = prepared("GRUPO-LOTE");
    run(*c);
    EXPECT_EQ(c->result.view(), "00000");
    EXPECT_EQ(c->lots[0].count.view(), "00002");
    EXPECT_EQ(bytes_of(c->lots[0].lots[0]),
              std::string(15, ' ') + pad("L1", 15) + "02012021" + "02012022" + "00000003750" + "OK" + "X")
        << "the same lot summed";
    EXPECT_EQ(c->lots[0].lots[1].lot.view(), pad("L2", 15));
    EXPECT_EQ(c->lots[1].count.view(), "00001");
    EXPECT_EQ(c->lots[2].count.view(), "00000");

    struct Case {
        const char* name;
        int time;
        const char* result;
    } cases[] = {
        {"a lot of line 201", 201, "00987"},
        {"a lot of line 000", 0, "00987"},
        {"a 51st lot on a line", 51, "00597"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto l = prepared("GRUPO-LOTE");
        l->interface_time.set(Decimal(k.time));
        run(*l);
        EXPECT_EQ(l->result.view(), k.result);
    }
    auto full = prepared("GRUPO-LOTE");
    full->interface_time.set(Decimal(51));
    run(*full);
    EXPECT_EQ(full->lots[6].count.view(), "00050");
    EXPECT_EQ(full->lots[6].lots[49].lot.view(), pad("LOTE50", 15));

    auto zero = prepared("GRUPO-LOTE");
    zero->interface_time.set(Decimal(0));
    run(*zero);
    for (const LineLots& row : zero->lots) ASSERT_EQ(row.count.view(), "00000") << "line 000 ends the load";
}

TEST_P(Mtlv0010, GrupoDuplCases) {
    auto c = prepared("GRUPO-DUPL");
    run(*c);
    EXPECT_EQ(c->result.view(), "00000");
    EXPECT_EQ(c->instalment_count.view(), "002");
    EXPECT_EQ(c->instalment_total.view(), "000000016025");
    EXPECT_EQ(bytes_of(c->instalments[0]),
              std::string("001") + "05042021" + "D1   " + "000000015025" + "OK" + "X" + std::string(120, ' '));
    EXPECT_EQ(bytes_of(c->instalments[1]),
              std::string("003") + "05052021" + "D3   " + "000000001000" + "OK" + "X" + std::string(120, ' '));

    auto many = prepared("GRUPO-DUPL");
    many->interface_time.set(Decimal(21));
    run(*many);
    EXPECT_EQ(many->result.view(), "00597");
    EXPECT_EQ(many->instalment_count.view(), "020");
    EXPECT_EQ(many->instalment_total.view(), "000000002000");
}

TEST_P(Mtlv0010, ANumberThatDoesNotConvertCountsAsZero) {
    // The converter refuses the item value of line 2; the load goes on.
    ScopedFake converter(routines::STDR0018, [](Args a) {
        const std::string_view text = a[0].str();
        const bool refused = text.substr(0, text.find_last_not_of(' ') + 1) == "0.02";
        if (refused) {
            std::memset(a[1].data, '0', a[1].size);
            return 1;
        }
        return erp::outside::numeric_text_to_display(text, a[1].bytes(), 10, 8) ? 0 : 1;
    });
    auto c = prepared("GRUPO-LINHA");
    run(*c);
    EXPECT_EQ(c->result.view(), "00000");
    ASSERT_EQ(c->line_count.view(), "0003");
    EXPECT_EQ(c->lines[1].item_value.view(), "000000000000");
    EXPECT_EQ(c->lines[1].unit_value.view(), "000000000000");
    EXPECT_EQ(c->lines[1].quantity.view(), "00000003000");
    EXPECT_EQ(c->lines[2].item_value.view(), "000000000500");
}

TEST_P(Mtlv0010, CountsPassedInAtTheirLimit) {
    auto list = prepared("GRUPO-NRM");
    list->search_kind.set("C");
    list->partner_type.set("F");
    list->partner_code.set(Decimal(2));
    for (const char* count : {"100", "1A0"}) {
        std::memcpy(list->invoice_count.data(), count, 3);
        run(*list);
        EXPECT_EQ(list->result.view(), "00000");
        EXPECT_EQ(list->invoice_count.view(), count);
        EXPECT_EQ(list->invoices[0].mark.view(), " ") << count;
    }

    auto keys = prepared("GRUPO-REFNFE");
    keys->referenced_key_count.set(Decimal(30));
    run(*keys);
    EXPECT_EQ(keys->result.view(), "00597");
    EXPECT_EQ(keys->referenced_keys[0].mark.view(), " ");

    auto lines = prepared("GRUPO-LINHA");
    lines->line_count.set(Decimal(250));
    run(*lines);
    EXPECT_EQ(lines->result.view(), "00987");
    EXPECT_EQ(lines->line_count.view(), "0250");

    auto lots = prepared("GRUPO-LOTE");
    lots->lots[0].count.set(Decimal(50));
    run(*lots);
    EXPECT_EQ(lots->result.view(), "00597");
    EXPECT_EQ(lots->lots[0].lots[0].in_use.view(), " ");

    auto dups = prepared("GRUPO-DUPL");
    dups->instalment_count.set(Decimal(20));
    run(*dups);
    EXPECT_EQ(dups->result.view(), "00597");
    EXPECT_EQ(dups->instalments[0].in_use.view(), " ");
    EXPECT_EQ(dups->instalment_total.view(), "000000000000");
}

TEST_P(Mtlv0010, GrupoDuplCutsFurtherDecimals) {
    // PostgreSQL's DECIMAL(12,2) column cannot hold 12.349: the cut is the
    // reader's only where the column gives more decimals.
    if (postgres()) GTEST_SKIP() << "the column rounds on PostgreSQL";
    exec(instalment_row("0000000099", 1, "20210405", "D1", "12.349", "  "));
    auto c = prepared("GRUPO-DUPL");
    c->interface_time.set(Decimal(99));
    run(*c);
    EXPECT_EQ(c->instalments[0].amount.view(), "000000001234");
}

// --------------------------------------------------------- VERIFICA-OCS

std::string order_rows() {
    std::string sql;
    for (const char* r : {"'F', '00002', '012345678000199'", "'F', '00004', '012345678000288'",
                          "'F', '00005', '099999999000100'"})
        sql += std::string("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC) VALUES (") + r + ");\n";
    auto order = [&](const std::string& type, int number, const std::string& supplier, const std::string& authorised,
                     const std::string& closed, const std::string& buyer) {
        sql += "INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, "
               "AOCCD_FORN, AOCCD_DATA_AUTO, AOCCD_DATA_FECHA, AOCCD_COMPRADOR) VALUES ('01', 'UNID01  ', '" + type +
               "', '" + num(number, 10) + "', 'F', '" + supplier + "', '" + authorised + "', '" + closed + "', '" +
               buyer + "');\n";
    };
    auto item = [&](const std::string& type, int number, const std::string& code, const std::string& factor,
                    const std::string& price, const std::string& adjust, const std::string& currency) {
        sql += "INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, "
               "AOCIT_ITEM, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2) VALUES "
               "('01', 'UNID01  ', '" + type + "', '" + num(number, 10) + "', '01', '" + pad(code, 16) + "', " + factor +
               ", '" + currency + "', " + price + ", " + adjust + ", 0);\n";
    };
    auto instalment = [&](const std::string& type, int number, int parcel, const std::string& ordered,
                          const std::string& received, const std::string& contract, const std::string& expected) {
        sql += "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, "
               "AOCPC_PARCELA, AOCPC_DATA_CONT, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC) "
               "VALUES ('01', 'UNID01  ', '" + type + "', '" + num(number, 10) + "', '01', '" + num(parcel, 2) +
               "', '" + contract + "', '" + expected + "', '00000000', " + ordered + ", " + received + ");\n";
    };
    const std::string open = "00000000", yes = "20210101";
    // ITEM-A: 4 and 8 open, 10% tolerance.
    order("N", 1, "00002", yes, open, "B1");
    item("N", 1, "ITEM-A", "1", "10", "0", "00000");
    instalment("N", 1, 1, "4", "0", "20210110", "20210110");
    instalment("N", 1, 2, "8", "0", "20210120", "20210120");
    // ITEM-B: the valuation, the supplier's other branch, the window, the
    // authorisation, a lock, an over-received and a closed order.
    order("N", 2, "00004", yes, open, "B2");
    item("N", 2, "ITEM-B", "2.5", "2", "0.5", "00000");
    instalment("N", 2, 1, "10", "4", "20210105", "20210201");
    order("N", 3, "00005", yes, open, "B3");
    item("N", 3, "ITEM-B", "1", "1", "0", "00000");
    instalment("N", 3, 1, "1", "0", "20210115", "20210115");
    order("N", 4, "00002", open, open, "B4");
    item("N", 4, "ITEM-B", "1", "1", "0", "00000");
    instalment("N", 4, 1, "1", "0", "20210115", "20210202");
    order("N", 5, "00002", yes, open, "B5");
    item("N", 5, "ITEM-B", "1", "1", "0", "00000");
    instalment("N", 5, 1, "1", "0", "20210104", "20210101");
    instalment("N", 5, 2, "1", "0", "20210215", "20210102");
    instalment("N", 5, 3, "1", "0", "20210214", "20210203");
    order("N", 6, "00002", yes, open, "B6");
    item("N", 6, "ITEM-B", "1", "1", "0", "00000");
    instalment("N", 6, 1, "1", "0", "20210115", "20210204");
    order("N", 7, "00002", yes, open, "B7");
    item("N", 7, "ITEM-B", "1", "1", "0", "00000");
    instalment("N", 7, 1, "5", "6", "20210115", "20210205");
    order("N", 8, "00002", yes, "20210110", "B8");
    item("N", 8, "ITEM-B", "1", "1", "0", "00000");
    instalment("N", 8, 1, "1", "0", "20210115", "20210206");
    // ITEM-C: in dollars, an import order and a national one.
    order("I", 9, "00002", yes, open, "B9");
    item("I", 9, "ITEM-C", "1", "10", "0", "USD  ");
    instalment("I", 9, 1, "1", "0", "20210112", "20210112");
    order("N", 10, "00002", yes, open, "B9");
    item("N", 10, "ITEM-C", "1", "10", "0", "USD  ");
    instalment("N", 10, 1, "1", "0", "20210113", "20210113");
    // ITEM-D and ITEM-E: no tolerance; a first instalment the lines exceed.
    order("N", 11, "00002", yes, open, "BD");
    item("N", 11, "ITEM-D", "1", "10", "0", "00000");
    instalment("N", 11, 1, "4", "0", "20210115", "20210115");
    instalment("N", 11, 2, "100", "0", "20210116", "20210116");
    order("N", 12, "00002", yes, open, "BE");
    item("N", 12, "ITEM-E", "1", "10", "0", "00000");
    instalment("N", 12, 1, "1", "0", "20210115", "20210115");
    instalment("N", 12, 2, "10", "0", "20210116", "20210116");
    for (const char* i : {"ITEM-A", "ITEM-B"})
        sql += std::string("INSERT INTO ADMAPEST (APEST_EMPRESA, APEST_UNIDADE, APEST_COD_ITEM, APEST_PERC_ACT_REC) "
                           "VALUES ('01', 'UNID01  ', '") + pad(i, 16) + "', 10.00);\n";
    return sql;
}

class Mtlv0010Orders : public Mtlv0010 {
protected:
    std::string extra_sql() const override { return order_rows(); }

    void SetUp() override {
        Mtlv0010::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        today_ = std::make_unique<ScopedFake>(routines::STDR0033, [](Args a) {
            std::memcpy(a[0].data, "202101151200000000000", 21);
            return 0;
        });
    }
    void TearDown() override {
        today_.reset();
        Mtlv0010::TearDown();
    }

    std::unique_ptr<Mtlv0010Call> orders_call(std::string_view mode = "N", std::string_view authorised = "S") {
        auto c = prepared("VERIFICA-OCS");
        c->partner_type.set("F");
        c->partner_code.set(Decimal(2));
        std::memcpy(c->partner_cnpj.data(), "012345678000199", 15);
        c->partner_kind.set("J");
        c->order_match_mode.set(mode);
        c->authorised_only.set(authorised);
        c->days_after.set(Decimal(30));
        c->days_before.set(Decimal(10));
        return c;
    }
    static void add_line(Mtlv0010Call& c, const std::string& item, const char* quantity, const char* value,
                         const char* unit_value = "000000000000") {
        const std::size_t n = std::stoul(std::string(c.line_count.view()));
        InterfaceLine& l = c.lines[n];
        l = InterfaceLine{};
        l.line.set(Decimal(static_cast<std::int64_t>(n + 1)));
        l.row.set(Decimal(static_cast<std::int64_t>(n + 1)));
        l.kind.set("I");
        l.item.set(item);
        std::memcpy(l.quantity.data(), quantity, 11);
        std::memcpy(l.gross_quantity.data(), quantity, 11);
        std::memcpy(l.item_value.data(), value, 12);
        std::memcpy(l.taxes[5].data(), value, 12);
        std::memcpy(l.unit_value.data(), unit_value, 12);
        l.mark.set("X");
        c.line_count.set(Decimal(static_cast<std::int64_t>(n + 1)));
    }
    static const OrderItem* entry(const Mtlv0010Call& c, std::string_view item) {
        for (const OrderItem& e : c.orders)
            if (e.item.trimmed() == item) return &e;
        return nullptr;
    }
    static std::string offered(const OrderItem& e) {
        std::string out;
        for (const OrderInstalment& i : e.instalments)
            if (i.order_number.view() != "0000000000")
                out += std::string(i.order_type.view()) + std::string(i.order_number.view()).substr(8) + "/" +
                       std::string(i.instalment.view()) + " ";
        return out;
    }
    std::string statement(Mtlv0010Call& c) {
        std::vector<ArgView> views;
        char* at = reinterpret_cast<char*>(&c);
        for (std::size_t w : kWidths) {
            views.push_back(ArgView{at, w});
            at += w;
        }
        lkp::NoteReading r(Args(views.data(), views.size()), kMtlv0010Tail);
        const std::string item = pad("ITEM-B", 16);
        const OrderQuery q{"F", "00002", "012345678000199", "J", "S", "20210105", "20210214", item};
        return open_orders_statement(r, q).str();
    }

    std::unique_ptr<ScopedFake> today_;
};

TEST_P(Mtlv0010Orders, StatementInBothDialects) {
    const std::string head =
        "SELECT AOCCD_TIPO_OC,AOCCD_OC,AOCCD_COMPRADOR,AOCIT_LINHA_OC,AOCPC_PARCELA,AOCIT_APLICACAO,"
        "AOCIT_FCNV_EST_CMP,AOCIT_VALOR_UNI,AOCIT_VALOR_1,AOCIT_VALOR_2,AOCIT_MOEDA,AOCPC_DATA_NEC,AOCPC_DATA_PREV,"
        "AOCPC_DATA_CONT,AOCPC_QNT_ENC,AOCPC_QNT_REC,AOCPC_QNT_ACEITA,APEST_PERC_ACT_REC FROM SUPAEMPR,SUPAOCCD,";
    const std::string supplier =
        " WHERE AEMPR_TIPO = 'F' AND AEMPR_CGC >= '012345678000000' AND AEMPR_CGC <= '012345678999999' AND "
        "AOCCD_EMPRESA = '01' AND AOCCD_UNIDADE = 'UNID01  ' AND AOCCD_TIPO_FORN = AEMPR_TIPO AND AOCCD_FORN = "
        "AEMPR_CODIGO AND AOCCD_DATA_FECHA = '00000000' AND AOCCD_DATA_AUTO <> '00000000' AND AOCIT_EMPRESA = "
        "AOCCD_EMPRESA AND AOCIT_UNIDADE = AOCCD_UNIDADE AND AOCIT_TIPO_OC = AOCCD_TIPO_OC AND AOCIT_OC = AOCCD_OC "
        "AND AOCIT_ITEM = 'ITEM-B          ' AND ";
    const std::string tail =
        "AOCPC_EMPRESA = AOCIT_EMPRESA AND AOCPC_UNIDADE = AOCIT_UNIDADE AND AOCPC_TIPO_OC = AOCIT_TIPO_OC AND "
        "AOCPC_OC = AOCIT_OC AND AOCPC_LINHA_OC = AOCIT_LINHA_OC AND AOCPC_DATA_CONT >= '20210105' AND "
        "AOCPC_DATA_CONT <= '20210214' AND AOCPC_QNT_ENC <> AOCPC_QNT_REC AND AOCPC_DATA_FECH = '00000000' ORDER BY "
        "AOCPC_DATA_PREV,AOCPC_TIPO_OC,AOCPC_OC,AOCPC_LINHA_OC,AOCPC_PARCELA";
    auto c = orders_call();
    for (const char* type : {"SYBASEANY", "SYBASESRV", "SQLSERVER"}) {
        c->database_type.set(type);
        EXPECT_EQ(statement(*c), head +
                                     "SUPAOCIT LEFT OUTER JOIN ADMAPEST ON APEST_EMPRESA = AOCIT_EMPRESA AND "
                                     "APEST_UNIDADE = AOCIT_UNIDADE AND APEST_COD_ITEM = AOCIT_ITEM,SUPAOCPC" +
                                     supplier + tail)
            << type;
    }
    c->database_type.set("ORACLE");
    EXPECT_EQ(statement(*c), head + "SUPAOCIT,SUPAOCPC,ADMAPEST" + supplier +
                                 "APEST_EMPRESA (+) = AOCIT_EMPRESA AND APEST_UNIDADE (+) = AOCIT_UNIDADE AND "
                                 "APEST_COD_ITEM (+) = AOCIT_ITEM AND " + tail);
}

TEST_P(Mtlv0010Orders, SelectionAndValuation) {
    hold("SUPAOCCD", "N0000000006", "BETO");
    struct Case {
        const char* name;
        const char* authorised;
        const char* offered;
        const char* partner_kind = "J";
    } cases[] = {
        // Order 3 is another company's, 5/01 and 5/02 lie outside 05/01 to
        // 14/02, 6 is held by another user, 8 is closed.
        {"authorised only", "S", "N02/01 N05/03 N07/01 "},
        {"any order", "N", "N02/01 N04/01 N05/03 N07/01 "},
        // By code: the other branch's order 2 is not the supplier's.
        {"by supplier code", "S", "N05/03 N07/01 ", "F"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = orders_call("N", k.authorised);
        c->partner_kind.set(k.partner_kind);
        add_line(*c, "ITEM-B", "00000001000", "000000000250");
        run(*c);
        EXPECT_EQ(c->result.view(), "00000");
        EXPECT_EQ(reported(), 0u);
        const OrderItem* e = entry(*c, "ITEM-B");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(offered(*e), k.offered);
        if (k.partner_kind[0] == 'F') continue;
        const OrderInstalment& first = e->instalments[0];
        EXPECT_EQ(bytes_of(first), std::string("N") + "0000000002" + "01" + "01" + "00000014000" + "00000015000" +
                                       "00000015500" + "000000000250" + "B2")
            << "(10 - 4) x 2.5 = 15.000, limit 16.500, less the line's 1.000";
        const OrderInstalment& over = e->instalments[k.authorised[0] == 'S' ? 2 : 3];
        EXPECT_EQ(over.open.view(), "00000000000") << "received above ordered leaves nothing open";
        EXPECT_EQ(c->lines[0].kind.view(), "C");
        EXPECT_EQ(c->lines[0].order_number.view(), "0000000002");
    }
    const std::vector<std::string> expected = {"SUPAOCCDN0000000002|ANA ", "SUPAOCCDN0000000005|ANA ",
                                               "SUPAOCCDN0000000006|BETO", "SUPAOCCDN0000000007|ANA ",
                                               "SUPAOCCDN0000000004|ANA "};
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(locks(), sorted);
}

TEST_P(Mtlv0010Orders, RateDateByOrderType) {
    struct Case {
        const char* name;
        const char* quote_date;
        std::vector<std::string> dates;  // asked of the rate routine
    } cases[] = {
        {"a quotation date", "10032021", {"20210310", "20210113"}},
        {"no quotation date", "00000000", {"20210112", "20210113"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingFake rates(routines::CHK00042, [](Args a) {
            std::memcpy(a[2].data, "000050000", 9);
            return 0;
        });
        auto c = orders_call();
        add_line(*c, "ITEM-C", "00000001000", "000000005000");
        std::memcpy(c->lines[0].quote_date.data(), k.quote_date, 8);
        run(*c);
        std::vector<std::string> dates;
        for (const RecordedCall& call : rates.calls()) dates.push_back(call.args[1]);
        EXPECT_EQ(dates, k.dates);
        const OrderItem* e = entry(*c, "ITEM-C");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->instalments[0].unit_value.view(), "000000005000") << "10.00 x 5.0000";
    }
}

// The exchange rate routine itself, as installed: the dollar's rate in
// force at the quotation date (the latest on or before it) converts the
// order's price.
TEST_P(Mtlv0010Orders, ForeignPriceConvertedByTheInstalledRateRoutine) {
    ASSERT_EQ(db::run_script(ctx().conn, "INSERT INTO GRLATXCB VALUES ('USD  ', '20210101', 4);\n"
                                         "INSERT INTO GRLATXCB VALUES ('USD  ', '20210301', 4.5);\n"
                                         "INSERT INTO GRLATXCB VALUES ('USD  ', '20210309', 5.25);\n"
                                         "INSERT INTO GRLATXCB VALUES ('USD  ', '20210311', 9);\n"),
              "");
    auto c = orders_call();
    add_line(*c, "ITEM-C", "00000001000", "000000005250");
    std::memcpy(c->lines[0].quote_date.data(), "10032021", 8);
    run(*c);
    const OrderItem* e = entry(*c, "ITEM-C");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->instalments[0].unit_value.view(), "000000005250") << "10.00 x 5.2500";
}

TEST_P(Mtlv0010Orders, SplitExamples) {
    // 10 against 4 (limit 4.4) and 8 (limit 8.8): 4 and 6.
    auto c = orders_call();
    add_line(*c, "ITEM-A", "00000010000", "000000010000");
    run(*c);
    ASSERT_EQ(c->line_count.view(), "0002");
    EXPECT_EQ(c->lines[0].quantity.view(), "00000004000");
    EXPECT_EQ(c->lines[1].quantity.view(), "00000006000");
    EXPECT_EQ(c->lines[1].gross_quantity.view(), "00000006000");
    EXPECT_EQ(c->lines[1].row.view(), "002");
    EXPECT_EQ(std::string(c->lines[0].kind.view()) + std::string(c->lines[0].order_instalment.view()) +
                  std::string(c->lines[1].kind.view()) + std::string(c->lines[1].order_instalment.view()),
              "C01C02");
    const OrderItem* a = entry(*c, "ITEM-A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->instalments[0].open.view(), "00000000000");
    EXPECT_EQ(a->instalments[1].open.view(), "00000002000");
    EXPECT_EQ(a->instalments[1].limit.view(), "00000002800");
    EXPECT_EQ(c->lines[0].item_value.view(), "000000004000");
    EXPECT_EQ(c->lines[1].item_value.view(), "000000006000");

    // Lots 5, 3, 2 with P = 4; and 3 units of 100.00 against 1: 33.33 and
    // 66.67. The second line moves down with its lots.
    auto d = orders_call();
    add_line(*d, "ITEM-D", "00000010000", "000000010000");
    add_line(*d, "ITEM-E", "00000003000", "000000010000");
    const char* lots[] = {"00000005000", "00000003000", "00000002000"};
    for (std::size_t i = 0; i < 3; ++i) {
        LotEntry& lot = d->lots[0].lots[i];
        lot.lot.set("LOTE" + std::to_string(i + 1));
        std::memcpy(lot.quantity.data(), lots[i], 11);
        lot.in_use.set("X");
    }
    d->lots[0].count.set(Decimal(3));
    d->lots[1].count.set(Decimal(1));
    d->lots[1].lots[0].lot.set("E1");
    d->lots[1].lots[0].in_use.set("X");
    std::memcpy(d->lots[1].lots[0].quantity.data(), "00000002000", 11);
    run(*d);
    ASSERT_EQ(d->line_count.view(), "0004");
    auto lot_list = [](const LineLots& row) {
        std::string out = std::string(row.count.view()) + ":";
        for (const LotEntry& l : row.lots)
            if (l.in_use.view() == "X") out += std::string(l.lot.trimmed()) + "=" + std::string(l.quantity.view()) + " ";
        return out;
    };
    EXPECT_EQ(lot_list(d->lots[0]), "00002:LOTE3=00000002000 LOTE2=00000002000 ");
    EXPECT_EQ(lot_list(d->lots[1]), "00002:LOTE1=00000005000 LOTE2=00000001000 ");
    EXPECT_EQ(lot_list(d->lots[2]), "00001:E1=00000001000 ") << "the ITEM-E lot divided";
    EXPECT_EQ(lot_list(d->lots[3]), "00001:E1=00000001000 ");
    EXPECT_EQ(d->lines[2].item.trimmed(), "ITEM-E");
    EXPECT_EQ(d->lines[2].item_value.view(), "000000003333");
    EXPECT_EQ(d->lines[3].item_value.view(), "000000006667");
    EXPECT_EQ(d->lines[3].taxes[5].view(), "000000006667");
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(d->lines[i].kind.view(), "C") << i;
        EXPECT_EQ(d->lines[i].row.view(), num(static_cast<long long>(i + 1), 3)) << i;
    }
}

TEST_P(Mtlv0010Orders, NoSplitWithTwoHundredLinesAndNoMatchUnderOptionS) {
    auto c = orders_call();
    add_line(*c, "ITEM-D", "00000010000", "000000010000");
    for (int i = 1; i < 200; ++i) {
        add_line(*c, "ITEM-Z", "00000001000", "000000000100");
        c->lines[i].kind.set("C");
    }
    run(*c);
    EXPECT_EQ(c->line_count.view(), "0200");
    EXPECT_EQ(c->lines[0].quantity.view(), "00000010000");
    EXPECT_EQ(c->lines[0].kind.view(), "C");
    EXPECT_EQ(entry(*c, "ITEM-D")->instalments[0].open.view(), "00000000000");

    struct Case {
        const char* unit_value;
        const char* kind;
    } cases[] = {{"000000000250", "C"}, {"000000001000", "I"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.unit_value);
        auto s = orders_call("S");
        add_line(*s, "ITEM-B", "00000001000", "000000000250", k.unit_value);
        run(*s);
        EXPECT_EQ(s->lines[0].kind.view(), k.kind);
    }
    auto other = orders_call("X");
    add_line(*other, "ITEM-B", "00000001000", "000000000250", "000000000250");
    run(*other);
    EXPECT_EQ(other->lines[0].kind.view(), "I") << "an option other than S or N assigns nothing";
}

// ---------------------------------------------------------- ENVIA-EMAIL

TEST_P(Mtlv0010, EnviaEmailCases) {
    struct Case {
        const char* name;
        std::vector<std::string> consumed;  // per item, one flag per instalment
        std::vector<std::string> rows;      // order and item of each e-mail row
    } cases[] = {
        {"instalment 2 only", {"01"}, {"0000000002|ITEM-0"}},
        {"instalment 1 only", {"10"}, {}},
        {"instalments 2 and 3", {"011"}, {"0000000002|ITEM-0"}},
        {"instalment 3 only", {"001"}, {"0000000003|ITEM-0"}},
        {"instalments 1, 2 and 3", {"111"}, {}},
        {"two items", {"01", "001"}, {"0000000002|ITEM-0", "0000000003|ITEM-1"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        exec("DELETE FROM SUPAOCEM;");
        auto c = prepared("ENVIA-EMAIL");
        c->note_number.set(Decimal(4321));
        c->user_name.set(std::string(40, 'N') + "CUT");
        c->user_email.set("ana@example.com");
        for (std::size_t i = 0; i < k.consumed.size(); ++i) {
            OrderItem& e = c->orders[i];
            e.item.set("ITEM-" + std::to_string(i));
            for (std::size_t j = 0; j < k.consumed[i].size(); ++j) {
                OrderInstalment& p = e.instalments[j];
                p.order_type.set("N");
                p.order_number.set(Decimal(static_cast<std::int64_t>(j + 1)));
                p.instalment.set(Decimal(static_cast<std::int64_t>(j + 1)));
                p.initial_open.set(Decimal(5));
                p.open.set(Decimal(k.consumed[i][j] == '1' ? 2 : 5));
                p.buyer.set("BY");
            }
        }
        run(*c);
        EXPECT_EQ(c->result.view(), "00000");
        std::vector<std::string> rows;
        char order[10], item[16], note[10], user[40], buyer[2];
        db::for_each_row(ctx(), "SELECT AOCEM_OC, AOCEM_ITEM, AOCEM_NUM_NRM, AOCEM_USUARIO, AOCEM_COMPRADOR FROM "
                                "SUPAOCEM ORDER BY AOCEM_ITEM",
                         {db::text(order), db::text(item), db::text(note), db::text(user), db::text(buyer)}, [&] {
                             rows.push_back(std::string(order, 10) + "|" + std::string(item, 6));
                             EXPECT_EQ(std::string(note, 10), "0000004321");
                             EXPECT_EQ(std::string(user, 40), std::string(40, 'N'));
                             EXPECT_EQ(std::string(buyer, 2), "BY");
                             return true;
                         });
        EXPECT_EQ(rows, k.rows);
    }
}

TEST_P(Mtlv0010, EnviaEmailHandsBackAFailedWrite) {
    exec("DROP TABLE SUPAOCEM;");
    auto c = prepared("ENVIA-EMAIL");
    c->orders[0].item.set("ITEM-0");
    for (std::size_t j = 0; j < 2; ++j) {
        OrderInstalment& p = c->orders[0].instalments[j];
        p.order_type.set("N");
        p.order_number.set(Decimal(static_cast<std::int64_t>(j + 1)));
        p.initial_open.set(Decimal(5));
        p.open.set(Decimal(j == 1 ? 2 : 5));
    }
    run(*c);
    EXPECT_NE(c->result.view(), "00000") << "the screen's save must roll back";
    EXPECT_GT(reported(), 0u);
}

// ------------------------------------------- an invoice imported by MTLI0011

// The public NF-e sample with instalments and referenced keys, imported by
// the importer's whole run, read back through the reader.
class Mtlv0010Imported : public Mtlv0010 {
protected:
    std::string fixture_sql() const override { return {}; }

    void SetUp() override {
        Mtlv0010::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A short folder: the file's path under ESPERA fits the 100
        // characters the rows keep.
        static int n = 0;
        dir_ = fs::temp_directory_path() / ("v10-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "in");
        std::ofstream(dir_ / "in" / testing::kSampleIbsCbs, std::ios::binary)
            << testing::data_file(testing::kSampleIbsCbs);
        const fs::path params = dir_ / "UTLLRECE";
        std::ofstream(params) << std::string(80, ' ') + (dir_ / "in").string() << '\n';
        ScopedFake company(routines::CHK00144, [](Args a) {
            std::memcpy(a[4].data, "000127912000129", 15);
            std::memcpy(a[10].data, "00000", 5);
            return 0;
        });
        ScopedFake texts(routines::STDR0029, [](Args a) {
            std::memset(a[1].data, ' ', a[1].size);
            return 0;
        });
        Text<8> kind;
        Text<256> print((dir_ / "report.txt").string());
        Text<256> param_path(params.string());
        Num<5> result;
        Text<15> user("TESTE");
        Text<2> company_code("01");
        Text<8> unit("MATRIZ");
        ASSERT_EQ(erp::call(routines::MTLI0011, kind, print, param_path, result, user, company_code, unit,
                            db->database_type, db->env_handle, db->conn_handle),
                  0);
        ASSERT_EQ(result.view(), "00000");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        Mtlv0010::TearDown();
    }

    // The columns of the imported header, as stored.
    std::vector<std::string> stored(const std::string& columns, std::size_t n) {
        db::Query q(ctx());
        q.exec("SELECT " + columns + " FROM UTLWRENF");
        std::vector<std::vector<char>> buffers(n, std::vector<char>(60, ' '));
        for (auto& b : buffers) q.bind({std::span<char>(b.data(), b.size()), db::Kind::Text});
        std::vector<std::string> out;
        if (q.fetch())
            for (auto& b : buffers) {
                std::string v(b.begin(), b.end());
                out.push_back(v.substr(0, v.find_last_not_of(' ') + 1));
            }
        return out;
    }
    std::unique_ptr<Mtlv0010Call> imported(std::string_view op) {
        auto c = prepared(op);
        c->unit.set("MATRIZ");
        const auto key = stored("WRENF_DATA, WRENF_HORA", 2);
        put_key(*c, key.at(0), key.at(1));
        return c;
    }
    static void put_key(Mtlv0010Call& c, const std::string& ymd, const std::string& time) {
        c.interface_date.set(Decimal(std::stoll(ymd.substr(6, 2) + ymd.substr(4, 2) + ymd.substr(0, 4))));
        std::memcpy(c.interface_time.data(), time.data(), 10);
    }

    fs::path dir_;
};

TEST_P(Mtlv0010Imported, ReadBackFieldByField) {
    const auto h = stored("WRENF_DATA, WRENF_HORA, WRENF_CGC_EMPRESA, WRENF_NUMERO_NF, WRENF_MOD, WRENF_UF, "
                          "WRENF_VALOR_NOTA, WRENF_VALOR_ITEM, WRENF_CHAVE_NFE, WRENF_NPROT, WRENF_MATRICULA",
                          11);
    ASSERT_EQ(h.size(), 11u);

    auto list = imported("GRUPO-NRM");
    list->cnpj_only.set("1");
    list->unit.set("MATRIZ");
    std::memcpy(list->partner_cnpj.data(), pad(h[2], 15).data(), 15);
    run(*list);
    ASSERT_EQ(list->invoice_count.view(), "001");
    const InvoiceListRow& row = list->invoices[0];
    EXPECT_EQ(row.key_date.view(), h[0].substr(6, 2) + h[0].substr(4, 2) + h[0].substr(0, 4));
    EXPECT_EQ(row.key_time.view(), h[1]);
    EXPECT_EQ(row.number.trimmed(), h[3]);
    EXPECT_EQ(row.access_key.trimmed(), h[8]);
    EXPECT_EQ(row.mark.view(), "X");

    auto head = imported("REG-INTERFACE");
    run(*head);
    ASSERT_EQ(head->result.view(), "00000");
    EXPECT_EQ(head->model.view(), pad(h[4], 2));
    EXPECT_EQ(head->state.view(), pad(h[5], 2));
    EXPECT_EQ(head->amounts[17].value(), Decimal::parse(h[6]));
    EXPECT_EQ(head->amounts[18].value(), Decimal::parse(h[7]));
    EXPECT_EQ(head->protocol.view(), pad(h[9], 15));
    EXPECT_EQ(head->imported_by.trimmed(), h[10]);
    EXPECT_EQ(std::string(head->complementary_info.view()).find('\0'), std::string::npos);

    auto keys = imported("GRUPO-REFNFE");
    run(*keys);
    ASSERT_EQ(keys->referenced_key_count.view(), "002");
    // The statement has no order: the keys come as the database gives them.
    std::vector<std::string> got = {std::string(keys->referenced_keys[0].access_key.view()),
                                    std::string(keys->referenced_keys[1].access_key.view())};
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got[1], "35250137241249000107550014231152171571688010");
    EXPECT_EQ(keys->referenced_keys[1].mark.view(), "X");

    auto lines = imported("GRUPO-LINHA");
    run(*lines);
    ASSERT_EQ(lines->line_count.view(), "0001");
    const InterfaceLine& line = lines->lines[0];
    EXPECT_EQ(std::string(line.additional_info.view()).substr(0, 14), "Venda com ICMS");
    EXPECT_EQ(line.cest.view(), "1708900");
    EXPECT_EQ(line.taxes[9].view(), "000000238428") << "the substitution tax value";

    auto dups = imported("GRUPO-DUPL");
    run(*dups);
    ASSERT_EQ(dups->instalment_count.view(), "003");
    EXPECT_EQ(bytes_of(dups->instalments[2]).substr(0, 28), std::string("003") + "20012024" + "DPL  " + "000005491671");
}

INSTANTIATE_TEST_SUITE_P(Backends, Mtlv0010Imported,
                         ::testing::Values(erp::testing::Backend::SQLite, erp::testing::Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

INSTANTIATE_TEST_SUITE_P(Backends, Mtlv0010Orders,
                         ::testing::Values(erp::testing::Backend::SQLite, erp::testing::Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

INSTANTIATE_TEST_SUITE_P(Backends, Mtlv0010,
                         ::testing::Values(erp::testing::Backend::SQLite, erp::testing::Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

}  // namespace
}  // namespace erp::mtl
