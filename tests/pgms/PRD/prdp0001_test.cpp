// The time bookings PRDP0001 through the scripted front end, on both back
// ends, with the real reader, checks and writers of outside/: the field
// checks' refusals, the order and operation rules, the save by mode and
// kind, the refusals of a save (a check's message, nothing read, a second
// save), the locks released and the order's consult window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/PRD/PRDP0001.hpp"
#include "routines/CHK/CHK00016.hpp"
#include "routines/CHK/CHK00033.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/INS/DA002N01.hpp"
#include "routines/LKP/LKPW0062.hpp"
#include "routines/STDR/STDR0005.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::prd::testing::prdp0001_test {
namespace {

using B = Prdp0001Block;
#define AT(m) offsetof(B, m)

using erp::testing::pad;

// Company 01, unit UNID01, monthly closing 31/03/2024, closed orders
// refused on a new booking, operation checks enforced for orders of kind
// "P". PRENSA holds qualifications 02 and 05 without limit, FURAD none; group G1 has
// both. Order 501 (kind "P", from 01/04/2024, 100 to make) has operation 10
// (qualification 02, already booked in full) and 20 (qualification 05);
// order 502 is closed; order 503 is of kind "N". Activity 001 requires an
// order, 006 allows none.
class Prdp0001Test : public erp::testing::RegisterScreenTest<> {
protected:
    Prdp0001Test() : RegisterScreenTest(kPrdp0001Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
               "('CHK00096', '01', 'UNID01  ', '      20240331                            S   00000'), "
               "('CHK00074', '01', 'UNID01  ', 'SNN NN');\n"
               "INSERT INTO STDACODE (ACODE_ROTINA, ACODE_CODIGO) VALUES ('CHK00031', 'ANA');\n"
               "INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO, DESC_RECURSO, STATUS_RECURSO) VALUES "
               "('01', 'UNID01  ', 'PRENSA         ', 'Prensa', 'Prensa hidraulica', 'M'), "
               "('01', 'UNID01  ', 'FURAD          ', 'Furadeira', 'Furadeira de coluna', 'M');\n"
               "INSERT INTO CPRAMAQL (AMAQL_EMPRESA, AMAQL_UNIDADE, AMAQL_RECURSO, AMAQL_QUALIFICACAO, AMAQL_DATA_REV) "
               "VALUES ('01', 'UNID01  ', 'PRENSA         ', '02', '99999999'), "
               "('01', 'UNID01  ', 'PRENSA         ', '05', '99999999');\n"
               "INSERT INTO GRLAGTRA (EMPRESA, UNIDADE, GRUPO_TRABALHO, DESC_GRUPO, ABREV_GRUPO) VALUES "
               "('01', 'UNID01  ', 'G1        ', 'Grupo um', 'G1');\n"
               "INSERT INTO CPRAGTRE (EMPRESA, UNIDADE, GRUPO_TRABALHO, RECURSO) VALUES "
               "('01', 'UNID01  ', 'G1        ', 'PRENSA         '), ('01', 'UNID01  ', 'G1        ', 'FURAD          ');\n"
               "INSERT INTO GRLAATIV (AATIV_EMPRESA, AATIV_UNIDADE, AATIV_CODIGO, AATIV_DESCRICAO, AATIV_STATUS, "
               "AATIV_OP, AATIV_ITEM, AATIV_ABREVIADA, AATIV_CONTAB) VALUES "
               "('01', 'UNID01  ', '001', 'Usinagem', 'P', 'S', 'S', 'USINAGEM', 'S'), "
               "('01', 'UNID01  ', '006', 'Manutencao', 'I', 'N', 'N', 'MANUTENCAO', 'S');\n"
               "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('SUPORTE         ', 'Suporte');\n"
               "INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_TIPO_OP, "
               "AOPSF_DATA_INI, AOPSF_DATA_EMISSAO, AOPSF_DATA_TER, AOPSF_QTD_FABRICAR, AOPSF_QTD_FABRICAD) VALUES "
               "('01', 'UNID01  ', '0000000501', 'SUPORTE         ', 'P', '20240401', '20240401', '00000000', 100, 0), "
               "('01', 'UNID01  ', '0000000502', 'SUPORTE         ', 'P', '20240401', '20240401', '20240420', 10, 10), "
               "('01', 'UNID01  ', '0000000503', 'SUPORTE         ', 'N', '20240401', '20240401', '00000000', 10, 0);\n"
               "INSERT INTO CPRAOPOP (AOPOP_EMPRESA, AOPOP_UNIDADE, AOPOP_NUM_OP, AOPOP_OPERACAO, AOPOP_QUALIFICACAO, "
               "AOPOP_DESCRICAO) VALUES ('01', 'UNID01  ', '0000000501', '00010', '02', 'Estampagem'), "
               "('01', 'UNID01  ', '0000000501', '00020', '05', 'Furacao');\n"
               "INSERT INTO CPRASUBC (ASUBC_EMPRESA, ASUBC_UNIDADE, ASUBC_SUBCENTRO, ASUBC_DESCRICAO, ASUBC_ABREVIADA) "
               "VALUES ('01', 'UNID01  ', 'PRENSAS        ', 'Prensas', 'Prensas');\n"
               "INSERT INTO CPRAAPON (AAPON_MAQUINA, AAPON_DATA_INICIO, AAPON_HORA_INICIO, AAPON_NUM_OP, AAPON_EMPRESA, "
               "AAPON_UNIDADE, AAPON_NUM_OPERACAO, AAPON_QTD_PROD) VALUES "
               "('FURAD          ', '20240402', '0800000000', '0000000501', '01', 'UNID01  ', '00010', 100);\n";
    }
    std::string booking(const char* column, const char* machine = "PRENSA", const char* date = "20240410") {
        return one(std::string("SELECT ") + column + " FROM CPRAAPON WHERE AAPON_MAQUINA = '" + pad(machine, 15) +
                   "' AND AAPON_DATA_INICIO = '" + date + "' AND AAPON_HORA_INICIO = '0800000000'");
    }
    // The key of a booking by resource, start 10/04/2024 08:00, read.
    void load(const char* kind = "R", const char* who = "PRENSA") {
        event('C', "WIN-PRDP0001",
              {{AT(kind), kind},
               {std::string(kind) == "G" ? AT(work_group) : AT(resource), pad(who, kind[0] == 'G' ? 10 : 15)},
               {AT(start_date), "10042024"},
               {AT(start_time), "0800000000"}});
    }
    // The booking's values as a user fills them: until 11:30 the same day,
    // shift 1, activity 001 on operation 20 of order 501, 12 pieces.
    std::vector<screen::FieldSetting> values() {
        return {{AT(end_date), "10042024"},      {AT(end_time), "1130000000"},     {AT(end_time_typed), "113000"},
                {AT(shift), "1"},
                {AT(activity), "001"},           {AT(activity_order), "S"},        {AT(order), "0000000501"},
                {AT(operation), "00020"},        {AT(subcentre), pad("PRENSAS", 15)}, {AT(quantity), "00000012000"}};
    }
    // The same on order 503, whose operations are not checked against the
    // resources' qualifications.
    std::vector<screen::FieldSetting> unenforced() {
        auto v = values();
        v.push_back({AT(order), "0000000503"});
        return v;
    }
    void save(std::vector<screen::FieldSetting> fields = {}) { event('P', "WIN-PRDP0001", std::move(fields)); }
};

TEST_P(Prdp0001Test, StartTakesTheKindTheClosingAndTheBookingSettings) {
    for (const std::string& stored : {std::string(), std::string("G")}) {
        SCOPED_TRACE(stored);
        stored_settings = stored;
        settings.clear();
        restart();
        run();
        EXPECT_EQ(after(0, AT(kind), 1), stored.empty() ? "R" : "G");
        EXPECT_EQ(after(0, AT(closing_date), 9), "20240331S");
        EXPECT_EQ(after(0, AT(enforce_p), 5), "SNNNN");
        ASSERT_EQ(settings.calls().size(), 2u);
        EXPECT_EQ(settings.calls()[1].args[0], stored.empty() ? "I" : "A");
        EXPECT_EQ(settings.calls()[1].args[3].substr(0, 1), stored.empty() ? "R" : "G");
    }
}

// Each field check's own refusals: the fields as the user left them, the
// event, the message.
TEST_P(Prdp0001Test, FieldChecksRefuseWithTheirMessages) {
    struct Case {
        const char* what;
        const char* event;
        std::vector<screen::FieldSetting> fields;
        const char* result;
    };
    const std::vector<Case> cases = {
        {"end in another month, even later", "DATA-TER-APON",
         {{AT(start_date), "10042024"}, {AT(end_date), "02052024"}}, "00308"},
        {"end before start replaces 79", "DATA-TER-APON",
         {{AT(start_date), "10042024"}, {AT(end_date), "09042024"}}, "00307"},
        {"end the same day", "DATA-TER-APON", {{AT(start_date), "10042024"}, {AT(end_date), "10042024"}}, "00000"},
        {"start before the monthly closing", "DATA-INI-APON", {{AT(start_date), "30032024"}}, "00226"},
        {"start on the first open day", "DATA-INI-APON", {{AT(start_date), "01042024"}}, "00000"},
        {"end before the monthly closing", "DATA-TER-APON",
         {{AT(start_date), "30032024"}, {AT(end_date), "30032024"}}, "00226"},
        {"equal times on the same day", "HORA-TER-APON",
         {{AT(start_date), "10042024"}, {AT(end_date), "10042024"}, {AT(start_time), "0800000000"},
          {AT(end_time_typed), "080000"}},
         "00301"},
        {"equal times on another day", "HORA-TER-APON",
         {{AT(start_date), "10042024"}, {AT(end_date), "11042024"}, {AT(start_time), "0800000000"},
          {AT(end_time_typed), "080000"}},
         "00000"},
        {"shift zero", "TURNO-PRODUCAO", {{AT(shift), "0"}}, "00192"},
        {"operation zero on an order", "OPERACAO-FO",
         {{AT(activity_order), "S"}, {AT(order), "0000000501"}, {AT(operation), "00000"}}, "00155"},
        {"an order for an activity without orders", "NUMERO-OP",
         {{AT(activity_order), "N"}, {AT(order), "0000000501"}}, "00303"},
        {"an operation without an order", "OPERACAO-FO",
         {{AT(activity_order), "S"}, {AT(order), "0000000000"}, {AT(operation), "00010"}}, "00003"},
        {"no operation and no order", "OPERACAO-FO",
         {{AT(activity_order), "S"}, {AT(order), "0000000000"}, {AT(operation), "00000"}}, "00000"},
        {"an operation for an activity without orders", "OPERACAO-FO",
         {{AT(activity_order), "N"}, {AT(operation), "00010"}}, "00303"},
        {"a quantity for an activity without orders", "QTD-APONTADA",
         {{AT(activity_order), "N"}, {AT(quantity), "00000001000"}}, "00303"},
        {"no order for an activity that requires one", "NUMERO-OP",
         {{AT(activity_order), "S"}, {AT(order), "0000000000"}}, "01346"},
        {"booked before the order starts", "NUMERO-OP",
         {{AT(activity_order), "S"}, {AT(order), "0000000501"}, {AT(start_date), "15032024"}}, "01344"},
        {"an operation booked in full, new booking", "OPERACAO-FO",
         {{AT(mode), "I"}, {AT(activity_order), "S"}, {AT(order), "0000000501"}, {AT(order_kind), "P"},
          {AT(to_manufacture), "00000100000"}, {AT(operation), "00010"}, {AT(resource), pad("PRENSA", 15)},
          {AT(end_date), "10042024"}},
         "01304"},
        {"an operation booked in full, loaded booking", "OPERACAO-FO",
         {{AT(mode), "A"}, {AT(activity_order), "S"}, {AT(order), "0000000501"}, {AT(order_kind), "P"},
          {AT(to_manufacture), "00000100000"}, {AT(operation), "00010"}, {AT(resource), pad("PRENSA", 15)},
          {AT(end_date), "10042024"}},
         "00000"},
        {"an unknown resource", "RECURSO", {{AT(resource), pad("NADA", 15)}}, "00159"},
        {"a known resource", "RECURSO", {{AT(resource), pad("PRENSA", 15)}}, "00000"},
        {"an unknown work group", "GRUPO-TRABALHO", {{AT(work_group), pad("G9", 10)}}, "00003"},
        {"an unknown sub-centre", "SUBCENTRO", {{AT(mode), "I"}, {AT(subcentre), pad("NADA", 15)}}, "00076"},
        {"an unknown activity", "ATIVIDADE", {{AT(activity), "999"}}, "00055"},
        {"an unknown operator", "MATRICULA", {{AT(operator_id), pad("NINGUEM", 15)}}, "00003"},
        {"an unknown order", "NUMERO-OP", {{AT(activity_order), "S"}, {AT(order), "0000000999"}}, "00195"},
        {"a closed order read for a loaded booking", "NUMERO-OP",
         {{AT(mode), "A"}, {AT(activity_order), "S"}, {AT(order), "0000000502"}}, "00231"},
        {"a closed order on a new booking", "NUMERO-OP1",
         {{AT(mode), "I"}, {AT(order), "0000000502"}, {AT(order_closing_date), "20042024"}}, "00231"},
        {"a closed order on a loaded booking", "NUMERO-OP1",
         {{AT(mode), "A"}, {AT(order), "0000000502"}, {AT(order_closing_date), "20042024"}}, "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        event('C', c.event, c.fields);
        run();
        EXPECT_EQ(result_after(1), c.result);
    }
}

// A register that lacks the code typed is named with the code.
TEST_P(Prdp0001Test, AMissingRegisterRowIsNamedInTheMessage) {
    event('C', "MATRICULA", {{AT(operator_id), pad("NINGUEM", 15)}});         // 1
    event('C', "GRUPO-TRABALHO", {{AT(work_group), pad("G9", 10)}});          // 2
    event('C', "MATRICULA", {{AT(operator_id), pad("ANA", 15)}});             // 3
    run();
    EXPECT_EQ(result_after(1), "00003");
    EXPECT_EQ(fe.screen_at(1).message, "Operador (matrícula) NINGUEM não cadastrado");
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(fe.screen_at(2).message, "Grupo de trabalho G9 não cadastrado");
    EXPECT_EQ(result_after(3), "00000");
}

TEST_P(Prdp0001Test, QualificationIsCheckedOnlyWhereEnforced) {
    struct Case {
        const char* order;
        const char* kind;
        const char* operation;
        const char* resource;
        const char* result;
        const char* description;
    };
    // 501 is of kind "P" (enforced): an unknown operation stands, FURAD lacks
    // qualification 05; 503 is of kind "N": the error is dropped and the
    // description blanked.
    for (const Case c : {Case{"0000000501", "P", "00099", "PRENSA", "00198", ""},
                         Case{"0000000501", "P", "00020", "FURAD", "02138", "Furacao"},
                         Case{"0000000501", "P", "00010", "PRENSA", "00000", "Estampagem"},
                         Case{"0000000503", "N", "00099", "PRENSA", "00000", ""}}) {
        SCOPED_TRACE(std::string(c.order) + c.operation + c.resource);
        restart();
        event('C', "OPERACAO-FO",
              {{AT(mode), "A"}, {AT(kind), "R"}, {AT(activity_order), "S"}, {AT(order), c.order},
               {AT(order_kind), c.kind}, {AT(operation), c.operation}, {AT(resource), pad(c.resource, 15)},
               {AT(end_date), "10042024"}, {AT(operation_description), pad("antiga", 20)}});
        run();
        EXPECT_EQ(result_after(1), c.result);
        if (std::string(c.result) != "00198") {
            EXPECT_EQ(after(1, AT(operation_description), 20), pad(c.description, 20));
        }
    }
}

TEST_P(Prdp0001Test, DateAndTimeAreCheckedTogetherOnlyWithTheFlagN) {
    for (const char* flag : {"N", "S"}) {
        SCOPED_TRACE(flag);
        restart();
        RecordingFake date_time{routines::STDR0005, [](Args a) { return text_store(a[3].bytes(), "00000"), 0; }};
        event('C', "HORA-INI-APON",
              {{AT(date_time_check), flag}, {AT(start_date), "10042024"}, {AT(start_time_typed), "073000"}});
        event('C', "HORA-TER-APON",
              {{AT(date_time_check), flag}, {AT(end_date), "10042024"}, {AT(end_time_typed), "093000"}});
        run();
        EXPECT_EQ(after(1, AT(start_time), 10), "0730000000");
        EXPECT_EQ(result_after(2), "00000");
        EXPECT_EQ(date_time.calls().size(), std::string(flag) == "N" ? 2u : 0u);
        for (const auto& call : date_time.calls()) EXPECT_EQ(call.args[0], "2");
    }
}

TEST_P(Prdp0001Test, AnActivityWithoutOrdersClearsTheOrderAtOnce) {
    event('C', "ATIVIDADE",
          {{AT(activity), "006"}, {AT(order), "0000000501"}, {AT(operation), "00010"}, {AT(quantity), "00000005000"},
           {AT(to_manufacture), "00000100000"}, {AT(item), pad("SUPORTE", 16)}});
    event('C', "NUMERO-OP", {{AT(order), "0000000501"}});
    run();
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(1, AT(activity_order), 1), "N");
    EXPECT_EQ(after(1, AT(order), 10), "0000000000");
    EXPECT_EQ(after(1, AT(operation), 5), "00000");
    EXPECT_EQ(after(1, AT(quantity), 11), "00000000000");
    EXPECT_EQ(after(1, AT(to_manufacture), 11), "00000000000");
    EXPECT_EQ(after(1, AT(item), 16), pad("", 16));
    EXPECT_EQ(result_after(2), "00303");
}

TEST_P(Prdp0001Test, TheOrderIsLockedOnlyForAnActivityThatRequiresIt) {
    for (const char* order_use : {"S", "N", " "}) {
        SCOPED_TRACE(order_use);
        restart();
        RecordingFake locks{routines::CHK00250, [](Args a) { return text_store(a[6].bytes(), "00000"), 0; }};
        RecordingFake order{routines::CHK00033, [](Args a) { return text_store(a[12].bytes(), "01042024"), 0; }};
        RecordingFake item{routines::CHK00016};
        event('C', "NUMERO-OP", {{AT(activity_order), order_use}, {AT(order), "0000000501"}, {AT(mode), "A"}, {AT(start_date), "10042024"}});
        run();
        const bool required = std::string(order_use) == "S";
        EXPECT_EQ(order.calls().size(), required ? 1u : 0u);
        ASSERT_EQ(locks.calls().size(), required ? 1u : 0u);
        if (required) {
            EXPECT_EQ(locks.calls()[0].args[4], "CPRAOPSF");
            EXPECT_EQ(locks.calls()[0].args[5], "0000000501" + pad("", 70));
        }
    }
}

TEST_P(Prdp0001Test, BooksReloadsChangesAndDeletesABookingByResource) {
    load();                                    // 1: new
    save(values());                            // 2
    load();                                    // 3: read as stored
    save({{AT(quantity), "00000015000"}});     // 4: changed
    load();                                    // 5
    fe.answer('S');
    save({{AT(mode), "E"}});                   // 6: deleted, asked once
    run();
    EXPECT_EQ(after(1, AT(mode), 1), "I");
    EXPECT_EQ(after(1, AT(end_date), 8), "10042024");
    EXPECT_EQ(after(1, AT(operator_id), 15), pad("ANA", 15));
    const std::string booked = after(1, AT(booking_date), 8);
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(3, AT(mode), 1), "A");
    EXPECT_EQ(after(3, AT(end_time), 10), "1130000000");
    EXPECT_EQ(after(3, AT(end_time_typed), 6), "113000");
    EXPECT_EQ(after(3, AT(order), 10), "0000000501");
    EXPECT_EQ(after(3, AT(operation), 5), "00020");
    EXPECT_EQ(after(3, AT(activity), 3), "001");
    EXPECT_EQ(after(3, AT(activity_order), 1), "S");
    EXPECT_EQ(after(3, AT(quantity), 11), "00000012000");
    EXPECT_EQ(after(3, AT(loaded_quantity), 11), "00000012000");
    EXPECT_EQ(after(3, AT(booking_date), 8), booked);
    EXPECT_EQ(after(3, AT(to_manufacture), 11), "00000100000");
    EXPECT_EQ(after(3, AT(operation_description), 7), "Furacao");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(after(5, AT(quantity), 11), "00000015000");
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(after(6, AT(resource), 15), pad("", 15));  // the screen cleared
    EXPECT_EQ(after(6, AT(quantity), 11), after(0, AT(quantity), 11));
    EXPECT_EQ(booking("AAPON_NUM_OP"), "<none>");
    EXPECT_EQ(one("SELECT COUNT(*) FROM CPRAAPOD WHERE AAPOD_MAQUINA = 'PRENSA         '"), "0");
}

