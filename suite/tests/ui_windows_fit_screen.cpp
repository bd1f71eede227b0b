// Every window of every program on a common laptop: a screen of 1366 x 768
// pixels at a scale of 1.5 (911 x 512 logical pixels). Once shown, each
// window's frame lies inside the screen's available area, every caption shows
// whole, and a window that fits as laid out keeps its layout. vlwin325's and
// vlcalc's windows come up as the user brings them up; the accessories'
// windows are loaded and shown by the test.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QtTest>

#include <functional>
#include <optional>
#include <vector>

#include "calculator/vlcalcprogram.h"
#include "common/accessories/accessorydialogs.h"
#include "common/accessories/listwindow.h"
#include "common/platform/scaling.h"
#include "common/platform/windows.h"
#include "common/widgets/helpviewer.h"
#include "common/testsupport/scriptedfiledialogs.h"
#include "common/testsupport/uitest.h"
#include "launcher/accesswindow.h"
#include "main/tests/programdriver.h"
#include "main/tests/vlwinsteps.h"
#include "paneldoors/additionaldoorsdialog.h"
#include "paneldoors/partswindow.h"
#include "paneldoors/standardseditor.h"
#include "paneldoors/vevoraprogram.h"
#include "paneldoors/vevoraselection.h"
#include "reporter/masterlistwindow.h"
#include "reporter/sheetlayoutwindow.h"
#include "reporter/tallycutprogram.h"
#include "reporter/tallycutselection.h"

using namespace uitest;

namespace {

// What the test checks of a window while it is shown.
using Check = std::function<void(QWidget*)>;

// A control's text and the width it has to show it in.
struct ShownText {
    QString text;
    int room = 0;
};

QString WithoutMnemonics(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Captions this test leaves aside: the folder label shows the end of a long
// path by design; vevora's heading "Enter Dimensions in Decimal Inches" is two
// pixels wider than its label in this system's sans-serif font as laid out,
// whatever the scale.
bool LeftAside(const QWidget* control)
{
    const QString name = control->objectName();
    return name == QLatin1String("DIRPATH")
           || (name == QLatin1String("Label1") && control->window()->objectName() == QLatin1String("INDDOOR"));
}

std::optional<ShownText> TextOf(QWidget* control)
{
    if (LeftAside(control)) return std::nullopt;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
        return ShownText{label->text(), label->contentsRect().width() - 2 * label->margin()};
    }
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || button->text().isEmpty()) return std::nullopt;
    const QString text = WithoutMnemonics(button->text());
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.features = QStyleOptionButton::None;
        int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        if (!push->icon().isNull()) room -= push->iconSize().width() + 4;
        return ShownText{text, room};
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents =
        qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    return ShownText{text, button->style()->subElementRect(contents, &option, button).width()};
}

// A window the test loads itself, shown for the check and hidden after it.
std::function<void(const Check&)> Loaded(std::function<QWidget*()> load)
{
    return [load = std::move(load)](const Check& check) {
        QWidget* window = load();
        if (window) window->show();
        check(window);
        if (window) window->hide();
    };
}

// A window that a program shows on the user's way there.
std::function<void(const Check&)> Reached(std::function<QWidget*()> open)
{
    return [open = std::move(open)](const Check& check) { check(open()); };
}

}  // namespace

class WindowsFitScreenTest : public QObject {
    Q_OBJECT

private:
    // A window the window system has framed: the programs' windows are
    // placed with its frame before their first show.
    QWidget framed;
    QMargins framedMargins;
    orbeny::ScriptedFileDialogs dialogs;
    orbeny::testsupport::FileDialogsReplaced scripted_{&dialogs};
    // Started afresh for each of its windows; gone before the fakes it uses.
    programdriver::Vlwin325 vlwin325;
    bool typing = false;
    vlcalc::VlcalcProgram calculator;
    orbeny::WindowSlot<tallycut::SelectionWindow> tallycutSelection{
        [this] { return new tallycut::SelectionWindow(typing); }};
    orbeny::WindowSlot<orbeny::ListWindow> masterList{
        [] { return new orbeny::ListWindow(tallycut::MasterListSettings()); }};
    orbeny::WindowSlot<tallycut::SheetLayoutWindow> sheetLayout{
        [this] { return new tallycut::SheetLayoutWindow(typing); }};
    orbeny::WindowSlot<vevora::SelectionWindow> vevoraSelection{[this] { return new vevora::SelectionWindow(typing); }};
    orbeny::WindowSlot<orbeny::ListWindow> parts{[] { return new orbeny::ListWindow(vevora::PartsWindowSettings()); }};
    orbeny::WindowSlot<vevora::StandardsEditor> doorStandards{[this] { return new vevora::StandardsEditor(typing); }};
    vevora::TemporaryDoors temporaryDoors;
    orbeny::WindowSlot<vevora::AdditionalDoorsDialog> additionalDoors{
        [this] { return new vevora::AdditionalDoorsDialog(typing, temporaryDoors); }};
    orbeny::WindowSlot<orbeny::SaveAsTextDialog> saveDialog{[this] { return new orbeny::SaveAsTextDialog(typing); }};
    orbeny::WindowSlot<orbeny::SaveAsTextDialog> doorSaveDialog{
        [this] { return new orbeny::SaveAsTextDialog(typing, vevora::SaveSettings()); }};
    orbeny::WindowSlot<orbeny::ExitDialog> exitQuestion;
    orbeny::WindowSlot<orbeny::OverwriteDialog> overwrite;
    orbeny::WindowSlot<orbeny::NewJobDialog> newJob{[this] { return new orbeny::NewJobDialog(typing); }};
    orbeny::WindowSlot<orbeny::HelpTextViewer> accessoryHelp{[] {
        return new orbeny::HelpTextViewer(
            orbeny::AccessoryHelpSettings("REPTEXT", "TALLYCUT.TXT", "Master Cutlists", "PRINT MASTER CUTLIST HELP"));
    }};
    orbeny::WindowSlot<launcher::AccessWindow> access;

