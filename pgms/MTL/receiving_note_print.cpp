// The receiving-note print's statement, row and masks (receiving_note_print.hpp).
#include "pgms/MTL/receiving_note_print.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "pgms/common/date_text.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/edit.hpp"

namespace erp::mtl::nrm {

namespace {

using enum Shape;

// A selectable pair: its column in the three forms of the condition and
// whether its values are digits or DDMMYYYY dates.
struct Condition {
    db::Literal equal, from, to;  // " C = ", " C >= ", " AND C <= "
    bool date;
};

constexpr Condition kNumber{" ANRMC_NUM_NRM = ", " ANRMC_NUM_NRM >= ", " AND ANRMC_NUM_NRM <= ", false};
constexpr Condition kIssue{" ANRMC_DATA_EMISSAO = ", " ANRMC_DATA_EMISSAO >= ", " AND ANRMC_DATA_EMISSAO <= ",
                           true};
constexpr Condition kRegistration{" ANRMC_DATA_CAD = ", " ANRMC_DATA_CAD >= ", " AND ANRMC_DATA_CAD <= ", true};
constexpr Condition kArrival{" ANRMC_DATA_CHE = ", " ANRMC_DATA_CHE >= ", " AND ANRMC_DATA_CHE <= ", true};
constexpr Condition kSupplier{" ANRMC_FORNECEDOR = ", " ANRMC_FORNECEDOR >= ", " AND ANRMC_FORNECEDOR <= ",
                              false};

// The partner-type patterns, first match wins.
struct TypePattern {
    std::string_view flags;  // C F T R
    db::Literal text;
};
constexpr TypePattern kTypePatterns[] = {
    {"1111", ""},
    {"1110", "ANRMC_TIPO IN ('C','F','T') AND "},
    {"1101", "ANRMC_TIPO IN ('C','F','R') AND "},
    {"1011", "ANRMC_TIPO IN ('C','T','R') AND "},
    {"1100", "ANRMC_TIPO IN ('C','F') AND     "},
    {"1010", "ANRMC_TIPO IN ('C','T') AND     "},
    {"1001", "ANRMC_TIPO IN ('C','R') AND     "},
    {"0111", "ANRMC_TIPO IN ('F','T','R') AND "},
    {"0101", "ANRMC_TIPO IN ('F','R') AND     "},
    {"0110", "ANRMC_TIPO IN ('F','T') AND     "},
    {"0011", "ANRMC_TIPO IN ('T','R') AND     "},
    {"1000", "ANRMC_TIPO = 'C' AND            "},
    {"0100", "ANRMC_TIPO = 'F' AND            "},
    {"0010", "ANRMC_TIPO = 'T' AND            "},
    {"0001", "ANRMC_TIPO = 'R' AND            "},
};

bool of_kind(std::string_view v, bool date) { return date ? valid_date_dmy(v) : all_digits(v); }

void value(db::SqlBuilder& s, std::string_view v, bool date) {
    if (date) s.date_dmy(v);
    else s.digits(v);
}

// One pair: nothing when its flag is not "1"; false when a value is not of
// its kind.
bool pair(db::SqlBuilder& s, const Condition& c, const Text<1>& flag, std::string_view from, std::string_view to) {
    if (!(flag == "1")) return true;
    if (from == to) {
        if (!of_kind(from, c.date)) return false;
        s << c.equal;
        value(s, from, c.date);
    } else {
        if (!of_kind(from, c.date) || !of_kind(to, c.date)) return false;
        s << c.from;
        value(s, from, c.date);
        s << c.to;
        value(s, to, c.date);
    }
    s << " AND ";
    return true;
}

constexpr db::Literal kSelect{
    "SELECT ANRMC_NUM_NRM,ANRMC_DATA_CAD,ANRMC_DATA_CHE,ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_TIPO_NF,ANRMC_SERIE_NF,"
    "ANRMC_NUM_NF,ANRMC_DATA_EMISSAO,ANRMC_NAT_OPER,ANRMC_COND_FRETE,ANRMC_CHAVE_NFE,ANRMC_BASE_IRRF,"
    "ANRMC_BASE_INSS,ANRMC_BASE_CSLL,ANRMC_BASE_ISSRF,ANRMC_BASE_PISRF,ANRMC_BASE_COFRF,ANRMC_VALOR_IRRF,"
    "ANRMC_VALOR_INSS,ANRMC_VALOR_CSLL,ANRMC_VALOR_ISSRF,ANRMC_VALOR_PISRF,ANRMC_VALOR_COFRF,ANRMC_VALOR_NF,"
    "ANRMC_PERC_IRRF,ANRMC_PERC_INSS,ANRMC_PERC_CSLL,ANRMC_PERC_ISSRF,ANRMC_PERC_PISRF,ANRMC_PERC_COFRF,"
    "ANRMI_LINHA_NRM,ANRMI_TIPO,ANRMI_TIPO_OC,ANRMI_OC,ANRMI_LINHA_OC,ANRMI_PARCELA,ANRMI_COD_ITEM,"
    "ANRMI_DATA_COTACAO,ANRMI_QTD_RECEBIDA,ANRMI_VLR_MATERIAL,ANRMI_FRETE_MAT,ANRMI_CUSTO_MAT,ANRMI_VALOR_DSPF,"
    "ANRMI_VALOR_DESP1,ANRMI_VALOR_DESP2,ANRMI_VALOR_FRETE,ANRMI_VALOR_SEGURO,ANRMI_BASE_PIS,ANRMI_BASE_COFINS,"
    "ANRMI_BASE_SUBT,ANRMI_BASE_IPI,ANRMI_BASE_ICM,ANRMI_CRED_PIS,ANRMI_CRED_COFINS,ANRMI_CRED_IPI,ANRMI_CRED_ICM,"
    "ANRMI_VALOR_PIS,ANRMI_VALOR_COFINS,ANRMI_VALOR_SUBT,ANRMI_VALOR_ICM,ANRMI_VALOR_IPI,ANRMI_VALOR_DIFER,"
    "ANRMI_PERC_PIS,ANRMI_PERC_COFINS,ANRMI_PERC_IPI,ANRMI_PERC_ICM,ANRMI_PERC_SUBT,ANRMI_COD_FISCAL,"
    "ANRMI_COD_ORIG,ANRMI_COD_TRIB,ANRMI_NBMSH,ANRMI_APLICACAO,ANRMI_COD_PROJETO,AITCD_DESCRICAO,"
    "AITCD_UNID_MEDIDA,ADCIT_DESTINO,ADEST_ABREVIADA,AEMPR_CGC,AEMPR_CPF,AEMPR_NOME_ABREV,ABREV_COND_ENTREGA,"
    "AEMPR_CGC_CPF,ACOFI_NAT_OPER_RED,ACOFI_ESTOQUE,ACOFI_DEVOLUCAO "};
constexpr db::Literal kFrom{"FROM ADMANRMC,ADMANRMI,ENGAITCD,CSTADCIT,GRLADEST,SUPAEMPR,GRLACOFI,GRLACETR "};
constexpr db::Literal kJoins{
    "ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = ANRMC_UNIDADE AND ANRMI_NUM_NRM = ANRMC_NUM_NRM AND "
    "AITCD_COD_ITEM = ANRMI_COD_ITEM AND ADCIT_EMPRESA = ANRMI_EMPRESA AND ADCIT_UNIDADE = ANRMI_UNIDADE AND "
    "ADCIT_COD_ITEM = ANRMI_COD_ITEM AND ADEST_CODIGO = ADCIT_DESTINO AND AEMPR_TIPO = ANRMC_TIPO AND "
    "AEMPR_CODIGO = ANRMC_FORNECEDOR AND ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE AND "
    "ACOFI_CODIGO = ANRMI_COD_FISCAL AND COND_ENTR_VENDA = ANRMC_COND_FRETE ORDER BY ANRMC_NUM_NRM,"
    "ANRMI_LINHA_NRM"};

}  // namespace

const std::array<ColumnSpec, kColumns> kNoteColumns{{
    {"ANRMC_NUM_NRM", 10, digits},      {"ANRMC_DATA_CAD", 8, digits},     {"ANRMC_DATA_CHE", 8, digits},
    {"ANRMC_TIPO", 1, text},            {"ANRMC_FORNECEDOR", 5, digits},   {"ANRMC_TIPO_NF", 3, text},
    {"ANRMC_SERIE_NF", 3, text},        {"ANRMC_NUM_NF", 10, text},        {"ANRMC_DATA_EMISSAO", 8, digits},
    {"ANRMC_NAT_OPER", 8, text},        {"ANRMC_COND_FRETE", 2, text},     {"ANRMC_CHAVE_NFE", 44, text},
    {"ANRMC_BASE_IRRF", 14, amount},    {"ANRMC_BASE_INSS", 14, amount},   {"ANRMC_BASE_CSLL", 14, amount},
    {"ANRMC_BASE_ISSRF", 14, amount},   {"ANRMC_BASE_PISRF", 14, amount},  {"ANRMC_BASE_COFRF", 14, amount},
    {"ANRMC_VALOR_IRRF", 14, amount},   {"ANRMC_VALOR_INSS", 14, amount},  {"ANRMC_VALOR_CSLL", 14, amount},
    {"ANRMC_VALOR_ISSRF", 14, amount},  {"ANRMC_VALOR_PISRF", 14, amount}, {"ANRMC_VALOR_COFRF", 14, amount},
    {"ANRMC_VALOR_NF", 14, amount},     {"ANRMC_PERC_IRRF", 6, rate},      {"ANRMC_PERC_INSS", 6, rate},
    {"ANRMC_PERC_CSLL", 6, rate},       {"ANRMC_PERC_ISSRF", 6, rate},     {"ANRMC_PERC_PISRF", 6, rate},
    {"ANRMC_PERC_COFRF", 6, rate},      {"ANRMI_LINHA_NRM", 3, digits},    {"ANRMI_TIPO", 1, text},
    {"ANRMI_TIPO_OC", 1, text},         {"ANRMI_OC", 10, digits},          {"ANRMI_LINHA_OC", 2, digits},
    {"ANRMI_PARCELA", 2, digits},       {"ANRMI_COD_ITEM", 16, text},      {"ANRMI_DATA_COTACAO", 8, digits},
    {"ANRMI_QTD_RECEBIDA", 13, quantity}, {"ANRMI_VLR_MATERIAL", 14, amount}, {"ANRMI_FRETE_MAT", 14, amount},
    {"ANRMI_CUSTO_MAT", 14, amount},    {"ANRMI_VALOR_DSPF", 14, amount},  {"ANRMI_VALOR_DESP1", 14, amount},
    {"ANRMI_VALOR_DESP2", 14, amount},  {"ANRMI_VALOR_FRETE", 14, amount}, {"ANRMI_VALOR_SEGURO", 14, amount},
    {"ANRMI_BASE_PIS", 14, amount},     {"ANRMI_BASE_COFINS", 14, amount}, {"ANRMI_BASE_SUBT", 14, amount},
    {"ANRMI_BASE_IPI", 14, amount},     {"ANRMI_BASE_ICM", 14, amount},    {"ANRMI_CRED_PIS", 14, amount},
    {"ANRMI_CRED_COFINS", 14, amount},  {"ANRMI_CRED_IPI", 14, amount},    {"ANRMI_CRED_ICM", 14, amount},
    {"ANRMI_VALOR_PIS", 14, amount},    {"ANRMI_VALOR_COFINS", 14, amount}, {"ANRMI_VALOR_SUBT", 14, amount},
    {"ANRMI_VALOR_ICM", 14, amount},    {"ANRMI_VALOR_IPI", 14, amount},   {"ANRMI_VALOR_DIFER", 14, amount},
    {"ANRMI_PERC_PIS", 6, rate},        {"ANRMI_PERC_COFINS", 6, rate},    {"ANRMI_PERC_IPI", 6, rate},
    {"ANRMI_PERC_ICM", 6, rate},        {"ANRMI_PERC_SUBT", 6, rate},      {"ANRMI_COD_FISCAL", 4, text},
    {"ANRMI_COD_ORIG", 1, text},        {"ANRMI_COD_TRIB", 2, text},       {"ANRMI_NBMSH", 15, text},
    {"ANRMI_APLICACAO", 15, text},      {"ANRMI_COD_PROJETO", 50, text},   {"AITCD_DESCRICAO", 55, text},
    {"AITCD_UNID_MEDIDA", 4, text},     {"ADCIT_DESTINO", 2, text},        {"ADEST_ABREVIADA", 20, text},
    {"AEMPR_CGC", 15, digits},          {"AEMPR_CPF", 11, digits},         {"AEMPR_NOME_ABREV", 20, text},
    {"ABREV_COND_ENTREGA", 20, text},   {"AEMPR_CGC_CPF", 1, text},        {"ACOFI_NAT_OPER_RED", 8, text},
    {"ACOFI_ESTOQUE", 1, text},         {"ACOFI_DEVOLUCAO", 1, text},
}};

std::string_view type_condition(std::string_view flags) {
    for (const TypePattern& t : kTypePatterns)
        if (t.flags == flags) return t.text.text();
    return "";
}

bool append_conditions(db::SqlBuilder& s, const NoteParameters& p) {
    if (!pair(s, kNumber, p.number_flag, p.number_from.view(), p.number_to.view())) return false;
    if (!pair(s, kIssue, p.issue_flag, p.issue_from.view(), p.issue_to.view())) return false;
    if (!pair(s, kRegistration, p.registration_flag, p.registration_from.view(), p.registration_to.view()))
        return false;
    if (!pair(s, kArrival, p.arrival_flag, p.arrival_from.view(), p.arrival_to.view())) return false;
    // The type texts are fixed pieces of the program, not values.
    for (const TypePattern& t : kTypePatterns)
        if (t.flags == p.types.view()) {
            s << t.text;
            break;
        }
    return pair(s, kSupplier, p.supplier_flag, p.supplier_from.view(), p.supplier_to.view());
}

std::optional<db::SqlBuilder> note_statement(const NoteParameters& p, std::string_view company,
                                             std::string_view unit) {
    db::SqlBuilder s(kStatementBuffer);
    s << kSelect << kFrom << "WHERE ANRMC_EMPRESA = ";
    s.text(company) << " AND ANRMC_UNIDADE = ";
    s.text(unit) << " AND ";
    if (!append_conditions(s, p)) return std::nullopt;
    s << kJoins;
    return s;
}

// ---------------------------------------------------------------- the row

const RowLayout& RowLayout::get() {
    static const RowLayout layout = [] {
        RowLayout l;
        std::size_t numbers = 0;
        for (std::size_t i = 0; i < kColumns; ++i) {
            l.offset[i] = static_cast<std::uint16_t>(l.width);
            l.width += kNoteColumns[i].width;
            const bool number = kNoteColumns[i].shape != Shape::text && kNoteColumns[i].shape != Shape::digits;
            l.number[i] = static_cast<std::uint8_t>(number ? numbers++ : kNumbers);
        }
        if (numbers != kNumbers) throw std::logic_error("receiving-note row: number columns miscounted");
        return l;
    }();
    return layout;
}

NoteRow::NoteRow() : layout_(&RowLayout::get()), buffer_(layout_->width, ' ') {}

void NoteRow::set_value(Col c, const Decimal& v) {
    const std::size_t n = layout_->number[c];
    if (n >= kNumbers) return;
    values_[n] = v;
    converted_.known[n] = false;
}

Decimal cut_number(std::string_view text, int int_digits, int decimals) {
    const std::size_t n = static_cast<std::size_t>(int_digits + decimals);
    // A column the driver left blank (a null) is zero, as STDR0018 makes
    // it: most of a note's 48 numbers are, and the call is skipped for them.
    const std::string_view given = text.substr(0, std::min<std::size_t>(18, text.find('\0')));
    if (given.find_first_not_of(' ') == std::string_view::npos) {
        static constexpr char kZeros[] = "000000000000000000";
        return Decimal::from_digits({kZeros, n}, decimals, false);
    }
    Text<18> in(text.substr(0, 18));
    SNum<10, 8> out;
    call(routines::STDR0018, in, out);
    if (!out.is_numeric()) return Decimal();
    // The kept digits as they stand in the 10.8 field, the sign (carried on
    // the eighth decimal) left behind.
    const std::size_t from = static_cast<std::size_t>(10 - int_digits);
    return Decimal::from_digits({out.b + from, n}, decimals, false);
}

void NoteRow::convert() {
    if (converted_.texts.empty()) converted_.texts.assign(layout_->width, ' ');
    for (std::size_t i = 0; i < kColumns; ++i) {
        const std::size_t n = layout_->number[i];
        if (n >= kNumbers) continue;
        const ColumnSpec& c = kNoteColumns[i];
        const char* now = buffer_.data() + layout_->offset[i];
        char* before = converted_.texts.data() + layout_->offset[i];
        if (converted_.known[n] && std::memcmp(now, before, c.width) == 0) continue;
        std::memcpy(before, now, c.width);
        converted_.known[n] = true;
        const std::string_view t{now, c.width};
        switch (c.shape) {
            case amount: values_[n] = cut_number(t, 10, 2); break;
            case rate: values_[n] = cut_number(t, 2, 2); break;
            case quantity: values_[n] = cut_number(t, 8, 3); break;
            default: break;
        }
    }
}

// ---------------------------------------------------------------- the print

std::string masked(const Decimal& v, Mask m) {
    static constexpr std::string_view kPictures[] = {"ZZZZZZZ.ZZ9,99", "ZZZZZZZZZ9,99", "ZZZZZZZZ9,99",
                                                     "ZZZZZZZ9,99",    "Z9,99",         "ZZ.ZZZ.ZZ9,999"};
    const std::size_t i = static_cast<std::size_t>(m);
    // Most of a note's numbers are zero: each mask's zero is edited once.
    static const std::array<std::string, std::size(kPictures)> kZeros = [] {
        std::array<std::string, std::size(kPictures)> z;
        for (std::size_t k = 0; k < z.size(); ++k) z[k] = edit(Decimal(), kPictures[k]);
        return z;
    }();
    if (v.is_zero()) return kZeros[i];
    return edit(v.abs(), kPictures[i]);
}

std::string printed_date(std::string_view date, bool dmy) {
    const std::string d = pgms::padded_date(date);
    return dmy ? pgms::slashed_dmy(d) : pgms::slashed_ymd(d);
}

std::vector<std::pair<int, int>> two_columns(int n) {
    std::vector<std::pair<int, int>> lines;
    if (n <= 0) return lines;
    int second = n / 2 + (n % 2 == 0 ? 1 : 2);
    const int stop = second;
    for (int line = 1; line != stop; ++line, ++second) lines.emplace_back(line, second <= n ? second : 0);
    return lines;
}

}  // namespace erp::mtl::nrm
