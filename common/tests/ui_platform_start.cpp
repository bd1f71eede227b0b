// The start every program shares (InitApplication): the program folder made
// with the help texts in it, one that cannot be made, or help texts that
// cannot be put there, told with why while the program goes on, and no home
// at all refused before any window.
#include <QApplication>
#include <QtTest>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "common/core/programfolder.h"
#include "common/platform/application.h"
#include "common/testsupport/installed.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/uitest.h"

namespace fs = std::filesystem;

namespace {

// The variables the program folder comes from, put back as they were when it goes.
class SavedEnvironment {
public:
    // An unset variable keeps its empty optional, while one set to an empty value gets an empty
    // QByteArray, so the destructor can tell the two apart.
    SavedEnvironment()
    {
        for (auto& [name, value] : saved_)
            if (qEnvironmentVariableIsSet(name))
                value = qgetenv(name);
    }
    ~SavedEnvironment()
    {
        // A variable that was unset at the start is removed again, even when a test has set it
        // meanwhile.
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

private:
    std::pair<const char*, std::optional<QByteArray>> saved_[3] = {
        {"ORBENY_ROOT", {}}, {"XDG_DATA_HOME", {}}, {"HOME", {}}};
};

}  // namespace

class StartTest : public QObject {
    Q_OBJECT

private:
    SavedEnvironment environment_;
    // Read once, while the variables still have their first values. Each test points ORBENY_ROOT
    // elsewhere or unsets it, and init() must go on clearing this same folder.
    const fs::path testRoot_ = orbeny::ProgramFolder::Root();

private slots:
    // Qt Test runs this before each test function, so a plain file, folder or FIFO left by one
    // test cannot meet the next.
    void init()
    {
        fs::remove_all(testRoot_);
        fs::create_directories(testRoot_);
    }

    void makesTheProgramFolderWithTheHelpTexts()
    {
        // init() made testRoot_ alone, so neither NEW nor ORBENY exists yet and the start has to
        // make both levels.
        const fs::path root = testRoot_ / "NEW" / "ORBENY";
        qputenv("ORBENY_ROOT", QByteArray::fromStdString(root.string()));
        orbeny::MessageRecorder messages;
        QVERIFY(orbeny::InitApplication(*qApp, QStringLiteral("vlcalc")));
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(fs::is_regular_file(root / "VLWIN" / "VLCALC.TXT"));
    }

    void aProgramFolderThatCannotBeMadeIsToldAndTheProgramGoesOn()
    {
        const fs::path root = testRoot_ / "ORBENY";
        // A file in the folder's place stops the folder from being made whoever runs the test.
        // Permissions would not stop root.
        uitest::WriteBytes(root, "a file, not a folder");
        qputenv("ORBENY_ROOT", QByteArray::fromStdString(root.string()));
        orbeny::MessageRecorder messages;
        QVERIFY(orbeny::InitApplication(*qApp, QStringLiteral("tallycut")));
        // Comparing the whole list also shows that no second message, such as one for each help
        // text, follows this one.
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("THE PROGRAM FOLDER %1 COULD NOT BE MADE.\n"
                                                              "THERE IS A FILE WHERE A FOLDER SHOULD BE.")
                                                   .arg(uitest::Q(root))});
        QCOMPARE(messages.messages()[0].title, QStringLiteral("tallycut"));
        QCOMPARE(uitest::ReadBytes(root), std::string("a file, not a folder"));
    }

    // Help texts that cannot be put into VLWIN: one message at start names
    // each with why, and the program goes on with the others installed.
    void helpTextsThatCannotBeInstalledAreToldInOneMessage()
    {
        const fs::path root = testRoot_ / "ORBENY";
        qputenv("ORBENY_ROOT", QByteArray::fromStdString(root.string()));
        const fs::path vlwin = root / "VLWIN";
        fs::create_directories(vlwin / "MANUAL.TXT");
        // Opening a FIFO for writing blocks while nobody reads it, so a start that opened this one
        // without looking first would hang here.
        QCOMPARE(::mkfifo((vlwin / "VLCALC.TXT").c_str(), 0600), 0);
        orbeny::MessageRecorder messages;
        QVERIFY(orbeny::InitApplication(*qApp, QStringLiteral("orbeny-access")));
        // Both faults stand in one list entry, parted by an empty line, with MANUAL.TXT before
        // VLCALC.TXT. The two-argument arg() fills both places in one pass, so a "%2" inside the
        // first path would stay as it is.
        QCOMPARE(messages.texts(),
                 QStringList{QStringLiteral("THE HELP FILE %1 COULD NOT BE WRITTEN.\n"
                                            "THERE IS A FOLDER WHERE THE FILE SHOULD BE.\n\n"
                                            "THE HELP FILE %2 COULD NOT BE WRITTEN.\n"
                                            "IT IS NOT AN ORDINARY FILE.")
                                 .arg(uitest::Q(vlwin / "MANUAL.TXT"), uitest::Q(vlwin / "VLCALC.TXT"))});
        QCOMPARE(messages.messages()[0].title, QStringLiteral("orbeny-access"));
        QVERIFY(fs::is_regular_file(vlwin / "TALLYCUT.TXT"));
        QVERIFY(fs::is_regular_file(vlwin / "VEVORA.TXT"));
        // The FIFO has to be left in place, not replaced by a file of that name.
        QVERIFY(fs::is_fifo(vlwin / "VLCALC.TXT"));
    }

    void noHomeAnywhereRefusesToStart()
    {
        qunsetenv("ORBENY_ROOT");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("HOME");
        // Clearing the variables is not enough, as the account running the test may have a home of
        // its own. The replaced lookup answers with an empty one.
        const orbeny::testsupport::HomeFolderLookupReplaced none([] { return std::string(); });
        orbeny::MessageRecorder messages;
        QVERIFY(!orbeny::InitApplication(*qApp, QStringLiteral("vevora")));
        QCOMPARE(messages.texts(),
                 QStringList{"THE PROGRAM CANNOT START: THIS USER HAS NO HOME FOLDER TO KEEP ITS FILES IN.\n"
                             "SET HOME OR ORBENY_ROOT, THEN START THE PROGRAM AGAIN."});
        QCOMPARE(messages.messages()[0].title, QStringLiteral("vevora"));
    }
};

// QTEST_MAIN makes the application object before the test object, so qApp is there for
// InitApplication.
QTEST_MAIN(StartTest)
#include "ui_platform_start.moc"
