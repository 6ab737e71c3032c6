// MTLV0010 reader of the receiving screen MTLP0010: the supplier's imported
// invoices, the chosen invoice with its referenced keys, lines, lots and
// instalments, the matching of lines without a purchase order to the
// supplier's open order instalments, and the e-mail events about the
// instalments consumed. 87 parameters on every call (MTLV0010.hpp).
//
//   "GRUPO-NRM"      the supplier's interface invoices into INVOICE-LIST (at
//                    most 100), each locked ("UTLWRECE") for the caller's
//                    user and program; one held elsewhere is marked "EM USO"
//                    and "B" and the call still answers 00000;
//   "REG-INTERFACE"  the chosen invoice's header into parameters 12-60, or
//                    01599 with them as passed;
//   "GRUPO-REFNFE"   its referenced keys (00597 on a 31st);
//   "GRUPO-LINHA"    its lines (00987 on a 201st, 01338 when it has none);
//   "GRUPO-LOTE"     its lots under their lines, lots of the same number on
//                    a line summed (00987 for a line number that is not 001
//                    to 200, 00597 on a 51st lot of a line);
//   "GRUPO-DUPL"     its instalments by due date (00597 on a 21st date);
//   "ERROS-NRM"      the errors the interface manager logged for its header,
//                    their texts one after another (80 characters each, 25
//                    at most) into parameter 57, which is blank without any;
//   "VERIFICA-OCS"   the open instalments of the supplier's orders for the
//                    items of the lines without an order, each order locked
//                    ("SUPAOCCD"), and the lines assigned to them, a line that
//                    exceeds its instalment split in two;
//   "ENVIA-EMAIL"    one e-mail event per item whose consumed instalment
//                    follows an untouched one, through the queue writer
//                    DA011N01 in the caller's transaction; a failed write is
//                    answered in RESULT-CODE so the caller rolls back.
//
// The list operations add to what the caller passes: they count on from the
// count passed in (a count at or above its table's size counts as full) and
// write the caller's tables in place. The key date and time of the chosen
// invoice must be digits, or the operation reads nothing. A number text that
// does not convert counts as zero.
#include "pgms/MTL/MTLV0010.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <ranges>
#include <string>

#include "messages/0900.hpp"
#include "messages/1300.hpp"
#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/INS/DA011N01.hpp"
#include "routines/MTL/MTLV0010.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::mtl {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kCnpjOnly = 2, kSearchKind, kPartnerType, kPartnerCode, kPartnerCnpj, kPartnerCpf, kPartnerKind,
    kDate, kTime, kNoteNumber,
    kDefaultType = 19, kHeaderErrors = 57,
    kHeaderFirst = 12, kHeaderLast = 60,
    kMatchMode = 61, kAuthorisedOnly, kCurrency, kInvoiceCount, kInvoiceList, kKeyCount, kKeyList,
    kLineCount, kLineTable, kOrderTable, kLotTable, kInstalmentTotal, kInstalmentCount, kInstalmentTable,
    kUserName, kUserEmail, kDaysAfter, kDaysBefore,
};

// kCnpjOnly "1": the interface's invoices of the partner's CNPJ, whatever
// its type and code.
bool by_cnpj_only(Reading& r) { return r.p(kCnpjOnly).str() == "1"; }
// kSearchKind: "C" the partner by its code, "G" by its CNPJ, else by its CPF.
bool search_by_code(std::string_view kind) { return kind == "C"; }
bool search_by_cnpj(std::string_view kind) { return kind == "G"; }

bool blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// A count passed in, or the table's size when it is not a count below it.
std::size_t count_of(std::span<const char> field, std::size_t size) {
    const std::string_view s(field.data(), field.size());
    if (!all_digits(s)) return size;
    return std::min<std::size_t>(std::stoul(std::string(s)), size);
}
template <class N>
void set_count(N& field, std::size_t n) {
    field.set(Decimal(static_cast<std::int64_t>(n)));
}

// A fetched number through STDR0018; a text that does not convert counts as
// zero, and the loop that fetched it goes on.
Decimal value_of_text(Reading& r, std::string_view text) {
    const Decimal v = r.number(text);
    if (r.rc != 0) {
        r.rc = 0;
        return Decimal();
    }
    return v;
}

// Digits fetched from a column narrower than their field: right-aligned with
// zeros. Anything else is copied as fetched.
void put_digits_right(std::span<char> field, std::string_view fetched) {
    const std::string_view digits = fetched.substr(0, fetched.find_last_not_of(' ') + 1);
    if (all_digits(digits) && digits.size() <= field.size()) {
        std::memset(field.data(), '0', field.size() - digits.size());
        std::memcpy(field.data() + field.size() - digits.size(), digits.data(), digits.size());
    } else {
        text_store(field, fetched);
    }
}

// A long text with every NUL turned into a blank.
void put_clean_text(std::span<char> field, std::string_view fetched) {
    text_store(field, fetched);
    std::replace(field.begin(), field.end(), '\0', ' ');
}

// The chosen invoice's key in a statement: "<prefix>_EMPRESA = .. AND
// <prefix>_UNIDADE = .. AND <prefix>_DATA = .. AND <prefix>_HORA = ..".
struct KeyColumns {
    db::Literal company, unit, date, time;
};
constexpr KeyColumns kHeaderKey{"WRENF_EMPRESA = ", " AND WRENF_UNIDADE = ", " AND WRENF_DATA = ",
                                " AND WRENF_HORA = "};
constexpr KeyColumns kReferenceKey{"WRERF_EMPRESA = ", " AND WRERF_UNIDADE = ", " AND WRERF_DATA = ",
                                   " AND WRERF_HORA = "};
constexpr KeyColumns kLineKey{"WRELN_EMPRESA = ", " AND WRELN_UNIDADE = ", " AND WRELN_DATA = ",
                              " AND WRELN_HORA = "};
