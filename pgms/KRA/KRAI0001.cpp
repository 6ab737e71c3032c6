// KRAI0001 site purchase-order form: the purchase orders of one order type
// (optionally only a range of order numbers, buyers and issue dates, and only
// the lines with a revision row) printed on the site's boxed 136-column form
// (mode "R", print file KRAROCIM) or written as one HTML body per order and
// handed to the mail sender CHK00196 (mode "E"). Orders whose e-mail is
// refused are listed at the end, in the print file the run came with.
//
// The form's lines are data (site_order_form.hpp). On paper an order takes
// as many pages as its item lines need: the header block to line 20, item
// and continuation lines 21 to 39, the footer after them (padded with empty
// item lines to line 39), each page numbered within the order. In an e-mail
// the order is one page between the HTML head and closing lines; each form
// line is built as on paper and written with its markup characters as
// entities, so that no supplier name or text can change the mail.
//
// Item values: the stock unit's price = (unit value + value 1 + value 2) x
// the exchange rate of the line's currency at its base date (no rate: 1),
// rounded to 2 decimals; line total = that price x the ordered quantity x
// the conversion factor (cut to 3 decimals), rounded to 2 decimals; the
// order total is their sum. The line shows the ordered quantity in its
// purchase unit and the price of one purchase unit (the stock unit's price
// x the factor, rounded to 2 decimals).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "messages/1800.hpp"
#include "pgms/KRA/site_order_form.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/left_out.hpp"
#include "pgms/common/partner_read_call.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00153.hpp"
#include "routines/CHK/CHK00154.hpp"
#include "routines/CHK/CHK00201.hpp"
#include "routines/CHK/CHK00213.hpp"
#include "routines/CHK/CHK00228.hpp"
#include "routines/KRA/KRAI0001.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/xml_writer.hpp"

namespace erp::kra {
namespace {

using S = FormSource;

constexpr std::string_view kProgramId = "KRAI0001";
constexpr std::string_view kVersion = "01.06";
constexpr std::string_view kPrintName = "KRAROCIM";
constexpr std::string_view kTitle = "IMPRESSAO DE ORDEM DE COMPRA";
constexpr pgms::PageHeading kHeading{kProgramId, kVersion, kTitle, 2};
constexpr pgms::NotSentPage kNotSentPage{kProgramId, kVersion, "RELACAO DE ORDENS DE COMPRA NAO ENVIADAS POR E-MAIL",
                                         "ORDEM DE COMPRA     FORNECEDOR   ERRO", 66};
constexpr int kLastItemLine = 39;
constexpr int kPastPage = 90;
constexpr std::size_t kMaxDescriptionLines = 3000;

// The run-parameter record SUPLOCIM (236 characters).
struct Parameters {
    Text<80> heading;
    Text<1> order_type;
    Text<1> order_on, buyer_on, date_on;
    Text<10> order_from, order_to;
    Text<2> buyer_from, buyer_to;
    Text<8> date_from, date_to;
    Text<1> unused1;
    Text<1> mode;
    Text<3> options;  // 127-129
    Text<1> revised_only;
    Text<22> unused2;
    Text<1> option13;
    Text<3> option14;
    Text<80> subject;

