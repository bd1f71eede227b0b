// The help buttons of the stacked-drawer and overhead screens: the picture
// and the caption "Help" shown whole beside each other, and Alt+H opens the
// manual as a click does.
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "overheadscreentestutil.h"
#include "programdriver.h"

using namespace ovhdtest;

class HelpButtonsTest : public programdriver::ProgramTest {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(startProgram());
        WriteOverheadStandards();
    }
    void cleanup() { program.stop(); }

    void captionWholeAndAltH_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("screen");
        QTest::newRow("stacked drawer") << "BASE" << "SDCAB" << "SDSCRN";
        QTest::newRow("overhead") << "OVERHEAD" << "SCAB" << "OVHDSCRN";
    }

    void captionWholeAndAltH()
    {
        QFETCH(QString, orientation);
        QFETCH(QString, type);
        QFETCH(QString, screen);
        QWidget* shown = vlwinsteps::AcceptCabinet(qPrintable(orientation), "STANDARD", qPrintable(type));
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), screen);
        auto* help = Child<QPushButton>(shown, "SSCommand2");
        QCOMPARE(help->text(), QString("&Help"));
        QVERIFY(!help->icon().isNull());

        // The picture and the caption, 4 pixels apart, lie within the
        // button's contents, the picture still large enough to be seen.
        QStyleOptionButton option;
        option.initFrom(help);
        option.text = help->text();
        option.icon = help->icon();
        option.iconSize = help->iconSize();
        const QRect contents = help->style()->subElementRect(QStyle::SE_PushButtonContents, &option, help);
        const int caption = help->fontMetrics().boundingRect(contents, Qt::TextShowMnemonic, help->text()).width();
        QVERIFY2(help->iconSize().width() + 4 + caption <= contents.width(),
                 qPrintable(QStringLiteral("picture %1 + caption %2 in %3")
                                .arg(help->iconSize().width())
                                .arg(caption)
                                .arg(contents.width())));
        QVERIFY(help->iconSize().height() <= contents.height());
        QVERIFY(help->iconSize().width() >= 10);

        QVERIFY(!Shown("TXTFILE"));
        QTest::keyClick(shown, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(Shown("TXTFILE"));
        QCOMPARE(Shown(qPrintable(screen)), shown);
    }
};

QTEST_MAIN(HelpButtonsTest)
#include "ui_help_buttons.moc"
