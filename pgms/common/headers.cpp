// Compiles the shared headers on their own (see CMakeLists.txt).
#include "pgms/common/writer.hpp"
#include "pgms/common/invoice_columns.hpp"
#include "pgms/common/observations.hpp"
