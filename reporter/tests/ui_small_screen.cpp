// Tallycut on a small laptop: a screen of 1024 x 600 pixels at a scale of 1.5
// (683 x 400 logical pixels), too low for the selection window, which is made
// smaller as a whole as it loads. Its folder label still shows the end of a
// long path whole after "…", in its smaller font and place.
#include <QScreen>
#include <QtTest>

#include "common/platform/scaling.h"
#include "common/testsupport/captionpicture.h"
#include "common/testsupport/uitest.h"
#include "reporter/tallycutprogram.h"

using namespace uitest;

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void aLongFolderPathShowsItsEnd()
    {
        const fs::path job = FreshJobFolder();
        const fs::path deep = job / "CUSTOMER ORDERS 2027" / "KITCHENS";
        fs::create_directories(deep);
        tallycut::TallycutProgram program;
        program.start();
        QWidget* window = Shown("REPSELECT");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        QVERIFY(window->height() < orbeny::Twips(6540));  // made smaller
        OpenFolders(window, {"CUSTOMER ORDERS 2027", "KITCHENS"});
        // The label and its font made smaller by one factor, the label holds
        // as many letters as laid out: "…" and 15 of the end.
        QCOMPARE(FolderLabelAsSeen(window, Q(deep) + "/"), (QStringList{"… 2027/KITCHENS/", Q(deep) + "/"}));
    }
};

int main(int argc, char** argv)
{
    return RunOnScreen<SmallScreenTest>(argc, argv, QSize(1024, 600), "1.5");
}

#include "ui_small_screen.moc"
