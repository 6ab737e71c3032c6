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
#include "pgms/SLS/transport_note.hpp"
#include "pgms/common/numeric_text.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/SLS/SLSV0005.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/date.hpp"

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

// The header row as read, before any of it reaches the arguments: a miss
// or a failure leaves the outputs as they came.
// The operation type's rules (ANATO_REGRAS), one flag a character.
struct OperationRules {
    Text<1> flags[5];          // 1-5, handed back as flags 1 to 5
    Text<1> flag_8;            // 6, handed back as flag 8
    Text<2> unused_7;          // 7-8
    Text<1> deducts_quantity;  // 9
    Text<1> deducts_value;     // 10
    Text<1> unused_11;         // 11
};
static_assert(sizeof(OperationRules) == 11 && offsetof(OperationRules, deducts_quantity) == 8);

struct HeaderRow {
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
};

// The header's statement up to the company's value: the header with its
// customer, operation type, freight and payment terms.
db::SqlBuilder header_statement() {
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
    return sql;
}

Read read_header(const db::DbContext& ctx, const std::string& sql, HeaderRow& h) {
    return read_row(
        ctx, sql,
        {db::text(h.customer_type), db::digits(h.customer_code), db::text(h.id_kind), db::digits(h.cnpj),
         db::digits(h.cpf), db::text(h.short_name), db::text(h.state_reg), db::text(h.status), db::text(h.street),
         db::digits(h.house), db::text(h.complement), db::text(h.district), db::digits(h.postal), db::text(h.city),
         db::text(h.country), db::text(h.doc_type), db::text(h.series), db::text(h.subseries), db::text(h.suframa),
         db::text(h.tax_office), db::text(h.state), db::digits(h.issue), db::text(h.nature), db::text(h.op_type),
         db::text(h.op_text), db::text(h.rules), db::text(h.code2), db::text(h.direction), db::digits(h.entry),
         db::digits(h.exit), db::text(h.freight), db::text(h.freight_text), db::text(h.payment),
         db::text(h.payment_text), db::text(h.transport), db::digits(h.carrier), db::digits(h.redispatch),
         db::text(h.location), db::text(h.remark_all), db::text(h.delivery), db::text(h.billing), db::text(h.pickup),
         db::text(h.suf_percent), db::text(h.irrf_percent), db::text(h.flag), db::text(h.rscd), db::text(h.ctb),
         db::text(h.imps), db::digits(h.nrm), db::digits(h.lines), db::digits(h.services), db::digits(h.observations),
         db::text(h.deducts_qty), db::text(h.deducts_value), db::digits(h.control), db::text(h.tpemi),
         db::text(h.status_nfe), db::text(h.amounts[0]), db::text(h.amounts[1]), db::text(h.amounts[2]),
         db::text(h.amounts[3]), db::text(h.amounts[4]), db::text(h.amounts[5]), db::text(h.amounts[6]),
         db::digits(h.representative), db::text(h.code_aux)});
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

        HeaderRow h;
        db::SqlBuilder sql = header_statement();
        sql.text(a(kCompany).str()) << " AND ANFCD_UNIDADE = ";
        sql.text(a(kUnit).str()) << " AND ANFCD_TIPO_NOTA = ";
        sql.text(a(kType).str()) << " AND ANFCD_NUM_NOTA = ";
        if (a(kNumber).str().find_first_not_of("0123456789") != std::string_view::npos) {
            set_result(a(kResult), messages::kReadFailed);
            return 0;
        }
        sql.digits(a(kNumber).str());
        const Read r = read_header(ctx, sql.str(), h);
        if (r == Read::Failed) {
            set_result(a(kResult), messages::kReadFailed);
            return 0;
        }
        if (r == Read::None) {
            put(a(kMode), "I");
            return 0;
        }
        put(a(kMode), "A");
        show_header(args, h);

        if (const int refusal = sls::invoice_refusal(h.status_nfe.view()[0], ' ')) {
            set_result(a(kResult), refusal);
            return 0;
        }
        lock_header(args);
        return 0;
    }

    // The outputs from the row found.
    static void show_header(Args args, const HeaderRow& h) {
        const auto a = [&args](std::size_t n) -> const ArgView& { return args[n - 1]; };
        put(a(kCustomerType), h.customer_type.view());
        put(a(kCustomerCode), h.customer_code.view());
        put(a(kIdKind), h.id_kind.view());
        put(a(kCnpj), h.cnpj.view());
        put(a(kCpf), h.cpf.view());
        put(a(kShortName), h.short_name.view());
        put(a(kStateReg), h.state_reg.view());
        put(a(kStatus), h.status.view());
        put(a(kStreet), h.street.view());
        put(a(kHouse), h.house.view());
        put(a(kComplement), h.complement.view());
        put(a(kDistrict), h.district.view());
        put(a(kPostal), h.postal.view());
        put(a(kCity), h.city.view());
        put(a(kCountry), h.country.view());
        put(a(kDocType), h.doc_type.view());
        put(a(kSeries), h.series.view());
        put(a(kSubseries), h.subseries.view());
        put(a(kSuframa), h.suframa.view());
        put(a(kTaxOffice), h.tax_office.view());
        put(a(kState), h.state.view());
        put(a(kDate1), ymd_to_dmy(h.issue.view()));
        put(a(kNature), h.nature.view());
        put(a(kOpType), h.op_type.view());
        put(a(kOpTypeText), h.op_text.view());
        const OperationRules& rule = as_record<OperationRules>(h.rules);
        for (std::size_t i = 0; i < 5; ++i) put(a(kFlag1 + i), rule.flags[i].view());
        put(a(kFlag8), rule.flag_8.view());
        put(a(kDeductsQty), rule.deducts_quantity.view());
        put(a(kDeductsValue), rule.deducts_value.view());
        put(a(kCode2), h.code2.view());
        put(a(kDirection), h.direction.view());
        put(a(kDate2), ymd_to_dmy(h.entry.view()));
        put(a(kDate3), ymd_to_dmy(h.exit.view()));
        put(a(kFreight), h.freight.view());
        put(a(kFreightText), h.freight_text.view());
        put(a(kPayment), h.payment.view());
        put(a(kPaymentText), h.payment_text.view());
        put(a(kTransport), h.transport.view());
        put(a(kCarrier), h.carrier.view());
        put(a(kRedispatch), h.redispatch.view());
        put(a(kLocation), h.location.view());
        const std::string_view remark = h.remark_all.view();
        put(a(kPlate), transport_plate_column(remark));
        put(a(kVehicleState), transport_plate_state(remark));
        put(a(kRemark), transport_remark(remark));
        put(a(kDelivery), h.delivery.view());
        put(a(kBilling), h.billing.view());
        put(a(kPickup), h.pickup.view());
        numeric_text_to_display(h.suf_percent.trimmed(), a(kSufPercent).bytes(), 2, 2);
        numeric_text_to_display(h.irrf_percent.trimmed(), a(kIrrfPercent).bytes(), 2, 2);
        put(a(kInvoiceFlag), h.flag.view());
        put(a(kHFlag1), h.rscd.view());
        put(a(kHFlag2), h.ctb.view());
        put(a(kHFlag3), h.imps.view());
        put(a(kHNumber1), h.nrm.view());
        put(a(kCount1), h.lines.view());
        put(a(kCount2), h.services.view());
        put(a(kCount3), h.observations.view());
        put(a(kOrderQty), h.deducts_qty.view());
        put(a(kOrderValue), h.deducts_value.view());
        put(a(kHNumber2), h.control.view());
        put(a(kHFlag4), h.tpemi.view());
        put(a(kHFlag5), h.status_nfe.view());
        for (std::size_t i = 0; i < 7; ++i)
            numeric_text_to_display(h.amounts[i].trimmed(), a(kAmount1 + i).bytes(), 10, 2);
        put(a(kRepresentative), h.representative.view());
    }

    // The header locked for the user and the caller; the lock's answer in
    // RESULT-CODE.
    static void lock_header(Args args) {
        const auto a = [&args](std::size_t n) -> const ArgView& { return args[n - 1]; };
        Text<1> op("1"), mode("M");
        Text<8> table("VNDANFCD");
        Text<80> key(std::string(a(kType).str()) + std::string(a(kNumber).str()));
        call(routines::CHK00250, op, mode, a(kUser), a(kCaller), table, key, a(kResult), a(kCompany),
             a(kUnit), a(kDatabaseType), a(kEnv), a(kConn));
    }

};
ERP_REGISTER_PROGRAM(SLSV0005, routines::SLSV0005);

}  // namespace
}  // namespace slsv0005_local
}  // namespace erp::sls
