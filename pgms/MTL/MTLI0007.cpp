// MTLI0007 receiving-note print: every receiving note of the run's company
// and unit that the parameter record ADMLNRMI selects (receiving_note_print.hpp),
// each on pages of its own: the heading with the note's header block, the
// invoice totals, the taxes withheld at source, the invoice's instalments,
// the freight bills and their instalments, the warehouse lines with their
// texts, the fiscal, cost and planning lines, the observations and the
// additional information in two columns, and the quality-control box.
// The program only reads.
//
// One statement gives one row per note line, in note and line order; a
// note is printed once all its rows are read, since its sections list the
// lines several times over. Every section goes through one frame: the page
// check before each group of lines, the title and labels at the section's
// first group and at the top of a page, the group never split.
//
// What does not end well is never an empty run: a selected value that is
// not of its kind selects nothing (the empty-run page, a failure code); a
// statement or fetch that failed, or a note of more lines than the print
// holds, leaves the note being read unprinted and ends the report with the
// incomplete-report line and a failure code.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

#include "pgms/MTL/receiving_note_print.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/note_window.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00065.hpp"
#include "routines/CHK/CHK00244.hpp"
#include "routines/CHK/CHK00245.hpp"
#include "routines/CHK/CHK00246.hpp"
#include "routines/MTL/MTLI0007.hpp"
#include "routines/STDR/STDR0011.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"

