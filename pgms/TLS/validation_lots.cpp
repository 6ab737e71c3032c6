// TLSP0002's validation run: the lots of a line, each checked and written
// as it is fetched.
#include "messages/0300.hpp"
#include "messages/0400.hpp"
#include "messages/0600.hpp"
#include "messages/1000.hpp"
#include "pgms/TLS/validation_steps.hpp"
#include "routines/CHK/CHK00131.hpp"
#include "routines/CHK/CHK00132.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "runtime/db/statement.hpp"

namespace erp::tls {

void ValidationRun::open_lots() {
    lot_cursor_.reset();
    lot_cursor_ = std::make_unique<db::Query>(context());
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
    if (ok() && lot_.number.trimmed().empty()) add(errors, messages::kLotBlank);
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
    if (ok() && run_.receiving().checks_lot_control()) {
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
    if (ok()) date_order(made, expiry, errors, messages::kExpiryBeforeManufacture);
    if (ok() && all_zero(lot_.quantity)) add(errors, messages::kInvalidQuantity);
    else if (ok() && lot_.quantity.view() > line_.received.view()) add(errors, messages::kReportQuantityAboveReceived);
}

}  // namespace erp::tls
