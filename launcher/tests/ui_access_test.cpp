// The launcher driven as a user drives it: each button starts its program, RETURN and the close box end it.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <filesystem>

#include "launcher/accesswindow.h"
#include "common/core/programfolder.h"
#include "common/testsupport/recordingprogramstarter.h"
#include "common/testsupport/uitest.h"

namespace fs = std::filesystem;

// Drives a freshly built, visible window in each test, with a recorder standing in for the real
// program starter, so that a click leaves a program name in a list instead of running something.
// The one test that needs real starting replaces the recorder for its own scope.
class AccessUiTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<launcher::AccessWindow> window;
    orbeny::RecordingProgramStarter starter;
    // Holds a pointer to starter and so must be declared after it: members are destroyed in
    // reverse order, which ends the replacement while the recorder still exists.
    orbeny::testsupport::ProgramStarterReplaced byRecorder{&starter};

    // Gives a null pointer when no button has that name.
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(QLatin1String(name)); }

    // The program folder as the test's own, or in a folder whose name is not
    // UTF-8 (a home folder named in windows-1252).
    static void programFolders_data()
    {
        // The column is a byte array, not a QString, so the name reaches the file system
        // unchanged. The byte f6 cannot occur in UTF-8, and the empty row leaves the root folder
        // as it is.
        QTest::addColumn<QByteArray>("under");
        QTest::newRow("the test's own") << QByteArray();
        QTest::newRow("not UTF-8") << QByteArray("J\xf6rg");
    }

