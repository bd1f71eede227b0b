// BASESCRN's boxes: where Enter and Tab go for each data source and cabinet
// type, and what a box keeps when it is left. Each test opens the screen the
// user's way, from the selection screen, and types into it.
#include <QtTest>

#include "inputscreentestutil.h"
#include "programdriver.h"
#include "common/testsupport/messagerecorder.h"

using namespace programdriver;
using vlwinsteps::AcceptCabinet;
using vlwinsteps::TypeButton;

namespace {

// Shift+Tab pressed from the focused control until the focus is on `name`
// (backwards no box's Tab follows its Enter order); false when it does not
// get there.
bool BackTabTo(QWidget* screen, const char* name)
{
    for (int i = 0; i < 40 && FocusName(screen) != QLatin1String(name); ++i)
        QTest::keyClick(screen->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    return FocusName(screen) == QLatin1String(name);
}

}  // namespace

class BaseScreenEntryTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startProgram(NoFiles)); }
    void cleanup() { program.stop(); }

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
    void typedStandardsAreSavedWithTheCabinet();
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
    QTest::newRow("standards S") << "STANDARD" << "S" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "PRDCLIST"};
    QTest::newRow("standards SS") << "STANDARD" << "SS" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "PRDCLIST"};
    QTest::newRow("standards SC") << "STANDARD" << "SC" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "PRDCLIST"};
    QTest::newRow("standards OC") << "STANDARD" << "OC" << QStringList{"CABID", "CABLGTH", "PRDCLIST"};
    QTest::newRow("standards C") << "STANDARD" << "C" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "LEFTCHECK"};
    QTest::newRow("standards BE")
        << "STANDARD" << "BE" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "CCDPTH", "LEFTCHECK"};
    QTest::newRow("standards CBE")
        << "STANDARD" << "CBE" << QStringList{"CABID", "CABLGTH", "NUMOPENS", "CCDPTH", "LEFTCHECK"};
    QTest::newRow("custom S") << "CUSTOM" << "S" << (allBoxes + QStringList{"PRDCLIST"});
    QTest::newRow("custom OC") << "CUSTOM" << "OC" << (allBoxes + QStringList{"PRDCLIST"});
    QTest::newRow("custom C") << "CUSTOM" << "C" << (allBoxes + QStringList{"LEFTCHECK"});
    QTest::newRow("custom BE") << "CUSTOM" << "BE" << (allBoxes + QStringList{"CCDPTH", "LEFTCHECK"});
    QTest::newRow("custom CBE") << "CUSTOM" << "CBE" << (allBoxes + QStringList{"CCDPTH", "LEFTCHECK"});
}

void BaseScreenEntryTest::enterOrder()
{
    QFETCH(QString, source);
    QFETCH(QString, type);
    QFETCH(QStringList, path);

    QVERIFY(AcceptCabinet("BASE", source.toLatin1().constData(), TypeButton(type)));
    QCOMPARE(FocusName(), path.front());
    for (int i = 1; i < path.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(), path[i]);
    }
}

void BaseScreenEntryTest::enterStaysWithoutDataSource()
{
    // A saved cabinet whose data source is a blank, neither standards nor
    // custom (a file from elsewhere): Enter leaves the focus where it is in
    // the boxes whose next box depends on the data source.
    RecordBytes record;
    record.t(40, 50, "K1").raw(90, "B").t(91, 2, "S").raw(93, " ");
    const fs::path file = ProgramDir() / "K1.cbd";
    WriteBytes(file, record.bytes);
    QWidget* screen = vlwinsteps::LoadSavedCabinet(dialogs, file);
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), QStringLiteral("BASESCRN"));

    for (const char* box : {"CABLGTH", "NUMOPENS"}) {
        QTest::mouseClick(Child(screen, box), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(), QString::fromLatin1(box));
    }
}

