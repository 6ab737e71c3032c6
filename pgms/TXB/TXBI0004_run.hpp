// TXBI0004 inside: one run of the IN86 set (TXBI0004.cpp holds the frame,
// the files and the registries; TXBI0004_invoices.cpp the issued- and
// service-invoice options).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/TXB/TXBI0004.hpp"
#include "pgms/TXB/text_exports.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/fixed_record.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/left_out.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/indexed_file.hpp"
#include "runtime/files/relative_file.hpp"

namespace erp::db {
class Query;
}

namespace erp::txb::in86 {

// ---------------------------------------------------------------- row

// The fields of IN86-INVOICE-ROW that the invoice queries fill.
enum RowField : std::size_t {
    TIPO_NOTA, NUM_NOTA, CLIENTE, SERIE_NF, DATA_EMISSAO, TIPO_EMPR, DATA_ENT_SAI, FRETE, COND_PGTO, VIA_TRNS,
    TRANSP, FLAG_NOTA, LINHA_NOTA, PRODUTO, UNID_MEDIDA, COD_FISCAL, COD_ORIG, COD_TRIB, PERC_IPI, PERC_ICMS,
    PERC_ISS, QTD_IMP, VALOR_UNIT, VALOR_ENTR, TIPO_LINHA, BASE_IPI, BASE_ICMS, BASE_ISS, BASE_SUBST, VALOR_IPI,
    VALOR_DSPFIN, VALOR_ICMS, VALOR_ISS, VALOR_DSC, VALOR_SUBST, VALOR_FRETE, VALOR_SEGURO, VALOR_LINHA, CGC, CPF,
    RAZAO_SOCIAL, CGC_CPF, INSC_EST, INSC_MUN, RUA_AV, NRO, COMPL, BAIRRO_DIST, CEP, CIDADE, ESTADO, PAIS,
    DT_ULT_ATUAL, MODELO, TIPO_PGTO, MODA_COND_ENTREGA, NAT_OPER_RED, ESTOQUE, RECU_IPI, ISENTO_IPI, OUTRAS_IPI,
    RECU_ICMS, ISENTO_ICMS, OUTRAS_ICMS, NTOP_DESCRICAO, NBMSH, INSC_FAZENDA, AITCD_DESCRICAO, ACTRN_ABREVIADA,
    PERC_IRRF, BASE_IRRF, VALOR_IRRF,
    // The receiving notes, the import guides and the stock-control book.
    NUM_NRM, DATA_CHE, NUM_NF, VALOR_NF, LINHA_NRM, QTD_ACEITA, CRED_IPI, CRED_ICMS, DEVOLUCAO, TNFC_CODIGO,
    NUM_GUIA, GUIA, TIPO_MOV, DOCU, ENTR_SAIDA, STOCK_CODE,
    // The inventory book and the product structures.
    QTD_DE, QTD_EM, VALOR_DE, VALOR_EM, COD_COMP, QNT_UTIL, PORC_REFUGO,
    kRowFields
};

// How a column comes into the row: text as fetched, digits as fetched
// (zeros for a null), or a number turned by a numeric-text converter
// (STDR0018, or STDR0017 for the one unit value) into i integer and d
// decimal digits.
enum class Conv : unsigned char { text, digits, stdr18, stdr17 };

struct RowColumn {
    std::string_view name;
    RowField field;
    std::size_t width;  // the field's width (text and digits)
    Conv conv = Conv::text;
    int int_digits = 0;
    int decimals = 0;
};

// The column forms of the options' tables: text, digits, and a number of
// i integer and d decimal digits fetched in 18 characters.
namespace column_forms {
constexpr RowColumn T(std::string_view n, RowField f, std::size_t w) { return {n, f, w, Conv::text}; }
constexpr RowColumn D(std::string_view n, RowField f, std::size_t w) { return {n, f, w, Conv::digits}; }
constexpr RowColumn N(std::string_view n, RowField f, int i, int d) { return {n, f, 18, Conv::stdr18, i, d}; }
}  // namespace column_forms

// The searches of the items the item register lacks: the item (or the
// order) and its register's key, blank.
inline constexpr std::size_t kItemOmissionWidths[] = {16, 16};
inline constexpr pgms::JoinedRegister kItemOmissionRegister[] = {{1, "SEM CADASTRO DO ITEM (ENGAITCD)"}};

// The statement buffer of every option's query.
inline constexpr std::size_t kQueryBuffer = 20000;

// One fetched row: texts by field, converted numbers by field.
struct InvoiceRow {
    std::array<std::string, kRowFields> text;
    std::array<Decimal, kRowFields> number;
    std::string_view operator[](RowField f) const { return text[f]; }
    const Decimal& num(RowField f) const { return number[f]; }

