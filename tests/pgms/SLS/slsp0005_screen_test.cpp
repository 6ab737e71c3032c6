// SLSP0005, the invoice header screen, through scripted screens on both back
// ends with the real stand-ins around it: the start (settings, parameters, a
// failed start), loading an invoice or preparing a new one, the customer's
// proposals and the field checks, the lookups and the sub-screens.
#include "routines/CHK/CHK00076.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/SLS/SLSV0005.hpp"
#include "routines/STDR/STDR0003.hpp"
#include "routines/STDR/STDR0035.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "tests/pgms/SLS/slsp0005_rig.hpp"
#include "tests/support/register_list_pick.hpp"

#include <map>

#include "pgms/SLS/SLSP0009.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::sls::testing::slsp0005_screen_test {
namespace {

using Screen = ScreenOnDb;

// ------------------------------------------------------------------ start

TEST_P(Screen, WithoutSettingsTheDefaultsShowAndAreWrittenAsNew) {
    close();
    run();
    ASSERT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(shown(0, AT(invoice_type), 1), "S");
    EXPECT_EQ(shown(0, AT(option_flags), 6), "SSSSNN") << "flags 1-4, 5, 6";
    EXPECT_EQ(shown(0, AT(customer_read_code), 1), "C");
    EXPECT_EQ(shown(0, AT(saved_customer_type), 1), "C");
    EXPECT_EQ(shown(0, AT(operation_nature), 8), "        ");
    EXPECT_EQ(shown(0, AT(mode), 1), " ");
    // The unit's parameters: limits 10 and 10, number optional "S".
    EXPECT_EQ(shown(0, AT(unit_parameter_e), 4), "1010");
    EXPECT_EQ(shown(0, AT(number_optional_flag), 1), "S");
    EXPECT_EQ(shown(0, AT(default_transport_mode), 11), "63000000000") << "mode, carrier, addresses";
    EXPECT_EQ(shown(0, AT(freight_terms_list_count), 3), "002");
    // The end wrote the settings as a new record, type "S" first.
    EXPECT_EQ(one("SELECT ACONF_REGISTRO FROM GRLACONF").substr(0, 17), "SSSSSN C        N");
}

TEST_P(Screen, SavedSettingsComeBackAndTheEndRewritesThemFromTheScreen) {
    fe.step('C', "TIPO-EMPRESA", {set(AT(customer_type), "C"), set(AT(operation_nature), "6101    ")});
    close();
    run();
    cancel(kSlsp0005Path);
    fe = screen::ScriptedFrontEnd{};
    close();
    run();
    EXPECT_EQ(shown(0, AT(saved_customer_type), 1), "C");
    EXPECT_EQ(shown(0, AT(operation_nature), 8), "6101    ");
    EXPECT_EQ(one("SELECT COUNT(*) FROM GRLACONF"), "1");
}

TEST_P(Screen, Byte151MakesBothLimits99) {
    db->exec("UPDATE GRLAPRMS SET APRMS_REGISTRO = '" + record(151, {{84, "10"}, {86, "10"}, {143, "S"}, {151, "S"}}) + "' WHERE APRMS_ROTINA = 'CHK00158'");
    close();
    run();
    EXPECT_EQ(shown(0, AT(unit_parameter_e), 4), "9999");
}

TEST_P(Screen, AFailedStartShowsABoxNoScreenAndStillWritesTheSettings) {
    ScopedFake sales{routines::CHK00158, [](Args a) {
                         text_store(a[2].bytes(), "01599");
                         return 0;
                     }};
    run();
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"Falha na Leitura do Registro selecionado"});
    EXPECT_EQ(one("SELECT COUNT(*) FROM GRLACONF"), "1");
}

// ------------------------------------------------------------------ loading

