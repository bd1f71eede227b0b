// CUTTING DIAGRAMS of a job of 2,000 cabinets, which takes seconds to lay
// out: the window shows that it is laying out, with the materials laid out so
// far, and answers meanwhile; a new setting starts the layout anew and no
// picture of the older one is shown after it; RETURN, Escape, the close box
// and Tallycut's end stop a layout in progress.
#include <QCheckBox>
#include <QtTest>

#include "common/platform/focus.h"
#include "common/testsupport/uitest.h"
#include "reporter/bench/benchjob.h"
#include "reporter/tests/tallycutdriver.h"

using namespace uitest;

namespace {

// Long enough for any layout of the job.
constexpr int kLayoutTimeout = 300000;

QStringList Headings(QWidget* window)
{
    QStringList headings;
    for (int n = 1;; ++n) {
        auto* picture = window->findChild<QWidget*>(QStringLiteral("DIAGRAM%1").arg(n));
        if (!picture)
            return headings;
        headings << picture->accessibleName();
    }
}

bool LayingOut(QWidget* window)
{
    auto* note = Child<QLabel>(window, "NOTE");
    return !note->isHidden() && note->text().startsWith("LAYING OUT THE JOB");
}

}  // namespace

class SheetLayoutRunningTest : public tallycutdriver::TallycutTest {
    Q_OBJECT

private:
    QWidget* selection = nullptr;

    // CUTTING DIAGRAMS with every cabinet listed: the window once it shows.
    QWidget* openDiagrams()
    {
        if (Items(selection, "TOPROCESS").isEmpty()) {
            ClickItem(selection, "File1", "CAB0.cbd");
            Click(selection, "ADDALL");
        }
        Click(selection, "SHEETS");
        QWidget* window = WaitShown("SHEETLAYOUT");
        if (!window || !MakeActive(window))
            qFatal("no cutting diagrams shown");
        return window;
    }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }

    void init()
    {
        selection = startAfresh([](const fs::path& job) { benchjob::WriteJob(job, 2000); });
        QVERIFY(selection);
    }

    void cleanup() { stopTallycut(); }

    void showsItIsLayingOutWithTheMaterialsSoFarAndTakesKeys()
    {
        QWidget* window = openDiagrams();
        QVERIFY(LayingOut(window));
        QVERIFY(!Child<QPushButton>(window, "PRINT")->isEnabled());
        QVERIFY(!Child<QPushButton>(window, "SAVEPDF")->isEnabled());
        // The keys work meanwhile: Tab moves on, a box takes what is typed.
        QCOMPARE(FocusName(window), QStringLiteral("RETURN"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(window), QStringLiteral("SHEETWIDTH"));
        // The first materials' pictures as they are laid out, the rest to come.
        QTRY_VERIFY_WITH_TIMEOUT(!Headings(window).isEmpty(), kLayoutTimeout);
        QVERIFY(Headings(window).first().endsWith("1/4\" SHEET 48 x 96"));
        QVERIFY(Child<QLabel>(window, "NOTE")->text().contains("LAID OUT SO FAR"));
        QVERIFY(!Child(window, "NOTE")->grab().isNull());
        // The whole job at the end.
        QTRY_VERIFY_WITH_TIMEOUT(!LayingOut(window), kLayoutTimeout);
        QVERIFY(Child<QLabel>(window, "NOTE")->isHidden());
        QVERIFY(Headings(window).size() > 500);
        QVERIFY(Child<QPushButton>(window, "PRINT")->isEnabled());
        QVERIFY(Items(window, "SUMMARY").size() > 4);
    }

    void aNewSettingStartsAnewAndTheOlderLayoutIsNeverShown()
    {
        QWidget* window = openDiagrams();
        QVERIFY(LayingOut(window));
        TypeInto(window, "SHEETWIDTH", "60\r");
        // From now on no picture of a 48-wide sheet, until the 60-wide job is whole.
        QStringList older;
        const bool ended = QTest::qWaitFor(
            [&] {
                for (const QString& heading : Headings(window))
                    if (heading.contains(" SHEET 48 x 96"))
                        older << heading;
                return !LayingOut(window);
            },
            kLayoutTimeout);
        QVERIFY(ended);
        QCOMPARE(older, QStringList());
        const QStringList headings = Headings(window);
        QVERIFY(headings.first().endsWith("1/4\" SHEET 60 x 96"));
        QVERIFY(Items(window, "SUMMARY").first().startsWith("1/4\" SHEET 60 x 96"));
    }

    void returnAndEscapeStopALayout()
    {
        QWidget* window = openDiagrams();
        QVERIFY(LayingOut(window));
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        QVERIFY(!Shown("SHEETLAYOUT"));
        QCOMPARE(Shown("REPSELECT"), selection);
        QCOMPARE(FocusName(selection), QStringLiteral("NEWJOBNAME"));
        window = openDiagrams();
        QVERIFY(LayingOut(window));
        Click(window, "RETURN");
        QVERIFY(!Shown("SHEETLAYOUT"));
        QCOMPARE(Shown("REPSELECT"), selection);
        // And the next CUTTING DIAGRAMS lays the job out whole.
        window = openDiagrams();
        QTRY_VERIFY_WITH_TIMEOUT(!LayingOut(window), kLayoutTimeout);
        QVERIFY(Headings(window).size() > 500);
    }

    void theCloseBoxAndTallycutsEndDuringALayout()
    {
        QWidget* window = openDiagrams();
        QVERIFY(LayingOut(window));
        QVERIFY(CloseBox(window));
        QVERIFY(!LoadedWindow("SHEETLAYOUT"));
        QCOMPARE(Shown("REPSELECT"), selection);
        window = openDiagrams();
        QVERIFY(LayingOut(window));
        stopTallycut();
        QVERIFY(!LoadedWindow("SHEETLAYOUT"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SheetLayoutRunningTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_sheet_layout_running.moc"
