#include "common/platform/printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "common/core/numbertext.h"
#include "common/core/printitems.h"
#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/picturepainter.h"
#include "common/platform/printservice.h"
#include "common/platform/systempaper.h"
#include "common/platform/text.h"

namespace orbeny {

Printer::~Printer() = default;

QString Printer::NumberItem(double value)
{
    return QString::fromStdString(NumberText(float(value))) + QLatin1Char(' ');
}

QStringList Printer::ItemLines(const QString& item)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return item.split(lineEnd);
}

namespace {

// Real printers clip what lies closer to the edge than about this.
constexpr double kMinimumMarginPoints = 18.0;  // a quarter inch
// Every character a list line is made of: their ink, from the highest to the
// lowest, is what two lines must not overlap.
const QString kLineCharacters = [] {
    QString all;
    for (char16_t c = 0x21; c < 0x7f; ++c) all += QChar(c);
    return all;
}();

// A part of a file name: characters that file systems or the print service
// take amiss become blanks; runs of blanks become one.
QString NamePart(const QString& text, qsizetype maxLength)
{
    static const QRegularExpression unsafe(QStringLiteral("[\\x00-\\x1f\\x7f/\\\\:*?\"<>|]"));
    QString part = text;
    part.replace(unsafe, QStringLiteral(" "));
    return part.simplified().left(maxLength).trimmed();
}

}  // namespace

