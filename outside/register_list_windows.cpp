// The register pick lists (register_list_windows.hpp): the table of lists,
// the window every list shares (screens/LKP/LKPWLIST.scr) and the reader
// LKPRLIST that selects a list's rows.
#include "outside/register_list_windows.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "pgms/LKP/list_frame.hpp"
#include "pgms/LKP/list_window.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00090.hpp"
#include "routines/CHK/CHK00092.hpp"
#include "routines/CHK/CHK00135.hpp"
#include "routines/CHK/CHK00137.hpp"
#include "routines/CHK/CHK00166.hpp"
#include "routines/CHK/CHK00188.hpp"
#include "routines/LKP/LKPRLIST.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::outside {
namespace register_list_detail {
namespace {

// The parents' keys in the callers' areas: the supplier and the item of a
// supplier's item codes, the item and the supplier of a quotation, the item
// of its references.
constexpr ParentKey kSupplierItemParents[] = {{"AITFR_TIPO_EMPR", 1, 1}, {"AITFR_FORN", 2, 5}, {"AITFR_ITEM", 7, 16}};
constexpr ParentKey kQuotationParents[] = {{"AITFR_ITEM", 2, 16}, {"AITFR_TIPO_EMPR", 83, 1}, {"AITFR_FORN", 84, 5}};
constexpr ParentKey kReferenceParents[] = {{"AITRF_COD_ITEM", 1, 16}};
// The sheet revisions of an item revision (item 2-17, item revision 78-79);
// the lots of an invoice (type 1, number 2-11) and of its line at 47-48
// ("00": every line).
constexpr ParentKey kSheetRevisionParents[] = {{"AFORV_COD_ITEM", 2, 16}, {"AFORV_REV_ITEM", 78, 2, true}};
// The lots of an item (2-17), the lines of a receiving note (1-10), the
// purchase orders of a supplier (type and code, 1-6): nothing without them.
constexpr ParentKey kItemLotParents[] = {{"ALOTE_COD_ITEM", 2, 16, false, true}};
constexpr ParentKey kNoteLineParents[] = {{"ANRMI_NUM_NRM", 1, 10, false, true}};
constexpr ParentKey kSupplierOrderParents[] = {{"AOCCD_TIPO_FORN || AOCCD_FORN", 1, 6, false, true}};
// The additional addresses of a customer (type 1, code 2-6) and the
// operations of a production order (1-10): nothing without them.
constexpr ParentKey kCustomerAddressParents[] = {{"AEMEN_TIPO", 1, 1, false, true},
                                                 {"AEMEN_CODIGO", 2, 5, false, true}};
constexpr ParentKey kOrderOperationParents[] = {{"AOPOP_NUM_OP", 1, 10, false, true}};
constexpr ParentKey kInvoiceLotParents[] = {
    {"ANFTR_TIPO_NOTA", 1, 1}, {"ANFTR_NUM_NOTA", 2, 10}, {"ANFTR_LINHA_NOTA", 47, 2}};

// A stored date (yyyymmdd) as dd/mm/yyyy, ten blanks for zeros: constant
// SQL over one column of a document list's description.
#define LIST_DATE(column)                                                                       \
    "COALESCE(SUBSTR(NULLIF(" column ",'00000000'),7,2) || '/' || SUBSTR(NULLIF(" column       \
    ",'00000000'),5,2) || '/' || SUBSTR(NULLIF(" column ",'00000000'),1,4), '          ')"

constexpr RegisterListDef kLists[] = {
    {.window = "LKPW0005", .title = "Clientes, Fornecedores e Transportadoras", .table = "SUPAEMPR",
     .code = "AEMPR_CODIGO", .code_width = 5, .description = "AEMPR_RAZAO_SOCIAL", .key_position = 2,
     .kind = "AEMPR_TIPO", .kind_position = 1},
    // A quotation's date goes back as the caller keeps it, day first; the
    // latest quotation is listed first.
    {.window = "LKPW0040", .title = "Datas de Cota\xE7\xE3o",
     .table = "SUPAITFR LEFT JOIN SUPAEMPR ON AEMPR_TIPO = AITFR_TIPO_EMPR AND AEMPR_CODIGO = AITFR_FORN",
     .code = "SUBSTR(AITFR_DT_ULT_COTA,7,2) || SUBSTR(AITFR_DT_ULT_COTA,5,2) || SUBSTR(AITFR_DT_ULT_COTA,1,4)",
     .code_width = 8, .description = "AITFR_FORN || ' ' || COALESCE(AEMPR_RAZAO_SOCIAL, '')", .key_position = 89,
     .company = "AITFR_EMPRESA", .unit = "AITFR_UNIDADE", .parents = kQuotationParents,
     .order = "AITFR_DT_ULT_COTA DESC, AITFR_TIPO_EMPR, AITFR_FORN"},
    // The sheet revisions of the item revision the caller names (item 2-17,
    // item revision 78-79); the sheet revision goes back at 80-81, where the
    // sheet windows take it.
    {.window = "LKPW0046", .title = "Revis\xF5\x65s da Folha de Opera\xE7\xF5\x65s", .table = "ENGAFORV",
     .code = "AFORV_REV_FO", .code_width = 2,
     .description = "'Revisada em ' || SUBSTR(AFORV_DATA_REV,7,2) || '/' || SUBSTR(AFORV_DATA_REV,5,2) || '/' || "
                    "SUBSTR(AFORV_DATA_REV,1,4) || CASE WHEN AFORV_DATA_EFET = '00000000' THEN ', em aberto' "
                    "ELSE ', efetivada em ' || SUBSTR(AFORV_DATA_EFET,7,2) || '/' || SUBSTR(AFORV_DATA_EFET,5,2) || "
                    "'/' || SUBSTR(AFORV_DATA_EFET,1,4) END",
     .key_position = 80, .parents = kSheetRevisionParents,
     .order = "AFORV_REV_FO DESC"},
    {.window = "LKPW0050", .title = "Itens", .table = "ENGAITCD", .code = "AITCD_COD_ITEM", .code_width = 16,
     .description = "AITCD_DESCRICAO", .key_position = 2},
    {.window = "LKPW0066", .title = "Lotes do Item", .table = "CGQALOTE", .code = "ALOTE_LOTE", .code_width = 15,
     .description = "CASE ALOTE_TIPO WHEN 'C' THEN 'Lote de componente' WHEN 'I' THEN 'Lote de semiacabado' "
                    "WHEN 'F' THEN 'Lote de produto acabado' ELSE '' END",
     .key_position = 78, .company = "ALOTE_EMPRESA", .unit = "ALOTE_UNIDADE", .parents = kItemLotParents},
    {.window = "LKPW0067", .title = "Itens da Nota de Recebimento de Material",
     .table = "ADMANRMI LEFT JOIN ENGAITCD ON AITCD_COD_ITEM = ANRMI_COD_ITEM", .code = "ANRMI_LINHA_NRM",
     .code_width = 3,
     .description = "RTRIM(COALESCE(ANRMI_COD_ITEM, '')) || ' ' || RTRIM(COALESCE(AITCD_DESCRICAO, ''))",
     .key_position = 37, .company = "ANRMI_EMPRESA", .unit = "ANRMI_UNIDADE", .parents = kNoteLineParents},
    {.window = "LKPW0080", .title = "Tipos de Opera\xE7\xE3o", .table = "GRLANATO", .code = "ANATO_CODIGO",
     .code_width = 3, .description = "ANATO_DESCRICAO", .key_position = 1, .company = "ANATO_EMPRESA",
     .unit = "ANATO_UNIDADE"},
    {.window = "LKPW0081", .title = "Tipos de Nota Fiscal", .table = "GRLATNFC", .code = "ATNFC_TIPO_NOTA",
     .code_width = 3, .description = "ATNFC_DESC_ABREV", .key_position = 1, .company = "ATNFC_EMPRESA",
     .unit = "ATNFC_UNIDADE"},
    {.window = "LKPW0082", .title = "Documentos de Estoque", .table = "GRLADOCU", .code = "ADOCU_CODIGO",
     .code_width = 5, .description = "ADOCU_DESCRICAO", .key_position = 1, .company = "ADOCU_EMPRESA",
     .unit = "ADOCU_UNIDADE",
     // Exit and entry documents as the stock screens take them: the generic
     // ones, the only ones their document lists accept.
     .modes = {{'5', "ADOCU_SINAL = '-' AND ADOCU_GENERICO = 'S'"}, {'6', "ADOCU_SINAL = '+' AND ADOCU_GENERICO = 'S'"}}},
    {.window = "LKPW0085", .title = "Localiza\xE7\xF5\x65s de Estoque", .table = "GRLALOCA", .code = "ALOCA_CODIGO",
     .code_width = 10, .description = "ALOCA_DESCRICAO", .key_position = 2, .company = "ALOCA_EMPRESA",
     .unit = "ALOCA_UNIDADE"},
    {.window = "LKPW0087", .title = "Contas Cont\xE1\x62\x65is", .table = "CTBAPLCT", .code = "APLCT_CONTA",
     .code_width = 11, .description = "APLCT_DESCRICAO", .key_position = 1},
    {.window = "LKPW0089", .title = "Aplica\xE7\xF5\x65s", .table = "GRLAAPLC", .code = "AAPLC_CODIGO", .code_width = 15,
     .description = "AAPLC_ABREVIADA", .key_position = 1},
    {.window = "LKPW0092", .title = "Requisi\xE7\xF5\x65s de Compra",
     .table = "SUPARCCD LEFT JOIN ENGAITCD ON AITCD_COD_ITEM = ARCCD_COD_ITEM", .code = "ARCCD_RC",
     .code_width = 10, .description = "TRIM(COALESCE(ARCCD_COD_ITEM, '')) || ' ' || COALESCE(AITCD_DESCRICAO, '')",
     .key_position = 1, .company = "ARCCD_EMPRESA", .unit = "ARCCD_UNIDADE"},
    {.window = "LKPW0093", .title = "Ordens de Produ\xE7\xE3o", .table = "CPRAOPOP", .code = "AOPOP_NUM_OP",
     .code_width = 10, .description = "AOPOP_DESCRICAO", .key_position = 1, .company = "AOPOP_EMPRESA",
     .unit = "AOPOP_UNIDADE", .grouped = true},
    {.window = "LKPW0094", .title = "Notas de Recebimento de Material",
     .table = "ADMANRMC LEFT JOIN SUPAEMPR ON AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR",
     .code = "ANRMC_NUM_NRM", .code_width = 10,
     .description = "'NF ' || RTRIM(COALESCE(ANRMC_NUM_NF, '')) || ' ' || RTRIM(COALESCE(AEMPR_RAZAO_SOCIAL, ''))",
     .key_position = 1, .company = "ANRMC_EMPRESA", .unit = "ANRMC_UNIDADE", .order = "ANRMC_NUM_NRM DESC"},
    {.window = "LKPW0096", .title = "Usu\xE1rios", .table = "GRLAMATR", .code = "AMATR_MATRICULA", .code_width = 15,
     .description = "AMATR_NOME", .key_position = 1},
    {.window = "LKPW0097", .title = "Coletas de Pre\xE7os",
     .table = "SUPACOCD LEFT JOIN SUPACMPR ON ACMPR_CODIGO = ACOCD_COMPRADOR", .code = "ACOCD_NUM_COLETA",
     .code_width = 10, .description = "COALESCE(ACOCD_COMPRADOR, '') || ' ' || COALESCE(ACMPR_NOME, '')",
     .key_position = 2, .company = "ACOCD_EMPRESA", .unit = "ACOCD_UNIDADE"},
    // A purchase order's key is its type and number; the import orders'
    // register (START-MODE 2) lists the import orders only.
    {.window = "LKPW0098", .title = "Ordens de Compra",
     .table = "SUPAOCCD LEFT JOIN SUPAEMPR ON AEMPR_TIPO = AOCCD_TIPO_FORN AND AEMPR_CODIGO = AOCCD_FORN",
     .code = "AOCCD_TIPO_OC || AOCCD_OC", .code_width = 11,
     .description = "COALESCE(AOCCD_FORN, '') || ' ' || COALESCE(AEMPR_RAZAO_SOCIAL, '')", .key_position = 2,
     .company = "AOCCD_EMPRESA", .unit = "AOCCD_UNIDADE", .modes = {{'2', "AOCCD_TIPO_OC = 'I'"}}},
    // The shipping orders released for invoicing (START-MODE "1"), with
    // their date and customer.
    {.window = "LKPW0099", .title = "Ordens de Empacotamento Liberadas", .table = "VNDAOECD", .code = "NUMERO_OE",
     .code_width = 10,
     .description = LIST_DATE("DATA_EMISSAO_OE") " || '  ' || "
                    "COALESCE(TIPO_EMPRESA || ' ' || COD_EMPRESA || ' ' || COALESCE((SELECT AEMPR_NOME_ABREV FROM "
                    "SUPAEMPR WHERE AEMPR_TIPO = TIPO_EMPRESA AND AEMPR_CODIGO = COD_EMPRESA), ''), '')",
     .key_position = 1, .company = "EMPRESA", .unit = "UNIDADE", .modes = {{'1', "STATUS_OE = 'L'"}},
     .order = "NUMERO_OE DESC"},
    // The documents: invoices by type ("E" or "S") and number, and with
    // START-MODE "2" receiving notes too (kind "N"), the key "kind +
    // number" at 1-11; narrowed to the kind the caller passes at 1. A date
    // of zeros shows blank.
    {.window = "LKPW0100", .title = "Notas Fiscais e Notas de Recebimento",
     .table = "(SELECT ANFCD_EMPRESA AS DOC_EMPRESA, ANFCD_UNIDADE AS DOC_UNIDADE, ANFCD_TIPO_NOTA AS DOC_TIPO, "
              "ANFCD_TIPO_NOTA || ANFCD_NUM_NOTA AS DOC_CODIGO, "
              LIST_DATE("ANFCD_DATA_EMISSAO") " || '  ' || "
              "COALESCE(ANFCD_TIPO_EMPR || ' ' || ANFCD_CLIENTE || ' ' || COALESCE(AEMPR_NOME_ABREV, ''), '') "
              "AS DOC_DESCRICAO FROM VNDANFCD LEFT JOIN SUPAEMPR ON AEMPR_TIPO = ANFCD_TIPO_EMPR AND "
              "AEMPR_CODIGO = ANFCD_CLIENTE "
              "UNION ALL SELECT ANRMC_EMPRESA, ANRMC_UNIDADE, 'N', 'N' || ANRMC_NUM_NRM, "
              LIST_DATE("ANRMC_DATA_CHE") " || '  ' || "
              "COALESCE(ANRMC_TIPO || ' ' || ANRMC_FORNECEDOR || ' ' || COALESCE(AEMPR_NOME_ABREV, ''), '') "
              "FROM ADMANRMC LEFT JOIN SUPAEMPR ON AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR) DOCS",
     .code = "DOC_CODIGO", .code_width = 11, .description = "DOC_DESCRICAO", .key_position = 1,
     .company = "DOC_EMPRESA", .unit = "DOC_UNIDADE", .kind = "DOC_TIPO", .kind_position = 1,
     .modes = {{'1', "DOC_TIPO <> 'N'"}}, .order = "DOC_CODIGO DESC"},
    {.window = "LKPW0101", .title = "C\xF3\x64igos Fiscais", .table = "GRLACFRG", .code = "ACFRG_CODIGO",
     .code_width = 4, .description = "ACFRG_DESCRICAO", .key_position = 1, .company = "ACFRG_EMPRESA",
     .unit = "ACFRG_UNIDADE",
     .modes = {{'2', "SUBSTR(ACFRG_CODIGO,1,1) IN ('1','2','3')"}, {'3', "SUBSTR(ACFRG_CODIGO,1,1) IN ('5','6','7')"}}},
    {.window = "LKPW0102", .title = "Unidades de Medida", .table = "GRLAUNIM", .code = "AUNIM_CODIGO",
     .code_width = 4, .description = "AUNIM_DESCRICAO", .key_position = 1},
    {.window = "LKPW0103", .title = "Prazos de Pagamento", .table = "GRLACPAG", .code = "ACPAG_PRAZO_PAG",
     .code_width = 2, .description = "ACPAG_DESC_ABREV", .key_position = 1, .company = "ACPAG_EMPRESA",
     .unit = "ACPAG_UNIDADE"},
    {.window = "LKPW0104", .title = "Prazos de Pagamento", .table = "GRLACPAG", .code = "ACPAG_PRAZO_PAG",
     .code_width = 2, .description = "ACPAG_DESC_ABREV", .key_position = 1, .company = "ACPAG_EMPRESA",
     .unit = "ACPAG_UNIDADE"},
    {.window = "LKPW0106", .title = "Ordens de Compra do Fornecedor",
     .table = "SUPAOCPC JOIN SUPAOCCD ON AOCCD_EMPRESA = AOCPC_EMPRESA AND AOCCD_UNIDADE = AOCPC_UNIDADE "
              "AND AOCCD_TIPO_OC = AOCPC_TIPO_OC AND AOCCD_OC = AOCPC_OC "
              "LEFT JOIN SUPAOCIT ON AOCIT_EMPRESA = AOCPC_EMPRESA AND AOCIT_UNIDADE = AOCPC_UNIDADE "
              "AND AOCIT_TIPO_OC = AOCPC_TIPO_OC AND AOCIT_OC = AOCPC_OC AND AOCIT_LINHA_OC = AOCPC_LINHA_OC "
              "LEFT JOIN ENGAITCD ON AITCD_COD_ITEM = AOCIT_ITEM",
     .code = "AOCPC_TIPO_OC || AOCPC_OC || AOCPC_LINHA_OC || AOCPC_PARCELA", .code_width = 15,
     .description = "RTRIM(COALESCE(AOCIT_ITEM, '')) || ' ' || RTRIM(COALESCE(AITCD_DESCRICAO, ''))",
     .key_position = 111, .company = "AOCPC_EMPRESA", .unit = "AOCPC_UNIDADE",
     .parents = kSupplierOrderParents, .chosen_position = 110},
    {.window = "LKPW0107", .title = "Subcentros", .table = "CPRASUBC", .code = "ASUBC_SUBCENTRO", .code_width = 15,
     .description = "ASUBC_DESCRICAO", .key_position = 1, .company = "ASUBC_EMPRESA", .unit = "ASUBC_UNIDADE"},
    {.window = "LKPW0109", .title = "Documentos CF", .table = "SUPACFCD", .code = "ACFCD_NUMERO", .code_width = 10,
     .description = "ACFCD_TEXTO", .key_position = 1, .company = "ACFCD_EMPRESA", .unit = "ACFCD_UNIDADE"},
    {.window = "LKPW0112", .title = "Situa\xE7\xF5\x65s Tribut\xE1rias do ICMS", .code = "C", .code_width = 2,
     .description = "D", .key_position = 1, .check = routines::CHK00090},
    {.window = "LKPW0113", .title = "Compradores", .table = "SUPACMPR", .code = "ACMPR_CODIGO", .code_width = 2,
     .description = "ACMPR_NOME", .key_position = 1},
    {.window = "LKPW0116", .title = "Recursos", .table = "GRLAMAQN", .code = "RECURSO", .code_width = 15,
     .description = "DESC_RECURSO", .key_position = 1, .company = "EMPRESA", .unit = "UNIDADE"},
    // The lots an invoice's stock movements took, one row per lot: of the
    // invoice the caller names (type 1, number 2-11) and of its line at
    // 47-48 ("00": every line); the lot goes back at 49-63.
    {.window = "LKPW0118", .title = "Movimenta\xE7\xE3o de Estoque da Nota Fiscal", .table = "VNDANFTR",
     .code = "ANFTR_LOTE", .code_width = 15, .description = "'Linha ' || ANFTR_LINHA_NOTA", .key_position = 49,
     .company = "ANFTR_EMPRESA", .unit = "ANFTR_UNIDADE", .grouped = true, .parents = kInvoiceLotParents},
    {.window = "LKPW0120", .title = "Grupos de Trabalho", .table = "GRLAGTRA", .code = "GRUPO_TRABALHO",
     .code_width = 10, .description = "DESC_GRUPO", .key_position = 1, .company = "EMPRESA", .unit = "UNIDADE"},
    {.window = "LKPW0121", .title = "Origens da Mercadoria", .code = "C", .code_width = 1, .description = "D",
     .key_position = 1, .check = routines::CHK00092},
    {.window = "LKPW0125", .title = "Estados", .table = "GRLAUFED", .code = "UNIDADE_FEDERACAO", .code_width = 2,
     .description = "COD_UF_IBGE", .key_position = 1},
    {.window = "LKPW0126", .title = "S\xE9ries de Nota Fiscal", .table = "GRLASERI", .code = "SERIE_NOTA_FISCAL",
     .code_width = 3, .description = "ABREVIADA_SERIE", .key_position = 1},
    {.window = "LKPW0127", .title = "Modalidades de Frete", .table = "GRLACFRE", .code = "ACFRE_CODIGO",
     .code_width = 2, .description = "ACFRE_DESCRICAO", .key_position = 1},
    {.window = "LKPW0129", .title = "Situa\xE7\xF5\x65s Tribut\xE1rias do PIS e da COFINS", .code = "C",
     .code_width = 2, .description = "D", .key_position = 1, .check = routines::CHK00137},
    {.window = "LKPW0130", .title = "Situa\xE7\xF5\x65s Tribut\xE1rias do IPI", .code = "C", .code_width = 2,
     .description = "D", .key_position = 1, .check = routines::CHK00135},
    {.window = "LKPW0132", .title = "Situa\xE7\xF5\x65s do Simples Nacional (CSOSN)", .code = "C", .code_width = 3,
     .description = "D", .key_position = 1, .check = routines::CHK00166, .check_function = true},
    {.window = "LKPW0138", .title = "Documentos de Cobran\xE7\x61", .table = "STDACODE", .code = "ACODE_CODIGO",
     .code_width = 5, .description = "''", .key_position = 1,
     .condition = "ACODE_ROTINA = 'CHK00186' AND LENGTH(ACODE_CODIGO) <= 5"},
    {.window = "LKPW0142", .title = "Condi\xE7\xF5\x65s de Transporte", .table = "SUPACTRA", .code = "ACTRA_CODIGO",
     .code_width = 3, .description = "ACTRA_DESCRICAO", .key_position = 1},
    {.window = "LKPW0143", .title = "Vias de Transporte", .table = "GRLACTRN", .code = "ACTRN_CODIGO",
     .code_width = 2, .description = "ACTRN_ABREVIADA", .key_position = 1},
    {.window = "LKPW0144", .title = "Diligenciadores", .table = "SUPADILI", .code = "ADILI_CODIGO", .code_width = 2,
     .description = "ADILI_NOME", .key_position = 1},
    {.window = "LKPW0145", .title = "Locais de Entrega, Faturamento e Cobran\xE7\x61", .table = "SUPALOCL",
     .code = "ALOCL_CODIGO", .code_width = 2, .description = "ALOCL_DESCRICAO", .key_position = 1},
    {.window = "LKPW0148", .title = "Centros de Trabalho", .table = "CPRACTRB", .code = "ACTRB_CENTRO_TRAB",
     .code_width = 15, .description = "ACTRB_DESCRICAO", .key_position = 1, .company = "ACTRB_EMPRESA",
     .unit = "ACTRB_UNIDADE"},
    {.window = "LKPW0149", .title = "Tipos de Venda", .table = "GRLATPVE", .code = "ATPVE_CODIGO", .code_width = 2,
     .description = "ATPVE_ABREVIADA", .key_position = 1},
    // The supplier's codes of an item, one row per code (a supplier's item
    // has a row per quotation); the caller's field holds 50 characters.
    {.window = "LKPW0150", .title = "C\xF3\x64igos do Item no Fornecedor",
     .table = "SUPAITFR LEFT JOIN ENGAITCD ON AITCD_COD_ITEM = AITFR_ITEM", .code = "AITFR_ITEM_FORN",
     .code_width = 20, .description = "TRIM(AITFR_ITEM) || ' ' || COALESCE(AITCD_DESCRICAO, '')", .key_position = 23,
     .company = "AITFR_EMPRESA", .unit = "AITFR_UNIDADE", .grouped = true, .parents = kSupplierItemParents,
     .condition = "TRIM(COALESCE(AITFR_ITEM_FORN, '')) <> ''", .hand_back_width = 50},
    {.window = "LKPW0152", .title = "Moedas", .table = "GRLAMOED", .code = "AMOED_CODIGO", .code_width = 5,
     .description = "AMOED_DESCRICAO", .key_position = 1},
    {.window = "LKPW0153", .title = "Qualifica\xE7\xF5\x65s", .table = "GRLAQUAL", .code = "AQUAL_CODIGO",
     .code_width = 2, .description = "AQUAL_ABREVIADA", .key_position = 1},
    {.window = "LKPW0154", .title = "Prazos de Pagamento", .table = "GRLACPAG", .code = "ACPAG_PRAZO_PAG",
     .code_width = 2, .description = "ACPAG_DESC_ABREV", .key_position = 1, .company = "ACPAG_EMPRESA",
     .unit = "ACPAG_UNIDADE"},
    {.window = "LKPW0155", .title = "Requisitantes", .table = "SUPAREQT", .code = "AREQT_CODIGO", .code_width = 8,
     .description = "AREQT_NOME", .key_position = 1},
    {.window = "LKPW0156", .title = "Proced\xEAncias", .table = "GRLAPROC", .code = "APROC_CODIGO", .code_width = 1,
     .description = "APROC_DESCRICAO", .key_position = 1},
    // The partners' status codes: the register holds only whether a status
    // is active.
    {.window = "LKPW0157", .title = "Status de Empresas", .table = "GRLASTEM", .code = "ASTEM_CODIGO",
     .code_width = 2, .description = "CASE WHEN ASTEM_INATIVO = 'N' THEN 'Ativo' ELSE 'Inativo' END",
     .key_position = 1},
    {.window = "LKPW0158", .title = "Motivos de Invent\xE1rio", .code = "C", .code_width = 2, .description = "D",
     .key_position = 1, .check = routines::CHK00188, .check_function = true, .check_company = true},
    {.window = "LKPW0163", .title = "Refer\xEAncias do Item", .table = "ENGAITRF", .code = "AITRF_REFERENCIA",
     .code_width = 2, .description = "AITRF_DESCRICAO", .key_position = 17, .parents = kReferenceParents},
    // A customer's additional addresses, the address code going back at 7-8
    // after the customer's type and code.
    {.window = "LKPW0187", .title = "Endere\xE7os do Cliente", .table = "VNDAEMEN", .code = "AEMEN_ENDERECO_COD",
     .code_width = 2,
     .description = "RTRIM(COALESCE(AEMEN_ENDERECO, '')) || ' ' || RTRIM(COALESCE(AEMEN_NUMERO, '')) || ' ' || "
                    "RTRIM(COALESCE(AEMEN_CIDADE, '')) || ' ' || COALESCE(AEMEN_ESTADO, '')",
     .key_position = 7, .parents = kCustomerAddressParents},
    // The operations of the production order the caller names (1-10); the
    // operation goes back at 11-15.
    {.window = "LKPW0188", .title = "Opera\xE7\xF5\x65s da Ordem de Produ\xE7\xE3o", .table = "CPRAOPOP",
     .code = "AOPOP_OPERACAO", .code_width = 5, .description = "AOPOP_DESCRICAO", .key_position = 11,
     .company = "AOPOP_EMPRESA", .unit = "AOPOP_UNIDADE", .parents = kOrderOperationParents},
};
#undef LIST_DATE

constexpr std::size_t kCodeWidth = 20;
constexpr std::size_t kDescriptionWidth = 55;
constexpr std::size_t kRowWidth = kCodeWidth + kDescriptionWidth;
constexpr std::size_t kWholeCodeWidth = 60;  // a code wider than the rows show, read whole
constexpr std::string_view kScreenset = "PGMS\\LKP\\LKPWLIST";

// The window's data block.
struct ListBlock : RecordBytes<ListBlock> {
    lkp::ListWindowHead head;  //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Num<9> position;           //  164 position counter
    Num<9> group_size;         //  173
    Num<9> loaded;             //  182 loaded-row count
    Num<2> current_row;        //  191 row (1 to 22) selected in the rows
    Text<8> window;            //  193 the list shown (its window id)
    Text<60> title;            //  201
    Text<1> kind;              //  261 the caller's partner type, when the list takes one
    Text<kCodeWidth> code;     //  262 code filter; the chosen code
    Text<40> description;      //  282 description filter
    Text<kRowWidth * lkp::kListRows> rows;  // 322 22 rows: code (20), description (55)
    Text<lkp::kKeyAreaWidth> caller_key;    // 1972 the caller's START-KEY-AREA: the parents' keys;
                                            //      a wide code read whole
};
static_assert(offsetof(ListBlock, call_mode) == 163);
static_assert(offsetof(ListBlock, rows) == 322);
static_assert(offsetof(ListBlock, caller_key) == 1972);

constexpr bool lists_fit() {
    for (const RegisterListDef& d : kLists) {
        if (d.window.size() != 8 || d.code_width == 0 || d.code_width > kCodeWidth) return false;
        if (d.key_position < 1 || d.key_position + d.code_width - 1 > lkp::kKeyAreaWidth) return false;
        if (d.kind_position > lkp::kKeyAreaWidth || d.title.size() > 60) return false;
        for (const ParentKey& k : d.parents)
            if (k.column.empty() || k.width == 0 || k.position < 1 || k.position + k.width - 1 > lkp::kKeyAreaWidth)
                return false;
        // A code wider than the rows show is read whole from its register.
        if (d.hand_back_width && (d.hand_back_width <= d.code_width || !d.check.empty() ||
                                  d.hand_back_width > kWholeCodeWidth ||
                                  d.key_position + d.hand_back_width - 1 > lkp::kKeyAreaWidth))
            return false;
        if (d.chosen_position > lkp::kKeyAreaWidth) return false;
        // A code table is probed over every code of its width.
        if (!d.check.empty() && (!d.table.empty() || d.code_width > 3 || !d.company.empty() || d.grouped ||
                                 (d.check_company && !d.check_function)))
            return false;
    }
    return true;
}
static_assert(lists_fit(), "lista de cadastro com chave fora da área");

template <std::size_t I>
constexpr lkp::WindowSpec list_spec() {
    return lkp::window_spec<ListBlock>(kLists[I].window, "01.00", "16/12/26", kScreenset, "HACE",
                                       offsetof(ListBlock, call_mode), "LKPRLIST");
}

// What Enter hands back: the code; for a code wider than the rows show, the
// whole code the reader has put in the caller's key copy.
template <std::size_t I>
constexpr lkp::KeyField hand_back_of() {
    constexpr const RegisterListDef& d = kLists[I];
    if constexpr (d.hand_back_width == 0)
        return {d.key_position, d.code_width, offsetof(ListBlock, code)};
    else
        return {d.key_position, d.hand_back_width, offsetof(ListBlock, caller_key) + d.key_position - 1};
}

template <std::size_t I>
class RegisterListWindow : public lkp::ListWindow<RegisterListWindow<I>, ListBlock> {
    using Base = lkp::ListWindow<RegisterListWindow<I>, ListBlock>;
    static constexpr const RegisterListDef& def = kLists[I];
    static constexpr lkp::WindowSpec kSpec = list_spec<I>();

public:
    RegisterListWindow() : Base(kSpec) {}

