// vlcalc driven as a user drives it: clicks and typing by objectName, HELP, off.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <fstream>

#include "common/core/programfolder.h"
#include "common/platform/application.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"
#include "common/testsupport/uitest.h"
#include "calculator/calculatorwindow.h"
#include "calculator/vlcalcprogram.h"

using namespace vlcalc;
using uitest::Shown;

namespace {

// A missing label gives a text that matches no expected display, so the comparison fails with the
// label's name instead of crashing on a null pointer.
QString Text(QWidget* window, const char* display)
{
    auto* label = window->findChild<QLabel*>(QLatin1String(display));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(display));
}

// The order FRACS, DECIMAL, MM is the one the expected lists in the tests are written in.
QStringList Displays(QWidget* window)
{
    return {Text(window, "FRACS"), Text(window, "DECIMAL"), Text(window, "MM")};
}

QPushButton* Button(QWidget* window, const char* name)
{
    auto* b = window->findChild<QPushButton*>(QLatin1String(name));
    // Names the button before the null pointer reaches the caller.
    if (!b) qWarning("no button %s", name);
    return b;
}

// A failed check returns from Click alone; the failure is recorded, but the calling test runs on.
void Click(QWidget* window, const char* name)
{
    QPushButton* b = Button(window, name);
    QVERIFY(b);
    // A mouse click on a disabled button would do nothing and raise no error, so a test with a
    // wrong mode would fail later at some display. This names the button at once.
    QVERIFY2(b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks buttons by objectName: "fracin three SPCE one FRACBUTT two".
void ClickAll(QWidget* window, const QString& names)
{
    // Skipping empty parts allows an empty mode in front of the clicks, as the decimal rows have.
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts))
        Click(window, name.toLatin1().constData());
}

// Types on the button that has the focus: "\r" is Enter, "\b" back-space.
void Type(QWidget* window, const QString& keys)
{
    for (QChar c : keys) {
        // Asked again for each key, because the focus may have moved with the one before.
        QWidget* focus = window->focusWidget();
        QVERIFY(focus);
        // Enter, back-space and blank go out as key codes, the way a keyboard sends them; other
        // characters are sent as typed text.
        if (c == '\r') QTest::keyClick(focus, Qt::Key_Return);
        else if (c == '\b') QTest::keyClick(focus, Qt::Key_Backspace);
        else if (c == ' ') QTest::keyClick(focus, Qt::Key_Space, Qt::NoModifier);
        else QTest::keyClicks(focus, QString(c));
    }
}

