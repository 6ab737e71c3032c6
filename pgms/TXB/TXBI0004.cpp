// TXBI0004, the IN86 audit-file set (TXBI0004.hpp): the run frame, the
// output files and the registries of participants, natures and items with
// their table files EMPR, NTOP and ITEM.
//
// The run: the run date (STDR0033); the parameters (LVFLIN86), checked;
// every chosen file opened under a temporary name beside its final one;
// the registries created as indexed work files (STDR0039); then, inside
// one read transaction, the options of the chosen flags in flag order and
// the copy of the registries into their table files. Only when every file
// is complete and closed does the set replace the old one, as a whole
// (replace_set). Any failure (a file that cannot be written, a statement
// the database refuses, a number a converter refuses, an amount too wide
// for its field, a registration whose letters and digits pass its 14
// positions, a RESULT-CODE set on entry) replaces nothing: the old
// files stay, the temporaries go, RESULT-CODE says why and a one-page
// report on the print path names the message, the option and the invoice.
// A run without failure leaves no report and blanks the print path, unless
// it left documents out: an issued or service invoice or a receiving note
// lacking a register row its option's query joins is written to none of
// the files (never with part of its lines), and the report names each one
// with its first missing row; so are the items of the stock rows, the
// inventory and the structures that the item register lacks, and the
// production orders without their product row. An invoice the
// issued-invoice option leaves out goes to none of the service-invoice
// files either, named and counted once. The run then answers 02146 with
// the set in place.
#include "pgms/TXB/TXBI0004_run.hpp"

#include <fmt/format.h>

#include "messages/1400.hpp"
#include "messages/2100.hpp"
#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/common/report_pages.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "routines/TXB/TXBI0004.hpp"
#include "runtime/db/snapshot.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::txb::in86 {

namespace {

constexpr std::string_view kProgramId = "TXBI0004";
constexpr std::string_view kVersion = "01.00";
constexpr std::string_view kTitle = "GERACAO DOS ARQUIVOS DA IN86 - OCORRENCIA";
constexpr std::string_view kParameterFile = "LVFLIN86";
constexpr std::string_view kPrintFile = "LVFRIN86";
constexpr pgms::PageHeading kHeading{kProgramId, kVersion, kTitle};

using pgms::fixed_date;
using pgms::fixed_digits;
using pgms::fixed_text;


}  // namespace

// ---------------------------------------------------------------- layouts

namespace {
constexpr pgms::FixedField kEmprFields[] = {
    fixed_date(1), fixed_text(9, 14), fixed_text(23, 14), fixed_text(37, 14), fixed_text(51, 14),
    fixed_text(65, 55), fixed_text(120, 15), fixed_text(135, 60), fixed_text(195, 20), fixed_text(215, 20),
    fixed_text(235, 2), fixed_text(237, 20), fixed_digits(257, 8)};
static_assert(pgms::layout_covers(kEmprFields, 264));
constexpr pgms::FixedField kNtopFields[] = {fixed_date(1), fixed_text(9, 6), fixed_text(15, 45)};
static_assert(pgms::layout_covers(kNtopFields, 59));
constexpr pgms::FixedField kItemFields[] = {fixed_date(1), fixed_text(9, 16), fixed_text(25, 4), fixed_text(29, 45)};
static_assert(pgms::layout_covers(kItemFields, 73));
enum { E_DATE, E_ID, E_ID2, E_IE, E_IM, E_NAME, E_BLANK, E_ADDRESS, E_DISTRICT, E_CITY, E_STATE, E_COUNTRY, E_CEP };
enum { N_DATE, N_CODE, N_DESCRIPTION };
enum { I_DATE, I_CODE, I_BLANK, I_DESCRIPTION };
}  // namespace

const pgms::FixedLayout kEmprLayout{"EMPR.TXT", 264, kEmprFields};
const pgms::FixedLayout kNtopLayout{"NTOP.TXT", 59, kNtopFields};
const pgms::FixedLayout kItemLayout{"ITEM.TXT", 73, kItemFields};

// ---------------------------------------------------------------- options