constexpr KeyColumns kLogKey{"WRELG_EMPRESA = ", " AND WRELG_UNIDADE = ", " AND WRELG_DATA = ",
                             " AND WRELG_HORA = "};
constexpr KeyColumns kLotKey{"WRELT_EMPRESA = ", " AND WRELT_UNIDADE = ", " AND WRELT_DATA = ",
                             " AND WRELT_HORA = "};
constexpr KeyColumns kInstalmentKey{"WREDP_EMPRESA = ", " AND WREDP_UNIDADE = ", " AND WREDP_DATA = ",
                                    " AND WREDP_HORA = "};

// False, writing nothing, when the key date or time is not all digits.
bool invoice_key(Reading& r, db::SqlBuilder& sql, const KeyColumns& k) {
    if (!all_digits(r.p(kDate).str()) || !all_digits(r.p(kTime).str())) return false;
    sql << k.company;
    sql.text(r.company().str()) << k.unit;
    sql.text(r.unit().str()) << k.date;
    sql.date_dmy(r.p(kDate).str()) << k.time;
    sql.digits(r.p(kTime).str());
    return true;
}

// Adds a computed amount to a field, refusing a sum that does not fit.
void add_to(std::span<char> field, int decimals, const Decimal& amount) { add_checked(field, decimals, amount); }

}  // namespace

// ------------------------------------------------------- the order query

db::SqlBuilder open_orders_statement(Reading& r, const OrderQuery& q) {
    const db::FieldBytes type = r.database_type().str();
    const bool ansi = db::uses_left_outer_join(type);
    auto sql = Reading::statement();
    sql << "SELECT AOCCD_TIPO_OC,AOCCD_OC,AOCCD_COMPRADOR,AOCIT_LINHA_OC,AOCPC_PARCELA,AOCIT_APLICACAO,"
           "AOCIT_FCNV_EST_CMP,AOCIT_VALOR_UNI,AOCIT_VALOR_1,AOCIT_VALOR_2,AOCIT_MOEDA,AOCPC_DATA_NEC,"
           "AOCPC_DATA_PREV,AOCPC_DATA_CONT,AOCPC_QNT_ENC,AOCPC_QNT_REC,AOCPC_QNT_ACEITA,APEST_PERC_ACT_REC "
           "FROM SUPAEMPR,SUPAOCCD,";
    if (ansi) {
        sql << "SUPAOCIT " << db::outer_join(type)
            << " ADMAPEST ON APEST_EMPRESA = AOCIT_EMPRESA AND APEST_UNIDADE = AOCIT_UNIDADE AND "
               "APEST_COD_ITEM = AOCIT_ITEM,SUPAOCPC";
    } else {
        sql << "SUPAOCIT,SUPAOCPC,ADMAPEST";
    }
    sql << " WHERE AEMPR_TIPO = ";
    sql.text(q.partner_type) << " AND ";
    if (pgms::person_partner(q.partner_kind) || !all_digits(q.partner_cnpj) ||
        std::all_of(q.partner_cnpj.begin(), q.partner_cnpj.end(), [](char c) { return c == '0'; })) {
        sql << "AEMPR_CODIGO = ";
        sql.digits(q.partner_code) << " AND ";
    } else {
        // Every branch of the supplier's company: the first nine digits of
        // the CNPJ (the company root), any branch and check digits.
        const std::string root(pgms::stored_cnpj_root(q.partner_cnpj));
        sql << "AEMPR_CGC >= ";
        sql.digits(root + "000000") << " AND AEMPR_CGC <= ";
        sql.digits(root + "999999") << " AND ";
    }
    sql << "AOCCD_EMPRESA = ";
    sql.text(r.company().str()) << " AND AOCCD_UNIDADE = ";
    sql.text(r.unit().str()) << " AND AOCCD_TIPO_FORN = AEMPR_TIPO AND AOCCD_FORN = AEMPR_CODIGO AND "
                                "AOCCD_DATA_FECHA = '00000000' AND ";
    if (q.authorised_orders_only()) sql << "AOCCD_DATA_AUTO <> '00000000' AND ";
    sql << "AOCIT_EMPRESA = AOCCD_EMPRESA AND AOCIT_UNIDADE = AOCCD_UNIDADE AND AOCIT_TIPO_OC = AOCCD_TIPO_OC AND "
           "AOCIT_OC = AOCCD_OC AND AOCIT_ITEM = ";
    sql.text(q.item) << " AND ";
    if (!ansi) {
        sql << "APEST_EMPRESA " << db::outer_join(type) << " = AOCIT_EMPRESA AND APEST_UNIDADE "
            << db::outer_join(type) << " = AOCIT_UNIDADE AND APEST_COD_ITEM " << db::outer_join(type)
            << " = AOCIT_ITEM AND ";
    }
    sql << "AOCPC_EMPRESA = AOCIT_EMPRESA AND AOCPC_UNIDADE = AOCIT_UNIDADE AND AOCPC_TIPO_OC = AOCIT_TIPO_OC AND "
           "AOCPC_OC = AOCIT_OC AND AOCPC_LINHA_OC = AOCIT_LINHA_OC AND AOCPC_DATA_CONT >= ";
    sql.date_ymd(q.from) << " AND AOCPC_DATA_CONT <= ";
    sql.date_ymd(q.to) << " AND AOCPC_QNT_ENC <> AOCPC_QNT_REC AND AOCPC_DATA_FECH = '00000000' ORDER BY "
                          "AOCPC_DATA_PREV,AOCPC_TIPO_OC,AOCPC_OC,AOCPC_LINHA_OC,AOCPC_PARCELA";
    return sql;
}

// ------------------------------------------------------------ the reader

