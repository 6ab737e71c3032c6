// SLSI0001, the NF-e 4.00 XML generator (SLSI0001.hpp).
//
// The run: the server's date and time (STDR0033), the run parameters
// (VNDLCNFE), the log report opened (VNDRCNFE), the checks of the
// parameters and of the folder, the last numbers of the series "NFI" and
// "NFE" (CHK00027 "1"), then each listed invoice in turn: its statement,
// its rows, its file. After the last invoice the files written are
// recorded (DA027C03, DA026R01 "2", DA026N01 per file; DA073C01 for both
// series) inside one transaction, the log report is ended and the parameter
// file deleted.
//
// Two runs at once never both issue an invoice: each notes the invoice's
// issue state before selecting it and claims it in the recording's
// transaction (issue_claim.hpp); an invoice another run recorded meanwhile
// is named in the log and its file removed. The recording stores the access
// key in ANFCD_CHAVE_NFE and the file's path as the file system has it
// ('/' between folder and name) in the attachment row. An invoice listed
// twice is written once, and the log says so.
//
// Outcomes (RESULT-CODE): "00000" every listed invoice written (the log
// says how many files it recorded); 01444 some not written for a failure
// of the run's own work (a read, a file, a number drawn) or issued by
// another run meanwhile (each named in the log report; the others written
// and recorded); 02146 (the batch frame's) some left out for what their
// stored data lacks or holds (no NF-e, a line the selection would miss, a
// CFOP that does not fit the destination, a value that is not its
// quantity times its price, a situation without its group, a bill that
// cannot be stated), each named, none failed;
// 01443 nothing written, an invalid parameter record (invoice count not
// three digits or above the 100 the record holds, time-zone offset outside
// -11 to +12) or a recording that failed (rolled back, the run's files
// removed); 01472 a blank or missing
// folder or one whose paths would not fit the 100 characters an attachment
// row keeps; 01442 no parameter file. A file error of the parameter file or
// the report ends the run at once (STDR0028, the print path blanked).
#include "pgms/SLS/SLSI0001.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "messages/1400.hpp"
#include "pgms/SLS/nfe_closing_groups.hpp"
#include "pgms/SLS/nfe_icms_groups.hpp"
#include "pgms/SLS/nfe_run.hpp"
#include "pgms/SLS/nfe_tax_groups.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/access_key.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/document_numbers.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/issue_claim.hpp"
#include "pgms/common/report_pages.hpp"
#include "routines/CHK/CHK00027.hpp"
#include "routines/DEL/DA026R01.hpp"
#include "routines/INS/DA026N01.hpp"
#include "routines/SLS/SLSI0001.hpp"
#include "routines/STDR/STDR0031.hpp"
#include "routines/UPD/DA027C03.hpp"
#include "routines/UPD/DA073C01.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::sls {

