// TXBI0003 inside: the output-register run (TXBI0003.hpp) as one class whose
// steps sit in three files: TXBI0003.cpp the run, its report and the
// refusals; TXBI0003_selection.cpp the statements, the invoices the run
// leaves out and the load of the lines; TXBI0003_booking.cpp the booking of
// an invoice (its header, items and sums per fiscal code and rate) and the
// writes. This header holds what they share: the loaded line's columns, the
// register records and the class.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/TXB/TXBI0003.hpp"
#include "pgms/TXB/booked_invoice.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::txb::output_register {

inline constexpr std::string_view kProgramId = "TXBI0003";

// ---------------------------------------------------------------- the selected line

// How a column is kept: as fetched, or turned into a number through
// STDR0018 and kept as unsigned display digits.
enum class Kind : unsigned char { Text, Amount, Rate, Quantity };

struct ColumnSpec {
    std::string_view name;
    std::size_t width;  // the column's text width
    Kind kind = Kind::Text;
};

constexpr std::size_t digits_of(Kind k) {
    switch (k) {
        case Kind::Amount: return 12;   // 9(10)V99
        case Kind::Rate: return 4;      // 9(2)V99
        case Kind::Quantity: return 11; // 9(8)V999
        case Kind::Text: break;
    }
    return 0;
}
constexpr int decimals_of(Kind k) { return k == Kind::Quantity ? 3 : k == Kind::Text ? 0 : 2; }

// The 86 columns in SELECT order.
enum Col : std::size_t {
    TIPO_NOTA, NUM_NOTA, TIPO_EMPR, CLIENTE, DATA_EMISSAO, TIPO_NF, SERIE_NF, SUB_SERIE, INSC_FAZENDA, UF,
    DATA_ENT_SAI, FLAG_NOTA, CHAVE_NFE, STS_NFE, VALOR_SUF, LINHA_NOTA, PRODUTO, UNID_MEDIDA, COD_FISCAL, COD_ORIG,
    COD_TRIB, CST_IPI, CST_PIS, CST_COFINS, NBMSH, IND_APUR, PERC_IPI, PERC_ICMS, PERC_FCP, PERC_DIF,
    PERC_SUBST, PERC_PIS, PERC_COFINS, QTD_IMP, QTD_ENTR, VALOR_ENTR, TIPO_LINHA, BASE_IPI, BASE_ICMS, BASE_DIF,
    BASE_SUBST, BASE_PIS, BASE_COFINS, VALOR_IPI, VALOR_ICMS, VALOR_DIF, VALOR_DSC, VALOR_FRETE, VALOR_SEGURO,
    VALOR_DSPFIN, VALOR_SUBST, VALOR_PIS, VALOR_COFINS, VALOR_LINHA, NAT_OPER_RED, COFI_LANC, COD_AJ_DIF, ESTOQUE,
    SUBT_INT_PIS, SUBT_INT_COF, INTEGRA_ICMS, IPI_INT_PIS, IPI_INT_COF, IPI_INT_SUBT, RECU_IPI, ISENTO_IPI,
    OUTRAS_IPI, ICMS_INT_PIS, ICMS_INT_COF, RECU_ICMS, ISENTO_ICMS, OUTRAS_ICMS, RECU_PIS, ISENTO_PIS, OUTRAS_PIS,
    RECU_COFINS, ISE_COFINS, OUT_COFINS, AITCD_UNID_MEDIDA, CNT_RECEITA, MODELO, FINALIDADE, SERIE_SINTEGRA,
    TIPO_PGTO, IND_COND_ENTREGA, MODA_COND_ENTREGA,
    kColumnCount
};
static_assert(kColumnCount == kRegisterColumns);

