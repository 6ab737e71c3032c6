// PURP0005 company e-mail addresses by purpose: for one company of the
// register (type and code), five purpose groups of up to ten addresses,
// each edited as one text separated by ";" and stored one row per address
// in SUPAMAIL with access "S" and the identification of the group's prefix
// and the entry number ("QUALIDADE01" ... "NFE-COPIA10").
//
// "COD-EMPRESA" reads the company through PURV0005, which holds it for
// this user and screen, and then its groups ("CARREGA-DADOS"). The save
// replaces the company's rows with access "S" by the five lists and
// releases the company, in one transaction (db::run_save): a writer or
// statement that fails rolls it all back and the company stays held.
//
// A save writes only for the company loaded and held with "00000" and
// whose lists were read whole; after a save the company must be loaded
// again. Otherwise nothing is written and the refusal of the last load
// shows (91, the lock's message, 597 for a group too long to show), or 3.
#include <cstring>
#include <string>

#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/PUR/PURP0005.hpp"
#include "pgms/PUR/company_mail_screen.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "routines/PUR/PURP0005.hpp"
#include "routines/PUR/PURV0005.hpp"

namespace erp::pur {
namespace {

inline constexpr std::string_view kReader = routines::PURV0005;

using B = Purp0005Block;

class PURP0005 : public CompanyMailScreen<PURP0005, B> {
    friend class CompanyMailScreen<PURP0005, B>;

public:
    PURP0005() : CompanyMailScreen(kPurp0005Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = B{};
        reset_common();
    }

    // R "PRINCIPAL".
    void start() override {
        if (!start_common()) return;
        b_.list_op.set("C");
        b_.event.set("TIPO-EMPRESA");
        type_list();
        if (!ok()) return;
        b_.event.set("COD-EMPRESA");
        company();
    }

    void save_settings() override { end_with(kReader); }

    // "COD-EMPRESA": the company held, then its groups.
    void company() {
        const LoadingStep loading(*this);
        if (!hold_company([&] { read(b_.event); })) return;
        b_.c.access.set("S");
        b_.qualidade.clear();
        b_.carta_coleta.clear();
        b_.ordem_compra.clear();
        b_.nfe_envio.clear();
        b_.nfe_copia.clear();
        b_.event.set("CARREGA-DADOS");
        read(b_.event);
        if (!ok()) refused();
    }

    void read(frame::EventName& operation) {
        Text<8> id(kPurp0005Spec.program_id);
        CompanyMailHead& c = b_.c;
        call_reader(CompanyMailRead{.head = company_read_head(operation, c), .nfe_sending = b_.nfe_envio,
                                    .nfe_copy = b_.nfe_copia, .quality = b_.qualidade,
                                    .collection_letter = b_.carta_coleta, .purchase_order = b_.ordem_compra,
                                    .mode = c.mode, .user = session_->user_id, .caller = id, .result = b_.result},
                    routine_tail());
    }

    // P "WIN-PURP0005": the company's rows with access "S" replaced by the
    // five lists, and the company released, in one transaction.
    void save() {
        blank_field_flags();
        if (!holds_company()) {
            set_result(refusal_);
            return;
        }
        set_result(0);
        if (!lists_fit()) return;
        const Text<20> identification_before = b_.c.identification;
        const Text<50> address_before = b_.c.address;
        const bool committed = db::run_save(context(), [&] {
            CompanyMailHead& c = b_.c;
            c.access.set("S");
            Text<1> three("3");
            int rc = erp::call(kMailRemoval, three, c.company_type, c.company_code, c.access, c.identification,
                               session_->database_type, env_, conn_);
            Text<500>* lists[] = {&b_.qualidade, &b_.carta_coleta, &b_.ordem_compra, &b_.nfe_envio, &b_.nfe_copia};
            for (std::size_t g = 0; g < kMailGroups.size() && rc == 0; ++g) {
                if (lists[g]->trimmed().empty()) continue;
                const auto entries = split_addresses(lists[g]->view());
                for (std::size_t n = 0; n < entries.size() && rc == 0; ++n) {
                    if (trim_right(entries[n]).empty()) continue;
                    c.identification.set(group_identification(g, n + 1));
                    c.address.set(entries[n]);
                    rc = erp::call(kMailInsert, c.company_type, c.company_code, c.access, c.identification,
                                   c.address, session_->database_type, env_, conn_);
                }
            }
            if (rc == 0) release_company();
            return rc;
        });
        if (!committed) {
            b_.c.identification = identification_before;
            b_.c.address = address_before;
            set_result(messages::kRecordNotFound);
            return;
        }
        held_.clear();
        refusal_ = messages::kRecordNotFound;
        say("ENDEREÇOS DA EMPRESA " + std::string(b_.c.company_type.view()) + " " +
            std::string(b_.c.company_code.view()) + " GRAVADOS");
    }

    // Every group holds at most ten addresses of at most 50 characters: a
    // list that does not fit is refused whole, naming the group and the
    // limit, and nothing is written.
    bool lists_fit() {
        static constexpr std::string_view captions[] = {"Qualidade", "Carta Coleta", "Ordem Compra", "NF-e Envio",
                                                        "NF-e Cópia"};
        const Text<500>* lists[] = {&b_.qualidade, &b_.carta_coleta, &b_.ordem_compra, &b_.nfe_envio, &b_.nfe_copia};
        for (std::size_t g = 0; g < kMailGroups.size(); ++g) {
            const std::string_view list = trim_right(lists[g]->view());
            // An address keeps its position (";;" leaves one empty), so the
            // last one that is not blank tells how many entries are needed.
            std::size_t position = 0, needed = 0, at = 0;
            while (!list.empty() && at <= list.size()) {
                std::size_t end = list.find(';', at);
                if (end == std::string_view::npos) end = list.size();
                const std::string_view address = trim_right(list.substr(at, end - at));
                ++position;
                if (!address.empty()) needed = position;
                if (address.size() > kMailAddressWidth) {
                    set_result(messages::kTooManyEntries, std::string(captions[g]) + ": endereço " +
                                                              std::to_string(position) + " com mais de 50 caracteres");
                    return false;
                }
                at = end + 1;
            }
            if (needed > kGroupEntries) {
                set_result(messages::kTooManyEntries, std::string(captions[g]) + ": " + std::to_string(needed) +
                                             " endereços, até 10 por finalidade");
                return false;
            }
        }
        return true;
    }

    B b_;

public:
    static constexpr auto events = frame::events<PURP0005>({
        {'R', "WIN-PURP0005", &PURP0005::type_list},
        {'C', "SOBRE", &PURP0005::about},
        {'C', "WIN-LKPW0005", &PURP0005::lookup},
        {'C', "TIPO-EMPRESA", &PURP0005::type_list},
        {'C', "COD-EMPRESA", &PURP0005::company},
        {'P', "WIN-PURP0005", &PURP0005::save},
        {'B', "SUPAEMPR", &PURP0005::release_held},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PURP0005, kPurp0005Spec, routines::PURP0005);
}  // namespace erp::pur