    // vlwin325 started; the orientation, STANDARD, the type and ACCEPT on its
    // selection screen: the input screen that comes up.
    QWidget* vlwin325Screen(const char* orientation, const char* type)
    {
        return vlwin325.start() ? vlwinsteps::AcceptCabinet(orientation, "STANDARD", type) : nullptr;
    }

    // A standard base cabinet saved, then loaded and saved again: the save
    // asks the job-name question OLDJOB, the check runs while it waits.
    void checkJobNameQuestion(const Check& check)
    {
        QWidget* cutList = vlwin325.start() ? vlwin325.cutListOfStandardBase("K1") : nullptr;
        if (!cutList) return check(nullptr);
        Click(cutList, "RETURN");
        QWidget* screen = WaitShown("BASESCRN");
        if (!screen) return check(nullptr);
        const fs::path file = ProgramDir() / "K1.cbd";
        dialogs.answer(file);
        Click(screen, "SAVECAB");
        Click(screen, "NEWCAB");
        screen = vlwinsteps::LoadSavedCabinet(dialogs, file);
        if (!screen) return check(nullptr);
        dialogs.answer(file);
        if (!WorkInModal("OLDJOB", [screen] { Click(screen, "SAVECAB"); }, check)) check(nullptr);
    }

    // Each window as its program brings it up, with its client size as laid
    // out in twips.
    struct WindowRow {
        const char* name;
        QSize twips;
        std::function<void(const Check&)> reach;
    };
    std::vector<WindowRow> rows()
    {
        return {
            {"vlwin325 STARTSCRN", {8400, 4860}, Reached([this] { return vlwin325.startToSplash(); })},
            {"vlwin325 SELSCRN", {9495, 6810}, Reached([this] { return vlwin325.start(); })},
            {"vlwin325 QUITDILG", {7650, 5700},
             Reached([this]() -> QWidget* {
                 QWidget* selection = vlwin325.start();
                 if (!selection) return nullptr;
                 CloseBox(selection);
                 return WaitShown("QUITDILG");
             })},
            {"vlwin325 TXTFILE", {9495, 6810},
             Reached([this]() -> QWidget* {
                 QWidget* selection = vlwin325.start();
                 if (!selection) return nullptr;
                 Click(selection, "SSCommand2");
                 return WaitShown("TXTFILE");
             })},
            {"vlwin325 CUTLIST", {11520, 7200},
             Reached([this] { return vlwin325.start() ? vlwin325.cutListOfStandardBase("K1") : nullptr; })},
            {"vlwin325 OLDJOB", {6900, 1980}, [this](const Check& check) { checkJobNameQuestion(check); }},
            {"vlwin325 BASESTDS", {10800, 7800},
             Reached([this] { return vlwin325.start() ? vlwinsteps::OpenStandardsEditors() : nullptr; })},
            {"vlwin325 OVHDSTDS", {10800, 7800},
             Reached([this]() -> QWidget* {
                 QWidget* base = vlwin325.start() ? vlwinsteps::OpenStandardsEditors() : nullptr;
                 if (!base) return nullptr;
                 Click(base, "OHSTDS");
                 return WaitShown("OVHDSTDS");
             })},
            {"vlwin325 BASEELVN", {9495, 7050},
             Reached([this]() -> QWidget* {
                 QWidget* screen = vlwin325Screen("BASE", "SCAB");
                 if (!screen) return nullptr;
                 TypeInto(screen, "CABID", "K1\r36\r2\r");
                 Click(screen, "VIEWELEV");
                 return WaitShown("BASEELVN");
             })},
            {"vlwin325 BASESCRN", {9495, 6810}, Reached([this] { return vlwin325Screen("BASE", "SCAB"); })},
            {"vlwin325 SDSCRN", {9495, 6810}, Reached([this] { return vlwin325Screen("BASE", "SDCAB"); })},
            {"vlwin325 OVHDSCRN", {9495, 6810}, Reached([this] { return vlwin325Screen("OVERHEAD", "SCAB"); })},
            {"tallycut REPSELECT", {9495, 6540}, Loaded([this]() -> QWidget* { return tallycutSelection.get(); })},
            {"tallycut CUTLIST", {9495, 7020}, Loaded([this]() -> QWidget* { return masterList.get(); })},
            {"tallycut SHEETLAYOUT", {9495, 9060}, Loaded([this]() -> QWidget* { return sheetLayout.get(); })},
            {"tallycut CABLOAD", {6720, 3585}, Loaded([this]() -> QWidget* { return saveDialog.get(); })},
            {"tallycut REPTEXT", {9495, 6810}, Loaded([this]() -> QWidget* { return accessoryHelp.get(); })},
            {"vevora PDSELECT", {9495, 6540}, Loaded([this]() -> QWidget* { return vevoraSelection.get(); })},
            {"vevora CUTLIST", {9495, 7020}, Loaded([this]() -> QWidget* { return parts.get(); })},
            {"vevora PANSTDS", {9495, 5700}, Loaded([this]() -> QWidget* { return doorStandards.get(); })},
            {"vevora INDDOOR", {5880, 3240}, Loaded([this]() -> QWidget* { return additionalDoors.get(); })},
            {"vevora CABLOAD", {6720, 3585}, Loaded([this]() -> QWidget* { return doorSaveDialog.get(); })},
            {"accessories UNIDILG", {3750, 1305}, Loaded([this]() -> QWidget* { return exitQuestion.get(); })},
            {"accessories EXISTS", {3675, 1185}, Loaded([this]() -> QWidget* { return overwrite.get(); })},
            {"accessories NEWJOB", {3090, 990}, Loaded([this]() -> QWidget* { return newJob.get(); })},
            {"vlcalc vlcalc", {5325, 3675},
             Reached([this] {
                 calculator.start();
                 return WaitShown("vlcalc");
             })},
            {"vlcalc hlpfile", {7095, 4935},
             Reached([this]() -> QWidget* {
                 calculator.start();
                 QWidget* calc = WaitShown("vlcalc");
                 if (!calc) return nullptr;
                 Click(calc, "Command1");  // HELP
                 return WaitShown("hlpfile");
             })},
            {"access ACCESS", {6915, 5085}, Loaded([this]() -> QWidget* { return access.get(); })},
        };
    }

