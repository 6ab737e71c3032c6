// The readers and checks of the operation-sheet screens, on the tables of
// schema/73-operation-sheets.sql (dates stored year, month, day and handed
// over day, month, year):
//   TECV0001 operations of a sheet: (1) operation text 18 ("REV-FO");
//            (2) item text 16; (3) item revision text 2; (4) sheet
//            revision text 2; (5) count digits 5 (out); (6) the list,
//            300 rows of 110 (out); (7) screen mode text 1 (out, "A");
//            (8) program id; (9) USER-ID; (10) RESULT-CODE; then company,
//            unit, database type and the handles. The operations in order
//            of number and sub-number with their subcentre's abbreviation
//            (CPRASUBC of the company and unit) and their qualification's
//            short text (GRLAQUAL); the rows after them cleared. A sheet
//            with more than 300 operations shows the first 300 and answers
//            597 "Limite Máximo de ocorrências excedido".
//   TECV0002 a sheet revision: (1) operation text 18; (2)-(4) item and
//            revisions; (5) revision date, (6) effective date, digits 8;
//            (7), (8), (9) the texts "D", "I", "M", 99 lines of 55 each;
//            (10) USER-ID; (11) program id; (12) screen mode text 1;
//            (13) RESULT-CODE; then company, unit, database type and the
//            handles. "REV-FO": the dates and mode "A", or zeros and mode
//            "I" for a revision not stored; "DESC-REV-FO": the three texts
//            (blank where none is stored). Both answer "00000" unless the
//            database refuses the read (1599).
//   CHK00168 sheet revision check: (1) code text 1; (2)-(4) item and
//            revisions; (5), (6) text 15; (7) effective date, (8) revision
//            date, (9) a date, digits 8 (out); (10) RESULT-CODE; then
//            company, unit, database type and the handles. "2": the item
//            revision's sheet revisions are not checked, "00000" and the
//            dates zero; "3": the revision's dates, or 3 "Registro não
//            cadastrado"; "8" (may it be deleted): as "3", and 2126
//            "Revisão da FO está efetivada" for an effective revision.
//   CHK00094 item lock: USER-ID, program id, table name text 8, key text
//            80, RESULT-CODE, database type and the handles: the record
//            lock CHK00250 "1" "M" on the table name and key.
//   CHK00249 the deletion check of a sheet revision by other modules
//            (function digits 3, item, revisions, RESULT-CODE, database
//            type, the handles): this installation keeps nothing that
//            refers to a sheet revision, so it answers "00000".
#include <cstring>
#include <string>

