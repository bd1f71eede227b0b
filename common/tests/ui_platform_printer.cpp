// The printer: column layout of text items, failures, the page on the
// default printer's paper, sending to it, and PDF output when the computer
// has no printer.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "common/core/diskerrors.h"
#include "common/core/masterprintout.h"
#include "common/core/programfolder.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/recordingprinter.h"
#include "common/platform/messages.h"
#include "common/platform/printservice.h"
#include "common/platform/sendprintitems.h"
#include "common/platform/systempaper.h"

#include <cerrno>
#include <optional>
#include <utility>

using namespace orbeny;

namespace {

// A print service that answers as told and keeps what it was sent.
class FakePrintService : public PrintService {
public:
    Lookup answer;
    bool acceptJobs = true;
    int lookups = 0;
    struct Job {
        QString queue;
        QByteArray pdf;
        QString title;
    };
    QList<Job> jobs;

    Lookup defaultPrinter() override
    {
        ++lookups;
        return answer;
    }
    bool submit(const PrintDestination& printer, const QByteArray& pdf, const QString& title) override
    {
        jobs.push_back({printer.name, pdf, title});
        return acceptJobs;
    }

    void setDefault(const QString& name, QSizeF paperPoints, QMarginsF marginsPoints = {})
    {
        answer.status = Status::Ok;
        answer.destination = {name, paperPoints, marginsPoints};
    }
};

// A small printout named as vlwin325 names its cut list.
bool PrintCutListOf(Printer& printer, const QString& cabinet)
{
    printer.setDocumentName("cutlist", cabinet);
    bool ok = printer.setOrientation(PageOrientation::Portrait);
    ok = printer.setFont("COURIER NEW", 12) && ok;
    ok = printer.tab(8) && ok;
    ok = printer.printText("Quanity") && ok;
    ok = printer.endLine() && ok;
    return printer.endDoc() && ok;
}

// "<program> <kind> <subject> yyyy-MM-dd HH-mm-ss"
QRegularExpression TitlePattern(const QString& kindAndSubject)
{
    return QRegularExpression("^" + QRegularExpression::escape(QCoreApplication::applicationName() + " " + kindAndSubject) +
                              " \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d( \\(\\d+\\))?$");
}

QStringList PdfsIn(const QDir& dir) { return dir.entryList({"*.pdf"}, QDir::Files, QDir::Name); }

}  // namespace

class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    void tabContinuesOnTheLineOrTheNext();
    void numbersHaveLeadingAndTrailingBlank_data();
    void numbersHaveLeadingAndTrailingBlank();
    void lineEndsInsideAnItemStartNewLines();
    void failingStepIsReportedAndPrintingGoesOn();
    void printItemsAfterAFailure_data();
    void printItemsAfterAFailure();
    void noDefaultPrinterWritesANamedPdfAndTellsItsPathEachTime();
    void defaultPrinterGetsTheDocumentAsOneJob();
    void refusedOrUnansweredPrintoutFails_data();
    void refusedOrUnansweredPrintoutFails();
    void linesStayInsideThePrintableArea_data();
    void linesStayInsideThePrintableArea();
    void pixelScaleDrawsLinesOnThePage();
    void pdfThatCannotBeWrittenIsAFailure();
    void pdfNotWrittenGivesTheDisksReason_data();
    void pdfNotWrittenGivesTheDisksReason();
    void paperOfAPapersizeFile_data();
    void paperOfAPapersizeFile();
    void everyPaperOfTheSystemsTable();
    void paperFollowsTheEnvironmentAsPaperconfDoes_data();
    void paperFollowsTheEnvironmentAsPaperconfDoes();
    void anEmptyOrUnknownNameGivesWayToTheNextSource_data();
    void anEmptyOrUnknownNameGivesWayToTheNextSource();
    void aPaperconfThatNamesNoPaperGivesWayToTheSystemsFile_data();
    void aPaperconfThatNamesNoPaperGivesWayToTheSystemsFile();
    void withoutPrinterPdfsAreOnTheSystemsPaper_data();
    void withoutPrinterPdfsAreOnTheSystemsPaper();
    void aListLineFitsAcrossThePaper_data();
    void aListLineFitsAcrossThePaper();
    void everyPageOfAPagedListFillsOneSheet_data();
    void everyPageOfAPagedListFillsOneSheet();
    void fullPagesLeaveNoBlankSheet_data();
    void fullPagesLeaveNoBlankSheet();

private:
    // The sizes the tests work out by hand are of Letter, whatever this computer's paper is.
    testsupport::SystemPaperFixed letter_{kLetterPoints};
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