class MTLV0010 : public Program {
public:
    using Parameters =
        Params<18, 1, 1, 1, 5, 15, 11, 1, 8, 10, 10, 2, 15, 15, 15, 7, 1, 2, 3, 8, 10, 2, 15,
               12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
               4, 4, 4, 4, 4, 4, 1, 1, 1, 1, 1, 15, 11, 2, 2000, 5000, 100, 15, 1, 1, 5, 3, 10300, 3,
               2400, 4, 205200, 251200, 601000, 12, 3, 3020, 80, 50, 3, 3, 15, 8, 1, 5, 2, 8, 15, 4, 4>;
    std::span<const std::size_t> parameters() const override { return Parameters::list(); }

    // The dispatch: RESULT-CODE "00000", then the operation whose name equals
    // the code over all 18 characters. The tables are worked on in place;
    // a value that does not fit or a key that cannot be written ends the
    // operation with 01599, keeping the rows placed before.
    int run(Args args) override {
        NoteReading r(args, kMtlv0010Tail);
        r.set_result(0);
        for (const auto& op : operations) {
            if (!r.operation_is(op.name)) continue;
            step_guarded(r, [&] { (this->*op.step)(r); });
            break;
        }
        return r.rc;
    }

private:
    // ------------------------------------------------------------ GRUPO-NRM

    void invoice_list(NoteReading& r) {
        auto& count = field_at<Num<3>>(r.p(kInvoiceCount).bytes());
        auto* rows = reinterpret_cast<InvoiceListRow*>(r.p(kInvoiceList).data);
        std::size_t n = count_of(count.bytes(), kInvoiceRows);
        if (n >= kInvoiceRows) return;

        // A supplier code or tax id that is not digits matches no invoice.
        const auto sql = statement_for([&] { return invoice_list_statement(r); });
        if (!sql) return;

        Row row{code(8), code(10), text(3), text(3), text(10), code(8), text(8), text(44), text(2)};
        read_each_checked(r, *sql, row, [&] {
            InvoiceListRow& e = rows[n++];
            put_date_span(e.key_date.bytes(), row(1));
            text_store(e.key_time.bytes(), row(2));
            text_store(e.invoice_type.bytes(), blank(row(3)) ? r.p(kDefaultType).str() : row(3));
            text_store(e.series.bytes(), row(4));
            text_store(e.number.bytes(), row(5));
            put_date_span(e.issue_date.bytes(), row(6));
            text_store(e.ntop.bytes(), row(7));
            text_store(e.access_key.bytes(), row(8));
            text_store(e.status.bytes(), row(9));
            e.in_use.clear();
            e.mark.set("X");
            set_count(count, n);
            lock_record(r, "UTLWRECE", std::string(row(1)) + std::string(row(2)));
            if (!r.ok()) {
                r.set_result(0);
                e.in_use.set("EM USO");
                e.mark.set("B");
            }
            r.rc = 0;
            return n < kInvoiceRows;
        });
    }

    static db::SqlBuilder invoice_list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT WRENF_DATA,WRENF_HORA,WRENF_TIPO_NF,WRENF_SERIE_NF,WRENF_NUMERO_NF,WRENF_DATA_EMISSAO,"
               "WRENF_NTOP,WRENF_CHAVE_NFE,WRENF_STATUS FROM UTLWRENF WHERE WRENF_EMPRESA = ";
        sql.text(r.company().str()) << " AND WRENF_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ";
        if (by_cnpj_only(r)) {
            sql << "WRENF_CGC_EMPRESA = ";
            sql.digits(r.p(kPartnerCnpj).str());
        } else {
            sql << "WRENF_TIPO_EMPRESA = ";
            sql.text(r.p(kPartnerType).str());
            const std::string_view kind = r.p(kSearchKind).str();
            if (search_by_code(kind)) {
                sql << " AND WRENF_COD_EMPRESA = ";
                sql.digits(r.p(kPartnerCode).str());
            } else if (search_by_cnpj(kind)) {
                sql << " AND WRENF_CGC_EMPRESA = ";
                sql.digits(r.p(kPartnerCnpj).str());
            } else {
                sql << " AND WRENF_CPF_EMPRESA = ";
                sql.digits(r.p(kPartnerCpf).str());
            }
        }
        sql << " ORDER BY 5,1,2";

