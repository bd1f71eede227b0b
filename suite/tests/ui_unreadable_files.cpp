// Files the user picked that cannot be read, as each program that reads them
// meets them: vlwin325's Load Saved Cabinet Data, and the listed files of
// Tallycut's PRODUCE CUTLIST and of vevora's PROCESS (a saved cabinet and an
// additional door), each changed once listed. Every program says that the
// file could not be read and, on a second line, why, and goes on as it was; a
// pipe no program writes into is never waited on. Root reads every file, so
// the test program gives up root before it starts (see main); where it
// cannot, the file the user may not read is skipped with the reason.
// Files that can be read but hold nothing the program can take (empty, cut
// short, or a whole record of something else) are told the same way: the
// file is not what the program reads and, on a second line, what makes it
// none.
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/cabinetrecord.h"
#include "common/platform/focus.h"
#include "main/testsupport/savedcabinets.h"
#include "common/testsupport/messagerecorder.h"
#include "main/tests/ordinaryuser.h"
#include "main/tests/programdriver.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevorarecords.h"
#include "paneldoors/vevoraprogram.h"
#include "reporter/tallycutprogram.h"

using namespace programdriver;

namespace {

// Why the tests cannot run as an ordinary user; empty when they can.
std::string g_notAnOrdinaryUser;

const char* const kNoPermission = "no permission";
const char* const kPipe = "a pipe";
const char* const kLinkToZeros = "a link to /dev/zero";

// What the user is told on the second line for each.
QString Reason(const QString& kind)
{
    return kind == QLatin1String(kNoPermission) ? QStringLiteral("YOU DO NOT HAVE PERMISSION TO OPEN IT.")
                                                : QStringLiteral("IT IS NOT AN ORDINARY FILE.");
}

// The good file made what kind names: one the user may not read, or, put in
// its place, a pipe or a link to the device that gives zeros for ever.
bool MakeUnreadable(const fs::path& file, const QString& kind)
{
    if (kind == QLatin1String(kNoPermission))
        return ::chmod(file.c_str(), 0) == 0;
    fs::remove(file);
    if (kind == QLatin1String(kPipe))
        return ::mkfifo(file.c_str(), 0600) == 0;
    std::error_code error;
    fs::create_symlink("/dev/zero", file, error);
    return !error;
}

// A step that waits on a pipe nobody writes into is set free after a while
// (a writer comes and goes: the pipe reads as empty), so that the test fails
// instead of hanging. True when the step had to be set free.
bool WaitedOnPipe(const fs::path& file, const std::function<void()>& step)
{
    std::mutex mutex;
    std::condition_variable done;
    bool over = false;
    bool setFree = false;
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (done.wait_for(lock, std::chrono::seconds(10), [&] { return over; }))
            return;
        setFree = true;
        const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    });
    step();
    {
        const std::lock_guard lock(mutex);
        over = true;
    }
    done.notify_all();
    watch.join();
    return setFree;
}

