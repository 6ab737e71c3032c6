// LKPW0001 item stock transactions window (the item kardex): takes an item
// code from positions 2-17, reads the company's three cost currencies
// (CHK00096) and lists the item's transactions from a date with the opening
// balance in the chosen currency (LKPR0001), narrowed by location, lot and
// application. Opens the application and location lookups, whose answers
// become the filters, and two windows for the transaction on the current
// row. "R" runs the load again with the filters as they stand. Keeps no
// settings and hands nothing back.
#include "pgms/LKP/LKPW0001.hpp"

#include <cstring>
#include <vector>

#include "pgms/LKP/list_window.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/LKP/LKPW0001.hpp"
#include "routines/STDR/STDR0013.hpp"

namespace erp::lkp {

namespace {
using B = StockTransactionsWindow;

// "R" reruns the start step ("PRINCIPAL"), which is the load step here.
constexpr WindowSpec kSpec = window_spec<B>("LKPW0001", "01.00", "01/03/24", kStockTransactionsScreenset,
                                            "RHACE", offsetof(B, call_mode), "LKPR0001");

constexpr std::string_view kCostCurrencies = routines::CHK00096;
constexpr std::string_view kDateCheck = routines::STDR0013;
constexpr std::size_t kCurrencyCodes = 46;  // the three codes in positions 47-61 of the record

// The transaction reference of a row: document kind, document number,
// location and lot, row positions 19-58.
constexpr KeyPiece kItem = from_block(offsetof(B, item), 16, 2);
constexpr KeyPiece kReference = from_row(18, 40, 18);
}  // namespace

class LKPW0001 : public ListWindow<LKPW0001, StockTransactionsWindow> {
public:
    LKPW0001() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 233};
    static constexpr KeyField start_keys[] = {{2, 16, offsetof(B, item)}};
    static constexpr Opening openings[] = {
        {"WIN-LKPW0089", "LKPW0089", '1', {from_block(offsetof(B, application), 15, 1)},
         {KeyField{1, 15, offsetof(B, application)}}},
        {"WIN-LKPW0085", "LKPW0085", '1', {from_block(offsetof(B, location), 10, 2)},
         {KeyField{2, 10, offsetof(B, location)}}},
        {"WIN-LKPW0090", "LKPW0090", ' ', {kItem, kReference}},
        {"WIN-LKPW0091", "LKPW0091", ' ', {kItem, kReference}},
    };

    // The reader's fields: the item, the date and filters, the currency
    // slot (a working field the screen does not see), the opening balance.
    void reader_arguments(std::vector<ArgView>& args) {
        auto field = [&](auto& f) { args.push_back(arg(f)); };
        field(b_.item);
        field(b_.description);
        field(b_.origin);
        field(b_.document_status);
        field(b_.unit);
        field(b_.date);
        field(b_.location);
        field(b_.lot);
        field(b_.application);
        field(slot_);
        field(b_.opening_quantity);
        field(b_.opening_value);
    }

    void initial_values() {
        record_.clear();
        slot_.set(Decimal(1));
    }

    // The load step, at start-up and on "R": the cost currencies (unless a
    // message is pending) and "INICIALIZA", whose answer is the one that
    // counts. The filters and the date stay as they are.
    void kind_load() {
        if (this->ok()) {
            Text<1> function("1");
            call(kCostCurrencies, function, record_, this->result(), caller_->company, caller_->unit,
                 caller_->database_type, env_, conn_);
            slot_.set(Decimal(1));
            for (std::size_t i = 0; i < 3; ++i)
                b_.currencies[i].code.set(record_.view().substr(kCurrencyCodes + 5 * i, 5));
        }
        this->event().set("INICIALIZA");
        reader_call();
    }

private:
    // "DATA-TRANSACAO": a date given goes through the date check, whatever
    // message was pending.
    void check_date() {
        if (b_.date_given()) call(kDateCheck, b_.date, this->result());
    }

    // "MOEDA-CUSTO": the slot of the chosen currency; one that matches
    // neither of the first two takes the third.
    void choose_currency() {
        const std::string_view chosen = b_.cost_currency.view();
        const int slot = chosen == b_.currencies[0].code.view() ? 1 : chosen == b_.currencies[1].code.view() ? 2 : 3;
        slot_.set(Decimal(slot));
    }

    Text<77> record_;  // the cost-currency record
    Num<1> slot_;      // the currency slot, 1 to 3

public:
    static constexpr auto events = frame::events<LKPW0001>({
        {'C', "SOBRE", &LKPW0001::about},
        {'C', "WIN-LKPW0089", &LKPW0001::open_window},
        {'C', "WIN-LKPW0085", &LKPW0001::open_window},
        {'C', "WIN-LKPW0090", &LKPW0001::open_window},
        {'C', "WIN-LKPW0091", &LKPW0001::open_window},
        {'C', "DATA-TRANSACAO", &LKPW0001::check_date},
        {'C', "MOEDA-CUSTO", &LKPW0001::choose_currency},
        {'C', "CARREGA-GRUPO", &LKPW0001::load_group},
        {'C', "MONTA-GRUPO", &LKPW0001::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0001, kSpec.frame, routines::LKPW0001);

}  // namespace erp::lkp
