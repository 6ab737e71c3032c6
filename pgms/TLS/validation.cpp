// TLSP0002: the steps of the validation run (see validation.hpp).
//
// Every value of a cursor's condition, a status update, a log delete and a
// log insert goes through the statement builder's typed values, so that a
// lot number or an item code holding an apostrophe, and message texts
// holding one, are stored as they are.
//
// A fetch that fails on the lines, lots or instalments of an invoice ends
// that cursor as the end of the rows does, but the invoice's header is then
// left without status, so that the next run checks the invoice again: an
// invoice never ends "OK" with rows of it left unchecked.
#include "pgms/TLS/validation.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "pgms/common/tax_id_text.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CBX.hpp"
#include "routines/CHK.hpp"
#include "routines/DEL.hpp"
#include "routines/STDR.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::tls {

namespace {

constexpr std::string_view kProgramId = "TLSP0002";
constexpr std::string_view kInterfaceLock = "UTLWRECE";

constexpr int kMsgCompany = 424;            // "Empresa padrão do Sistema não cadastrada"
constexpr int kMsgUnit = 1021;              // "Unidade padrão do Sistema não cadastrada"
constexpr int kMsgPartnerNotFound = 199;    // "Empresa inexistente no cadastro"
constexpr int kMsgNumberRequired = 210;     // "Número da Nota Fiscal é Obrigatório"
constexpr int kMsgAfterToday = 23;          // "Data não pode ser maior que a data de hoje"
constexpr int kMsgArrivalBeforeIssue = 212; // "Data de Entrada/Saída não pode ser menor que a de Emissão"
constexpr int kMsgBeforeCostClosing = 147;  // "Data não pode ser menor que a do Fechamento de custos"
constexpr int kMsgLotBlank = 1079;          // "Lote não pode ser igual a brancos"
constexpr int kMsgExpiryBeforeMade = 670;   // "Data de Validade não pode ser menor que a de Fabricação"
constexpr int kMsgQuantity = 309;           // "Quantidade Inválida"
constexpr int kMsgLotAboveLine = 426;       // "Quantidade do Laudo não pode ser maior que Qtd. Recebida"
constexpr int kMsgDueBeforeToday = 106;     // "Data não pode ser menor que a Data de hoje"
constexpr int kMsgValueZero = 184;          // "Valor do Documento não pode ser zero"
constexpr int kMsgInstalmentsRequired = 880;
constexpr int kMsgLineType = 1331;        // "Tipo de Linha da NRM inválido"
constexpr int kMsgWithoutOrder = 1333;    // "Recebimento sendo feito sem Ordem de Compra"
constexpr int kMsgOrderType = 150;        // "Tipo de Ordem de Compra Inválido"
constexpr int kMsgNcmDiffers = 1334;      // "Código NBMSH Informado difere do Associado ao Item"

// The public code tables a line's codes are checked against, with the words
// that name them and the answer each routine gives a code it does not know.
constexpr LineCodeTable kTablePisSituations{routines::CHK00137, "SITUAÇÃO TRIBUTÁRIA PIS", 1438,
                                                       false};
constexpr LineCodeTable kTableCofinsSituations{routines::CHK00137, "SITUAÇÃO TRIBUTÁRIA COFINS",
                                                          1438, false};
constexpr LineCodeTable kTableIpiSituations{routines::CHK00135, "SITUAÇÃO TRIBUTÁRIA IPI", 1438,
                                                       false};
constexpr LineCodeTable kTableOrigins{routines::CHK00092, "ORIGEM DA MERCADORIA", 1325, true};
constexpr LineCodeTable kTableIcmsSituations{routines::CHK00090, "SITUAÇÃO TRIBUTÁRIA ICMS", 3,
                                                        true};
constexpr int kMsgQuoteDate = 1340;       // "Data de Cotação Inválida"
constexpr int kMsgCfopInactive = 840;     // "Codificação Fiscal Inativa"
constexpr int kMsgCfopNeedsOrder = 312;   // "Codificação Fiscal exige Ordem de Compra"
constexpr int kMsgNoBillingData = 1149;   // "Código de Item sem Dados de Faturamento para Devolução"
constexpr int kMsgCfopNotEntry = 1177;    // "Codificação Fiscal inválida para operações de Entrada"
constexpr int kMsgCfopInState = 1315;     // "Codificação Fiscal inválida p/ operações dentro do Estado"
constexpr int kMsgCfopOutOfState = 1316;  // "Codificação Fiscal inválida p/ operações fora do Estado"
constexpr int kMsgCfopAbroad = 1317;      // "Codificação Fiscal inválida p/ operações fora do País"
constexpr int kMsgQuantityZero = 315;     // "Quantidade Recebida não pode ser igual a zeros"
constexpr int kMsgUnitValueZero = 314;    // "Valor Unitário não pode ser igual a zeros"
constexpr int kMsgValueZeroLine = 284;    // "Valor do Material não pode ser zeros"
constexpr int kMsgAboveOrdered = 1658;    // "Quantidade Recebida não pode ser maior que a Encomendada"
constexpr int kMsgPriceDiffers = 313;     // "Valor Difere do Valor Unitário da Ordem de Compra"
constexpr int kMsgAccessKey = 1483;       // "Conteúdo da tag <chNFe> encontrado inválido"

// The 63 columns of the header cursor, in the order of INTERFACE-HEADER-ROW.
constexpr db::Literal kHeaderColumns =
    "WRENF_EMPRESA,WRENF_UNIDADE,WRENF_DATA,WRENF_HORA,WRENF_TIPO_EMPRESA,WRENF_COD_EMPRESA,"
    "WRENF_TIPO_CGC_CPF,WRENF_CGC_EMPRESA,WRENF_CPF_EMPRESA,WRENF_UF,WRENF_IE,WRENF_IEST,WRENF_IM,"
    "WRENF_CNAE,WRENF_CRT,WRENF_MOD,WRENF_TIPO_NF,WRENF_SERIE_NF,WRENF_NUMERO_NF,WRENF_DATA_EMISSAO,"
    "WRENF_DATA_CHEGADA,WRENF_HORA_CHEGADA,WRENF_NTOP,WRENF_COND_ENTREGA,WRENF_CHAVE_NFE,WRENF_NPROT,"
    "WRENF_BASE_IRRF,WRENF_BASE_INSS,WRENF_BASE_CSLL,WRENF_BASE_ISSRF,WRENF_BASE_PISRF,WRENF_BASE_COFRF,"
    "WRENF_VALOR_IRRF,WRENF_VALOR_INSS,WRENF_VALOR_CSLL,WRENF_VALOR_ISSRF,WRENF_VALOR_PISRF,"
    "WRENF_VALOR_COFRF,WRENF_VALOR_DESP1,WRENF_VALOR_DESP2,WRENF_VALOR_DESP3,WRENF_VALOR_FRETE,"
    "WRENF_VALOR_SEGURO,WRENF_VALOR_NOTA,WRENF_VALOR_ITEM,WRENF_PERC_IRRF,WRENF_PERC_INSS,"
    "WRENF_PERC_CSLL,WRENF_PERC_ISSRF,WRENF_PERC_PISRF,WRENF_PERC_COFRF,WRENF_TPNF,WRENF_IDDEST,"
    "WRENF_FINNFE,WRENF_INDFINAL,WRENF_MODFRETE,WRENF_CGC_FRETE,WRENF_CPF_FRETE,WRENF_UF_FRETE,"
    "WRENF_INFADFISCO,WRENF_INFCPL,WRENF_ANEXO,WRENF_MATRICULA";

// The 48 columns of the line cursor.
constexpr db::Literal kLineColumns =
    "WRELN_LINHA,WRELN_TIPO_ITEM,WRELN_TIPO_OC,WRELN_NUMERO_OCS,WRELN_LINHA_OC,WRELN_PARCELA_OC,"
    "WRELN_CODIGO_ITEM,WRELN_ITEM_COTADO,WRELN_DATA_COTA,WRELN_uCom,WRELN_QTD_RECEBIDA,WRELN_QTD_BRUTA,"
    "WRELN_VALOR_ITEM,WRELN_indTot,WRELN_BASE_PIS,WRELN_BASE_COFINS,WRELN_BASE_ISS,WRELN_BASE_IPI,"
    "WRELN_BASE_ICMS,WRELN_BASE_DESC,WRELN_BASE_SUBT,WRELN_VALOR_PIS,WRELN_VALOR_COFINS,WRELN_VALOR_ISS,"
    "WRELN_VALOR_ICMS,WRELN_VALOR_IPI,WRELN_VALOR_SUBT,WRELN_VALOR_DESC,WRELN_PERC_PIS,WRELN_PERC_COFINS,"
    "WRELN_PERC_ISS,WRELN_PERC_IPI,WRELN_PERC_ICMS,WRELN_PERC_DESC,WRELN_PERC_SUBT,WRELN_CFOP,"
    "WRELN_COD_ORIGEM,WRELN_COD_TRIB,WRELN_CSOSN,WRELN_NBMSH,WRELN_CEST,WRELN_EXTIPI,WRELN_CST_IPI,"
    "WRELN_CST_PIS,WRELN_CST_COF,WRELN_XPED,WRELN_NITEMPED,WRELN_INFADPROD";

template <class F>
std::span<char> bytes(F& f) {
    return {f.data(), f.size()};
}

// Digits fetched from a column narrower than their field (the carrier's
// CNPJ: 14 digits into 15) come left-aligned with blanks after them: they
// are moved to the right and filled with zeros on the left.
void right_align(std::span<char> field) {
    std::size_t n = field.size();
    while (n > 0 && field[n - 1] == ' ') --n;
    if (n == field.size()) return;
    std::memmove(field.data() + (field.size() - n), field.data(), n);
    std::memset(field.data(), '0', field.size() - n);
}

// YYYYMMDD as DDMMYYYY.
template <class F>
Num<8> dmy(const F& ymd) {
    const std::string_view v = ymd.view();
    Num<8> out;
    std::memcpy(out.data(), v.data() + 6, 2);
    std::memcpy(out.data() + 2, v.data() + 4, 2);
    std::memcpy(out.data() + 4, v.data(), 4);
    return out;
}

// Only '0's: a blank field is not zero.
template <class F>
bool all_zero(const F& f) {
    return is_zero(f.view(), Blank::not_zero);
}

// Binds the fields in order, each as text or digits.
struct Binder {
    db::Query& q;
    std::vector<std::span<char>> digit_fields;
    template <class F>
    Binder& t(F& f) {
        q.bind(bytes(f), db::Kind::Text);
        return *this;
    }
    template <class F>
    Binder& d(F& f) {
        q.bind(bytes(f), db::Kind::Digits);
        digit_fields.push_back(bytes(f));
        return *this;
    }
};

}  // namespace