inline constexpr ColumnSpec kColumns[kColumnCount] = {
    {"ANFCD_TIPO_NOTA", 1},
    {"ANFCD_NUM_NOTA", 10},
    {"ANFCD_TIPO_EMPR", 1},
    {"ANFCD_CLIENTE", 5},
    {"ANFCD_DATA_EMISSAO", 8},
    {"ANFCD_TIPO_NF", 3},
    {"ANFCD_SERIE_NF", 3},
    {"ANFCD_SUB_SERIE", 3},
    {"ANFCD_INSC_FAZENDA", 15},
    {"ANFCD_UF", 2},
    {"ANFCD_DATA_ENT_SAI", 8},
    {"ANFCD_FLAG_NOTA", 1},
    {"ANFCD_CHAVE_NFE", 44},
    {"ANFCD_STS_NFE", 1},
    {"ANFCD_VALOR_SUF", 14, Kind::Amount},
    {"ANFLN_LINHA_NOTA", 2},
    {"ANFLN_PRODUTO", 16},
    {"ANFLN_UNID_MEDIDA", 4},
    {"ANFLN_COD_FISCAL", 4},
    {"ANFLN_COD_ORIG", 1},
    {"ANFLN_COD_TRIB", 2},
    {"ANFLN_CST_IPI", 2},
    {"ANFLN_CST_PIS", 2},
    {"ANFLN_CST_COFINS", 2},
    {"ANFLN_NBMSH", 15},
    {"ANFLN_IND_APUR", 1},
    {"ANFLN_PERC_IPI", 6, Kind::Rate},
    {"ANFLN_PERC_ICMS", 6, Kind::Rate},
    {"ANFLN_PERC_FCP", 6, Kind::Rate},
    {"ANFLN_PERC_DIF", 6, Kind::Rate},
    {"ANFLN_PERC_SUBST", 6, Kind::Rate},
    {"ANFLN_PERC_PIS", 6, Kind::Rate},
    {"ANFLN_PERC_COFINS", 6, Kind::Rate},
    {"ANFLN_QTD_IMP", 13, Kind::Quantity},
    {"ANFLN_QTD_ENTR", 13, Kind::Quantity},
    {"ANFLN_VALOR_ENTR", 14, Kind::Amount},
    {"ANFLN_TIPO_LINHA", 1},
    {"ANFLN_BASE_IPI", 14, Kind::Amount},
    {"ANFLN_BASE_ICMS", 14, Kind::Amount},
    {"ANFLN_BASE_DIF", 14, Kind::Amount},
    {"ANFLN_BASE_SUBST", 14, Kind::Amount},
    {"ANFLN_BASE_PIS", 14, Kind::Amount},
    {"ANFLN_BASE_COFINS", 14, Kind::Amount},
    {"ANFLN_VALOR_IPI", 14, Kind::Amount},
    {"ANFLN_VALOR_ICMS", 14, Kind::Amount},
    {"ANFLN_VALOR_DIF", 14, Kind::Amount},
    {"ANFLN_VALOR_DSC", 14, Kind::Amount},
    {"ANFLN_VALOR_FRETE", 14, Kind::Amount},
    {"ANFLN_VALOR_SEGURO", 14, Kind::Amount},
    {"ANFLN_VALOR_DSPFIN", 14, Kind::Amount},
    {"ANFLN_VALOR_SUBST", 14, Kind::Amount},
    {"ANFLN_VALOR_PIS", 14, Kind::Amount},
    {"ANFLN_VALOR_COFINS", 14, Kind::Amount},
    {"ANFLN_VALOR_LINHA", 14, Kind::Amount},
    {"ACOFI_NAT_OPER_RED", 8},
    {"ACOFI_COFI_LANC", 4},
    {"ACOFI_COD_AJ_DIF", 10},
    {"ACOFI_ESTOQUE", 1},
    {"ACOFI_SUBT_INT_PIS", 1},
    {"ACOFI_SUBT_INT_COF", 1},
    {"ACOFI_INTEGRA_ICMS", 1},
    {"ACOFI_IPI_INT_PIS", 1},
    {"ACOFI_IPI_INT_COF", 1},
    {"ACOFI_IPI_INT_SUBT", 1},
    {"ACOFI_RECU_IPI", 1},
    {"ACOFI_ISENTO_IPI", 1},
    {"ACOFI_OUTRAS_IPI", 1},
    {"ACOFI_ICMS_INT_PIS", 1},
    {"ACOFI_ICMS_INT_COF", 1},
    {"ACOFI_RECU_ICMS", 1},
    {"ACOFI_ISENTO_ICMS", 1},
    {"ACOFI_OUTRAS_ICMS", 1},
    {"ACOFI_RECU_PIS", 1},
    {"ACOFI_ISENTO_PIS", 1},
    {"ACOFI_OUTRAS_PIS", 1},
    {"ACOFI_RECU_COFINS", 1},
    {"ACOFI_ISE_COFINS", 1},
    {"ACOFI_OUT_COFINS", 1},
    {"AITCD_UNID_MEDIDA", 4},
    {"AVITM_CNT_RECEITA", 11},
    {"ATINF_MODELO", 2},
    {"ATINF_FINALIDADE", 1},
    {"COD_SERIE_SINTEGRA", 3},
    {kPaymentIndicatorColumn, 1},
    {"IND_COND_ENTREGA", 1},
    {"MODA_COND_ENTREGA", 1},
};

