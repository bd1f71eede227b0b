#pragma once
// The help-text window every program has: shows one help file of the program
// folder whole (a file of more than 1 MB up to a line end within its first
// megabyte, with a note that it goes on), and prints all of it or the
// selected part in "COURIER NEW" 10; a failed printout shows the printer
// error once.
#include <QWidget>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orbeny {

struct HelpViewerSettings {
    enum class OkAction { Hide, Close };  // Close unloads the window

    QString objectName = "TXTFILE";
    QString caption = "MANUAL.TXT";
    QString helpFileName = "MANUAL.TXT";  // in the program folder, any case
    // The two title labels: (objectName, text).
    QString titleName = "VELLARD";
    QString titleText = "Vellard";
    QString subtitleName = "VERSION";
    QString subtitleText = "HELP FILE";
    QString printAllCaption = "PRINT HELP FILE";
    QString printSelectionCaption = "PRINT SELECTED TEXT ONLY";
    QString okCaption = "OK";
    OkAction okAction = OkAction::Hide;
    // What the text box holds when the file cannot be read.
    QString designText = " ";
    // Client size in twips (15 twips to a pixel).
    int widthTwips = 9495;
    int heightTwips = 6810;
    // A fixed-size window without minimise and maximise buttons (vlcalc's), else resizable.
    bool fixedSize = false;
};

// A window of its own, not modal. The text box is "Text1", the buttons "Command1" (print all),
// "Command2" (print the selection) and "OK". The file is read when the window is
// created; load it through a WindowSlot so that the close box unloads it and
// the next use reads the file again.
class HelpTextViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpTextViewer(const HelpViewerSettings& settings = {}, QWidget* parent = nullptr);

    QPlainTextEdit* textBox() const { return text_; }
    // The band with the two titles across the top, and the buttons, for a
    // program that places them itself.
    QWidget* titleBand() const { return titleBand_; }
    QPushButton* printAllButton() const { return printAll_; }
    QPushButton* printSelectionButton() const { return printSelection_; }
    QPushButton* okButton() const { return ok_; }
    // Reads the help file into the text box again (the box keeps its text when that fails).
    void readHelpFile();

    // The two print buttons; each prints one document and reports a failure once.
    void printAll();
    void printSelection();

signals:
    // The window was hidden or closed (OK or the close box).
    void dismissed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void print(const QString& text);
    void okClicked();

    HelpViewerSettings settings_;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QWidget* titleBand_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* printAll_ = nullptr;
    QPushButton* printSelection_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orbeny
