// The steps the two company e-mail screens share (PURP0005 purpose groups,
// PURP0007 additional addresses), on the session-record frame: the start
// reads (settings with the company type last used, the type list, a start
// with a company in the session's parameter area), the type list, the
// company lookup LKPW0005, the release of the company's lock and the end
// step that unloads the screen's reader and keeps the company type.
//
// Block is the screen's data block: it has `c` (CompanyMailHead), result,
// event, list_op, type_count and type_list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "messages/0000.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/PURP0005.hpp"
#include "pgms/PUR/company_mail.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/session_screen.hpp"
#include "routines/CBX/CBXP0019.hpp"
#include "routines/DEL/DA021R01.hpp"
#include "routines/INS/DA021N01.hpp"

namespace erp::pur {

inline constexpr std::string_view kTypeList = routines::CBXP0019;
inline constexpr std::string_view kMailInsert = routines::DA021N01;
inline constexpr std::string_view kMailRemoval = routines::DA021R01;

// The user's settings record of the company mail screens (CHK00056).
struct CompanyMailSettings {
    Text<1> company_type;  // 1  the company type of the last screen, the next start's choice
    Text<79> kept_2;
};
static_assert(sizeof(CompanyMailSettings) == 80);

template <class Self, class Block>
class CompanyMailScreen : public frame::SessionScreen<Self> {
protected:
    using frame::SessionScreen<Self>::SessionScreen;
    using Base = frame::SessionScreen<Self>;

    // The company lookup: START-MODE "3", type and code in START-KEY-AREA's
    // first six bytes, taken back from there.
    static constexpr frame::KeyPiece kCompanyKey{offsetof(Block, c) + offsetof(CompanyMailHead, company_type), 6, 1};
    static constexpr frame::Lookup kCompanyLookup{"WIN-LKPW0005", "LKPW0005", '3', kCompanyKey, kCompanyKey, true};

    Block& block() { return static_cast<Self&>(*this).b_; }
    CompanyMailHead& c() { return block().c; }

    // Start step 1, beside the data block: the settings record and the
    // company held.
    void reset_common() {
        this->settings_.clear();
        this->settings_code_.clear();
        held_.clear();
        refusal_ = messages::kRecordNotFound;
    }

    // Start reads, first part: the settings (the company type last used, "F"
    // when none), START-MODE-COPY, the type list. Returns true when the
    // screen was started with a company (START-MODE "1"): its type and code
    // are then in the key fields and TYPE-CHOICE.
    bool start_common() {
        c().start_mode_copy = this->session_->start_mode;
        if (this->read_settings()) {
            c().type_choice = settings_record().company_type;
        } else {
            c().type_choice.set("F");
        }
        type_list();
        if (!this->ok()) return false;
        if (c().started_with_key()) {
            const char* p = this->session_->data();
            c().company_type.set(std::string_view(p + 187, 1));
            c().type_choice.set(std::string_view(p + 187, 1));
            text_store(c().company_code.bytes(), std::string_view(p + 188, 5));
            return true;
        }
        block().list_op.set("D");
        list_call(c().type_choice);
        return false;
    }

    // The type list (R on the window, C "TIPO-EMPRESA"): CBXP0019 with
    // LIST-OP and the company type.
    void type_list() {
        if (!this->ok()) return;
        list_call(c().company_type);
    }
    void list_call(Text<1>& type) {
        Block& b = block();
        erp::call(kTypeList, b.list_op, type, c().type_text, b.type_count, b.type_list, b.result,
                  this->session_->database_type, this->env_, this->conn_);
    }

    void lookup() { this->open_lookup_window(kCompanyLookup); }

    // "COD-EMPRESA": code zero is 91 without a reader call; otherwise the
    // reader's company step (`read`). True when the company is held for this
    // screen; a refusal is kept as what the saves show until the next load.
    template <class Read>
    bool hold_company(Read&& read) {
        held_.clear();
        if (!this->ok()) return false;
        if (c().company_code.value().is_zero()) {
            this->set_result(messages::kInvalidCompany);
            refusal_ = messages::kInvalidCompany;
            return false;
        }
        read();
        if (!this->ok()) {
            refused();
            // A company the register does not hold: the message names the
            // code typed ("EMPRESA 00123: Empresa Inválida").
            if (refusal_ == messages::kInvalidCompany) this->name_in_message("EMPRESA", c().company_code.view());
            return false;
        }
        held_ = company_key();
        return true;
    }
    // The last load failed with RESULT-CODE: nothing may be saved.
    void refused() {
        held_.clear();
        refusal_ = static_cast<int>(block().result.value().to_int64());
    }
    bool holds_company() { return !held_.empty() && held_ == company_key(); }

    // The company's lock in this screen's name (inside the purpose groups'
    // save).
    void release_company() { this->release_tables({"SUPAEMPR"}); }
    // B "SUPAEMPR": the lock released; nothing more is saved until a load.
    void release_held() {
        release_company();
        held_.clear();
        refusal_ = messages::kRecordNotFound;
    }

    CompanyMailSettings& settings_record() { return field_at<CompanyMailSettings>(this->settings_.bytes()); }

    // The key of the company on screen.
    std::string company_key() { return std::string(c().company_type.view()) + std::string(c().company_code.view()); }

    // The reader unloaded, the company type kept for the next start.
    void end_with(std::string_view reader) {
        cancel(reader);
        settings_record().company_type = c().company_type;
        this->write_settings();
    }

    std::string held_;           // the company loaded and held
    int refusal_ = messages::kRecordNotFound;  // what a save shows when it may not write
};

}  // namespace erp::pur
