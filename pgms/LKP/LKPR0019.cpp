// LKPR0019 item-supplier quotation: the item and the supplier
// ("INICIALIZA"), then the supplier's quotation for the item with its ten
// additional values and the figures derived from them ("CARREGA-DADOS"):
// two derived values (the quoted value plus the values each flag column of
// the window's value descriptions selects), the unit value of each of the
// three, and each additional value in relation to the quoted value. A unit
// or derived value too large for its field (a very small quantity) ends the
// read with 01599 and every result as the caller passed it.
#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "pgms/common/quotation_value_columns.hpp"
#include "routines/LKP/LKPR0019.hpp"

namespace erp::lkp {

namespace {

// Date mode "2": any quotation on or after the date, else one of exactly it.
bool any_quotation_from_date(Reading& r) { return r.p(31).data[0] == '2'; }

constexpr std::size_t kValues = 10;
constexpr std::size_t kValueWidth = 12;   // signed digits 10.2 in parameter 23
// Parameter 24: each value in relation to the quoted value, signed digits
// 12.2. The quotient of two stored amounts of 10 integer digits, the divisor
// at least 0.01, has at most 12 integer digits, so every quotation reads.
constexpr std::size_t kShareWidth = 14;
constexpr std::size_t kDescription = 19;  // entries of parameter 25
static_assert(sizeof(pgms::QuotationValueColumn) == kDescription);

constexpr Column value(std::size_t n) { return signed_number_at(14, 23, (n - 1) * kValueWidth, kValueWidth); }

constexpr Column kQuotation[] = {
    date(15),  code(3, 16), number(13, 17, 3), number(14, 18), value(1),     value(2),
    value(3),  value(4),    value(5),          value(6),       value(7),     value(8),
    value(9),  value(10),   text(5, 19),       text(2, 20),    text(50, 21), text(20, 22)};

}  // namespace

class LKPR0019 : public Reader<LKPR0019, 18, 16, 55, 1, 2, 4, 1, 5, 15, 11, 20, 55, 1, 2, 8, 3, 11,
                               12, 5, 2, 50, 20, 120, 10 * kShareWidth, 190, 12, 12, 12, 12, 12, 1> {
public:
    void item_and_supplier(Reading& r) {
        if (!read_item(r)) return r.set_result(messages::kItemNotFound);
        auto sql = Reading::statement();
        sql << "SELECT AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_RAZAO_SOCIAL,AEMPR_NOME_ABREV,"
               "AEMPR_STATUS FROM SUPAEMPR WHERE AEMPR_TIPO = ";
        sql.text(r.p(7).str()) << " AND AEMPR_CODIGO = ";
        digits_key(sql, r.p(8).str());
        Row row{code(15, 9), code(11, 10), text(1, 13), text(55, 12), text(20, 11), text(2, 14)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kCompanyNotFound);
        r.deliver(row);
    }

    void quotation(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AITFR_DT_ULT_COTA,AITFR_PZ_ULT_ENTR,AITFR_QUANTIDADE,AITFR_VLR_ULT_COTA,"
               "AITFR_VALOR_01,AITFR_VALOR_02,AITFR_VALOR_03,AITFR_VALOR_04,AITFR_VALOR_05,"
               "AITFR_VALOR_06,AITFR_VALOR_07,AITFR_VALOR_08,AITFR_VALOR_09,AITFR_VALOR_10,"
               "AITFR_MOED_ULT_COT,AITFR_COND_PAG,AITFR_ITEM_FORN,APZPG_DESC_ABREV "
               "FROM SUPAITFR,GRLAPZPG WHERE AITFR_EMPRESA = ";
        sql.text(r.company().str()) << " AND AITFR_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AITFR_ITEM = ";
        sql.text(r.p(2).str()) << " AND AITFR_TIPO_EMPR = ";
        sql.text(r.p(7).str()) << " AND AITFR_FORN = ";
        digits_key(sql, r.p(8).str());
        // The first quotation the database returns.
        if (any_quotation_from_date(r))
            sql << " AND AITFR_DT_ULT_COTA >= ";
        else
            sql << " AND AITFR_DT_ULT_COTA =  ";
        sql.date_dmy(r.p(15).str()) << " AND APZPG_PRAZO_PAG = AITFR_COND_PAG";

        Row row(kQuotation);
        if (!r.read_one(sql, row)) return r.set_result(messages::kRecordNotFound);
        r.deliver(row);
        derived_figures(r);
    }

    static constexpr Operation<LKPR0019> operations[] = {
        {"INICIALIZA", &LKPR0019::item_and_supplier}, {"CARREGA-DADOS", &LKPR0019::quotation}};

private:
    static void derived_figures(Reading& r) {
        const Decimal quantity = value_of(r.p(17).bytes(), 3);
        const Decimal quoted = value_of(r.p(18).bytes(), 2);
        const auto values = r.p(23).bytes();
        const auto descriptions = r.p(25).bytes();
        const auto shares = r.p(24).bytes();

        Decimal first = quoted, second = quoted;
        for (std::size_t i = 0; i < kValues; ++i) {
            const Decimal v = value_of(values.subspan(i * kValueWidth, kValueWidth), 2, true);
            const auto& column = field_at<pgms::QuotationValueColumn>(descriptions, i * kDescription);
            if (column.adds_to_first_price()) first += v;
            if (column.adds_to_second_price()) second += v;
        }
        put_checked(r.p(26).bytes(), 2, first, true);
        put_checked(r.p(27).bytes(), 2, second, true);

        // A zero quantity leaves the three unit values as the caller passed them.
        if (!quantity.is_zero()) {
            const auto per_unit = [&](const Decimal& v) {
                return divide(v, quantity, 2, Rounding::half_away_from_zero);
            };
            put_checked(r.p(28).bytes(), 2, per_unit(quoted));
            put_checked(r.p(29).bytes(), 2, per_unit(first), true);
            put_checked(r.p(30).bytes(), 2, per_unit(second), true);
        }

        // Each value as a fraction of the quoted value, rounded to 2 decimals.
        for (std::size_t i = 0; i < kValues; ++i) {
            const auto share = shares.subspan(i * kShareWidth, kShareWidth);
            const Decimal v = value_of(values.subspan(i * kValueWidth, kValueWidth), 2, true);
            put_checked(share, 2,
                        quoted.is_zero() ? Decimal()
                                         : divide(v, quoted, 2, Rounding::half_away_from_zero),
                        true);
        }
    }
};

ERP_REGISTER_PROGRAM(LKPR0019, routines::LKPR0019);

}  // namespace erp::lkp
