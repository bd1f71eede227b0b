// The stacked-drawer screen SDSCRN as a user meets it: a cabinet started from
// the standards, typed in, listed, saved through the file dialog and loaded
// back; a custom start refused; a top drawer left empty on a custom screen
// after a cabinet from the standards; a drawer count of 0 refused by each
// button; the boxes' entry and highlight; New Cabinet.
#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include "common/core/cabinetrecord.h"
#include "common/platform/clock.h"
#include "common/testsupport/messagerecorder.h"
#include "cabinetoutcome.h"
#include "programdriver.h"
#include "sdscreentestutil.h"

using namespace sdtest;

namespace {

const QStringList kDesignTabOrder = {"CABID",   "CABLGTH", "CABHGT", "CABDPTH",  "DOHGT",    "NUMOPENS", "BDH",
                                     "SWIDTH",  "APRONHGT", "CSWIDTH", "BRHGT",  "KICKHGT",  "BMATTHCK", "DOOROVLY",
                                     "PRDCLIST", "VIEWELEV", "SAVECAB", "NEWCAB", "EXIT"};

// The user's answer in the Qt file dialog the next step opens: the absolute
// path typed into its name box, then Enter. `proposed` receives the name the
// dialog proposed.
void TypeIntoNextFileDialog(const fs::path& path, QString* proposed = nullptr)
{
    OnNextModal([path, proposed](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) qFatal("no file dialog");
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (proposed) *proposed = name->text();
        name->setText(QString::fromStdString(path.string()));
        QTest::keyClick(name, Qt::Key_Return);
    });
}

} // namespace

class StackedDrawerFlowTest : public programdriver::ProgramTest {
    Q_OBJECT

private:
    // BASE, CUSTOM, STACKED DRAWER: SD1's dimensions typed into the boxes,
    // the top drawer height passed over; the cabinet listed, viewed and saved.
    cabinetoutcome::Outcome customCabinetWithoutTopDrawer()
    {
        QWidget* screen = AcceptStackedDrawer(false);
        if (!screen) return {};
        cabinetoutcome::TypeIntoBoxes(
            screen, {{"CABID", "SD9"}, {"CABLGTH", "18"}, {"CABHGT", "34.5"}, {"CABDPTH", "24"}, {"NUMOPENS", "3"},
                     {"BDH", "10"}, {"SWIDTH", "1.5"}, {"APRONHGT", "1.5"}, {"CSWIDTH", "1.5"}, {"BRHGT", "1.5"},
                     {"KICKHGT", "4"}, {"BMATTHCK", ".75"}, {"DOOROVLY", ".5"}});
        return cabinetoutcome::ListViewAndSave(dialogs, screen, ProgramDir() / "sd9.cbd");
    }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void standardsCabinetFromSelectionToLoadBack()
    {
        // This run goes through Qt's own file dialogs.
        const orbeny::testsupport::FileDialogsReplaced qtDialogs(nullptr);
        orbeny::MessageRecorder messages;

        QWidget* screen = AcceptStackedDrawer(true);
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QString("SDSCRN"));
        QCOMPARE(screen->windowTitle(), QString("STACK DRAWER DATA INPUT SCREEN"));
        QVERIFY(!Shown("SELSCRN"));
        QCOMPARE(FocusName(screen), QString("CABID"));
        // The standards in every box but the four the user types.
        QCOMPARE(BoxTexts(screen), QStringList({"CABID=", "CABLGTH=", "CABHGT= 34.5", "CABDPTH= 24", "DOHGT= 5.5",
                                                "NUMOPENS=", "BDH=", "SWIDTH= 1.5", "APRONHGT= 1.5",
                                                "CSWIDTH= 1.5", "BRHGT= 1.5", "KICKHGT= 4", "BMATTHCK= .75",
                                                "DOOROVLY= .5"}));

        QVERIFY(EnterSD1(screen));
        QCOMPARE(BoxTexts(screen), SD1Boxes());
        // Enter on Produce Cutlist presses it.
        QTest::keyClick(screen->focusWidget(), Qt::Key_Return);

