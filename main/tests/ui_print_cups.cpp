// Printing through a real print service: vlwin325's cut list (portrait) and
// elevation (landscape) arrive as PDFs from the PDF queue that
// scripts/setup.sh sets up for ./test, and a queue that refuses jobs gives
// the printer error once per printout. The cut list, the elevation and the manual come
// out on the paper of a queue whose default is A4, or Letter, with all their
// print a quarter inch inside the sheet, and inside the margins of a queue
// that cannot print closer. Skipped, with the reason, where that print
// service is not running.
#include <QTest>

#include "programdriver.h"
#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/platform/application.h"
#include "common/platform/printer.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/printqueues.h"
#include "common/testsupport/uitest.h"
#include "common/widgets/helpviewer.h"

using namespace programdriver;
using namespace printqueues;

namespace {

QString ArrivedPdf(const QString& kind, const QString& id) { return printqueues::ArrivedPdf("vlwin325", kind, id); }

}  // namespace

class PrintCupsTest : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (const QString missing = PdfQueueMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
    }
    void cleanup()
    {
        program.stop();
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
        QVERIFY2(!list.landscape(), qPrintable(list.text()));
        QVERIFY2(drawing.landscape(), qPrintable(drawing.text()));
    }

    void refusingQueueGivesThePrinterErrorOncePerPrintout()
    {
        qputenv("PRINTER", kRefusingQueue);
        QVERIFY(startProgram());
        QWidget* cutList = program.cutListOfStandardBase(QStringLiteral("R1"));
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
        QTest::newRow("A4: cut list and elevation") << kA4Queue << kA4 << none << "vlwin325";
        QTest::newRow("A4: help text") << kA4Queue << kA4 << none << "help";
        QTest::newRow("Letter: cut list and elevation") << kLetterQueue << kLetter << none << "vlwin325";
        QTest::newRow("A4 with margins: cut list and elevation")
            << kMarginsQueue << kA4 << kMarginsQueueMargins << "vlwin325";
        QTest::newRow("A4 with margins: help text") << kMarginsQueue << kA4 << kMarginsQueueMargins << "help";
    }

    void printoutsAreOnTheQueuesPaper()
    {
        QFETCH(QString, queue);
        QFETCH(QSizeF, paper);
        QFETCH(QMarginsF, margins);
        QFETCH(QString, printout);
        const std::optional<orbeny::PrintDestination> used = UseQueue(qPrintable(queue));
        if (!used)
            QSKIP("The queues ORBENY_PDF_A4, ORBENY_PDF_LETTER and ORBENY_PDF_MARGINS are missing: run ./test.");
        const QString mismatch = PaperMismatch(*used, paper, margins);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        const QString name = RunName("P");
        orbeny::MessageRecorder messages;
        QList<Printout> arrivals;
        if (printout == QLatin1String("vlwin325")) {
            QVERIFY(printCutListAndElevation(name));
            arrivals = {{printout, "cutlist"}, {printout, "elevation"}};
        } else {
            // The manual, two pages long, under a name of this run.
            QVERIFY(orbeny::InitApplication(*qApp, QStringLiteral("vlwin325")));
            // Portrait, as in a program started afresh: a row before may have printed an elevation.
            orbeny::ThePrinter().setOrientation(orbeny::PageOrientation::Portrait);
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
        CheckArrivedOnPaper(arrivals, name, paper, margins);
    }

private:
    // vlwin325 as main() starts it: the cut list of standard base cabinet
    // `id` printed, its elevation viewed and printed. False when a window
    // did not come.
    bool printCutListAndElevation(const QString& id)
    {
        if (!startProgram()) return false;
        QWidget* cutList = program.cutListOfStandardBase(id);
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
};

QTEST_MAIN(PrintCupsTest)
#include "ui_print_cups.moc"
