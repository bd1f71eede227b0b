// Printing through a real print service: vlwin325's cut list (portrait) and
// elevation (landscape), a Tallycut master list and a vevora parts list (one
// portrait page each) arrive as PDFs from the PDF queue that scripts/setup.sh
// sets up, and a queue that refuses jobs gives the printer error once per
// printout. Every kind of printout comes out on the paper of a queue whose
// default is A4, or Letter, with all its print a quarter inch inside the
// sheet, and inside the margins of a queue that cannot print closer. Skipped, with the reason, where that print service is not running.
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <optional>

#include "programdriver.h"
#include "common/core/cabinetrecord.h"
#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/uitest.h"
#include "common/platform/application.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/messagerecorder.h"
#include "common/platform/printer.h"
#include "common/platform/printservice.h"
#include "common/widgets/helpviewer.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevorarecords.h"
#include "paneldoors/vevoraprogram.h"
#include "reporter/tallycutprogram.h"
#include "common/testsupport/core/savedcabinets.h"

using namespace programdriver;
using orbeny::CupsPrintService;
using orbeny::PrintService;

namespace {

// As scripts/setup.sh creates them.
const char* const kPdfQueue = "ORBENY_PDF";
const char* const kRefusingQueue = "ORBENY_REFUSE";
const char* const kA4Queue = "ORBENY_PDF_A4";
const char* const kLetterQueue = "ORBENY_PDF_LETTER";
const char* const kMarginsQueue = "ORBENY_PDF_MARGINS";  // A4, printable from 1/2 in, 3/4 in at the bottom
const QSizeF kA4(595, 842);  // points
const QSizeF kLetter(612, 792);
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

// The PDF the queue wrote for the job titled "<program> <kind> <subject> <date
// time>" (blanks become underscores), once it is complete. The subject is of
// this run only, so no PDF of an earlier run, or of another run at the same
// time, counts.
QString ArrivedPdf(const QString& program, const QString& kind, const QString& subject)
{
    const QDir folder(QString::fromLatin1(kPdfFolder));
    QString title = QStringLiteral("%1 %2 %3 *.pdf").arg(program, kind, subject);
    title.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QStringList found = folder.entryList({title}, QDir::Files, QDir::Time);
    if (found.isEmpty()) return {};
    const QString path = folder.filePath(found.first());
    QFile file(path);
    const bool whole = file.open(QIODevice::ReadOnly) && file.size() > 8 && file.seek(file.size() - 8) &&
                       file.read(8).contains("%%EOF");
    return whole && FirstPage(path) ? path : QString();
}
QString ArrivedPdf(const QString& kind, const QString& id) { return ArrivedPdf(QStringLiteral("vlwin325"), kind, id); }

// Numbers in points as a failure message shows them.
QString Points(std::initializer_list<double> values)
{
    QStringList texts;
    for (const double value : values) texts << QString::number(value);
    return texts.join(QLatin1Char(' '));
}

// The same to the point.
bool SameSize(const QSizeF& a, const QSizeF& b)
{
    return qAbs(a.width() - b.width()) < 1 && qAbs(a.height() - b.height()) < 1;
}

// Every sheet of the PDF is of `paper`, portrait or turned, with all its
// print at least a quarter inch inside the sheet, and inside the printer's
// margins (points, on the paper upright). The page keeps the larger margin
// of the two sides of each axis on both.
void CheckSheets(const QString& pdf, const QSizeF& paper, const QMarginsF& margins)
{
    const double across = qMax(18.0, qMax(margins.left(), margins.right()));
    const double down = qMax(18.0, qMax(margins.top(), margins.bottom()));
    const QList<pdfpages::Sheet> sheets = pdfpages::PdfSheets(pdf);
    QVERIFY2(!sheets.isEmpty(), qPrintable(pdf));
    for (const pdfpages::Sheet& sheet : sheets) {
        const bool turned = sheet.size.width() > sheet.size.height();
        const QSizeF upright = turned ? sheet.size.transposed() : sheet.size;
        const QRectF& ink = sheet.ink;
        const QString seen = QStringLiteral("%1: sheet %2, ink left top right bottom %3")
                                 .arg(pdf, Points({sheet.size.width(), sheet.size.height()}),
                                      Points({ink.left(), ink.top(), ink.right(), ink.bottom()}));
        QVERIFY2(SameSize(upright, paper), qPrintable(seen));
        QVERIFY2(!ink.isEmpty(), qPrintable(seen));
        // To the quarter point the ink is found to.
        const double sides = (turned ? down : across) - 0.25;
        const double ends = (turned ? across : down) - 0.25;
        QVERIFY2(ink.left() >= sides && sheet.size.width() - ink.right() >= sides, qPrintable(seen));
        QVERIFY2(ink.top() >= ends && sheet.size.height() - ink.bottom() >= ends, qPrintable(seen));
    }
}

// A name no other run uses.
QString RunName(const char* letter)
{
    return QStringLiteral("%1%2").arg(QLatin1String(letter)).arg(QDateTime::currentMSecsSinceEpoch() % 1000000000);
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
    }
    void cleanup()
    {
        program_.stop();
        tallycut_.reset();
        vevora_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cutListAndElevationArriveInTheirOrientations()
    {
        qputenv("PRINTER", kPdfQueue);
        const QString id = RunName("T");
        orbeny::MessageRecorder messages;
        QVERIFY(printCutListAndElevation(id));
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

    // One list of each accessory arrives from the PDF queue; the refusing
    // queue then gives the printer error once.
    void accessoryListsArriveAndARefusedOneIsReportedOnce_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("kind");  // of the printout, as its title names it
        QTest::newRow("tallycut master list") << "tallycut" << "cutlist";
        QTest::newRow("vevora parts list") << "vevora" << "door cutlist";
    }

    void accessoryListsArriveAndARefusedOneIsReportedOnce()
    {
        QFETCH(QString, program);
        QFETCH(QString, kind);
        const QString job = RunName("J");
        QWidget* window = program == QLatin1String("tallycut") ? tallycutMasterList(job) : vevoraPartsList(job);
        QVERIFY(window);

        qputenv("PRINTER", kPdfQueue);
        orbeny::MessageRecorder messages;
        uitest::Click(window, "PRINT");
        QCOMPARE(messages.texts(), QStringList());  // no printer error, no PDF of our own
        QTRY_VERIFY_WITH_TIMEOUT(!ArrivedPdf(program, kind, job).isEmpty(), 60000);
        // The queue's conversion keeps the letters' shapes but not which
        // letters they are, so the text is not read back here: each
        // program's own test reads its printout's text from the PDF of a
        // computer without a printer.
        const QString pdf = ArrivedPdf(program, kind, job);
        QCOMPARE(pdfpages::PdfPages(pdf).size(), 1);
        const PdfPage page = *FirstPage(pdf);
        QVERIFY2(!page.landscape(),
                 qPrintable(QStringLiteral("%1 x %2 turned %3").arg(page.width).arg(page.height).arg(page.rotate)));

        qputenv("PRINTER", kRefusingQueue);
        uitest::Click(window, "PRINT");
        QCOMPARE(messages.texts(), QStringList({QString::fromLatin1(orbeny::kPrinterErrorText)}));
        QCOMPARE(messages.messages()[0].title, QString::fromLatin1(orbeny::kPrinterErrorTitle));
        QVERIFY(uitest::Shown("CUTLIST"));
    }

    // Each kind of printout on each queue's default paper. The PDF the queue
    // makes shows what a printer would print: a page of another size would
    // be fitted onto the paper, its print moved and cut at the edges.
    void printoutsAreOnTheQueuesPaper_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QMarginsF>("margins");  // points: left, top, right, bottom
        QTest::addColumn<QString>("printout");
        const QMarginsF none;
        QTest::newRow("A4: vlwin325 cut list and elevation") << kA4Queue << kA4 << none << "vlwin325";
        QTest::newRow("A4: Tallycut master list") << kA4Queue << kA4 << none << "tallycut";
        QTest::newRow("A4: vevora parts list") << kA4Queue << kA4 << none << "vevora";
        QTest::newRow("A4: help text") << kA4Queue << kA4 << none << "help";
        QTest::newRow("Letter: vlwin325 cut list and elevation") << kLetterQueue << kLetter << none << "vlwin325";
        QTest::newRow("A4 with margins: vlwin325 cut list and elevation")
            << kMarginsQueue << kA4 << QMarginsF(36, 36, 36, 54) << "vlwin325";
        QTest::newRow("A4 with margins: help text") << kMarginsQueue << kA4 << QMarginsF(36, 36, 36, 54) << "help";
    }

