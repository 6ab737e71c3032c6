// SLSV0005, the reader of the invoice header screen, operation "NUMERO-NFF"
// (88 arguments): (1) operation text 18; (2) invoice type text 1;
// (3) invoice number digits 10; (4)-(78) the header as the screen shows it
// (out); (79) number-optional flag; (80) user id text 15; (81) caller's
// program id text 8; (82) screen mode text 1 (in and out); (83) RESULT-CODE;
// then company, unit, database type and the two handles.
// The header is read from VNDANFCD with its customer (SUPAEMPR), its
// operation type (GRLANATO), freight terms (GRLACFRE) and payment terms
// (GRLACPAG). Not found: mode "I", "00000", the outputs as they came.
// Found: mode "A" and the outputs filled from the row (every value the
// header save writes comes back from the column it was written to); then a
// header whose electronic-invoice status forbids work on it is refused with
// its message (the values stay shown, no lock), and any other is locked
// ("VNDANFCD", type and number) for the user and the caller, the lock's
// answer in RESULT-CODE. A database failure answers 1599 with nothing
// changed. Another operation changes nothing and answers "00000".
#include <array>
#include <cstring>
#include <string>

#include "messages/read_failed.hpp"
#include "pgms/SLS/SLSV0008.hpp"
#include "pgms/common/numeric_text.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/SLS/SLSV0005.hpp"
#include "runtime/db/sql.hpp"

namespace erp::sls {
namespace slsv0005_local {

using routine_kit::trimmed;
using routine_kit::put;
using routine_kit::set_result;
using routine_kit::context;
using routine_kit::read_row;
using routine_kit::Read;
using routine_kit::numeric_text_to_display;

namespace {

// Arguments by number (from 1).
enum Arg : std::size_t {
    kOperation = 1, kType, kNumber, kCustomerType, kCustomerCode, kIdKind, kCnpj, kCpf, kShortName, kStateReg,
    kStatus, kStreet, kHouse, kComplement, kDistrict, kPostal, kCity, kCountry, kDocType, kSeries, kSubseries,
    kSuframa, kTaxOffice, kState, kDate1, kNature, kNatureText, kOpType, kOpTypeText, kFlag1, kFlag2, kFlag3,
    kFlag4, kFlag5, kDeductsQty, kDeductsValue, kFlag8, kCode2, kDirection, kDate2, kDate3, kFreight,
    kFreightText, kPayment, kPaymentText, kTransport, kCarrier, kRedispatch, kLocation, kPlate, kVehicleState,
    kRemark, kDelivery, kBilling, kPickup, kSufPercent, kIrrfPercent, kInvoiceFlag, kHFlag1, kHFlag2, kHFlag3,
    kHNumber1, kCount1, kCount2, kCount3, kOrderQty, kOrderValue, kHNumber2, kHFlag4, kHFlag5, kAmount1,
    kRepresentative = kAmount1 + 7, kNumberOptional, kUser, kCaller, kMode, kResult, kCompany, kUnit,
    kDatabaseType, kEnv, kConn
};
static_assert(kRepresentative == 78 && kConn == 88);

// YYYYMMDD as DDMMYYYY.
std::string day_first(std::string_view ymd) {
    if (ymd.size() < 8) return std::string(8, '0');
    return std::string(ymd.substr(6, 2)) + std::string(ymd.substr(4, 2)) + std::string(ymd.substr(0, 4));
}

class SLSV0005 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        static const std::array<std::size_t, 88> widths = [] {
            std::array<std::size_t, 88> w{};
            const std::size_t list[] = {
                18, 1, 10, 1, 5, 1, 15, 11, 20, 15, 2, 40, 5, 10, 30, 8, 30, 2, 3, 3, 3, 15, 15, 2, 8, 8, 55,
                3, 55, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 8, 8, 2, 20, 2, 20, 2, 5, 5, 10, 8, 2, 45, 2, 2, 2, 4, 4,
                1, 1, 1, 1, 10, 2, 2, 2, 1, 1, 10, 1, 1, 12, 12, 12, 12, 12, 12, 12, 5, 1, 15, 8, 1, 5, 2, 8,
                15, 4, 4};
            static_assert(std::size(list) == 88);
            std::copy(std::begin(list), std::end(list), w.begin());
            return w;
        }();
        return widths;
    }

