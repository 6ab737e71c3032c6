// TLSI0002 stand-in: the suite's import report, a batch program with the ten
// items of the batch list (kind, print path, run-parameter path,
// RESULT-CODE, user, company, unit, database type, the two handles).
//
// Reads the heading (characters 1-80) of its run-parameter file UTLLRECE and
// deletes the file (STDR0019 "F"), then prints to the print path the
// interface invoices of the company and unit (UTLWRENF), in key order, each
// with its key time as HH:MM:SS, its supplier (type and code, or the CNPJ or
// CPF of one the file named only so) and its status: "OK" validated, "ER"
// with errors, each error the validation logged printed under it, blank not
// yet checked; 50 invoice and error lines a page, the heading on each page. A run-parameter file that
// cannot be read is reported through STDR0028, answers 1599 "Falha na
// Leitura do Registro selecionado" and leaves no report; so does a print
// file that cannot be written. A refused read of the invoices is reported
// and answers 1599 as well; the report then ends where the rows ended.
#include <string>
#include <vector>

#include "pgms/common/date_text.hpp"
#include "pgms/common/tax_id_text.hpp"

#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/TLS/TLSI0002.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/print_file.hpp"

namespace erp::outside {

class TLSI0002 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<8, 256, 256, 5, 15, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const ArgView &print_path = args[1], &parameters = args[2], &result = args[3];
        set_result(result, 0);
        char record[336];
        files::FileStatus st =
            files::read_parameter_file(files::native_path(parameters.str()), {record, sizeof record});
        Text<1> mode("F");
        call(routines::STDR0019, mode, parameters, args[7], args[8], args[9]);
        if (st.is_error()) return file_error(args, "UTLLRECE", st);
        heading_.assign(record, 80);

        files::PrintFile report(files::native_path(print_path.str()));
        st = report.open();
        if (st.is_error()) return file_error(args, "TLSRRECE", st);
        Text<8> date, time, type, series, status;
        Text<10> number, stamp;
        Text<5> code;
        Text<15> cnpj;
        Text<11> cpf;
        Text<60> file;
        db::SqlBuilder sql;
        sql << "SELECT WRENF_DATA, WRENF_HORA, WRENF_TIPO_EMPRESA, WRENF_COD_EMPRESA, WRENF_CGC_EMPRESA, "
               "WRENF_CPF_EMPRESA, WRENF_SERIE_NF, WRENF_NUMERO_NF, WRENF_ANEXO, WRENF_STATUS FROM UTLWRENF "
               "WHERE WRENF_EMPRESA = ";
        sql.text(args[5].str()) << " AND WRENF_UNIDADE = ";
        sql.text(args[6].str()) << " ORDER BY WRENF_DATA, WRENF_HORA";
        const db::DbContext ctx = context(args[7], args[8], args[9]);
        // The invoices are read whole first: the errors of each are read
        // while the report is written.
        struct Invoice {
            std::string date, stamp, line;
            bool errors;
        };
        std::vector<Invoice> invoices;
        db::Query q(ctx);
        q.exec(sql);
        for (db::Column c : {db::text(date), db::text(stamp), db::text(type), db::text(code), db::text(cnpj),
                             db::text(cpf), db::text(series), db::text(number), db::text(file), db::text(status)})
            q.bind(c);
        while (q.fetch()) {
            std::string line = pgms::slashed_ymd(date.view());
            line += "  " + time_text(stamp.view()) + "  " +
                    fit(supplier_text(type.view(), code.view(), cnpj.view(), cpf.view()), 18) + "  " +
                    fit(series.view().substr(0, 3), 5) + " " + std::string(number.view()) + "  " +
                    fit(file.view(), kFileWidth) + "  " + std::string(status_text(status_code(status)));
            invoices.push_back({std::string(date.view()), std::string(stamp.view()), std::move(line),
                                with_errors(status_code(status))});
        }
        const bool refused = q.failed();
        q.close();
        bool errors_refused = false;
        std::size_t count = 0, lines = 0;
        for (const Invoice& inv : invoices) {
            std::vector<std::string> reasons;
            if (inv.errors) errors_refused |= !read_reasons(ctx, args, inv.date, inv.stamp, reasons);
            if (lines == 0 || lines + 1 + reasons.size() > kRowsPerPage) {
                st = page(report, st);
                lines = 0;
            }
            if (st.ok()) st = report.write_after(inv.line, 1);
            for (const std::string& r : reasons)
                if (st.ok()) st = report.write_after(r, 1);
            lines += 1 + reasons.size();
            ++count;
        }
        if (count == 0) st = page(report, st);
        if (st.ok())
            st = report.write_after(count == 0 ? std::string("Nenhuma nota fiscal na interface.")
                                               : "Total de notas fiscais: " + std::to_string(count),
                                    2);
        const files::FileStatus closed = report.close();
        if (st.ok()) st = closed;
        if (st.is_error()) return file_error(args, "TLSRRECE", st);
        if (refused || errors_refused) set_result(result, messages::kReadFailed);
        return 0;
    }

