// SLSP0004: the item accounting accounts screen. For one item and one fiscal
// code the user keeps the ten accounts that invoicing posts to (VNDAITCE),
// beside the item's own defaults (VNDAVITM), read only.
//
// Started from the menu, or by another program with START-MODE "1" and the
// item in START-KEY-AREA positions 1-16 (the item checks then run at once).
// "COD-FISCAL" checks the fiscal code and reads the row through SLSV0004,
// which locks the item; a new row of an inactive fiscal code gives 840.
//
// A save writes only for the item and fiscal code of the last "COD-FISCAL"
// that answered "00000", and only while the screen still shows them;
// otherwise nothing is written and the screen shows the refusal of that
// read (3 when nothing was read). The writer chosen by the mode byte ("I"
// insert, "A" update, "E" delete) and the release of the item's lock run in
// the save bracket: a failing writer rolls the whole save back (the lock
// stays). After a committed save a further save needs the row read again.
#include "pgms/SLS/SLSP0004.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "messages/0800.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/SLS/SLSV0004.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00146.hpp"
#include "routines/DEL/DA016R01.hpp"
#include "routines/INS/DA016N01.hpp"
#include "routines/SLS/SLSP0004.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA016C01.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/date.hpp"

namespace erp::sls {
namespace slsp0004_local {
namespace {

using frame::Lookup;
using frame::lookup_for;
using frame::SessionView;
using B = Slsp0004Block;

inline constexpr std::string_view kDateTime = routines::STDR0033;
inline constexpr std::string_view kItemRead = routines::CHK00002;
inline constexpr std::string_view kItemCheck = routines::CHK00003;
inline constexpr std::string_view kAccountCheck = routines::CHK00146;
inline constexpr std::string_view kInsert = routines::DA016N01;
inline constexpr std::string_view kUpdate = routines::DA016C01;
inline constexpr std::string_view kDelete = routines::DA016R01;

constexpr Lookup kLookups[] = {
    {"WIN-LKPW0050", "LKPW0050", '1', {offsetof(B, item), 16, 2}, {offsetof(B, item), 16, 2}},
    {"WIN-LKPW0101", "LKPW0101", '1', {}, {offsetof(B, fiscal_code), 4, 1}},
    {"WIN-LKPW0029", "LKPW0029", '1', {offsetof(B, item), 16, 1}, {offsetof(B, fiscal_code), 4, 17}},
    {"WIN-LKPW0087", "LKPW0087", '1', {offsetof(B, account_lookup), 11, 1}, {offsetof(B, account_lookup), 11, 1}},
};

// The item and fiscal code a save may write for.
struct Held {
    std::string item;   // empty: nothing held
    std::string fiscal_code;
    int refusal = 0;    // the last read's refusal
};

class SLSP0004 : public frame::AreaScreen<SLSP0004> {
public:
    SLSP0004() : AreaScreen(kSlsp0004Spec, b_.bytes()) {}

private:
    B b_;
    CommonArea local_;     // the program's copy of the common area
    ServerStamp now_;      // the date and time at the start
    Held held_;
    Text<8> own_id_{kSlsp0004Spec.program_id};

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        b_.spare_number.clear();
        b_.item_date.clear();
        b_.row_date.clear();
        held_ = Held{};
        local_ = CommonArea{};
        now_.clear();
        call(kDateTime, now_, area_->company, area_->unit, area_->database_type, env_, conn_);
        take_start_area(*area_, local_);
    }

    // "PRINCIPAL": with START-MODE "1", the item from the caller's key.
    void start() override {
        if (!ok() || !b_.started_with_item()) return;
        b_.item.set(area_->start_key.view());
        event().set("CODIGO-ITEM");
        item_checks();
    }

    void save_settings() override { cancel(kSlsv0004Path); }

    // ---------------------------------------------------------------- checks
    // "CODIGO-ITEM": the item's data and attribute.
    void item_checks() {
        if (!ok()) return;
        Text<1> one("1");
        Text<16> t16a, t16b;
        Text<10> t10;
        Text<40> t40;
        Num<8, 3> q1, q2, q3;
        call(kItemRead, one, b_.item, b_.item_description, b_.item_unit, b_.item_attribute, t16a, t10, t16b, t40, q1,
             q2, q3, b_.result, area_->company, area_->unit, area_->database_type, env_, conn_);
        if (!ok()) return;
        Text<15> t15;
        Text<2> t2a, t2b, t2c, t2d;
        Text<1> t1;
        Text<3> t3;
        call(kItemCheck, one, b_.item, b_.item_kind, t15, t2a, t1, t3, t2b, t2c, t2d, b_.result, area_->company,
             area_->unit, area_->database_type, env_, conn_);
    }

    // "COD-FISCAL": the fiscal code's description and flags, then the row.
    void fiscal_code() {
        const LoadingStep loading(*this);
        if (!ok()) return;
        held_ = Held{};
        // The description stays as it was for a code not registered.
        pgms::FiscalCodeSettings settings;
        settings.description = b_.fiscal_description;
        pgms::read_fiscal_code('2', b_.fiscal_code, settings, arg(b_.result),
                               {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_});
        b_.fiscal_description = settings.description;
        if (ok()) reader();
        if (ok() && settings.is(pgms::rule::kActive, 'N') && b_.no_row_yet()) set_result(messages::kInactiveFiscalCode);
        if (ok()) {
            held_.item = std::string(b_.item.view());
            held_.fiscal_code = std::string(b_.fiscal_code.view());
        } else {
            held_.refusal = static_cast<int>(b_.result.value().to_int64());
        }
    }

