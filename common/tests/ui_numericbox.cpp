// The entry box and the focus rules, driven by real key and mouse events.

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cctype>
#include <memory>

#include "common/core/selectioncodes.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/uitest.h"
#include "common/platform/focus.h"
#include "common/widgets/numericbox.h"

using namespace orbeny;

namespace {

// A window laid out like a small input screen: three number boxes, a job-name
// box, a check box and two buttons.
struct Screen {
    bool typingFlag = false;
    float length = 0, height = 0, depth = 0;
    QStringList log;
    QWidget window;
    ControlIndex controls;
    NumericEntryBox* cablgth;
    NumericEntryBox* cabhgt;
    NumericEntryBox* cabdpth;
    NumericEntryBox* editjob;
    QCheckBox* leftcheck;
    QPushButton* save;
    QPushButton* prdclist;

    Screen()
    {
        window.setObjectName("TESTSCRN");
        auto* layout = new QVBoxLayout(&window);
        for (const char* name : {"CABLGTH", "CABHGT", "CABDPTH", "EDITJOB"}) {
            auto* box = new NumericEntryBox(typingFlag, &window);
            box->setObjectName(name);
            controls.add(box);
            layout->addWidget(box);
            QObject::connect(box, &NumericEntryBox::left, &window, [this, name] { log << QString(name) + " left"; });
            QObject::connect(box, &NumericEntryBox::focusGained, &window,
                             [this, name] { log << QString(name) + " gained"; });
        }
        leftcheck = new QCheckBox("LEFT", &window);
        leftcheck->setObjectName("LEFTCHECK");
        save = new QPushButton("&Save Cabinet", &window);
        save->setObjectName("SAVECAB");
        prdclist = new QPushButton("&Produce Cutlist", &window);
        prdclist->setObjectName("PRDCLIST");
        layout->addWidget(leftcheck);
        layout->addWidget(save);
        layout->addWidget(prdclist);
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{leftcheck, save, prdclist}) {
            controls.add(button);
            TakeFocusOnClick(button);
        }

        const EntryBoxRow rows[] = {
            {"CABLGTH", "CABHGT", &length},
            {"CABHGT", "CABDPTH", &height},
            {"CABDPTH", "EDITJOB", &depth},
            {"EDITJOB", "PRDCLIST", nullptr, NumericEntryBox::Mode::PlainText},
        };
        const QStringList missing = WireEntryBoxes(controls, rows);
        Q_ASSERT(missing.isEmpty());
        cablgth = box("CABLGTH");
        cabhgt = box("CABHGT");
        cabdpth = box("CABDPTH");
        editjob = box("EDITJOB");
    }

    NumericEntryBox* box(const char* name) { return controls.get<NumericEntryBox>(name); }

    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

// Delivers every event already queued, the window system's included: what a
// hand-over could still set off has happened afterwards.
void DeliverPendingEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

class NumericBoxTest : public QObject {
    Q_OBJECT

private slots:
    void firstKeyClearsOnceAndRaisesFlag();
    void whichKeysAreTheFirstKey_data();
    void whichKeysAreTheFirstKey();
    void shortcutEditsButTypesNothing();
    void pasteIsTyping_data();
    void pasteIsTyping();
    void firstKeyWorksWithFlagAsProgramStarts();
    void enterCountsAsFirstKeyAndMovesToSuccessor();
    void successorChangesAtRunTime();
    void leavingRule_data();
    void leavingRule();
    void typedCharactersAreLimitedButWriteBackIsWhole();
    void typingLimitNeverCutsAFraction_data();
    void typingLimitNeverCutsAFraction();
    void typingLimitNeverCutsWhatCannotBeRead_data();
    void typingLimitNeverCutsWhatCannotBeRead();
    void typingLimitHoldsInTextBoxes();
    void primesAreMarksInANumberBox_data();
    void primesAreMarksInANumberBox();
    void plainTextBoxKeepsTextAsTyped();
    void charactersTheFilesCannotHoldAreNotTaken();
    void customCharacterSet();
    void leavingRunsBeforeButtonClick();
    void leavingRunsBeforeButtonShortcut();
    void popupOrOtherWindowIsNotLeaving_data();
    void popupOrOtherWindowIsNotLeaving();
    void unreadableTextKeepsTheFocus_data();
    void unreadableTextKeepsTheFocus();
    void unreadableTextToldInAMessageBox();
    void blankBetweenDigitsIsToldNotJoined_data();
    void blankBetweenDigitsIsToldNotJoined();
    void countBoxTellsOfANumber_data();
    void countBoxTellsOfANumber();
    void refusedTextIsRetypedOrEdited_data();
    void refusedTextIsRetypedOrEdited();
    void secondRefusalIsToldAndSelectedAgain();
    void unreadableTextInABoxTheProgramHides();
    void clickIntoInactiveWindowLeavesTheBox();
    void giveFocusRunsFocusGainedWorkOnce();
    void giveFocusToHiddenOrInactiveWindow();
    void giveFocusToHiddenWidget();
    void noWorkForFocusedWidgetBeingDeleted();
    void enterPressesTheFocusedButtonOnce();  // last: changes the whole application
};

void NumericBoxTest::firstKeyClearsOnceAndRaisesFlag()
{
    Screen s;
    QVERIFY(s.showActive());
    s.cablgth->setText(" 24");
    GiveFocus(s.cablgth);

    QTest::keyClick(s.cablgth, Qt::Key_5);
    QCOMPARE(s.cablgth->text(), QString("5"));
    QCOMPARE(s.typingFlag, true);
    QTest::keyClick(s.cablgth, Qt::Key_6);
    QCOMPARE(s.cablgth->text(), QString("56"));

    // An empty box stays empty (and takes the character); the flag still rises.
    s.typingFlag = false;
    s.cablgth->clear();
    QTest::keyClick(s.cablgth, Qt::Key_7);
    QCOMPARE(s.cablgth->text(), QString("7"));
    QCOMPARE(s.typingFlag, true);
}

void NumericBoxTest::whichKeysAreTheFirstKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");  // held, each pressed before the key as a user does
    QTest::addColumn<QString>("keyText");  // what the platform reports the key types
    QTest::addColumn<QString>("shown");

    const int none = Qt::NoModifier;
    const int ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // Modifiers alone and shortcuts type nothing: the value stays, the flag stays down.
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << none << "" << " 24";
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << none << "" << " 24";
    QTest::newRow("Alt alone") << int(Qt::Key_Alt) << none << "" << " 24";
    QTest::newRow("AltGr alone") << int(Qt::Key_AltGr) << none << "" << " 24";
    QTest::newRow("Meta alone") << int(Qt::Key_Meta) << none << "" << " 24";
    QTest::newRow("Super alone") << int(Qt::Key_Super_L) << none << "" << " 24";
    QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << "s" << " 24";
    QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier) << "5" << " 24";
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03" << " 24";
    QTest::newRow("Meta+5") << int(Qt::Key_5) << int(Qt::MetaModifier) << "5" << " 24";
    QTest::newRow("Ctrl+Alt+S") << int(Qt::Key_S) << ctrlAlt << "" << " 24";
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "\r" << " 24";
    // Every other key is the first key, wherever the caret stands.
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << "5";
    QTest::newRow("letter") << int(Qt::Key_X) << none << "x" << "x";
    QTest::newRow("Shift+letter") << int(Qt::Key_X) << int(Qt::ShiftModifier) << "X" << "X";
    QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << " ";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << "";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "" << "";
    QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << "";
    QTest::newRow("Right") << int(Qt::Key_Right) << none << "" << "";
    QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << "";
    QTest::newRow("Down") << int(Qt::Key_Down) << none << "" << "";
    // A character typed with AltGr, as Windows reports it (Ctrl+Alt) and as X11 may.
    QTest::newRow("AltGr character as Ctrl+Alt") << int(Qt::Key_At) << ctrlAlt << "@" << "@";
    QTest::newRow("AltGr character as group switch") << int(Qt::Key_At) << int(Qt::GroupSwitchModifier) << "@"
                                                     << "@";
}