namespace erp::mtl {

namespace {

using namespace nrm;
using pgms::place_at;

constexpr std::string_view kProgramId = "MTLI0007";
constexpr std::string_view kVersion = "01.10";
constexpr std::string_view kTitle = "NOTA DE RECEBIMENTO DE MATERIAL";
constexpr pgms::PageHeading kHeading{kProgramId, kVersion, kTitle};
constexpr std::string_view kEmptyRun = "* * * * *   NAO HAVIA REGISTROS A IMPRIMIR   * * * * *";
constexpr std::size_t kWidth = 132;
// The top of a page: the count after the heading.
constexpr int kTop = 7;

std::string image(std::initializer_list<pgms::TextAt> pieces) { return pgms::line_of(pieces, kWidth); }

// The same into a line kept from one use to the next (the lines printed for
// every note line), without a new string each time.
const std::string& image_into(std::string& line, std::initializer_list<pgms::TextAt> pieces) {
    line.assign(kWidth, ' ');
    for (const pgms::TextAt& t : pieces) place_at(line, t.col, t.text);
    return line;
}

// A title: dashes, the spaced name, dashes.
std::string title(std::size_t left, std::size_t name_col, std::string_view name, std::size_t right_from,
                  std::size_t right_to) {
    std::string l(kWidth, ' ');
    place_at(l, 1, std::string(left, '-'));
    place_at(l, name_col, name);
    place_at(l, right_from, std::string(right_to - right_from + 1, '-'));
    return l;
}

// A section's title and its column labels.
struct Section {
    std::string title;
    std::vector<std::string> labels;
};

const Section& totals_section() {
    static const Section s{
        title(46, 48, "T O T A I S  D A  N O T A  F I S C A L", 87, 132),
        {image({{3, "TOT MATERIAL"}, {23, "BASE IPI"}, {38, "VALOR IPI"}, {54, "BASE ICMS"}, {69, "VALOR ICMS"},
                {84, "BASE SUBST."}, {99, "VALOR SUBST."}}),
         image({{23, "BASE PIS"}, {38, "VALOR PIS"}, {52, "BASE COFINS"}, {67, "VALOR COFINS"},
                {120, "TOTAL DA NOTA"}})}};
    return s;
}

const Section& withheld_section() {
    static const Section s{
        title(42, 44, "I M P O S T O S  R E T I D O S  N A  F O N T E", 91, 132),
        {image({{6, "BASE IRRF"}, {17, "ALIQ"}, {26, "VALOR IRRF"}, {43, "BASE INSS"}, {54, "ALIQ"},
                {63, "VALOR INSS"}, {80, "BASE CSLL"}, {91, "ALIQ"}, {100, "VALOR CSLL"}}),
         image({{7, "BASE ISS"}, {17, "ALIQ"}, {27, "VALOR ISS"}, {44, "BASE PIS"}, {54, "ALIQ"}, {64, "VALOR PIS"},
                {78, "BASE COFINS"}, {91, "ALIQ"}, {98, "VALOR COFINS"}})}};
    return s;
}

const Section& billing_section() {
    static const Section s{
        title(40, 42, "F A T U R A M E N T O   -   N O T A   F I S C A L", 92, 132),
        {image({{2, "DATA PGTO DOCTO"}, {21, "VALOR"}, {33, "|"}, {35, "DATA PGTO DOCTO"}, {54, "VALOR"}, {66, "|"},
                {68, "DATA PGTO DOCTO"}, {87, "VALOR"}, {99, "|"}, {101, "DATA PGTO DOCTO"}, {120, "VALOR"}})}};
    return s;
}

const Section& freight_section() {
    static const Section s{
        title(46, 48, "C O N H E C I M E N T O  DE  F R E T E", 87, 131),
        {image({{1, "NUM CONHEC. TRANSPORTADORA"}, {41, "NUM. NOTA"}, {52, "TIPO SERIE"}, {64, "CHEGADA"},
                {75, "EMISSAO"}, {86, "CADASTRO"}}),
         image({{13, "COFI"}, {20, "VALOR FRETE"}, {36, "BASE ICMS"}, {47, "ALIQ"}, {55, "VALOR ICMS"},
                {71, "BASE PIS"}, {81, "ALIQ"}, {90, "VALOR PIS"}, {102, "BASE COFINS"}, {115, "ALIQ"},
                {121, "VALOR COFINS"}})}};
    return s;
}

const Section& freight_billing_section() {
    static const Section s{
        title(47, 49, "F A T U R A M E N T O   -  F R E T E", 86, 131),
        {image({{1, "NUM CONHEC. DATA PGTO"}, {27, "VALOR"}, {39, "|"}, {41, "NUM CONHEC. DATA PGTO"}, {67, "VALOR"},
                {79, "|"}, {81, "NUM CONHEC. DATA PGTO"}, {107, "VALOR"}})}};
    return s;
}

const Section& warehouse_section() {
    static const Section s{title(53, 55, "A L M O X A R I F A D O", 79, 132),
                           {image({{1, "IT"}, {5, "NUMERO OC"}, {17, "LN ET CODIGO ITEM"},
                                   {40, "DESCRICAO/OBSERVACAO"}, {96, "U/M"}, {103, "QTD.RECEBIDA APLICACAO"}})}};
    return s;
}

const Section& fiscal_section() {
    static const Section s{
        title(59, 61, "F I S C A L", 73, 132),
        {image({{1, "IT"}, {5, "COD. FISCAL"}, {19, "CST"}, {27, "BASE IPI"}, {37, "%IPI"}, {45, "VALOR IPI"},
                {58, "BASE ICMS %ICMS"}, {76, "VALOR ICMS"}, {90, "BASE SUBT %SUBT"}, {107, "VALOR SUBT"}}),
         image({{5, "CODIGO NCM"}, {27, "BASE PIS"}, {37, "%PIS"}, {45, "VALOR PIS"}, {56, "BASE COFINS"},
                {69, "%COF VALOR COFINS"}})}};
    return s;
}

const Section& cost_section() {
    static const Section s{
        title(57, 59, "C  U  S  T  O  S", 76, 132),
        {image({{1, "IT"}, {5, "VLR MATERIAL"}, {19, "CREDITO IPI"}, {31, "CREDITO ICMS"}, {45, "CREDITO PIS"},
                {57, "CRED. COFINS"}, {71, "VALOR FRETE"}, {84, "SUBST.TRIB."}, {97, "DIFERENCIAL"},
                {109, "CUSTO MATERIAL"}, {124, "COTACAO"}})}};
    return s;
}

const Section& planning_section() {
    static const Section s{
        title(53, 55, "P L A N E J A M E N T O", 79, 132),
        {image({{1, "IT"}, {5, "CODIGO ITEM"}, {22, "DESCRICAO"}, {78, "CODIGO DE PROJETO"}})}};
    return s;
}

const Section& observations_section() {
    static const Section s{title(55, 57, "O B S E R V A C O E S", 79, 132), {}};
    return s;
}

const Section& additional_section() {
    static const Section s{title(54, 56, "INFORMACOES ADICIONAIS", 79, 132), {}};
    return s;
}

// A value of digits in an entry of a reader's table (zero when it is not
// digits).
Decimal entry_value(std::string_view digits, int decimals) {
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return Decimal();
    return Decimal::from_digits(digits, decimals, false);
}

// A sum or cost kept in digits 10.2: higher digits drop as a MOVE drops them.
Decimal cut_amount(const Decimal& v) { return Num<10, 2>(v).value(); }

// The eleven sums of a note.
enum Sum { kSumMaterial, kSumBaseIpi, kSumIpi, kSumBaseIcms, kSumIcms, kSumBaseSubt, kSumSubt, kSumBasePis,
           kSumPis, kSumBaseCofins, kSumCofins, kSums };
constexpr Col kSummed[kSums] = {kMaterialValue, kBaseIpi, kValueIpi, kBaseIcms, kValueIcms, kBaseSubt,
                                kValueSubt, kBasePis, kValuePis, kBaseCofins, kValueCofins};

// A reader's count and table of Entries records of type Entry, cleared
// before every call.
template <std::size_t Entries, class Entry>
struct ReaderTable {
    static constexpr std::size_t Width = sizeof(Entry);
    Num<2> count;
    std::string table = std::string(Entries * Width, ' ');
    void clear() {
        count.clear();
        std::fill(table.begin(), table.end(), ' ');
    }
    std::size_t size() const {
        return count.is_numeric() ? std::min<std::size_t>(static_cast<std::size_t>(count.value().to_int64()), Entries)
                                  : 0;
    }
    // Entry i (from 1); blanks beyond the table.
    const Entry& entry(std::size_t i) const {
        static const std::string blank(Width, ' ');
        const char* at = i < 1 || i > Entries ? blank.data() : slice(table, (i - 1) * Width, Width).data();
        return *std::launder(reinterpret_cast<const Entry*>(at));
    }
};

class MTLI0007 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        end_of_rows_ = false;
        Text<21> stamp;
        run.server_stamp(stamp);
        NoteParameters p;
        // An empty record prints every note of the company and unit.
        if (!run.read_parameters({reinterpret_cast<char*>(&p), sizeof p}, kParameterFile, pgms::kAnyRecord)) {
            run.no_report();
            return;
        }
        reset_header();
        const bool ended = pgms::run_with_report(run, kHeading, [&](pgms::ReportPages& report) {
            report_ = &report;
            report.set_heading_form([this, &p, &stamp](int page, int document_page) {
                return heading(p, stamp.view(), page, document_page);
            });
            check(report.open());
            if (run.result_is(0)) select(p);
            if (!report.printed() && !run.report_is_incomplete()) {
                check(report.page_check());
                check(report.write(kEmptyRun, 1));
            }
            if (!run.finish_report(report, kPrintFile)) throw pgms::FileError{};
        });
        report_ = nullptr;
        if (ended) run.delete_parameters();
    }

private:
    void check(files::FileStatus st) { run_->check_file(st, kPrintFile); }
    void write(std::string_view line, int after) { check(report_->write(line, after)); }
    bool at_top() const { return report_->line_count() == kTop; }

