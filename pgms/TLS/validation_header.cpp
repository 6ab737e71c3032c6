// TLSP0002's validation run: the header steps. The header cursor over the
// imported invoices not yet checked, the invoice's lock, and the header's
// checks (the user, the supplier, the invoice type, series, number and
// access key, and the dates against today and the cost closing).
#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/0400.hpp"
#include "messages/1000.hpp"
#include "messages/1400.hpp"
#include "pgms/TLS/validation_steps.hpp"
#include "pgms/common/receiving_note_calls.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "routines/CBX/CBXP0019.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00031.hpp"
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00232.hpp"
#include "routines/CHK/CHK00237.hpp"
#include "routines/CHK/CHK00239.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/STDR/STDR0003.hpp"
#include "routines/STDR/STDR0004.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0031.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/statement.hpp"

namespace erp::tls {

// Here, where the cursors' type is whole.
ValidationRun::ValidationRun(ManagerScreen& s, RunSession run) : s_(s), run_(run) {}
ValidationRun::~ValidationRun() = default;

Binder& Binder::text(std::span<char> field) {
    q.bind(field, db::Kind::Text);
    return *this;
}

Binder& Binder::digits(std::span<char> field) {
    q.bind(field, db::Kind::Digits);
    digit_fields.push_back(field);
    return *this;
}

void ValidationRun::open_header() {
    s_.checked_count.clear();
    s_.error_count.clear();
    s_.error_row.clear();
    s_.errors_not_listed.clear();
    for (ShownError& e : s_.error_list) e = ShownError{};
    header_cursor_.reset();  // a second opening frees the open statement first
    header_cursor_ = std::make_unique<db::Query>(context());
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
    s_.check_date = dmy(field_at<DateTimeStamp>(stamp.bytes()).date);

    if (!(header_.company == run_.session.company)) add(errors, messages::kDefaultCompanyNotFound);
    if (!(header_.unit == run_.session.unit)) add(errors, messages::kDefaultUnitNotFound);
    party_checks();
    document_checks();
    date_checks();
}

// The user who imported the invoice, the partner type's list, the
// supplier's tax number and the supplier in the register.
void ValidationRun::party_checks() {
    auto& db_type = run_.session.database_type;
    auto& env = run_.env;
    auto& conn = run_.conn;
    MessageList& errors = s_.header_errors;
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
    if (ok() && header_.by_cnpj() && !all_zero(header_.cnpj)) {
        Num<14> cnpj;
        store_at(cnpj.bytes(), 0, pgms::cnpj_digits(header_.cnpj.view()));
        call(routines::STDR0003, cnpj, s_.result);
        add_result(errors);
    }
    if (ok() && header_.by_cpf() && !all_zero(header_.cpf)) {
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
                              messages::kCompanyNotFound);
        else if (by == 'P')
            add_result_naming(errors, "FORNECEDOR CPF", pgms::cpf_text(s_.supplier_cpf.view()), false,
                              messages::kCompanyNotFound);
        else
            add_result_naming(errors, "FORNECEDOR",
                              std::string(s_.supplier_partner_type.view()) + "-" + std::string(s_.supplier_code.view()),
                              false, messages::kCompanyNotFound);
    }
    if (ok()) {
        Text<1> op("1");
        call(routines::CHK00045, op, blank_kind_, partner_.codes[0], s_.result, db_type, env, conn);
        add_result(s_.header_warnings);
    }
}

// The invoice's type, series, number, nature of operation and access key,
// against the partner's latest note.
void ValidationRun::document_checks() {
    auto& db_type = run_.session.database_type;
    auto& env = run_.env;
    auto& conn = run_.conn;
    MessageList& errors = s_.header_errors;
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
    if (ok() && header_.number.trimmed().empty()) add(errors, messages::kInvoiceNumberRequired);
    if (ok() && last_nature_.trimmed().empty()) {
        Text<55> name;
        Text<1> flag;
        call(routines::CHK00239, header_.ntop, name, flag, s_.result, db_type, env, conn);
        add_result_naming(errors, "NATUREZA DE OPERAÇÃO", header_.ntop.view(), true, messages::kNatureNotFound);
    }
    if (ok() && !header_.access_key.trimmed().empty()) {
        Text<8> unused;
        note_call('2', header_.invoice_type, header_.series, unused);
        add_result(errors);
    }
    if (ok() && !header_.access_key.trimmed().empty()) check_access_key(errors);
}

// The issue and arrival dates: valid, not after today, the arrival not
// before the issue nor the cost closing.
void ValidationRun::date_checks() {
    MessageList& errors = s_.header_errors;
    emission_ = dmy(header_.issue_date);
    if (ok()) {
        call(routines::STDR0013, emission_, s_.result);
        add_result(errors);
    }
    if (ok()) date_order(emission_, s_.check_date, errors, messages::kDateAfterToday);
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
    if (ok()) date_order(emission_, arrival_, errors, messages::kEntryBeforeIssueDate);
    if (ok()) {
        Num<8> closing_dmy = dmy(run_.cost().closing_date);
        date_order(closing_dmy, arrival_, errors, messages::kDateBeforeCostClosing);
    }
    if (ok()) date_order(arrival_, s_.check_date, errors, messages::kDateAfterToday);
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
    add(errors, messages::kInvalidAccessKeyTag);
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
    // The note, the supplier's place and tax ids the routine answers: this
    // check reads none. It gives the invoice's withheld amounts and series.
    Num<10> note;
    pgms::NoteHeaderFields rest;
    rest.nfe_series = series_.number;
    rest.set_withheld(header_.money + 6);  // WRENF_BASE_IRRF ... WRENF_VALOR_ITEM
    pgms::NoteHeaderCall c = rest.call(op, note, s_.result,
                                       {arg(run_.session.company), arg(run_.session.unit),
                                        arg(run_.session.database_type), arg(run_.env), arg(run_.conn)});
    c.supplier_type = s_.supplier_partner_type;
    c.supplier = s_.supplier_code;
    c.invoice_type = type;
    c.series = series;
    c.invoice_number = header_.number;
    c.nature = nature;
    c.arrival_date = arrival_;
    c.issue_date = emission_;
    c.access_key = header_.access_key;
    c.document_code = type_.document;
    c.short_name = partner_.short_name;
    c.state_registration = partner_.reference;
    c.sintegra_model = type_.sintegra;
    pgms::call_note_header(c);
}

}  // namespace erp::tls