        return sql;
    }

    // -------------------------------------------------------- REG-INTERFACE

    void header(NoteReading& r) {
        auto sql = Reading::statement();
        sql << "SELECT WRENF_UF,WRENF_IE,WRENF_IEST,WRENF_IM,WRENF_CNAE,WRENF_CRT,WRENF_MOD,WRENF_DATA_CHEGADA,"
               "WRENF_HORA_CHEGADA,WRENF_COND_ENTREGA,WRENF_NPROT,WRENF_BASE_IRRF,WRENF_BASE_INSS,WRENF_BASE_CSLL,"
               "WRENF_BASE_ISSRF,WRENF_BASE_PISRF,WRENF_BASE_COFRF,WRENF_VALOR_IRRF,WRENF_VALOR_INSS,"
               "WRENF_VALOR_CSLL,WRENF_VALOR_ISSRF,WRENF_VALOR_PISRF,WRENF_VALOR_COFRF,WRENF_VALOR_DESP1,"
               "WRENF_VALOR_DESP2,WRENF_VALOR_DESP3,WRENF_VALOR_FRETE,WRENF_VALOR_SEGURO,WRENF_VALOR_NOTA,"
               "WRENF_VALOR_ITEM,WRENF_PERC_IRRF,WRENF_PERC_INSS,WRENF_PERC_CSLL,WRENF_PERC_ISSRF,"
               "WRENF_PERC_PISRF,WRENF_PERC_COFRF,WRENF_TPNF,WRENF_IDDEST,WRENF_FINNFE,WRENF_INDFINAL,"
               "WRENF_MODFRETE,WRENF_CGC_FRETE,WRENF_CPF_FRETE,WRENF_UF_FRETE,WRENF_INFADFISCO,WRENF_INFCPL,"
               "WRENF_ANEXO,WRENF_MATRICULA FROM UTLWRENF WHERE ";
        if (!invoice_key(r, sql, kHeaderKey)) return r.set_result(messages::kReadFailed);

        std::vector<Column> columns = {text(2), text(15), text(15), text(15), text(7), text(1), text(2),
                                       code(8), code(10), text(2), code(15)};
        for (int i = 0; i < 25; ++i) columns.push_back(number(kConverterInput));
        for (std::size_t w : {1, 1, 1, 1, 1, 15, 11, 2, 2000, 5000, 100, 15}) columns.push_back(text(w));
        Row row(columns);
        if (read_one_checked(r, sql, row) != Found::row) return r.set_result(messages::kReadFailed);

        // Everything is converted before anything is written, so that a
        // failure leaves parameters 12-60 as passed.
        Decimal numbers[25];
        for (std::size_t i = 0; i < 25; ++i) numbers[i] = value_of_text(r, row(12 + i));
        for (std::size_t i = 0; i < 7; ++i) text_store(r.p(12 + i).bytes(), row(1 + i));
        put_date(r.p(20), row(8));
        text_store(r.p(21).bytes(), row(9));
        text_store(r.p(22).bytes(), row(10));
        text_store(r.p(23).bytes(), row(11));
        for (std::size_t i = 0; i < 19; ++i) put_number(r.p(24 + i).bytes(), 2, numbers[i]);
        for (std::size_t i = 0; i < 6; ++i) put_number(r.p(43 + i).bytes(), 2, numbers[19 + i]);
        for (std::size_t i = 0; i < 8; ++i) {
            if (49 + i == 54)
                put_digits_right(r.p(54).bytes(), row(37 + i));
            else
                text_store(r.p(49 + i).bytes(), row(37 + i));
        }
        put_clean_text(r.p(57).bytes(), row(45));
        put_clean_text(r.p(58).bytes(), row(46));
        text_store(r.p(59).bytes(), row(47));
        text_store(r.p(60).bytes(), row(48));
    }

    // --------------------------------------------------------- GRUPO-REFNFE

    void referenced_keys(NoteReading& r) {
        auto sql = Reading::statement();
        sql << "SELECT WRERF_REFNFE,WRERF_STATUS FROM UTLWRERF WHERE ";
        if (!invoice_key(r, sql, kReferenceKey)) return;
        auto& count = field_at<Num<3>>(r.p(kKeyCount).bytes());
        auto* rows = reinterpret_cast<ReferencedKeyRow*>(r.p(kKeyList).data);
        std::size_t n = count_of(count.bytes(), kReferencedKeys);
        Row row{text(44), text(2)};
        read_each_checked(r, sql, row, [&] {
            if (n >= kReferencedKeys) {
                r.set_result(messages::kTooManyEntries);
                return false;
            }
            ReferencedKeyRow& e = rows[n++];
            e = ReferencedKeyRow{};
            text_store(e.access_key.bytes(), row(1));
            text_store(e.status.bytes(), row(2));
            e.mark.set("X");
            set_count(count, n);
            return true;
        });
    }

    // ---------------------------------------------------------- ERROS-NRM

    void header_errors(NoteReading& r) {
        std::span<char> out = r.p(kHeaderErrors).bytes();
        std::fill(out.begin(), out.end(), ' ');
        auto sql = Reading::statement();
        sql << "SELECT WRELG_MENSAGEM FROM UTLWRELG WHERE ";
        if (!invoice_key(r, sql, kLogKey)) return;
        sql << " AND WRELG_TIPO = 'NF' AND WRELG_TIPOM = 'E' ORDER BY 1";
        constexpr std::size_t kText = 80;
        std::size_t n = 0;
        Row row{text(kText)};
        read_each_checked(r, sql, row, [&] {
            if ((n + 1) * kText > out.size()) return false;
            text_store(out.subspan(n++ * kText, kText), row(1));
            return true;
        });
    }

    // ---------------------------------------------------------- GRUPO-LINHA

    void lines(NoteReading& r) {
        auto sql = Reading::statement();
        sql << "SELECT WRELN_LINHA,WRELN_TIPO_ITEM,WRELN_TIPO_OC,WRELN_NUMERO_OCS,WRELN_LINHA_OC,WRELN_PARCELA_OC,"
               "WRELN_CODIGO_ITEM,WRELN_ITEM_COTADO,WRELN_DATA_COTA,WRELN_uCom,WRELN_QTD_RECEBIDA,WRELN_QTD_BRUTA,"
               "WRELN_VALOR_ITEM,WRELN_indTot,WRELN_BASE_PIS,WRELN_BASE_COFINS,WRELN_BASE_ISS,WRELN_BASE_IPI,"
               "WRELN_BASE_ICMS,WRELN_BASE_DESC,WRELN_BASE_SUBT,WRELN_VALOR_PIS,WRELN_VALOR_COFINS,"
               "WRELN_VALOR_ISS,WRELN_VALOR_ICMS,WRELN_VALOR_IPI,WRELN_VALOR_SUBT,WRELN_VALOR_DESC,"
               "WRELN_PERC_PIS,WRELN_PERC_COFINS,WRELN_PERC_ISS,WRELN_PERC_IPI,WRELN_PERC_ICMS,WRELN_PERC_DESC,"
               "WRELN_PERC_SUBT,WRELN_CFOP,WRELN_COD_ORIGEM,WRELN_COD_TRIB,WRELN_CSOSN,WRELN_NBMSH,WRELN_CEST,"
               "WRELN_EXTIPI,WRELN_CST_IPI,WRELN_CST_PIS,WRELN_CST_COF,WRELN_XPED,WRELN_NITEMPED,"
               "WRELN_INFADPROD,WRELN_STATUS,WRELN_VALOR_FRETE,WRELN_VALOR_SEGURO,WRELN_VALOR_OUTRO FROM UTLWRELN "
               "WHERE ";
        if (!invoice_key(r, sql, kLineKey)) return r.set_result(messages::kInvoiceHasNoLines);
        sql << " ORDER BY 1";

        auto& count = field_at<Num<4>>(r.p(kLineCount).bytes());
        auto* rows = reinterpret_cast<InterfaceLine*>(r.p(kLineTable).data);
        std::size_t n = count_of(count.bytes(), kInterfaceLines);
        std::vector<Column> columns = {code(3), text(1), text(1), code(10), code(2), code(2), text(16), text(50),
                                       code(8), text(4)};
        for (int i = 0; i < 3; ++i) columns.push_back(number(kConverterInput));
        columns.push_back(code(1));
        for (int i = 0; i < 21; ++i) columns.push_back(number(kConverterInput));
        for (std::size_t w : {4, 1, 2}) columns.push_back(text(w));
        columns.push_back(code(3));
        columns.push_back(text(15));
        columns.push_back(code(7));
        for (std::size_t w : {3, 2, 2, 2, 15, 6, 500, 2}) columns.push_back(text(w));
        for (int i = 0; i < 3; ++i) columns.push_back(number(kConverterInput));
        Row row(columns);

        // Where each of the 21 taxes fetched (bases, values, rates in the
        // statement's order) goes in the row: taxes[] then rates[].
        static constexpr int kBaseAt[7] = {0, 1, 4, 3, 5, 6, 2};     // PIS COFINS ISS IPI ICMS DESC SUBT
        static constexpr int kValueAt[7] = {7, 8, 12, 10, 11, 9, 13};  // PIS COFINS ISS ICMS IPI SUBT DESC
        static constexpr int kRateAt[7] = {0, 1, 4, 3, 5, 6, 2};     // PIS COFINS ISS IPI ICMS DESC SUBT

        std::size_t fetched = 0;
        read_each_checked(r, sql, row, [&] {
            ++fetched;
            if (n >= kInterfaceLines) {
                r.set_result(messages::kTooManyInvoiceLines);
                return false;
            }
            Decimal numbers[24];
            numbers[0] = value_of_text(r, row(11));
            numbers[1] = value_of_text(r, row(12));
            numbers[2] = value_of_text(r, row(13));
            for (std::size_t i = 0; i < 21; ++i) numbers[3 + i] = value_of_text(r, row(15 + i));

            InterfaceLine& e = rows[n++];
            e = InterfaceLine{};
            text_store(e.line.bytes(), row(1));
            set_count(e.row, n);
            text_store(e.kind.bytes(), row(2));
            text_store(e.order_type.bytes(), row(3));
            text_store(e.order_number.bytes(), row(4));
            text_store(e.order_line.bytes(), row(5));
            text_store(e.order_instalment.bytes(), row(6));
            text_store(e.item.bytes(), row(7));
            text_store(e.quoted_item.bytes(), row(8));
            put_date_span(e.quote_date.bytes(), row(9));
            text_store(e.factor.bytes(), "000000010000000");
            text_store(e.unit.bytes(), row(10));
            put_number(e.quantity.bytes(), 3, numbers[0]);
            put_number(e.gross_quantity.bytes(), 3, numbers[1]);
            put_number(e.item_value.bytes(), 2, numbers[2]);
            e.unit_value.set(unit_value(e.item_value, e.quantity));
            text_store(e.ind_tot.bytes(), row(14));
            for (std::size_t i = 0; i < 7; ++i) {
                put_number(e.taxes[kBaseAt[i]].bytes(), 2, numbers[3 + i]);
                put_number(e.taxes[kValueAt[i]].bytes(), 2, numbers[10 + i]);
                put_number(e.rates[kRateAt[i]].bytes(), 2, numbers[17 + i]);
            }
            text_store(e.cfop.bytes(), row(36));
            e.n_flag.set("N");
            text_store(e.origin.bytes(), row(37));
            text_store(e.icms_situation.bytes(), row(38));
            text_store(e.csosn.bytes(), row(39));
            text_store(e.ncm.bytes(), row(40));
            text_store(e.cest.bytes(), row(41));
            text_store(e.ex_tipi.bytes(), row(42));
            text_store(e.cst_ipi.bytes(), row(43));
            text_store(e.cst_pis.bytes(), row(44));
            text_store(e.cst_cofins.bytes(), row(45));
            text_store(e.order_reference.bytes(), row(46));
            text_store(e.order_item.bytes(), row(47));
            put_clean_text(e.additional_info.bytes(), row(48));
            text_store(e.status.bytes(), row(49));
            e.mark.set("X");
            put_number(e.freight.bytes(), 2, value_of_text(r, row(50)));
            put_number(e.insurance.bytes(), 2, value_of_text(r, row(51)));
            put_number(e.other.bytes(), 2, value_of_text(r, row(52)));
            set_count(count, n);
            return true;
        });
        if (fetched == 0 && r.ok()) r.set_result(messages::kInvoiceHasNoLines);
    }

    // Item value / quantity rounded half up to two decimals; zero for a zero
    // quantity.
    static Decimal unit_value(const Num<10, 2>& value, const Num<8, 3>& quantity) {
        const std::int64_t hundredths = std::stoll(std::string(value.view()));
        const std::int64_t thousandths = std::stoll(std::string(quantity.view()));
        if (thousandths == 0) return Decimal();
        const std::int64_t thousandths_of_unit = hundredths * 10000 / thousandths;
        return Decimal(Decimal::Int((thousandths_of_unit + 5) / 10), 2);
    }

    // ----------------------------------------------------------- GRUPO-LOTE

    void lots(NoteReading& r) {
        auto sql = Reading::statement();
        sql << "SELECT WRELT_LINHA,WRELT_LOTE_ITEM,WRELT_DATA_FAB,WRELT_DATA_VAL,WRELT_QTD_RECEBIDA,WRELT_STATUS "
               "FROM UTLWRELT WHERE ";
        if (!invoice_key(r, sql, kLotKey)) return;
        sql << " ORDER BY 1,2";
        auto* table = reinterpret_cast<LineLots*>(r.p(kLotTable).data);
        // The line number is fetched as text and reset to blanks before every
        // fetch, so a NULL or a value that is not a line of the table can
        // never select a row.
        Row row{text(3), text(15), code(8), code(8), number(kConverterInput), text(2)};
        read_each_checked(r, sql, row, [&] {
            const Decimal quantity = value_of_text(r, row(5));
            const std::string_view line = row(1);
            const int number = all_digits(line) ? std::stoi(std::string(line)) : 0;
            if (number < 1 || number > static_cast<int>(kInterfaceLines)) {
                r.set_result(messages::kTooManyInvoiceLines);
                return false;
            }
            place_lot(r, table[number - 1], row, quantity);
            return r.ok();
        });
    }

    // The lot into its line's row: added to the entry of the same lot, or
    // into the first free entry; a line whose 50 entries hold other lots, or
    // whose count is full, refuses it with 00597.
    static void place_lot(NoteReading& r, LineLots& line, const Row& row, const Decimal& quantity) {
        for (LotEntry& e : line.lots) {
            if (e.used() && e.lot.view() == row(2)) {
                add_to(e.quantity.bytes(), 3, quantity.abs());
                return;
            }
            if (!e.free()) continue;
            if (count_of(line.count.bytes(), kLotsPerLine) >= kLotsPerLine) break;
            set_count(line.count, count_of(line.count.bytes(), kLotsPerLine) + 1);
            e.spare.clear();
            text_store(e.lot.bytes(), row(2));
            put_date_span(e.manufactured.bytes(), row(3));
            put_date_span(e.expires.bytes(), row(4));
            put_number(e.quantity.bytes(), 3, quantity);
            text_store(e.status.bytes(), row(6));
            e.in_use.set("X");
            return;
        }
        r.set_result(messages::kTooManyEntries);
    }

    // ----------------------------------------------------------- GRUPO-DUPL

    void instalments(NoteReading& r) {
        auto sql = Reading::statement();
        sql << "SELECT WREDP_LINHA,WREDP_DATA_DUP,WREDP_DOC_DUP,WREDP_VALOR_DUP,WREDP_STATUS,WREDP_NUM_DUP,"
               "WREDP_NUM_FAT FROM UTLWREDP WHERE ";
        if (!invoice_key(r, sql, kInstalmentKey)) return;
        sql << " ORDER BY 1";
        auto& total = field_at<Num<10, 2>>(r.p(kInstalmentTotal).bytes());
        auto& count = field_at<Num<3>>(r.p(kInstalmentCount).bytes());
        auto* rows = reinterpret_cast<InstalmentRow*>(r.p(kInstalmentTable).data);
        Row row{code(3), code(8), text(5), number(kConverterInput), text(2), text(60), text(60)};
        read_each_checked(r, sql, row, [&] {
            const Decimal amount = value_of_text(r, row(4)).abs().truncated(2);
            char due[8];
            put_date_span(due, row(2));
            for (InstalmentRow& e : std::span<InstalmentRow>(rows, kInstalmentRows)) {
                if (e.used() && e.due_date.view() == std::string_view(due, 8)) {
                    add_to(e.amount.bytes(), 2, amount);
                    add_to(total.bytes(), 2, amount);
                    return true;
                }
                if (!e.free()) continue;
                const std::size_t n = count_of(count.bytes(), kInstalmentRows);
                if (n >= kInstalmentRows) break;
                add_to(total.bytes(), 2, amount);
                set_count(count, n + 1);
                text_store(e.line.bytes(), row(1));
                text_store(e.due_date.bytes(), std::string_view(due, 8));
                text_store(e.document.bytes(), row(3));
                put_number(e.amount.bytes(), 2, amount);
                text_store(e.status.bytes(), row(5));
                text_store(e.bill_number.bytes(), row(6));
                text_store(e.invoice_bill.bytes(), row(7));
                e.in_use.set("X");
                return true;
            }
            r.set_result(messages::kTooManyEntries);
            return false;
        });
    }

    // --------------------------------------------------------- VERIFICA-OCS

    void orders(NoteReading& r);
    bool collect(NoteReading& r, OrderItem& entry, const InterfaceLine& line, const OrderQuery& base);
    void assign(NoteReading& r, std::size_t i, OrderItem& entry);
    static void split(InterfaceLine* lines, LineLots* lots, std::size_t i, std::size_t n, const Decimal& p,
                      const Decimal& q);

    // ---------------------------------------------------------- ENVIA-EMAIL

    void emails(NoteReading& r);

    static const NoteOperation<MTLV0010> operations[9];
};