    static constexpr lkp::ListSpec list{.position = offsetof(ListBlock, position),
                                        .group_size = offsetof(ListBlock, group_size),
                                        .loaded = offsetof(ListBlock, loaded),
                                        .current_row = offsetof(ListBlock, current_row),
                                        .rows = offsetof(ListBlock, rows),
                                        .row_width = kRowWidth};
    static constexpr lkp::KeyField hand_back[] = {hand_back_of<I>()};

    // The window id, the title, the partner type and the caller's key (for
    // a list narrowed by its parent, or whose code is read whole): what the
    // reader and the screen need. The caller's code is not a filter: the
    // list opens on the whole register.
    void initial_values() {
        this->b_.window.set(def.window);
        this->b_.title.set(def.title);
        if (def.kind_position) this->b_.kind.data()[0] = this->caller_->start_key.data()[def.kind_position - 1];
        if (!def.parents.empty() || def.hand_back_width) this->b_.caller_key = this->caller_->start_key;
    }

    void reader_arguments(std::vector<ArgView>& args) {
        ListBlock& b = this->b_;
        args.push_back(arg(b.window));
        args.push_back(arg(b.call_mode));
        args.push_back(arg(b.kind));
        args.push_back(arg(b.code));
        args.push_back(arg(b.description));
        args.push_back(arg(b.caller_key));
    }

