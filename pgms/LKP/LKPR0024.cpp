// LKPR0024 import declarations of an invoice line: the line with its
// invoice, customer, item and four import values ("INICIALIZA", 374 when
// not found) and the list of its declarations with their exporters.
#include "pgms/LKP/invoice_line_read.hpp"
#include "pgms/LKP/list_frame.hpp"
#include "routines/LKP/LKPR0024.hpp"

namespace erp::lkp {

class LKPR0024 : public ListReader<LKPR0024, 18, 1, 10, 2, 1, 10, 1, 11, 8, 1, 5, 15, 11, 1, 20,
                                   16, 2, 55, 1, 2, 4, 12, 12, 12, 12, 2640, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 26;
    static constexpr std::size_t kRowWidth = 120;
    static constexpr std::size_t kStoredWidth = 115;

    void start(Reading& r) { read_invoice_line(r, 5, true); }

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFDI_NUM_GUIA,ANFDI_TIPO_GUIA,ANFDI_DATA_GUIA,ANFDI_DATA_DESEMB,"
               "ANFDI_LOCAL_DESEMB,ANFDI_UF_DESEMB,ANFDI_VIA_TRANSP,ANFDI_VALOR_AFRMM,"
               "ANFDI_TIPO_IMPO,ANFDI_CNPJ_TERC,ANFDI_UF_TERC,ANFDI_TIPO_EXP,ANFDI_COD_EXP,"
               "AEMPR_NOME_ABREV FROM VNDANFDI,SUPAEMPR WHERE ANFDI_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFDI_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANFDI_TIPO_NOTA = ";
        sql.text(r.p(2).str()) << " AND ANFDI_NUM_NOTA = ";
        digits_key(sql, r.p(3).str()) << " AND ANFDI_LINHA_NOTA = ";
        digits_key(sql, r.p(4).str())
            << " AND AEMPR_TIPO = ANFDI_TIPO_EXP AND AEMPR_CODIGO = ANFDI_COD_EXP ORDER BY 1";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading& r, std::string_view, std::span<char> g) {
        const char kind = row_(9)[0];
        const char* intermediation = kind == '1' ? "PROPRIA" : kind == '2' ? "ORDEM"
                                   : kind == '3' ? "ENCOMENDA" : "";
        GroupRow(g)
            .text(row_(1), 15).text(row_(2), 1).date(row_(3)).date(row_(4)).text(row_(5), 20)
            .text(row_(6), 2).text(row_(7), 2).number(r.number(row_(8)), 10, 2)
            .text(row_(9), 1).text(intermediation, 9).text(row_(10), 14).text(row_(11), 2)
            .text(row_(12), 1).text(row_(13), 5).text(row_(14), 20);
    }
    void empty_group_row(std::span<char> g) {
        GroupRow(g).blanks(16).zeros(16).blanks(24).zeros(13).blanks(9).zeros(14).blanks(3)
            .zeros(5).blanks(20);
    }

    static constexpr Operation<LKPR0024> operations[] = {
        {"INICIALIZA", &LKPR0024::start},
        {"CARREGA-GRUPO", &LKPR0024::page_request},
        {"MONTA-GRUPO", &LKPR0024::page_request}};

private:
    Row row_{text(15), text(1), date(),   date(),  text(20), text(2), text(2),
             text(14), code(1), code(14), text(2), text(1),  code(5), text(20)};
};

ERP_REGISTER_PROGRAM(LKPR0024, routines::LKPR0024);

}  // namespace erp::lkp
