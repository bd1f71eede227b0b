#pragma once
// Option buttons of the accessories' windows: a click or Space selects an
// option and never clears it; moving the focus onto one (Tab, arrow keys, the
// program) changes nothing. Selecting one clears the others of its group,
// and the program may clear the selected one, leaving none selected (which
// Qt's own exclusive groups do not allow).
#include <QRadioButton>

#include <initializer_list>
#include <vector>

namespace orbeny {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    // Selects a clear option and clears a selected one (the caption buttons
    // beside the options).
    void invert() { setChecked(!isChecked()); }

protected:
    void nextCheckState() override;
};

class OptionGroup : public QObject {
    Q_OBJECT
public:
    OptionGroup(std::initializer_list<OptionButton*> options, QObject* parent);

    // The selected option, or nullptr when none is.
    OptionButton* selected() const;

private:
    std::vector<OptionButton*> options_;
};

}  // namespace orbeny