TEST_P(Prdp0001Test, TheStoredBookingKeepsItsBookingDateAndHours) {
    load();
    save(values());
    load();
    save({{AT(end_time), "1200000000"}, {AT(end_time_typed), "120000"}, {AT(booking_date), "01012030"}});
    run();
    const std::string booked = after(1, AT(booking_date), 8);
    const std::string ymd = booked.substr(4, 4) + booked.substr(2, 2) + booked.substr(0, 2);
    EXPECT_EQ(booking("AAPON_DATA_APON"), ymd);
    EXPECT_EQ(booking("AAPON_HORA_TERMINO"), "1200000000");
    EXPECT_EQ(booking("AAPON_SUBCENTRO"), "PRENSAS");
    EXPECT_EQ(booking("AAPON_MATRICULA"), "ANA");
    EXPECT_EQ(booking("AAPON_TURNO"), "1");
    EXPECT_EQ(booking("AAPON_GRUPO_TRAB"), "");
    EXPECT_EQ(std::stod(booking("AAPON_QTD_PROD")), 12.0);
    EXPECT_EQ(std::stod(booking("AAPON_HORAS")), 4.0);
    EXPECT_EQ(one("SELECT AAPOD_DATA_APON FROM CPRAAPOD WHERE AAPOD_MAQUINA = 'PRENSA         '"), ymd);
    EXPECT_EQ(std::stod(one("SELECT AAPOD_QTD_HORAS FROM CPRAAPOD WHERE AAPOD_MAQUINA = 'PRENSA         '")), 4.0);
}

