// LKPR0004 import-guide detail: one import document (guide) of a
// purchase-order instalment, with its dates, guide code and value, customs
// broker, shipping and storage places and sixteen expense values.
#include "messages/record_not_found.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/LKP/LKPR0004.hpp"

namespace erp::lkp {

namespace {

// The sixteen expenses: signed digits 10.2 fields of parameter 16.
constexpr Column expense(std::size_t n) { return signed_number_at(14, 16, (n - 1) * 12, 12); }

constexpr Column kColumns[] = {
    date(7),     date(8),     date(9),     date(10),    text(10, 11), number(14, 12),
    text(10, 13), text(20, 14), text(20, 15), expense(1), expense(2),   expense(3),
    expense(4),  expense(5),  expense(6),  expense(7),  expense(8),   expense(9),
    expense(10), expense(11), expense(12), expense(13), expense(14),  expense(15),
    expense(16)};

}  // namespace

class LKPR0004 : public Reader<LKPR0004, 18, 1, 10, 2, 2, 15, 8, 8, 8, 8, 10, 12, 10, 20, 20, 192> {
public:
    void load(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AOCDI_DATA_VENCIM,AOCDI_DATA_REMESSA,AOCDI_DATA_PERD,AOCDI_DATA_EMB,"
               "AOCDI_GUIA,AOCDI_VALOR_GUIA,AOCDI_DESPACHANTE,AOCDI_LOCAL_EMB,AOCDI_LOCAL_ARM,"
               "AOCDI_VLR_DESP_01,AOCDI_VLR_DESP_02,AOCDI_VLR_DESP_03,AOCDI_VLR_DESP_04,"
               "AOCDI_VLR_DESP_05,AOCDI_VLR_DESP_06,AOCDI_VLR_DESP_07,AOCDI_VLR_DESP_08,"
               "AOCDI_VLR_DESP_09,AOCDI_VLR_DESP_10,AOCDI_VLR_DESP_11,AOCDI_VLR_DESP_12,"
               "AOCDI_VLR_DESP_13,AOCDI_VLR_DESP_14,AOCDI_VLR_DESP_15,AOCDI_VLR_DESP_16 "
               "FROM SUPAOCDI WHERE AOCDI_EMPRESA = ";
        sql.text(r.company().str()) << " AND AOCDI_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AOCDI_TIPO_OC = ";
        sql.text(r.p(2).str()) << " AND AOCDI_OC = ";
        digits_key(sql, r.p(3).str()) << " AND AOCDI_LINHA_OC = ";
        digits_key(sql, r.p(4).str()) << " AND AOCDI_PARCELA = ";
        digits_key(sql, r.p(5).str()) << " AND AOCDI_NUM_GUIA = ";
        sql.text(r.p(6).str());

        Row row(kColumns);
        if (!r.read_one(sql, row)) return r.set_result(messages::kRecordNotFound);
        r.deliver(row);
    }

    static constexpr Operation<LKPR0004> operations[] = {{"CARREGA-DADOS", &LKPR0004::load}};
};

ERP_REGISTER_PROGRAM(LKPR0004, routines::LKPR0004);

}  // namespace erp::lkp
