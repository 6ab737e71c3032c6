// The item groups of the NF-e XML file: the per-item working fields the
// item frame reads through outside routines, the work records of the
// product, import-declaration, addition, batch and medicine groups with
// their piece lists, and the table of the tax and closing steps with the
// ICMS dispatch (which step writes the ICMS group of an item).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "pgms/SLS/nfe_assembler.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/xml_writer.hpp"

namespace erp::sls {

class NfeXmlGenerator;
struct ItemEntry;

inline constexpr std::size_t kMaxBatches = 50;
inline constexpr std::size_t kMaxItemTextLines = 99;
inline constexpr std::size_t kItemTextWidth = 55;

// The item's working fields, read anew for every item.
struct NfeItemWork {
    Text<50> product_code;   // the customer's code, else the item code
    Text<16> gtin, tax_gtin;
    Text<55> description;
    Text<1> batch_flag;      // "S": controlled by batch
    Text<13> anvisa;
    Num<10, 2> max_price;
    Num<2> batch_count;
    InvoiceLineBatch batches[kMaxBatches];  // CHK00172 "2"
    Text<36> fci_number;
    std::size_t text_count = 0;
    Text<kItemTextWidth> text_lines[kMaxItemTextLines];

    // Appends a line of pieces, each cut to the room left; no line beyond
    // the 99th.
    void append_text(std::initializer_list<std::string_view> pieces);

    bool batch_controlled() const { return batch_flag.view() == "S"; }
};

struct ProdWork {
    NfeSlot c_prod, c_ean, x_prod, ncm, cest, ind_escala, c_benef, extipi, cfop, u_com, q_com, v_un_com, v_prod,
        c_ean_trib, u_trib, q_trib, v_un_trib, v_frete, v_seg, v_desc, v_outro, ind_tot;
};

struct OrderWork {
    NfeSlot x_ped, n_item_ped, n_fci;
};

struct DiWork {
    NfeSlot n_di, d_di, x_loc_desemb, uf_desemb, d_desemb, tp_via_transp, v_afrmm, tp_intermedio, cnpj,
        uf_terceiro, c_exportador;
};

struct AdiWork {
    NfeSlot n_adicao, n_seq_adic, c_fabricante, v_desc_di, n_draw;
};

struct RastroWork {
    NfeSlot n_lote, q_lote, d_fab, d_val;
};

struct MedWork {
    NfeSlot c_prod_anvisa, v_pmc;
};

void write_prod_line(files::XmlWriter& xml, const ProdWork& w);
void write_order_line(files::XmlWriter& xml, const OrderWork& w);
void write_di_line(files::XmlWriter& xml, const DiWork& w);
void write_adi_line(files::XmlWriter& xml, const AdiWork& w);
void write_rastro_line(files::XmlWriter& xml, const RastroWork& w);
void write_med_line(files::XmlWriter& xml, const MedWork& w);

// The NCM value of a classification code: its first eight digits.
std::string ncm_digits(std::string_view code);
// An order reference "number|item" split at its first "|"; each part ends
// at its first blank, and is cut to 15 and 6 characters.
void split_order_reference(std::string_view text, std::string& number, std::string& item);

// ---------------------------------------------------------------- steps

// The steps the item frame and the invoice's end perform and that the tax,
// total, transport, billing, payment, information and export writers fill.
enum class NfeStep : std::size_t {
    icms00, icms10, icms20, icms30, icms40, icms51, icms60, icms70, icms90, icms_sn,
    ipi, ii, pis, pis_st, cofins, cofins_st, icms_uf_dest, issqn,
    imposto_devol, inf_ad_prod,
    total, transp, cobr, pag, inf_adic, exporta,
    count
};

// What a step sees: the file, the generator, the current item (0 at the
// invoice's end) and, for an ICMS step, the line it builds (emitted by the
// frame when not blank).
struct NfeStepContext {
    files::XmlWriter& xml;
    NfeXmlGenerator& generator;
    std::size_t item = 0;
    std::string* icms_line = nullptr;
};

using NfeStepFn = std::function<void(NfeStepContext&)>;
// Every step empty writes nothing.
using NfeSteps = std::array<NfeStepFn, static_cast<std::size_t>(NfeStep::count)>;

// The ICMS step of an item: the Simples Nacional group for tax regime "1"
// whatever the situation, else by ANFLN_COD_TRIB (first match; any code
// not listed takes the ICMS90 step, though an invoice with such a code is
// refused before it is written: the schema has no group for it).
NfeStep icms_step(char tax_regime, std::string_view cst);
// Whether a situation code has a group of its own ("00" ... "90", "41" and
// "50" in the ICMS40 group); "02", "61" or blanks have none.
bool icms_situation_has_group(std::string_view cst);

// The item's tax steps after the ICMS group, in their order.
inline constexpr NfeStep kItemTaxSteps[] = {NfeStep::ipi,       NfeStep::ii,           NfeStep::pis,
                                            NfeStep::pis_st,    NfeStep::cofins,       NfeStep::cofins_st,
                                            NfeStep::icms_uf_dest, NfeStep::issqn};
// The invoice's closing steps, in their order.
inline constexpr NfeStep kClosingSteps[] = {NfeStep::total, NfeStep::transp,   NfeStep::cobr,
                                            NfeStep::pag,   NfeStep::inf_adic, NfeStep::exporta};

}  // namespace erp::sls