        QWidget* cut = WaitShown("CUTLIST");
        QVERIFY(cut);
        QVERIFY(!Shown("SDSCRN"));
        QCOMPARE(ListOf(cut), SD1List());
        QCOMPARE(Caption(cut, "JOBNAME"), QString("SMITH KITCHEN"));
        QCOMPARE(Caption(cut, "CABINETID"), QString("SD1"));
        QCOMPARE(Caption(cut, "DATE"), orbeny::ShortDateText());

        Click(cut, "RETURN");
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(Shown("SDSCRN"), screen);

        const fs::path file = ProgramDir() / "sd1.cbd";
        QString proposed;
        TypeIntoNextFileDialog(file, &proposed);
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(proposed, QString("SD1"));
        QVERIFY(ReadBytes(file) == SavedSD1().bytes);
        QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "APRON")), 1);
        // The save takes the job name from the standards file as it stands
        // there, blanks and all, and the cabinet's next list shows it so.
        QCOMPARE(JobNameOnCutList(screen), QString("SMITH KITCHEN       "));

        // New Cabinet with the standards loads the window afresh.
        QPointer<QWidget> before = screen;
        Click(screen, "NEWCAB");
        QWidget* sel = Shown("SELSCRN");
        QVERIFY(sel);
        QVERIFY(!LoadedWindow("QUITDILG"));
        QTRY_VERIFY(!before);

        TypeIntoNextFileDialog(file);
        Click(sel, "LOADCAB");
        screen = vlwinsteps::WaitInputScreen();
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QString("SDSCRN"));
        QCOMPARE(BoxTexts(screen), SD1Boxes());
        QCOMPARE(FocusName(screen), QString("PRDCLIST"));
        cut = CutListOf(screen);
        QVERIFY(cut);
        QCOMPARE(ListOf(cut), SD1List());
        QVERIFY(messages.texts().isEmpty());
    }

    // A list scrolled to its end, RETURN, another cabinet loaded and listed:
    // its list shows from its first row, "Ends" on top.
    void aNewListShowsItsFirstRow()
    {
        const fs::path saved = ProgramDir() / "sd1.cbd";
        WriteBytes(saved, SavedSD1().bytes);
        QWidget* screen = AcceptStackedDrawer(true);
        QVERIFY(screen);
        QVERIFY(TypeAndEnter(screen, "SD2") == "CABLGTH" && TypeAndEnter(screen, "24") == "NUMOPENS" &&
                TypeAndEnter(screen, "4") == "BDH" && TypeAndEnter(screen, "8") == "PRDCLIST");
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        ScrollToEndByKeys(cut, "CUTLIST2");
        QVERIFY(ShownStart(cut, "CUTLIST2") != "row 0 from the left");  // the list is longer than its box
        Click(cut, "RETURN");
        Click(screen, "NEWCAB");
        screen = vlwinsteps::LoadSavedCabinet(dialogs, saved);
        QVERIFY(screen);
        cut = CutListOf(screen);
        QVERIFY(cut);
        QCOMPARE(Caption(cut, "CABINETID"), QString("SD1"));
        QCOMPARE(ShownStart(cut, "CUTLIST2"), QString("row 0 from the left"));
        QCOMPARE(ListOf(cut).first(), SD1List().first());
    }

    void customStartRefusesAnEmptyBox()
    {
        QWidget* screen = AcceptStackedDrawer(false);
        QVERIFY(screen);
        for (const char* box : {"CABID", "CABHGT", "DOHGT", "BDH", "CSWIDTH", "DOOROVLY"})
            QCOMPARE(Child<QLineEdit>(screen, box)->text(), QString());
        // With custom data Enter walks every box.
        QCOMPARE(TypeAndEnter(screen, "SD2"), QString("CABLGTH"));
        QCOMPARE(TypeAndEnter(screen, "18"), QString("CABHGT"));
        auto* count = Child<QLineEdit>(screen, "NUMOPENS");
        QTest::mouseClick(count, Qt::LeftButton);
        QTest::keyClicks(count, "3");

        QString title, text, ok;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) qFatal("no message box");
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons().size();
            ok = box->buttons().value(0)->text();
            box->buttons().value(0)->click();
        });
        Click(screen, "PRDCLIST");

        QCOMPARE(title, QString("DATA ERROR"));
        QCOMPARE(text, QString("YOU MUST ENTER A VALUE FOR EVERY DIMENSION."));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, 1);
        QCOMPARE(ok, QString("OK"));
        // The first empty box in the Enter order: CABHGT, left without a
        // number, holds 0.
        QCOMPARE(Child<QLineEdit>(screen, "CABHGT")->text(), QString(" 0"));
        QCOMPARE(FocusName(screen), QString("CABDPTH"));
        QCOMPARE(Shown("SDSCRN"), screen);
        QVERIFY(!Shown("CUTLIST"));
    }

    void emptyTopDrawerOnACustomScreenIsNone()
    {
        orbeny::MessageRecorder messages;
        const cabinetoutcome::Outcome fresh = customCabinetWithoutTopDrawer();
        // Without a top drawer: no nailer, and the fronts of the two
        // remaining drawers and of the bottom drawer only.
        QVERIFY(fresh.list.filter(QRegularExpression("Nailer$")).isEmpty());
        QCOMPARE(fresh.list.filter(QRegularExpression("Drawer Front$")).size(), 1);
        QCOMPARE(fresh.list.filter(QRegularExpression("^         2 .*Drawer Front\\(s\\)$")).size(), 1);
        QVERIFY(fresh.saved.size() == orbeny::kCabinetRecordSize);
        QVERIFY(fresh.saved.substr(139, 4) == std::string(4, '\0'));  // 19 DrawerOpeningHeight

        // Another run: first a cabinet from the standards, with their 5 1/2" top drawer.
        program.stop();
        QVERIFY(startProgram());
        QWidget* screen = AcceptStackedDrawer(true);
        QVERIFY(screen);
        QVERIFY(EnterSD1(screen));
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        QCOMPARE(ListOf(cut), SD1List());
        Click(cut, "RETURN");
        Click(screen, "NEWCAB");

        const cabinetoutcome::Outcome after = customCabinetWithoutTopDrawer();
        QCOMPARE(after.list, fresh.list);
        QVERIFY(after.elevation == fresh.elevation);
        QVERIFY(after.saved == fresh.saved);
        QVERIFY(messages.texts().isEmpty());
    }

    void zeroDrawerCountIsRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString drawers = "THE NUMBER OF REMAINING DRAWER OPENINGS MUST BE GREATER THAN ZERO.";
        // The cut list and the elevation leave the focus on their button; the
        // save's own count check names the box.
        QTest::newRow("Produce Cutlist") << "PRDCLIST" << drawers << "PRDCLIST";
        QTest::newRow("View Elevation") << "VIEWELEV"
                                        << "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO." << "VIEWELEV";
        QTest::newRow("Save Cabinet") << "SAVECAB" << drawers << "NUMOPENS";
    }

    void zeroDrawerCountIsRefused()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        orbeny::MessageRecorder messages;
        QWidget* screen = AcceptStackedDrawer(true);
        QVERIFY(screen);
        QCOMPARE(TypeAndEnter(screen, "SD4"), QString("CABLGTH"));
        QCOMPARE(TypeAndEnter(screen, "18"), QString("NUMOPENS"));
        QCOMPARE(TypeAndEnter(screen, "0"), QString("BDH"));
        QCOMPARE(TypeAndEnter(screen, "10"), QString("PRDCLIST"));
        Click(screen, button.toLatin1().constData());

        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages()[0].title, QString("DATA ERROR"));
        QCOMPARE(messages.messages()[0].text, message);
        QCOMPARE(FocusName(screen), focus);
        QCOMPARE(Shown("SDSCRN"), screen);
        QVERIFY(!Shown("CUTLIST"));
        QVERIFY(!Shown("BASEELVN"));
        QVERIFY(dialogs.requests().isEmpty());
    }

    void boxesTakeTheirValuesAndLightTheirParts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("length") << "CABLGTH" << "24a.5x" << " 24.5"
                                << QStringList{"Line8", "Line9", "Line10", "Line11", "Line12", "Line13", "Line14"};
        QTest::newRow("height, 7 digits") << "CABHGT" << "1.2345678" << " 1.234568"
                                          << QStringList{"Line1", "Line2", "Line3", "Line4", "Line5", "Line6", "Line7"};
        QTest::newRow("depth") << "CABDPTH" << "0.75" << " .75" << QStringList{};
        QTest::newRow("top drawer") << "DOHGT" << "6" << " 6" << QStringList{"Shape8"};
        QTest::newRow("count") << "NUMOPENS" << "2.5" << " 2.5" << QStringList{"ROPENING", "LOPENING"};
        QTest::newRow("bottom drawer, 3 keys") << "BDH" << "10.5" << " 10" << QStringList{"LOPENING"};
        QTest::newRow("stiles") << "SWIDTH" << "3-4" << " 3" << QStringList{"LSTILE", "RSTILE"};
        QTest::newRow("apron") << "APRONHGT" << "2" << " 2" << QStringList{"APRON"};
        QTest::newRow("rails, 15 digits") << "CSWIDTH" << "1.2345678" << " 1.2345678"
                                          << QStringList{"RRAIL", "LRAIL"};
        QTest::newRow("bottom rail") << "BRHGT" << "1.2.3" << " 1.2" << QStringList{"LBRAIL"};
        QTest::newRow("kick") << "KICKHGT" << "4" << " 4" << QStringList{"KICK"};
        QTest::newRow("box material") << "BMATTHCK" << "0.5" << " .5" << QStringList{};
        QTest::newRow("overlay") << "DOOROVLY" << ".25" << " .25" << QStringList{};
    }

    void boxesTakeTheirValuesAndLightTheirParts()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QStringList, lit);
        QWidget* screen = AcceptStackedDrawer(true);
        QVERIFY(screen);
        auto* target = Child<QLineEdit>(screen, qPrintable(box));
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(screentest::LitParts(screen), lit);
        QTest::keyClicks(target, typed);
        QTest::mouseClick(Child(screen, "CABID"), Qt::LeftButton);
        QCOMPARE(target->text(), left);
        QVERIFY(screentest::LitParts(screen).isEmpty());
    }

    void newCabinetGoesBackToTheSelection_data()
    {
        QTest::addColumn<bool>("standards");
        QTest::addColumn<QStringList>("tabOrder");
        QTest::newRow("standards") << true
                                   << QStringList{"CABID",    "CABLGTH",  "NUMOPENS", "BDH",     "PRDCLIST",
                                                  "VIEWELEV", "SAVECAB",  "NEWCAB",   "CABHGT",  "CABDPTH",
                                                  "DOHGT",    "SWIDTH",   "APRONHGT", "CSWIDTH", "BRHGT",
                                                  "KICKHGT",  "BMATTHCK", "DOOROVLY", "EXIT"};
        QTest::newRow("custom") << false << kDesignTabOrder;
    }

    void newCabinetGoesBackToTheSelection()
    {
        QFETCH(bool, standards);
        QFETCH(QStringList, tabOrder);
        QWidget* screen = AcceptStackedDrawer(standards);
        QVERIFY(screen);
        QCOMPARE(screentest::TabSequence(screen), tabOrder);
        TypeAndEnter(screen, "SD3");
        screen->setWindowState(Qt::WindowMaximized);
        QPointer<QWidget> before = screen;

        Click(screen, "NEWCAB");
        QWidget* sel = Shown("SELSCRN");
        QVERIFY(sel);
        QVERIFY(sel->windowState() & Qt::WindowMaximized);

        // With the standards the old window is gone and a new one waits,
        // hidden, in its design state; with custom data the window stays.
        QWidget* now = LoadedWindow("SDSCRN");
        QVERIFY(now);
        QCOMPARE(before.isNull(), standards);
        QVERIFY(now->isHidden());
        for (const QString& entry : BoxTexts(now)) QVERIFY2(entry.endsWith('='), qPrintable(entry));
        QCOMPARE(screentest::TabSequence(now), standards ? kDesignTabOrder : tabOrder);

        // The windows changed without the quit question; the selection
        // screen's close box asks it.
        QVERIFY(!LoadedWindow("QUITDILG"));
        QVERIFY(CloseBox(sel));
        QVERIFY(Shown("QUITDILG"));
    }
};

QTEST_MAIN(StackedDrawerFlowTest)
#include "ui_sd_flow.moc"
