/*
 * Stands in for a printer by keeping what it is told to print. Calls that can fail first go
 * through Impl::step, which logs them and decides whether they fail; the font, scale, position and
 * text change only after a success. Text is laid out in one open line that joins the finished
 * lines when a line, page or document ends.
 */
#include "common/testsupport/recordingprinter.h"

#include <cmath>

namespace orbeny {

struct RecordingPrinter::Impl {
    QStringList calls;
    std::vector<Picture> pictures;
    QStringList lines;    // finished lines and markers
    QString current;      // the line being printed
    bool lineOpen = false;
    int line = 1;
    int column = 1;
    int endDocs = 0;
    QString fontName = QStringLiteral("COURIER NEW");
    double fontSize = 12;
    QString documentName;
    PageOrientation orientation = PageOrientation::Portrait;
    PrinterScale scale = PrinterScale::Twips;
    double pageWidth = 4800, pageHeight = 6300;  // portrait pixels
    int failStep = 0;   // counts down
    bool failAlways = false;
    bool failed = false;
    bool docEnded = false;

    static constexpr double kDpi = 600;

    // Records a call; false when this step is to fail.
    bool step(const QString& item)
    {
        // The failure of a finished document stays readable through failed() until the next logged
        // call, which starts afresh.
        if (docEnded) {
            docEnded = false;
            failed = false;
        }
        bool fails = failAlways;
        // With failStep 2 the first call leaves 1 and the second reaches 0 and fails; it then
        // stays 0, so later calls succeed again unless failAlways is set.
        if (failStep > 0 && --failStep == 0) fails = true;
        calls << (fails ? QStringLiteral("FAILED ") + item : item);
        if (fails) failed = true;
        return !fails;
    }
    void put(const QString& text)
    {
        lineOpen = true;
        // Columns count from 1, so column 8 needs seven characters before it: "Qty" put there on
        // an empty line gives seven blanks and "Qty", and moves column on to 11.
        if (current.size() < column - 1) current = current.leftJustified(column - 1, QLatin1Char(' '));
        current = current.left(column - 1) + text + current.mid(column - 1 + text.size());
        column += int(text.size());
    }
    void newLine()
    {
        lines << current;
        current.clear();
        lineOpen = false;
        ++line;
        column = 1;
    }
    void closeLine()
    {
        // A line that was never begun adds nothing, but one opened by a tab alone counts as a
        // blank line.
        if (lineOpen || !current.isEmpty()) newLine();
    }
    double width() const { return orientation == PageOrientation::Portrait ? pageWidth : pageHeight; }
    double height() const { return orientation == PageOrientation::Portrait ? pageHeight : pageWidth; }
    // Pixels go through inches: at 600 per inch, 4800 pixels are 8 inches, or 11520 twips.
    double toUnits(double px) const { return scale == PrinterScale::Pixels ? px : px * kTwipsPerInch / kDpi; }
    static QString num(double v) { return QString::number(v, 'g', 10); }
};

RecordingPrinter::RecordingPrinter() : d(std::make_unique<Impl>()) {}
RecordingPrinter::~RecordingPrinter() = default;

bool RecordingPrinter::setFont(const QString& name, double pointSize)
{
    if (!d->step(QStringLiteral("font %1 %2").arg(name, Impl::num(pointSize)))) return false;
    d->fontName = name;
    d->fontSize = pointSize;
    return true;
}

// Not a logged step, so it cannot fail and does not use up a count set by failAtStep.
void RecordingPrinter::setDocumentName(const QString& kind, const QString& subject)
{
    d->documentName = subject.isEmpty() ? kind : kind + QLatin1Char(' ') + subject;
}

bool RecordingPrinter::setOrientation(PageOrientation orientation)
{
    const bool portrait = orientation == PageOrientation::Portrait;
    if (!d->step(portrait ? QStringLiteral("orientation portrait") : QStringLiteral("orientation landscape")))
        return false;
    d->orientation = orientation;
    return true;
}

bool RecordingPrinter::setScale(PrinterScale scale)
{
    if (!d->step(scale == PrinterScale::Pixels ? QStringLiteral("scale pixels") : QStringLiteral("scale twips")))
        return false;
    d->scale = scale;
    return true;
}

bool RecordingPrinter::setPageLines(int lines)
{
    // A negative count is logged like any other call, without the failure mark, yet answers false.
    return d->step(QStringLiteral("pagelines %1").arg(lines)) && lines >= 0;
}

bool RecordingPrinter::printText(const QString& item)
{
    // Logged before the text is placed, so the line and column are those where the item begins.
    if (!d->step(QStringLiteral("text %1:%2 %3").arg(d->line).arg(d->column).arg(item))) return false;
    const QStringList parts = ItemLines(item);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Only the breaks between parts end a line; the last part stays open for the next item to
        // continue.
        if (i > 0) d->newLine();
        d->put(parts[i]);
    }
    return true;
}