    // A flag field marked "S".
    bool marked(RowField f) const { return text[f] == "S"; }
    // MODA_COND_ENTREGA "1": the freight is the buyer's (FOB).
    bool freight_on_buyer() const { return text[MODA_COND_ENTREGA] == "1"; }
    // TIPO_PGTO "0": paid in cash.
    bool paid_in_cash() const { return text[TIPO_PGTO] == "0"; }
};

// ---------------------------------------------------------------- areas

struct ParticipantArea {
    Text<1> kind;
    Num<5> code;
    Num<15> cnpj;
    Num<11> cpf;
    Text<55> name;
    Text<1> flag;   // "F": a person, keyed by the CPF
    Text<15> state_registration;
    Text<15> municipal_registration;
    Text<2> country;
    Text<80> address;
    AddressGroup group;  // ADDRESS-GROUP, 125
    Text<8> updated;     // yyyymmdd: the register row's last change

    bool person() const { return flag.view() == "F"; }
};

// An amount of a document with its name on the report ("VALOR DA LINHA").
using NamedAmount = std::pair<std::string_view, Decimal>;

// The registry records.
struct ParticipantRecord {
    Text<15> key;
    Text<1> flag;
    Text<1> kind;
    Num<5> code;
    Text<55> name;
    Text<15> state_registration;
    Text<15> municipal_registration;
    Text<80> address;
    Text<30> district;
    Num<8> postal_code;
    Text<30> city;
    Text<2> state;
    Text<2> country;
    Text<8> updated;  // yyyymmdd

    bool person() const { return flag.view() == "F"; }
};
static_assert(sizeof(ParticipantRecord) == 267);
struct NatureRecord {
    Text<8> code;
    Text<55> description;
    Text<8> date;
};
static_assert(sizeof(NatureRecord) == 71);
struct ItemRecord {
    Text<16> code;
    Text<55> description;
    Text<8> date;
};
static_assert(sizeof(ItemRecord) == 79);

// The inventory work record (LVFW0452): item code 16, date 8 (the key),
// description 55, unit 4, the quantities own, held for others (DE) and held
// by others (EM), 11 digits each (8.3), then the values in the same order,
// 12 digits each (10.2).
inline constexpr std::size_t kInventoryWorkSize = 152;
inline constexpr std::size_t kInventoryWorkKey = 24;

// ---------------------------------------------------------------- the run

class In86Run;
using OptionStep = void (In86Run::*)();

// One option of the dispatcher: its flag, its name on the failure page and
// its step (none for the options that write nothing).
struct Option {
    int flag;
    std::string_view name;
    OptionStep step;
};

class In86Run {
public:
    explicit In86Run(pgms::BatchRun& run);
    ~In86Run();
    void execute();

    // The options, in the order the dispatcher runs them.
    static const std::vector<Option>& options();

    void export_issued_invoices();
    void export_service_invoices();
    void export_receiving_notes();
    void export_import_guides();
    void export_stock_control();
    void export_inventory();
    void export_bills_of_material();

private:
    struct OutputFile {
        std::unique_ptr<files::RelativeFile> file;
        SetMember member;
        bool chosen = false;
    };
    struct Registry {
        std::unique_ptr<files::IndexedFile> file;
        std::string path;
        std::size_t record_size = 0;
        std::size_t key_length = 0;
        FlagSet flags = 0;
        In86FileId table;
    };
    enum RegistryId : std::size_t { kParticipants, kNatures, kItems, kRegistryCount };

    // Frame steps.
    bool read_parameters();
    bool open_files();
    bool create_registries();
    void run_options();
    void copy_registries();
    bool close_files();
    void delete_work_files();
    void end_run();

    // The first failure ends the run: its message, the option and the
    // invoice at hand, and any further lines for the failure page.
    void fail(int message, std::vector<std::string> more = {});
    bool failed() const { return failure_.has_value(); }
    bool write(In86FileId id, const pgms::FixedRecord& record);
    bool put_number(pgms::FixedRecord& r, std::size_t field, const Decimal& value);