// Where each column sits in a stored line: texts at their width, numbers as
// their display digits.
constexpr std::size_t stored_width(std::size_t col) {
    return kColumns[col].kind == Kind::Text ? kColumns[col].width : digits_of(kColumns[col].kind);
}
inline constexpr auto kStoredOffsets = [] {
    std::array<std::size_t, kColumnCount + 1> o{};
    for (std::size_t i = 0; i < kColumnCount; ++i) o[i + 1] = o[i] + stored_width(i);
    return o;
}();
inline constexpr std::size_t kStoredWidth = kStoredOffsets[kColumnCount];

// Where each column is fetched: texts at their width, numbers as wide as
// the converter's input, so that no numeric text is cut before it is read.
inline constexpr std::size_t kConverterInput = 18;
constexpr std::size_t fetched_width(std::size_t col) {
    return kColumns[col].kind == Kind::Text ? kColumns[col].width : kConverterInput;
}
inline constexpr auto kFetchOffsets = [] {
    std::array<std::size_t, kColumnCount + 1> o{};
    for (std::size_t i = 0; i < kColumnCount; ++i) o[i + 1] = o[i] + fetched_width(i);
    return o;
}();
inline constexpr std::size_t kFetchWidth = kFetchOffsets[kColumnCount];

using StoredLine = std::array<char, kStoredWidth>;

// The table of loaded lines, bounded by kRegisterLineLimit. It grows a block
// of lines at a time, so loading never moves the lines already stored.
class LineTable {
public:
    static constexpr std::size_t kBlock = 1024;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    StoredLine& operator[](std::size_t i) { return (*blocks_[i / kBlock])[i % kBlock]; }
    const StoredLine& operator[](std::size_t i) const { return (*blocks_[i / kBlock])[i % kBlock]; }
    StoredLine& emplace_back() {
        if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<Block>());
        return (*this)[size_++];
    }
    void clear() {
        blocks_.clear();
        size_ = 0;
    }

private:
    using Block = std::array<StoredLine, kBlock>;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::size_t size_ = 0;
};

// ---------------------------------------------------------------- register records

using Amount = Num<10, 2>;
using Rate = Num<2, 2>;
using Quantity = Num<8, 3>;

// The output-register header of one invoice, in its writer's order.
struct RegisterHeader {
    Text<3> nf_type;
    Text<3> series;
    Text<10> number;
    Num<8> emission;  // day, month, year
    Num<8> booking;
    Num<8> exit;
    Text<1> invoice_type;
    Text<1> partner_type;
    Num<5> partner;
    Text<2> state;
    Text<15> state_registration;
    Text<3> sintegra_series;
    Text<3> sub_series;
    Text<2> model;
    Text<2> situation;
    Text<1> payment;
    Text<1> freight_indicator;
    Text<44> access_key;
    Amount suframa, freight, insurance, other;
    Text<1> flag1, flag2, flag3, flag4, cancelled;
};

// The four figures the fiscal code's flags decide for one tax.
struct TaxAmounts {
    Amount base, value, exempt, other;
};

// One output-register item: the slot of a line is its line number.
struct RegisterItem {
    Num<2> line;  // "00": slot not in use
    Text<1> line_type;
    Text<16> product;
    Text<15> ncm;
    Quantity quantity;
    Text<4> unit;
    Amount goods, discount;
    Text<1> stock;
    Text<8> operation;
    Text<4> fiscal_code, fiscal_code2;
    Amount accounting;
    Text<1> origin;
    Text<2> icms_situation;
    Amount icms_base;
    Rate icms_rate;
    Amount icms_value, icms_exempt, icms_other;
    Amount dif_base;
    Rate dif_rate, fcp_rate;
    Amount dif_value, st_base;
    Rate st_rate;
    Amount st_value, spare1, spare2;
    Text<1> ipi_period;
    Text<2> ipi_situation;
    Text<3> ipi_framing;
    Amount ipi_base;
    Rate ipi_rate;
    Amount ipi_value, ipi_exempt, ipi_other;
    Text<2> pis_situation;
    Amount pis_base;
    Rate pis_rate;
    Quantity pis_quantity;
    Num<10, 4> pis_per_unit;
    Amount pis_value, pis_exempt, pis_other;
    Text<2> cofins_situation;
    Amount cofins_base;
    Rate cofins_rate;
    Quantity cofins_quantity;
    Num<10, 4> cofins_per_unit;
    Amount cofins_value, cofins_exempt, cofins_other;
    Text<11> revenue_account;
};