    // ------------------------------------------------------------ heading

    std::vector<pgms::HeadingLine> heading(const NoteParameters& p, std::string_view stamp, int page,
                                           int document_page) {
        char number[8];
        std::snprintf(number, sizeof number, "%04d", page % 10000);
        std::string st(stamp.substr(0, 12));
        st.resize(12, ' ');
        const std::string h1 = image({{1, kProgramId}, {10, kVersion}, {26, p.heading.view()}, {121, "PAGINA:"},
                                      {129, number}});
        const std::string h2 = image({{1, kTitle},
                                      {106, "DATA:"},
                                      {111, pgms::slashed_ymd(st)},
                                      {123, "HORA:"},
                                      {128, std::string(pgms::stamp_hours(st)) + "." +
                                                std::string(pgms::stamp_minutes(st))}});
        static const std::string h3 = image({{1, "FORNECEDOR"}, {36, "CNPJ/CPF"}, {52, "CHEGADA"}, {63, "EMISSAO"},
                                             {74, "CADASTRO"}, {84, "TIPO SERIE NUM.NF"}, {106, "NAT.OPER"},
                                             {117, "NUM. NRM FOLHA"}});
        static const std::string h5 = image({{1, "CHAVE NFE"}, {46, "COND.ENTREGA"}});
        std::snprintf(number, sizeof number, "%03d", document_page % 1000);
        place_at(h4_, 127, number);
        return {{h1, 0}, {h2, 1}, {h3, 2}, {h4_, 1}, {h5, 1}, {h6_, 1}};
    }

