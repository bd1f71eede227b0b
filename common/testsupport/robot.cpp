// The test robot: put into a program of the suite as it runs on its own
// (LD_PRELOAD, see programprocess.h), it works the program's
// windows as a user does, by objectName with real mouse and key events, at
// the word of the test that started it. Nothing of it is built into a program.
//
// Once the program's first window is shown (a message box it shows as it
// starts counts) and an event loop runs, the robot writes "ready". Then it
// reads one command a line from its standard input, its words separated by
// tabs, and answers each with one line on its standard output:
//
//   shown WINDOW               "ok" once a window of that name is shown
//   click WINDOW CONTROL       "ok", then clicks (a modal window it opens
//                              keeps running while the next commands come)
//   type WINDOW BOX KEYS       clicks into the box and types the keys (a
//                              carriage return is Enter), then "ok"
//   items WINDOW LIST          the list's items, separated by tabs
//   modal                      the name of the modal window that is up (its
//                              class when it has none)
//   message                    the text of the message box that is up (its
//                              lines joined by " | "), then answers it with OK
//   icon WINDOW FILE           "ok" once the window's icon, drawn at 48 by 48
//                              pixels, is written into FILE as PNG
//   desktop                    the name of the desktop entry the program's
//                              windows belong to
//   watch                      "ok", then a line "window NAME" (its class when
//                              it has no name) for each window shown from
//                              then on, among the answers, until the program
//                              ends
//
// A window or control that is not there, or a wait of more than ten seconds,
// answers with a line that says so.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <string>

#include <cstdlib>
#include <unistd.h>

#include "common/testsupport/uitest.h"

namespace {

constexpr int kWaitMs = 10000;

void Answer(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

// A window's objectName, or its class when it has none.
QString NameOf(const QWidget* window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

QWidget* ShownWindow(const QString& name) { return uitest::Shown(name.toLatin1().constData()); }

template <class T = QWidget>
T* Control(QWidget* window, const QString& name)
{
    return window ? window->findChild<T*>(name) : nullptr;
}

// Calls found() once it gives something, polling between events; tells the
// test when it has not after kWaitMs.
template <class T>
void WaitFor(std::function<T*()> find, std::function<void(T*)> found, const QString& what)
{
    const QDeadlineTimer deadline(kWaitMs);
    auto* poll = new QTimer(qApp);
    poll->setSingleShot(true);
    QObject::connect(poll, &QTimer::timeout, qApp, [=] {
        if (T* thing = find()) {
            poll->deleteLater();
            found(thing);
        } else if (deadline.hasExpired()) {
            poll->deleteLater();
            Answer(QStringLiteral("timeout waiting for ") + what);
        } else {
            poll->start(10);
        }
    });
    poll->start(0);
}

// Tells each window shown.
class WindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            Answer(QStringLiteral("window ") + NameOf(static_cast<QWidget*>(watched)));
        return false;
    }
};

void Run(const QStringList& words)
{
    const QString command = words.value(0);
    QWidget* window = ShownWindow(words.value(1));
    auto missing = [&](const QString& control) {
        Answer(QStringLiteral("no ") + words.value(1) + (control.isEmpty() ? QString() : QLatin1Char(' ') + control));
    };
    if (command == QLatin1String("shown")) {
        const QString name = words.value(1);
        WaitFor<QWidget>([name] { return ShownWindow(name); }, [](QWidget*) { Answer(QStringLiteral("ok")); },
                         name);
    } else if (command == QLatin1String("click")) {
        auto* button = Control<QAbstractButton>(window, words.value(2));
        if (!button)
            return missing(words.value(2));
        Answer(QStringLiteral("ok"));
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (command == QLatin1String("type")) {
        if (!Control<QLineEdit>(window, words.value(2)))
            return missing(words.value(2));
        uitest::TypeInto(window, words.value(2).toLatin1().constData(), words.value(3));
        Answer(QStringLiteral("ok"));
    } else if (command == QLatin1String("items")) {
        if (!Control<QListWidget>(window, words.value(2)))
            return missing(words.value(2));
        Answer(uitest::Items(window, words.value(2).toLatin1().constData()).join(QLatin1Char('\t')));
    } else if (command == QLatin1String("modal")) {
        WaitFor<QWidget>([] { return QApplication::activeModalWidget(); },
                         [](QWidget* modal) { Answer(NameOf(modal)); },
                         QStringLiteral("a modal window"));
    } else if (command == QLatin1String("message")) {
        WaitFor<QMessageBox>([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                             [](QMessageBox* box) {
                                 Answer(box->text().split(QLatin1Char('\n')).join(QStringLiteral(" | ")));
                                 QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                             },
                             QStringLiteral("a message"));
    } else if (command == QLatin1String("icon")) {
        if (!window)
            return missing({});
        const bool written = window->windowIcon().pixmap(QSize(48, 48)).save(words.value(2), "PNG");
        Answer(written ? QStringLiteral("ok") : QStringLiteral("no icon written into ") + words.value(2));
    } else if (command == QLatin1String("desktop")) {
        Answer(QGuiApplication::desktopFileName());
    } else if (command == QLatin1String("watch")) {
        Answer(QStringLiteral("ok"));
        qApp->installEventFilter(new WindowWatch(qApp));
    } else {
        Answer(QStringLiteral("unknown command ") + command);
    }
}

// Reads the commands as they come and runs each from the event loop, in
// order, so that one that opens a modal window does not hold up the next.
void ListenForCommands()
{
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    // The bytes of a command still to end with its line feed, kept by the
    // connection, which goes with the notifier.
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, pending = QByteArray()]() mutable {
        char bytes[4096];
        const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (n <= 0) {
            notifier->setEnabled(false);  // the test has gone
            return;
        }
        pending.append(bytes, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QStringList words = QString::fromUtf8(pending.left(end)).split(QLatin1Char('\t'));
            pending.remove(0, end + 1);
            QTimer::singleShot(0, qApp, [words] { Run(words); });
        }
    });
}

void StartRobot()
{
    // The programs this one starts run without the robot.
    ::unsetenv("LD_PRELOAD");
    QTimer::singleShot(0, qApp, [] {
        WaitFor<QWidget>(
            [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        return w;
                return static_cast<QWidget*>(nullptr);
            },
            [](QWidget*) {
                ListenForCommands();
                Answer(QStringLiteral("ready"));
            },
            QStringLiteral("the first window"));
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartRobot)