TEST_P(Screen, NumberZeroOpensANewInvoiceWithTheUnitsDefaults) {
    fe.step('C', "NUMERO-NFF", {set(AT(invoice_number), "0000000000"), set(AT(transport_remark), pad("OLD", 45)),
                                set(AT(pickup_address_code), "07")});
    close();
    run();
    EXPECT_EQ(shown(1, AT(result), 5), "00000");
    EXPECT_EQ(shown(1, AT(mode), 1), "I");
    EXPECT_EQ(shown(1, AT(transport_mode), 2), "63");
    EXPECT_EQ(shown(1, AT(transport_mode_text), 20), pad("RODOVIARIO", 20));
    EXPECT_EQ(shown(1, AT(carrier_code), 5), "00000");
    EXPECT_EQ(shown(1, AT(delivery_address_code), 2), "00");
    EXPECT_EQ(shown(1, AT(billing_address_code), 2), "00");
    EXPECT_EQ(shown(1, AT(pickup_address_code), 2), "00");
    EXPECT_EQ(shown(1, AT(transport_remark), 45), pad("", 45));
    EXPECT_EQ(shown(1, AT(invoice_flag_text), 10), pad("EMITIDA", 10));
}

TEST_P(Screen, NumberZeroWhileNumbersAreRequiredGives210AndReadsNothing) {
    db->exec("UPDATE GRLAPRMS SET APRMS_REGISTRO = '" + record(151, {{143, "N"}}) +
             "' WHERE APRMS_ROTINA = 'CHK00158'");
    RecordingFake reader{routines::SLSV0005, [](Args) { return 0; }};
    fe.step('C', "NUMERO-NFF", {set(AT(invoice_number), "0000000000")});
    close();
    run();
    EXPECT_EQ(shown(1, AT(result), 5), "00210");
    EXPECT_EQ(shown(1, AT(mode), 1), " ");
    EXPECT_TRUE(reader.calls().empty());
}

TEST_P(Screen, TheNumberCheckGetsTheTypeOrCode1) {
    std::vector<std::string> codes;
    RecordingFake check{routines::CHK00202, [&](Args a) {
                            codes.push_back(std::string(a[0].str()) + std::string(a[1].str()) + std::string(a[2].str()));
                            text_store(a[3].bytes(), "00000");
                            return 0;
                        }};
    load("0000000000");
    load("0000000777");  // not stored: a new invoice under that number
    close();
    run();
    EXPECT_EQ(codes, (std::vector<std::string>{"SNFF0000000000", "SNFF0000000777"}));
    EXPECT_EQ(shown(2, AT(mode), 1), "I");
    EXPECT_EQ(shown(2, AT(invoice_number), 10), "0000000777");
}

TEST_P(Screen, AStoredInvoiceLoadsWithItsCustomerAndLock) {
    load("0000000090");
    close();
    run();
    EXPECT_EQ(shown(1, AT(result), 5), "00000");
    EXPECT_EQ(shown(1, AT(mode), 1), "A");
    EXPECT_EQ(shown(1, AT(customer_type), 1), "C");
    EXPECT_EQ(shown(1, AT(customer_code), 5), "00140");
    EXPECT_EQ(shown(1, AT(customer_short_name), 20), "FERRAMENTAS PAULISTA");
    EXPECT_EQ(shown(1, AT(operation_type), 3), "V01");
    EXPECT_EQ(shown(1, AT(operation_deducts_quantity), 2), "SS");
    EXPECT_EQ(shown(1, AT(vehicle_plate), 10), "ABC1234 SP");
    EXPECT_EQ(shown(1, AT(transport_remark), 45), pad("CARGA FRAGIL", 45));
    EXPECT_EQ(shown(1, AT(representative_short_name), 20), pad("ROBERTO REPR.", 20));
    EXPECT_EQ(shown(1, AT(carrier_short_name), 20), pad("TRANSP. RAPIDOS", 20));
    EXPECT_EQ(shown(1, AT(redispatch_carrier_code), 5), "00142");
    EXPECT_EQ(shown(1, AT(redispatch_carrier_short_name), 20), pad("", 20)) << "until its own event";
    EXPECT_EQ(shown(1, AT(delivery_address_text), 80),
              pad("RUA DAS OFICINAS, 120 GALPAO 2 - JARDIM INDUSTRIAL - CAMPINAS/SP - CEP 13050-000", 80));
    EXPECT_EQ(shown(1, AT(billing_address_text), 80),
              pad("AVENIDA DO DEPOSITO, 900 - DISTRITO INDUSTRIAL - CAMPINAS/SP - CEP 13060-000", 80));
    EXPECT_EQ(shown(1, AT(minimum_invoice_amount), 12), "000000200000");
    EXPECT_EQ(shown(1, AT(invoice_flag_text), 10), pad("EMITIDA", 10));
    EXPECT_EQ(shown(1, AT(header_date1), 8), "05112024");
    // The lock was the screen's while it ran; its end releases it.
    EXPECT_EQ(locks(), "");
}

