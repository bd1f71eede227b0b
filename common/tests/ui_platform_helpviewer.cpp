// The help-text window and the help texts shipped with the programs.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QtTest>

#include <fstream>

#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/platform/application.h"
#include "common/testsupport/printerfailures.h"
#include "common/widgets/helpviewer.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"
#include "common/platform/windows.h"

using namespace orbeny;

namespace {

std::filesystem::path Vlwin() { return ProgramFolder::Vlwin(); }

// QVERIFY returns from the function it stands in, so a failed write leaves only this helper: the
// test is marked as failed but runs on with the file missing.
void WriteFile(const std::string& name, const std::string& bytes)
{
    QVERIFY(WriteFileWhole(Vlwin() / name, bytes).ok);
}

// The bytes of a file of the program folder; empty when it cannot be read.
std::string ReadFile(const std::string& name)
{
    // Binary mode keeps CR LF as two bytes on every platform, which the line-end counts and the
    // comparison with the shipped bytes rely on.
    std::ifstream in(Vlwin() / name, std::ios::binary);
    // Stream buffer iterators take the bytes raw, blanks and line ends included. On a stream that
    // did not open, the first iterator equals the end at once, which gives the empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RemoveHelpFiles()
{
    // Goes one level deep. std::filesystem::remove also takes an empty folder, such as the
    // VLCALC.TXT folder one test makes, but throws on a folder that still holds something.
    for (const auto& entry : std::filesystem::directory_iterator(Vlwin())) std::filesystem::remove(entry.path());
}

// The search goes through all levels of child widgets by object name and gives null when there is
// no match; the tests use the result without checking it.
QPlainTextEdit* TextBox(QWidget* w) { return w->findChild<QPlainTextEdit*>("Text1"); }
QPushButton* Button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }

}  // namespace

// Tests the help window from reading a file through showing and printing to closing, then the
// installing of the shipped texts. The tests share the program folder on disk and one recording
// printer, so each must write the files it needs and expect none from the test before.
class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot before each test function and again before each row of a data-driven
    // one, so every large-file row also starts with an empty folder and an empty printer record.
    void init()
    {
        RemoveHelpFiles();
        printer_.clear();
    }

    void showsTheWholeFileWithItsLineEnds();
    void missingFileLeavesTheDesignText();
    // Qt Test finds the rows by name: the function name with _data added. Renaming one of the pair
    // without the other leaves the test without its rows.
    void aLargeFileShowsItsFirstMegabyteToALineEnd_data();
    void aLargeFileShowsItsFirstMegabyteToALineEnd();
    void printsAllOrTheSelectionAsOneDocument();
    void printerFailureIsReportedOnce();
    void aPdfThatCannotBeWrittenIsSaidSo();
    void okHidesAndKeepsTheText();
    void okUnloadsWhenConfiguredSo();
    void helpTextsAreInstalledButNeverReplaced();
    void initApplicationPreparesTheProgram();

private:
    // Must be declared before byRecorder_, which takes its address. Members are destroyed in
    // reverse order, so the replacement ends while the recorder still exists.
    RecordingPrinter printer_;
    testsupport::PrinterReplaced byRecorder_{&printer_};
};

void HelpViewerTest::showsTheWholeFileWithItsLineEnds()
{
    // Found whatever the case of its name; windows-1252 bytes.
    WriteFile("manual.txt", "FIRST LINE\r\nSECOND \xE9 LINE\r\n\r\nLAST");
    HelpTextViewer viewer;
    QCOMPARE(viewer.objectName(), QString("TXTFILE"));
    QCOMPARE(viewer.windowTitle(), QString("MANUAL.TXT"));
    QCOMPARE(TextBox(&viewer)->toPlainText(), QString::fromUtf8("FIRST LINE\nSECOND \u00e9 LINE\n\nLAST"));
    // Three line ends make four blocks; the empty third line counts as one.
    QCOMPARE(TextBox(&viewer)->blockCount(), 4);
    QVERIFY(viewer.findChild<QWidget*>("VELLARD"));
    QVERIFY(viewer.findChild<QWidget*>("VERSION"));
    QCOMPARE(Button(&viewer, "Command1")->text(), QString("PRINT HELP FILE"));
    QCOMPARE(Button(&viewer, "Command2")->text(), QString("PRINT SELECTED TEXT ONLY"));
    QCOMPARE(Button(&viewer, "OK")->text(), QString("OK"));
}