    // The ranges that narrow the selection.
    bool by_order() const { return order_on.view() == "1"; }
    bool by_date() const { return date_on.view() == "1"; }
    // Only orders with a revision.
    bool revised_orders_only() const { return revised_only.view() == "1"; }
    // The forms go out by e-mail.
    bool by_email() const { return mode.view() == "E"; }
};
static_assert(sizeof(Parameters) == 236);

// CHK00201: the site's header lines of the form, ten of 80 (the form
// prints the first four).
struct SiteLines : RecordBytes<SiteLines> {
    Text<80> lines[10];
};
static_assert(sizeof(SiteLines) == 800);

// One query row: one installment of one order line.
struct Row {
    Text<1> type;
    Text<10> order;
    Text<2> revision;
    Text<1> partner_type;
    Text<5> partner;
    Text<16> offer;
    Text<2> buyer;
    Text<2> expediter;
    Text<2> delivery_place;
    Text<2> billing_place;
    Text<2> collection_place;
    Text<3> transport;
    Text<5> carrier;
    Text<2> term;
    Text<8> issued;
    Text<55> name;
    Text<40> street;
    Text<6> number;
    Text<10> complement;
    Text<30> district;
    Text<9> postcode;
    Text<30> city;
    Text<2> state;
    Text<20> contact;
    Text<20> phone;
    Text<20> fax;
    Text<20> term_text;
    Text<2> line;
    Text<16> item;
    Text<2> description_revision;
    Text<10> requisition;
    Text<15> application;
    Text<2> destination;
    Text<4> purchase_unit;
    Text<17> factor;
    Text<5> currency;
    Text<14> unit_value;
    Text<14> value1;
    Text<14> value2;
    Text<6> ipi;
    Text<8> base_date;
    Text<55> item_description;
    Text<1> application_status;
    Text<20> application_name;
    Text<20> destination_name;
    Text<2> installment;
    Text<8> delivery_date;
    Text<13> quantity;
    Text<50> project;
};

std::vector<db::Column> columns_of(Row& r) {
    return {db::text(r.type),         db::text(r.order),        db::text(r.revision),
            db::text(r.partner_type), db::text(r.partner),      db::text(r.offer),
            db::text(r.buyer),        db::text(r.expediter),    db::text(r.delivery_place),
            db::text(r.billing_place), db::text(r.collection_place), db::text(r.transport),
            db::text(r.carrier),      db::text(r.term),         db::text(r.issued),
            db::text(r.name),         db::text(r.street),       db::text(r.number),
            db::text(r.complement),   db::text(r.district),     db::text(r.postcode),
            db::text(r.city),         db::text(r.state),        db::text(r.contact),
            db::text(r.phone),        db::text(r.fax),          db::text(r.term_text),
            db::text(r.line),         db::text(r.item),         db::text(r.description_revision),
            db::text(r.requisition),  db::text(r.application),  db::text(r.destination),
            db::text(r.purchase_unit), db::text(r.factor),      db::text(r.currency),
            db::text(r.unit_value),   db::text(r.value1),       db::text(r.value2),
            db::text(r.ipi),          db::text(r.base_date),    db::text(r.item_description),
            db::text(r.application_status), db::text(r.application_name), db::text(r.destination_name),
            db::text(r.installment),  db::text(r.delivery_date), db::text(r.quantity),
            db::text(r.project)};
}

using pgms::report_number;
using pgms::whole_digits;

// DD/MM/YY of a date stored YYYYMMDD; blanks for no date.
std::string short_date(std::string_view ymd) {
    if (ymd.size() < 8 || ymd.substr(0, 8) == "00000000" || ymd.find_first_not_of(' ') == std::string_view::npos)
        return std::string(8, ' ');
    return std::string(pgms::ymd_day(ymd)) + "/" + std::string(pgms::ymd_month(ymd)) + "/" +
           std::string(pgms::ymd_short_year(ymd));
}

// The order number as the form shows it: its last six digits.
std::string_view shown_order_number(const Text<10>& order) { return order.view().substr(order.size() - 6); }

// A postal code of eight digits as "NNNNN-NNN".
std::string shown_postal_code(const Decimal& cep) {
    return pgms::dashed_postal_code(whole_digits(cep, 8));
}

// The delivery place's text prints on two lines of the form: the first from
// its start, the second from its 44th character (the form cuts each to its
// field; the 43rd character falls between them).
inline constexpr std::size_t kDeliverySecondLine = 43;

using Kind = pgms::SelectionPiece::Kind;
constexpr pgms::SelectionPiece kOrderPiece{" AOCCD_OC = ", " AOCCD_OC >= ", " AND AOCCD_OC <= ", Kind::digits};
constexpr pgms::SelectionPiece kBuyerPiece{" AOCCD_COMPRADOR = ", " AOCCD_COMPRADOR >= ", " AND AOCCD_COMPRADOR <= ",
                                           Kind::text};
constexpr pgms::SelectionPiece kDatePiece{" AOCCD_DATA_EMISSAO = ", " AOCCD_DATA_EMISSAO >= ",
                                          " AND AOCCD_DATA_EMISSAO <= ", Kind::date_ymd};

constexpr std::string_view kSelect =
    "SELECT AOCCD_TIPO_OC,AOCCD_OC,AOCCD_REVISAO,AOCCD_TIPO_FORN,AOCCD_FORN,AOCCD_OFERTA,AOCCD_COMPRADOR,"
    "AOCCD_DILI,AOCCD_LOCAL_ENTR,AOCCD_LOCAL_FATUR,AOCCD_LOCAL_COBR,AOCCD_COND_TRANSP,AOCCD_TRANS,"
    "AOCCD_PRAZO_PAG,AOCCD_DATA_EMISSAO,AEMPR_RAZAO_SOCIAL,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,"
    "AEMPR_BAIRRO_DIST,AEMPR_CEP,AEMPR_CIDADE,AEMPR_ESTADO,AEMPR_NOME_CONT1,AEMPR_FONE_CONT1,"
    "AEMPR_FAX_CONT1,APZPG_DESC_ABREV,AOCIT_LINHA_OC,AOCIT_ITEM,AOCIT_REV_DESC,AOCIT_RC,AOCIT_APLICACAO,"
    "AOCIT_DESTINO,AOCIT_UM_COMPRA,AOCIT_FCNV_EST_CMP,AOCIT_MOEDA,AOCIT_VALOR_UNI,AOCIT_VALOR_1,"
    "AOCIT_VALOR_2,AOCIT_IPI,AOCIT_DATA_BASE,AITCD_DESCRICAO,AAPLC_STATUS,AAPLC_ABREVIADA,"
    "ADEST_ABREVIADA,AOCPC_PARCELA,AOCPC_DATA_CONT,AOCPC_QNT_ENC,AOCPC_COD_PROJETO "
    "FROM SUPAOCCD,SUPAEMPR,GRLAPZPG,SUPAOCIT,ENGAITCD,GRLAAPLC,GRLADEST,SUPAOCPC ";

// Why a record's filters select nothing: 0 when they may run, else the
// message (an order number not of digits: 254; a date that is not a day of
// the calendar: 18).
int bad_filters(const Parameters& p) {
    const auto digits = [](std::string_view v) { return v.find_first_not_of("0123456789") == std::string_view::npos; };
    if (p.by_order() && (!digits(p.order_from.view()) || !digits(p.order_to.view()))) return messages::kInvalidOption;
    if (p.by_date() && (!valid_date_ymd(p.date_from.view()) || !valid_date_ymd(p.date_to.view())))
        return messages::kInvalidDate;
    return 0;
}

// The orders the record selects: company, unit, order type and the
// record's ranges, each condition ending with " AND ".
void order_selection(db::SqlBuilder& sql, const Parameters& p, std::string_view company, std::string_view unit) {
    sql << "AOCCD_EMPRESA = ";
    sql.text(company) << " AND AOCCD_UNIDADE = ";
    sql.text(unit) << " AND AOCCD_TIPO_OC = ";
    sql.text(p.order_type.view()) << " AND ";
    pgms::add_selection(sql, kOrderPiece, p.order_on.view(), p.order_from.view(), p.order_to.view());
    pgms::add_selection(sql, kBuyerPiece, p.buyer_on.view(), p.buyer_from.view(), p.buyer_to.view());
    pgms::add_selection(sql, kDatePiece, p.date_on.view(), p.date_from.view(), p.date_to.view());
}

// The statement of the run (values through the typed builder).
db::SqlBuilder statement(const Parameters& p, std::string_view company, std::string_view unit) {
    const bool revised = p.revised_orders_only();
    db::SqlBuilder sql;
    sql << db::Literal(kSelect);
    if (revised) sql << ",SUPAOCRV ";
    sql << "WHERE ";
    order_selection(sql, p, company, unit);
    sql << "AEMPR_TIPO = AOCCD_TIPO_FORN AND AEMPR_CODIGO = AOCCD_FORN AND APZPG_PRAZO_PAG = AOCCD_PRAZO_PAG AND ";
    if (revised)
        sql << "AOCRV_EMPRESA = AOCCD_EMPRESA AND AOCRV_UNIDADE = AOCCD_UNIDADE AND AOCRV_TIPO_OC = AOCCD_TIPO_OC "
               "AND AOCRV_OC = AOCCD_OC AND AOCIT_EMPRESA = AOCRV_EMPRESA AND AOCIT_UNIDADE = AOCRV_UNIDADE AND "
               "AOCIT_TIPO_OC = AOCRV_TIPO_OC AND AOCIT_OC = AOCRV_OC AND AOCIT_LINHA_OC = AOCRV_LINHA_OC AND ";
    else
        sql << "AOCIT_EMPRESA = AOCCD_EMPRESA AND AOCIT_UNIDADE = AOCCD_UNIDADE AND AOCIT_TIPO_OC = AOCCD_TIPO_OC "
               "AND AOCIT_OC = AOCCD_OC AND ";
    sql << "AITCD_COD_ITEM = AOCIT_ITEM AND AAPLC_CODIGO = AOCIT_APLICACAO AND ADEST_CODIGO = AOCIT_DESTINO AND "
           "AOCPC_EMPRESA = AOCIT_EMPRESA AND AOCPC_UNIDADE = AOCIT_UNIDADE AND AOCPC_TIPO_OC = AOCIT_TIPO_OC AND "
           "AOCPC_OC = AOCIT_OC AND AOCPC_LINHA_OC = AOCIT_LINHA_OC "
           "ORDER BY AOCCD_TIPO_OC,AOCCD_OC,AOCIT_LINHA_OC,AOCIT_ITEM,AOCPC_PARCELA";
    return sql;
}

// The search of the orders a missing register row would cut: the same
// orders, lines and installments, the registers taken by outer joins, one
// row per line whose order or line misses one (find_left_out).
constexpr std::size_t kOrderOmissionWidths[] = {1, 10, 1, 5, 5, 2, 2, 2, 16, 16, 15, 15, 2, 2};
constexpr pgms::JoinedRegister kOrderOmissionRegisters[] = {
    {4, "FORNECEDOR {} {} NAO CADASTRADO (SUPAEMPR)", {2, 3}},
    {6, "PRAZO DE PAGAMENTO {} NAO CADASTRADO (GRLAPZPG)", {5}},
    {9, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {7, 8}},
    {11, "LINHA {} APLICACAO {} NAO CADASTRADA (GRLAAPLC)", {7, 10}},
    {13, "LINHA {} DESTINO {} NAO CADASTRADO (GRLADEST)", {7, 12}},
};

db::SqlBuilder order_omissions(const Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql;
    sql << "SELECT AOCCD_TIPO_OC,AOCCD_OC,AOCCD_TIPO_FORN,AOCCD_FORN,AEMPR_CODIGO,AOCCD_PRAZO_PAG,APZPG_PRAZO_PAG,"
           "AOCIT_LINHA_OC,AOCIT_ITEM,AITCD_COD_ITEM,AOCIT_APLICACAO,AAPLC_CODIGO,AOCIT_DESTINO,ADEST_CODIGO FROM "
           "SUPAOCCD ";
    if (p.revised_orders_only())
        sql << "JOIN SUPAOCRV ON AOCRV_EMPRESA = AOCCD_EMPRESA AND AOCRV_UNIDADE = AOCCD_UNIDADE AND AOCRV_TIPO_OC = "
               "AOCCD_TIPO_OC AND AOCRV_OC = AOCCD_OC JOIN SUPAOCIT ON AOCIT_EMPRESA = AOCRV_EMPRESA AND "
               "AOCIT_UNIDADE = AOCRV_UNIDADE AND AOCIT_TIPO_OC = AOCRV_TIPO_OC AND AOCIT_OC = AOCRV_OC AND "
               "AOCIT_LINHA_OC = AOCRV_LINHA_OC ";
    else
        sql << "JOIN SUPAOCIT ON AOCIT_EMPRESA = AOCCD_EMPRESA AND AOCIT_UNIDADE = AOCCD_UNIDADE AND AOCIT_TIPO_OC = "
               "AOCCD_TIPO_OC AND AOCIT_OC = AOCCD_OC ";
    sql << "JOIN SUPAOCPC ON AOCPC_EMPRESA = AOCIT_EMPRESA AND AOCPC_UNIDADE = AOCIT_UNIDADE AND AOCPC_TIPO_OC = "
           "AOCIT_TIPO_OC AND AOCPC_OC = AOCIT_OC AND AOCPC_LINHA_OC = AOCIT_LINHA_OC "
           "LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = AOCCD_TIPO_FORN AND AEMPR_CODIGO = AOCCD_FORN "
           "LEFT OUTER JOIN GRLAPZPG ON APZPG_PRAZO_PAG = AOCCD_PRAZO_PAG "
           "LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = AOCIT_ITEM "
           "LEFT OUTER JOIN GRLAAPLC ON AAPLC_CODIGO = AOCIT_APLICACAO "
           "LEFT OUTER JOIN GRLADEST ON ADEST_CODIGO = AOCIT_DESTINO WHERE ";
    order_selection(sql, p, company, unit);
    sql << "(AEMPR_CODIGO IS NULL OR APZPG_PRAZO_PAG IS NULL OR AITCD_COD_ITEM IS NULL OR AAPLC_CODIGO IS NULL OR "
           "ADEST_CODIGO IS NULL) ORDER BY AOCCD_TIPO_OC,AOCCD_OC,AOCIT_LINHA_OC";
    return sql;
}

// The page after the forms that names the orders left out.
constexpr pgms::PageHeading kOrderLeftOutHeading{kProgramId, kVersion, "RELACAO DE ORDENS DE COMPRA NAO INCLUIDAS", 4};
constexpr std::string_view kOrderLeftOutColumns = "ORDEM DE COMPRA";

class KRAI0001 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        orders_ = printed_ = sent_ = refused_ = 0;
        std::memset(static_cast<void*>(&params_), ' ', sizeof params_);
        saved_path_.assign(run.print_path().str());
        // The order type (81) is always written: a record cut within the
        // heading issues nothing.
        if (!run.read_parameters(std::span<char>(reinterpret_cast<char*>(&params_), sizeof params_), "SUPLOCIM",
                                 pgms::kRecordPastHeading)) {
            run.no_report();
            return;
        }
        email_ = params_.by_email();
        run.server_stamp(stamp_);
        const bool finished = pgms::run_with_report(run, kHeading, [&](pgms::ReportPages& report) {
            report_ = &report;
            report.set_heading_text(params_.heading.view());
            report.set_run_stamp(stamp_.view());
            report.set_end_eject(false);
            if (!email_) run.check_file(report.open(), kPrintName);
            site_lines();
            if (run.result_is(0)) main_step();
            end_step();
        }, static_cast<int>(kFormWidth));
        report_ = nullptr;
        body_.reset();
        if (!finished) return;
        run.delete_parameters();
    }

private:
    // The site's header lines (CHK00201) and the company's web address.
    void site_lines() {
        SiteLines area;
        call(routines::CHK00201, area, run_->result_code(), run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());
        run_->set_result(0);
        values_[S::SiteLine1] = area.lines[0].view();
        values_[S::SiteLine2] = area.lines[1].view();
        values_[S::SiteLine3] = area.lines[2].view();
        values_[S::SiteLine4] = area.lines[3].view();

        std::string web;
        char site[41] = {};
        db::SqlBuilder sql;
        sql << "SELECT AINST_SITE_WEB FROM GRLAINST WHERE AINST_EMPRESA = ";
        sql.text(run_->company().str());
        db::for_each_row(run_->context(), sql, {{std::span<char>(site, 40), db::Kind::Text}}, [&] {
            web.assign(site, 40);
            return false;
        });
        web.erase(web.find_last_not_of(' ') + 1);
        values_[S::WebAddressText] = "em " + web + ") aplicam-se a este pedido de compras.";
    }