void PrinterTest::printItemsAfterAFailure_data()
{
    QTest::addColumn<int>("failAt");  // 0: none; -1: every step (no printer)
    QTest::addColumn<bool>("endDocument");
    QTest::addColumn<QStringList>("calls");
    const QStringList all = {"orientation portrait", "font COURIER NEW 12", "tab 3", "text 1:3 A\u00e9",
                             "text 1:5  2.5 ", "endline", "newpage", "text 1:1 B", "enddoc"};
    QTest::newRow("none fails, going on") << 0 << false << all;
    QTest::newRow("none fails, ending") << 0 << true << all;
    QTest::newRow("a text fails, going on")
        << 4 << false
        << QStringList{"orientation portrait", "font COURIER NEW 12", "tab 3", "FAILED text 1:3 A\u00e9",
                       "text 1:3  2.5 ", "endline", "newpage", "text 1:1 B", "enddoc"};
    QTest::newRow("a text fails, ending")
        << 4 << true
        << QStringList{"orientation portrait", "font COURIER NEW 12", "tab 3", "FAILED text 1:3 A\u00e9", "enddoc"};
    QTest::newRow("the end fails, ending: not ended twice")
        << 9 << true
        << QStringList{"orientation portrait", "font COURIER NEW 12", "tab 3", "text 1:3 A\u00e9",
                       "text 1:5  2.5 ", "endline", "newpage", "text 1:1 B", "FAILED enddoc"};
    QTest::newRow("no printer, ending") << -1 << true << QStringList{"FAILED orientation portrait", "FAILED enddoc"};
}

void PrinterTest::printItemsAfterAFailure()
{
    QFETCH(int, failAt);
    QFETCH(bool, endDocument);
    QFETCH(QStringList, calls);
    PrintItems items;
    items.Portrait().Font("COURIER NEW", 12).Tab(3).Text("A\xE9").Number(2.5).EndLine().NewPage().Text("B").EndDoc();
    RecordingPrinter p;
    if (failAt > 0)
        p.failAtStep(failAt);
    p.failAlways(failAt < 0);
    const bool ok = SendPrintItems(items.Take(), p, endDocument ? OnPrinterFailure::EndDocument : OnPrinterFailure::GoOn);
    QCOMPARE(p.calls(), calls);
    QCOMPARE(ok, failAt == 0);
}

void PrinterTest::noDefaultPrinterWritesANamedPdfAndTellsItsPathEachTime()
{
    MessageRecorder messages;
    FakePrintService service;
    service.answer.status = PrintService::Status::NoPrinter;  // queues, perhaps, but no default
    QtPrinter printer(service);
    const QDir prints(QString::fromStdString(ProgramFolder::Prints().string()));

    QStringList written;
    for (int i = 0; i < 2; ++i) {
        const QStringList before = PdfsIn(prints);
        QVERIFY(PrintCutListOf(printer, "K1"));
        QVERIFY(!printer.failed());
        QStringList added = PdfsIn(prints);
        for (const QString& old : before) added.removeOne(old);
        QCOMPARE(added.size(), 1);
        const QString file = prints.filePath(added[0]);
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(QFileInfo(file).absolutePath(), prints.absolutePath());
        QVERIFY2(TitlePattern("cutlist K1").match(QFileInfo(file).completeBaseName()).hasMatch(), qPrintable(file));
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(4) == "%PDF");
        // Every printout tells where it went, by its full path.
        QCOMPARE(messages.count(), i + 1);
        QVERIFY(messages.messages()[i].text.contains(QDir::toNativeSeparators(file)));
        written << file;
    }
    QVERIFY(written[0] != written[1]);  // two documents in one second get their own files
    QVERIFY(service.jobs.isEmpty());

    // A name holds for its document only; a document unnamed is still named by program and time.
    printer.printText("x");
    QVERIFY(printer.endDoc());
    const QString unnamed = pdfpages::SavedPdfFiles(messages).value(2);
    QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(QCoreApplication::applicationName()) + " \\d{4}-")
                 .match(QFileInfo(unnamed).fileName())
                 .hasMatch(),
             qPrintable(unnamed));

    // Characters a file name cannot hold do not reach it.
    printer.setDocumentName("cutlist", "A/B:C*\n");
    printer.printText("x");
    QVERIFY(printer.endDoc());
    const QString cleaned = pdfpages::SavedPdfFiles(messages).value(3);
    QVERIFY2(TitlePattern("cutlist A B C").match(QFileInfo(cleaned).completeBaseName()).hasMatch(),
             qPrintable(cleaned));

    // Ending a document with nothing printed sends nothing and says nothing.
    const qsizetype before = PdfsIn(prints).size();
    const int told = messages.count();
    QVERIFY(printer.endDoc());
    QCOMPARE(PdfsIn(prints).size(), before);
    QCOMPARE(messages.count(), told);
}

void PrinterTest::defaultPrinterGetsTheDocumentAsOneJob()
{
    MessageRecorder messages;
    FakePrintService service;
    service.setDefault("OFFICE", QSizeF(595, 842));
    QtPrinter printer(service);
    const QDir prints(QString::fromStdString(ProgramFolder::Prints().string()));
    const qsizetype pdfsBefore = PdfsIn(prints).size();

    QVERIFY(PrintCutListOf(printer, "K1"));
    QCOMPARE(service.lookups, 1);  // asked once for the whole document
    QCOMPARE(service.jobs.size(), 1);
    QCOMPARE(service.jobs[0].queue, QString("OFFICE"));
    QVERIFY(service.jobs[0].pdf.startsWith("%PDF"));
    QVERIFY2(TitlePattern("cutlist K1").match(service.jobs[0].title).hasMatch(), qPrintable(service.jobs[0].title));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(PdfsIn(prints).size(), pdfsBefore);

    // The next printout asks again: the default may have changed in between.
    service.setDefault("WORKSHOP", QSizeF(612, 792));
    QVERIFY(PrintCutListOf(printer, "K2"));
    QCOMPARE(service.lookups, 2);
    QCOMPARE(service.jobs.size(), 2);
    QCOMPARE(service.jobs[1].queue, QString("WORKSHOP"));
}