// ---------------------------------------------------------------- VERIFICA-OCS

namespace {

// The line's amount shared for the first P of its quantity Q, rounded half
// up to two decimals.
Decimal share_of(const Decimal& amount, const Decimal& p, const Decimal& q) {
    const Decimal::Int a = amount.truncated(2).units() * pow10(2 - amount.truncated(2).scale());
    const Decimal::Int pp = p.truncated(3).units() * pow10(3 - p.truncated(3).scale());
    const Decimal::Int qq = q.truncated(3).units() * pow10(3 - q.truncated(3).scale());
    if (qq == Decimal::Int(0)) return Decimal();
    return Decimal((a * pp * Decimal::Int(2) + qq) / (qq * Decimal::Int(2)), 2);
}

bool consumed(const OrderInstalment& e) { return e.open.view() != e.initial_open.view(); }

}  // namespace

void MTLV0010::orders(NoteReading& r) {
    auto* table = reinterpret_cast<OrderItem*>(r.p(kOrderTable).data);
    for (std::size_t i = 0; i < kOrderItems; ++i) table[i] = OrderItem{};

    // Today from the database server, the delivery window around it.
    char stamp[21];
    std::memset(stamp, ' ', sizeof stamp);
    ArgView company = r.company(), unit = r.unit(), type = r.database_type();
    ArgView env = r.env_handle(), conn = r.conn_handle();
    r.call(routines::STDR0033, stamp, company, unit, type, env, conn);
    r.rc = 0;
    const std::string today(stamp, 8);
    if (!valid_date_ymd(today)) return;
    const std::string_view after = r.p(kDaysAfter).str(), before = r.p(kDaysBefore).str();
    const std::string to = add_days(today, all_digits(after) ? std::stoi(std::string(after)) : 0);
    const std::string from = add_days(today, -(all_digits(before) ? std::stoi(std::string(before)) : 0));
    const OrderQuery base{r.p(kPartnerType).str(), r.p(kPartnerCode).str(), r.p(kPartnerCnpj).str(),
                          r.p(kPartnerKind).str(), r.p(kAuthorisedOnly).str(), from, to, {}};

    auto& count = field_at<Num<4>>(r.p(kLineCount).bytes());
    auto* lines = reinterpret_cast<InterfaceLine*>(r.p(kLineTable).data);
    // The count is read again on every turn: a line split off after line i
    // is visited in its turn.
    for (std::size_t i = 0; r.ok() && i < kInterfaceLines && i < count_of(count.bytes(), kInterfaceLines); ++i) {
        const InterfaceLine& line = lines[i];
        if (!line.waits_for_order() || blank(line.item.view()) || !line.from_interface()) continue;
        for (std::size_t e = 0; e < kOrderItems; ++e) {
            OrderItem& entry = table[e];
            if (entry.item.view() == line.item.view()) {
                assign(r, i, entry);
                break;
            }
            if (blank(entry.item.view())) {
                entry.item = line.item;
                if (collect(r, entry, line, base)) assign(r, i, entry);
                break;
            }
        }
    }
}

