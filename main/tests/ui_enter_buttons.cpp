// Enter presses the focused button on every window of vlwin325, once: the
// selection screen, the base screen, the cut-list window and the elevation
// window, driven by objectName with real key events.
#include <QKeyEvent>
#include <QTest>

#include "programdriver.h"
#include "common/testsupport/messagerecorder.h"

using namespace programdriver;

class EnterButtonsTest : public PrintingProgramTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void selectionScreen()
    {
        QWidget* selection = Shown("SELSCRN");
        QVERIFY(selection);
        QVERIFY(MakeActive(selection));

        // An option button lights its option.
        QVERIFY(Child(selection, "BASEBUTTON")->isHidden());
        pressEnterOn(selection, "BASE");
        QVERIFY(!Child(selection, "BASEBUTTON")->isHidden());

        // Load Saved Cabinet Data asks for the file once.
        dialogs.cancel();
        pressEnterOn(selection, "LOADCAB");
        QCOMPARE(dialogs.requests().size(), 1);

        // ACCEPT checks the choices, once.
        orbeny::MessageRecorder messages;
        pressEnterOn(selection, "ACCEPT");
        QCOMPARE(messages.count(), 1);
    }

    void baseScreenPressesOnce()
    {
        QWidget* cutList = program.cutListOfStandardBase(QStringLiteral("K1"));
        QVERIFY(cutList);
        Click(cutList, "RETURN");
        QWidget* base = WaitShown("BASESCRN");
        QVERIFY(base);
        QVERIFY(MakeActive(base));
        // The screen presses this button on Enter by itself; the rule for
        // every window must not press it a second time.
        dialogs.cancel();
        dialogs.cancel();
        pressEnterOn(base, "SAVECAB");
        QCOMPARE(dialogs.requests().size(), 1);

        // Held down, Enter's repeats do not press it again.
        QWidget* save = Child(base, "SAVECAB");
        save->setFocus(Qt::TabFocusReason);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(save, &repeat);
        QCOMPARE(dialogs.requests().size(), 1);
    }

    void cutListWindow()
    {
        QWidget* cutList = program.cutListOfStandardBase(QStringLiteral("K1"));
        QVERIFY(cutList);
        QVERIFY(MakeActive(cutList));
        pressEnterOn(cutList, "PRINT");
        QCOMPARE(printer.endDocCount(), 1);

        // The print request went back to the base screen; its list comes again.
        QWidget* base = WaitShown("BASESCRN");
        QVERIFY(base);
        Click(base, "PRDCLIST");
        cutList = WaitShown("CUTLIST");
        QVERIFY(cutList);
        QVERIFY(MakeActive(cutList));
        pressEnterOn(cutList, "RETURN");
        QVERIFY(cutList->isHidden());
        QVERIFY(!base->isHidden());
    }

    void elevationWindow()
    {
        QWidget* elevation = program.elevationOfStandardBase(QStringLiteral("K1"));
        QVERIFY(elevation);
        QWidget* base = LoadedWindow("BASESCRN");
        QVERIFY(base);
        QVERIFY(MakeActive(elevation));
        pressEnterOn(elevation, "PRINTELV");
        QCOMPARE(printer.endDocCount(), 1);
        pressEnterOn(elevation, "RETURN");
        QVERIFY(elevation->isHidden());
        QVERIFY(!base->isHidden());
    }

private:
    // The user moves the focus to the button and presses Enter.
    static void pressEnterOn(QWidget* window, const char* name)
    {
        QWidget* button = Child(window, name);
        button->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Return);
    }
};

QTEST_MAIN(EnterButtonsTest)
#include "ui_enter_buttons.moc"
