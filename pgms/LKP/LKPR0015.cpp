// LKPR0015 item position: the item with its stock parameters
// ("INICIALIZA", 5 when not registered) and, one row per date, the open
// needs and supplies of the item by kind of document with the projected
// stock after that date, starting from the item's stock (CHK00085).
#include <array>

#include "messages/0000.hpp"
#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/LKP/list_frame.hpp"
#include "pgms/LKP/list_statements.hpp"
#include "routines/LKP/LKPR0015.hpp"

namespace erp::lkp {

namespace {

// A kept row: the date, nine kind columns 9(8)V9(3), the balance S9(8)V9(3).
constexpr std::size_t kColumns = 9;
constexpr std::size_t kBalance = 8 + kColumns * 11;

// The column of each kind code, and whether it is a supply.
struct Kind {
    std::string_view code;
    std::size_t column;
};
constexpr Kind kKinds[] = {{"AL", 0}, {"SM", 1}, {"RC", 2}, {"OC", 3}, {"NR", 4}, {"OP", 5},
                           {"EV", 6}, {"PE", 7}, {"OE", 7}, {"FT", 8}, {"RO", 8}};
constexpr std::array<bool, kColumns> kSupply = {false, false, true, true, true,
                                                true,  false, false, false};

}  // namespace

class LKPR0015 : public ListReader<LKPR0015, 18, 16, 55, 4, 1, 2, 11, 11, 11, 11, 4, 4, 4, 11, 1,
                                   1, 3058, 9, 9, 9, 15> {
public:
    static constexpr std::size_t kGroupParam = 17;
    static constexpr std::size_t kRowWidth = 139;
    static constexpr std::size_t kStoredWidth = kBalance + 11;
    friend db::SqlBuilder statements::lkpr0015_position(Reading& r);

    void start(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AITCD_STS_DOCUM "
               "FROM ENGAITDT,ENGAITCD WHERE AITDT_EMPRESA = ";
        sql.text(r.company().str()) << " AND AITDT_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AITDT_COD_ITEM = ";
        sql.text(r.p(2).str()) << " AND AITCD_COD_ITEM = AITDT_COD_ITEM";
        Row header{text(55, 3), text(4, 4), text(1, 5), text(2, 6)};
        if (!r.read_one(sql, header)) return r.set_result(messages::kItemNotFound);
        r.deliver(header);
        stock_parameters(r);
    }

    // GET-OPENING-STOCK, on every load.
    void prepare(Reading& r) {
        const char s = r.p(15).data[0];
        const char kind = s == 'T' ? '6' : s == 'D' ? '0' : s == 'M' ? '7' : ' ';
        put_number(r.p(14).bytes(), 3, item_stock(r, r.p(2), kind, r.p(21)));
    }

    // LOAD-POSITION: the rows of one date merged into one list row, each with
    // the balance after it.
    void load(Reading& r) {
        const db::SqlBuilder sql = position_query(r);
        Decimal previous = value_of(r.p(14).bytes(), 3);
        std::span<char> current;
        std::string date_text;
        auto close_row = [&] {
            if (current.empty()) return;
            Decimal balance;
            for (std::size_t c = 0; c < kColumns; ++c) {
                const Decimal q = value_of(current.subspan(8 + 11 * c, 11), 3);
                balance += kSupply[c] ? q : -q;
            }
            previous = balance.truncated(3) + previous;
            try {
                put_checked(current.subspan(kBalance, 11), 3, previous, true);
            } catch (const FieldOverflow&) {
                drop_last_row();
                current = {};
                throw;
            }
            current = {};  // closed: a load stopped by a later date must not close it again
        };
        try {
            r.read_each(sql, row_, [&] {
                if (list_count() >= kMaxRows) r.set_result(messages::kTooManyEntries);
                if (current.empty() || row_(2) != std::string_view(date_text)) {
                    close_row();
                    if (!r.ok()) return false;  // a later date after the 5000th
                    date_text.assign(row_(2));
                    current = add_row(std::string(kStoredWidth, '0'));
                    text_store(current.first(8), date_text);
                }
                add_kind_quantity(r, current);
                return true;
            });
            close_row();
        } catch (const FieldOverflow&) {
            if (!current.empty() && list_count() > 0 && row_at(list_count()).data() == current.data())
                drop_last_row();
            r.set_result(messages::kReadFailed);
        }
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading& r, std::string_view kept, std::span<char> g) {
        GroupRow out(g);
        out.date(kept.substr(0, 8));
        for (std::size_t c = 0; c < kColumns; ++c)
            out.text(edited_quantity(r, "03", value_of(kept.substr(8 + 11 * c, 11), 3), 13));
        out.text(edited_quantity(r, "06", value_of(kept.substr(kBalance, 11), 3, true), 14));
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).zeros(8).blanks(131); }

