// LKPR0033 documents referenced by a receiving note: the note's header with
// its supplier ("INICIALIZA", 370 when not found) and the list of the
// invoices and receiving notes it refers to, with the party's tax id edited
// by STDR0011.
#include "pgms/LKP/list_frame.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "routines/LKP/LKPR0033.hpp"
#include "routines/STDR/STDR0011.hpp"

namespace erp::lkp {

class LKPR0033 : public ListReader<LKPR0033, 18, 10, 1, 5, 3, 3, 10, 15, 11, 1, 20, 3212, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 12;
    static constexpr std::size_t kRowWidth = 146;
    static constexpr std::size_t kStoredWidth = 130;

    void start(Reading& r) { read_note_supplier(r); }

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRRF_TIPO_NREF,ANRRF_NUM_NREF,ANFCD_NUM_NOTA,ANFCD_DATA_EMISSAO,"
               "ANFCD_TIPO_OPER,ANFCD_SERIE_NF,ANFCD_UF,ANFCD_CHAVE_NFE,AEMPR_CGC,AEMPR_CPF,"
               "AEMPR_CGC_CPF,AEMPR_INSC_EST,ATINF_MODELO,COD_SERIE_NFE "
               "FROM ADMANRRF,VNDANFCD,SUPAEMPR,GRLATINF,GRLASERI WHERE ANRRF_EMPRESA = ";
        note(r, sql)
            << " AND ANFCD_EMPRESA = ANRRF_EMPRESA AND ANFCD_UNIDADE = ANRRF_UNIDADE "
               "AND ANFCD_TIPO_NOTA = ANRRF_TIPO_NREF AND ANFCD_NUM_NOTA = ANRRF_NUM_NREF "
               "AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE "
               "AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE "
               "AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF"
               " UNION SELECT ANRRF_TIPO_NREF,ANRRF_NUM_NREF,ANRMC_NUM_NF,ANRMC_DATA_EMISSAO,"
               "ANRMC_TIPO_NF,ANRMC_SERIE_NF,AEMPR_ESTADO,ANRMC_CHAVE_NFE,AEMPR_CGC,AEMPR_CPF,"
               "AEMPR_CGC_CPF,AEMPR_INSC_EST,ATNFC_SINTEGRA,COD_SERIE_NFE "
               "FROM ADMANRRF,ADMANRMC,SUPAEMPR,GRLATNFC,GRLASERI WHERE ANRRF_EMPRESA = ";
        note(r, sql)
            << " AND ANRRF_TIPO_NREF = 'N' AND ANRMC_EMPRESA = ANRRF_EMPRESA "
               "AND ANRMC_UNIDADE = ANRRF_UNIDADE AND ANRMC_NUM_NRM = ANRRF_NUM_NREF "
               "AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR "
               "AND ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE "
               "AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND SERIE_NOTA_FISCAL = ANRMC_SERIE_NF "
               "ORDER BY 1,2";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading& r, std::string_view, std::span<char> g) {
        GroupRow out(g);
        out.text(row_(1), 1).text(row_(2), 10).text(row_(3), 10).date(row_(4)).text(row_(5), 3)
            .text(row_(6), 3).text(row_(7), 2).text(row_(8), 44).text(row_(9), 15)
            .text(row_(10), 11).text(row_(11), 1);
        char kind[1] = {row_(11)[0]}, cnpj[15], cpf[11];
        text_store(cnpj, row_(9));
        text_store(cpf, row_(10));
        const std::span<char> tax_id = out.next(18);
        ArgView tax_text{tax_id.data(), tax_id.size()};
        r.call(routines::STDR0011, kind, cnpj, cpf, tax_text);
        out.text(row_(12), 15).text(row_(13), 2).text(row_(14), 3);
    }
    void empty_group_row(std::span<char> g) {
        GroupRow(g).blanks(1).zeros(10).blanks(10).zeros(8).blanks(52).zeros(26).blanks(36)
            .zeros(3);
    }

    static constexpr Operation<LKPR0033> operations[] = {
        {"INICIALIZA", &LKPR0033::start},
        {"CARREGA-GRUPO", &LKPR0033::page_request},
        {"MONTA-GRUPO", &LKPR0033::page_request}};

private:
    // ANRRF_EMPRESA = '..' AND ANRRF_UNIDADE = '..' AND ANRRF_NUM_NRM = '{note}'
    static db::SqlBuilder& note(Reading& r, db::SqlBuilder& sql) {
        sql.text(r.company().str()) << " AND ANRRF_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANRRF_NUM_NRM = ";
        return digits_key(sql, r.p(2).str());
    }

    Row row_{text(1),  code(10), text(10), date(),  text(3),  text(3),  text(2),
             text(44), code(15), code(11), text(1), text(15), text(2), code(3)};
};

ERP_REGISTER_PROGRAM(LKPR0033, routines::LKPR0033);

}  // namespace erp::lkp