void HelpViewerTest::missingFileLeavesTheDesignText()
{
    HelpTextViewer viewer;
    QCOMPARE(TextBox(&viewer)->toPlainText(), QString(" "));

    HelpViewerSettings tallycut;
    tallycut.objectName = "REPTEXT";
    tallycut.helpFileName = "TALLYCUT.TXT";
    // The CR LF of the design text comes back from the box as a single \n, as it does for text
    // read from a file.
    tallycut.designText = " \r\n";
    HelpTextViewer other(tallycut);
    QCOMPARE(TextBox(&other)->toPlainText(), QString(" \n"));

    // A help file that is a folder cannot be read: the box stays as designed.
    std::filesystem::create_directory(Vlwin() / "VLCALC.TXT");
    HelpViewerSettings calc;
    calc.helpFileName = "VLCALC.TXT";
    HelpTextViewer third(calc);
    QCOMPARE(TextBox(&third)->toPlainText(), QString(" "));
}

void HelpViewerTest::aLargeFileShowsItsFirstMegabyteToALineEnd_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    // 1 MB is 1048576 bytes, which is 16384 lines of 64 bytes, so the repeated line ends exactly
    // at the limit.
    const int mb = 1024 * 1024;
    const QByteArray line = QByteArray(62, 'X') + "\r\n";  // 64 bytes
    const QString shownLine = QString(62, QLatin1Char('X')) + QLatin1Char('\n');
    // After the last line shown: an empty line and the note.
    const QString note = QStringLiteral("\nTHE HELP FILE IS LONGER THAN 1 MB: ONLY ITS BEGINNING IS SHOWN.");

    QTest::newRow("1 MB: whole") << line.repeated(mb / 64) << shownLine.repeated(mb / 64);
    QTest::newRow("a line more: the lines within 1 MB")
        << line.repeated(mb / 64 + 1) << shownLine.repeated(mb / 64) + note;
    // The first line ends at byte 64 and the B line runs past the mark, so the text goes back to
    // the last line end and only 64 bytes of the file are shown.
    QTest::newRow("a line across the mark is left out")
        << line + QByteArray(mb, 'B') + "\r\n" << shownLine + note;
    // 16383 lines and 63 letters are 1048575 bytes: the CR is the last byte within the limit and
    // its LF the first beyond it. The C line does not count as ended and is left out.
    QTest::newRow("a CR LF split at the mark")
        << line.repeated(mb / 64 - 1) + QByteArray(63, 'C') + "\r\nNEXT" << shownLine.repeated(mb / 64 - 1) + note;
    // A CR alone counts as a line end too, and is shown as \n.
    QTest::newRow("CR line ends") << QByteArray("OLD MAC\r") + QByteArray(mb, 'M') << "OLD MAC\n" + note;
    // With no line end to go back to, the text is cut at exactly 1 MB, losing one byte here. A
    // line end is added so that the empty line still precedes the note.
    QTest::newRow("no line end: the first 1 MB")
        << QByteArray(mb + 1, 'E') << QString(mb, QLatin1Char('E')) + QLatin1Char('\n') + note;
}

void HelpViewerTest::aLargeFileShowsItsFirstMegabyteToALineEnd()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    WriteFile("MANUAL.TXT", file.toStdString());
    HelpTextViewer viewer;
    QCOMPARE(TextBox(&viewer)->toPlainText(), shown);
}

