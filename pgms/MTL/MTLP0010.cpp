// MTLP0010: the receiving screen of imported invoices. The user names a
// supplier, picks one of its invoices from the receiving interface, loads
// it (header, referenced keys, lines, lots, instalments) through the reader
// MTLV0010, checks and corrects it, and saves it as a receiving note.
//
// The save is one chain of events (header, references, lines, instalments,
// apportionment, e-mails, payables, "FINALIZA") and one transaction: the
// header step begins it, "FINALIZA" commits it. Any failure on the way
// rolls the whole note back, puts the block back as it was before the save
// (the invoice stays loaded and in the interface) and shows the message;
// any event that is not part of the chain rolls an open chain back first.
// The imported file moves from its "ESPERA" folder to the month folder
// beside it inside the chain, and back when the chain rolls back.
#include "pgms/MTL/MTLP0010.hpp"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pgms/MTL/entry_situations.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CBX.hpp"
#include "routines/CHK.hpp"
#include "routines/DEL.hpp"
#include "routines/INS.hpp"
#include "routines/MTL.hpp"
#include "routines/STDR.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::mtl {
namespace mtlp0010_local {
namespace {

inline constexpr std::string_view kDateTime = routines::STDR0033;
inline constexpr std::string_view kCompany = routines::CHK00144;
inline constexpr std::string_view kUser = routines::CHK00031;
inline constexpr std::string_view kRecord97 = routines::CHK00097;
inline constexpr std::string_view kRecord143 = routines::CHK00143;
inline constexpr std::string_view kRecord142 = routines::CHK00142;
inline constexpr std::string_view kRecord96 = routines::CHK00096;
inline constexpr std::string_view kRecord121 = routines::CHK00121;
inline constexpr std::string_view kRecord103 = routines::CHK00103;
inline constexpr std::string_view kPartnerTypes = routines::CBXP0019;
inline constexpr std::string_view kCnpjCheck = routines::STDR0003;
inline constexpr std::string_view kCpfCheck = routines::STDR0004;
inline constexpr std::string_view kPartner = routines::CHK00028;
inline constexpr std::string_view kSupplierTerms = routines::CHK00252;
inline constexpr std::string_view kNoteHeaders = routines::CHK00066;
inline constexpr std::string_view kPartnerFlag = routines::CHK00045;
inline constexpr std::string_view kLock = routines::CHK00250;
inline constexpr std::string_view kLockRelease = routines::DA019R01;
inline constexpr std::string_view kNumberCheck = routines::CHK00202;
inline constexpr std::string_view kNoteType = routines::CHK00232;
inline constexpr std::string_view kDelivery = routines::CHK00068;
inline constexpr std::string_view kSeries = routines::CHK00237;
inline constexpr std::string_view kFreight = routines::CHK00091;
inline constexpr std::string_view kDuplicateInvoice = routines::CHK00248;
inline constexpr std::string_view kNature = routines::CHK00239;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kDateRange = routines::STDR0006;
inline constexpr std::string_view kInvoiceHeaders = routines::CHK00155;
inline constexpr std::string_view kDocument = routines::CHK00186;
inline constexpr std::string_view kHeaderWriter = routines::DA048N03;
inline constexpr std::string_view kObservationWriter = routines::DA050N01;
inline constexpr std::string_view kAttachmentWriter = routines::DA047N01;
inline constexpr std::string_view kReferenceWriter = routines::DA052N01;
inline constexpr std::string_view kLineWriter = routines::DA049N03;
inline constexpr std::string_view kInstalmentWriter = routines::DA044N01;
inline constexpr std::string_view kNoteLines = routines::CHK00067;
inline constexpr std::string_view kPayables = routines::CHK00114;
inline constexpr std::string_view kInterfaceRemover = routines::DA066R01;
inline constexpr std::string_view kFilePath = routines::STDR0002;
inline constexpr std::string_view kSupplierItem = routines::CHK00050;
inline constexpr std::string_view kReturnItem = routines::CHK00260;
inline constexpr std::string_view kItemByCode = routines::CHK00043;
inline constexpr std::string_view kItem = routines::CHK00002;
inline constexpr std::string_view kOverDelivery = routines::CHK00016;
inline constexpr std::string_view kOrderHeader = routines::CHK00149;
inline constexpr std::string_view kSameSupplier = routines::CHK00150;
inline constexpr std::string_view kOrderLine = routines::CHK00115;
inline constexpr std::string_view kInstalment = routines::CHK00078;
inline constexpr std::string_view kExchangeRate = routines::CHK00042;
inline constexpr std::string_view kFiscalCode = routines::CHK00165;
inline constexpr std::string_view kApplication = routines::CHK00007;
inline constexpr std::string_view kItemFlags = routines::CHK00003;
inline constexpr std::string_view kItemTypeCheck = routines::CHK00018;
inline constexpr std::string_view kItemFlagsCheck = routines::CHK00019;
inline constexpr std::string_view kItemFiscal = routines::CHK00189;
inline constexpr std::string_view kDestination = routines::CHK00098;
inline constexpr std::string_view kClassification = routines::CHK00025;
inline constexpr std::string_view kTaxSituations = routines::CHK00171;
inline constexpr std::string_view kPisCofinsSituation = routines::CHK00137;
inline constexpr std::string_view kIpiSituation = routines::CHK00135;
inline constexpr std::string_view kItemBilling = routines::CHK00073;
inline constexpr std::string_view kOrigin = routines::CHK00092;
inline constexpr std::string_view kIcmsSituation = routines::CHK00090;
inline constexpr std::string_view kSimplifiedSituation = routines::CHK00166;
inline constexpr std::string_view kReturnLine = routines::CHK00229;
inline constexpr std::string_view kItemCheck = routines::CHK00212;

inline constexpr int kMsgInUse = 1;              // "Registro Sendo Utilizado por outro usuário"
inline constexpr int kMsgNotStored = 3;          // "Registro não cadastrado"
inline constexpr int kMsgBeforeToday = 23;       // "Data não pode ser maior que a data de hoje"
inline constexpr int kMsgBeforeToday106 = 106;   // "Data não pode ser menor que a Data de hoje"
inline constexpr int kMsgBeforeClosing = 147;    // "Data não pode ser menor que a do Fechamento de custos"
inline constexpr int kMsgZeroDocument = 184;     // "Valor do Documento não pode ser zero"
inline constexpr int kMsgNumberRequired = 210;   // "Número da Nota Fiscal é Obrigatório"
inline constexpr int kMsgBeforeIssue = 212;      // "Data de Entrada/Saída não pode ser menor que a de Emissão"
inline constexpr int kMsgDueDateTaken = 279;     // "Data de Vencimento já cadastrada"
inline constexpr int kMsgInstalmentsRequired = 880;  // "Tipo de Nota Fiscal exige Duplicata"
inline constexpr int kMsgNoRecords = 1142;       // "Não existem Registros para serem processados"
inline constexpr int kMsgInvoiceErrors = 1335;   // "Nota Fiscal possui Erros, não pode Efetivar"
inline constexpr int kMsgLineErrors = 1336;      // "Linha da Nota Fiscal possui Erros, não pode Efetivar"
inline constexpr int kMsgInstalmentErrors = 1337;  // "Duplicata da Nota Fiscal possui Erros, não pode Efetivar"
inline constexpr int kMsgFileNotMoved = 1507;    // "Erro ao trocar o Arquivo de Diretório"
inline constexpr int kMsgCleaning = 1598;        // "Registros sendo Otimizados, função Bloqueada"
inline constexpr int kMsgNoOrderForAll = 1657;   // "Não foi possível montar OCs para todos os itens recebidos"
inline constexpr int kMsgReferenceErrors = 2092; // "Nota Fiscal Referenciada possui Erros, não pode Efetivar"
inline constexpr int kMsgReferencesUnresolved = 2143;  // "Não foi possível montar todas as Notas referenciadas"
inline constexpr int kMsgOrderType = 150;        // "Tipo de Ordem de Compra Inválido"
inline constexpr int kMsgFiscalNeedsOrder = 312; // "Codificação Fiscal exige Ordem de Compra"
inline constexpr int kMsgPriceDiffers = 313;     // "Valor Difere do Valor Unitário da Ordem de Compra"
inline constexpr int kMsgZeroPrice = 314;        // "Valor Unitário não pode ser igual a zeros"
inline constexpr int kMsgZeroQuantity = 315;     // "Quantidade Recebida não pode ser igual a zeros"
inline constexpr int kMsgZeroGoods = 284;        // "Valor do Material não pode ser zeros"
inline constexpr int kMsgOrderInUse = 573;       // "Ordem de Compra Sendo Utilizada por outro usuário"
inline constexpr int kMsgFiscalInactive = 840;   // "Codificação Fiscal Inativa"
inline constexpr int kMsgLineKind = 1331;        // "Tipo de Linha da NRM inválido"
inline constexpr int kMsgItemDiffers = 1332;     // "Código do Item Informado difere do Código da OC"
inline constexpr int kMsgWithoutOrder = 1333;    // "Recebimento sendo feito sem Ordem de Compra"
inline constexpr int kMsgClassificationDiffers = 1334;  // "Código NBMSH Informado difere do Associado ao Item"
inline constexpr int kMsgBadQuotationDate = 1340;  // "Data de Cotação Inválida"
inline constexpr int kMsgOwnIssueOrder = 1654;   // "Nota Fiscal de Emissão Própria não pode possuir OC"
inline constexpr int kMsgAboveOrdered = 1658;    // "Quantidade Recebida não pode ser maior que a Encomendada"
inline constexpr int kMsgNoItemCode = 2129;      // "Não foi possível obter o código do item"
inline constexpr int kMsgNoCorresponding = 2130; // "Codificação Fiscal Correspondente não cadastrada"
inline constexpr int kMsgEntryGroup = 1177;      // "Codificação Fiscal inválida para operações de Entrada"
inline constexpr int kMsgInState = 1315;         // "Codificação Fiscal inválida p/ operações dentro do Estado"
inline constexpr int kMsgOtherState = 1316;      // "Codificação Fiscal inválida p/ operações fora do Estado"
inline constexpr int kMsgAbroad = 1317;          // "Codificação Fiscal inválida p/ operações fora do País"

using B = Mtlp0010Block;

// Digits moved into a number field of the same width.
template <class F>
void put_digits(F& field, std::string_view digits) {
    std::memcpy(field.data(), digits.data(), std::min(field.size(), digits.size()));
}
// DDMMYYYY from YYYYMMDD and back.
std::string day_first(std::string_view ymd) {
    return std::string(ymd.substr(6, 2)) + std::string(ymd.substr(4, 2)) + std::string(ymd.substr(0, 4));
}
std::string year_first(std::string_view dmy) {
    return std::string(dmy.substr(4, 4)) + std::string(dmy.substr(2, 2)) + std::string(dmy.substr(0, 2));
}
bool zero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }
bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }
std::string_view trimmed_view(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}
// A three-digit row number within 1..limit, else 0.
std::size_t row_number(std::string_view digits, std::size_t limit) {
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    std::size_t n = 0;
    for (char c : digits) n = n * 10 + static_cast<std::size_t>(c - '0');
    return n <= limit ? n : 0;
}
template <class F>
void put_row(F& field, std::size_t n) {
    // Zero-filled digits from the right; a row number is never wider than its field.
    for (std::size_t i = field.size(); i-- > 0; n /= 10) field.data()[i] = static_cast<char>('0' + n % 10);
}

// Where a piece of a window's key comes from.
enum class From : unsigned char { block, invoice_row, line_row, instalment_row, literal };

struct KeyPiece {
    From from = From::block;
    std::size_t offset = 0;   // block offset, or offset within the row
    std::size_t width = 0;    // 0: no piece
    std::size_t position = 0; // START-KEY-AREA position, from 1
    std::string_view literal{};
};

// One window starter: the event, the window, its START-MODE, the key
// pieces handed in and the key positions taken back into a block field.
struct Window {
    std::string_view event;
    std::string_view callee;
    char start_mode;
    std::array<KeyPiece, 3> in;
    std::size_t back_position = 0, back_width = 0, back_offset = 0;  // width 0: nothing back
};

#define AT(m) offsetof(B, m)
constexpr KeyPiece invoice_key{From::invoice_row, 0, 18, 1};
constexpr KeyPiece header_key{From::block, AT(interface_date), 18, 1};
constexpr KeyPiece lit(std::string_view text, std::size_t position) {
    return {From::literal, 0, text.size(), position, text};
}

