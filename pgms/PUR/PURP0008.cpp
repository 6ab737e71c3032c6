// PURP0008 purchase-order screen. The header: a buyer loads an order
// by type and number through PURV0008 (which holds it under the lock of
// "SUPAOCCD"), or starts one with number zero when CHK00202 accepts the
// type; the header fields are checked one by one, the order's text is
// written in the text window GENP0017, and the header and the text are
// saved, each in one transaction (db::run_save): inserted (the number drawn
// by DA053N01), changed (DA053C01) or deleted (DA053R01), the text replaced
// whole (DA055R01, DA055N01).
//
// The lines window (WIN2) shows the order's lines as PURV0008 reads them; a
// line draws on a requisition (CHK00013, which brings its item, application,
// requester and dates; the requisition is held under "SUPARCCD", one at a
// time) or on an item, and gets its purchase unit, factor, price and
// currency proposed. The deliveries window (WIN3) shows the line's
// deliveries beside its requisition's open instalments; a new delivery is
// proposed on an instalment's need date and open quantity. A new line is
// written with its first delivery; each line or delivery save is one
// transaction, after which the grids follow what was saved.
//
// A save writes only what the screen holds: a change or delete for the
// order "NUMERO-OCS" loaded (a delete also only after "EXCLUSAO" passed for
// it), an insert only after "NUMERO-OCS" with number zero passed CHK00202,
// a text only right after the text window returned it changed for the order
// held; a new line only after its requisition or item step passed, a new
// delivery only after its instalment and quantity checks passed for what
// is on screen, a delivery removal only after its check passed. Anything
// else writes nothing and shows 3 "Registro não cadastrado".
// A writer or statement that fails rolls the save back: the fields, the
// mode and the values as loaded stay as they were and the failure shows.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "pgms/PUR/PURP0008.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/session_screen.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace purp0008_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = "PGMS\\PUR\\PURV0008.DLL";
inline constexpr std::string_view kServerDate = "PGMS\\STDR0033.DLL";
inline constexpr std::string_view kDateCheck = "PGMS\\STDR0013.DLL";
inline constexpr std::string_view kDateTimeCheck = "PGMS\\STDR0005.DLL";
inline constexpr std::string_view kQuotations = "PGMS\\CHK\\CHK00050.DLL";
inline constexpr std::string_view kPurchasingParams = "PGMS\\CHK\\CHK00095.DLL";
inline constexpr std::string_view kCompanyParams = "PGMS\\CHK\\CHK00121.DLL";
inline constexpr std::string_view kNumberCheck = "PGMS\\CHK\\CHK00202.DLL";
inline constexpr std::string_view kSupplier = "PGMS\\CHK\\CHK00069.DLL";
inline constexpr std::string_view kPartnerStatus = "PGMS\\CHK\\CHK00045.DLL";
inline constexpr std::string_view kSupplierTerms = "PGMS\\CHK\\CHK00252.DLL";
inline constexpr std::string_view kReceipts = "PGMS\\CHK\\CHK00077.DLL";
inline constexpr std::string_view kSupplierChange = "PGMS\\CHK\\CHK00190.DLL";
inline constexpr std::string_view kPartner = "PGMS\\CHK\\CHK00028.DLL";
inline constexpr std::string_view kDeleteCheck = "PGMS\\CHK\\CHK00046.DLL";
inline constexpr std::string_view kLineCheck = "PGMS\\CHK\\CHK00115.DLL";
inline constexpr std::string_view kBuyers = "PGMS\\CBX\\CBXP0010.DLL";
inline constexpr std::string_view kExpediters = "PGMS\\CBX\\CBXP0013.DLL";
inline constexpr std::string_view kTerms = "PGMS\\CBX\\CBXP0015.DLL";
inline constexpr std::string_view kPlaces = "PGMS\\CBX\\CBXP0016.DLL";
inline constexpr std::string_view kTransports = "PGMS\\CBX\\CBXP0017.DLL";
inline constexpr std::string_view kHeaderInsert = "PGMS\\INS\\DA053N01.DLL";
inline constexpr std::string_view kHeaderUpdate = "PGMS\\UPD\\DA053C01.DLL";
inline constexpr std::string_view kOrderRemoval = "PGMS\\DEL\\DA053R01.DLL";
inline constexpr std::string_view kTextRemoval = "PGMS\\DEL\\DA055R01.DLL";
inline constexpr std::string_view kTextInsert = "PGMS\\INS\\DA055N01.DLL";
inline constexpr std::string_view kRequisitions = "PGMS\\CHK\\CHK00013.DLL";
inline constexpr std::string_view kItemRead = "PGMS\\CHK\\CHK00002.DLL";
inline constexpr std::string_view kItemFlags = "PGMS\\CHK\\CHK00003.DLL";
inline constexpr std::string_view kItemFit = "PGMS\\CHK\\CHK00019.DLL";
inline constexpr std::string_view kItemKind = "PGMS\\CHK\\CHK00018.DLL";
inline constexpr std::string_view kItemAccount = "PGMS\\CHK\\CHK00189.DLL";
inline constexpr std::string_view kDestination = "PGMS\\CHK\\CHK00098.DLL";
inline constexpr std::string_view kRequisitionSupplier = "PGMS\\CHK\\CHK00116.DLL";
inline constexpr std::string_view kItemTaxes = "PGMS\\CHK\\CHK00025.DLL";
inline constexpr std::string_view kItemValue = "PGMS\\CHK\\CHK00200.DLL";
inline constexpr std::string_view kPurchaseHistory = "PGMS\\CHK\\CHK00156.DLL";
inline constexpr std::string_view kApplications = "PGMS\\CHK\\CHK00007.DLL";
inline constexpr std::string_view kRequesters = "PGMS\\CHK\\CHK00032.DLL";
inline constexpr std::string_view kUnitFactor = "PGMS\\CHK\\CHK00001.DLL";
inline constexpr std::string_view kCalendar = "PGMS\\CHK\\CHK00044.DLL";
inline constexpr std::string_view kDateOrder = "PGMS\\STDR0006.DLL";
inline constexpr std::string_view kUnits = "PGMS\\CBX\\CBXP0005.DLL";
inline constexpr std::string_view kCurrencies = "PGMS\\CBX\\CBXP0011.DLL";
inline constexpr std::string_view kReferences = "PGMS\\CBX\\CBXP0018.DLL";
inline constexpr std::string_view kLineInsert = "PGMS\\INS\\DA056N01.DLL";
inline constexpr std::string_view kLineUpdate = "PGMS\\UPD\\DA056C01.DLL";
inline constexpr std::string_view kLineRemoval = "PGMS\\DEL\\DA056R01.DLL";
inline constexpr std::string_view kDeliveryInsert = "PGMS\\INS\\DA057N01.DLL";
inline constexpr std::string_view kDeliveryUpdate = "PGMS\\UPD\\DA057C01.DLL";
inline constexpr std::string_view kDeliveryRemoval = "PGMS\\DEL\\DA057R01.DLL";

inline constexpr int kMsgNotHeld = 3;             // "Registro não cadastrado"
inline constexpr int kMsgBuyerInactive = 1804;    // "Comprador esta inativo"
inline constexpr int kMsgExpediterInactive = 1781;  // "Diligenciador esta inativo"
inline constexpr int kMsgZeroFactor = 11;         // "Fator de Conversão não pode ser zero"
inline constexpr int kMsgOtherBuyer = 180;        // "Comprador da RC difere do Comprador da OC"
inline constexpr int kMsgNoOrders = 181;          // "Aplicação não permite emissão de OC"
inline constexpr int kMsgNotEffective = 182;      // "Requisição de Compras não efetivada"
inline constexpr int kMsgBadDelivery = 242;       // "Entrega da Ordem de Compra Inválida"
inline constexpr int kMsgBeforeRequisition = 243; // "Data não pode ser menor que a Data de Emissão da RC"
inline constexpr int kMsgZeroQuantity = 244;      // "Quantidade Encomendada não pode ser zeros"
inline constexpr int kMsgBelowAccepted = 245;     // "... não pode ser Menor que a Aceita"
inline constexpr int kMsgAboveOpen = 246;         // "... não pode ser Maior que o Saldo da RC"
inline constexpr int kMsgZeroValue = 247;         // "Valor Unitário da Ordem de Compra não pode ser zeros"
inline constexpr int kMsgNoInstalments = 259;     // "Requisição de Compras sem parcelas"
inline constexpr int kMsgBelowReceived = 268;     // "... não pode ser Menor que a Recebida"
inline constexpr int kMsgLastDelivery = 269;      // "Linha da Ordem de Compra deve ter ao menos uma entrega"
inline constexpr int kMsgRequisitionHeld = 653;   // "Requisição de Compra Sendo Utilizada por outro usuário"
inline constexpr int kMsgNegativeTotal = 677;     // "Valor Total Unitário não pode ser negativo"
inline constexpr int kMsgOneApplication = 1469;   // "Aplicação não pode ser diferente entre as Linhas da OC"
inline constexpr int kMsgBeforeOrder = 1615;      // "Data não pode ser menor que a Data de Emissão da OC"
inline constexpr int kMsgExpediterCannotAdd = 1785;  // "Diligenciador esta inativo, não pode fazer inclusões"
inline constexpr int kMsgBuyerCannotAdd = 1805;   // "Comprador esta inativo, não pode fazer inclusões"
inline constexpr int kMsgOtherUnit = 2057;        // "Unidade de Medida de compras está diferente da U/M Estoque"
inline constexpr int kMsgNoSupplierItem = 2058;   // "Item/Fornecedor será atualizado sem o item do Fornecedor"
inline constexpr int kHelpOrderText = 239;        // "Digite a Observação da Ordem de Compra"
inline constexpr int kHelpLineText = 505;         // "Digite a Observação da Linha da Ordem de Compra"