void HelpViewerTest::printsAllOrTheSelectionAsOneDocument()
{
    WriteFile("MANUAL.TXT", "ONE\r\nTWO\r\nTHREE");
    HelpTextViewer viewer;
    viewer.show();

    QTest::mouseClick(Button(&viewer, "Command1"), Qt::LeftButton);
    // The whole text goes out in one call with its line breaks inside, after the page and font are
    // set; one enddoc closes the document.
    QCOMPARE(printer_.calls(), QStringList({"orientation portrait", "scale twips", "font COURIER NEW 10",
                                            "text 1:1 ONE\nTWO\nTHREE", "endline", "enddoc"}));
    QCOMPARE(printer_.printedLines(), QStringList({"ONE", "TWO", "THREE", "<enddoc>"}));
    QCOMPARE(printer_.documentName(), QString("help MANUAL"));  // named for its PDF file or print job

    // Select from the middle of the first line into the second.
    QTextCursor cursor = TextBox(&viewer)->textCursor();
    // A line break takes one position, so TWO starts at 4. From 1 to 6 the selection is NE, the
    // break and TW.
    cursor.setPosition(1);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so a changed cursor has no effect on the box until it is set
    // back.
    TextBox(&viewer)->setTextCursor(cursor);
    printer_.clear();
    QTest::mouseClick(Button(&viewer, "Command2"), Qt::LeftButton);
    QCOMPARE(printer_.printedLines(), QStringList({"NE", "TW", "<enddoc>"}));
    QCOMPARE(printer_.fontName(), QString("COURIER NEW"));
    QCOMPARE(printer_.fontSize(), 10.0);

    // Nothing selected: an empty line, and the document is still ended.
    cursor.clearSelection();
    TextBox(&viewer)->setTextCursor(cursor);
    printer_.clear();
    QTest::mouseClick(Button(&viewer, "Command2"), Qt::LeftButton);
    // The list is searched for a whole entry, not a part of one: this matches only a text call
    // with nothing after the position.
    QVERIFY(printer_.calls().contains("text 1:1 "));
    QCOMPARE(printer_.endDocCount(), 1);
}

void HelpViewerTest::printerFailureIsReportedOnce()
{
    MessageRecorder messages;
    printer_.failAlways(true);
    HelpTextViewer viewer;
    viewer.show();
    // One print makes several printer calls, and with failAlways each can fail, yet the user must
    // see a single message.
    QTest::mouseClick(Button(&viewer, "Command1"), Qt::LeftButton);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.messages()[0].title, QString("PRINTER ERROR"));
    QCOMPARE(messages.messages()[0].text, QString("A PRINTER ERROR HAS OCCURED!"));
    QVERIFY(viewer.isVisible());  // the window stays usable
}

void HelpViewerTest::aPdfThatCannotBeWrittenIsSaidSo()
{
    HelpTextViewer viewer;
    viewer.show();
    printerfailures::ReportsTheUnwrittenPdfOnce(
        "help MANUAL", [&viewer] { QTest::mouseClick(Button(&viewer, "Command1"), Qt::LeftButton); });
    QVERIFY(viewer.isVisible());
}

void HelpViewerTest::okHidesAndKeepsTheText()
{
    WriteFile("MANUAL.TXT", "ORIGINAL");
    WindowSlot<HelpTextViewer> slot;
    slot.get()->show();
    TextBox(slot.get())->setPlainText("EDITED");
    QTest::mouseClick(Button(slot.get(), "OK"), Qt::LeftButton);
    QVERIFY(slot.isLoaded());
    QVERIFY(slot.get()->isHidden());
    slot.get()->show();
    QCOMPARE(TextBox(slot.get())->toPlainText(), QString("EDITED"));  // not read again

    // The close box unloads it: the next use reads the file afresh.
    HelpTextViewer* old = slot.get();
    QVERIFY(old->close());
    QVERIFY(!slot.isLoaded());  // at once, though Qt deletes it later
    // The old window is still in memory, as no event loop has run since close(), so the new one
    // cannot have its address and the comparison is reliable.
    QVERIFY(slot.get() != old);
    QCOMPARE(TextBox(slot.get())->toPlainText(), QString("ORIGINAL"));
}

