#pragma once
// The master parts list (`MPARTSLIST`): the parts of all entries of a
// processed job with equal sizes counted together, one row per distinct
// size in the order in which the sizes first appear.

#include <string>
#include <vector>

#include "common/core/masterparttable.h"
#include "paneldoors/core/job.h"

namespace vevora {

// The master tables merge by the rule of every master list
// (common/core/masterparttable.h): exact equality of the sizes as 32-bit
// floats, first-appearance order, rows of quantity 0 kept and never printed.
using MemberTable = orbeny::MasterPartTable<1>;  // a length
using SizeTable = orbeny::MasterPartTable<2>;    // two sizes

// The members of the panel doors or of the panel drawer fronts.
struct MemberTables {
    MemberTable stiles, centerStiles, topRails, bottomRails, centerRails;
    SizeTable panels;  // width, height
};

struct MasterTables {
    MemberTables doors;
    MemberTables fronts;
    SizeTable slabDoors;   // width, height
    SizeTable slabFronts;  // height, width
};

// All fourteen tables, whatever the kinds of doors and fronts.
MasterTables BuildMasterTables(const ProcessedJob& job);

// The lines of MCUTLIST.
std::vector<std::string> BuildMasterPartsList(const ProcessedJob& job);

}  // namespace vevora
