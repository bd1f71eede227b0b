#pragma once
// OVHDSCRN ("OVERHEAD DATA INPUT SCREEN"): the window in which the user enters
// one overhead (wall) cabinet of the types "S", "SS", "SC", "C" and "BE". An
// InputScreen built from the overhead tables (overheadscreen.cpp); its own are
// the placement row and corner-depth box by type, the Enter order of the
// overhead computation, New Cabinet (which unloads the window), and the work
// behind its buttons (overheadscreen_work.cpp): the cut list, its printout,
// the save and the elevation, each computed in main/overhead/core.

#include "main/frame/inputscreen.h"

namespace vlwin {

struct OverheadInput; // main/overhead/core/overheadrules.h

class OverheadScreen : public InputScreen {
    Q_OBJECT
public:
    explicit OverheadScreen(const ScreenContext& context);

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

private:
    // What the overhead routines read of the screen and of the run.
    OverheadInput input() const;
    // The corner-depth box for a blind end, the side `CornerPlacement` names
    // ticked: what a start and a load leave.
    void setUpForType();
};

} // namespace vlwin
