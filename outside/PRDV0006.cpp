// PRDV0006 reader of the production-order operations screen PRDP0006: (1)
// operation text 18 ("NUMERO-OP" or "OPERACAO-FO"); (2) order digits 10;
// out: (3) item text 16, (4) revision text 2, (5) application text 15;
// (6) order kind text 1 (not read); out: (7) the order's start date digits
// 8 DDMMYYYY, (8) its quantity to make in whole units digits 10, (9) item
// description text 55, (10) the item's unit text 4, (11) the order's type
// text 1, (12) text 2 (blank); (13) operation digits 5 (in); out: (14)
// digits 2 ("00"), (15) sub-centre text 15, (16) its short text 20, (17)
// qualification text 2, (18) set-up and (19) run time digits 6.2, (20)
// production lot digits 8.3, (21) minimum quantity digits 8.3, (22)
// minimum percentage digits 3.2, (23) sequence digits 3; (24) screen mode
// text 1 (out); (25) USER-ID; (26) caller id text 8; (27) RESULT-CODE;
// then company, unit, database type and the handles.
// "NUMERO-OP" takes the record lock "CPRAOPSF" + order (CHK00250) and reads
// the order of the company and unit (CPRAOPSF; 195 "Ordem de Produção não
// cadastrada"). "OPERACAO-FO" reads the operation of the order in the
// operations table CHK00041 reads (CPRAOPOP): found, its fields and the
// mode "A"; not found, the fields cleared (the sub-centre kept) and the
// mode "I". 1599 when a read fails.
#include <string>

#include "messages/read_failed.hpp"
#include "outside/numeric_text.hpp"
#include "outside/production_reads.hpp"
#include "routines/PRD/PRDV0006.hpp"

namespace erp::outside {
namespace {

enum : std::size_t {
    kOperationCode, kOrder, kItem, kRevision, kApplication, kKind, kStartDate, kPlanned, kItemText, kUnit, kType,
    kField, kOperation, kOperationField, kSubcentre, kShort, kQualification, kSetup, kRun, kLot, kMinimum,
    kPercentage, kSequence, kMode, kUser, kCaller, kResult, kCompany, kUnitCode, kDbType, kEnv, kConn
};

class PRDV0006 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 10, 16, 2, 15, 1, 8, 10, 55, 4, 1, 2, 5, 2, 15, 20, 2, 8, 8, 11, 11, 5, 3, 1, 15, 8, 5, 2, 8,
                      15, 4, 4>::list();
    }

    int run(Args a) override {
        set_result(a[kResult], 0);
        if (!all_digits(a[kOrder])) return set_result(a[kResult], 195), 0;
        const auto ctx = context(a[kDbType], a[kEnv], a[kConn]);
        if (trimmed(a[kOperationCode]) == "NUMERO-OP") {
            if (hold_lock("CPRAOPSF", a[kOrder].str(), a[kUser], a[kCaller], a[kResult], a.subspan(kCompany)))
                read_order(a, ctx);
        } else if (trimmed(a[kOperationCode]) == "OPERACAO-FO") {
            if (!all_digits(a[kOperation])) return set_result(a[kResult], 198), 0;
            read_operation(a, ctx);
        }
        return 0;
    }

private:
    static void read_order(Args a, const db::DbContext& ctx) {
        Text<16> item;
        Text<2> revision;
        Text<15> application;
        Text<8> start;
        Text<24> planned;
        Text<55> description;
        Text<4> unit;
        Text<1> type;
        db::SqlBuilder sql;
        sql << "SELECT AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_DATA_INI, AOPSF_QTD_FABRICAR, "
               "AITCD_DESCRICAO, AITCD_UNID_MEDIDA, AOPSF_TIPO_OP FROM CPRAOPSF LEFT OUTER JOIN ENGAITCD ON "
               "AITCD_COD_ITEM = AOPSF_COD_ITEM WHERE AOPSF_EMPRESA = ";
        sql.text(a[kCompany].str()) << " AND AOPSF_UNIDADE = ";
        sql.text(a[kUnitCode].str()) << " AND AOPSF_NUM_OP = ";
        sql.digits(a[kOrder].str());
        const Read r = read_row(ctx, sql,
                                {db::text(item), db::text(revision), db::text(application), db::text(start),
                                 db::text(planned), db::text(description), db::text(unit), db::text(type)});
        if (r != Read::Row) return set_result(a[kResult], r == Read::None ? 195 : messages::kReadFailed);
        Num<10> quantity;
        if (!numeric_text_to_display(planned.view(), quantity.bytes(), 10, 0))
            return set_result(a[kResult], messages::kReadFailed);
        put(a[kItem], item.view());
        put(a[kRevision], revision.view());
        put(a[kApplication], application.view());
        put_dmy(a[kStartDate], start.view());
        put(a[kPlanned], quantity.view());
        put(a[kItemText], description.view());
        put(a[kUnit], unit.view());
        put(a[kType], type.view());
        put(a[kField], "");
    }

