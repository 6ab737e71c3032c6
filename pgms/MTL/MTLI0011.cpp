// MTLI0011 importer of suppliers' NF-e and CT-e files: every "*.XML" file of
// the import folder into the receiving interface, run by STDR0007 with the
// ten-item batch list. The import frame (import_frame.hpp) runs the folder,
// the transactions, the moves and the report; this program gives it the
// NF-e and CT-e reader (nfe_reader.hpp).
#include "pgms/MTL/import_frame.hpp"
#include "pgms/MTL/nfe_reader.hpp"
#include "routines/MTL/MTLI0011.hpp"

namespace erp::mtl {

class MTLI0011 : public ImportProgram {
public:
    MTLI0011() : ImportProgram(nfe_import_spec()) {}
};
ERP_REGISTER_PROGRAM(MTLI0011, routines::MTLI0011);

}  // namespace erp::mtl