    // Registries.
    // A registration as the files carry it (registration_text); none, the
    // run failed naming it (`what`, the stored text and `whose`), when it
    // does not fit the files' 14 positions.
    std::optional<std::string> registration(std::string_view stored, std::string_view what, std::string_view whose);
    void register_participant(const ParticipantArea& p);
    void register_nature(std::string_view code, std::string_view description);
    void register_item(std::string_view code, std::string_view description);
    bool registry_write_once(Registry& r, std::span<char> record);
    // An indexed work file of the run (STDR0039), empty and open for input
    // and output; false, the run failed, when it cannot be made.
    bool create_work_file(std::unique_ptr<files::IndexedFile>& file, std::string& path, std::size_t record_size,
                          std::size_t key_length, std::string_view logical_name);

    // The invoice options' shared pieces.
    bool fetch(db::Query& query, std::span<const RowColumn> columns, std::vector<char>& buffer);
    bool convert(const RowColumn& c, std::string_view fetched);
    void fill_customer(ParticipantArea& p);
    // A participant of a country other than the company's (a blank country
    // counts as the company's).
    bool abroad(std::string_view country) const;
    void address_text(ParticipantArea& p);
    using DocumentStep = void (In86Run::*)(db::Query&, std::vector<char>&);
    // The loop of an option; a row the converter or a field refuses names
    // on the failure page its document: `key_prefix` and the texts of its
    // first `key_columns` columns.
    void document_loop(const db::SqlBuilder& sql, std::span<const RowColumn> columns, DocumentStep step,
                       std::string_view key_prefix = {}, std::size_t key_columns = 2);
    // The documents of an option that a missing register row would leave
    // out or cut (pgms/common/left_out.hpp): each is named once on the
    // run's report ("<option>: <document_word> <document> <left_word>:
    // <why>") and the option's loop skips all its rows. `key_prefix` goes
    // before the document's key columns, as in document_loop.
    void find_left_out(const db::SqlBuilder& sql, std::span<const std::size_t> widths, std::size_t key_columns,
                       std::span<const pgms::JoinedRegister> registers, std::string_view key_prefix,
                       std::string_view document_word, std::string_view left_word = "NAO INCLUIDA");
    // The key of the row at hand, as document_loop names its document.
    std::string row_key(std::span<const RowColumn> columns) const;
    void write_issued_document(db::Query& query, std::vector<char>& buffer);
    void issued_volumes_and_observations(pgms::FixedRecord& header, const std::string& type,
                                         const std::string& number);
    std::optional<ParticipantArea> issued_carrier();
    void process_issued_row();
    void write_issued_line(const pgms::LineFigures& figures, std::vector<NamedAmount> amounts);
    void write_service_document(db::Query& query, std::vector<char>& buffer);
    // A document is written whole or not at all: none of the files carries
    // a sign, so a value below zero (a discount past its line's goods, a
    // quantity, price, rate or tax stored negative) leaves its document
    // out, and so does a date that is no day. `refuse_negative` keeps the
    // first such part of the document at hand (`what`, the line, and each
    // negative amount of `amounts`, by name); `leave_out_refused` names the
    // document ("NOTA FISCAL S 0000000100", "NRM 0000000001") on the run's
    // report.
    void refuse_negative(std::string_view what, const std::vector<NamedAmount>& amounts);
    // The same for a date (yyyymmdd) that is no day: no date field is empty.
    void refuse_date(std::string_view what, std::string_view ymd);
    void leave_out_refused(const std::string& document);
    // Writes the held records of the document at hand into `id` and their
    // codes into the natures and items registries.
    bool write_pending(In86FileId id);
    void document_progress(std::string_view file);
    // The other options' steps.
    void write_receiving_document(db::Query& query, std::vector<char>& buffer);
    void write_receiving_line(pgms::FixedRecord& header);
    void write_import_guide(db::Query& query, std::vector<char>& buffer);
    void write_stock_row(db::Query& query, std::vector<char>& buffer);
    void add_inventory_row(db::Query& query, std::vector<char>& buffer);
    void add_other_parties_row(db::Query& query, std::vector<char>& buffer);
    void add_inventory_amounts(bool own);
    void write_inventory_file();
    // An inventory row (item and date, yyyymmdd) left out of INVE, named
    // with why.
    void name_inventory_row(std::string_view item, std::string_view date, const std::string& why);
    std::string inventory_amount_words(bool own, RowField field, const Decimal& amount) const;
    void name_value_without_quantity(std::string_view item, std::string_view date, std::string_view kind,
                                     const Decimal& value);
    void write_bill_of_material_line(db::Query& query, std::vector<char>& buffer);
    bool inventory_work_status(const files::FileStatus& st);

