// Block D of the fiscal file: the transport and communication documents the
// company received. Two sources feed it: the receiving-note scan of block
// C hands notes of transport models to the D100 writer and notes of
// communication models to the D500 writer (block_c_receipts.cpp), and the
// freight-bill scan reads the freight bills recorded against receiving
// notes (ADMANRFE) into the same receiving-note row and hands each bill to
// the D100 writer. Every writer keeps the document-writer contract of
// block_c.hpp.
//
// D001 is filed by the first D document ("0"), or by the closer when none
// came ("1"). Each D100 is followed by its D190, D195 and D197 lines and
// each D500 by its D590 lines: all draw the one block-D sequence under
// their parent code.
#pragma once

#include <string>
#include <string_view>

#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/efd_run.hpp"

namespace erp::txb::efd {

// The 65 columns of the freight-bill statement.
inline constexpr std::size_t kFreightColumns = 65;

// The freight-bill statement for a company, unit and the run's period
// piece (empty: no date condition).
std::string freight_bill_statement(std::string_view company, std::string_view unit, std::string_view period);

// SCAN-FREIGHT-BILLS: every booked freight bill of the period on a series
// and an operation code that go to the books; bills of the transport
// models become D100 groups (one per note and bill), others are skipped. A
// refused statement or a broken fetch ends the run (RunFailure 01599).
void scan_freight_bills(EfdRun& run);

// PREPARE-D100: the transport document that starts at the current row (a
// freight bill, or a receiving note of a transport model), up to the first
// row of the next document.
void prepare_d100(EfdRun& run, DocumentScan& scan, ReceiptRow& row);

// PREPARE-RECEIPT-D500: the communication note (models 21, 22) that starts
// at the current row, up to the first row of the next note.
void prepare_receipt_d500(EfdRun& run, DocumentScan& scan, ReceiptRow& row);

// WRITE-D990 (D001 first when block D stayed empty).
void write_d990(EfdRun& run);

// The models of each writer.
bool transport_model(std::string_view model);       // D100 from a receiving note
bool freight_bill_model(std::string_view model);    // D100 from a freight bill
bool communication_model(std::string_view model);   // D500
bool energy_model(std::string_view model);          // C500

}  // namespace erp::txb::efd