TEST_P(Prdp0001Test, AGroupBookingIsOneBookingPerResourceThroughTheGroupRoutine) {
    RecordingFake by_resource{routines::DA002N01};
    load("G", "G1");
    save(unenforced());
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_TRUE(by_resource.calls().empty());
    EXPECT_EQ(booking("AAPON_GRUPO_TRAB", "PRENSA"), "G1");
    EXPECT_EQ(booking("AAPON_GRUPO_TRAB", "FURAD"), "G1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM CPRAAPOD WHERE AAPOD_DATA_INICIO = '20240410'"), "2");
}

TEST_P(Prdp0001Test, ASaveWritesOnlyWhatWasReadAndAccepted) {
    // A start before the closing: the booking is not stored.
    event('C', "DATA-INI-APON", {{AT(start_date), "30032024"}});  // 1
    event('C', "WIN-PRDP0001", {{AT(kind), "R"}, {AT(resource), pad("PRENSA", 15)}, {AT(start_time), "0800000000"}});
    save(values());                                                 // 3
    run();
    EXPECT_EQ(result_after(1), "00226");
    EXPECT_EQ(after(2, AT(mode), 1), "I");
    EXPECT_EQ(result_after(3), "00226");
    EXPECT_EQ(booking("AAPON_NUM_OP", "PRENSA", "20240330"), "<none>");

    // Nothing read: 3; a second save after one that wrote: 3.
    restart();
    auto unread = values();
    unread.push_back({AT(mode), "I"});
    save(unread);    // 1: nothing read
    load();          // 2
    save(values());  // 3
    save({{AT(quantity), "00000099000"}, {AT(mode), "A"}});  // 4: no new read
    run();
    EXPECT_EQ(result_after(1), "00003");
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(result_after(4), "00003");
    EXPECT_EQ(std::stod(booking("AAPON_QTD_PROD")), 12.0);
}