QPageLayout PrintedPageLayout(const QSizeF& paperPoints, const QMarginsF& printerMargins, PageOrientation orientation)
{
    const double across = qMax(kMinimumMarginPoints, qMax(printerMargins.left(), printerMargins.right()));
    const double down = qMax(kMinimumMarginPoints, qMax(printerMargins.top(), printerMargins.bottom()));
    const bool landscape = orientation == PageOrientation::Landscape;
    const double h = landscape ? down : across;
    const double v = landscape ? across : down;
    return QPageLayout(QPageSize(paperPoints, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(h, v, h, v),
                       QPageLayout::Point);
}

// ---------------------------------------------------------------------------
// QtPrinter

struct QtPrinter::Impl {
    explicit Impl(PrintService& printService) : service(printService) {}

    PrintService& service;

    QString fontName = QStringLiteral("COURIER NEW");
    double fontSize = 12;
    PageOrientation orientation = PageOrientation::Portrait;
    PrinterScale scale = PrinterScale::Twips;
    QString docKind;
    QString docSubject;
    int pageLines = 0;

    // Where the current (or next) document goes, asked once per document.
    enum class Destination { NotAsked, Printer, Pdf, Unavailable };
    Destination destination = Destination::NotAsked;
    // The default printer, on whose paper the page is laid out; for a PDF
    // file, the system's paper.
    PrintDestination printer;

    QByteArray pdf;  // the document as rendered
    QBuffer buffer{&pdf};
    std::unique_ptr<QPdfWriter> writer;  // the device of the current (or next) document
    QPainter painter;

    bool inDoc = false;
    bool failed = false;
    PrintFailure failure;  // why, when failed
    // Why the prints folder could not be made; the PDF file's name is known
    // when the document ends.
    std::optional<FileResult> printsFolderError;
    bool docEnded = false;  // the next call starts a new printout and clears `failed`

    // Print position in device pixels from the printable area's top-left corner.
    double x = 0;
    double y = 0;
    int column = 1;
    bool inked = false;     // something is drawn on the current sheet
    bool pageFull = false;  // the lines went past the bottom: what is drawn next begins a new sheet

    // The font as it is drawn: its size and line spacing fitted to pageLines.
    struct Fit {
        double pointSize;
        double lineSpacing;
        double baseline;  // from the top of a line
        double charWidth;
    };
    std::optional<Fit> fit;  // worked out when first needed after a change

    void beginCall()
    {
        if (docEnded) {
            docEnded = false;
            failed = false;
            failure = {};
            printsFolderError.reset();
        }
    }
    bool fail()
    {
        failed = true;
        return false;
    }

    QFont fontOfSize(double pointSize) const
    {
        QFont f = ProgramFont(fontName, pointSize);
        f.setFixedPitch(true);
        return f;
    }
    QFont font() { return fontOfSize(fitted().pointSize); }

    void askDestination()
    {
        if (destination != Destination::NotAsked) return;
        // A PDF file has the system's paper, all of which can carry print.
        printer = PrintDestination{QString(), SystemPaper(), QMarginsF()};
        const PrintService::Lookup lookup = service.defaultPrinter();
        switch (lookup.status) {
        case PrintService::Status::Ok:
            destination = Destination::Printer;
            printer = lookup.destination;
            break;
        case PrintService::Status::NoPrinter: destination = Destination::Pdf; break;
        case PrintService::Status::Failed: destination = Destination::Unavailable; break;
        }
    }

    QPageLayout pageLayout()
    {
        askDestination();
        return PrintedPageLayout(printer.paperPoints, printer.marginsPoints, orientation);
    }

    // The device for the page size and metrics, made when first needed.
    QPdfWriter& device()
    {
        if (!writer) {
            writer = std::make_unique<QPdfWriter>(&buffer);
            writer->setResolution(int(kPrintDpi));
            writer->setCreator(QCoreApplication::applicationName());
            writer->setPageLayout(pageLayout());
        }
        return *writer;
    }

    double dpi() { return device().resolution(); }
    QRectF pageArea() { return device().pageLayout().paintRectPixels(device().resolution()); }

    double toUnits(double pixels) { return scale == PrinterScale::Pixels ? pixels : pixels * kTwipsPerInch / dpi(); }
    double fromUnits(double units) { return scale == PrinterScale::Pixels ? units : units * dpi() / kTwipsPerInch; }

    const Fit& fitted()
    {
        if (!fit) fit = fitToPage();
        return *fit;
    }
    double charWidth() { return fitted().charWidth; }
    double lineHeight() { return fitted().lineSpacing; }

    // How many characters of this width fit from x to the right edge.
    qsizetype cellsFitting(double x, double charWidth)
    {
        return qsizetype(std::floor((pageArea().width() - x) / charWidth + 1e-6));
    }
    bool listFits(double charWidth) { return cellsFitting(0, charWidth) >= kListColumns; }

    // The font's own size when a list's columns fit across the page, else the
    // size in which they do (a 12-point list on A4). The font's own
    // spacing when pageLines lines fit so; else the lines share the height
    // evenly, in a smaller size of the font when even the ink of the letters
    // would overlap, and each line's ink ends at its bottom so that the last
    // one stays on the page.
    Fit fitToPage()
    {
        double size = fontSize;
        QFontMetricsF m(fontOfSize(size), &device());
        // Hinting keeps the advance from shrinking exactly with the size: a
        // few rounds settle it.
        for (int round = 0; round < 4 && !listFits(m.horizontalAdvance(QLatin1Char('0'))); ++round) {
            size *= pageArea().width() / (m.horizontalAdvance(QLatin1Char('0')) * kListColumns) *
                    (round == 0 ? 1.0 : 0.995);
            m = QFontMetricsF(fontOfSize(size), &device());
        }
        Fit f{size, qMax(m.lineSpacing(), 1.0), m.ascent(), qMax(m.horizontalAdvance(QLatin1Char('0')), 1.0)};
        const double height = pageArea().height();
        if (pageLines <= 0 || f.lineSpacing * pageLines <= height + 0.5) return f;
        f.lineSpacing = height / pageLines;
        QRectF ink = m.tightBoundingRect(kLineCharacters);
        // Hinting keeps the ink from shrinking exactly with the size: a few
        // rounds settle it.
        for (int round = 0; round < 4 && ink.height() > f.lineSpacing; ++round) {
            size *= f.lineSpacing / ink.height() * (round == 0 ? 1.0 : 0.99);
            m = QFontMetricsF(fontOfSize(size), &device());
            ink = m.tightBoundingRect(kLineCharacters);
        }
        f.pointSize = size;
        f.baseline = qMin(m.ascent(), f.lineSpacing - ink.bottom());
        f.charWidth = qMax(m.horizontalAdvance(QLatin1Char('0')), 1.0);
        return f;
    }

    // "vlwin325 cutlist K1 2026-12-17 06-58-36": what the printout is and when it was made.
    QString documentTitle() const
    {
        QStringList parts;
        for (const QString& part : {NamePart(QCoreApplication::applicationName(), 40), NamePart(docKind, 40),
                                    NamePart(docSubject, 60)})
            if (!part.isEmpty()) parts << part;
        parts << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
        return parts.join(QLatin1Char(' '));
    }

    static std::filesystem::path pdfPath(const QString& title)
    {
        const std::filesystem::path folder = ProgramFolder::Prints();
        const auto named = [&](const QString& name) { return folder / QFile::encodeName(name).toStdString(); };
        std::filesystem::path path = named(title + QStringLiteral(".pdf"));
        std::error_code ec;
        for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ec)); ++n)
            path = named(title + QStringLiteral(" (%1).pdf").arg(n));
        return path;
    }

    // Starts a document when none is open.
    bool ensureDoc()
    {
        if (inDoc) return true;
        askDestination();
        if (destination == Destination::Unavailable) return false;
        if (destination == Destination::Pdf) {
            const FileResult folder = ProgramFolder::EnsureExists(ProgramFolder::Prints());
            if (!folder.ok) {
                printsFolderError = folder;
                return false;
            }
        }
        // The device of the metrics so far becomes the document's, on the page as it is now.
        device().setPageLayout(pageLayout());
        fit.reset();
        pdf.clear();
        buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (!painter.begin(writer.get())) {
            buffer.close();
            return false;
        }
        painter.setFont(font());
        painter.setPen(Qt::black);
        inDoc = true;
        x = 0;
        y = 0;
        column = 1;
        inked = false;
        pageFull = false;
        return true;
    }

    // The rendered document to the printer, or into its PDF file.
    bool deliver()
    {
        const QString title = documentTitle();
        if (destination == Destination::Printer) return service.submit(printer, pdf, title);
        const std::filesystem::path path = pdfPath(title);
        const FileResult written = WriteFileWhole(path, std::string_view(pdf.constData(), size_t(pdf.size())));
        if (!written.ok) {
            failure = {path, written};
            return false;
        }
        tellWhereThePdfWent(path);
        return true;
    }

    static void tellWhereThePdfWent(const std::filesystem::path& path)
    {
        ShowMessage(nullptr,
                    QStringLiteral("NO PRINTER IS SET UP ON THIS COMPUTER.\n\nTHE PRINTOUT IS SAVED AS THE PDF FILE:\n%1")
                        .arg(ShownPath(path)),
                    QStringLiteral("PRINTOUT SAVED"));
    }

    // After a document: the next one asks for the printer again and has a name of its own.
    void forgetDocument()
    {
        writer.reset();
        fit.reset();
        destination = Destination::NotAsked;
        docKind.clear();
        docSubject.clear();
        pageLines = 0;
        x = y = 0;
        column = 1;
        docEnded = true;
    }

    // The printout's page end: the sheet ends, unless nothing is on it yet.
    bool pageBreak()
    {
        x = 0;
        y = 0;
        column = 1;
        pageFull = false;
        if (!inked) return true;
        inked = false;
        return device().newPage();
    }

    // A line that does not fit below the last one goes to the top of the next
    // sheet, which begins only when something is drawn there: a page that the
    // printout ends itself as it fills is not followed by a blank sheet.
    bool lineBreak()
    {
        x = 0;
        column = 1;
        y += lineHeight();
        if (y + lineHeight() > pageArea().height() + 0.5) {
            pageFull = true;
            y = 0;
        }
        return true;
    }

    // Before anything is drawn: the sheet that a full page owes.
    bool beginDrawing()
    {
        bool ok = true;
        if (pageFull && inked) ok = device().newPage();
        pageFull = false;
        inked = true;
        return ok;
    }

    // Draws one line segment at the print position; what passes the right edge
    // continues on the next line rather than being lost.
    bool drawSegment(QString text)
    {
        bool ok = true;
        const double cw = charWidth();
        while (!text.isEmpty()) {
            qsizetype fits = cellsFitting(x, cw);
            if (fits <= 0) {
                if (column == 1) fits = 1;  // a page narrower than one character
                else {
                    ok = lineBreak() && ok;
                    continue;
                }
            }
            const QString part = text.left(fits);
            ok = beginDrawing() && ok;
            painter.setFont(font());
            painter.drawText(QPointF(x, y + fitted().baseline), part);
            x += cw * double(part.size());
            column += int(part.size());
            text.remove(0, part.size());
            if (!text.isEmpty()) ok = lineBreak() && ok;
        }
        return ok;
    }
};