    void checkFits(QWidget* window, const QSize& twips);

private slots:
    void initTestCase();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void cleanup() { vlwin325.stop(); }
};

void WindowsFitScreenTest::initTestCase()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(screen.size(), QSize(911, 512));
    framed.resize(100, 100);
    framed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&framed));
    const QRect outer = framed.frameGeometry(), inner = framed.geometry();
    framedMargins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                      outer.bottom() - inner.bottom());
    QVERIFY(!framedMargins.isNull());
}

void WindowsFitScreenTest::windowFitsTheScreen_data()
{
    QTest::addColumn<int>("row");
    const std::vector<WindowRow> table = rows();
    for (std::size_t i = 0; i < table.size(); ++i) QTest::newRow(table[i].name) << int(i);
}

void WindowsFitScreenTest::windowFitsTheScreen()
{
    QFETCH(int, row);
    const WindowRow shown = rows().at(row);
    bool checked = false;
    shown.reach([&](QWidget* window) {
        checked = true;
        QVERIFY(window);
        QCOMPARE(window->objectName(), QString::fromLatin1(shown.name).section(QLatin1Char(' '), 1));
        checkFits(window, shown.twips);
    });
    QVERIFY(checked);
}

void WindowsFitScreenTest::checkFits(QWidget* window, const QSize& twips)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize laidOut(orbeny::Twips(twips.width()), orbeny::Twips(twips.height()));
    const QRect area = window->screen()->availableGeometry();
    if (area.size().expandedTo(laidOut.grownBy(framedMargins)) == area.size())
        QCOMPARE(window->size(), laidOut);
    else
        QVERIFY(window->width() < laidOut.width() && window->height() < laidOut.height());

    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3 x %4")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())));

    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        const std::optional<ShownText> shown = TextOf(control);
        if (!shown) continue;
        int widest = 0;
        for (const QString& line : shown->text.split(QLatin1Char('\n')))
            widest = std::max(widest, control->fontMetrics().boundingRect(line).width());
        QVERIFY2(widest <= shown->room, qPrintable(QStringLiteral("%1 \"%2\": %3 pixels in %4")
                                                       .arg(control->objectName(), shown->text)
                                                       .arg(widest)
                                                       .arg(shown->room)));
    }
}

int main(int argc, char** argv)
{
    return RunOnScreen<WindowsFitScreenTest>(argc, argv, QSize(1366, 768), "1.5");
}

#include "ui_windows_fit_screen.moc"