using B = Purp0008Block;
constexpr KeyPiece piece(std::size_t offset, std::size_t width, std::size_t position) {
    return {offset, width, position - 215};
}
// Positions are bytes of the COMMON-AREA, from 0 (216 is START-KEY-AREA's
// first).
constexpr std::size_t kLine = offsetof(B, line);
constexpr KeyPiece kOrderKey = piece(offsetof(B, order_type), 11, 217);
constexpr KeyPiece kBuyer = piece(offsetof(B, buyer), 2, 216);
constexpr KeyPiece kLkpType = piece(offsetof(B, lkp_type), 1, 216);
constexpr KeyPiece kLkpCode = piece(offsetof(B, lkp_code), 5, 217);
constexpr KeyPiece kTerm = piece(offsetof(B, payment_term), 2, 216);
constexpr KeyPiece kRequisition = piece(kLine + offsetof(Purp0008Line, requisition), 10, 216);
constexpr KeyPiece kItemAt217 = piece(kLine + offsetof(Purp0008Line, item), 16, 217);
constexpr KeyPiece kItemAt216 = piece(kLine + offsetof(Purp0008Line, item), 16, 216);
constexpr KeyPiece kApplication = piece(kLine + offsetof(Purp0008Line, application), 15, 216);
constexpr KeyPiece kUnit = piece(kLine + offsetof(Purp0008Line, purchase_unit), 4, 216);
constexpr KeyPiece kTransport = piece(offsetof(B, transport), 3, 216);
constexpr KeyPiece kExpediter = piece(offsetof(B, expediter), 2, 216);
constexpr KeyPiece kPlace = piece(offsetof(B, lkp_place), 2, 216);
constexpr KeyPiece kSupplierType = piece(offsetof(B, supplier_type), 1, 216);
constexpr KeyPiece kSupplierCode = piece(offsetof(B, supplier), 5, 217);
constexpr KeyPiece kSupplierItemHead = piece(kLine + offsetof(Purp0008Line, supplier_item), 2, 238);
constexpr KeyPiece kCurrency = piece(kLine + offsetof(Purp0008Line, currency), 5, 216);
constexpr KeyPiece kRequester = piece(kLine + offsetof(Purp0008Line, requester), 8, 216);
constexpr KeyPiece kReference = piece(kLine + offsetof(Purp0008Line, reference), 2, 232);
constexpr KeyPiece kSupplierItemKey[] = {piece(kLine + offsetof(Purp0008Line, item), 16, 222), kSupplierItemHead};

inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0098", "LKPW0098", '1', kOrderKey, kOrderKey, true},
    {"WIN-LKPW0113", "LKPW0113", '1', kBuyer, kBuyer, true},
    {"WIN-LKPW0005", "LKPW0005", '3', kLkpType, kLkpType, true, kLkpCode, {}, kLkpCode},
    {"WIN-LKPW0103", "LKPW0103", '1', kTerm, kTerm, true},
    {"WIN-LKPW0092", "LKPW0092", '1', kRequisition, kRequisition, true},
    {"WIN-LKPW0050", "LKPW0050", '1', kItemAt217, kItemAt217, true},
    {"WIN-LKPW0089", "LKPW0089", '1', kApplication, kApplication, true},
    {"WIN-LKPW0102", "LKPW0102", '1', kUnit, kUnit, true},
    {"WIN-LKPW0142", "LKPW0142", '1', kTransport, kTransport, true},
    {"WIN-LKPW0144", "LKPW0144", '1', kExpediter, kExpediter, true},
    {"WIN-LKPW0145", "LKPW0145", '1', kPlace, kPlace, true},
    {"WIN-LKPW0150", "LKPW0150", '2', kSupplierType, kSupplierItemHead, true, kSupplierCode, kSupplierItemKey},
    {"WIN-LKPW0152", "LKPW0152", '1', kCurrency, kCurrency, true},
    {"WIN-LKPW0155", "LKPW0155", '1', kRequester, kRequester, true},
    {"WIN-LKPW0163", "LKPW0163", '1', kItemAt216, kReference, true, kReference},
};

class PURP0008 : public frame::SessionScreen<PURP0008> {
public:
    PURP0008() : SessionScreen(kPurp0008Spec, b_.bytes()) {}

private:
    // ---- start
    void reset() override {
        b_ = B{};
        settings_.clear();
        settings_code_.clear();
        text_.clear();
        text_line_.set(Decimal(0));
        held_mode_ = ' ';
        held_key_.clear();
        delete_checked_.clear();
        text_changed_.clear();
        refused_.clear();
        line_ready_.clear();
        instalment_checked_.clear();
        quantity_checked_.clear();
        removal_checked_.clear();
    }

    // R "PRINCIPAL": the settings, the quotations routine, the header's
    // lists.
    void start() override {
        routine(kServerDate, server_date_);
        if (read_settings()) {
            const std::string_view s = settings_.view();
            b_.order_type.set(s.substr(0, 1));
            b_.option_4.set(s.substr(1, 1));
            digits_into(b_.option_2, s.substr(2, 2));
            digits_into(b_.option_3, s.substr(4, 1));
            digits_into(b_.option_5, s.substr(5, 2));
            b_.option_1.set(s.substr(7, 1));
        } else {
            b_.order_type.set(" ");
            b_.option_4.set("S");
            digits_into(b_.option_2, "11");
            digits_into(b_.option_3, "0");
            digits_into(b_.option_5, "10");
            b_.option_1.set("C");
        }
        if (!ok()) return;
        Text<1> zero("0");
        Text<16> item;
        Num<8> date, date2;
        Num<10, 2> price;
        Num<3> lead;
        Text<50> supplier_item;
        Num<8, 3> quantity, quantity2;
        Text<5> currency;
        Text<2> condition, code1, code2;
        Text<20> short_name, condition_text;
        routine(kQuotations, zero, b_.line.item, b_.supplier_type, b_.supplier, date, price, lead, supplier_item,
                quantity, currency, condition, short_name, code1, code2, condition_text, quantity2, date2,
                b_.result);
        header_lists();
        line_lists();
    }

    void save_settings() override {
        char* s = settings_.data();
        s[0] = b_.order_type.data()[0];
        s[1] = b_.option_4.data()[0];
        std::memcpy(s + 2, b_.option_2.data(), 2);
        s[4] = b_.option_3.data()[0];
        std::memcpy(s + 5, b_.option_5.data(), 2);
        s[7] = b_.option_1.data()[0];
        write_settings();
    }

    // O: the options dialog with the screen's two codes.
    void on_options() override {
        options_dialog(b_.opt_code_1, b_.opt_code_2, b_.head.help_number);
    }

    // R "WIN-PURP0008" and the start: the two parameter records, then the
    // buyer, payment-term, place, transport-condition and expediter lists.
    void header_lists() {
        if (!ok()) return;
        Text<1> one("1");
        routine(kPurchasingParams, one, purchasing_params_, b_.result);
        if (!ok()) return;
        routine(kCompanyParams, one, company_params_, b_.result);
        if (!ok()) return;
        b_.param_texto.set(company_params_.view().substr(32, 20));
        b_.param_cia.set(company_params_.view().substr(223, 2));
        b_.param_cod.set(company_params_.view().substr(227, 5));
        buyer();
        term_list();
        delivery_place_list();
        transport_list();
        expediter();
    }

    // ---- header steps
    // "NUMERO-OCS": the order through its reader, or a new one.
    void order_number() {
        if (!ok()) return;
        forget_hold();
        if (!b_.order_number.value().is_zero()) {
            read_order();
            if (!ok()) return;
            b_.supplier_type_ant = b_.supplier_type;
            b_.supplier_ant = b_.supplier;
            b_.buyer_ant = b_.buyer;
            b_.issue_date_ant = b_.issue_date;
            b_.expediter_ant = b_.expediter;
            carrier();
        } else {
            Text<3> kind("OC ");
            routine(kNumberCheck, b_.order_type, kind, b_.order_number, b_.result);
            if (ok()) {
                b_.mode.set("I");
                b_.supplier_type.set("F");
            }
        }
        if (!ok()) return;
        b_.list_op.set("D");
        expediter();
        term_list();
        delivery_place_list();
        billing_place_list();
        collection_place_list();
        transport_list();
        if (!ok()) return;
        if (b_.mode == "I") {
            begin_new_order(false);
        } else if (b_.mode == "A") {
            supplier_terms();
            set_result(0);
            hold('A');
        }
    }

    // "IMPRIMIR-OC": how the order on the screen is printed.
    void how_to_print() {
        head().message.set(utf8_to_latin1("Impressão pelo KRAI0001 (erp-batch): tipo " + b_.order_type.str() +
                                          " e número da OC"));
    }

    void read_order() {
        Text<8> id(kPurp0008Spec.program_id);
        ArgView lines{reinterpret_cast<char*>(b_.lines_table), sizeof b_.lines_table};
        ArgView deliveries{reinterpret_cast<char*>(b_.deliveries_table), sizeof b_.deliveries_table};
        ArgView instalments{reinterpret_cast<char*>(b_.req_inst_table), sizeof b_.req_inst_table};
        routine(kReader, b_.event, b_.order_type, b_.order_number, b_.revision, b_.user_reg, b_.date_reg,
                b_.issue_date, b_.buyer, b_.buyer_name, b_.buyer_active, b_.expediter, b_.supplier_type,
                b_.supplier, b_.supplier_name, b_.offer, b_.payment_term, b_.delivery_place, b_.billing_place,
                b_.collection_place, b_.transport, b_.ind_4, b_.carrier, b_.line_count, b_.lines_last,
                b_.lines_count, lines, b_.line.line, b_.deliveries_last, b_.deliveries_count, deliveries,
                b_.line.requisition, b_.req_inst_count, instalments, text_,
                session_->user_id, id, b_.mode, b_.result);
    }

    // "DATA-EMI-OC": the calendar check, then the date check with a zero
    // time.
    void issue_date() {
        if (!ok()) return;
        call(kDateCheck, b_.issue_date, b_.result);
        if (!ok()) return;
        Text<1> one("1");
        Num<10> time;
        Text<2> t2;
        Num<8> d8;
        call(kDateTimeCheck, one, b_.issue_date, time, b_.result, t2, d8, session_->database_type, env_, conn_);
    }

    // "COMPRADOR-OC": the buyer list; an inactive buyer chosen for a new
    // order or as a change is refused.
    void buyer() {
        if (!ok()) return;
        call(kBuyers, b_.list_op, b_.buyer, b_.buyer_name, b_.buyer_active, b_.buyer_count, b_.buyer_list,
             b_.result, session_->database_type, env_, conn_);
        if (ok() && b_.buyer_active == "N" && b_.list_op == "C" && (b_.mode == "I" || b_.buyer != b_.buyer_ant))
            set_result(kMsgBuyerInactive);
    }

