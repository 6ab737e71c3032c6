// PURV0008 reader of the purchase-order screen PURP0008, called with the
// screen's event name as its operation and 43 arguments: (1) operation text
// 18; (2) order type; (3) order number digits 10; (4) revision; (5) user and
// (6) date recorded; (7) issue date; (8) buyer, (9) its name, (10) its
// active flag; (11) expediter; (12) supplier type, (13) code, (14) short
// name; (15) offer reference; (16) payment term; (17)-(19) delivery,
// billing and collection places; (20) transport condition; (21) an
// indicator; (22) carrier; (23) the order's line count; (24)-(26) the
// lines' list; (27) the current line; (28)-(30) the deliveries' list; (31)
// the line's requisition; (32), (33) the requisition's instalments; (34)
// the text (999 rows of 55); (35) USER-ID; (36) the caller's program id;
// (37) screen mode; (38) RESULT-CODE; company, unit, database type and the
// two handles. Dates go out as day, month, year.
//
// "NUMERO-OCS": the order's header under the caller's lock of "SUPAOCCD"
// (type + number): 3 "Registro não cadastrado" for an order that is not
// there, the lock's message (1 while another user holds it) for one held
// elsewhere, else the header in (4)-(23) and mode "A".
// "WIN1-PURP0008": the order's own text (line "00") into (34);
// "WIN4-PURP0008": the text of the line in (27). The lists of the lines
// and deliveries are left as they are.
#include <algorithm>
#include <cstring>

#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

inline constexpr std::size_t kTextRow = 55;
inline constexpr std::size_t kTextRows = 999;

// YYYYMMDD to DDMMYYYY (zeros stay zeros).
void put_dmy(const ArgView& a, std::string_view ymd) {
    if (ymd.size() < 8) {
        put(a, "00000000");
        return;
    }
    const std::string dmy = std::string(ymd.substr(6, 2)) + std::string(ymd.substr(4, 2)) + std::string(ymd.substr(0, 4));
    put(a, dmy);
}

class PURV0008 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 1, 10, 2, 15, 8, 8, 2, 20, 1, 2, 1, 5, 20, 16, 2, 2, 2, 2, 3, 1, 5, 2,  // 1-23
                      4, 2, 28314, 2, 4, 2, 11880, 10, 2, 9306, 54945, 15, 8, 1, 5,           // 24-38
                      2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        const std::string_view op = trimmed(a[0]);
        const ArgView& rc = a[37];
        set_result(rc, 0);
        if (op == "NUMERO-OCS") {
            header(a);
        } else if (op == "WIN1-PURP0008") {
            Text<2> own("00");
            text(a, own.view());
        } else if (op == "WIN4-PURP0008") {
            text(a, a[26].str());
        }
        return 0;
    }

