// CUTTING DIAGRAMS on a 1280 x 1024 screen as a shop uses it at the saw: the
// window opens large enough to read (no text under 9 pixels, every part of 3
// inches or more each way labelled), grows and is maximised with its
// pictures, zooms with Ctrl and the wheel or the keys about the point under
// the mouse, goes to a material's first picture from the summary and from
// picture to picture with the page keys, and keeps its size and zoom; every
// part is named somewhere and the cuts carry the same numbers on the screen,
// on paper and in the PDF.
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

#include "common/platform/focus.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/uitest.h"
#include "main/testsupport/savedcabinets.h"
#include "reporter/tests/sheetpictures.h"
#include "reporter/tests/tallycutdriver.h"

using namespace uitest;

namespace {

const QStringList kCabinets = {"B18", "B24", "B36", "B42", "W24", "W30", "W36"};
// Room round each picture in the list.
constexpr int kMargin = 6;

QWidget* Picture(QWidget* window, int n) { return Child(window, qPrintable(QStringLiteral("DIAGRAM%1").arg(n))); }

int PictureCount(QWidget* window)
{
    int n = 0;
    while (window->findChild<QWidget*>(QStringLiteral("DIAGRAM%1").arg(n + 1)))
        ++n;
    return n;
}

QScrollArea* List(QWidget* window) { return Child<QScrollArea>(window, "DIAGRAMS"); }

// Where the picture's top stands in the list's view.
int TopInView(QWidget* window, int n)
{
    return Picture(window, n)->mapTo(List(window)->viewport(), QPoint(0, 0)).y();
}

// The pictures' number of the picture whose heading is at the top of the view.
int AtTop(QWidget* window)
{
    for (int n = 1; n <= PictureCount(window); ++n)
        if (TopInView(window, n) == kMargin)
            return n;
    return 0;
}

// The width a picture takes at a zoom of 1: the list's view less its room.
int FitWidth(QWidget* window) { return List(window)->viewport()->width() - 2 * kMargin; }

void CtrlWheel(QWidget* window, QPoint at, int notches)
{
    QWidget* view = List(window)->viewport();
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
}

QString Squeezed(QString text) { return text.simplified(); }

}  // namespace

class SheetLayoutScreenTest : public tallycutdriver::TallycutTest {
    Q_OBJECT

private:
    QWidget* selection = nullptr;
    orbeny::testsupport::SystemPaperFixed letter_{orbeny::kLetterPoints};

