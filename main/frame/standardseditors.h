#pragma once
// The standards editors: BASESTDS ("BASE CABINET STANDARDS") edits
// "BSSTNDRD.DAT" with the current job name, OVHDSTDS ("OVERHEAD CABINET
// STANDARDS") edits "OHSTNDRD.DAT". The selection screen's STANEDIT fills both
// (Frame::openStandardsEditors) and shows the base editor; each SAVE writes
// its own file only.
#include <QList>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "main/frame/core/cabinetsetup.h"

class QPushButton;

namespace orbeny { class NumericEntryBox; }

namespace vlwin {

class Frame;

// Record 1 of a standards file (orbeny::BaseStandardsPath(),
// OverheadStandardsPath()), made empty when missing. When it cannot be read,
// says so over parent, naming the file and why, and gives nothing.
std::optional<orbeny::CabinetFileRecord> ReadStandardsFile(QWidget* parent, const std::filesystem::path& path);

class StandardsEditor : public QWidget {
    Q_OBJECT
public:
    // The boxes in Enter order (EDITJOB last in the base editor).
    const QList<orbeny::NumericEntryBox*>& boxes() const { return boxes_; }
    orbeny::NumericEntryBox* box(const QString& objectName) const;
    orbeny::NumericEntryBox* firstBox() const { return boxes_.value(0); }

    // Shows the record's values: every numeric box as plain number text.
    virtual void fill(const orbeny::CabinetFileRecord& r) = 0;

    void returnClicked();
    virtual void saveClicked() = 0;
    virtual void switchClicked() = 0;
    void calculatorClicked();
    void manualClicked();

protected:
    StandardsEditor(Frame& frame, const char* objectName, const char* caption, const char* heading,
                    const std::vector<StandardsBox>& table, const char* saveCaption, const char* switchName,
                    const char* switchCaption);
    void closeEvent(QCloseEvent* event) override;

    // The numeric boxes' values as their texts read, without the back boxes.
    std::vector<float> boxValues() const;
    void fillNumericBoxes(const orbeny::CabinetFileRecord& r);
    // Writes the record, reports the result and gives the editor the focus.
    void writeStandards(const std::filesystem::path& path, const orbeny::CabinetFileRecord& r,
                        const char* savedMessage);

    Frame& frame_;
    const std::vector<StandardsBox>& table_;
    QList<orbeny::NumericEntryBox*> boxes_;
    QPushButton* save_ = nullptr;
    QPushButton* switch_ = nullptr;
};

class BaseStandardsEditor : public StandardsEditor {
    Q_OBJECT
public:
    explicit BaseStandardsEditor(Frame& frame);
    void fill(const orbeny::CabinetFileRecord& r) override;
    void saveClicked() override;   // SAVE BASE
    void switchClicked() override; // OHSTDS: to the overhead editor
};

class OverheadStandardsEditor : public StandardsEditor {
    Q_OBJECT
public:
    explicit OverheadStandardsEditor(Frame& frame);
    void fill(const orbeny::CabinetFileRecord& r) override;
    void saveClicked() override;   // SAVE OVERHEAD
    void switchClicked() override; // BSTDS: to the base editor
};

} // namespace vlwin
