// The help buttons of the stacked-drawer and overhead screens: the picture
// and the caption "Help" shown whole beside each other, and Alt+H opens the
// manual as a click does.
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

#include "common/widgets/helpviewer.h"
#include "overheadscreentestutil.h"
#include "sdscreentestutil.h"

using vlwin::Frame;

class HelpButtonsTest : public basecabtest::SessionTest {
    Q_OBJECT

private slots:
    void init() { ovhdtest::StartOverheadSession(frame, dialogs); }
    void cleanup() { basecabtest::EndSession(frame); }

    void captionWholeAndAltH_data()
    {
        QTest::addColumn<bool>("stackedDrawer");
        QTest::newRow("stacked drawer") << true;
        QTest::newRow("overhead") << false;
    }

    void captionWholeAndAltH()
    {
        QFETCH(bool, stackedDrawer);
        QWidget* screen = stackedDrawer ? static_cast<QWidget*>(sdtest::AcceptStackedDrawer(*frame, true))
                                        : ovhdtest::Accept(*frame, "STANDARD", "S");
        auto* help = frametest::Child<QPushButton>(screen, "SSCommand2");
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

        QVERIFY(basecabtest::MakeActive(screen));
        QVERIFY(!frametest::LoadedWindow("TXTFILE") || frame->manualViewer()->isHidden());
        QTest::keyClick(screen, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(frame->manualViewer()->isVisible());
        QVERIFY(screen->isVisible());
    }
};

QTEST_MAIN(HelpButtonsTest)
#include "ui_help_buttons.moc"
