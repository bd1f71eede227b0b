// Two vevoras running at once, each a process of its own, share the TEMPADD
// folder: neither replaces nor deletes a door the other added, so each
// PROCESS lists its own doors. A vevora that was killed holds nothing up.
#include <QtTest>

#include <filesystem>
#include <optional>

#include <signal.h>

#include "common/core/programfolder.h"
#include "common/testsupport/programprocess.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevorarecords.h"

using programprocess::RunningProgram;
namespace fs = std::filesystem;

namespace {

const QString kAdded = QStringLiteral("ADDITIONAL DOOR(S) AND FRONT(S) ADDED");
const QString kInUse = QStringLiteral("THIS ID IS IN USE BY ANOTHER VEVORA.");
// What the first vevora adds as K12: 2 doors 15 wide and 30 high.
const vevora::AdditionalDoorRecord kFirstDoor = vevoratest::AdditionalDoor("K12", 2, 15, 30, 0, 0, 0);

// ADD in the additional-doors dialog of a door with no fronts, as the user
// types it; the message it gives. The dialog is left with RETURN.
QString AddDoor(RunningProgram& vevora, const QString& id, const QString& doors, const QString& width,
                const QString& height)
{
    const QStringList steps[] = {
        {"click", "PDSELECT", "INDDORDF"},
        {"modal"},
        {"type", "INDDOOR", "DOORID", id + '\r' + doors + '\r' + width + '\r' + height + '\r'},
        {"click", "INDDOOR", "ADDIND"},
    };
    const QString answers[] = {"ok", "INDDOOR", "ok", "ok"};
    for (std::size_t i = 0; i < std::size(steps); ++i)
        if (const QString answer = vevora.ask(steps[i]); answer != answers[i])
            return steps[i].join(' ') + ": " + answer;
    const QString message = vevora.ask({"message"});
    const QString back = vevora.ask({"click", "INDDOOR", "CANCEL"});
    return back == QLatin1String("ok") ? message : back;
}

// EXIT and YES.
QString Leave(RunningProgram& vevora)
{
    for (const QStringList& step : {QStringList{"click", "PDSELECT", "CANCEL"}, QStringList{"shown", "UNIDILG"},
                                    QStringList{"click", "UNIDILG", "OK"}})
        if (const QString answer = vevora.ask(step); answer != QLatin1String("ok"))
            return step.join(' ') + ": " + answer;
    return vevora.end();
}

}  // namespace

class TwoVevorasTest : public QObject {
    Q_OBJECT

private:
    programprocess::TestProgramFolder folder{"orbeny-two-vevoras"};
    const fs::path tempAdd = orbeny::ProgramFolder::Root() / "TEMPADD";
    // Both running; the first has added its door K12.
    std::optional<RunningProgram> first, second;

private slots:
    void init()
    {
        fs::remove_all(tempAdd);
        first.emplace(QStringLiteral("vevora"));
        second.emplace(QStringLiteral("vevora"));
        QVERIFY(first->ready() && second->ready());
        QCOMPARE(AddDoor(*first, "K12", "2", "15", "30"), kAdded);
    }

    void cleanup()
    {
        first.reset();
        second.reset();
    }

    void anIdTheOtherHoldsIsRefused()
    {
        // In any case of its letters; nothing is written or listed.
        QCOMPARE(AddDoor(*second, "K12", "1", "18", "24"), kInUse);
        QCOMPARE(AddDoor(*second, "k12", "1", "18", "24"), kInUse);
        QCOMPARE(second->ask({"items", "PDSELECT", "TOPROCESS"}), QString());
        QCOMPARE(vevora::ReadAdditionalDoor(tempAdd / "K12.CDD").record, kFirstDoor);
        QCOMPARE(AddDoor(*second, "K13", "1", "18", "24"), kAdded);
        QCOMPARE(second->ask({"items", "PDSELECT", "TOPROCESS"}),
                 QString::fromStdString((tempAdd / "K13.CDD").string()));
    }

    void leavingDeletesOnlyItsOwnDoors()
    {
        QCOMPARE(AddDoor(*second, "K13", "1", "18", "24"), kAdded);
        QCOMPARE(Leave(*second), QStringLiteral("exit 0"));
        QVERIFY(!fs::exists(tempAdd / "K13.CDD"));
        QCOMPARE(vevora::ReadAdditionalDoor(tempAdd / "K12.CDD").record, kFirstDoor);
        // The first lists its door: its ID after 6 blanks; its 2 slab doors 15
        // by 30 (9 blanks, the count in 6 columns, the sizes in 11 each about
        // an X between five blanks, 3 blanks, the part); two empty lines.
        QCOMPARE(first->ask({"click", "PDSELECT", "PROCESS"}), QStringLiteral("ok"));
        QCOMPARE(first->ask({"shown", "CUTLIST"}), QStringLiteral("ok"));
        QCOMPARE(first->ask({"items", "CUTLIST", "ICUTLIST"}).split(QLatin1Char('\t')),
                 (QStringList{"      K12     ", "          2     15             X      30           DOORS", "", ""}));
    }

    // Killed, a vevora holds its doors no longer: the other may take the ID.
    void aKilledVevoraHoldsNothing()
    {
        QCOMPARE(::kill(first->pid(), SIGKILL), 0);
        QCOMPARE(first->end(), QStringLiteral("signal 9"));
        QCOMPARE(AddDoor(*second, "K12", "1", "18", "24"), kAdded);
        QCOMPARE(Leave(*second), QStringLiteral("exit 0"));
        QVERIFY(!fs::exists(tempAdd));
    }
};

QTEST_GUILESS_MAIN(TwoVevorasTest)
#include "process_two_vevoras.moc"
