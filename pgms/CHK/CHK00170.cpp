// CHK00170 rate-difference rows of a document for the fiscal file: the ICMS
// figures of the document's rows whose fiscal operation code (GRLACOFI)
// carries a rate-difference adjustment code, summed into adjustment rows by
// code and rate (and, for the difference and FCP rows of a receiving note,
// by item). Code "1" reads a freight bill's entries register (LVFARECD),
// "2" an issued invoice's output register (LVFARSCD), "3" a receiving
// note's items (ADMANRMI).
//
// Each fetched row becomes at most two rows: the rate difference net of
// its FCP share, and the FCP share under the code ending in "006"; a row
// with neither a difference nor an FCP rate becomes an ICMS row or, failing
// that, an ST row. A difference that comes out negative (FCP above the
// difference) counts as zero. Rates keep two integer digits (a rate of
// 150.00 reads as 50.00), amounts ten.
//
// The output register keeps the substitution rate of its entries in
// ARSCD_PERC_ICMS_SU, the twin of the entries register's ARECD_PERC_ICMS_SU:
// code "2" reads its ST rows' rate from there.
//
// RESULT-CODE is "00000" on every call. A known code clears the count and
// the 900 rows first; any other code changes nothing else. Reading stops
// silently once 899 or 900 rows are in use. A sum too large for its field is
// not wrapped: reading stops there with RESULT-CODE 01599 and the rows
// summed so far.
#include <cstring>
#include <optional>
#include <vector>

#include "pgms/CHK/document_details.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/CHK/CHK00170.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00170_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kPartnerType = 2, kPartner, kDocumentType, kSeries, kDocumentNumber, kUnused7, kNote,
    kUnused9, kCount, kTable
};

// Rates are fetched six characters wide, as stored.
constexpr std::size_t kRateText = 6;
// One fetched row can add two rows: reading goes on only while at most this
// many are in use.
constexpr std::size_t kLastReadAt = kAdjustmentRows - 2;

// The figures of one fetched row, converted.
struct Figures {
    Decimal icms_rate, st_rate, difference_rate, fcp_rate;
    Decimal icms_base, st_base, difference_base;
    Decimal icms_value, st_value, difference_value, fcp_value;
};

// A converted number moved into an unsigned field of `integers` and two
// decimal digits: further decimals, higher digits and the sign dropped.
Decimal moved(const Decimal& v, int integers) {
    char field[12];
    const std::span<char> f(field, static_cast<std::size_t>(integers + 2));
    put_number(f, 2, v);
    return value_of(f, 2);
}

// A difference in an unsigned field; one that comes out negative is zero.
Decimal difference(const Decimal& a, const Decimal& b) {
    const Decimal d = a - b;
    return d.is_negative() ? Decimal() : d;
}

