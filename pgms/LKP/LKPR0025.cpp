// LKPR0025 additions of an import declaration: the invoice line as LKPR0024
// reads it, without its import values ("INICIALIZA", 374 when not found),
// and the list of the declaration's additions with their manufacturers.
#include "pgms/LKP/invoice_line_read.hpp"
#include "pgms/LKP/list_frame.hpp"
#include "routines/LKP/LKPR0025.hpp"

namespace erp::lkp {

class LKPR0025 : public ListReader<LKPR0025, 18, 1, 10, 2, 15, 1, 10, 1, 11, 8, 1, 5, 15, 11, 1,
                                   20, 16, 2, 55, 1, 2, 4, 1452, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 23;
    static constexpr std::size_t kRowWidth = 66;
    static constexpr std::size_t kStoredWidth = 68;

    void start(Reading& r) { read_invoice_line(r, 6, false); }

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFAI_NRO_ADICAO,ANFAI_SEQ_ADICAO,ANFAI_TIPO_FABR,ANFAI_COD_FABR,"
               "ANFAI_DRAWBACK,ANFAI_VALOR_DESC,AEMPR_NOME_ABREV FROM VNDANFAI,SUPAEMPR "
               "WHERE ANFAI_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFAI_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANFAI_TIPO_NOTA = ";
        sql.text(r.p(2).str()) << " AND ANFAI_NUM_NOTA = ";
        digits_key(sql, r.p(3).str()) << " AND ANFAI_LINHA_NOTA = ";
        digits_key(sql, r.p(4).str()) << " AND ANFAI_NUM_GUIA = ";
        sql.text(r.p(5).str())
            << " AND AEMPR_TIPO = ANFAI_TIPO_FABR AND AEMPR_CODIGO = ANFAI_COD_FABR ORDER BY 1,2";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading& r, std::string_view, std::span<char> g) {
        GroupRow(g)
            .text(row_(1), 3).text(row_(2), 5).text(row_(3), 1).text(row_(4), 5).text(row_(5), 20)
            .number(r.number(row_(6)), 10, 2).text(row_(7), 20);
    }
    void empty_group_row(std::span<char> g) {
        GroupRow(g).zeros(8).blanks(1).zeros(5).blanks(20).zeros(12).blanks(20);
    }

    static constexpr Operation<LKPR0025> operations[] = {
        {"INICIALIZA", &LKPR0025::start},
        {"CARREGA-GRUPO", &LKPR0025::page_request},
        {"MONTA-GRUPO", &LKPR0025::page_request}};

private:
    Row row_{code(3), code(5), text(1), code(5), text(20), text(14), text(20)};
};

ERP_REGISTER_PROGRAM(LKPR0025, routines::LKPR0025);

}  // namespace erp::lkp
