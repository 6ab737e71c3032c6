// GENV0006 user reader of the user register GENP0006. No operation code:
// every call locks, then reads. Parameters: (1) USER-ID text 15 (the key);
// (2) name 80; (3) short name 20; (4) priority digits 1; (5) menu selector
// 4; (6) organisational unit 8; (7) permission group 2; (8) the ten marks
// 10; (9) amounts code digits 1; (10) first and (11) second amount digits
// 10.2; (12)-(16) start programs 8 each; (17) e-mail 50; (18)-(21) the
// expediter, planner, coordinator and buyer codes 2 each; (22) active flag
// 1; (23) amounts indicator 1; (24) caller id 8; (25) USER-ID of the
// session 15; (26) screen mode 1; (27) amounts mode 1; (28) RESULT-CODE;
// company, unit, database type and the two handles.
//
// The user is locked for the caller ("GRLAMATR" + the key); a lock held by
// another user answers the lock's message and nothing is read. A user
// found fills (2) to (8) and (12) to (22) with the screen mode "A"; a new
// one gives "I" and keeps what was typed (active "S" when blank). The
// user's amounts row of the company and unit fills (9) to (11) and (23)
// with the amounts mode "A", or "I" with zeros and a blank indicator. The
// password is never read. A blank key answers 3, a read that failed 1599.
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/GEN/GENV0006.hpp"

namespace erp::gen {
namespace {

using namespace erp::lkp;

enum : std::size_t {
    kUser = 1, kMarks = 8, kAmountsCode = 9, kFirstAmount, kSecondAmount, kActive = 22, kIndicator,
    kAmountsMode = 27
};

// A user with no active status given yet (the status column blank) is
// offered as active.
bool status_unset(Reading& r) { return r.p(kActive).str() == " "; }

class GENV0006 : public NoteReader<GENV0006, 15, 80, 20, 1, 4, 8, 2, 10, 1, 12, 12, 8, 8, 8, 8, 8, 50, 2, 2, 2, 2, 1,
                                   1, 8, 15, 1, 1, 5> {
public:
    static constexpr NoteTail tail = {25, 24, 26, 28};

    void read(NoteReading& r) {
        if (r.p(kUser).str().find_first_not_of(' ') == std::string_view::npos) {
            r.set_result(messages::kRecordNotFound);
            return;
        }
        lock_record(r, "GRLAMATR", r.p(kUser).str());
        if (!r.ok()) return;
        Row user{text(80, 2),          text(20, 3),          code(1, 4),           text(4, 5),
                 text(8, 6),           text(2, 7),           text_at(1, kMarks, 0), text_at(1, kMarks, 1),
                 text_at(1, kMarks, 2), text_at(1, kMarks, 3), text_at(1, kMarks, 4), text_at(1, kMarks, 5),
                 text_at(1, kMarks, 6), text_at(1, kMarks, 7), text_at(1, kMarks, 8), text_at(1, kMarks, 9),
                 text(8, 12),          text(8, 13),          text(8, 14),          text(8, 15),
                 text(8, 16),          text(50, 17),         text(2, 18),          text(2, 19),
                 text(2, 20),          text(2, 21),          text(1, kActive)};
        auto sql = Reading::statement();
        sql << "SELECT AMATR_NOME,AMATR_ABREVIADA,AMATR_PRIORIDADE,AMATR_SELETOR,AMATR_ORGAO,AMATR_GRUPO,"
               "AMATR_TEXTO_01,AMATR_TEXTO_02,AMATR_TEXTO_03,AMATR_TEXTO_04,AMATR_TEXTO_05,AMATR_TEXTO_06,"
               "AMATR_TEXTO_07,AMATR_TEXTO_08,AMATR_TEXTO_09,AMATR_TEXTO_10,AMATR_PROGRAMA1,AMATR_PROGRAMA2,"
               "AMATR_PROGRAMA3,AMATR_PROGRAMA4,AMATR_PROGRAMA5,AMATR_EMAIL,AMATR_DILI,AMATR_PRGR,AMATR_COOR,"
               "AMATR_CMPR,AMATR_STS_ATIVA FROM GRLAMATR WHERE AMATR_MATRICULA = ";
        sql.text(r.p(kUser).str());
        const Found found = read_one_checked(r, sql, user);
        if (found == Found::failed) {
            r.set_result(messages::kReadFailed);
            return;
        }
        if (found == Found::row) {
            r.deliver(user);
            put_text(r.record_mode(), "A");
        } else {
            put_text(r.record_mode(), "I");
            if (status_unset(r)) put_text(r.p(kActive), "S");
        }
        Row amounts{code(1, kAmountsCode), number(kConverterInput, kFirstAmount, 2),
                    number(kConverterInput, kSecondAmount, 2), text(1, kIndicator)};
        auto sql2 = Reading::statement();
        sql2 << "SELECT AUSVL_CODIGO,AUSVL_VALOR_1,AUSVL_VALOR_2,AUSVL_INDICADOR FROM GRLAUSVL WHERE AUSVL_EMPRESA = ";
        sql2.text(r.company().str()) << " AND AUSVL_UNIDADE = ";
        sql2.text(r.unit().str()) << " AND AUSVL_MATRICULA = ";
        sql2.text(r.p(kUser).str());
        const Found has_amounts = read_one_checked(r, sql2, amounts);
        if (has_amounts == Found::failed) {
            r.set_result(messages::kReadFailed);
            return;
        }
        if (has_amounts == Found::row) {
            r.deliver(amounts);
            put_text(r.p(kAmountsMode), "A");
        } else {
            put_text(r.p(kAmountsMode), "I");
            for (std::size_t n : {kAmountsCode, kFirstAmount, kSecondAmount})
                std::fill_n(r.p(n).data, r.p(n).size, '0');
            put_text(r.p(kIndicator), "");
        }
    }

    static constexpr void (GENV0006::*every_call)(NoteReading&) = &GENV0006::read;
};
ERP_REGISTER_PROGRAM(GENV0006, routines::GENV0006);

}  // namespace
}  // namespace erp::gen