void PrinterTest::refusedOrUnansweredPrintoutFails_data()
{
    QTest::addColumn<bool>("answers");  // false: the service does not answer in time
    QTest::newRow("queue refuses the job") << true;
    QTest::newRow("service does not answer") << false;
}

void PrinterTest::refusedOrUnansweredPrintoutFails()
{
    QFETCH(bool, answers);
    MessageRecorder messages;
    FakePrintService service;
    service.setDefault("OFFICE", QSizeF(612, 792));
    service.acceptJobs = false;
    if (!answers) service.answer.status = PrintService::Status::Failed;
    QtPrinter printer(service);
    const QDir prints(QString::fromStdString(ProgramFolder::Prints().string()));
    const qsizetype pdfsBefore = PdfsIn(prints).size();

    QVERIFY(!PrintCutListOf(printer, "K1"));
    QVERIFY(printer.failed());
    QCOMPARE(service.lookups, 1);  // a service that does not answer is not asked again within the document
    QCOMPARE(service.jobs.size(), answers ? 1 : 0);
    // No PDF instead and no message of its own: the caller reports the printer error.
    QCOMPARE(PdfsIn(prints).size(), pdfsBefore);
    QCOMPARE(messages.count(), 0);

    // The next printout starts afresh.
    service.setDefault("OFFICE", QSizeF(612, 792));
    service.acceptJobs = true;
    QVERIFY(PrintCutListOf(printer, "K1"));
    QVERIFY(!printer.failed());
}

void PrinterTest::linesStayInsideThePrintableArea_data()
{
    // The printable page in inches, worked out by hand: the paper less on each
    // axis twice the larger of the printer's two margins, or of a quarter inch.
    QTest::addColumn<QSizeF>("paper");      // points
    QTest::addColumn<QMarginsF>("margins"); // points: left, top, right, bottom
    QTest::addColumn<QSizeF>("portrait");   // inches across, down
    QTest::addColumn<QSizeF>("landscape");
    QTest::newRow("Letter, printer prints to the edge")
        << QSizeF(612, 792) << QMarginsF() << QSizeF(8.0, 10.5) << QSizeF(10.5, 8.0);
    QTest::newRow("Letter, a sixth of an inch unprintable")
        << QSizeF(612, 792) << QMarginsF(12, 12, 12, 12) << QSizeF(8.0, 10.5) << QSizeF(10.5, 8.0);
    QTest::newRow("Legal, wide bottom margin")
        << QSizeF(612, 1008) << QMarginsF(18, 9, 9, 36) << QSizeF(8.0, 13.0) << QSizeF(13.0, 8.0);
    QTest::newRow("half-inch sides")
        << QSizeF(612, 792) << QMarginsF(36, 0, 36, 0) << QSizeF(7.5, 10.5) << QSizeF(10.5, 7.5);
}

void PrinterTest::linesStayInsideThePrintableArea()
{
    QFETCH(QSizeF, paper);
    QFETCH(QMarginsF, margins);
    QFETCH(QSizeF, portrait);
    QFETCH(QSizeF, landscape);
    FakePrintService service;
    service.setDefault("OFFICE", paper, margins);
    QtPrinter printer(service);
    QVERIFY(printer.setTwipScale());
    const double twip = 20;  // a point: the paper's size is kept in whole points
    for (const auto& [orientation, inches] : {std::pair{PageOrientation::Portrait, portrait},
                                              std::pair{PageOrientation::Landscape, landscape}}) {
        QVERIFY(printer.setOrientation(orientation));
        QVERIFY2(qAbs(printer.scaleWidth() - inches.width() * 1440) <= twip, qPrintable(QString::number(printer.scaleWidth())));
        QVERIFY2(qAbs(printer.scaleHeight() - inches.height() * 1440) <= twip, qPrintable(QString::number(printer.scaleHeight())));
    }
}