constexpr Window kWindows[] = {
    {"WIN-LKPW0005", "LKPW0005", '3', {KeyPiece{From::block, AT(supplier_type), 32, 1}}, 1, 32, AT(supplier_type)},
    {"WIN-LKPW0122", "LKPW0122", '1', {invoice_key, lit("NF", 19), lit("000", 21)}},
    {"WIN-LKPW0023", "LKPW0023", '1', {invoice_key}},
    {"WIN-LKPW0123", "LKPW0123", '1', {invoice_key}},
    {"WIN-LKPW0162", "LKPW0162", ' ', {invoice_key}},
    {"WIN-LKPW0094", "LKPW0094", '1', {KeyPiece{From::block, AT(reference.note_number), 10, 1}}, 1, 10,
     AT(reference.note_number)},
    {"WIN-LKPW0100", "LKPW0100", '2', {KeyPiece{From::block, AT(reference.kind), 11, 1}}, 2, 10,
     AT(reference.note_number)},
    {"WIN-LKPW0081", "LKPW0081", '1', {KeyPiece{From::block, AT(invoice_type), 3, 1}}, 1, 3, AT(invoice_type)},
    {"WIN-LKPW0126", "LKPW0126", '1', {KeyPiece{From::block, AT(series), 3, 1}}, 1, 3, AT(series)},
    {"WIN-LKPW0105", "LKPW0105", '1', {KeyPiece{From::block, AT(nature), 8, 1}}, 1, 8, AT(nature)},
    {"WIN-LKPW0122RF", "LKPW0122", '1', {header_key, lit("RF", 19), lit("000", 21)}},
    {"WIN-LKPW0122LN", "LKPW0122", '1', {header_key, lit("LN", 19), KeyPiece{From::line_row, 0, 3, 21}}},
    {"WIN-LKPW0161", "LKPW0161", ' ', {header_key, KeyPiece{From::line_row, 0, 3, 19}}},
    {"WIN-LKPW0101", "LKPW0101", '2', {KeyPiece{From::block, AT(line.cfop), 4, 1}}, 1, 4, AT(line.cfop)},
    {"WIN-LKPW0017", "LKPW0017", '1', {KeyPiece{From::block, AT(line.ncm), 15, 1}}, 1, 15, AT(line.ncm)},
    {"WIN-LKPW0089", "LKPW0089", '1', {KeyPiece{From::block, AT(line.application), 15, 1}}, 1, 15,
     AT(line.application)},
    {"WIN-LKPW0138", "LKPW0138", '1', {KeyPiece{From::block, AT(billing.document), 5, 1}}, 1, 5,
     AT(billing.document)},
    {"WIN-LKPW0122DP", "LKPW0122", '1', {header_key, lit("DP", 19), KeyPiece{From::instalment_row, 0, 3, 21}}},
};
static_assert(std::size(kWindows) == 18);
#undef AT

// The reader's work tables the screen does not show.
struct ReaderWork {
    OrderItem orders[kOrderItems];
    LineLots lots[kInterfaceLines];
};

class MTLP0010 : public frame::AreaScreen<MTLP0010> {
public:
    MTLP0010() : AreaScreen(kMtlp0010Spec, b_.bytes()) {}

private:
    B b_;
    std::unique_ptr<ReaderWork> work_ = std::make_unique<ReaderWork>();
    Text<21> now_;
    // The company (CHK00144 "L") and the user (CHK00031 "7").
    Text<1> company_type_;
    Num<5> company_code_;
    Text<55> company_name_;
    Num<15> company_cnpj_;
    Num<11> company_cpf_;
    Text<1> company_flag_;
    Text<15> company_text15_;
    Text<2> company_state_, company_country_;
    Text<80> user_name_;
    Text<20> user_text20_;
    Text<8> user_text8_;
    Text<2> user_code_;
    Text<50> user_email_;
    Text<2> user_codes_[4];
    // The six records of the company and unit read at start.
    Text<99> record97_;
    Text<157> record143_;
    Text<124> record142_;
    Text<77> record96_;
    Text<247> record121_;
    Text<50> record103_;
    // Reader items kept in storage.
    Text<2000> fiscal_info_;
    Text<5000> complementary_info_;
    Text<1> price_match_, authorised_only_;
    Text<5> own_currency_;
    Num<3> days_after_, days_before_;
    Text<8> program_id_{kMtlp0010Spec.program_id};
    // What CHECK-SUPPLIER keeps for the line checks.
    Text<55> supplier_name_;
    Text<2> terms_code_;
    Text<3> terms_code3_;
    Num<5> terms_digits5_;
    Num<8> terms_date_;
    Num<10, 2> terms_amount1_, terms_amount2_;
    CommonArea window_area_;  // WINDOW-AREA
    // What the line checks read of the order, the item and the fiscal code.
    Text<1> order_supplier_type_, order_flag_;
    Num<5> order_supplier_;
    Num<15> order_cnpj_, order_cpf_;
    Text<15> order_application_;
    Text<16> order_item_;
    Text<2> order_code2_;
    Text<4> order_unit_, item_unit_, corresponding_;
    Num<8, 7> order_factor_;
    Text<5> order_currency_;
    Num<10, 2> order_price_;
    SNum<10, 2> order_adjustment_[2];
    Num<8> instalment_date_;
    Num<8, 3> ordered_, received_;
    Num<2, 2> tolerance_;
    Text<48> fiscal_flags_;
    Text<4> fiscal_group_;
    Text<1> order_status_;
    Num<3, 7> fiscal_pct_[5];
    // What the item reads return for the later steps: the item's type (its
    // read), a flag and a two-character code (its flags), its fiscal data
    // and the defaults proposed for the line.
    Text<2> item_type_, item_code2_;
    Text<1> item_flag_;
    Text<11> item_fiscal11_[4];
    Text<4> proposed_cfop_;
    Text<2> proposed_cst_[3];  // IPI, PIS, COFINS
    Text<15> proposed_application_;

    // The save chain: its transaction, the fields its steps change as they
    // were before the header step, and the file moved (undone on rollback).
    struct BeforeSave {
        Num<10> note_number;
        Text<100> attachment;
        Num<8> entry_date;
        Num<10> entry_time;
        Num<3> line_counter;
        Text<1> mode;
        Num<10> returned[kInterfaceLines];  // LINE-TABLE row positions 404-413
    };
    db::Transaction chain_;
    std::unique_ptr<BeforeSave> before_save_;
    MonthFolderMove moved_;
    std::string moved_from_;
    bool file_moved_ = false;
    bool file_warning_ = false;