// A save runs the checks of the fields it writes again, whatever the user
// left unchecked: F5 at once after the key is refused, named after the
// first field that fails, and writes nothing. The refusal keeps the load
// and the locks, so the record corrected on screen saves at the next F5
// without a new read, and the save says what it wrote.
TEST_P(Prdp0001Test, ASaveChecksEveryFieldAgainAndARefusalKeepsTheLoad) {
    RecordingFake release{routines::DA019R01};
    load();                        // 1
    save({{AT(shift), "0"}});      // 2: end time as the start, shift 0, no activity
    auto no_activity = values();
    no_activity.push_back({AT(activity), "   "});
    no_activity.push_back({AT(activity_text), "Usinagem"});
    save(no_activity);             // 3
    save(values());                // 4: corrected, no new read
    run();
    const auto message = [&](std::size_t n) { return latin1_to_utf8(after(n, 2, 62)); };
    EXPECT_EQ(result_after(2), "00301");
    EXPECT_EQ(message(2).rfind("HORA TÉRMINO 080000: ", 0), 0u) << message(2);
    EXPECT_NE(result_after(3), "00000");
    EXPECT_EQ(message(3).rfind("ATIVIDADE: ", 0), 0u) << message(3);
    EXPECT_EQ(after(3, AT(activity_text), 17), pad("", 17));  // no description beside a refused code
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_NE(message(4).find("APONTAMENTO DO RECURSO PRENSA EM 10/04/2024 08:00 INCLU"), std::string::npos)
        << message(4);
    EXPECT_EQ(std::stod(booking("AAPON_QTD_PROD")), 12.0);
    EXPECT_EQ(booking("AAPON_ATIVIDADE"), "001");
    // The locks went with the committed save only: its three tables.
    std::size_t released = 0;
    for (const auto& c : release.calls()) released += c.args[0] == "2";
    EXPECT_EQ(released, 3u);
}

