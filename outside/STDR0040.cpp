// STDR0040 temporary row store of the cursor list readers: (1) operation
// text 1, (2) owner id text 8, (3) key text 28 (not used), (4) row text
// 1024, (5) row number binary 4, then the database type and the two handles
// (not used: the rows live in this process's memory, one store per owner).
// "I" starts a fresh store for the owner, "W" keeps the row under its
// number (replacing one kept before), "L" gives the row kept under the
// number back, "F" ends the owner's store. "L" of a number never written
// (zero and negative numbers included) answers 1 and leaves the row as it
// was; so does an unknown operation.
#include <map>
#include <string>

#include "outside/routine.hpp"
#include "routines/STDR/STDR0040.hpp"

namespace erp::outside {

class STDR0040 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 28, 1024, 4, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const std::string owner(args[1].str().substr(0, 8));
        Bin4 number;
        std::memcpy(number.b, args[4].data, 4);
        const std::int32_t n = number.get();
        switch (args[0].data[0]) {
            case 'I': stores_[owner].clear(); return 0;
            case 'F': stores_.erase(owner); return 0;
            case 'W':
                stores_[owner][n].assign(args[3].data, 1024);
                return 0;
            case 'L': {
                const auto store = stores_.find(owner);
                if (store == stores_.end()) return 1;
                const auto row = store->second.find(n);
                if (row == store->second.end()) return 1;
                std::memcpy(args[3].data, row->second.data(), 1024);
                return 0;
            }
            default: return 1;
        }
    }

private:
    std::map<std::string, std::map<std::int32_t, std::string>> stores_;
};
ERP_REGISTER_PROGRAM(STDR0040, routines::STDR0040);

}  // namespace erp::outside
