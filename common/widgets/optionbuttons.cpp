/*
 * Every change of an option, by click, invert() or setChecked(), reaches its group through the
 * toggled signal, which clears the others.
 */
#include "common/widgets/optionbuttons.h"

namespace orbeny {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    // Otherwise Qt would treat all radio buttons of one parent as a single group, across
    // OptionGroups.
    setAutoExclusive(false);
}

void OptionButton::nextCheckState()
{
    // The inherited version toggles, so a second click would clear the option.
    setChecked(true);
}

OptionGroup::OptionGroup(std::initializer_list<OptionButton*> options, QObject* parent)
    : QObject(parent), options_(options)
{
    for (OptionButton* option : options_) {
        connect(option, &QAbstractButton::toggled, this, [this, option](bool on) {
            // Clearing the others below emits toggled(false) and comes back here, where it ends; a
            // program's clearing likewise leaves none selected.
            if (!on)
                return;
            for (OptionButton* other : options_)
                if (other != option)
                    other->setChecked(false);
        });
    }
}

OptionButton* OptionGroup::selected() const
{
    for (OptionButton* option : options_)
        if (option->isChecked())
            return option;
    return nullptr;
}

}  // namespace orbeny
