// ZELI0001 importer of suppliers' Mexican CFDI files: every "*.XML" file of
// the import folder into the receiving interface, run by STDR0007 with the
// ten-item batch list. The import frame (pgms/MTL/import_frame.hpp) runs the
// folder, the transactions, the moves and the report; this program gives it
// the CFDI reader (cfdi_reader.hpp).
#include "pgms/MTL/import_frame.hpp"
#include "pgms/ZEL/cfdi_reader.hpp"
#include "routines/ZEL/ZELI0001.hpp"

namespace erp::zel {

class ZELI0001 : public mtl::ImportProgram {
public:
    ZELI0001() : ImportProgram(cfdi_import_spec()) {}
};
ERP_REGISTER_PROGRAM(ZELI0001, routines::ZELI0001);

}  // namespace erp::zel
