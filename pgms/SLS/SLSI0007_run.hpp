// SLSI0007, the invoice proof print: the program class and what its source
// files share (the selected record's columns, the line images, the readers'
// tables). Its steps are defined by concern: SLSI0007.cpp holds the run, the
// reading of the selection and the registration; SLSI0007_selection.cpp the
// statements and the invoices the selection leaves out;
// SLSI0007_page.cpp the invoice step, the identification box and the
// recipient; SLSI0007_instalments.cpp the instalments and the amount in
// words; SLSI0007_lines.cpp the products and services; SLSI0007_closing.cpp
// the tax totals, carrier, volumes and additional information.
// Private to the program: nothing outside pgms/SLS/SLSI0007*.cpp includes it.
#pragma once

#include "pgms/SLS/SLSI0007.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/SLS/address_area.hpp"
#include "pgms/SLS/nfe_billing.hpp"
#include "pgms/SLS/nfe_tax_groups.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/left_out.hpp"
#include "pgms/common/negative_amounts.hpp"
#include "pgms/common/other_address_call.hpp"
#include "pgms/common/partner_read_call.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00071.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00161.hpp"
#include "routines/CHK/CHK00162.hpp"
#include "routines/SLS/SLSI0007.hpp"
#include "routines/STDR/STDR0011.hpp"
#include "routines/STDR/STDR0017.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0042.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/edit.hpp"