TEST_P(Screen, InvoiceStatesAndFlags) {
    struct Case {
        const char* number;
        const char* result;
        const char* mode;
        const char* flag_text;
    };
    const Case cases[] = {
        {"0000000091", "00000", "A", "CONFIRMADA"},  // loaded; the saves refuse it
        {"0000000092", "01713", "A", "EMITIDA"},     // denied: shown, not locked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        fe = screen::ScriptedFrontEnd{};
        load(c.number);
        fe.step('C', "EXCLUIR");
        close();
        run();
        EXPECT_EQ(shown(1, AT(result), 5), c.result);
        EXPECT_EQ(shown(1, AT(mode), 1), c.mode);
        EXPECT_EQ(shown(2, AT(result), 5), c.result) << "EXCLUIR changes nothing";
        if (std::string(c.result) == "00000") {
            EXPECT_EQ(shown(1, AT(invoice_flag_text), 10), pad(c.flag_text, 10));
        }
        cancel(kSlsp0005Path);
    }
}

TEST_P(Screen, AFlagOutsideTheTableKeepsThePreviousText) {
    db->exec("UPDATE VNDANFCD SET ANFCD_FLAG_NOTA = 'X' WHERE ANFCD_NUM_NOTA = '0000000091'");
    load("0000000090");
    load("0000000091");
    close();
    run();
    EXPECT_EQ(shown(2, AT(invoice_flag), 1), "X");
    EXPECT_EQ(shown(2, AT(invoice_flag_text), 10), pad("EMITIDA", 10));
}

// ------------------------------------------------------------------ customer

TEST_P(Screen, ANewInvoicesCustomerBringsItsProposals) {
    // The customer's category and state propose nature 5101 and type V01.
    ASSERT_TRUE(db->exec("INSERT INTO GRLANTDS (ANTDS_EMPRESA, ANTDS_UNIDADE, ANTDS_DESTINO, ANTDS_UF, "
                         "ANTDS_PROCEDENCIA, ANTDS_NATUREZA, ANTDS_TEXTO, ANTDS_COD_FISCAL, ANTDS_COD_ALTERN) "
                         "VALUES ('01', 'UNID01  ', 'RV', 'SP', ' ', 'V01', '5101    ', '5101', '6101')")
                    .empty());
    load("0000000000");
    fe.step('C', "COD-EMPRESA", {set(AT(customer_type), "C"), set(AT(customer_code), "00140")});
    close();
    run();
    EXPECT_EQ(shown(2, AT(result), 5), "00000");
    EXPECT_EQ(shown(2, AT(customer_short_name), 20), "FERRAMENTAS PAULISTA");
    EXPECT_EQ(shown(2, AT(representative_code), 25), "00141ROBERTO REPR.       ");
    EXPECT_EQ(shown(2, AT(carrier_code), 25), "00142TRANSP. RAPIDOS     ");
    EXPECT_EQ(shown(2, AT(payment_terms), 2), "63");
    EXPECT_EQ(shown(2, AT(freight_terms), 22), "CFCIF - EMITENTE      ");
    EXPECT_EQ(shown(2, AT(customer_percent), 4), "0250");
    EXPECT_EQ(shown(2, AT(delivery_address_text), 20), "RUA DAS OFICINAS, 12");
    // The proposed nature and operation type show their descriptions at once.
    EXPECT_EQ(shown(2, AT(operation_nature), 8) + "|" + shown(2, AT(operation_nature_text), 20),
              "5101    |VENDA DE PRODUCAO DO");
    EXPECT_EQ(shown(2, AT(operation_type), 3) + "|" + shown(2, AT(operation_type_text), 20),
              "V01|VENDA               ");
}

