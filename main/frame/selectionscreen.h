#pragma once
// SELSCRN ("Cabinet Selection Screen"): the cabinet's orientation, data
// source and type are chosen with twelve lit/unlit options; ACCEPT starts the
// cabinet, LOADCAB loads a saved one, STANEDIT opens the standards editors.
//
// Each option is a button framed by two pictures at the same place: the lit
// one (...BUTTON) behind the unlit one (...BUTTOFF). Which options are lit,
// and whether the base-only types are hidden, is the screen's own state; the
// pictures show it and are never read back.
#include <QString>
#include <QWidget>

#include <array>
#include <bitset>

class QPushButton;

namespace orbeny { class Shape; class PictureButton; }

namespace vlwin {

class Frame;

class SelectionScreen : public QWidget {
    Q_OBJECT
public:
    enum Option { Standard, Custom, Base, Overhead, TypeS, TypeSC, TypeSS, TypeC, TypeBE, TypeOC, TypeCBE, TypeSD, OptionCount };

    explicit SelectionScreen(Frame& frame);

    // ResetSelectionOptions: every option unlit, OCCAB, SDCAB and CBECAB shown;
    // the codes keep their values.
    void resetOptions();

    bool isLit(Option option) const;
    QPushButton* optionButton(Option option) const { return options_[option].button; }

    // The buttons' work, as their clicks run it.
    void optionClicked(Option option);
    void acceptClicked();
    void loadSavedCabinetClicked();
    void editStandardsClicked();
    void accessoriesClicked();
    void exitClicked();
    void manualClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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

    Frame& frame_;
    std::array<OptionControls, OptionCount> options_{};
    std::bitset<OptionCount> lit_;
    bool baseOnlyHidden_ = false; // OVERHEAD hides OCCAB, CBECAB and SDCAB
    QString lastCabinetFile_ = "default";
};

} // namespace vlwin
