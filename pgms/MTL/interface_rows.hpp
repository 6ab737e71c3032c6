// The receiving interface rows: what an importer prepares for one document
// and the INSERT statements that write it into UTLWRENF (header), UTLWRELN
// (lines), UTLWRELT (lots of a line), UTLWREDP (installments) and UTLWRERF
// (referenced access keys).
//
// The prepared rows are plain records of fixed-width fields, one member per
// column, named after the column without its table prefix (WRENF_CGC_EMPRESA
// is HeaderRow::cgc_empresa, WRELN_uCom is LineRow::ucom). A new row is blank
// (texts), zero (amounts, quantities, rates) or empty (long texts); the
// reader fills every column whose value is not that.
//
// Kinds of values:
//   text n     Text<n>: n Latin-1 characters, blank-padded, written whole;
//   amount     Num<10, 2>: written 0000001234.50 (ten digits, point, two);
//   quantity   Num<8, 3>: written 00000001.000;
//   rate       Num<2, 2>: written 18.00;
//   long text  LongText<n>: up to n characters, ended by the first zero byte
//              (or all n); only the characters before it are written.
//
// The statements are built with the typed builder (runtime/db/sql.hpp): a
// quote inside a text stays data, a digit field holding anything but digits
// is refused before any SQL exists. Every document's rows carry the same
// key: company, unit, key date and key time (RowKey).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

using Amount = Num<10, 2>;
using Quantity = Num<8, 3>;
using Rate = Num<2, 2>;

// Bounds of one document's prepared rows.
inline constexpr std::size_t kMaxLines = 998;
inline constexpr std::size_t kMaxLotsPerLine = 50;
inline constexpr std::size_t kMaxInstallments = 20;
inline constexpr std::size_t kMaxReferences = 30;

// A free text of at most N characters, zero-filled behind its value; the
// value is what stands before the first zero byte (all N when there is none).
template <std::size_t N>
struct LongText {
    char b[N];

    LongText() { std::memset(b, 0, N); }
    static constexpr std::size_t capacity() { return N; }
    // Copies at most N characters and zero-fills the rest.
    void set(std::string_view s) {
        const std::size_t n = std::min(s.size(), N);
        std::memcpy(b, s.data(), n);
        std::memset(b + n, 0, N - n);
    }
    void clear() { std::memset(b, 0, N); }
    std::string_view text() const {
        const void* z = std::memchr(b, 0, N);
        return {b, z ? static_cast<std::size_t>(static_cast<const char*>(z) - b) : N};
    }
};

// UTLWRENF columns 5 to 61, in statement order. Columns 1 to 4 are the row
// key, 62 WRENF_ANEXO the file's path under "ESPERA" (set by the frame), 63
// the user and 64 the status (two blanks).
struct HeaderRow {
    Text<1> tipo_empresa;      //  5 "T" carrier, "F" supplier, "C" customer
    Text<5> cod_empresa;       //  6 "00000"
    Text<1> tipo_cgc_cpf;      //  7 "F" when cpf_empresa is not zeros
    Text<15> cgc_empresa;      //  8 "0" + the party's CNPJ
    Text<11> cpf_empresa;      //  9
    Text<2> uf;                // 10
    Text<15> ie;               // 11
    Text<15> iest;             // 12
    Text<15> im;               // 13
    Text<7> cnae;              // 14
    Text<1> crt;               // 15
    Text<2> mod;               // 16
    Text<3> tipo_nf;           // 17 blanks
    Text<3> serie_nf;          // 18
    Text<10> numero_nf;        // 19
    Text<8> data_emissao;      // 20 year, month, day
    Text<8> data_chegada;      // 21 the run date, year, month, day
    Text<10> hora_chegada;     // 22 "0000000000"
    Text<8> ntop;              // 23
    Text<2> cond_entrega;      // 24 blanks
    Text<44> chave_nfe;        // 25
    Text<15> nprot;            // 26
    Amount base_irrf;          // 27
    Amount base_inss;          // 28
    Amount base_csll;          // 29
    Amount base_issrf;         // 30
    Amount base_pisrf;         // 31
    Amount base_cofrf;         // 32
    Amount valor_irrf;         // 33
    Amount valor_inss;         // 34
    Amount valor_csll;         // 35
    Amount valor_issrf;        // 36
    Amount valor_pisrf;        // 37
    Amount valor_cofrf;        // 38
    Amount valor_desp1;        // 39
    Amount valor_desp2;        // 40
    Amount valor_desp3;        // 41
    Amount valor_frete;        // 42
    Amount valor_seguro;       // 43
    Amount valor_nota;         // 44
    Amount valor_item;         // 45
    Rate perc_irrf;            // 46
    Rate perc_inss;            // 47
    Rate perc_csll;            // 48
    Rate perc_issrf;           // 49
    Rate perc_pisrf;           // 50
    Rate perc_cofrf;           // 51
    Text<1> tpnf;              // 52
    Text<1> iddest;            // 53
    Text<1> finnfe;            // 54
    Text<1> indfinal;          // 55
    Text<1> modfrete;          // 56
    Text<14> cgc_frete;        // 57
    Text<11> cpf_frete;        // 58
    Text<2> uf_frete;          // 59
    LongText<2000> infadfisco; // 60
    LongText<5000> infcpl;     // 61
};