void NumericBoxTest::whichKeysAreTheFirstKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(QString, shown);

    Screen s;
    QVERIFY(s.showActive());
    s.cablgth->setText(" 24");
    GiveFocus(s.cablgth);
    s.cablgth->setCursorPosition(1);

    const auto held = Qt::KeyboardModifiers(modifiers);
    const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt}, {Qt::MetaModifier, Qt::Key_Meta}, {Qt::GroupSwitchModifier, Qt::Key_AltGr}};
    Qt::KeyboardModifiers down;
    for (const auto& [modifier, modifierKey] : modifierKeys) {
        if (held & modifier) {
            down |= modifier;
            QTest::sendKeyEvent(QTest::Press, s.cablgth, modifierKey, QString(), down);
        }
    }
    QTest::sendKeyEvent(QTest::Press, s.cablgth, Qt::Key(key), keyText, held);
    QTest::sendKeyEvent(QTest::Release, s.cablgth, Qt::Key(key), keyText, held);
    for (const auto& [modifier, modifierKey] : modifierKeys) {
        if (held & modifier) {
            down &= ~modifier;
            QTest::sendKeyEvent(QTest::Release, s.cablgth, modifierKey, QString(), down);
        }
    }

    // (Alt+S is the Save button's shortcut here: the box is left with its value.)
    QCOMPARE(s.cablgth->text(), shown);
    QCOMPARE(s.typingFlag, shown != " 24");
}