void BaseScreenEntryTest::tabInLengthAndOpeningsFollowsEnterOrder()
{
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "BECAB");
    QVERIFY(screen);
    TypeInto(screen, "CABLGTH", "30\r");
    TypeInto(screen, "NUMOPENS", "2\r");
    QCOMPARE(FocusName(), QStringLiteral("CCDPTH"));

    // Tab as the first key moves on without wiping what the box holds.
    QTest::mouseClick(Child(screen, "CABLGTH"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("NUMOPENS"));
    QCOMPARE(Text(screen, "CABLGTH"), QStringLiteral(" 30"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("CCDPTH"));
    QCOMPARE(Text(screen, "NUMOPENS"), QStringLiteral(" 2"));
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

    QWidget* screen = AcceptCabinet("BASE", "STANDARD", TypeButton(type));
    QVERIFY(screen);
    QCOMPARE(screentest::TabSequence(screen), head);

    // The Tab key walks the same sequence (from a button, where Tab is plain navigation).
    QVERIFY(BackTabTo(screen, "NEWCAB"));
    QTest::keyClick(screen->focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), head[head.indexOf("NEWCAB") + 1]);
}

void BaseScreenEntryTest::customCabinetKeepsTabOrderButEntersTopToBottom()
{
    Click(AcceptCabinet("BASE", "STANDARD", "SCAB"), "NEWCAB");
    QWidget* screen = AcceptCabinet("BASE", "CUSTOM", "SCAB");
    QVERIFY(screen);

    // Nothing puts the layout's order back ...
    QCOMPARE(screentest::TabSequence(screen).at(2), QStringLiteral("NUMOPENS"));
    QTest::mouseClick(Child(screen, "CABHGT"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("CABDPTH"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("SWIDTH"));

    // ... but Enter, and Tab in the length box, walk the boxes top to bottom.
    QTest::mouseClick(Child(screen, "CABLGTH"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("CABHGT"));
    QTest::mouseClick(Child(screen, "CABDPTH"), Qt::LeftButton);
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

    QWidget* screen = AcceptCabinet("BASE", "CUSTOM", "SCAB");
    QVERIFY(screen);
    const QByteArray name = box.toLatin1();
    const char* other = box == "CABID" ? "CABLGTH" : "CABID";
    TypeInto(screen, other, "5");
    TypeInto(screen, name.constData(), "24");

    // Back into the box: the first key (a back-space) empties it.
    QTest::mouseClick(Child(screen, other), Qt::LeftButton);
    QTest::mouseClick(Child(screen, name.constData()), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::mouseClick(Child(screen, other), Qt::LeftButton);
    QCOMPARE(Text(screen, name.constData()), shown);

    // Leaving ended the typing: the first key in the next box replaces its text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QCOMPARE(Text(screen, other), QStringLiteral("7"));
}

void BaseScreenEntryTest::firstKeyReplacesText()
{
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
    QVERIFY(screen);
    TypeInto(screen, "CABHGT", "24\r");
    QCOMPARE(Text(screen, "CABHGT"), QStringLiteral(" 24"));
    auto* height = Child<QLineEdit>(screen, "CABHGT");
    QTest::mouseClick(height, Qt::LeftButton, {}, QPoint(height->width() - 2, height->height() / 2));
    QCOMPARE(FocusName(), QStringLiteral("CABHGT"));
    QTest::keyClick(height, Qt::Key_5);
    QCOMPARE(height->text(), QStringLiteral("5"));
    QTest::keyClick(height, Qt::Key_1);
    QCOMPARE(height->text(), QStringLiteral("51"));

    // Enter as the first key clears too (walking on with Enter writes " 0").
    TypeInto(screen, "CABDPTH", "22.5\r");
    QCOMPARE(Text(screen, "CABDPTH"), QStringLiteral(" 22.5"));
    QTest::mouseClick(Child(screen, "CABDPTH"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Text(screen, "CABDPTH"), QStringLiteral(" 0"));
}

void BaseScreenEntryTest::typedStandardsAreSavedWithTheCabinet()
{
    // The apron, drawer opening and box material boxes keep the standards the
    // cabinet is saved with; the kick box is saved as it shows.
    orbeny::MessageRecorder messages;
    QWidget* screen = AcceptCabinet("BASE", "CUSTOM", "SCAB");
    QVERIFY(screen);
    for (const char* typed : {"K1", "36", "34.5", "24", "2", "1.5", "1.5", "4.5", "1.5", "3", "5.25x", ".75", ".5"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(FocusName(), QStringLiteral("PRDCLIST"));
    const std::pair<const char*, const char*> shown[] = {
        {"APRONHGT", " 4.5"}, {"KICKHGT", " 3"}, {"DOHGT", " 5.25"}, {"BMATTHCK", " .75"}};
    for (const auto& [box, text] : shown)
        QCOMPARE(Text(screen, box), QString::fromLatin1(text));

    const std::string record = vlwinsteps::SaveCabinetAs(screen, dialogs, "K1.cbd");
    QCOMPARE(messages.count(), 0);
    QCOMPARE(record.size(), std::size_t(336));
    QCOMPARE(FloatAt(record, 127), 4.5f);   // 16 ApronHeight
    QCOMPARE(FloatAt(record, 131), 3.0f);   // 17 KickHeight
    QCOMPARE(FloatAt(record, 139), 5.25f);  // 19 DrawerOpeningHeight
    QCOMPARE(FloatAt(record, 147), 0.75f);  // 21 BoxMaterialThickness
    QCOMPARE(FloatAt(record, 243), 0.75f);  // 45 OverheadBoxMaterialThickness
}

void BaseScreenEntryTest::drawerPositionForOutsideCorner_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("position");  // as the save stores it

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

    orbeny::MessageRecorder messages;
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "OCCAB");
    QVERIFY(screen);
    TypeInto(screen, "CABID", "K1\rL\r");  // on to Produce Cutlist
    QCOMPARE(Text(screen, "CABLGTH"), QStringLiteral("L"));

    // The first key empties the box; what is typed then names the side.
    QTest::mouseClick(Child(screen, "CABLGTH"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("PRDCLIST"));
    QCOMPARE(Text(screen, "CABLGTH"), shown);

    // NUMOPENS holds the right side depth here: it takes a depth's keys.
    TypeInto(screen, "NUMOPENS", "23.75\r");
    QCOMPARE(Text(screen, "NUMOPENS"), QStringLiteral(" 23.75"));

    const std::string record = vlwinsteps::SaveCabinetAs(screen, dialogs, "K1.cbd");
    QCOMPARE(messages.count(), 0);
    QCOMPARE(record.size(), std::size_t(336));
    QCOMPARE(QString::fromLatin1(record.substr(106, 1).c_str()), position);  // 10 DrawerPosition

    // The same box of another cabinet type holds a length again ...
    Click(screen, "NEWCAB");
    screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
    QVERIFY(screen);
    TypeInto(screen, "CABLGTH", "r30\r");
    QCOMPARE(Text(screen, "CABLGTH"), QStringLiteral(" 30"));
    // ... and the number of openings three keys again.
    TypeInto(screen, "NUMOPENS", "12345\r");
    QCOMPARE(Text(screen, "NUMOPENS"), QStringLiteral(" 123"));
}

void BaseScreenEntryTest::enterOnAButtonPressesIt()
{
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
    QVERIFY(screen);
    // Enter in the last box only moves on to Produce Cutlist; it does not press it.
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("PRDCLIST"));
    QVERIFY(!Shown("CUTLIST"));
    QCOMPARE(Shown("BASESCRN"), screen);

    // Enter on a button presses it, as Space does.
    QVERIFY(BackTabTo(screen, "NEWCAB"));
    QTest::keyClick(screen->focusWidget(), Qt::Key_Return);
    QVERIFY(!Shown("BASESCRN"));
    QVERIFY(Shown("SELSCRN"));
}

QTEST_MAIN(BaseScreenEntryTest)
#include "ui_basescreen_entry.moc"
