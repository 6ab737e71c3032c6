// SLSV0006 import-declaration reader: the reads of the import-declaration
// screen, with its 40 parameters on every call.
//
//   "LINHA-NFF"      the invoice line's II base, customs expenses, II and IOF
//                    (left as passed when the line does not exist); then the
//                    invoice locked for the caller ("VNDANFCD", type and
//                    number), found line or not.
//   "NUMERO-DI"      one declaration of the line with its exporter's short
//                    name: found flag "A", or "I" with its fields left as
//                    passed (also when the exporter is not registered).
//   "SEQ-ADICAO-DI"  one item of an addition with its manufacturer's short
//                    name: found flag "A", or "I" as above.
//
// Amounts go through STDR0018 and keep two decimals, the others dropped and
// so is the sign; dates come back day, month, year. Any other operation code
// only sets RESULT-CODE to "00000".
#include "pgms/SLS/SLSV0006.hpp"

#include <iterator>
#include <string>

#include "routines/SLS/SLSV0006.hpp"

namespace erp::sls {

using namespace erp::lkp;

namespace {

enum : std::size_t {
    kType = 2, kNumber, kLine, kBaseIi, kCustoms, kIi, kIof, kDeclaration, kDeclarationType, kDeclarationDate,
    kClearanceDate, kClearancePlace, kClearanceState, kRoute, kAfrmm, kIntermediation, kThirdCnpj, kThirdState,
    kExporterType, kExporterCode, kExporterName, kAddition, kSequence, kMakerType, kMakerCode, kMakerName,
    kDrawback, kDiscount, kUser, kCaller, kUnread, kDeclarationFound, kItemFound,
};

ImportKey key_of(const NoteReading& r) {
    return {r.company().str(),      r.unit().str(),        r.p(kType).str(),     r.p(kNumber).str(),
            r.p(kLine).str(),       r.p(kDeclaration).str(), r.p(kAddition).str(), r.p(kSequence).str()};
}

db::SqlBuilder& line_key(db::SqlBuilder& sql, const ImportKey& k, db::Literal unit, db::Literal type,
                         db::Literal number, db::Literal line) {
    sql.text(k.company) << unit;
    sql.text(k.unit) << type;
    sql.text(k.type) << number;
    digits_key(sql, k.number) << line;
    return digits_key(sql, k.line);
}

}  // namespace

db::SqlBuilder import_line_statement(const ImportKey& k) {
    auto sql = Reading::statement();
    sql << "SELECT ANFLN_BASE_II,ANFLN_VALOR_DSPADU,ANFLN_VALOR_II,ANFLN_VALOR_IOF FROM VNDANFLN WHERE "
           "ANFLN_EMPRESA = ";
    line_key(sql, k, " AND ANFLN_UNIDADE = ", " AND ANFLN_TIPO_NOTA = ", " AND ANFLN_NUM_NOTA = ",
             " AND ANFLN_LINHA_NOTA = ");
    return sql;
}

db::SqlBuilder declaration_statement(const ImportKey& k) {
    auto sql = Reading::statement();
    sql << "SELECT ANFDI_TIPO_GUIA,ANFDI_DATA_GUIA,ANFDI_DATA_DESEMB,ANFDI_LOCAL_DESEMB,ANFDI_UF_DESEMB,"
           "ANFDI_VIA_TRANSP,ANFDI_VALOR_AFRMM,ANFDI_TIPO_IMPO,ANFDI_CNPJ_TERC,ANFDI_UF_TERC,ANFDI_TIPO_EXP,"
           "ANFDI_COD_EXP,AEMPR_NOME_ABREV FROM VNDANFDI,SUPAEMPR WHERE ANFDI_EMPRESA = ";
    line_key(sql, k, " AND ANFDI_UNIDADE = ", " AND ANFDI_TIPO_NOTA = ", " AND ANFDI_NUM_NOTA = ",
             " AND ANFDI_LINHA_NOTA = ")
        << " AND ANFDI_NUM_GUIA = ";
    sql.text(k.declaration) << " AND AEMPR_TIPO = ANFDI_TIPO_EXP AND AEMPR_CODIGO = ANFDI_COD_EXP";
    return sql;
}

db::SqlBuilder addition_item_statement(const ImportKey& k) {
    auto sql = Reading::statement();
    sql << "SELECT ANFAI_TIPO_FABR,ANFAI_COD_FABR,ANFAI_DRAWBACK,ANFAI_VALOR_DESC,AEMPR_NOME_ABREV FROM "
           "VNDANFAI,SUPAEMPR WHERE ANFAI_EMPRESA = ";
    line_key(sql, k, " AND ANFAI_UNIDADE = ", " AND ANFAI_TIPO_NOTA = ", " AND ANFAI_NUM_NOTA = ",
             " AND ANFAI_LINHA_NOTA = ")
        << " AND ANFAI_NUM_GUIA = ";
    sql.text(k.declaration) << " AND ANFAI_NRO_ADICAO = ";
    digits_key(sql, k.addition) << " AND ANFAI_SEQ_ADICAO = ";
    digits_key(sql, k.sequence) << " AND AEMPR_TIPO = ANFAI_TIPO_FABR AND AEMPR_CODIGO = ANFAI_COD_FABR";
    return sql;
}

class SLSV0006 : public NoteReader<SLSV0006, 18, 1, 10, 2, 12, 12, 12, 12, 15, 1, 8, 8, 20, 2, 2, 12, 1, 14, 2, 1,
                                   5, 20, 3, 5, 1, 5, 20, 20, 12, 15, 8, 1, 1, 1, 5> {
public:
    static constexpr NoteTail tail = kSlsv0006Tail;

    // "LINHA-NFF": the four amounts, then the invoice's lock.
    void line(NoteReading& r) {
        Row row{number(kConverterInput, kBaseIi), number(kConverterInput, kCustoms), number(kConverterInput, kIi),
                number(kConverterInput, kIof)};
        if (r.read_one(import_line_statement(key_of(r)), row)) r.deliver(row);
        if (!r.ok()) return;
        std::string key(r.p(kType).str());
        key += r.p(kNumber).str();
        lock_record(r, "VNDANFCD", key);
    }

    // "NUMERO-DI": the declaration and its exporter.
    void declaration(NoteReading& r) {
        Row row{text(1, kDeclarationType),  date(kDeclarationDate),   date(kClearanceDate),
                text(20, kClearancePlace),  text(2, kClearanceState), text(2, kRoute),
                number(kConverterInput, kAfrmm), code(1, kIntermediation), code(14, kThirdCnpj),
                text(2, kThirdState),       text(1, kExporterType),   code(5, kExporterCode),
                text(20, kExporterName)};
        const bool found = r.read_one(declaration_statement(key_of(r)), row);
        if (found) r.deliver(row);
        put_text(r.p(kDeclarationFound), found ? "A" : "I");
    }

    // "SEQ-ADICAO-DI": the addition item and its manufacturer.
    void addition_item(NoteReading& r) {
        Row row{text(1, kMakerType), code(5, kMakerCode), text(20, kDrawback), number(kConverterInput, kDiscount),
                text(20, kMakerName)};
        const bool found = r.read_one(addition_item_statement(key_of(r)), row);
        if (found) r.deliver(row);
        put_text(r.p(kItemFound), found ? "A" : "I");
    }

    static constexpr NoteOperation<SLSV0006> operations[] = {{"LINHA-NFF", &SLSV0006::line},
                                                             {"NUMERO-DI", &SLSV0006::declaration},
                                                             {"SEQ-ADICAO-DI", &SLSV0006::addition_item}};
};

ERP_REGISTER_PROGRAM(SLSV0006, routines::SLSV0006);

static_assert(std::size(SLSV0006::Parameters::widths) == kSlsv0006Parameters);

}  // namespace erp::sls