void NumericBoxTest::shortcutEditsButTypesNothing()
{
    Screen s;
    QVERIFY(s.showActive());
    s.cablgth->setText(" 24");
    GiveFocus(s.cablgth);

    // Ctrl+A selects and changes nothing: the next key is still the first.
    QTest::keyClick(s.cablgth, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(s.typingFlag, false);
    QCOMPARE(s.cablgth->text(), QString(" 24"));

    // Ctrl+X cuts: the user's own editing, the next key goes on from it.
    QTest::keyClick(s.cablgth, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(s.cablgth->text(), QString());
    QCOMPARE(s.typingFlag, true);
    QTest::keyClick(s.cablgth, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(s.cablgth, Qt::Key_6);
    QCOMPARE(s.cablgth->text(), QString(" 246"));
}

namespace {

// The context menu the user opens with a right click on the box, and its
// Paste clicked.
void PasteFromContextMenu(QLineEdit* box)
{
    const QPoint at = box->mapTo(box->window(), box->rect().center());
    QTest::mouseClick(box->window()->windowHandle(), Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
        qFatal("no context menu");
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLatin1String("&Paste"))) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    qFatal("no Paste in the context menu");
}

}  // namespace

void NumericBoxTest::pasteIsTyping_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+V") << "Ctrl+V";
    QTest::newRow("Shift+Insert") << "Shift+Insert";
    QTest::newRow("context menu") << "context menu";
}

void NumericBoxTest::pasteIsTyping()
{
    QFETCH(QString, way);
    const auto pasteInto = [&way](QLineEdit* box) {
        if (way == "Ctrl+V")
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else if (way == "Shift+Insert")
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        else
            PasteFromContextMenu(box);
    };

    Screen s;
    QVERIFY(s.showActive());
    s.cablgth->setText(" 36");
    s.length = 36;
    QTest::mouseClick(s.cablgth, Qt::LeftButton);
    QVERIFY(s.cablgth->hasFocus());

    // As the first key it replaces the text, wherever the caret stands.
    QGuiApplication::clipboard()->setText("34");
    pasteInto(s.cablgth);
    QCOMPARE(s.cablgth->text(), QString("34"));
    QCOMPARE(s.typingFlag, true);
    // Later it goes in at the caret.
    QGuiApplication::clipboard()->setText(" 1/2");
    pasteInto(s.cablgth);
    QCOMPARE(s.cablgth->text(), QString("34 1/2"));
    QTest::keyClick(s.cablgth, Qt::Key_Tab);
    QCOMPARE(s.cablgth->text(), QString(" 34.5"));
    QCOMPARE(s.length, 34.5f);

    // A paste the box refuses (beyond its typing limit, or of nothing: the
    // menu's Paste is off then) changes nothing: the next key is still the first.
    s.cablgth->setTypingLimit(3);
    QGuiApplication::clipboard()->setText("12345");
    QTest::mouseClick(s.cablgth, Qt::LeftButton);
    pasteInto(s.cablgth);
    QCOMPARE(s.cablgth->text(), QString(" 34.5"));
    QCOMPARE(s.typingFlag, false);
    if (way != "context menu") {
        QGuiApplication::clipboard()->clear();
        pasteInto(s.cablgth);
        QCOMPARE(s.cablgth->text(), QString(" 34.5"));
        QCOMPARE(s.typingFlag, false);
    }
    QTest::keyClick(s.cablgth, Qt::Key_7);
    QCOMPARE(s.cablgth->text(), QString("7"));
}

void NumericBoxTest::firstKeyWorksWithFlagAsProgramStarts()
{
    bool flag = false;  // as a program holds it before any box is typed in
    QWidget window;
    auto* box = new NumericEntryBox(flag, &window);
    auto* other = new QLineEdit(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(box);
    window.layout()->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setText(" 3");
    GiveFocus(box);
    QTest::keyClick(box, Qt::Key_4);
    QCOMPARE(box->text(), QString("4"));
    QCOMPARE(flag, true);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(other->hasFocus());
    QCOMPARE(flag, false);
    QCOMPARE(box->text(), QString(" 4"));
}

void NumericBoxTest::enterCountsAsFirstKeyAndMovesToSuccessor()
{
    Screen s;
    QVERIFY(s.showActive());
    s.cablgth->setText(" 24");
    s.cabhgt->setText(" 34.5");
    s.cabdpth->setText(" 23");
    s.length = 24;
    s.height = 34.5f;
    GiveFocus(s.cablgth);
    s.log.clear();

    // Walking through with Enter alone sets every box passed to 0.
    QTest::keyClick(s.cablgth, Qt::Key_Return);
    QVERIFY(s.cabhgt->hasFocus());
    QCOMPARE(s.cablgth->text(), QString(" 0"));
    QCOMPARE(s.length, 0.0f);
    QCOMPARE(s.typingFlag, false);
    QTest::keyClick(s.cabhgt, Qt::Key_Enter);  // the keypad's Enter too
    QVERIFY(s.cabdpth->hasFocus());
    QCOMPARE(s.cabhgt->text(), QString(" 0"));
    QCOMPARE(s.height, 0.0f);
    // The box is left before the next one gains the focus.
    QCOMPARE(s.log, QStringList({"CABLGTH left", "CABHGT gained", "CABHGT left", "CABDPTH gained"}));

    // Typed digits, then Enter: the number goes on, the flag is lowered again.
    QTest::keyClicks(s.cabdpth, "22.75");
    QTest::keyClick(s.cabdpth, Qt::Key_Return);
    QVERIFY(s.editjob->hasFocus());
    QCOMPARE(s.cabdpth->text(), QString(" 22.75"));
    QCOMPARE(s.depth, 22.75f);

    // A button as successor gets the focus and is not pressed.
    QSignalSpy clicked(s.prdclist, &QPushButton::clicked);
    QTest::keyClick(s.editjob, Qt::Key_Return);
    QVERIFY(s.prdclist->hasFocus());
    QCOMPARE(clicked.count(), 0);
}

void NumericBoxTest::successorChangesAtRunTime()
{
    Screen s;
    QVERIFY(s.showActive());
    QVERIFY(SetSuccessor(s.controls, "CABLGTH", "LEFTCHECK"));
    QVERIFY(!SetSuccessor(s.controls, "CABLGTH", "NOSUCHBOX"));
    GiveFocus(s.cablgth);
    QTest::keyClicks(s.cablgth, "5");
    QTest::keyClick(s.cablgth, Qt::Key_Return);
    QVERIFY(s.leftcheck->hasFocus());
    QCOMPARE(s.cablgth->text(), QString(" 5"));

    // A successor that is hidden (or disabled) leaves the focus where it is.
    s.cabdpth->hide();
    s.cabhgt->setSuccessor(s.cabdpth);
    GiveFocus(s.cabhgt);
    QTest::keyClicks(s.cabhgt, "12");
    QTest::keyClick(s.cabhgt, Qt::Key_Return);
    QVERIFY(s.cabhgt->hasFocus());
    QCOMPARE(s.cabhgt->text(), QString("12"));

    // Tab can follow the Enter order too.
    s.cabhgt->setSuccessor(s.save);
    s.cabhgt->setTabFollowsSuccessor(true);
    QTest::keyClick(s.cabhgt, Qt::Key_Tab);
    QVERIFY(s.save->hasFocus());
    QCOMPARE(s.cabhgt->text(), QString(" 12"));

    // Tab as the first key in a box keeps its value.
    GiveFocus(s.cabhgt);
    QTest::keyClick(s.cabhgt, Qt::Key_Tab);
    QVERIFY(s.save->hasFocus());
    QCOMPARE(s.cabhgt->text(), QString(" 12"));
}

void NumericBoxTest::leavingRule_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");

    const int f = int(NumericEntryBox::Mode::Float);
    const int f15 = int(NumericEntryBox::Mode::Float15);
    const int i16 = int(NumericEntryBox::Mode::Int16);
    const int count = int(NumericEntryBox::Mode::Count);
    QTest::newRow("letters dropped") << f << "34.5abc" << " 34.5" << 34.5;
    // A fraction or mixed number is read as its value.
    QTest::newRow("mixed number") << f << "1 1/2" << " 1.5" << 1.5;
    QTest::newRow("fraction") << f << "3/4" << " .75" << 0.75;
    QTest::newRow("two blanks") << f << "2  1/4" << " 2.25" << 2.25;
    QTest::newRow("joined by minus") << f << "35-1/2" << " 35.5" << 35.5;
    QTest::newRow("negative mixed") << f << "-2 1/4" << "-2.25" << -2.25;
    QTest::newRow("outer blanks") << f << " 2 1/4 " << " 2.25" << 2.25;
    QTest::newRow("thirds in 7 digits") << f << "1/3" << " .3333333" << double(1.0f / 3.0f);
    QTest::newRow("thirds in 15 digits") << f15 << "2 1/3" << " 2.33333333333333" << 2.0 + 1.0 / 3.0;
    QTest::newRow("count mixed half to even") << i16 << "2 1/2" << " 2" << 2.0;
    QTest::newRow("count fraction rounds") << i16 << "7/4" << " 2" << 2.0;
    QTest::newRow("inch mark") << f << "34 1/2\"" << " 34.5" << 34.5;
    QTest::newRow("inch mark in 15 digits") << f15 << "7 1/3in" << " 7.33333333333333" << 7.0 + 1.0 / 3.0;
    // Feet and inches.
    QTest::newRow("feet") << f << "3'" << " 36" << 36.0;
    QTest::newRow("feet and inches") << f << "2'-6 1/2\"" << " 30.5" << 30.5;
    QTest::newRow("feet and a fraction in 15 digits") << f15 << "7' 1/3\"" << " 84.3333333333333" << 84 + 1.0 / 3.0;
    QTest::newRow("feet in letters") << f << "2 ft 6" << " 30" << 30.0;
    QTest::newRow("feet in words") << f << "2 feet" << " 24" << 24.0;
    QTest::newRow("feet and inches in words") << f15 << "1 Foot 6 1/2 inches" << " 18.5" << 18.5;
    QTest::newRow("inches in a word") << f << "34 1/2 inch" << " 34.5" << 34.5;
    // As a phone types the marks.
    QTest::newRow("phone's marks") << f << "2\u2019 6 1/2\u201D" << " 30.5" << 30.5;
    QTest::newRow("phone's inch mark") << f15 << "34 1/2\u201D" << " 34.5" << 34.5;
    // Any other text without a slash keeps its digits, points and minus signs.
    QTest::newRow("comma marks thousands") << f << "1,5" << " 15" << 15.0;
    QTest::newRow("plus sign") << f15 << "+34.5" << " 34.5" << 34.5;
    QTest::newRow("second point ends number") << f << "1.2.3" << " 1.2" << double(1.2f);
    QTest::newRow("inner minus ends number") << f << "12-3" << " 12" << 12.0;
    // Blanks that part no two digits change nothing.
    QTest::newRow("outer blanks of a number") << f << "  34 " << " 34" << 34.0;
    QTest::newRow("blank before inch word") << f << "34 in" << " 34" << 34.0;
    QTest::newRow("blank after minus") << f << "- 7" << "-7" << -7.0;
    QTest::newRow("negative fraction") << f << "-.5" << "-.5" << -0.5;
    QTest::newRow("no zero before point") << f << "0.75" << " .75" << 0.75;
    QTest::newRow("letters only") << f << "abc" << " 0" << 0.0;
    QTest::newRow("minus only") << f << "-" << " 0" << 0.0;
    QTest::newRow("emptied") << f << "" << " 0" << 0.0;
    QTest::newRow("7 digits") << f << "0.123456789" << " .1234568" << double(0.123456789f);
    QTest::newRow("15 digits") << f15 << "0.123456789" << " .123456789" << 0.123456789;
    QTest::newRow("15 digits short") << f15 << "0.1" << " .1" << 0.1;
    QTest::newRow("15 digits letters only") << f15 << "x" << " 0" << 0.0;
    QTest::newRow("count half down to even") << i16 << "2.5" << " 2" << 2.0;
    QTest::newRow("count half up to even") << i16 << "3.5" << " 4" << 4.0;
    QTest::newRow("count rounds") << i16 << "2.6" << " 3" << 3.0;
    QTest::newRow("count negative") << i16 << "-1" << "-1" << -1.0;
    QTest::newRow("count letters") << i16 << "7 doors" << " 7" << 7.0;
    QTest::newRow("count too big") << i16 << "99999" << " 32767" << 32767.0;
    QTest::newRow("count too small") << i16 << "-99999" << "-32768" << -32768.0;
    // A count held as a float keeps its decimals, as a size box does.
    QTest::newRow("float count keeps decimals") << count << "2.5" << " 2.5" << 2.5;
    QTest::newRow("float count of a fraction") << count << "1/2" << " .5" << 0.5;
    QTest::newRow("float count letters") << count << "7 doors" << " 7" << 7.0;
}

void NumericBoxTest::leavingRule()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);

    Screen s;
    float single = -7;
    double precise = -7;
    std::int16_t count = -7;
    switch (NumericEntryBox::Mode(mode)) {
    case NumericEntryBox::Mode::Float:
        s.cablgth->setFloatMode(&single);
        break;
    case NumericEntryBox::Mode::Float15:
        s.cablgth->setFloat15Mode(&precise);
        break;
    case NumericEntryBox::Mode::Count:
        s.cablgth->setCountMode(&single);
        break;
    default:
        s.cablgth->setInt16Mode(&count);
        break;
    }
    QVERIFY(s.showActive());
    s.cablgth->setText(" 24");
    GiveFocus(s.cablgth);
    if (typed.isEmpty())
        QTest::keyClick(s.cablgth, Qt::Key_Delete);
    else
        uitest::TypeText(s.cablgth, typed);
    QCOMPARE(s.cablgth->text(), typed);
    QTest::keyClick(s.cablgth, Qt::Key_Tab);
    QVERIFY(!s.cablgth->hasFocus());

    QCOMPARE(s.cablgth->text(), shown);
    QCOMPARE(s.typingFlag, false);
    switch (NumericEntryBox::Mode(mode)) {
    case NumericEntryBox::Mode::Float:
    case NumericEntryBox::Mode::Count:
        QCOMPARE(single, float(value));
        break;
    case NumericEntryBox::Mode::Float15:
        QCOMPARE(precise, value);
        break;
    default:
        QCOMPARE(double(count), value);
        break;
    }
}