namespace erp::sls {

namespace slsi0007_detail {
bool add_proof_range(db::SqlBuilder& sql, const ProofParameters& p, std::string_view company,
                     std::string_view unit);
}  // namespace slsi0007_detail

namespace slsi0007 {

inline constexpr std::string_view kProgramId = "SLSI0007";
inline constexpr std::string_view kPrintFile = "VNDRNFIM";
inline constexpr std::size_t kWidth = 132;

// ---------------------------------------------------------------- the selected record

// How a column is fetched and what the fetch step makes of it.
enum class Fetch : unsigned char {
    Text,    // text, blanks when NULL
    Digits,  // zero-padded digits, zeros when NULL
    Number,  // a numeric text turned into a value through STDR0018
    Fine,    // a numeric text turned into a value through STDR0017 (ten decimals)
};

struct ColumnSpec {
    std::string_view name;
    std::size_t width;  // fetched width
    Fetch fetch = Fetch::Text;
    int integers = 0;   // the value's digits, for Number and Fine
    int decimals = 0;
};

// The 76 columns in SELECT order.
enum Col : std::size_t {
    TIPO_NOTA, NUM_NOTA, CLIENTE, DATA_EMISSAO, TIPO_EMPR, NATU_OPER, TIPO_OPER, DATA_CAD, DATA_ENT_SAI, FRETE,
    COND_PGTO, VIA_TRNS, TRANSP, REDESPACHO, OBS_TRNS, END_ENTR, END_COBR, PERC_SUF, TOT_NOTA, BASE_SUF,
    VALOR_SUF, REPRE, CGC, CPF, RAZAO_SOCIAL, CGC_CPF, INSC_EST, INSC_MUN, RUA_AV, NRO,
    COMPL, BAIRRO_DIST, CEP, CIDADE, ESTADO, FONE_CONT1, NTOP_DESCRICAO, INSC_FAZENDA, CPAG_DESC_ABREV, COND_ENTR_NF,
    LINHA_NOTA, PEDIDO, LINHA_PED, ENTRE_PED, PRODUTO, UNID_MEDIDA, COD_FISCAL, COD_ORIG, COD_TRIB, APLICACAO,
    AFM, PERC_IPI, PERC_ICMS, PERC_ISS, QTD_IMP, QTD_ENTR, VALOR_UNIT, VALOR_ENTR, TIPO_LINHA, BASE_ICMS,
    BASE_ISS, BASE_SUBST, VALOR_IPI, VALOR_ICMS, VALOR_ISS, VALOR_DSC, VALOR_DSPFIN, VALOR_SUBST, VALOR_FRETE,
    VALOR_SEGURO, VALOR_LINHA, ITEM_DESCRICAO, CLFI_COD_REDU, NBMSH, COFI_NAT_OPER_RED, CTRN_ABREVIADA,
    kColumnCount
};
static_assert(kColumnCount == kProofColumns);

inline constexpr ColumnSpec kColumns[kColumnCount] = {
    {"ANFCD_TIPO_NOTA", 1},
    {"ANFCD_NUM_NOTA", 10, Fetch::Digits},
    {"ANFCD_CLIENTE", 5, Fetch::Digits},
    {"ANFCD_DATA_EMISSAO", 8, Fetch::Digits},
    {"ANFCD_TIPO_EMPR", 1},
    {"ANFCD_NATU_OPER", 8},
    {"ANFCD_TIPO_OPER", 3},
    {"ANFCD_DATA_CAD", 8, Fetch::Digits},
    {"ANFCD_DATA_ENT_SAI", 8, Fetch::Digits},
    {"ANFCD_FRETE", 2},
    {"ANFCD_COND_PGTO", 2},
    {"ANFCD_VIA_TRNS", 2},
    {"ANFCD_TRANSP", 5, Fetch::Digits},
    {"ANFCD_REDESPACHO", 5, Fetch::Digits},
    {"ANFCD_OBS_TRNS", 55},
    {"ANFCD_END_ENTR", 2},
    {"ANFCD_END_COBR", 2},
    {"ANFCD_PERC_SUF", 6, Fetch::Number, 2, 2},
    {"ANFCD_TOT_NOTA", 14, Fetch::Number, 10, 2},
    {"ANFCD_BASE_SUF", 14, Fetch::Number, 10, 2},
    {"ANFCD_VALOR_SUF", 14, Fetch::Number, 10, 2},
    {"ANFCD_REPRE", 5, Fetch::Digits},
    {"AEMPR_CGC", 15, Fetch::Digits},
    {"AEMPR_CPF", 11, Fetch::Digits},
    {"AEMPR_RAZAO_SOCIAL", 55},
    {"AEMPR_CGC_CPF", 1},
    {"AEMPR_INSC_EST", 15},
    {"AEMPR_INSC_MUN", 15},
    {"AEMPR_RUA_AV", 40},
    {"AEMPR_NRO", 6, Fetch::Number, 5, 0},
    {"AEMPR_COMPL", 10},
    {"AEMPR_BAIRRO_DIST", 30},
    {"AEMPR_CEP", 9, Fetch::Number, 8, 0},
    {"AEMPR_CIDADE", 30},
    {"AEMPR_ESTADO", 2},
    {"AEMPR_FONE_CONT1", 20},
    {"ANTOP_DESCRICAO", 55},
    {"ANFCD_INSC_FAZENDA", 15},
    {"ACPAG_DESC_ABREV", 20},
    {"COD_COND_ENTR_NF", 2},
    {"ANFLN_LINHA_NOTA", 2, Fetch::Digits},
    {"ANFLN_PEDIDO", 10, Fetch::Digits},
    {"ANFLN_LINHA_PED", 2},
    {"ANFLN_ENTRE_PED", 3},
    {"ANFLN_PRODUTO", 16},
    {"ANFLN_UNID_MEDIDA", 4},
    {"ANFLN_COD_FISCAL", 4},
    {"ANFLN_COD_ORIG", 1},
    {"ANFLN_COD_TRIB", 2},
    {"ANFLN_APLICACAO", 15},
    {"ANFLN_AFM", 15},
    {"ANFLN_PERC_IPI", 6, Fetch::Number, 2, 2},
    {"ANFLN_PERC_ICMS", 6, Fetch::Number, 2, 2},
    {"ANFLN_PERC_ISS", 6, Fetch::Number, 2, 2},
    {"ANFLN_QTD_IMP", 13, Fetch::Number, 8, 3},
    {"ANFLN_QTD_ENTR", 13, Fetch::Number, 8, 3},
    {"ANFLN_VALOR_UNIT", 19, Fetch::Fine, 8, 9},
    {"ANFLN_VALOR_ENTR", 14, Fetch::Number, 10, 2},
    {"ANFLN_TIPO_LINHA", 1},
    {"ANFLN_BASE_ICMS", 14, Fetch::Number, 10, 2},
    {"ANFLN_BASE_ISS", 14, Fetch::Number, 10, 2},
    {"ANFLN_BASE_SUBST", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_IPI", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_ICMS", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_ISS", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_DSC", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_DSPFIN", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_SUBST", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_FRETE", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_SEGURO", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_LINHA", 14, Fetch::Number, 10, 2},
    {"AITCD_DESCRICAO", 55},
    {"ACLFI_COD_REDU", 2},
    {"ANFLN_NBMSH", 15},
    {"ACOFI_NAT_OPER_RED", 8},
    {"ACTRN_ABREVIADA", 20},
};

constexpr std::size_t offset_of(std::size_t col) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < col; ++i) at += kColumns[i].width;
    return at;
}
inline constexpr std::size_t kRecordWidth = offset_of(kColumnCount);

// ---------------------------------------------------------------- line images

// A constant text at its column.
struct Caption {
    std::size_t col;
    std::string_view text;
};

// A value of the selected record at its column: the column's text, or its
// value through a picture; a column of kColumnCount places `text` itself.
struct Cell {
    std::size_t col;
    std::size_t column;
    std::string_view picture = {};  // empty: the text as fetched
    std::string_view text = {};     // a literal, for column kColumnCount
};

template <std::size_t N>
std::string caption_line(const Caption (&captions)[N]) {
    std::string line(kWidth, ' ');
    for (const Caption& c : captions) pgms::place_at(line, c.col, c.text);
    return line;
}

inline const std::string kDashes(kWidth, '-');

// Identification box (page heading line 3; line 4 holds the values).
inline constexpr Caption kIdentCaptions[] = {{1, "NATUREZA DA OPERACAO"}, {57, "CFOP"},  {66, "SUBST.TRIBUTARIO"},
                                             {84, "TIPO REPRESENTANTE"},   {118, "E/S"}, {124, "NUM.NOTA"}};

// ---------------------------------------------------------------- tables of the readers

inline constexpr std::size_t kObservationEntries = 99, kObservationWidth = 55;
inline constexpr std::size_t kServiceEntries = 99;

// The totals of one invoice, digits 10.2 (the ISS rate 2.2).
struct InvoiceTotals {
    Num<10, 2> products, services, freight, insurance, other, icms_base, icms, st_base, st, ipi, iss_base, iss,
        discount;
    Num<2, 2> iss_rate;
};

class SLSI0007 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override;

private:
    // ------------------------ the run (SLSI0007.cpp)