// The open instalments of the entry's item, at most 20, each order locked
// for the caller; an order another user holds is left out.
bool MTLV0010::collect(NoteReading& r, OrderItem& entry, const InterfaceLine& line, const OrderQuery& base) {
    OrderQuery q = base;
    q.item = entry.item.view();
    const auto sql = statement_for([&] { return open_orders_statement(r, q); });
    if (!sql) return false;
    const Column n = number(kConverterInput);
    Row row{text(1), code(10), text(2), code(2), code(2), text(15), n, n, n, n, text(5),
            code(8), code(8), code(8), n, n, n, n};
    std::size_t k = 0;
    read_each_checked(r, *sql, row, [&] {
        const Decimal factor = value_of_text(r, row(7)).abs().truncated(7);
        const Decimal unit_price = value_of_text(r, row(8));
        const Decimal adjust_1 = value_of_text(r, row(9));
        const Decimal adjust_2 = value_of_text(r, row(10));
        const Decimal ordered = (value_of_text(r, row(15)) * factor).abs().truncated(3);
        const Decimal received = (value_of_text(r, row(16)) * factor).abs().truncated(3);
        const Decimal tolerance = value_of_text(r, row(18)).abs().truncated(2);
        // Received at or above ordered leaves nothing open.
        const Decimal open = received < ordered ? ordered - received : Decimal();
        const Decimal limit = (open + open * tolerance * Decimal(Decimal::Int(1), 2)).truncated(3);
        Decimal unit_value = (unit_price + adjust_1 + adjust_2).abs().truncated(2);

        lock_record(r, "SUPAOCCD", std::string(row(1)) + std::string(row(2)));
        r.rc = 0;
        if (!r.ok()) {
            r.set_result(0);
            return true;
        }
        OrderInstalment& e = entry.instalments[k++];
        text_store(e.order_type.bytes(), row(1));
        text_store(e.order_number.bytes(), row(2));
        text_store(e.order_line.bytes(), row(4));
        text_store(e.instalment.bytes(), row(5));
        put_number(e.open.bytes(), 3, open);
        put_number(e.initial_open.bytes(), 3, open);
        put_number(e.limit.bytes(), 3, limit);
        text_store(e.buyer.bytes(), row(3));
        if (r.p(kCurrency).str() != row(11)) {
            // The rate of an import order ("I") on the line's quotation date
            // when it has one, of any other on the instalment's contract date.
            std::string on(row(14));
            if (row(1) == "I" && !is_zero(line.quote_date.view(), Blank::not_zero))
                on = dmy_to_ymd(line.quote_date.view());
            char currency[5], date[8], rate[9];
            text_store(currency, row(11));
            text_store(date, on);
            std::memset(rate, '0', sizeof rate);
            ArgView type_field = r.database_type(), env_field = r.env_handle(), conn_field = r.conn_handle();
            r.call(routines::CHK00042, currency, date, rate, type_field, env_field, conn_field);
            r.rc = 0;
            unit_value = (unit_value * display_value(rate, 4, false)).rounded(2);
        }
        put_number(e.unit_value.bytes(), 2, unit_value);
        return k < kOrderInstalments;
    });
    r.rc = 0;
    return true;
}