// A resource code fills its 15 characters: the booking and its hours row
// keep it whole and it is read back by it.
TEST_P(Prdp0001Test, AFifteenCharacterResourceIsKeptWhole) {
    load("R", "TORNO-CNC-64-02");
    save(unenforced());
    load("R", "TORNO-CNC-64-02");
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(3, AT(mode), 1), "A");
    EXPECT_EQ(booking("AAPON_MAQUINA", "TORNO-CNC-64-02"), "TORNO-CNC-64-02");
    EXPECT_EQ(one("SELECT AAPOD_MAQUINA FROM CPRAAPOD WHERE AAPOD_DATA_INICIO = '20240410'"), "TORNO-CNC-64-02");
}

TEST_P(Prdp0001Test, AFailingWriterLeavesNothing) {
    RecordingFake errors{routines::STDR0015, [](Args) { return 1; }};
    RecordingFake writer{routines::DA002N01, [this](Args) {
                             db::StatementRunner r(ctx());
                             r.run("INSERT INTO CPRAAPON (AAPON_MAQUINA, AAPON_DATA_INICIO, AAPON_HORA_INICIO) VALUES "
                                   "('PRENSA         ', '20240410', '0800000000')");
                             return r.run("UPDATE NO_SUCH_TABLE SET X = 1");
                         }};
    load();
    save(values());
    run();
    ASSERT_EQ(writer.calls().size(), 1u);
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(booking("AAPON_MAQUINA"), "<none>");
}