TEST_P(Screen, AnExistingInvoiceKeepsItsPartnersButFillsAnEmptyRepresentative) {
    load("0000000090");
    fe.step('C', "COD-EMPRESA", {set(AT(representative_code), "00000"), set(AT(carrier_code), "00000"),
                                 set(AT(payment_terms), "99")});
    close();
    run();
    EXPECT_EQ(shown(2, AT(result), 5), "00000");
    EXPECT_EQ(shown(2, AT(representative_code), 5), "00141");
    EXPECT_EQ(shown(2, AT(carrier_code), 5), "00142");
    EXPECT_EQ(shown(2, AT(payment_terms), 2), "99") << "no payment proposal for a stored invoice";
}

TEST_P(Screen, ABlockedCreditStopsTheProposals) {
    load("0000000000");
    fe.step('C', "COD-EMPRESA", {set(AT(customer_type), "C"), set(AT(customer_code), "00150")});
    close();
    run();
    EXPECT_EQ(shown(2, AT(result), 5), "01076");
    EXPECT_EQ(shown(2, AT(representative_code), 5), "00000");
    EXPECT_EQ(shown(2, AT(payment_terms), 2), "  ");
}

TEST_P(Screen, ACnpjIsCheckedOnItsLast14Digits) {
    std::string checked;
    RecordingFake cnpj{routines::STDR0003, [&](Args a) {
                           checked = std::string(a[0].str());
                           text_store(a[1].bytes(), "00409");
                           return 0;
                       }};
    fe.step('C', "CGC-EMPRESA", {set(AT(customer_cnpj), "911222333000181")});
    close();
    run();
    EXPECT_EQ(checked, "11222333000181");
    EXPECT_EQ(shown(1, AT(result), 5), "00409");
    EXPECT_EQ(shown(1, AT(customer_short_name), 20), pad("", 20)) << "no customer read";
}

// A customer code that is not registered, typed over the customer of a
// loaded invoice: nothing of the customer before stays beside it, and the
// message names the register and the code. Typed back, the customer shows
// again.
TEST_P(Screen, AnUnregisteredCustomerLeavesNothingOfTheOneBefore) {
    load("0000000090");
    fe.step('C', "COD-EMPRESA", {set(AT(result), "00000"), set(AT(customer_code), "99999")})
        .step('C', "COD-EMPRESA", {set(AT(result), "00000"), set(AT(customer_code), "00140")});
    close();
    run();
    ASSERT_EQ(shown(1, AT(customer_short_name), 20), "FERRAMENTAS PAULISTA");
    EXPECT_EQ(shown(2, AT(result), 5), "00199");
    EXPECT_EQ(latin1_to_utf8(shown(2, 2, 62)), pad("CLIENTE C 99999: Empresa inexistente no cadastro", 62));
    for (const auto& [at, width] : {std::pair{AT(customer_short_name), 20}, std::pair{AT(customer_street), 40},
                                    std::pair{AT(customer_city), 30}, std::pair{AT(invoice_state), 2},
                                    std::pair{AT(delivery_address_text), 80}})
        EXPECT_EQ(shown(2, at, width), pad("", width)) << at;
    EXPECT_EQ(shown(2, AT(customer_cnpj), 15), "000000000000000");
    EXPECT_EQ(shown(2, AT(customer_code), 5), "99999") << "the code typed stays";
    EXPECT_EQ(shown(3, AT(result), 5), "00000");
    EXPECT_EQ(shown(3, AT(customer_short_name), 20), "FERRAMENTAS PAULISTA");
    EXPECT_EQ(shown(3, AT(customer_cnpj), 15), "011222333000181");
}