    void main_step() {
        if (const int bad = bad_filters(params_)) {
            run_->set_result(bad);  // selects nothing
            return;
        }
        std::unique_ptr<db::SqlBuilder> built;
        try {
            built = std::make_unique<db::SqlBuilder>(statement(params_, run_->company().str(), run_->unit().str()));
        } catch (const db::SqlValueError&) {
            run_->set_result(messages::kInvalidOption);  // a value that cannot be data (a NUL byte) selects nothing
            return;
        }
        const db::SqlBuilder& sql = *built;
        if (!find_left_out()) return;
        run_->progress(0, 0, "consulta");
        const std::vector<db::Column> cols = columns_of(row_);
        pgms::ReportQuery q(*run_, sql, cols);
        query_ = &q;
        next();
        while (have_) {
            const std::string key = std::string(row_.type.view()) + " " + std::string(row_.order.view());
            if (!skipped_.contains(key)) {
                order();
                continue;
            }
            // Named as left out: none of its lines is printed or sent.
            while (have_ && std::string(row_.type.view()) + " " + std::string(row_.order.view()) == key) next();
        }
        query_ = nullptr;
        const std::string counts = std::to_string(printed_) + " impressa(s), " + std::to_string(sent_) +
                                   " entregue(s) ao e-mail, " + std::to_string(refused_) + " nao enviada(s)";
        run_->progress(orders_, orders_, counts);
    }