    // "DILIGENCIADOR": the same for the expediter.
    void expediter() {
        if (!ok()) return;
        call(kExpediters, b_.list_op, b_.expediter, b_.expediter_name, b_.expediter_active, b_.expediter_count,
             b_.expediter_list, b_.result, session_->database_type, env_, conn_);
        if (ok() && b_.expediter_active == "N" && b_.list_op == "C" &&
            (b_.mode == "I" || b_.expediter != b_.expediter_ant))
            set_result(kMsgExpediterInactive);
    }

    // "COND-PGTO-OC", "LOCAL-ENT-OC", "LOCAL-FAT-OC", "LOCAL-COB-OC",
    // "COND-TRANSP": the list of the field, its text.
    void term_list() {
        if (!ok()) return;
        routine(kTerms, b_.list_op, b_.payment_term, b_.payment_term_name, b_.term_count, b_.term_list, b_.result);
    }
    void place_list(Text<2>& code, Text<20>& name) {
        if (!ok()) return;
        call(kPlaces, b_.list_op, code, name, b_.place_count, b_.place_list, b_.result, session_->database_type,
             env_, conn_);
    }
    void delivery_place_list() { place_list(b_.delivery_place, b_.delivery_place_name); }
    void billing_place_list() { place_list(b_.billing_place, b_.billing_place_name); }
    void collection_place_list() { place_list(b_.collection_place, b_.collection_place_name); }
    void transport_list() {
        if (!ok()) return;
        call(kTransports, b_.list_op, b_.transport, b_.transport_name, b_.transport_count, b_.transport_list,
             b_.result, session_->database_type, env_, conn_);
    }

    bool supplier_changed() const {
        return b_.supplier_type != b_.supplier_type_ant || b_.supplier.view() != b_.supplier_ant.view();
    }

    // "COD-EMPRESA": the supplier must exist and, new or changed, be
    // usable; a new order takes its expediter and its purchasing terms; a
    // stored order's changed supplier passes the receipts and change checks.
    void supplier() {
        if (!ok()) return;
        b_.supplier_type.set("F");
        call(kSupplier, b_.supplier_type, b_.supplier, b_.supplier_name, partner_status_, supplier_expediter_,
             s_representative_, s_street_, s_number_, s_complement_, s_district_, s_postal_, s_city_, s_state_,
             s_country_, b_.result, session_->database_type, env_, conn_);
        if (!ok()) return;
        const bool is_new = b_.mode == "I";
        if (is_new || supplier_changed()) {
            partner_check();
            if (!ok()) return;
        }
        if (is_new) {
            b_.expediter = supplier_expediter_;
            b_.list_op.set("D");
            expediter();
            if (!ok()) return;
        }
        terms_term_.clear();
        terms_transport_.clear();
        terms_code_.clear();
        terms_carrier_.clear();
        terms_date_.clear();
        supplier_terms();
        if (!ok()) {
            set_result(0);
        } else if (is_new) {
            b_.list_op.set("D");
            b_.payment_term = terms_term_;
            term_list();
            b_.transport = terms_transport_;
            transport_list();
            b_.carrier = terms_carrier_;
            carrier();
            set_result(0);
        }
        if (!is_new && b_.order_type == "C" && supplier_changed()) {
            b_.list_op.set("1");
            Num<10> work;
            routine(kReceipts, b_.list_op, work, b_.line.item, b_.order_type, b_.order_number, b_.line.line,
                    b_.line.installment, b_.result);
            if (!ok()) return;
        }
        if (!is_new && supplier_changed()) {
            Text<1> seven("7");
            Text<3> w3;
            Text<16> w16;
            routine(kSupplierChange, seven, b_.supplier_type, b_.supplier, w3, w16, b_.order_type, b_.order_number,
                    b_.result);
        }
    }

    void partner_check() {
        Text<1> one("1");
        call(kPartnerStatus, one, b_.ind_1, partner_status_, b_.result, session_->database_type, env_, conn_);
    }

    // CHK00252: the supplier's terms and its least and most order values.
    void supplier_terms() {
        routine(kSupplierTerms, b_.supplier_type, b_.supplier, terms_term_, terms_transport_, terms_code_,
                terms_carrier_, terms_date_, b_.minimum, b_.maximum, b_.result);
    }

    // "COD-TRANSP": a carrier that is not zero must exist and, on a new
    // order, be usable.
    void carrier() {
        if (!ok() || b_.carrier.value().is_zero()) return;
        Text<1> c("C"), t("T");
        Num<15> cgc;
        Num<11> cpf;
        Text<1> x1;
        Text<55> name;
        Text<15> x15;
        Text<2> x2a, x2b;
        call(kPartner, c, t, b_.carrier, cgc, cpf, x1, name, b_.carrier_name, x15, partner_status_, x2a, x2b,
             b_.result, session_->database_type, env_, conn_);
        if (ok() && b_.mode == "I") partner_check();
    }

    // "EXCLUSAO": the order and its current line may go.
    void delete_check() {
        if (!ok() || b_.mode != "E") return;
        Text<1> one("1");
        routine(kDeleteCheck, one, b_.order_type, b_.order_number, b_.line.line, b_.line.installment, b_.result);
        if (!ok()) return;
        Text<1> seven("7");
        Num<10> n10;
        Text<2> x2a, x2b;
        Text<15> x15;
        Num<8, 7> factor;
        Num<10, 2> value;
        SNum<10, 2> add1, add2;
        Num<2, 2> rate;
        Num<8> date;
        Num<2> n2a, n2b;
        Text<1> x1;
        Text<55> description;
        Text<8> id(kPurp0008Spec.program_id);
        routine(kLineCheck, seven, b_.order_type, b_.order_number, b_.line.line, b_.line.item, n10, x2a, x15,
                b_.line.purchase_unit, factor, b_.line.currency, value, add1, add2, rate, date, x2b, n2a, n2b, x1,
                description, session_->user_id, id, b_.result);
        if (ok() && holds('A')) delete_checked_ = order_key();
    }

    // A header field's check as the window raises it: while its last answer
    // is a refusal, the header is not saved (the refusal shows again).
    template <void (PURP0008::*Step)()>
    void field() {
        (this->*Step)();
        const std::string name(b_.event.trimmed());
        if (ok())
            refused_.erase(name);
        else
            refused_[name] = static_cast<int>(b_.result.value().to_int64());
    }

    // ---- lookups
    void lookup() {
        if (const Lookup* l = frame::lookup_for(kLookups, b_.event.view())) open_lookup_window(*l);
    }

    // ---- the order's and the lines' texts
    // "WIN1-PURP0008": the stored text of the order into the text window; a
    // changed text is saved at once.
    void order_text() {
        text_changed_.clear();
        if (ok()) {
            text_line_.clear();
            read_order();
        }
        if (edit_text("Atualiza Observação da Ordem de Compra", kHelpOrderText) && holds('A'))
            text_changed_ = order_key();
        if (b_.opt_code_2 == "S") save_order_text();
    }

    // "WIN4-PURP0008": the same for the current line's text.
    void line_text() {
        text_changed_.clear();
        if (ok()) {
            text_.clear();
            read_order();
        }
        if (edit_text("Atualiza Observação da Linha da Ordem de Compra", kHelpLineText) && holds('A') &&
            line_in_grid())
            text_changed_ = line_key();
        if (b_.opt_code_2 == "S") save_line_text();
    }

    // The text window GENP0017 on text_; true when the user changed the
    // text. A refused start shows nothing and changes nothing.
    bool edit_text(std::string_view title_utf8, int help) {
        auto started = launch("GENP0017");
        set_result(0);
        b_.opt_code_2.set("N");
        if (!started) return false;
        const std::string path(started->path_text());
        Text<8> id(kPurp0008Spec.program_id);
        Text<80> title(latin1(title_utf8));
        Text<1> edit("S");
        Num<5> size{Decimal(static_cast<long long>(kOrderTextWidth))};
        b_.head.help_number.set(Decimal(help));
        try {
            call(path, id, session_->user_id, title, edit, b_.opt_code_2, size, text_, b_.head.help_number,
                 session_->company, session_->unit, session_->database_type, env_, conn_);
        } catch (const CallError&) {
        }
        cancel(path);
        continue_screen();
        return b_.opt_code_2 == "S";
    }

    // ---- saves
    // P "WIN-PURP0008": by screen mode, the header inserted, changed or
    // deleted in one transaction.
    void save_header() {
        blank_field_flags();
        // A new header saved before its number was left: the new order is
        // started here (the type checked, the order held), keeping what
        // was typed.
        if ((b_.mode == " " || b_.mode == "I") && b_.order_number.value().is_zero() && !holds('I')) {
            if (b_.order_type.trimmed().empty()) return set_result(kMsgNotHeld);
            if (!start_new_order()) return;
        }
        const char mode = b_.mode.view()[0];
        if (mode != 'I' && mode != 'A' && mode != 'E') return;
        const bool may = mode == 'I'   ? holds('I')
                         : mode == 'A' ? holds('A')
                                       : holds('A') && delete_checked_ == order_key();
        if (!may) {
            set_result(kMsgNotHeld);
            return;
        }
        if (mode != 'E' && !refused_.empty()) {
            set_result(refused_.begin()->second);
            return;
        }
        set_result(0);
        const B before = b_;
        int code = 0;
        const bool committed = db::run_save(context(), [&] {
            switch (mode) {
                case 'I': code = insert_header(); break;
                case 'A': code = update_header(); break;
                default: code = remove_order(); break;
            }
            return code;
        });
        if (!committed) {
            b_ = before;
            set_result(kMsgNotHeld);
            return;
        }
        if (mode == 'I') {
            // The new order is held under its number.
            Text<80> key(order_key());
            Text<1> one("1"), m("M");
            Text<8> id(kPurp0008Spec.program_id), table("SUPAOCCD");
            routine(frame::kRecordLock, one, m, session_->user_id, id, table, key, b_.result);
            hold('A');
            if (ok())
                head().message.set(utf8_to_latin1("Ordem de Compra " + b_.order_type.str() + " " +
                                                  b_.order_number.str() + " incluída"));
        } else if (mode == 'E') {
            forget_hold();
        }
    }