    // The column of H4 that shows the note's number, which the progress
    // names.
    static constexpr std::size_t kNoteNumberColumn = 115;

    // H4 and H6 before any note: the fixed marks and zero dates.
    void reset_header() {
        h4_ = image({{8, "-"}, {51, "00/00/0000"}, {62, "00/00/0000"}, {73, "00/00/0000"}});
        h6_ = image({{48, "-"}});
    }

    void fill_header(const NoteRow& r) {
        Text<1> kind(r.text(kPartnerTaxIdKind));
        Num<15> cnpj;
        Num<11> cpf;
        std::memcpy(cnpj.b, r.text(kPartnerCnpj).data(), 15);
        std::memcpy(cpf.b, r.text(kPartnerCpf).data(), 11);
        Text<18> tax_id;
        call(routines::STDR0011, kind, cnpj, cpf, tax_id);
        h4_ = image({{1, r.text(kPartnerType)},
                     {2, r.text(kSupplierCode)},
                     {8, "-"},
                     {10, r.text(kPartnerShortName)},
                     {31, tax_id.view()},
                     {51, printed_date(r.text(kArrivalDate))},
                     {62, printed_date(r.text(kIssueDate))},
                     {73, printed_date(r.text(kRegistrationDate))},
                     {84, r.text(kInvoiceType)},
                     {90, r.text(kInvoiceSeries)},
                     {95, r.text(kInvoiceNumber)},
                     {106, r.text(kOperationNature)},
                     {kNoteNumberColumn, r.text(kNoteNumber)}});
        h6_ = image({{1, r.text(kAccessKey)},
                     {46, r.text(kFreightCondition)},
                     {48, "-"},
                     {49, r.text(kDeliveryConditionShortName).substr(0, 10)}});
    }

    // ------------------------------------------------------------ the frame

    // One group of a section: the page check; the title and labels at the
    // section's first group or at the top of a page (with `repeated` after
    // them at the top of a page); then the group's lines.
    void group(const Section& s, bool first, std::initializer_list<std::string_view> lines,
               std::string_view repeated = {}) {
        check(report_->page_check());
        if (first || at_top()) {
            const bool top = at_top();
            write(s.title, 2);
            for (const std::string& l : s.labels) write(l, 1);
            if (top && !repeated.empty()) write(repeated, 1);
        }
        for (std::string_view l : lines) write(l, 1);
    }

    // ------------------------------------------------------------ the query

    void select(const NoteParameters& p) {
        const auto sql = note_statement(p, run_->company().str(), run_->unit().str());
        if (!sql) {
            // Nothing can match a value that is not of its kind.
            run_->work_failed("valor de selecao invalido no arquivo de parametros");
            return;
        }
        // The notes come in note order: the readers of their texts,
        // instalments and freight bills read several notes at a time.
        const pgms::NoteReadsBatch reads_batch;
        db::Query q(run_->context());
        query_ = &q;
        // A print saves nothing while its rows are read: they come as the
        // database reaches them, not gathered whole before the first note.
        q.stream(*sql);
        for (std::size_t i = 0; i < kColumns; ++i) {
            const Col c = static_cast<Col>(i);
            q.bind(row_.field(c), kNoteColumns[i].shape == Shape::digits ? db::Kind::Digits : db::Kind::Text);
        }
        fetch();
        std::size_t notes = 0;
        while (!end_of_rows_) {
            if (!print_note()) break;
            ++notes;
            run_->progress(notes, notes, h4_.substr(kNoteNumberColumn - 1, 10));
        }
        q.close();
        query_ = nullptr;
        if (q.failed()) run_->report_incomplete("falha na leitura das notas de recebimento");
    }