    void next() { have_ = query_->next(); }

    // The orders of the selection a missing register row would cut: none
    // is printed or sent, each is named after the others. False when the
    // search failed (reported): which orders are whole cannot be told, so
    // none is printed.
    bool find_left_out() {
        left_out_.clear();
        skipped_.clear();
        const auto found = pgms::find_left_out(run_->context(),
                                               order_omissions(params_, run_->company().str(), run_->unit().str()),
                                               kOrderOmissionWidths, 2, kOrderOmissionRegisters);
        if (!found) {
            run_->report_incomplete("leitura dos cadastros das ordens de compra");
            return false;
        }
        left_out_ = *found;
        for (const pgms::LeftOutDocument& d : left_out_) skipped_.insert(d.document);
        return true;
    }

    // A report of its own after the forms (or after the list of orders
    // not sent): one line per order left out, each counted.
    void name_left_out() {
        if (left_out_.empty()) return;
        report_->restart(kOrderLeftOutHeading, 66);
        report_->set_caption_lines(kOrderLeftOutColumns, "");
        for (const pgms::LeftOutDocument& d : left_out_) {
            const std::string line = "ORDEM DE COMPRA " + d.document + " NAO INCLUIDA: " + d.why;
            run_->check_file(report_->line(std::string_view(line).substr(0, kFormWidth), 1), kPrintName);
            run_->left_out(line);
        }
    }