const std::vector<Option>& In86Run::options() {
    static const std::vector<Option> list = {
        {kFlagAccounting, "CONTABIL", nullptr},
        {kFlagTitles, "TITULOS", nullptr},
        {kFlagIssuedInvoices, "NOTAS FISCAIS EMITIDAS", &In86Run::export_issued_invoices},
        {kFlagReceivingNotes, "NOTAS FISCAIS RECEBIDAS", &In86Run::export_receiving_notes},
        {kFlagServiceInvoices, "NOTAS FISCAIS DE SERVICOS", &In86Run::export_service_invoices},
        {kFlagImportGuides, "GUIAS DE IMPORTACAO", &In86Run::export_import_guides},
        {kFlagStockControl, "CONTROLE DE ESTOQUE", &In86Run::export_stock_control},
        {kFlagInventory, "INVENTARIO", &In86Run::export_inventory},
        {kFlagBillsOfMaterial, "INSUMOS", &In86Run::export_bills_of_material},
        {kFlagAssets, "BENS", nullptr},
        {kFlagPayroll, "FOLHA DE PAGAMENTO", nullptr},
    };
    return list;
}

// ---------------------------------------------------------------- frame

In86Run::In86Run(pgms::BatchRun& run) : run_(run), ops_(files_layer_ops()) {
    registries_[kParticipants] = {nullptr, {}, sizeof(ParticipantRecord), 15,
                                  flags_of({kFlagTitles, kFlagIssuedInvoices, kFlagReceivingNotes,
                                            kFlagServiceInvoices}),
                                  kEMPR};
    registries_[kNatures] = {nullptr, {}, sizeof(NatureRecord), 8,
                             flags_of({kFlagIssuedInvoices, kFlagReceivingNotes}), kNTOP};
    registries_[kItems] = {nullptr, {}, sizeof(ItemRecord), 16, kIn86Files[kITEM].flags, kITEM};
}

In86Run::~In86Run() = default;

void In86Run::fail(int message, std::vector<std::string> more) {
    if (failure_) return;
    // Whatever step met a lost connection, the page says the connection
    // went, at the document at hand, as every run stopped by the loss does.
    if (run_.stop_at_lost_connection(invoice_.empty() ? std::string("ao gerar os arquivos")
                                                      : "no documento " + latin1_to_utf8(invoice_))) {
        more = {pgms::lost_connection_line(invoice_)};
    } else if (message == messages::kPathAccessFailed) {
        // What failed in the folder, as the file layer said it: the disk
        // full, a link, no permission.
        std::string cause = files::take_failure_cause();
        if (cause.empty()) cause = run_.file_failure_cause();
        if (!cause.empty()) more.push_back("causa: " + utf8_to_latin1(cause));
    }
    failure_ = Failure{message, option_, invoice_, std::move(more)};
}

void In86Run::execute() {
    ServerStamp stamp;
    run_.server_stamp(stamp);
    run_date_ = stamp.date.str();
    const bool params_read = read_parameters();
    if (params_read && !run_.result_is(0)) {
        // A run whose caller already answered a failure writes nothing.
        const std::string_view code = run_.result_code().str();
        fail(code.find_first_not_of("0123456789") == std::string_view::npos ? std::stoi(std::string(code))
                                                                             : messages::kReadFailed);
    }
    if (!failed()) {
        if (const int fault = in86_parameter_fault(params_); fault != 0) fail(fault);
        else conditions_ = *build_period_conditions(params_);
    }
    if (!failed() && open_files() && create_registries()) {
        // Every option reads the database as it stood when the run began.
        db::ReadSnapshot snapshot;
        if (!snapshot.begin(run_.context())) {
            fail(messages::kReadFailed, {"leitura consistente do banco de dados n\xe3o iniciada"});
        } else {
            run_options();
            if (!failed()) copy_registries();
            snapshot.end();
        }
    }
    close_files();
    delete_work_files();
    end_run();
    if (params_read) run_.delete_parameters();
}

bool In86Run::read_parameters() {
    params_ = In86Parameters{};
    if (!run_.read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile,
                              pgms::kRecordPastHeading)) {
        fail(messages::kFileNotFound);
        return false;
    }
    const std::string_view all(reinterpret_cast<const char*>(&params_), sizeof params_);
    if (all.find_first_not_of(' ') == std::string_view::npos) {
        fail(messages::kFileNotFound);
        return true;
    }
    return true;
}

bool In86Run::open_files() {
    for (std::size_t i = 0; i < kIn86FileCount; ++i) {
        const In86File& f = kIn86Files[i];
        OutputFile& out = files_[i];
        if (!any_chosen(params_, f.flags)) continue;
        out.chosen = true;
        out.member.final = files::native_path(in86_file_name(params_.folder.view(), f.name));
        out.member.temp = out.member.final + ".TMP";
        out.member.backup = out.member.final + ".ANT";
        option_.clear();
        if (ops_.exists(out.member.temp) || ops_.exists(out.member.backup)) {
            // Names the run would overwrite that it did not make.
            fail(messages::kPathAccessFailed,
                 {"arquivo j\xe1 existente: " + out.member.temp + " ou " + out.member.backup});
            return false;
        }
        out.file = std::make_unique<files::RelativeFile>(out.member.temp, f.length, files::LineEnd::crlf);
        const files::FileStatus st = out.file->open(files::OpenMode::output);
        if (!st.ok()) {
            run_.file_ok(st, f.open_name);
            out.file.reset();
            fail(messages::kPathAccessFailed,
                 {"arquivo " + out.member.final + " (status " + std::string(st.str()) + ")"});
            return false;
        }
    }
    return true;
}