    static void read_operation(Args a, const db::DbContext& ctx) {
        Text<15> subcentre;
        Text<20> short_text;
        Text<2> qualification;
        Text<24> setup, run, lot, minimum, percentage;
        Text<3> sequence;
        db::SqlBuilder sql;
        sql << "SELECT AOPOP_SUBCENTRO, ASUBC_ABREVIADA, AOPOP_QUALIFICACAO, AOPOP_TEMPO_PREP, AOPOP_TEMPO_EXEC, "
               "AOPOP_LOTE_PROD, AOPOP_QTD_MINIMA, AOPOP_PERC_MINIMO, AOPOP_SEQUENCIA FROM CPRAOPOP LEFT OUTER JOIN "
               "CPRASUBC ON ASUBC_EMPRESA = AOPOP_EMPRESA AND ASUBC_UNIDADE = AOPOP_UNIDADE AND ASUBC_SUBCENTRO = "
               "AOPOP_SUBCENTRO WHERE AOPOP_EMPRESA = ";
        sql.text(a[kCompany].str()) << " AND AOPOP_UNIDADE = ";
        sql.text(a[kUnitCode].str()) << " AND AOPOP_NUM_OP = ";
        sql.digits(a[kOrder].str()) << " AND AOPOP_OPERACAO = ";
        sql.digits(a[kOperation].str());
        const Read r = read_row(ctx, sql,
                                {db::text(subcentre), db::text(short_text), db::text(qualification), db::text(setup),
                                 db::text(run), db::text(lot), db::text(minimum), db::text(percentage),
                                 db::text(sequence)});
        if (r == Read::Failed) return set_result(a[kResult], messages::kReadFailed);
        put(a[kOperationField], "00");
        if (r == Read::None) {
            put(a[kQualification], "");
            for (std::size_t i : {kSetup, kRun, kLot, kMinimum, kPercentage, kSequence})
                std::fill_n(a[i].data, a[i].size, '0');
            put(a[kMode], "I");
            return;
        }
        const bool numbers = numeric_text_to_display(setup.view(), a[kSetup].bytes(), 6, 2) &&
                             numeric_text_to_display(run.view(), a[kRun].bytes(), 6, 2) &&
                             numeric_text_to_display(lot.view(), a[kLot].bytes(), 8, 3) &&
                             numeric_text_to_display(minimum.view(), a[kMinimum].bytes(), 8, 3) &&
                             numeric_text_to_display(percentage.view(), a[kPercentage].bytes(), 3, 2) &&
                             numeric_text_to_display(sequence.view(), a[kSequence].bytes(), 3, 0);
        if (!numbers) return set_result(a[kResult], messages::kReadFailed);
        put(a[kSubcentre], subcentre.view());
        put(a[kShort], short_text.view());
        put(a[kQualification], qualification.view());
        put(a[kMode], "A");
    }
};
ERP_REGISTER_PROGRAM(PRDV0006, routines::PRDV0006);

}  // namespace
}  // namespace erp::outside