    // The new-order start of "NUMERO-OCS" for a save that comes first: the
    // order type accepted by the numbering check, mode "I", today's issue
    // date when none was typed, the order held under number zero.
    bool start_new_order() {
        set_result(0);
        Text<3> kind("OC ");
        routine(kNumberCheck, b_.order_type, kind, b_.order_number, b_.result);
        if (!ok()) return false;
        b_.mode.set("I");
        b_.supplier_type.set("F");
        begin_new_order(true);
        return true;
    }

    // A new order's fields: today's issue date (unless one typed is kept),
    // no revision, number or lines; held under number zero.
    void begin_new_order(bool keep_typed_date) {
        if (!keep_typed_date || !b_.issue_date.is_numeric() || b_.issue_date.value().is_zero()) {
            const std::string_view ymd = server_date_.view().substr(0, 8);
            digits_into(b_.issue_date, std::string(ymd.substr(6, 2)) + std::string(ymd.substr(4, 2)) +
                                           std::string(ymd.substr(0, 4)));
        }
        b_.revision.clear();
        b_.order_number.clear();
        b_.line_count.clear();
        b_.flags_1[0].set("N");
        hold('I');
    }

    int insert_header() {
        b_.supplier_type.set("F");
        Text<8> id(kPurp0008Spec.program_id);
        return erp::call(kHeaderInsert, b_.order_type, b_.order_number, b_.revision, b_.supplier_type, b_.supplier,
                         b_.offer, b_.buyer, b_.expediter, b_.delivery_place, b_.billing_place,
                         b_.collection_place, b_.transport, b_.carrier, b_.payment_term, b_.issue_date,
                         session_->user_id, b_.mode, session_->company, session_->unit, session_->database_type,
                         env_, conn_);
    }

    int update_header() {
        b_.supplier_type.set("F");
        b_.supplier_type_ant.set("F");
        Text<10> purchasing(purchasing_params_.view().substr(1, 10));
        Text<5> company(company_params_.view().substr(227, 5));
        return erp::call(kHeaderUpdate, b_.change_indicator, b_.order_type, b_.order_number, b_.revision,
                         b_.user_reg, b_.date_reg, b_.supplier_type, b_.supplier_type_ant, b_.supplier,
                         b_.supplier_ant, b_.offer, b_.buyer, b_.buyer_ant, b_.expediter, b_.delivery_place,
                         b_.billing_place, b_.collection_place, b_.transport, b_.carrier, b_.payment_term,
                         b_.issue_date, b_.issue_date_ant, purchasing, company, session_->user_id,
                         session_->company, session_->unit, session_->database_type, env_, conn_);
    }

    int remove_order() {
        Text<1> one("1");
        Text<10> purchasing(purchasing_params_.view().substr(1, 10));
        Text<5> company(company_params_.view().substr(227, 5));
        return erp::call(kOrderRemoval, one, b_.order_type, b_.order_number, b_.issue_date_ant, b_.buyer_ant,
                         b_.supplier_type_ant, b_.supplier_ant, purchasing, company, b_.mode, session_->company,
                         session_->unit, session_->database_type, env_, conn_);
    }

    // P "WIN1-PURP0008": the order's text replaced whole, right after the
    // text window returned it changed for the order held.
    void save_order_text() { save_text(order_key(), text_line_); }

    // P "WIN4-PURP0008": the current line's text, the same way.
    void save_line_text() { save_text(line_key(), b_.line.line); }

    void save_text(const std::string& key, Num<2>& line) {
        const bool may = !text_changed_.empty() && text_changed_ == key;
        text_changed_.clear();
        if (!may) {
            set_result(kMsgNotHeld);
            return;
        }
        set_result(0);
        const bool committed = db::run_save(context(), [&] {
            Text<1> two("2");
            Num<3> key3;
            int rc = erp::call(kTextRemoval, two, b_.order_type, b_.order_number, line, key3, session_->company,
                               session_->unit, session_->database_type, env_, conn_);
            if (rc == 0 && !text_.trimmed().empty())
                rc = erp::call(kTextInsert, b_.order_type, b_.order_number, line, text_, session_->company,
                               session_->unit, session_->database_type, env_, conn_);
            return rc;
        });
        if (!committed) set_result(kMsgNotHeld);
    }

    // ---- the lines window
    Purp0008Line& L() { return b_.line; }
    static bool in_rows(long long n) { return n >= 1 && n <= 99; }
    static long long number(const Num<2>& n) { return n.is_numeric() ? n.value().to_int64() : 0; }
    Purp0008LineRow& line_row() { return b_.lines_table[number(b_.line.line) - 1]; }
    Purp0008DeliveryRow& delivery_row() { return b_.deliveries_table[number(b_.line.installment) - 1]; }
    Purp0008InstalmentRow& instalment_row() { return b_.req_inst_table[number(b_.line.req_index) - 1]; }
    // Character n (from 1) of the company's purchasing parameters.
    char param(std::size_t n) const { return company_params_.view()[n - 1]; }
    Text<5> default_currency() const { return Text<5>(company_params_.view().substr(227, 5)); }
    bool supplier_item_wanted() const { return b_.param_cia.view()[1] == 'S'; }
    bool has_requisition() { return !L().requisition.value().is_zero(); }
    static void one_factor(Num<8, 7>& f) { f.set(Decimal(1)); }

    // R "WIN2-PURP0008" and the end of the start: the purchase-unit list,
    // then the currency list.
    void line_lists() {
        purchase_unit();
        currency();
    }

    // "WIN2-PURP0008": the order's lines into the grid, line 01 current.
    void line_window() {
        if (!ok()) return;
        title_lines();
        read_order();
        if (!ok()) return;
        L().line.set(Decimal(1));
        select_line();
    }
    void title_lines() {
        L().title.set("Linhas da Ordem de Compra " + b_.order_type.str() + b_.order_number.str());
    }

    // "LINHA-OC": the chosen row into the current line; a free row starts a
    // new one. Row "00" (or a number outside the grid) selects nothing.
    void select_line() {
        if (!ok() || !line_in_grid()) return;
        line_ready_.clear();
        Purp0008Line& l = L();
        const Purp0008LineRow& r = line_row();
        l.requisition = r.requisition;
        l.requisition_effective = r.requisition_effective;
        l.requisition_issued = r.requisition_issued;
        l.item = r.item;
        l.drawing_revision = r.drawing_revision;
        l.commodity = r.commodity;
        l.description = r.description;
        l.attribute_1 = r.attribute_1;
        l.attribute_3 = r.attribute_3;
        l.stock_unit = r.stock_unit;
        l.requester = l.requester_ant = r.requester;
        l.destination = r.destination;
        l.destination_name = r.destination_name;
        l.application = l.application_ant = r.application;
        l.application_ind = r.application_ind;
        l.reference = r.reference;
        l.unit_value = l.unit_value_ant = r.unit_value;
        l.value_1 = r.value_1;
        l.value_2 = r.value_2;
        l.ipi = r.ipi;
        l.deliveries = r.deliveries;
        if (r.in_use == "X") {
            b_.lines_mode.set("A");
            l.option = r.option;
            l.currency = l.currency_ant = r.currency;
            l.purchase_unit = r.purchase_unit;
            l.factor = l.factor_ant = r.factor;
            l.base_date = l.base_date_ant = r.base_date;
            l.total = r.total;
            l.supplier_item.clear();
            supplier_item();
            b_.list_op.set("R");
            reference();
        } else {
            b_.lines_mode.set("I");
            l.option = b_.option_1;
            l.currency = l.currency_ant = default_currency();
            one_factor(l.factor);
            one_factor(l.factor_ant);
            l.total.clear();
            l.supplier_item.clear();
            today_into(l.base_date);
            l.base_date_ant = l.base_date;
            for (auto& f : b_.flags_2) f.clear();
            l.ref_list.clear();
            l.ref_count.clear();
            if (l.purchase_unit.trimmed().empty()) l.purchase_unit.set(l.stock_unit.view());
        }
    }

    void today_into(Num<8>& date) {
        routine(kServerDate, server_date_);
        const std::string_view ymd = server_date_.view().substr(0, 8);
        digits_into(date, std::string(ymd.substr(6, 2)) + std::string(ymd.substr(4, 2)) + std::string(ymd.substr(0, 4)));
    }

    // 1785 and 1805: an inactive expediter or buyer adds nothing.
    void active_buyer_and_expediter() {
        if (!ok()) return;
        if (b_.expediter_active == "N")
            set_result(kMsgExpediterCannotAdd);
        else if (b_.buyer_active == "N")
            set_result(kMsgBuyerCannotAdd);
    }

    // "NUMERO-RC": the line drawn on a requisition, which is read, checked
    // and held.
    void requisition() {
        line_ready_.clear();
        active_buyer_and_expediter();
        if (!ok()) return;
        Purp0008Line& l = L();
        Text<1> two("2");
        routine(kRequisitions, two, l.requisition, l.requisition_revision, l.item, l.drawing_revision, l.description,
                l.commodity, l.requisition_issued, l.requisition_effective, l.account, l.application,
                l.application_ind, allows_order_, l.destination, l.destination_name, l.stock_unit, l.requester,
                l.requisition_buyer, l.req_installments, l.requisition_quantity, b_.result);
        if (!ok()) return;
        if (l.req_installments.value().is_zero())
            set_result(kMsgNoInstalments);
        else if (l.requisition_effective.value().is_zero() && param(222) == 'S')
            set_result(kMsgNotEffective);
        else if (allows_order_ == "N")
            set_result(kMsgNoOrders);
        if (ok() && param(1) == 'S') one_application();
        item_read();
        if (ok()) item_flags(false);
        supplier_change();
        if (ok()) {
            Text<1> c("C");
            Num<10> work;
            routine(kRequisitionSupplier, c, work, b_.supplier_type, b_.supplier, l.requisition, b_.result);
        }
        ipi_rate();
        if (!ok()) return;
        b_.list_op.set("R");
        reference();
        if (ok()) l.reference.set(l.ref_list.view().substr(0, 2));
        requisition_lock();
        if (ok() && l.requisition_effective.value().is_zero()) {
            Text<1> function(std::string(1, param(238)));
            routine(kItemValue, function, l.item, l.requisition_quantity, l.requisition_value, b_.result);
        } else {
            l.requisition_value.clear();
        }
        if (ok()) line_ready_ = line_key();
    }

