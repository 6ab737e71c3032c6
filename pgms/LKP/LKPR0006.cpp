// LKPR0006 allocations of an item to production orders: the item
// ("INICIALIZA", 5 when not registered) and its allocations with the order's
// item, by status, start-date range and application, each with its pending
// quantity and the available balance: the item's stock (CHK00085) less the
// pending quantities of this row and every row before it.
#include "messages/0000.hpp"
#include "pgms/LKP/list_frame.hpp"
#include "pgms/LKP/list_statements.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "routines/LKP/LKPR0006.hpp"

namespace erp::lkp {

namespace {
constexpr std::size_t kFetched = 154;
constexpr std::size_t kRequired = kFetched;      // 9(8)V9(3)
constexpr std::size_t kAttended = kRequired + 11;
constexpr std::size_t kPending = kAttended + 11;
constexpr std::size_t kBalance = kPending + 11;  // S9(8)V9(3)
// ORDER-CLAUSE left as the call start set it: 74 blanks, no ORDER BY.
constexpr char kBlankOrderClause[] = "                                                                          ";
static_assert(sizeof kBlankOrderClause == 75);
}  // namespace

class LKPR0006 : public ListReader<LKPR0006, 18, 16, 55, 1, 2, 4, 11, 15, 8, 8, 1, 1, 4664, 9, 9,
                                   9, 15> {
public:
    static constexpr std::size_t kGroupParam = 13;
    static constexpr std::size_t kRowWidth = 212;
    static constexpr std::size_t kStoredWidth = kBalance + 11;

    void start(Reading& r) {
        if (!read_item(r)) r.set_result(messages::kItemNotFound);
    }

    // PREPARE-SELECTION: the stock the balance starts from.
    void prepare(Reading& r) {
        const Decimal stock = item_stock(r, r.p(2), '2', r.p(17));
        put_number(r.p(7).bytes(), 3, stock);
        balance_ = value_of(r.p(7).bytes(), 3);
    }

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AALOC_REVISAO,AALOC_LISTA,AALOC_LINHA,AALOC_COMPL,AALOC_ORIGEM,"
               "AOPSF_NUM_OP,AOPSF_COD_ITEM,AOPSF_REVISAO,AOPSF_APLICACAO,AOPSF_DATA_INI,"
               "AOPSF_DATA_EFET,AALOC_QTD_REQ,AALOC_QTD_ATENDIDA,AITCD_DESCRICAO,"
               "AITDT_PROCEDENCIA,AITCD_UNID_MEDIDA FROM ADMAALOC,CPRAOPSF,ENGAITDT,ENGAITCD "
               "WHERE AALOC_EMPRESA = ";
        sql.text(r.company().str()) << " AND AALOC_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AALOC_COD_ITEM = ";
        sql.text(r.p(2).str()) << " AND ";
        switch (r.p(11).data[0]) {
            case 'A': sql << " AALOC_QTD_REQ <> AALOC_QTD_ATENDIDA AND "; break;
            case 'F': sql << " AALOC_QTD_REQ = AALOC_QTD_ATENDIDA AND "; break;
            default: break;
        }
        sql << "AOPSF_EMPRESA = AALOC_EMPRESA AND AOPSF_UNIDADE = AALOC_UNIDADE "
               "AND AOPSF_NUM_OP = AALOC_NUM_OP AND ";
        if (!all_blank(r.p(8).str())) {
            sql << " AOPSF_APLICACAO ";
            filter_comparison(sql, r.p(8).str()) << " AND ";
        }
        date_condition(r, sql);
        sql << "AITDT_EMPRESA = AOPSF_EMPRESA AND AITDT_UNIDADE = AOPSF_UNIDADE "
               "AND AITDT_COD_ITEM = AOPSF_COD_ITEM AND AITCD_COD_ITEM = AITDT_COD_ITEM ";
        switch (r.p(12).data[0]) {
            case 'N': sql << " ORDER BY AALOC_NUM_OP,AALOC_LISTA,AALOC_LINHA,AALOC_COMPL"; break;
            case 'A':
                sql << " ORDER BY AOPSF_APLICACAO,AOPSF_NUM_OP,AALOC_LISTA,AALOC_LINHA,AALOC_COMPL";
                break;
            case 'D': sql << " ORDER BY AOPSF_DATA_INI,AALOC_NUM_OP"; break;
            default:  // the order clause left blank
                sql << kBlankOrderClause;
                break;
        }
        return sql;
    }

