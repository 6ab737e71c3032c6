// DA027N04: inserts a new invoice header into VNDANFCD. It takes the next
// number of the invoice's document series when the caller leaves the number
// at zero (and writes it back into parameter 2), or registers the caller's
// number in the series; it writes the header with the caller's values and
// the starting values of every total, flag, counter and electronic-invoice
// column, the server's date as the invoice's emission date (so that a typed
// invoice is dated, printed and booked from the day it is saved); and it stores up to three standard texts as the invoice's
// additional observations (line key "ZZ") through DA036N02.
//
// When no number can be drawn for the series, nothing is inserted: the
// writer returns the failure, so that the caller's save rolls back.
#include <algorithm>

#include "pgms/common/document_numbers.hpp"
#include "pgms/common/writer.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00102.hpp"
#include "routines/INS/DA027N04.hpp"
#include "routines/INS/DA036N02.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA073C02.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

constexpr std::size_t kLines = 99, kLineWidth = 55;
using TextTable = Text<kLines * kLineWidth>;

constexpr std::string_view kPlaceholder = "&&HORENT";
constexpr std::size_t kPlaceholderField = 20;

using Header = Writer<Tail::company_unit,
                      1, 10, 1, 5, 8, 3, 3, 3, 3, 15, 15, 2,  // 1-12 type, number ... state
                      2, 2, 2, 5, 5, 8, 2, 45, 2, 2, 2,       // 13-23 freight ... pick-up address
                      1, 1, 5, 1, 2, 2,                       // 24-29 flags, representative, series flag, limits
                      1, 1, 3, 1, 3, 20, 1, 1, 3, 15>;        // 30-39 text sources, delivery hours, user

class DA027N04 : public Header {
    void write(const ParamList& p, WriterFrame& f) override {
        ServerStamp now;
        f.call_routine(routines::STDR0033, Tail::company_unit, now);

        const bool nff = is(p(27), "S") || is(p(1), "S");
        Text<3> series(nff ? "NFF" : "NFE");
        if (is_zero(p(2))) {
            if (!next_number(f, series, p(2))) return;
        } else {
            f.call_writer(routines::DA073C02, series, p(2));
        }

        Text<55> transport_remark(p(18).str());
        text_store(transport_remark.bytes().subspan(8), p(19).str());
        text_store(transport_remark.bytes().subspan(10), p(20).str());
        const Column cols[] = {
            {"ANFCD_EMPRESA", text(f.company())},
            {"ANFCD_UNIDADE", text(f.unit())},
            {"ANFCD_TIPO_NOTA", text(p(1))},
            {"ANFCD_NUM_NOTA", digits(p(2))},
            {"ANFCD_TIPO_EMPR", text(p(3))},
            {"ANFCD_CLIENTE", digits(p(4))},
            {"ANFCD_DATA_EMISSAO", date_ymd(now.date.view())},
            {"ANFCD_NATU_OPER", text(p(5))},
            {"ANFCD_TIPO_OPER", text(p(6))},
            {"ANFCD_TIPO_NF", text(p(7))},
            {"ANFCD_SERIE_NF", text(p(8))},
            {"ANFCD_SUB_SERIE", text(p(9))},
            {"ANFCD_SUFRAMA", text(p(10))},
            {"ANFCD_INSC_FAZENDA", text(p(11))},
            {"ANFCD_UF", text(p(12))},
            {"ANFCD_DATA_CAD", date_ymd(now.date.view())},
            {"ANFCD_DATA_ENT_SAI", constant("'00000000'")},
            {"ANFCD_FRETE", text(p(13))},
            {"ANFCD_COND_PGTO", text(p(14))},
            {"ANFCD_VIA_TRNS", text(p(15))},
            {"ANFCD_TIPO_TRANSP", constant("'T'")},
            {"ANFCD_TRANSP", digits(p(16))},
            {"ANFCD_REDESPACHO", digits(p(17))},
            {"ANFCD_LOCALIZACAO", constant("'          '")},
            {"ANFCD_OBS_TRNS", text(transport_remark.view())},
            {"ANFCD_END_ENTR", text(p(21))},
            {"ANFCD_END_COBR", text(p(22))},
            {"ANFCD_END_RETI", text(p(23))},
            {"ANFCD_PERC_SUB", constant("0")},
            {"ANFCD_PERC_ICMS", constant("0")},
            {"ANFCD_PERC_ISS", constant("0")},
            {"ANFCD_PERC_SUF", constant("0")},
            {"ANFCD_PERC_PIS", constant("0")},
            {"ANFCD_PERC_COFINS", constant("0")},
            {"ANFCD_PERC_IRRF", constant("0")},
            {"ANFCD_TOT_NOTA", constant("0")},
            {"ANFCD_TOT_DUPL", constant("0")},
            {"ANFCD_FLAG_NOTA", constant("' '")},
            {"ANFCD_FLAG_RSCD", constant("' '")},
            {"ANFCD_FLAG_CTB", constant("' '")},
            {"ANFCD_FLAG_IMPS", constant("' '")},
            {"ANFCD_NUM_NRM", constant("'0000000000'")},
            {"ANFCD_NRO_LINHAS", constant("'00'")},
            {"ANFCD_NRO_SERVIC", constant("'00'")},
            {"ANFCD_NRO_OBSERV", constant("'00'")},
            {"ANFCD_ABT_QTD_PED", text(p(24))},
            {"ANFCD_ABT_VLR_PED", text(p(25))},
            {"ANFCD_CONTROLE", constant("'0000000000'")},
            {"ANFCD_SELO", constant("'  0000000000'")},
            {"ANFCD_CHAVE_NFE", constant("'                                            '")},
            {"ANFCD_RECIBO_NFE", constant("'000000000000000'")},
            {"ANFCD_LOTE_NFE", constant("'0000000000'")},
            {"ANFCD_PROTOCOLO", constant("'000000000000000'")},
            {"ANFCD_PROTOCOLO_CAN", constant("'000000000000000'")},
            {"ANFCD_PROTOCOLO_INU", constant("'000000000000000'")},
            {"ANFCD_TPEMI_NFE", constant("' '")},
            {"ANFCD_STS_NFE", constant("' '")},
            {"ANFCD_DATA_AUTO", constant("'00000000'")},
            {"ANFCD_HORA_AUTO", constant("'0000000000'")},
            {"ANFCD_MATR_AUTO", constant("'               '")},
            {"ANFCD_BASE_SUB", constant("0")},
            {"ANFCD_BASE_IPI", constant("0")},
            {"ANFCD_BASE_ICMS", constant("0")},
            {"ANFCD_BASE_ISS", constant("0")},
            {"ANFCD_BASE_SUF", constant("0")},
            {"ANFCD_BASE_PIS", constant("0")},
            {"ANFCD_BASE_COFINS", constant("0")},
            {"ANFCD_BASE_IRRF", constant("0")},
            {"ANFCD_VALOR_IPI", constant("0")},
            {"ANFCD_VALOR_ICMS", constant("0")},
            {"ANFCD_VALOR_SUB", constant("0")},
            {"ANFCD_VALOR_ISS", constant("0")},
            {"ANFCD_VALOR_DSC", constant("0")},
            {"ANFCD_VALOR_SUF", constant("0")},
            {"ANFCD_VALOR_FRETE", constant("0")},
            {"ANFCD_VALOR_SEG", constant("0")},
            {"ANFCD_VALOR_II", constant("0")},
            {"ANFCD_VALOR_PIS", constant("0")},
            {"ANFCD_VALOR_COFINS", constant("0")},
            {"ANFCD_VALOR_IRRF", constant("0")},
            {"ANFCD_VALOR_PISRF", constant("0")},
            {"ANFCD_VALOR_COFRF", constant("0")},
            {"ANFCD_VALOR_ISSRF", constant("0")},
            {"ANFCD_TOT_SERVIC", constant("0")},
            {"ANFCD_TOT_PRODUT", constant("0")},
            {"ANFCD_TIPO_REPRE", constant("'R'")},
            {"ANFCD_REPRE", text(p(26))}};
        f.insert("VNDANFCD", cols);

        observations(p, f, nff ? p(28) : p(29));
    }