db::DbContext ValidationRun::context() const {
    return db::DbContext::from_fields(run_.session.database_type.view(), arg(run_.env), arg(run_.conn));
}

bool ValidationRun::ok() const { return s_.result.view() == "00000"; }

void ValidationRun::clear(MessageList& list) {
    list = MessageList{};
    std::erase_if(own_words_, [&](const OwnWords& w) { return w.list == &list; });
}

void ValidationRun::add_result_naming(MessageList& list, std::string_view what, std::string_view code,
                                      bool feminine, int missing_code) {
    if (ok()) return;
    const bool missing = s_.result.value().to_int64() == missing_code;
    add_result(list);
    if (!missing) return;
    const std::size_t last = code.find_last_not_of(' ');
    // The code as the row holds it (Latin-1), among words written in UTF-8.
    const std::string c =
        latin1_to_utf8(last == std::string_view::npos ? std::string_view{} : code.substr(0, last + 1));
    const std::string ending = feminine ? "A" : "O";
    const std::string words = c.empty() ? std::string(what) + " NÃO INFORMAD" + ending
                                        : std::string(what) + " " + c + " NÃO CADASTRAD" + ending;
    word_last(list, utf8_to_latin1(words));
}

void ValidationRun::word_last(MessageList& list, std::string latin1) {
    own_words_.push_back({&list, static_cast<int>(list.count.value().to_int64()) - 1, std::move(latin1)});
}

void ValidationRun::add_result_with_code(MessageList& list, std::string_view code) {
    if (ok()) return;
    Num<5> number = s_.result;
    add_result(list);
    Text<62> message;
    call(routines::STDR0029, number, message);
    const std::string_view text = message.trimmed();
    std::size_t at = std::string_view::npos;
    for (std::string_view words : {std::string_view("n\xE3o cadastrad"), std::string_view("N\xC3O CADASTRAD")})
        at = std::min(at, text.find(words));
    const std::size_t last = code.find_last_not_of(' ');
    if (at == std::string_view::npos || last == std::string_view::npos) return;
    std::string named(text.substr(0, at));
    named.append(code.substr(0, last + 1)).append(" ").append(text.substr(at));
    if (named.size() <= 80) word_last(list, std::move(named));  // the log's width; else the text alone
}

std::string ValidationRun::item_named() const {
    if (!line_.item.trimmed().empty()) return std::string(line_.item.view());
    const std::string_view supplier = line_.quoted_item.trimmed();
    return supplier.empty() ? std::string() : "do fornecedor " + std::string(supplier);
}

std::string ValidationRun::lot_item() const {
    return std::string(line_.item.trimmed().empty() ? line_.quoted_item.trimmed() : line_.item.trimmed());
}

void ValidationRun::add_naming_cfop(MessageList& list, int number) {
    add(list, number);
    name_last_after(list, number, "Fiscal", line_.cfop.view());  // "Codificação Fiscal ..."
}

void ValidationRun::name_last_after(MessageList& list, int number, std::string_view subject, std::string_view code) {
    const std::size_t last = code.find_last_not_of(' ');
    if (last == std::string_view::npos) return;
    Num<5> n;
    n.set(Decimal(number));
    Text<62> message;
    call(routines::STDR0029, n, message);
    const std::string_view text = message.trimmed();
    const std::size_t at = text.find(subject);
    if (at == std::string_view::npos) return;
    std::string named(text.substr(0, at + subject.size()));
    named.append(" ").append(code.substr(0, last + 1)).append(text.substr(at + subject.size()));
    if (named.size() <= 80) word_last(list, std::move(named));  // the log's width; else the text alone
}

// ADD-MESSAGE: count + 1, the number at that position, RESULT-CODE reset.
void ValidationRun::add(MessageList& list, int number) {
    const int count = static_cast<int>(list.count.value().to_int64());
    if (count < 100) {
        list.numbers[count].set(Decimal(number));
        list.count.set(Decimal(count + 1));
    }
    s_.result.set(Decimal(0));
}

// A routine's refusal, left in RESULT-CODE, goes into the list.
void ValidationRun::add_result(MessageList& list) {
    if (ok()) return;
    add(list, static_cast<int>(s_.result.value().to_int64()));
}

// A fetched numeric text through STDR0018 into a field of `integer_digits`
// and `decimals` digits: decimals beyond it cut, high digits cut, sign
// dropped.
void ValidationRun::convert(std::string_view text, std::span<char> value, int integer_digits, int decimals) {
    Text<18> work(text);
    SNum<10, 8> number;
    call(routines::STDR0018, work, number);
    const char* d = number.data();
    std::memcpy(value.data(), d + 10 - integer_digits, static_cast<std::size_t>(integer_digits));
    std::memcpy(value.data() + integer_digits, d + 10, static_cast<std::size_t>(decimals));
}

// ------------------------------------------------------------------ header

void ValidationRun::open_header() {
    s_.checked_count.clear();
    s_.error_count.clear();
    s_.error_row.clear();
    s_.errors_not_listed.clear();
    for (ShownError& e : s_.error_list) e = ShownError{};
    header_cursor_.reset();  // a second opening frees the open statement first
    header_cursor_.emplace(context());
    db::SqlBuilder sql;
    sql << "SELECT " << kHeaderColumns << " FROM UTLWRENF WHERE WRENF_EMPRESA = ";
    sql.text(run_.session.company) << " AND WRENF_UNIDADE = ";
    sql.text(run_.session.unit) << " AND WRENF_STATUS = '  ' ORDER BY 3,4";
    header_cursor_->exec(sql);
    InterfaceHeaderRow& h = header_;
    Binder b{*header_cursor_, {}};
    b.t(h.company).t(h.unit).d(h.date).d(h.time).t(h.partner_type).d(h.supplier_code).t(h.doc_type);
    b.d(h.cnpj).d(h.cpf).t(h.state).t(h.ie).t(h.iest).t(h.im).t(h.cnae).t(h.crt).t(h.model);
    b.t(h.invoice_type).t(h.series).t(h.number).d(h.issue_date).d(h.arrival_date).d(h.arrival_time);
    b.t(h.ntop).t(h.delivery).t(h.access_key).d(h.protocol);
    for (auto& m : h.money_text) b.t(m);
    for (auto& r : h.rate_text) b.t(r);
    b.t(h.tpnf).d(h.iddest).t(h.finnfe).t(h.indfinal).d(h.modfrete).d(h.carrier_cnpj).d(h.carrier_cpf);
    b.t(h.carrier_state).t(h.infadfisco).t(h.infcpl).t(h.attachment).t(h.user);
    header_digits_ = std::move(b.digit_fields);
}