void NumericBoxTest::typedCharactersAreLimitedButWriteBackIsWhole()
{
    Screen s;
    s.cablgth->setTypingLimit(9);
    s.cablgth->setFloat15Mode();
    s.cabhgt->setTypingLimit(9);
    QVERIFY(s.showActive());
    GiveFocus(s.cablgth);
    QTest::keyClicks(s.cablgth, "1.23456789");
    QCOMPARE(s.cablgth->text(), QString("1.2345678"));
    QTest::keyClick(s.cablgth, Qt::Key_Return);
    QCOMPARE(s.cablgth->text(), QString(" 1.2345678"));  // 10 characters in a box of 9

    QTest::keyClicks(s.cabhgt, "1.2345678");
    QTest::keyClick(s.cabhgt, Qt::Key_Return);
    QCOMPARE(s.cabhgt->text(), QString(" 1.234568"));
    QCOMPARE(s.height, 1.234568f);
}

void NumericBoxTest::typingLimitNeverCutsAFraction_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");  // what the box takes
    QTest::addColumn<QString>("shown");  // after Tab
    QTest::addColumn<double>("value");

    // A plain number stops at the limit.
    QTest::newRow("fourth digit") << 3 << "1234" << "123" << " 123" << 123.0;
    QTest::newRow("decimal") << 3 << "9.55" << "9.5" << " 9.5" << 9.5;
    QTest::newRow("negative") << 3 << "-123" << "-12" << "-12" << -12.0;
    QTest::newRow("letters") << 3 << "12ab" << "12a" << " 12" << 12.0;
    QTest::newRow("ninth character") << 8 << "1234567890" << "12345678" << " 12345678" << 12345678.0;
    // A fraction, a mixed number or an inch mark goes in whole.
    QTest::newRow("mixed number") << 3 << "7 1/2" << "7 1/2" << " 7.5" << 7.5;
    QTest::newRow("fraction") << 3 << "15/16" << "15/16" << " .9375" << 0.9375;
    QTest::newRow("joined by minus") << 3 << "10-1/2" << "10-1/2" << " 10.5" << 10.5;
    QTest::newRow("blanks around the slash") << 3 << "7 1 / 2" << "7 1 / 2" << " 7.5" << 7.5;
    QTest::newRow("inch mark on a decimal") << 3 << "9.5\"" << "9.5\"" << " 9.5" << 9.5;
    QTest::newRow("sixteenths with inch mark") << 8 << "34 15/16\"" << "34 15/16\"" << " 34.9375" << 34.9375;
    QTest::newRow("sixteenths with inch word") << 9 << "34 15/16 in." << "34 15/16 in." << " 34.9375" << 34.9375;
    QTest::newRow("feet and inches") << 3 << "2'-6 1/2\"" << "2'-6 1/2\"" << " 30.5" << 30.5;
    QTest::newRow("feet in letters") << 3 << "2 ft. 6 in." << "2 ft. 6 in." << " 30" << 30.0;
    QTest::newRow("feet in words") << 3 << "2 feet 6 inches" << "2 feet 6 inches" << " 30" << 30.0;
    QTest::newRow("inches in a word") << 3 << "7 1/2 inches" << "7 1/2 inches" << " 7.5" << 7.5;
    QTest::newRow("phone's marks") << 3 << "2\u2019 6 1/2\u201D" << "2\u2019 6 1/2\u201D" << " 30.5" << 30.5;
    // Past its inches a text that still reads is plain again: the limit holds.
    QTest::newRow("after the inches") << 3 << "12'6x" << "12'6" << " 150" << 150.0;
}

void NumericBoxTest::typingLimitNeverCutsAFraction()
{
    QFETCH(int, limit);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);

    Screen s;
    double precise = -1;
    s.cablgth->setFloat15Mode(&precise);
    s.cablgth->setTypingLimit(limit);
    QVERIFY(s.showActive());
    GiveFocus(s.cablgth);
    uitest::TypeText(s.cablgth, keys);
    QCOMPARE(s.cablgth->text(), typed);
    QTest::keyClick(s.cablgth, Qt::Key_Tab);
    QVERIFY(s.cabhgt->hasFocus());
    QCOMPARE(s.cablgth->text(), shown);
    QCOMPARE(precise, value);
}

void NumericBoxTest::typingLimitNeverCutsWhatCannotBeRead_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("typed");
    // Cut, each would read as a number: 7.5, 1/23, .5, 2.5 ("2 1/2 fee" is
    // 9 characters), 7.
    QTest::newRow("letters after a fraction") << 3 << "7 1/2x";
    QTest::newRow("two slashes") << 3 << "1/2/3";
    QTest::newRow("a foot word after a fraction") << 3 << "1/2 foot";
    QTest::newRow("nine characters and feet") << 9 << "2 1/2 feet";
    QTest::newRow("a blank before a point") << 3 << "7 .5";
}

void NumericBoxTest::typingLimitNeverCutsWhatCannotBeRead()
{
    // It goes in whole and is told as typed, as in a box without a limit.
    QFETCH(int, limit);
    QFETCH(QString, typed);

    MessageRecorder messages;
    Screen s;
    s.cabhgt->setTypingLimit(limit);
    QVERIFY(s.showActive());
    s.height = 7;
    GiveFocus(s.cabhgt);
    QTest::keyClicks(s.cabhgt, typed);
    QCOMPARE(s.cabhgt->text(), typed);
    QTest::keyClick(s.cabhgt, Qt::Key_Tab);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.messages()[0].text,
             "\"" + typed + "\" CANNOT BE READ AS A SIZE.\nTYPE IT AS 34.5, 34 1/2, 3/4 OR 2'10 1/2.");
    QCOMPARE(s.window.focusWidget(), s.cabhgt);
    QCOMPARE(s.height, 7.0f);
}

void NumericBoxTest::typingLimitHoldsInTextBoxes()
{
    // A job name that looks like a fraction is a text: it is cut.
    Screen s;
    s.editjob->setTypingLimit(3);
    QVERIFY(s.showActive());
    GiveFocus(s.editjob);
    QTest::keyClicks(s.editjob, "7 1/2");
    QCOMPARE(s.editjob->text(), QString("7 1"));
}

void NumericBoxTest::primesAreMarksInANumberBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("textBoxTakes");
    QTest::newRow("prime") << QString::fromUtf8("2\u2032 6 1/2\"") << " 30.5" << 30.5f << "2 6 1/2\"";
    QTest::newRow("double prime") << QString::fromUtf8("34 1/2\u2033") << " 34.5" << 34.5f << "34 1/2";
    QTest::newRow("both") << QString::fromUtf8("2\u2032 6\u2033") << " 30" << 30.0f << "2 6";
}

void NumericBoxTest::primesAreMarksInANumberBox()
{
    // The primes have no byte in the files: a box that takes a number takes
    // them as a foot and an inch mark, a text box does not take them.
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, value);
    QFETCH(QString, textBoxTakes);

    Screen s;
    s.cablgth->setTypingLimit(3);
    QVERIFY(s.showActive());
    GiveFocus(s.cablgth);
    uitest::TypeText(s.cablgth, typed);
    QCOMPARE(s.cablgth->text(), typed);
    QTest::keyClick(s.cablgth, Qt::Key_Return);
    QVERIFY(s.cabhgt->hasFocus());
    QCOMPARE(s.cablgth->text(), shown);
    QCOMPARE(s.length, value);

    GiveFocus(s.editjob);
    uitest::TypeText(s.editjob, typed);
    QCOMPARE(s.editjob->text(), textBoxTakes);
}

void NumericBoxTest::plainTextBoxKeepsTextAsTyped()
{
    Screen s;
    QVERIFY(s.showActive());
    s.editjob->setText("OLD JOB");
    GiveFocus(s.editjob);
    QTest::keyClicks(s.editjob, "  Smith & Co. 1/2 ");
    QCOMPARE(s.editjob->text(), QString("  Smith & Co. 1/2 "));
    QTest::keyClick(s.editjob, Qt::Key_Return);
    QVERIFY(s.prdclist->hasFocus());
    QCOMPARE(s.editjob->text(), QString("  Smith & Co. 1/2 "));
    QCOMPARE(s.typingFlag, false);

    // A name box with its own rule (trimmed on leaving) and a text variable.
    std::string jobName;
    s.editjob->setPlainTextMode(&jobName, [](const std::string& text) {
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return std::string();
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    });
    GiveFocus(s.editjob);
    QTest::keyClicks(s.editjob, "  K12 kitchen  ");
    QTest::keyClick(s.editjob, Qt::Key_Tab);
    QCOMPARE(s.editjob->text(), QString("K12 kitchen"));
    QCOMPARE(jobName, std::string("K12 kitchen"));
}