    void reset();
    void run_steps();
    void company_check();
    void select_and_print();
    void fetch();
    static Decimal moved(const Decimal& v, const ColumnSpec& c);

    // A status of the print file: an error ends the run.
    void checked(files::FileStatus st) { run_->check_file(st, kPrintFile); }
    void write(std::string_view line) { checked(report_->write(line, 1)); }
    void write_dashes() { write(kDashes); }
    template <std::size_t N>
    void write(const Caption (&captions)[N]) {
        write(caption_line(captions));
    }
    // The page heading step: true when a page was just begun.
    bool page_check() {
        checked(report_->page_check());
        return report_->page_begun();
    }

    std::span<char> column_bytes(std::size_t col) { return {record_.data() + offsets_[col], kColumns[col].width}; }
    std::string_view text(std::size_t col) const { return {record_.data() + offsets_[col], kColumns[col].width}; }
    const Decimal& value(std::size_t col) const { return values_[col]; }
    static std::string money(const Decimal& v) { return edit(v, "ZZZZ.ZZZ.ZZ9,99"); }
    void reset_result() { run_->set_result(0); }

    // ------------------------ what the selection leaves out (SLSI0007_selection.cpp)

    void find_left_out();
    void find_unstated();
    void find_faulty_lines();
    void name_left_out();

    // ------------------------ the invoice step, identification and recipient (SLSI0007_page.cpp)

    std::string cells(std::size_t width, std::span<const Cell> list) const;
    void place_cells(std::string& line, std::span<const Cell> list) const;
    static std::string date(std::string_view ymd);
    static std::string postal(std::string_view digits8);