    void fetch() {
        if (!query_->fetch()) {
            end_of_rows_ = true;
            return;
        }
        row_.convert();
        if (row_.text(kFiscalReturnFlag) == "N") {
            Decimal cost = row_.value(kMaterialCost);
            for (Col c : {kValueDspf, kValueDesp1, kValueDesp2, kValueFreight, kValueInsurance}) cost += row_.value(c);
            row_.set_value(kMaterialCost, cut_amount(cost));
        }
    }

    // ------------------------------------------------------------ one note

    // Reads the note's rows and prints it; false when the reading failed
    // (the note is not printed and the run ends).
    bool print_note() {
        const NoteRow header = row_;
        const std::string note(header.text(kNoteNumber));
        line_count_ = 0;
        costs_.clear();
        std::fill(std::begin(sums_), std::end(sums_), Decimal());
        while (!end_of_rows_ && row_.text(kNoteNumber) == note) {
            if (line_count_ == kNoteLines) {
                run_->report_incomplete("nota de recebimento " + note + " com mais de 999 linhas");
                return false;
            }
            store_line();
            fetch();
        }
        if (query_->failed()) return false;
        fill_header(header);
        report_->begin_document();
        check(report_->page_check());
        read_billing(header);
        print_totals(header);
        print_withheld(header);
        print_billing();
        print_freight_bills();
        print_freight_billing();
        for (std::size_t i = 0; i < line_count_; ++i) print_warehouse_line(i, note);
        for (std::size_t i = 0; i < line_count_; ++i) print_fiscal_line(i);
        for (std::size_t i = 0; i < line_count_; ++i) print_cost_line(i);
        bool planning_title = true;
        for (std::size_t i = 0; i < line_count_; ++i) print_planning_line(i, planning_title);
        print_texts(observations_section(), note, "000");
        print_texts(additional_section(), note, "ZZZ");
        check(report_->page_check());
        print_quality_box();
        return true;
    }

    void store_line() {
        Decimal cost = row_.value(kMaterialCost);
        if (row_.text(kFiscalReturnFlag) == "N") cost += row_.value(kMaterialFreight);
        // The rows of the notes before stay allocated: a line is copied into one.
        if (line_count_ < lines_.size()) lines_[line_count_] = row_;
        else lines_.push_back(row_);
        ++line_count_;
        costs_.push_back(cut_amount(cost));
        // The sums are kept in digits 10.2, each addition dropping the higher
        // digits; the values are magnitudes of two decimals, so dropping them
        // once at the end (print_totals) gives the same digits.
        for (int s = 0; s < kSums; ++s)
            if (const Decimal& v = row_.value(kSummed[s]); !v.is_zero()) sums_[s] += v;
    }

    // ------------------------------------------------------------ totals and withheld taxes

    void print_totals(const NoteRow& h) {
        auto m = [](const Decimal& v) { return masked(cut_amount(v), Mask::amount14); };
        const std::string t4 = image({{1, m(sums_[kSumMaterial])}, {17, m(sums_[kSumBaseIpi])},
                                      {33, m(sums_[kSumIpi])}, {49, m(sums_[kSumBaseIcms])},
                                      {65, m(sums_[kSumIcms])}, {81, m(sums_[kSumBaseSubt])},
                                      {97, m(sums_[kSumSubt])}});
        const std::string t5 = image({{17, m(sums_[kSumBasePis])}, {33, m(sums_[kSumPis])},
                                      {49, m(sums_[kSumBaseCofins])}, {65, m(sums_[kSumCofins])},
                                      {119, m(h.value(kInvoiceValue))}});
        group(totals_section(), true, {t4, t5});
    }

