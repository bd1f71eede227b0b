/*
 * Supplies the shared list window with what makes it the master list: its captions, places and
 * colour as plain data, and the lines together with the function that prints them.
 */
#include "reporter/masterlistwindow.h"

#include "common/core/masterprintout.h"

namespace tallycut {

orbeny::ListWindowSettings MasterListSettings()
{
    return {
        .caption = "MATER CUTLISTS",
        .subtitle = "Master Cutlists",
        .datePlace = {585, 690, 1515, 300},
        .jobNamePlace = {3135, 690, 3255, 300},
        .columns = "       QUANITY             DIMENSION                ITEM",
        .columnsPlace = {585, 1035, 8340, 255},
        .listName = "MCUTLIST",
        .listPlace = {570, 1305, 8355, 4860},
        .listText = {0x00C00000},
        .returnCaption = "RETURN",
        .returnPlace = {315, 6375, 2175, 255},
        .saveName = "SAVETEXT",
        .savePlace = {3720, 6375, 2175, 255},
        .printPlace = {7140, 6375, 2175, 255},
    };
}

orbeny::ShownList MasterList(std::vector<std::string> lines)
{
    orbeny::ShownList list{orbeny::ListBox::First, std::move(lines), "cutlist", {}};
    // The rows are copied from the list, since lines has been moved from by now; the function's
    // own copy lets it outlive the list.
    list.printout = [rows = list.rows](std::string_view jobName, std::string_view dateText) {
        return orbeny::MasterCutListPrintout(jobName, dateText, rows, orbeny::kTallycutMasterPrintout);
    };
    return list;
}

}  // namespace tallycut