    // Enter: a code wider than the rows show is read whole first; for a
    // caller that asks for it, the mark that a row was chosen goes back
    // with the code.
    void choose() {
        if constexpr (def.hand_back_width != 0) {
            this->reader_call();
            if (!this->ok()) return;
        }
        if constexpr (def.chosen_position != 0) *this->call_key(def.chosen_position) = 'S';
        this->hand_back_choice();
    }

    static constexpr auto events = frame::events<RegisterListWindow>({
        {'C', "SOBRE", &RegisterListWindow::about},
        {'C', "CARREGA-GRUPO", &RegisterListWindow::load_group},
        {'C', "MONTA-GRUPO", &RegisterListWindow::page_group},
        {'C', "DEVOLVE", &RegisterListWindow::choose},
    });
};

template <std::size_t I>
void register_window() {
    using W = RegisterListWindow<I>;
    Registry::instance().add(program_path("LKP", kLists[I].window), [] { return std::make_unique<W>(); });
    static const frame::ScreenRegistrar<W> screen{list_spec<I>().frame};
}

template <std::size_t... Is>
bool register_windows(std::index_sequence<Is...>) {
    (register_window<Is>(), ...);
    return true;
}
const bool registered = register_windows(std::make_index_sequence<std::size(kLists)>());

#define FIELD(m) ERP_SCREEN_FIELD(ListBlock, m)
const screen::FieldMapRegistrar fields{kScreenset, {
    {"RESULT", offsetof(ListBlock, head.result), 5}, FIELD(call_mode), FIELD(position), FIELD(group_size),
    FIELD(loaded), FIELD(current_row), FIELD(window), FIELD(title), FIELD(kind), FIELD(code), FIELD(description),
    FIELD(rows),
}};
#undef FIELD

std::string trim_both(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// The codes a check routine accepts, with their descriptions (Latin-1):
// every code of `width` digits is asked once.
std::vector<std::pair<std::string, std::string>> accepted_codes(const RegisterListDef& d) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t count = 1;
    for (std::size_t i = 0; i < d.code_width; ++i) count *= 10;
    Text<1> function("1");
    Text<20> short_text;
    Text<15> database_type;
    Text<2> company;
    Text<8> unit;
    char env[4] = {}, conn[4] = {};
    for (std::size_t n = 0; n < count; ++n) {
        std::string code = std::to_string(n);
        code.insert(0, d.code_width - code.size(), '0');
        Text<3> typed(code);
        Text<100> description;
        Text<5> result("99999");
        if (d.check_function && d.check_company)
            call(d.check, function, typed, description, short_text, result, company, unit, database_type, env, conn);
        else if (d.check_function)
            call(d.check, function, typed, description, short_text, result, database_type, env, conn);
        else
            call(d.check, typed, description, short_text, result, database_type, env, conn);
        if (succeeded(result)) out.emplace_back(code, std::string(description.trimmed()));
    }
    return out;
}

// The rows of a code table as a derived table of the statement, columns C
// (the code) and D (the description), the values through the builder.
void code_table_rows(db::SqlBuilder& sql, const RegisterListDef& d) {
    const auto rows = accepted_codes(d);
    sql << "(";
    if (rows.empty()) sql << "SELECT '' AS C, '' AS D FROM GRLAUNIM WHERE 1 = 0";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i) sql << " UNION ALL ";
        sql << "SELECT ";
        sql.text(rows[i].first);
        sql << " AS C, ";
        sql.text(rows[i].second);
        sql << " AS D";
    }
    sql << ") T";
}