void NumericBoxTest::charactersTheFilesCannotHoldAreNotTaken()
{
    Screen s;
    QVERIFY(s.showActive());
    GiveFocus(s.editjob);
    uitest::TypeText(s.editjob, QString::fromUtf8("Caf\u00E9 \u65E5\u672C \u20AC5"));
    QCOMPARE(s.editjob->text(), QString::fromUtf8("Caf\u00E9  \u20AC5"));
    // Pasted text keeps what the files hold; the caret follows it.
    s.editjob->setCursorPosition(0);
    s.editjob->insert(QString::fromUtf8("\U0001F600K\u2603"));
    QCOMPARE(s.editjob->text(), QString::fromUtf8("KCaf\u00E9  \u20AC5"));
    QCOMPARE(s.editjob->cursorPosition(), 1);
    // Leaving changes nothing: no character turns into "?".
    QTest::keyClick(s.editjob, Qt::Key_Tab);
    QCOMPARE(s.editjob->text(), QString::fromUtf8("KCaf\u00E9  \u20AC5"));
    QCOMPARE(s.editjob->cpText(), std::string("KCaf\xE9  \x80" "5"));

    // A typing limit counts the characters taken.
    s.cablgth->setTypingLimit(3);
    GiveFocus(s.cablgth);
    uitest::TypeText(s.cablgth, QString::fromUtf8("1\u26032\u26033"));
    QCOMPARE(s.cablgth->text(), QString("123"));
}

void NumericBoxTest::customCharacterSet()
{
    // The drawer-position box: only L and R in either case; the first one,
    // upper-cased, is the side; the box shows it without blanks.
    struct Row {
        const char* typed;
        const char* shown;
        char side;
    };
    const Row rows[] = {{"r", "R", 'R'}, {"xR", "R", 'R'}, {"LR", "L", 'L'}, {"7", "", ' '}};

    Screen s;
    Side drawerPosition{};
    std::string kept;
    s.cablgth->setCustomMode("LlRr", &kept, [&](const std::string& letters) {
        drawerPosition = letters.empty() ? Side::None : ParseSide(std::string(1, char(std::toupper(letters[0]))));
        return drawerPosition == Side::None ? std::string() : CodeText(drawerPosition);
    });
    QVERIFY(s.showActive());
    for (const Row& row : rows) {
        GiveFocus(s.cablgth);
        QTest::keyClicks(s.cablgth, row.typed);
        QTest::keyClick(s.cablgth, Qt::Key_Return);
        QVERIFY(s.cabhgt->hasFocus());
        QCOMPARE(s.cablgth->text(), QString(row.shown));
        QCOMPARE(char(drawerPosition), row.side);
        QCOMPARE(kept, std::string(row.shown));
    }
}

void NumericBoxTest::leavingRunsBeforeButtonClick()
{
    Screen s;
    // A button that would not take the focus by itself.
    auto* late = new QPushButton("Late", &s.window);
    late->setFocusPolicy(Qt::NoFocus);
    s.window.layout()->addWidget(late);
    TakeFocusOnClick(late);
    QVERIFY(s.showActive());

    for (QAbstractButton* button : {static_cast<QAbstractButton*>(s.save), static_cast<QAbstractButton*>(late),
                                    static_cast<QAbstractButton*>(s.leftcheck)}) {
        QString seenText;
        float seenValue = -1;
        QStringList seenLog;
        auto connection = connect(button, &QAbstractButton::clicked, &s.window, [&] {
            seenText = s.cabhgt->text();
            seenValue = s.height;
            seenLog = s.log;
        });
        GiveFocus(s.cabhgt);
        s.log.clear();
        QTest::keyClicks(s.cabhgt, "34.5abc");
        // Near the left edge: a check box only reacts on its box and caption.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        disconnect(connection);
        QCOMPARE(seenText, QString(" 34.5"));
        QCOMPARE(seenValue, 34.5f);
        QCOMPARE(seenLog, QStringList({"CABHGT left"}));
        QVERIFY(button->hasFocus());
    }
}

void NumericBoxTest::leavingRunsBeforeButtonShortcut()
{
    Screen s;
    QVERIFY(s.showActive());
    QString seenText;
    connect(s.save, &QPushButton::clicked, &s.window, [&] { seenText = s.cabdpth->text(); });
    GiveFocus(s.cabdpth);
    QTest::keyClicks(s.cabdpth, "12x");
    QTest::keyClick(s.cabdpth, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(seenText, QString(" 12"));
    QVERIFY(s.save->hasFocus());
}

void NumericBoxTest::popupOrOtherWindowIsNotLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // once "6" is typed on and the box is left
    QTest::newRow("readable") << "34.5abc" << " 34.56";
    QTest::newRow("not readable") << "1/" << " .1666667";
}

void NumericBoxTest::popupOrOtherWindowIsNotLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    MessageRecorder messages;
    Screen s;
    QVERIFY(s.showActive());
    GiveFocus(s.cabhgt);
    QTest::keyClicks(s.cabhgt, typed);
    s.log.clear();

    QMenu menu;
    menu.addAction("Copy");
    menu.popup(s.cabhgt->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTRY_VERIFY(QApplication::activePopupWidget() == &menu);
    menu.close();
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QCOMPARE(s.cabhgt->text(), typed);
    QCOMPARE(s.typingFlag, true);

    QVERIFY(s.showActive());
    QVERIFY(s.cabhgt->hasFocus());
    QCOMPARE(s.log, QStringList());  // neither leaving nor focus-gained work ran
    QCoreApplication::processEvents();
    QCOMPARE(messages.count(), 0);  // nothing was told either
    QTest::keyClick(s.cabhgt, Qt::Key_6);  // still typing: no clearing
    QCOMPARE(s.cabhgt->text(), typed + "6");
    QTest::keyClick(s.cabhgt, Qt::Key_Tab);
    QCOMPARE(s.cabhgt->text(), shown);
    QCOMPARE(s.log, QStringList({"CABHGT left", "CABDPTH gained"}));
}

namespace {

// What the box says of a text it cannot read.
const QString kUnreadable = QStringLiteral("\"1/2/3\" CANNOT BE READ AS A SIZE.\nTYPE IT AS 34.5, 34 1/2, 3/4 OR 2'10 1/2.");

}  // namespace

void NumericBoxTest::unreadableTextKeepsTheFocus_data()
{
    // How the user leaves CABHGT, and what that would do with readable text:
    // the control that gets the focus, and the button it presses.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("pressed");

    QTest::newRow("Enter") << "Enter" << "CABDPTH" << "";
    QTest::newRow("Tab") << "Tab" << "CABDPTH" << "";
    QTest::newRow("Shift+Tab") << "Shift+Tab" << "CABLGTH" << "";
    QTest::newRow("click on a box") << "click CABLGTH" << "CABLGTH" << "";
    QTest::newRow("click on a button") << "click SAVECAB" << "SAVECAB" << "SAVECAB";
    QTest::newRow("click on a check box") << "click LEFTCHECK" << "LEFTCHECK" << "LEFTCHECK";
    QTest::newRow("button's shortcut") << "Alt+P" << "PRDCLIST" << "PRDCLIST";
    QTest::newRow("click from another window") << "from elsewhere click SAVECAB" << "SAVECAB" << "SAVECAB";
    QTest::newRow("the program") << "GiveFocus CABDPTH" << "CABDPTH" << "";
}