// One field check per row: the fields typed, the event, the result, a
// field it fills (or, refused, leaves blank) and, refused, the message
// line, which names the field and the code as the save's message does.
TEST_P(Screen, FieldChecks) {
    struct Case {
        const char* name;
        std::vector<screen::FieldSetting> typed;
        const char* event;
        const char* result;
        std::size_t at = 0;
        std::string shows;
        std::string says = {};
    };
    const std::vector<Case> cases = {
        {"unknown representative", {set(AT(representative_code), "00143"), set(AT(representative_short_name), "OLD")},
         "REPRESENTANTE", "00094", AT(representative_short_name), pad("", 20),
         "REPRESENTANTE 00143: Código Representante Inválido"},
        {"representative", {set(AT(representative_code), "00141")}, "REPRESENTANTE", "00000",
         AT(representative_short_name), pad("ROBERTO REPR.", 20)},
        {"inactive representative", {set(AT(representative_code), "00144")}, "REPRESENTANTE", "00462", 0, "",
         "REPRESENTANTE 00144: Representante Inativo"},
        {"inactive carrier", {set(AT(carrier_code), "00145")}, "TRANSPORTADORA", "00167", AT(carrier_short_name),
         pad("TRANSP. PARADA", 20), "TRANSPORTADORA 00145: Empresa Inativa"},
        {"unknown carrier", {set(AT(carrier_code), "99999"), set(AT(carrier_short_name), "OLD")}, "TRANSPORTADORA",
         "00199", AT(carrier_short_name), pad("", 20), "TRANSPORTADORA 99999: Empresa inexistente no cadastro"},
        {"unknown redispatch carrier",
         {set(AT(redispatch_carrier_code), "99999"), set(AT(redispatch_carrier_short_name), "OLD")}, "REDESPACHO",
         "00199", AT(redispatch_carrier_short_name), pad("", 20), "REDESPACHO 99999: Empresa inexistente no cadastro"},
        {"nature", {set(AT(operation_nature), "5101    ")}, "NAT-OPERACAO", "00000", AT(operation_nature_text),
         pad("VENDA DE PRODUCAO DO ESTABELECIMENTO", 55)},
        {"unknown nature", {set(AT(operation_nature), "9999    "), set(AT(operation_nature_text), "OLD")},
         "NAT-OPERACAO", "00274", AT(operation_nature_text), pad("", 55),
         "NATUREZA 9999: Código ou Tabela de Natureza de Operação não ca"},
        {"unknown operation type", {set(AT(operation_type), "ZZZ"), set(AT(operation_type_text), "OLD")},
         "TIPO-NOTA-FISCAL", "00003", AT(operation_type_text), pad("", 55),
         "TIPO DE NOTA ZZZ: Registro não cadastrado"},
        {"unknown payment terms", {set(AT(payment_terms), "99"), set(AT(payment_terms_text), "OLD")},
         "COND-PGTO-NFF", "00003", AT(payment_terms_text), pad("", 20),
         "CONDIÇÃO DE PAGAMENTO 99: Registro não cadastrado"},
        {"zero carrier", {set(AT(carrier_code), "00000"), set(AT(carrier_short_name), "OLD")}, "TRANSPORTADORA",
         "00000", AT(carrier_short_name), pad("", 20)},
        {"redispatch", {set(AT(redispatch_carrier_code), "00142")}, "REDESPACHO", "00000",
         AT(redispatch_carrier_short_name), pad("TRANSP. RAPIDOS", 20)},
        {"incoming type on an outgoing invoice", {set(AT(invoice_type), "S"), set(AT(operation_type), "C01")},
         "TIPO-NOTA-FISCAL", "01156", AT(operation_type_text), pad("COMPRA", 55),
         "TIPO DE NOTA C01: Tipo de Nota Fiscal deve ser de Saída"},
        {"outgoing type on an incoming invoice", {set(AT(invoice_type), "E"), set(AT(operation_type), "V01")},
         "TIPO-NOTA-FISCAL", "01154", 0, "", "TIPO DE NOTA V01: Tipo de Nota Fiscal deve ser de Entrada"},
        {"blank vehicle state", {set(AT(vehicle_state), "  ")}, "UF-VEICULO", "00000", 0, ""},
        {"freight terms", {set(AT(freight_terms), "FB"), set(AT(list_operation), "C")}, "COND-ENTREGA", "00000",
         AT(freight_terms_text), pad("FOB - DESTINATARIO", 20)},
        {"unknown freight terms",
         {set(AT(freight_terms), "ZZ"), set(AT(list_operation), "C"), set(AT(freight_terms_text), "OLD")},
         "COND-ENTREGA", "00260", AT(freight_terms_text), pad("", 20),
         "CONDIÇÃO DE ENTREGA ZZ: Código ou Tabela de Condição de Entreg"},
        {"unknown delivery address", {set(AT(delivery_address_code), "05"), set(AT(delivery_address_text), "OLD")},
         "END-ENTR-NFF", "00003", AT(delivery_address_text), pad("", 80),
         "ENDEREÇO DE ENTREGA 05: Registro não cadastrado"},
        {"unknown billing address", {set(AT(billing_address_code), "05"), set(AT(billing_address_text), "OLD")},
         "END-COBR-NFF", "00003", AT(billing_address_text), pad("", 80),
         "ENDEREÇO DE COBRANÇA 05: Registro não cadastrado"},
        {"unknown vehicle state", {set(AT(vehicle_state), "ZZ")}, "UF-VEICULO", "00003", 0, "",
         "UF DO VEÍCULO ZZ: Registro não cadastrado"},
        {"unknown transport way", {set(AT(transport_mode), "99"), set(AT(list_operation), "C")}, "VIA-TRANSPORTE",
         "00003", AT(transport_mode_text), pad("", 20), "VIA DE TRANSPORTE 99: Registro não cadastrado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fe = screen::ScriptedFrontEnd{};
        auto typed = c.typed;
        typed.push_back(set(AT(result), "00000"));
        fe.step('C', c.event, typed);
        close();
        run();
        EXPECT_EQ(shown(1, AT(result), 5), c.result);
        if (c.at != 0) {
            EXPECT_EQ(shown(1, c.at, c.shows.size()), c.shows);
        }
        if (!c.says.empty()) {
            EXPECT_EQ(latin1_to_utf8(shown(1, 2, 62)), latin1_to_utf8(pad(utf8_to_latin1(c.says), 62)));
        }
        cancel(kSlsp0005Path);
    }
}

TEST_P(Screen, ChangingTheDeductionFlagsOfAStoredInvoiceAsksTheInvoiceCheck) {
    int checks = 0;
    RecordingFake check{routines::CHK00076, [&](Args a) {
                            ++checks;
                            text_store(a[7].bytes(), "00999");
                            return 0;
                        }};
    load("0000000090");
    fe.step('C', "TIPO-NOTA-FISCAL", {set(AT(operation_type), "V01")});  // the same flags: no check
    fe.step('C', "TIPO-NOTA-FISCAL", {set(AT(operation_type), "V02")});
    close();
    run();
    EXPECT_EQ(shown(2, AT(result), 5), "00000");
    EXPECT_EQ(shown(3, AT(result), 5), "01461");
    EXPECT_EQ(checks, 1);
}

// ------------------------------------------------------------------ lookups and sub-screens

class Openings : public ScreenOnDb {
protected:
    std::vector<std::string> launched;
    std::map<std::string, std::string> handed;  // program id: bytes 215-229 of its area
    RecordingFake launcher{routines::STDR0038, [this](Args a) {
                               const std::string id(a[2].data, 8);
                               if (a[0].data[0] == 'I') {
                                   launched.push_back(id);
                                   text_store(a[3].bytes(), "PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL");
                               }
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
    // A window that records its area and hands `back` from byte 216.
    std::unique_ptr<RecordingFake> window(const std::string& id, std::string back = {}) {
        return std::make_unique<RecordingFake>("PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL", [this, id, back](Args a) {
            handed[id] = std::string(a[0].str().substr(215, 15));
            if (!back.empty()) std::memcpy(a[0].data + 216, back.data(), back.size());
            return 0;
        });
    }
};

TEST_P(Openings, SubScreensGetTheInvoiceKeyAnd00NOnlyForSLSP0013) {
    auto lines = window("SLSP0008");
    auto s13 = window("SLSP0013");
    auto s11 = window("SLSP0011");
    load("0000000090");
    fe.step('C', "WIN-SLSP0008").step('C', "WIN-SLSP0013").step('C', "WIN-SLSP0011");
    close();
    run();
    EXPECT_EQ(handed["SLSP0008"], "1S0000000090   ");
    EXPECT_EQ(handed["SLSP0013"], "1S000000009000N");
    EXPECT_EQ(handed["SLSP0011"], "1S0000000090   ");
    EXPECT_EQ(shown(4, AT(mode), 1), "A") << "the header stays as it was";
}

// The customer's addresses open on the customer's type and code and the
// address field; the chosen address goes back into that field alone, and is
// read as typed.
TEST_P(Openings, TheAddressListsGetTheCustomerAndGiveBackTheirField) {
    auto addresses = window("LKPW0187", "C0014001");
    load("0000000090");
    fe.step('C', "WIN1-LKPW0187", {set(AT(billing_address_code), "  ")}).step('C', "END-COBR-NFF");
    close();
    run();
    EXPECT_EQ(handed["LKPW0187"], "1C00140        ");
    EXPECT_EQ(shown(2, AT(billing_address_code), 2), "01");
    EXPECT_EQ(shown(2, AT(customer_code), 5), "00140");
    EXPECT_EQ(shown(3, AT(billing_address_text), 20), "AVENIDA DO DEPOSITO,");
}

// The observations screen opened from the header is the real one: started
// with "1" and the loaded invoice, it reads the invoice and its text at once,
// saves a text while the header holds the invoice, and its end leaves the
// header's lock in place for the header to release.
class ObservationsFromTheHeader : public Openings {
protected:
    std::string fixture_sql() const override {
        return Openings::fixture_sql() + R"SQL(
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'UNID01  ', 'S', '0000000090', 'ZZ', '01', 'ENTREGA PELA MANHA');
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'UNID01  ', 'S', '0000000090', 'ZZ', '03', 'PORTARIA 2');
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'UNID01  ', 'S', '0000000090', '01', '01', 'DA LINHA UM');
)SQL";
    }
    static constexpr std::size_t kObsMode = offsetof(Slsp0009Block, mode);
    static constexpr std::size_t kObsResult = offsetof(Slsp0009Block, result);
    static constexpr std::size_t kObsPage = offsetof(Slsp0009Block, page);
    std::vector<std::string> observations() {
        std::vector<std::string> out;
        char value[80];
        db::for_each_row(ctx(),
                         "SELECT ANFOB_LINHA_NOTA || ANFOB_LINHA_OBS || ':' || ANFOB_DESCRICAO FROM VNDANFOB "
                         "WHERE ANFOB_NUM_NOTA = '0000000090' ORDER BY ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS",
                         {db::text(value)}, [&] {
                             std::string v(value, sizeof value);
                             out.push_back(v.substr(0, v.find_last_not_of(' ') + 1));
                             return true;
                         });
        return out;
    }
};

