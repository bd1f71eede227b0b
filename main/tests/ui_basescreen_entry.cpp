// BASESCRN's boxes: where Enter and Tab go for each data source and cabinet
// type, and what a box keeps when it is left.
#include <QtTest>

#include "basescreenfixture.h"
#include "common/platform/focus.h"
#include "main/frame/cutlistwindow.h"
#include "main/frame/selectionscreen.h"

using namespace basescreentest;

class BaseScreenEntryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }  // as the program's InitApplication does
    void enterOrder_data();
    void enterOrder();
    void enterStaysWithoutDataSource();
    void tabInLengthAndOpeningsFollowsEnterOrder();
    void tabOrderAfterStandardsActivation_data();
    void tabOrderAfterStandardsActivation();
    void customCabinetKeepsTabOrderButEntersTopToBottom();
    void leavingRewritesTheBox_data();
    void leavingRewritesTheBox();
    void firstKeyReplacesText();
    void valueBoxesFeedProgramState();
    void drawerPositionForOutsideCorner_data();
    void drawerPositionForOutsideCorner();
    void enterOnAButtonPressesIt();
};

void BaseScreenEntryTest::enterOrder_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("path");

    const QStringList allBoxes{"CABID", "CABLGTH", "CABHGT", "CABDPTH", "NUMOPENS", "SWIDTH", "CSWIDTH",
                               "APRONHGT", "BRHGT", "KICKHGT", "DOHGT", "BMATTHCK", "DOOROVLY"};
    QTest::newRow("standards S") << "S" << "S" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "PRDCLIST"};
    QTest::newRow("standards SS") << "S" << "SS" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "PRDCLIST"};
    QTest::newRow("standards SC") << "S" << "SC" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "PRDCLIST"};
    QTest::newRow("standards OC") << "S" << "OC" << QStringList{"CABID", "CABLGTH", "PRDCLIST"};
    QTest::newRow("standards C") << "S" << "C" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "LEFTCHECK"};
    QTest::newRow("standards BE")
        << "S" << "BE" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "CCDPTH", "LEFTCHECK"};
    QTest::newRow("standards CBE")
        << "S" << "CBE" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "CCDPTH", "LEFTCHECK"};
    QTest::newRow("custom S") << "C" << "S" << (allBoxes + QStringList{"PRDCLIST"});
    QTest::newRow("custom OC") << "C" << "OC" << (allBoxes + QStringList{"PRDCLIST"});
    QTest::newRow("custom C") << "C" << "C" << (allBoxes + QStringList{"LEFTCHECK"});
    QTest::newRow("custom BE") << "C" << "BE" << (allBoxes + QStringList{"CCDPTH", "LEFTCHECK"});
    QTest::newRow("custom CBE") << "C" << "CBE" << (allBoxes + QStringList{"CCDPTH", "LEFTCHECK"});
}

void BaseScreenEntryTest::enterOrder()
{
    QFETCH(QString, source);
    QFETCH(QString, type);
    QFETCH(QStringList, path);

    vlwin::Frame frame;
    OpenScreen(frame, source.toLatin1().constData(), type.toStdString());
    QCOMPARE(FocusName(), path.front());
    for (int i = 1; i < path.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(), path[i]);
    }
}

void BaseScreenEntryTest::enterStaysWithoutDataSource()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "S");
    frame.state().DataSource = orbeny::DataSource::None;  // a blank: neither standards nor custom
    orbeny::GiveFocus(Child(screen, "CABLGTH"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("CABLGTH"));
    orbeny::GiveFocus(Child(screen, "NUMOPENS"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("NUMOPENS"));
}

void BaseScreenEntryTest::tabInLengthAndOpeningsFollowsEnterOrder()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "BE");
    auto* length = Child<QLineEdit>(screen, "CABLGTH");
    auto* openings = Child<QLineEdit>(screen, "NUMOPENS");
    length->setText(" 30");
    openings->setText(" 2");

    // Tab as the first key moves on without wiping what the box holds.
    orbeny::GiveFocus(length);
    QTest::keyClick(length, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("NUMOPENS"));
    QCOMPARE(length->text(), QStringLiteral(" 30"));
    QTest::keyClick(openings, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("CCDPTH"));
    QCOMPARE(openings->text(), QStringLiteral(" 2"));
}

