#pragma once
// SDSCRN ("STACK DRAWER DATA INPUT SCREEN"): the window in which the user
// enters one stacked-drawer base cabinet. An InputScreen built from the
// stacked-drawer tables (sdscreen.cpp); its own are New Cabinet, which empties
// the boxes and, with the standards, loads the window afresh, and the work
// behind its buttons (sdscreen_work.cpp): the cut list, its printout, the save
// and the elevation, each computed in main/stackeddrawer/core.

#include "main/frame/inputscreen.h"

namespace vlwin {

struct StackedDrawerBoxTexts; // main/stackeddrawer/core/sdrules.h

class StackedDrawerScreen : public InputScreen {
    Q_OBJECT
public:
    explicit StackedDrawerScreen(const ScreenContext& context);

    // The boxes' texts as they stand.
    StackedDrawerBoxTexts boxTexts() const;

protected:
    void produceCutList() override;
    std::vector<orbeny::PrintItem> cutListPrintout(const std::vector<std::string>& lines) override;
    ElevationResult elevationFor(const ElevationTarget& target) override;
    std::optional<Refusal> prepareSave() override;
    void fillSavedRecord(orbeny::CabinetFileRecord& record, const std::string& jobName) override;

    AfterNewCabinet newCabinet() override;
};

} // namespace vlwin