    QWidget* openDiagrams()
    {
        TypeInto(selection, "NEWJOBNAME", "SMITH KITCHEN");
        ClickItem(selection, "File1", "B18.cbd");
        Click(selection, "ADDALL");
        Click(selection, "SHEETS");
        QWidget* window = WaitShown("SHEETLAYOUT");
        if (!window || !QTest::qWaitForWindowExposed(window) || !MakeActive(window))
            qFatal("no cutting diagrams shown");
        return window;
    }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }

    void init()
    {
        selection = startAfresh([](const fs::path& job) {
            using namespace savedcabinets;
            WriteCabinet(job / "B18.cbd", StackedDrawerCabinet(18, 3, 6, 10));
            WriteCabinet(job / "B24.cbd", BaseCabinet("S", 24, 1));
            WriteCabinet(job / "B36.cbd", BaseCabinet("S", 36, 2));
            WriteCabinet(job / "B42.cbd", BaseCabinet("SC", 42, 2));
            WriteCabinet(job / "W24.cbd", OverheadCabinet("S", 24, 1, 30));
            WriteCabinet(job / "W30.cbd", OverheadCabinet("S", 30, 2, 30));
            WriteCabinet(job / "W36.cbd", OverheadCabinet("S", 36, 2, 30));
        });
        QVERIFY(selection);
    }

    void cleanup() { stopTallycut(); }

    void opensLargeEnoughToReadAtTheSaw()
    {
        QWidget* window = openDiagrams();
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        QVERIFY2(window->width() > 1000 && window->height() > 800,
                 qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
        const int pictures = PictureCount(window);
        QVERIFY(pictures > 5);
        int sheets = 0;
        for (int n = 1; n <= pictures; ++n) {
            const sheetpictures::StockShown shown = sheetpictures::OnScreen(Picture(window, n));
            for (double size : shown.sizes)
                QVERIFY2(size >= 9 - 1e-9, qPrintable(QStringLiteral("DIAGRAM%1: %2").arg(n).arg(size)));
            if (!Picture(window, n)->accessibleName().startsWith("SHEET "))
                continue;
            ++sheets;
            const double inch = shown.stock.width() / 96;
            for (const sheetpictures::Part& part : shown.parts)
                if (part.rect.width() >= 3 * inch - 1 && part.rect.height() >= 3 * inch - 1)
                    QVERIFY2(!part.texts.isEmpty(), qPrintable(QStringLiteral("DIAGRAM%1: a part of %2 x %3 in.")
                                                                   .arg(n)
                                                                   .arg(part.rect.height() / inch)
                                                                   .arg(part.rect.width() / inch)));
        }
        QVERIFY(sheets >= 5);
    }

    void growsAndIsMaximisedThePicturesTakingTheWidth()
    {
        QWidget* window = openDiagrams();
        QCOMPARE(Picture(window, 1)->width(), FitWidth(window));
        const int before = Picture(window, 1)->width();
        window->resize(window->width() - 200, window->height() - 100);
        QTRY_COMPARE(Picture(window, 1)->width(), FitWidth(window));
        QVERIFY(Picture(window, 1)->width() < before);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized() && FitWidth(window) > before + 100);
        QTRY_COMPARE(Picture(window, 1)->width(), FitWidth(window));
        QVERIFY(Picture(window, 1)->width() > before);
        // No smaller than laid out.
        window->showNormal();
        window->resize(200, 200);
        QVERIFY(window->width() >= orbeny::Twips(9495) && window->height() >= orbeny::Twips(9060));
    }

    void zoomsAboutThePointUnderTheMouse()
    {
        QWidget* window = openDiagrams();
        QWidget* view = List(window)->viewport();
        QWidget* first = Picture(window, 1);
        const int fit = first->width();
        // The point under the mouse: a third across the first picture, half way down.
        const QPoint at = first->mapTo(view, QPoint(fit / 3, first->height() / 2));
        const QPointF share(double(fit / 3) / fit, 0.5);
        QTest::mouseMove(view, at);
        CtrlWheel(window, at, 1);
        QCOMPARE(first->width(), int(std::ceil(fit * 1.25)));
        const QPoint still = first->mapFrom(view, at);
        QVERIFY(std::abs(still.x() - share.x() * first->width()) <= 1);
        QVERIFY(std::abs(still.y() - share.y() * first->height()) <= 1);
        CtrlWheel(window, at, 2);
        QCOMPARE(first->width(), int(std::ceil(fit * 1.25 * 1.25 * 1.25)));
        QVERIFY(std::abs(first->mapFrom(view, at).x() - share.x() * first->width()) <= 1);
        // The keys, wherever the focus is: Ctrl+Minus, Ctrl+0 back to a sheet
        // filling the view, Ctrl+Plus (and Ctrl+= without Shift).
        QTest::keyClick(window->focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(first->width(), int(std::ceil(fit * 1.25 * 1.25)));
        QTest::keyClick(window->focusWidget(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(first->width(), fit);
        QCOMPARE(List(window)->horizontalScrollBar()->value(), 0);
        Child(window, "KERF")->setFocus();
        QTest::keyClick(window->focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(first->width(), int(std::ceil(fit * 1.25)));
        QTest::keyClick(window->focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(first->width(), int(std::ceil(fit * 1.25 * 1.25)));
        // Drawn larger, not made anew: the same texts, larger.
        const sheetpictures::StockShown zoomed = sheetpictures::OnScreen(first);
        QTest::keyClick(window->focusWidget(), Qt::Key_0, Qt::ControlModifier);
        const sheetpictures::StockShown fitted = sheetpictures::OnScreen(first);
        QCOMPARE(zoomed.sizes.size(), fitted.sizes.size());
        QVERIFY(std::abs(zoomed.sizes.front() - 1.5625 * fitted.sizes.front()) < 1e-6);
    }

    void theSummaryAndThePageKeysShowAPictureAtTheTop()
    {
        QWidget* window = openDiagrams();
        const QStringList summary = Items(window, "SUMMARY");
        QVERIFY(summary.value(3).startsWith("3/4\" BOARD 1 1/2 x 96"));
        // A click on a material's line: its first board at the top.
        auto* list = Child<QListWidget>(window, "SUMMARY");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        const int board = AtTop(window);
        QVERIFY(board > 0);
        QVERIFY(Picture(window, board)->accessibleName().startsWith("BOARD 1 OF "));
        QVERIFY(Picture(window, board)->accessibleName().endsWith("3/4\" BOARD 1 1/2 x 96"));
        // Up to the 1/2" sheets' line with the arrow, and Enter.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        const int half = AtTop(window);
        QCOMPARE(Picture(window, half)->accessibleName(),
                 QString::fromUtf8("SHEET 1 OF 1 \xe2\x80\x94 1/2\" SHEET 48 x 96"));
        QCOMPARE(FocusName(window), QStringLiteral("SUMMARY"));
        // Page Down and Page Up: the next picture and the one before, each at the top.
        QTest::mouseClick(List(window)->viewport(), Qt::LeftButton);
        QCOMPARE(FocusName(window), QStringLiteral("DIAGRAMS"));
        QTest::keyClick(List(window), Qt::Key_PageDown);
        QCOMPARE(AtTop(window), half + 1);
        QTest::keyClick(List(window), Qt::Key_PageDown);
        QCOMPARE(AtTop(window), half + 2);
        QTest::keyClick(List(window), Qt::Key_PageUp);
        QCOMPARE(AtTop(window), half + 1);
        // The last one too.
        QTest::keyClick(List(window), Qt::Key_End);
        QTest::keyClick(List(window), Qt::Key_PageUp);
        QTest::keyClick(List(window), Qt::Key_PageDown);
        QCOMPARE(AtTop(window), PictureCount(window));
    }

    void keepsItsSizeAndZoom()
    {
        QWidget* window = openDiagrams();
        const QSize opened = window->size();
        window->resize(1100, 850);
        QTest::keyClick(window->focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        Click(window, "RETURN");
        QCOMPARE(ReadBytes(ProgramDir() / "CUTSHEET.DAT"), std::string("sheet width=48\n"
                                                                        "sheet length=96\n"
                                                                        "kerf=0.125\n"
                                                                        "trim=0\n"
                                                                        "board length=96\n"
                                                                        "drawer bottom thickness=0.25\n"
                                                                        "parts may turn=no\n"
                                                                        "window width=1100\n"
                                                                        "window height=850\n"
                                                                        "window maximised=no\n"
                                                                        "zoom=1.25\n"));
        // Tallycut ended and started again: the window as it was left.
        stopTallycut();
        selection = startTallycut();
        QVERIFY(selection);
        window = openDiagrams();
        QCOMPARE(window->size(), QSize(1100, 850));
        QVERIFY(window->size() != opened);
        QCOMPARE(Picture(window, 1)->width(), int(std::ceil(FitWidth(window) * 1.25)));
        // A setting changed keeps them too.
        TypeInto(window, "KERF", "1/16\r");
        QVERIFY(ReadBytes(ProgramDir() / "CUTSHEET.DAT").find("zoom=1.25\n") != std::string::npos);
    }

    void everyPartIsNamedOnTheScreenOnPaperAndInThePdf()
    {
        QWidget* window = openDiagrams();
        for (int n = 1; n <= PictureCount(window); ++n) {
            const QString fault = sheetpictures::NamingFault(sheetpictures::OnScreen(Picture(window, n)), kCabinets);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("DIAGRAM%1: %2").arg(n).arg(fault)));
        }
        // On A5 paper (and its PDF), whose printable area is the printer's:
        // small enough that parts are numbered.
        const QSizeF a5(419.53, 595.28);
        const orbeny::testsupport::SystemPaperFixed paper(a5);
        printer.setPageSizePixels((a5.width() - 36) / 72 * 600, (a5.height() - 36) / 72 * 600);
        Click(window, "PRINT");
        QStringList numbered;
        for (const orbeny::Picture& page : printer.pictures()) {
            for (const sheetpictures::StockShown& shown : sheetpictures::OnPaper(page)) {
                const QString fault = sheetpictures::NamingFault(shown, kCabinets);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
                for (const QString& line : shown.below)
                    if (line.startsWith('#'))
                        numbered << Squeezed(line);
            }
        }
        QVERIFY(numbered.size() > 5);
        dialogs.answer(job / "SMITH.pdf");
        Click(window, "SAVEPDF");
        QString pdf;
        for (const QStringList& page : pdfpages::PdfPages(Q(job / "SMITH.pdf")))
            pdf += page.join('\n') + '\n';
        for (const QString& line : numbered)
            QVERIFY2(pdf.contains(line), qPrintable(line));
    }

    void theCutsCarryTheSameNumbersOnTheScreenOnPaperAndInThePdf()
    {
        QWidget* window = openDiagrams();
        const sheetpictures::StockShown screen = sheetpictures::OnScreen(Picture(window, 1));
        static const QRegularExpression cut(QStringLiteral("^(\\d+)  (RIP|CROSSCUT) .+ FROM (TOP|LEFT) OF .+ x .+$"));
        QStringList cuts;
        for (const QString& line : screen.below)
            if (cut.match(line).hasMatch())
                cuts << line;
        QVERIFY(cuts.size() >= 5);
        QVERIFY(screen.below.contains("CUTS IN SAW ORDER"));
        // Numbered from 1 in order, each drawn with an arrow that tells a rip
        // (along the sheet) from a crosscut.
        QCOMPARE(screen.tags.size(), cuts.size());
        for (int i = 0; i < cuts.size(); ++i) {
            const auto m = cut.match(cuts[i]);
            QCOMPARE(m.captured(1).toInt(), i + 1);
            const QString arrow = QString::fromUtf8(m.captured(2) == "RIP" ? "\xe2\x86\x92" : "\xe2\x86\x93");
            QVERIFY2(screen.tags.contains(QString::number(i + 1) + arrow), qPrintable(cuts[i]));
        }
        Click(window, "PRINT");
        const std::vector<sheetpictures::StockShown> paper = sheetpictures::OnPaper(printer.pictures().at(1));
        QCOMPARE(paper.size(), std::size_t(1));
        QStringList printed;
        for (const QString& line : paper.front().below)
            if (cut.match(line).hasMatch())
                printed << line;
        QCOMPARE(printed, cuts);
        QCOMPARE(paper.front().tags, screen.tags);
        dialogs.answer(job / "SMITH.pdf");
        Click(window, "SAVEPDF");
        const QString page = pdfpages::PdfPages(Q(job / "SMITH.pdf")).value(1).join('\n');
        for (const QString& line : cuts)
            QVERIFY2(page.contains(Squeezed(line)), qPrintable(line));
    }
};

int main(int argc, char** argv)
{
    qputenv("LC_ALL", "en_US.UTF-8");
    return RunOnScreen<SheetLayoutScreenTest>(argc, argv, QSize(1280, 1024));
}

#include "ui_sheet_layout_screen.moc"
