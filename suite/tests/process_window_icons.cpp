// Each program, started as the desktop starts it, shows its own icon on its
// window, the one its menu entry names (drawn at 48 pixels, as installed in
// the icon theme), and tells the desktop that entry, so that the desktop
// puts its windows under it.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "common/testsupport/programprocess.h"

using programprocess::RunningProgram;

class WindowIconsTest : public QObject {
    Q_OBJECT

private:
    programprocess::TestProgramFolder folder{"orbeny-window-icons"};

private slots:
    void eachWindowShowsItsProgramsIcon_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("entry");
        QTest::newRow("vlwin325") << "vlwin325" << "SELSCRN" << "org.orbeny.vlwin325";
        QTest::newRow("tallycut") << "tallycut" << "REPSELECT" << "org.orbeny.tallycut";
        QTest::newRow("vevora") << "vevora" << "PDSELECT" << "org.orbeny.vevora";
        QTest::newRow("vlcalc") << "vlcalc" << "vlcalc" << "org.orbeny.vlcalc";
        QTest::newRow("orbeny-access") << "orbeny-access" << "ACCESS" << "org.orbeny.access";
    }

    void eachWindowShowsItsProgramsIcon()
    {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QString, entry);
        const QImage installed(QStringLiteral(ORBENY_ICONS "/hicolor/48x48/apps/%1.png").arg(entry));
        QVERIFY(!installed.isNull());

        QTemporaryDir shown;
        QVERIFY(shown.isValid());
        RunningProgram running(program);
        QVERIFY(running.ready());
        QCOMPARE(running.ask({"shown", window}), QStringLiteral("ok"));
        QCOMPARE(running.ask({"desktop"}), entry);
        const QString file = shown.filePath(QStringLiteral("icon.png"));
        QCOMPARE(running.ask({"icon", window, file}), QStringLiteral("ok"));
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_ARGB32),
                 installed.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_GUILESS_MAIN(WindowIconsTest)
#include "process_window_icons.moc"
