// A help text that cannot be put into the program folder as a program starts
// (a folder stands in its place): vlwin325, Tallycut and vevora, each started
// as main() starts it, say so as they start, naming the file and why, once,
// and go on, the other help texts installed; the program's help window then
// shows its blank page.
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include "common/accessories/accessoryprogram.h"
#include "common/core/programfolder.h"
#include "common/platform/application.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/uitest.h"
#include "main/tests/vlwinsteps.h"
#include "paneldoors/vevoraprogram.h"
#include "reporter/tallycutprogram.h"

using namespace uitest;

class HelpNotInstalledTest : public QObject {
    Q_OBJECT

private:
    vlwinsteps::Vlwin325 vlwin;
    std::unique_ptr<orbeny::AccessoryProgram> accessory;

    // The program started as main() starts it, and its help window opened
    // from its first window: the help window, or nullptr.
    QWidget* startAndOpenHelp(const QString& program)
    {
        if (program == QLatin1String("vlwin325")) {
            QWidget* selection = vlwin.start();
            if (!selection)
                return nullptr;
            Click(selection, "SSCommand2");
            return WaitShown("TXTFILE");
        }
        const bool tallycut = program == QLatin1String("tallycut");
        if (!orbeny::InitApplication(*qApp, program))
            return nullptr;
        if (tallycut)
            accessory = std::make_unique<tallycut::TallycutProgram>();
        else
            accessory = std::make_unique<vevora::VevoraProgram>();
        accessory->start();
        QWidget* selection = WaitShown(tallycut ? "REPSELECT" : "PDSELECT");
        if (!selection)
            return nullptr;
        Click(selection, "SSCommand1");
        return WaitShown(tallycut ? "REPTEXT" : "PDTEXT");
    }

private slots:
    void cleanup()
    {
        vlwin.stop();
        accessory.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aFolderInTheHelpFilesPlace_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("helpFile");
        QTest::newRow("vlwin325") << "vlwin325" << "MANUAL.TXT";
        QTest::newRow("Tallycut") << "tallycut" << "TALLYCUT.TXT";
        QTest::newRow("vevora") << "vevora" << "VEVORA.TXT";
    }

    void aFolderInTheHelpFilesPlace()
    {
        QFETCH(QString, program);
        QFETCH(QString, helpFile);
        const fs::path folder = orbeny::ProgramFolder::Vlwin();
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        const fs::path blocked = folder / helpFile.toStdString();
        fs::create_directory(blocked);

        orbeny::MessageRecorder messages;
        QWidget* help = startAndOpenHelp(program);
        QVERIFY(help);
        QCOMPARE(messages.texts(), QStringList{"THE HELP FILE " + Q(blocked) +
                                               " COULD NOT BE WRITTEN.\nTHERE IS A FOLDER WHERE THE FILE SHOULD BE."});
        QCOMPARE(messages.messages()[0].title, program);
        QCOMPARE(Child<QPlainTextEdit>(help, "Text1")->toPlainText().trimmed(), QString());
        QVERIFY(fs::is_directory(blocked));
        for (const QString& name : orbeny::ShippedHelpTexts())
            if (name != helpFile)
                QVERIFY2(fs::is_regular_file(folder / name.toStdString()), qPrintable(name));
        fs::remove(blocked);
    }
};

QTEST_MAIN(HelpNotInstalledTest)
#include "ui_help_not_installed.moc"