void NumericBoxTest::unreadableTextKeepsTheFocus()
{
    QFETCH(QString, way);
    QFETCH(QString, next);
    QFETCH(QString, pressed);

    MessageRecorder messages;
    Screen s;
    QLineEdit elsewhere;
    QSignalSpy saved(s.save, &QPushButton::clicked);
    QSignalSpy produced(s.prdclist, &QPushButton::clicked);
    QSignalSpy ticked(s.leftcheck, &QCheckBox::clicked);
    const auto clicks = [&] { return saved.count() + produced.count() + ticked.count(); };
    const auto leave = [&] {
        const QStringList words = way.split(' ');
        if (way == "Enter")
            QTest::keyClick(s.cabhgt, Qt::Key_Return);
        else if (way == "Tab")
            QTest::keyClick(s.cabhgt, Qt::Key_Tab);
        else if (way == "Shift+Tab")
            QTest::keyClick(s.cabhgt, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (way == "Alt+P")
            QTest::keyClick(s.cabhgt, Qt::Key_P, Qt::AltModifier);
        else if (words.first() == "GiveFocus")
            GiveFocus(s.box(qPrintable(words.last())));
        else  // a click near the left edge: a check box only reacts on its box and caption
            QTest::mouseClick(uitest::Child(&s.window, qPrintable(words.last())), Qt::LeftButton, {},
                              QPoint(8, 8));
    };
    const auto fromElsewhere = [&] {
        if (!way.startsWith("from elsewhere"))
            return true;
        elsewhere.show();
        elsewhere.activateWindow();
        return QTest::qWaitForWindowActive(&elsewhere) && !s.window.isActiveWindow();
    };

    QVERIFY(s.showActive());
    s.cabhgt->setText(" 7");
    s.height = 7;
    QTest::mouseClick(s.cabhgt, Qt::LeftButton);
    QTest::keyClicks(s.cabhgt, "1/2/3");
    QVERIFY(fromElsewhere());
    s.log.clear();
    leave();

    // The box keeps the focus, its text and its old value; the user is told once.
    QCOMPARE(s.window.focusWidget(), s.cabhgt);
    QCOMPARE(s.cabhgt->text(), QString("1/2/3"));
    QCOMPARE(s.height, 7.0f);
    QCOMPARE(s.typingFlag, true);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.messages()[0].title, QString("DATA ERROR"));
    QCOMPARE(messages.messages()[0].text, kUnreadable);
    // Nothing else happened: no leaving, no control gained the focus, no
    // button acts, none is drawn down, none is left to be clicked.
    QCOMPARE(s.log, QStringList());
    QCOMPARE(clicks(), 0);
    QVERIFY(!s.save->isDown() && !s.prdclist->isDown() && !s.leftcheck->isDown());
    QVERIFY(!s.leftcheck->isChecked());
    QCoreApplication::processEvents();
    QCOMPARE(clicks(), 0);

    // The text is selected to be retyped; End puts the caret after it to
    // edit it instead. The same way then leaves, once.
    QCOMPARE(s.cabhgt->selectedText(), QString("1/2/3"));
    QTest::keyClick(s.cabhgt, Qt::Key_End);
    QTest::keyClick(s.cabhgt, Qt::Key_Backspace);
    QTest::keyClick(s.cabhgt, Qt::Key_Backspace);
    QCOMPARE(s.cabhgt->text(), QString("1/2"));
    QVERIFY(fromElsewhere());
    leave();
    QCOMPARE(s.cabhgt->text(), QString(" .5"));
    QCOMPARE(s.height, 0.5f);
    QCOMPARE(s.window.focusWidget(), uitest::Child(&s.window, qPrintable(next)));
    QCOMPARE(s.log.value(0), QString("CABHGT left"));
    if (next.startsWith("CAB"))
        QCOMPARE(s.log, QStringList({"CABHGT left", next + " gained"}));
    if (!pressed.isEmpty())
        QTRY_COMPARE(clicks(), 1);
    QCOMPARE(messages.count(), 1);
}

void NumericBoxTest::unreadableTextToldInAMessageBox()
{
    // The message box runs after the click that would have left the box: when
    // it is answered, the box has the focus and no button was pressed.
    Screen s;
    QSignalSpy saved(s.save, &QPushButton::clicked);
    QVERIFY(s.showActive());
    GiveFocus(s.cabhgt);
    QTest::keyClicks(s.cabhgt, "3/0");
    s.log.clear();
    uitest::SeenMessage seen;
    uitest::AnswerNextMessage(seen);
    QTest::mouseClick(s.save, Qt::LeftButton);
    QTRY_VERIFY(!seen.text.isEmpty());
    QCOMPARE(seen.title, QString("DATA ERROR"));
    QCOMPARE(seen.text, QString("\"3/0\" CANNOT BE READ AS A SIZE.\nTYPE IT AS 34.5, 34 1/2, 3/4 OR 2'10 1/2."));
    QVERIFY(seen.exclamation && seen.onlyOk);
    // The user is back in the box, in its active window.
    QTRY_VERIFY(s.window.isActiveWindow());
    QTRY_VERIFY(s.cabhgt->hasFocus());
    QVERIFY(!s.save->isDown());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(s.log, QStringList());
    // The text is selected: what the user types replaces it.
    QCOMPARE(s.cabhgt->selectedText(), QString("3/0"));
    QTest::keyClicks(s.cabhgt, "3/8");
    QCOMPARE(s.cabhgt->text(), QString("3/8"));
    QTest::mouseClick(s.save, Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(s.cabhgt->text(), QString(" .375"));
}

void NumericBoxTest::blankBetweenDigitsIsToldNotJoined_data()
{
    // Joined, their digits would read 71, 715, 71, 123, 7.5 and 7.
    QTest::addColumn<QString>("typed");
    for (const char* typed : {"7 1", "7 15", "7 1\"", "1 2 3", "7 .5", "7 -1"})
        QTest::newRow(typed) << QString(typed);
}

void NumericBoxTest::blankBetweenDigitsIsToldNotJoined()
{
    QFETCH(QString, typed);

    MessageRecorder messages;
    Screen s;
    QVERIFY(s.showActive());
    s.cabhgt->setText(" 24");
    s.height = 24;
    QTest::mouseClick(s.cabhgt, Qt::LeftButton);
    QTest::keyClicks(s.cabhgt, typed);
    QCOMPARE(s.cabhgt->text(), typed);
    s.log.clear();
    QTest::keyClick(s.cabhgt, Qt::Key_Return);

    QCOMPARE(s.window.focusWidget(), s.cabhgt);
    QCOMPARE(s.cabhgt->text(), typed);
    QCOMPARE(s.height, 24.0f);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.messages()[0].title, QString("DATA ERROR"));
    QCOMPARE(messages.messages()[0].text,
             "\"" + typed + "\" CANNOT BE READ AS A SIZE.\nTYPE IT AS 34.5, 34 1/2, 3/4 OR 2'10 1/2.");
    QCOMPARE(s.log, QStringList());
}

void NumericBoxTest::countBoxTellsOfANumber_data()
{
    // Both kinds of count box, and what each would make of a number.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    const int i16 = int(NumericEntryBox::Mode::Int16);
    const int count = int(NumericEntryBox::Mode::Count);
    for (const int mode : {i16, count}) {
        const char* kind = mode == i16 ? "whole" : "float";
        // A foot or inch mark, and what no box can read.
        for (const char* typed : {"2'", "+3/2\"", "2\"", "3 ft", "2 in", "2''", "2'6", "7 1", "3/0"})
            QTest::addRow("%s %s", kind, typed) << mode << QString(typed);
        QTest::addRow("%s prime", kind) << mode << QString::fromUtf8("2\u2032");
        QTest::addRow("%s right quote", kind) << mode << QString::fromUtf8("2\u2019");
        QTest::addRow("%s right double quote", kind) << mode << QString::fromUtf8("2\u201D");
        QTest::addRow("%s double prime", kind) << mode << QString::fromUtf8("2\u2033");
        for (const char* typed : {"2 feet", "1 Foot", "3 inches", "1/2 inch"})
            QTest::addRow("%s %s", kind, typed) << mode << QString(typed);
    }
}

