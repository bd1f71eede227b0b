#pragma once
// The steps of every window test: finding windows and controls by
// objectName, driving them with the mouse and the keyboard as a user would,
// answering modal windows, and the bytes of the files a test writes and reads.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSize>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>

#include "common/core/programfolder.h"

namespace uitest {

namespace fs = std::filesystem;

// ---- windows and controls by objectName ------------------------------------
// A test reaches a window as the user does, through the windows before it,
// and finds it by its objectName among the top-level windows: the one the
// user sees (Shown, WaitShown), or the one the program has loaded, shown or
// hidden (LoadedWindow), where a test checks that a window is gone or is
// kept. Inside a window, a control by its objectName (Child).

// The shown top-level window of that objectName (shown by its own flag,
// orbeny::IsShown), or nullptr.
inline QWidget* Shown(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && !w->isHidden())
            return w;
    return nullptr;
}

// The shown top-level window of that objectName once it is shown; nullptr
// (and a warning) when it has not come within five seconds.
inline QWidget* WaitShown(const char* name)
{
    if (QTest::qWaitFor([name] { return Shown(name) != nullptr; }, 5000))
        return Shown(name);
    qWarning("window %s not shown", name);
    return nullptr;
}

// The loaded top-level window of that objectName, shown or hidden, else
// nullptr. The programs keep each window loaded until they unload it
// (orbeny::WindowSlot): a window closed with its close box counts as unloaded
// at once, one the program unloads once its deletion has run (the deletions
// waiting in the event loop run here).
inline QWidget* LoadedWindow(const char* name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->testAttribute(Qt::WA_DeleteOnClose))
            return w;
    return nullptr;
}

// The control of that objectName in window; a missing one ends the test run.
template <class T = QWidget>
T* Child(QWidget* window, const char* name)
{
    T* w = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!w)
        qFatal("no control %s in %s", name, window ? qPrintable(window->objectName()) : "no window");
    return w;
}

inline void Click(QWidget* window, const char* name)
{
    QTest::mouseClick(Child<QAbstractButton>(window, name), Qt::LeftButton);
}