bool In86Run::create_work_file(std::unique_ptr<files::IndexedFile>& file, std::string& path,
                               std::size_t record_size, std::size_t key_length, std::string_view logical_name) {
    Text<1> kind("N");
    Text<8> caller(kProgramId), base("IN86REG");
    Text<256> name;
    call(routines::STDR0039, kind, caller, base, name, run_.database_type(), run_.env(), run_.conn());
    path = files::native_path(name.view());
    if (path.empty()) {
        fail(messages::kPathAccessFailed, {"pasta tempor\xe1ria indispon\xed" "vel"});
        return false;
    }
    file = std::make_unique<files::IndexedFile>(path, record_size, files::KeySpec{0, key_length});
    files::FileStatus st = file->open(files::OpenMode::output);
    if (st.ok()) st = file->close();
    if (st.ok()) st = file->open(files::OpenMode::io);
    if (!st.ok()) {
        run_.file_ok(st, logical_name);
        fail(messages::kPathAccessFailed, {"arquivo de trabalho " + path});
        return false;
    }
    return true;
}

bool In86Run::create_registries() {
    for (Registry& r : registries_) {
        if (!any_chosen(params_, r.flags)) continue;
        if (!create_work_file(r.file, r.path, r.record_size, r.key_length, kIn86Files[r.table].close_name))
            return false;
    }
    // The inventory's amounts per item and date (LVFW0452).
    if (flag_chosen(params_, kFlagInventory) &&
        !create_work_file(inventory_work_, inventory_work_path_, kInventoryWorkSize, kInventoryWorkKey,
                          kIn86Files[kINVE].close_name))
        return false;
    return true;
}

void In86Run::run_options() {
    const auto& list = options();
    for (std::size_t i = 0; i < list.size() && !failed(); ++i) {
        const Option& o = list[i];
        if (!flag_chosen(params_, o.flag)) continue;
        option_ = o.name;
        invoice_.clear();
        skipped_.clear();  // what one option leaves out is no other's
        run_.progress(i + 1, list.size(), o.name);
        if (o.step) (this->*o.step)();
    }
    option_.clear();
    invoice_.clear();
}

bool In86Run::write(In86FileId id, const pgms::FixedRecord& record) {
    if (failed()) return false;
    OutputFile& out = files_[id];
    const files::FileStatus st = out.file->write({record.view().data(), record.view().size()});
    if (st.ok()) return true;
    run_.file_ok(st, kIn86Files[id].open_name);
    fail(messages::kPathAccessFailed,
         {"grava\xe7\xe3o em " + out.member.final + " (status " + std::string(st.str()) + ")"});
    return false;
}

bool In86Run::put_number(pgms::FixedRecord& r, std::size_t field, const Decimal& value) {
    // No field of the files carries a sign: a value below zero that comes
    // this far ends the run, never written as its opposite.
    if (value.is_negative()) {
        fail(messages::kReadFailed, {"valor negativo " + value.str() + " em " + std::string(r.layout().name) +
                                     ", campo sem sinal"});
        return false;
    }
    if (r.number(field, value)) return true;
    fail(messages::kTooManyEntries, {"valor " + value.str() + " maior que o campo em " + std::string(r.layout().name)});
    return false;
}

bool In86Run::close_files() {
    bool ok = true;
    for (std::size_t i = 0; i < kIn86FileCount; ++i) {
        OutputFile& out = files_[i];
        if (!out.file || !out.file->is_open()) continue;
        const files::FileStatus st = out.file->close();
        if (!st.ok()) {
            run_.file_ok(st, kIn86Files[i].close_name);
            fail(messages::kPathAccessFailed, {"fechamento de " + out.member.final});
            ok = false;
        }
    }
    return ok;
}

void In86Run::delete_work_files() {
    for (Registry& r : registries_) {
        if (r.file && r.file->is_open()) r.file->close();
        r.file.reset();
        if (!r.path.empty()) files::delete_file(r.path);
        r.path.clear();
    }
    if (inventory_work_ && inventory_work_->is_open()) inventory_work_->close();
    inventory_work_.reset();
    if (!inventory_work_path_.empty()) files::delete_file(inventory_work_path_);
    inventory_work_path_.clear();
}

