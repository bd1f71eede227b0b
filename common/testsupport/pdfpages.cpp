/*
 * Turns PDF files into pages, words and ink boxes by running poppler's tools and parsing what they
 * print or draw. PrintedPages and PrintedWordSheets first run a printout through a QtPrinter that
 * finds no printer, take the file's path from the recorded message, read the file and then delete
 * it. A tool that cannot run marks the test as failed and yields empty output, which the readers
 * turn into an empty list.
 */
#include "common/testsupport/pdfpages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"

namespace pdfpages {

namespace {

// A poppler tool's output for the PDF file; fails the test when it cannot run.
QByteArray PopplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess reader;
    reader.start(tool, arguments);
    // The wait also returns false when the tool could not be started. qFail records the failure
    // but does not leave the function, so the empty result has to be returned here.
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + QStringLiteral(" could not read the PDF (poppler-utils is installed by "
                                                      "scripts/setup.sh)")),
                     __FILE__, __LINE__);
        return {};
    }
    return reader.readAllStandardOutput();
}

}  // namespace

orbeny::PrintService::Lookup NoPrinterService::defaultPrinter() { return {Status::NoPrinter, {}}; }

// Never asked: there is no printer to send to.
bool NoPrinterService::submit(const orbeny::PrintDestination&, const QByteArray&, const QString&) { return false; }

QStringList SavedPdfFiles(const orbeny::MessageRecorder& messages)
{
    // The message ends with the file's full path on a line of its own.
    QStringList files;
    // Other messages may be recorded as well, so the title picks out the saved printouts. Section
    // -1 is the text after the last line break, and its separators are turned back into the ones
    // Qt uses.
    for (const orbeny::MessageRecorder::Message& m : messages.messages())
        if (m.title == QLatin1String("PRINTOUT SAVED"))
            files << QDir::fromNativeSeparators(m.text.section(QLatin1Char('\n'), -1));
    return files;
}

QList<QStringList> PdfPages(const QString& file)
{
    // pdftotext ends every page with a form feed.
    QStringList sheets = QString::fromUtf8(
        PopplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}))
                             .split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty piece behind it: "a\fb\f" splits into "a",
    // "b" and "". Without this step, every file would seem to have one more blank page. Empty
    // output splits into one empty piece, so the list ends up empty.
    sheets.removeLast();
    QList<QStringList> pages;
    for (const QString& sheet : sheets) {
        QStringList lines;
        for (const QString& line : sheet.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        pages << lines;
    }
    return pages;
}

double Sheet::inkMargin() const
{
    // Ink from 36, 40 to 570, 750 on a sheet of 612 by 792 leaves 36, 40, 42 and 42, so the result
    // is 36. On a blank sheet the ink box is all zeros and the result is 0.
    return qMin(qMin(ink.left(), ink.top()), qMin(size.width() - ink.right(), size.height() - ink.bottom()));
}

QList<Sheet> PdfSheets(const QString& file)
{
    // Four pixels to a point, as a point is 1/72 inch.
    constexpr int kDpi = 288;
    QList<Sheet> sheets;
    // With a page range, pdfinfo prints a numbered size and rotation line for each page, the form
    // the two patterns look for; the high last page covers the whole document.
    const QString info = QString::fromUtf8(
        PopplerOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("100000"), file}));
    static const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression turn(QStringLiteral("^Page\\s+\\d+ rot:\\s+(\\d+)"),
                                         QRegularExpression::MultilineOption);
    QList<int> turns;
    for (const QRegularExpressionMatch& m : turn.globalMatch(info)) turns << m.captured(1).toInt();
    for (const QRegularExpressionMatch& m : size.globalMatch(info)) {
        QSizeF page(m.captured(1).toDouble(), m.captured(2).toDouble());
        // The current sheet is not yet appended, so the list's size is its index. pdfinfo gives
        // the size before rotation: 612 by 792 turned by 90 or 270 becomes 792 by 612, while 0 and
        // 180 leave it. A missing rotation counts as 0.
        if (turns.value(sheets.size()) % 180 == 90) page.transpose();
        sheets << Sheet{page, QRectF()};
    }

    QTemporaryDir pictures;
    PopplerOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), file, pictures.filePath("p")});
    // pdftoppm pads the page numbers to equal length, so sorting by name gives page order, and
    // picture i belongs to sheet i.
    const QStringList pages = QDir(pictures.path()).entryList({QStringLiteral("p-*.pgm")}, QDir::Files, QDir::Name);
    // The loop below indexes sheets by picture, so the two counts must agree.
    if (pages.size() != sheets.size()) {
        QTest::qFail("pdftoppm drew another number of pages than pdfinfo counted", __FILE__, __LINE__);
        return {};
    }
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // One byte a pixel, so that a scan line can be indexed by x.
        const QImage picture = QImage(pictures.filePath(pages[i])).convertToFormat(QImage::Format_Grayscale8);
        // Each edge starts beyond the opposite side, so the first inked pixel sets all four. A
        // right edge still at -1 means that there was no ink.
        int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
        for (int y = 0; y < picture.height(); ++y) {
            const uchar* row = picture.constScanLine(y);
            for (int x = 0; x < picture.width(); ++x) {
                if (row[x] >= 250) continue;  // white, or all but
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
        // The last inked pixel has a width of its own, hence the 1 added: pixels 144 to 287 cover
        // 36 to 72 points. A blank sheet keeps its empty box.
        if (right >= 0)
            sheets[i].ink = QRectF(QPointF(left, top) * 72.0 / kDpi, QPointF(right + 1, bottom + 1) * 72.0 / kDpi);
    }
    return sheets;
}