void NumericBoxTest::countBoxTellsOfANumber()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);

    MessageRecorder messages;
    Screen s;
    float single = 3;
    std::int16_t whole = 3;
    if (NumericEntryBox::Mode(mode) == NumericEntryBox::Mode::Count)
        s.cabhgt->setCountMode(&single);
    else
        s.cabhgt->setInt16Mode(&whole);
    s.cabhgt->setTypingLimit(3);
    QVERIFY(s.showActive());
    s.cabhgt->setText(" 3");
    QTest::mouseClick(s.cabhgt, Qt::LeftButton);
    uitest::TypeText(s.cabhgt, typed);
    QCOMPARE(s.cabhgt->text(), typed);
    QTest::keyClick(s.cabhgt, Qt::Key_Return);

    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.messages()[0].title, QString("DATA ERROR"));
    QCOMPARE(messages.messages()[0].text,
             "\"" + typed + "\" CANNOT BE READ AS A NUMBER.\nTYPE IT AS A WHOLE NUMBER, SUCH AS 2.");
    QCOMPARE(s.window.focusWidget(), s.cabhgt);
    QCOMPARE(s.cabhgt->text(), typed);
    QCOMPARE(s.cabhgt->selectedText(), typed);
    QCOMPARE(single, 3.0f);
    QCOMPARE(whole, std::int16_t(3));

    // Typed again as a number, it is read.
    QTest::keyClicks(s.cabhgt, "2");
    QTest::keyClick(s.cabhgt, Qt::Key_Return);
    QVERIFY(s.cabdpth->hasFocus());
    QCOMPARE(s.cabhgt->text(), QString(" 2"));
    QCOMPARE(messages.count(), 1);
}

void NumericBoxTest::refusedTextIsRetypedOrEdited_data()
{
    // The text the box refused, the keys the user presses once told, what the
    // box then holds, and what it shows once left with Enter.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("keys");  // "<End>", "<Home>", "<Left>", "<Right>", "<BS>", "<Del>", "<Paste>"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a character replaces it") << "1/2/3" << "3/4" << "3/4" << " .75";
    QTest::newRow("a blank replaces it") << "7 1" << " 7" << " 7" << " 7";
    QTest::newRow("Backspace clears it") << "1/2/3" << "<BS>5" << "5" << " 5";
    QTest::newRow("Delete clears it") << "7 15" << "<Del>" << "" << " 0";
    QTest::newRow("a paste replaces it") << "3/0" << "<Paste>" << "3/4" << " .75";
    QTest::newRow("End edits it") << "7 1" << "<End>/2" << "7 1/2" << " 7.5";
    QTest::newRow("Home edits it") << "1/2/3" << "<Home><Del><Del>" << "2/3" << " .6666667";
    QTest::newRow("Left edits it") << "7 12" << "<End><Left>/" << "7 1/2" << " 7.5";
    QTest::newRow("Right edits it") << "7 1" << "<Right><BS><BS>" << "7" << " 7";
}

