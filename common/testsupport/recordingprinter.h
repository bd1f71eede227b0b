#pragma once
// A printer that records what the programs print, for tests.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "common/core/picture.h"
#include "common/testsupport/installed.h"
#include "common/platform/printer.h"

namespace orbeny {

// Records every call as readable items:
//   "font COURIER NEW 10", "orientation portrait", "scale pixels", "pagelines 66",
//   "text 3:8 Quanity" (line:column where the item begins; lines count from 1 on
//   each page; the item as given, line ends included), "tab 8", "endline", "newpage", "enddoc",
//   "line 10,20 30,40", "picture 756x576" (its size in points; the pictures
//   themselves are kept, pictures()).
// Can be told to fail at a given step, or at every step (no printer).
// The document's name is kept apart from the calls (documentName()).
class RecordingPrinter : public Printer {
public:
    RecordingPrinter();
    ~RecordingPrinter() override;

    bool setFont(const QString& name, double pointSize) override;
    void setDocumentName(const QString& kind, const QString& subject) override;
    bool setOrientation(PageOrientation orientation) override;
    bool setScale(PrinterScale scale) override;
    bool setPageLines(int lines) override;
    bool printText(const QString& item) override;
    bool tab(int column) override;
    bool endLine() override;
    bool newPage() override;
    bool endDoc() override;
    bool drawLine(double x1, double y1, double x2, double y2) override;
    bool drawPicture(const Picture& picture) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    bool failed() const override;
    // Its failures are the printer's own.
    PrintFailure failure() const override;

    // Every call so far, failed ones included (they are marked "FAILED ").
    QStringList calls() const;
    // The printed text as lines, each item placed at its column (earlier columns
    // padded with blanks), across all documents; "<newpage>" and "<enddoc>" lines
    // mark page and document ends.
    QStringList printedLines() const;
    int endDocCount() const;
    // The pictures printed, failed ones left out, across all documents.
    const std::vector<Picture>& pictures() const;
    // The kind and subject last named, joined by a blank ("cutlist K1").
    QString documentName() const;
    QString fontName() const;
    double fontSize() const;
    PageOrientation orientation() const;
    PrinterScale scale() const;

    // Call number `step` (counting from 1 from now) fails; 0 disarms.
    void failAtStep(int step);
    // Every call fails, as with no printer at all.
    void failAlways(bool fail);
    void clear();
    // The portrait page in pixels (600 per inch; 8 x 10.5 inches unless set);
    // landscape swaps the sides.
    void setPageSizePixels(double width, double height);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
namespace testsupport {
// A printer in the place of the program's own (nullptr: its own).
using PrinterReplaced = Installed<&ReplacePrinter>;
}  // namespace testsupport

}  // namespace orbeny