private:
    static constexpr std::size_t kRowsPerPage = 50;
    // The file's name as far as the 132 columns of the page hold it beside
    // the supplier's CNPJ and the status.
    static constexpr std::size_t kFileWidth = 55;

    static std::string fit(std::string_view text, std::size_t width) {
        std::string out(text);
        out.resize(width, ' ');
        return out;
    }

    // The key time (hours, minutes, seconds and ten-thousandths) as
    // HH:MM:SS.
    static std::string time_text(std::string_view t) {
        if (t.size() < 6 || t.substr(0, 6).find_first_not_of("0123456789") != std::string_view::npos)
            return fit(t, 8);
        return pgms::coloned_time(t);
    }

    // The supplier by its type and code, or, for one the file named only by
    // its tax number (no code), by its CNPJ or CPF.
    static std::string supplier_text(std::string_view type, std::string_view code, std::string_view cnpj,
                                     std::string_view cpf) {
        const auto zero = [](std::string_view v) {
            return v.find_first_not_of("0 ") == std::string_view::npos;
        };
        if (!zero(code)) return std::string(type_letter(type)) + "-" + std::string(code);
        if (!zero(cnpj)) return pgms::cnpj_text(cnpj);
        if (!zero(cpf)) return pgms::cpf_text(cpf);
        return std::string(type_letter(type)) + "-" + std::string(code);
    }

    // WRENF_TIPO_EMPRESA: the supplier's type, its first letter.
    static std::string_view type_letter(std::string_view type) { return type.substr(0, 1); }

    // The errors the validation logged for one invoice, each as a line
    // under it: where (the invoice, a line, a lot, an instalment) and the
    // message with the register and code it names. False when the read
    // was refused.
    static bool read_reasons(const db::DbContext& ctx, Args args, const std::string& date, const std::string& stamp,
                             std::vector<std::string>& out) {
        Text<2> kind;
        Text<3> line;
        Text<80> message;
        db::SqlBuilder sql;
        sql << "SELECT WRELG_TIPO, WRELG_LINHA, WRELG_MENSAGEM FROM UTLWRELG WHERE WRELG_EMPRESA = ";
        sql.text(args[5].str()) << " AND WRELG_UNIDADE = ";
        sql.text(args[6].str()) << " AND WRELG_DATA = ";
        sql.text(date) << " AND WRELG_HORA = ";
        sql.text(stamp) << " AND WRELG_TIPOM = 'E' ORDER BY CASE WRELG_TIPO WHEN 'NF' THEN 1 WHEN 'DP' THEN 3 "
                           "ELSE 2 END, WRELG_LINHA, WRELG_TIPO";
        db::Query q(ctx);
        q.exec(sql);
        for (db::Column c : {db::text(kind), db::text(line), db::text(message)}) q.bind(c);
        while (q.fetch()) {
            const std::string where = error_place(kind.view(), line.view());
            std::string text(message.view());
            text.erase(text.find_last_not_of(' ') + 1);
            out.push_back("            " + where + ": " + text);
        }
        const bool ok = !q.failed();
        q.close();
        return ok;
    }

    // Where an error of the log (WRELG_TIPO) stands: "NF" the invoice, "LN"
    // a line, "LT" a line's lot, "DP" an instalment; another kind by itself.
    static std::string error_place(std::string_view kind, std::string_view line) {
        if (kind == "NF") return "Nota";
        if (kind == "LN") return "Linha " + std::string(line);
        if (kind == "LT") return "Lote da linha " + std::string(line);
        if (kind == "DP") return "Parcela " + std::string(line);
        return std::string(kind);
    }

    // WRENF_STATUS: its first two letters, "OK" validated, "ER" with errors.
    static std::string_view status_code(const Text<8>& status) { return status.view().substr(0, 2); }
    static bool validated(std::string_view code) { return code == "OK"; }
    static bool with_errors(std::string_view code) { return code == "ER"; }

    static std::string_view status_text(std::string_view status) {
        if (validated(status)) return "Validada";
        if (with_errors(status)) return "Com erros";
        return "N\xE3o validada";
    }

    // The heading of a page: the session's heading, the title, the columns.
    files::FileStatus page(files::PrintFile& report, files::FileStatus st) {
        const bool first = report.page() == 1 && report.line() <= 1;
        if (st.ok()) st = first ? report.write_after(heading_, 0) : report.write_after_page(heading_);
        if (st.ok()) st = report.write_after("Relat\xF3rio de Importa\xE7\xE3o de Recebimento", 1);
        if (st.ok())
            st = report.write_after("Data        Hora      Fornecedor          S\xE9rie Nota Fiscal Arquivo" +
                                        std::string(kFileWidth - 5, ' ') + "Situa\xE7\xE3o",
                                    2);
        return st;
    }

    // A file that cannot be used: reported, no report left, 1599.
    static int file_error(Args args, std::string_view name, const files::FileStatus& st) {
        Text<8> logical(name);
        Text<2> code(st.str());
        call(routines::STDR0028, logical, code, args[8], args[9]);
        Text<1> mode("F");
        call(routines::STDR0019, mode, args[1], args[7], args[8], args[9]);
        put(args[1], "");
        set_result(args[3], messages::kReadFailed);
        return 0;
    }

    std::string heading_;
};
ERP_REGISTER_PROGRAM(TLSI0002, routines::TLSI0002);

}  // namespace erp::outside
