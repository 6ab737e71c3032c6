// CHK00156 purchase history of an item in the caller's company and unit:
// the last purchase ("1"), the latest non-zero price since a date from an
// active supplier that meets the item's quality requirements ("2"), the
// purchase unit and conversion factor of the latest order line ("3"), the
// places, transport terms and carrier of a supplier's latest order of the
// item ("4"), and the first open installment with one supplier or every
// supplier of the same company tax number root ("5").
//
// RESULT-CODE is written only when a code finds nothing; its callers pass
// "00000". Any other code runs nothing and changes nothing.
//
// The price of an order line is the sum of its unit value and two signed
// adjustments, each cut to two decimals, stored without its sign.
#include "pgms/CHK/CHK00156.hpp"

#include "messages/0300.hpp"
#include "messages/0800.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "routines/CHK/CHK00156.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1 (27, 28, 29, 34 and 36 are neither read nor
// written).
enum : std::size_t {
    kItem = 2, kSupplierType, kSupplier, kCnpj, kCpf, kTaxIdKind, kOrderType, kOrder, kDelivery,
    kBilling, kCollection, kTransport, kCarrier, kDili, kPaymentTerm, kIssueDate, kLine,
    kApplication, kPurchaseUnit, kFactor, kCurrency, kPrice, kDate, kSince, kInstallment,
    kTermText = 30, kSupplierName, kSupplierStatus, kAnySupplier, kAuthorizedOnly = 35
};

// "S": the item's order lines of any supplier, not only the one given.
bool any_supplier(Reading& r) { return r.p(kAnySupplier).str() == "S"; }
// "S": only orders already authorised.
bool authorised_only(Reading& r) { return r.p(kAuthorizedOnly).str() == "S"; }
bool purchase_unit_given(Reading& r) { return r.p(kPurchaseUnit).str() != "    "; }
// A supplier that is a person ("F"), or one without a CNPJ, is read by its
// code alone.
bool read_by_code(Reading& r) {
    return r.p(kTaxIdKind).str() == "F" || r.p(kCnpj).str() == "000000000000000";
}


// The three value columns of a line, at `first` in the row, as the price.
Decimal line_price(Reading& r, const Row& row, std::size_t first) {
    Decimal price;
    for (std::size_t n = first; n < first + 3; ++n) price += r.number(row(n)).truncated(2);
    return price.abs();
}

// AOCIT_EMPRESA = '..' AND AOCIT_UNIDADE = '..' AND AOCIT_ITEM = '{item}'
db::SqlBuilder& item_lines(Reading& r, db::SqlBuilder& sql) {
    sql << "AOCIT_EMPRESA = ";
    sql.text(r.company().str()) << " AND AOCIT_UNIDADE = ";
    sql.text(r.unit().str()) << " AND AOCIT_ITEM = ";
    return sql.text(r.p(kItem).str());
}