    // ------------------------------------------------------------ output

    // A line `after` lines below the last: on paper through the report, in
    // e-mail mode into the body (form lines escaped, the wrapper raw).
    void out(std::string_view text, int after, bool markup = false) {
        if (email_) {
            if (!body_) return;
            for (int i = 1; i < after; ++i) run_->check_file(body_->write(""), kPrintName);
            run_->check_file(body_->write(markup ? std::string(text) : files::html_text(text)), kPrintName);
            return;
        }
        run_->check_file(report_->write(text, after), kPrintName);
    }
    void form(FormLine line, int after = 1) { out(lay_out(line, values_), after); }

    // Before every item and continuation line.
    void page_start() {
        if (email_) {
            if (page_ != 0) return;
            page_ = 1;
            values_[S::Page] = "01";
            out("<html>", 1, true);
            out("<head>", 2, true);
            out("<meta http-equiv=\"Content-Type\"", 1, true);
            out("content=\"text/html; charset=iso-8859-1\">", 1, true);
            out("</head>", 1, true);
            out("<body>", 2, true);
            out("<pre>", 2, true);
            form(FormLine::T1);
            header_block();
            return;
        }
        if (count_ > kLastItemLine - 1 && count_ != kPastPage) footer();
        if (count_ < 56) return;
        run_->check_file(report_->sheet(lay_out(FormLine::T1, values_with_page())), kPrintName);
        header_block();
    }