#include "messages/2100.hpp"
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "outside/routine.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00094.hpp"
#include "routines/CHK/CHK00168.hpp"
#include "routines/CHK/CHK00249.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/TEC/TECV0001.hpp"
#include "routines/TEC/TECV0002.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::outside {
namespace operation_sheet_routines_local {
namespace {

// The argument that takes a sheet's text of kind (AFODS_TIPO) "D", "I" or
// "M": the 7th, 8th or 9th; -1 for another kind.
int description_argument(char kind) {
    if (kind == 'D') return 6;
    if (kind == 'I') return 7;
    if (kind == 'M') return 8;
    return -1;
}

constexpr std::size_t kRows = 300, kRowWidth = sizeof(OperationRow), kTextWidth = 5445;

// YYYYMMDD as DDMMYYYY; anything not eight digits is zeros.
std::string day_first(std::string_view ymd) {
    if (ymd.size() < 8 || ymd.find_first_not_of("0123456789") < 8) return "00000000";
    return ymd_to_dmy(ymd.substr(0, 8));
}

// A decimal column's text as the display digits of a number field.
template <class F>
void put_number(F& field, std::string_view text) {
    Decimal v;
    const std::string_view t = trimmed(text.substr(0, text.find_first_of(' ')));
    try {
        if (!t.empty()) v = Decimal::parse(t);
    } catch (...) {
        v = Decimal();
    }
    v.to_digits(field.bytes(), F::decimals);
}

void sheet_where(db::SqlBuilder& sql, const char* prefix, const ArgView& item, const ArgView& rev,
                 const ArgView& sheet) {
    const std::string p(prefix);
    sql << " WHERE ";
    if (p == "AFOOP") {
        sql << "AFOOP_COD_ITEM = ";
        sql.text(item.str()) << " AND AFOOP_REV_ITEM = ";
        sql.text(rev.str()) << " AND AFOOP_REV_FO = ";
    } else if (p == "AFODS") {
        sql << "AFODS_COD_ITEM = ";
        sql.text(item.str()) << " AND AFODS_REV_ITEM = ";
        sql.text(rev.str()) << " AND AFODS_REV_FO = ";
    } else {
        sql << "AFORV_COD_ITEM = ";
        sql.text(item.str()) << " AND AFORV_REV_ITEM = ";
        sql.text(rev.str()) << " AND AFORV_REV_FO = ";
    }
    sql.text(sheet.str());
}

class TECV0001 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 16, 2, 2, 5, kRows * kRowWidth, 1, 8, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        const auto ctx = context(a[12], a[13], a[14]);
        const auto grid_row = [&](std::size_t r) -> OperationRow& {
            return field_at<OperationRow>(a[5].bytes(), r * kRowWidth);
        };
        for (std::size_t r = 0; r < kRows; ++r) grid_row(r) = OperationRow{};
        char operation[5], sub[2], subcentre[15], subcentre_text[20], qualification[2], qualification_text[20];
        char first[24], execution[24], lot[24], quantity[24], percentage[24], value[3];
        db::SqlBuilder sql;
        sql << "SELECT AFOOP_OPERACAO,AFOOP_SUB_OPER,AFOOP_SUBCENTRO,ASUBC_ABREVIADA,AFOOP_QUALIFICACAO,"
               "AQUAL_ABREVIADA,AFOOP_TEMPO_PREP,AFOOP_TEMPO_EXEC,AFOOP_LOTE,AFOOP_QUANTIDADE,AFOOP_PERCENTUAL,"
               "AFOOP_VALOR FROM ENGAFOOP LEFT JOIN CPRASUBC ON ASUBC_EMPRESA = ";
        sql.text(a[10].str()) << " AND ASUBC_UNIDADE = ";
        sql.text(a[11].str()) << " AND ASUBC_SUBCENTRO = AFOOP_SUBCENTRO"
                                 " LEFT JOIN GRLAQUAL ON AQUAL_CODIGO = AFOOP_QUALIFICACAO";
        sheet_where(sql, "AFOOP", a[1], a[2], a[3]);
        sql << " ORDER BY AFOOP_OPERACAO, AFOOP_SUB_OPER";
        std::size_t n = 0;
        bool too_many = false;
        db::Query q(ctx);
        q.exec(sql);
        q.bind({operation, 5});
        q.bind({sub, 2});
        q.bind({subcentre, 15});
        q.bind({subcentre_text, 20});
        q.bind({qualification, 2});
        q.bind({qualification_text, 20});
        q.bind({first, 24});
        q.bind({execution, 24});
        q.bind({lot, 24});
        q.bind({quantity, 24});
        q.bind({percentage, 24});
        q.bind({value, 3});
        while (q.fetch()) {
            if (n == kRows) {
                too_many = true;
                break;
            }
            OperationRow& row = grid_row(n);
            copy_bytes(row.operation.data(), operation, sizeof operation);
            copy_bytes(row.sub_number.data(), sub, sizeof sub);
            row.subcentre.set({subcentre, sizeof subcentre});
            row.subcentre_text.set({subcentre_text, sizeof subcentre_text});
            row.qualification.set({qualification, sizeof qualification});
            row.qualification_text.set({qualification_text, sizeof qualification_text});
            put_number(row.first_time, {first, 24});
            put_number(row.execution_time, {execution, 24});
            put_number(row.lot, {lot, 24});
            put_number(row.quantity, {quantity, 24});
            put_number(row.percentage, {percentage, 24});
            copy_bytes(row.value.data(), value, sizeof value);
            ++n;
        }
        const bool failed = q.failed();
        q.close();
        char count[6];
        std::snprintf(count, sizeof count, "%05zu", n);
        put(a[4], count);
        put(a[6], "A");
        set_result(a[9], failed ? messages::kReadFailed : too_many ? messages::kTooManyEntries : 0);
        return 0;
    }

};
ERP_REGISTER_PROGRAM(TECV0001, routines::TECV0001);