namespace {

constexpr std::string_view kProgramId = "SLSI0001";
constexpr std::string_view kVersion = "01.30";
constexpr std::string_view kPrintFile = "VNDRCNFE";
constexpr std::string_view kNamespace = "http://www.portalfiscal.inf.br/nfe";
constexpr std::string_view kAttachment = "ARQUIVO XML DA NFE EMITIDO";
constexpr std::size_t kFileNameTail = 1 + 44 + 8;  // separator, key, "-nfe.XML"

std::string trimmed(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// A valid time-zone offset: a sign and two digits, from -11 to +12.
bool valid_offset(std::string_view o) {
    if (o.size() != 3 || (o[0] != '+' && o[0] != '-') || !all_digits(o.substr(1))) return false;
    const int hours = (o[1] - '0') * 10 + (o[2] - '0');
    return o[0] == '-' ? hours <= 11 : hours <= 12;
}

// The path an attachment row keeps: the file's path as the file system has
// it, every backslash a slash (the program's form names the file with a
// backslash before it).
std::string slsi0001_stored_path(std::string_view path) {
    std::string stored(path);
    for (char& c : stored)
        if (c == '\\') c = '/';
    return stored;
}

// What the running process adds to a file's name while the file is not yet
// recorded.
std::string nfe_temporary_suffix() { return "." + std::to_string(::getpid()) + ".tmp"; }

}  // namespace

std::string nfe_temporary_file(const std::string& path) { return files::native_path(path) + nfe_temporary_suffix(); }

std::string nfe_folder_text(std::string_view xml_folder) {
    std::string folder = trimmed(xml_folder.substr(0, xml_folder.find('\0')));
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

// ---------------------------------------------------------------- per invoice

void NfeXmlGenerator::begin_run(const NfeRunParameters& params, std::string folder, std::string_view stamp,
                                const NfeSession& session, const Decimal& nfi_number, const Decimal& nfe_number) {
    params_ = params;
    clean_text({reinterpret_cast<char*>(&params_), sizeof params_});
    emitter_texts_ = prepare_emitter_texts(params_);
    folder_ = std::move(folder);
    // A folder named with a trailing separator is left to the whole paths,
    // so that a file's noted name is the one the recording renames.
    const std::string native = files::native_path(folder_);
    if (native.empty() || native.back() == '/' || out_folder_.open(native) != files::kByteOk) out_folder_.close();
    temporary_suffix_ = nfe_temporary_suffix();
    stamp_ = std::string(stamp.substr(0, std::min<std::size_t>(stamp.size(), 14)));
    stamp_.resize(14, '0');
    session_ = session;
    nfi_.set(nfi_number);
    nfe_.set(nfe_number);
    run_keys_.clear();
    install_icms_steps(steps_);
    install_closing_steps(steps_);
    install_item_tax_steps(steps_);
}

int NfeXmlGenerator::give_name(const std::string& path) const {
    const std::size_t cut = path.find_last_of('\\');
    if (out_folder_.is_open() && cut == folder_.size() && path.compare(0, cut, folder_) == 0) {
        const std::string_view name = std::string_view(path).substr(cut + 1);
        return out_folder_.replace(std::string(name) + temporary_suffix_, name);
    }
    return files::replace_file(nfe_temporary_file(path), files::native_path(path));
}

bool NfeXmlGenerator::fetch() { return fetch_invoice_row(*rows_, row_, factor_, true, &stored_value_fault_); }

std::optional<std::string> NfeXmlGenerator::write_invoice(InvoiceRowSource& rows, WrittenFile& file,
                                                          std::string& path, std::string_view stored_key,
                                                          std::string_view stored_time) {
    rows_ = &rows;
    step_refusal_.reset();
    const Num<10> nfi_before = nfi_, nfe_before = nfe_;
    bool created = false;
    const auto refuse = [&](std::string why) {
        // Whatever state the writer is in (open, closed after a failed
        // write), the file it made goes.
        if (created) xml_.discard();
        nfi_ = nfi_before;
        nfe_ = nfe_before;
        return std::optional<std::string>(std::move(why));
    };

    stored_value_fault_.clear();
    if (!fetch()) return refuse(rows.failed() ? "ERRO NA LEITURA DA NOTA FISCAL" : "NOTA FISCAL NAO ENCONTRADA");
    copy_header();
    invoice_stamp_ = invoice_stamp(stamp_, stored_time);
    if (!take_control_number()) return refuse("NUMERO DE CONTROLE NAO PODE SER OBTIDO");
    take_numeric_code(stored_key);
    if (!build_key()) return refuse("CHAVE DE ACESSO INVALIDA");

    const std::string name = std::string(key_.view()) + "-nfe.XML";
    path = folder_ + "\\" + name;
    created = true;
    // The temporary file in the run's folder, by its name there (the name
    // nfe_temporary_file gives, which the recording renames).
    const std::string temporary_name = name + temporary_suffix_;
    const int made = out_folder_.is_open() ? xml_.create_in(out_folder_, temporary_name)
                                           : xml_.create(nfe_temporary_file(path));
    if (made != 0) return refuse("ERRO AO CRIAR O ARQUIVO XML");
    prepare_ide();
    if (auto why = ide_refusal(ide_)) return refuse(*why);
    if (auto why = reference_refusal(refs_, run_keys_)) return refuse(*why);
    prepare_parties();

    items_.clear();
    items_.set_suframa_rate(row_.value(col::ANFCD_PERC_SUF));
    const ArgView tail[5] = {arg(session_.company), arg(session_.unit), arg(session_.database_type),
                             arg(session_.env), arg(session_.conn)};
    CalledItemRoutines routines(params_.emitter_uf.view(), tail);
    const char regime = params_.tax_regime.view()[0];
    do {
        switch (items_.store(row_, routines, regime)) {
            case StoreResult::too_many_items: return refuse("MAIS DE 99 LINHAS DE PRODUTO E SERVICO");
            case StoreResult::too_many_rate_pairs: return refuse("MAIS DE 10 PARES DE ALIQUOTAS NAS OUTRAS LINHAS");
            default: break;
        }
    } while (fetch());
    if (rows.failed()) return refuse("ERRO NA LEITURA DAS LINHAS DA NOTA FISCAL");
    items_.apportion_other_lines();
    items_.prepare_icms(regime);
    if (auto why = items_refusal(items_, regime, stored_value_fault_, destination_state_shares()))
        return refuse(*why);
    const NfeTotalsInvoice totals_invoice{regime, ide_.goods_returned()};
    // The whole totals are summed once the items are written; the parties'
    // registrations need only the taxes, which writing the items leaves.
    totals_ = NfeTotals{};
    prepare_registrations(sum_tax_totals(items_, totals_invoice));

    write_head();
    write_ide();
    write_party_groups();
    for (std::size_t n = 1; n <= items_.item_count(); ++n) write_item_group(n);
    // The totals once every item's groups are written.
    totals_ = sum_invoice_totals(items_, totals_invoice);
    if (auto why = totals_refusal(totals_)) return refuse(*why);
    write_closing_groups();
    if (step_refusal_) return refuse(*step_refusal_);
    xml_.markup("</infNFe></NFe>");
    if (xml_.close() != 0) return refuse("ERRO AO GRAVAR O ARQUIVO XML");

    run_keys_[std::string(type_.view()) + std::string(number_.view())] = std::string(key_.view());
    file.invoice_type = type_;
    file.invoice_number = number_;
    file.spare_flag.set(" ");
    file.control_number = control_;
    text_store(file.issue_date.bytes(), ymd_to_dmy(issue_ymd_.view()));
    return std::nullopt;
}

void NfeXmlGenerator::copy_header() {
    type_.set(row_.text(col::ANFCD_TIPO_NOTA));
    text_store(number_.bytes(), row_.text(col::ANFCD_NUM_NOTA));
    text_store(issue_ymd_.bytes(), row_.text(col::ANFCD_DATA_EMISSAO));
    text_store(control_.bytes(), row_.text(col::ANFCD_CONTROLE));
    st_registration_.set(row_.text(col::ANFCD_INSC_FAZENDA));
    party_.type.set(row_.text(col::ANFCD_TIPO_EMPR));
    text_store(party_.code.bytes(), row_.text(col::ANFCD_CLIENTE));
    party_.country.set(row_.text(col::AEMPR_PAIS));
    party_.municipal_registration.set(row_.text(col::AEMPR_INSC_MUN));
    first_row_ = row_;
}

// The party groups' records, from the run parameters and the invoice's
// first row, before its lines are read.
void NfeXmlGenerator::prepare_parties() {
    emit_ = emitter_texts_;
    dest_ = prepare_recipient_texts(row_, params_, party_, session_);
    retirada_flag_ = names_address(row_.text(col::ANFCD_END_RETI));
    if (retirada_flag_) retirada_ = read_party_address(party_, row_.text(col::ANFCD_END_RETI), params_, session_);
    entrega_flag_ = names_address(row_.text(col::ANFCD_END_ENTR));
    if (entrega_flag_) entrega_ = read_party_address(party_, row_.text(col::ANFCD_END_ENTR), params_, session_);
}

// The registrations that depend on the invoice's totals.
void NfeXmlGenerator::prepare_registrations(const NfeTaxTotals& taxes) {
    const RegistrationTotals totals{taxes.v_icms, taxes.v_st, taxes.v_iss};
    prepare_emitter_registrations(emit_, params_, totals, st_registration_.view());
    prepare_recipient_registration(dest_, totals, party_);
}

void NfeXmlGenerator::write_party_groups() {
    write_emit(xml_, emit_);
    write_dest(xml_, dest_);
    if (retirada_flag_) write_address(xml_, "retirada", retirada_);
    if (entrega_flag_) write_address(xml_, "entrega", entrega_);
}

// The access key: state code, year and month of issue, the issuer's CNPJ,
// model, series, number, emission type, numeric code and check digit.
// An invoice without its control number takes the next of the series "NFI"
// (a single series, or an outgoing invoice) or "NFE": drawn and stored at
// once when the run draws numbers, so no other run or session gets it.
bool NfeXmlGenerator::take_control_number() {
    if (!control_.value().is_zero()) return true;
    const bool single = params_.one_control_series() || pgms::exit_invoice(type_.view());
    Num<10>& series = single ? nfi_ : nfe_;
    if (draw_) {
        Num<10> drawn;
        if (!draw_(single ? "NFI" : "NFE", drawn)) return false;
        series = drawn;
    } else {
        series.set(series.value() + Decimal(1));
    }
    control_ = series;
    return true;
}

// The access key's numeric code: the one of the key a run recorded for the
// invoice, so that writing it again gives the same key; else drawn at
// random, again until the authority would take it. The recording stores it
// with the key, in the transaction that holds the invoice's row locked.
void NfeXmlGenerator::take_numeric_code(std::string_view stored_key) {
    // nNF: the number's last nine digits, as the key states it.
    const Decimal nnf = text_integer(invoice_number_digits(number_));
    if (stored_key.size() == 44 && all_digits(stored_key) &&
        valid_numeric_code(pgms::key_numeric_code(stored_key), nnf)) {
        text_store(code_.bytes(), pgms::key_numeric_code(stored_key));
        return;
    }
    const std::function<std::uint32_t()>& source = nfe_code_source();
    std::optional<std::random_device> device;
    if (!source) device.emplace();
    do {
        const std::uint32_t drawn = source ? source() : (*device)();
        code_.set(Decimal(static_cast<std::int64_t>(drawn % 100000000u)));
    } while (!valid_numeric_code(code_.view(), nnf));
}

bool valid_numeric_code(std::string_view code, const Decimal& nnf) {
    if (code.size() != 8 || !all_digits(code)) return false;
    if (text_integer(code) == nnf) return false;
    bool same = true, rising = true, falling = true;
    for (std::size_t i = 1; i < code.size(); ++i) {
        const int step = (code[i] - code[i - 1] + 10) % 10;
        same = same && step == 0;
        rising = rising && step == 1;
        falling = falling && step == 9;
    }
    return !same && !rising && !falling;
}

std::function<std::uint32_t()>& nfe_code_source() {
    static std::function<std::uint32_t()> source;
    return source;
}

bool NfeXmlGenerator::build_key() {
    if (issue_ymd_.value().is_zero()) text_store(issue_ymd_.bytes(), pgms::stamp_ymd(stamp_));
    std::string key;
    key.reserve(44);
    key += params_.emitter_uf_code.view();
    key += pgms::ymd_short_year_month(issue_ymd_.view());
    key += params_.emitter_cnpj.view();
    key += row_.text(col::ATINF_MODELO);
    key += row_.text(col::COD_SERIE_NFE);
    key += invoice_number_digits(number_);
    key += params_.emission_type.view();
    key += code_.view();
    if (key.size() != 43 || !all_digits(key)) return false;
    key += '0';
    key_.set(key);
    Text<1> operation("1");
    call(routines::STDR0031, operation, key_);
    return all_digits(key_.view());
}

void NfeXmlGenerator::prepare_ide() {
    const std::string_view key = key_.view();
    ide_.nat_op = std::string(row_.text(col::ANTOP_DESCRICAO));
    ide_.model = std::string(pgms::key_model(key));
    ide_.series = number_text('1', display_value(pgms::key_series(key), 0, false), 3);
    ide_.number = number_text('1', display_value(pgms::key_number(key), 0, false), 9);
    take_row_ide(ide_, row_, params_, type_.view(), issue_ymd_.view(), invoice_stamp_);

    read_referenced_documents(refs_, type_, number_, session_);
}

void NfeXmlGenerator::write_head() {
    xml_.markup("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"");
    xml_.markup(kNamespace);
    xml_.markup("\"><infNFe Id=\"NFe");
    xml_.markup(key_.view());
    xml_.markup("\" versao=\"4.00\">");
}

void NfeXmlGenerator::write_ide() {
    const std::string_view key = key_.view();
    xml_.markup("<ide>");
    xml_.element("cUF", pgms::key_state(key));
    xml_.element("cNF", pgms::key_numeric_code(key));
    xml_.element("natOp", ide_.nat_op);
    xml_.element("mod", ide_.model);
    xml_.element("serie", ide_.series);
    xml_.element("nNF", ide_.number);
    xml_.element("dhEmi", ide_.dh_emi);
    xml_.optional_element("dhSaiEnt", ide_.dh_sai_ent);
    xml_.element("tpNF", ide_.tp_nf);
    xml_.element("idDest", ide_.id_dest);
    xml_.element("cMunFG", params_.emitter_municipality_code.view());
    xml_.element("tpImp", params_.danfe_format.view());
    xml_.element("tpEmis", params_.emission_type.view());
    xml_.element("cDV", pgms::key_check_digit(key));
    xml_.element("tpAmb", params_.environment_type.view());
    xml_.element("finNFe", ide_.fin_nfe);
    xml_.element("indFinal", ide_.ind_final);
    xml_.element("indPres", ide_.ind_pres);
    xml_.element("indIntermed", "0");
    xml_.element("procEmi", "0");
    xml_.element("verProc", "4.0.0");
    for (std::size_t i = 0; i < refs_.count(); ++i) write_nfref(refs_.rows[i]);
    xml_.markup("</ide>");
}

// One referenced document, by its model: an electronic invoice by its key,
// a model 1 or 2 invoice, a rural producer's invoice; other models write
// nothing.
void NfeXmlGenerator::write_nfref(const chk::ReferencedDocumentEntry& ref) {
    const std::string_view model = ref.model.view();
    const ReferencedDocumentTexts texts = referenced_document_texts(ref);
    const std::string_view cnpj = cnpj_digits(ref.cnpj.view());
    if (ref.electronic_invoice()) {
        xml_.markup("<NFref>");
        xml_.element("refNFe", ref.access_key.view());
        xml_.markup("</NFref>");
    } else if (ref.paper_invoice()) {
        xml_.markup("<NFref><refNF>");
        xml_.element("cUF", ref.state.view());
        xml_.element("AAMM", texts.aamm);
        xml_.element("CNPJ", cnpj);
        // The schema knows the model 1 and 1A invoices as "01".
        xml_.element("mod", ref.model_1a() ? "01" : model);
        xml_.element("serie", texts.series);
        xml_.element("nNF", texts.number);
        xml_.markup("</refNF></NFref>");
    } else if (ref.rural_producer_invoice()) {
        xml_.markup("<NFref><refNFP>");
        xml_.element("cUF", ref.state.view());
        xml_.element("AAMM", texts.aamm);
        if (ref.issuer_is_person()) xml_.element("CPF", ref.cpf.view());
        else xml_.element("CNPJ", cnpj);
        const std::string_view registration = ref.state_registration.view();
        std::string ie;
        if (ref.issuer_not_icms_taxpayer() || registration == params_.exempt_ie_text.view() ||
            registration.find_first_not_of(' ') == std::string_view::npos) {
            // A producer without state registration is "ISENTO" for the schema.
            ie = "ISENTO";
        } else {
            for (char c : registration)
                if (c >= '0' && c <= '9' && ie.size() < 14) ie += c;
        }
        xml_.element("IE", ie);
        xml_.element("mod", model);
        xml_.element("serie", texts.series);
        xml_.element("nNF", texts.number);
        xml_.markup("</refNFP></NFref>");
    }
}

// ---------------------------------------------------------------- the run

namespace {

// The log report: heading lines 1 and 2 only.
constexpr pgms::PageHeading kHeading{.program_id = kProgramId, .version = kVersion, .title = kNfeReportTitle, .lines = 2};

class SLSI0001 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        const bool ended = pgms::run_with_report(run, kHeading, [this](pgms::ReportPages& report) {
            report_ = &report;
            run_steps();
        });
        // A file error (reported through STDR0028 already) ends the run.
        if (!ended) run.set_result(messages::kNfeBatchFileNotMade);
        // A log that could not be written names nobody: every invoice not
        // written is named on standard error instead.
        if (!ended || !report_written_)
            for (const std::string& line : not_written_)
                std::fprintf(stderr, "SLSI0001: %s\n", latin1_to_utf8(line).c_str());
        not_written_.clear();
        // A file the run did not record (the run ended early, or it did not
        // reach the recording) goes: only recorded files keep their names.
        for (const std::string& p : paths_) files::delete_file(nfe_temporary_file(p));
        report_ = nullptr;
        run_ = nullptr;
    }

private:
    void run_steps() {
        Text<21> stamp;
        report_written_ = false;
        if (!start_nfe_run(*run_, *report_, kPrintFile, params_, stamp)) return;

        files_.clear();
        paths_.clear();
        times_.clear();
        states_.clear();
        lost_.clear();
        refused_ = 0;
        const bool walk = run_->result_is(0);
        if (walk && !valid_parameters()) {
            run_->set_result(messages::kNfeBatchFileNotMade);
        } else if (walk && display_value(params_.invoice_count.bytes(), 0, false).to_int64() >
                               static_cast<std::int64_t>(kMaxListedInvoices)) {
            // More invoices than the record holds: none is written, as the
            // text layout refuses the same record.
            checked(report_->page_check());
            write(kListTooLong);
            run_->set_result(messages::kNfeBatchFileNotMade);
        } else if (walk && !valid_folder()) {
            run_->set_result(messages::kPathAccessFailed);
            // A folder reached through a link takes no file: said as such.
            if (const std::string native = files::native_path(folder_); files::link_on_the_way(native))
                run_->refuse(messages::kPathAccessFailed, "a pasta " + native + " passa por uma ligação simbólica");
        } else {
            if (walk) walk_invoices(stamp.view());
            bookkeeping();
        }

        if (report_->page_number() == 0) {
            checked(report_->page_check());
            write(kNfeEmptyRun, 1);
        }
        if (!run_->finish_report(*report_, kPrintFile)) return;
        report_written_ = true;
        run_->delete_parameters();
    }

    bool valid_parameters() const {
        return all_digits(params_.invoice_count.view()) && valid_offset(params_.utc_offset.view());
    }

    bool valid_folder() {
        folder_ = nfe_folder_text(params_.xml_folder.view());
        return !folder_.empty() && folder_.size() + kFileNameTail <= kMaxStoredPath &&
               files::is_folder(files::native_path(folder_)) && !files::link_on_the_way(files::native_path(folder_));
    }

    void walk_invoices(std::string_view stamp) {
        Text<1> code("1");
        Text<3> nfi_series("NFI"), nfe_series("NFE");
        Num<10> nfi, nfe;
        call(routines::CHK00027, code, nfi_series, nfi, run_->result_code(), run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());
        call(routines::CHK00027, code, nfe_series, nfe, run_->result_code(), run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());
        if (!run_->result_is(0)) return;

        generator_.begin_run(params_, folder_, stamp, nfe_session(*run_), nfi.value(), nfe.value());
        generator_.draw_numbers_with([this](std::string_view series, Num<10>& number) {
            Num<5> result;
            return pgms::draw_number(series, number, result, run_->company(), run_->unit(), run_->database_type(),
                                     run_->env(), run_->conn());
        });

        const std::size_t count =
            std::min<std::size_t>(static_cast<std::size_t>(display_value(params_.invoice_count.bytes(), 0, false)
                                                               .to_int64()),
                                  kMaxListedInvoices);
        for (std::size_t k = 0; k < count; ++k) {
            const ListedInvoice& listed = params_.invoices[k];
            const std::string item = std::string(listed.type.view()) + " " + std::string(listed.number.view());
            run_->progress(k, count, item);
            WrittenFile file{};
            std::string path;
            std::optional<std::string> refusal;
            pgms::InvoiceIssueState state;
            if (!all_digits(listed.number.view())) {
                refusal = "NUMERO DA NOTA FISCAL INVALIDO";
            } else if (listed_before(k)) {
                // Written once: a second file would draw a second number,
                // a second access key for the same sale.
                write("NOTA FISCAL " + item + " REPETIDA NA LISTA: GERADA UMA VEZ");
                continue;
            } else {
                // The state it is claimed by at the recording, read before
                // the selection: a run that records it after this read
                // changes it.
                pgms::read_issue_state(run_->context(), run_->company().str(), run_->unit().str(),
                                       listed.type.view(), listed.number.view(), state);
                // An invoice that is no NF-e, a line the selection would
                // miss or a line whose CFOP does not fit the destination
                // leaves the invoice out whole: an NF-e never goes without
                // one of its lines, nor as the authority would reject it.
                refusal = listed_invoice_refusal(run_->context(), run_->company().str(), run_->unit().str(),
                                                 listed.type.view(), listed.number.view(),
                                                 params_.emitter_country.view(), params_.emitter_uf.view());
                if (!refusal) {
                    const db::SqlBuilder sql = invoice_selection(run_->company().str(), run_->unit().str(),
                                                                 listed.type.view(), listed.number.view());
                    DatabaseRowSource rows(run_->context(), sql);
                    refusal = generator_.write_invoice(rows, file, path, state.key, state.time);
                }
                // A stored invoice the selection missed: the log names the register that lacks its row.
                if (refusal && *refusal == "NOTA FISCAL NAO ENCONTRADA")
                    if (auto why = missing_register(run_->context(), run_->company().str(), run_->unit().str(),
                                                    listed.type.view(), listed.number.view()))
                        refusal = std::move(why);
            }
            if (refusal) {
                // A lost connection ends the run at the invoice that met it.
                const bool lost = run_->stop_at_lost_connection("ao gerar a NF-e " + item);
                const std::string line =
                    "NOTA FISCAL " + item + " NAO GERADA: " + (lost ? pgms::lost_connection_line({}) : *refusal);
                not_written(line);
                // An invoice its stored data keeps out is left out (02146);
                // a failure of the run's own work is the run's (01444).
                if (!lost && !nfe_refusal_is_failure(*refusal) && run_->result_is(0) && !run_->any_work_failed())
                    run_->left_out(line);
                else
                    ++refused_;
                if (lost) break;
                continue;
            }
            files_.push_back(file);
            paths_.push_back(path);
            times_.emplace_back(generator_.issue_time());
            states_.push_back(std::move(state));
        }
        run_->progress(count, count, {});
    }

    bool listed_before(std::size_t k) const {
        const ListedInvoice& listed = params_.invoices[k];
        for (std::size_t j = 0; j < k; ++j)
            if (params_.invoices[j].type.view() == listed.type.view() &&
                params_.invoices[j].number.view() == listed.number.view())
                return true;
        return false;
    }

    // Claims every written invoice in the recording's transaction, in the
    // order of their keys (two runs lock the rows in one order and never
    // wait on each other both). An invoice another run issued since this run
    // read it is not this run's: it is left out of the recording.
    void claim_all() {
        std::vector<std::size_t> order(files_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::pair(files_[a].invoice_type.view(), files_[a].invoice_number.view()) <
                   std::pair(files_[b].invoice_type.view(), files_[b].invoice_number.view());
        });
        lost_.assign(files_.size(), false);
        for (std::size_t i : order) {
            if (pgms::claim_invoice(run_->context(), run_->company().str(), run_->unit().str(),
                                    files_[i].invoice_type.view(), files_[i].invoice_number.view(),
                                    states_[i]) == pgms::Claim::taken)
                lost_[i] = true;
        }
    }

    // Records every file written and gives each its name, in one
    // transaction: a failure rolls all of it back and removes the run's
    // files, so no file stands unrecorded; the log report says why.
    void bookkeeping() {
        if (files_.empty()) {
            // Invoices only left out for their lines: the end step answers
            // that something was left out, each named in the log.
            if (refused_ > 0 || run_->left_out_count() == 0) run_->set_result(messages::kNfeBatchFileNotMade);
            return;
        }
        if (!run_->result_is(0)) return;
        Text<1> mark(params_.normal_emission() ? "N" : "C");
        const db::DbContext ctx = run_->context();
        std::size_t renamed = 0;
        std::string why = "A GRAVACAO NO BANCO DE DADOS FALHOU";
        const bool saved = db::run_save(ctx, [&] {
            // A claim that could not be read fails the recording (the
            // failure is marked on the connection).
            claim_all();
            // A writer's failure (any code but success, success with
            // information and "no row") fails the whole recording.
            int failure = 0;
            const auto keep = [&failure](int rc) {
                if (failure == 0 && rc != 0 && rc != 1 && rc != 100) failure = rc;
            };
            for (std::size_t i = 0; i < files_.size(); ++i) {
                if (lost_[i]) continue;
                WrittenFile& f = files_[i];
                Num<10> zeros;
                Text<100> stored(slsi0001_stored_path(paths_[i]));
                Text<1> mode("2");
                Text<55> description(kAttachment);
                keep(call(routines::DA027C03, f.invoice_type, f.invoice_number, zeros, f.spare_flag, mark,
                     f.control_number, f.issue_date, run_->company(), run_->unit(), run_->database_type(),
                     run_->env(), run_->conn()));
                keep(call(routines::DA026R01, mode, f.invoice_type, f.invoice_number, stored, run_->company(),
                     run_->unit(), run_->database_type(), run_->env(), run_->conn()));
                keep(call(routines::DA026N01, f.invoice_type, f.invoice_number, stored, description,
                     run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn()));
                if (!pgms::store_access_key(ctx, run_->company().str(), run_->unit().str(), f.invoice_type.view(),
                                            f.invoice_number.view(), access_key(paths_[i])) ||
                    !pgms::store_issue_time(ctx, run_->company().str(), run_->unit().str(), f.invoice_type.view(),
                                            f.invoice_number.view(), times_[i]))
                    keep(-1);
            }
            Text<3> nfi_series("NFI"), nfe_series("NFE");
            Num<10> nfi = generator_.nfi_number(), nfe = generator_.nfe_number();
            keep(call(routines::DA073C01, nfi_series, nfi, run_->company(), run_->unit(),
                      run_->database_type(), run_->env(), run_->conn()));
            keep(call(routines::DA073C01, nfe_series, nfe, run_->company(), run_->unit(),
                      run_->database_type(), run_->env(), run_->conn()));
            if (failure != 0) return failure;
            for (; renamed < paths_.size(); ++renamed) {
                if (lost_[renamed]) continue;
                const std::string& p = paths_[renamed];
                // The invoice's earlier file of this key (written again) is
                // replaced; anything else of that name stops the recording.
                if (generator_.give_name(p) == files::kByteOk) continue;
                why = "O ARQUIVO " + p.substr(p.find_last_of('\\') + 1) + " NAO PODE SER GRAVADO NA PASTA";
                return -1;
            }
            return 0;
        });
        if (!saved) {
            for (std::size_t i = 0; i < paths_.size(); ++i)
                files::delete_file(i < renamed && !lost_[i] ? files::native_path(paths_[i])
                                                            : nfe_temporary_file(paths_[i]));
            not_written("OS ARQUIVOS XML NAO PUDERAM SER REGISTRADOS E FORAM REMOVIDOS: " + why);
            run_->set_result(messages::kNfeBatchFileNotMade);
            return;
        }
        // The files of invoices another run issued meanwhile go; the log
        // names each.
        std::size_t recorded = files_.size();
        for (std::size_t i = 0; i < files_.size(); ++i) {
            if (!lost_[i]) continue;
            --recorded;
            files::delete_file(nfe_temporary_file(paths_[i]));
            not_written("NOTA FISCAL " + std::string(files_[i].invoice_type.view()) + " " +
                        std::string(files_[i].invoice_number.view()) + " NAO GERADA: " +
                        std::string(pgms::kIssuedByAnotherRun));
            ++refused_;
        }
        if (recorded == 0) run_->set_result(messages::kNfeBatchFileNotMade);
        else if (refused_ > 0) run_->set_result(messages::kNfeOfBatchNotMade);
        if (recorded > 0) write("ARQUIVOS XML GERADOS E REGISTRADOS: " + std::to_string(recorded));
    }

    // The access key of a file this run wrote: its name's first 44
    // characters.
    static std::string_view access_key(const std::string& path) {
        return std::string_view(path).substr(path.find_last_of('\\') + 1, 44);
    }

    void checked(files::FileStatus st) { run_->check_file(st, kPrintFile); }
    void write(std::string_view text, int after = 1) { checked(report_->line(text, after)); }
    // A line of the log naming what was not written: kept, so that it
    // reaches standard error when the log cannot be written.
    void not_written(std::string line) {
        not_written_.push_back(line);
        write(line);
    }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    NfeRunParameters params_{};
    std::string folder_;
    NfeXmlGenerator generator_;
    std::vector<WrittenFile> files_;
    std::vector<std::string> paths_;
    std::vector<std::string> times_;  // each file's time of issue (HHMMSS)
    std::vector<pgms::InvoiceIssueState> states_;
    std::vector<bool> lost_;
    std::vector<std::string> not_written_;
    bool report_written_ = false;
    std::size_t refused_ = 0;
};
ERP_REGISTER_PROGRAM(SLSI0001, routines::SLSI0001);

}  // namespace

}  // namespace erp::sls