// Line i against the entry's first open instalment (under option "S" one
// with the line's unit value): consumed, and the line split when it brings
// more than the instalment takes with its tolerance.
void MTLV0010::assign(NoteReading& r, std::size_t i, OrderItem& entry) {
    const std::string_view mode = r.p(kMatchMode).str();
    if (mode != "S" && mode != "N") return;
    auto& count = field_at<Num<4>>(r.p(kLineCount).bytes());
    auto* lines = reinterpret_cast<InterfaceLine*>(r.p(kLineTable).data);
    auto* lots = reinterpret_cast<LineLots*>(r.p(kLotTable).data);
    InterfaceLine& line = lines[i];
    for (OrderInstalment& e : entry.instalments) {
        if (is_zero(e.order_number.view(), Blank::not_zero) || is_zero(e.open.view(), Blank::not_zero)) continue;
        if (mode == "S" && e.unit_value.view() != line.unit_value.view()) continue;
        const Decimal q = line.quantity.value(), a = e.open.value(), l = e.limit.value();
        Decimal open, limit;
        if (q < a) {
            open = a - q;
            limit = l - q;
        } else if (q > l) {
            const std::size_t n = count_of(count.bytes(), kInterfaceLines);
            if (n < kInterfaceLines) split(lines, lots, i, n, a, q);
            if (n < kInterfaceLines) set_count(count, n + 1);
        }
        e.open.set(open);
        e.limit.set(limit);
        line.kind.set("C");
        line.order_type = e.order_type;
        line.order_number = e.order_number;
        line.order_line = e.order_line;
        line.order_instalment = e.instalment;
        return;
    }
}

