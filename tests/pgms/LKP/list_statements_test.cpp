// The list readers' statement texts, byte for byte: the shared text-filter
// rule on every reader that has one, the company reader's example, and the
// allocation and position readers' clauses.
#include <functional>

#include "pgms/LKP/list_statements.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::list_statements_test {
namespace {

using Builder = db::SqlBuilder (*)(Reading&);

// One call's parameters (each filled with blanks), with the tail of a list
// reader (RESULT-CODE first) or of a cursor reader.
class StatementCall {
public:
    StatementCall(std::initializer_list<std::size_t> widths, TailKind kind) : kind_(kind) {
        for (std::size_t w : widths) v_.emplace_back(w, ' ');
        if (kind == TailKind::reader) v_.emplace_back("00000");
        for (std::string_view t : {std::string_view("LKPW0000"), kCompany, kUnit,
                                   std::string_view("SYBASEANY      ")})
            v_.emplace_back(t);
        v_.emplace_back(4, '\0');
        v_.emplace_back(4, '\0');
    }
    StatementCall& set(std::size_t n, std::string_view value) {
        std::string& f = v_.at(n - 1);
        const std::size_t w = f.size();
        f.assign(value.substr(0, w));
        f.resize(w, ' ');
        return *this;
    }
    std::string text(Builder build) {
        std::vector<ArgView> views;
        for (std::string& s : v_) views.push_back(ArgView{s.data(), s.size()});
        Reading r(Args(views.data(), views.size()), kind_);
        return build(r).str();
    }

private:
    std::vector<std::string> v_;
    TailKind kind_;
};

// The operator, a blank and the quoted value of a text filter, by the rule
// the readers share.
std::string comparison(std::string_view typed, std::size_t width) {
    std::string value = pad(typed, width);
    const bool percent = value.find('%') != std::string::npos;
    const bool like = percent || value.find('_') != std::string::npos;
    if (percent) value.erase(value.find_last_not_of(' ') + 1);
    std::string quoted = "'";
    for (char c : value) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return (like ? "LIKE " : " =   ") + quoted + "'";
}

struct FilterCase {
    const char* typed;
    const char* why;
};
// Blank: no condition. "%": LIKE, trailing blanks cut. "_" alone: LIKE at
// full width. Plain: " =  " at full width. A quote stays data.
constexpr FilterCase kFilters[] = {
    {"", "blank"},
    {"AB%", "percent: trimmed"},
    {"%A B %", "percent inside and at both ends"},
    {"A_B", "underscore without percent: untrimmed"},
    {"ABC", "plain: equality at full width"},
    {"O'BRIEN", "a quote kept as data"},
    {"D'A%", "a quote in a pattern"},
};

struct FilterReader {
    const char* name;
    std::function<StatementCall()> call;
    std::size_t param;
    std::size_t width;
    Builder build;
    // The whole expected text for a condition piece ("" when blank).
    std::function<std::string(const std::string&)> expected;
};

const std::string kItem = "'ITEM-A          '";

std::string slot(const char* n) {
    const std::string s(n);
    return "(ATRNS_VALOR_MAP_" + s + "+ATRNS_VALOR_MOD_" + s + "+ATRNS_VALOR_CIF_" + s +
           "+ATRNS_VALOR_BEN_" + s + "+ATRNS_VALOR_CEP_" + s + "+ATRNS_VALOR_CEI_" + s +
           "+ATRNS_VALOR_CGQ_" + s + "+ATRNS_VALOR_DBD_" + s + ")";
}

StatementCall lkpr0001_call() {
    StatementCall c({18, 16, 55, 1, 2, 4, 8, 10, 15, 15, 1, 11, 12, 5126, 9, 9, 9},
                    TailKind::reader);
    c.set(2, "ITEM-A").set(7, "01022024").set(11, "3");
    return c;
}
StatementCall lkpr0006_call() {
    StatementCall c({18, 16, 55, 1, 2, 4, 11, 15, 8, 8, 1, 1, 4664, 9, 9, 9, 15},
                    TailKind::reader);
    c.set(2, "ITEM-A").set(9, "00000000").set(10, "00000000").set(11, "A").set(12, "N");
    return c;
}
StatementCall lkpr0005_call() {
    StatementCall c({18, 1, 55, 20, 14, 11, 1, 1, 1, 1, 1, 1, 1, 1, 1836, 9, 9, 9},
                    TailKind::cursor);
    c.set(1, "WIN-LKPW0005").set(2, "E").set(7, "1");
    return c;
}

const std::string kAllocationHead =
    "SELECT AALOC_REVISAO,AALOC_LISTA,AALOC_LINHA,AALOC_COMPL,AALOC_ORIGEM,AOPSF_NUM_OP,"
    "AOPSF_COD_ITEM,AOPSF_REVISAO,AOPSF_APLICACAO,AOPSF_DATA_INI,AOPSF_DATA_EFET,AALOC_QTD_REQ,"
    "AALOC_QTD_ATENDIDA,AITCD_DESCRICAO,AITDT_PROCEDENCIA,AITCD_UNID_MEDIDA FROM "
    "ADMAALOC,CPRAOPSF,ENGAITDT,ENGAITCD WHERE AALOC_EMPRESA = '01' AND AALOC_UNIDADE = "
    "'UNID01  ' AND AALOC_COD_ITEM = 'ITEM-A          ' AND ";
const std::string kAllocationJoin =
    "AOPSF_EMPRESA = AALOC_EMPRESA AND AOPSF_UNIDADE = AALOC_UNIDADE AND AOPSF_NUM_OP = "
    "AALOC_NUM_OP AND ";
const std::string kAllocationTail =
    "AITDT_EMPRESA = AOPSF_EMPRESA AND AITDT_UNIDADE = AOPSF_UNIDADE AND AITDT_COD_ITEM = "
    "AOPSF_COD_ITEM AND AITCD_COD_ITEM = AITDT_COD_ITEM ";
const std::string kOrderByOrder = " ORDER BY AALOC_NUM_OP,AALOC_LISTA,AALOC_LINHA,AALOC_COMPL";

const std::string kCompanyColumns =
    "SELECT AEMPR_TIPO,AEMPR_CODIGO,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_RAZAO_SOCIAL,"
    "AEMPR_NOME_ABREV FROM SUPAEMPR ";

const FilterReader kFilterReaders[] = {
    {"LKPR0017 code",
     [] { return StatementCall({18, 15, 40, 3080, 9, 9, 9}, TailKind::reader); }, 2, 15,
     statements::lkpr0017_list,
     [](const std::string& cond) {
         return "SELECT ACLFI_CLASS_FISCAL,ACLFI_DESC_CLASS_F,ACLFI_DATA_ATU,ACLFI_IPI,ACLFI_PIS,"
                "ACLFI_COFINS,ACLFI_CPREV,ACLFI_UNIM_MEDIDA,ACLFI_QUADRO_TRIA,ACLFI_COM_SUBT,"
                "ACLFI_COM_FCP,ACLFI_COD_REDU,ACLFI_COM_DIPI,ACLFI_NBMSH,ACLFI_STATUS,ACLFI_CEST,"
                "ACLFI_EX_IPI,ACLFI_COD_GEN,ACLFI_COD_LST,ACLFI_IND_APUR FROM GRLACLFI WHERE "
                "ACLFI_EMPRESA = '01' AND ACLFI_UNIDADE = 'UNID01  ' " +
                (cond.empty() ? "" : " AND ACLFI_CLASS_FISCAL " + cond + " ") +
                "ORDER BY ACLFI_CLASS_FISCAL";
     }},
    {"LKPR0017 description",
     [] { return StatementCall({18, 15, 40, 3080, 9, 9, 9}, TailKind::reader); }, 3, 40,
     statements::lkpr0017_list,
     [](const std::string& cond) {
         const std::string s = StatementCall({18, 15, 40, 3080, 9, 9, 9}, TailKind::reader)
                                   .text(statements::lkpr0017_list);
         const std::size_t order = s.find("ORDER BY");
         return s.substr(0, order) + (cond.empty() ? "" : " AND ACLFI_DESC_CLASS_F " + cond + " ") +
                s.substr(order);
     }},
    {"LKPR0005 legal name", lkpr0005_call, 3, 55, statements::lkpr0005_list,
     [](const std::string& cond) {
         // A blank name with its switch on is still compared: " =  " and
         // 55 blanks.
         return kCompanyColumns + " WHERE  AEMPR_RAZAO_SOCIAL " +
                (cond.empty() ? comparison("", 55) : cond) + "  ORDER BY 1,2";
     }},
    {"LKPR0001 location", lkpr0001_call, 8, 10, statements::lkpr0001_list,
     [](const std::string& cond) {
         return "SELECT ATRNS_DATA,ATRNS_HORA,ATRNS_DOCUMENTO,ATRNS_NUM_DOCUM,ATRNS_LOCALIZACAO,"
                "ATRNS_LOTE,ATRNS_MATRICULA,ATRNS_SINAL,ATRNS_APLICACAO,ATRNS_QTD_ESTOQUE," +
                slot("01") + "," + slot("02") + "," + slot("03") +
                ",AAPLC_ABREVIADA FROM ADMATRNS,GRLAAPLC WHERE ATRNS_EMPRESA = '01' AND "
                "ATRNS_UNIDADE = 'UNID01  ' AND ATRNS_COD_ITEM = " + kItem +
                " AND  ATRNS_DATA >= '20240201' AND " +
                (cond.empty() ? "" : " ATRNS_LOCALIZACAO " + cond + " AND ") +
                "AAPLC_CODIGO = ATRNS_APLICACAO ORDER BY ATRNS_DATA,ATRNS_HORA";
     }},
    {"LKPR0001 batch, opening balance", lkpr0001_call, 9, 15, statements::lkpr0001_opening,
     [](const std::string& cond) {
         return "SELECT SUM(ATRNS_QTD_ESTOQUE),SUM" + slot("01") + ",SUM" + slot("02") + ",SUM" +
                slot("03") +
                " FROM ADMATRNS WHERE ATRNS_EMPRESA = '01' AND ATRNS_UNIDADE = 'UNID01  ' AND "
                "ATRNS_COD_ITEM = " + kItem + " AND ATRNS_DATA < '20240201' AND " +
                (cond.empty() ? "" : " ATRNS_LOTE " + cond + " AND ") + " ATRNS_SINAL <> ' '";
     }},
    {"LKPR0006 application", lkpr0006_call, 8, 15, statements::lkpr0006_list,
     [](const std::string& cond) {
         return kAllocationHead + " AALOC_QTD_REQ <> AALOC_QTD_ATENDIDA AND " + kAllocationJoin +
                (cond.empty() ? "" : " AOPSF_APLICACAO " + cond + " AND ") + kAllocationTail +
                kOrderByOrder;
     }},
    {"LKPR0018 description",
     [] {
         StatementCall c({18, 1, 1, 1, 80, 3146, 9, 9, 9}, TailKind::reader);
         c.set(2, "T").set(3, "T").set(4, "T");
         return c;
     },
     5, 80, statements::lkpr0018_list,
     [](const std::string& cond) {
         return "SELECT AATIV_CODIGO,AATIV_DESCRICAO,AATIV_STATUS,AATIV_OP,AATIV_ITEM,"
                "AATIV_ABREVIADA,AATIV_CONTAB,AATIV_TIPO_PARADA,AATIV_PARADA,AATIV_ULT_ATIV_AP "
                "FROM GRLAATIV WHERE AATIV_EMPRESA = '01' AND AATIV_UNIDADE = 'UNID01  ' " +
                (cond.empty() ? "" : " AND AATIV_DESCRICAO " + cond + " ") +
                "ORDER BY AATIV_CODIGO";
     }},
};

TEST(ListStatements, TextFilterRuleOnEveryReader) {
    for (const FilterReader& reader : kFilterReaders) {
        for (const FilterCase& k : kFilters) {
            StatementCall c = reader.call();
            c.set(reader.param, k.typed);
            const std::string cond =
                std::string_view(k.typed).empty() ? "" : comparison(k.typed, reader.width);
            EXPECT_EQ(c.text(reader.build), reader.expected(cond)) << reader.name << ": " << k.why;
        }
    }
    // The rule itself, spelled out once.
    EXPECT_EQ(comparison("AB%", 10), "LIKE 'AB%'");
    EXPECT_EQ(comparison("A_B", 5), "LIKE 'A_B  '");
    EXPECT_EQ(comparison("ABC", 5), " =   'ABC  '");
    EXPECT_EQ(comparison("O'B", 4), " =   'O''B '");
}

TEST(ListStatements, CompanySearchExampleAndCount) {
    StatementCall c = lkpr0005_call();
    c.set(2, "N").set(3, "ACME%").set(11, "S").set(12, "S");
    const std::string where =
        " WHERE  (  AEMPR_TIPO = 'C'  OR AEMPR_TIPO = 'F'  )  AND  AEMPR_RAZAO_SOCIAL LIKE "
        "'ACME%' ";
    EXPECT_EQ(c.text(statements::lkpr0005_list),
              "SELECT AEMPR_TIPO,AEMPR_CODIGO,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,"
              "AEMPR_RAZAO_SOCIAL,AEMPR_NOME_ABREV FROM SUPAEMPR  WHERE  (  AEMPR_TIPO = 'C'  OR "
              "AEMPR_TIPO = 'F'  )  AND  AEMPR_RAZAO_SOCIAL LIKE 'ACME%'  ORDER BY 7  ");
    EXPECT_EQ(c.text(statements::lkpr0005_count), "SELECT COUNT(*) FROM SUPAEMPR " + where);

    // (types, switches name/short/CGC/CPF, order option, WHERE text, order piece)
    const struct {
        const char* types;
        const char* switches;
        const char* order;
        std::string where;
        const char* order_piece;
    } cases[] = {
        {"NNNN", "0000", "E", "", " ORDER BY 1,2"},
        {"SSSS", "0000", "G",
         " WHERE  (  AEMPR_TIPO = 'C'  OR AEMPR_TIPO = 'F'  OR AEMPR_TIPO = 'R'  OR "
         "AEMPR_TIPO = 'T'       ) ",
         " ORDER BY 3  "},
        {"SSSS", "1000", "P",
         " WHERE  (  AEMPR_TIPO = 'C'  OR AEMPR_TIPO = 'F'  OR AEMPR_TIPO = 'R'  OR "
         "AEMPR_TIPO = 'T'       )  AND  AEMPR_RAZAO_SOCIAL LIKE 'ACME%' ",
         " ORDER BY 4  "},
        {"NNNS", "0110", " ",
         // Only the C comparison starts with a blank of its own.
         " WHERE  ( AEMPR_TIPO = 'T'       )  AND  AEMPR_NOME_ABREV LIKE 'A_C                 ' "
         " AND  AEMPR_CGC LIKE '012%' ",
         " ORDER BY 6  "},
        {"NNNN", "0001", "X", " WHERE  AEMPR_CPF  =   '123        ' ", " ORDER BY 6  "},
        {"SNSN", "0000", "N", " WHERE  (  AEMPR_TIPO = 'C'  OR AEMPR_TIPO = 'R'  ) ",
         " ORDER BY 7  "},
    };
    for (const auto& k : cases) {
        StatementCall s = lkpr0005_call();
        s.set(2, k.order).set(3, "ACME%").set(4, "A_C").set(5, "12%").set(6, "123");
        for (std::size_t i = 0; i < 4; ++i) {
            s.set(7 + i, std::string(1, k.switches[i]));
            s.set(11 + i, std::string(1, k.types[i]));
        }
        EXPECT_EQ(s.text(statements::lkpr0005_list), kCompanyColumns + k.where + k.order_piece)
            << k.types << k.switches << k.order;
        EXPECT_EQ(s.text(statements::lkpr0005_count), "SELECT COUNT(*) FROM SUPAEMPR " + k.where)
            << k.types << k.switches;
    }
}

TEST(ListStatements, AllocationStatusDateAndOrderClauses) {
    // (status, from, to, order, status piece, date piece, order piece)
    const struct {
        const char* status;
        const char* from;
        const char* to;
        const char* order;
        std::string status_piece, date_piece, order_piece;
    } cases[] = {
        {"A", "00000000", "00000000", "N", " AALOC_QTD_REQ <> AALOC_QTD_ATENDIDA AND ", "",
         kOrderByOrder},
        {"F", "01022024", "29022024", "A", " AALOC_QTD_REQ = AALOC_QTD_ATENDIDA AND ",
         " AOPSF_DATA_INI >= '20240201' AND AOPSF_DATA_INI <= '20240229' AND ",
         " ORDER BY AOPSF_APLICACAO,AOPSF_NUM_OP,AALOC_LISTA,AALOC_LINHA,AALOC_COMPL"},
        {"T", "01022024", "01022024", "D", "", " AOPSF_DATA_INI = '20240201' AND ",
         " ORDER BY AOPSF_DATA_INI,AALOC_NUM_OP"},
        {" ", "01022024", "00000000", "X", "", " AOPSF_DATA_INI >= '20240201' AND ",
         std::string(74, ' ')},
        {"a", "00000000", "31122024", " ", "", " AOPSF_DATA_INI <= '20241231' AND ",
         std::string(74, ' ')},
    };
    for (const auto& k : cases) {
        StatementCall c = lkpr0006_call();
        c.set(11, k.status).set(9, k.from).set(10, k.to).set(12, k.order);
        EXPECT_EQ(c.text(statements::lkpr0006_list),
                  kAllocationHead + k.status_piece + kAllocationJoin + k.date_piece +
                      kAllocationTail + k.order_piece)
            << k.status << k.from << k.to << k.order;
    }
}

TEST(ListStatements, PositionSourcesBySelector) {
    auto kinds = [](const std::string& text) {
        std::string found;
        for (std::size_t at = text.find("SELECT '"); at != std::string::npos;
             at = text.find("SELECT '", at + 1))
            found += text.substr(at + 8, 2) + " ";
        return found;
    };
    // (selector, sources in order)
    const std::pair<const char*, const char*> cases[] = {
        {"F", "AL SM RC OC NR OP PE OE RO FT "},
        {"P", "EV "},
        {"T", "AL SM RC OC NR OP PE OE RO FT EV "},
        {" ", "AL SM RC OC NR OP PE OE RO FT EV "},
    };
    for (const auto& [selector, expected] : cases) {
        StatementCall c({18, 16, 55, 4, 1, 2, 11, 11, 11, 11, 4, 4, 4, 11, 1, 1, 3058, 9, 9, 9, 15},
                        TailKind::reader);
        c.set(2, "ITEM-A").set(16, selector);
        const std::string text = c.text(statements::lkpr0015_position);
        EXPECT_EQ(kinds(text), expected) << selector;
        EXPECT_EQ(text.substr(text.size() - 13), " ORDER BY 2,1") << selector;
        EXPECT_EQ(text.find(" UNION  "), std::string::npos);
    }
    StatementCall c({18, 16, 55, 4, 1, 2, 11, 11, 11, 11, 4, 4, 4, 11, 1, 1, 3058, 9, 9, 9, 15},
                    TailKind::reader);
    c.set(2, "ITEM-A").set(16, "P");
    EXPECT_EQ(c.text(statements::lkpr0015_position),
              "SELECT 'EV',ACALE_DATA,SUM(AEVEN_QTD_ALOCAR) FROM PLNAEVEN EVE,CPRACALE WHERE "
              "AEVEN_EMPRESA = '01' AND AEVEN_UNIDADE = 'UNID01  ' AND AEVEN_COD_ITEM = " + kItem +
              " AND AEVEN_QTD_ALOCAR <> 0 AND EXISTS(SELECT * FROM PLNAEVEN WHERE AEVEN_EMPRESA = "
              "EVE.AEVEN_EMPRESA AND AEVEN_UNIDADE = EVE.AEVEN_UNIDADE AND AEVEN_NUM_EVENTO = "
              "EVE.AEVEN_P_SUPERIOR AND AEVEN_TIPO_EVENTO = 'P') AND ACALE_DATA_SEQ = "
              "AEVEN_DATA_TERMINO GROUP BY ACALE_DATA ORDER BY 2,1");
}

}  // namespace
}  // namespace erp::lkp::testing
