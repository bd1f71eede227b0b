#pragma once
// The standards editors: BASESTDS ("BASE CABINET STANDARDS") edits
// "BSSTNDRD.DAT" with the current job name, OVHDSTDS ("OVERHEAD CABINET
// STANDARDS") edits "OHSTNDRD.DAT". The selection screen's STANEDIT has the
// frame fill both and show the base editor; each SAVE writes its own file
// only. RETURN, the close box and the switch to the other editor are the
// frame's to answer.
#include <QList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "main/frame/core/cabinetsetup.h"
#include "main/frame/ownedwindow.h"

class QFont;
class QPushButton;

namespace orbeny { class NumericEntryBox; }

namespace vlwin {

struct ProgramState;

// Record 1 of a standards file (orbeny::BaseStandardsPath(),
// OverheadStandardsPath()), made empty when missing. When it cannot be read,
// says so over parent, naming the file and why, and gives nothing.
std::optional<orbeny::CabinetFileRecord> ReadStandardsFile(QWidget* parent, const std::filesystem::path& path);

class StandardsEditor : public OwnedWindow {
    Q_OBJECT
public:
    // The box the editor opens on.
    orbeny::NumericEntryBox* firstBox() const { return boxes_.value(0); }

    // Shows the record's values: every numeric box as plain number text.
    virtual void fill(const orbeny::CabinetFileRecord& r) = 0;

signals:
    // RETURN (the editor hidden), as the close box (closed()): the selection
    // screen comes back.
    void returned();
    // OHSTDS or BSTDS: the other editor takes over.
    void switchRequested();
    void calculatorRequested();
    void manualRequested();

protected:
    StandardsEditor(ProgramState& state, const char* objectName, const char* caption, const char* heading,
                    const std::vector<StandardsBox>& table, const char* saveCaption, const char* switchName,
                    const char* switchCaption);
    virtual void saveClicked() = 0;

    orbeny::NumericEntryBox* box(const QString& objectName) const;
    // The numeric boxes' values as their texts read, without the back boxes.
    std::vector<float> boxValues() const;
    void fillNumericBoxes(const orbeny::CabinetFileRecord& r);
    // Writes the record, reports the result and gives the editor the focus.
    void writeStandards(const std::filesystem::path& path, const orbeny::CabinetFileRecord& r,
                        const char* savedMessage);

    ProgramState& state_;
    const std::vector<StandardsBox>& table_;
    QList<orbeny::NumericEntryBox*> boxes_;
    QPushButton* save_ = nullptr;
    QPushButton* switch_ = nullptr;

private:
    void buildBoxes(const std::vector<StandardsBox>& table, const QFont& font);
    void buildButtons(const char* saveCaption, const char* switchName, const char* switchCaption, const QFont& font);
};

class BaseStandardsEditor : public StandardsEditor {
    Q_OBJECT
public:
    explicit BaseStandardsEditor(ProgramState& state);
    void fill(const orbeny::CabinetFileRecord& r) override;

protected:
    void saveClicked() override; // SAVE BASE
};

class OverheadStandardsEditor : public StandardsEditor {
    Q_OBJECT
public:
    explicit OverheadStandardsEditor(ProgramState& state);
    void fill(const orbeny::CabinetFileRecord& r) override;

protected:
    void saveClicked() override; // SAVE OVERHEAD
};

} // namespace vlwin