void BaseScreenEntryTest::tabOrderAfterStandardsActivation_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("head");

    QTest::newRow("S") << "S"
                       << QStringList{"CABID",    "CABLGTH",  "NUMOPENS", "PRDCLIST", "VIEWELEV", "SAVECAB",
                                      "NEWCAB",   "CABHGT",   "CABDPTH",  "SWIDTH",   "CSWIDTH",  "APRONHGT",
                                      "BRHGT",    "KICKHGT",  "DOHGT",    "BMATTHCK", "DOOROVLY", "CCDPTH",
                                      "LEFTCHECK", "RIGHTCHECK", "EXIT"};
    QTest::newRow("OC") << "OC"
                        << QStringList{"CABID",   "CABLGTH",  "PRDCLIST", "CABHGT",    "CABDPTH",    "NUMOPENS",
                                       "SWIDTH",  "CSWIDTH",  "APRONHGT", "BRHGT",     "KICKHGT",    "DOHGT",
                                       "BMATTHCK", "DOOROVLY", "CCDPTH",  "LEFTCHECK", "RIGHTCHECK", "VIEWELEV",
                                       "SAVECAB", "NEWCAB",   "EXIT"};
    QTest::newRow("C") << "C"
                       << QStringList{"CABID",    "CABLGTH", "NUMOPENS", "LEFTCHECK", "RIGHTCHECK", "PRDCLIST",
                                      "VIEWELEV", "SAVECAB", "NEWCAB",   "CABHGT",    "CABDPTH",    "SWIDTH",
                                      "CSWIDTH",  "APRONHGT", "BRHGT",   "KICKHGT",   "DOHGT",      "BMATTHCK",
                                      "DOOROVLY", "CCDPTH",  "EXIT"};
    QTest::newRow("BE") << "BE"
                        << QStringList{"CABID",    "CABLGTH",  "NUMOPENS", "CCDPTH",  "LEFTCHECK", "RIGHTCHECK",
                                       "PRDCLIST", "VIEWELEV", "SAVECAB",  "NEWCAB",  "CABHGT",    "CABDPTH",
                                       "SWIDTH",   "CSWIDTH",  "APRONHGT", "BRHGT",   "KICKHGT",   "DOHGT",
                                       "BMATTHCK", "DOOROVLY", "EXIT"};
}

void BaseScreenEntryTest::tabOrderAfterStandardsActivation()
{
    QFETCH(QString, type);
    QFETCH(QStringList, head);

    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", type.toStdString());
    const QStringList order = screentest::TabSequence(screen);
    QCOMPARE(order, head);

    // The Tab key walks the same sequence (from a button, where Tab is plain navigation).
    const int from = head.indexOf("NEWCAB");
    QWidget* newcab = Child(screen, "NEWCAB");
    orbeny::GiveFocus(newcab);
    QTest::keyClick(newcab, Qt::Key_Tab);
    QCOMPARE(FocusName(), head[from + 1]);
}

void BaseScreenEntryTest::customCabinetKeepsTabOrderButEntersTopToBottom()
{
    vlwin::Frame frame;
    OpenScreen(frame, "S", "S");
    vlwin::BaseScreen* screen = OpenScreen(frame, "C", "S");

    // Nothing puts the layout's order back ...
    QCOMPARE(screentest::TabSequence(screen).at(2), QStringLiteral("NUMOPENS"));
    auto* height = Child(screen, "CABHGT");
    orbeny::GiveFocus(height);
    QTest::keyClick(height, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("CABDPTH"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("SWIDTH"));

    // ... but Enter, and Tab in the length box, walk the boxes top to bottom.
    orbeny::GiveFocus(Child(screen, "CABLGTH"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("CABHGT"));
    orbeny::GiveFocus(Child(screen, "CABDPTH"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("NUMOPENS"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("SWIDTH"));
}

void BaseScreenEntryTest::leavingRewritesTheBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty") << "CABHGT" << "" << " 0";
    QTest::newRow("minus alone") << "CABHGT" << "-" << " 0";
    QTest::newRow("letters after number") << "CABHGT" << "12.5abc" << " 12.5";
    QTest::newRow("fraction typed") << "SWIDTH" << "1 1/2" << " 1.5";
    QTest::newRow("fraction with inch mark") << "SWIDTH" << "1 1/2\"" << " 1.5";
    QTest::newRow("no zero before point") << "DOOROVLY" << "0.75" << " .75";
    QTest::newRow("negative") << "KICKHGT" << "-1.5" << "-1.5";
    QTest::newRow("7 digits") << "CSWIDTH" << "1.2345678" << " 1.234568";
    QTest::newRow("15 digits bottom rail") << "BRHGT" << "1.2345678" << " 1.2345678";
    QTest::newRow("15 digits depth") << "CABDPTH" << "1.2345678" << " 1.2345678";
    QTest::newRow("openings take 3 keys") << "NUMOPENS" << "12345" << " 123";
    QTest::newRow("length takes 9 keys") << "CABLGTH" << "123456789012" << " 123456800";
    QTest::newRow("cabinet ID as typed") << "CABID" << "K 12/a" << "K 12/a";
}

void BaseScreenEntryTest::leavingRewritesTheBox()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "C", "S");
    auto* target = Child<QLineEdit>(screen, box.toLatin1().constData());
    target->setText(" 24");
    orbeny::GiveFocus(target);
    QTest::keyClick(target, Qt::Key_Backspace);  // the first key empties the box
    QTest::keyClicks(target, typed);
    orbeny::GiveFocus(box == "CABID" ? Child(screen, "CABLGTH") : Child(screen, "CABID"));
    QCOMPARE(target->text(), shown);
    QCOMPARE(screen->boxText(box), shown.toStdString());
    QCOMPARE(frame.state().TypingStarted, false);
}

void BaseScreenEntryTest::firstKeyReplacesText()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "S");
    auto* height = Child<QLineEdit>(screen, "CABHGT");
    height->setText(" 24");
    QTest::mouseClick(height, Qt::LeftButton, {}, QPoint(height->width() - 2, height->height() / 2));
    QCOMPARE(FocusName(), QStringLiteral("CABHGT"));
    QTest::keyClick(height, Qt::Key_5);
    QCOMPARE(height->text(), QStringLiteral("5"));
    QTest::keyClick(height, Qt::Key_1);
    QCOMPARE(height->text(), QStringLiteral("51"));

    // Enter as the first key clears too (walking on with Enter writes " 0").
    auto* depth = Child<QLineEdit>(screen, "CABDPTH");
    depth->setText(" 22.5");
    orbeny::GiveFocus(depth);
    QTest::keyClick(depth, Qt::Key_Return);
    QCOMPARE(depth->text(), QStringLiteral(" 0"));
}

