// TLSP0002's validation run: the writes of every checked row. Its "OK" or
// "ER" status, its earlier messages deleted, its new ones logged in
// UTLWRELG and the errors listed on the screen; each statement runs by
// itself in autocommit.
#include "pgms/TLS/validation_steps.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/db/statement.hpp"

namespace erp::tls {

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
    } else if ((kind == RowKind::line && s_.line_invalid()) || (kind == RowKind::header && s_.header_invalid())) {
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
    const bool header = s_.logging_header(), line = s_.logging_line();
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
