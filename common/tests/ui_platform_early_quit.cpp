// The desktop's quit request (SIGTERM) that comes after the start-up steps,
// while a program makes its first windows and before its event loop runs: a
// window up then is closed as the request closes it, and the loop does not
// run: the program ends at once, with exit status 0. A process of its own:
// the request, once made, stays made.
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <csignal>

#include "common/platform/application.h"
#include "common/platform/messages.h"
#include "common/testsupport/quitrequest.h"

class EarlyQuitTest : public QObject {
    Q_OBJECT

private slots:
    void aRequestBeforeTheLoopEndsTheProgram()
    {
        QVERIFY(orbeny::InitApplication(*qApp, QStringLiteral("vlcalc")));
        // As main() goes on: a first window shown, a message over it, and the
        // request while the message is up.
        QWidget first;
        first.setObjectName(QStringLiteral("FIRST"));
        first.show();
        QTimer::singleShot(0, qApp, [] { ::raise(SIGTERM); });
        const int status = quittest::RunProgramLoop([&] {
            orbeny::ShowMessage(&first, QStringLiteral("A MESSAGE OF THE START"));
            return orbeny::RunEventLoop(*qApp);
        });
        QCOMPARE(status, 0);
        QVERIFY(first.isHidden());
    }
};

QTEST_MAIN(EarlyQuitTest)
#include "ui_platform_early_quit.moc"