    void reader() {
        std::vector<ArgView> a{arg(event()), arg(b_.item), arg(b_.fiscal_code), arg(b_.item_date)};
        for (std::size_t i = 0; i < kAccounts; ++i) a.push_back(arg(b_.item_accounts.at(i)));
        a.push_back(arg(b_.row_date));
        for (std::size_t i = 0; i < kAccounts; ++i) a.push_back(arg(b_.accounts.at(i)));
        for (ArgView v : {arg(own_id_), arg(area_->user_id), arg(b_.mode), arg(b_.result), arg(area_->company),
                          arg(area_->unit), arg(area_->database_type), env_, conn_})
            a.push_back(v);
        Registry::instance().call(kSlsv0004Path, Args(a.data(), a.size()));
    }

    // "CONTA-CONTABIL" ... "CT-DESP-SUB": account n of the row.
    template <std::size_t N>
    void account() {
        if (!ok()) return;
        Text<1> one("1");
        Text<40> t40a, t40b;
        Text<11> t11;
        Text<1> t1;
        Text<8> t8;
        call(kAccountCheck, one, b_.accounts.at(N), t40a, t40b, t11, t1, t8, b_.result, area_->company, area_->unit,
             area_->database_type, env_, conn_);
    }

    // ---------------------------------------------------------------- lookups
    void open_lookup() {
        if (const Lookup* l = lookup_for(kLookups, event().view())) open_lookup_window(*l, local_);
    }

    // ---------------------------------------------------------------- save
    // "WIN-SLSP0004": the row written by the mode byte, for the item and
    // fiscal code this screen read and holds.
    void save() {
        if (held_.item.empty() || held_.item != b_.item.view() || held_.fiscal_code != b_.fiscal_code.view()) {
            set_result(held_.refusal != 0 ? held_.refusal : messages::kRecordNotFound);
            return;
        }
        b_.flags.clear();
        text_store(b_.row_date.bytes(), ymd_to_dmy(now_.date.view()));
        const bool stored = db::run_save(context(), [&] {
            const int rc = write_row();
            if (rc != 0) return rc;
            return release_item();
        });
        if (!stored) {
            if (ok()) set_result(messages::kRecordNotFound);
            return;
        }
        held_ = Held{};
    }

    int write_row() {
        const SessionView s = session();
        AccountSet& a = b_.accounts;
        if (b_.no_row_yet() || b_.row_read())
            return call(b_.no_row_yet() ? kInsert : kUpdate, b_.item, b_.fiscal_code, a.contabil, a.receita,
                        a.devolve, a.desp_ipi, a.desp_icm, a.desp_dif, a.desp_iss, a.desp_pis, a.desp_cof,
                        a.desp_sub, b_.row_date, area_->company, area_->unit, s.database_type, s.env, s.conn);
        if (b_.to_be_deleted()) {
            Text<1> one("1");
            return call(kDelete, one, b_.item, b_.fiscal_code, area_->company, area_->unit, s.database_type, s.env,
                        s.conn);
        }
        return 0;
    }

    // The item's lock: DA019R01 "2" for "VNDAVITM" with a blank key.
    int release_item() {
        const SessionView s = session();
        Text<1> op("2");
        Text<8> table("VNDAVITM");
        Text<80> key;
        return call(frame::kLockRelease, op, s.user, own_id_, table, key, s.database_type, s.env, s.conn);
    }

    // B "VNDAITCE": the item's lock released; nothing is held any more.
    void release() {
        release_item();
        held_ = Held{};
    }

public:
    static constexpr auto events = frame::events<SLSP0004>({
        {'C', "SOBRE", &SLSP0004::about},
        {'C', "WIN-LKPW0050", &SLSP0004::open_lookup},
        {'C', "WIN-LKPW0101", &SLSP0004::open_lookup},
        {'C', "WIN-LKPW0029", &SLSP0004::open_lookup},
        {'C', "WIN-LKPW0087", &SLSP0004::open_lookup},
        {'C', "CODIGO-ITEM", &SLSP0004::item_checks},
        {'C', "COD-FISCAL", &SLSP0004::fiscal_code},
        {'C', "CONTA-CONTABIL", &SLSP0004::account<0>},
        {'C', "CT-REC-VENDAS", &SLSP0004::account<1>},
        {'C', "CT-DEV-VENDAS", &SLSP0004::account<2>},
        {'C', "CT-DESP-IPI", &SLSP0004::account<3>},
        {'C', "CT-DESP-ICM", &SLSP0004::account<4>},
        {'C', "CT-DESP-DIF", &SLSP0004::account<5>},
        {'C', "CT-DESP-ISS", &SLSP0004::account<6>},
        {'C', "CT-DESP-PIS", &SLSP0004::account<7>},
        {'C', "CT-DESP-COF", &SLSP0004::account<8>},
        {'C', "CT-DESP-SUB", &SLSP0004::account<9>},
        {'P', "WIN-SLSP0004", &SLSP0004::save},
        {'B', "VNDAITCE", &SLSP0004::release},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(SLSP0004, kSlsp0004Spec, routines::SLSP0004);

}  // namespace slsp0004_local
}  // namespace erp::sls