    // "NUMERO-RC1": the purchase history and today's price date for the
    // requisition's item; the requisition's buyer must be the order's.
    void requisition_revision() {
        if (!ok()) return;
        purchase_history();
        today_into(L().base_date);
        L().currency = default_currency();
        supplier_item();
        if (ok() && L().requisition_buyer.view() != b_.buyer.view()) set_result(kMsgOtherBuyer);
    }

    // "CODIGO-ITEM": a line without requisition, on an item.
    void item() {
        line_ready_.clear();
        active_buyer_and_expediter();
        if (!ok()) return;
        Purp0008Line& l = L();
        item_read();
        if (ok()) item_flags(true);
        if (ok()) {
            Text<1> three("3");
            call(kItemFit, three, b_.ind_3, l.attribute_1, l.attribute_2, b_.result, session_->database_type, env_,
                 conn_);
        }
        if (ok()) {
            Text<1> one("1");
            call(kItemKind, one, b_.ind_2, l.attribute_3, b_.result, session_->database_type, env_, conn_);
        }
        if (ok()) {
            Text<1> one("1");
            Num<2> n2;
            Text<11> a, b, c;
            Text<15> x15;
            Text<1> x1;
            Num<8, 7> f;
            Num<8> d;
            routine(kItemAccount, one, l.item, n2, l.account, a, b, c, x15, l.destination, x1, f, d, b_.result);
        }
        if (ok()) {
            Text<1> one("1");
            Text<80> name;
            Text<1> x1, y1;
            routine(kDestination, one, l.destination, name, l.destination_name, x1, y1, b_.result);
        }
        supplier_change();
        ipi_rate();
        if (!ok()) return;
        purchase_history();
        today_into(l.base_date);
        l.currency = default_currency();
        supplier_item();
        l.requisition.clear();
        l.requisition_revision.clear();
        l.requisition_issued.clear();
        l.requisition_effective.clear();
        if (ok()) line_ready_ = line_key();
    }

    // CHK00002 "3": the item's description, unit and commodity code.
    void item_read() {
        if (!ok()) return;
        Text<1> three("3");
        Text<16> w16a, w16b;
        Text<40> w40;
        Num<8, 3> q1, q2, q3;
        routine(kItemRead, three, L().item, L().description, L().stock_unit, L().attribute_3, w16a, L().commodity,
                w16b, w40, q1, q2, q3, b_.result);
    }
    // CHK00003 "2": the item's flags; on an item line also its drawing
    // revision and buyer.
    void item_flags(bool item_line) {
        Text<1> two("2");
        Text<15> w15;
        Text<2> w2, a, b, c;
        Text<1> w1;
        Text<3> w3;
        if (item_line)
            routine(kItemFlags, two, L().item, L().attribute_1, w15, w2, w1, w3, L().drawing_revision,
                    L().requisition_buyer, c, b_.result);
        else
            routine(kItemFlags, two, L().item, L().attribute_1, w15, w2, w1, w3, a, b, c, b_.result);
    }
    // CHK00190 "5": the item may be bought from the order's supplier.
    void supplier_change() {
        if (!ok()) return;
        Text<1> five("5");
        Text<3> w3;
        routine(kSupplierChange, five, b_.supplier_type, b_.supplier, w3, L().item, b_.order_type, b_.order_number,
                b_.result);
    }
    // CHK00025 "3": the item's IPI rate; its answer never stops the step.
    void ipi_rate() {
        if (!ok()) return;
        Text<1> three("3");
        Text<15> a15, b15;
        Text<40> x40;
        Num<2, 2> rate_1, rate_2, rate_3;
        Text<4> x4;
        Text<1> c1, d1, e1, f1;
        Text<2> x2, y2;
        Num<7> n7;
        Text<3> x3;
        Num<4> n4;
        routine(kItemTaxes, three, L().item, a15, x40, rate_1, rate_2, rate_3, x4, c1, d1, x2, e1, b15, n7, x3, y2,
                n4, f1, b_.result);
        set_result(0);
        L().ipi = rate_1;
    }

    // One application for all lines (parameter character 1 "S"): every row
    // in use but the current line's must have the current application.
    void one_application() {
        const long long current = number(L().line);
        for (long long n = 1; n <= 99 && ok(); ++n) {
            const Purp0008LineRow& r = b_.lines_table[n - 1];
            if (r.in_use == "X" && n != current && r.application.view() != L().application.view())
                set_result(kMsgOneApplication);
        }
    }

    // The purchase unit and factor of the item's latest order line; never
    // bought: its stock unit and 1.
    void purchase_history() {
        Purp0008Line& l = L();
        Text<1> three("3");
        l.purchase_unit.clear();
        Text<15> w15a, w15b;
        Text<11> w11;
        Text<1> w1a, w1b, any(std::string(1, param(2)));
        Text<10> w10;
        Text<2> wa, wb, wc, wd, we, wf, wg;
        Text<3> w3;
        Text<5> w5a, w5b, w5c;
        Text<8> w8a, w8b, w8c, w8d;
        Text<2> wh;
        Text<15> w15c;
        Text<12> w12;
        Text<14> w14;
        Text<20> w20a, w20b;
        Text<1> w1e, w1f;
        routine(kPurchaseHistory, three, l.item, b_.supplier_type, b_.supplier, w15a, w11, w1a, w1b, w10, wa, wb,
                wc, w3, w5a, wd, we, w8a, wf, w15b, l.purchase_unit, l.factor, w5b, w12, w8b, w8c, wg, w8d, w14,
                q_quantity_, w20a, w20b, wh, any, w5c, w1e, w1f, b_.result);
        if (!ok()) {
            set_result(0);
            l.purchase_unit = l.stock_unit;
            one_factor(l.factor);
        }
    }

    // The supplier's code for the item, when the company wants it.
    void supplier_item() {
        if (!ok() || !supplier_item_wanted()) return;
        quotation();
        L().supplier_item = q_supplier_item_;
    }

    // CHK00050 "1": the latest quotation of the item from the order's
    // supplier on or before the price date.
    void quotation() {
        Text<1> one("1");
        q_price_.clear();
        q_supplier_item_.clear();
        routine(kQuotations, one, L().item, b_.supplier_type, b_.supplier, L().base_date, q_price_, q_lead_,
                q_supplier_item_, q_quantity_, q_currency_, q_condition_, q_short_name_, q_code_1_, q_code_2_,
                q_condition_text_, q_quantity_2_, q_date_2_, b_.result);
    }

    // "BLOQUEIO-RC": the requisition of the line held, the one held before
    // let go.
    void requisition_lock() {
        if (!ok()) return;
        release_tables({"SUPARCCD"});
        Text<1> one("1"), m("M");
        Text<8> id(kPurp0008Spec.program_id), table("SUPARCCD");
        Text<80> key(L().requisition.view());
        routine(frame::kRecordLock, one, m, session_->user_id, id, table, key, b_.result);
        if (!ok()) set_result(kMsgRequisitionHeld);
    }

    // "APLICACAO".
    void application() {
        if (!ok()) return;
        Text<1> one("1");
        Text<55> x55;
        Text<2> a2, b2, c2;
        Num<8> d1, d2, d3, d4;
        Text<15> a15, b15;
        Text<1> f[16];
        Num<5> n5;
        Text<20> x20;
        Text<3> x3;
        routine(kApplications, one, L().application, x55, a2, d1, d2, d3, d4, a15, L().application_ind, f[0], f[1],
                f[2], n5, b2, c2, x20, f[3], x3, b15, f[4], f[5], allows_order_, f[6], f[7], f[8], f[9], f[10],
                f[11], f[12], f[13], f[14], f[15], b_.result);
        if (ok() && allows_order_ == "N") set_result(kMsgNoOrders);
        if (ok() && param(1) == 'S') one_application();
    }

    // "REQUISITANTE".
    void requester() {
        if (!ok()) return;
        Text<1> one("1");
        Text<80> name;
        Text<20> x20;
        routine(kRequesters, one, L().requester, name, x20, b_.result);
    }

    // "UM-COMPRA": the purchase-unit list; a unit chosen brings its factor
    // when CHK00001 knows one.
    void purchase_unit() {
        if (!ok()) return;
        Purp0008Line& l = L();
        call(kUnits, b_.list_op, l.purchase_unit, l.unit_text, l.unit_flag_1, l.unit_flag_2, l.unit_flag_3,
             l.unit_quantity, l.unit_count, l.unit_list, b_.result, session_->database_type, env_, conn_);
        if (!ok() || b_.list_op == " ") return;
        Num<8, 7> factor;
        call(kUnitFactor, l.stock_unit, l.purchase_unit, factor, b_.result, session_->database_type, env_, conn_);
        if (ok())
            l.factor = factor;
        else
            set_result(0);
    }

    // "FATOR-CONV".
    void factor() {
        if (ok() && L().factor.value().is_zero()) set_result(kMsgZeroFactor);
    }

    // "REFERENCIA": the item's references.
    void reference() {
        if (!ok() || (L().ref_count.value().is_zero() && b_.list_op != "R")) return;
        routine(kReferences, b_.list_op, L().item, L().reference, L().ref_count, L().ref_list, b_.result);
    }

    // "DATA-BASE-OC": a new line still without a value takes the quotation's.
    void base_date() {
        if (!ok()) return;
        call(kDateCheck, L().base_date, b_.result);
        if (!ok()) return;
        quotation();
        if (!ok()) return;
        if (b_.lines_mode == "I" && L().unit_value.value().is_zero()) L().unit_value = q_price_;
        if (L().supplier_item.trimmed().empty() && !q_supplier_item_.trimmed().empty())
            L().supplier_item = q_supplier_item_;
    }

    // "VALOR-UNIT-OC".
    void unit_value() {
        if (ok() && L().unit_value.value().is_zero()) set_result(kMsgZeroValue);
    }

