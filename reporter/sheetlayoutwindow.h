#pragma once
// SHEETLAYOUT, "CUTTING DIAGRAMS": the job that CUTTING DIAGRAMS laid out,
// one picture to scale for every sheet and board (reporter/core/
// cuttingdiagrams.h) in a list that scrolls, the summary of each material
// above it, the stock settings, and PRINT, SAVE AS PDF and RETURN.
//
// - The settings are typed into the suite's entry boxes (a size as the
//   boxes read it; one that breaks its rule, stocksettings.h, is refused as
//   a text that cannot be read is) or ticked (SHEET PARTS MAY TURN). Each
//   change is kept in the program folder's settings file (a file that
//   cannot be written is told with why, and the change holds for the job
//   shown: CUTTING DIAGRAMS reads the file afresh) and lays the job out
//   again from its files: a cabinet that can no longer
//   be read is told with why, and nothing is drawn until a layout succeeds.
// - PRINT prints the pages of the job (a summary, one sheet a page, the
//   boards) landscape on the printer's paper, through the print service as
//   every printout; a failure is told once (ShowPrintFailure).
// - SAVE AS PDF asks for a file (the suite's file dialogs) and writes the
//   same pages, on the system's paper, whole and safely; a failure is told
//   with why.
// - RETURN, Escape and the close box go back (returned()); the close box
//   unloads the window. The desktop's quit request closes it quietly.
#include <QString>
#include <QWidget>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/widgets/numericbox.h"
#include "reporter/core/cuttingdiagrams.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace orbeny {
class FittingLabel;
}

namespace tallycut {

class SheetLayoutWindow : public QWidget {
    Q_OBJECT
public:
    // The boxes share the program's first-key flag.
    explicit SheetLayoutWindow(orbeny::TypingFlagRef typingFlag);

    // The job laid out from the listed files with the settings, under its
    // job name (windows-1252) and date. Shows the window, the focus on RETURN.
    void open(const std::string& jobName, const QString& date, std::vector<std::string> listed,
              const CuttingSettings& settings, CuttingJob job);

signals:
    // RETURN, Escape or the close box.
    void returned();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showSettings();
    void sizeTyped(std::size_t box);
    void turnTicked(bool mayTurn);
    // Keeps the settings and lays the job out again.
    void settingsChanged();
    void showJob();
    // What heads every printed page.
    DiagramCaption caption() const;
    void print();
    void saveAsPdf();
    void returnToSelection();

    std::string jobName_;
    QString date_;
    std::vector<std::string> listed_;
    CuttingSettings settings_;
    std::optional<CuttingJob> job_;  // none while the files give no layout
    std::filesystem::path lastPdfFolder_;

    // The size boxes in the order of the window's table, and what each read last.
    std::array<orbeny::NumericEntryBox*, 6> sizes_{};
    std::array<double, 6> typed_{};
    QCheckBox* turn_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    orbeny::FittingLabel* jobLabel_ = nullptr;
    QListWidget* summary_ = nullptr;
    QScrollArea* diagrams_ = nullptr;
    QPushButton* return_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* savePdf_ = nullptr;
};

}  // namespace tallycut