// The parent's K-th column against its piece of the caller's key, unless
// the caller left the piece in blanks or zeros.
template <std::size_t I, std::size_t K>
void parent_condition(db::SqlBuilder& sql, std::string_view caller_key) {
    constexpr const ParentKey& k = kLists[I].parents[K];
    const std::string_view piece = caller_key.substr(k.position - 1, k.width);
    if (piece.find_first_not_of(k.zeros_are_a_code ? " " : " 0") == std::string_view::npos) {
        if constexpr (k.required) sql << " AND 1 = 0";
        return;
    }
    sql << " AND " << db::Literal(k.column) << " = ";
    sql.text(piece);
}
template <std::size_t I, std::size_t... Ks>
void parent_conditions(db::SqlBuilder& sql, [[maybe_unused]] std::string_view caller_key,
                       std::index_sequence<Ks...>) {
    (parent_condition<I, Ks>(sql, caller_key), ...);
}

// What narrows list I to what the caller passes: the company and unit, the
// parent's key, the list's own condition, the partner type and the
// START-MODE's condition.
template <std::size_t I>
void caller_narrowing(db::SqlBuilder& sql, lkp::Reading& r) {
    constexpr const RegisterListDef& d = kLists[I];
    if constexpr (!d.company.empty()) {
        sql << " AND " << db::Literal(d.company) << " = ";
        sql.text(r.company().str());
        sql << " AND " << db::Literal(d.unit) << " = ";
        sql.text(r.unit().str());
    }
    parent_conditions<I>(sql, r.p(7).str(), std::make_index_sequence<d.parents.size()>());
    if constexpr (!d.condition.empty()) sql << " AND " << db::Literal(d.condition);
    if constexpr (!d.kind.empty()) {
        if (r.p(4).data[0] != ' ') {
            sql << " AND " << db::Literal(d.kind) << " = ";
            sql.text(r.p(4).str());
        }
    }
    const char mode = r.p(3).data[0];
    if constexpr (d.modes[0].mode != 0)
        if (mode == d.modes[0].mode) sql << " AND " << db::Literal(d.modes[0].condition);
    if constexpr (d.modes[1].mode != 0)
        if (mode == d.modes[1].mode) sql << " AND " << db::Literal(d.modes[1].condition);
}

