// The frame of the two screens that make purchase orders, PURP0009 from a
// price collection and PURP0010 from requisitions: the data block and the
// company's receiving settings they hold, their start again from nothing,
// their settings record, the defaults of a new order (places, freight
// condition, carrier) with their lists and texts, the check again of the
// codes a save writes, the options dialog and the events both answer alike.
//
// A screen derives from OrderMakingScreen<Self, Block, Settings> and gives:
//   `order_defaults()` and `default_texts()`, the fields of its block that
//   hold the defaults and their texts; `carrier_answer()`, the field the
//   carrier's status check answers in; `reset_own()`, what it clears beside
//   the block, the settings and the company's settings; `kLookupTable`, its
//   lookup windows; and its event table through `order_events`.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "pgms/PUR/order_reads.hpp"
#include "pgms/PUR/order_settings.hpp"
#include "pgms/PUR/purchase_order_writers.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/session_screen.hpp"
#include "pgms/shared/parameter_records.hpp"

namespace erp::pur {

template <class Self, class Block, class Settings>
class OrderMakingScreen : public frame::SessionScreen<Self> {
protected:
    using Base = frame::SessionScreen<Self>;

    explicit OrderMakingScreen(const frame::FrameSpec& spec) : Base(spec, b_.bytes()) {}

    // The tail of the reads (order_reads.hpp) and of the writers.
    OrderReadTail reads() { return {b_.result, *this->session_, this->env_, this->conn_}; }

    void reset() override {
        b_ = Block{};
        this->settings_.clear();
        this->settings_code_.clear();
        company_params_.clear();
        self().reset_own();
    }

    // The user's settings record (order_settings.hpp).
    Settings& settings_record() { return field_at<Settings>(this->settings_.bytes()); }

    // The user's settings read: kept ones give the defaults of a new order;
    // none is no refusal. True when they were kept.
    bool read_order_settings() {
        const bool found = this->read_settings();
        if (found)
            self().order_defaults().take(settings_record().defaults);
        else
            this->set_result(0);
        return found;
    }

    // The defaults of a new order into the settings record, and the record
    // written.
    void write_order_settings() {
        self().order_defaults().keep(settings_record().defaults);
        this->write_settings();
    }

    // With no settings kept: the first place of the list for delivery,
    // billing and collection, the first freight condition of its list.
    void first_list_defaults() {
        const OrderDefaultsFields d = self().order_defaults();
        take_first_entry(d.delivery, b_.place_list);
        d.billing = d.delivery;
        d.collection = d.delivery;
        take_first_entry(d.freight, b_.freight_list);
    }

    // The company's receiving settings and the switches the screen shows.
    bool read_company() { return read_company_settings(company_params_, b_.company_values, reads()); }

    // The texts of the defaults as they stand.
    void describe() {
        describe_defaults(b_, self().order_defaults(), self().default_texts(), self().carrier_answer(), reads());
    }

    // The place and freight lists, the delivery place's text with them.
    void lists() {
        if (!this->ok()) return;
        delivery_place();
        freight();
    }

    // "LOCAL-ENT-OC", "LOCAL-FAT-OC", "LOCAL-COB-OC": a place's text.
    void place(Text<2>& code, Text<20>& text) {
        if (this->ok()) place_list_read(b_, code, text, reads());
    }
    void delivery_place() { place(self().order_defaults().delivery, self().default_texts().delivery); }
    void billing_place() { place(self().order_defaults().billing, self().default_texts().billing); }
    void collection_place() { place(self().order_defaults().collection, self().default_texts().collection); }
    // "COND-TRANSP": the freight condition's text.
    void freight() {
        if (this->ok()) freight_list_read(b_, self().order_defaults().freight, self().default_texts().freight, reads());
    }
    // "COD-TRANSP": the chosen carrier, active.
    void carrier() {
        if (this->ok())
            carrier_with_status(self().order_defaults().carrier, self().default_texts().carrier,
                                self().carrier_answer(), reads());
    }

