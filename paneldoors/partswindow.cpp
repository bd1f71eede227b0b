/*
 * Describes the parts window to the shared list window and wraps each finished list for it. A
 * ShownList carries the rows to show and a printout function that owns its own copy of the data,
 * so printing still works after the caller's list is gone.
 */
#include "paneldoors/partswindow.h"

#include "paneldoors/core/printpages.h"

namespace vevora {

orbeny::ListWindowSettings PartsWindowSettings()
{
    return {
        .caption = "CABINET PARTS LIST",
        .subtitle = "Vevora Doors",
        .datePlace = {570, 660, 1515, 300},
        .jobNamePlace = {3120, 660, 3255, 300},
        .columns = "       QUANITY             DIMENSION                 ITEM",
        .columnsPlace = {570, 1020, 8340, 255},
        .listName = "ICUTLIST",
        .listPlace = {555, 1275, 8355, 4860},
        .listText = {0x00800000},
        .returnCaption = "&RETURN",
        .returnPlace = {240, 6360, 1575, 345},
        .saveName = "Command2",
        .savePlace = {4575, 6405, 2175, 255},
        .printPlace = {7065, 6405, 2175, 255},
        .second = orbeny::SecondListSettings{.listName = "MCUTLIST",
                                             .switchName = "Command1",
                                             .switchPlace = {2100, 6405, 2175, 255},
                                             .toSecond = "MASTER CUTLIST",
                                             .toFirst = "DOOR CUTLIST"},
    };
}

orbeny::ShownList CabinetList(CabinetPartsList list)
{
    orbeny::ShownList shown{orbeny::ListBox::First, list.rows, "door cutlist", {}};
    // The rows were copied above before list is moved in here; the printout needs the whole list,
    // because its page breaks come from firstRow and endRow.
    shown.printout = [list = std::move(list)](std::string_view jobName, std::string_view dateText) {
        return CabinetListPrintout(jobName, dateText, list);
    };
    return shown;
}

orbeny::ShownList MasterList(std::vector<std::string> lines)
{
    orbeny::ShownList shown{orbeny::ListBox::Second, std::move(lines), "master cutlist", {}};
    // Copies shown.rows, since lines was already moved from and may be empty.
    shown.printout = [rows = shown.rows](std::string_view jobName, std::string_view dateText) {
        return MasterListPrintout(jobName, dateText, rows);
    };
    return shown;
}

}  // namespace vevora