    static constexpr Operation<LKPR0015> operations[] = {
        {"INICIALIZA", &LKPR0015::start},
        {"CARREGA-GRUPO", &LKPR0015::page_request},
        {"MONTA-GRUPO", &LKPR0015::page_request}};

private:
    // ADD-KIND-QUANTITY: the absolute value of the source's sum, cut to three
    // decimals, added to its kind's column (a sum too large for the column
    // stops the load).
    void add_kind_quantity(Reading& r, std::span<char> current) {
        const Decimal q = r.number(row_(3)).abs().truncated(3);
        for (const Kind& k : kKinds)
            if (k.code == row_(1)) add_checked(current.subspan(8 + 11 * k.column, 11), 3, q);
    }

    // READ-STOCK-PARAMETERS.
    static void stock_parameters(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT APEST_PED_MULTIPLO,APEST_LT_ECONOMICO,APEST_ESTQ_MINIMO,APEST_PONTO_RESSUP,"
               "APEST_PRZ_ENTREGA,APEST_CICLO_FAB FROM ADMAPEST WHERE APEST_EMPRESA = ";
        sql.text(r.company().str()) << " AND APEST_UNIDADE = ";
        sql.text(r.unit().str()) << " AND APEST_COD_ITEM = ";
        sql.text(r.p(2).str());
        Row row{number(13, 7, 3), number(13, 8, 3), number(13, 9, 3), number(13, 10, 3),
                number(5, 11, 0), number(5, 12, 0)};
        if (!r.read_one(sql, row)) {
            for (std::size_t p = 7; p <= 13; ++p) put_number(r.p(p).bytes(), p <= 10 ? 3 : 0, 0);
            return;
        }
        r.deliver(row);
        put_number(r.p(13).bytes(), 0, value_of(r.p(11).bytes(), 0) + value_of(r.p(12).bytes(), 0));
    }

    // POSITION-QUERY for SOURCE-SELECTOR: "F" the ten document sources, "P"
    // the planning events, anything else both.
    db::SqlBuilder position_query(Reading& r) {
        auto sql = Reading::statement();
        const char selector = r.p(16).data[0];
        bool first = true;
        auto source = [&](db::Literal head, db::Literal company, db::Literal unit, db::Literal tail) {
            if (!first) sql << " UNION ";
            first = false;
            sql << head;
            sql.text(r.company().str()) << company;
            sql.text(r.unit().str()) << unit;
            sql.text(r.p(2).str()) << tail;
        };
        if (selector != 'P') documents(source);
        if (selector != 'F')
            source("SELECT 'EV',ACALE_DATA,SUM(AEVEN_QTD_ALOCAR) FROM PLNAEVEN EVE,CPRACALE "
                   "WHERE AEVEN_EMPRESA = ",
                   " AND AEVEN_UNIDADE = ", " AND AEVEN_COD_ITEM = ",
                   " AND AEVEN_QTD_ALOCAR <> 0 AND EXISTS(SELECT * FROM PLNAEVEN WHERE "
                   "AEVEN_EMPRESA = EVE.AEVEN_EMPRESA AND AEVEN_UNIDADE = EVE.AEVEN_UNIDADE AND "
                   "AEVEN_NUM_EVENTO = EVE.AEVEN_P_SUPERIOR AND AEVEN_TIPO_EVENTO = 'P') AND "
                   "ACALE_DATA_SEQ = AEVEN_DATA_TERMINO GROUP BY ACALE_DATA");
        sql << " ORDER BY 2,1";
        return sql;
    }

