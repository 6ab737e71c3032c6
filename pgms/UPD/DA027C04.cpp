// DA027C04: changes an invoice header in VNDANFCD: (1) invoice type text 1;
// (2) invoice number digits 10; (3)-(26) the values the header screen keeps,
// in the order of the header insert DA027N04 (customer type and code, nature
// and type of operation, fiscal document type, series, subseries, SUFRAMA and
// tax-office registrations, state, freight and payment terms, transport
// mode, carrier, redispatch carrier, vehicle plate and state, transport
// remark, delivery, billing and pick-up addresses, the two order-deduction
// flags, representative); then company, unit, database type and the two
// handles. The transport remark is stored as the insert stores it: plate,
// state and remark joined.
//
// Only what differs from the stored header is written: a value the screen
// shows as it was loaded leaves its column as stored (a carrier or
// representative never filled stays blank and does not become "00000"; an
// issued invoice keeps its series and document type). A number column
// stored blank reads as zeros, as the header's reader shows it.
#include <array>
#include <vector>

#include "pgms/common/writer.hpp"
#include "routines/UPD/DA027C04.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

class DA027C04 : public Writer<Tail::company_unit, 1, 10, 1, 5, 8, 3, 3, 3, 3, 15, 15, 2, 2, 2, 2, 5, 5, 8, 2,
                               45, 2, 2, 2, 1, 1, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::string remark = std::string(p(18).str()) + std::string(p(19).str()) + std::string(p(20).str());
        const Column set[] = {{"ANFCD_TIPO_EMPR", text(p(3))},   {"ANFCD_CLIENTE", digits(p(4))},
                              {"ANFCD_NATU_OPER", text(p(5))},   {"ANFCD_TIPO_OPER", text(p(6))},
                              {"ANFCD_TIPO_NF", text(p(7))},     {"ANFCD_SERIE_NF", text(p(8))},
                              {"ANFCD_SUB_SERIE", text(p(9))},   {"ANFCD_SUFRAMA", text(p(10))},
                              {"ANFCD_INSC_FAZENDA", text(p(11))}, {"ANFCD_UF", text(p(12))},
                              {"ANFCD_FRETE", text(p(13))},      {"ANFCD_COND_PGTO", text(p(14))},
                              {"ANFCD_VIA_TRNS", text(p(15))},   {"ANFCD_TRANSP", digits(p(16))},
                              {"ANFCD_REDESPACHO", digits(p(17))}, {"ANFCD_OBS_TRNS", text(remark)},
                              {"ANFCD_END_ENTR", text(p(21))},   {"ANFCD_END_COBR", text(p(22))},
                              {"ANFCD_END_RETI", text(p(23))},   {"ANFCD_ABT_QTD_PED", text(p(24))},
                              {"ANFCD_ABT_VLR_PED", text(p(25))}, {"ANFCD_REPRE", digits(p(26))}};
        const Column key[] = {{"ANFCD_EMPRESA", text(f.company())},
                              {"ANFCD_UNIDADE", text(f.unit())},
                              {"ANFCD_TIPO_NOTA", text(p(1))},
                              {"ANFCD_NUM_NOTA", digits(p(2))}};
        std::array<Text<64>, std::size(set)> stored;
        if (!read_stored(f, key, stored)) {
            f.update("VNDANFCD", set, key);
            return;
        }
        std::vector<Column> changed;
        for (std::size_t i = 0; i < std::size(set); ++i)
            if (!same(set[i].value, stored[i].view())) changed.push_back(set[i]);
        if (!changed.empty()) f.update("VNDANFCD", Columns(changed.data(), changed.size()), key);
    }

    // The header's columns as stored, in the order of the SET list; false
    // when the header is not there (the update then finds nothing either).
    template <std::size_t N>
    static bool read_stored(WriterFrame& f, const Column (&key)[4], std::array<Text<64>, N>& stored) {
        db::SqlBuilder sql;
        // A key that is not digits is refused by the update itself.
        try {
            build_stored_read(sql, key);
        } catch (const db::SqlValueError&) {
            return false;
        }
        db::Query q(f.context());
        q.exec(sql);
        for (auto& t : stored) q.bind(db::text(t));
        const bool found = q.fetch();
        return found && !q.failed();
    }
    static void build_stored_read(db::SqlBuilder& sql, const Column (&key)[4]) {
        sql << "SELECT ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_NATU_OPER,ANFCD_TIPO_OPER,ANFCD_TIPO_NF,"
               "ANFCD_SERIE_NF,ANFCD_SUB_SERIE,ANFCD_SUFRAMA,ANFCD_INSC_FAZENDA,ANFCD_UF,ANFCD_FRETE,"
               "ANFCD_COND_PGTO,ANFCD_VIA_TRNS,ANFCD_TRANSP,ANFCD_REDESPACHO,ANFCD_OBS_TRNS,ANFCD_END_ENTR,"
               "ANFCD_END_COBR,ANFCD_END_RETI,ANFCD_ABT_QTD_PED,ANFCD_ABT_VLR_PED,ANFCD_REPRE FROM VNDANFCD WHERE ";
        put_assignments(sql, key, " AND ");
    }

    // A new value against the stored text: texts compared without trailing
    // blanks, digits by their digits (blank stored: zeros).
    static bool same(const Value& v, std::string_view stored) {
        const auto trim = [](std::string_view t) { return t.substr(0, t.find_last_not_of(' ') + 1); };
        if (v.kind != Value::Kind::digits) return trim(v.bytes) == trim(stored);
        const std::string_view s = trim(stored);
        if (s.empty()) return v.bytes.find_first_not_of('0') == std::string_view::npos;
        return s == v.bytes;
    }
};
ERP_REGISTER_PROGRAM(DA027C04, routines::DA027C04);

}  // namespace
}  // namespace erp::pgms
