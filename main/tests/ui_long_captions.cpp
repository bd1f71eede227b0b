// Cabinet IDs as long as the saved record keeps them (50 characters), as
// vlwin325 shows them over the elevation and the cut list: whole, and about
// as large as a short one; a short ID as laid out.
#include <QTest>

#include "cabinetwithid.h"
#include "programdriver.h"
#include "common/platform/fonts.h"
#include "common/platform/scaling.h"
#include "common/testsupport/captionpicture.h"

using namespace programdriver;
using uitest::CaptionInk;
using uitest::InkOf;
using uitest::ShownCaption;

namespace {

const QString kLongId = QStringLiteral("KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE WALL 2");  // 50, 11 words

// The captions' font as laid out.
QFont CaptionFont() { return orbeny::ProgramFont(QStringLiteral("Courier New"), 9.75, true); }


}  // namespace

class LongCaptionsTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void elevationShowsTheCabinetIdWhole_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("wordsPerLine");  // empty: counted, not per line
        QTest::newRow("short") << QStringLiteral("B1") << QStringLiteral("1");
        QTest::newRow("50 characters") << kLongId << QString();
    }

    void elevationShowsTheCabinetIdWhole()
    {
        QFETCH(QString, id);
        QFETCH(QString, wordsPerLine);
        QWidget* elevation = program.elevationOfStandardBase(id);
        QVERIFY(elevation);
        QWidget* caption = Child(elevation, "CABINETID");
        const CaptionInk ink = InkOf(ShownCaption(caption));
        QVERIFY(!ink.touchesEdge);
        const QRect box = caption->geometry();
        if (!wordsPerLine.isEmpty()) {
            // As laid out: its place, grey in a black frame, in the font's size.
            QCOMPARE(ink.wordsPerLine(), wordsPerLine);
            QCOMPARE(ink.lowestLine(), uitest::CapitalsHeight(CaptionFont()));
            QCOMPARE(box, orbeny::TwipsRect(270, 808, 1515, 269));
            const QImage shown = elevation->grab(box).toImage();
            QCOMPARE(shown.pixelColor(0, box.height() / 2), QColor(Qt::black));
            QCOMPARE(shown.pixelColor(2, 2), QColor(128, 128, 128));
            return;
        }
        QCOMPARE(uitest::NotWholeNearSize(caption, 11, CaptionFont()), QString());
        // In its row: from the picture's left edge to the job name, above the picture.
        const QRect picture = Child(elevation, "BELEVATN")->geometry();
        QVERIFY(box.left() >= picture.left());
        QVERIFY(box.right() < Child(elevation, "JOBNAME")->geometry().left());
        QVERIFY(box.bottom() < picture.top());
    }

    // Over the elevation of every cabinet type, IDs of 50 with their blanks
    // at other places are each broken at the blank that makes the longer
    // line the shortest; one without a blank where the first line is full.
    // Two lines, whole, clear of the box's frame, near the font's size.
    void elevationBreaksALongIdAtItsBlanks_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("wordsPerLine");
        for (const char* screen : {"BASESCRN", "SDSCRN", "OVHDSCRN"}) {
            const QByteArray name(screen);
            QTest::newRow(name + ": lines of 25 and 24") << screen << kLongId << "5 6";
            QTest::newRow(name + ": lines of 22 and 27")
                << screen << "LAZY SUSAN CORNER BASE RIGHT OF RANGE - NORTH WALL" << "4 6";
            QTest::newRow(name + ": lines of 23 and 26")
                << screen << "SINK BASE 36 WIDE UNDER WINDOW NORTH WALL KITCHEN1" << "5 4";
            QTest::newRow(name + ": no blank")
                << screen << "KITCHENSINKBASE36WIDELEFTOFTHERANGEWALL2ABCDEFGHIJ" << "1 1";
        }
    }

    void elevationBreaksALongIdAtItsBlanks()
    {
        QFETCH(QString, screen);
        QFETCH(QString, id);
        QFETCH(QString, wordsPerLine);
        QWidget* typedIn = cabinetwithid::TypedIn(screen, id);
        QVERIFY(typedIn);
        QWidget* elevation = cabinetwithid::ElevationOf(typedIn);
        QVERIFY(elevation);
        QWidget* caption = Child(elevation, "CABINETID");
        QCOMPARE(InkOf(ShownCaption(caption)).wordsPerLine(), wordsPerLine);
        int words = 0;
        for (const QString& onLine : wordsPerLine.split(QLatin1Char(' '))) words += onLine.toInt();
        QCOMPARE(uitest::NotWholeNearSize(caption, words, CaptionFont()), QString());
    }

    void cutListShowsAFullCabinetIdAtItsSize()
    {
        QWidget* cutList = program.cutListOfStandardBase(kLongId);
        QVERIFY(cutList);
        QWidget* caption = Child(cutList, "CABINETID");
        QCOMPARE(caption->geometry(), orbeny::TwipsRect(240, 480, 6000, 300));
        // One line, as the text drawn in the font on its own.
        const CaptionInk shown = InkOf(ShownCaption(caption));
        const CaptionInk drawn = InkOf(uitest::DrawnText(kLongId, CaptionFont()));
        QCOMPARE(shown.wordsPerLine(), QStringLiteral("11"));
        QCOMPARE(shown.lowestLine(), drawn.lowestLine());
        QVERIFY(qAbs((shown.lines[0].right - shown.lines[0].left) - (drawn.lines[0].right - drawn.lines[0].left)) <= 1);
    }
};

QTEST_MAIN(LongCaptionsTest)
#include "ui_long_captions.moc"