    // "MOEDA-COMPRA".
    void currency() {
        if (!ok()) return;
        Text<20> name;
        call(kCurrencies, b_.list_op, L().currency, name, L().currency_count, L().currency_list, b_.result,
             session_->database_type, env_, conn_);
    }

    // "COD-ITEM-COT".
    void supplier_code() {
        if (ok() && supplier_item_wanted() && L().supplier_item.trimmed().empty()) set_result(kMsgNoSupplierItem);
    }

    // "UM-COMPRA1".
    void unit_warning() {
        if (ok() && L().purchase_unit.view() != L().stock_unit.view()) set_result(kMsgOtherUnit);
    }

    // "VALOR-TOTAL-OC": the value and its two signed amounts may not sum
    // below zero.
    void total_value() {
        if (!ok()) return;
        const Decimal sum = L().unit_value.value() + L().value_1.value() + L().value_2.value();
        if (sum.is_negative()) set_result(kMsgNegativeTotal);
    }

    // "WIN-PURP0014", "WIN-PURP0015": the order's cancel and events
    // sub-screens.
    void cancel_screen() { order_sub_screen("PURP0014"); }
    void events_screen() { order_sub_screen("PURP0015"); }
    void order_sub_screen(std::string_view target) {
        if (!ok()) return;
        open_sub_screen(target, '1', order_key(), [](const SessionRecord&) {});
    }

    // ---- the deliveries window
    // "WIN3-PURP0008": the current line's deliveries and its requisition's
    // open instalments.
    void delivery_window() {
        if (!ok()) return;
        Purp0008Line& l = L();
        l.delivery_title.set("Entregas da Linha " + l.line.str() + " da OC " + b_.order_type.str() +
                             b_.order_number.str());
        l.requisition_title.set("Parcelas da RC " + l.requisition.str());
        l.instalment_title.set("Dados da Parcela da RC " + l.requisition.str());
        read_order();
        if (!ok()) return;
        l.installment.set(Decimal(1));
        l.req_index.set(Decimal(1));
        select_delivery();
        if (!has_requisition()) {
            l.req_installments.clear();
        } else {
            Text<1> one("1");
            const Num<5> kept = b_.result;
            routine(kRequisitions, one, l.requisition, l.requisition_revision, l.item, l.drawing_revision,
                    l.description, l.commodity, l.requisition_issued, l.requisition_effective, l.account,
                    l.application, l.application_ind, allows_order_, l.destination, l.destination_name,
                    l.stock_unit, l.requester, l.requisition_buyer, l.req_installments, l.requisition_quantity,
                    b_.result);
            b_.result = kept;
        }
    }

    // "PARCELA-OC1": the chosen delivery; a free row starts a new one.
    void select_delivery() {
        if (!ok() || !in_rows(number(L().installment))) return;
        Purp0008Line& l = L();
        const Purp0008DeliveryRow& r = delivery_row();
        l.need_date = r.need_date;
        l.contract_date = l.contract_date_ant = r.contract_date;
        l.expected_date = r.expected_date;
        l.date_4 = r.date_4;
        l.ordered = l.ordered_ant = r.ordered;
        l.received = r.received;
        l.accepted = r.accepted;
        l.project = r.project;
        l.req_installment = r.req_installment;
        l.balance.set(l.ordered.value() - l.received.value());
        if (r.in_use != "X") {
            b_.inst_mode.set("I");
            l.req_index.set(Decimal(1));
            select_instalment();
        } else if (!has_requisition()) {
            b_.inst_mode.set("A");
            l.req_index.set(Decimal(1));
            select_instalment();
        } else {
            b_.inst_mode.set("A");
            match_instalment();
        }
    }

    // The delivery's requisition instalment among the open ones; one no
    // longer open shows as fully ordered with the delivery's quantity.
    void match_instalment() {
        Purp0008Line& l = L();
        l.req_index.clear();
        for (int n = 1; n <= 99 && l.req_index.value().is_zero(); ++n)
            if (b_.req_inst_table[n - 1].number.view() == l.req_installment.view()) l.req_index.set(Decimal(n));
        if (!l.req_index.value().is_zero()) {
            select_instalment();
            l.req_status.set(latin1("Parcialmente Atendida"));
            return;
        }
        l.req_number = l.req_installment;
        l.req_need_date = l.need_date;
        l.req_requested = l.ordered;
        l.req_ordered = l.ordered;
        l.req_open.clear();
        l.req_project = l.project;
        l.req_status.set(latin1("Já Atendida"));
    }

    // "PARCELA-RC1": the chosen instalment, its status, and for a new
    // delivery the proposal built on it.
    void select_instalment() {
        if (!ok() || !in_rows(number(L().req_index))) return;
        Purp0008Line& l = L();
        const Purp0008InstalmentRow& r = instalment_row();
        l.req_number = r.number;
        l.req_need_date = r.need_date;
        l.req_requested = r.requested;
        l.req_ordered = r.ordered;
        l.req_open = r.open;
        l.req_project = r.project;
        if (!has_requisition())
            l.req_status.set("Linha da OC sem RC");
        else if (r.in_use != "X")
            l.req_status.set("Inexistente");
        else if (l.req_ordered.value().is_zero())
            l.req_status.set("Em aberto");
        else
            l.req_status.set("Parcialmente Atendida");
        build_delivery();
    }

    // "MONTA-OC-RC": a new delivery of a line with a requisition takes the
    // instalment's need date and its whole open quantity.
    void build_delivery() {
        if (!ok() || b_.inst_mode != "I" || !has_requisition()) return;
        Purp0008Line& l = L();
        l.need_date = l.contract_date = l.contract_date_ant = l.expected_date = l.req_need_date;
        l.project = l.req_project;
        l.ordered = l.ordered_ant = l.req_open;
    }

    // "PARCELA-OC": the only delivery of a line stays.
    void delivery_delete_check() {
        removal_checked_.clear();
        if (!ok() || b_.inst_mode != "E") return;
        if (number(L().deliveries) == 1) {
            set_result(kMsgLastDelivery);
            return;
        }
        removal_checked_ = delivery_key();
    }

    // "PARCELA-RC": a new delivery of a line with a requisition draws on an
    // open instalment.
    void instalment_check() {
        instalment_checked_.clear();
        if (!ok()) return;
        if (b_.inst_mode == "I" && has_requisition() &&
            (!in_rows(number(L().req_index)) || instalment_row().in_use != "X")) {
            set_result(kMsgBadDelivery);
            return;
        }
        instalment_checked_ = delivery_key() + L().req_index.str() + L().req_number.str();
    }

    // "DATA-CONT-OC".
    void contract_date() {
        if (!ok()) return;
        if (b_.inst_mode == "I") active_buyer_and_expediter();
        if (!ok()) return;
        call(kDateCheck, L().contract_date, b_.result);
        if (!ok()) return;
        if (has_requisition()) {
            call(kDateOrder, L().requisition_issued, L().contract_date, b_.result);
            if (!ok()) set_result(kMsgBeforeRequisition);
        } else {
            call(kDateOrder, b_.issue_date, L().contract_date, b_.result);
            if (!ok()) set_result(kMsgBeforeOrder);
        }
        if (b_.inst_mode == "I") date_time_check(L().contract_date);
        calendar_check(L().contract_date);
    }
    // "DATA-PREV-OC", "DATA-NEC-OC".
    void expected_date() { delivery_date(L().expected_date); }
    void need_date() { delivery_date(L().need_date); }
    void delivery_date(Num<8>& date) {
        if (!ok()) return;
        call(kDateCheck, date, b_.result);
        date_time_check(date);
        calendar_check(date);
    }
    void date_time_check(Num<8>& date) {
        if (!ok()) return;
        Text<1> three("3");
        Num<10> check_time;
        routine(kDateTimeCheck, three, date, check_time, b_.result);
    }
    void calendar_check(Num<8>& date) {
        if (!ok()) return;
        Text<1> c("C");
        Num<4> n4;
        Num<3> a3, b3, c3, d3;
        Num<8> n8;
        Num<1> a1, b1;
        Text<72> x72;
        routine(kCalendar, c, date, n4, a3, b3, c3, n8, d3, a1, b1, x72, b_.result);
    }

    // "QTD-ENC-OC".
    void ordered_quantity() {
        quantity_checked_.clear();
        if (!ok()) return;
        const Purp0008Line& l = L();
        const Decimal q = l.ordered.value();
        const bool raised = q > l.ordered_ant.value();
        if (q.is_zero())
            set_result(kMsgZeroQuantity);
        else if (q < l.accepted.value())
            set_result(kMsgBelowAccepted);
        else if (q < l.received.value())
            set_result(kMsgBelowReceived);
        else if (param(227) == 'S' && !l.requisition.value().is_zero() && b_.inst_mode == "I" &&
                 q > l.req_open.value())
            set_result(kMsgAboveOpen);
        else if (b_.expediter_active == "N" && raised)
            set_result(kMsgExpediterCannotAdd);
        else if (b_.buyer_active == "N" && raised)
            set_result(kMsgBuyerCannotAdd);
        if (ok()) quantity_checked_ = delivery_key() + l.ordered.str();
    }

    // ---- line and delivery saves
    std::string delivery_key() const { return line_key() + std::string(b_.line.installment.view()); }
    bool delivery_in_grid() const {
        const long long n = b_.line.installment.is_numeric() ? b_.line.installment.value().to_int64() : 0;
        return in_rows(n);
    }

    // P "WIN2-PURP0008": a changed line updated, a line removed with its
    // deliveries; a new line waits for its first delivery.
    void save_line() {
        for (auto& f : b_.flags_2) f.clear();
        const char mode = b_.lines_mode.view()[0];
        if (mode != 'A' && mode != 'E') return;
        if (!holds('A') || !line_in_grid() || line_row().in_use != "X") {
            set_result(kMsgNotHeld);
            return;
        }
        set_result(0);
        const B before = b_;
        int code = 0;
        const bool committed = db::run_save(context(), [&] {
            if (mode == 'A') {
                code = update_line();
            } else {
                if (!b_.line_count.value().is_zero()) b_.line_count.set(b_.line_count.value() - Decimal(1));
                b_.lines_count = b_.line_count;
                code = remove_line();
            }
            return code;
        });
        if (!committed) {
            b_ = before;
            set_result(code ? code : kMsgNotHeld);
            return;
        }
        refresh_line();
    }