// The SELECT of list I: code and description of the register, narrowed by
// what the caller passes and the two filters typed. The register's names
// are constants of the table; the values go in through the builder.
template <std::size_t I>
void list_statement_of(db::SqlBuilder& sql, lkp::Reading& r) {
    constexpr const RegisterListDef& d = kLists[I];
    // A register of lines shows one row per code, with the first of its
    // lines' descriptions.
    sql << "SELECT " << db::Literal(d.code) << ", SUBSTR(";
    if constexpr (d.grouped)
        sql << "MIN(" << db::Literal(d.description) << ")";
    else
        sql << db::Literal(d.description);
    sql << ",1,55) FROM ";
    if constexpr (d.check.empty())
        sql << db::Literal(d.table);
    else
        code_table_rows(sql, d);
    sql << " WHERE 1 = 1";
    caller_narrowing<I>(sql, r);
    // The code typed narrows by the start of the code ("EST" lists
    // "EST-ARRUELA"), as the description narrows by any part of it; "%"
    // and "_" stay patterns.
    const std::string_view code = r.p(5).str().substr(0, d.code_width);
    if (!lkp::all_blank(code)) {
        const lkp::TextFilter f = lkp::text_filter(code);
        sql << " AND " << db::Literal(d.code) << " LIKE ";
        if (f.like)
            sql.text(f.value);
        else
            sql.text(std::string(code.substr(0, code.find_last_not_of(' ') + 1)) + "%");
    }
    // The description filter narrows the lines before a register of lines
    // is grouped: an order is listed when one of its lines matches, and
    // shows the first matching description.
    std::string words = trim_both(r.p(6).str());
    if (!words.empty()) {
        for (char& c : words) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        sql << " AND UPPER(" << db::Literal(d.description) << ") LIKE ";
        sql.text("%" + words + "%");
    }
    if constexpr (d.grouped) sql << " GROUP BY " << db::Literal(d.code);
    sql << " ORDER BY " << db::Literal(d.order.empty() ? d.code : d.order);
}