    pgms::BatchRun& run_;
    In86Parameters params_;
    PeriodConditions conditions_;
    std::string run_date_;  // yyyymmdd
    std::array<OutputFile, kIn86FileCount> files_;
    std::array<Registry, kRegistryCount> registries_;
    std::unique_ptr<files::IndexedFile> inventory_work_;  // LVFW0452
    std::string inventory_work_path_;
    // The inventory rows (item and date) with an amount below zero, and
    // the words naming the first.
    std::map<std::string, std::string> negative_inventory_;
    SetFileOps ops_;

    struct Failure {
        int message;
        std::string option, invoice;
        std::vector<std::string> more;
    };
    std::optional<Failure> failure_;
    std::string option_;   // the option at hand
    std::string invoice_;  // the invoice at hand: type and number

    InvoiceRow row_;
    bool row_ok_ = false;
    std::string key_prefix_;
    std::size_t key_columns_ = 0;
    std::size_t documents_ = 0;
    std::set<std::string> skipped_;          // documents the option at hand leaves out, by key
    std::vector<std::string> left_out_lines_;  // their lines on the report
    std::set<std::string> invoices_left_out_;  // by the issued-invoice option, by key
    std::array<Decimal, 8> totals_{};  // issued: products, discount, freight, insurance, other, IPI, ST,
                                       // total; receiving: goods, IPI, ST
    // The records of the document at hand, held until it is known whole,
    // each with the nature and item codes its table files take (blank:
    // none), and why the document is left out (empty: it is written).
    struct PendingRecord {
        pgms::FixedRecord record;
        std::string nature, nature_description, item, item_description;
    };
    std::vector<PendingRecord> pending_;
    std::string refused_;
    // The figures of the issued invoice at hand (pgms/common/invoice_figures),
    // which its header and lines state instead of the amounts as stored.
    std::optional<pgms::InvoiceFigures> figures_;
};

// The record layouts of the files this order writes.
extern const pgms::FixedLayout kNfcdLayout, kNflnLayout, kNscdLayout, kNslnLayout, kEmprLayout, kNtopLayout,
    kItemLayout, kNrmcLayout, kNrmiLayout, kNfimLayout, kRcpeLayout, kInveLayout, kEsteLayout;

// The participants' registry key: "0000" and the CPF of a person (flag
// "F"), else the 15-digit CNPJ. A participant abroad whose register holds
// neither has no tax id to be told by, so it is keyed by its register's
// kind and code behind kForeignKeyPrefix ("EXC00043"): each such party
// keeps its own EMPR record (written with a blank tax id), after those
// with a tax id.
inline constexpr std::string_view kForeignKeyPrefix = "EX";
std::string participant_key(std::string_view flag, std::string_view cnpj, std::string_view cpf,
                            std::string_view kind, std::string_view code, bool abroad);

// A participant's tax id of 14: three blanks and the CPF for a person
// (flag "F"), else the CNPJ without its first digit; all blank for a
// participant abroad whose register holds neither (zeros).
std::string tax_id(std::string_view flag, std::string_view cnpj, std::string_view cpf, bool abroad);

// The IPI or ICMS class of a line: when the tax is recoverable, "1" with
// an amount (the credit or the tax), else "2" exempt, "3" other, else "1";
// when not recoverable "2" exempt, "3" other, else blank.
std::string_view tax_class(const InvoiceRow& row, RowField recoverable, RowField amount, RowField exempt,
                           RowField other);

// The observation text of a document: its observation lines (99 of 55,
// `count` of them read), each up to its ";" (one put two places after its
// last character when the line leaves room), one after another, at most
// 45 characters. Marks the lines it reads.
std::string observation_text(char* lines, const Decimal& count);

// Binds every column of a query into one buffer, each at its width.
std::vector<char> bind_columns(db::Query& query, std::span<const RowColumn> columns);

}  // namespace erp::txb::in86
