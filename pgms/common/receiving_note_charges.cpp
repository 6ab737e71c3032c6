// The spread of a receiving note's charges over its lines
// (receiving_note_charges.hpp).
#include "pgms/common/receiving_note_charges.hpp"

#include "runtime/db/statement.hpp"

namespace erp::pgms {
namespace receiving_note_charges {

bool spread_lines(WriterFrame& f, std::string_view note, std::vector<NoteLine>& lines) {
    db::SqlBuilder head;
    head << "SELECT ANRMC_VALOR_FRETE,ANRMC_VALOR_SEGURO,ANRMC_VALOR_DESP1,ANRMC_VALOR_DESP2,ANRMC_VALOR_DESP3,"
            "CASE WHEN ANRMC_VALOR_PRODUTOS IS NULL THEN 'D' ELSE 'I' END FROM ADMANRMC WHERE ANRMC_EMPRESA = ";
    head.text(f.company().str()) << " AND ANRMC_UNIDADE = ";
    head.text(f.unit().str()) << " AND ANRMC_NUM_NRM = ";
    head.digits(note);
    char h[5][40] = {};
    char origin[2] = {'D', ' '};
    const routine_kit::Read header = routine_kit::read_row(
        f.context(), head, {db::text(h[0]), db::text(h[1]), db::text(h[2]), db::text(h[3]), db::text(h[4]), db::text(origin)});
    if (header == routine_kit::Read::Failed) return false;
    Decimal note_freight, note_charge[kCharges];
    if (header == routine_kit::Read::Row) {
        note_freight = stored_amount({h[0], sizeof h[0]});
        note_charge[kInsurance] = stored_amount({h[1], sizeof h[1]});
        note_charge[kExpense1] = stored_amount({h[2], sizeof h[2]});
        note_charge[kExpenses23] = stored_amount({h[3], sizeof h[3]}) + stored_amount({h[4], sizeof h[4]});
    }
    const bool imported = origin[0] == 'I';

    db::SqlBuilder sql;
    sql << "SELECT ANRMI_LINHA_NRM,ANRMI_VLR_MATERIAL,ANRMI_VALOR_FRETE,ANRMI_VALOR_SEGURO,ANRMI_VALOR_DESP1,"
           "ANRMI_VALOR_DESP2,ANRMI_FRETE_MAT FROM ADMANRMI WHERE ANRMI_EMPRESA = ";
    sql.text(f.company().str()) << " AND ANRMI_UNIDADE = ";
    sql.text(f.unit().str()) << " AND ANRMI_NUM_NRM = ";
    sql.digits(note) << " ORDER BY ANRMI_LINHA_NRM";
    db::Query q(f.context());
    q.exec(sql);
    char number[4], material[40], own[40], charge[kCharges][40], share[40];
    q.bind(db::text(number));
    q.bind(db::text(material));
    q.bind(db::text(own));
    for (auto& c : charge) q.bind(db::text(c));
    q.bind(db::text(share));
    Decimal carried, carried_charge[kCharges];
    while (q.fetch()) {
        NoteLine line{std::string(number, 3), stored_amount({material, sizeof material}),
                      stored_amount({own, sizeof own}), Decimal(), {}, stored_amount({share, sizeof share}), {}};
        carried += line.own_freight;
        for (std::size_t c = 0; c < kCharges; ++c) {
            line.charge[c] = line.stored_charge[c] = stored_amount({charge[c], sizeof charge[c]});
            carried_charge[c] += line.charge[c];
        }
        lines.push_back(std::move(line));
    }
    if (q.failed()) return false;
    if (lines.empty()) return true;

    std::vector<Decimal> weights;
    for (const NoteLine& l : lines) weights.push_back(l.material);
    for (std::size_t c = 0; c < kCharges; ++c) {
        if (imported && carried_charge[c] == note_charge[c]) continue;
        const std::vector<Decimal> shares = apportion_cents(note_charge[c], weights);
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i].charge[c] = shares[i];
    }
    const Decimal left = note_freight - carried;
    if (left.sign() <= 0) return true;
    const std::vector<Decimal> shares = apportion_cents(left, weights);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i].share = shares[i];
    return true;
}

}  // namespace receiving_note_charges
}  // namespace erp::pgms