    // The values with the page number of the page being begun on paper.
    const FormValues& values_with_page() {
        page_ = report_->document_page() + 1;
        values_[S::Page] = whole_digits(Decimal(page_), 2);
        return values_;
    }

    void header_block() {
        for (const FormLine l : kHeaderBlock) form(l);
        count_ = 20;
    }

    void footer() {
        if (!email_) {
            values_[S::Description].clear();
            for (int i = count_; i < kLastItemLine; ++i) form(FormLine::I2);
        }
        values_.num(S::OrderTotal) = total_;  // the order's total so far
        for (const FormLine l : kFooter) form(l);
        count_ = kPastPage;
    }

    // ------------------------------------------------------------ order

    std::string order_key() const { return std::string(row_.type.view()) + std::string(row_.order.view()); }

    void order() {
        const std::string key = order_key();
        const std::string type(row_.type.view()), number(row_.order.view());
        const std::string partner_type(row_.partner_type.view()), partner(row_.partner.view());
        ++orders_;
        count_ = kPastPage;
        page_ = 0;
        total_ = Decimal(0);
        std::string body_path;
        body_.reset();
        if (email_) {
            body_path = run_->mail_body_path('H', kPrintName);
            text_store(run_->print_path().bytes(), body_path);
            if (!body_path.empty()) {
                body_ = std::make_unique<files::LineFile>(body_path);
                run_->check_file(body_->open(files::OpenMode::output), kPrintName);
            }
        } else {
            report_->begin_document();
        }
        order_header();
        while (have_ && order_key() == key) order_line(key);

        const std::string item = "OC " + type + " " + number;
        if (!email_) {
            if (count_ != kPastPage) footer();
            ++printed_;
            run_->progress(orders_, 0, item + " impressa");
            return;
        }
        footer();
        out("</pre>", 1, true);
        out("</body>", 2, true);
        out("</html>", 1, true);
        int code = messages::kMailNotSentToAll;
        bool accepted = false;
        if (body_) {
            run_->check_file(body_->close(), kPrintName);
            body_.reset();
            pgms::MailHandOff mail;
            mail.purpose = '7';
            mail.document_type = type.empty() ? ' ' : type[0];
            mail.document = number;
            mail.partner_type = partner_type.empty() ? ' ' : partner_type[0];
            mail.partner = partner;
            mail.buyer = "  ";
            // Argument 7 a blank, 8-10 bytes 127-129, 13 byte 153, 14 bytes 154-156.
            const std::string options = " " + std::string(params_.options.view()) +
                                        std::string(params_.option13.view()) + std::string(params_.option14.view());
            mail.options = options;
            mail.subject = params_.subject.view();
            accepted = run_->hand_off_mail(mail, body_path, false, &code);
        }
        if (accepted) {
            ++sent_;
            run_->progress(orders_, 0, item + (std::getenv("ERP_MAIL_COMMAND") ? " enviada" : " na fila do e-mail"));
            return;
        }
        ++refused_;
        // Why: the sender's refusal, or the message of a body never handed.
        std::string why = body_path.empty() ? std::string() : run_->mail_refusal();
        if (why.empty()) {
            Num<5> number5;
            number5.set(Decimal(std::clamp(code, 0, 99999)));
            Text<62> text;
            call(routines::STDR0029, number5, text);
            why = text.trimmed();
        }
        std::string line(kFormWidth, ' ');
        pgms::place_at(line, 1, type);
        pgms::place_at(line, 2, number);
        pgms::place_at(line, 21, partner_type);
        pgms::place_at(line, 22, partner);
        // Why, whole from column 34: the list carries a longer line on.
        line.resize(33);
        line.append(why);
        if (line.size() < kFormWidth) line.resize(kFormWidth, ' ');
        run_->not_sent(std::move(line));
        run_->progress(orders_, 0, item + " nao enviada");
    }

