// LKPR0009 sales-order header: the header with its customer and the short
// names of every code it carries, the short names of the carriers and the
// representative, and five value totals over the order's open deliveries in
// the currency the window chooses.
//
// The delivery totals are added to what the caller passes.
#include "messages/record_not_found.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/LKP/LKPR0009.hpp"

namespace erp::lkp {

namespace {

// A carrier's code of zeros: the order names no carrier there.
bool names_carrier(const ArgView& code) { return code.str() != "00000"; }

constexpr std::string_view kExchangeRate = routines::CHK00042;

constexpr Column kHeader[] = {
    text(1, 3),   code(5, 4),   text(2, 10),  text(5, 12),  text(1, 34),   code(5, 35),
    code(5, 37),  text(2, 14),  text(2, 16),  text(2, 18),  text(2, 20),   text(15, 45),
    date(44),     date(33),     number(6, 42), number(14, 43), text(15, 22), code(5, 23),
    text(1),      text(10, 25), text(10, 26), text(10, 27), text(5, 29),   text(10, 31),
    text(1, 39),  code(5, 40),  code(15, 5),  code(11, 6),  text(1, 7),    text(55, 9),
    text(20, 8),  text(20, 11), text(20, 15), text(20, 19), text(20, 28),  text(20, 30),
    text(20, 32), text(20, 17), text(20, 21), text(20, 13)};
constexpr std::size_t kPenalty = 19;

}  // namespace

class LKPR0009 : public Reader<LKPR0009, 18, 10, 1, 5, 15, 11, 1, 20, 55, 2, 20, 5, 20, 2, 20, 2,
                               20, 2, 20, 2, 20, 15, 5, 1, 10, 10, 10, 20, 5, 20, 10, 20, 8, 1, 5,
                               20, 5, 20, 1, 5, 20, 4, 12, 8, 15, 12, 12, 12, 12, 12, 5> {
public:
    void load(Reading& r) {
        if (!header(r)) return r.set_result(messages::kRecordNotFound);
        if (r.ok() && names_carrier(r.p(35))) partner_short_name(r, r.p(34), r.p(35), r.p(36));
        if (r.ok() && names_carrier(r.p(37))) partner_short_name(r, r.p(34), r.p(37), r.p(38));
        if (r.ok()) partner_short_name(r, r.p(39), r.p(40), r.p(41));
        deliveries(r);
    }

    static constexpr Operation<LKPR0009> operations[] = {{"CARREGA-DADOS", &LKPR0009::load}};

private:
    static bool header(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT APECD_TIPO_CLI,APECD_CLIENTE,APECD_DESTINO,APECD_TABELA_PRECO,"
               "APECD_TIPO_TRANS,APECD_TRANSP,APECD_REDESPACHO,APECD_COND_PGTO,APECD_COND_MONT,"
               "APECD_COND_ENTR,APECD_COND_TRNS,APECD_MATR_EMISSAO,APECD_DATA_EMISSAO,"
               "APECD_DATA_CADAST,APECD_DESCONTO,APECD_VALOR_BASE,APECD_AFM,APECD_NRO_ITENS,"
               "APECD_MULTA,APECD_MERCADO,APECD_TIPO,APECD_CANAL,APECD_CLASSE,APECD_MARKETING,"
               "APECD_TIPO_REPRE,APECD_REPRE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_RAZAO_SOCIAL,"
               "AEMPR_NOME_ABREV,ATPVE_ABREVIADA,ACPAG_DESC_ABREV,ABREV_COND_ENTREGA,"
               "ACANV_ABREVIADA,ACLAS_ABREVIADA,AMARK_ABREVIADA,ACMNT_ABREVIADA,ACTRN_ABREVIADA,"
               "ABREV_TAB_PRECO FROM VNDAPECD,SUPAEMPR,GRLATPVE,GRLACPAG,GRLACETR,GRLACANV,"
               "GRLAMARK,GRLACMNT,GRLACTRN,GRLATAPR,GRLACLAS WHERE ";
        sales_order(r, sql)
            << " AND AEMPR_TIPO = APECD_TIPO_CLI AND AEMPR_CODIGO = APECD_CLIENTE"
               " AND ATPVE_CODIGO = APECD_DESTINO AND ACPAG_EMPRESA = APECD_EMPRESA"
               " AND ACPAG_UNIDADE = APECD_UNIDADE AND ACPAG_PRAZO_PAG = APECD_COND_PGTO"
               " AND COND_ENTR_VENDA = APECD_COND_ENTR AND ACANV_CODIGO = APECD_CANAL"
               " AND ACLAS_CODIGO = APECD_CLASSE AND AMARK_CODIGO = APECD_MARKETING"
               " AND ACMNT_CODIGO = APECD_COND_MONT AND ACTRN_CODIGO = APECD_COND_TRNS"
               " AND GRLATAPR.EMPRESA = APECD_EMPRESA AND GRLATAPR.UNIDADE = APECD_UNIDADE"
               " AND TABELA_PRECO = APECD_TABELA_PRECO";

        Row row(kHeader);
        if (!r.read_one(sql, row)) return false;
        r.deliver(row);
        r.p(24).data[0] = flag_digit(row(kPenalty), 'S');
        return true;
    }

    // The exchange rate of a currency at a date (year-month-day); a rate the
    // routine does not know (zero) counts as 1.
    static Decimal exchange_rate(Reading& r, std::string_view currency, std::string_view ymd) {
        char code[5], date[8], rate[9];
        text_store(code, currency);
        text_store(date, ymd);
        std::fill(std::begin(rate), std::end(rate), '0');
        r.call(kExchangeRate, code, date, rate, r.database_type(), r.env_handle(), r.conn_handle());
        const Decimal value = value_of(rate, 4);
        return value.is_zero() ? Decimal(1) : value;
    }

    static void deliveries(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT APEPC_LINHA,APEPC_PARCELA,APEPC_MOEDA,APEPC_QTD_PEDIDA,APEPC_QTD_ENTREGUE,"
               "APEPC_DATA_CONTR,APEPC_PERC_DESCONT,APEPC_VLR_DESCONTO,APEPC_VALOR_ENC,"
               "APEPC_STATUS FROM VNDAPEPC WHERE APEPC_EMPRESA = ";
        sql.text(r.company().str()) << " AND APEPC_UNIDADE = ";
        sql.text(r.unit().str()) << " AND APEPC_PEDIDO = ";
        digits_key(sql, r.p(2).str()) << " AND APEPC_STATUS <> 'C'";

        Row row{code(2), text(3),    text(5),    number(13), number(13),
                date(),  number(6),  number(14), number(14), text(1)};
        const Decimal order_discount = value_of(r.p(42).bytes(), 2);
        const auto add = [&](std::size_t param, const Decimal& amount) {
            add_checked(r.p(param).bytes(), 2, amount);
        };
        // Products and percentages are rounded half away from zero to cents.
        const auto cents = [](const Decimal& v) { return v.rounded(2); };
        const auto percent = [](const Decimal& v, const Decimal& rate) {
            return divide(v * rate, Decimal(100), 2, Rounding::half_away_from_zero);
        };
        r.read_each(sql, row, [&] {
            const Decimal ordered = r.number(row(4)).abs().truncated(3);
            const Decimal delivered = r.number(row(5)).abs().truncated(3);
            const Decimal percentage = r.number(row(7)).abs().truncated(2);
            Decimal value = r.number(row(9)).abs().truncated(2);
            if (!text_equal(row(3), r.p(51).str())) {
                value = cents(value * exchange_rate(r, row(3), row(6)));
                value = divide(value, exchange_rate(r, r.p(51).str(), row(6)), 2,
                               Rounding::half_away_from_zero);
            }
            const Decimal discount = percent(value, percentage);
            const Decimal quantity = delivered_instalment(row(10)) ? delivered : ordered;
            const Decimal gross = cents(value * quantity);
            const Decimal net = cents((value - discount) * quantity);
            const Decimal after = net - percent(net, order_discount);
            add(49, gross);
            add(46, net);
            add(48, after);
            add(47, gross - net);
            add(50, net - after);
            return true;
        });
    }
};

ERP_REGISTER_PROGRAM(LKPR0009, routines::LKPR0009);

}  // namespace erp::lkp