    // Draws the next number of the series into `number`. False, with the
    // failure remembered and the number left at zero, when the routine gave
    // no number.
    static bool next_number(WriterFrame& f, Text<3>& series, const ArgView& number) {
        Num<10> drawn;
        if (!draw_number(f, series.view(), drawn)) return false;
        text_store(number.bytes(), drawn.view());
        return true;
    }

    // Gathers the standard texts into the observation table, replaces the
    // placeholder and stores the lines under the line key "ZZ".
    static void observations(const ParamList& p, WriterFrame& f, const ArgView& limit_field) {
        TextTable table;
        std::size_t count = 0;  // lines taken, at most kLines
        const std::size_t limit = number_of(limit_field);
        if (is(p(36), "1") && !is_blank(p(38))) read_text(f, p(37), p(38), table, count);
        if (is(p(30), "S") && !is_blank(p(32))) read_text(f, p(31), p(32), table, count);
        if (!is_blank(p(34)) && count < limit) read_text(f, p(33), p(34), table, count);

        replace_placeholder(table, p(35));
        if (count == 0 || table.trimmed().empty()) return;
        Text<2> line_key("ZZ");
        Num<2> counter, added;
        f.call_writer(routines::DA036N02, p(1), p(2), line_key, table, counter, added);
    }

    // Appends the lines of one standard text behind the `count` lines taken;
    // lines beyond the table's 99 are dropped.
    static void read_text(WriterFrame& f, const ArgView& kind, const ArgView& code, TextTable& table,
                          std::size_t& count) {
        Text<1> function("3");
        Num<2> lines;
        TextTable text_lines;
        Num<5> result;
        f.call_routine(routines::CHK00102, Tail::database_only, function, kind, code, lines,
                       text_lines, result);
        const std::size_t n = std::min(number_of(arg(lines)), kLines);
        for (std::size_t j = 0; j < n && count < kLines; ++j, ++count)
            std::copy_n(text_lines.data() + j * kLineWidth, kLineWidth, table.data() + count * kLineWidth);
    }

    // Every 20-character run of the placeholder followed by twelve blanks
    // takes the caller's text; the scan goes on behind a replaced run.
    static void replace_placeholder(TextTable& table, const ArgView& replacement) {
        const std::string_view all = table.view();
        for (std::size_t at = 0; at + kPlaceholderField <= all.size();) {
            const std::string_view run = all.substr(at, kPlaceholderField);
            if (run.starts_with(kPlaceholder) &&
                run.find_first_not_of(' ', kPlaceholder.size()) == std::string_view::npos) {
                std::copy_n(replacement.data, kPlaceholderField, table.data() + at);
                at += kPlaceholderField;
            } else {
                ++at;
            }
        }
    }

    // A two-digit count or limit; anything but digits counts as zero.
    static std::size_t number_of(const ArgView& a) {
        if (!display_is_numeric(a.bytes(), false)) return 0;
        return static_cast<std::size_t>(display_value(a.bytes(), 0, false).to_int64());
    }
};
ERP_REGISTER_PROGRAM(DA027N04, routines::DA027N04);

}  // namespace
}  // namespace erp::pgms