    void print_invoice();
    void fill_identification();
    std::string fiscal_codes() const;
    static std::string codes_within(const std::string& codes, std::size_t room);

    // The partner register's names (CHK00028 "C") of a partner of `type`
    // whose code is in column `col`; the routine's result is not kept.
    struct PartnerNames {
        Text<55> name;
        Text<20> short_name;
    };
    PartnerNames partner_names(std::string_view type, std::size_t col);
    Decimal value_of_digits(std::size_t col) const;

    std::string formatted_address(std::string_view key);
    static std::string formatted_tax_id(std::string_view kind, std::string_view cnpj, std::string_view cpf);
    static std::string address_line(std::string_view address, std::string_view cep8, std::string_view district);
    void fill_recipient();
    std::string other_address(std::string_view code, const std::string& main);

    // ------------------------ instalments (SLSI0007_instalments.cpp)

    void read_instalments();
    void instalment_captions();
    std::string instalment_cell(const InstalmentEntry& e) const;
    void instalments_block();

    // ------------------------ products and services (SLSI0007_lines.cpp)

    void product_captions();
    void products_block();
    void row_loop();

    enum class RowClass { Product, Service, Freight, Insurance, Other, Ignored };
    RowClass row_class() const;

    static void add(Num<10, 2>& total, const Decimal& v) { total.set(total.value() + v); }
    void keep_iss_rate();
    void add_tax_amounts();
    void apply_figures();
    void handle_row();
    void product_line();
    void imported_share_line();
    void read_observations(std::string_view line);
    std::size_t observation_count() const;
    std::string_view observation(std::size_t n) const;
    void line_observations(bool product);
    void observation_line(std::size_t n);
    void services_block();

    // Lines of two entries: n on the left, n + 1 on the right; the 99th
    // entry on a line of its own.
    template <class Entry, class Captions>
    void pair_lines(std::size_t count, Entry entry, Captions captions) {
        for (std::size_t n = 1; n <= count && n <= kServiceEntries; n += 2) {
            std::string line(112, ' ');
            pgms::place_at(line, 1, entry(n));
            if (n + 1 <= kServiceEntries) pgms::place_at(line, 58, entry(n + 1));
            if (page_check()) captions();
            write(line);
        }
    }

    // ------------------------ closing blocks (SLSI0007_closing.cpp)

    void fill_closing();
    static bool no_partner(std::string_view code) { return code.find_first_not_of("0 ") == std::string_view::npos; }
    std::string freight_condition_text() const;
    static std::string trimmed(std::string_view s);
    void read_carrier();
    void tax_and_carrier_block();
    void volumes_block();
    void additional_information_block();

    // ------------------------------------------------------------ storage

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    db::Query* query_ = nullptr;
    db::DbContext ctx_;
    ProofParameters params_;
    Text<21> stamp_;

    static constexpr auto offsets_ = [] {
        std::array<std::size_t, kColumnCount> o{};
        for (std::size_t i = 0; i < kColumnCount; ++i) o[i] = offset_of(i);
        return o;
    }();
    std::array<char, kRecordWidth> record_{};
    std::array<Decimal, kColumnCount> values_{};
    bool end_of_data_ = false;

    Text<1> key_type_;
    Text<10> key_number_;
    std::string ident_;
    std::array<std::string, 11> recipient_;
    Num<2> instalment_count_;
    std::array<InstalmentEntry, 20> instalments_{};
    std::string words1_, words2_;
    InvoiceTotals totals_;
    std::array<std::string, kServiceEntries> services_;
    std::size_t services_count_ = 0;
    Num<2> observation_count_;
    Text<kObservationEntries * kObservationWidth> observations_;
    std::string label_;
    std::string insc_mun_, suframa_, carrier_, carrier_address_, freight_;
    Num<2> volume_count_;
    std::array<VolumeEntry, 50> volumes_{};
    std::optional<pgms::InvoiceFigures> figures_;  // of the invoice being printed
    std::vector<pgms::LeftOutDocument> left_out_;  // invoices a missing register row leaves out
    std::set<std::string> skipped_;                // their type and number
};

}  // namespace slsi0007
}  // namespace erp::sls