// Enter on list I when its code is wider than its rows show: the whole code
// of the row chosen (the first of the caller's rows whose code begins with
// the one chosen), over the caller's whole field, into the caller's key copy
// at the code's position; the code field as it is when no row begins so.
template <std::size_t I>
void whole_code_of(lkp::Reading& r, lkp::Row& row) {
    constexpr const RegisterListDef& d = kLists[I];
    if constexpr (d.hand_back_width != 0) {
        const std::string_view chosen = r.p(5).str().substr(0, d.code_width);
        std::string whole(chosen);
        auto sql = lkp::Reading::statement();
        sql << "SELECT " << db::Literal(d.code) << " FROM " << db::Literal(d.table) << " WHERE 1 = 1";
        caller_narrowing<I>(sql, r);
        sql << " ORDER BY " << db::Literal(d.code);
        r.read_each(sql, row, [&] {
            const std::string_view code = row(1);
            if (code.substr(0, d.code_width) != chosen) return true;
            whole.assign(code.substr(0, d.hand_back_width));
            return false;
        });
        whole.resize(d.hand_back_width, ' ');
        std::memcpy(r.p(7).data + d.key_position - 1, whole.data(), d.hand_back_width);
    }
}

using WholeCodeOf = void (*)(lkp::Reading&, lkp::Row&);
template <std::size_t... Is>
constexpr std::array<WholeCodeOf, sizeof...(Is)> whole_codes_of(std::index_sequence<Is...>) {
    return {&whole_code_of<Is>...};
}
constexpr auto kWholeCodes = whole_codes_of(std::make_index_sequence<std::size(kLists)>());

