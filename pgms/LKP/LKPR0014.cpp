// LKPR0014 invoice-line detail: one line of an issued invoice with every
// fiscal column, the header fields a line view shows, the customer's short
// name, the item's description and unit, the destination's short name, and
// the line's sales commission with the deductions the caller chooses.
#include "messages/0500.hpp"
#include "pgms/LKP/commission.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "routines/LKP/LKPR0014.hpp"

namespace erp::lkp {

namespace lkpr0014_local {
namespace {

// The 91 columns in SELECT order and the parameter each one feeds.
constexpr Column kColumns[] = {
    code(10, 11), text(2, 12), text(3, 13), text(16, 14), text(2, 15), text(4, 16), text(4, 17),
    text(1, 18), text(2, 19), text(2, 20), text(2, 21), text(2, 22), text(1, 23), code(3, 25),
    text(15, 26), text(1, 27), text(1, 28), code(1, 29), code(1, 30), code(1, 31), text(2, 32),
    number(6, 34), text(15, 36), text(15, 37), date(38),
    // ANFLN_PERC_IPI .. ANFLN_PERC_IRRF, ANFLN_PERC_CREDSN, ANFLN_RED_BCICMS, ANFLN_RED_BCST
    number(6, 39), number(6, 40), number(6, 41), number(6, 42), number(6, 43), number(6, 44),
    number(6, 45), number(6, 46), number(6, 47), number(6, 48), number(6, 49), number(6, 50),
    number(6, 51), number(7, 52), number(7, 53), number(7, 54),
    text(1),  // ANFLN_USA_ROMANEI: the packing-list flag
    number(13, 56, 3), number(13, 57, 3), fine_number(19, 58, 9), number(14, 59), text(1, 60),
    // ANFLN_BASE_IPI .. ANFLN_VALOR_LINHA
    number(14, 62), number(14, 63), number(14, 64), number(14, 65), number(14, 66), number(14, 67),
    number(14, 68), number(14, 69), number(14, 70), number(14, 71), number(14, 72), number(14, 73),
    number(14, 74), number(14, 75), number(14, 76), number(14, 77), number(14, 78), number(14, 79),
    number(14, 80), number(14, 81), number(14, 82), number(14, 83), number(14, 84), number(14, 85),
    number(14, 86), number(14, 87), number(14, 88), number(14, 89), number(14, 90), number(14, 91),
    number(14, 92), number(14, 93), number(14, 94), number(14, 95),
    code(5, 9), date(7), text(1, 8), text(1, 5),
    text(1), text(1),  // ANFCD_ABT_QTD_PED, ANFCD_ABT_VLR_PED: the two order flags
    text(20, 10), text(55, 98), text(4, 99), text(20, 100)};
static_assert(std::size(kColumns) == 91);

constexpr std::size_t kPackingList = 42, kOrderQuantity = 86, kOrderValue = 87;

}  // namespace

class LKPR0014
    : public Reader<LKPR0014,
                    18, 1, 10, 2, 1, 10, 8, 1, 5, 20, 10, 2, 3, 16, 2, 4, 4, 1, 2, 2, 2, 2,
                    1, 10, 3, 15, 1, 1, 1, 1, 1, 2, 12, 4, 12, 15, 15, 8, 4, 4, 4, 4, 4, 4,
                    4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 1, 11, 11, 17, 12, 1, 7, 12, 12, 12, 12,
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 1, 1, 55, 4, 20, 1, 1,
                    1, 1, 1, 1, 1, 4> {
public:
    void load(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFLN_PEDIDO,ANFLN_LINHA_PED,ANFLN_ENTRE_PED,ANFLN_PRODUTO,ANFLN_REVISAO,"
               "ANFLN_UNID_MEDIDA,ANFLN_COD_FISCAL,ANFLN_COD_ORIG,ANFLN_COD_TRIB,ANFLN_CST_IPI,"
               "ANFLN_CST_PIS,ANFLN_CST_COFINS,ANFLN_CST_ISS,ANFLN_CSOSN,ANFLN_NBMSH,ANFLN_DET_ESP,"
               "ANFLN_IND_APUR,ANFLN_IND_TOT,ANFLN_MOD_BCICMS,ANFLN_MOD_BCST,ANFLN_DESTINO,"
               "ANFLN_COMISSAO,ANFLN_APLICACAO,ANFLN_AFM,ANFLN_DATA_COTA,ANFLN_PERC_IPI,"
               "ANFLN_PERC_ICMS,ANFLN_PERC_FCP,ANFLN_PERC_DIF,ANFLN_PERC_ISS,ANFLN_PERC_DSPFIN,"
               "ANFLN_PERC_MVAST,ANFLN_PERC_SUBST,ANFLN_PERC_PIS,ANFLN_PERC_PISST,ANFLN_PERC_COFINS,"
               "ANFLN_PERC_COFST,ANFLN_PERC_IRRF,ANFLN_PERC_CREDSN,ANFLN_RED_BCICMS,ANFLN_RED_BCST,"
               "ANFLN_USA_ROMANEI,ANFLN_QTD_IMP,ANFLN_QTD_ENTR,ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,"
               "ANFLN_TIPO_LINHA,ANFLN_BASE_IPI,ANFLN_BASE_ICMS,ANFLN_BASE_DIF,ANFLN_BASE_ISS,"
               "ANFLN_BASE_DSPFIN,ANFLN_BASE_SUBST,ANFLN_BASE_PIS,ANFLN_BASE_PISST,ANFLN_BASE_COFINS,"
               "ANFLN_BASE_COFST,ANFLN_BASE_II,ANFLN_BASE_IRRF,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,"
               "ANFLN_VALOR_DIF,ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,"
               "ANFLN_VALOR_DSPFIN,ANFLN_VALOR_SUBST,ANFLN_VALOR_PIS,ANFLN_VALOR_PISST,"
               "ANFLN_VALOR_COFINS,ANFLN_VALOR_COFST,ANFLN_VALOR_CREDSN,ANFLN_VALOR_DSPADU,"
               "ANFLN_VALOR_II,ANFLN_VALOR_IOF,ANFLN_VALOR_IRRF,ANFLN_VALOR_PISRF,ANFLN_VALOR_COFRF,"
               "ANFLN_VALOR_ISSRF,ANFLN_VALOR_LINHA,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,"
               "ANFCD_FLAG_NOTA,ANFCD_ABT_QTD_PED,ANFCD_ABT_VLR_PED,AEMPR_NOME_ABREV,AITCD_DESCRICAO,"
               "AITCD_UNID_MEDIDA,ATPVE_ABREVIADA FROM VNDANFLN,VNDANFCD,SUPAEMPR,ENGAITCD,GRLATPVE "
               "WHERE ";
        invoice_lines(r, sql) << " AND ANFLN_LINHA_NOTA = ";
        digits_key(sql, r.p(4).str())
            << " AND ANFCD_EMPRESA = ANFLN_EMPRESA AND ANFCD_UNIDADE = ANFLN_UNIDADE"
               " AND ANFCD_TIPO_NOTA = ANFLN_TIPO_NOTA AND ANFCD_NUM_NOTA = ANFLN_NUM_NOTA"
               " AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE"
               " AND AITCD_COD_ITEM = ANFLN_PRODUTO AND ATPVE_CODIGO = ANFLN_DESTINO";

        Row row(kColumns);
        if (!r.read_one(sql, row)) return r.set_result(messages::kInvoiceLineNotFound);
        r.deliver(row);
        r.p(55).data[0] = flag_digit(row(kPackingList), 'S');

        const Decimal rate = value_of(r.p(34).bytes(), 2);
        if (!rate.is_zero()) {
            auto amount = [&](std::size_t n) { return value_of(r.p(n).bytes(), 2); };
            const Decimal line_value = amount(95);
            const CommissionTaxes taxes{amount(74), amount(75), amount(82),
                                        amount(77), amount(83), amount(85)};
            const ArgView flags[] = {r.p(101), r.p(102), r.p(103), r.p(104),
                                     r.p(105), r.p(106), r.p(107)};
            const Decimal base = commission_base(line_value, taxes, {flags, amount(108)});
            const Decimal value = commission_value(base, rate);
            put_checked(r.p(33).bytes(), 2, base);
            put_checked(r.p(35).bytes(), 2, value);
        }

        const bool other_line = pgms::other_line(std::string_view(r.p(60).data, 1));
        r.p(96).data[0] = other_line ? '1' : flag_digit(row(kOrderQuantity), 'S');
        r.p(97).data[0] = other_line ? '1' : flag_digit(row(kOrderValue), 'S');
        decode(r.p(6), r.p(5).data[0], kInvoiceFlag);
        decode(r.p(61), r.p(60).data[0], kLineType);
        decode(r.p(24), r.p(23).data[0], kIssSituation);
    }

    static constexpr Operation<LKPR0014> operations[] = {{"CARREGA-DADOS", &LKPR0014::load}};
};

ERP_REGISTER_PROGRAM(LKPR0014, routines::LKPR0014);

}  // namespace lkpr0014_local
}  // namespace erp::lkp