    int update_line() {
        Purp0008Line& l = L();
        Text<1> c226(std::string(1, param(226))), c225(std::string(1, param(225)));
        Text<5> currency_param = default_currency();
        return erp::call(kLineUpdate, c226, c225, b_.order_type, b_.order_number, b_.issue_date, b_.buyer,
                         b_.supplier_type, b_.supplier, b_.payment_term, l.line, l.item, l.supplier_item,
                         l.commodity, l.requester, l.requester_ant, l.application, l.application_ant, l.factor,
                         l.factor_ant, l.purchase_unit, l.reference, l.base_date, l.unit_value, l.unit_value_ant,
                         l.currency, l.currency_ant, currency_param, l.value_1, l.value_2, l.ipi, session_->company,
                         session_->unit, session_->database_type, env_, conn_);
    }

    int remove_line() {
        Purp0008Line& l = L();
        Text<1> two("2");
        Text<5> currency_param = default_currency();
        return erp::call(kLineRemoval, two, b_.order_type, b_.order_number, l.line, b_.line_count, b_.issue_date,
                         b_.buyer, b_.supplier_type, b_.supplier, l.requester_ant, l.commodity, l.application_ant,
                         line_row().total, l.base_date_ant, l.unit_value_ant, l.factor_ant, l.currency_ant,
                         currency_param, b_.lines_mode, session_->company, session_->unit, session_->database_type,
                         env_, conn_);
    }

    int insert_line() {
        Purp0008Line& l = L();
        Text<1> c221(std::string(1, param(221))), c226(std::string(1, param(226))),
            c225(std::string(1, param(225)));
        return erp::call(kLineInsert, c221, c226, c225, b_.order_type, b_.order_number, b_.issue_date,
                         b_.supplier_type, b_.supplier, b_.payment_term, l.line, l.item, l.supplier_item,
                         l.drawing_revision, l.stock_unit, l.account, l.requisition, l.requisition_revision,
                         l.requisition_issued, l.requisition_effective, l.application, l.destination, l.requester,
                         l.purchase_unit, l.factor, l.currency, l.unit_value, l.value_1, l.value_2, l.ipi,
                         l.base_date, l.reference, b_.line_count, b_.buyer, l.commodity, l.requisition_value,
                         session_->user_id, session_->company, session_->unit, session_->database_type, env_,
                         conn_);
    }

    // The current line into its row (emptied for a removal), the values
    // as saved kept as loaded.
    void refresh_line() {
        Purp0008Line& l = L();
        Purp0008LineRow& r = line_row();
        if (b_.lines_mode == "E") {
            const Num<2> row = r.row;
            r = Purp0008LineRow{};
            r.row = row;
            // The line's own fields, from its option to its ordered total;
            // the lists and the delivery fields stay.
            const Purp0008Line empty;
            constexpr std::size_t from = offsetof(Purp0008Line, option);
            constexpr std::size_t to = offsetof(Purp0008Line, ref_count);
            std::memcpy(reinterpret_cast<char*>(&l) + from, reinterpret_cast<const char*>(&empty) + from, to - from);
        } else {
            r.option = l.option;
            r.requisition = l.requisition;
            r.requisition_effective = l.requisition_effective;
            r.requisition_issued = l.requisition_issued;
            r.item = l.item;
            r.drawing_revision = l.drawing_revision;
            r.commodity = l.commodity;
            r.description = l.description;
            r.attribute_1 = l.attribute_1;
            r.attribute_3 = l.attribute_3;
            r.stock_unit = l.stock_unit;
            r.requester = l.requester;
            r.destination = l.destination;
            r.destination_name = l.destination_name;
            r.application = l.application;
            r.application_ind = l.application_ind;
            r.reference = l.reference;
            r.purchase_unit = l.purchase_unit;
            r.factor = l.factor;
            r.base_date = l.base_date;
            r.unit_value = l.unit_value;
            r.value_1 = l.value_1;
            r.value_2 = l.value_2;
            r.currency = l.currency;
            r.ipi = l.ipi;
            r.deliveries = l.deliveries;
            r.in_use.set("X");
            l.requester_ant = l.requester;
            l.application_ant = l.application;
            l.factor_ant = l.factor;
            l.base_date_ant = l.base_date;
            l.unit_value_ant = l.unit_value;
            l.currency_ant = l.currency;
        }
        b_.lines_last.clear();
        for (int n = 99; n >= 1; --n)
            if (b_.lines_table[n - 1].in_use == "X") {
                b_.lines_last.set(Decimal(n));
                break;
            }
    }

    // P "WIN3-PURP0008": a delivery added (its line first, when the line is
    // new), changed or removed.
    void save_delivery() {
        for (auto& f : b_.flags_3) f.clear();
        const char mode = b_.inst_mode.view()[0];
        if (mode != 'I' && mode != 'A' && mode != 'E') return;
        bool may = holds('A') && line_in_grid() && delivery_in_grid();
        if (may && mode == 'I') {
            const bool new_line = number(L().deliveries) == 0;
            may = delivery_row().in_use != "X" && (!new_line || line_ready_ == line_key()) &&
                  instalment_checked_ == delivery_key() + L().req_index.str() + L().req_number.str() &&
                  quantity_checked_ == delivery_key() + L().ordered.str();
        } else if (may && mode == 'A') {
            may = delivery_row().in_use == "X" && line_row().in_use == "X";
        } else if (may) {
            may = delivery_row().in_use == "X" && removal_checked_ == delivery_key();
        }
        if (!may) {
            set_result(kMsgNotHeld);
            return;
        }
        // A new line is written with its first delivery: its unit value is
        // checked again, whatever its field event left.
        if (mode == 'I' && number(L().deliveries) == 0 && L().unit_value.value().is_zero()) {
            set_result(kMsgZeroValue);
            return;
        }
        set_result(0);
        const B before = b_;
        int code = 0;
        const bool committed = db::run_save(context(), [&] {
            switch (mode) {
                case 'I': code = add_delivery(); break;
                case 'A': code = change_delivery(); break;
                default: code = remove_delivery(); break;
            }
            return code;
        });
        if (!committed) {
            b_ = before;
            set_result(code ? code : kMsgNotHeld);
            return;
        }
        if (mode == 'I') line_ready_.clear();
        instalment_checked_.clear();
        quantity_checked_.clear();
        removal_checked_.clear();
        refresh_delivery(mode);
    }

    void add_totals(const Decimal& change) {
        Purp0008LineRow& r = line_row();
        r.total.set(r.total.value() + change);
        r.total_2.set(r.total_2.value() + change);
        L().total = r.total;
    }

    int add_delivery() {
        Purp0008Line& l = L();
        if (l.deliveries.value().is_zero()) {
            b_.line_count.set(b_.line_count.value() + Decimal(1));
            b_.lines_count = b_.line_count;
            const int rc = insert_line();
            if (rc != 0) return rc;
            refresh_line();
        }
        l.deliveries.set(l.deliveries.value() + Decimal(1));
        b_.deliveries_count.set(b_.deliveries_count.value() + Decimal(1));
        line_row().deliveries = l.deliveries;
        add_totals(l.ordered.value());
        Num<10> zero;
        Text<5> currency_param = default_currency();
        return erp::call(kDeliveryInsert, b_.order_type, b_.order_number, l.line, l.installment, l.expected_date,
                         l.contract_date, l.ordered, l.requisition, l.req_number, l.need_date,
                         l.requisition_issued, l.requisition_effective, l.req_requested, l.req_ordered, l.project,
                         zero, l.item, l.deliveries, l.req_installments, l.commodity, l.application, l.requester,
                         l.unit_value, l.factor, l.currency, currency_param, b_.buyer, b_.issue_date, l.base_date,
                         b_.supplier_type, b_.supplier, b_.inst_mode, session_->company, session_->unit,
                         session_->database_type, env_, conn_);
    }

    int change_delivery() {
        Purp0008Line& l = L();
        add_totals(l.ordered.value() - l.ordered_ant.value());
        Text<5> currency_param = default_currency();
        return erp::call(kDeliveryUpdate, b_.order_type, b_.order_number, l.line, l.installment, l.need_date,
                         l.date_4, l.expected_date, l.contract_date, l.contract_date_ant, l.ordered, l.ordered_ant,
                         l.accepted, b_.issue_date, b_.buyer, b_.supplier_type, b_.supplier, l.requester,
                         l.commodity, l.application, l.unit_value, l.factor, l.currency, currency_param,
                         session_->user_id, session_->company, session_->unit, session_->database_type, env_,
                         conn_);
    }

    int remove_delivery() {
        Purp0008Line& l = L();
        l.deliveries.set(l.deliveries.value() - Decimal(1));
        b_.deliveries_count.set(b_.deliveries_count.value() - Decimal(1));
        line_row().deliveries = l.deliveries;
        add_totals(-l.ordered_ant.value());
        Text<1> three("3");
        Text<5> currency_param = default_currency();
        return erp::call(kDeliveryRemoval, three, b_.order_type, b_.order_number, l.line, l.installment,
                         l.deliveries, b_.issue_date, b_.buyer, b_.supplier_type, b_.supplier, l.requester,
                         l.commodity, l.application, l.ordered_ant, l.contract_date_ant, l.unit_value, l.factor,
                         l.currency, currency_param, session_->company, session_->unit, session_->database_type,
                         env_, conn_);
    }

    // The saved delivery into its row; an instalment fully ordered leaves
    // the open list.
    void refresh_delivery(char mode) {
        Purp0008Line& l = L();
        Purp0008DeliveryRow& r = delivery_row();
        if (mode == 'E') {
            const Num<2> row = r.row;
            r = Purp0008DeliveryRow{};
            r.row = row;
            select_delivery();
        } else if (mode == 'A') {
            r.need_date = l.need_date;
            r.contract_date = l.contract_date;
            r.expected_date = l.expected_date;
            r.date_4 = l.date_4;
            r.ordered = l.ordered;
            r.project = l.project;
            r.req_installment = l.req_installment;
            r.in_use.set("X");
            select_delivery();
        } else {
            r.need_date = l.need_date;
            r.contract_date = l.contract_date;
            r.expected_date = l.expected_date;
            r.ordered = l.ordered;
            r.project = l.project;
            r.req_installment = l.req_number;
            r.in_use.set("X");
            if (has_requisition() && in_rows(number(l.req_index))) taken_from_instalment();
            select_delivery();
        }
        b_.deliveries_last.clear();
        for (int n = 99; n >= 1; --n)
            if (b_.deliveries_table[n - 1].in_use == "X") {
                b_.deliveries_last.set(Decimal(n));
                break;
            }
    }