    int run(Args args) override {
        auto a = [&args](std::size_t n) -> const ArgView& { return args[n - 1]; };
        set_result(a(kResult), 0);
        if (!text_equal(a(kOperation).str(), "NUMERO-NFF")) return 0;
        const db::DbContext ctx = context(a(kDatabaseType), a(kEnv), a(kConn));

        // The row into buffers first: a miss or a failure leaves the outputs.
        Text<1> customer_type, id_kind, status_nfe, flag, rscd, ctb, imps, tpemi, deducts_qty, deducts_value;
        Num<5> customer_code, carrier, redispatch, representative;
        Num<15> cnpj;
        Num<11> cpf;
        Text<20> short_name, freight_text, payment_text;
        Text<15> state_reg, suframa, tax_office;
        Text<2> status, country, state, freight, payment, transport, delivery, billing, pickup, code2, lines,
            services, observations;
        Text<40> street;
        Text<5> house;
        Text<10> complement, location, nrm, control;
        Text<30> district, city;
        Text<8> postal, issue, entry, exit, nature;
        Text<3> doc_type, series, subseries, op_type, code_aux;
        Text<55> op_text, remark_all;
        Text<11> rules;
        Text<1> direction;
        Text<24> suf_percent, irrf_percent;
        std::array<Text<24>, 7> amounts;
        db::SqlBuilder sql;
        sql << "SELECT ANFCD_TIPO_EMPR, ANFCD_CLIENTE, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_CPF, AEMPR_NOME_ABREV, "
               "AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, "
               "AEMPR_CEP, AEMPR_CIDADE, AEMPR_PAIS, ANFCD_TIPO_NF, ANFCD_SERIE_NF, ANFCD_SUB_SERIE, "
               "ANFCD_SUFRAMA, ANFCD_INSC_FAZENDA, ANFCD_UF, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, "
               "ANFCD_TIPO_OPER, ANATO_DESCRICAO, ANATO_REGRAS, ANATO_TEXTO, ANATO_TIPO, ANFCD_DATA_CAD, "
               "ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ACFRE_DESCRICAO, ANFCD_COND_PGTO, ACPAG_DESC_ABREV, "
               "ANFCD_VIA_TRNS, ANFCD_TRANSP, ANFCD_REDESPACHO, ANFCD_LOCALIZACAO, ANFCD_OBS_TRNS, "
               "ANFCD_END_ENTR, ANFCD_END_COBR, ANFCD_END_RETI, ANFCD_PERC_SUF, ANFCD_PERC_IRRF, "
               "ANFCD_FLAG_NOTA, ANFCD_FLAG_RSCD, ANFCD_FLAG_CTB, ANFCD_FLAG_IMPS, ANFCD_NUM_NRM, "
               "ANFCD_NRO_LINHAS, ANFCD_NRO_SERVIC, ANFCD_NRO_OBSERV, ANFCD_ABT_QTD_PED, ANFCD_ABT_VLR_PED, "
               "ANFCD_CONTROLE, ANFCD_TPEMI_NFE, ANFCD_STS_NFE, ANFCD_BASE_SUF, ANFCD_BASE_IRRF, "
               "ANFCD_VALOR_SUF, ANFCD_VALOR_IRRF, ANFCD_VALOR_PISRF, ANFCD_VALOR_COFRF, ANFCD_VALOR_ISSRF, "
               "ANFCD_REPRE, ANATO_COD_AUX "
               "FROM VNDANFCD "
               "LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE "
               "LEFT OUTER JOIN GRLANATO ON ANATO_EMPRESA = ANFCD_EMPRESA AND ANATO_UNIDADE = ANFCD_UNIDADE "
               "AND ANATO_CODIGO = ANFCD_TIPO_OPER "
               "LEFT OUTER JOIN GRLACFRE ON ACFRE_CODIGO = ANFCD_FRETE "
               "LEFT OUTER JOIN GRLACPAG ON ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE "
               "AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO "
               "WHERE ANFCD_EMPRESA = ";
        sql.text(a(kCompany).str()) << " AND ANFCD_UNIDADE = ";
        sql.text(a(kUnit).str()) << " AND ANFCD_TIPO_NOTA = ";
        sql.text(a(kType).str()) << " AND ANFCD_NUM_NOTA = ";
        if (a(kNumber).str().find_first_not_of("0123456789") != std::string_view::npos) {
            set_result(a(kResult), messages::kReadFailed);
            return 0;
        }
        sql.digits(a(kNumber).str());
        const Read r = read_row(
            ctx, sql.str(),
            {db::text(customer_type), db::digits(customer_code), db::text(id_kind), db::digits(cnpj),
             db::digits(cpf), db::text(short_name), db::text(state_reg), db::text(status), db::text(street),
             db::digits(house), db::text(complement), db::text(district), db::digits(postal), db::text(city),
             db::text(country), db::text(doc_type), db::text(series), db::text(subseries), db::text(suframa),
             db::text(tax_office), db::text(state), db::digits(issue), db::text(nature), db::text(op_type),
             db::text(op_text), db::text(rules), db::text(code2), db::text(direction), db::digits(entry),
             db::digits(exit), db::text(freight), db::text(freight_text), db::text(payment),
             db::text(payment_text), db::text(transport), db::digits(carrier), db::digits(redispatch),
             db::text(location), db::text(remark_all), db::text(delivery), db::text(billing), db::text(pickup),
             db::text(suf_percent), db::text(irrf_percent), db::text(flag), db::text(rscd), db::text(ctb),
             db::text(imps), db::digits(nrm), db::digits(lines), db::digits(services), db::digits(observations),
             db::text(deducts_qty), db::text(deducts_value), db::digits(control), db::text(tpemi),
             db::text(status_nfe), db::text(amounts[0]), db::text(amounts[1]), db::text(amounts[2]),
             db::text(amounts[3]), db::text(amounts[4]), db::text(amounts[5]), db::text(amounts[6]),
             db::digits(representative), db::text(code_aux)});
        if (r == Read::Failed) {
            set_result(a(kResult), messages::kReadFailed);
            return 0;
        }
        if (r == Read::None) {
            put(a(kMode), "I");
            return 0;
        }
        put(a(kMode), "A");
        put(a(kCustomerType), customer_type.view());
        put(a(kCustomerCode), customer_code.view());
        put(a(kIdKind), id_kind.view());
        put(a(kCnpj), cnpj.view());
        put(a(kCpf), cpf.view());
        put(a(kShortName), short_name.view());
        put(a(kStateReg), state_reg.view());
        put(a(kStatus), status.view());
        put(a(kStreet), street.view());
        put(a(kHouse), house.view());
        put(a(kComplement), complement.view());
        put(a(kDistrict), district.view());
        put(a(kPostal), postal.view());
        put(a(kCity), city.view());
        put(a(kCountry), country.view());
        put(a(kDocType), doc_type.view());
        put(a(kSeries), series.view());
        put(a(kSubseries), subseries.view());
        put(a(kSuframa), suframa.view());
        put(a(kTaxOffice), tax_office.view());
        put(a(kState), state.view());
        put(a(kDate1), day_first(issue.view()));
        put(a(kNature), nature.view());
        put(a(kOpType), op_type.view());
        put(a(kOpTypeText), op_text.view());
        const std::string_view rule = rules.view();
        for (std::size_t i = 0; i < 5; ++i) put(a(kFlag1 + i), rule.substr(i, 1));
        put(a(kFlag8), rule.substr(5, 1));
        put(a(kDeductsQty), rule.substr(8, 1));
        put(a(kDeductsValue), rule.substr(9, 1));
        put(a(kCode2), code2.view());
        put(a(kDirection), direction.view());
        put(a(kDate2), day_first(entry.view()));
        put(a(kDate3), day_first(exit.view()));
        put(a(kFreight), freight.view());
        put(a(kFreightText), freight_text.view());
        put(a(kPayment), payment.view());
        put(a(kPaymentText), payment_text.view());
        put(a(kTransport), transport.view());
        put(a(kCarrier), carrier.view());
        put(a(kRedispatch), redispatch.view());
        put(a(kLocation), location.view());
        const std::string_view remark = remark_all.view();
        put(a(kPlate), remark.substr(0, 8));
        put(a(kVehicleState), remark.substr(8, 2));
        put(a(kRemark), remark.substr(10, 45));
        put(a(kDelivery), delivery.view());
        put(a(kBilling), billing.view());
        put(a(kPickup), pickup.view());
        numeric_text_to_display(suf_percent.trimmed(), a(kSufPercent).bytes(), 2, 2);
        numeric_text_to_display(irrf_percent.trimmed(), a(kIrrfPercent).bytes(), 2, 2);
        put(a(kInvoiceFlag), flag.view());
        put(a(kHFlag1), rscd.view());
        put(a(kHFlag2), ctb.view());
        put(a(kHFlag3), imps.view());
        put(a(kHNumber1), nrm.view());
        put(a(kCount1), lines.view());
        put(a(kCount2), services.view());
        put(a(kCount3), observations.view());
        put(a(kOrderQty), deducts_qty.view());
        put(a(kOrderValue), deducts_value.view());
        put(a(kHNumber2), control.view());
        put(a(kHFlag4), tpemi.view());
        put(a(kHFlag5), status_nfe.view());
        for (std::size_t i = 0; i < 7; ++i)
            numeric_text_to_display(amounts[i].trimmed(), a(kAmount1 + i).bytes(), 10, 2);
        put(a(kRepresentative), representative.view());

        if (const int refusal = sls::invoice_refusal(status_nfe.view()[0], ' ')) {
            set_result(a(kResult), refusal);
            return 0;
        }
        Text<1> op("1"), mode("M");
        Text<8> table("VNDANFCD");
        Text<80> key(std::string(a(kType).str()) + std::string(a(kNumber).str()));
        call(routines::CHK00250, op, mode, a(kUser), a(kCaller), table, key, a(kResult), a(kCompany),
             a(kUnit), a(kDatabaseType), a(kEnv), a(kConn));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(SLSV0005, routines::SLSV0005);

}  // namespace
}  // namespace slsv0005_local
}  // namespace erp::sls