QList<WordSheet> PdfWordSheets(const QString& file)
{
    const QString html = QString::fromUtf8(
        PopplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<WordSheet> sheets;
    for (const QString& part : html.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch size = page.match(part);
        // The piece after the last closing tag holds no page and is passed over. A page without
        // words still gives a sheet, with no lines.
        if (!size.hasMatch()) continue;
        WordSheet sheet{QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()), {}};
        QList<Word> words;
        for (const QRegularExpressionMatch& m : word.globalMatch(part)) {
            QString text = m.captured(5);
            // The ampersand comes last: a printed "&lt;" is stored as "&amp;lt;", and decoding the
            // ampersand first would turn it into "<".
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words << Word{text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
        }
        // Words of one line share their top, to well under a point.
        const auto higher = [](const Word& a, const Word& b) { return a.box.top() < b.box.top(); };
        const auto furtherLeft = [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); };
        // Lines are built by looking at the newest one alone, so the words must come in order of
        // their tops first.
        std::stable_sort(words.begin(), words.end(), higher);
        for (const Word& w : words) {
            // Each word is measured against the first word of the line, not the one before it, so
            // a line cannot drift downwards: with tops at 100, 100.4 and 100.7 the third word
            // starts a new line.
            if (sheet.lines.isEmpty() || w.box.top() - sheet.lines.last().first().box.top() > 0.5)
                sheet.lines.append(QList<Word>());
            sheet.lines.last() << w;
        }
        for (QList<Word>& line : sheet.lines) std::stable_sort(line.begin(), line.end(), furtherLeft);
        sheets << sheet;
    }
    return sheets;
}

namespace {

// Runs `print` with the real printer writing PDF files; the PDF file it
// wrote, which the caller removes, or empty (the test failed).
QString PrintedFile(const std::function<void()>& print)
{
    orbeny::MessageRecorder messages;  // where the PDF went
    NoPrinterService noPrinter;
    orbeny::QtPrinter pdf(noPrinter);
    {
        // This scope puts the former printer back before the file is looked for. The printer and
        // its service are declared outside it, so they outlive their time in use.
        const orbeny::testsupport::PrinterReplaced toPdf(&pdf);
        print();
    }
    const QStringList saved = SavedPdfFiles(messages);
    if (saved.isEmpty() || !QFile::exists(saved.last())) {
        QTest::qFail("the printout wrote no PDF", __FILE__, __LINE__);
        return {};
    }
    return saved.last();
}

}  // namespace

QList<QStringList> PrintedPages(const std::function<void()>& print)
{
    const QString file = PrintedFile(print);
    if (file.isEmpty()) return {};
    const QList<QStringList> pages = PdfPages(file);
    // The pages are already copied out of the file, so it can go.
    QFile::remove(file);
    return pages;
}

QList<WordSheet> PrintedWordSheets(const std::function<void()>& print)
{
    const QString file = PrintedFile(print);
    if (file.isEmpty()) return {};
    const QList<WordSheet> sheets = PdfWordSheets(file);
    QFile::remove(file);
    return sheets;
}

}  // namespace pdfpages
