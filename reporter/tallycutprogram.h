#pragma once
// Tallycut as a whole: its windows, loaded on first use, and how they hand
// over to each other (the selection window, the exit question and the help
// viewer as every accessory has them: common/accessories/accessoryprogram.h); the
// program-wide first-key flag of its typed boxes.
#include <string>
#include <vector>

#include "common/accessories/accessorydialogs.h"
#include "common/accessories/accessoryprogram.h"
#include "common/accessories/listwindow.h"
#include "common/platform/windows.h"
#include "reporter/sheetlayoutwindow.h"
#include "reporter/tallycutselection.h"

namespace tallycut {

class TallycutProgram : public orbeny::AccessoryProgram {
    Q_OBJECT
public:
    // The help viewer is REPTEXT, on "TALLYCUT.TXT".
    TallycutProgram();
    ~TallycutProgram() override;

protected:
    SelectionWindow* selection() override { return selection_.get(); }
    bool isSelectionLoaded() const override { return selection_.isLoaded(); }

private:
    void showList(const std::string& jobName, const std::vector<std::string>& lines);

    bool typingStarted_ = false;  // the boxes' typing flag: typing has started in the focused box
    orbeny::WindowSlot<SelectionWindow> selection_;
    orbeny::WindowSlot<orbeny::ListWindow> masterList_;
    orbeny::WindowSlot<orbeny::SaveAsTextDialog> saveDialog_;
    orbeny::WindowSlot<SheetLayoutWindow> sheetLayout_;
};

}  // namespace tallycut