private slots:
    void init()
    {
        // The recorder lives as long as the test object, so starts recorded by the previous test,
        // and a failing result set by it, must be wiped here.
        starter.clear();
        starter.setResult(true);
        window = std::make_unique<launcher::AccessWindow>();
        window->show();
        window->activateWindow();
        // Keyboard focus needs an active window; without this wait the Tab test could find no
        // focus widget.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup()
    {
        window.reset();
    }

    void windowAndButtons()
    {
        QCOMPARE(window->objectName(), QStringLiteral("ACCESS"));
        QCOMPARE(window->windowTitle(), QStringLiteral("VELLARD ACCESSORIES"));
        const struct { const char* name; const char* caption; bool enabled; } buttons[] = {
            {"Command1(0)", "VEVORA DOORS/FRONTS", true}, {"Command3", "MASTER CUTLISTS", true},
            {"Command4", "CALCULATOR/CONVERTER", true},   {"Command1(2)", "FUTURE ACCESSORY", false},
            {"Command1(1)", "FUTURE ACCESSORY", false},   {"Command2", "RETURN", true},
        };
        for (const auto& b : buttons) {
            QPushButton* w = button(b.name);
            // Stops the test with the missing button's name before the null pointer is used.
            QVERIFY2(w, b.name);
            QCOMPARE(w->text(), QLatin1String(b.caption));
            QCOMPARE(w->isEnabled(), b.enabled);
        }
        QCOMPARE(window->findChild<QLabel*>("Label4")->text(), QStringLiteral("Vellard"));
        QCOMPARE(window->findChild<QLabel*>("Label3")->text(), QStringLiteral("ACCESSORIES"));
    }

    void tabVisitsTheEnabledButtonsOnly()
    {
        QCOMPARE(QApplication::focusWidget(), button("Command1(0)"));
        QStringList visited;
        // Four presses walk once round the four enabled buttons and end on the one that had the
        // focus at first. A disabled button that took focus would shift the list.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"Command2", "Command3", "Command4", "Command1(0)"}));
    }

    void eachButtonStartsItsProgram_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("program");
        QTest::newRow("vevora") << "Command1(0)" << "VEVORA.EXE";
        QTest::newRow("tallycut") << "Command3" << "TALLYCUT.EXE";
        QTest::newRow("vlcalc") << "Command4" << "VLCALC.EXE";
    }

    void eachButtonStartsItsProgram()
    {
        QFETCH(QString, button);
        QFETCH(QString, program);
        QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(starter.started(), QStringList{program});
        // Every click starts one more, and the launcher stays open.
        QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(starter.started(), (QStringList{program, program}));
        QVERIFY(window->isVisible());
    }

    // After a start the launcher's own current folder is the program folder, wherever it was started from.
    void startMakesTheProgramFolderCurrent_data() { programFolders_data(); }
    void startMakesTheProgramFolderCurrent()
    {
        QFETCH(QByteArray, under);
        const uitest::ProgramFolderMoved moved(orbeny::ProgramFolder::Root() / under.toStdString());
        // Resolved through symbolic links, because the current folder is reported in resolved form
        // and the two paths are compared as they stand.
        const fs::path folder = fs::canonical(orbeny::ProgramFolder::Vlwin());
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        // Makes sure that the test begins somewhere else, so the last comparison cannot pass
        // without the click having changed the folder.
        QVERIFY(fs::current_path() != folder);
        QTest::mouseClick(button("Command4"), Qt::LeftButton);
        QCOMPARE(fs::current_path(), folder);
    }

    void futureAccessoriesStartNothing()
    {
        QTest::mouseClick(button("Command1(1)"), Qt::LeftButton);
        QTest::mouseClick(button("Command1(2)"), Qt::LeftButton);
        QVERIFY(starter.started().isEmpty());
    }

    void failedStartLeavesTheWindowAsItWas()
    {
        // The recorder now reports failure but still notes the attempt. The second click shows
        // that the menu goes on working after a failed start.
        starter.setResult(false);
        QSignalSpy finished(window.get(), &launcher::AccessWindow::finished);
        QTest::mouseClick(button("Command4"), Qt::LeftButton);
        QCOMPARE(starter.started(), QStringList{"VLCALC.EXE"});
        QVERIFY(window->isVisible());
        QCOMPARE(finished.count(), 0);
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        QCOMPARE(starter.started(), (QStringList{"VLCALC.EXE", "TALLYCUT.EXE"}));
    }

    void returnEndsAccess()
    {
        QSignalSpy finished(window.get(), &launcher::AccessWindow::finished);
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
    }

    void closeBoxEndsAccess()
    {
        QSignalSpy finished(window.get(), &launcher::AccessWindow::finished);
        // close() delivers the close event before it returns, so the count can be read at once.
        window->close();
        QCOMPARE(finished.count(), 1);
    }

    // The real starter: the program by full path in the launcher's own folder.
    void programPathsLieInTheProgramsOwnFolder()
    {
        const QString dir = QCoreApplication::applicationDirPath();
        QCOMPARE(orbeny::ProgramPathFor("VEVORA.EXE", dir), dir + "/vevora");
        QCOMPARE(orbeny::ProgramPathFor("TALLYCUT.EXE", dir), dir + "/tallycut");
        QCOMPARE(orbeny::ProgramPathFor("VLCALC.EXE", dir), dir + "/vlcalc");
        // The lower-case name gives the same path as VLCALC.EXE: the file name comes out in lower
        // case and without its extension.
        QCOMPARE(orbeny::ProgramPathFor("vlcalc.exe", dir), dir + "/vlcalc");
    }

    void realStartHasNoArgumentsAndRunsInTheProgramFolder_data() { programFolders_data(); }
    void realStartHasNoArgumentsAndRunsInTheProgramFolder()
    {
        QFETCH(QByteArray, under);
        // Passing null takes the recorder out until the end of this test, so the click below
        // really launches a process.
        const orbeny::testsupport::ProgramStarterReplaced realStarter(nullptr);
        const QString exe = orbeny::ProgramPathFor("TALLYCUT.EXE", QCoreApplication::applicationDirPath());
        QFile script(exe);
        // NewOnly makes the open fail if the file exists, so a built program in the test folder is
        // not overwritten by the script.
        if (!script.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            QSKIP("a program of that name lies in the test folder already");
        const QString report = QDir(qEnvironmentVariable("ORBENY_ROOT")).absoluteFilePath("started.txt");
        // A report left by an earlier row would satisfy the wait below before the script had run.
        QFile::remove(report);
        // The script writes two lines, its argument count and its physical working folder. It
        // writes to a .tmp file and renames it, so the report appears under its final name only
        // when complete.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$(pwd -P)\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                         .arg(report)
                         .toUtf8());
        // Closed before the start, since the text must be flushed and Linux refuses to execute a
        // file that is still open for writing.
        script.close();
        struct RemoveAfter {
            QString path;
            // A destructor is used because a failing QVERIFY or QCOMPARE returns early. It is set
            // up after the NewOnly open has succeeded, so it removes just the script made here.
            ~RemoveAfter() { QFile::remove(path); }
        } removeAfter{exe};
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        const uitest::ProgramFolderMoved moved(orbeny::ProgramFolder::Root() / under.toStdString());
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        // The script runs as a separate process, so its report is polled for, up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report), 10000);
        QFile out(report);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = out.readAll().split('\n');
        // value() gives an empty array for a missing line, so a short report fails the comparison
        // instead of reading past the list.
        QCOMPARE(lines.value(0), QByteArray("0"));
        // Compared as raw bytes, which keeps the folder name that is not UTF-8 intact on both
        // sides.
        QCOMPARE(lines.value(1), QByteArray::fromStdString(fs::canonical(orbeny::ProgramFolder::Vlwin()).native()));
    }
};

QTEST_MAIN(AccessUiTest)
#include "ui_access_test.moc"