void BaseScreenEntryTest::valueBoxesFeedProgramState()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "C", "S");
    vlwin::ProgramState& s = frame.state();
    const struct {
        const char* box;
        const char* typed;
        float* value;
        float expected;
    } rows[] = {
        {"APRONHGT", "4.5", &s.ApronHeight, 4.5f},
        {"DOHGT", "5.25x", &s.DrawerOpeningHeight, 5.25f},
        {"BMATTHCK", ".75", &s.BoxMaterialThickness, 0.75f},
    };
    for (const auto& row : rows) {
        auto* box = Child<QLineEdit>(screen, row.box);
        orbeny::GiveFocus(box);
        QTest::keyClicks(box, row.typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(*row.value, row.expected);
    }
    // Boxes without a value variable leave the program's values alone.
    s.KickHeight = 4.0f;
    auto* kick = Child<QLineEdit>(screen, "KICKHGT");
    orbeny::GiveFocus(kick);
    QTest::keyClicks(kick, "3");
    QTest::keyClick(kick, Qt::Key_Return);
    QCOMPARE(s.KickHeight, 4.0f);
    QCOMPARE(kick->text(), QStringLiteral(" 3"));
}

void BaseScreenEntryTest::drawerPositionForOutsideCorner_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("position");

    QTest::newRow("r") << "r" << "R" << "R";
    QTest::newRow("xR") << "xR" << "R" << "R";
    QTest::newRow("LR") << "LR" << "L" << "L";
    QTest::newRow("l") << "l" << "L" << "L";
    QTest::newRow("7") << "7" << "" << " ";
    QTest::newRow("nothing") << "" << "" << " ";
}

void BaseScreenEntryTest::drawerPositionForOutsideCorner()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, position);

    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "OC");
    frame.state().DrawerPosition = orbeny::Side::Left;
    auto* length = Child<QLineEdit>(screen, "CABLGTH");
    length->setText("L");
    orbeny::GiveFocus(length);
    QTest::keyClick(length, Qt::Key_Backspace);
    QTest::keyClicks(length, typed);
    QTest::keyClick(length, Qt::Key_Return);  // on to Produce Cutlist
    QCOMPARE(FocusName(), QStringLiteral("PRDCLIST"));
    QCOMPARE(length->text(), shown);
    QCOMPARE(QString::fromStdString(orbeny::CodeText(frame.state().DrawerPosition)), position);

    // NUMOPENS holds the right side depth here: it takes a depth's keys.
    auto* openings = Child<QLineEdit>(screen, "NUMOPENS");
    orbeny::GiveFocus(openings);
    QTest::keyClicks(openings, "23.75");
    QTest::keyClick(openings, Qt::Key_Return);
    QCOMPARE(openings->text(), QStringLiteral(" 23.75"));

    // The same box of another cabinet type holds a length again.
    vlwin::BaseScreen* again = OpenScreen(frame, "S", "S");
    QCOMPARE(again, screen);
    orbeny::GiveFocus(length);
    QTest::keyClicks(length, "r30");
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(length->text(), QStringLiteral(" 30"));
    // ... and the number of openings three keys again.
    orbeny::GiveFocus(openings);
    QTest::keyClicks(openings, "12345");
    QTest::keyClick(openings, Qt::Key_Return);
    QCOMPARE(openings->text(), QStringLiteral(" 123"));
}

void BaseScreenEntryTest::enterOnAButtonPressesIt()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "S");
    // Enter in the last box only moves on to Produce Cutlist; it does not press it.
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("PRDCLIST"));
    QVERIFY(frame.cutListWindow()->isHidden());
    QVERIFY(!screen->isHidden());

    // Enter on a button presses it, as Space does.
    orbeny::GiveFocus(Child(screen, "NEWCAB"));
    QTest::keyClick(Child(screen, "NEWCAB"), Qt::Key_Return);
    QVERIFY(screen->isHidden());
    QVERIFY(!frame.selectionScreen()->isHidden());
}

QTEST_MAIN(BaseScreenEntryTest)
#include "ui_basescreen_entry.moc"
