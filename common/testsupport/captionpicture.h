#pragma once
// A caption as the screen shows it: the ink of its text in the window's
// pixels, line by line, so that a test can tell how large the text is drawn
// and whether all of it is there.
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace uitest {

struct CaptionInk {
    // A band of rows with ink, and the words in it: runs of ink columns
    // apart by more than a letter's gap (half the band's height).
    struct Line {
        int top = 0, height = 0, left = 0, right = 0;
        int words = 0;
    };
    std::vector<Line> lines;
    // Ink on the picture's first or last row or column: a text cut at an edge.
    bool touchesEdge = false;

    int words() const;
    // The lowest of the lines' heights (0 without ink).
    int lowestLine() const;
    // The words of every line, "3 2" for a first line of three and a second of two.
    QString wordsPerLine() const;
};

// The ink of a picture: the pixels far from its commonest colour (the back colour).
CaptionInk InkOf(const QImage& picture);

// The caption as its window shows it, inside its frame and `inset` pixels
// further in (siblings drawn over it included).
QImage ShownCaption(const QWidget* caption, int inset = 0);

// `text` drawn on one line in `font`, dark on white, with room round it, in
// the pixels of a screen of that pixel ratio.
QImage DrawnText(const QString& text, const QFont& font, qreal pixelRatio = 1);

// How high `font`'s capitals are drawn.
int CapitalsHeight(const QFont& font);

// Which of `texts` the caption shows, read from its pixels: the first whose
// ink, drawn on one line in the caption's font on its screen, is the
// caption's ink (each pixel of either within a pixel of the other's).
// "<none of them>" when no one is.
QString ShownOf(const QWidget* caption, const QStringList& texts);

// The folder label DIRPATH of window as the user sees it: what it shows of
// `path`, read from its pixels (ShownOf: the whole path, or "…" and an end
// of it), and the tool tip that shows when the mouse rests on it.
QStringList FolderLabelAsSeen(QWidget* window, const QString& path);

// What keeps a caption of `words` words in capitals from showing whole
// (nothing cut at an edge, every word there) at 0.7 of the height `font`
// draws them at least; empty when nothing does.
QString NotWholeNearSize(const QWidget* caption, int words, const QFont& font);

// What is wrong with the job name JOBNAME of Tallycut's or vevora's list
// window, laid out at `place` in "Courier New" 9.75 bold, grey in a frame
// of its text's colour (0, 64, 64): a name that fits the place is shown there
// as laid out, in one line; any name is shown whole near its size, centred
// over the list, clear of DATE and of the heading DIMENSION. Empty when nothing is.
QString ListJobNameFault(QWidget* window, const QRect& place, int words, bool fitsPlace);
// The rows of a test of that job name: "jobName" and its "words", a short
// name (fits its place) and one of 61 characters.
void ListJobNameRows();

}  // namespace uitest
