#pragma once
// SHEETLAYOUT, "CUTTING DIAGRAMS": the job that CUTTING DIAGRAMS laid out,
// one picture to scale for every sheet and board (reporter/core/
// cuttingdiagrams.h) in a list that scrolls and zooms (diagramlist.h), the
// summary of each material above it, headed by the parts that fit no stock,
// the stock settings, and PRINT, SAVE AS PDF and RETURN.
//
// - The window grows: its settings keep their place at the top, the list of
//   pictures takes the room, and the pictures are made for the width they
//   are given. It opens at the size it was left at, else at most of the
//   screen; its size and zoom are kept with the settings (stocksettings.h).
// - The job is laid out off the window's thread (layoutrunner.h). A layout
//   that takes longer than kShownLayingOutAfter shows that it is laying out,
//   with the groups laid out so far; the window repaints and takes keys
//   meanwhile. A new setting stops the run in progress and starts anew; a
//   run's result is never shown after a newer setting's.
// - The settings are typed into the suite's entry boxes (a size as the
//   boxes read it; one that breaks its rule, stocksettings.h, is refused as
//   a text that cannot be read is) or ticked (SHEET PARTS MAY TURN). Each
//   change is kept in the program folder's settings file (a file that
//   cannot be written is told with why, and the change holds for the job
//   shown: CUTTING DIAGRAMS reads the file afresh) and lays the job out
//   again from its files: a cabinet that can no longer be read is told with
//   why, and the pictures' place says so until a layout succeeds.
// - Enter on a line of the summary, or a click, shows that material's first
//   sheet or board.
// - PRINT prints the pages of the job shown (a summary, one sheet a page,
//   the boards) landscape on the printer's paper, through the print service
//   as every printout; a failure is told once (ShowPrintFailure).
// - SAVE AS PDF asks for a file (the suite's file dialogs) and writes the
//   same pages, on the system's paper, whole and safely; a failure is told
//   with why.
// - RETURN, Escape and the close box go back (returned()), stopping a
//   layout in progress; the close box unloads the window. The desktop's quit
//   request closes it quietly.
#include <QString>
#include <QWidget>

#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/refusal.h"
#include "common/platform/windows.h"
#include "common/widgets/numericbox.h"
#include "reporter/core/cuttingdiagrams.h"
#include "reporter/core/stocksettings.h"
#include "reporter/layoutrunner.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace orbeny {
class FittingLabel;
}

namespace tallycut {

class DiagramList;

// How long a layout runs before the window shows that it is laying out.
inline constexpr std::chrono::milliseconds kShownLayingOutAfter{300};

class SheetLayoutWindow : public QWidget {
    Q_OBJECT
public:
    // The boxes share the program's first-key flag.
    explicit SheetLayoutWindow(orbeny::TypingFlagRef typingFlag);
    ~SheetLayoutWindow() override;

    // Lays the listed files out on the stock the settings file holds (read
    // afresh, with the window's size and zoom), under the job name
    // (windows-1252) and the date. The window shows, the focus on RETURN,
    // once the job is laid out, or while it is laid out once that has taken
    // kShownLayingOutAfter; a refusal that comes before is handed back
    // (refused()), and the window is not shown.
    void open(const std::string& jobName, const QString& date, std::vector<std::string> listed);

signals:
    // RETURN, Escape or the close box.
    void returned();
    // The job opened could not be laid out, and the window was not shown.
    void refused(const orbeny::Refusal& refusal);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showSettings();
    void sizeTyped(std::size_t box);
    void turnTicked(bool mayTurn);
    // Keeps the settings and lays the job out again.
    void settingsChanged();
    // A run of the listed files with the settings.
    void layOut();
    void groupLaidOut(const MaterialGroup& group);
    void laidOut(const CuttingJob& job);
    void layOutRefused(const orbeny::Refusal& refusal);
    // The end of a run, either way.
    void runEnded();
    void showLayingOut();
    // The window shown, as a layout ends or shows that it is laying out.
    void showWindow();
    // The summary and the pictures of what is shown: the job, the groups
    // laid out so far, or none.
    void showJob();
    // The summary, the parts that fit no stock, the note in the pictures'
    // place, and whether there is a job to print.
    void showSummary();
    // The groups shown: the job's, or those laid out so far.
    const std::vector<MaterialGroup>& shownGroups() const;
    // The pictures made anew; those of the groups from one on added. A job
    // may have thousands: they are made a slice at a time (makePictures),
    // the window answering between slices.
    void showPictures();
    void makePicturesOf(std::size_t firstGroup);
    void makePictures();
    void showNoStock();
    // The summary's height for the window's.
    void fitSummary();
    void summaryChosen(int row);
    // The window's size and zoom as shown; as they are to be kept (those
    // read where the user has changed neither since).
    DiagramView shownView() const;
    DiagramView keptView() const;
    // Writes the settings and the view kept: why the file could not be written.
    std::optional<QString> saveSettings();
    // RETURN and the close box: a layout in progress stopped, the view kept.
    void leave();
    // What heads every printed page.
    DiagramCaption caption() const;
    void print();
    void saveAsPdf();
    void returnToSelection();

    std::string jobName_;
    QString date_;
    std::vector<std::string> listed_;
    CuttingSettings settings_;
    DiagramView view_;    // as kept in the file
    DiagramView opened_;  // as shown when the window opened or the file was written
    // The job shown and the settings it was laid out with; none while the
    // files give no layout, or one is in progress and shown so.
    std::optional<CuttingJob> job_;
    CuttingSettings jobSettings_;
    // A layout in progress: its settings, and the groups it has laid out.
    CuttingSettings runSettings_;
    CuttingJob soFar_;
    bool layingOutShown_ = false;
    // Why no layout is shown.
    QString notice_;
    // Over the program's windows while the window opens.
    std::optional<orbeny::WaitCursor> opening_;
    std::filesystem::path lastPdfFolder_;

    // The pictures still to make, each a group shown and its plan; the
    // picture to bring back to the top as they are made anew.
    std::deque<std::pair<std::size_t, std::size_t>> toMake_;
    std::size_t topPicture_ = 0;

    LayoutRunner* runner_ = nullptr;
    QTimer* pictureTimer_ = nullptr;
    QTimer* layingOutTimer_ = nullptr;
    // The size boxes in the order of the window's table, and what each read last.
    std::array<orbeny::NumericEntryBox*, 6> sizes_{};
    std::array<double, 6> typed_{};
    QWidget* form_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QCheckBox* turn_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    orbeny::FittingLabel* jobLabel_ = nullptr;
    QWidget* heads_ = nullptr;  // the parts that fit no stock and the summary
    QLabel* noStock_ = nullptr;
    QListWidget* summary_ = nullptr;
    DiagramList* diagrams_ = nullptr;
    QPushButton* return_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* savePdf_ = nullptr;
};

}  // namespace tallycut