class CHK00170 : public Routine<CHK00170, 1, 5, 3, 3, 10, 4, 10, 2, 5,
                                kAdjustmentRows * sizeof(AdjustmentRow)> {
public:
    static constexpr OnFailure on_failure = OnFailure::keep;

private:
    static AdjustmentRow& row_at(Reading& r, std::size_t n) {
        return field_at<AdjustmentRow>(r.p(kTable).bytes(), n * sizeof(AdjustmentRow));
    }

    // The count to "00000" and all 900 rows cleared.
    static void clear(Reading& r) {
        put_text(r.p(kCount), "00000");
        for (std::size_t n = 0; n < kAdjustmentRows; ++n) row_at(r, n) = AdjustmentRow{};
    }

    // ADD-ADJUSTMENT-ROW: the row of this code and rate (and item, when
    // given) is found among the rows in use, or the next row is taken.
    static void add(Reading& r, std::size_t& count, std::string_view code, const Text<16>* item,
                    const Decimal& base, const Decimal& rate, const Decimal& value) {
        Num<2, 2> rate_field;
        rate_field.set(rate);
        std::size_t n = 0;
        for (; n < count; ++n) {
            const AdjustmentRow& row = row_at(r, n);
            if (row.code.view() == code && row.rate.view() == rate_field.view() &&
                (!item || row.item == *item))
                break;
        }
        if (n == count) {
            if (count == kAdjustmentRows) return;  // the fetch loop never lets it come here
            ++count;
        }
        AdjustmentRow& row = row_at(r, n);
        row.code.set(code);
        row.rate = rate_field;
        if (item) row.item = *item;
        add_checked(row.base.bytes(), 2, base);
        add_checked(row.value.bytes(), 2, value);
        add_checked(row.other_value.bytes(), 2, Decimal());
    }

    // SPLIT-RATE-DIFFERENCE-ROW.
    static void split(Reading& r, std::size_t& count, std::string_view fetched_code,
                      const Text<16>* item, const Figures& f) {
        Text<10> code(fetched_code);
        bool made = false;
        if (!f.difference_rate.is_zero()) {
            add(r, count, code.view(), item, f.difference_base, f.difference_rate,
                f.difference_value);
            made = true;
        }
        if (!f.fcp_rate.is_zero()) {
            std::memcpy(code.data() + 7, "006", 3);
            add(r, count, code.view(), item, f.difference_base, f.fcp_rate, f.fcp_value);
            made = true;
        }
        if (!f.icms_rate.is_zero() && !made) {
            add(r, count, code.view(), nullptr, f.icms_base, f.icms_rate, f.icms_value);
            made = true;
        }
        if (!f.st_rate.is_zero() && !made)
            add(r, count, code.view(), nullptr, f.st_base, f.st_rate, f.st_value);
    }

    // The fetch loop over the rows of one statement; `items` for code "3".
    static void read(Reading& r, const std::optional<db::SqlBuilder>& sql, bool items) {
        clear(r);
        if (!sql) return;  // a key holding letters matches no row
        std::vector<Column> columns{text(10)};
        if (items) columns.push_back(text(16));
        for (int i = 0; i < 4; ++i) columns.push_back(number(kRateText));
        for (int i = 0; i < 6; ++i) columns.push_back(number(kConverterInput));
        Row row(columns);
        const std::size_t first = items ? 3 : 2;  // the first figure's column
        std::size_t count = 0;
        r.read_each(*sql, row, [&] {
            const auto figure = [&](std::size_t k, int integers) {
                return moved(r.number(row(first + k)), integers);
            };
            Figures f;
            f.icms_rate = figure(0, 2);
            f.st_rate = figure(1, 2);
            f.difference_rate = figure(2, 2);
            f.fcp_rate = figure(3, 2);
            f.icms_base = figure(4, 10);
            f.st_base = figure(5, 10);
            f.difference_base = figure(6, 10);
            f.icms_value = figure(7, 10);
            f.st_value = figure(8, 10);
            f.difference_value = figure(9, 10);
            f.difference_rate = difference(f.difference_rate, f.fcp_rate);
            f.fcp_value = moved(divide(f.difference_base * f.fcp_rate, Decimal(100), 2), 10);
            f.difference_value = difference(f.difference_value, f.fcp_value);
            const Text<16> item(items ? row(2) : std::string_view());
            split(r, count, row(1), items ? &item : nullptr, f);
            put_number(r.p(kCount).bytes(), 0, Decimal(static_cast<long long>(count)));
            return count <= kLastReadAt;
        });
    }

    // ... AND ACOFI_COD_AJ_DIF <> '          ' ORDER BY ACOFI_COD_AJ_DIF
    static void adjusted_only(db::SqlBuilder& sql) {
        sql << " AND ACOFI_COD_AJ_DIF <> ";
        sql.text(Text<10>().view()) << " ORDER BY ACOFI_COD_AJ_DIF";
    }

    void entries_register(Reading& r) {
        read(r, statement_for([&] {
                 auto sql = Reading::statement();
                 sql << "SELECT ACOFI_COD_AJ_DIF,ARECD_PERC_ICMS,ARECD_PERC_ICMS_SU,"
                        "ARECD_PERC_DIF,ARECD_PERC_FCP,ARECD_BASE_ICMS,ARECD_BASE_ICMS_SU,"
                        "ARECD_BASE_DIF,ARECD_VALOR_ICM_01,ARECD_V_ICM_SUB_01,ARECD_VALOR_DIF "
                        "FROM LVFARECD,GRLACOFI WHERE ARECD_EMPRESA = ";
                 sql.text(r.company().str()) << " AND ARECD_UNIDADE = ";
                 sql.text(r.unit().str()) << " AND ARECD_TIPO_EMPR = ";
                 sql.text(r.p(kPartnerType).str()) << " AND ARECD_CODIGO_EMPR = ";
                 digits_key(sql, r.p(kPartner).str()) << " AND ARECD_TIPO_NF = ";
                 sql.text(r.p(kDocumentType).str()) << " AND ARECD_SERIE_NF = ";
                 sql.text(r.p(kSeries).str()) << " AND ARECD_NUM_NF = ";
                 sql.text(r.p(kDocumentNumber).str()) << " AND ARECD_NUM_NRM = ";
                 digits_key(sql, r.p(kNote).str())
                     << " AND ACOFI_EMPRESA = ARECD_EMPRESA AND ACOFI_UNIDADE = ARECD_UNIDADE "
                        "AND ACOFI_CODIGO = ARECD_COD_FISCAL";
                 adjusted_only(sql);
                 return sql;
             }),
             false);
    }

    void output_register(Reading& r) {
        read(r, statement_for([&] {
                 auto sql = Reading::statement();
                 sql << "SELECT ACOFI_COD_AJ_DIF,ARSCD_PERC_ICMS,ARSCD_PERC_ICMS_SU,"
                        "ARSCD_PERC_DIF,ARSCD_PERC_FCP,ARSCD_BASE_ICMS,ARSCD_BASE_ICM_SUB,"
                        "ARSCD_BASE_DIF,ARSCD_VALOR_ICM_01,ARSCD_ICMS_SUB_01,ARSCD_VALOR_DIF "
                        "FROM LVFARSCD,GRLACOFI WHERE ARSCD_EMPRESA = ";
                 sql.text(r.company().str()) << " AND ARSCD_UNIDADE = ";
                 sql.text(r.unit().str()) << " AND ARSCD_NUM_NF = ";
                 sql.text(r.p(kDocumentNumber).str()) << " AND ARSCD_SERIE_NF = ";
                 sql.text(r.p(kSeries).str()) << " AND ARSCD_TIPO_NF = ";
                 sql.text(r.p(kDocumentType).str())
                     << " AND ACOFI_EMPRESA = ARSCD_EMPRESA AND ACOFI_UNIDADE = ARSCD_UNIDADE "
                        "AND ACOFI_CODIGO = ARSCD_COD_FISCAL";
                 adjusted_only(sql);
                 return sql;
             }),
             false);
    }

    void note_items(Reading& r) {
        read(r, statement_for([&] {
                 auto sql = Reading::statement();
                 sql << "SELECT ACOFI_COD_AJ_DIF,ANRMI_COD_ITEM,ANRMI_PERC_ICM,ANRMI_PERC_SUBT,"
                        "ANRMI_PERC_DIF,ANRMI_PERC_FCP,ANRMI_BASE_ICM,ANRMI_BASE_SUBT,"
                        "ANRMI_BASE_DIF,ANRMI_CRED_ICM,ANRMI_VALOR_SUBT,ANRMI_VALOR_DIFER "
                        "FROM ADMANRMC,ADMANRMI,GRLACOFI WHERE ANRMC_EMPRESA = ";
                 sql.text(r.company().str()) << " AND ANRMC_UNIDADE = ";
                 sql.text(r.unit().str()) << " AND ANRMC_TIPO = ";
                 sql.text(r.p(kPartnerType).str()) << " AND ANRMC_FORNECEDOR = ";
                 digits_key(sql, r.p(kPartner).str()) << " AND ANRMC_TIPO_NF = ";
                 sql.text(r.p(kDocumentType).str()) << " AND ANRMC_SERIE_NF = ";
                 sql.text(r.p(kSeries).str()) << " AND ANRMC_NUM_NF = ";
                 sql.text(r.p(kDocumentNumber).str()) << " AND ANRMC_NUM_NRM = ";
                 digits_key(sql, r.p(kNote).str())
                     << " AND ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = ANRMC_UNIDADE "
                        "AND ANRMI_NUM_NRM = ANRMC_NUM_NRM AND ACOFI_EMPRESA = ANRMI_EMPRESA AND "
                        "ACOFI_UNIDADE = ANRMI_UNIDADE AND ACOFI_CODIGO = ANRMI_COD_FISCAL";
                 adjusted_only(sql);
                 return sql;
             }),
             true);
    }

public:
    static constexpr Function<CHK00170> functions[] = {{'1', &CHK00170::entries_register},
                                                       {'2', &CHK00170::output_register},
                                                       {'3', &CHK00170::note_items}};
};

ERP_REGISTER_PROGRAM(CHK00170, routines::CHK00170);

}  // namespace
}  // namespace chk00170_local
}  // namespace erp::chk
