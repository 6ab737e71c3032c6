// MTLV0009 referenced-documents reader: the reads of the referenced-
// documents screen MTLP0009, with its 17 parameters on every call.
//
//   "NUMERO-NRM"     the note's supplier, the supplier's short name and the
//                    note's arrival date, RECORD-MODE "A"; then the note is
//                    locked ("ADMANRMC") for the caller's user and program.
//                    A note not found (00347) leaves every output as passed;
//                    a lock held elsewhere answers the lock routine's code
//                    with the header filled;
//   "REFERENCIADAS"  the note's references into REFERENCE-TABLE, invoices
//                    and receiving notes with their documents' data, in kind
//                    and number order, at most 30, each marked "X".
//
// The screen saves a note's references by deleting all of them and storing
// the list it shows, so a list that leaves references out must not be
// saved: "REFERENCIADAS" also counts the note's rows of ADMANRRF, and when
// the list holds fewer (more than 30, or a reference whose document, party,
// type or series row is missing) it answers 00597 ("Limite Máximo de
// ocorrências excedido") with the rows it read. A list whose statement
// failed answers 01599 ("Falha na Leitura do Registro selecionado").
#include "pgms/MTL/MTLV0009.hpp"

#include <algorithm>

#include "messages/0300.hpp"
#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "routines/MTL/MTLV0009.hpp"

namespace erp::mtl {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kNumber = 2, kSupplierType, kSupplierCode, kShortName, kArrivalDate, kCount, kTable
};

// ANRRF_EMPRESA = '..' AND ANRRF_UNIDADE = '..' AND ANRRF_NUM_NRM = '..'
db::SqlBuilder& note_references(Reading& r, db::SqlBuilder& sql) {
    sql << "ANRRF_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRRF_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRRF_NUM_NRM = ";
    return digits_key(sql, r.p(kNumber).str());
}

}  // namespace

db::SqlBuilder note_header_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_DATA_CHE,AEMPR_NOME_ABREV FROM ADMANRMC,SUPAEMPR "
           "WHERE ANRMC_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRMC_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRMC_NUM_NRM = ";
    digits_key(sql, r.p(kNumber).str()) << " AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR";
    return sql;
}

db::SqlBuilder references_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRRF_TIPO_NREF,ANRRF_NUM_NREF,ANRRF_NUM_NREF,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,"
           "ANFCD_DATA_EMISSAO,ANFCD_TIPO_OPER,ANFCD_SERIE_NF,ANFCD_UF,ANFCD_CHAVE_NFE,AEMPR_CGC,AEMPR_CPF,"
           "AEMPR_CGC_CPF,AEMPR_INSC_EST,AEMPR_NOME_ABREV,ATINF_MODELO,COD_SERIE_NFE FROM ADMANRRF,VNDANFCD,"
           "SUPAEMPR,GRLATINF,GRLASERI WHERE ";
    note_references(r, sql) << " AND ANFCD_EMPRESA = ANRRF_EMPRESA AND ANFCD_UNIDADE = ANRRF_UNIDADE AND "
                               "ANFCD_TIPO_NOTA = ANRRF_TIPO_NREF AND ANFCD_NUM_NOTA = ANRRF_NUM_NREF AND "
                               "AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ATINF_EMPRESA = "
                               "ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND ATINF_TIPO_NOTA = "
                               "ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF UNION SELECT ANRRF_TIPO_NREF,"
                               "ANRRF_NUM_NREF,ANRMC_NUM_NF,ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_DATA_EMISSAO,"
                               "ANRMC_TIPO_NF,ANRMC_SERIE_NF,AEMPR_ESTADO,ANRMC_CHAVE_NFE,AEMPR_CGC,AEMPR_CPF,"
                               "AEMPR_CGC_CPF,AEMPR_INSC_EST,AEMPR_NOME_ABREV,ATNFC_SINTEGRA,COD_SERIE_NFE FROM "
                               "ADMANRRF,ADMANRMC,SUPAEMPR,GRLATNFC,GRLASERI WHERE ";
    note_references(r, sql) << " AND ANRRF_TIPO_NREF = 'N' AND ANRMC_EMPRESA = ANRRF_EMPRESA AND ANRMC_UNIDADE = "
                               "ANRRF_UNIDADE AND ANRMC_NUM_NRM = ANRRF_NUM_NREF AND AEMPR_TIPO = ANRMC_TIPO AND "
                               "AEMPR_CODIGO = ANRMC_FORNECEDOR AND ATNFC_EMPRESA = ANRMC_EMPRESA AND "
                               "ATNFC_UNIDADE = ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND "
                               "SERIE_NOTA_FISCAL = ANRMC_SERIE_NF ORDER BY 1,2";
    return sql;
}