QtPrinter::QtPrinter() : QtPrinter(SystemPrintService()) {}

QtPrinter::QtPrinter(PrintService& service) : d(std::make_unique<Impl>(service)) {}

QtPrinter::~QtPrinter()
{
    if (d->inDoc) d->painter.end();
}

bool QtPrinter::setFont(const QString& name, double pointSize)
{
    d->beginCall();
    if (name.trimmed().isEmpty() || !(pointSize > 0) || pointSize > 1000) return d->fail();
    d->fontName = name;
    d->fontSize = pointSize;
    d->fit.reset();
    if (d->inDoc) d->painter.setFont(d->font());
    return true;
}

void QtPrinter::setDocumentName(const QString& kind, const QString& subject)
{
    d->beginCall();
    d->docKind = kind;
    d->docSubject = subject;
}

bool QtPrinter::setOrientation(PageOrientation orientation)
{
    d->beginCall();
    d->orientation = orientation;
    // Within a document the change takes effect from the next page on.
    if (d->writer) d->writer->setPageLayout(d->pageLayout());
    d->fit.reset();
    return true;
}

bool QtPrinter::setScale(PrinterScale scale)
{
    d->beginCall();
    d->scale = scale;
    return true;
}

bool QtPrinter::setPageLines(int lines)
{
    d->beginCall();
    if (lines < 0) return d->fail();
    d->pageLines = lines;
    d->fit.reset();
    return true;
}