void PrinterTest::pixelScaleDrawsLinesOnThePage()
{
    MessageRecorder messages;
    pdfpages::NoPrinterService noPrinter;
    QtPrinter printer(noPrinter);
    QVERIFY(printer.setOrientation(PageOrientation::Landscape));
    QVERIFY(printer.setPixelScale());
    const double w = printer.scaleWidth(), h = printer.scaleHeight();
    QVERIFY(w > h);  // landscape
    QVERIFY(printer.setTwipScale());
    // Letter landscape less the margins: about 10 inches across in twips.
    const double across = printer.scaleWidth() / 20;  // points
    QVERIFY(across > 9 * 72 && across < 11 * 72);
    QVERIFY(printer.setPixelScale());
    QVERIFY(printer.printText("JOB"));
    QVERIFY(printer.drawLine(w / 4, h / 4, w * 3 / 4, h * 3 / 4));
    // The print position follows the end of the line: text printed next
    // starts there, and the ink runs on beyond the line's end.
    QVERIFY(printer.printText("END"));
    QVERIFY(printer.endDoc());
    QCOMPARE(pdfpages::SavedPdfFiles(messages).size(), 1);
    QVERIFY(QFile::exists(pdfpages::SavedPdfFiles(messages)[0]));
    const QList<pdfpages::Sheet> sheets = pdfpages::PdfSheets(pdfpages::SavedPdfFiles(messages)[0]);
    QCOMPARE(sheets.size(), 1);
    const double lineEnd = (sheets[0].size.width() - across) / 2 + across * 3 / 4;
    QVERIFY2(sheets[0].ink.right() > lineEnd + 12, qPrintable(QString("%1 %2").arg(sheets[0].ink.right()).arg(lineEnd)));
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

    MessageRecorder messages;
    pdfpages::NoPrinterService noPrinter;
    QtPrinter printer(noPrinter);
    QVERIFY(printer.setFont("COURIER NEW", 10));
    QVERIFY(!printer.printText("HELP"));
    QVERIFY(printer.failed());
    QVERIFY(!printer.endLine());
    QVERIFY(!printer.endDoc());
    QVERIFY(pdfpages::SavedPdfFiles(messages).isEmpty());

    qputenv("ORBENY_ROOT", saved);
}

void PrinterTest::pdfNotWrittenGivesTheDisksReason_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("refusedName");
    QTest::addColumn<QString>("text");
    const QString first = "THE PDF FILE /home/shop/PRINTS/vlwin325 cutlist K1.pdf COULD NOT BE WRITTEN.";
    QTest::newRow("full disk") << int(ENOSPC) << QByteArray() << first + "\nTHE DISK IS FULL.";
    QTest::newRow("read-only folder") << int(EACCES) << QByteArray()
                                      << first + "\nYOU DO NOT HAVE PERMISSION TO WRITE THERE.";
    QTest::newRow("a file where the folder should be") << int(EEXIST) << QByteArray()
                                                       << first + "\nTHERE IS A FILE WHERE A FOLDER SHOULD BE.";
    QTest::newRow("no text of the suite's") << int(EMFILE) << QByteArray() << first + "\nTOO MANY OPEN FILES.";
    QTest::newRow("another user's link on the way")
        << int(kFolderLinkOfAnotherUserError) << QByteArray("PRINTS")
        << first + "\nTHE FOLDER PRINTS IS A LINK THAT BELONGS TO ANOTHER USER.";
    QTest::newRow("another user's link at the name, not UTF-8")
        << int(kLinkOfAnotherUserError) << QByteArray("K\xe9.pdf")
        << first + "\nTHE FILE K\u00e9.pdf IS A LINK THAT BELONGS TO ANOTHER USER.";
}

void PrinterTest::pdfNotWrittenGivesTheDisksReason()
{
    QFETCH(int, error);
    QFETCH(QByteArray, refusedName);
    QFETCH(QString, text);
    const FileResult failed{false, "", error, refusedName.toStdString()};
    QCOMPARE(PdfNotWrittenText(std::filesystem::path("/home/shop/PRINTS/vlwin325 cutlist K1.pdf"), failed), text);
}