void WriteHelpFile(const std::string& bytes)
{
    // Uses the same program folder and file name in which the other help tests look for the text,
    // so HELP finds what is written here.
    const auto path = orbeny::ProgramFolder::FindFile(orbeny::ProgramFolder::Vlwin(), "VLCALC.TXT");
    // Binary mode keeps CR LF and the bytes above 127 as given. The temporary stream closes at the
    // end of the statement, so the file is complete before HELP opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so a test
// starts with its own program in the start state. Tests find widgets by objectName, which makes
// those names part of what must not change.
class CalculatorUiTest : public QObject {
    Q_OBJECT

private:
    // Owns the running program; cleanup() drops it before the next test builds another.
    std::unique_ptr<VlcalcProgram> program;
    // Not owned here: init() looks it up by name, and it is of use only as long as that program
    // lives.
    QWidget* window = nullptr;

private slots:
    // As main() sets the program up: the suite's style and Enter rule hold
    // beside vlcalc's own keys.
    void initTestCase() { orbeny::InitApplication(*qApp, QStringLiteral("vlcalc")); }

    void init()
    {
        program = std::make_unique<VlcalcProgram>();
        program->start();
        window = Shown("vlcalc");
        QVERIFY(window);
        // Clicks and focus need a window that is really on the screen, and showing it takes some
        // turns of the event loop.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup()
    {
        program.reset();
        // Widgets closed with deleteLater() wait for an event loop that is not running between
        // tests. Deleting them now keeps Shown() from finding a window of the program just ended.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The background made quickly at start is the grain as designed, pixel
    // for pixel: each sine taken directly.
    void woodGrainIsTheDesignedPattern()
    {
        const QImage grain = WoodGrain();
        QCOMPARE(grain.size(), QSize(439, 277));
        // Counting gives one failure with the extent of the difference, instead of a comparison
        // that stops at the first of 121603 pixels.
        int differing = 0;
        for (int y = 0; y < grain.height(); ++y) {
            for (int x = 0; x < grain.width(); ++x) {
                // Repeats the formula of WoodGrainPixels() term by term. A change to the pattern
                // has to be made in both places, in the same order of operations, since a last-bit
                // difference can move a channel by one when it is cut to an integer.
                const double ring = std::sin(x * 0.045 + 3.0 * std::sin(y * 0.021) + 0.8 * std::sin(x * 0.013 + y * 0.05));
                const double fine = std::sin(x * 0.41 + y * 0.07) * 0.5 + 0.5;
                const double t = 0.5 + 0.35 * ring + 0.15 * fine;
                if (grain.pixel(x, y) != qRgb(int(195 + 45 * t), int(145 + 40 * t), int(90 + 35 * t))) ++differing;
            }
        }
        QCOMPARE(differing, 0);
    }

    // Decimal mode is in force, so its own mode key and the two fraction keys are disabled. The
    // focus stands on a calculator key from the start, which lets typing work before any click.
    void startState()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("CALCULATOR/CONVERTER"));
        QCOMPARE(Displays(window), (QStringList{"0", "0", "0"}));
        QCOMPARE(window->focusWidget(), Button(window, "fracin"));
        for (const char* name : {"FRACBUTT", "SPCE", "decin"})
            QVERIFY2(!Button(window, name)->isEnabled(), name);
        for (const char* name : {"fracin", "milli", "dec", "zero", "equals", "memclr", "Command1", "Command2"})
            QVERIFY2(Button(window, name)->isEnabled(), name);
        QVERIFY(!window->findChild<QLabel*>("FRACS")->isEnabled());
        QVERIFY(window->findChild<QLabel*>("DECIMAL")->isEnabled());
        QVERIFY(!window->findChild<QLabel*>("MM")->isEnabled());
        QCOMPARE(Button(window, "Command1")->text(), QStringLiteral("HELP"));
        QCOMPARE(Button(window, "Command2")->text(), QStringLiteral("off"));
    }

    // Goes through fractional mode on the way, so FRACBUTT, SPCE and the FRACS display have to be
    // switched off again, not just never switched on.
    void modeKeysEnableTheirControls()
    {
        ClickAll(window, "fracin milli");
        for (const char* name : {"FRACBUTT", "SPCE", "milli"})
            QVERIFY2(!Button(window, name)->isEnabled(), name);
        for (const char* name : {"fracin", "decin", "dec"})
            QVERIFY2(Button(window, name)->isEnabled(), name);
        QVERIFY(window->findChild<QLabel*>("MM")->isEnabled());
        QVERIFY(!window->findChild<QLabel*>("FRACS")->isEnabled());
    }

    // The same calculation clicked and typed gives the same displays.
    void clicksAndTyping_data()
    {
        // An empty mode means the decimal mode of the start. The clicks and the typed text
        // describe the same keys, and the displays hold for both.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("displays");
        QTest::newRow("decimal 12.5 + 2 =") << "" << "one two dec five plus two equals" << "12.5+2\r"
                                           << QStringList{" 14 1/2", " 14.5", " 368.3"};
        QTest::newRow("fractional 3 1/2 * 2 =") << "fracin" << "three SPCE one FRACBUTT two mult two equals"
                                               << "3 1a2*2\r" << QStringList{" 7", " 7", " 177.8"};
        QTest::newRow("fractional upper-case A") << "fracin" << "five SPCE three FRACBUTT four" << "5 3A4"
                                                << QStringList{"5 3/4", "0", "0"};
        QTest::newRow("millimetres 10 + 5 =") << "milli" << "one zero plus five equals" << "10+5\r"
                                             << QStringList{" 19/32", " .59375", " 15"};
        // The back-space turns 99 into 9, and 9 / 4 = 2.25 inches, which is 57.15 mm.
        QTest::newRow("division and back-space") << "" << "nine nine back divide four equals" << "99\b/4\r"
                                                << QStringList{" 2 1/4 ", " 2.25", " 57.15"};
        QTest::newRow("minus to a negative") << "" << "one minus three equals" << "1-3\r"
                                             << QStringList{"-2", "-2", "-50.8"};
        // The clear between the operator and the 2 has to drop the addition: if it were kept, the
        // sum would not be the plain typed "2" in DECIMAL.
        QTest::newRow("clear") << "" << "seven plus clear two equals" << "7+c2\r"
                               << QStringList{" 2", "2", " 50.8"};
        // Only the typed side has the "=". Both end at the bare entry, with FRACS and MM still at
        // their start value.
        QTest::newRow("equals sign is no key") << "" << "four" << "4="
                                               << QStringList{"0", "4", "0"};
    }

    void clicksAndTyping()
    {
        QFETCH(QString, mode);
        QFETCH(QString, clicks);
        QFETCH(QString, typed);
        QFETCH(QStringList, displays);

        ClickAll(window, mode + " " + clicks);
        QCOMPARE(Displays(window), displays);

        // A fresh calculator, typed on the keyboard after the mode key.
        cleanup();
        // The framework calls init() once per row, so the second calculator is set up by hand.
        // This also points window at the new program's window; the old pointer belonged to the one
        // just dropped.
        init();
        // The mode is clicked here too, because no character stands for a mode key.
        ClickAll(window, mode);
        Type(window, typed);
        QCOMPARE(Displays(window), displays);
    }

    // Starts with the focus on plus, where a stray press would show: 0 + 3 = 3 is expected.
    void typingOnAnyCalculatorButton()
    {
        // Space and Enter act only as the blank and "=": they do not press the
        // focused button, though Enter presses the focused button elsewhere.
        Click(window, "plus");
        Type(window, "3\r");
        QCOMPARE(Displays(window), (QStringList{" 3", " 3", " 76.2"}));
        Click(window, "memplus");
        // In decimal mode the blank does nothing, so the 2 is a new entry and "=" leaves it as
        // typed, "2" without a leading blank.
        Type(window, " 2\r");
        QCOMPARE(Displays(window), (QStringList{" 2", "2", " 50.8"}));
        // Had Space or Enter pressed M+ as well, the memory would not hold 3 alone.
        Click(window, "memtotal");
        QCOMPARE(Text(window, "DECIMAL"), QStringLiteral(" 3"));
    }

    void ctrlEnterIsNoKey()
    {
        Type(window, "4");
        // Taken as "=", this would have filled FRACS with " 4" and MM with " 101.6".
        QTest::keyClick(window->focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(Displays(window), (QStringList{"0", "4", "0"}));
    }

    // A key pressed with Alt, Ctrl or Meta held is a shortcut, not the
    // character on it: Alt+C does not clear, Ctrl+5 types no 5.
    void shortcutIsNoCharacter()
    {
        // Gives the shortcuts something to spoil: a clear would show "0", a typed 5 would show
        // "45".
        Type(window, "4");
        auto* focus = qobject_cast<QPushButton*>(window->focusWidget());
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(focus, Qt::Key_5, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_A, Qt::MetaModifier);
        // Space still presses no button, held keys or not.
        QTest::keyClick(focus, Qt::Key_Space, Qt::AltModifier);
        QVERIFY(!focus->isDown());
        QCOMPARE(Displays(window), (QStringList{"0", "4", "0"}));
        // The same letter without a held key does clear, which proves that the focus was on a
        // button that takes typing all along.
        Type(window, "c");
        QCOMPARE(Displays(window), (QStringList{"0", "0", "0"}));
    }

    void clickOnTheEntryDisplayContinuesTheResult()
    {
        ClickAll(window, "two plus three equals");
        QCOMPARE(Text(window, "DECIMAL"), QStringLiteral(" 5"));
        // The click reopens the closed entry, so the 5 is appended to the result's text " 5" and
        // gives " 55".
        QTest::mouseClick(window->findChild<QLabel*>("DECIMAL"), Qt::LeftButton);
        Click(window, "five");
        QCOMPARE(Text(window, "DECIMAL"), QStringLiteral(" 55"));
        // A disabled display takes no click.
        Click(window, "equals");
        QTest::mouseClick(window->findChild<QLabel*>("MM"), Qt::LeftButton);
        Click(window, "six");
        // A click taken by MM would have had the 6 appended, as " 556". The closed entry is
        // replaced instead.
        QCOMPARE(Text(window, "DECIMAL"), QStringLiteral("6"));
    }

    // The sum 3/4 + 1.25 is gathered in two modes, then 4 is taken off and the recall made in a
    // third step in fractions: 2 - 4 = -2.
    void memoryKeys()
    {
        ClickAll(window, "fracin three FRACBUTT four memplus decin one dec two five memplus memtotal");
        QCOMPARE(Displays(window), (QStringList{"3/4", " 2", "0"}));
        ClickAll(window, "four memminus fracin memtotal");
        QCOMPARE(Text(window, "FRACS"), QStringLiteral("-2"));
        ClickAll(window, "memclr milli memtotal");
        QCOMPARE(Text(window, "MM"), QStringLiteral(" 0"));
    }

    void helpShowsTheHelpFile()
    {
        // BD and BC are single bytes for ½ and ¼, so the file has to be read in a one-byte
        // character set; read as UTF-8 they would be invalid. CR LF must come out as one line
        // break.
        WriteHelpFile("VLCALC HELP\r\nFractions \xBD and \xBC\r\n");
        QCOMPARE(Button(window, "Command1")->text(), QStringLiteral("HELP"));
        Click(window, "Command1");
        QWidget* help = Shown("hlpfile");
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("CALCULATOR/CONVERTER HELP"));
        auto* text = help->findChild<QPlainTextEdit*>("Text1");
        QVERIFY(text);
        QVERIFY2(text->toPlainText().startsWith(QStringLiteral("VLCALC HELP\nFractions ½ and ¼")),
                 qPrintable(text->toPlainText()));
        QCOMPARE(help->findChild<QPushButton*>("Command1")->text(), QStringLiteral("PRINT CALCULATOR HELP"));
        QCOMPARE(help->findChild<QLabel*>("Label3")->text(), QStringLiteral("ORBENY"));

        // The focus is on HELP: typing does nothing there.
        QCOMPARE(window->focusWidget(), Button(window, "Command1"));
        QTest::keyClicks(Button(window, "Command1"), "5+");
        QCOMPARE(Displays(window), (QStringList{"0", "0", "0"}));

        // OK unloads the window; the next HELP reads the file anew.
        QTRY_COMPARE(QApplication::activeWindow(), help);
        // A mark in the text: if OK merely hid the window, the next HELP would show it again.
        text->setPlainText(QStringLiteral("changed"));
        // A QPointer turns null when its widget is destroyed, so it can be asked about a window
        // that may be gone.
        QPointer<QWidget> first = help;
        QTest::mouseClick(help->findChild<QPushButton*>("OK"), Qt::LeftButton);
        // Carries out the deferred deletion at once, so that the check below does not depend on
        // the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(Shown("vlcalc"));
        // The calculator has the focus again.
        QTRY_COMPARE(QApplication::activeWindow(), window);
        Click(window, "Command1");
        help = Shown("hlpfile");
        QVERIFY(help);
        QVERIFY(help->findChild<QPlainTextEdit*>("Text1")->toPlainText().startsWith("VLCALC HELP"));
    }

    // Every button of both windows lies inside its window, overlaps no other
    // button and shows its whole caption with a little room to spare.
    void captionsFitTheirButtons()
    {
        // The help window has to be open, as its buttons are checked together with the
        // calculator's.
        Click(window, "Command1");
        QWidget* help = Shown("hlpfile");
        QVERIFY(help);
        for (QWidget* top : {static_cast<QWidget*>(window), help}) {
            const QList<QPushButton*> buttons = top->findChildren<QPushButton*>();
            // Without this a window with no buttons would pass, since the loops below would check
            // nothing.
            QVERIFY(!buttons.isEmpty());
            for (QPushButton* b : buttons) {
                const QString name = top->objectName() + "/" + b->objectName();
                // geometry() is in the parent's coordinates, so it can be compared with the
                // window's rectangle when the button is a direct child.
                QVERIFY2(top->rect().contains(b->geometry()), qPrintable(name));
                // Measured with the button's own font, plus 8 pixels to spare, so a longer caption
                // or larger font fails here.
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width(), qPrintable(name));
                for (QPushButton* other : buttons)
                    QVERIFY2(other == b || !other->geometry().intersects(b->geometry()), qPrintable(name));
            }
        }
        // The text box runs between the title band and the print buttons.
        auto* text = help->findChild<QPlainTextEdit*>("Text1");
        QVERIFY(text->geometry().top() >= help->findChild<QLabel*>("Label4")->geometry().bottom());
        QVERIFY(text->geometry().bottom() < help->findChild<QPushButton*>("Command1")->geometry().top());
    }

    void helpShowsTheShippedText()
    {
        // Removes a text left by an earlier test, so that what HELP shows can only come from the
        // installation on the next line.
        std::filesystem::remove(orbeny::ProgramFolder::FindFile(orbeny::ProgramFolder::Vlwin(), "VLCALC.TXT"));
        // The empty string means that nothing went wrong.
        QCOMPARE(orbeny::InstallHelpTexts(), QString());
        Click(window, "Command1");
        QWidget* help = Shown("hlpfile");
        QVERIFY(help);
        const QString text = help->findChild<QPlainTextEdit*>("Text1")->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("CALCULATOR/CONVERTER - HELP")), qPrintable(text));
        // A fixed window: no resizing, no minimise or maximise box.
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QVERIFY(!(help->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void helpWithoutItsFileShowsOneBlankLine()
    {
        std::filesystem::remove(orbeny::ProgramFolder::FindFile(orbeny::ProgramFolder::Vlwin(), "VLCALC.TXT"));
        // Set up before the click, so that a message raised while the help window opens is
        // counted.
        orbeny::MessageRecorder messages;
        Click(window, "Command1");
        QWidget* help = Shown("hlpfile");
        QVERIFY(help);
        // A missing file is no error to the user: the box holds one line with a single blank, and
        // no message appears.
        QCOMPARE(help->findChild<QPlainTextEdit*>("Text1")->toPlainText(), QStringLiteral(" \n"));
        QCOMPARE(messages.count(), 0);
    }

    void helpPrinterFailureIsReported()
    {
        WriteHelpFile("LINE ONE\r\n");
        orbeny::RecordingPrinter printer;
        // Puts the recorder in the printer's place for the rest of this test. It is declared after
        // printer and so destroyed first, before the object it points to is gone.
        orbeny::testsupport::PrinterReplaced byRecorder(&printer);
        orbeny::MessageRecorder messages;
        Click(window, "Command1");
        QWidget* help = Shown("hlpfile");
        QVERIFY(help);
        QTest::mouseClick(help->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // The first print has to succeed silently, so that the message counted further down can
        // come only from the failure.
        QCOMPARE(messages.count(), 0);
        QVERIFY(printer.printedLines().join('\n').contains("LINE ONE"));
        QCOMPARE(printer.fontName(), QStringLiteral("COURIER NEW"));

        // From here on printing fails, and the same button must report it with exactly one
        // message.
        printer.failAlways(true);
        QTest::mouseClick(help->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages().at(0).text, QStringLiteral("A PRINTER ERROR HAS OCCURED!"));
        QCOMPARE(messages.messages().at(0).title, QStringLiteral("PRINTER ERROR"));
    }

    void offEndsTheProgram()
    {
        // The spy counts signals from its creation on, so it has to stand before the click.
        QSignalSpy finished(program.get(), &VlcalcProgram::finished);
        Click(window, "Command2");
        // Completes the deletion of the closed window, so that Shown() cannot find it below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!Shown("vlcalc"));
    }

    // The signal must have arrived by the time close() returns: the count is read without any
    // event processing in between.
    void closeBoxEndsTheProgram()
    {
        QSignalSpy finished(program.get(), &VlcalcProgram::finished);
        window->close();
        QCOMPARE(finished.count(), 1);
    }

    // The program ends with its last window, not with the calculator. "off" while HELP is open
    // closes the calculator but sends no finished signal; closing HELP then sends it, once.
    void openHelpKeepsTheProgramAfterOff()
    {
        QSignalSpy finished(program.get(), &VlcalcProgram::finished);
        Click(window, "Command1");
        QWidget* help = Shown("hlpfile");
        QVERIFY(help);
        Click(window, "Command2");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Read after the calculator's deletion has been carried out, so a signal sent from there
        // would be counted too.
        QCOMPARE(finished.count(), 0);
        QTest::mouseClick(help->findChild<QPushButton*>("OK"), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!Shown("vlcalc"));
    }
};

// Supplies main() with a QApplication. The Q_OBJECT class is declared in a .cpp file, so its moc
// output has to be included after it.
QTEST_MAIN(CalculatorUiTest)
#include "ui_calculator_test.moc"