bool QtPrinter::printText(const QString& item)
{
    d->beginCall();
    if (!d->ensureDoc()) return d->fail();
    const QStringList lines = ItemLines(item);
    bool ok = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) ok = d->lineBreak() && ok;
        // Tab characters (in a user's help file) advance to the next multiple of
        // 8 columns; other control characters print as blanks rather than boxes.
        QString segment;
        int column = d->column;
        for (const QChar c : lines[i]) {
            if (c == QLatin1Char('\t')) {
                do {
                    segment += QLatin1Char(' ');
                    ++column;
                } while ((column - 1) % 8 != 0);
            } else {
                segment += c.category() == QChar::Other_Control ? QChar(QLatin1Char(' ')) : c;
                ++column;
            }
        }
        ok = d->drawSegment(segment) && ok;
    }
    return ok ? true : d->fail();
}

bool QtPrinter::tab(int column)
{
    d->beginCall();
    if (!d->ensureDoc()) return d->fail();
    column = qMax(1, column);
    bool ok = true;
    if (d->column > column) ok = d->lineBreak();
    const double cw = d->charWidth();
    // A column past the right edge starts the next line.
    if ((column - 1) * cw >= d->pageArea().width()) {
        if (d->column > 1) ok = d->lineBreak() && ok;
        return ok ? true : d->fail();
    }
    d->column = column;
    d->x = (column - 1) * cw;
    return ok ? true : d->fail();
}

bool QtPrinter::endLine()
{
    d->beginCall();
    if (!d->ensureDoc()) return d->fail();
    return d->lineBreak() ? true : d->fail();
}

bool QtPrinter::newPage()
{
    d->beginCall();
    if (!d->ensureDoc()) return d->fail();
    return d->pageBreak() ? true : d->fail();
}

bool QtPrinter::endDoc()
{
    d->beginCall();
    if (!d->inDoc) {  // nothing printed: nothing to send
        if (d->printsFolderError) d->failure = {Impl::pdfPath(d->documentTitle()), *d->printsFolderError};
        const bool ok = !d->failed;
        d->forgetDocument();
        return ok;
    }
    bool ok = d->painter.end();
    d->buffer.close();
    d->inDoc = false;
    ok = ok && !d->pdf.isEmpty() && d->deliver();
    if (!ok) d->failed = true;
    d->forgetDocument();
    return ok;
}

bool QtPrinter::drawLine(double x1, double y1, double x2, double y2)
{
    d->beginCall();
    if (!d->ensureDoc()) return d->fail();
    const bool ok = d->beginDrawing();
    d->painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(qMax(1.0, d->dpi() / 150.0));  // about a screen pixel's width on paper
    d->painter.setPen(pen);
    d->painter.drawLine(QPointF(d->fromUnits(x1), d->fromUnits(y1)), QPointF(d->fromUnits(x2), d->fromUnits(y2)));
    d->painter.restore();
    // The print position follows the end of the line, as drawing surfaces do.
    d->x = d->fromUnits(x2);
    d->y = d->fromUnits(y2);
    d->column = int(std::floor(d->x / d->charWidth())) + 1;
    return ok ? true : d->fail();
}

bool QtPrinter::drawPicture(const Picture& picture)
{
    d->beginCall();
    if (!d->ensureDoc()) return d->fail();
    const bool ok = d->beginDrawing();
    d->painter.save();
    const double pixelsPerPoint = d->dpi() / kPointsPerInch;
    d->painter.scale(pixelsPerPoint, pixelsPerPoint);
    PaintPicture(d->painter, picture);
    d->painter.restore();
    // The picture has the sheet to itself.
    d->x = d->y = 0;
    d->column = 1;
    d->pageFull = true;
    return ok ? true : d->fail();
}

double QtPrinter::scaleWidth() const { return d->toUnits(d->pageArea().width()); }
double QtPrinter::scaleHeight() const { return d->toUnits(d->pageArea().height()); }
bool QtPrinter::failed() const { return d->failed; }
PrintFailure QtPrinter::failure() const { return d->failure; }

// ---------------------------------------------------------------------------

void ShowPrintFailure(QWidget* parent, const Printer& printer)
{
    const PrintFailure failure = printer.failure();
    if (failure.pdfFile.empty())
        ShowPrinterError(parent);
    else
        ShowMessage(parent, PdfNotWrittenText(failure.pdfFile, failure.written));
}

namespace {
Printer* g_replacement = nullptr;
}

Printer& ThePrinter()
{
    if (g_replacement) return *g_replacement;
    // Kept to the end of the process: a printer torn down after the application is gone is not safe.
    static QtPrinter* printer = new QtPrinter;
    return *printer;
}

Printer* ReplacePrinter(Printer* printer) { return std::exchange(g_replacement, printer); }

}  // namespace orbeny