class CHK00156 : public Routine<CHK00156, 16, 1, 5, 15, 11, 1, 1, 10, 2, 2, 2, 3, 5, 2, 2, 8, 2,
                                15, 4, 15, 5, 12, 8, 8, 2, 8, 14, 11, 20, 20, 2, 1, 5, 1, 1> {
public:
    static constexpr ResultAtEntry result_at_entry = ResultAtEntry::as_passed;

private:
    void last_purchase(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AOCIT_DATA_BASE,AOCIT_VALOR_UNI,AOCIT_VALOR_1,AOCIT_VALOR_2,AOCIT_MOEDA,"
               "AOCPC_DATA_CAD,MAX(AOCPC_DATA_CONT),AOCCD_TIPO_OC,AOCCD_OC,AOCCD_DATA_EMISSAO,"
               "AOCCD_TIPO_FORN,AOCCD_FORN,AOCCD_PRAZO_PAG,AEMPR_NOME_ABREV,AEMPR_STATUS,"
               "APZPG_DESC_ABREV FROM SUPAOCIT,SUPAOCPC,SUPAOCCD,SUPAEMPR,GRLAPZPG WHERE ";
        item_lines(r, sql)
            << " AND AOCPC_EMPRESA = AOCIT_EMPRESA AND AOCPC_UNIDADE = AOCIT_UNIDADE AND "
               "AOCPC_TIPO_OC = AOCIT_TIPO_OC AND AOCPC_OC = AOCIT_OC AND AOCPC_LINHA_OC = "
               "AOCIT_LINHA_OC AND AOCCD_EMPRESA = AOCPC_EMPRESA AND AOCCD_UNIDADE = "
               "AOCPC_UNIDADE AND AOCCD_TIPO_OC = AOCPC_TIPO_OC AND AOCCD_OC = AOCPC_OC AND "
               "AEMPR_TIPO = AOCCD_TIPO_FORN AND AEMPR_CODIGO = AOCCD_FORN AND APZPG_PRAZO_PAG = "
               "AOCCD_PRAZO_PAG GROUP BY AOCIT_DATA_BASE,AOCIT_VALOR_UNI,AOCIT_VALOR_1,"
               "AOCIT_VALOR_2,AOCIT_MOEDA,AOCPC_DATA_CAD,AOCCD_TIPO_OC,AOCCD_OC,"
               "AOCCD_DATA_EMISSAO,AOCCD_TIPO_FORN,AOCCD_FORN,AOCCD_PRAZO_PAG,AEMPR_NOME_ABREV,"
               "AEMPR_STATUS,APZPG_DESC_ABREV ORDER BY 6 DESC, 10 DESC,9 DESC";
        Row row{date(),
                number(kConverterInput), number(kConverterInput), number(kConverterInput),
                text(5, kCurrency),  date(),              date(kDate),
                text(1, kOrderType), code(10, kOrder),    date(kIssueDate),
                text(1, kSupplierType), code(5, kSupplier), text(2, kPaymentTerm),
                text(20, kSupplierName), text(2, kSupplierStatus), text(20, kTermText)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNoLastPurchaseOfItem);
        const Decimal price = line_price(r, row, 2);
        r.deliver(row);
        put_checked(r.p(kPrice).bytes(), 2, price);
    }

    void qualified_supplier_price(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AOCIT_DATA_BASE,AOCIT_VALOR_UNI,AOCIT_VALOR_1,AOCIT_VALOR_2,AOCIT_MOEDA,"
               "AOCCD_TIPO_FORN,AOCCD_FORN,AOCCD_PRAZO_PAG,AEMPR_NOME_ABREV,AEMPR_DILI,"
               "AEMPR_STATUS,APZPG_DESC_ABREV FROM SUPAOCIT,SUPAOCCD,SUPAEMPR,GRLASTEM,GRLAPZPG "
               "WHERE ";
        item_lines(r, sql) << " AND AOCIT_DATA_BASE >= ";
        sql.date_dmy(r.p(kSince).str())
            << " AND AOCCD_EMPRESA = AOCIT_EMPRESA AND AOCCD_UNIDADE = AOCIT_UNIDADE AND "
               "AOCCD_TIPO_OC = AOCIT_TIPO_OC AND AOCCD_OC = AOCIT_OC AND AEMPR_TIPO = "
               "AOCCD_TIPO_FORN AND AEMPR_CODIGO = AOCCD_FORN AND ASTEM_CODIGO = AEMPR_STATUS AND "
               "ASTEM_INATIVO = 'N' AND APZPG_PRAZO_PAG = AOCCD_PRAZO_PAG AND NOT EXISTS (SELECT * "
               "FROM ENGAITRQ,GRLAREQG WHERE AITRQ_COD_ITEM = ";
        sql.text(r.p(kItem).str())
            << " AND AREQG_REQ_QUAL = AITRQ_REQUISITOS AND AREQG_QUAL_FORN = 'S' AND NOT EXISTS "
               "(SELECT * FROM SUPAEMRQ WHERE EMPRESA = SUPAOCCD.AOCCD_EMPRESA AND UNIDADE = "
               "SUPAOCCD.AOCCD_UNIDADE AND TIPO_EMPRESA = SUPAOCCD.AOCCD_TIPO_FORN AND "
               "COD_EMPRESA = SUPAOCCD.AOCCD_FORN AND REQ_QUALIDADE = GRLAREQG.AREQG_REQ_QUAL)) "
               "ORDER BY AOCIT_DATA_BASE DESC";
        Row row{date(kDate),
                number(kConverterInput), number(kConverterInput), number(kConverterInput),
                text(5, kCurrency),  text(1, kSupplierType), code(5, kSupplier),
                text(2, kPaymentTerm), text(20, kSupplierName), text(2, kDili),
                text(2, kSupplierStatus), text(20, kTermText)};
        bool found = false;
        r.read_each(sql, row, [&] {
            const Decimal price = line_price(r, row, 2);
            if (price.truncated(2).is_zero()) return true;  // a line without a price
            found = true;
            r.deliver(row);
            put_checked(r.p(kPrice).bytes(), 2, price);
            return false;
        });
        if (!found) r.set_result(messages::kNoLastPurchaseOfItem);
    }

    void purchase_unit(Reading& r) {
        auto sql = Reading::statement();
        if (any_supplier(r)) {
            sql << "SELECT AOCIT_UM_COMPRA,AOCIT_DATA_BASE,AOCIT_FCNV_EST_CMP FROM SUPAOCIT WHERE ";
            item_lines(r, sql) << " ";
        } else {
            sql << "SELECT AOCIT_UM_COMPRA,AOCIT_DATA_BASE,AOCIT_FCNV_EST_CMP FROM "
                   "SUPAOCCD,SUPAOCIT WHERE AOCCD_EMPRESA = ";
            sql.text(r.company().str()) << " AND AOCCD_UNIDADE = ";
            sql.text(r.unit().str()) << " AND AOCCD_TIPO_FORN = ";
            sql.text(r.p(kSupplierType).str()) << " AND AOCCD_FORN = ";
            digits_key(sql, r.p(kSupplier).str())
                << " AND AOCIT_EMPRESA = AOCCD_EMPRESA AND AOCIT_UNIDADE = AOCCD_UNIDADE AND "
                   "AOCIT_TIPO_OC = AOCCD_TIPO_OC AND AOCIT_OC = AOCCD_OC AND AOCIT_ITEM = ";
            sql.text(r.p(kItem).str()) << " ";
        }
        if (purchase_unit_given(r)) {
            sql << "AND AOCIT_UM_COMPRA = ";
            sql.text(r.p(kPurchaseUnit).str()) << " ";
        }
        sql << "ORDER BY AOCIT_DATA_BASE DESC";
        Row row{text(4, kPurchaseUnit), date(), number(kConverterInput, kFactor, 7)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNoProductionOrdersToAdd);
        r.deliver(row);
    }

    void last_supplier_order(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AOCCD_TIPO_OC,AOCCD_LOCAL_ENTR,AOCCD_LOCAL_FATUR,AOCCD_LOCAL_COBR,"
               "AOCCD_COND_TRANSP,AOCCD_TRANS FROM SUPAOCIT,SUPAOCCD WHERE ";
        item_lines(r, sql) << " AND AOCCD_EMPRESA = AOCIT_EMPRESA AND AOCCD_UNIDADE = "
                              "AOCIT_UNIDADE AND AOCCD_TIPO_OC = AOCIT_TIPO_OC AND AOCCD_OC = "
                              "AOCIT_OC AND AOCCD_TIPO_FORN = ";
        sql.text(r.p(kSupplierType).str()) << " AND AOCCD_FORN = ";
        digits_key(sql, r.p(kSupplier).str()) << " ORDER BY AOCCD_DATA_EMISSAO DESC";
        Row row{text(1, kOrderType), text(2, kDelivery),  text(2, kBilling),
                text(2, kCollection), text(3, kTransport), code(5, kCarrier)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNoPurchasesForItemAndSupplier);
        r.deliver(row);
    }

    void first_open_installment(Reading& r) {
        const auto sql = open_installment_statement(r);
        Row row{code(2, kLine),
                text(15),
                number(kConverterInput, kFactor, 7),
                number(kConverterInput),
                number(kConverterInput),
                number(kConverterInput),
                text(5),
                code(2, kInstallment),
                date(),
                date(),
                date(),
                number(kConverterInput),
                number(kConverterInput),
                number(kConverterInput),
                text(1, kOrderType),
                code(10, kOrder),
                number(kConverterInput)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kNoOpenOrdersForCompany);
        r.deliver(row);
    }

public:
    static constexpr Function<CHK00156> functions[] = {
        {'1', &CHK00156::last_purchase},  {'2', &CHK00156::qualified_supplier_price},
        {'3', &CHK00156::purchase_unit},  {'4', &CHK00156::last_supplier_order},
        {'5', &CHK00156::first_open_installment}};
};