TEST_P(Prdp0001Test, ReleaseAndEverySaveFreeGroupOrderAndBookingLocksInOrder) {
    RecordingFake release{routines::DA019R01};
    event('B', "CPRAAPON");
    save();
    run();
    std::vector<std::string> tables;
    for (const auto& c : release.calls())
        if (c.args[0] == "2") {
            EXPECT_EQ(c.args[4], pad("", 80));
            tables.push_back(c.args[3]);
        }
    const std::vector<std::string> expected = {"GRLAGTRA", "CPRAOPSF", "CPRAAPON", "GRLAGTRA", "CPRAOPSF", "CPRAAPON"};
    EXPECT_EQ(tables, expected);
}

TEST_P(Prdp0001Test, TheOrderConsultGetsTheOrderAfterABlankAndHandsNothingBack) {
    RecordingFake window{routines::LKPW0062, [](Args a) {
                             std::memset(a[0].data + 216, '9', 20);
                             return 0;
                         }};
    event('C', "WIN-LKPW0062", {{AT(order), "0000000501"}});
    run();
    ASSERT_EQ(window.calls().size(), 1u);
    EXPECT_EQ(window.calls()[0].args[0].substr(215, 12), "2 0000000501");
    EXPECT_EQ(after(1, AT(order), 10), "0000000501");
    EXPECT_EQ(result_after(1), "00000");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Prdp0001Test);

}  // namespace
}  // namespace erp::prd::testing

// The unity unit goes on with the next test file.
#undef AT