// The texts of a list's items.
inline QStringList Items(QWidget* window, const char* name)
{
    QStringList texts;
    auto* list = Child<QListWidget>(window, name);
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline QListWidgetItem* Item(QWidget* window, const char* list, const QString& text)
{
    const QList<QListWidgetItem*> found = Child<QListWidget>(window, list)->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no item %s in %s", qPrintable(text), list);
    return found.last();
}

// A click on an item, as the user selects it.
inline void ClickItem(QWidget* window, const char* list, const QString& text)
{
    auto* view = Child<QListWidget>(window, list);
    QListWidgetItem* item = Item(window, list, text);
    view->scrollToItem(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
}

// A double click on an item: a click, then the press the window system
// reports as a double click, and its release.
inline void DoubleClickItem(QWidget* window, const char* list, const QString& text)
{
    auto* view = Child<QListWidget>(window, list);
    QListWidgetItem* item = Item(window, list, text);
    view->scrollToItem(item);
    const QPoint at = view->visualItemRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

// The user opens folder after folder with a double click in the folder list Dir1.
inline void OpenFolders(QWidget* window, std::initializer_list<const char*> folders)
{
    for (const char* folder : folders)
        DoubleClickItem(window, "Dir1", QString::fromUtf8(folder));
}

// The user scrolls a list to its end with the keyboard: a click on its first
// shown row, then End.
inline void ScrollToEndByKeys(QWidget* window, const char* list)
{
    auto* view = Child<QListWidget>(window, list);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(view, Qt::Key_End);
}

// The user drags the slider of each of the list's scroll bars that shows to
// the bar's far end: down, and right.
inline void DragScrollBarsToEnd(QWidget* window, const char* list)
{
    auto* view = Child<QListWidget>(window, list);
    for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
        if (bar->isHidden())
            continue;
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        const QPoint end = bar->orientation() == Qt::Vertical ? QPoint(slider.center().x(), bar->height() - 1)
                                                              : QPoint(bar->width() - 1, slider.center().y());
        QTest::mousePress(bar, Qt::LeftButton, {}, slider.center());
        QTest::mouseMove(bar, end);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
    }
}

// The row the list shows at the top of its viewport (-1 when it shows none)
// and how far the list is scrolled sideways, as the user sees them:
// "row 0 from the left" when the list shows its start.
inline QString ShownStart(QWidget* window, const char* list)
{
    auto* view = Child<QListWidget>(window, list);
    if (view->count() > 0)
        view->visualItemRect(view->item(0));  // lays out what changed since the list was last shown
    const QModelIndex top = view->indexAt(QPoint(1, 1));
    const int row = top.isValid() ? top.row() : -1;
    const int aside = top.isValid() ? -view->visualRect(top).left() : 0;
    return aside == 0 ? QStringLiteral("row %1 from the left").arg(row)
                      : QStringLiteral("row %1, %2 pixels aside").arg(row).arg(aside);
}

inline QString Caption(QWidget* window, const char* label) { return Child<QLabel>(window, label)->text(); }

// Those of the option buttons that are checked, in the order named, with a
// blank between ("DOOROPT AUTOOPT").
inline QString CheckedOptions(QWidget* window, std::span<const char* const> options)
{
    QStringList checked;
    for (const char* name : options)
        if (Child<QAbstractButton>(window, name)->isChecked())
            checked << QLatin1String(name);
    return checked.join(QLatin1Char(' '));
}

// Which of the buttons are enabled, in the order named, as "1100".
inline QString EnabledButtons(QWidget* window, std::span<const char* const> buttons)
{
    QString flags;
    for (const char* name : buttons)
        flags += Child<QAbstractButton>(window, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

// The width of the border a control draws, as the screen shows it: the run
// of pixels of the border's colour from its left edge, halfway down.
inline int DrawnBorderWidth(QWidget* control)
{
    const QImage image = control->grab().toImage();
    const int y = image.height() / 2;
    const QRgb border = image.pixel(0, y);
    int width = 0;
    while (width < image.width() / 2 && image.pixel(width, y) == border) ++width;
    return width;
}

// The control that has the application's focus.
inline QString FocusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
}

// The control that has the focus within window, whether or not the window
// system has made it the active window (the window system decides which
// window is active; the program decides the focus inside each).
inline QString FocusName(QWidget* window)
{
    QWidget* w = window ? window->focusWidget() : nullptr;
    return w ? w->objectName() : QStringLiteral("<none>");
}

// The user's click on a control of a window that is not the active one: the
// press reaches the control, then the window system makes its window the
// active one (the offscreen platform does only the first by itself).
inline void ClickIntoWindow(QWidget* window, const char* control)
{
    QTest::mouseClick(Child<QWidget>(window, control), Qt::LeftButton);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(window->objectName()));
}

// The user works in window: it is the active window. (The offscreen
// platform keeps a window that was active before a hidden one as its focus
// window without telling the widgets again.)
inline bool MakeActive(QWidget* window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
    return QApplication::activeWindow() == window;
}

// The tool tip that shows when the user works in window and rests the mouse
// on one of its controls; empty when none comes within five seconds.
inline QString ToolTipOf(QWidget* window, const char* control)
{
    QToolTip::hideText();
    if (!MakeActive(window))
        qWarning("%s did not become active", qPrintable(window->objectName()));
    QWidget* target = Child(window, control);
    // Into this window, whatever windows lie under it: from its corner to
    // the control.
    QWindow* handle = window->windowHandle();
    QTest::mouseMove(handle, QPoint(0, 0));
    QTest::mouseMove(handle, target->mapTo(window, target->rect().center()));
    QLabel* tip = nullptr;
    const bool shown = QTest::qWaitFor(
        [&tip] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible()) tip = qobject_cast<QLabel*>(w);
            return tip != nullptr;
        },
        5000);
    const QString text = shown ? tip->text() : QString();
    QToolTip::hideText();
    return text;
}

// The user's close box: the close request the window system sends to a shown
// window (QWidget::close() is the program's own request, which the programs
// take for the desktop's quit request). True when the window closed.
inline bool CloseBox(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        qFatal("%s has never been shown", qPrintable(window->objectName()));
    QCloseEvent event;
    QCoreApplication::sendEvent(handle, &event);
    return event.isAccepted();
}

// Tab pressed from the focused control of window until the focus is back
// there: the controls it passed, and each value state() gave after a step.
struct TabRound {
    QStringList passed;
    QStringList states;  // each value once
};

inline TabRound TabAllRound(QWidget* window, const std::function<QString()>& state)
{
    const QString start = FocusName(window);
    TabRound round;
    do {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        round.passed << FocusName(window);
        if (!round.states.contains(state()))
            round.states << state();
    } while (round.passed.last() != start && round.passed.size() < 100);
    return round;
}

// Types text into widget key by key; a character beyond ASCII comes as the
// text of a key without a key code of its own, as from an input method.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80)
            QTest::keyClicks(widget, QString(QChar(c)));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

// Clicks into a box and types keys ("\r" is Enter).
inline void TypeInto(QWidget* window, const char* box, const QString& keys)
{
    auto* edit = Child<QLineEdit>(window, box);
    QTest::mouseClick(edit, Qt::LeftButton);
    for (QChar c : keys) {
        QWidget* focus = window->focusWidget();
        if (c == QLatin1Char('\r'))
            QTest::keyClick(focus, Qt::Key_Return);
        else
            TypeText(focus, QString(c));
    }
}

