#pragma once
// SELSCRN ("Cabinet Selection Screen"): the cabinet's orientation, data
// source and type are chosen with twelve lit/unlit options, each kept in the
// program's state as it is lit; ACCEPT starts the cabinet, LOADCAB loads a
// saved one, STANEDIT opens the standards editors. The screen checks and
// reads what each needs; which window comes next is the frame's to say.
//
// Each option is a button framed by two pictures at the same place: the lit
// one (...BUTTON) behind the unlit one (...BUTTOFF). Which options are lit,
// and whether the base-only types are hidden, is the screen's own state; the
// pictures show it and are never read back.
#include <QString>

#include <array>
#include <bitset>

#include "main/frame/ownedwindow.h"

class QPushButton;

namespace orbeny { class Shape; class PictureButton; }

namespace vlwin {

struct ProgramState;

class SelectionScreen : public OwnedWindow {
    Q_OBJECT
public:
    enum Option { Standard, Custom, Base, Overhead, TypeS, TypeSC, TypeSS, TypeC, TypeBE, TypeOC, TypeCBE, TypeSD, OptionCount };

    explicit SelectionScreen(ProgramState& state);

    // ResetSelectionOptions: every option unlit, OCCAB, SDCAB and CBECAB shown;
    // the codes keep their values.
    void resetOptions();

signals:
    // ACCEPT with a whole choice: the standards it needs (`standards`: the
    // STANDARDS data source, else custom) are in the program's state.
    void cabinetStarted(bool standards);
    // Load Saved Cabinet Data: the chosen cabinet is in the program's state.
    void cabinetLoaded();
    void standardsEditRequested();
    void accessoriesRequested();
    void exitRequested();
    void manualRequested();

private:
    void buildCaptions();
    void buildOptions();
    void buildButtons();
    void optionClicked(Option option);
    void acceptClicked();
    void loadSavedCabinetClicked();
    // The one lit type option agrees with the type code.
    bool typeChosen() const;
    bool isLit(Option option) const;
    struct OptionControls {
        QPushButton* button = nullptr;
        orbeny::Shape* lit = nullptr;
        orbeny::Shape* unlit = nullptr;
    };
    void buildOption(Option option, const char* buttonName, const char* caption, const char* litName,
                     const char* unlitName, int left, int top);
    void setBaseOnlyHidden(bool hidden);
    void setCode(Option option, bool lit);
    // The pictures and the base-only buttons as the state says.
    void showOptions();

    ProgramState& state_;
    std::array<OptionControls, OptionCount> options_{};
    std::bitset<OptionCount> lit_;
    bool baseOnlyHidden_ = false; // OVERHEAD hides OCCAB, CBECAB and SDCAB
    QString lastCabinetFile_ = "default";
};

} // namespace vlwin