    // The order's header values, its text, its delivery place and carrier.
    void order_header() {
        const Row& r = row_;
        values_[S::OrderNumber] = shown_order_number(r.order);
        values_[S::Revision] = r.revision.view();
        values_[S::IssueDate] = short_date(r.issued.view());
        values_[S::SupplierCode] = r.partner.view();
        values_[S::SupplierName] = r.name.view();
        const Decimal cep = report_number(r.postcode.view());
        values_[S::SupplierAddress] = address_line(r.street.view(), report_number(r.number.view()), r.complement.view(),
                                                   r.district.view(), cep, r.city.view(), r.state.view());
        values_[S::PostalCode] = shown_postal_code(cep);
        values_[S::Phone] = r.phone.view();
        values_[S::Fax] = r.fax.view();
        values_[S::City] = r.city.view();
        values_[S::State] = r.state.view();
        values_[S::Offer] = r.offer.view();
        values_[S::PaymentTerm] = r.term_text.view();

        // The order text: lines 1-8 of line "00".
        const std::size_t n = read_texts("00");
        for (std::size_t i = 0; i < 8; ++i)
            values_[static_cast<S>(static_cast<int>(S::OrderText1) + static_cast<int>(i))] =
                i < n ? std::string(texts_->data() + i * 55, 55) : std::string();

        // The delivery place.
        {
            Text<1> code("1");
            Text<2> place(r.delivery_place.view());
            Text<80> text;
            Text<20> short_text;
            Num<5> result;
            call(routines::CHK00213, code, place, text, short_text, result, run_->database_type(), run_->env(),
                 run_->conn());
            values_[S::DeliveryText1] = text.view();
            values_[S::DeliveryText2] = text.view().substr(kDeliverySecondLine);
        }
        // The carrier.
        {
            Text<1> type("T");
            Num<5> code;
            text_store(code.bytes(), r.carrier.view());
            pgms::PartnerData p;
            Num<5> result;
            pgms::read_partner(type, code, p, result,
                               {arg(run_->database_type()), arg(run_->env()), arg(run_->conn())});
            values_[S::CarrierName] = p.short_name.view();
            values_[S::CarrierPhone] = p.phone().view();
            values_[S::CarrierFax] = p.fax().view();
            const bool found = succeeded(result);
            values_[S::CarrierAddress] =
                found ? address_line(p.street.view(), p.number.value(), p.complement.view(), p.district.view(),
                                     p.postal_code.value(), p.city.view(), p.state.view())
                      : std::string();
        }
    }

    // The address as one line (CHK00080 code "1"), 80 characters.
    std::string address_line(std::string_view street, const Decimal& number, std::string_view complement,
                             std::string_view district, const Decimal& postal, std::string_view city,
                             std::string_view state) {
        Text<1> one("1");
        Text<125> key;
        std::string k(Text<40>(street).view());
        k += whole_digits(number, 5);
        k += Text<10>(complement).view();
        k += Text<30>(district).view();
        k += whole_digits(postal, 8);
        k += Text<30>(city).view();
        k += Text<2>(state).view();
        key.set(k);
        Text<80> line;
        call(routines::CHK00080, one, key, line, run_->company(), run_->unit(), run_->database_type(),
             run_->env(), run_->conn());
        return std::string(line.view());
    }

    // The text of the order (line "00") or of one of its lines (CHK00154):
    // its count, the lines in texts_.
    std::size_t read_texts(std::string_view line) {
        Text<1> code("1");
        Text<1> type(row_.type.view());
        Text<10> order(row_.order.view());
        Text<2> number(line);
        Num<3> count;
        call(routines::CHK00154, code, type, order, number, count, *texts_, run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());
        return static_cast<std::size_t>(std::min(999L, std::strtol(std::string(count.view()).c_str(), nullptr, 10)));
    }

    // The description lines of the order line in hand.
    void build_description() {
        descriptions_.clear();
        const auto add = [&](std::string_view l) {
            if (descriptions_.size() >= kMaxDescriptionLines) return;
            if (l.find_first_not_of(' ') == std::string_view::npos) return;
            descriptions_.emplace_back(l);
        };
        const Row& r = row_;
        Text<16> item(r.item.view());
        {
            Text<2> revision(r.description_revision.view());
            Num<3> count;
            call(routines::CHK00153, item, revision, count, *lines55_, run_->company(), run_->unit(),
                 run_->database_type(), run_->env(), run_->conn());
            const long n = std::min(999L, std::strtol(std::string(count.view()).c_str(), nullptr, 10));
            if (n <= 0) add(r.item_description.view());
            for (long i = 0; i < n; ++i) add(std::string_view(lines55_->data() + i * 55, 55));
        }
        add("DESTINO : " + std::string(r.destination_name.view()));
        const std::size_t n = read_texts(r.line.view());
        for (std::size_t i = 0; i < n; ++i) add(std::string_view(texts_->data() + i * 55, 55));
        {
            Num<3> count;
            call(routines::CHK00228, item, count, *lines58_, run_->database_type(), run_->env(), run_->conn());
            const long q = std::min(999L, std::strtol(std::string(count.view()).c_str(), nullptr, 10));
            if (q > 0) add("REQUISITO(S) DE QUALIDADE:");
            for (long i = 0; i < q; ++i) add(std::string_view(lines58_->data() + i * 58, 55));
        }
    }