class TECV0002 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 16, 2, 2, 8, 8, kTextWidth, kTextWidth, kTextWidth, 15, 8, 1, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        const auto ctx = context(a[15], a[16], a[17]);
        const std::string_view op = trimmed(a[0]);
        if (op == "REV-FO") {
            char rev_date[8], effective[8];
            db::SqlBuilder sql;
            sql << "SELECT AFORV_DATA_REV,AFORV_DATA_EFET FROM ENGAFORV";
            sheet_where(sql, "AFORV", a[1], a[2], a[3]);
            const Read r = read_row(ctx, sql, {db::Column{{rev_date, 8}}, db::Column{{effective, 8}}});
            if (r == Read::Failed) return set_result(a[12], messages::kReadFailed), 0;
            if (r == Read::Row) {
                put(a[4], day_first({rev_date, 8}));
                put(a[5], day_first({effective, 8}));
                put(a[11], "A");
            } else {
                put(a[4], "00000000");
                put(a[5], "00000000");
                put(a[11], "I");
            }
            set_result(a[12], 0);
        } else if (op == "DESC-REV-FO") {
            for (std::size_t i : {6, 7, 8}) std::memset(a[i].data, ' ', kTextWidth);
            char kind[1];
            std::string text(kTextWidth, ' ');
            db::SqlBuilder sql;
            sql << "SELECT AFODS_TIPO,AFODS_TEXTO FROM ENGAFODS";
            sheet_where(sql, "AFODS", a[1], a[2], a[3]);
            const std::size_t rows =
                db::for_each_row(ctx, sql, {db::Column{{kind, 1}}, db::Column{{text.data(), kTextWidth}}}, [&] {
                    const int at = description_argument(kind[0]);
                    if (at >= 0) std::memcpy(a[static_cast<std::size_t>(at)].data, text.data(), kTextWidth);
                    return true;
                });
            (void)rows;
            set_result(a[12], 0);
        }
        return 0;
    }
};
ERP_REGISTER_PROGRAM(TECV0002, routines::TECV0002);

class CHK00168 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 2, 2, 15, 15, 8, 8, 8, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        const char code = a[0].data[0];
        if (code != '2' && code != '3' && code != '8') return 0;
        for (std::size_t i : {6, 7, 8}) put(a[i], "00000000");
        if (code == '2') return set_result(a[9], 0), 0;
        char rev_date[8], effective[8];
        db::SqlBuilder sql;
        sql << "SELECT AFORV_DATA_REV,AFORV_DATA_EFET FROM ENGAFORV";
        sheet_where(sql, "AFORV", a[1], a[2], a[3]);
        const Read r = read_row(context(a[12], a[13], a[14]), sql,
                                {db::Column{{rev_date, 8}}, db::Column{{effective, 8}}});
        if (r != Read::Row)
            return set_result(a[9], r == Read::None ? messages::kRecordNotFound : messages::kReadFailed), 0;
        const std::string effective_dmy = day_first({effective, 8});
        put(a[6], effective_dmy);
        put(a[7], day_first({rev_date, 8}));
        set_result(a[9], code == '8' && effective_dmy != "00000000" ? messages::kSheetRevisionEffective : 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00168, routines::CHK00168);

class CHK00094 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<15, 8, 8, 80, 5, 15, 4, 4>::list(); }
    int run(Args a) override {
        Text<1> one("1"), m("M");
        Text<2> company;
        Text<8> unit;
        call(routines::CHK00250, one, m, a[0], a[1], a[2], a[3], a[4], company, unit, a[5], a[6], a[7]);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00094, routines::CHK00094);

class CHK00249 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<3, 16, 2, 2, 5, 15, 4, 4>::list(); }
    int run(Args a) override {
        set_result(a[4], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00249, routines::CHK00249);

}  // namespace
}  // namespace operation_sheet_routines_local
}  // namespace erp::outside