// Runs work on the modal window that the next step opens (the next one of
// type T), once it is shown and active (the window the user then types
// into). The step may turn the event loop before it opens the window; one
// that has not come within five seconds ends the test run, which would
// otherwise wait for ever.
template <class T = QWidget>
void OnNextModal(std::type_identity_t<std::function<void(T*)>> work)
{
    const QDeadlineTimer deadline(5000);
    auto* poll = new QTimer(qApp);
    poll->setSingleShot(true);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, work = std::move(work), deadline] {
        T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible()) {
            if (deadline.hasExpired())
                qFatal("no modal %s appeared", T::staticMetaObject.className());
            poll->start(10);
            return;
        }
        poll->deleteLater();
        if (!MakeActive(modal))
            qWarning("%s did not become active", qPrintable(modal->objectName()));
        work(modal);
    });
    poll->start(0);
}

// Runs open, then work on the modal window named `name` that it opens; a
// window still open afterwards (a failed step) is closed, so that the test
// cannot wait for ever. True when work ran.
inline bool WorkInModal(const char* name, const std::function<void()>& open, const std::function<void(QWidget*)>& work)
{
    bool ran = false;
    OnNextModal([&](QWidget* modal) {
        if (modal->objectName() != QLatin1String(name))
            qFatal("%s opened instead of %s", qPrintable(modal->objectName()), name);
        work(modal);
        ran = true;
        if (modal->isVisible())
            modal->close();
    });
    open();
    return ran;
}

// Runs step and returns the objectNames of the modal windows it opened, in
// order; each is closed with its close box as it comes, so that a step that
// should open none ends all the same.
inline QStringList ModalsDuring(const std::function<void()>& step)
{
    QStringList opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&opened] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        opened << modal->objectName();
        if (!CloseBox(modal)) modal->hide();
    });
    poll.start(10);
    step();
    return opened;
}

// What a message box showed, read when it opens; it is answered with its OK.
struct SeenMessage {
    QString title;
    QString text;
    bool exclamation = false;
    bool onlyOk = false;
};

inline void AnswerNextMessage(SeenMessage& seen)
{
    OnNextModal([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            qFatal("%s is no message box", qPrintable(modal->objectName()));
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.exclamation = box->icon() == QMessageBox::Warning;
        seen.onlyOk = box->standardButtons() == QMessageBox::Ok;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

// The bytes of a file, zero bytes included.
inline void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// That many blanks, for a line laid out in columns.
inline QString Pad(int blanks) { return QString(blanks, QLatin1Char(' ')); }

// The program folder's VLWIN: the standards, the help texts, the lists and
// cabinets a test saves there.
inline fs::path ProgramDir() { return orbeny::ProgramFolder::Vlwin(); }

// The program folder moved to root (ORBENY_ROOT, its bytes as given) for as
// long as this lives, then back where it was.
class ProgramFolderMoved {
public:
    explicit ProgramFolderMoved(const fs::path& root) : saved_(qgetenv("ORBENY_ROOT"))
    {
        qputenv("ORBENY_ROOT", QByteArray::fromStdString(root.native()));
    }
    ~ProgramFolderMoved() { qputenv("ORBENY_ROOT", saved_); }
    ProgramFolderMoved(const ProgramFolderMoved&) = delete;
    ProgramFolderMoved& operator=(const ProgramFolderMoved&) = delete;

private:
    QByteArray saved_;
};

// A job folder of the test, emptied before each test and made the program's
// current folder, where the accessories' selection lists start.
inline fs::path FreshJobFolder()
{
    const fs::path folder = orbeny::ProgramFolder::Root() / "JOBS" / "SMITH";
    fs::remove_all(folder);
    fs::create_directories(folder);
    QDir::setCurrent(Q(folder));
    return folder;
}

// ---- a screen of the test's own -------------------------------------------
// The tests of TestObject run on one screen of `pixels` at the desktop's
// `scale`, the offscreen platform's in the place of its default one; for a
// test program's main().
template <class TestObject>
int RunOnScreen(int argc, char** argv, QSize pixels, const char* scale = "1")
{
    // The platform reads its screens from a file of its settings.
    const QTemporaryDir settings;
    QFile file(settings.filePath(QStringLiteral("screen.json")));
    const QByteArray screens =
        QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2}]})")
            .arg(pixels.width())
            .arg(pixels.height())
            .toUtf8();
    if (!settings.isValid() || !file.open(QIODevice::WriteOnly) || file.write(screens) != screens.size())
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
    qputenv("QT_SCALE_FACTOR", scale);
    QApplication app(argc, argv);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace uitest