    void print_withheld(const NoteRow& h) {
        auto line = [&](Col b1, Col r1, Col v1, Col b2, Col r2, Col v2, Col b3, Col r3, Col v3) {
            auto a = [&](Col c) { return masked(h.value(c), Mask::amount14); };
            auto r = [&](Col c) { return masked(h.value(c), Mask::rate); };
            return image({{1, a(b1)}, {16, r(r1)}, {22, a(v1)}, {38, a(b2)}, {53, r(r2)}, {59, a(v2)},
                          {75, a(b3)}, {90, r(r3)}, {96, a(v3)}});
        };
        const std::string w4 = line(kBaseIrrf, kRateIrrf, kValueIrrf, kBaseInss, kRateInss, kValueInss, kBaseCsll,
                                    kRateCsll, kValueCsll);
        const std::string w5 = line(kBaseIssrf, kRateIssrf, kValueIssrf, kBasePisrf, kRatePisrf, kValuePisrf,
                                    kBaseCofrf, kRateCofrf, kValueCofrf);
        group(withheld_section(), true, {w4, w5});
    }

    // ------------------------------------------------------------ billing and freight

    void read_billing(const NoteRow& h) {
        Num<10> note;
        std::memcpy(note.b, h.text(kNoteNumber).data(), 10);
        Num<10, 2> total;
        instalments_.clear();
        call(routines::CHK00065, note, total, instalments_.count, instalments_.table, run_->company(),
             run_->unit(), run_->database_type(), run_->env(), run_->conn());
        Text<1> function("1");
        bills_.clear();
        call(routines::CHK00246, function, note, bills_.count, bills_.table, run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());
        bill_instalments_.clear();
        call(routines::CHK00245, note, bill_instalments_.count, bill_instalments_.table, run_->company(),
             run_->unit(), run_->database_type(), run_->env(), run_->conn());
    }

    void print_billing() {
        const std::size_t n = instalments_.size();
        for (std::size_t first = 1; first <= n; first += 4) {
            std::string b3(kWidth, ' ');
            Section s = billing_section();
            for (std::size_t g = 0; g < 4; ++g) {
                const NoteInstalment& e = instalments_.entry(first + g).instalment;
                place_at(s.labels[0], 27 + g * 33, e.currency.view());
                if (first + g > n) continue;
                const std::size_t col = 1 + g * 33;
                place_at(b3, col, printed_date(e.due.view(), true));
                place_at(b3, col + 11, e.document.view());
                place_at(b3, col + 17, masked(entry_value(e.value.view(), 2), Mask::amount14));
            }
            for (std::size_t col : {33, 66, 99}) place_at(b3, col, "|");
            group(s, first == 1, {b3});
        }
    }

    void print_freight_bills() {
        const std::size_t n = bills_.size();
        std::string f4(kWidth, ' '), f5(kWidth, ' ');
        for (std::size_t i = 1; i <= n; ++i) {
            const FreightBillEntry& e = bills_.entry(i);
            auto a = [](const Num<10, 2>& amount) { return masked(entry_value(amount.view(), 2), Mask::amount13); };
            auto r = [](const Num<2, 2>& rate) { return masked(entry_value(rate.view(), 2), Mask::rate); };
            Text<1> function("C"), type("T"), kind;
            Text<5> carrier(e.carrier.view());
            Num<15> cnpj;
            Num<11> cpf;
            Text<55> name;
            Text<20> short_name;
            Text<15> state_registration;
            Text<2> status, state, country;
            call(routines::CHK00028, function, type, carrier, cnpj, cpf, kind, name, short_name,
                 state_registration, status, state, country, run_->result_code(), run_->database_type(), run_->env(),
                 run_->conn());
            // An unknown carrier neither stops the print nor changes the run's result.
            run_->set_result(0);
            f4 = image({{1, e.bill.view()},
                        {13, "T"},
                        {14, e.carrier.view()},
                        {20, short_name.view()},
                        {41, e.invoice_number.view()},
                        {52, e.invoice_type.view()},
                        {58, e.series.view()},
                        {63, printed_date(e.arrival_date.view(), true)},
                        {74, printed_date(e.issue_date.view(), true)},
                        {85, printed_date(e.registration_date.view(), true)}});
            f5 = image({{13, e.fiscal_code.view()},
                        {18, a(e.freight_value)},
                        {32, a(e.icms_base)},
                        {46, r(e.icms_rate)},
                        {52, a(e.icms_value)},
                        {66, a(e.pis_base)},
                        {80, r(e.pis_rate)},
                        {86, a(e.pis_value)},
                        {100, a(e.cofins_base)},
                        {114, r(e.cofins_rate)},
                        {120, a(e.cofins_value)}});
            group(freight_section(), i == 1, {f4, f5});
        }
    }