namespace {

// Paper sizes to a hundredth of a point: the system's paper table holds the
// metric sizes to six places, paperconf prints six digits.
bool SamePaper(QSizeF a, QSizeF b)
{
    return qAbs(a.width() - b.width()) < 0.01 && qAbs(a.height() - b.height()) < 0.01;
}

QString PointsText(QSizeF size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// The system's own paper, as its paper library chooses it, while the object
// lives: the paper the tests put in its place set aside, and PAPERSIZE and
// PAPERCONF as the test sets them (unset at first), put back as they were
// when it goes. /etc/papersize is never touched: a test may put a file of
// its own in its place.
class SystemsOwnPaper {
public:
    SystemsOwnPaper()
    {
        for (auto& [name, value] : saved_) {
            if (qEnvironmentVariableIsSet(name)) value = qgetenv(name);
            qunsetenv(name);
        }
    }
    ~SystemsOwnPaper()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    SystemsOwnPaper(const SystemsOwnPaper&) = delete;
    SystemsOwnPaper& operator=(const SystemsOwnPaper&) = delete;

    // PAPERCONF naming a file that holds content.
    bool setPaperConf(const QByteArray& content)
    {
        const std::filesystem::path file = std::filesystem::path(dir_.path().toStdString()) / "papersize";
        if (!WriteFileWhole(file, content.toStdString()).ok) return false;
        qputenv("PAPERCONF", QByteArray::fromStdString(file.string()));
        return true;
    }

    // PAPERCONF naming a file that does not exist, and a folder.
    void setPaperConfMissing() { qputenv("PAPERCONF", QByteArray::fromStdString(path("none").string())); }
    void setPaperConfFolder() { qputenv("PAPERCONF", QByteArray::fromStdString(path("").string())); }

    // /etc/papersize's place taken by a file that holds content (null: by a
    // file that does not exist).
    bool setSystemFile(const QByteArray& content)
    {
        const std::filesystem::path file = path("etc-papersize");
        if (!content.isNull() && !WriteFileWhole(file, content.toStdString()).ok) return false;
        systemFile_.emplace(file);
        return true;
    }

private:
    std::filesystem::path path(const char* name) const
    {
        return std::filesystem::path(dir_.path().toStdString()) / name;
    }

    testsupport::SystemPaperFixed systems_{QSizeF()};
    QTemporaryDir dir_;
    std::pair<const char*, std::optional<QByteArray>> saved_[2] = {{"PAPERSIZE", {}}, {"PAPERCONF", {}}};
    std::optional<testsupport::SystemPaperFileReplaced> systemFile_;
};

// What paperconf shows, with the arguments given, in the test's environment
// (null when it is not installed or fails).
QString Paperconf(const QStringList& arguments)
{
    const QString paperconf = QStandardPaths::findExecutable(QStringLiteral("paperconf"));
    if (paperconf.isEmpty()) return {};
    QProcess process;
    process.start(paperconf, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A size as paperconf -s shows it, turned portrait; empty when it shows none.
QSizeF PaperconfSize(const QStringList& arguments)
{
    const QStringList size = Paperconf(arguments + QStringList{"-s"}).split(QLatin1Char(' '));
    if (size.size() != 2) return {};
    const QSizeF shown(size[0].toDouble(), size[1].toDouble());
    return shown.width() > shown.height() ? shown.transposed() : shown;
}

}  // namespace

void PrinterTest::paperOfAPapersizeFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSizeF>("paper");  // points
    // Metric papers in millimetres, at 72 points to the inch.
    const auto mm = [](double width, double height) { return QSizeF(width, height) * (72 / 25.4); };
    const QSizeF a4 = mm(210, 297);
    const QSizeF letter(612, 792);
    QTest::newRow("a4") << QByteArray("a4\n") << a4;
    QTest::newRow("letter") << QByteArray("letter\n") << letter;
    QTest::newRow("comments and blank lines first") << QByteArray("# the paper\n\n   \n  a4  \n") << a4;
    QTest::newRow("a comment naming a paper") << QByteArray("  # a4\nletter\n") << letter;
    QTest::newRow("the first word only") << QByteArray("legal letter\n") << QSizeF(612, 1008);
    QTest::newRow("any case, CR LF") << QByteArray("A4\r\n") << a4;
    QTest::newRow("no line end") << QByteArray("a3") << mm(297, 420);
    QTest::newRow("given wider than long: turned") << QByteArray("ledger\n") << QSizeF(792, 1224);
    QTest::newRow("ISO B5") << QByteArray("b5\n") << mm(176, 250);
    QTest::newRow("folio") << QByteArray("folio\n") << QSizeF(612, 936);
    QTest::newRow("half letter") << QByteArray("halfletter\n") << QSizeF(396, 612);
    QTest::newRow("11 by 17 inches") << QByteArray("11x17\n") << QSizeF(792, 1224);
    QTest::newRow("C5 envelope") << QByteArray("c5\n") << mm(162, 229);
    QTest::newRow("DL envelope") << QByteArray("dl\n") << mm(110, 220);
    QTest::newRow("No. 10 envelope, as the table writes it") << QByteArray("Comm10\n") << QSizeF(297, 684);
    QTest::newRow("No. 10 envelope, in capitals") << QByteArray("COMM10\n") << QSizeF(297, 684);
    QTest::newRow("only comments: Letter") << QByteArray("# a4\n") << letter;
    QTest::newRow("empty: Letter") << QByteArray() << letter;
}

// With /etc/papersize naming no paper: Letter where the file names none.
void PrinterTest::paperOfAPapersizeFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QSizeF, paper);
    SystemsOwnPaper own;
    QVERIFY(own.setSystemFile(""));
    QVERIFY(own.setPaperConf(content));
    const QSizeF named = SystemPaper();
    QVERIFY2(SamePaper(named, paper), qPrintable(PointsText(named)));
    qputenv("PAPERCONF", "/nonexistent/papersize");
    QCOMPARE(SystemPaper(), kLetterPoints);
}

