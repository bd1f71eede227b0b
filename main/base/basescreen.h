#pragma once
// BASESCRN ("Base Cabinet Data Input Screen"): the window in which the user
// enters the dimensions of one base cabinet (every base type but the stacked
// drawer). An InputScreen built from the base tables (basescreen.cpp); its own
// are the set-up of the placement row, the corner depth and the outside
// corner's captions and drawer-position box, and the work behind its buttons
// (basescreen_work.cpp): the base cut list, its printout, the save and the
// elevation, each computed in main/base/core.

#include "main/frame/inputscreen.h"

namespace vlwin {

struct BaseBoxTexts; // main/base/core/basecutlist.h

class BaseScreen : public InputScreen {
    Q_OBJECT
public:
    explicit BaseScreen(const ScreenContext& context);

    // The boxes' texts as they stand.
    BaseBoxTexts boxTexts() const;

protected:
    void produceCutList() override;
    std::vector<orbeny::PrintItem> cutListPrintout(const std::vector<std::string>& lines) override;
    ElevationResult elevationFor(const ElevationTarget& target) override;
    std::optional<Refusal> prepareSave() override;
    void fillSavedRecord(orbeny::CabinetFileRecord& record, const std::string& jobName) override;

    void onStartCabinet(bool standards) override;
    void onLoadCabinet() override;
    void activateForCabinet() override;
    AfterNewCabinet newCabinet() override;
    void updateEntryRules() override;
    // The outside corner: its own captions and highlights.
    bool alternateLayout() const override;
};

} // namespace vlwin
