// The printer: column layout of text items, failures, and PDF output when the
// computer has no printer.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/core/programfolder.h"
#include "common/ui/messages.h"
#include "common/ui/printer.h"

using namespace orbeny;

class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    void tabContinuesOnTheLineOrTheNext();
    void numbersHaveLeadingAndTrailingBlank_data();
    void numbersHaveLeadingAndTrailingBlank();
    void lineEndsInsideAnItemStartNewLines();
    void failingStepIsReportedAndPrintingGoesOn();
    void noPrinterWritesPdfAndTellsTheFolderOnce();
    void pixelScaleDrawsLinesOnThePage();
    void pdfThatCannotBeWrittenIsAFailure();
};

void PrinterTest::tabContinuesOnTheLineOrTheNext()
{
    RecordingPrinter p;
    p.tab(4);
    p.printText("Cabinet: ");
    p.printText("A-1");  // the next item would start in column 16
    p.tab(16);           // exactly there: stays
    p.printText("x");
    p.tab(16);           // passed (17): next line, column 16
    p.printText("y");
    p.tab(10);           // passed: next line, column 10
    p.printText("Date: ");
    p.tab(0);            // below 1 counts as 1: next line
    p.printText("z");
    p.endLine();
    p.endDoc();
    QCOMPARE(p.printedLines(), QStringList({"   Cabinet: A-1x", "               y", "         Date: ", "z", "<enddoc>"}));
    QVERIFY(p.calls().contains("text 1:4 Cabinet: "));
    QVERIFY(p.calls().contains("text 3:10 Date: "));
    QCOMPARE(p.endDocCount(), 1);
}

void PrinterTest::numbersHaveLeadingAndTrailingBlank_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("item");
    QTest::newRow("zero") << 0.0 << " 0 ";
    QTest::newRow("fraction") << 0.75 << " .75 ";
    QTest::newRow("negative") << -2.5 << "-2.5 ";
    QTest::newRow("whole") << 34.0 << " 34 ";
    QTest::newRow("seven digits") << 1.0 / 3.0 << " .3333333 ";
}

void PrinterTest::numbersHaveLeadingAndTrailingBlank()
{
    QFETCH(double, value);
    QFETCH(QString, item);
    RecordingPrinter p;
    p.printText("Apron:");
    p.printNumber(value);
    p.printText("|");
    QCOMPARE(p.printedLines(), QStringList({"Apron:" + item + "|"}));
}

void PrinterTest::lineEndsInsideAnItemStartNewLines()
{
    RecordingPrinter p;
    p.tab(3);
    p.printText("one\r\ntwo\nthree");
    p.printText("!");
    p.endDoc();
    QCOMPARE(p.printedLines(), QStringList({"  one", "two", "three!", "<enddoc>"}));
}

void PrinterTest::failingStepIsReportedAndPrintingGoesOn()
{
    RecordingPrinter p;
    p.failAtStep(2);
    QVERIFY(p.setFont("COURIER NEW", 12));
    QVERIFY(!p.printText("lost"));
    QVERIFY(p.failed());
    QVERIFY(p.printText("kept"));
    QVERIFY(p.endDoc());
    QCOMPARE(p.calls(), QStringList({"font COURIER NEW 12", "FAILED text 1:1 lost", "text 1:1 kept", "enddoc"}));
    QVERIFY(p.failed());       // still tells about the printout just ended
    QVERIFY(p.setFont("COURIER NEW", 10));
    QVERIFY(!p.failed());      // a new printout starts clean

    RecordingPrinter none;
    none.failAlways(true);
    QVERIFY(!none.setOrientation(PageOrientation::Portrait));
    QVERIFY(!none.endDoc());
    QCOMPARE(none.endDocCount(), 0);
}

void PrinterTest::noPrinterWritesPdfAndTellsTheFolderOnce()
{
    MessageRecorder messages;
    QtPrinter printer(QtPrinter::Target::PdfOnly);
    QVERIFY(printer.printsToPdf());
    const QDir prints(QString::fromStdString(ProgramFolder::Prints().string()));

    QStringList written;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(printer.setOrientation(PageOrientation::Portrait));
        QVERIFY(printer.setFont("courier new", 12));
        QVERIFY(printer.tab(8));
        QVERIFY(printer.printText("Quanity"));
        QVERIFY(printer.printNumber(2.5));
        QVERIFY(printer.endLine());
        QVERIFY(printer.endDoc());
        QVERIFY(!printer.failed());
        const QString file = printer.lastPdfFile();
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(QFileInfo(file).absolutePath(), prints.absolutePath());
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(4) == "%PDF");
        written << file;
    }
    QVERIFY(written[0] != written[1]);  // two documents in one second get their own files
    QCOMPARE(prints.entryList({"*.part"}, QDir::Files), QStringList());
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.messages()[0].text.contains(QDir::toNativeSeparators(prints.absolutePath())));

    // Ending a document with nothing printed sends nothing.
    const int before = int(prints.entryList({"*.pdf"}, QDir::Files).size());
    QVERIFY(printer.endDoc());
    QCOMPARE(int(prints.entryList({"*.pdf"}, QDir::Files).size()), before);
}

void PrinterTest::pixelScaleDrawsLinesOnThePage()
{
    MessageRecorder messages;
    QtPrinter printer(QtPrinter::Target::PdfOnly);
    QVERIFY(printer.setOrientation(PageOrientation::Landscape));
    QVERIFY(printer.setPixelScale());
    const double w = printer.scaleWidth(), h = printer.scaleHeight();
    QVERIFY(w > h);  // landscape
    QVERIFY(printer.setTwipScale());
    // Letter landscape less the margins: about 10 inches across in twips.
    QVERIFY(printer.scaleWidth() > 9 * 1440 && printer.scaleWidth() < 11 * 1440);
    QVERIFY(printer.setPixelScale());
    QVERIFY(printer.printText("JOB"));
    QVERIFY(printer.drawLine(w / 4, h / 4, w * 3 / 4, h * 3 / 4));
    QCOMPARE(printer.currentX(), w * 3 / 4);
    QVERIFY(printer.endDoc());
    QVERIFY(QFile::exists(printer.lastPdfFile()));
    QVERIFY(printer.setOrientation(PageOrientation::Portrait));
    QVERIFY(printer.scaleWidth() < printer.scaleHeight());
}

void PrinterTest::pdfThatCannotBeWrittenIsAFailure()
{
    // A file where the prints folder should be: nothing can be written there.
    QTemporaryDir root;
    QFile blocker(root.filePath("PRINTS"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray saved = qgetenv("ORBENY_ROOT");
    qputenv("ORBENY_ROOT", root.path().toLocal8Bit());

    QtPrinter printer(QtPrinter::Target::PdfOnly);
    QVERIFY(printer.setFont("COURIER NEW", 10));
    QVERIFY(!printer.printText("HELP"));
    QVERIFY(printer.failed());
    QVERIFY(!printer.endLine());
    QVERIFY(!printer.endDoc());
    QVERIFY(printer.lastPdfFile().isEmpty());

    qputenv("ORBENY_ROOT", saved);
}

QTEST_MAIN(PrinterTest)
#include "ui_platform_printer.moc"