    // A field of the block as a save checks it again: its check, its label,
    // the code and the text beside it.
    template <class Code>
    frame::RequiredField code_field(std::string_view event, std::string_view label, Code& code, Text<20>& text) {
        const char* start = this->data().data();
        return {event, label, static_cast<std::size_t>(code.bytes().data() - start), code.size(),
                static_cast<std::size_t>(text.bytes().data() - start), text.size()};
    }

    // The codes a save uses to write an order, checked again before it
    // writes: the places of delivery, billing and collection, the freight
    // condition and the carrier of a new order's defaults, then the
    // screen's own (`own`). A code removed from its register since its
    // field was left, or typed without leaving it, stops the save: false,
    // the refusal named after the field with its code, its text cleared,
    // the cursor put there. The place, freight and own lists keep their
    // register as it stood when filled: each is filled again ("R") first,
    // what that answers not being the check's. A blank code, or a zero
    // carrier, names none and is not checked.
    bool order_codes_registered(std::initializer_list<frame::RequiredField> own = {}) {
        const OrderDefaultsFields d = self().order_defaults();
        const OrderDefaultsTexts t = self().default_texts();
        const frame::RequiredField all[] = {
            code_field("LOCAL-ENT-OC", "Local de entrega", d.delivery, t.delivery),
            code_field("LOCAL-FAT-OC", "Local de faturamento", d.billing, t.billing),
            code_field("LOCAL-COB-OC", "Local de cobrança", d.collection, t.collection),
            code_field("COND-TRANSP", "Condição de transporte", d.freight, t.freight),
            code_field("COD-TRANSP", "Transportadora", d.carrier, t.carrier),
        };
        std::vector<frame::RequiredField> held;
        const auto keep = [&](const frame::RequiredField& f, std::string_view none) {
            if (this->required_value(f).find_first_not_of(none) != std::string_view::npos) held.push_back(f);
        };
        for (const frame::RequiredField& f : all) keep(f, f.event == "COD-TRANSP" ? " 0" : " ");
        for (const frame::RequiredField& f : own) keep(f, " ");
        const Text<1> list_op = b_.list_op;
        const frame::EventName save_event = this->event();
        b_.list_op.set("R");
        for (const frame::RequiredField& f : held) {
            if (f.event == "COD-TRANSP") continue;
            this->event().set(f.event);
            this->set_result(0);
            this->run_event('C');
        }
        this->event() = save_event;
        b_.list_op.set("C");
        const bool passed = !this->recheck(held);
        b_.list_op = list_op;
        return passed;
    }

    void lookup() {
        if (const frame::Lookup* l = frame::lookup_for(Self::kLookupTable, b_.event.view()))
            this->open_lookup_window(*l);
    }

    void release_order() { this->release_tables({"SUPAOCCD"}); }

    // O: the options dialog with the screen's two codes.
    void on_options() override { this->options_dialog(b_.opt_code_1, b_.opt_code_2, b_.head.help_number); }

    // The screen's own events and those both screens answer alike, in one
    // table.
    template <std::size_t N>
    static consteval auto order_events(const frame::Event<Self> (&own)[N]) {
        const frame::Event<Self> shared[] = {
            {'C', "SOBRE", &Self::about},
            {'C', "WIN-LKPW0142", &Self::lookup},
            {'C', "WIN-LKPW0145", &Self::lookup},
            {'C', "LOCAL-ENT-OC", &Self::delivery_place},
            {'C', "LOCAL-FAT-OC", &Self::billing_place},
            {'C', "LOCAL-COB-OC", &Self::collection_place},
            {'C', "COND-TRANSP", &Self::freight},
            {'C', "COD-TRANSP", &Self::carrier},
            {'B', "SUPAOCCD", &Self::release_order},
        };
        frame::Event<Self> all[N + std::size(shared)]{};
        for (std::size_t i = 0; i < N; ++i) all[i] = own[i];
        for (std::size_t i = 0; i < std::size(shared); ++i) all[N + i] = shared[i];
        return frame::events(all);
    }

    Block b_;
    ReceivingSettings company_params_;  // COMPANY-PARAMETERS

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace erp::pur