// A variable set empty counts as unset, and a name the paper table does not
// know gives way to the next source: PAPERSIZE to the file PAPERCONF names,
// or without it to /etc/papersize, and PAPERCONF's file to /etc/papersize.
// Where that is the source, the paper is the one paperconf shows without
// either variable (/etc/papersize as it is, or the library's default).
void PrinterTest::anEmptyOrUnknownNameGivesWayToTheNextSource_data()
{
    QTest::addColumn<QByteArray>("paperSize");  // PAPERSIZE; null: unset
    QTest::addColumn<QByteArray>("paperConf");  // what the file PAPERCONF names holds; null: unset, empty: PAPERCONF=
    QTest::addColumn<QSizeF>("paper");          // points; empty: the paper of /etc/papersize
    const QSizeF legal(612, 1008);
    const QSizeF systems;
    QTest::newRow("PAPERSIZE empty") << QByteArray("") << QByteArray() << systems;
    QTest::newRow("PAPERSIZE empty, PAPERCONF naming legal") << QByteArray("") << QByteArray("legal\n") << legal;
    QTest::newRow("PAPERSIZE unknown") << QByteArray("bogus") << QByteArray() << systems;
    QTest::newRow("PAPERSIZE unknown, PAPERCONF naming legal") << QByteArray("bogus") << QByteArray("legal\n") << legal;
    QTest::newRow("PAPERCONF naming a paper not known") << QByteArray() << QByteArray("a4x\n") << systems;
    QTest::newRow("both unknown") << QByteArray("bogus") << QByteArray("a4x\n") << systems;
    QTest::newRow("PAPERCONF empty") << QByteArray() << QByteArray("") << systems;
    QTest::newRow("PAPERSIZE unknown, PAPERCONF empty") << QByteArray("letterx") << QByteArray("") << systems;
}

void PrinterTest::anEmptyOrUnknownNameGivesWayToTheNextSource()
{
    QFETCH(QByteArray, paperSize);
    QFETCH(QByteArray, paperConf);
    QFETCH(QSizeF, paper);
    SystemsOwnPaper own;
    if (paper.isEmpty()) {
        paper = PaperconfSize({});
        if (paper.isEmpty()) QSKIP("paperconf (libpaper-utils) is not installed or shows no paper");
    }
    if (!paperSize.isNull()) qputenv("PAPERSIZE", paperSize);
    if (!paperConf.isNull()) {
        if (paperConf.isEmpty())
            qputenv("PAPERCONF", "");
        else
            QVERIFY(own.setPaperConf(paperConf));
    }
    const QSizeF named = SystemPaper();
    QVERIFY2(SamePaper(named, paper), qPrintable(PointsText(named) + ", not " + PointsText(paper)));
}

// A PAPERCONF that names no paper the table knows (no such file, a folder,
// an empty file, one of comments, an unknown name) gives way to
// /etc/papersize, as an unknown PAPERSIZE does; Letter where that names none
// either.
void PrinterTest::aPaperconfThatNamesNoPaperGivesWayToTheSystemsFile_data()
{
    QTest::addColumn<QByteArray>("paperSize");  // PAPERSIZE; null: unset
    QTest::addColumn<QString>("paperConf");     // PAPERCONF names: "none" (no such file), "folder", else a file holding it
    QTest::addColumn<QByteArray>("systemFile");  // what /etc/papersize holds; null: no such file
    QTest::addColumn<QSizeF>("paper");          // points
    const QSizeF a4 = QSizeF(210, 297) * (72 / 25.4);
    const QSizeF legal(612, 1008);
    const QSizeF letter(612, 792);
    QTest::newRow("no such file") << QByteArray() << "none" << QByteArray("a4\n") << a4;
    QTest::newRow("an empty file") << QByteArray() << "" << QByteArray("a4\n") << a4;
    QTest::newRow("a file of comments") << QByteArray() << "# letter\n" << QByteArray("a4\n") << a4;
    QTest::newRow("a folder") << QByteArray() << "folder" << QByteArray("a4\n") << a4;
    QTest::newRow("an unknown paper") << QByteArray() << "a4x\n" << QByteArray("a4\n") << a4;
    QTest::newRow("PAPERSIZE unknown, no such file") << QByteArray("bogus") << "none" << QByteArray("a4\n") << a4;
    QTest::newRow("a paper the table knows first") << QByteArray() << "legal\n" << QByteArray("a4\n") << legal;
    QTest::newRow("/etc/papersize empty: Letter") << QByteArray() << "none" << QByteArray("") << letter;
    QTest::newRow("no /etc/papersize: Letter") << QByteArray() << "" << QByteArray() << letter;
    QTest::newRow("/etc/papersize unknown: Letter") << QByteArray() << "folder" << QByteArray("a5x\n") << letter;
}

void PrinterTest::aPaperconfThatNamesNoPaperGivesWayToTheSystemsFile()
{
    QFETCH(QByteArray, paperSize);
    QFETCH(QString, paperConf);
    QFETCH(QByteArray, systemFile);
    QFETCH(QSizeF, paper);
    SystemsOwnPaper own;
    QVERIFY(own.setSystemFile(systemFile));
    if (!paperSize.isNull()) qputenv("PAPERSIZE", paperSize);
    if (paperConf == "none")
        own.setPaperConfMissing();
    else if (paperConf == "folder")
        own.setPaperConfFolder();
    else
        QVERIFY(own.setPaperConf(paperConf.toLatin1()));
    const QSizeF named = SystemPaper();
    QVERIFY2(SamePaper(named, paper), qPrintable(PointsText(named) + ", not " + PointsText(paper)));
}

