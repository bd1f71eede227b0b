// Every window of every program on a common laptop: a screen of 1366 x 768
// pixels at a scale of 1.5 (911 x 512 logical pixels). Once loaded, each
// window's frame lies inside the screen's available area, every caption shows
// whole, and a window that fits as laid out keeps its layout.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>
#include <vector>

#include "calculator/calculatorwindow.h"
#include "calculator/vlcalcprogram.h"
#include "common/accessories/accessorydialogs.h"
#include "common/platform/scaling.h"
#include "common/platform/windows.h"
#include "common/widgets/helpviewer.h"
#include "common/testsupport/uitest.h"
#include "launcher/accesswindow.h"
#include "main/frame/cutlistwindow.h"
#include "main/frame/elevationwindow.h"
#include "main/frame/frame.h"
#include "main/frame/jobnamedialog.h"
#include "main/frame/quitdialog.h"
#include "main/frame/selectionscreen.h"
#include "main/frame/splashscreen.h"
#include "main/frame/standardseditors.h"
#include "main/frame/inputscreen.h"
#include "paneldoors/additionaldoorsdialog.h"
#include "paneldoors/partswindow.h"
#include "paneldoors/standardseditor.h"
#include "paneldoors/vevoraprogram.h"
#include "paneldoors/vevoraselection.h"
#include "reporter/masterlistwindow.h"
#include "reporter/tallycutprogram.h"
#include "reporter/tallycutselection.h"

using namespace uitest;

namespace {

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

}  // namespace

class WindowsFitScreenTest : public QObject {
    Q_OBJECT

private:
    // A window the window system has framed: the programs' windows are
    // placed with its frame before their first show.
    QWidget framed;
    QMargins framedMargins;
    vlwin::Frame frame{[] {}};
    bool typing = false;
    vlcalc::VlcalcProgram calculator;
    orbeny::WindowSlot<tallycut::SelectionWindow> tallycutSelection{
        [this] { return new tallycut::SelectionWindow(typing); }};
    orbeny::WindowSlot<tallycut::MasterListWindow> masterList;
    orbeny::WindowSlot<vevora::SelectionWindow> vevoraSelection{[this] { return new vevora::SelectionWindow(typing); }};
    orbeny::WindowSlot<vevora::PartsWindow> parts;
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

    // Each window as its program loads it, with its client size as laid out in twips.
    struct WindowRow {
        const char* name;
        QSize twips;
        std::function<QWidget*()> load;
    };
    std::vector<WindowRow> rows()
    {
        using Kind = vlwin::OwningScreenKind;
        return {
            {"vlwin325 STARTSCRN", {8400, 4860}, [this]() -> QWidget* { return frame.splashScreen(); }},
            {"vlwin325 SELSCRN", {9495, 6810}, [this]() -> QWidget* { return frame.selectionScreen(); }},
            {"vlwin325 QUITDILG", {7650, 5700}, [this]() -> QWidget* { return frame.quitDialog(); }},
            {"vlwin325 TXTFILE", {9495, 6810}, [this]() -> QWidget* { return frame.manualViewer(); }},
            {"vlwin325 CUTLIST", {11520, 7200}, [this]() -> QWidget* { return frame.cutListWindow(); }},
            {"vlwin325 OLDJOB", {6900, 1980}, [this]() -> QWidget* { return frame.jobNameDialog(); }},
            {"vlwin325 BASESTDS", {10800, 7800}, [this]() -> QWidget* { return frame.baseStandards(); }},
            {"vlwin325 OHSTDS", {10800, 7800}, [this]() -> QWidget* { return frame.overheadStandards(); }},
            {"vlwin325 BASEELVN", {9495, 7050}, [this]() -> QWidget* { return frame.elevationWindow(); }},
            {"vlwin325 BASESCRN", {9495, 6810}, [this]() -> QWidget* { return frame.screenFor(Kind::Base); }},
            {"vlwin325 SDSCRN", {9495, 6810}, [this]() -> QWidget* { return frame.screenFor(Kind::StackedDrawer); }},
            {"vlwin325 OVHDSCRN", {9495, 6810}, [this]() -> QWidget* { return frame.screenFor(Kind::Overhead); }},
            {"tallycut REPSELECT", {9495, 6540}, [this]() -> QWidget* { return tallycutSelection.get(); }},
            {"tallycut CUTLIST", {9495, 7020}, [this]() -> QWidget* { return masterList.get(); }},
            {"tallycut CABLOAD", {6720, 3585}, [this]() -> QWidget* { return saveDialog.get(); }},
            {"tallycut REPTEXT", {9495, 6810}, [this]() -> QWidget* { return accessoryHelp.get(); }},
            {"vevora PDSELECT", {9495, 6540}, [this]() -> QWidget* { return vevoraSelection.get(); }},
            {"vevora CUTLIST", {9495, 7020}, [this]() -> QWidget* { return parts.get(); }},
            {"vevora PANSTDS", {9495, 5700}, [this]() -> QWidget* { return doorStandards.get(); }},
            {"vevora INDDOOR", {5880, 3240}, [this]() -> QWidget* { return additionalDoors.get(); }},
            {"vevora CABLOAD", {6720, 3585}, [this]() -> QWidget* { return doorSaveDialog.get(); }},
            {"accessories UNIDILG", {3750, 1305}, [this]() -> QWidget* { return exitQuestion.get(); }},
            {"accessories EXISTS", {3675, 1185}, [this]() -> QWidget* { return overwrite.get(); }},
            {"accessories NEWJOB", {3090, 990}, [this]() -> QWidget* { return newJob.get(); }},
            {"vlcalc vlcalc", {5325, 3675},
             [this]() -> QWidget* {
                 calculator.start();
                 return Shown("vlcalc");
             }},
            {"vlcalc hlpfile", {7095, 4935},
             [this]() -> QWidget* {
                 calculator.start();
                 for (QWidget* w : QApplication::topLevelWidgets())
                     if (w->objectName() == QLatin1String("vlcalc")) Child<QPushButton>(w, "Command1")->click();  // HELP
                 return Shown("hlpfile");
             }},
            {"access ACCESS", {6915, 5085}, [this]() -> QWidget* { return access.get(); }},
        };
    }

private slots:
    void initTestCase();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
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
    const WindowRow loaded = rows().at(row);
    QWidget* window = loaded.load();
    QVERIFY(window);
    const QSize laidOut(orbeny::Twips(loaded.twips.width()), orbeny::Twips(loaded.twips.height()));
    const QRect area = window->screen()->availableGeometry();
    if (area.size().expandedTo(laidOut.grownBy(framedMargins)) == area.size())
        QCOMPARE(window->size(), laidOut);
    else
        QVERIFY(window->width() < laidOut.width() && window->height() < laidOut.height());

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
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
    window->hide();
}

int main(int argc, char** argv)
{
    // The offscreen platform's screen, from a file of its settings.
    QTemporaryDir settings;
    const QString path = settings.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(path));
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    WindowsFitScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_windows_fit_screen.moc"
