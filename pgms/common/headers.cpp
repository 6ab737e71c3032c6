// Compiles the shared headers on their own and together (see CMakeLists.txt).
#include "pgms/common/writer.hpp"
#include "pgms/common/invoice_columns.hpp"
#include "pgms/common/observations.hpp"
#include "pgms/common/invoice_line_row.hpp"
#include "pgms/common/invoice_line_table.hpp"
#include "pgms/common/import_documents.hpp"
#include "pgms/common/inventory_book.hpp"
#include "pgms/common/document_numbers.hpp"
