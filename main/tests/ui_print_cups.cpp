// vlwin325 printing through a real print service: the cut list (portrait) and
// the elevation (landscape) arrive as PDFs from the PDF queue that
// scripts/setup.sh sets up, and a queue that refuses jobs gives the printer
// error once per printout. Skipped, with the reason, where that print service
// is not running.
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <optional>

#include "programdriver.h"
#include "common/ui/messages.h"
#include "common/ui/printservice.h"

using namespace programdriver;
using orbeny::CupsPrintService;
using orbeny::PrintService;

namespace {

// As scripts/setup.sh creates them.
const char* const kPdfQueue = "ORBENY_PDF";
const char* const kRefusingQueue = "ORBENY_REFUSE";
const char* const kPdfFolder = "/var/spool/orbeny-pdf";

// The page of the PDF's first page as it faces the reader: its MediaBox,
// turned by its /Rotate.
struct PdfPage {
    double width = 0;
    double height = 0;
    int rotate = 0;
    bool landscape() const { return (rotate % 180 == 0) ? width > height : height > width; }
};

std::optional<PdfPage> FirstPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    static const QRegularExpression rotate(QStringLiteral("/Rotate\\s+(-?\\d+)"));
    const QRegularExpressionMatch b = box.match(text);
    if (!b.hasMatch()) return std::nullopt;
    PdfPage page;
    page.width = b.captured(3).toDouble() - b.captured(1).toDouble();
    page.height = b.captured(4).toDouble() - b.captured(2).toDouble();
    const QRegularExpressionMatch r = rotate.match(text);
    if (r.hasMatch()) page.rotate = ((r.captured(1).toInt() % 360) + 360) % 360;
    return page;
}

// The PDF the queue wrote for the job titled "vlwin325 <kind> <id> <date time>"
// (blanks become underscores), once it is complete.
QString ArrivedPdf(const QString& kind, const QString& id)
{
    const QDir folder(QString::fromLatin1(kPdfFolder));
    const QStringList found =
        folder.entryList({QStringLiteral("vlwin325_%1_%2_*.pdf").arg(kind, id)}, QDir::Files, QDir::Time);
    if (found.isEmpty()) return {};
    const QString path = folder.filePath(found.first());
    return FirstPage(path) ? path : QString();
}

}  // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qunsetenv("LPDEST");  // it would outrank PRINTER as the default printer
        qputenv("PRINTER", kPdfQueue);
        const PrintService::Lookup lookup = CupsPrintService().defaultPrinter();
        if (lookup.status != PrintService::Status::Ok || lookup.destination.name != QLatin1String(kPdfQueue))
            QSKIP("No print service with the queue ORBENY_PDF runs here: scripts/setup.sh installs CUPS and "
                  "cups-pdf, starts the service and creates the queues (as root or through sudo).");
        if (!QDir(QString::fromLatin1(kPdfFolder)).exists())
            QSKIP("The PDF queue's folder /var/spool/orbeny-pdf is missing: run scripts/setup.sh.");
        orbeny::SetDateForTesting(QDate(2026, 12, 17));
    }
    void cleanup() { program_.stop(); }

    void cutListAndElevationArriveInTheirOrientations()
    {
        qputenv("PRINTER", kPdfQueue);
        // An ID of this run only, so no PDF of an earlier run counts.
        const QString id = QStringLiteral("T%1").arg(QDateTime::currentMSecsSinceEpoch() % 1000000000);
        QVERIFY(program_.start());
        orbeny::MessageRecorder messages;
        QWidget* cutList = program_.cutListOfStandardBase(id);
        QVERIFY(cutList);
        Click(cutList, "PRINT");
        QWidget* base = WaitShown("BASESCRN");
        QVERIFY(base);
        Click(base, "VIEWELEV");
        QWidget* elevation = WaitShown("BASEELVN");
        QVERIFY(elevation);
        Click(elevation, "PRINTELV");
        QCOMPARE(messages.texts(), QStringList());  // no printer error, no PDF of our own

        QTRY_VERIFY_WITH_TIMEOUT(!ArrivedPdf("cutlist", id).isEmpty(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!ArrivedPdf("elevation", id).isEmpty(), 60000);
        const PdfPage list = *FirstPage(ArrivedPdf("cutlist", id));
        const PdfPage drawing = *FirstPage(ArrivedPdf("elevation", id));
        QVERIFY2(!list.landscape(), qPrintable(QStringLiteral("%1 x %2 turned %3").arg(list.width).arg(list.height).arg(list.rotate)));
        QVERIFY2(drawing.landscape(), qPrintable(QStringLiteral("%1 x %2 turned %3").arg(drawing.width).arg(drawing.height).arg(drawing.rotate)));
    }

    void refusingQueueGivesThePrinterErrorOncePerPrintout()
    {
        qputenv("PRINTER", kRefusingQueue);
        QVERIFY(program_.start());
        QWidget* cutList = program_.cutListOfStandardBase(QStringLiteral("R1"));
        QVERIFY(cutList);
        orbeny::MessageRecorder messages;
        Click(cutList, "PRINT");
        QCOMPARE(messages.texts(), QStringList({QString::fromLatin1(orbeny::kPrinterErrorText)}));
        QCOMPARE(messages.messages()[0].title, QString::fromLatin1(orbeny::kPrinterErrorTitle));

        QWidget* base = WaitShown("BASESCRN");
        QVERIFY(base);
        Click(base, "VIEWELEV");
        QWidget* elevation = WaitShown("BASEELVN");
        QVERIFY(elevation);
        messages.clear();
        Click(elevation, "PRINTELV");
        QCOMPARE(messages.texts(), QStringList({QString::fromLatin1(orbeny::kPrinterErrorText)}));
    }

private:
    Vlwin325 program_;
};

QTEST_MAIN(PrintCupsTest)
#include "ui_print_cups.moc"
