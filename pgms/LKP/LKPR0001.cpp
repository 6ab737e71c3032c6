// LKPR0001 stock transactions of an item from a date: the item
// ("INICIALIZA", 5 when not registered), the opening balance before the date
// and the transactions in date and time order, each with the running
// quantity and value after it in the chosen cost-currency slot; location,
// batch and application patterns narrow both.
#include "messages/0000.hpp"
#include "pgms/LKP/list_frame.hpp"
#include "pgms/LKP/list_statements.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "routines/LKP/LKPR0001.hpp"

namespace erp::lkp {

namespace {

// The date filter: blank or zeros for transactions of every date.
bool date_given(std::string_view dmy) { return !all_blank(dmy) && dmy != "00000000"; }

// The fields CONVERT-FETCHED-ROW adds behind the fetch record.
constexpr std::size_t kFetched = 184;
constexpr std::size_t kQuantity = kFetched;           // S9(8)V9(3)
constexpr std::size_t kSlot1 = kQuantity + 11;        // S9(10)V9(2) each
constexpr std::size_t kChosen = kSlot1 + 36;          // S9(10)V9(2)
constexpr std::size_t kRunningQuantity = kChosen + 12;  // S9(8)V9(3)
constexpr std::size_t kRunningValue = kRunningQuantity + 11;  // S9(10)V9(2)

// The three slot sums of the eight cost components.
#define ERP_SLOT(n)                                                                          \
    "(ATRNS_VALOR_MAP_" n "+ATRNS_VALOR_MOD_" n "+ATRNS_VALOR_CIF_" n "+ATRNS_VALOR_BEN_" n \
    "+ATRNS_VALOR_CEP_" n "+ATRNS_VALOR_CEI_" n "+ATRNS_VALOR_CGQ_" n "+ATRNS_VALOR_DBD_" n ")"

}  // namespace

class LKPR0001 : public ListReader<LKPR0001, 18, 16, 55, 1, 2, 4, 8, 10, 15, 15, 1, 11, 12, 5126,
                                   9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 14;
    static constexpr std::size_t kRowWidth = 233;
    static constexpr std::size_t kStoredWidth = kRunningValue + 12;

    void start(Reading& r) {
        if (!read_item(r)) r.set_result(messages::kItemNotFound);
    }

    // PREPARE-SELECTION: the opening balance before START-DATE with the
    // pattern conditions the list uses too.
    void prepare(Reading& r) {
        const db::SqlBuilder sql = opening_statement(r);
        Row sums{text(13), text(14), text(14), text(14)};
        Decimal quantity, values[3];
        if (r.read_one(sql, sums)) {
            quantity = r.number(sums(1)).truncated(3);
            for (int s = 0; s < 3; ++s) values[s] = r.number(sums(2 + s)).truncated(2);
        }
        opening_quantity_ = quantity;
        opening_value_ = values[slot(r)];
        put_checked(r.p(12).bytes(), 3, opening_quantity_, true);
        put_checked(r.p(13).bytes(), 2, opening_value_, true);
    }