void AddKinds()
{
    for (const char* kind : {kNoPermission, kPipe, kLinkToZeros})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Files that hold no record: one empty, one cut short (the start of a good
// record of `size` bytes) and one as long as the record, but of a text file
// given the record's name.
const char* const kEmpty = "empty";
const char* const kCutShort = "cut short";
const char* const kText = "text";

std::string Damaged(const QString& how, const std::string& good)
{
    if (how == QLatin1String(kEmpty))
        return {};
    if (how == QLatin1String(kCutShort))
        return good.substr(0, good.size() == 28 ? 10 : 100);
    std::string text;
    while (text.size() < good.size())
        text += "NOTES FOR THE SMITH JOB.\n";
    return text.substr(0, good.size());
}

std::string CabinetBytes()
{
    const auto bytes = orbeny::EncodeCabinetRecord(savedcabinets::BaseCabinet("S", 36, 2));
    return {bytes.begin(), bytes.end()};
}

}  // namespace

class UnreadableFilesTest : public ProgramTest {
    Q_OBJECT

private:
    std::unique_ptr<orbeny::AccessoryProgram> accessory;

    // Root ignores the file's permissions.
    bool skipsAsRoot(const QString& kind)
    {
        return kind == QLatin1String(kNoPermission) && !g_notAnOrdinaryUser.empty();
    }

    // The program ("tallycut" or "vevora") started, the file clicked in its
    // job folder and added to To Be Processed: its selection window.
    QWidget* listInAccessory(const QString& program, const QString& file)
    {
        if (program == QLatin1String("tallycut"))
            accessory = std::make_unique<tallycut::TallycutProgram>();
        else
            accessory = std::make_unique<vevora::VevoraProgram>();
        accessory->start();
        QWidget* selection = Shown(program == QLatin1String("tallycut") ? "REPSELECT" : "PDSELECT");
        if (!selection || !QTest::qWaitForWindowExposed(selection))
            return nullptr;
        ClickItem(selection, "File1", file);
        Click(selection, "ADDSINGLE");
        return selection;
    }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }  // as the programs' InitApplication does
    void cleanup()
    {
        program.stop();
        accessory.reset();
    }

    void vlwinLoadSavedCabinet_data()
    {
        QTest::addColumn<QString>("kind");
        AddKinds();
    }

    void vlwinLoadSavedCabinet()
    {
        QFETCH(QString, kind);
        if (skipsAsRoot(kind))
            QSKIP(qPrintable("root reads every file and cannot be given up here: " +
                             QString::fromStdString(g_notAnOrdinaryUser)));
        QWidget* selection = startProgram();
        QVERIFY(selection);
        const fs::path file = ProgramDir() / "K1.cbd";
        savedcabinets::WriteCabinet(file, savedcabinets::BaseCabinet("S", 36, 2));
        QVERIFY(MakeUnreadable(file, kind));

        orbeny::MessageRecorder messages;
        dialogs.answer(file);
        QVERIFY2(!WaitedOnPipe(file, [selection] { Click(selection, "LOADCAB"); }), "vlwin325 waited on the pipe");
        QCOMPARE(messages.texts(), QStringList{"THE CABINET FILE COULD NOT BE READ.\n" + Reason(kind)});
        QCOMPARE(Shown("SELSCRN"), selection);
        QVERIFY(!LoadedWindow("BASESCRN"));
    }

    // A cabinet file cut short on its way (a USB stick pulled too soon)
    // is told apart from an empty one and from a file of something else.
    void vlwinLoadNoSavedCabinet_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow(kEmpty) << kEmpty << "THE FILE IS EMPTY.";
        QTest::newRow(kCutShort) << kCutShort << "IT HOLDS 100 OF THE 336 BYTES OF A CABINET.";
        // Byte 90, the orientation, is the M of SMITH.
        QTest::newRow(kText) << kText << "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.";
    }

    void vlwinLoadNoSavedCabinet()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QWidget* selection = startProgram();
        QVERIFY(selection);
        const fs::path file = ProgramDir() / "K1.cbd";
        WriteBytes(file, Damaged(how, CabinetBytes()));

        orbeny::MessageRecorder messages;
        dialogs.answer(file);
        Click(selection, "LOADCAB");
        QCOMPARE(messages.texts(), QStringList{"THIS FILE IS NOT A SAVED CABINET.\n" + reason});
        QCOMPARE(Shown("SELSCRN"), selection);
        QVERIFY(!LoadedWindow("BASESCRN"));
    }

    void accessoryListedNoRecord_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        const QString cabinet = " IS NOT A SAVED CABINET.\n";
        const QString door = " IS NOT AN ADDITIONAL DOOR FILE.\n";
        const char* const files[][2] = {{"tallycut", "K1.cbd"}, {"vevora", "K1.CBD"}};
        for (const auto& [program, file] : files) {
            QTest::addRow("%s, %s", program, kEmpty) << program << file << kEmpty << cabinet + "THE FILE IS EMPTY.";
            QTest::addRow("%s, %s", program, kCutShort)
                << program << file << kCutShort << cabinet + "IT HOLDS 100 OF THE 336 BYTES OF A CABINET.";
            QTest::addRow("%s, %s", program, kText)
                << program << file << kText << cabinet + "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.";
        }
        QTest::addRow("vevora, door, %s", kEmpty) << "vevora" << "K12.CDD" << kEmpty << door + "THE FILE IS EMPTY.";
        QTest::addRow("vevora, door, %s", kCutShort)
            << "vevora" << "K12.CDD" << kCutShort << door + "IT HOLDS 10 OF THE 28 BYTES OF AN ADDITIONAL DOOR.";
        // The ID "NOTES FO" holds a blank between its letters.
        QTest::addRow("vevora, door, %s", kText)
            << "vevora" << "K12.CDD" << kText << door + "ITS ID IS NOT ONE TO EIGHT LETTERS AND DIGITS.";
    }

    void accessoryListedNoRecord()
    {
        QFETCH(QString, program);
        QFETCH(QString, file);
        QFETCH(QString, how);
        QFETCH(QString, text);
        const fs::path listed = FreshJobFolder() / file.toStdString();
        if (file.endsWith(QLatin1String(".CDD"))) {
            const auto door = vevora::EncodeAdditionalDoor(vevoratest::AdditionalDoor("K12", 1, 18, 30, 0, 0, 0));
            WriteBytes(listed, Damaged(how, std::string(door.begin(), door.end())));
        } else {
            WriteBytes(listed, Damaged(how, CabinetBytes()));
        }
        QWidget* selection = listInAccessory(program, file);
        QVERIFY(selection);
        orbeny::MessageRecorder messages;
        Click(selection, "PROCESS");
        QCOMPARE(messages.texts(), QStringList{"THE FILE " + Q(listed) + text});
        QCOMPARE(messages.messages()[0].title, QStringLiteral("DATA ERROR"));
        QCOMPARE(Shown("CUTLIST"), nullptr);
        QCOMPARE(Shown(qPrintable(selection->objectName())), selection);
    }

    void accessoryListedFile_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        const char* const files[][2] = {{"tallycut", "K1.cbd"}, {"vevora", "K1.CBD"}, {"vevora", "K12.CDD"}};
        for (const auto& [program, file] : files)
            for (const char* kind : {kNoPermission, kPipe, kLinkToZeros})
                QTest::addRow("%s, %s, %s", program, file, kind) << program << file << kind;
    }

    void accessoryListedFile()
    {
        QFETCH(QString, program);
        QFETCH(QString, file);
        QFETCH(QString, kind);
        if (skipsAsRoot(kind))
            QSKIP(qPrintable("root reads every file and cannot be given up here: " +
                             QString::fromStdString(g_notAnOrdinaryUser)));
        const fs::path listed = FreshJobFolder() / file.toStdString();
        if (file.endsWith(QLatin1String(".CDD")))
            QVERIFY(vevora::WriteAdditionalDoor(listed, vevoratest::AdditionalDoor("K12", 1, 18, 30, 0, 0, 0)).ok);
        else
            savedcabinets::WriteCabinet(listed, savedcabinets::BaseCabinet("S", 36, 2));
        QWidget* selection = listInAccessory(program, file);
        QVERIFY(selection);
        QVERIFY(MakeUnreadable(listed, kind));
        orbeny::MessageRecorder messages;
        QVERIFY2(!WaitedOnPipe(listed, [selection] { Click(selection, "PROCESS"); }), "PROCESS waited on the pipe");
        QCOMPARE(messages.texts(), QStringList{"THE FILE " + Q(listed) + " COULD NOT BE READ.\n" + Reason(kind)});
        QCOMPARE(messages.messages()[0].title, QStringLiteral("DATA ERROR"));
        QCOMPARE(Shown("CUTLIST"), nullptr);
        QCOMPARE(Shown(qPrintable(selection->objectName())), selection);
    }
};

int main(int argc, char** argv)
{
    return ordinaryuser::RunTests<UnreadableFilesTest>(argc, argv, "unreadable-files", g_notAnOrdinaryUser);
}

#include "ui_unreadable_files.moc"
