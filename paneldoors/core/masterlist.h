#pragma once
// The master parts list (`MPARTSLIST`): the parts of all entries of a
// processed job with equal sizes counted together, one row per distinct
// size in the order in which the sizes first appear.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "paneldoors/core/job.h"

namespace vevora {

// One row of a master table: a quantity and one or two sizes (a part with one
// size keeps 0 as its second).
struct MasterRow {
    float quantity = 0;
    float first = 0;
    float second = 0;

    friend bool operator==(const MasterRow&, const MasterRow&) = default;
};

// Parts are merged by exact equality of both sizes as 32-bit floats; a part
// with no equal row opens a new row at the end, whatever its quantity (rows of
// quantity 0 are kept and never printed). An index keeps the merge linear.
class MasterTable {
public:
    void Merge(float quantity, float first, float second = 0);
    const std::vector<MasterRow>& rows() const { return rows_; }

private:
    std::vector<MasterRow> rows_;
    std::unordered_map<std::uint64_t, std::size_t> index_;
};

// The members of the panel doors or of the panel drawer fronts.
struct MemberTables {
    MasterTable stiles, centerStiles, topRails, bottomRails, centerRails;
    MasterTable panels;  // width, height
};

struct MasterTables {
    MemberTables doors;
    MemberTables fronts;
    MasterTable slabDoors;   // width, height
    MasterTable slabFronts;  // height, width
};

// All fourteen tables, whatever the kinds of doors and fronts.
MasterTables BuildMasterTables(const ProcessedJob& job);

// The lines of MCUTLIST.
std::vector<std::string> BuildMasterPartsList(const ProcessedJob& job);

}  // namespace vevora