// Every paper the system's paper table names, as paperconf shows it, turned
// portrait where the table gives it wider than long.
void PrinterTest::everyPaperOfTheSystemsTable()
{
    if (QStandardPaths::findExecutable(QStringLiteral("paperconf")).isEmpty())
        QSKIP("paperconf (libpaper-utils) is not installed");
    SystemsOwnPaper own;
    const QStringList names = Paperconf({"-a"}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(names.contains(QStringLiteral("a4")));
    for (const QString& name : names) {
        const QSizeF shown = PaperconfSize({"-p", name});
        QVERIFY2(!shown.isEmpty(), qPrintable(name));
        qputenv("PAPERSIZE", name.toLatin1());
        const QSizeF named = SystemPaper();
        QVERIFY2(SamePaper(named, shown), qPrintable(name + ": " + PointsText(named) + ", not " + PointsText(shown)));
    }
}

void PrinterTest::paperFollowsTheEnvironmentAsPaperconfDoes_data()
{
    QTest::addColumn<QByteArray>("paperSize");  // PAPERSIZE; null: unset
    QTest::addColumn<QByteArray>("paperConf");  // what the file PAPERCONF names holds; null: unset
    QTest::addColumn<QSizeF>("paper");          // points
    const QSizeF letter(612, 792);
    const QSizeF legal(612, 1008);
    QTest::newRow("PAPERSIZE=letter") << QByteArray("letter") << QByteArray() << letter;
    QTest::newRow("PAPERCONF naming legal") << QByteArray() << QByteArray("legal\n") << legal;
    QTest::newRow("PAPERSIZE before PAPERCONF") << QByteArray("letter") << QByteArray("legal\n") << letter;
    QTest::newRow("PAPERSIZE in capitals") << QByteArray("LEGAL") << QByteArray() << legal;
}

// Without a printer: the paper of the PDF as the system's paper library
// chooses it, its environment first, as paperconf shows it (/etc/papersize
// as it is).
void PrinterTest::paperFollowsTheEnvironmentAsPaperconfDoes()
{
    QFETCH(QByteArray, paperSize);
    QFETCH(QByteArray, paperConf);
    QFETCH(QSizeF, paper);
    SystemsOwnPaper own;
    if (!paperSize.isNull()) qputenv("PAPERSIZE", paperSize);
    if (!paperConf.isNull()) QVERIFY(own.setPaperConf(paperConf));
    if (QStandardPaths::findExecutable(QStringLiteral("paperconf")).isEmpty())
        qWarning("paperconf (libpaper-utils) is not installed: the paper is not compared with its own");
    else
        QVERIFY2(SamePaper(PaperconfSize({}), paper), qPrintable(PointsText(PaperconfSize({}))));

    MessageRecorder messages;
    FakePrintService service;
    service.answer.status = PrintService::Status::NoPrinter;
    QtPrinter printer(service);
    QVERIFY(PrintCutListOf(printer, "K1"));
    const QList<pdfpages::Sheet> sheets = pdfpages::PdfSheets(pdfpages::SavedPdfFiles(messages).value(0));
    QCOMPARE(sheets.size(), 1);
    QVERIFY2(SamePaper(sheets[0].size, paper), qPrintable(PointsText(sheets[0].size)));
}

void PrinterTest::withoutPrinterPdfsAreOnTheSystemsPaper_data()
{
    QTest::addColumn<QSizeF>("paper");  // points
    QTest::addColumn<PageOrientation>("orientation");
    QTest::newRow("A4") << QSizeF(595, 842) << PageOrientation::Portrait;
    QTest::newRow("A4 landscape") << QSizeF(595, 842) << PageOrientation::Landscape;
    QTest::newRow("Letter") << QSizeF(612, 792) << PageOrientation::Portrait;
}

void PrinterTest::withoutPrinterPdfsAreOnTheSystemsPaper()
{
    QFETCH(QSizeF, paper);
    QFETCH(PageOrientation, orientation);
    const testsupport::SystemPaperFixed system(paper);
    MessageRecorder messages;
    FakePrintService service;
    service.answer.status = PrintService::Status::NoPrinter;
    QtPrinter printer(service);
    // Lines too long for the page and more of them than it holds: two sheets, full to their margins.
    QVERIFY(printer.setOrientation(orientation));
    QVERIFY(printer.setFont("COURIER NEW", 12));
    for (int i = 0; i < 60; ++i) QVERIFY(printer.printText(QString(130, QLatin1Char('W')) + "\n"));
    QVERIFY(printer.endDoc());

    const QList<pdfpages::Sheet> sheets = pdfpages::PdfSheets(pdfpages::SavedPdfFiles(messages).value(0));
    QVERIFY(sheets.size() > 1);
    const QSizeF faced = orientation == PageOrientation::Landscape ? paper.transposed() : paper;
    for (const pdfpages::Sheet& sheet : sheets) {
        QCOMPARE(sheet.size, faced);
        // A quarter inch all round, to the quarter point the ink is found to.
        QVERIFY2(sheet.inkMargin() >= 18 - 0.25, qPrintable(QString::number(sheet.inkMargin())));
    }
}

void PrinterTest::aListLineFitsAcrossThePaper_data()
{
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QList<int>>("sheetLines");
    // 58 lines of 80 columns at 12 points. Letter less quarter-inch margins is
    // 8 inches across, 80 columns of the font, and 756 points down: 55 lines.
    // A4's 7.77 inches hold 77 columns, so the font is drawn smaller; its 806
    // points hold all 58 lines even at 12 points.
    QTest::newRow("Letter: 55 lines a page, as at 12 points") << QSizeF(612, 792) << QList<int>{55, 3};
    QTest::newRow("A4: a smaller size") << QSizeF(595, 842) << QList<int>{58};
}

void PrinterTest::aListLineFitsAcrossThePaper()
{
    QFETCH(QSizeF, paper);
    QFETCH(QList<int>, sheetLines);
    const testsupport::SystemPaperFixed system(paper);
    const QString line = QString("1234567890").repeated(kListColumns / 10);
    const QList<QStringList> printed = pdfpages::PrintedPages([&] {
        Printer& printer = ThePrinter();
        printer.setFont("COURIER NEW", 12);
        for (int i = 0; i < 58; ++i) {
            printer.printText(line);
            printer.endLine();
        }
        printer.endDoc();
    });
    QList<int> counts;
    for (const QStringList& sheet : printed) counts << int(sheet.size());
    QCOMPARE(counts, sheetLines);
    for (const QStringList& sheet : printed) QCOMPARE(sheet, QStringList(sheet.size(), line));
}

using RowRanges = QList<std::pair<int, int>>;  // the rows [first, end) of each page

void PrinterTest::everyPageOfAPagedListFillsOneSheet_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("rows");
    QTest::addColumn<RowRanges>("pages");
    // Letter less quarter-inch margins is 756 points high. Liberation Mono
    // spaces its lines 1.1328 em apart (ascent 1705 and descent 615 of 2048
    // units): 66 lines at 10 points, 55 at 12.
    QTest::newRow("Tallycut master list, 79 rows at 10 pt: two full headings")
        << 10.0 << 79 << RowRanges{{0, 59}, {59, 79}};
    QTest::newRow("one full page at 10 pt") << 10.0 << 59 << RowRanges{{0, 59}};
    QTest::newRow("vevora master list, 84 rows at 12 pt: 66 lines where 55 fit")
        << 12.0 << 84 << RowRanges{{0, 59}, {59, 84}};
    QTest::newRow("per-cabinet pages of 45, 90 and 20 rows at 12 pt")
        << 12.0 << 155 << RowRanges{{0, 45}, {45, 135}, {135, 155}};
    QTest::newRow("one page of 150 rows") << 12.0 << 150 << RowRanges{{0, 150}};
}

