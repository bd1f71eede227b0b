// Tallycut on a small laptop: a screen of 1024 x 600 pixels at a scale of 1.5
// (683 x 400 logical pixels), too low for the selection window, which is made
// smaller as a whole as it loads. Its folder label still shows the end of a
// long path whole after "…", in its smaller font and place, and the job-name
// box, made as the window is first shown, is made smaller with it.
// CUTTING DIAGRAMS' window SHEETLAYOUT, too high as well, is made smaller and
// draws its pictures for its smaller list.
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include <cstdlib>

#include "common/platform/scaling.h"
#include "common/testsupport/captionpicture.h"
#include "common/testsupport/uitest.h"
#include "main/testsupport/savedcabinets.h"
#include "reporter/tests/tallycutdriver.h"

using namespace uitest;

class SmallScreenTest : public tallycutdriver::TallycutTest {
    Q_OBJECT

private:
    QWidget* selection = nullptr;

    static fs::path DeepFolder(const fs::path& job) { return job / "CUSTOMER ORDERS 2027" / "KITCHENS"; }

private slots:
    void init()
    {
        selection = startAfresh([](const fs::path& job) {
            savedcabinets::WriteCabinet(job / "W30.cbd", savedcabinets::OverheadCabinet("S", 30, 2, 30));
            fs::create_directories(DeepFolder(job));
        });
        QVERIFY(selection);
    }

    void cleanup() { stopTallycut(); }

    void aLongFolderPathShowsItsEnd()
    {
        QVERIFY(selection->screen()->availableGeometry().contains(selection->frameGeometry()));
        QVERIFY(selection->height() < orbeny::Twips(6540));  // made smaller
        OpenFolders(selection, {"CUSTOMER ORDERS 2027", "KITCHENS"});
        // The label and its font made smaller by one factor, the label holds
        // as many letters as laid out: "…" and 15 of the end.
        const QString deep = Q(DeepFolder(job)) + "/";
        QCOMPARE(FolderLabelAsSeen(selection, deep), (QStringList{"… 2027/KITCHENS/", deep}));
    }

    // NEWJOBNAME beside its label JOB NAME (Label2), as laid out, to a pixel
    // (the box is placed once the window is shown), in the label's smaller
    // font, clear of EXIT and inside the window.
    void theJobNameBoxIsMadeSmallerWithTheWindow()
    {
        const QRect box = Child(selection, "NEWJOBNAME")->geometry();
        const QRect label = Child(selection, "Label2")->geometry();
        QVERIFY2(std::abs(box.left() - (label.right() + 1)) <= 1,
                 qPrintable(QStringLiteral("%1 after %2").arg(box.left()).arg(label.right())));
        QVERIFY(std::abs(box.top() - label.top()) <= 1);
        QVERIFY(std::abs(box.height() - label.height()) <= 1);
        QVERIFY(!box.intersects(Child(selection, "CANCEL")->geometry()));
        QVERIFY(selection->rect().contains(box));
        const double points = Child(selection, "NEWJOBNAME")->font().pointSizeF();
        QVERIFY2(points > 0 && points < 8.25, qPrintable(QString::number(points)));
    }

    void theCuttingDiagramsFitTheScreen()
    {
        ClickItem(selection, "File1", "W30.cbd");
        Click(selection, "ADDALL");
        Click(selection, "SHEETS");
        QWidget* window = WaitShown("SHEETLAYOUT");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        QVERIFY(window->height() < orbeny::Twips(9060));  // made smaller
        // Its two sheets and three boards, each within the list's width and a
        // sheet within its height.
        const QWidget* list = Child<QScrollArea>(window, "DIAGRAMS")->viewport();
        for (int n = 1; n <= 5; ++n) {
            const QWidget* picture = Child(window, qPrintable(QStringLiteral("DIAGRAM%1").arg(n)));
            QVERIFY2(picture->width() <= list->width(), qPrintable(QStringLiteral("DIAGRAM%1").arg(n)));
            QVERIFY(picture->height() <= list->height());
        }
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("DIAGRAM6")));
    }
};

int main(int argc, char** argv)
{
    return RunOnScreen<SmallScreenTest>(argc, argv, QSize(1024, 600), "1.5");
}

#include "ui_small_screen.moc"
