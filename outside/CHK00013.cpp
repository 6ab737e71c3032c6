// CHK00013 purchase requisition read, codes "1" and "2" alike, 25
// arguments: (1) code; (2) requisition number digits 10; (3) its revision
// digits 2 (out); (4) item text 16; (5) drawing revision text 2; (6) item
// description text 55; (7) commodity code text 10; (8) issue date and (9)
// effective date digits 8, day, month, year (zero: not effective); (10)
// account text 11; (11) application text 15; (12) application indicator
// text 1; (13) the application's allows-order flag text 1 ("N": no orders
// for it); (14) destination text 2; (15) destination name text 20; (16)
// unit text 4; (17) requester text 8; (18) buyer text 2; (19) number of
// instalments digits 2; (20) requested quantity digits 8.3 (the sum of the
// instalments'); (21) RESULT-CODE; then company, unit, database type and the
// two handles.
// The requisition of the company and unit in SUPARCCD, its item in
// ENGAITCD, the application's purchasing data in GRLAAPDT (none: indicator
// blank and orders allowed) and its instalments in SUPARCPC: "00000", or 3
// "Registro não cadastrado" with the outputs untouched.
#include <string>

#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00013.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/date.hpp"

namespace erp::outside {
namespace {

std::string dmy(std::string_view ymd) {
    if (ymd.size() != 8 || ymd.find_first_not_of("0123456789") != std::string_view::npos) return "00000000";
    return ymd_to_dmy(ymd);
}

class CHK00013 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, 16, 2, 55, 10, 8, 8, 11, 15, 1, 1, 2, 20, 4, 8, 2, 2, 11, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        const ArgView& rc = a[20];
        set_result(rc, messages::kRecordNotFound);
        if (a[0].data[0] != '1' && a[0].data[0] != '2') return 0;
        if (a[1].str().find_first_not_of("0123456789") != std::string_view::npos) return 0;
        const db::DbContext ctx = context(a[23], a[24], a[25]);
        Text<2> revision, buyer, destination, drawing_revision;
        Text<16> item;
        Text<8> issued, effective, requester;
        Text<11> account;
        Text<15> application;
        Text<4> unit;
        db::SqlBuilder sql;
        sql << "SELECT ARCCD_REVISAO, ARCCD_COD_ITEM, ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_CONT_CONTAB, "
               "ARCCD_APLICACAO, ARCCD_DESTINO, ARCCD_UM, ARCCD_REQUISITANTE, ARCCD_COMPRADOR, ARCCD_REV_DESC FROM SUPARCCD "
               "WHERE ARCCD_EMPRESA = ";
        sql.text(a[21].str()) << " AND ARCCD_UNIDADE = ";
        sql.text(a[22].str()) << " AND ARCCD_RC = ";
        sql.digits(a[1].str());
        if (read_row(ctx, sql, {db::text(revision), db::text(item), db::text(issued), db::text(effective),
                                db::text(account), db::text(application), db::text(destination), db::text(unit),
                                db::text(requester), db::text(buyer), db::text(drawing_revision)}) != Read::Row)
            return 0;

        Text<55> description;
        Text<10> commodity;
        db::SqlBuilder it;
        it << "SELECT AITCD_DESCRICAO, AITCD_COMMC_CODE FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        it.text(item.view());
        read_row(ctx, it, {db::text(description), db::text(commodity)});

        Text<1> indicator, allows("S");
        db::SqlBuilder ap;
        ap << "SELECT AAPDT_IND_APLIC, AAPDT_PERMITE_OC FROM GRLAAPDT WHERE AAPDT_EMPRESA = ";
        ap.text(a[21].str()) << " AND AAPDT_UNIDADE = ";
        ap.text(a[22].str()) << " AND AAPDT_APLICACAO = ";
        ap.text(application.view());
        read_row(ctx, ap, {db::text(indicator), db::text(allows)});

        Text<4> count;
        Text<24> quantity;
        db::SqlBuilder inst;
        inst << "SELECT COUNT(*), SUM(ARCPC_QNT_REQ) FROM SUPARCPC WHERE ARCPC_EMPRESA = ";
        inst.text(a[21].str()) << " AND ARCPC_UNIDADE = ";
        inst.text(a[22].str()) << " AND ARCPC_RC = ";
        inst.digits(a[1].str());
        read_row(ctx, inst, {db::text(count), db::text(quantity)});
        const std::string_view n = count.trimmed(), q = quantity.trimmed();
        const long long instalments = n.empty() ? 0 : std::stoll(std::string(n));

        std::string rev(revision.view());
        for (char& c : rev)
            if (c == ' ') c = '0';
        put(a[2], rev);
        put(a[3], item.view());
        // The item's drawing revision the requisition asks for ("00" when it
        // names none).
        put(a[4], drawing_revision.trimmed().empty() ? std::string_view("00") : drawing_revision.view());
        put(a[5], description.view());
        put(a[6], commodity.view());
        put(a[7], dmy(issued.view()));
        put(a[8], dmy(effective.view()));
        put(a[9], account.view());
        put(a[10], application.view());
        put(a[11], indicator.view());
        put(a[12], allows.view());
        put(a[13], destination.view());
        put(a[14], "");
        put(a[15], unit.view());
        put(a[16], requester.view());
        put(a[17], buyer.view());
        put(a[18], Num<2>(Decimal(instalments > 99 ? 99 : instalments)).view());
        put(a[19], Num<8, 3>(q.empty() ? Decimal() : Decimal::parse(q)).view());
        set_result(rc, 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00013, routines::CHK00013);

}  // namespace
}  // namespace erp::outside