ERP_REGISTER_PROGRAM(CHK00156, routines::CHK00156);

}  // namespace

db::SqlBuilder open_installment_statement(Reading& r) {
    const bool left_join = db::uses_left_outer_join(r.database_type().str());
    auto sql = Reading::statement();
    sql << "SELECT AOCIT_LINHA_OC,AOCIT_APLICACAO,AOCIT_FCNV_EST_CMP,AOCIT_VALOR_UNI,"
           "AOCIT_VALOR_1,AOCIT_VALOR_2,AOCIT_MOEDA,AOCPC_PARCELA,AOCPC_DATA_NEC,AOCPC_DATA_PREV,"
           "AOCPC_DATA_CONT,AOCPC_QNT_ENC,AOCPC_QNT_REC,AOCPC_QNT_ACEITA,AOCCD_TIPO_OC,AOCCD_OC,"
           "APEST_PERC_ACT_REC FROM SUPAEMPR,SUPAOCCD,";
    if (left_join)
        sql << "SUPAOCIT LEFT OUTER JOIN ADMAPEST ON APEST_EMPRESA = AOCIT_EMPRESA AND "
               "APEST_UNIDADE = AOCIT_UNIDADE AND APEST_COD_ITEM = AOCIT_ITEM,SUPAOCPC ";
    else
        sql << "SUPAOCIT,SUPAOCPC,ADMAPEST ";
    sql << "WHERE AEMPR_TIPO = ";
    sql.text(r.p(kSupplierType).str()) << " AND ";

    // The supplier: its code, or every company whose tax number shares the
    // root (the first nine digits: a zero and the eight-digit root).
    const std::string_view cnpj = r.p(kCnpj).str();
    if (read_by_code(r)) {
        sql << "AEMPR_CODIGO = ";
        digits_key(sql, r.p(kSupplier).str()) << " AND ";
    } else {
        const std::string root(pgms::stored_cnpj_root(cnpj));
        sql << "AEMPR_CGC >= ";
        digits_key(sql, root + "000000") << " AND AEMPR_CGC <= ";
        digits_key(sql, root + "999999") << " AND ";
    }
    sql << "AOCCD_EMPRESA = ";
    sql.text(r.company().str()) << " AND AOCCD_UNIDADE = ";
    sql.text(r.unit().str()) << " AND AOCCD_TIPO_FORN = AEMPR_TIPO AND AOCCD_FORN = AEMPR_CODIGO "
                                "AND AOCCD_DATA_FECHA = '00000000' AND ";
    if (authorised_only(r)) sql << "AOCCD_DATA_AUTO <> '00000000' AND       ";
    sql << "AOCIT_EMPRESA = AOCCD_EMPRESA AND AOCIT_UNIDADE = AOCCD_UNIDADE AND AOCIT_TIPO_OC = "
           "AOCCD_TIPO_OC AND AOCIT_OC = AOCCD_OC AND AOCIT_ITEM = ";
    sql.text(r.p(kItem).str()) << " AND ";
    if (r.p(kApplication).str() != std::string_view("               ")) {
        sql << "AOCIT_APLICACAO = ";
        sql.text(r.p(kApplication).str()) << " AND ";
    }
    if (!left_join)
        sql << "APEST_EMPRESA (+) = AOCIT_EMPRESA AND APEST_UNIDADE (+) = AOCIT_UNIDADE AND "
               "APEST_COD_ITEM (+) = AOCIT_ITEM AND ";
    sql << "AOCPC_EMPRESA = AOCIT_EMPRESA AND AOCPC_UNIDADE = AOCIT_UNIDADE AND AOCPC_TIPO_OC = "
           "AOCIT_TIPO_OC AND AOCPC_OC = AOCIT_OC AND AOCPC_LINHA_OC = AOCIT_LINHA_OC AND "
           "AOCPC_QNT_ENC <> AOCPC_QNT_REC AND AOCPC_DATA_FECH = '00000000' ORDER BY "
           "AOCPC_DATA_NEC,AOCPC_TIPO_OC,AOCPC_OC,AOCPC_LINHA_OC,AOCPC_PARCELA";
    return sql;
}

}  // namespace erp::chk
