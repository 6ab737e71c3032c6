// The lines of a goods document of block C (block_c.hpp): C100 and C101
// under their reserved sequences, C170 and C172 as the item lines come,
// and at the end of the document C190 (with C191 for models 55 and 65),
// C195 and C197. All are filed under the parent "C100".
#include <cstring>
#include <string>

#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/block_e_handover.hpp"
#include "pgms/TXB/efd/registers.hpp"
#include "pgms/common/date_text.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00170.hpp"
#include "runtime/call/program.hpp"

namespace erp::txb::efd {

namespace {

std::string amount(const Decimal& v) { return EfdRun::number('3', v, 13); }
std::string amount_or_empty(const Decimal& v) { return EfdRun::number_or_empty('3', v, 13); }
std::string rate(const Decimal& v) { return EfdRun::number('3', v, 6); }

std::string date(std::string_view ymd) { return efd_date(ymd); }

void file_child(EfdRun& run, std::string_view code, const pgms::RecordLine& line) {
    run.file(Block::C, code, line, "C100", {}, run.next_sequence(Block::C));
}

void write_c190(EfdRun& run, const C100Area& c100, const C190Entry& e) {
    auto line = EfdRun::line("C190");
    add_analytic_fields(line, e);
    line.add(amount(e.ipi)).add("");
    file_child(run, "C190", line);
    run.block_e().add_icms_totals(e.cfop, c100.entry() ? c100.es_date : c100.doc_date, e.icms);
    // C191 belongs to the electronic invoice models, and only to a group
    // with FCP; each amount is filled only when there is one.
    if (!c100.nfe() && !c100.nfce()) return;
    if (e.fcp.is_zero() && e.fcp_st.is_zero() && e.fcp_withheld.is_zero()) return;
    auto c191 = EfdRun::line("C191");
    c191.add(amount_or_empty(e.fcp)).add(amount_or_empty(e.fcp_st)).add(amount_or_empty(e.fcp_withheld));
    file_child(run, "C191", c191);
}

void write_c195_c197(EfdRun& run, const DocumentTables& tables) {
    InfoInput observation;
    observation.code.set("INFADI");
    observation.text.set("INFORMACOES ADICIONAIS");
    register_observation(run, observation);
    file_child(run, "C195", EfdRun::line("C195").add("INFADI").add(""));
    for (std::size_t i = 0; i < tables.adjustment_count && i < kAdjustmentEntries; ++i) {
        const chk::AdjustmentRow& e = tables.adjustments[i];
        auto line = EfdRun::line("C197");
        line.add(e.code.view())
            .add(EfdRun::text(e.caller_text.view()))
            .add(EfdRun::text(e.item.view()))
            .add(amount(e.base.value()))
            .add(rate(e.rate.value()))
            .add(amount(e.value.value()))
            .add(amount(e.other_value.value()));
        file_child(run, "C197", line);
    }
}

}  // namespace

void write_c100_line(EfdRun& run, const C100Area& c, const DocumentTables& tables) {
    const bool void_document = c.void_document();
    const auto v = [&](const Decimal& x) { return void_document ? std::string() : amount(x); };
    auto line = EfdRun::line("C100");
    line.add(c.ind_oper)
        .add(c.ind_emit)
        .add(void_document ? std::string() : EfdRun::text(c.participant))
        .add(c.model)
        .add(c.situation)
        .add(c.series)
        .add(EfdRun::number('1', Decimal::from_digits(c.number_digits, 0, false), 9))
        .add(c.denied() ? std::string() : EfdRun::text(c.access_key))
        .add(void_document ? std::string() : date(c.doc_date))
        .add(void_document ? std::string() : date(c.es_date))
        .add(v(c.vl_doc))
        .add(void_document ? std::string() : c.ind_pgto)
        .add(v(c.vl_desc))
        .add(v(c.vl_abat_nt))
        .add(v(c.vl_merc))
        .add(void_document ? std::string() : c.ind_frt)
        .add(v(c.vl_frt))
        .add(v(c.vl_seg))
        .add(v(c.vl_out_da))
        .add(v(c.vl_bc_icms))
        .add(v(c.vl_icms))
        .add(v(c.vl_bc_icms_st))
        .add(v(c.vl_icms_st))
        .add(v(c.vl_ipi))
        .add(v(c.vl_pis))
        .add(v(c.vl_cofins))
        .add(v(c.vl_pis_st))
        .add(v(c.vl_cofins_st));
    run.file(Block::C, "C100", line, "C100", {}, c.c100_sequence);
    if (void_document) return;
    if (!c.icms_uf_dest.is_zero()) {
        auto c101 = EfdRun::line("C101");
        c101.add(amount(c.fcp_uf_dest)).add(amount(c.icms_uf_dest)).add(amount(c.icms_uf_rem));
        run.file(Block::C, "C101", c101, "C100", {}, c.c101_sequence);
    }
    for (const C190Entry& e : tables.c190) write_c190(run, c, e);
    if (tables.adjustment_count != 0) write_c195_c197(run, tables);
}

void write_c170_line(EfdRun& run, const C170Area& c) {
    auto line = EfdRun::line("C170");
    line.add(c.num_item)
        .add(c.item)
        .add(c.description)
        .add(EfdRun::number('6', c.qtd, 14))
        .add(c.unit)
        .add(amount(c.vl_item))
        .add(amount(c.vl_desc))
        .add(c.ind_mov)
        .add(c.cst_icms)
        .add(c.cfop)
        .add(c.nature)
        .add(amount(c.vl_bc_icms))
        .add(rate(c.aliq_icms))
        .add(amount(c.vl_icms))
        .add(amount(c.vl_bc_st))
        .add(rate(c.aliq_st))
        .add(amount(c.vl_st))
        .add(EfdRun::text(c.ind_apur))
        .add(EfdRun::text(c.cst_ipi))
        .add(EfdRun::text(c.cod_enq))
        .add(amount(c.vl_bc_ipi))
        .add(rate(c.aliq_ipi))
        .add(amount(c.vl_ipi))
        .add(EfdRun::text(c.cst_pis))
        .add(amount(c.vl_bc_pis))
        .add(EfdRun::number('3', c.aliq_pis, 8))
        .add(EfdRun::number('4', Decimal(), 12))
        .add(EfdRun::number('2', Decimal(), 15))
        .add(amount(c.vl_pis))
        .add(EfdRun::text(c.cst_cofins))
        .add(amount(c.vl_bc_cofins))
        .add(EfdRun::number('3', c.aliq_cofins, 8))
        .add(EfdRun::number('4', Decimal(), 12))
        .add(EfdRun::number('2', Decimal(), 15))
        .add(amount(c.vl_cofins))
        .add(c.account)
        .add(amount(c.vl_abat_nt));
    file_child(run, "C170", line);
}

void write_c172_line(EfdRun& run, const Decimal& base, const Decimal& rate_value, const Decimal& value) {
    file_child(run, "C172", EfdRun::line("C172").add(amount(base)).add(rate(rate_value)).add(amount(value)));
}

// ---------------------------------------------------------------- shared steps

void add_analytic_fields(pgms::RecordLine& line, const C190Entry& e) {
    line.add(e.cst)
        .add(e.cfop)
        .add(rate(e.rate))
        .add(amount(e.value))
        .add(amount(e.icms_base))
        .add(amount(e.icms))
        .add(amount(e.st_base))
        .add(amount(e.st))
        .add(amount(e.base_reduction));
}

std::string efd_date(std::string_view ymd) {
    if (ymd.find_first_not_of('0') == std::string_view::npos || ymd.size() != 8) return {};
    return pgms::ymd_as_dmy(ymd);
}

std::string number_digits(std::string_view stored) {
    std::string d(10, '0');
    std::size_t at = 10;
    for (std::size_t i = stored.size(); i-- > 0 && at > 0;)
        if (stored[i] >= '0' && stored[i] <= '9') d[--at] = stored[i];
    return d;
}

namespace {
}  // namespace

void register_row_participant(EfdRun& run, const BoundRow& row, std::size_t n, std::string_view type,
                              std::string_view code) {
    ParticipantInput p;
    p.type.set(type);
    std::memcpy(p.code.data(), code.data(), 5);
    p.name.set(row.text(n));
    std::memcpy(p.country_code.data(), row.text(n + 1).data(), 5);
    p.person_type.set(row.text(n + 2));
    std::memcpy(p.cnpj.data(), row.text(n + 3).data(), 15);
    std::memcpy(p.cpf.data(), row.text(n + 4).data(), 11);
    p.state_registration.set(row.text(n + 5));
    std::memcpy(p.municipality.data(), row.text(n + 6).data(), 7);
    p.street.set(row.text(n + 7));
    p.number.set(row.number(n + 8));
    p.complement.set(row.text(n + 9));
    p.district.set(row.text(n + 10));
    register_participant(run, p);
}

DifalShares difal_shares(const Decimal& base, const Decimal& fund_rate, const Decimal& difference,
                         std::string_view year2) {
    DifalShares d;
    d.fund = percent_of(base, fund_rate);
    d.origin = not_below_zero(difference - d.fund);
    int share = 100;
    if (year2 == "16") share = 40;
    else if (year2 == "17") share = 60;
    else if (year2 == "18") share = 80;
    d.destination = share == 100 ? d.origin : percent_of(d.origin, share);
    d.origin -= d.destination;
    return d;
}

StateRates read_state_rates(EfdRun& run, StateRateAnswers& answers, std::string_view first_state,
                            std::string_view second_state, std::string_view origin) {
    const std::string key = std::string(first_state) + "|" + std::string(second_state) + "|" + std::string(origin);
    if (const auto it = answers.find(key); it != answers.end()) return {it->second.first, it->second.second};
    RoutineTail tail(run);
    Text<1> function("4"), origin_flag(origin);
    Text<2> first(first_state), second(second_state);
    Num<2, 7> internal, fcp, r3, r4, r5;
    Text<45> t45;
    Text<15> t15;
    Text<1> t1;
    call(routines::CHK00084, function, first, second, origin_flag, internal, fcp, t45, t15, r3, r4, r5, t1,
         tail.result, tail.company, tail.unit, tail.database_type, tail.env, tail.conn);
    answers.emplace(key, std::pair{internal.value(), fcp.value()});
    return {internal.value(), fcp.value()};
}

void read_adjustments(EfdRun& run, const AdjustmentKey& key, DocumentTables& tables, const std::string& what) {
    RoutineTail tail(run);
    Text<1> function(std::string_view(&key.function, 1)), type(key.type);
    Num<5> partner;
    std::memcpy(partner.data(), key.partner.data(), std::min<std::size_t>(key.partner.size(), 5));
    Text<3> kind(key.note_type), series(key.series);
    Text<10> document(key.document);
    Num<10> note;
    std::memcpy(note.data(), key.note_number.data(), std::min<std::size_t>(key.note_number.size(), 10));
    Text<4> fiscal(key.fiscal_code);
    Text<2> state(run.company().state);
    Num<5> count;
    tables.adjustments.assign(kAdjustmentEntries, chk::AdjustmentRow{});
    ArgView table{reinterpret_cast<char*>(tables.adjustments.data()), kAdjustmentEntries * sizeof(chk::AdjustmentRow)};
    call(routines::CHK00170, function, type, partner, kind, series, document, fiscal, note, state, count, table,
         tail.result, tail.company, tail.unit, tail.database_type, tail.env, tail.conn);
    // A sum that did not fit stops the reader with part of the entries: the
    // file would understate the document, and is not written.
    if (result_is(tail.result, messages::kReadFailed)) throw RunFailure{messages::kReadFailed, what};
    tables.adjustment_count = static_cast<std::size_t>(count.value().to_int64());
    if (tables.adjustment_count > kAdjustmentEntries) tables.adjustment_count = kAdjustmentEntries;
}

C190Entry& c190_entry(DocumentTables& tables, const std::string& cst, const std::string& cfop, const Decimal& rate,
                      const std::string& what) {
    for (C190Entry& e : tables.c190)
        if (e.cst == cst && e.cfop == cfop && e.rate == rate) return e;
    if (tables.c190.size() == kC190Entries) throw RunFailure{messages::kTooManyEntries, what};
    C190Entry& entry = tables.c190.emplace_back();
    entry.cst = cst;
    entry.cfop = cfop;
    entry.rate = rate;
    return entry;
}


// ---------------------------------------------------------------- the hand-over

namespace {

class KeepNothing final : public BlockEHandover {
public:
    void benefit_code(std::string_view, std::string_view) override {}
    void st_amount(const Decimal&, std::string_view, std::string_view, bool, char, std::string_view) override {}
    void difal_shares(const Decimal&, const Decimal&, const Decimal&, std::string_view, std::string_view, char,
                      std::string_view) override {}
    void ipi_amounts(std::string_view, std::string_view, const Decimal&, const Decimal&, const Decimal&,
                     std::string_view) override {}
};

BlockEHandover*& handover_in_place() {
    static BlockEHandover* h = nullptr;
    return h;
}

}  // namespace

BlockEHandover& block_e_handover() {
    static KeepNothing sink;
    BlockEHandover* h = handover_in_place();
    return h ? *h : sink;
}

void set_block_e_handover(BlockEHandover* handover) { handover_in_place() = handover; }

}  // namespace erp::txb::efd