TEST_P(ObservationsFromTheHeader, ReadsTheLoadedInvoiceAndSavesUnderTheHeadersLock) {
    std::string held_back_in_the_header;
    ScopedFake about{routines::STDR0035, [&](Args) {
                         held_back_in_the_header = locks();
                         return 0;
                     }};
    load("0000000090");
    fe.step('C', "WIN-SLSP0009")
        .step('P', "WIN-SLSP0009",
              {set(kObsResult, "00000"), set(kObsPage, pad("D'AGUA", 55) + pad("", 55) + pad("SEGUNDA", 55))})
        .step(' ', "", {set(kObsMode, "F")})
        .step('C', "SOBRE");
    close();
    run();
    ASSERT_EQ(fe.screens().size(), 6u);
    // What the header handed over: start mode "1" and the invoice's key.
    const auto obs = [&](std::size_t screen, std::size_t offset, std::size_t width) {
        EXPECT_EQ(fe.screen_at(screen).screenset, "PGMS\\SLS\\SLSP0009");
        return shown(screen, offset, width);
    };
    EXPECT_EQ(obs(2, offsetof(Slsp0009Block, start_mode), 1), "1");
    EXPECT_EQ(obs(2, offsetof(Slsp0009Block, invoice_type), 11), "S0000000090");
    // What it read at once: the invoice's customer and texts, and the "ZZ"
    // lines in their rows (not the invoice line's own observation).
    EXPECT_EQ(obs(2, kObsResult, 5), "00000");
    EXPECT_EQ(obs(2, kObsMode, 1), "A");
    EXPECT_EQ(obs(2, offsetof(Slsp0009Block, customer_type), 6), "C00140");
    EXPECT_EQ(obs(2, offsetof(Slsp0009Block, short_name), 20), "FERRAMENTAS PAULISTA");
    EXPECT_EQ(obs(2, offsetof(Slsp0009Block, issue_date), 8), "05112024");
    EXPECT_EQ(obs(2, offsetof(Slsp0009Block, print_text), 10), pad("EMITIDA", 10));
    EXPECT_EQ(obs(2, kObsPage, 3 * 55), pad("ENTREGA PELA MANHA", 55) + pad("", 55) + pad("PORTARIA 2", 55));
    // Its save went through although the header holds the invoice.
    EXPECT_EQ(obs(3, kObsResult, 5), "00000");
    EXPECT_EQ(observations(), (std::vector<std::string>{"0101:DA LINHA UM", "ZZ01:D'AGUA", "ZZ02:", "ZZ03:SEGUNDA"}));
    // Back in the header: the invoice as it was, still locked by the header.
    EXPECT_EQ(fe.screen_at(4).screenset, "PGMS\\SLS\\SLSP0005");
    EXPECT_EQ(shown(4, AT(mode), 1), "A");
    EXPECT_EQ(shown(4, AT(invoice_number), 10), "0000000090");
    EXPECT_EQ(held_back_in_the_header, "S0000000090/SLSP0005 ");
    EXPECT_EQ(locks(), "") << "the header's end releases it";
}