void NumericBoxTest::refusedTextIsRetypedOrEdited()
{
    QFETCH(QString, refused);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    MessageRecorder messages;
    Screen s;
    QVERIFY(s.showActive());
    QTest::mouseClick(s.cabhgt, Qt::LeftButton);
    QTest::keyClicks(s.cabhgt, refused);
    QTest::keyClick(s.cabhgt, Qt::Key_Return);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(s.window.focusWidget(), s.cabhgt);
    QCOMPARE(s.cabhgt->selectedText(), refused);

    QGuiApplication::clipboard()->setText("3/4");
    const QList<std::pair<QString, Qt::Key>> named = {{"<End>", Qt::Key_End},   {"<Home>", Qt::Key_Home},
                                                      {"<Left>", Qt::Key_Left}, {"<Right>", Qt::Key_Right},
                                                      {"<BS>", Qt::Key_Backspace}, {"<Del>", Qt::Key_Delete}};
    for (QString rest = keys; !rest.isEmpty();) {
        bool wasNamed = false;
        for (const auto& [name, key] : named) {
            if (rest.startsWith(name)) {
                QTest::keyClick(s.cabhgt, key);
                rest.remove(0, name.size());
                wasNamed = true;
            }
        }
        if (rest.startsWith("<Paste>")) {
            QTest::keyClick(s.cabhgt, Qt::Key_V, Qt::ControlModifier);
            rest.remove(0, 7);
        } else if (!wasNamed) {
            QTest::keyClicks(s.cabhgt, rest.left(1));
            rest.remove(0, 1);
        }
    }
    QCOMPARE(s.cabhgt->text(), typed);

    QTest::keyClick(s.cabhgt, Qt::Key_Return);
    QCOMPARE(s.cabhgt->text(), shown);
    QVERIFY(s.cabdpth->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(messages.count(), 1);
}

void NumericBoxTest::secondRefusalIsToldAndSelectedAgain()
{
    // Each refusal is told once and leaves the text selected; the typing
    // flag stays raised, so the keys between them never clear the box.
    MessageRecorder messages;
    Screen s;
    QVERIFY(s.showActive());
    s.height = 7;
    QTest::mouseClick(s.cabhgt, Qt::LeftButton);
    QTest::keyClicks(s.cabhgt, "1/2/3");
    QTest::keyClick(s.cabhgt, Qt::Key_Tab);
    QTRY_COMPARE(messages.count(), 1);
    QTest::keyClicks(s.cabhgt, "7 1");
    QCOMPARE(s.cabhgt->text(), QString("7 1"));
    QCOMPARE(s.typingFlag, true);
    QTest::keyClick(s.cabhgt, Qt::Key_Tab);
    QTRY_COMPARE(messages.count(), 2);
    QCOMPARE(messages.messages()[1].text,
             QString("\"7 1\" CANNOT BE READ AS A SIZE.\nTYPE IT AS 34.5, 34 1/2, 3/4 OR 2'10 1/2."));
    QCOMPARE(s.window.focusWidget(), s.cabhgt);
    QCOMPARE(s.cabhgt->selectedText(), QString("7 1"));
    QCOMPARE(s.height, 7.0f);
    QTest::keyClick(s.cabhgt, Qt::Key_End);
    QTest::keyClicks(s.cabhgt, "/2");
    QTest::keyClick(s.cabhgt, Qt::Key_Tab);
    QVERIFY(s.cabdpth->hasFocus());
    QCOMPARE(s.cabhgt->text(), QString(" 7.5"));
    QCOMPARE(s.height, 7.5f);
    QCOMPARE(messages.count(), 2);
}

void NumericBoxTest::unreadableTextInABoxTheProgramHides()
{
    // The box is left all the same: its text and its value stay as they
    // were, nothing is read into another number, nothing is told.
    MessageRecorder messages;
    Screen s;
    QVERIFY(s.showActive());
    s.height = 7;
    GiveFocus(s.cabhgt);
    QTest::keyClicks(s.cabhgt, "1/2/3");
    s.log.clear();
    s.cabhgt->hide();
    QVERIFY(!s.cabhgt->hasFocus());
    QCOMPARE(s.log.value(0), QString("CABHGT left"));
    QCOMPARE(s.cabhgt->text(), QString("1/2/3"));
    QCOMPARE(s.height, 7.0f);
    QCOMPARE(s.typingFlag, false);
    QCoreApplication::processEvents();
    QCOMPARE(messages.count(), 0);
}

void NumericBoxTest::clickIntoInactiveWindowLeavesTheBox()
{
    // The user types, goes to another window, and clicks a button of this one:
    // the press reaches the button before the window system activates the window.
    Screen s;
    QLineEdit elsewhere;
    auto goElsewhere = [&] {
        elsewhere.show();
        elsewhere.activateWindow();
        return QTest::qWaitForWindowActive(&elsewhere) && !s.window.isActiveWindow();
    };
    QVERIFY(s.showActive());
    GiveFocus(s.cabhgt);
    QTest::keyClicks(s.cabhgt, "34.5abc");
    s.log.clear();
    QVERIFY(goElsewhere());
    QCOMPARE(s.log, QStringList());  // a window switch alone runs nothing

    QString seenText;
    float seenValue = -1;
    QStringList seenLog;
    connect(s.save, &QPushButton::clicked, &s.window, [&] {
        seenText = s.cabhgt->text();
        seenValue = s.height;
        seenLog = s.log;
    });
    QTest::mouseClick(s.save, Qt::LeftButton);
    QCOMPARE(seenText, QString(" 34.5"));
    QCOMPARE(seenValue, 34.5f);
    QCOMPARE(seenLog, QStringList({"CABHGT left"}));
    QCOMPARE(s.typingFlag, false);
    QCOMPARE(s.window.focusWidget(), s.save);

    // A box clicked in the inactive window gains the focus once: the FocusIn
    // of the activation that follows is a window switch.
    QVERIFY(goElsewhere());
    s.log.clear();
    QTest::mouseClick(s.cablgth, Qt::LeftButton);
    QCOMPARE(s.log, QStringList({"CABLGTH gained"}));
    QVERIFY(s.showActive());
    DeliverPendingEvents();
    QVERIFY(s.cablgth->hasFocus());
    QCOMPARE(s.log, QStringList({"CABLGTH gained"}));
    // ... and is left once when the user clicks on from another window again.
    QTest::keyClicks(s.cablgth, "7in");
    QVERIFY(goElsewhere());
    QTest::mouseClick(s.cabdpth, Qt::LeftButton);
    QCOMPARE(s.log, QStringList({"CABLGTH gained", "CABLGTH left", "CABDPTH gained"}));
    QCOMPARE(s.cablgth->text(), QString(" 7"));
    QCOMPARE(s.length, 7.0f);
    QVERIFY(s.showActive());
    DeliverPendingEvents();
    QCOMPARE(s.log, QStringList({"CABLGTH gained", "CABLGTH left", "CABDPTH gained"}));
}

void NumericBoxTest::giveFocusRunsFocusGainedWorkOnce()
{
    Screen s;
    int gained = 0, left = 0;
    OnFocusGained(s.save, [&] { ++gained; });
    OnFocusLeft(s.save, [&] { ++left; });
    QVERIFY(s.showActive());

    GiveFocus(s.save);
    QCOMPARE(gained, 1);
    DeliverPendingEvents();
    QCOMPARE(gained, 1);
    GiveFocus(s.save);  // once per hand-over, also when it already has the focus
    QCOMPARE(gained, 2);

    // The user moving the focus runs the work as usual.
    GiveFocus(s.cablgth);
    QCOMPARE(left, 1);
    QTest::mouseClick(s.save, Qt::LeftButton);
    QCOMPARE(gained, 3);
}

void NumericBoxTest::giveFocusToHiddenOrInactiveWindow()
{
    // A hidden window: the work runs when the program gives the focus, and
    // showing the window later does not run it again.
    auto hidden = std::make_unique<Screen>();
    GiveFocus(hidden->cabdpth);
    QCOMPARE(hidden->log, QStringList({"CABDPTH gained"}));
    QVERIFY(hidden->showActive());
    QVERIFY(hidden->cabdpth->hasFocus());
    DeliverPendingEvents();
    QCOMPARE(hidden->log, QStringList({"CABDPTH gained"}));
    // Later real moves still count.
    QTest::keyClick(hidden->cabdpth, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(hidden->cabhgt, Qt::Key_Tab);
    QCOMPARE(hidden->log,
             QStringList({"CABDPTH gained", "CABDPTH left", "CABHGT gained", "CABHGT left", "CABDPTH gained"}));

    // An inactive window: the box the user was typing in is left, the new one
    // gains, each exactly once.
    Screen s;
    QVERIFY(s.showActive());
    GiveFocus(s.cablgth);
    QTest::keyClicks(s.cablgth, "5abc");
    QVERIFY(hidden->showActive());
    QVERIFY(!s.window.isActiveWindow());
    s.log.clear();
    GiveFocus(s.cabdpth);
    QCOMPARE(s.log, QStringList({"CABLGTH left", "CABDPTH gained"}));
    QCOMPARE(s.cablgth->text(), QString(" 5"));
    QTRY_VERIFY(s.window.isActiveWindow());
    QTRY_VERIFY(s.cabdpth->hasFocus());  // the FocusIn of the activation has come
    QCOMPARE(s.log, QStringList({"CABLGTH left", "CABDPTH gained"}));
}

void NumericBoxTest::giveFocusToHiddenWidget()
{
    Screen s;
    QVERIFY(s.showActive());
    GiveFocus(s.cablgth);
    s.cabhgt->hide();
    s.log.clear();
    GiveFocus(s.cabhgt);
    QCOMPARE(s.log, QStringList({"CABHGT gained"}));
    s.cabhgt->show();  // Qt hands the focus over now
    QTRY_VERIFY(s.cabhgt->hasFocus());
    QCOMPARE(s.log, QStringList({"CABHGT gained", "CABLGTH left"}));

    // A disabled box cannot take the focus; its work still runs once, and
    // nothing is held back for later.
    s.cabdpth->setEnabled(false);
    s.log.clear();
    GiveFocus(s.cabdpth);
    QCOMPARE(s.log, QStringList({"CABDPTH gained"}));
    QVERIFY(s.cabhgt->hasFocus());
    s.cabdpth->setEnabled(true);
    QTest::mouseClick(s.cabdpth, Qt::LeftButton);
    QCOMPARE(s.log, QStringList({"CABDPTH gained", "CABHGT left", "CABDPTH gained"}));
}

void NumericBoxTest::noWorkForFocusedWidgetBeingDeleted()
{
    Screen s;
    auto* edit = new QLineEdit(&s.window);
    s.window.layout()->addWidget(edit);
    int left = 0;
    OnFocusLeft(edit, [&] { left += edit->text().size() >= 0; });
    QVERIFY(s.showActive());
    GiveFocus(edit);
    delete edit;  // Qt sends FocusOut from ~QWidget
    QCOMPARE(left, 0);

    GiveFocus(s.cabhgt);
    QTest::keyClicks(s.cabhgt, "5");
    s.log.clear();
    delete s.cabhgt;
    QCOMPARE(s.log, QStringList());
}

namespace {

// A control's own meaning for Enter, as vlcalc's keys give it "=".
class EnterMeansSomethingElse : public QObject {
public:
    int seen = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (!key || key->key() != Qt::Key_Return) return false;
        ++seen;
        return true;
    }
};

}  // namespace

void NumericBoxTest::enterPressesTheFocusedButtonOnce()
{
    EnterPressesFocusedButtonEverywhere();
    Screen s;
    QSignalSpy saved(s.save, &QPushButton::clicked);
    QSignalSpy produced(s.prdclist, &QPushButton::clicked);
    EnterMeansSomethingElse own;
    s.prdclist->installEventFilter(&own);
    QVERIFY(s.showActive());

    GiveFocus(s.save);
    QTest::keyClick(s.save, Qt::Key_Return);
    QTest::keyClick(s.save, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(saved.count(), 2);
    QTest::keyClick(s.save, Qt::Key_Return, Qt::ShiftModifier);  // not Enter alone
    QCOMPARE(saved.count(), 2);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(s.save, &repeat);  // held down: its repeats press nothing
    QCOMPARE(saved.count(), 2);

    GiveFocus(s.prdclist);
    QTest::keyClick(s.prdclist, Qt::Key_Return);
    QCOMPARE(own.seen, 1);
    QCOMPARE(produced.count(), 0);

    // A box's Enter moves to its successor; a check box is not a button Enter presses.
    GiveFocus(s.cablgth);
    QTest::keyClick(s.cablgth, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.cabhgt);
    GiveFocus(s.leftcheck);
    QTest::keyClick(s.leftcheck, Qt::Key_Return);
    QVERIFY(!s.leftcheck->isChecked());
    QCOMPARE(saved.count() + produced.count(), 2);

    // A dialog's button that presses itself on Enter is pressed once.
    QDialog dialog;
    auto* ok = new QPushButton("OK", &dialog);
    QSignalSpy pressed(ok, &QPushButton::clicked);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(pressed.count(), 1);
}

QTEST_MAIN(NumericBoxTest)
#include "ui_numericbox.moc"