db::SqlBuilder reference_count_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT COUNT(*) FROM ADMANRRF WHERE ";
    note_references(r, sql);
    return sql;
}

class MTLV0009 : public NoteReader<MTLV0009, 18, 10, 1, 5, 20, 8, 3, 4650, 1, 5, 15, 8> {
public:
    static constexpr NoteTail tail = kMtlv0009Tail;

    // ------------------------------------------------------------ NUMERO-NRM

    void header(NoteReading& r) {
        Row row{text(1, kSupplierType), code(5, kSupplierCode), date(kArrivalDate), text(20, kShortName)};
        if (!r.read_one(note_header_statement(r), row)) return r.set_result(messages::kNoteNotFound);
        r.deliver(row);
        put_text(r.record_mode(), "A");
        lock_record(r, "ADMANRMC", r.p(kNumber).str());
    }

    // --------------------------------------------------------- REFERENCIADAS

    void references(NoteReading& r) {
        auto& count = field_at<Num<3>>(r.p(kCount).bytes());
        auto& table = field_at<ReferenceTable>(r.p(kTable).bytes());
        count.clear();
        for (ReferenceEntry& row : table.rows) row = ReferenceEntry{};

        Row row{text(1),  code(10), text(10), text(1),  code(5),  date(),   text(3),  text(3), text(2),
                text(44), code(15), code(11), text(1),  text(15), text(20), text(2),  code(3)};
        std::size_t listed = 0;
        const bool complete = read_each_checked(r, references_statement(r), row, [&] {
            ReferenceEntry& e = table.rows[listed++];
            text_store(e.kind.bytes(), row(1));
            text_store(e.number.bytes(), row(2));
            text_store(e.fiscal_number.bytes(), row(3));
            text_store(e.party_type.bytes(), row(4));
            text_store(e.party_code.bytes(), row(5));
            put_date_span(e.issue_date.bytes(), row(6));
            text_store(e.document_type.bytes(), row(7));
            text_store(e.series.bytes(), row(8));
            text_store(e.state.bytes(), row(9));
            text_store(e.access_key.bytes(), row(10));
            text_store(e.cnpj.bytes(), row(11));
            text_store(e.cpf.bytes(), row(12));
            text_store(e.tax_id_kind.bytes(), row(13));
            text_store(e.state_registration.bytes(), row(14));
            text_store(e.party_short_name.bytes(), row(15));
            text_store(e.fiscal_model.bytes(), row(16));
            text_store(e.nfe_series.bytes(), row(17));
            e.stored_mark.set("X");
            count.set(Decimal(static_cast<std::int64_t>(listed)));
            return listed < kReferenceRows;
        });
        if (!complete) return r.set_result(messages::kReadFailed);

        Row counted{number(kConverterInput)};
        if (read_one_checked(r, reference_count_statement(r), counted) != Found::row)
            return r.set_result(messages::kReadFailed);
        const Decimal stored = r.number(counted(1));
        if (r.rc != 0) return r.set_result(messages::kReadFailed);
        if (Decimal(static_cast<std::int64_t>(listed)) < stored) r.set_result(messages::kTooManyEntries);
    }

    static constexpr NoteOperation<MTLV0009> operations[] = {
        {"NUMERO-NRM", &MTLV0009::header}, {"REFERENCIADAS", &MTLV0009::references}};
};

ERP_REGISTER_PROGRAM(MTLV0009, routines::MTLV0009);

}  // namespace erp::mtl