// Line i (of n in use) in two: row i keeps P of its quantity Q, a copy in
// row i + 1 the rest; the rows below move down one (row 200 is lost), the
// lots follow their lines and go back to row i from the last up to P, the
// amounts are shared in proportion.
void MTLV0010::split(InterfaceLine* lines, LineLots* lots, std::size_t i, std::size_t n, const Decimal& p,
                     const Decimal& q) {
    if (i + 2 < kInterfaceLines) {
        std::memmove(&lines[i + 2], &lines[i + 1], (kInterfaceLines - i - 2) * sizeof(InterfaceLine));
        std::memmove(&lots[i + 2], &lots[i + 1], (kInterfaceLines - i - 2) * sizeof(LineLots));
    }
    lines[i + 1] = lines[i];
    lots[i + 1] = lots[i];
    lots[i] = LineLots{};
    for (std::size_t k = i; k <= n && k < kInterfaceLines; ++k) set_count(lines[k].row, k + 1);
    InterfaceLine& first = lines[i];
    InterfaceLine& second = lines[i + 1];
    first.quantity.set(p);
    second.quantity.set(q - p);

    LineLots& from = lots[i + 1];
    LineLots& to = lots[i];
    Decimal rest = p;
    for (std::size_t k = std::min(count_of(from.count.bytes(), kLotsPerLine), kLotsPerLine);
         k > 0 && !rest.is_zero(); --k) {
        LotEntry& lot = from.lots[k - 1];
        const std::size_t placed = count_of(to.count.bytes(), kLotsPerLine);
        if (placed >= kLotsPerLine) break;
        const Decimal quantity = lot.quantity.value();
        if (quantity <= rest) {
            to.lots[placed] = lot;
            rest -= quantity;
            lot = LotEntry{};
            set_count(from.count, count_of(from.count.bytes(), kLotsPerLine) - 1);
        } else {
            to.lots[placed] = lot;
            to.lots[placed].quantity.set(rest);
            lot.quantity.set(quantity - rest);
            rest = Decimal();
        }
        set_count(to.count, placed + 1);
    }

    first.gross_quantity = first.quantity;
    second.gross_quantity = second.quantity;
    auto share = [&](Num<10, 2>& a, Num<10, 2>& b) {
        const Decimal whole = a.value();
        const Decimal part = share_of(whole, p, q);
        a.set(part);
        b.set(whole - part);
    };
    share(first.item_value, second.item_value);
    for (std::size_t k = 0; k < 14; ++k) share(first.taxes[k], second.taxes[k]);
}

// ---------------------------------------------------------------- ENVIA-EMAIL

// Per item, the first consumed instalment whose neighbour before it was left
// untouched gets one e-mail event. A write the queue writer refuses ends the
// operation with its code in RESULT-CODE.
void MTLV0010::emails(NoteReading& r) {
    const auto* table = reinterpret_cast<const OrderItem*>(r.p(kOrderTable).data);
    for (std::size_t i = 0; i < kOrderItems; ++i) {
        const OrderItem& entry = table[i];
        if (blank(entry.item.view())) continue;
        for (std::size_t j = 1; j < kOrderInstalments; ++j) {
            const OrderInstalment& e = entry.instalments[j];
            if (is_zero(e.order_number.view(), Blank::not_zero) || !consumed(e) || consumed(entry.instalments[j - 1]))
                continue;
            char event[1] = {'1'};
            char type[1], number[10], note[10], item[16], user[40], email[50], buyer[2];
            text_store(type, e.order_type.view());
            text_store(number, e.order_number.view());
            text_store(note, r.p(kNoteNumber).str());
            text_store(item, entry.item.view());
            text_store(user, r.p(kUserName).str().substr(0, 40));
            text_store(email, r.p(kUserEmail).str());
            text_store(buyer, e.buyer.view());
            ArgView company = r.company(), unit = r.unit(), db_type = r.database_type();
            ArgView env = r.env_handle(), conn = r.conn_handle();
            const int rc = r.call(routines::DA011N01, event, type, number, note, item, user, email, buyer,
                                  company, unit, db_type, env, conn);
            if (rc != 0) return r.set_result(rc > 0 && rc <= 99999 ? rc : messages::kReadFailed);
            break;
        }
    }
}

const NoteOperation<MTLV0010> MTLV0010::operations[9] = {
    {"GRUPO-NRM", &MTLV0010::invoice_list},   {"REG-INTERFACE", &MTLV0010::header},
    {"GRUPO-REFNFE", &MTLV0010::referenced_keys}, {"GRUPO-LINHA", &MTLV0010::lines},
    {"GRUPO-LOTE", &MTLV0010::lots},          {"GRUPO-DUPL", &MTLV0010::instalments},
    {"VERIFICA-OCS", &MTLV0010::orders},      {"ENVIA-EMAIL", &MTLV0010::emails},
    {"ERROS-NRM", &MTLV0010::header_errors},
};

ERP_REGISTER_PROGRAM(MTLV0010, routines::MTLV0010);

}  // namespace erp::mtl
