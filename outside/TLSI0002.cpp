// TLSI0002 stand-in: the suite's import report, a batch program with the ten
// items of the batch list (kind, print path, run-parameter path,
// RESULT-CODE, user, company, unit, database type, the two handles).
//
// Reads the heading (characters 1-80) of its run-parameter file UTLLRECE and
// deletes the file (STDR0019 "F"), then prints to the print path the
// interface invoices of the company and unit (UTLWRENF), in key order, each
// with its status: "OK" validated, "ER" with errors, blank not yet checked;
// 56 lines a page, the heading on each page. A run-parameter file that
// cannot be read is reported through STDR0028, answers 1599 "Falha na
// Leitura do Registro selecionado" and leaves no report; so does a print
// file that cannot be written. A refused read of the invoices is reported
// and answers 1599 as well; the report then ends where the rows ended.
#include <string>

#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"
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
        call("PGMS\\STDR0019.DLL", mode, parameters, args[7], args[8], args[9]);
        if (st.is_error()) return file_error(args, "UTLLRECE", st);
        heading_.assign(record, 80);

        files::PrintFile report(files::native_path(print_path.str()));
        st = report.open();
        if (st.is_error()) return file_error(args, "TLSRRECE", st);
        Text<8> date, time, type, series, status;
        Text<10> number, stamp;
        Text<5> code;
        Text<60> file;
        db::SqlBuilder sql;
        sql << "SELECT WRENF_DATA, WRENF_HORA, WRENF_TIPO_EMPRESA, WRENF_COD_EMPRESA, WRENF_SERIE_NF, "
               "WRENF_NUMERO_NF, WRENF_ANEXO, WRENF_STATUS FROM UTLWRENF WHERE WRENF_EMPRESA = ";
        sql.text(args[5].str()) << " AND WRENF_UNIDADE = ";
        sql.text(args[6].str()) << " ORDER BY WRENF_DATA, WRENF_HORA";
        db::Query q(context(args[7], args[8], args[9]));
        q.exec(sql);
        for (db::Column c : {db::text(date), db::text(stamp), db::text(type), db::text(code), db::text(series),
                             db::text(number), db::text(file), db::text(status)})
            q.bind(c);
        std::size_t count = 0;
        while (q.fetch()) {
            if (count % kRowsPerPage == 0) st = page(report, st);
            const std::string_view ymd = date.view();
            std::string line = std::string(ymd.substr(6, 2)) + "/" + std::string(ymd.substr(4, 2)) + "/" +
                               std::string(ymd.substr(0, 4));
            line += "  " + std::string(stamp.view()) + "  " + std::string(type.view().substr(0, 1)) + "-" +
                    std::string(code.view()) + "    " + std::string(series.view().substr(0, 3)) + "   " +
                    std::string(number.view()) + "  " + std::string(file.view()) + "  " +
                    std::string(status_text(status.view().substr(0, 2)));
            if (st.ok()) st = report.write_after(line, 1);
            ++count;
        }
        const bool refused = q.failed();
        q.close();
        if (count == 0) st = page(report, st);
        if (st.ok())
            st = report.write_after(count == 0 ? std::string("Nenhuma nota fiscal na interface.")
                                               : "Total de notas fiscais: " + std::to_string(count),
                                    2);
        const files::FileStatus closed = report.close();
        if (st.ok()) st = closed;
        if (st.is_error()) return file_error(args, "TLSRRECE", st);
        if (refused) set_result(result, kMsgReadFailed);
        return 0;
    }

private:
    static constexpr int kMsgReadFailed = 1599;
    static constexpr std::size_t kRowsPerPage = 50;

    static std::string_view status_text(std::string_view status) {
        if (status == "OK") return "Validada";
        if (status == "ER") return "Com erros";
        return "N\xE3o validada";
    }

    // The heading of a page: the session's heading, the title, the columns.
    files::FileStatus page(files::PrintFile& report, files::FileStatus st) {
        const bool first = report.page() == 1 && report.line() <= 1;
        if (st.ok()) st = first ? report.write_after(heading_, 0) : report.write_after_page(heading_);
        if (st.ok()) st = report.write_after("Relat\xF3rio de Importa\xE7\xE3o de Recebimento", 1);
        if (st.ok())
            st = report.write_after("Data        Hora        Fornecedor Serie Nota Fiscal Arquivo" +
                                        std::string(55, ' ') + "Situa\xE7\xE3o",
                                    2);
        return st;
    }

    // A file that cannot be used: reported, no report left, 1599.
    static int file_error(Args args, std::string_view name, const files::FileStatus& st) {
        Text<8> logical(name);
        Text<2> code(st.str());
        call("PGMS\\STDR0028.DLL", logical, code, args[8], args[9]);
        Text<1> mode("F");
        call("PGMS\\STDR0019.DLL", mode, args[1], args[7], args[8], args[9]);
        put(args[1], "");
        set_result(args[3], kMsgReadFailed);
        return 0;
    }

    std::string heading_;
};
ERP_REGISTER_PROGRAM(TLSI0002, "PGMS\\TLS\\TLSI0002.DLL");

}  // namespace erp::outside