void PrinterTest::everyPageOfAPagedListFillsOneSheet()
{
    QFETCH(double, points);
    QFETCH(int, rows);
    QFETCH(RowRanges, pages);
    // Rows of 78 columns: a row that wrapped would show as two lines.
    std::vector<std::string> lines;
    for (int i = 0; i < rows; ++i)
        lines.push_back(QStringLiteral("ROW %1").arg(i).leftJustified(74).append(QStringLiteral("E%1").arg(i)).toStdString());
    std::vector<std::size_t> starts;
    for (qsizetype p = 1; p < pages.size(); ++p) starts.push_back(std::size_t(pages[p].first));

    const QList<QStringList> printed = pdfpages::PrintedPages([&] {
        SendPrintItems(PagedListPrintout("AB", "1/2/2027", lines, {points, {8, 26, 50}}, starts), ThePrinter(),
                       OnPrinterFailure::GoOn);
    });
    QList<QStringList> expected;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QStringList page{"AB", p == 0 ? QStringLiteral("Date: 1/2/2027 PAGE 1") : QStringLiteral("CONTINUED PAGE %1").arg(p + 1),
                         "Quanity Dimension Item"};
        for (int i = pages[p].first; i < pages[p].second; ++i) page << QStringLiteral("ROW %1 E%1").arg(i);
        expected << page;
    }
    QCOMPARE(printed, expected);
}

void PrinterTest::fullPagesLeaveNoBlankSheet_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("firstLines");  // the first line of each sheet
    // 66 lines of 10 points fill a page (see above).
    QTest::newRow("two full pages") << 132 << QList<int>{1, 67};
    QTest::newRow("one line more") << 133 << QList<int>{1, 67, 133};
    QTest::newRow("one full page") << 66 << QList<int>{1};
}

void PrinterTest::fullPagesLeaveNoBlankSheet()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, firstLines);
    // A help text: one item of many lines, breaking pages where they are full.
    QStringList text;
    for (int i = 1; i <= lines; ++i) text << QStringLiteral("LINE %1").arg(i);
    const QList<QStringList> printed = pdfpages::PrintedPages([&] {
        Printer& printer = ThePrinter();
        printer.setFont("COURIER NEW", 10);
        printer.printText(text.join("\r\n"));
        printer.endLine();
        printer.endDoc();
    });
    QCOMPARE(printed.size(), firstLines.size());
    for (qsizetype p = 0; p < printed.size(); ++p) {
        const int end = p + 1 < firstLines.size() ? firstLines[p + 1] : lines + 1;
        QCOMPARE(printed[p], text.mid(firstLines[p] - 1, end - firstLines[p]));
    }
}

QTEST_MAIN(PrinterTest)
#include "ui_platform_printer.moc"