    template <class... F>
    void routine(std::string_view path, F&... fields) {
        call(path, fields..., area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    template <class... F>
    int writer(std::string_view path, F&... fields) {
        return call(path, fields..., area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    void call_list(std::string_view path, std::vector<ArgView>& a, bool tail) {
        if (tail)
            for (ArgView v : {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
                a.push_back(v);
        Registry::instance().call(path, Args(a.data(), a.size()));
    }

    InvoiceListRow* current_invoice() {
        const std::size_t n = row_number(b_.current_invoice.view(), kInvoiceRows);
        return n ? &b_.invoices[n - 1] : nullptr;
    }
    InterfaceLine* current_line_row() {
        const std::size_t n = row_number(b_.current_line.view(), kInterfaceLines);
        return n ? &b_.lines[n - 1] : nullptr;
    }
    ReferencedKeyRow* current_reference() {
        const std::size_t n = row_number(b_.reference.current.view(), kReferencedKeys);
        return n ? &b_.references[n - 1] : nullptr;
    }
    InstalmentRow* current_instalment() {
        const std::size_t n = row_number(b_.current_instalment.view(), kInstalmentRows);
        return n ? &b_.instalments[n - 1] : nullptr;
    }

    // ---------------------------------------------------------------- start
    void reset() override {
        if (chain_.open()) chain_.rollback();
        before_save_.reset();
        file_moved_ = file_warning_ = false;
        b_ = B{};
        *work_ = ReaderWork{};
        company_type_.clear();
        company_code_.clear();
        company_name_.clear();
        company_cnpj_.clear();
        company_cpf_.clear();
        company_flag_.clear();
        company_text15_.clear();
        company_state_.clear();
        company_country_.clear();
        user_name_.clear();
        user_email_.clear();
        record97_.clear();
        record143_.clear();
        record142_.clear();
        record96_.clear();
        record121_.clear();
        record103_.clear();
        fiscal_info_.clear();
        complementary_info_.clear();
        price_match_.clear();
        authorised_only_.clear();
        own_currency_.clear();
        days_after_.clear();
        days_before_.clear();
        settings_.clear();
        settings_code_.clear();
        routine(kDateTime, now_);
    }

    void start() override {
        // The settings, or the first start's defaults; the spare switch
        // always starts at "0".
        if (read_settings()) {
            const std::string_view s = settings_.view();
            b_.search_kind.set(s.substr(1, 1));
            b_.settings_pos3.set(s.substr(2, 1));
            b_.reference_warning.set(s.substr(7, 1));
            b_.spare_switch.set(s.substr(8, 1));
            b_.cnpj_listing.set(s.substr(9, 1));
            b_.number_trimming.set(s.substr(10, 1));
            b_.item_lookup.set(s.substr(11, 1));
            b_.order_matching.set(s.substr(12, 1));
        } else {
            b_.search_kind.set("G");
            b_.settings_pos3.set("F");
            for (auto* sw : {&b_.cnpj_listing, &b_.number_trimming, &b_.reference_warning, &b_.item_lookup,
                             &b_.order_matching, &b_.spare_switch})
                sw->set("0");
        }
        b_.spare_switch.set("0");
        if (ok()) {
            Text<1> l("L");
            routine(kCompany, l, company_type_, company_code_, company_name_, company_cnpj_, company_cpf_,
                    company_flag_, company_text15_, company_state_, company_country_, result());
        }
        if (ok()) {
            Text<1> seven("7");
            call(kUser, seven, area_->user_id, user_name_, user_text20_, user_text8_, user_code_, user_email_,
                 user_codes_[0], user_codes_[1], user_codes_[2], user_codes_[3], result(), area_->database_type,
                 env_, conn_);
        }
        record(kRecord97, record97_);
        record(kRecord143, record143_);
        record(kRecord142, record142_);
        if (ok()) {
            Text<1> one("1");
            routine(kRecord96, one, record96_, result());
            put_digits(b_.cost_date, day_first(record96_.view().substr(6, 8)));
        }
        record(kRecord121, record121_);
        record(kRecord103, record103_);
        // What the reader call carries from the records.
        price_match_.set(record97_.view().substr(75, 1));
        authorised_only_.set(record97_.view().substr(86, 1));
        own_currency_.set(record96_.view().substr(46, 5));
        const std::string_view r121 = record121_.view();
        if (r121.substr(241, 6).find_first_not_of("0123456789") == std::string_view::npos) {
            put_digits(days_after_, r121.substr(241, 3));
            put_digits(days_before_, r121.substr(244, 3));
        }
        partner_types();
    }
    template <class R>
    void record(std::string_view path, R& rec) {
        if (!ok()) return;
        Text<1> one("1");
        routine(path, one, rec, result());
    }

    // The settings record at the end: the search kind, the partner type and
    // the six switches; the other positions as read.
    void save_settings() override {
        char* s = settings_.data();
        s[1] = b_.search_kind.data()[0];
        s[2] = b_.supplier_type.data()[0];
        s[7] = b_.reference_warning.data()[0];
        s[8] = b_.spare_switch.data()[0];
        s[9] = b_.cnpj_listing.data()[0];
        s[10] = b_.number_trimming.data()[0];
        s[11] = b_.item_lookup.data()[0];
        s[12] = b_.order_matching.data()[0];
        write_settings();
    }

    // A chain left open when the screen ends is rolled back before the end
    // step releases the locks.
    void end_step() override {
        roll_back_chain();
        ScreenProgram::end_step();
    }

    void on_options() override {
        call(frame::kOptions, b_.list_code, b_.second_code, b_.head.help_number, area_->user_id,
             area_->database_type);
        continue_screen();
    }

    // The partner-type list (R "WIN-MTLP0010", C "TIPO-EMPRESA", end of the
    // start).
    void partner_types() {
        if (!ok()) return;
        Text<14> key;
        call(kPartnerTypes, b_.list_code, b_.supplier_type, key, b_.chosen_row, b_.chosen_text, result(),
             area_->database_type, env_, conn_);
    }
    void partner_types_loaded() {
        wait_indicator(true);
        partner_types();
        wait_indicator(false);
    }

    // ---------------------------------------------------------------- reader
    // MTLV0010 with the 87 items, the operation being the event name.
    void read(std::string_view operation) {
        if (!ok()) return;
        b_.event.set(operation);
        std::vector<ArgView> a = {
            arg(b_.event), arg(b_.cnpj_listing), arg(b_.search_kind), arg(b_.supplier_type), arg(b_.supplier_code),
            arg(b_.supplier_cnpj), arg(b_.supplier_cpf), arg(b_.tax_id_kind), arg(b_.interface_date),
            arg(b_.interface_time), arg(b_.note_number), arg(b_.issuer_state), arg(b_.issuer_ie),
            arg(b_.issuer_iest), arg(b_.issuer_im), arg(b_.issuer_cnae), arg(b_.issuer_crt), arg(b_.model),
            arg(b_.latest_invoice_type), arg(b_.entry_date), arg(b_.entry_time), arg(b_.delivery_condition),
            arg(b_.protocol)};
        for (auto& w : b_.withheld) a.push_back(arg(w.base));
        for (auto& w : b_.withheld) a.push_back(arg(w.value));
        for (auto& e : b_.expenses) a.push_back(arg(e));
        for (ArgView v : {arg(b_.freight), arg(b_.insurance), arg(b_.invoice_total), arg(b_.goods_total)})
            a.push_back(v);
        for (auto& w : b_.withheld) a.push_back(arg(w.rate));
        for (ArgView v :
             {arg(b_.tpnf), arg(b_.iddest), arg(b_.finnfe), arg(b_.indfinal), arg(b_.modfrete), arg(b_.carrier_cnpj),
              arg(b_.carrier_cpf), arg(b_.carrier_state), arg(fiscal_info_), arg(complementary_info_),
              arg(b_.attachment), arg(b_.imported_by), arg(price_match_), arg(authorised_only_), arg(own_currency_),
              arg(b_.invoice_count), ArgView{reinterpret_cast<char*>(b_.invoices), sizeof b_.invoices},
              arg(b_.reference_count), ArgView{reinterpret_cast<char*>(b_.references), sizeof b_.references},
              arg(b_.line_count), ArgView{reinterpret_cast<char*>(b_.lines), sizeof b_.lines},
              ArgView{reinterpret_cast<char*>(work_->orders), sizeof work_->orders},
              ArgView{reinterpret_cast<char*>(work_->lots), sizeof work_->lots}, arg(b_.billing.total),
              arg(b_.instalment_count), ArgView{reinterpret_cast<char*>(b_.instalments), sizeof b_.instalments},
              arg(user_name_), arg(user_email_), arg(days_after_), arg(days_before_), arg(area_->user_id),
              arg(program_id_), arg(b_.mode), arg(b_.result), arg(area_->company), arg(area_->unit),
              arg(area_->database_type), env_, conn_})
            a.push_back(v);
        Registry::instance().call(kMtlv0010Path, Args(a.data(), a.size()));
    }

    // ---------------------------------------------------------------- supplier
    void supplier_by_code() {
        if (ok()) check_supplier();
    }
    void supplier_by_cnpj() {
        if (!ok()) return;
        Num<14> cnpj;
        put_digits(cnpj, b_.supplier_cnpj.view().substr(1));
        call(kCnpjCheck, cnpj, result());
        if (ok()) check_supplier();
    }
    void supplier_by_cpf() {
        if (!ok()) return;
        call(kCpfCheck, b_.supplier_cpf, result());
        if (ok()) check_supplier();
    }
    void check_supplier() {
        call(kPartner, b_.search_kind, b_.supplier_type, b_.supplier_code, b_.supplier_cnpj, b_.supplier_cpf,
             b_.tax_id_kind, supplier_name_, b_.short_name, b_.state_registration, b_.partner_code1,
             b_.supplier_state, b_.supplier_country, result(), area_->database_type, env_, conn_);
        if (ok()) {
            routine(kSupplierTerms, b_.supplier_type, b_.supplier_code, terms_code_, terms_code3_, b_.supplier_terms,
                    terms_digits5_, terms_date_, terms_amount1_, terms_amount2_, result());
            set_result(0);  // a supplier without purchasing terms leaves the note's own
        }
        if (ok()) {
            Text<3> series;
            Text<8> nature;
            note_headers('4', b_.note_number, b_.supplier_type, b_.supplier_code, b_.latest_invoice_type, series,
                         b_.invoice_number, nature, b_.access_key);
            if (!ok()) {
                set_result(0);
                b_.latest_invoice_type.clear();
            }
        }
    }
    void supplier_code_check() {
        if (!ok()) return;
        Text<1> one("1");
        call(kPartnerFlag, one, b_.code206, b_.partner_code1, result(), area_->database_type, env_, conn_);
    }
    // "LIMPEZA": refused while the interface manager cleans the interface.
    void cleaning_check() {
        Text<1> two("2"), m("M");
        Text<8> table("UTLWRECE");
        Text<80> key("LIMPEZA");
        routine(kLock, two, m, area_->user_id, program_id_, table, key, result());
        if (!ok()) set_result(kMsgCleaning);
    }

    // CHK00066 with a function code and the note fields it checks.
    template <class N, class T, class C, class I, class S, class U, class R, class K>
    void note_headers(char function, N& note, T& type, C& code, I& invoice_type, S& series, U& number, R& nature,
                      K& key) {
        Text<1> fn(std::string_view(&function, 1));
        Text<20> name;
        Text<2> state;
        Text<30> city;
        Num<15> cnpj;
        Num<11> cpf;
        Text<1> kind;
        Text<15> registration;
        Text<2> sintegra;
        Text<3> nfe_series;
        std::vector<ArgView> a = {arg(fn), arg(note), arg(type), arg(code), arg(invoice_type), arg(series),
                                  arg(number), arg(nature), arg(b_.entry_date), arg(b_.issue_date), arg(key),
                                  arg(b_.type_group)};
        for (auto& w : b_.withheld) a.push_back(arg(w.value));
        for (auto& e : b_.expenses) a.push_back(arg(e));
        for (ArgView v : {arg(b_.freight), arg(b_.insurance), arg(name), arg(state), arg(city), arg(cnpj), arg(cpf),
                          arg(kind), arg(registration), arg(sintegra), arg(nfe_series), arg(result())})
            a.push_back(v);
        call_list(kNoteHeaders, a, true);
    }

    // ---------------------------------------------------------------- invoices
    void list_invoices() {
        if (!ok()) return;
        b_.invoice_count.clear();
        for (auto& row : b_.invoices) row = InvoiceListRow{};
        read("GRUPO-NRM");
        if (ok() && zero(b_.invoice_count.view())) set_result(kMsgNoRecords);
        if (!ok()) return;
        b_.current_invoice.set(Decimal(1));
        show_invoice();
    }
    // MONTA-NRM: the current row into the header fields.
    void show_invoice() {
        const InvoiceListRow* row = current_invoice();
        if (!row) return;
        b_.interface_date = row->key_date;
        b_.interface_time = row->key_time;
        b_.invoice_type = row->invoice_type;
        b_.series = row->series;
        b_.invoice_number = row->number;
        b_.issue_date = row->issue_date;
        b_.nature = row->ntop;
        b_.access_key = row->access_key;
        b_.interface_status = row->status;
        if (b_.number_trimming.view() == "1") {
            const std::string_view n = b_.invoice_number.view();
            const std::size_t first = n.find_first_not_of("0 ");
            b_.invoice_number.set(first == std::string_view::npos ? std::string_view{} : n.substr(first));
        }
    }
    void nothing() {}
    void about_box() { about(); }
    // ALTERA-NRM: the corrected type, series and nature into the list; the
    // invoice is no longer marked "ER".
    void store_corrections() {
        InvoiceListRow* row = current_invoice();
        if (!row) return;
        row->invoice_type = b_.invoice_type;
        row->series = b_.series;
        row->ntop = b_.nature;
        row->status.clear();
        b_.interface_status.clear();
    }
    void confirm_invoice() {
        b_.warning0.clear();
        for (auto& w : b_.warnings) w.clear();
        const InvoiceListRow* row = current_invoice();
        if (!ok() || !row) return;
        if (row->mark.view() == "B") return set_result(kMsgInUse);
        if (b_.mode.view() == "I" && row->status.view() == "ER") header_errors();
    }
    // An invoice the interface manager marked "ER": the message names the
    // errors it logged for the header, so the clerk knows what to correct
    // ("Nota Fiscal possui Erros: TIPO DE NOTA FISCAL NÃO INFORMADO").
    void header_errors() {
        read("ERROS-NRM");
        set_result(0);
        std::string words;
        const std::string_view texts = fiscal_info_.view();
        for (std::size_t at = 0; at + 80 <= texts.size(); at += 80) {
            const std::string_view text = trimmed_view(texts.substr(at, 80));
            if (text.empty()) break;
            words += (words.empty() ? "" : "; ") + latin1_to_utf8(text);
        }
        fiscal_info_.clear();
        if (words.empty()) return set_result(kMsgInvoiceErrors);
        set_result(kMsgInvoiceErrors, "Nota Fiscal possui Erros: " + words);
    }
    // The loads: each clears its table, then asks the reader.
    void load_header() { read("REG-INTERFACE"); }
    void load_references() {
        if (!ok()) return;
        b_.references_loaded.set("S");
        b_.reference_count.clear();
        for (auto& r : b_.references) r = ReferencedKeyRow{};
        read("GRUPO-REFNFE");
    }
    void load_lines() {
        if (!ok()) return;
        b_.item_lookup_pending.set("S");
        b_.order_matching_pending.set("S");
        b_.line_count.clear();
        for (auto& l : b_.lines) l = InterfaceLine{};
        read("GRUPO-LINHA");
    }
    void load_lots() {
        if (!ok()) return;
        for (auto& l : work_->lots) l = LineLots{};
        read("GRUPO-LOTE");
    }
    void load_instalments() {
        if (!ok()) return;
        b_.billing.total.clear();
        b_.instalment_count.clear();
        for (auto& i : b_.instalments) i = InstalmentRow{};
        b_.billing.currency.set(record96_.view().substr(46, 5));
        read("GRUPO-DUPL");
    }
    // The received invoice leaves the list; the next one is shown.
    void drop_current_invoice() {
        const std::size_t n = row_number(b_.current_invoice.view(), kInvoiceRows);
        if (n == 0) return;
        for (std::size_t i = n; i < kInvoiceRows; ++i) b_.invoices[i - 1] = b_.invoices[i];
        b_.invoices[kInvoiceRows - 1] = InvoiceListRow{};
        const std::size_t count = row_number(b_.invoice_count.view(), kInvoiceRows);
        put_row(b_.invoice_count, count > 0 ? count - 1 : 0);
        const std::size_t left = count > 0 ? count - 1 : 0;
        if (n > left && left != 0) {
            put_row(b_.current_invoice, left);
            show_invoice();
        }
    }

    // ---------------------------------------------------------------- windows
    void open_window() {
        for (const Window& w : kWindows) {
            if (!event_is(w.event)) continue;
            // A window keyed by the current invoice, line or instalment
            // opens only when there is one.
            const char* rows[] = {nullptr, nullptr, nullptr};
            for (std::size_t i = 0; i < w.in.size(); ++i) {
                const KeyPiece& p = w.in[i];
                if (p.width == 0) continue;
                if (p.from == From::invoice_row) {
                    const InvoiceListRow* r = current_invoice();
                    if (!r) return;
                    rows[i] = reinterpret_cast<const char*>(r);
                } else if (p.from == From::line_row) {
                    const InterfaceLine* r = current_line_row();
                    if (!r) return;
                    rows[i] = reinterpret_cast<const char*>(r);
                } else if (p.from == From::instalment_row) {
                    const InstalmentRow* r = current_instalment();
                    if (!r) return;
                    rows[i] = reinterpret_cast<const char*>(r);
                }
            }
            open_program(
                w.callee, *area_, window_area_, false,
                [&] {
                    window_area_.start_mode.data()[0] = w.start_mode;
                    char* key = window_area_.start_key.data();
                    for (std::size_t i = 0; i < w.in.size(); ++i) {
                        const KeyPiece& p = w.in[i];
                        if (p.width == 0) continue;
                        const char* from = p.from == From::literal ? p.literal.data()
                                           : p.from == From::block ? b_.data() + p.offset
                                                                   : rows[i] + p.offset;
                        std::memcpy(key + p.position - 1, from, p.width);
                    }
                },
                [&] {
                    if (w.back_width)
                        std::memcpy(b_.data() + w.back_offset, window_area_.start_key.data() + w.back_position - 1,
                                    w.back_width);
                });
            return;
        }
    }

    // ---------------------------------------------------------------- header checks
    void header_checks() {
        b_.second_check.set(record97_.view().substr(85, 1));
        if (ok()) {
            Text<1> one("1");
            Text<3> nrm("NRM");
            routine(kNumberCheck, one, nrm, b_.note_number, result());
        }
        if (!ok()) return;
        routine(kDateTime, now_);
        put_digits(b_.work_date, day_first(now_.view().substr(0, 8)));
        b_.note_date = b_.work_date;
        b_.note_number.clear();
        b_.line_counter.clear();
        note_type();
        name_missing("TIPO DE NOTA FISCAL", b_.invoice_type.view(), false);
        if (ok()) delivery_condition();
        if (ok()) {
            Text<80> t80;
            Text<20> t20;
            Text<3> t3;
            Num<3> d3;
            Text<1> t1;
            call(kSeries, b_.series, t80, t20, t3, d3, t1, result(), area_->database_type, env_, conn_);
            name_missing("SÉRIE", b_.series.view(), true);
        }
        if (ok() && blank(b_.invoice_number.view())) set_result(kMsgNumberRequired);
        if (ok()) {
            b_.note_number.clear();
            note_headers('1', b_.note_number, b_.supplier_type, b_.supplier_code, b_.invoice_type, b_.series,
                         b_.invoice_number, b_.nature, b_.access_key);
        }
        if (ok()) {
            b_.note_number.clear();
            freight_check('7');
        }
        if (ok() && b_.second_check.view() == "S") {
            Text<1> one("1");
            routine(kDuplicateInvoice, one, b_.supplier_type, b_.supplier_code, b_.invoice_type, b_.series,
                    b_.invoice_number, b_.type_group, b_.note_number, result());
            if (!ok()) {
                set_result(0);
                b_.second_check.set("N");
            }
        }
        if (ok()) {
            Text<1> one("1"), m("M");
            Text<8> table("ADMANRMC");
            Text<80> key(std::string(b_.supplier_type.view()) + std::string(b_.supplier_code.view()) +
                         std::string(b_.invoice_type.view()) + std::string(b_.series.view()) +
                         std::string(b_.invoice_number.view()));
            routine(kLock, one, m, area_->user_id, program_id_, table, key, result());
        }
        if (ok()) nature_check();
        if (ok() && !blank(b_.access_key.view()))
            note_headers('2', b_.note_number, b_.supplier_type, b_.supplier_code, b_.invoice_type, b_.series,
                         b_.invoice_number, b_.nature, b_.access_key);
        if (ok() && !blank(b_.access_key.view())) freight_check('6');
        if (ok()) call(kDateCheck, b_.issue_date, result());
        if (ok()) call(kDateRange, b_.issue_date, b_.work_date, result());
        if (ok() && zero(b_.entry_date.view())) b_.entry_date = b_.work_date;
        if (ok()) call(kDateCheck, b_.entry_date, result());
        if (ok()) date_order(b_.issue_date, b_.entry_date, kMsgBeforeIssue);
        if (ok()) date_order(b_.cost_date, b_.entry_date, kMsgBeforeClosing);
        if (ok()) date_order(b_.entry_date, b_.work_date, kMsgBeforeToday);
    }
    void date_order(Num<8>& first, Num<8>& second, int message) {
        call(kDateRange, first, second, result());
        if (!ok()) set_result(message);
    }
    // "Registro não cadastrado" from a register check names the register
    // and the code, so the clerk knows what to register before trying
    // again ("SÉRIE 003 NÃO CADASTRADA").
    void name_missing(std::string_view what, std::string_view code, bool feminine) {
        if (result().view() != "00003") return;
        const std::string_view end = feminine ? "A" : "O";
        const std::string_view c = trimmed_view(code);
        if (c.empty()) set_result(kMsgNotStored, std::string(what) + " NÃO INFORMAD" + std::string(end));
        else set_result(kMsgNotStored, std::string(what) + " " + std::string(c) + " NÃO CADASTRAD" + std::string(end));
    }
    // CHK00232: the invoice type; a type whose purpose or model differ from
    // the invoice's is asked again with code "4" and the invoice's.
    void note_type() {
        Text<1> code("1");
        Text<80> description;
        Text<20> t20;
        Text<5> group;
        Text<1> required, purpose, issuer;
        Text<3> t3;
        Text<2> model;
        routine(kNoteType, code, b_.invoice_type, description, t20, group, required, t3, purpose, issuer, model,
                result());
        if (!ok() || purpose.view() != b_.finnfe.view() || model.view() != b_.model.view()) {
            set_result(0);
            code.set("4");
            purpose = b_.finnfe;
            model = b_.model;
            routine(kNoteType, code, b_.invoice_type, description, t20, group, required, t3, purpose, issuer, model,
                    result());
        }
        b_.type_group = group;
        b_.instalments_required = required;
        b_.issuer_flag = issuer;
    }
    // CHK00068: the supplier's delivery condition; asked again with code
    // "2" and the invoice's freight mode when its own differs.
    void delivery_condition() {
        b_.delivery_condition.set(b_.supplier_terms.view());
        Text<1> code("1");
        Text<80> description;
        Text<20> t20;
        Num<1> mode;
        Text<2> t2;
        routine(kDelivery, code, b_.delivery_condition, description, t20, mode, t2, result());
        if (!ok() || mode.view() != b_.modfrete.view()) {
            set_result(0);
            code.set("2");
            mode = b_.modfrete;
            routine(kDelivery, code, b_.delivery_condition, description, t20, mode, t2, result());
        }
    }
    void freight_check(char function) {
        Text<1> fn(std::string_view(&function, 1));
        Text<11> work11;
        Num<8> date;
        Text<4> work4;
        routine(kFreight, fn, b_.note_number, work11, b_.supplier_type, b_.supplier_code, b_.invoice_type, b_.series,
                b_.invoice_number, date, work4, b_.line.origin, b_.line.icms_situation, b_.line.cst_pis,
                b_.line.cst_cofins, b_.access_key, area_->user_id, result());
    }
    // CHK00239: a refused code such as 1102 is tried again as 1.102.
    void nature_check() {
        Text<55> description;
        Text<1> flag;
        call(kNature, b_.nature, description, flag, result(), area_->database_type, env_, conn_);
        if (ok() || b_.nature.view()[1] == '.') return;
        const std::string_view c = b_.nature.view();
        Text<8> rewritten(std::string(1, c[0]) + "." + std::string(c.substr(1, 2)) + std::string(1, c[3]));
        set_result(0);
        call(kNature, rewritten, description, flag, result(), area_->database_type, env_, conn_);
        if (ok()) b_.nature = rewritten;
    }
    void instalments_required() {
        if (ok() && b_.instalments_required.view() == "S" && zero(b_.billing.total.view()))
            set_result(kMsgInstalmentsRequired);
    }

    // ---------------------------------------------------------------- lines
    // The rows in use, up to the LINE-COUNT and 200.
    std::size_t lines_in_table() {
        return std::min<std::size_t>(row_number(b_.line_count.view().substr(1), kInterfaceLines), kInterfaceLines);
    }
    void order_warning() {
        if (!ok() || b_.order_matching.view() != "1") return;
        for (std::size_t i = 0; i < lines_in_table(); ++i) {
            const InterfaceLine& l = b_.lines[i];
            if (l.kind.view() == "I" && !blank(l.item.view()) && l.mark.view() == "X")
                return set_result(kMsgNoOrderForAll);
        }
    }
    // AVISO-DUPL: a due date already past is kept as the invoice gives it;
    // the clerk is told (message 106 in the message line) and nothing is
    // refused.
    void past_due_warning() {
        if (!ok()) return;
        routine(kDateTime, now_);
        Num<8> today;
        put_digits(today, day_first(now_.view().substr(0, 8)));
        for (InstalmentRow& r : b_.instalments) {
            if (r.in_use.view() != "X") continue;
            call(kDateRange, today, r.due_date, result());
            if (!ok()) return set_result(kMsgBeforeToday106);
        }
    }
    void line_with_errors() {
        if (!ok()) return;
        for (std::size_t i = 0; i < lines_in_table(); ++i) {
            if (b_.lines[i].status.view() == "ER") {
                put_row(b_.current_line, i + 1);
                return set_result(kMsgLineErrors);
            }
        }
    }
    // DESEDITA-NRMI: the current row into the edit area.
    void line_to_edit() {
        const InterfaceLine* r = current_line_row();
        if (!r) return;
        LineEdit& e = b_.line;
        e.line = r->line;
        e.sequence = r->row;
        e.kind = r->kind;
        e.order_type = r->order_type;
        e.order_number = r->order_number;
        e.order_line = r->order_line;
        e.order_instalment = r->order_instalment;
        e.item = r->item;
        e.supplier_item = r->quoted_item;
        e.code2 = r->spare_1;
        e.supplier_unit = r->unit;
        std::memcpy(e.item_quantity.data(), r->zeros_1.data(), 11);
        e.quote_date = r->quote_date;
        e.factor = r->factor;
        std::memcpy(e.quantity.data(), r->quantity.data(), 275);
        std::memcpy(e.check_flag.data(), r->n_flag.data(), 574);
    }
    // EDITA-NRMI: the edit area back into the row, but the line number,
    // row positions 404-413 and the status.
    void edit_to_line() {
        InterfaceLine* r = current_line_row();
        if (!r) return;
        const LineEdit& e = b_.line;
        r->row = e.sequence;
        r->kind = e.kind;
        r->item = e.item;
        r->quoted_item = e.supplier_item;
        r->spare_1 = e.code2;
        std::memcpy(r->zeros_1.data(), e.item_quantity.data(), 11);
        r->order_type = e.order_type;
        r->order_number = e.order_number;
        r->order_line = e.order_line;
        r->order_instalment = e.order_instalment;
        r->quote_date = e.quote_date;
        r->factor = e.factor;
        r->unit = e.supplier_unit;
        std::memcpy(r->quantity.data(), e.quantity.data(), 275);
        std::memcpy(r->n_flag.data(), e.check_flag.data(), 574);
    }
    // TELA-NRMI: the shown fields of the current row.
    void line_shown() {
        const InterfaceLine* r = current_line_row();
        if (!r) return;
        LineEdit& e = b_.line;
        e.line = r->line;
        e.sequence = r->row;
        e.kind = r->kind;
        e.order_type = r->order_type;
        e.order_number = r->order_number;
        e.order_line = r->order_line;
        e.order_instalment = r->order_instalment;
        e.item = r->item;
        e.supplier_item = r->quoted_item;
        e.quantity = r->quantity;
        e.unit_value = r->unit_value;
        // The line's value too, so the detail shows what the list shows.
        e.item_value = r->item_value;
        e.cfop.set(r->spare_2.view());
        e.ncm = r->ncm;
        e.application = r->spare_3;
    }
    // ALTERA-NRMI: fiscal code, classification and application code into
    // the row, whose error status goes.
    void line_corrected() {
        InterfaceLine* r = current_line_row();
        if (!r) return;
        r->spare_2.set(b_.line.cfop.view());
        r->ncm = b_.line.ncm;
        r->spare_3 = b_.line.application;
        r->status.clear();
    }

    // GUARDA-NRMI: a fiscal code, classification or application code typed
    // in the edit area of the current row is kept in the row before the
    // row is shown again, as ALTERA-NRMI would keep it: a typed value is
    // never dropped.
    void keep_typed_line() {
        const InterfaceLine* r = current_line_row();
        if (!r || b_.line.sequence.view() != r->row.view()) return;
        const LineEdit& e = b_.line;
        if (e.cfop.view() != r->spare_2.view() || e.ncm.view() != r->ncm.view() ||
            e.application.view() != r->spare_3.view())
            line_corrected();
    }

    // VERIFICA-ITEM: the company's item code of every marked line, once per
    // lines load, for invoices the supplier issued.
    void item_lookup() {
        if (!ok() || b_.item_lookup.view() != "1" || b_.item_lookup_pending.view() != "S" || b_.tpnf.view() != "S")
            return;
        wait_indicator(true);
        for (std::size_t i = 0; i < lines_in_table() && ok(); ++i) {
            InterfaceLine& r = b_.lines[i];
            if (r.mark.view() != "X") continue;
            b_.line.item = r.item;
            b_.line.supplier_item = r.quoted_item;
            item_of_line();
            if (ok()) r.item = b_.line.item;
            else put_row(b_.current_line, i + 1);
        }
        wait_indicator(false);
        if (ok()) b_.item_lookup_pending.set("N");
    }
    void item_of_line() {
        LineEdit& e = b_.line;
        if (b_.finnfe.view() != "4") {
            Text<1> five("5");
            Num<8> d8a, d8b;
            Num<10, 2> amount;
            Num<3> d3;
            Num<8, 3> q1, q2;
            Text<5> t5;
            Text<2> t2a, t2b, t2c;
            Text<20> t20a, t20b;
            std::vector<ArgView> a = {arg(five), arg(e.item), arg(b_.supplier_type), arg(b_.supplier_code), arg(d8a),
                                      arg(amount), arg(d3), arg(e.supplier_item), arg(q1), arg(t5), arg(t2a),
                                      arg(t20a), arg(t2b), arg(t2c), arg(t20b), arg(q2), arg(d8b), arg(result())};
            call_list(kSupplierItem, a, true);
            return;
        }
        Text<1> two("2");
        Text<4> t4a, t4b;
        Text<15> t15;
        Num<11> n11a, n11b;
        Text<16> t16;
        routine(kReturnItem, two, b_.supplier_type, b_.supplier_code, e.item, e.supplier_item, t4a, t15, n11a, n11b,
                t16, t4b, result());
        if (ok()) return;
        set_result(0);
        Text<1> three("3");
        Num<10> n10;
        Text<16> first16(e.supplier_item.view().substr(0, 16)), second16 = first16;
        Text<55> t55;
        Text<1> t1a, t1b;
        Text<13> t13;
        Text<12> t12a, t12b;
        Text<11> t11a, t11b;
        routine(kItemByCode, three, e.item, n10, first16, second16, t55, t1a, t1b, t13, t12a, t12b, t11a, t11b,
                result());
        if (ok()) return;
        set_result(0);
        e.item.set(e.supplier_item.view().substr(0, 16));
        Text<1> one("1");
        item_read(one);
        if (!ok()) set_result(kMsgNoItemCode);
    }
    // CHK00002 with a function code on the edited item.
    void item_read(Text<1>& code) {
        Text<2> t2a, t2b;
        Text<1> t1a, t1b;
        Num<8> d8;
        Text<15> t15;
        Num<8, 3> quantity;
        routine(kItem, code, b_.line.item, b_.line.work55, item_unit_, t2a, t2b, t1a, t1b, d8, t15, quantity,
                result());
        item_type_ = t2a;
        b_.line.description.set(b_.line.work55.view());
        if (code.view() == "4") b_.line.item_quantity = quantity;
    }
    // VERIFICA-OCS: the reader matches the lines with open purchase-order
    // instalments, once per lines load.
    void order_matching() {
        if (!ok() || b_.order_matching.view() != "1" || b_.order_matching_pending.view() != "S" ||
            b_.tpnf.view() != "S" || b_.finnfe.view() != "1")
            return;
        wait_indicator(true);
        read("VERIFICA-OCS");
        b_.order_matching_pending.set("N");
        wait_indicator(false);
    }

    // CRITICA-NRMI: the edited line's checks, in order; the first message
    // ends them.
    void line_checks() {
        LineEdit& e = b_.line;
        if (!ok()) return;
        const char kind = e.kind.view()[0];
        const bool order = kind == 'C';
        if (kind != 'I' && kind != 'C') return set_result(kMsgLineKind);
        if (!order) {
            e.order_type.clear();
            e.order_number.clear();
            e.order_line.clear();
            e.order_instalment.clear();
            b_.warnings[0].set(Decimal(kMsgWithoutOrder));
        } else {
            if (b_.issuer_flag.view() == "0") return set_result(kMsgOwnIssueOrder);
            const char t = e.order_type.view()[0];
            if (t != ' ' && t != 'C' && t != 'N' && t != 'I') return set_result(kMsgOrderType);
        }
        if (!order) {
            Text<1> one("1");
            call(kPartnerFlag, one, b_.code206, b_.partner_code1, result(), area_->database_type, env_, conn_);
        } else {
            order_header();
            if (!ok()) return;
            Text<1> one("1"), m("M");
            Text<8> table("SUPAOCCD");
            Text<80> key(std::string(e.order_type.view()) + std::string(e.order_number.view()));
            routine(kLock, one, m, area_->user_id, program_id_, table, key, result());
            if (!ok()) return set_result(kMsgOrderInUse);
            call(kSameSupplier, b_.supplier_type, b_.supplier_code, b_.supplier_cnpj, b_.supplier_cpf, b_.tax_id_kind,
                 order_supplier_type_, order_supplier_, order_cnpj_, order_cpf_, order_flag_, result(),
                 area_->database_type, env_, conn_);
            if (ok()) order_line();
        }
        if (!ok()) return;
        if (!order) {
            e.factor.set(Decimal(1));
        } else {
            e.code2 = order_code2_;
            e.factor = order_factor_;
            order_price_.set(order_price_.value() + order_adjustment_[0].value() + order_adjustment_[1].value());
            if (b_.item_lookup.view() == "0") e.item = order_item_;
        }
        {
            Text<1> four("4");
            item_read(four);
        }
        if (!ok()) return;
        item_flags(order);
        if (!ok()) return;
        tolerance_.clear();
        {
            Text<1> two("2");
            routine(kOverDelivery, two, e.item, tolerance_, result());
        }
        if (!ok()) return;
        if (order && e.item.view() != order_item_.view()) return set_result(kMsgItemDiffers);
        if (!order) {
            e.code2 = item_code2_;
            item_kind_checks();
            if (!ok()) return;
        }
        item_fiscal_checks();
        if (!ok()) return;
        propose_defaults();
        Decimal open_quantity;
        if (order) {
            instalment_quantities();
            if (!ok()) return;
            const Decimal factor = e.factor.value();
            const Decimal ordered = (ordered_.value() * factor).truncated(3);
            const Decimal received = (received_.value() * factor).truncated(3);
            open_quantity = ordered - received;
        }
        if (zero(e.quote_date.view())) e.quote_date = order ? instalment_date_ : b_.entry_date;
        call(kDateCheck, e.quote_date, result());
        if (!ok()) return set_result(kMsgBadQuotationDate);
        if (order && !blank(order_currency_.view()) && order_currency_.view() != own_currency_.view()) {
            Num<8> when;
            put_digits(when, year_first(e.order_type.view() == "I" ? e.quote_date.view() : instalment_date_.view()));
            Num<5, 4> rate;
            call(kExchangeRate, order_currency_, when, rate, area_->database_type, env_, conn_);
            order_price_.set((order_price_.value() * rate.value()).rounded(2));
        }
        {
            Text<1> one("1");
            Text<15> classification = e.ncm;
            classification_read(one, classification);
        }
        if (!ok()) return;
        fiscal_code();
        name_missing("CFOP", e.cfop.view(), false);
        if (!ok()) return;
        if (flag(2) == 'N') return set_result(kMsgFiscalInactive);
        if (flag(3) == 'S' && !order) return set_result(kMsgFiscalNeedsOrder);
        tax_situations();
        if (!ok()) return;
        if (flag(5) == 'S') {
            Text<1> three("3");
            Text<4> t4a, t4b, r[5];
            Text<1> t1a, t1b, t1c, t1d;
            Num<8> d8;
            Text<11> t11[10];
            Text<2> t2;
            Text<3> t3;
            Text<11> q[3];
            std::vector<ArgView> a = {arg(three), arg(e.item), arg(t4a), arg(t4b), arg(t1a)};
            for (auto& x : r) a.push_back(arg(x));
            a.push_back(arg(t1b));
            a.push_back(arg(d8));
            for (auto& x : t11) a.push_back(arg(x));
            for (ArgView v : {arg(t1c), arg(t2), arg(t1d), arg(t3)}) a.push_back(v);
            for (auto& x : q) a.push_back(arg(x));
            a.push_back(arg(result()));
            call_list(kItemBilling, a, true);
        }
        if (!ok()) return;
        entry_groups();
        if (!ok()) return;
        origin_and_situations();
        if (!ok()) return;
        if (flag(13) == 'S' && zero(e.gross_quantity.view()) && zero(e.quantity.view()))
            return set_result(kMsgZeroQuantity);
        if (order) {
            const Decimal limit = open_quantity + divide(open_quantity * tolerance_.value(), Decimal(100), 7);
            if (limit < e.quantity.value()) return set_result(kMsgAboveOrdered);
        }
        if (zero(e.unit_value.view())) return set_result(kMsgZeroPrice);
        if (order) {
            if (e.unit_value.value() != order_price_.value()) {
                if (price_match_.view() == "S") return set_result(kMsgPriceDiffers);
                b_.warnings[5].set(Decimal(kMsgPriceDiffers));
            }
            const Decimal order_value = (order_price_.value() * e.quantity.value()).truncated(2);
            if (e.item_value.value() != order_value) b_.warnings[6].set(Decimal(kMsgPriceDiffers));
        }
        if (flag(11) == 'S' && zero(e.item_value.view())) return set_result(kMsgZeroGoods);
        if (flag(5) == 'S' && flag(11) == 'S') {
            Text<1> two("2");
            Num<10, 2> v1, v2, v3;
            routine(kReturnLine, two, b_.note_number, b_.supplier_type, b_.supplier_code, e.sequence, e.item, v1, v2,
                    v3, e.quantity, result());
            if (!ok()) return;
        }
        e.check_flag.set("N");
        if (record103_.view()[32] == 'S' && flag(13) == 'S' && flag(5) == 'N' && e.flags[12].view() == "N") {
            routine(kItemCheck, e.item, result());
            if (ok()) e.check_flag.set("S");
            else set_result(0);
        }
        application_code(order);
        if (!ok()) return;
        recompute(0, 4, 18, 22, 31, 38, 3, 29);  // PIS
        recompute(1, 8, 19, 23, 32, 43, 4, 33);  // COFINS
    }
    char flag(std::size_t n) const { return fiscal_flags_.data()[n - 1]; }
    // CHK00003 "2": the item's flags; the two-character code goes in as the
    // order line left it and may come back replaced. A line without order
    // later checks the item's type (CHK00018) and flag (CHK00019) against
    // the note's header fields.
    void item_flags(bool order) {
        LineEdit& e = b_.line;
        Text<1> two("2"), t1b;
        Text<15> t15;
        Text<2> t2a, t2c, user_code;
        Text<3> t3;
        item_flag_.clear();
        if (order) item_code2_ = order_code2_;
        else item_code2_.clear();
        routine(kItemFlags, two, e.item, item_flag_, t15, t2a, t1b, t3, item_code2_, t2c, user_code, result());
    }
    void item_kind_checks() {
        Text<1> one("1"), two("2");
        call(kItemTypeCheck, one, b_.code205, item_type_, result(), area_->database_type, env_, conn_);
        if (!ok()) return;
        Text<1> blank1;
        call(kItemFlagsCheck, two, b_.code207, item_flag_, blank1, result(), area_->database_type, env_, conn_);
    }
    // CHK00025 with a function code: the classification goes in (13) and
    // comes back as the item's for function "3".
    void classification_read(Text<1>& code, Text<15>& classification) {
        Text<15> tax_class;
        Text<40> description;
        Num<2, 2> ipi, pis, cofins;
        Text<4> t4;
        Text<1> reduction, subst, t1, assessment;
        Text<2> t2;
        Num<7> d7;
        Text<3> t3;
        Num<2> d2;
        Num<4> d4;
        routine(kClassification, code, b_.line.item, tax_class, description, ipi, pis, cofins, t4, reduction, subst,
                t2, t1, classification, d7, t3, d2, d4, assessment, result());
    }
    // The item's fiscal data (CHK00189 "3"), its destination's
    // classification flag (CHK00098 "1", to row position 403), and a warning
    // when the line's classification differs from the item's (CHK00025
    // "3", whose refusal does not stop the checks).
    void item_fiscal_checks() {
        LineEdit& e = b_.line;
        Text<1> three("3"), t1;
        Num<2> d2;
        Text<15> t15;
        Num<8, 7> d87;
        Num<8> d8;
        Text<2> destination;
        for (auto& t : item_fiscal11_) t.clear();
        routine(kItemFiscal, three, e.item, d2, item_fiscal11_[0], item_fiscal11_[1], item_fiscal11_[2],
                item_fiscal11_[3], t15, destination, t1, d87, d8, result());
        if (!ok()) return;
        Text<1> one("1");
        Text<80> description;
        Text<20> t20;
        Text<1> t1b;
        routine(kDestination, one, destination, description, t20, t1b, e.flags[12], result());
        if (!ok()) return;
        Text<15> item_class = e.ncm;
        classification_read(three, item_class);
        set_result(0);
        if (!blank(e.ncm.view()) && e.ncm.view() != item_class.view())
            b_.warnings[1].set(Decimal(kMsgClassificationDiffers));
    }
    // CHK00067 "0": the line's proposed fiscal code, IPI, PIS and COFINS
    // situations and application code; its answer does not stop the checks.
    void propose_defaults() {
        LineEdit& e = b_.line;
        proposed_cfop_.clear();
        for (auto& t : proposed_cst_) t.clear();
        proposed_application_.clear();
        Text<1> zero_code("0");
        Text<1> flag78(record97_.view().substr(77, 1));
        Num<8, 3> r1;
        Num<8> r2;
        Num<2, 2> r3, r4;
        Text<10> r5;
        Text<55> description(e.work55.view());
        routine(kNoteLines, zero_code, b_.note_number, b_.supplier_type, b_.supplier_code, b_.supplier_cnpj,
                b_.supplier_cpf, b_.tax_id_kind, b_.issue_date, b_.entry_date, b_.type_group, e.sequence, e.kind,
                e.order_type, e.order_number, e.order_line, e.order_instalment, e.item, description, item_flag_,
                item_unit_, e.quantity, r1, r2, r3, r4, proposed_cfop_, proposed_cst_[0], proposed_cst_[1],
                proposed_cst_[2], proposed_application_, item_fiscal11_[1], flag78, r5, area_->user_id, result());
        set_result(0);
    }
    // The line's tax situations: CHK00171 (its answer does not stop the
    // checks) gives the code's situations, which an issued invoice takes
    // where no default was proposed; then each is checked.
    void tax_situations() {
        LineEdit& e = b_.line;
        Text<1> one("1");
        Num<3, 4> d34;
        Num<3, 2> d32;
        Text<2> pis = e.cst_pis, cofins = e.cst_cofins, ipi = e.cst_ipi, icms;
        Num<3> csosn, d3;
        Text<8> t8;
        Num<2> d2;
        Num<2, 7> st_rate;
        Num<3, 7> margin;
        Text<1> t1;
        Text<3> t3;
        routine(kTaxSituations, one, e.ncm, e.cfop, d34, d32, pis, cofins, ipi, icms, csosn, d3, t8, d2, st_rate,
                margin, t1, t3, result());
        set_result(0);
        if (b_.tpnf.view() == "S") {
            e.cst_ipi = blank(proposed_cst_[0].view()) ? ipi : proposed_cst_[0];
            e.cst_pis = blank(proposed_cst_[1].view()) ? pis : proposed_cst_[1];
            e.cst_cofins = blank(proposed_cst_[2].view()) ? cofins : proposed_cst_[2];
            // The supplier's exit is our entry: the note keeps the entry
            // situations.
            entry_ipi_situation(e.cst_ipi);
            entry_pis_cofins_situation(e.cst_pis);
            entry_pis_cofins_situation(e.cst_cofins);
        }
        Text<100> d100;
        Text<80> d80;
        Text<20> t20;
        call(kPisCofinsSituation, e.cst_pis, d100, t20, result(), area_->database_type, env_, conn_);
        if (ok()) call(kPisCofinsSituation, e.cst_cofins, d100, t20, result(), area_->database_type, env_, conn_);
        if (ok()) call(kIpiSituation, e.cst_ipi, d80, t20, result(), area_->database_type, env_, conn_);
    }
    // The origin of the goods, the ICMS situation and, when set, the
    // simplified regime's situation.
    void origin_and_situations() {
        LineEdit& e = b_.line;
        Text<80> d80;
        Text<100> d100;
        Text<20> t20;
        call(kOrigin, e.origin, d80, t20, result(), area_->database_type, env_, conn_);
        if (ok()) call(kIcmsSituation, e.icms_situation, d80, t20, result(), area_->database_type, env_, conn_);
        if (ok() && !zero(e.csosn.view())) {
            Text<1> one("1");
            call(kSimplifiedSituation, one, e.csosn, d100, t20, result(), area_->database_type, env_, conn_);
        }
    }
    // The fiscal code's group must be one of the company's three groups of
    // entries (CHK00143's record: in the state, from another state, from
    // abroad); with flag 10 "N" a group that does not fit where the
    // supplier is only warns.
    void entry_groups() {
        const std::string_view groups = record143_.view().substr(112, 12);
        const std::string_view in_state = groups.substr(0, 4), other_state = groups.substr(4, 4),
                               abroad = groups.substr(8, 4);
        const std::string_view group = fiscal_group_.view();
        if (group != in_state && group != other_state && group != abroad) return set_result(kMsgEntryGroup);
        if (flag(10) != 'N') return;
        const bool same_country = b_.supplier_country.view() == company_country_.view();
        if (b_.supplier_state.view() == company_state_.view() && group != in_state)
            b_.warnings[2].set(Decimal(kMsgInState));
        else if (same_country && b_.supplier_state.view() != company_state_.view() && group != other_state)
            b_.warnings[3].set(Decimal(kMsgOtherState));
        else if (!same_country && group != abroad)
            b_.warnings[4].set(Decimal(kMsgAbroad));
    }
    // A blank application code takes the order's, or for a return the
    // company's default (CHK00142's record), else the company's default;
    // CHK00007 then checks it.
    void application_code(bool order) {
        LineEdit& e = b_.line;
        if (blank(e.application.view())) {
            if (order && !blank(order_application_.view())) e.application = order_application_;
            else if (b_.finnfe.view() == "4" || blank(proposed_application_.view()))
                e.application.set(record142_.view().substr(40, 15));
            else e.application = proposed_application_;
        }
        Text<1> one("1");
        Text<55> description;
        routine(kApplication, one, e.application, description, order_status_, result());
    }
    // PIS or COFINS from the goods value and the fiscal code's flags, with
    // the company's rate (CHK00096's record, from `rate_at`).
    void recompute(int tax, std::size_t, std::size_t st_flag, std::size_t ipi_flag, std::size_t icms_flag,
                   std::size_t recompute_flag, std::size_t pct, std::size_t rate_at) {
        LineEdit& e = b_.line;
        const std::string_view digits = record96_.view().substr(rate_at, 4);
        if (flag(5) != 'N' || digits.find_first_not_of("0123456789") != std::string_view::npos || zero(digits))
            return;
        Num<2, 2> company_rate;
        put_digits(company_rate, digits);
        Num<10, 2>& base = e.taxes[tax];
        Num<10, 2>& value = e.taxes[7 + tax];
        Num<2, 2>& rate = e.rates[tax];
        if (flag(recompute_flag) != 'S') {
            base.clear();
            value.clear();
            rate.clear();
            return;
        }
        rate = company_rate;
        Decimal amount = e.item_value.value();
        if (flag(icms_flag) == 'N') amount = amount - e.taxes[10].value();
        if (flag(ipi_flag) == 'S') amount = amount + e.taxes[11].value();
        if (flag(st_flag) == 'S') amount = amount + e.taxes[9].value();
        base.set(divide(amount * fiscal_pct_[pct - 1].value(), Decimal(100), 2, Rounding::half_away_from_zero));
        value.set(divide(base.value() * rate.value(), Decimal(100), 2, Rounding::half_away_from_zero));
    }
    // CHK00149 "1": the order's header.
    void order_header() {
        LineEdit& e = b_.line;
        Text<1> one("1");
        Num<2> n2, n2b, n2c;
        Text<1> t1a, t1c;
        Num<5> n5;
        Text<2> t2a, t2b, t2c, t2d, t2e;
        Text<3> t3;
        Num<8> d8;
        Text<20> t20a, t20b;
        std::vector<ArgView> a = {arg(one), arg(e.order_type), arg(e.order_number), arg(n2), arg(order_supplier_type_),
                                  arg(order_supplier_), arg(t2a), arg(t2b), arg(t2c), arg(t2d), arg(t3), arg(t1a),
                                  arg(n5), arg(t2e), arg(d8), arg(n2b), arg(n2c), arg(order_cnpj_), arg(order_cpf_),
                                  arg(order_flag_), arg(t20a), arg(t20b), arg(authorised_only_),
                                  arg(order_application_), arg(result())};
        call_list(kOrderHeader, a, true);
    }
    // CHK00115 "4": the order line.
    void order_line() {
        LineEdit& e = b_.line;
        Text<1> four("4");
        Num<10> n10;
        Num<8> d8;
        Text<2> t2;
        Num<2> a2, b2;
        Num<2, 2> ipi_rate;
        Text<55> description;
        routine(kOrderLine, four, e.order_type, e.order_number, e.order_line, order_item_, n10, order_code2_,
                order_application_, order_unit_, order_factor_, order_currency_, order_price_, order_adjustment_[0],
                order_adjustment_[1], ipi_rate, d8, t2, a2, b2, order_status_, description, area_->user_id,
                program_id_, result());
    }
    // CHK00078 "4": the instalment's dates and quantities.
    void instalment_quantities() {
        LineEdit& e = b_.line;
        Text<1> four("4");
        Text<20> t20;
        Text<2> t2;
        Num<8> d1, d2;
        Num<8, 3> third, fourth;
        Text<2> t2b;
        routine(kInstalment, four, e.order_type, e.order_number, e.order_line, e.order_instalment, t20, t2,
                order_unit_, e.supplier_unit, e.factor, t2b, d1, d2, instalment_date_, ordered_, received_, third,
                fourth, result());
    }
    // The line's fiscal code settled and read (CHK00165 "1"): for an
    // invoice the supplier issued, its operation code in the company's
    // entry form (5 to 1, 6 to 2, 7 to 3) when no code is set.
    void fiscal_code() {
        LineEdit& e = b_.line;
        const bool issued = b_.tpnf.view() == "S";
        const bool was_blank = blank(e.cfop.view());
        if (issued && was_blank && b_.finnfe.view() != "4" && !blank(proposed_cfop_.view())) {
            e.cfop = proposed_cfop_;
            return fiscal_lookup();
        }
        if (was_blank) e.cfop = e.supplier_cfop;
        if (issued && was_blank) {
            fiscal_lookup();
            if (ok()) {
                e.cfop = corresponding_;
                fiscal_lookup();
                if (!ok()) set_result(kMsgNoCorresponding);
                return;
            }
            set_result(0);
            char& first = e.cfop.data()[0];
            if (first == '5') first = '1';
            else if (first == '6') first = '2';
            else if (first == '7') first = '3';
        }
        fiscal_lookup();
    }
    void fiscal_lookup() {
        Text<1> one("1");
        Text<55> description;
        Text<8> t8;
        Text<4> t4a, t4b;
        std::vector<ArgView> a = {arg(one), arg(b_.line.cfop), arg(description), arg(t8), arg(fiscal_group_),
                                  arg(corresponding_), arg(t4a), arg(t4b)};
        for (std::size_t k = 0; k < 48; ++k) a.push_back(ArgView{fiscal_flags_.data() + k, 1});
        for (auto& p : fiscal_pct_) a.push_back(arg(p));
        Text<8> t8b;
        a.push_back(arg(t8b));
        a.push_back(arg(result()));
        call_list(kFiscalCode, a, true);
        static constexpr int kToRow[12] = {4, 5, 6, 7, 8, 11, 13, 16, 25, 34, 39, 44};
        for (std::size_t k = 0; k < 12; ++k) b_.line.flags[k].data()[0] = flag(kToRow[k]);
    }

    // ---------------------------------------------------------------- references
    std::size_t references_in_table() {
        return std::min<std::size_t>(row_number(b_.reference_count.view(), kReferencedKeys), kReferencedKeys);
    }
    void reference_with_errors() {
        if (!ok()) return;
        for (std::size_t i = 0; i < references_in_table(); ++i) {
            if (b_.references[i].status.view() == "ER") {
                put_row(b_.reference.current, i + 1);
                return set_result(kMsgReferenceErrors);
            }
        }
    }
    void reference_to_edit() {
        const ReferencedKeyRow* r = current_reference();
        if (r) std::memcpy(b_.reference.access_key.data(), r, 77);
    }
    void edit_to_reference() {
        ReferencedKeyRow* r = current_reference();
        if (r) std::memcpy(reinterpret_cast<char*>(r), b_.reference.access_key.data(), 77);
    }
    void reference_corrected() {
        ReferencedKeyRow* r = current_reference();
        if (!r) return;
        r->kind = b_.reference.kind;
        r->number = b_.reference.note_number;
        r->status.clear();
    }
    void references_unresolved() {
        if (!ok() || b_.reference_warning.view() != "1") return;
        for (std::size_t i = 0; i < references_in_table(); ++i) {
            const ReferencedKeyRow& r = b_.references[i];
            if (r.mark.view() == "X" && (blank(r.kind.view()) || zero(r.number.view())))
                return set_result(kMsgReferencesUnresolved);
        }
    }
    // CRITICA-REF: the edited key resolved to the company's own invoice (a
    // return) or to a receiving note (a complementary or adjustment
    // invoice); an unresolved key is left for AVISO-REF.
    void reference_check() {
        ReferenceEdit& e = b_.reference;
        if (!ok() || b_.tpnf.view() != "S" || !zero(e.note_number.view())) return;
        const char purpose = b_.finnfe.view()[0];
        if (purpose == '4') {
            Text<1> eight("8"), t1a, t1b, t1c, t1d;
            Num<15> d15;
            Num<11> d11;
            Text<15> t15;
            Text<20> t20;
            Text<2> t2a, t2b;
            Num<8> d8;
            Text<10> t10;
            Num<10> d10;
            Text<12> t12;
            Num<10, 2> amount;
            Num<3> d3;
            std::vector<ArgView> a = {arg(eight), arg(e.kind), arg(e.note_number), arg(e.supplier_type),
                                      arg(e.supplier_code), arg(d15), arg(d11), arg(t1a), arg(t15), arg(t20),
                                      arg(t1b), arg(t1c), arg(t1d), arg(e.invoice_type), arg(e.series), arg(t2a),
                                      arg(e.access_key), arg(d8), arg(t10), arg(d10), arg(t12), arg(amount),
                                      arg(t2b), arg(d3), arg(b_.note_number), arg(result())};
            call_list(kInvoiceHeaders, a, true);
            if (ok()) {
                e.number.set(e.note_number.view());
            } else {
                set_result(0);
                e.note_number.clear();
                e.kind.clear();
            }
        } else if (purpose == '2' || purpose == '3') {
            Text<44> key = e.access_key;
            note_headers('0', e.note_number, e.supplier_type, e.supplier_code, e.invoice_type, e.series, e.number,
                         b_.nature, key);
            e.access_key = key;
            if (ok()) {
                e.kind.set("N");
            } else {
                set_result(0);
                e.note_number.clear();
                e.kind.clear();
            }
        }
    }

    // ---------------------------------------------------------------- instalments
    void instalment_with_errors() {
        if (!ok()) return;
        for (std::size_t i = 0; i < kInstalmentRows; ++i) {
            if (b_.instalments[i].status.view() == "ER") {
                put_row(b_.current_instalment, i + 1);
                return set_result(kMsgInstalmentErrors);
            }
        }
    }
    void instalment_to_edit() {
        const InstalmentRow* r = current_instalment();
        if (!r) return;
        b_.billing.due_date = r->due_date;
        b_.billing.document = r->document;
        b_.billing.value = r->amount;
        b_.billing.text48.clear();
    }
    void instalment_shown() {
        const InstalmentRow* r = current_instalment();
        if (!r) return;
        b_.billing.due_date = r->due_date;
        b_.billing.document = r->document;
    }
    void instalment_check() {
        // The header checks set the working date; an instalment corrected
        // before them is compared with today's date, never with a zero date
        // (which would refuse every due date).
        if (ok() && zero(b_.work_date.view())) {
            routine(kDateTime, now_);
            put_digits(b_.work_date, day_first(now_.view().substr(0, 8)));
        }
        if (ok()) call(kDateCheck, b_.billing.due_date, result());
        // A due date already past is kept as the invoice gives it: the clerk
        // is told, and the save goes on.
        if (ok()) {
            date_order(b_.work_date, b_.billing.due_date, kMsgBeforeToday106);
            if (!ok()) {
                set_result(0);
                message_box(kMsgBeforeToday106);
            }
        }
        if (ok()) {
            Text<1> one("1");
            Text<80> description;
            Text<20> t20;
            routine(kDocument, one, b_.billing.document, description, t20, result());
            name_missing("DOCUMENTO", b_.billing.document.view(), false);
        }
        if (ok() && zero(b_.billing.value.view())) set_result(kMsgZeroDocument);
    }
    void due_date_taken() {
        if (ok()) call(kDateCheck, b_.billing.due_date, result());
        if (!ok()) return;
        const std::size_t current = row_number(b_.current_instalment.view(), kInstalmentRows);
        for (std::size_t i = 0; i < kInstalmentRows; ++i) {
            const InstalmentRow& r = b_.instalments[i];
            if (i + 1 != current && r.in_use.view() == "X" && r.due_date.view() == b_.billing.due_date.view())
                return set_result(kMsgDueDateTaken);
        }
    }
    void edit_to_instalment() {
        InstalmentRow* r = current_instalment();
        if (!r) return;
        r->due_date = b_.billing.due_date;
        r->document = b_.billing.document;
        r->amount = b_.billing.value;
    }
    void instalment_corrected() {
        InstalmentRow* r = current_instalment();
        if (!r) return;
        r->due_date = b_.billing.due_date;
        r->document = b_.billing.document;
        r->status.clear();
    }

    // ---------------------------------------------------------------- save chain
    // Whether a step after the header may write: the chain is open, the
    // note numbered and no message left.
    bool chain_step() { return chain_.open() && !zero(b_.note_number.view()) && ok(); }

    // Whether the last writer kept the note whole: it answered 0, left no
    // message, and the database refused nothing.
    bool stands(int rc) {
        return rc == 0 && ok() && db::tx_state(context().conn) == db::TxState::Active;
    }

    // The chain ends unsaved: everything rolled back, the file back in
    // "ESPERA" and the fields the chain changed as they were, so the invoice
    // stays loaded as before the save.
    void roll_back_chain() {
        if (chain_.open()) chain_.rollback();
        undo_move();
        if (!before_save_) return;
        const BeforeSave& k = *before_save_;
        b_.note_number = k.note_number;
        b_.attachment = k.attachment;
        b_.entry_date = k.entry_date;
        b_.entry_time = k.entry_time;
        b_.line_counter = k.line_counter;
        b_.mode = k.mode;
        for (std::size_t i = 0; i < kInterfaceLines; ++i) b_.lines[i].zeros_3 = k.returned[i];
        before_save_.reset();
    }
    // The chain fails: rolled back, its loops ended and the message shown
    // (the writer's, else "Registro não cadastrado"), with the words given
    // when the cause is known.
    void abandon(int message, std::string_view words = {}) {
        if (message == 0 && !ok()) message = std::atoi(std::string(b_.result.view()).c_str());
        roll_back_chain();
        file_warning_ = false;
        b_.line_end.set("S");
        b_.instalment_end.set("S");
        if (!words.empty()) set_result(message != 0 ? message : kMsgNotStored, invoice_words() + " " + std::string(words));
        else set_result(message != 0 ? message : kMsgNotStored);
    }
    // The invoice on screen in messages (UTF-8): "NF NFE 001 0000000123".
    std::string invoice_words() {
        return "NF " + latin1_to_utf8(b_.invoice_type.trimmed()) + " " + latin1_to_utf8(b_.series.trimmed()) + " " +
               latin1_to_utf8(b_.invoice_number.trimmed());
    }
    // A save refused without words of its own names the invoice.
    std::string refusal_subject(char letter) override {
        if (letter != 'P') return {};
        return invoice_words() + " NÃO RECEBIDA";
    }
    bool check(int rc) {
        if (stands(rc)) return true;
        abandon(ok() ? kMsgNotStored : 0);
        return false;
    }

    // "WIN-MTLP0010": the header, its origin file and observations, and the
    // note's lock. Begins the chain.
    void save_header() {
        b_.markers.clear();
        roll_back_chain();
        if (!ok() || !current_invoice()) return;
        before_save_ = std::make_unique<BeforeSave>();
        before_save_->note_number = b_.note_number;
        before_save_->attachment = b_.attachment;
        before_save_->entry_date = b_.entry_date;
        before_save_->entry_time = b_.entry_time;
        before_save_->line_counter = b_.line_counter;
        before_save_->mode = b_.mode;
        for (std::size_t i = 0; i < kInterfaceLines; ++i) before_save_->returned[i] = b_.lines[i].zeros_3;
        file_moved_ = file_warning_ = false;
        if (!chain_.begin(context())) {
            before_save_.reset();
            return set_result(kMsgNotStored, invoice_words() + " NÃO RECEBIDA: SEM CONEXÃO COM O BANCO DE DADOS");
        }
        routine(kDateTime, now_);
        put_digits(b_.entry_date, day_first(now_.view().substr(0, 8)));
        put_digits(b_.entry_time, now_.view().substr(8, 10));
        std::memcpy(b_.line_counter.data(), b_.line_count.data() + 1, 3);
        b_.note_number.clear();
        std::vector<ArgView> a = {arg(b_.note_number), arg(area_->user_id), arg(b_.note_date), arg(b_.entry_date),
                                  arg(b_.entry_time), arg(b_.supplier_type), arg(b_.supplier_code),
                                  arg(b_.invoice_type), arg(b_.series), arg(b_.invoice_number), arg(b_.issue_date),
                                  arg(b_.nature), arg(b_.delivery_condition), arg(b_.access_key), arg(b_.protocol)};
        for (auto& w : b_.withheld) a.push_back(arg(w.base));
        for (auto& w : b_.withheld) a.push_back(arg(w.value));
        for (auto& e : b_.expenses) a.push_back(arg(e));
        a.push_back(arg(b_.freight));
        a.push_back(arg(b_.insurance));
        for (auto& w : b_.withheld) a.push_back(arg(w.rate));
        a.push_back(arg(b_.line_counter));
        a.push_back(arg(b_.goods_total));
        a.push_back(arg(b_.invoice_total));
        for (ArgView v : {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
            a.push_back(v);
        const int rc = Registry::instance().call(kHeaderWriter, Args(a.data(), a.size()));
        if (!check(rc)) return;
        if (zero(b_.note_number.view()))
            return abandon(kMsgNotStored, "NÃO RECEBIDA: A SÉRIE DAS NOTAS DE RECEBIMENTO NÃO DEU NÚMERO");
        if (!blank(b_.attachment.view()) && !origin_file()) return;
        if (!blank(complementary_info_.view()) &&
            !observation(Text<3>("000"), complementary_info_.view()))
            return;
        if (!blank(fiscal_info_.view()) && !observation(Text<3>("ZZZ"), fiscal_info_.view())) return;
        Text<1> one("1"), m("M");
        Text<8> table("ADMANRMC");
        Text<80> key(b_.note_number.view());
        routine(kLock, one, m, area_->user_id, program_id_, table, key, result());
        if (!ok()) abandon(0);
    }
    bool observation(Text<3> kind, std::string_view text) {
        Text<5445> lines(text);
        return check(writer(kObservationWriter, b_.note_number, kind, lines));
    }

    // The imported file into the month folder beside its "ESPERA" folder;
    // a move that cannot be made leaves it where it is, the attachment
    // names that place and the save goes on with a warning.
    bool origin_file() {
        const std::string stored(b_.attachment.trimmed());
        MonthFolderMove move = month_folder_move(stored, b_.note_date.view());
        bool moved = false;
        if (!move.target.empty() && !zero(b_.note_date.view()) && move.target.size() <= b_.attachment.size() &&
            !files::link_on_the_way(move.native_source) && !files::link_on_the_way(move.native_folder)) {
            Text<1> two("2"), three("3");
            Text<256> folder(move.folder), none, from(stored), to(move.target);
            Num<5> rc;
            call(kFilePath, two, folder, none, rc, area_->database_type, env_, conn_);
            if (!files::link_on_the_way(move.native_target)) {
                rc.clear();
                call(kFilePath, three, from, to, rc, area_->database_type, env_, conn_);
                moved = zero(rc.view());
            }
        }
        if (moved) {
            moved_ = move;
            moved_from_ = stored;
            file_moved_ = true;
            b_.attachment.set(move.target);
        } else {
            file_warning_ = true;
        }
        Text<55> description("ARQUIVO ORIGEM DA NRM");
        return check(writer(kAttachmentWriter, b_.note_number, b_.attachment, description));
    }
    void undo_move() {
        if (!file_moved_) return;
        file_moved_ = false;
        Text<1> three("3");
        Text<256> from(moved_.target), to(moved_from_);
        Num<5> rc;
        call(kFilePath, three, from, to, rc, area_->database_type, env_, conn_);
    }

    // "WIN2-MTLP0010": the referenced note in the reference edit area.
    void save_reference() {
        b_.markers.clear();
        if (!chain_step()) return;
        if (blank(b_.reference.kind.view()) || zero(b_.reference.note_number.view())) return;
        check(writer(kReferenceWriter, b_.note_number, b_.reference.kind, b_.reference.note_number));
    }
    // "WIN3-MTLP0010": the line in the edit area, with its observation.
    void save_line() {
        b_.markers.clear();
        if (!chain_step()) return;
        InterfaceLine* row = current_line_row();
        if (!row) return;
        LineEdit& e = b_.line;
        e.returned_number.clear();
        Text<2> code103(record103_.view().substr(40, 2));
        Text<1> flag97(record97_.view().substr(85, 1));
        std::vector<ArgView> a = {arg(b_.note_number), arg(b_.supplier_type), arg(b_.supplier_code),
                                  arg(b_.invoice_number), arg(b_.issue_date), arg(b_.entry_date),
                                  arg(b_.entry_time), arg(e.sequence), arg(e.kind), arg(e.order_type),
                                  arg(e.order_number), arg(e.order_line), arg(e.order_instalment), arg(e.cfop)};
        for (int f : {3, 2, 1, 0, 4, 10, 11, 8, 9, 7}) a.push_back(arg(e.flags[f]));
        for (ArgView v : {arg(e.origin), arg(e.icms_situation), arg(e.csosn), arg(e.cest), arg(e.ex_tipi), arg(e.ncm),
                          arg(e.cst_ipi), arg(e.cst_pis), arg(e.cst_cofins), arg(e.application), arg(e.description),
                          arg(e.item), arg(e.code2), arg(e.quantity), arg(e.gross_quantity), arg(e.factor),
                          arg(e.item_value), arg(e.quantity2), arg(e.item_quantity)})
            a.push_back(v);
        for (int t = 0; t < 6; ++t) a.push_back(arg(e.taxes[t]));
        for (int t = 7; t < 13; ++t) a.push_back(arg(e.taxes[t]));
        // Rates PIS, COFINS, substitution, ICMS, IPI, ISS.
        for (int t : {0, 1, 2, 5, 3, 4}) a.push_back(arg(e.rates[t]));
        // The line's own freight, insurance, other expenses and discount, as
        // the invoice gives them.
        for (ArgView v : {arg(e.quote_date), arg(e.returned_number), arg(e.check_flag), arg(code103),
                          arg(area_->user_id), arg(b_.type_group), arg(flag97), arg(company_state_), arg(result()),
                          arg(row->freight), arg(row->insurance), arg(row->other), arg(e.taxes[13]),
                          arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
            a.push_back(v);
        const int rc = Registry::instance().call(kLineWriter, Args(a.data(), a.size()));
        if (!check(rc)) return;
        std::memcpy(row->zeros_3.data(), e.returned_number.data(), 10);
        if (!blank(e.additional_info.view())) {
            Text<3> kind(e.sequence.view());
            observation(kind, e.additional_info.view());
        }
    }
    // "WIN4-MTLP0010": nothing to write.
    void save_nothing() { b_.markers.clear(); }
    // "WIN5-MTLP0010": the instalment in the edit area.
    void save_instalment() {
        b_.markers.clear();
        if (!chain_step() || !current_instalment()) return;
        InstalmentRow& r = *current_instalment();
        check(writer(kInstalmentWriter, b_.note_number, b_.billing.due_date, b_.billing.document,
                     b_.billing.currency, b_.billing.value, b_.billing.text48, r.bill_number, r.invoice_bill));
    }
    // "RATEIO-VALOR": the note's values over its lines (CHK00067 "5" and
    // "7"); either failing fails the note.
    void apportion() {
        if (!chain_step()) return;
        for (char function : {'5', '7'}) {
            if (!check(note_lines(function))) return;
        }
    }
    int note_lines(char function) {
        Text<1> fn(std::string_view(&function, 1));
        LineEdit& e = b_.line;
        Text<55> d55;
        Text<1> t1;
        Text<4> t4, proposed_cfop;
        Num<8, 3> q;
        Num<8> d8;
        Num<2, 2> r1, r2;
        Text<2> p_ipi, p_pis, p_cofins;
        Text<15> p_application;
        Text<11> t11;
        Text<1> flag78(record97_.view().substr(77, 1));
        Text<10> t10;
        std::vector<ArgView> a = {arg(fn), arg(b_.note_number), arg(b_.supplier_type), arg(b_.supplier_code),
                                  arg(b_.supplier_cnpj), arg(b_.supplier_cpf), arg(b_.tax_id_kind),
                                  arg(b_.entry_date), arg(b_.issue_date), arg(b_.type_group), arg(e.sequence),
                                  arg(e.kind), arg(e.order_type), arg(e.order_number), arg(e.order_line),
                                  arg(e.order_instalment), arg(e.item), arg(d55), arg(t1), arg(t4), arg(e.quantity),
                                  arg(q), arg(d8), arg(r1), arg(r2), arg(proposed_cfop), arg(p_ipi), arg(p_pis),
                                  arg(p_cofins), arg(p_application), arg(t11), arg(flag78), arg(t10),
                                  arg(area_->user_id), arg(result())};
        call_list(kNoteLines, a, true);
        return 0;
    }
    // "ENVIA-EMAIL": the reader queues the e-mails about the note.
    void send_mail() {
        if (!chain_step()) return;
        read("ENVIA-EMAIL");
        check(0);
    }
    // "CONTAS-PAGAR": the payables of the new note.
    void payables() {
        if (!chain_step()) return;
        b_.mode.set("I");
        check(writer(kPayables, b_.invoice_type, b_.series, b_.invoice_number, b_.note_number, b_.supplier_type,
                     b_.supplier_code, b_.mode, area_->user_id, result()));
    }
    // "FINALIZA": the invoice leaves the interface, the note is committed,
    // the invoice's lock goes and it leaves the list.
    void finish() {
        b_.markers.clear();
        if (!chain_step()) return;
        for (char op : {'1', '2', '3', '4', '5', '6'}) {
            Text<1> operation(std::string_view(&op, 1));
            if (!check(writer(kInterfaceRemover, operation, b_.interface_date, b_.interface_time,
                              b_.interface_sequence)))
                return;
        }
        if (!chain_.commit()) return abandon(kMsgNotStored, "NÃO RECEBIDA: O BANCO DE DADOS RECUSOU A GRAVAÇÃO");
        // What was saved, with the number the series handed out.
        const std::string saved = frame::saved_words(
            "NOTA DE RECEBIMENTO " + std::string(b_.note_number.view()) + " DA " + invoice_words(), 'I', "A");
        before_save_.reset();
        file_moved_ = false;
        release_interface();
        drop_current_invoice();
        say(saved);
        if (file_warning_) set_result(kMsgFileNotMoved);
        file_warning_ = false;
    }

    // ---------------------------------------------------------------- save loops
    // PROXIMA-NRMI: the next line in use after CURRENT-LINE into the edit
    // area; "S" in the line loop's end flag when there is none.
    void next_line() {
        std::size_t n = row_number(b_.current_line.view(), kInterfaceLines);
        b_.line_end.set("S");
        if (!ok()) return;
        for (std::size_t i = n; i < lines_in_table(); ++i) {
            if (b_.lines[i].mark.view() == "X") {
                put_row(b_.current_line, i + 1);
                line_to_edit();
                b_.line_end.set("N");
                return;
            }
        }
    }
    // PROXIMA-NRFA: the next instalment in use into the edit area.
    void next_instalment() {
        std::size_t n = row_number(b_.current_instalment.view(), kInstalmentRows);
        b_.instalment_end.set("S");
        if (!ok()) return;
        for (std::size_t i = n; i < kInstalmentRows; ++i) {
            if (b_.instalments[i].in_use.view() == "X") {
                put_row(b_.current_instalment, i + 1);
                instalment_to_edit();
                b_.instalment_end.set("N");
                return;
            }
        }
    }
    // PROXIMA-REF: the next resolved reference into the edit area.
    void next_reference() {
        std::size_t n = row_number(b_.reference.current.view(), kReferencedKeys);
        b_.line_end.set("S");
        if (!ok()) return;
        for (std::size_t i = n; i < references_in_table(); ++i) {
            if (b_.references[i].mark.view() == "X") {
                put_row(b_.reference.current, i + 1);
                reference_to_edit();
                b_.line_end.set("N");
                return;
            }
        }
    }

    // ---------------------------------------------------------------- lock releases
    void release(std::string_view op, std::string_view table, std::string_view key) {
        Text<1> operation(op);
        Text<8> name(table);
        Text<80> k(key);
        call(kLockRelease, operation, area_->user_id, program_id_, name, k, area_->database_type, env_, conn_);
    }
    void release_note_and_orders() {
        release("2", "ADMANRMC", "");
        release("2", "SUPAOCCD", "");
    }
    // The current invoice's lock, with the key the reader took it with:
    // the interface date year first, then the time.
    void release_interface() {
        if (!zero(b_.interface_date.view()))
            release("3", "UTLWRECE", year_first(b_.interface_date.view()) + std::string(b_.interface_time.view()));
        release_note_and_orders();
    }
    void release_all_interface() {
        release("2", "UTLWRECE", "");
        release_note_and_orders();
    }

    // Any event that is not part of the save chain rolls an open chain back
    // first.
    template <void (MTLP0010::*Step)()>
    void outside_chain() {
        if (chain_.open()) roll_back_chain();
        (this->*Step)();
    }

public:
#define G(step) &MTLP0010::outside_chain<&MTLP0010::step>
    static constexpr auto events = frame::events<MTLP0010>({
        {'R', "WIN-MTLP0010", G(partner_types_loaded)},
        {'C', "SOBRE", G(about_box)},
        {'C', "WIN-LKPW0005", G(open_window)},
        {'C', "WIN-LKPW0122", G(open_window)},
        {'C', "WIN-LKPW0023", G(open_window)},
        {'C', "WIN-LKPW0123", G(open_window)},
        {'C', "WIN-LKPW0162", G(open_window)},
        {'C', "WIN-LKPW0094", G(open_window)},
        {'C', "WIN-LKPW0100", G(open_window)},
        {'C', "WIN-LKPW0081", G(open_window)},
        {'C', "WIN-LKPW0126", G(open_window)},
        {'C', "WIN-LKPW0105", G(open_window)},
        {'C', "WIN-LKPW0122RF", G(open_window)},
        {'C', "WIN-LKPW0122LN", G(open_window)},
        {'C', "WIN-LKPW0161", G(open_window)},
        {'C', "WIN-LKPW0101", G(open_window)},
        {'C', "WIN-LKPW0017", G(open_window)},
        {'C', "WIN-LKPW0089", G(open_window)},
        {'C', "WIN-LKPW0138", G(open_window)},
        {'C', "WIN-LKPW0122DP", G(open_window)},
        {'C', "TIPO-EMPRESA", G(partner_types)},
        {'C', "COD-EMPRESA", G(supplier_by_code)},
        {'C', "CGC-EMPRESA", G(supplier_by_cnpj)},
        {'C', "CPF-EMPRESA", G(supplier_by_cpf)},
        {'C', "COD-EMPRESA1", G(supplier_code_check)},
        {'C', "LIMPEZA", G(cleaning_check)},
        {'C', "GRUPO-NRM", G(list_invoices)},
        {'C', "MONTA-NRM", G(show_invoice)},
        {'C', "TELA-NRM", G(nothing)},
        {'C', "ALTERA-NRM", G(store_corrections)},
        {'C', "CONFIRMA-NRM", G(confirm_invoice)},
        {'C', "REG-INTERFACE", G(load_header)},
        {'C', "GRUPO-REFNFE", G(load_references)},
        {'C', "GRUPO-LINHA", G(load_lines)},
        {'C', "GRUPO-LOTE", G(load_lots)},
        {'C', "GRUPO-DUPL", G(load_instalments)},
        {'C', "CRITICA-NRM", G(header_checks)},
        {'C', "VALIDA-NRM", G(instalments_required)},
        {'C', "VERIFICA-REF", G(reference_with_errors)},
        {'C', "DESEDITA-REF", G(reference_to_edit)},
        {'C', "CRITICA-REF", G(reference_check)},
        {'C', "AVISO-REF", G(references_unresolved)},
        {'C', "EDITA-REF", G(edit_to_reference)},
        {'C', "TELA-REF", G(reference_to_edit)},
        {'C', "ALTERA-REF", G(reference_corrected)},
        {'C', "VERIFICA-ITEM", G(item_lookup)},
        {'C', "VERIFICA-OCS", G(order_matching)},
        {'C', "AVISO-OCS", G(order_warning)},
        {'C', "AVISO-DUPL", G(past_due_warning)},
        {'C', "VERIFICA-NRMI", G(line_with_errors)},
        {'C', "DESEDITA-NRMI", G(line_to_edit)},
        {'C', "GUARDA-NRMI", G(keep_typed_line)},
        {'C', "CRITICA-NRMI", G(line_checks)},
        {'C', "EDITA-NRMI", G(edit_to_line)},
        {'C', "TELA-NRMI", G(line_shown)},
        {'C', "ALTERA-NRMI", G(line_corrected)},
        {'C', "VERIFICA-LOTE", G(nothing)},
        {'C', "DESEDITA-LOTE", G(nothing)},
        {'C', "CRITICA-LOTE", G(nothing)},
        {'C', "EDITA-LOTE", G(nothing)},
        {'C', "TELA-LOTE", G(nothing)},
        {'C', "ALTERA-LOTE", G(nothing)},
        {'C', "VERIFICA-NRFA", G(instalment_with_errors)},
        {'C', "DESEDITA-NRFA", G(instalment_to_edit)},
        {'C', "CRITICA-NRFA", G(instalment_check)},
        {'C', "EDITA-NRFA", G(edit_to_instalment)},
        {'C', "TELA-NRFA", G(instalment_shown)},
        {'C', "DATA-DUP-NRM", G(due_date_taken)},
        {'C', "ALTERA-NRFA", G(instalment_corrected)},
        {'C', "AVISOS-NRM", G(nothing)},
        // The save loops' steps, part of the chain.
        {'C', "PROXIMA-REF", &MTLP0010::next_reference},
        {'C', "PROXIMA-NRMI", &MTLP0010::next_line},
        {'C', "PROXIMA-NRFA", &MTLP0010::next_instalment},
        {'P', "WIN-MTLP0010", &MTLP0010::save_header},
        {'P', "WIN2-MTLP0010", &MTLP0010::save_reference},
        {'P', "WIN3-MTLP0010", &MTLP0010::save_line},
        {'P', "WIN4-MTLP0010", &MTLP0010::save_nothing},
        {'P', "WIN5-MTLP0010", &MTLP0010::save_instalment},
        {'P', "RATEIO-VALOR", &MTLP0010::apportion},
        {'P', "ENVIA-EMAIL", &MTLP0010::send_mail},
        {'P', "CONTAS-PAGAR", &MTLP0010::payables},
        {'P', "FINALIZA", &MTLP0010::finish},
        {'B', "MTLP0010", G(release_all_interface)},
        {'B', "UTLWRECE", G(release_interface)},
        {'B', "ADMANRMC", G(release_note_and_orders)},
    });
#undef G

};

}  // namespace

ERP_REGISTER_SCREEN(MTLP0010, kMtlp0010Spec, routines::MTLP0010);

}  // namespace mtlp0010_local
}  // namespace erp::mtl