    void printoutsAreOnTheQueuesPaper()
    {
        QFETCH(QString, queue);
        QFETCH(QSizeF, paper);
        QFETCH(QMarginsF, margins);
        QFETCH(QString, printout);
        qputenv("PRINTER", queue.toLatin1());
        const PrintService::Lookup lookup = CupsPrintService().defaultPrinter();
        if (lookup.status != PrintService::Status::Ok || lookup.destination.name != queue)
            QSKIP("The queues ORBENY_PDF_A4, ORBENY_PDF_LETTER and ORBENY_PDF_MARGINS are missing: run "
                  "scripts/setup.sh.");
        // As the queue answers, to the point.
        const QSizeF asked = lookup.destination.paperPoints;
        const QMarginsF unprintable = lookup.destination.marginsPoints;
        const QString answer = QStringLiteral("paper %1, margins left top right bottom %2")
                                   .arg(Points({asked.width(), asked.height()}),
                                        Points({unprintable.left(), unprintable.top(), unprintable.right(),
                                                unprintable.bottom()}));
        QVERIFY2(SameSize(asked, paper), qPrintable(answer));
        for (const double difference :
             {unprintable.left() - margins.left(), unprintable.top() - margins.top(),
              unprintable.right() - margins.right(), unprintable.bottom() - margins.bottom()})
            QVERIFY2(qAbs(difference) < 1, qPrintable(answer));

        const QString name = RunName("P");
        orbeny::MessageRecorder messages;
        QList<std::pair<QString, QString>> arrivals;  // program, kind
        if (printout == QLatin1String("vlwin325")) {
            QVERIFY(printCutListAndElevation(name));
            arrivals = {{printout, "cutlist"}, {printout, "elevation"}};
        } else if (printout == QLatin1String("tallycut")) {
            QWidget* window = tallycutMasterList(name);
            QVERIFY(window);
            uitest::Click(window, "PRINT");
            arrivals = {{printout, "cutlist"}};
        } else if (printout == QLatin1String("vevora")) {
            QWidget* window = vevoraPartsList(name);
            QVERIFY(window);
            uitest::Click(window, "PRINT");
            arrivals = {{printout, "door cutlist"}};
        } else {
            // The manual, two pages long, under a name of this run.
            startAccessory("vlwin325");
            const QByteArray manual = orbeny::ShippedHelpText(QStringLiteral("MANUAL.TXT"));
            QVERIFY(!manual.isEmpty());
            QVERIFY(orbeny::WriteFileWhole(orbeny::ProgramFolder::Vlwin() / (name + ".TXT").toStdString(),
                                           manual.toStdString())
                        .ok);
            orbeny::HelpViewerSettings settings;
            settings.helpFileName = name + ".TXT";
            orbeny::HelpTextViewer viewer(settings);
            viewer.show();
            uitest::Click(&viewer, "Command1");
            arrivals = {{"vlwin325", "help"}};
        }
        QCOMPARE(messages.texts(), QStringList());  // no printer error, no PDF of our own

        for (const auto& [program, kind] : arrivals) {
            QTRY_VERIFY_WITH_TIMEOUT(!ArrivedPdf(program, kind, name).isEmpty(), 60000);
            CheckSheets(ArrivedPdf(program, kind, name), paper, margins);
        }
    }

private:
    // vlwin325 as main() starts it: the cut list of standard base cabinet
    // `id` printed, its elevation viewed and printed. False when a window
    // did not come.
    bool printCutListAndElevation(const QString& id)
    {
        if (!program_.start()) return false;
        QWidget* cutList = program_.cutListOfStandardBase(id);
        if (!cutList) return false;
        Click(cutList, "PRINT");
        QWidget* base = WaitShown("BASESCRN");
        if (!base) return false;
        Click(base, "VIEWELEV");
        QWidget* elevation = WaitShown("BASEELVN");
        if (!elevation) return false;
        Click(elevation, "PRINTELV");
        return true;
    }

