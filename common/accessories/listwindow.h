#pragma once
// CUTLIST, the list window of Tallycut and vevora: a parts list under the
// title band, its DATE and JOBNAME and the column heading DIMENSION, with
// RETURN, SAVE AS TEXT and PRINT CUTLIST below. vevora's has a second list
// box behind the first and a button that switches between them. Each program
// describes its window (ListWindowSettings) and hands it the lists it shows
// (ShownList); the owner wires the signals.
//
// - One list box shows at a time; the other is hidden and empty. As loaded
//   and after RETURN the first shows, empty. A list handed over shows from
//   its first row, however the user scrolled the box before.
// - The switch button's caption names the list it asks for; its click says
//   listRequested(), which the owner answers with showList() or open().
// - PRINT CUTLIST prints the shown list (a failed printout shows the printer
//   error once); SAVE AS TEXT hands the shown list's text file, in the master
//   form, on to be saved; RETURN empties the list boxes and hides the window.
// - The job name may take two lines, across the row from DATE to as far on
//   the other side; what lies below the row is laid out that much lower.
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/printitems.h"
#include "common/widgets/formbuilder.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orbeny {

class FittingLabel;

enum class ListBox { First, Second };

// vevora's second list box, at the first one's place, and the button that
// switches between the two.
struct SecondListSettings {
    const char* listName;
    const char* switchName;
    TwipRect switchPlace;
    const char* toSecond;  // the switch's caption while the first list shows
    const char* toFirst;   // and while the second shows
};

// What differs between the programs' list windows. Places are in twips as
// laid out with a one-line job name.
struct ListWindowSettings {
    const char* caption;
    const char* subtitle;  // under "Vellard" in the title band
    TwipRect datePlace;
    TwipRect jobNamePlace;
    const char* columns;  // DIMENSION's caption
    TwipRect columnsPlace;
    const char* listName;
    TwipRect listPlace;
    BgrColor listText;
    const char* returnCaption;
    TwipRect returnPlace;
    const char* saveName;  // SAVE AS TEXT's
    TwipRect savePlace;
    TwipRect printPlace;
    std::optional<SecondListSettings> second = std::nullopt;
};

// A list as the window shows, prints and saves it.
struct ShownList {
    ListBox box = ListBox::First;
    std::vector<std::string> rows;  // windows-1252, shown, printed and saved as they are
    const char* printoutKind = "";  // the printout's name (Printer::setDocumentName)
    // The printout of the list under the job name and the date.
    std::function<std::vector<PrintItem>(std::string_view jobName, std::string_view dateText)> printout;
};

class ListWindow : public QWidget {
    Q_OBJECT
public:
    explicit ListWindow(const ListWindowSettings& settings);

    // The job name (windows-1252) and the date over the list, in place of
    // what the window showed. Shows the window and puts the focus on RETURN.
    void open(const std::string& jobName, const QString& date, ShownList list);
    // The list in place of the shown one, under the same job name and date;
    // the focus on RETURN.
    void showList(ShownList list);

signals:
    // The switch button: the list its caption names.
    void listRequested(orbeny::ListBox box);
    // SAVE AS TEXT: the master form of the shown list's text file, to be saved.
    void saveRequested(const std::string& text);
    // RETURN: the window is hidden with its list boxes empty.
    void returned();

private:
    void fill(ShownList list);
    void showEmpty();
    QListWidget* view(ListBox box) const;
    ListBox shownBox() const;
    void switchClicked();
    void print();
    void saveAsText();
    void returnToSelection();

    std::optional<SecondListSettings> second_;
    std::string jobName_;
    QString date_;
    std::optional<ShownList> shown_;  // none as loaded and after RETURN
    QLabel* dateLabel_ = nullptr;
    FittingLabel* jobLabel_ = nullptr;
    QListWidget* first_ = nullptr;
    QListWidget* secondView_ = nullptr;
    QPushButton* switch_ = nullptr;
    QPushButton* return_ = nullptr;
};

}  // namespace orbeny