    Row& fetch_row() { return row_; }

    // CONVERT-FETCHED-ROW: required, attended and pending quantities (no
    // sign) and the balance after this row (a balance too large for its
    // field stops the load).
    void convert(Reading& r, std::span<char> kept) {
        put_number(kept.subspan(kRequired, 11), 3, r.number(row_(12)));
        put_number(kept.subspan(kAttended, 11), 3, r.number(row_(13)));
        const Decimal pending = (value_of(kept.subspan(kRequired, 11), 3) -
                                 value_of(kept.subspan(kAttended, 11), 3)).abs();
        put_number(kept.subspan(kPending, 11), 3, pending);
        balance_ -= pending;
        put_checked(kept.subspan(kBalance, 11), 3, balance_, true);
    }

    void move_row_to_group(Reading& r, std::string_view kept, std::span<char> g) {
        GroupRow(g)
            .text(row_(7), 16).text(row_(8), 2).text(row_(14), 55).text(row_(16), 4)
            .text(row_(15), 1).text(row_(1), 2).text(row_(2), 1).text(row_(3), 3)
            .text(row_(4), 2).text(row_(5), 1).text(row_(6), 10).text(row_(9), 15)
            .date(row_(10)).date(row_(11)).text(kept.substr(kRequired, 22))
            .text(edited_quantity(r, "03", value_of(kept.substr(kAttended, 11), 3), 13))
            .text(kept.substr(kPending, 11))
            .text(edited_quantity(r, "03", value_of(kept.substr(kPending, 11), 3), 13))
            .text(kept.substr(kBalance, 11))
            .text(edited_quantity(r, "06", value_of(kept.substr(kBalance, 11), 3, true), 14));
    }
    void empty_group_row(std::span<char> g) {
        GroupRow(g).blanks(81).zeros(5).blanks(1).zeros(10).blanks(15).zeros(38).blanks(13)
            .zeros(11).blanks(13).zeros(11).blanks(14);
    }

    static constexpr Operation<LKPR0006> operations[] = {
        {"INICIALIZA", &LKPR0006::start},
        {"CARREGA-GRUPO", &LKPR0006::page_request},
        {"MONTA-GRUPO", &LKPR0006::page_request}};

private:
    // The start-date range: both dates, one equality, one bound or none.
    static void date_condition(Reading& r, db::SqlBuilder& sql) {
        const std::string_view from = r.p(9).str(), to = r.p(10).str();
        const bool has_from = from != "00000000", has_to = to != "00000000";
        if (has_from && has_to && from != to) {
            sql << " AOPSF_DATA_INI >= ";
            sql.date_dmy(from) << " AND AOPSF_DATA_INI <= ";
            sql.date_dmy(to) << " AND ";
        } else if (has_from && has_to) {
            sql << " AOPSF_DATA_INI = ";
            sql.date_dmy(from) << " AND ";
        } else if (has_from) {
            sql << " AOPSF_DATA_INI >= ";
            sql.date_dmy(from) << " AND ";
        } else if (has_to) {
            sql << " AOPSF_DATA_INI <= ";
            sql.date_dmy(to) << " AND ";
        }
    }

    Row row_{text(2),  text(1), code(3),  code(2),  text(1),  code(10), text(16), text(2),
             text(15), date(),  date(),   text(13), text(13), text(55), text(1),  text(4)};
    Decimal balance_;
};

db::SqlBuilder statements::lkpr0006_list(Reading& r) { return LKPR0006().list_statement(r); }

ERP_REGISTER_PROGRAM(LKPR0006, routines::LKPR0006);

}  // namespace erp::lkp