    // Each program is a process of its own, whose printer starts with
    // portrait pages; in this one vlwin325's elevation turned it.
    static void startAccessory(const char* program)
    {
        orbeny::InitApplication(*qApp, QString::fromLatin1(program));
        orbeny::ThePrinter().setOrientation(orbeny::PageOrientation::Portrait);
    }

    // On the accessory's selection window: the job name typed, the job
    // folder's `file` listed, the list chosen (`choice`, where the program
    // has a choice of lists) and the list made: the list window, or nullptr.
    static QWidget* ListJob(const char* selectionName, const QString& job, const QString& file,
                            const char* choice = nullptr)
    {
        QWidget* selection = uitest::Shown(selectionName);
        if (!selection || !QTest::qWaitForWindowExposed(selection)) return nullptr;
        uitest::TypeInto(selection, "NEWJOBNAME", job);
        uitest::ClickItem(selection, "File1", file);
        uitest::Click(selection, "ADDALL");
        if (choice) uitest::Click(selection, choice);
        uitest::Click(selection, "PROCESS");
        return uitest::Shown("CUTLIST");
    }

    // Tallycut as its main() starts it, over a job folder with one saved base
    // cabinet: the master list of its doors and drawer fronts for job `job`.
    QWidget* tallycutMasterList(const QString& job)
    {
        startAccessory("tallycut");
        const std::filesystem::path folder = uitest::FreshJobFolder();
        savedcabinets::WriteCabinet(folder / "B1.cbd", savedcabinets::BaseCabinet("S", 36, 2));
        tallycut_ = std::make_unique<tallycut::TallycutProgram>();
        tallycut_->start();
        return ListJob("REPSELECT", job, QStringLiteral("B1.cbd"), "Command2");  // doors and drawer fronts
    }

    // vevora as its main() starts it, with the shop's door standards, over a
    // job folder with one saved base cabinet: the parts list per cabinet for job `job`.
    QWidget* vevoraPartsList(const QString& job)
    {
        startAccessory("vevora");
        const std::filesystem::path folder = uitest::FreshJobFolder();
        if (!vevora::WritePanelDoorStandards(vevora::PanelDoorStandardsPath(), vevoratest::WorkedStandards()).ok ||
            !orbeny::WriteCabinetRecord(folder / "B1.CBD", vevoratest::BaseCabinet("B1", "S", 2, 15, 30, 5, 6)).ok)
            return nullptr;
        vevora_ = std::make_unique<vevora::VevoraProgram>();
        vevora_->start();
        return ListJob("PDSELECT", job, QStringLiteral("B1.CBD"));
    }

    orbeny::testsupport::TodayFixed today_{QDate(2026, 12, 17)};
    Vlwin325 program_;
    std::unique_ptr<tallycut::TallycutProgram> tallycut_;
    std::unique_ptr<vevora::VevoraProgram> vevora_;
};

QTEST_MAIN(PrintCupsTest)
#include "ui_print_cups.moc"