    static db::SqlBuilder opening_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT SUM(ATRNS_QTD_ESTOQUE),SUM" ERP_SLOT("01") ",SUM" ERP_SLOT("02")
               ",SUM" ERP_SLOT("03") " FROM ADMATRNS WHERE ";
        item_key(r, sql) << " AND ATRNS_DATA < ";
        sql.date_dmy(r.p(7).str()) << " AND ";
        patterns(r, sql) << " ATRNS_SINAL <> ' '";
        return sql;
    }

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ATRNS_DATA,ATRNS_HORA,ATRNS_DOCUMENTO,ATRNS_NUM_DOCUM,ATRNS_LOCALIZACAO,"
               "ATRNS_LOTE,ATRNS_MATRICULA,ATRNS_SINAL,ATRNS_APLICACAO,ATRNS_QTD_ESTOQUE,"
               ERP_SLOT("01") "," ERP_SLOT("02") "," ERP_SLOT("03")
               ",AAPLC_ABREVIADA FROM ADMATRNS,GRLAAPLC WHERE ";
        item_key(r, sql) << " AND ";
        if (date_given(r.p(7).str())) {
            sql << " ATRNS_DATA >= ";
            sql.date_dmy(r.p(7).str()) << " AND ";
        }
        patterns(r, sql) << "AAPLC_CODIGO = ATRNS_APLICACAO ORDER BY ATRNS_DATA,ATRNS_HORA";
        return sql;
    }

    Row& fetch_row() { return row_; }

    // CONVERT-FETCHED-ROW: the numbers, the chosen slot and the running
    // balance (a running total too large for its field stops the load).
    void convert(Reading& r, std::span<char> kept) {
        const Decimal quantity = r.quantity_number(row_(10)).truncated(3);
        Decimal values[3];
        for (int s = 0; s < 3; ++s) values[s] = r.number(row_(11 + s)).truncated(2);
        const Decimal chosen = values[slot(r)];
        if (list_count() == 1) {
            running_quantity_ = opening_quantity_;
            running_value_ = opening_value_;
        }
        if (row_(8) != " ") {
            running_quantity_ += quantity;
            running_value_ += chosen;
        }
        put_number(kept.subspan(kQuantity, 11), 3, quantity, true);
        for (int s = 0; s < 3; ++s) put_number(kept.subspan(kSlot1 + 12 * s, 12), 2, values[s], true);
        put_number(kept.subspan(kChosen, 12), 2, chosen, true);
        put_checked(kept.subspan(kRunningQuantity, 11), 3, running_quantity_, true);
        put_checked(kept.subspan(kRunningValue, 12), 2, running_value_, true);
    }

    void move_row_to_group(Reading& r, std::string_view kept, std::span<char> g) {
        auto field = [&](std::size_t at, std::size_t width, int decimals) {
            return value_of(kept.substr(at, width), decimals, true);
        };
        const Decimal quantity = field(kQuantity, 11, 3);
        const Decimal running_quantity = field(kRunningQuantity, 11, 3);
        const Decimal running_value = field(kRunningValue, 12, 2);
        GroupRow out(g);
        out.date(row_(1)).text(row_(2), 10).text(row_(3), 5).text(row_(4), 10).text(row_(5), 10)
            .text(row_(6), 15).text(row_(8), 1).text(row_(7), 15).text(row_(9), 15)
            .text(row_(14), 20).text(kept.substr(kQuantity, 11))
            .text(edited_quantity(r, "12", quantity, 13))
            .text(kept.substr(kRunningQuantity, 11))
            .text(edited_quantity(r, "12", running_quantity, 13))
            .text(kept.substr(kSlot1, 36))
            .text(edited_value(r, "03", field(kChosen, 12, 2), 14))
            .text(kept.substr(kRunningValue, 12))
            .text(edited_value(r, "03", running_value, 14));
    }
    void empty_group_row(std::span<char> g) {
        GroupRow(g).zeros(18).blanks(91).zeros(11).blanks(13).zeros(11).blanks(13).zeros(36)
            .blanks(14).zeros(12).blanks(14);
    }

    static constexpr Operation<LKPR0001> operations[] = {
        {"INICIALIZA", &LKPR0001::start},
        {"CARREGA-GRUPO", &LKPR0001::page_request},
        {"MONTA-GRUPO", &LKPR0001::page_request}};

private:
    // The cost-currency slot: "1" slot 01, "2" slot 02, any other slot 03.
    static int slot(Reading& r) {
        const char c = r.p(11).data[0];
        return c == '1' ? 0 : c == '2' ? 1 : 2;
    }

    // ATRNS_EMPRESA = '..' AND ATRNS_UNIDADE = '..' AND ATRNS_COD_ITEM = '..'
    static db::SqlBuilder& item_key(Reading& r, db::SqlBuilder& sql) {
        sql << "ATRNS_EMPRESA = ";
        sql.text(r.company().str()) << " AND ATRNS_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ATRNS_COD_ITEM = ";
        return sql.text(r.p(2).str());
    }

    // The location, batch and application conditions, each ending in "AND ".
    static db::SqlBuilder& patterns(Reading& r, db::SqlBuilder& sql) {
        if (!all_blank(r.p(8).str())) {
            sql << " ATRNS_LOCALIZACAO ";
            filter_comparison(sql, r.p(8).str()) << " AND ";
        }
        if (!all_blank(r.p(9).str())) {
            sql << " ATRNS_LOTE ";
            filter_comparison(sql, r.p(9).str()) << " AND ";
        }
        if (!all_blank(r.p(10).str())) {
            sql << " ATRNS_APLICACAO ";
            filter_comparison(sql, r.p(10).str()) << " AND ";
        }
        return sql;
    }

    Row row_{date(),   code(10), text(5),  text(10), text(10), text(15), text(15),
             text(1),  text(15), text(13), text(14), text(14), text(14), text(20)};
    Decimal opening_quantity_, opening_value_, running_quantity_, running_value_;
};

#undef ERP_SLOT

db::SqlBuilder statements::lkpr0001_opening(Reading& r) { return LKPR0001::opening_statement(r); }
db::SqlBuilder statements::lkpr0001_list(Reading& r) { return LKPR0001().list_statement(r); }

ERP_REGISTER_PROGRAM(LKPR0001, routines::LKPR0001);

}  // namespace erp::lkp