void HelpViewerTest::okUnloadsWhenConfiguredSo()
{
    WriteFile("VLCALC.TXT", "CALC HELP");
    HelpViewerSettings calc;
    calc.objectName = "hlpfile";
    calc.caption = "CALCULATOR/CONVERTER HELP";
    calc.helpFileName = "VLCALC.TXT";
    calc.printAllCaption = "PRINT CALCULATOR HELP";
    calc.okAction = HelpViewerSettings::OkAction::Close;
    // The slot calls this function each time it needs a window. The settings are captured by
    // value, so the window made after the unload has the same file and captions as the first.
    WindowSlot<HelpTextViewer> slot([calc] { return new HelpTextViewer(calc); });
    int dismissed = 0;
    HelpTextViewer* first = slot.get();
    connect(first, &HelpTextViewer::dismissed, this, [&] { ++dismissed; });
    first->show();
    TextBox(first)->setPlainText("EDITED");
    QTest::mouseClick(Button(first, "OK"), Qt::LeftButton);
    QCOMPARE(dismissed, 1);
    // Unlike the close box above, the unload may come after the click returns: QTRY_VERIFY keeps
    // handling events until the slot is empty or its time runs out.
    QTRY_VERIFY(!slot.isLoaded());
    QCOMPARE(TextBox(slot.get())->toPlainText(), QString("CALC HELP"));
    QCOMPARE(Button(slot.get(), "Command1")->text(), QString("PRINT CALCULATOR HELP"));
}

void HelpViewerTest::helpTextsAreInstalledButNeverReplaced()
{
    WriteFile("manual.txt", "MY OWN NOTES");
    QCOMPARE(InstallHelpTexts(), QString());
    // The user's file stays as it is, and no second file differing in case appears.
    QCOMPARE(ReadFile("manual.txt"), std::string("MY OWN NOTES"));
    // This needs a file system that tells case apart; elsewhere manual.txt itself would be found
    // under this name.
    QVERIFY(!std::filesystem::exists(Vlwin() / "MANUAL.TXT"));
    for (const char* name : {"TALLYCUT.TXT", "VEVORA.TXT", "VLCALC.TXT"}) {
        const std::string bytes = ReadFile(name);
        const QByteArray shipped = ShippedHelpText(name);
        // Also catches a text that was not installed, since ReadFile gives an empty string for it.
        QVERIFY2(bytes.size() > 500, name);
        QCOMPARE(QByteArray::fromStdString(bytes), shipped);
        // Plain windows-1252 text with CR LF line ends only.
        QVERIFY(!shipped.contains("\n\n"));
        // Equal counts mean that no LF stands without a CR before it: "A\r\nB\n" would give 1
        // against 2.
        QCOMPARE(shipped.count("\r\n"), shipped.count('\n'));
    }
    // A changed installed file is not replaced by the next start either.
    WriteFile("VEVORA.TXT", "CHANGED");
    QCOMPARE(InstallHelpTexts(), QString());
    QCOMPARE(ReadFile("VEVORA.TXT"), std::string("CHANGED"));
}

void HelpViewerTest::initApplicationPreparesTheProgram()
{
    // init() has just emptied the folder, so the help files found below can only come from this
    // call. It also changes the name and quit setting of the application object shared by the
    // whole process.
    InitApplication(*qApp, "tallycut");
    QCOMPARE(QCoreApplication::applicationName(), QString("tallycut"));
    QVERIFY(!QApplication::quitOnLastWindowClosed());  // hidden windows keep it running
    for (const QString& name : ShippedHelpTexts())
        QVERIFY2(std::filesystem::exists(Vlwin() / name.toStdString()), qPrintable(name));
}

QTEST_MAIN(HelpViewerTest)
#include "ui_platform_helpviewer.moc"