// UTLWRELN columns 5 to 59, in statement order. Columns 1 to 4 are the row
// key, 60 the user and 61 the status (two blanks); 62 to 64 the item's own
// freight, insurance and other expenses.
struct LineRow {
    Text<3> linha;             //  5 three digits
    Text<1> tipo_item;         //  6 "I"
    Text<1> tipo_oc;           //  7 blank
    Text<10> numero_ocs;       //  8 "0000000000"
    Text<2> linha_oc;          //  9 "00"
    Text<2> parcela_oc;        // 10 "00"
    Text<16> codigo_item;      // 11
    Text<50> item_cotado;      // 12
    Text<8> data_cota;         // 13 "00000000"
    Text<4> ucom;              // 14
    Quantity qtd_recebida;     // 15
    Quantity qtd_bruta;        // 16
    Amount valor_unit;         // 17
    Amount valor_item;         // 18
    Text<1> indtot;            // 19
    Amount base_fcp;           // 20
    Amount base_fcpst;         // 21
    Amount base_pis;           // 22
    Amount base_cofins;        // 23
    Amount base_iss;           // 24
    Amount base_ipi;           // 25
    Amount base_icms;          // 26
    Amount base_desc;          // 27
    Amount base_subt;          // 28
    Amount valor_fcp;          // 29
    Amount valor_fcpst;        // 30
    Amount valor_pis;          // 31
    Amount valor_cofins;       // 32
    Amount valor_iss;          // 33
    Amount valor_icms;         // 34
    Amount valor_ipi;          // 35
    Amount valor_subt;         // 36
    Amount valor_desc;         // 37
    Rate perc_fcp;             // 38
    Rate perc_fcpst;           // 39
    Rate perc_pis;             // 40
    Rate perc_cofins;          // 41
    Rate perc_iss;             // 42
    Rate perc_ipi;             // 43
    Rate perc_icms;            // 44
    Rate perc_desc;            // 45
    Rate perc_subt;            // 46
    Text<4> cfop;              // 47
    Text<1> cod_origem;        // 48
    Text<2> cod_trib;          // 49
    Text<3> csosn;             // 50
    Text<15> nbmsh;            // 51
    Text<7> cest;              // 52
    Text<3> extipi;            // 53
    Text<2> cst_ipi;           // 54
    Text<2> cst_pis;           // 55
    Text<2> cst_cof;           // 56
    Text<15> xped;             // 57
    Text<6> nitemped;          // 58
    LongText<500> infadprod;   // 59
    Amount valor_frete;        // 62
    Amount valor_seguro;       // 63
    Amount valor_outro;        // 64
};

// UTLWRELT columns 5 to 9 (after the row key; then the user and the status).
struct LotRow {
    Text<3> linha;             //  5 the line's WRELN_LINHA
    Text<15> lote_item;        //  6
    Text<8> data_fab;          //  7 year, month, day; "00000000" when absent
    Text<8> data_val;          //  8 year, month, day; "00000000" when absent
    Quantity qtd_recebida;     //  9
};

// UTLWREDP columns 6 to 8, 11 and 12; column 5, WREDP_LINHA, is the
// installment's position in the document ("001" for the first). The bill
// numbers are written without their trailing blanks.
struct InstallmentRow {
    Text<8> data_dup;          //  6 year, month, day
    Text<5> doc_dup;           //  7 "DPL  "
    Amount valor_dup;          //  8
    Text<60> num_dup;          // 11 nDup
    Text<60> num_fat;          // 12 nFat
};

// UTLWRERF column 5.
struct ReferenceRow {
    Text<44> refnfe;
};

// One prepared line with its lots (at most kMaxLotsPerLine).
struct PreparedLine {
    LineRow row;
    std::vector<LotRow> lots;
};

// Every row of one document, in the order they are written: the header, each
// line followed by its lots, the installments, the referenced keys.
// At most kMaxLines lines, kMaxInstallments installments, kMaxReferences keys.
struct PreparedRows {
    HeaderRow header;
    std::vector<PreparedLine> lines;
    std::vector<InstallmentRow> installments;
    std::vector<ReferenceRow> references;
};

// The key and the run values every row of a document carries.
struct RowKey {
    std::string_view company;  // 2
    std::string_view unit;     // 8
    std::string_view date;     // 8, KEY-DATE, year, month, day
    std::string_view time;     // 10, KEY-TIME
    std::string_view user;     // 15, the user who ran the import
};

// Widths in which two columns are written: both importers write WRENF_IE and
// WRENF_IEST at 15 and WRELN_uCom at 4, as the tables define them (the old
// CFDI importer wrote 14 and 6, which the readers of the rows refuse). A wider
// width pads the field with blanks, a narrower one cuts it.
struct StatementWidths {
    std::size_t ie = 15;
    std::size_t ucom = 4;
};

// The width of WRENF_ANEXO, the imported file's path under "ESPERA".
inline constexpr std::size_t kAttachmentWidth = 100;

// The INSERT statements, values separated by single commas without blanks.
// `attachment` is WRENF_ANEXO: a longer path is refused (db::SqlValueError),
// never cut.
void header_statement(db::SqlBuilder& sql, const RowKey& key, const HeaderRow& row,
                      std::string_view attachment, const StatementWidths& widths = {});
void line_statement(db::SqlBuilder& sql, const RowKey& key, const LineRow& row,
                    const StatementWidths& widths = {});
void lot_statement(db::SqlBuilder& sql, const RowKey& key, const LotRow& row);
// `number` is the installment's position, from 1: WREDP_LINHA "001".
void installment_statement(db::SqlBuilder& sql, const RowKey& key, std::size_t number,
                           const InstallmentRow& row);
void reference_statement(db::SqlBuilder& sql, const RowKey& key, const ReferenceRow& row);

}  // namespace erp::mtl