// The sums of one pair of fiscal code and ICMS rate, in its writer's order.
struct FiscalCodeEntry {
    Text<4> fiscal_code;
    Amount accounting, dif_base;
    Rate dif_rate, fcp_rate;
    Amount dif_value, icms_base;
    Rate icms_rate;
    Amount icms_value, icms_exempt, icms_other;
    Amount ipi_base, ipi_value, ipi_exempt, ipi_other;
    Amount st_base;
    Rate st_rate;
    Amount st_value, spare1, spare2;
    bool in_use = false;
};

inline constexpr std::size_t kItemSlots = 99;
inline constexpr std::size_t kFiscalCodeEntries = 20;

// ---------------------------------------------------------------- the program

class TXBI0003 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override;

private:
    // ------------------------------------------------------------ the run (TXBI0003.cpp)

    void run_steps();
    int parameter_fault() const;
    void set_heading();
    void checked(files::FileStatus st);

    // ------------------------------------------------------------ selection (TXBI0003_selection.cpp)

    void name_invoices_left_out();
    void name_invoices_waiting();
    void select_lines();
    bool select_invoice_lines(const std::string& number);
    void store_line(const std::array<char, kFetchWidth>& fetched, StoredLine& line);

    // The columns of the line at hand.
    std::string_view text(std::size_t col) const {
        return {current_->data() + kStoredOffsets[col], stored_width(col)};
    }
    Decimal value(std::size_t col) const {
        return display_value({current_->data() + kStoredOffsets[col], stored_width(col)},
                             decimals_of(kColumns[col].kind), false);
    }
    bool flag(std::size_t col, char c) const { return text(col)[0] == c; }

    // ------------------------------------------------------------ booking (TXBI0003_booking.cpp)

    void book_invoices();
    static bool same_invoice(const StoredLine& a, const StoredLine& b);
    void book_invoice(std::size_t first, std::size_t end);
    void fill_header();
    static void add(Amount& total, const Decimal& v);
    bool void_document() const;
    static pgms::LineFigures without_values(const pgms::LineFigures& f);
    void add_line_totals(char kind, const pgms::LineFigures& f);
    TaxAmounts tax_rule(std::size_t r, std::size_t e, std::size_t o, const Decimal& b, const Decimal& tax,
                        const Decimal& work) const;
    Decimal social_work(const pgms::LineFigures& f, std::size_t ipi_in, std::size_t icms_in,
                        std::size_t st_in) const;
    TaxAmounts icms_columns(const pgms::LineFigures& f) const;
    static TaxAmounts ipi_columns(const pgms::LineFigures& f);
    bool build_item(RegisterItem& it, const pgms::LineFigures& f);
    Decimal fcp_rate(const pgms::LineFigures& f) const;
    bool post_fiscal_code(const pgms::LineFigures& f, const TaxAmounts& ipi, const TaxAmounts& icms,
                          const RegisterItem& it);

    // ------------------------------------------------------------ writes (TXBI0003_booking.cpp)

    int write_register_rows();
    int write_item(RegisterItem& it);

    // ------------------------------------------------------------ refusals (TXBI0003.cpp)

    static std::string message_text(int number);
    void refuse_unless_lost(std::string_view why);
    void refuse(std::string_view why);
    std::string note(std::string_view why);

    // ------------------------------------------------------------ storage

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    db::DbContext ctx_;
    OutputRegisterParameters params_;
    ServerStamp stamp_;

    LineTable lines_;  // at most kRegisterLineLimit lines
    std::vector<StoredLine> invoice_lines_;  // one invoice's, while they are ordered
    std::set<std::string> left_out_;  // invoices named as left out: none of their lines is loaded
    const StoredLine* current_ = nullptr;
    Text<kConverterInput> converter_in_;
    SNum<10, 8> converter_out_;

    Text<1> key_type_;
    Text<10> key_number_;
    RegisterHeader header_;
    std::array<RegisterItem, kItemSlots> items_{};
    std::array<FiscalCodeEntry, kFiscalCodeEntries> entries_{};
    std::optional<pgms::InvoiceFigures> figures_;  // of the invoice being booked
};

}  // namespace erp::txb::output_register
