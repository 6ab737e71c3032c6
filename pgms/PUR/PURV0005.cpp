// PURV0005 reader of the company e-mail screen PURP0005, with 23
// parameters: (1) operation text 18; (2) company type text 1; (3) company
// code digits 5; out: (4) CGC digits 15, (5) CPF digits 11, (6) short name
// text 20, (7) status text 2, (8) CGC/CPF flag text 1; (9) access text 1;
// in-out: the lists (500 characters each) of (10) NFE-ENVIO, (11)
// NFE-COPIA, (12) QUALIDADE, (13) CARTA-COLETA, (14) ORDEM-COMPRA; (15)
// record mode text 1; (16) USER-ID; (17) the caller's program id; (18)
// RESULT-CODE; company, unit, database type and the two handles.
//
// "COD-EMPRESA"   the company of SUPAEMPR into (4)-(8), mode "A", then held
//                 for the user and the caller under "SUPAEMPR" + type +
//                 code (the lock's answer is the result: 1 while another
//                 holds it, the company's fields shown all the same). Not
//                 found: 91, nothing written, no lock.
// "CARREGA-DADOS" the company's rows of that access (SUPAMAIL), in
//                 identification order, each appended to the list of its
//                 group by the first characters of its identification
//                 (rows of no group are skipped): the list's text, ";" and
//                 the address, trailing blanks dropped, so an address with
//                 an inner blank is kept whole. A group whose addresses do
//                 not fit its 500 characters answers 597 ("Limite Máximo de
//                 ocorrências excedido"): the address that does not fit is
//                 left out, and the caller must not save that company's
//                 lists. The lists are not blanked here; the caller does.
// Any other operation changes nothing.
#include <algorithm>
#include <array>
#include <cstring>

#include "messages/0000.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/PUR/company_mail.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/PUR/PURV0005.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pur {
namespace {

using namespace erp::lkp;

enum : std::size_t {
    kType = 2, kCode, kCgc, kCpf, kShortName, kStatus, kDocFlag, kAccess,
    kNfeEnvio = 10, kNfeCopia, kQualidade, kCartaColeta, kOrdemCompra,
    kRecordMode = 15, kUserId, kCaller, kResult,
};

// The list parameter of each group, in the order of kMailGroups.
constexpr std::array<std::size_t, 5> kGroupList = {kQualidade, kCartaColeta, kOrdemCompra, kNfeEnvio, kNfeCopia};

class PURV0005 : public NoteReader<PURV0005, 18, 1, 5, 15, 11, 20, 2, 1, 1, 500, 500, 500, 500, 500, 1, 15, 8, 5> {
public:
    static constexpr NoteTail tail = {kUserId, kCaller, kRecordMode, kResult};

    void company(NoteReading& r) {
        company_step({r.p(kType), r.p(kCode), r.p(kCgc), r.p(kCpf), r.p(kShortName), r.p(kStatus), r.p(kDocFlag),
                      r.p(kRecordMode), r.user_id(), r.caller_id(), r.result(), r.company(), r.unit(),
                      r.database_type(), r.env_handle(), r.conn_handle()});
    }

    void load(NoteReading& r) {
        db::SqlBuilder sql = Reading::statement();
        sql << "SELECT AMAIL_IDENTIFICA,AMAIL_E_MAIL_WWW FROM SUPAMAIL WHERE AMAIL_TIPO = ";
        sql.text(r.p(kType).str()) << " AND AMAIL_CODIGO = ";
        sql.digits(r.p(kCode).str()) << " AND AMAIL_ACESSO = ";
        sql.text(r.p(kAccess).str()) << " ORDER BY AMAIL_IDENTIFICA";
        Row row{text(kMailIdWidth), text(kMailAddressWidth)};
        r.read_each(sql, row, [&] {
            const int g = mail_group_of(row(1));
            if (g >= 0 && !append_address(r.p(kGroupList[static_cast<std::size_t>(g)]).bytes(), row(2)))
                r.set_result(messages::kTooManyEntries);
            return true;
        });
    }

    static constexpr NoteOperation<PURV0005> operations[] = {
        {"COD-EMPRESA", &PURV0005::company},
        {"CARREGA-DADOS", &PURV0005::load},
    };
};
ERP_REGISTER_PROGRAM(PURV0005, routines::PURV0005);

}  // namespace

void company_step(const CompanyStep& s) {
    const db::DbContext ctx = db::DbContext::from_fields(s.database_type.str(), s.env, s.conn);
    char cgc[15], cpf[11], name[20], status[2], flag[1];
    std::memset(cgc, '0', sizeof cgc);
    std::memset(cpf, '0', sizeof cpf);
    std::memset(name, ' ', sizeof name);
    std::memset(status, ' ', sizeof status);
    flag[0] = ' ';
    bool found = false;
    try {
        db::SqlBuilder sql(10000);
        sql << "SELECT AEMPR_CGC,AEMPR_CPF,AEMPR_NOME_ABREV,AEMPR_STATUS,AEMPR_CGC_CPF FROM SUPAEMPR "
               "WHERE AEMPR_TIPO = ";
        sql.text(s.type.str()) << " AND AEMPR_CODIGO = ";
        sql.digits(s.code.str());
        found = db::read_one(ctx, sql,
                             {db::digits(cgc), db::digits(cpf), db::text(name), db::text(status), db::text(flag)});
    } catch (const db::SqlValueError&) {
        found = false;
    }
    if (!found) {
        routine_kit::set_result(s.result, messages::kInvalidCompany);
        return;
    }
    std::memcpy(s.cgc.data, cgc, std::min(s.cgc.size, sizeof cgc));
    std::memcpy(s.cpf.data, cpf, std::min(s.cpf.size, sizeof cpf));
    text_store(s.short_name.bytes(), std::string_view(name, sizeof name));
    text_store(s.status.bytes(), std::string_view(status, sizeof status));
    text_store(s.doc_flag.bytes(), std::string_view(flag, 1));
    text_store(s.record_mode.bytes(), "A");
    Text<1> one("1"), mode("U");
    Text<8> table("SUPAEMPR");
    Text<80> key(std::string(s.type.str().substr(0, 1)) + std::string(s.code.str().substr(0, 5)));
    ArgView user = s.user, caller = s.caller, result = s.result, company = s.company, unit = s.unit,
            database_type = s.database_type, env = s.env, conn = s.conn;
    erp::call(routines::CHK00250, one, mode, user, caller, table, key, result, company, unit, database_type,
              env, conn);
}

}  // namespace erp::pur