private:
    static db::DbContext ctx(Args a) { return context(a[40], a[41], a[42]); }

    void header(Args a) {
        const ArgView& rc = a[37];
        if (a[2].str().find_first_not_of("0123456789") != std::string_view::npos) {
            set_result(rc, kMsgRecordNotFound);
            return;
        }
        Text<2> revision, buyer, dili, term, entr, fatur, cobr, lines;
        Text<15> user;
        Text<8> registered, issued;
        Text<1> supplier_type;
        Text<5> supplier, carrier;
        Text<16> offer;
        Text<3> transport;
        db::SqlBuilder sql;
        sql << "SELECT AOCCD_REVISAO, AOCCD_USUARIO_REG, AOCCD_DATA_REG, AOCCD_DATA_EMISSAO, AOCCD_COMPRADOR, "
               "AOCCD_DILI, AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_OFERTA, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, "
               "AOCCD_LOCAL_FATUR, AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP, AOCCD_TRANS, AOCCD_QTD_LINHAS "
               "FROM SUPAOCCD WHERE AOCCD_EMPRESA = ";
        sql.text(a[38].str()) << " AND AOCCD_UNIDADE = ";
        sql.text(a[39].str()) << " AND AOCCD_TIPO_OC = ";
        sql.text(a[1].str()) << " AND AOCCD_OC = ";
        sql.digits(a[2].str());
        const Read r = read_row(ctx(a), sql.str(),
                                {db::text(revision), db::text(user), db::text(registered), db::text(issued),
                                 db::text(buyer), db::text(dili), db::text(supplier_type), db::text(supplier),
                                 db::text(offer), db::text(term), db::text(entr), db::text(fatur), db::text(cobr),
                                 db::text(transport), db::text(carrier), db::text(lines)});
        if (r != Read::Row) {
            set_result(rc, kMsgRecordNotFound);
            return;
        }
        // The order is held for this user and program while it is on screen.
        Text<1> one("1"), m("M");
        Text<8> table("SUPAOCCD");
        Text<80> key(std::string(a[1].str()) + std::string(a[2].str()));
        call("PGMS\\CHK\\CHK00250.DLL", one, m, a[34], a[35], table, key, rc, a[38], a[39], a[40], a[41], a[42]);
        if (trimmed(rc) != "00000") return;

        Text<20> buyer_name;
        Text<1> active;
        db::SqlBuilder names;
        names << "SELECT DESC_COMPRADOR, ATIVO FROM GRLVCMPR WHERE COMPRADOR = ";
        names.text(buyer.view());
        read_row(ctx(a), names.str(), {db::text(buyer_name), db::text(active)});

        put(a[3], digits_or_zero(revision.view()));
        put(a[4], user.view());
        put_dmy(a[5], registered.view());
        put_dmy(a[6], issued.view());
        put(a[7], buyer.view());
        put(a[8], buyer_name.view());
        put(a[9], active.view());
        put(a[10], dili.view());
        put(a[11], supplier_type.view());
        put(a[12], digits_or_zero(supplier.view()));
        put(a[14], offer.view());
        put(a[15], term.view());
        put(a[16], entr.view());
        put(a[17], fatur.view());
        put(a[18], cobr.view());
        put(a[19], transport.view());
        put(a[21], digits_or_zero(carrier.view()));
        put(a[22], digits_or_zero(lines.view()));
        // The supplier's short name.
        Text<20> short_name;
        db::SqlBuilder partner;
        partner << "SELECT AEMPR_NOME_ABREV FROM SUPAEMPR WHERE AEMPR_TIPO = ";
        partner.text(supplier_type.view()) << " AND AEMPR_CODIGO = ";
        partner.text(supplier.view());
        read_row(ctx(a), partner.str(), {db::text(short_name)});
        put(a[13], short_name.view());
        put(a[36], "A");
    }

    // A blank column of a zero-padded code reads as zeros.
    static std::string digits_or_zero(std::string_view v) {
        std::string s(v);
        for (char& c : s)
            if (c == ' ') c = '0';
        return s;
    }

    // The text of one line of the order ("00" the order's own).
    void text(Args a, std::string_view line) {
        const ArgView& body = a[33];
        std::fill_n(body.data, body.size, ' ');
        Num<3> seq;
        Text<55> row;
        db::SqlBuilder sql;
        sql << "SELECT AOCOB_SEQ, AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_EMPRESA = ";
        sql.text(a[38].str()) << " AND AOCOB_UNIDADE = ";
        sql.text(a[39].str()) << " AND AOCOB_TIPO_OC = ";
        sql.text(a[1].str()) << " AND AOCOB_OC = ";
        sql.digits(a[2].str()) << " AND AOCOB_LINHA_OC = ";
        sql.digits(line) << " ORDER BY AOCOB_SEQ";
        db::for_each_row(ctx(a), sql, {db::digits(seq), db::text(row)}, [&] {
            const long long n = seq.value().to_int64();
            if (n >= 1 && n <= static_cast<long long>(kTextRows))
                std::memcpy(body.data + (n - 1) * kTextRow, row.data(), kTextRow);
            return true;
        });
    }
};
ERP_REGISTER_PROGRAM(PURV0008, "PGMS\\PUR\\PURV0008.DLL");

}  // namespace
}  // namespace erp::outside