bool RecordingPrinter::tab(int column)
{
    if (!d->step(QStringLiteral("tab %1").arg(column))) return false;
    column = qMax(1, column);
    // A column already passed is reached on the next line: from column 11, tab 8 starts a new
    // line, while tab 11 stays where it is.
    if (d->column > column) d->newLine();
    d->lineOpen = true;
    d->column = column;
    return true;
}

bool RecordingPrinter::endLine()
{
    if (!d->step(QStringLiteral("endline"))) return false;
    d->newLine();
    return true;
}

bool RecordingPrinter::newPage()
{
    if (!d->step(QStringLiteral("newpage"))) return false;
    // The unfinished line must be closed before the marker goes in, or its text would appear on
    // the following page.
    d->closeLine();
    d->lines << QStringLiteral("<newpage>");
    d->line = 1;
    d->column = 1;
    return true;
}

bool RecordingPrinter::endDoc()
{
    const bool ok = d->step(QStringLiteral("enddoc"));
    if (ok) {
        d->closeLine();
        d->lines << QStringLiteral("<enddoc>");
        ++d->endDocs;
        d->line = 1;
        d->column = 1;
        }
    // Set after a failed end too, so that the next call clears the failure either way.
    d->docEnded = true;
    return ok;
}

bool RecordingPrinter::drawLine(double x1, double y1, double x2, double y2)
{
    return d->step(QStringLiteral("line %1,%2 %3,%4").arg(Impl::num(x1), Impl::num(y1), Impl::num(x2), Impl::num(y2)));
}

bool RecordingPrinter::drawPicture(const Picture& picture)
{
    if (!d->step(QStringLiteral("picture %1x%2").arg(Impl::num(picture.width), Impl::num(picture.height))))
        return false;
    d->pictures.push_back(picture);
    return true;
}

double RecordingPrinter::scaleWidth() const { return d->toUnits(d->width()); }
double RecordingPrinter::scaleHeight() const { return d->toUnits(d->height()); }
bool RecordingPrinter::failed() const { return d->failed; }
PrintFailure RecordingPrinter::failure() const { return {}; }
QStringList RecordingPrinter::calls() const { return d->calls; }

QStringList RecordingPrinter::printedLines() const
{
    QStringList result = d->lines;
    // The open line is added to the copy only, so reading in the middle of a line does not end it.
    if (d->lineOpen || !d->current.isEmpty()) result << d->current;
    return result;
}

int RecordingPrinter::endDocCount() const { return d->endDocs; }
const std::vector<Picture>& RecordingPrinter::pictures() const { return d->pictures; }
QString RecordingPrinter::documentName() const { return d->documentName; }
QString RecordingPrinter::fontName() const { return d->fontName; }
double RecordingPrinter::fontSize() const { return d->fontSize; }
PageOrientation RecordingPrinter::orientation() const { return d->orientation; }
PrinterScale RecordingPrinter::scale() const { return d->scale; }
void RecordingPrinter::failAtStep(int step) { d->failStep = qMax(0, step); }
void RecordingPrinter::failAlways(bool fail) { d->failAlways = fail; }

// Drops the log, the text, the armed failures and the font, orientation and scale settings; only
// the page size survives. A reference obtained from pictures() is no longer valid afterwards.
void RecordingPrinter::clear()
{
    const double w = d->pageWidth, h = d->pageHeight;
    d = std::make_unique<Impl>();
    d->pageWidth = w;
    d->pageHeight = h;
}

void RecordingPrinter::setPageSizePixels(double width, double height)
{
    d->pageWidth = width;
    d->pageHeight = height;
}

}  // namespace orbeny