void In86Run::end_run() {
    std::vector<SetMember> members;
    for (const OutputFile& out : files_)
        if (out.file) members.push_back(out.member);
    // A database error that an outside reader reported (and went on) still
    // fails the run: such a set is not put in place.
    if (!failed() && run_.any_work_failed())
        fail(messages::kReadFailed, {"erro de banco de dados ou de arquivo informado durante a gera\xe7\xe3o"});
    if (!failed()) {
        const SetOutcome placed = replace_set(members, ops_);
        if (!placed.ok) fail(messages::kPathAccessFailed, placed.lines);
    } else {
        discard_set(members, ops_);
    }
    if (!failed()) {
        // The documents left out, each on its line; none: no report.
        pgms::ReportPages report(run_.print_file(), kHeading);
        if (!left_out_lines_.empty()) {
            report.set_heading_text(params_.heading.view());
            Text<21> stamp;
            run_.server_stamp(stamp);
            report.set_run_stamp(stamp.view());
            report.set_caption_lines("", "");
        }
        for (const std::string& line : left_out_lines_) {
            if (!run_.file_ok(report.line(line, 1), kPrintFile)) break;
            run_.left_out(line);
        }
        run_.finish_report(report, kPrintFile);
        return;
    }
    // The failure page.
    const Failure& f = *failure_;
    run_.set_result(f.message);
    if (run_.print_path().str().find_first_not_of(' ') == std::string::npos) return;
    pgms::ReportPages report(run_.print_file(), kHeading);
    report.set_heading_text(params_.heading.view());
    Text<21> stamp;
    run_.server_stamp(stamp);
    report.set_run_stamp(stamp.view());
    report.set_caption_lines("", "");
    std::string line(132, ' ');
    const auto put = [&](std::string_view caption, std::string_view text) {
        std::string l(132, ' ');
        pgms::place_at(l, 1, caption);
        pgms::place_at(l, 14, text);
        report.line(l, 1);
    };
    put("MENSAGEM:", fmt::format("{:05d} {}", f.message, message_text(f.message)));
    put("OPCAO:", f.option.empty() ? std::string("-") : f.option);
    put("NOTA FISCAL:", f.invoice.empty() ? std::string("-") : f.invoice);
    for (const std::string& m : f.more) put("", m);
    run_.finish_report(report, kPrintFile);
}

// ---------------------------------------------------------------- registries

bool In86Run::registry_write_once(Registry& r, std::span<char> record) {
    if (!r.file) return true;
    std::vector<char> probe(record.begin(), record.end());
    const files::FileStatus found = r.file->read(probe);
    if (found.ok() || found.locked()) return true;  // the first registration stands
    if (found != files::FileStatus("23")) {
        run_.file_ok(found, kIn86Files[r.table].close_name);
        if (found.is_error()) fail(messages::kPathAccessFailed, {"arquivo de trabalho " + r.path});
        return !found.is_error();
    }
    const files::FileStatus st = r.file->write(record);
    r.file->unlock();
    if (st.is_error()) {
        run_.file_ok(st, kIn86Files[r.table].close_name);
        fail(messages::kPathAccessFailed, {"arquivo de trabalho " + r.path});
        return false;
    }
    return true;
}

std::optional<std::string> In86Run::registration(std::string_view stored, std::string_view what,
                                                   std::string_view whose) {
    std::optional<std::string> text = registration_text(stored, kRegistrationWidth);
    if (!text) {
        const std::size_t end = stored.find_last_not_of(' ');
        fail(messages::kValueTooWideForField,
             {fmt::format("{} {} {} com mais de {} posi\xe7\xf5" "es", what,
                          stored.substr(0, end == std::string_view::npos ? 0 : end + 1), whose,
                          kRegistrationWidth)});
    }
    return text;
}