    void print_freight_billing() {
        const std::size_t n = bill_instalments_.size();
        for (std::size_t first = 1; first <= n; first += 3) {
            std::string r3(kWidth, ' ');
            Section s = freight_billing_section();
            for (std::size_t g = 0; g < 3; ++g) {
                const FreightBillInstalmentEntry& e = bill_instalments_.entry(first + g);
                place_at(s.labels[0], 33 + g * 40, e.document.view());
                if (first + g > n) continue;
                const std::size_t col = 1 + g * 40;
                place_at(r3, col, e.bill.view());
                place_at(r3, col + 12, printed_date(e.payment.view(), true));
                place_at(r3, col + 23, masked(entry_value(e.value.view(), 2), Mask::amount14));
            }
            place_at(r3, 38, " | ");
            place_at(r3, 78, " | ");
            group(s, first == 1, {r3});
        }
    }

    // ------------------------------------------------------------ line sections

    // CHK00244: the texts of a note (line "000"), of a line or its
    // additional information ("ZZZ").
    std::size_t read_texts(std::string_view note, std::string_view line) {
        Text<1> function("1");
        Num<10> number;
        std::memcpy(number.b, note.data(), 10);
        Text<3> key(line);
        texts_.clear();
        call(routines::CHK00244, function, number, key, texts_.count, texts_.table, run_->result_code(),
             run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
        return texts_.size();
    }

    void print_warehouse_line(std::size_t i, std::string_view note) {
        const NoteRow& l = lines_[i];
        const Decimal quantity = l.text(kFiscalStockFlag) == "S" ? l.value(kQuantity) : Decimal();
        const std::string& a3 = image_into(line1_, {{1, l.text(kLineNumber)},
                                                    {5, l.text(kOrderType)},
                                                    {6, l.text(kOrderNumber)},
                                                    {17, l.text(kOrderLine)},
                                                    {20, l.text(kOrderInstalment)},
                                                    {23, l.text(kItemCode)},
                                                    {40, l.text(kItemDescription)},
                                                    {96, l.text(kItemUnit)},
                                                    {101, masked(quantity, Mask::quantity)},
                                                    {116, l.text(kApplication)}});
        group(warehouse_section(), i == 0, {a3});
        const std::size_t n = std::min<std::size_t>(read_texts(note, l.text(kLineNumber)), 99);
        for (std::size_t t = 1; t <= n; ++t)
            group(warehouse_section(), false, {image_into(line2_, {{40, texts_.entry(t).view()}})}, a3);
    }

    void print_fiscal_line(std::size_t i) {
        const NoteRow& l = lines_[i];
        auto a = [&](Col c) -> const std::string& { return line_masked(l, c, Mask::amount12); };
        auto r = [&](Col c) -> const std::string& { return line_masked(l, c, Mask::rate); };
        const std::string& s4 = image_into(line1_, {{1, l.text(kLineNumber)}, {5, l.text(kFiscalCode)}, {9, "-"},
                                                    {10, l.text(kFiscalNatureShortName)}, {19, l.text(kOriginCode)},
                                                    {20, l.text(kTaxSituation)}, {23, a(kBaseIpi)}, {36, r(kRateIpi)},
                                                    {42, a(kValueIpi)}, {55, a(kBaseIcms)}, {68, r(kRateIcms)},
                                                    {74, a(kValueIcms)}, {87, a(kBaseSubt)}, {100, r(kRateSubt)},
                                                    {106, line_masked(l, kValueSubt, Mask::amount11)}});
        const std::string& s5 = image_into(line2_, {{5, l.text(kNcmCode)}, {23, a(kBasePis)}, {36, r(kRatePis)},
                                                    {42, a(kValuePis)}, {55, a(kBaseCofins)}, {68, r(kRateCofins)},
                                                    {74, a(kValueCofins)}});
        group(fiscal_section(), i == 0, {s4, s5});
    }

    void print_cost_line(std::size_t i) {
        const NoteRow& l = lines_[i];
        auto a = [&](Col c) -> const std::string& { return line_masked(l, c, Mask::amount12); };
        const std::string& c3 =
            image_into(line1_, {{1, l.text(kLineNumber)}, {5, a(kMaterialValue)}, {18, a(kCreditIpi)},
                                {31, a(kCreditIcms)}, {44, a(kCreditPis)}, {57, a(kCreditCofins)},
                                {70, a(kMaterialFreight)}, {83, a(kValueSubt)}, {96, a(kValueDifferential)},
                                {109, masked(costs_[i], Mask::amount13)},
                                {123, printed_date(l.text(kQuotationDate))}});
        group(cost_section(), i == 0, {c3});
    }

    // The edited text of a number of a note line. A column whose value is
    // the one it had when it was last edited with the same mask keeps its
    // text: a note's lines repeat most of their rates and values.
    const std::string& line_masked(const NoteRow& l, Col c, Mask m) {
        EditedColumn& e = edited_[c];
        const Decimal& v = l.value(c);
        if (!e.set || e.mask != m || !(e.value == v)) {
            e.text = masked(v, m);
            e.value = v;
            e.mask = m;
            e.set = true;
        }
        return e.text;
    }

    void print_planning_line(std::size_t i, bool& title_due) {
        const NoteRow& l = lines_[i];
        if (l.text(kProjectCode).find_first_not_of(' ') == std::string_view::npos) return;
        const std::string p3 = image({{1, l.text(kLineNumber)}, {5, l.text(kItemCode)},
                                      {22, l.text(kItemDescription)}, {78, l.text(kProjectCode)}});
        group(planning_section(), i == 0 || title_due, {p3});
        title_due = false;
    }

    // ------------------------------------------------------------ texts and the box

    void print_texts(const Section& s, std::string_view note, std::string_view key) {
        const int n = static_cast<int>(read_texts(note, key));
        for (const auto& [left, right] : two_columns(n)) {
            const std::string x2 =
                image({{10, texts_.entry(static_cast<std::size_t>(left)).view()},
                       {70, right ? texts_.entry(static_cast<std::size_t>(right)).view() : std::string_view()}});
            group(s, left == 1, {x2});
        }
    }

    void print_quality_box() {
        const int count = report_->line_count();
        write("", std::abs(52 - count));
        write(image({{2, "ANOTACOES-CQ"}, {81, "ALMOXARIFADO"}}), 1);
        write(image({{2, "APROVACAO: [ ] TOTAL"}, {25, "[ ] PARCIAL"}, {40, "RCR N.____________"},
                     {63, "INSP.:____________"}, {83, "DATA"}, {92, "/"}, {97, "/"},
                     {108, "RESP.:___________________"}}),
              2);
    }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    db::Query* query_ = nullptr;
    NoteRow row_;
    bool end_of_rows_ = false;
    std::string h4_, h6_;
    std::string line1_, line2_;  // the lines printed for each note line
    std::vector<NoteRow> lines_;  // the note's lines: the first line_count_
    std::size_t line_count_ = 0;
    std::vector<Decimal> costs_;
    Decimal sums_[kSums];
    struct EditedColumn {
        Decimal value;
        std::string text;
        Mask mask{};
        bool set = false;
    };
    std::array<EditedColumn, kColumns> edited_;  // by column: line_masked()
    ReaderTable<20, NoteInstalmentEntry> instalments_;
    ReaderTable<20, FreightBillEntry> bills_;
    ReaderTable<20, FreightBillInstalmentEntry> bill_instalments_;
    ReaderTable<99, Text<55>> texts_;
};

}  // namespace

ERP_REGISTER_PROGRAM(MTLI0007, routines::MTLI0007);

}  // namespace erp::mtl
