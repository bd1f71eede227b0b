// A help text that cannot be put into the program folder as a program starts
// (a folder stands in its place, or another user's link to a file of the
// user's own): vlwin325, Tallycut and vevora, each started as main() starts
// it, say so as they start, naming the file and why, once, and go on, the
// other help texts installed; the program's help window then shows its blank
// page, and nothing of the file a link leads to.
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include <unistd.h>

#include "common/accessories/accessoryprogram.h"
#include "common/core/programfolder.h"
#include "common/platform/application.h"
#include "common/testsupport/core/childprocess.h"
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

    void somethingInTheHelpFilesPlace_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("why");
        const QString folder = QStringLiteral("THERE IS A FOLDER WHERE THE FILE SHOULD BE.");
        QTest::newRow("vlwin325, a folder") << "vlwin325" << "MANUAL.TXT" << false << folder;
        QTest::newRow("Tallycut, a folder") << "tallycut" << "TALLYCUT.TXT" << false << folder;
        QTest::newRow("vevora, a folder") << "vevora" << "VEVORA.TXT" << false << folder;
        const QString link = QStringLiteral("THE FILE %1 IS A LINK THAT BELONGS TO ANOTHER USER.");
        QTest::newRow("vlwin325, a link") << "vlwin325" << "MANUAL.TXT" << true << link.arg("MANUAL.TXT");
        QTest::newRow("vevora, a link") << "vevora" << "VEVORA.TXT" << true << link.arg("VEVORA.TXT");
    }

    void somethingInTheHelpFilesPlace()
    {
        QFETCH(QString, program);
        QFETCH(QString, helpFile);
        QFETCH(bool, link);
        QFETCH(QString, why);
        if (link && ::geteuid() != 0)
            QSKIP("only root can make a link that another user owns");
        const fs::path folder = orbeny::ProgramFolder::Vlwin();
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        const fs::path blocked = folder / helpFile.toStdString();
        const fs::path mine = orbeny::ProgramFolder::Root() / "NOTES.TXT";
        if (link) {
            WriteBytes(mine, "MY PRIVATE NOTES");
            fs::create_symlink(mine, blocked);
            QCOMPARE(::lchown(blocked.c_str(), childprocess::kUserId, childprocess::kGroupId), 0);
        } else {
            fs::create_directory(blocked);
        }

        orbeny::MessageRecorder messages;
        QWidget* help = startAndOpenHelp(program);
        QVERIFY(help);
        QCOMPARE(messages.texts(), QStringList{"THE HELP FILE " + Q(blocked) + " COULD NOT BE WRITTEN.\n" + why});
        QCOMPARE(messages.messages()[0].title, program);
        QCOMPARE(Child<QPlainTextEdit>(help, "Text1")->toPlainText().trimmed(), QString());
        QVERIFY(link ? fs::is_symlink(blocked) : fs::is_directory(blocked));
        for (const QString& name : orbeny::ShippedHelpTexts())
            if (name != helpFile)
                QVERIFY2(fs::is_regular_file(folder / name.toStdString()), qPrintable(name));
        fs::remove(blocked);
        if (link)
            QCOMPARE(ReadBytes(mine), std::string("MY PRIVATE NOTES"));
    }
};

QTEST_MAIN(HelpNotInstalledTest)
#include "ui_help_not_installed.moc"