    void taken_from_instalment() {
        Purp0008Line& l = L();
        Purp0008InstalmentRow& i = instalment_row();
        if (l.req_requested.value() > l.req_ordered.value()) {
            i.ordered = l.req_ordered;
            i.open.set(l.req_requested.value() - l.req_ordered.value());
            return;
        }
        const long long count = number(b_.req_inst_count);
        for (long long n = number(l.req_index); n < count && n <= 99; ++n)
            b_.req_inst_table[n - 1] = b_.req_inst_table[n];
        if (in_rows(count)) b_.req_inst_table[count - 1] = Purp0008InstalmentRow{};
        if (count > 0) b_.req_inst_count.set(Decimal(count - 1));
        l.req_index.set(Decimal(1));
    }

    // ---- releases
    void release_all() { release_tables({"SUPARCCD", "SUPAOCCD"}); }
    void release_orders() {
        release_tables({"SUPAOCCD"});
        forget_hold();
    }
    void release_requisitions() { release_tables({"SUPARCCD"}); }

    // ---- what the screen holds
    std::string order_key() const {
        return std::string(b_.order_type.view()) + std::string(b_.order_number.view());
    }
    void hold(char mode) {
        held_mode_ = mode;
        held_key_ = order_key();
    }
    void forget_hold() {
        held_mode_ = ' ';
        held_key_.clear();
        delete_checked_.clear();
        text_changed_.clear();
        refused_.clear();
    }
    // The held order's current line: a row 01-99 of the grid.
    std::string line_key() const { return order_key() + std::string(b_.line.line.view()); }
    bool line_in_grid() const {
        const long long n = b_.line.line.value().to_int64();
        return n >= 1 && n <= 99;
    }
    bool holds(char mode) const { return held_mode_ == mode && held_key_ == order_key(); }

    // Digits of a settings record or a date into a digits field.
    template <class F>
    static void digits_into(F& field, std::string_view digits) {
        text_store(field.bytes(), digits);
    }

    static std::string latin1(std::string_view utf8) { return utf8_to_latin1(utf8); }

    B b_;
    Text<21> server_date_;                 // SERVER-DATE-TIME
    Text<33> purchasing_params_;           // PURCHASING-PARAMETERS
    Text<247> company_params_;             // COMPANY-PARAMETERS
    Text<kOrderTextWidth> text_;           // OBS-TEXTO
    Num<2> text_line_;                     // the line key of the order's own text, "00"
    // SUPPLIER-DATA
    Text<2> partner_status_, supplier_expediter_;
    Num<5> s_representative_, s_number_;
    Text<40> s_street_;
    Text<10> s_complement_;
    Text<30> s_district_, s_city_;
    Num<8> s_postal_;
    Text<2> s_state_, s_country_;
    // SUPPLIER-TERMS
    Text<2> terms_term_, terms_code_;
    Text<3> terms_transport_;
    Num<5> terms_carrier_;
    Num<8> terms_date_;

    char held_mode_ = ' ';        // 'A' the order loaded, 'I' a new one accepted
    std::string held_key_;        // type and number it holds
    std::string delete_checked_;  // the order "EXCLUSAO" passed for
    std::string text_changed_;    // the order whose text the window changed
    std::map<std::string, int> refused_;  // header fields whose last check refused, and the code
    std::string line_ready_;          // the line whose requisition or item step passed
    std::string instalment_checked_;  // the new delivery and instalment "PARCELA-RC" passed
    std::string quantity_checked_;    // the delivery and quantity "QTD-ENC-OC" passed
    std::string removal_checked_;     // the delivery "PARCELA-OC" let go

    Text<1> allows_order_;            // ALLOWS-ORDER
    // The quotation's answer (CHK00050 "1"), work fields of the line steps.
    Num<10, 2> q_price_;
    Num<3> q_lead_;
    Text<50> q_supplier_item_;
    Num<8, 3> q_quantity_, q_quantity_2_;
    Text<5> q_currency_;
    Text<2> q_condition_, q_code_1_, q_code_2_;
    Text<20> q_short_name_, q_condition_text_;
    Num<8> q_date_2_;

public:
    static constexpr auto events = frame::events<PURP0008>({
        {'C', "SOBRE", &PURP0008::about},
        {'C', "WIN-LKPW0098", &PURP0008::lookup},
        {'C', "WIN-LKPW0113", &PURP0008::lookup},
        {'C', "WIN-LKPW0005", &PURP0008::lookup},
        {'C', "WIN-LKPW0103", &PURP0008::lookup},
        {'C', "WIN-LKPW0092", &PURP0008::lookup},
        {'C', "WIN-LKPW0050", &PURP0008::lookup},
        {'C', "WIN-LKPW0089", &PURP0008::lookup},
        {'C', "WIN-LKPW0102", &PURP0008::lookup},
        {'C', "WIN-LKPW0142", &PURP0008::lookup},
        {'C', "WIN-LKPW0144", &PURP0008::lookup},
        {'C', "WIN-LKPW0145", &PURP0008::lookup},
        {'C', "WIN-LKPW0150", &PURP0008::lookup},
        {'C', "WIN-LKPW0152", &PURP0008::lookup},
        {'C', "WIN-LKPW0155", &PURP0008::lookup},
        {'C', "WIN-LKPW0163", &PURP0008::lookup},
        {'C', "NUMERO-OCS", &PURP0008::order_number},
        {'C', "IMPRIMIR-OC", &PURP0008::how_to_print},
        {'C', "DATA-EMI-OC", &PURP0008::field<&PURP0008::issue_date>},
        {'C', "COMPRADOR-OC", &PURP0008::field<&PURP0008::buyer>},
        {'C', "COD-EMPRESA", &PURP0008::field<&PURP0008::supplier>},
        {'C', "DILIGENCIADOR", &PURP0008::field<&PURP0008::expediter>},
        {'C', "COND-PGTO-OC", &PURP0008::field<&PURP0008::term_list>},
        {'C', "LOCAL-ENT-OC", &PURP0008::field<&PURP0008::delivery_place_list>},
        {'C', "LOCAL-COB-OC", &PURP0008::field<&PURP0008::collection_place_list>},
        {'C', "LOCAL-FAT-OC", &PURP0008::field<&PURP0008::billing_place_list>},
        {'C', "COND-TRANSP", &PURP0008::field<&PURP0008::transport_list>},
        {'C', "COD-TRANSP", &PURP0008::field<&PURP0008::carrier>},
        {'C', "EXCLUSAO", &PURP0008::delete_check},
        {'C', "WIN1-PURP0008", &PURP0008::order_text},
        {'C', "WIN2-PURP0008", &PURP0008::line_window},
        {'C', "LINHA-OC", &PURP0008::select_line},
        {'C', "NUMERO-RC", &PURP0008::requisition},
        {'C', "NUMERO-RC1", &PURP0008::requisition_revision},
        {'C', "CODIGO-ITEM", &PURP0008::item},
        {'C', "BLOQUEIO-RC", &PURP0008::requisition_lock},
        {'C', "APLICACAO", &PURP0008::application},
        {'C', "REQUISITANTE", &PURP0008::requester},
        {'C', "UM-COMPRA", &PURP0008::purchase_unit},
        {'C', "FATOR-CONV", &PURP0008::factor},
        {'C', "REFERENCIA", &PURP0008::reference},
        {'C', "DATA-BASE-OC", &PURP0008::base_date},
        {'C', "VALOR-UNIT-OC", &PURP0008::unit_value},
        {'C', "MOEDA-COMPRA", &PURP0008::currency},
        {'C', "COD-ITEM-COT", &PURP0008::supplier_code},
        {'C', "UM-COMPRA1", &PURP0008::unit_warning},
        {'C', "VALOR-TOTAL-OC", &PURP0008::total_value},
        {'C', "WIN-PURP0014", &PURP0008::cancel_screen},
        {'C', "WIN-PURP0015", &PURP0008::events_screen},
        {'C', "WIN3-PURP0008", &PURP0008::delivery_window},
        {'C', "PARCELA-OC1", &PURP0008::select_delivery},
        {'C', "PARCELA-RC1", &PURP0008::select_instalment},
        {'C', "MONTA-OC-RC", &PURP0008::build_delivery},
        {'C', "PARCELA-OC", &PURP0008::delivery_delete_check},
        {'C', "PARCELA-RC", &PURP0008::instalment_check},
        {'C', "DATA-CONT-OC", &PURP0008::contract_date},
        {'C', "DATA-PREV-OC", &PURP0008::expected_date},
        {'C', "DATA-NEC-OC", &PURP0008::need_date},
        {'C', "QTD-ENC-OC", &PURP0008::ordered_quantity},
        {'C', "WIN4-PURP0008", &PURP0008::line_text},
        {'R', "WIN-PURP0008", &PURP0008::header_lists},
        {'R', "WIN2-PURP0008", &PURP0008::line_lists},
        {'P', "WIN-PURP0008", &PURP0008::save_header},
        {'P', "WIN1-PURP0008", &PURP0008::save_order_text},
        {'P', "WIN2-PURP0008", &PURP0008::save_line},
        {'P', "WIN3-PURP0008", &PURP0008::save_delivery},
        {'P', "WIN4-PURP0008", &PURP0008::save_line_text},
        {'B', "PURP0008", &PURP0008::release_all},
        {'B', "SUPAOCCD", &PURP0008::release_orders},
        {'B', "SUPARCCD", &PURP0008::release_requisitions},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PURP0008, kPurp0008Spec, "PGMS\\PUR\\PURP0008.DLL");
}  // namespace purp0008_local
}  // namespace erp::pur
