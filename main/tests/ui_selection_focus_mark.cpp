// The focus mark on the selection screen's lit options: with BASE, STANDARDS
// and STANDARD lit by Tab and Enter, the lit option with the focus differs
// from the lit ones without it at a glance, both in where its mark lies and
// in its colour.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include "programdriver.h"

using namespace programdriver;

namespace {

// The option's lit frame and its button as the user sees them: the frame's
// area of the window, the button's place in it.
struct LitOption {
    QImage image;
    QRect button;
};

LitOption Look(QWidget* screen, const char* button, const char* litFrame)
{
    const QRect frame = Child(screen, litFrame)->geometry();
    return {screen->grab(frame).toImage().convertToFormat(QImage::Format_RGB32),
            Child(screen, button)->geometry().translated(-frame.topLeft())};
}

// Tab pressed until the focus is on `control`; false when it never comes.
bool TabTo(QWidget* screen, const char* control)
{
    for (int i = 0; i < 40 && FocusName(screen) != QLatin1String(control); ++i)
        QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen, Qt::Key_Tab);
    return FocusName(screen) == QLatin1String(control);
}

bool IsYellowOrOrange(QRgb c) { return qRed(c) > 200 && qGreen(c) > 100 && qBlue(c) < 80; }
bool IsBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }

}  // namespace

class SelectionFocusMarkTest : public ProgramTest {
    Q_OBJECT

private slots:
    void cleanup() { program.stop(); }

    void focusedLitOptionDiffersFromTheLitOnes()
    {
        QWidget* screen = startProgram();
        QVERIFY(screen);
        QVERIFY(MakeActive(screen));
        // BASE, STANDARDS and STANDARD, each reached with Tab and lit with Enter.
        for (const char* option : {"BASE", "STANDARD", "SCAB"}) {
            QVERIFY2(TabTo(screen, option), option);
            QTest::keyClick(screen->focusWidget(), Qt::Key_Return);
        }
        for (const char* option : {"BASE", "STANDARD", "SCAB"}) QVERIFY(Lit(screen, option));
        QCOMPARE(FocusName(screen), QStringLiteral("SCAB"));

        const LitOption focused = Look(screen, "SCAB", "STANCABBUTTON");
        QVERIFY(TabTo(screen, "EXIT"));
        const LitOption unfocused = Look(screen, "SCAB", "STANCABBUTTON");

        // The lit frame round the button is the same with the focus and
        // without; the mark lies inside the button, near its edge.
        int marked = 0, blue = 0;
        const QRect button = focused.button;
        for (int y = 0; y < focused.image.height(); ++y)
            for (int x = 0; x < focused.image.width(); ++x) {
                const QRgb with = focused.image.pixel(x, y), without = unfocused.image.pixel(x, y);
                if (!button.contains(x, y)) {
                    QVERIFY2(with == without, qPrintable(QStringLiteral("the lit frame changes at %1,%2").arg(x).arg(y)));
                    continue;
                }
                if (with == without) continue;
                ++marked;
                QVERIFY2(!button.adjusted(6, 6, -6, -6).contains(x, y),
                         qPrintable(QStringLiteral("the mark reaches into the caption at %1,%2").arg(x).arg(y)));
                // Of a colour the lit frame has nowhere.
                QVERIFY(!IsYellowOrOrange(with));
                if (IsBlue(with)) ++blue;
            }
        QVERIFY(IsYellowOrOrange(unfocused.image.pixel(1, unfocused.image.height() / 2)));
        // A ring along the whole edge of the button.
        QVERIFY2(marked >= button.width() + button.height(), qPrintable(QString::number(marked)));
        QVERIFY2(blue >= (button.width() + button.height()) / 2, qPrintable(QString::number(blue)));
    }
};

QTEST_MAIN(SelectionFocusMarkTest)
#include "ui_selection_focus_mark.moc"