void In86Run::register_participant(const ParticipantArea& p) {
    // The registrations as the table file carries them, checked here so
    // that a failure names the document at hand.
    const std::string whose = fmt::format("da empresa {} {}", p.kind.view(), p.code.view());
    const auto state = registration(p.state_registration.view(), "inscri\xe7\xe3o estadual", whose);
    if (!state) return;
    const auto municipal = registration(p.municipal_registration.view(), "inscri\xe7\xe3o municipal", whose);
    if (!municipal) return;
    ParticipantRecord rec;
    rec.key.set(participant_key(p.flag.view(), p.cnpj.view(), p.cpf.view(), p.kind.view(), p.code.view(),
                                abroad(p.country.view())));
    rec.flag = p.flag;
    rec.kind = p.kind;
    rec.code = p.code;
    rec.name = p.name;
    rec.state_registration.set(*state);
    rec.municipal_registration.set(*municipal);
    rec.address = p.address;
    rec.district = p.group.district;
    rec.postal_code = p.group.postal_code;
    rec.city = p.group.city;
    rec.state = p.group.state;
    rec.country = p.country;
    // The date of the register's data: its last change, or the run's when
    // it holds none that exists (the layout has no empty date).
    rec.updated.set(valid_date_ymd(p.updated.view()) ? p.updated.view() : std::string_view(run_date_));
    registry_write_once(registries_[kParticipants], {reinterpret_cast<char*>(&rec), sizeof rec});
}

namespace {
// A nature or item registry record: its code, description and the run date.
template <class Record>
Record code_record(std::string_view code, std::string_view description, std::string_view date) {
    Record rec;
    rec.code.set(code);
    rec.description.set(description);
    rec.date.set(date);
    return rec;
}
}  // namespace

void In86Run::register_nature(std::string_view code, std::string_view description) {
    auto rec = code_record<NatureRecord>(code, description, run_date_);
    registry_write_once(registries_[kNatures], {reinterpret_cast<char*>(&rec), sizeof rec});
}

void In86Run::register_item(std::string_view code, std::string_view description) {
    auto rec = code_record<ItemRecord>(code, description, run_date_);
    registry_write_once(registries_[kItems], {reinterpret_cast<char*>(&rec), sizeof rec});
}

void In86Run::copy_registries() {
    for (Registry& r : registries_) {
        if (!r.file || failed()) continue;
        std::vector<char> rec(r.record_size, ' ');
        if (&r == &registries_[kParticipants]) std::fill_n(rec.begin(), 15, '0');
        if (!r.file->start(rec, files::StartOp::not_less).ok()) continue;
        while (!failed()) {
            files::FileStatus st = r.file->read_next(rec);
            while (st.locked()) st = r.file->read_next(rec);
            if (st.at_end()) break;
            if (!st.ok()) {
                run_.file_ok(st, kIn86Files[r.table].close_name);
                fail(messages::kPathAccessFailed, {"arquivo de trabalho " + r.path});
                break;
            }
            if (r.table == kEMPR) {
                const auto& p = *reinterpret_cast<const ParticipantRecord*>(rec.data());
                pgms::FixedRecord out(kEmprLayout);
                out.date(E_DATE, p.updated.view());
                const std::string id = p.key.view().starts_with(kForeignKeyPrefix)
                                           ? std::string(14, ' ')
                                           : tax_id(p.flag.view(), p.key.view(), p.key.view().substr(4, 11),
                                                    abroad(p.country.view()));
                out.text(E_ID, id);
                out.text(E_ID2, id);
                // The registrations fit (registration()); the other
                // fields keep what fits their width.
                out.text(E_IE, p.state_registration.view());
                out.text(E_IM, p.municipal_registration.view());
                out.text(E_NAME, p.name.view());
                out.text(E_ADDRESS, p.address.view());
                out.text(E_DISTRICT, p.district.view());
                out.text(E_CITY, p.city.view());
                out.text(E_STATE, p.state.view());
                if (p.country.view() == params_.country.view()) out.text(E_COUNTRY, p.country.view());
                out.digits(E_CEP, p.postal_code.view());
                write(kEMPR, out);
            } else if (r.table == kNTOP) {
                const auto& n = *reinterpret_cast<const NatureRecord*>(rec.data());
                pgms::FixedRecord out(kNtopLayout);
                out.date(N_DATE, n.date.view());
                out.text(N_CODE, n.code.view());  // as much as the field holds
                out.text(N_DESCRIPTION, n.description.view());
                write(kNTOP, out);
            } else {
                const auto& item = *reinterpret_cast<const ItemRecord*>(rec.data());
                pgms::FixedRecord out(kItemLayout);
                out.date(I_DATE, item.date.view());
                out.text(I_CODE, item.code.view());
                out.text(I_DESCRIPTION, item.description.view());
                write(kITEM, out);
            }
        }
    }
}

// ---------------------------------------------------------------- program

namespace {

class TXBI0004 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }
    void run_batch(pgms::BatchRun& run) override {
        In86Run in86(run);
        in86.execute();
    }
};

ERP_REGISTER_PROGRAM(TXBI0004, routines::TXBI0004);

}  // namespace

}  // namespace erp::txb::in86