    template <class F>
    static void documents(F& source) {
        source("SELECT 'AL',AOPSF_DATA_INI,SUM(AALOC_QTD_REQ-AALOC_QTD_ATENDIDA) "
               "FROM ADMAALOC,CPRAOPSF WHERE AALOC_EMPRESA = ",
               " AND AALOC_UNIDADE = ", " AND AALOC_COD_ITEM = ",
               " AND AALOC_QTD_REQ > AALOC_QTD_ATENDIDA AND AOPSF_EMPRESA = AALOC_EMPRESA AND "
               "AOPSF_UNIDADE = AALOC_UNIDADE AND AOPSF_NUM_OP = AALOC_NUM_OP GROUP BY "
               "AOPSF_DATA_INI");
        source("SELECT 'SM',ASMIT_DATA_NECESS,SUM(ASMIT_QTD_REQUISIT-ASMIT_QTD_ATENDIDA) "
               "FROM ADMASMIT WHERE ASMIT_EMPRESA = ",
               " AND ASMIT_UNIDADE = ", " AND ASMIT_COD_ITEM = ",
               " AND ASMIT_QTD_REQUISIT > ASMIT_QTD_ATENDIDA GROUP BY ASMIT_DATA_NECESS");
        source("SELECT 'RC',ARCPC_DATA_NEC,SUM(ARCPC_QNT_REQ-ARCPC_QNT_ATENDIDA) "
               "FROM SUPARCCD,SUPARCPC WHERE ARCCD_EMPRESA = ",
               " AND ARCCD_UNIDADE = ", " AND ARCCD_COD_ITEM = ",
               " AND ARCPC_EMPRESA = ARCCD_EMPRESA AND ARCPC_UNIDADE = ARCCD_UNIDADE AND "
               "ARCPC_RC = ARCCD_RC GROUP BY ARCPC_DATA_NEC");
        source("SELECT 'OC',AOCPC_DATA_PREV,SUM(AOCPC_QNT_ENC-AOCPC_QNT_REC) FROM SUPAOCIT,SUPAOCPC "
               "WHERE AOCIT_EMPRESA = ",
               " AND AOCIT_UNIDADE = ", " AND AOCIT_ITEM = ",
               " AND AOCPC_EMPRESA = AOCIT_EMPRESA AND AOCPC_UNIDADE = AOCIT_UNIDADE AND "
               "AOCPC_TIPO_OC = AOCIT_TIPO_OC AND AOCPC_OC = AOCIT_OC AND AOCPC_LINHA_OC = "
               "AOCIT_LINHA_OC AND AOCPC_DATA_FECH = '00000000' AND AOCPC_QNT_ENC > AOCPC_QNT_REC "
               "GROUP BY AOCPC_DATA_PREV");
        source("SELECT 'NR',ANRMC_DATA_CHE,SUM(ANRMI_QTD_RECEBIDA-ANRMI_QTD_ACEITA) "
               "FROM ADMANRMI,GRLACOFI,ADMANRMC WHERE ANRMI_EMPRESA = ",
               " AND ANRMI_UNIDADE = ", " AND ANRMI_COD_ITEM = ",
               " AND ANRMI_DATA_CONF = '00000000' AND ACOFI_EMPRESA = ANRMI_EMPRESA AND "
               "ACOFI_UNIDADE = ANRMI_UNIDADE AND ACOFI_CODIGO = ANRMI_COD_FISCAL AND "
               "ACOFI_ESTOQUE = 'S' AND ANRMC_EMPRESA = ANRMI_EMPRESA AND ANRMC_UNIDADE = "
               "ANRMI_UNIDADE AND ANRMC_NUM_NRM = ANRMI_NUM_NRM GROUP BY ANRMC_DATA_CHE");
        source("SELECT 'OP',AOPSF_DATA_NEC,SUM(AOPSF_QTD_FABRICAR-AOPSF_QTD_FABRICAD) "
               "FROM CPRAOPSF WHERE AOPSF_EMPRESA = ",
               " AND AOPSF_UNIDADE = ", " AND AOPSF_COD_ITEM = ",
               " AND AOPSF_DATA_TER = '00000000' AND AOPSF_TIPO_OP = 'P' GROUP BY AOPSF_DATA_NEC");
        source("SELECT 'PE',APEPC_DATA_PREV,SUM(APEPC_QTD_PEDIDA-APEPC_QTD_ENTREGUE) "
               "FROM VNDAPEIT,VNDAPEPC WHERE APEIT_EMPRESA = ",
               " AND APEIT_UNIDADE = ", " AND APEIT_COD_ITEM = ",
               " AND APEPC_EMPRESA = APEIT_EMPRESA AND APEPC_UNIDADE = APEIT_UNIDADE AND "
               "APEPC_PEDIDO = APEIT_PEDIDO AND APEPC_LINHA = APEIT_LINHA AND APEPC_STATUS <> 'C' "
               "AND APEPC_STATUS <> 'E' AND APEPC_QTD_PEDIDA > APEPC_QTD_ENTREGUE GROUP BY "
               "APEPC_DATA_PREV");
        source("SELECT 'OE',APEPC_DATA_PREV,SUM(QUANTIDADE_OE) FROM VNDAPEIT,VNDAPEPC,VNDAOEPC,"
               "VNDAOECD WHERE APEIT_EMPRESA = ",
               " AND APEIT_UNIDADE = ", " AND APEIT_COD_ITEM = ",
               " AND VNDAOEPC.EMPRESA = APEIT_EMPRESA AND VNDAOEPC.UNIDADE = APEIT_UNIDADE AND "
               "NUMERO_PEDIDO = APEIT_PEDIDO AND LINHA_PEDIDO = APEIT_LINHA AND VNDAOECD.EMPRESA = "
               "VNDAOEPC.EMPRESA AND VNDAOECD.UNIDADE = VNDAOEPC.UNIDADE AND VNDAOECD.NUMERO_OE = "
               "VNDAOEPC.NUMERO_OE AND STATUS_OE <> 'C' AND STATUS_OE <> 'F' AND APEPC_EMPRESA = "
               "VNDAOEPC.EMPRESA AND APEPC_UNIDADE = VNDAOEPC.UNIDADE AND APEPC_PEDIDO = "
               "NUMERO_PEDIDO AND APEPC_LINHA = LINHA_PEDIDO AND APEPC_PARCELA = ENTREGA_PEDIDO "
               "GROUP BY APEPC_DATA_PREV");
        source("SELECT 'RO',ANFCD_DATA_CAD,SUM(ANFRL_QTD_ROMANEIO) FROM VNDANFRL,VNDANFLN,VNDANFCD,"
               "GRLACOFI WHERE ANFRL_EMPRESA = ",
               " AND ANFRL_UNIDADE = ", " AND ANFRL_COD_ITEM = ",
               " AND ANFRL_USA_ESTOQUE = 'S' AND ANFLN_EMPRESA = ANFRL_EMPRESA AND ANFLN_UNIDADE = "
               "ANFRL_UNIDADE AND ANFLN_TIPO_NOTA = ANFRL_TIPO_NOTA AND ANFLN_NUM_NOTA = "
               "ANFRL_NUM_NOTA AND ANFLN_LINHA_NOTA = ANFRL_LINHA_NOTA AND ANFLN_TIPO_NOTA = 'S' "
               "AND ANFLN_USA_ROMANEI = 'R' AND ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = "
               "ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL AND ACOFI_ESTOQUE = 'S' AND "
               "ANFCD_EMPRESA = ANFLN_EMPRESA AND ANFCD_UNIDADE = ANFLN_UNIDADE AND ANFCD_TIPO_NOTA "
               "= ANFLN_TIPO_NOTA AND ANFCD_NUM_NOTA = ANFLN_NUM_NOTA AND (ANFCD_FLAG_NOTA = ' ' OR "
               "ANFCD_FLAG_NOTA = 'I') GROUP BY ANFCD_DATA_CAD");
        source("SELECT 'FT',ANFCD_DATA_CAD,SUM(ANFLN_QTD_ENTR) FROM VNDANFLN,VNDANFCD,GRLACOFI "
               "WHERE ANFLN_EMPRESA = ",
               " AND ANFLN_UNIDADE = ", " AND ANFLN_PRODUTO = ",
               " AND ANFLN_USA_ROMANEI = 'P' AND ANFLN_TIPO_NOTA = 'S' AND ANFLN_TIPO_LINHA = 'P' "
               "AND ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND "
               "ACOFI_CODIGO = ANFLN_COD_FISCAL AND ACOFI_ESTOQUE = 'S' AND ANFCD_EMPRESA = "
               "ANFLN_EMPRESA AND ANFCD_UNIDADE = ANFLN_UNIDADE AND ANFCD_TIPO_NOTA = "
               "ANFLN_TIPO_NOTA AND ANFCD_NUM_NOTA = ANFLN_NUM_NOTA AND (ANFCD_FLAG_NOTA = ' ' OR "
               "ANFCD_FLAG_NOTA = 'I') GROUP BY ANFCD_DATA_CAD");
    }

    Row row_{text(2), date(), text(13)};
};

db::SqlBuilder statements::lkpr0015_position(Reading& r) { return LKPR0015().position_query(r); }

ERP_REGISTER_PROGRAM(LKPR0015, routines::LKPR0015);

}  // namespace erp::lkp
