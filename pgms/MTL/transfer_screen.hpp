// What the two transfer screens share (MTLP0012 between project codes,
// MTLP0013 between locations), a layer on the stock entry checks: the
// screen's data block, the kept options of its settings, the unit's switches
// and default documents, the position list (the selected row, a row taken
// out, the row the form was filled from), the document of one side, the
// quantity's first checks and the steps of the frame's own events. Each
// screen's list, destination, save and list upkeep stay in its own file.
//
// The screen program derives from TransferScreen<Self, Block> and gives,
// besides StockEntryScreen's part:
//   kept_options      (public, static) the block's kept options in the
//                     settings' order
//   lookups           (public, static) its lookup table (frame/lookups.hpp)
//   forget_checks()   what the save may post forgotten
//   picked_values()   what the save compares of the row it was filled from
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "messages/0300.hpp"
#include "pgms/MTL/stock_routines.hpp"
#include "pgms/frame/lookups.hpp"

namespace erp::mtl {

template <class Self, class Block>
class TransferScreen : public StockEntryScreen<Self> {
protected:
    using Entry = StockEntryScreen<Self>;
    using Entry::ok;
    using Entry::set_result;

    TransferScreen(const frame::FrameSpec& spec, std::string_view program_id)
        : Entry(spec, stock_screen(program_id), b_.bytes()) {}

    virtual void forget_checks() = 0;
    virtual std::string picked_values() const = 0;

    Block b_;
    // What the save may post.
    bool list_loaded_ = false;    // the last list came with "00000"
    std::size_t picked_row_ = 0;  // the row the form was filled from
    Checked picked_;

    // ---------------------------------------------------------------- start
    void keep_settings(std::string_view kept) override {
        for (std::size_t i = 0; i < std::size(Self::kept_options); ++i)
            (b_.*Self::kept_options[i]).set(kept.substr(i, 1));
    }
    void pack_settings(char* s) override {
        for (std::size_t i = 0; i < std::size(Self::kept_options); ++i) s[i] = (b_.*Self::kept_options[i]).data()[0];
    }
    Num<10>& listing_number() override { return b_.listing_number; }

    // UNIT-RECORD-99's switches as taken into the block.
    bool checks_destination() const { return b_.dest_check_flag.view() == "S"; }
    bool checks_destination_user() const { return b_.dest_user_check_flag.view() == "S"; }
    bool checks_origin_user() const { return b_.orig_user_check_flag.view() == "S"; }
    // "I" and "P" post.
    bool posting() const { return b_.mode.view() == "I" || b_.mode.view() == "P"; }
    bool posting_picked() const { return b_.mode.view() == "P"; }

    // UNIT-RECORD-99: the destination's check, the users' access checks of
    // both sides and the flag handed to the post.
    void take_unit_switches() {
        const StockSettings& r = this->unit99_;
        b_.dest_check_flag.set(r.destination_check.view());
        b_.dest_user_check_flag.set(r.destination_user_check.view());
        b_.orig_user_check_flag.set(r.origin_user_check.view());
        b_.unit_flag_89.set(r.flag_89.view());
    }
    void default_documents() override {
        this->check_document(b_.exit_doc_default, b_.exit_doc_default_flag);
        this->check_document(b_.entry_doc_default, b_.entry_doc_default_flag);
    }

    void open_lookup() {
        if (const frame::Lookup* l = frame::lookup_for(Self::lookups, this->event().view()))
            this->open_lookup_window(*l, this->window_area_);
    }

    // ---------------------------------------------------------------- the list
    // The selected row when it names a filled row: 1 to ROW-COUNT.
    std::size_t selected() const { return filled_row(b_.selected_row, b_.row_count, kPositionRows); }

    // The form's exit and entry sides as a posting takes them: document and
    // position, from the origin and to the destination.
    template <class Form>
    static PostedPosition posted_exit(Form& f) {
        return {.document = f.exit_doc, .document_flag = f.exit_doc_flag, .document_number = f.exit_doc_number,
                .location = f.orig_location, .lot = f.orig_lot, .application = f.orig_application,
                .project = f.orig_project};
    }
    template <class Form>
    static PostedPosition posted_entry(Form& f) {
        return {.document = f.entry_doc, .document_flag = f.entry_doc_flag, .document_number = f.entry_doc_number,
                .location = f.dest_location, .lot = f.dest_lot, .application = f.dest_application,
                .project = f.dest_project};
    }

    // The form's documents: the unit's defaults, their numbers blank.
    template <class Form>
    void propose_documents(Form& f) {
        f.exit_doc = b_.exit_doc_default;
        f.exit_doc_flag = b_.exit_doc_default_flag;
        f.entry_doc = b_.entry_doc_default;
        f.entry_doc_flag = b_.entry_doc_default_flag;
        f.exit_doc_number.clear();
        f.entry_doc_number.clear();
    }
    // The form now filled from row n: every check forgotten; from a loaded
    // list, the row and what it held are what the save may post.
    void form_filled_from(std::size_t n) {
        forget_checks();
        if (list_loaded_) {
            picked_row_ = n;
            picked_.pass(picked_values());
        }
    }

    // "EXCLUI-LINHA" (and a whole position moved): the selected row goes,
    // the rows after it move up.
    void delete_row() {
        const std::size_t n = selected();
        if (n == 0) return;
        remove_row(b_.positions, n, b_.row_count, b_.selected_row, b_.grid_state, picked_row_);
        if (picked_row_ == 0) picked_ = Checked{};
    }

    // ---------------------------------------------------------------- the form
    // A document of one side: its list filler with the chosen code (a code
    // the side's list does not hold is refused), then, for the unit's
    // default document, its check with the side's position.
    void side_document(std::string_view filler, Text<5>& doc, Text<1>& flag, Num<2>& count, Text<540>& list,
                       std::string_view default_doc, Text<16>& item, Text<10>& number, Text<10>& location,
                       Text<15>& lot) {
        if (!ok()) return;
        // The screen's operation ("R" reads the list again); none given,
        // "D": the chosen code's details, the code left as typed (a blank
        // operation would blank it).
        Text<1> operation = b_.option_code_1;
        if (operation.trimmed().empty()) operation.set("D");
        this->fill_document_list(filler, operation, doc, flag, count, list);
        this->check_listed_document(doc, count, list);
        if (doc.view() == default_doc) this->document_number('X', item, doc, number, location, lot);
        this->form_check_end();
    }

    // The save's check of the two documents against the sides' lists, each
    // refusal named after its field; false when one refused.
    template <class Form>
    bool documents_still_listed(const Form& f) {
        return this->document_still_listed("DOC. SAÍDA", f.exit_doc, b_.exit_doc_count, b_.exit_doc_list) &&
               this->document_still_listed("DOC. ENTRADA", f.entry_doc, b_.entry_doc_count, b_.entry_doc_list);
    }

    // A quantity above the origin's (message `above_origin`), zero or
    // negative is refused.
    void check_transfer_quantity(const Decimal& qty, const Decimal& origin, int above_origin) {
        if (qty > origin)
            set_result(above_origin);
        else if (qty.is_zero())
            set_result(messages::kQuantityZero);
        else if (qty.is_negative())
            set_result(messages::kInvalidQuantity);
    }

    // ---------------------------------------------------------------- frame events
    void item_window_save() { blank_flags(b_.item_window_flags); }
    void load_checks() { this->opening_checks(); }
    void load_documents() { this->document_lists(); }
    void listing() { this->submit_listing(); }
};

}  // namespace erp::mtl