void ValidationRun::fetch_header() {
    header_ = InterfaceHeaderRow{};
    if (!header_cursor_ || !header_cursor_->fetch()) {
        s_.header_end.set("1");
        header_cursor_.reset();
        say_errors();
        return;
    }
    for (auto f : header_digits_) right_align(f);
    InterfaceHeaderRow& h = header_;
    s_.invoice_company = h.company;
    s_.invoice_unit = h.unit;
    s_.invoice_date_dmy = dmy(h.date);
    s_.invoice_time = h.time;
    s_.import_user = h.user;
    s_.supplier_partner_type = h.partner_type;
    s_.supplier_code = h.supplier_code;
    s_.supplier_doc_type = h.doc_type;
    s_.supplier_cnpj = h.cnpj;
    s_.supplier_cpf = h.cpf;
    s_.invoice_type = h.invoice_type;
    s_.invoice_series = h.series;
    s_.invoice_number = h.number;
    s_.supplier_id_kind.set(!all_zero(h.supplier_code) ? "C" : !all_zero(h.cnpj) ? "G" : !all_zero(h.cpf) ? "P" : "C");
    std::replace(h.infadfisco.data(), h.infadfisco.data() + h.infadfisco.size(), '\0', ' ');
    std::replace(h.infcpl.data(), h.infcpl.data() + h.infcpl.size(), '\0', ' ');
    for (int i = 0; i < 19; ++i) convert(h.money_text[i].view(), bytes(h.money[i]), 10, 2);
    for (int i = 0; i < 6; ++i) convert(h.rate_text[i].view(), bytes(h.rate[i]), 2, 2);
    incomplete_ = false;
    lot_rows_cleared_ = false;
    invoice_first_error_ = s_.error_count.value().to_int64();
    header_errors_listed_ = 0;
}

std::string ValidationRun::lock_key() const {
    std::string key(header_.date.view());
    key += header_.time.view();
    key.resize(80, ' ');
    return key;
}