    void order_line(const std::string& key) {
        build_description();
        const std::string line(row_.line.view());
        std::size_t next_description = 0;
        bool first = true;
        while (have_ && order_key() == key && row_.line.view() == line) {
            const Row& r = row_;
            Text<5> currency(r.currency.view());
            Text<8> base(r.base_date.view());
            Num<5, 4> rate;
            call(routines::CHK00042, currency, base, rate, run_->database_type(), run_->env(), run_->conn());
            Decimal factor = rate.value();
            if (factor.is_zero()) factor = Decimal(1);
            const Decimal conversion = report_number(r.factor.view());
            const Decimal quantity = (report_number(r.quantity.view()) * conversion).truncated(3);
            const Decimal price =
                ((report_number(r.unit_value.view()) + report_number(r.value1.view()) + report_number(r.value2.view())) * factor)
                    .rounded(2);
            const Decimal line_total = (price * quantity).rounded(2);
            // The line prints in the purchase unit it names: the quantity as
            // ordered and the price of one purchase unit (the stock unit's
            // price times the conversion factor), so that quantity x price
            // is the line's total.
            const Decimal purchase_quantity = report_number(r.quantity.view()).truncated(3);
            const Decimal purchase_price = (price * conversion).rounded(2);
            total_ += line_total;
            values_[S::LineNumber] = first ? std::string(r.line.view()) : std::string();
            values_[S::ItemCode] = first ? std::string(r.item.view()) : std::string();
            values_.num(S::Quantity) = purchase_quantity;
            values_[S::Description] =
                next_description < descriptions_.size() ? descriptions_[next_description++] : std::string();
            values_[S::PurchaseUnit] = r.purchase_unit.view();
            values_.num(S::UnitPrice) = purchase_price;
            values_.num(S::LineTotal) = line_total;
            values_.num(S::Ipi) = report_number(r.ipi.view());
            values_[S::DeliveryDate] = short_date(r.delivery_date.view());
            values_[S::Application] = r.application.view();
            values_[S::BaseDate] = short_date(r.base_date.view());
            page_start();
            form(FormLine::I1);
            ++count_;
            first = false;
            next();
        }
        while (next_description < descriptions_.size()) {
            values_[S::Description] = descriptions_[next_description++];
            page_start();
            form(FormLine::I2);
            ++count_;
        }
        if (!email_ && count_ > kLastItemLine - 1 && count_ != kPastPage) footer();
    }

    // ------------------------------------------------------------ end

    void end_step() {
        pgms::ReportPages& report = *report_;
        if (email_) {
            text_store(run_->print_path().bytes(), saved_path_);
            if (!run_->not_sent_lines().empty()) {
                if (!run_->print_not_sent(report, kNotSentPage, kPrintName)) throw pgms::FileError{};
                run_->set_result(0);
                report.set_end_eject(true);
            }
        } else if (orders_ == 0 && left_out_.empty()) {
            run_->check_file(report.line(pgms::kEmptyRunLine, 1), kPrintName);
            report.set_end_eject(true);
        }
        if (!left_out_.empty()) {
            name_left_out();
            report.set_end_eject(true);
        }
        run_->finish_report(report, kPrintName);
    }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    pgms::ReportQuery* query_ = nullptr;
    Parameters params_;
    Text<21> stamp_;
    std::string saved_path_;
    Row row_;
    bool have_ = false;
    bool email_ = false;
    FormValues values_;
    std::vector<std::string> descriptions_;
    std::unique_ptr<files::LineFile> body_;
    std::vector<pgms::LeftOutDocument> left_out_;  // orders a missing register row leaves out
    std::set<std::string> skipped_;                // their type and number
    int count_ = kPastPage;  // the line of the page in hand (90: no page open)
    int page_ = 0;           // the page of the order
    Decimal total_;
    // The line areas of the text routines, kept for the run: only as many
    // lines as each call counts are read from them.
    std::unique_ptr<std::array<char, 999 * 55>> texts_ = std::make_unique<std::array<char, 999 * 55>>();
    std::unique_ptr<std::array<char, 999 * 55>> lines55_ = std::make_unique<std::array<char, 999 * 55>>();
    std::unique_ptr<std::array<char, 999 * 58>> lines58_ = std::make_unique<std::array<char, 999 * 58>>();
    std::size_t orders_ = 0, printed_ = 0, sent_ = 0, refused_ = 0;
};
ERP_REGISTER_PROGRAM(KRAI0001, routines::KRAI0001);

}  // namespace

// The statement text for a run-parameter record (empty when its filters
// select nothing), for the tests.
std::string krai0001_statement(std::string_view record, std::string_view company, std::string_view unit);
std::string krai0001_statement(std::string_view record, std::string_view company, std::string_view unit) {
    Parameters p;
    std::memset(static_cast<void*>(&p), ' ', sizeof p);
    std::memcpy(&p, record.data(), std::min(record.size(), sizeof p));
    if (bad_filters(p) != 0) return {};
    return statement(p, company, unit).str();
}

}  // namespace erp::kra