TEST_P(Openings, AProgramThatCannotBeCalledShowsTheFramesMessage) {
    // The launcher names a program that nothing in this installation answers.
    RecordingFake missing{routines::STDR0038, [](Args a) {
                              if (a[0].data[0] == 'I') text_store(a[3].bytes(), "PGMS\\SLS\\SLSX9999.DLL");
                              text_store(a[5].bytes(), "00000");
                              return 0;
                          }};
    fe.step('C', "WIN-SLSP0009");
    close();
    run();
    EXPECT_EQ(shown(1, AT(result), 5), "00254");
}

TEST_P(Openings, LookupsHandTheirKeyAndTakeItBackButTheCustomerConsult) {
    auto invoices = window("LKPW0100", "S0000000091");
    auto consult = window("LKPW0052", "X99999");
    fe.step('C', "WIN-LKPW0100", {set(AT(invoice_type), "S"), set(AT(invoice_number), "0000000090")})
        .step('C', "WIN-LKPW0052", {set(AT(customer_type), "C"), set(AT(customer_code), "00140")});
    close();
    run();
    EXPECT_EQ(handed["LKPW0100"].substr(0, 12), "1S0000000090");
    EXPECT_EQ(shown(1, AT(invoice_type), 11), "S0000000091");
    EXPECT_EQ(shown(1, AT(mode), 1), " ") << "the lookup loads nothing";
    EXPECT_EQ(handed["LKPW0052"].substr(0, 7), "2C00140");
    EXPECT_EQ(shown(2, AT(customer_type), 1), "C");
    EXPECT_EQ(shown(2, AT(customer_code), 5), "00140");
}

// F2 on the number opens the invoices' pick list: it lists the unit's
// invoices of the type typed, newest first, and the one chosen comes back
// as the header's type and number, still to be read.
TEST_P(Openings, TheInvoiceChosenInThePickListComesBackAsTypeAndNumber) {
    fe.step('C', "WIN-LKPW0100", {set(AT(invoice_type), "S"), set(AT(invoice_number), "0000000000")});
    erp::testing::pick_in_register_list(fe, "S0000000091");
    close();
    run();
    EXPECT_EQ(erp::testing::register_list_codes(fe),
              (std::vector<std::string>{"S0000000092", "S0000000091", "S0000000090"}));
    EXPECT_EQ(last(AT(invoice_type), 11), "S0000000091");
    EXPECT_EQ(last(AT(mode), 1), " ") << "the lookup loads nothing";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Screen);
ERP_DB_TEST_ON_BOTH_BACKENDS(Openings);
ERP_DB_TEST_ON_BOTH_BACKENDS(ObservationsFromTheHeader);

}  // namespace
}  // namespace erp::sls::testing