void ValidationRun::lock_header() {
    s_.header_in_use.set("N");
    Text<1> op("1"), mode("M");
    Text<8> id(kProgramId), name(kInterfaceLock);
    Text<80> key(lock_key());
    call(routines::CHK00250, op, mode, run_.session.user_id, id, name, key, s_.result,
         run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
    if (!ok()) {
        s_.result.set(Decimal(0));
        s_.header_in_use.set("S");
    }
}

void ValidationRun::release_header() {
    Text<1> op("3");
    Text<8> id(kProgramId), name(kInterfaceLock);
    Text<80> key(lock_key());
    call(routines::DA019R01, op, run_.session.user_id, id, name, key, run_.session.database_type,
         run_.env, run_.conn);
}

// ------------------------------------------------------------------ header checks

void ValidationRun::check_header() {
    clear(s_.header_errors);
    clear(s_.header_warnings);
    s_.header_valid.set("S");
    s_.instalments_seen.set("N");
    auto& db_type = run_.session.database_type;
    auto& env = run_.env;
    auto& conn = run_.conn;
    MessageList& errors = s_.header_errors;

    Text<21> stamp;
    call(routines::STDR0033, stamp, run_.session.company, run_.session.unit, db_type, env, conn);
    Num<8> today;
    std::memcpy(today.data(), stamp.data(), 8);
    s_.check_date = dmy(today);

    if (!(header_.company == run_.session.company)) add(errors, kMsgCompany);
    if (!(header_.unit == run_.session.unit)) add(errors, kMsgUnit);

    if (ok()) {
        Text<1> op("1");
        call(routines::CHK00031, op, header_.user, user_data_.name, user_data_.short_name,
             user_data_.field_8, user_data_.field_2, user_data_.email, user_data_.codes[0], user_data_.codes[1],
             user_data_.codes[2], user_data_.codes[3], s_.result, db_type, env, conn);
        // The user who imported the invoice, by name: the log would else say
        // "Registro não cadastrado" without a word of which.
        add_result_naming(errors, "USUÁRIO", header_.user.view(), false);
    }
    if (ok()) {
        Text<1> op("C");
        call(routines::CBXP0019, op, header_.partner_type, list_key_, s_.list_count, s_.list, s_.result,
             db_type, env, conn);
        add_result(errors);
    }
    if (ok() && header_.doc_type == " " && !all_zero(header_.cnpj)) {
        Num<14> cnpj;
        std::memcpy(cnpj.data(), header_.cnpj.data() + 1, 14);
        call(routines::STDR0003, cnpj, s_.result);
        add_result(errors);
    }
    if (ok() && header_.doc_type == "F" && !all_zero(header_.cpf)) {
        call(routines::STDR0004, header_.cpf, s_.result);
        add_result(errors);
    }
    if (ok()) {
        partner_.codes[0].clear();
        // The screen's supplier fields: a supplier found by its tax number
        // leaves its code there for the line checks.
        call(routines::CHK00028, s_.supplier_id_kind, s_.supplier_partner_type, s_.supplier_code,
             s_.supplier_cnpj, s_.supplier_cpf, s_.supplier_doc_type, partner_.name, partner_.short_name, partner_.reference,
             partner_.codes[0], partner_.codes[1], partner_.codes[2], s_.result, db_type, env, conn);
        supplier_found_ = ok();
        // A supplier nobody registered is named the way the file gave it:
        // by its CNPJ, its CPF or its code.
        const char by = s_.supplier_id_kind.data()[0];
        if (by == 'G')
            add_result_naming(errors, "FORNECEDOR CNPJ", pgms::cnpj_text(s_.supplier_cnpj.view()), false,
                              kMsgPartnerNotFound);
        else if (by == 'P')
            add_result_naming(errors, "FORNECEDOR CPF", pgms::cpf_text(s_.supplier_cpf.view()), false,
                              kMsgPartnerNotFound);
        else
            add_result_naming(errors, "FORNECEDOR",
                              std::string(s_.supplier_partner_type.view()) + "-" + std::string(s_.supplier_code.view()),
                              false, kMsgPartnerNotFound);
    }
    if (ok()) {
        Text<1> op("1");
        call(routines::CHK00045, op, blank_kind_, partner_.codes[0], s_.result, db_type, env, conn);
        add_result(s_.header_warnings);
    }
    // The partner's latest receiving note: its type, series and nature of
    // operation stand for the header's; none is no error.
    if (ok()) {
        note_call('4', last_type_, last_series_, last_nature_);
        if (!ok()) {
            s_.result.set(Decimal(0));
            last_type_.clear();
            last_series_.clear();
            last_nature_.clear();
        }
    }
    // The invoice type: the header's when there is no earlier note, else
    // the latest note's, asked without recording its error, so that the
    // instalments rule always speaks of this invoice's type.
    instalments_required_.set("N");
    if (ok()) {
        const bool own = last_type_.trimmed().empty();
        Text<3>& type = own ? header_.invoice_type : last_type_;
        type_call(type);
        if (own) add_result_naming(errors, "TIPO DE NOTA FISCAL", type.view(), false);
        else s_.result.set(Decimal(0));
    }
    // The invoice's own series, whatever the partner's latest note had: the
    // receiving screen saves the note under it and refuses one nobody
    // registered, so the run says so first.
    if (ok()) {
        call(routines::CHK00237, header_.series, series_.description, series_.short_description,
             series_.code, series_.number, series_.flag, s_.result, db_type, env, conn);
        add_result_naming(errors, "SÉRIE", header_.series.view(), true);
    }
    if (ok() && header_.number.trimmed().empty()) add(errors, kMsgNumberRequired);
    if (ok() && last_nature_.trimmed().empty()) {
        Text<55> name;
        Text<1> flag;
        call(routines::CHK00239, header_.ntop, name, flag, s_.result, db_type, env, conn);
        add_result(errors);
    }
    if (ok() && !header_.access_key.trimmed().empty()) {
        Text<8> unused;
        note_call('2', header_.invoice_type, header_.series, unused);
        add_result(errors);
    }
    if (ok() && !header_.access_key.trimmed().empty()) check_access_key(errors);
    emission_ = dmy(header_.issue_date);
    if (ok()) {
        call(routines::STDR0013, emission_, s_.result);
        add_result(errors);
    }
    if (ok()) date_order(emission_, s_.check_date, errors, kMsgAfterToday);
    if (ok()) {
        Text<8> unused;
        note_call('1', header_.invoice_type, header_.series, unused);
        add_result(errors);
    }
    arrival_ = all_zero(header_.arrival_date) ? s_.check_date : dmy(header_.arrival_date);
    if (ok()) {
        call(routines::STDR0013, arrival_, s_.result);
        add_result(errors);
    }
    if (ok()) date_order(emission_, arrival_, errors, kMsgArrivalBeforeIssue);
    if (ok()) {
        Num<8> closing;
        std::memcpy(closing.data(), run_.cost_parameters.data() + 6, 8);
        Num<8> closing_dmy = dmy(closing);
        date_order(closing_dmy, arrival_, errors, kMsgBeforeCostClosing);
    }
    if (ok()) date_order(arrival_, s_.check_date, errors, kMsgAfterToday);
}

// The access key as the supplier's file gave it: 44 digits whose last is
// the check digit of the 43 before it (STDR0031). A key that fails is an
// error of the header, logged in words that say what is wrong with it.
void ValidationRun::check_access_key(MessageList& errors) {
    const std::string_view key = header_.access_key.view();
    std::string words;
    if (key.find_first_not_of("0123456789") != std::string_view::npos) {
        words = "CHAVE DA NF-E DEVE TER 44 DÍGITOS";
    } else {
        Text<1> function;
        Text<44> computed(key);
        call(routines::STDR0031, function, computed);
        if (computed.view()[43] != key[43])
            words = std::string("CHAVE DA NF-E COM DÍGITO VERIFICADOR ") + key[43] + " INVÁLIDO (O CORRETO É " +
                    computed.view()[43] + ")";
    }
    if (words.empty()) return;
    add(errors, kMsgAccessKey);
    own_words_.push_back({&errors, static_cast<int>(errors.count.value().to_int64()) - 1, utf8_to_latin1(words)});
}

// STDR0006 on two dates: the second before the first gives `message`.
void ValidationRun::date_order(Num<8>& first, Num<8>& second, MessageList& list, int message) {
    call(routines::STDR0006, first, second, s_.result);
    if (!ok()) add(list, message);
}

// CHK00232 function "3": the type's data, its instalments-required flag
// among them.
void ValidationRun::type_call(Text<3>& type) {
    Text<1> op("3");
    call(routines::CHK00232, op, type, type_.description, type_.short_description, type_.document,
         instalments_required_, type_.code, type_.kind, type_.issuer, type_.sintegra, s_.result,
         run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
}

// CHK00066 with the header's supplier invoice.
void ValidationRun::note_call(char code, Text<3>& type, Text<3>& series, Text<8>& nature) {
    Text<1> op(std::string_view(&code, 1));
    Num<10> note;
    Text<20> t20;
    Text<2> t2a, t2b;
    Text<30> t30;
    Num<15> n15;
    Num<11> n11;
    Text<1> t1;
    Text<15> t15;
    Num<3> n3 = series_.number;
    static constexpr int kAmounts[11] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Num<10, 2> a[11];
    for (int i = 0; i < 11; ++i) a[i] = header_.money[kAmounts[i]];
    call(routines::CHK00066, op, note, s_.supplier_partner_type, s_.supplier_code, type, series,
         header_.number, nature, arrival_, emission_, header_.access_key, type_.document, a[0], a[1], a[2], a[3],
         a[4], a[5], a[6], a[7], a[8], a[9], a[10], partner_.short_name, t2a, t30, n15, n11, t1,
         partner_.reference, type_.sintegra, n3, s_.result, run_.session.company, run_.session.unit,
         run_.session.database_type, run_.env, run_.conn);
    (void)t20;
    (void)t2b;
}

// ------------------------------------------------------------------ lines

void ValidationRun::open_lines() {
    line_cursor_.reset();
    line_cursor_.emplace(context());
    db::SqlBuilder sql;
    sql << "SELECT " << kLineColumns << " FROM UTLWRELN WHERE WRELN_EMPRESA = ";
    sql.text(header_.company) << " AND WRELN_UNIDADE = ";
    sql.text(header_.unit) << " AND WRELN_DATA = ";
    sql.text(header_.date) << " AND WRELN_HORA = ";
    sql.text(header_.time) << " AND WRELN_STATUS = '  ' ORDER BY 1";
    line_cursor_->exec(sql);
    InterfaceLineRow& l = line_;
    Binder b{*line_cursor_, {}};
    b.d(l.line).t(l.item_kind).t(l.order_kind).d(l.order_number).d(l.order_line).d(l.order_instalment);
    b.t(l.item).t(l.quoted_item).d(l.quote_date).t(l.unit).t(l.received_text).t(l.gross_text).t(l.value_text);
    b.d(l.ind_tot);
    for (auto& a : l.amount_text) b.t(a);
    for (auto& r : l.rate_text) b.t(r);
    b.t(l.cfop).t(l.origin).t(l.icms_situation).d(l.csosn).t(l.ncm).d(l.cest).t(l.extipi).t(l.cst_ipi);
    b.t(l.cst_pis).t(l.cst_cof).t(l.xped).t(l.nitemped).t(l.infadprod);
    line_digits_ = std::move(b.digit_fields);
}

void ValidationRun::fetch_line() {
    line_ = InterfaceLineRow{};
    if (!line_cursor_ || !line_cursor_->fetch()) {
        if (line_cursor_ && line_cursor_->failed()) incomplete_ = true;
        s_.line_end.set("1");
        line_cursor_.reset();
        return;
    }
    for (auto f : line_digits_) right_align(f);
    InterfaceLineRow& l = line_;
    s_.log_line = l.line;
    line_first_error_ = s_.error_count.value().to_int64();
    line_errors_listed_ = 0;
    convert(l.received_text.view(), bytes(l.received), 8, 3);
    convert(l.gross_text.view(), bytes(l.gross), 8, 3);
    convert(l.value_text.view(), bytes(l.value), 10, 2);
    // LINE-UNIT-VALUE: value / quantity, rounded half up to 2 decimals.
    const long long quantity = std::stoll(std::string(l.received.view()));
    if (quantity != 0) {
        const long long value = std::stoll(std::string(l.value.view()));
        const long long thousandths = value * 10000 / quantity;
        const long long rounded = ((thousandths + 5) / 10) % 1000000000000LL;
        l.unit_value.set(Decimal::from_digits(std::to_string(rounded), 2, false));
    }
    for (int i = 0; i < 14; ++i) convert(l.amount_text[i].view(), bytes(l.amount[i]), 10, 2);
    for (int i = 0; i < 7; ++i) convert(l.rate_text[i].view(), bytes(l.rate[i]), 2, 2);
}

// The line's own checks, in their order; each runs while RESULT-CODE is
// "00000" and records its failure without stopping the next.
void ValidationRun::check_line_fields() {
    InterfaceLineRow& l = line_;
    MessageList& errors = s_.line_errors;
    MessageList& warnings = s_.line_warnings;
    auto& db_type = run_.session.database_type;
    auto& env = run_.env;
    auto& conn = run_.conn;
    const bool without_order = l.item_kind == "I";
    const bool with_order = l.item_kind == "C";
    if (ok() && without_order) {
        Text<1> op("1");
        call(routines::CHK00045, op, blank_kind_, partner_.codes[0], s_.result, db_type, env, conn);
        add_result(errors);
    }
    if (ok() && !without_order && !with_order) add(errors, kMsgLineType);
    if (ok() && without_order) add(warnings, kMsgWithoutOrder);
    if (ok() && without_order && !l.order_kind.trimmed().empty()) add(errors, kMsgOrderType);
    if (ok() && with_order && l.order_kind.view().find_first_not_of(" CNI") != std::string_view::npos)
        add(errors, kMsgOrderType);
    if (ok() && without_order) {
        l.order_kind.clear();
        l.order_number.clear();
        l.order_line.clear();
        l.order_instalment.clear();
    }
    if (ok() && with_order) {
        order_header_call();
        add_result(errors);
    }
    if (ok() && with_order) {
        call(routines::CHK00150, s_.supplier_partner_type, s_.supplier_code, s_.supplier_cnpj, s_.supplier_cpf,
             s_.supplier_doc_type, order_.partner_type, order_.partner_code, order_.partner_cnpj, order_.partner_cpf,
             order_.partner_kind, s_.result, db_type, env, conn);
        add_result(errors);
    }
    if (ok() && with_order) {
        order_line_call();
        add_result(errors);
    }
    // The order's net unit price, whether or not the order line was read.
    if (ok() && with_order)
        order_.price.set(order_.price.value() + order_.added[0].value() + order_.added[1].value());
    if (ok() && with_order) l.item = order_.item;
    if (ok() && l.item.trimmed().empty()) {
        item_history_call();
        // "Não foi possível obter o Item AB-1 no Histórico do Fornecedor".
        const int number = static_cast<int>(s_.result.value().to_int64());
        add_result(errors);
        if (number != 0) name_last_after(errors, number, "Item", l.quoted_item.view());
    }
    if (ok()) {
        item_call();
        add_result_with_code(errors, item_named());
    }
    if (ok()) {
        item_flags_call();
        add_result_with_code(errors, item_named());
    }
    if (ok()) {
        item_purchase_call();
        add_result_with_code(errors, item_named());
    }
    if (ok() && without_order) {
        Text<1> op("1");
        call(routines::CHK00018, op, blank_kind_, item_group_, s_.result, db_type, env, conn);
        add_result(errors);
    }
    if (ok() && without_order) {
        Text<1> op("3");
        call(routines::CHK00019, op, blank_kind_, item_kind_3_, blank_kind_2_, s_.result, db_type, env,
             conn);
        add_result(errors);
    }
    if (ok()) {
        item_fiscal_call();
        add_result_with_code(errors, item_named());
    }
    if (ok()) {
        item_nbmsh_.clear();
        classification_call('3', item_nbmsh_);
        s_.result.set(Decimal(0));
    }
    if (ok() && !l.ncm.trimmed().empty() && l.ncm.view() != item_nbmsh_.view()) add(warnings, kMsgNcmDiffers);
    if (ok() && with_order) {
        delivery_call();
        add_result(errors);
    }
    // The delivery's quantities in the stock unit; the open quantity is what
    // was ordered less what was received.
    if (ok() && with_order) {
        const Decimal factor = order_.factor.value();
        for (Num<8, 3>* q : {&delivery_ordered_, &delivery_received_, &delivery_third_})
            q->set((q->value() * factor).truncated(3));
        delivery_open_.set(delivery_ordered_.value() - delivery_received_.value());
    }
    if (ok()) {
        Text<15> registered;
        classification_call('2', registered);
        add_result_naming(errors, "CLASSIFICAÇÃO FISCAL", l.ncm.view(), true);
    }
    code_check(kTablePisSituations, l.cst_pis, Text<100>{});
    code_check(kTableCofinsSituations, l.cst_cof, Text<100>{});
    code_check(kTableIpiSituations, l.cst_ipi, Text<80>{});
    if (ok() && all_zero(l.quote_date)) {
        // Today for a line without order; else the delivery's third date
        // as an earlier line of an order left it.
        const Num<8>& d = without_order ? s_.check_date : delivery_dates_[2];
        std::memcpy(l.quote_date.data(), d.data() + 4, 4);
        std::memcpy(l.quote_date.data() + 4, d.data() + 2, 2);
        std::memcpy(l.quote_date.data() + 6, d.data(), 2);
    }
    if (ok()) {
        Num<8> quote = dmy(l.quote_date);
        call(routines::STDR0013, quote, s_.result);
        if (!ok()) add(errors, kMsgQuoteDate);
    }
    const std::string_view national(run_.cost_parameters.data() + 46, 5);
    if (ok() && with_order && order_.currency.view() != national) convert_order_currency();
    if (ok()) {
        Text<1> op("1");
        Text<55> description;
        Text<4> others[3];
        Num<3, 7> shares[5];
        Text<8> tail8;
        std::array<Text<1>, 48>& f = cfop_flags_;
        call(routines::CHK00165, op, l.cfop, description, blank_nature_, cfop_class_, others[0],
             others[1], others[2], f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12],
             f[13], f[14], f[15], f[16], f[17], f[18], f[19], f[20], f[21], f[22], f[23], f[24], f[25], f[26],
             f[27], f[28], f[29], f[30], f[31], f[32], f[33], f[34], f[35], f[36], f[37], f[38], f[39], f[40],
             f[41], f[42], f[43], f[44], f[45], f[46], f[47], shares[0], shares[1], shares[2], shares[3],
             shares[4], tail8, s_.result, run_.session.company, run_.session.unit, db_type, env, conn);
        add_result_naming(errors, "CFOP", l.cfop.view(), false);
    }
    auto flag = [&](int k, char v) { return cfop_flags_[static_cast<std::size_t>(k - 1)].data()[0] == v; };
    if (ok() && flag(2, 'N')) add_naming_cfop(errors, kMsgCfopInactive);
    if (ok() && flag(3, 'S') && without_order) add_naming_cfop(errors, kMsgCfopNeedsOrder);
    if (ok() && flag(5, 'S')) billing_check();
    const std::string_view fiscal(run_.fiscal_parameters.data() + 112, 12);
    const std::string_view in_state = fiscal.substr(0, 4), out_of_state = fiscal.substr(4, 4),
                           abroad = fiscal.substr(8, 4);
    const std::string_view cls = cfop_class_.view();
    if (ok() && cls != in_state && cls != out_of_state && cls != abroad) add_naming_cfop(errors, kMsgCfopNotEntry);
    // Where the supplier is, against the code's class: a supplier nobody
    // registered has no state or country to hold it against (its own
    // refusal says why the invoice fails).
    if (ok() && flag(10, 'N') && supplier_found_) {
        const bool same_country = partner_.codes[2].view() == run_.receiving_country.view();
        const bool same_state = partner_.codes[1].view() == run_.receiving_state.view();
        if (same_country && same_state && cls != in_state) add_naming_cfop(errors, kMsgCfopInState);
        else if (same_country && !same_state && cls != out_of_state) add_naming_cfop(errors, kMsgCfopOutOfState);
        else if (!same_country && !same_state && cls != abroad) add_naming_cfop(errors, kMsgCfopAbroad);
    }
    code_check(kTableOrigins, l.origin, Text<80>{});
    // A supplier of the Simples Nacional gives a CSOSN in place of the ICMS
    // situation: its line has no situation to check, and refusing it would
    // refuse every invoice of such a supplier.
    if (!(l.icms_situation.trimmed().empty() && !all_zero(l.csosn)))
        code_check(kTableIcmsSituations, l.icms_situation, Text<80>{});
    if (ok() && all_zero(l.gross) && flag(13, 'S')) add(errors, kMsgQuantityZero);
    if (ok() && all_zero(l.received) && flag(13, 'S')) add(errors, kMsgQuantityZero);
    // The receipt may exceed the delivery's open quantity by the item's
    // tolerance, computed without intermediate rounding.
    if (ok() && with_order) {
        const Decimal open = delivery_open_.value();
        const Decimal allowed = open + open * receipt_tolerance_.value() * Decimal::parse("0.01");
        if (l.received.value() > allowed) add(errors, kMsgAboveOrdered);
    }
    if (ok() && all_zero(l.unit_value)) add(errors, kMsgUnitValueZero);
    if (with_order) check_prices();
    if (ok() && all_zero(l.value) && flag(11, 'S')) add(errors, kMsgValueZeroLine);
    if (with_order) person_code_ = order_.person_code;
    else person_code_.set(std::string_view(run_.purchase_parameters.data() + 40, 15));
    if (ok() && flag(5, 'S') && flag(11, 'S')) {
        Text<1> op("2");
        Num<10> note;
        Num<3> zeros;
        Num<10, 2> out[3];
        call(routines::CHK00229, op, note, s_.supplier_partner_type, s_.supplier_code, zeros, l.item,
             out[0], out[1], out[2], l.received, s_.result, run_.session.company, run_.session.unit, db_type, env,
             conn);
        add_result(errors);
    }
    if (ok()) {
        person_call();
        add_result(errors);
    }
}

// The order's unit price against the line's: an error or a warning by the
// price check mode (any other mode checks nothing), and the line's value
// against the order's price times the received quantity, always a warning.
void ValidationRun::check_prices() {
    const char mode = run_.stock_parameters.data()[75];
    const bool differs = order_.price.view() != line_.unit_value.view();
    if (ok() && mode == 'S' && differs) add(s_.line_errors, kMsgPriceDiffers);
    if (ok() && mode == 'N' && differs) add(s_.line_warnings, kMsgPriceDiffers);
    if (ok()) {
        Num<10, 2> expected;  // EXPECTED-LINE-VALUE
        expected.set((order_.price.value() * line_.received.value()).truncated(2));
        if (expected.view() != line_.value.view()) add(s_.line_warnings, kMsgPriceDiffers);
    }
}

// CHK00149 function "1": the order's header and supplier.
void ValidationRun::order_header_call() {
    Order& o = order_;
    Text<1> op("1");
    Text<1> read_option(std::string_view(run_.stock_parameters.data() + 86, 1));
    call(routines::CHK00149, op, line_.order_kind, line_.order_number, o.delivery_key, o.partner_type,
         o.partner_code, user_data_.codes[3], user_data_.codes[0], o.codes[0], o.codes[1], o.codes[2], o.t3, o.t1,
         o.n5, o.history_key, o.n8, o.n2a, o.n2b, o.partner_cnpj, o.partner_cpf, o.partner_kind, o.t20,
         o.delivery_text, read_option, o.person_code, s_.result, run_.session.company, run_.session.unit,
         run_.session.database_type, run_.env, run_.conn);
}

// CHK00115 function "4": the order line, its item, unit, factor, currency,
// price and added values.
void ValidationRun::order_line_call() {
    Order& o = order_;
    Text<1> op("4");
    Text<8> program(kProgramId);
    call(routines::CHK00115, op, line_.order_kind, line_.order_number, line_.order_line, o.item, o.n10,
         o.revision, o.person_code, o.unit, o.factor, o.currency, o.price, o.added[0], o.added[1], o.rate, o.date,
         o.t2, o.n2c, o.n2d, o.person_status, item_description_, run_.session.user_id, program, s_.result,
         run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
}

// CHK00050 function "5": the item of the supplier's own code in its price
// history.
void ValidationRun::item_history_call() {
    Text<1> op("5");
    Num<8> n8a, n8b;
    Num<10, 2> amount;
    Num<3> n3;
    Num<8, 3> q1, q2;
    Text<5> t5;
    Text<20> t20;
    call(routines::CHK00050, op, line_.item, s_.supplier_partner_type, s_.supplier_code, n8a, amount, n3,
         line_.quoted_item, q1, t5, order_.history_key, partner_.short_name, user_data_.codes[0], partner_.codes[0],
         t20, q2, n8b, s_.result, run_.session.company, run_.session.unit, run_.session.database_type, run_.env,
         run_.conn);
}

// CHK00002 function "1": the item, its unit and its group.
void ValidationRun::item_call() {
    Text<1> op("1");
    Text<16> t16a, t16b;
    Text<10> t10;
    Text<40> t40;
    Num<8, 3> q[3];
    call(routines::CHK00002, op, line_.item, item_description_, item_unit_, item_group_, t16a, t10, t16b,
         t40, q[0], q[1], q[2], s_.result, run_.session.company, run_.session.unit, run_.session.database_type,
         run_.env, run_.conn);
}

// CHK00003 function "2": the item's flags.
void ValidationRun::item_flags_call() {
    Text<1> op("2");
    Text<15> t15;
    Text<2> t2a, t2b;
    Text<1> t1;
    Text<3> t3;
    call(routines::CHK00003, op, line_.item, item_kind_3_, t15, t2a, t1, t3, order_.revision, t2b,
         user_data_.codes[2], s_.result, run_.session.company, run_.session.unit, run_.session.database_type,
         run_.env, run_.conn);
}

// CHK00016 function "2": the item's purchase data, its receipt tolerance.
void ValidationRun::item_purchase_call() {
    Text<1> op("2");
    Text<1> a, b, c, d, e, f;
    Num<2, 2> p;
    Num<8> n8;
    Text<10> t10;
    Num<8, 3> q[7];
    Num<4> n4[4];
    Num<2, 2> p2;
    call(routines::CHK00016, op, line_.item, a, b, p, n8, c, t10, q[0], n4[0], d, n4[1], n4[2], n4[3], e,
         q[1], q[2], q[3], q[4], q[5], q[6], p2, receipt_tolerance_, user_data_.codes[1], f, s_.result,
         run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
}

// CHK00189 function "4": the item's fiscal data.
void ValidationRun::item_fiscal_call() {
    Text<1> op("4");
    Num<2> n2;
    Text<11> t11[4];
    Text<15> t15;
    Text<2> t2;
    Num<8, 7> n15;
    Num<8> n8;
    call(routines::CHK00189, op, line_.item, n2, t11[0], t11[1], t11[2], t11[3], t15, t2, item_kind_10_,
         n15, n8, s_.result, run_.session.company, run_.session.unit, run_.session.database_type, run_.env,
         run_.conn);
}

// CHK00078 function "4": the delivery instalment of the order line.
void ValidationRun::delivery_call() {
    Text<1> op("4");
    call(routines::CHK00078, op, line_.order_kind, line_.order_number, order_.delivery_key,
         user_data_.codes[3], order_.delivery_text, line_.order_line, item_unit_, order_.unit, order_.factor,
         line_.order_instalment, delivery_dates_[0], delivery_dates_[1], delivery_dates_[2], delivery_ordered_,
         delivery_received_, delivery_third_, delivery_open_, s_.result, run_.session.company, run_.session.unit,
         run_.session.database_type, run_.env, run_.conn);
}

// The order's price in the national currency: the rate of the line's
// quotation date for an order of type "I", of the delivery's third date
// for any other, rounded half up to 2 decimals.
void ValidationRun::convert_order_currency() {
    Num<8> rate_date = line_.quote_date;  // RATE-DATE, year, month, day
    if (!(line_.order_kind == "I")) {
        const Num<8>& d = delivery_dates_[2];
        std::memcpy(rate_date.data(), d.data() + 4, 4);
        std::memcpy(rate_date.data() + 4, d.data() + 2, 2);
        std::memcpy(rate_date.data() + 6, d.data(), 2);
    }
    call(routines::CHK00042, order_.currency, rate_date, exchange_rate_, run_.session.database_type,
         run_.env, run_.conn);
    order_.price.set((order_.price.value() * exchange_rate_.value()).rounded(2));
}

// CHK00007 function "1" with the person code.
void ValidationRun::person_call() {
    Text<1> op("1");
    Text<55> name;
    Text<2> t2a, t2b, t2c;
    Num<8> n8[4];
    Text<15> t15a, t15b;
    Text<1> t1[3];
    Num<5> n5;
    Text<20> t20;
    Text<1> t1b;
    Text<3> t3;
    Text<1> f[13];
    call(routines::CHK00007, op, person_code_, name, t2a, n8[0], n8[1], n8[2], n8[3], t15a,
         order_.person_status, t1[0], t1[1], t1[2], n5, t2b, t2c, t20, t1b, t3, t15b, f[0], f[1], f[2], f[3], f[4],
         f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], s_.result, run_.session.company, run_.session.unit,
         run_.session.database_type, run_.env, run_.conn);
}
// CHK00025 with the line's item and classification; `registered` takes the
// classification registered for the item.
void ValidationRun::classification_call(char code, Text<15>& registered) {
    Text<1> op(std::string_view(&code, 1));
    Text<40> t40;
    Num<2, 2> p[3];
    Text<4> t4;
    Text<1> a, b, d;
    Text<2> c;
    Num<7> n7;
    Text<3> t3;
    Num<2> n2;
    Num<4> n4;
    Text<1> e;
    call(routines::CHK00025, op, line_.item, line_.ncm, t40, p[0], p[1], p[2], t4, a, b, c, d,
         registered, n7, t3, n2, n4, e, s_.result, run_.session.company, run_.session.unit,
         run_.session.database_type, run_.env, run_.conn);
}

// CHK00073 function "3": the item's billing data for returns.
void ValidationRun::billing_check() {
    Text<1> op("3");
    Text<4> a;
    Num<4> b;
    Text<1> c;
    Num<2, 2> p[5];
    Text<1> d;
    Num<8> e;
    Text<11> t[10];
    Text<2> f;
    Text<1> g;
    Text<3> h;
    Num<8, 3> q[3];
    call(routines::CHK00073, op, line_.item, a, b, c, p[0], p[1], p[2], p[3], p[4], d, e, t[0], t[1],
         t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], item_kind_10_, f, g, h, q[0], q[1], q[2], s_.result,
         run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
    if (!ok()) add(s_.line_errors, kMsgNoBillingData);
}

// A tax situation or origin code: checked when not blank (the origin and
// the ICMS situation always).
template <class Code, class Description>
void ValidationRun::code_check(const LineCodeTable& table, Code& code, Description description) {
    if (!ok() || (!table.always && code.trimmed().empty())) return;
    Text<20> short_text;
    call(table.path, code, description, short_text, s_.result, run_.session.database_type, run_.env, run_.conn);
    add_result_naming(s_.line_errors, table.what, code.view(), true, table.missing);
}

void ValidationRun::check_line() {
    clear(s_.line_errors);
    clear(s_.line_warnings);
    s_.line_valid.set("S");
    lots_incomplete_ = false;
    if (!ok()) return;
    check_line_fields();
    // The lot pass of the line.
    add_result(s_.line_errors);
    s_.lot_end.set("0");
    open_lots();
    while (!(s_.lot_end == "1")) fetch_lot();
}

// ------------------------------------------------------------------ lots

void ValidationRun::open_lots() {
    lot_cursor_.reset();
    lot_cursor_.emplace(context());
    db::SqlBuilder sql;
    sql << "SELECT WRELT_LOTE_ITEM,WRELT_DATA_FAB,WRELT_DATA_VAL,WRELT_QTD_RECEBIDA FROM UTLWRELT "
           "WHERE WRELT_EMPRESA = ";
    sql.text(header_.company) << " AND WRELT_UNIDADE = ";
    sql.text(header_.unit) << " AND WRELT_DATA = ";
    sql.text(header_.date) << " AND WRELT_HORA = ";
    sql.text(header_.time) << " AND WRELT_LINHA = ";
    sql.text(s_.log_line) << " AND WRELT_STATUS = '  ' ORDER BY 1";
    lot_cursor_->exec(sql);
    lot_cursor_->bind(bytes(lot_.number), db::Kind::Text);
    lot_cursor_->bind(bytes(lot_.manufacture), db::Kind::Digits);
    lot_cursor_->bind(bytes(lot_.expiry), db::Kind::Digits);
    lot_cursor_->bind(bytes(lot_.quantity_text), db::Kind::Text);
}

void ValidationRun::fetch_lot() {
    lot_ = InterfaceLotRow{};
    if (!lot_cursor_ || !lot_cursor_->fetch()) {
        if (lot_cursor_ && lot_cursor_->failed()) incomplete_ = lots_incomplete_ = true;
        s_.lot_end.set("1");
        lot_cursor_.reset();
        return;
    }
    right_align(bytes(lot_.manufacture));
    right_align(bytes(lot_.expiry));
    convert(lot_.quantity_text.view(), bytes(lot_.quantity), 8, 3);
    check_lot();
    write_lot();
}

void ValidationRun::check_lot() {
    clear(s_.lot_errors);
    clear(s_.lot_warnings);
    s_.lot_valid.set("S");
    MessageList& errors = s_.lot_errors;
    auto& db_type = run_.session.database_type;
    if (ok() && lot_.number.trimmed().empty()) add(errors, kMsgLotBlank);
    if (ok()) {
        Text<1> op("4");
        lot_number_.clear();
        call(routines::CHK00131, op, lot_number_, line_.item, lot_.number, lot_check_quantity_, s_.result,
             run_.session.company, run_.session.unit, db_type, run_.env, run_.conn);
        add_result_naming(errors, "CONTROLE DE LOTE DO ITEM", lot_item(), false);
    }
    if (ok()) {
        Text<1> op("1");
        Num<10> number;
        call(routines::CHK00132, op, number, line_.item, lot_.number, s_.result, run_.session.company,
             run_.session.unit, db_type, run_.env, run_.conn);
        add_result_naming(errors, "CONTROLE DE LOTE DO ITEM", lot_item(), false);
    }
    if (ok() && run_.receiving_parameters.data()[39] == 'S') {
        Text<1> op("2");
        lot_number_.clear();
        call(routines::CHK00131, op, lot_number_, line_.item, lot_.number, lot_check_quantity_, s_.result,
             run_.session.company, run_.session.unit, db_type, run_.env, run_.conn);
        add_result_naming(errors, "CONTROLE DE LOTE DO ITEM", lot_item(), false);
    }
    Num<8> made = dmy(lot_.manufacture), expiry = dmy(lot_.expiry);
    if (ok()) {
        call(routines::STDR0013, made, s_.result);
        add_result(errors);
    }
    if (ok()) {
        call(routines::STDR0013, expiry, s_.result);
        add_result(errors);
    }
    if (ok()) date_order(made, expiry, errors, kMsgExpiryBeforeMade);
    if (ok() && all_zero(lot_.quantity)) add(errors, kMsgQuantity);
    else if (ok() && lot_.quantity.view() > line_.received.view()) add(errors, kMsgLotAboveLine);
}

// ------------------------------------------------------------------ instalments

void ValidationRun::open_instalments() {
    instalment_cursor_.reset();
    instalment_cursor_.emplace(context());
    db::SqlBuilder sql;
    sql << "SELECT WREDP_LINHA,WREDP_DATA_DUP,WREDP_DOC_DUP,WREDP_VALOR_DUP FROM UTLWREDP WHERE WREDP_EMPRESA = ";
    sql.text(run_.session.company) << " AND WREDP_UNIDADE = ";
    sql.text(run_.session.unit) << " AND WREDP_DATA = ";
    sql.text(header_.date) << " AND WREDP_HORA = ";
    sql.text(header_.time) << " AND WREDP_STATUS = '  ' ORDER BY 1";
    instalment_cursor_->exec(sql);
    instalment_cursor_->bind(bytes(instalment_.number), db::Kind::Digits);
    instalment_cursor_->bind(bytes(instalment_.due), db::Kind::Digits);
    instalment_cursor_->bind(bytes(instalment_.document_type), db::Kind::Text);
    instalment_cursor_->bind(bytes(instalment_.value_text), db::Kind::Text);
}

void ValidationRun::fetch_instalment() {
    line_ = InterfaceLineRow{};
    instalment_ = InterfaceInstalmentRow{};
    if (!instalment_cursor_ || !instalment_cursor_->fetch()) {
        if (instalment_cursor_ && instalment_cursor_->failed()) incomplete_ = true;
        s_.instalment_end.set("1");
        instalment_cursor_.reset();
        return;
    }
    right_align(bytes(instalment_.number));
    right_align(bytes(instalment_.due));
    s_.log_line = instalment_.number;
    convert(instalment_.value_text.view(), bytes(instalment_.value), 10, 2);
}

void ValidationRun::check_instalment() {
    clear(s_.instalment_errors);
    clear(s_.instalment_warnings);
    s_.instalment_valid.set("S");
    s_.instalments_seen.set("S");
    MessageList& errors = s_.instalment_errors;
    Num<8> due = dmy(instalment_.due);
    if (ok()) {
        call(routines::STDR0013, due, s_.result);
        add_result(errors);
    }
    // An invoice received late keeps its due dates: a date already past is
    // a warning, never a reason to change what the invoice says.
    if (ok()) date_order(s_.check_date, due, s_.instalment_warnings, kMsgDueBeforeToday);
    if (ok()) {
        Text<1> op("1");
        Text<80> description;
        Text<20> short_description;
        call(routines::CHK00186, op, instalment_.document_type, description, short_description, s_.result,
             run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
        add_result_naming(errors, "DOCUMENTO", instalment_.document_type.view(), false);
    }
    if (ok() && all_zero(instalment_.value)) add(errors, kMsgValueZero);
}

void ValidationRun::instalments_required() {
    if (ok() && instalments_required_ == "S" && s_.instalments_seen == "N")
        add(s_.header_errors, kMsgInstalmentsRequired);
}

// ------------------------------------------------------------------ writes

void ValidationRun::write_lot() { write_row(RowKind::lot); }
// A line whose lots could not all be read keeps its blank status, so the
// next run reads it and its remaining lots again.
void ValidationRun::write_line() {
    if (!lots_incomplete_) write_row(RowKind::line);
}
void ValidationRun::write_instalment() { write_row(RowKind::instalment); }
void ValidationRun::write_header() {
    // A failed fetch left rows of the invoice unchecked: the header keeps
    // its blank status and is checked again by the next run.
    if (incomplete_) {
        std::fputs("TLSP0002: leitura interrompida; a nota volta a ser validada na próxima execução\n", stderr);
        return;
    }
    write_row(RowKind::header);
    const auto n = s_.checked_count.value().to_int64();
    s_.checked_count.set(Decimal((n + 1) % 100000));
}

void ValidationRun::write_row(RowKind kind) {
    const MessageList* errors = nullptr;
    const MessageList* warnings = nullptr;
    Text<1>* own = nullptr;
    switch (kind) {
        case RowKind::lot:
            s_.log_type.set("LT");
            errors = &s_.lot_errors;
            warnings = &s_.lot_warnings;
            own = &s_.lot_valid;
            break;
        case RowKind::line:
            s_.log_type.set("LN");
            errors = &s_.line_errors;
            warnings = &s_.line_warnings;
            own = &s_.line_valid;
            break;
        case RowKind::instalment:
            s_.log_type.set("DP");
            errors = &s_.instalment_errors;
            warnings = &s_.instalment_warnings;
            own = &s_.instalment_valid;
            break;
        case RowKind::header:
            s_.log_type.set("NF");
            s_.log_line.set(Decimal(0));
            errors = &s_.header_errors;
            warnings = &s_.header_warnings;
            own = &s_.header_valid;
            break;
    }
    const bool has_errors = !all_zero(errors->count);
    if (has_errors) {
        s_.header_valid.set("N");
        if (kind == RowKind::lot) s_.line_valid.set("N");
        s_.row_status.set("ER");
    } else if ((kind == RowKind::line && s_.line_valid == "N") ||
               (kind == RowKind::header && s_.header_valid == "N")) {
        s_.row_status.set("ER");
    } else {
        s_.row_status.set("OK");
    }
    update_status(kind);
    // A line's "LT" rows go once, before its first lot is written in this
    // run, so that the rows of its earlier lots stay.
    if (kind != RowKind::lot) {
        delete_messages();
    } else if (!lot_rows_cleared_ || lot_line_cleared_.view() != s_.log_line.view()) {
        delete_messages();
        lot_rows_cleared_ = true;
        lot_line_cleared_ = s_.log_line;
    }
    if (has_errors) {
        own->set("N");
        log_list(*errors, 'E');
    }
    if (!all_zero(warnings->count)) log_list(*warnings, 'A');
}

namespace {
using pgms::Column;
using pgms::text;

// The invoice's key as the header cursor read it.
template <class H>
std::array<Column, 4> key_columns(db::Literal c, db::Literal u, db::Literal d, db::Literal t, const H& h) {
    return {{{c, text(h.company.view())}, {u, text(h.unit.view())}, {d, text(h.date.view())},
             {t, text(h.time.view())}}};
}

// One statement of its own, committed by itself (autocommit).
void run_one(const db::DbContext& ctx, const std::function<void(db::SqlBuilder&)>& build) {
    db::SqlBuilder sql;
    try {
        build(sql);
    } catch (const db::SqlValueError&) {
        std::fputs("comando não executado: campo com valor inválido para o seu tipo\n", stderr);
        return;
    }
    if (pgms::statement_observer()) pgms::statement_observer()(sql.str());
    db::StatementRunner runner(ctx);
    runner.run(sql);
}
}  // namespace

void ValidationRun::update_status(RowKind kind) {
    const std::array<Column, 1> status_ln{{{"WRELN_STATUS", text(s_.row_status.view())}}};
    const auto ctx = context();
    switch (kind) {
        case RowKind::header: {
            const std::array<Column, 1> set{{{"WRENF_STATUS", text(s_.row_status.view())}}};
            const auto where = key_columns("WRENF_EMPRESA", "WRENF_UNIDADE", "WRENF_DATA", "WRENF_HORA", header_);
            run_one(ctx, [&](db::SqlBuilder& s) { pgms::update_text(s, "UTLWRENF", set, where); });
            break;
        }
        case RowKind::line: {
            const auto where = pgms::join(
                key_columns("WRELN_EMPRESA", "WRELN_UNIDADE", "WRELN_DATA", "WRELN_HORA", header_),
                std::array<Column, 1>{{{"WRELN_LINHA", text(s_.log_line.view())}}});
            run_one(ctx, [&](db::SqlBuilder& s) { pgms::update_text(s, "UTLWRELN", status_ln, where); });
            break;
        }
        case RowKind::lot: {
            const std::array<Column, 1> set{{{"WRELT_STATUS", text(s_.row_status.view())}}};
            const auto where = pgms::join(
                key_columns("WRELT_EMPRESA", "WRELT_UNIDADE", "WRELT_DATA", "WRELT_HORA", header_),
                std::array<Column, 2>{{{"WRELT_LINHA", text(s_.log_line.view())},
                                       {"WRELT_LOTE_ITEM", text(lot_.number.view())}}});
            run_one(ctx, [&](db::SqlBuilder& s) { pgms::update_text(s, "UTLWRELT", set, where); });
            break;
        }
        case RowKind::instalment: {
            const std::array<Column, 1> set{{{"WREDP_STATUS", text(s_.row_status.view())}}};
            const auto where = pgms::join(
                key_columns("WREDP_EMPRESA", "WREDP_UNIDADE", "WREDP_DATA", "WREDP_HORA", header_),
                std::array<Column, 1>{{{"WREDP_LINHA", text(s_.log_line.view())}}});
            run_one(ctx, [&](db::SqlBuilder& s) { pgms::update_text(s, "UTLWREDP", set, where); });
            break;
        }
    }
}

void ValidationRun::delete_messages() {
    const auto where = pgms::join(
        key_columns("WRELG_EMPRESA", "WRELG_UNIDADE", "WRELG_DATA", "WRELG_HORA", header_),
        std::array<Column, 2>{{{"WRELG_TIPO", text(s_.log_type.view())}, {"WRELG_LINHA", text(s_.log_line.view())}}});
    run_one(context(), [&](db::SqlBuilder& s) { pgms::delete_text(s, "UTLWRELG", where); });
}

// LOG-MESSAGE-LIST: one log row per number of the list, in list order.
void ValidationRun::log_list(const MessageList& list, char kind) {
    const int count = static_cast<int>(list.count.value().to_int64());
    for (int i = 0; i < count && i < 100; ++i) {
        if (all_zero(list.numbers[i])) continue;
        s_.log_message_kind.set(std::string_view(&kind, 1));
        s_.result = list.numbers[i];
        call(routines::STDR0029, s_.result, s_.head.message);
        s_.log_message_text.set(s_.head.message.view());
        // The message line shows the named words too, not the bare text.
        for (const OwnWords& w : own_words_)
            if (w.list == &list && w.position == i) {
                s_.log_message_text.set(w.text);
                s_.head.message.set(w.text);
            }
        insert_message();
        if (kind == 'E') list_error();
    }
    s_.log_message_text.clear();
    s_.result.set(Decimal(0));
}

// The error just logged, into the screen's list of the run's errors. Each
// cause once: a text the list already holds for the same row of the same
// invoice is not listed again (the log keeps every check's row). The
// invoice's header errors go before its lines', lots' and instalments', and
// a line's before its lots', in their own order; an error that no longer
// fits is counted.
void ValidationRun::list_error() {
    std::int64_t listed = s_.error_count.value().to_int64();
    for (std::int64_t i = invoice_first_error_; i < listed; ++i) {
        const ShownError& e = s_.error_list[i];
        if (e.type.view() == s_.log_type.view() && e.line.view() == s_.log_line.view() &&
            e.text.view() == s_.log_message_text.view())
            return;
    }
    auto count_beyond = [&] {
        const auto beyond = s_.errors_not_listed.value().to_int64();
        s_.errors_not_listed.set(Decimal(std::min<std::int64_t>(beyond + 1, 99999)));
    };
    const bool header = s_.log_type == "NF", line = s_.log_type == "LN";
    std::int64_t at = listed;
    if (header) at = invoice_first_error_ + header_errors_listed_;
    if (line) at = line_first_error_ + line_errors_listed_;
    if (at >= kShownErrors) return count_beyond();
    if (header) ++header_errors_listed_;
    if (line) ++line_errors_listed_;
    if (listed >= kShownErrors) {  // the last one makes room
        count_beyond();
        listed = kShownErrors - 1;
    }
    for (std::int64_t i = listed; i > at; --i) s_.error_list[i] = s_.error_list[i - 1];
    ShownError& e = s_.error_list[at];
    e.invoice_number = header_.number;
    e.type.set(s_.log_type.view());
    e.line = s_.log_line;
    e.text = s_.log_message_text;
    s_.error_count.set(Decimal(listed + 1));
}

// At the end of a run with errors the message line says how many there are
// and where to see each: the list of F12 (and the log and the F7 report,
// where the list is full). A single error is shown itself.
void ValidationRun::say_errors() {
    const auto listed = s_.error_count.value().to_int64();
    if (listed == 0) return;
    const auto total = listed + s_.errors_not_listed.value().to_int64();
    if (total == 1) {
        s_.head.message.set(s_.error_list[0].text.view());
        return;
    }
    const std::string words = std::to_string(total) + " ERROS NA VALIDAÇÃO: F12 " +
                              (total > listed ? "MOSTRA OS " + std::to_string(listed) + " PRIMEIROS, F7 TODOS"
                                              : std::string("MOSTRA CADA UM"));
    s_.head.message.set(utf8_to_latin1(words));
}

void ValidationRun::insert_message() {
    const auto cols = pgms::join(
        key_columns("WRELG_EMPRESA", "WRELG_UNIDADE", "WRELG_DATA", "WRELG_HORA", header_),
        std::array<Column, 4>{{{"WRELG_TIPO", text(s_.log_type.view())},
                               {"WRELG_LINHA", text(s_.log_line.view())},
                               {"WRELG_TIPOM", text(s_.log_message_kind.view())},
                               {"WRELG_MENSAGEM", text(s_.log_message_text.view())}}});
    run_one(context(), [&](db::SqlBuilder& s) { pgms::insert_text(s, "UTLWRELG", cols, ","); });
}

}  // namespace erp::tls
