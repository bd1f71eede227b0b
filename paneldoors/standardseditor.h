#pragma once
// PANSTDS: the door and drawer-front standards of "PDSTDS.DAT". The editor
// keeps its own copy of the record, read when it is loaded: each box stores
// its value when it is left, SAVE STANDARDS writes the copy with the
// construction letters the options give. RETURN (Escape) hides it with its
// unsaved changes; the close box unloads it.
#include <QList>
#include <QWidget>

#include "common/widgets/numericbox.h"
#include "paneldoors/core/panelrecords.h"

namespace orbeny {
class OptionButton;
}  // namespace orbeny

class QPushButton;

namespace vevora {

class StandardsEditor : public QWidget {
    Q_OBJECT
public:
    explicit StandardsEditor(orbeny::TypingFlagRef typingFlag);

    // Shows the editor, the focus in its door stile width box SDSW.
    void showEditor();
    const PanelDoorStandards& values() const { return values_; }

signals:
    // RETURN, Escape or the close box.
    void returned();
    void helpRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void save();

    PanelDoorStandards values_;
    QList<orbeny::NumericEntryBox*> boxes_;  // in Enter order
    orbeny::OptionButton* doorRails_ = nullptr;    // DOOROPT, "R"
    orbeny::OptionButton* doorStiles_ = nullptr;   // DOOROPT2, "S"
    orbeny::OptionButton* frontRails_ = nullptr;   // FRONTOPT, "R"
    orbeny::OptionButton* frontStiles_ = nullptr;  // FRONTOPT2, "S"
};

}  // namespace vevora