using StatementOf = void (*)(db::SqlBuilder&, lkp::Reading&);
template <std::size_t... Is>
constexpr std::array<StatementOf, sizeof...(Is)> statements_of(std::index_sequence<Is...>) {
    return {&list_statement_of<Is>...};
}
constexpr auto kStatements = statements_of(std::make_index_sequence<std::size(kLists)>());

// LKPRLIST: the rows of one register list. Parameters: operation, window
// id, START-MODE, partner type, code filter, description filter, the
// caller's key, the group area and the three counters, then the reader tail.
class LKPRLIST
    : public lkp::ListReader<LKPRLIST, 18, 8, 1, 1, kCodeWidth, 40, lkp::kKeyAreaWidth, kRowWidth * 22, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 8;
    static constexpr std::size_t kRowWidth = register_list_detail::kRowWidth;
    static constexpr std::size_t kStoredWidth = register_list_detail::kRowWidth;

    void start(lkp::Reading&) {}

    db::SqlBuilder list_statement(lkp::Reading& r) {
        auto sql = lkp::Reading::statement();
        const std::string_view id = r.p(2).str();
        for (std::size_t i = 0; i < std::size(kLists); ++i)
            if (kLists[i].window == id) {
                kStatements[i](sql, r);
                return sql;
            }
        // A window of no list: a statement that selects nothing.
        sql << "SELECT '', '' FROM GRLAUNIM WHERE 1 = 0";
        return sql;
    }

    lkp::Row& fetch_row() { return row_; }

    // "DEVOLVE": the whole code of the row chosen, for a list whose codes
    // are wider than its rows show.
    void whole_code(lkp::Reading& r) {
        const std::string_view id = r.p(2).str();
        for (std::size_t i = 0; i < std::size(kLists); ++i)
            if (kLists[i].window == id) kWholeCodes[i](r, whole_);
    }

    void move_row_to_group(lkp::Reading&, std::string_view, std::span<char> g) {
        lkp::GroupRow(g).text(row_(1), kCodeWidth).text(row_(2), kDescriptionWidth);
    }
    void empty_group_row(std::span<char> g) { lkp::GroupRow(g).blanks(kRowWidth); }

    static constexpr lkp::Operation<LKPRLIST> operations[] = {
        {"INICIALIZA", &LKPRLIST::start},
        {"CARREGA-GRUPO", &LKPRLIST::page_request},
        {"MONTA-GRUPO", &LKPRLIST::page_request},
        {"DEVOLVE", &LKPRLIST::whole_code}};

private:
    lkp::Row row_{lkp::text(kCodeWidth), lkp::text(kDescriptionWidth)};
    lkp::Row whole_{lkp::text(kWholeCodeWidth)};
};

ERP_REGISTER_PROGRAM(LKPRLIST, routines::LKPRLIST);

}  // namespace
}  // namespace register_list_detail

std::span<const RegisterListDef> register_lists() { return register_list_detail::kLists; }

const RegisterListDef* register_list(std::string_view window) {
    const std::string_view id = window.substr(0, window.find_last_not_of(' ') + 1);
    for (const RegisterListDef& d : register_list_detail::kLists)
        if (d.window == id) return &d;
    return nullptr;
}

}  // namespace erp::outside
