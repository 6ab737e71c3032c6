// erp-batch: runs a batch program by hand, as STDR0007 runs it for a
// parameter screen, and shows its progress.
//
//   erp-batch [--conn FILE] [--user USER] [--company CO] [--unit UNIT]
//             [--print PATH] [--params FILE] PROGRAM [FOLDER]
//
// It opens a session from the connection file (--conn, else
// $ERP_CONNECTION_FILE) through the connect routine, takes the company and
// unit of the installation (CHK00108) unless given, and calls the program
// with the ten items of the batch list. The run-parameter file is a copy of
// --params (the program deletes the file it is given), or, with a FOLDER,
// the importers' record UTLLRECE written here: the installation's heading
// text and the folder. The report goes to a new temporary file, or to
// --print (":LP:" prints). Each step the program reports is shown on the
// error output; at the end the result code (with its message) and the
// report's path.
#pragma once

#include <iosfwd>

namespace erp::apps {

// Exit status: 0 when the program answered "00000", 1 for another result
// code, a session that could not open or a program stopped by a call it
// could not make (an unregistered or mismatched routine), 2 for a usage
// error.
int batch_main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace erp::apps
