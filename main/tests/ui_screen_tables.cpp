// Every name in an input screen's tables names a control of its window: the
// layout's (marks, lit parts, tab order, Enter lists) and the boxes its
// computation reads, which the window's load checks, stopping the program
// naming any it lacks; and the boxes and controls its computation names as
// the next in the Enter order (a refusal gives one of them the focus). Each
// screen is opened from the selection screen for each of its cabinet types.
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "programdriver.h"
#include "main/base/core/basecutlist.h"
#include "main/frame/inputscreen.h"
#include "main/overhead/core/overheadrules.h"
#include "main/stackeddrawer/core/sdrules.h"

namespace {

using orbeny::CabinetType;
using orbeny::DataSource;

const DataSource kSources[] = {DataSource::Standards, DataSource::Custom, DataSource::None};

// The names of `names` that no control of the screen has.
QStringList Missing(const QWidget* screen, const std::vector<std::string>& names)
{
    QStringList missing;
    for (const std::string& name : names)
        if (!screen->findChild<QWidget*>(QString::fromStdString(name))) missing << QString::fromStdString(name);
    return missing;
}

// A screen of one box whose print mark names a shape the picture lacks.
const vlwin::BoxRow kOneBox[] = {
    {.name = "CABID", .labelName = "Label1", .caption = "Cabinet ID:", .left = 0, .top = 0, .labelLeft = 0,
     .labelTop = 0, .typingLimit = 0, .mode = vlwin::BoxMode::CabinetId},
};
const vlwin::PartRow kOnePart[] = {{"APRON", 0, 400, 100, 100}};
const vlwin::InputScreenLayout kMisnamed{
    .name = "MISNAMED",
    .caption = "",
    .width = 3000,
    .height = 3000,
    .background = 0,
    .boxWidth = 1000,
    .boxHeight = 255,
    .labelWidth = 1000,
    .decoration = {},
    .boxes = kOneBox,
    .placement = nullptr,
    .parts = kOnePart,
    .printMark = "LSTYLE",
    .saveMark = "APRON",
    .lines = {},
    .buttons = {},
    .tabOrder = "CABID",
    .enterLists = {},
    .sourceDependentBoxes = "",
};

class MisnamedScreen : public vlwin::InputScreen {
public:
    MisnamedScreen(vlwin::ProgramState& state, orbeny::CabinetFileRecord& savedRecord)
        : InputScreen({state, savedRecord, {}}, kMisnamed, {"CABID", "CABLEN"})
    {
    }

protected:
    void produceCutList() override {}
    std::vector<orbeny::PrintItem> cutListPrintout(const std::vector<std::string>&) override { return {}; }
    vlwin::ElevationResult elevationFor(const vlwin::ElevationTarget&) override { return vlwin::Refusal{}; }
    std::optional<vlwin::Refusal> prepareSave() override { return std::nullopt; }
    void fillSavedRecord(orbeny::CabinetFileRecord&, const std::string&) override {}
};

} // namespace

class ScreenTablesTest : public programdriver::ProgramTest {
    Q_OBJECT

private slots:
    void cleanup() { program.stop(); }

    void namesResolve_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("screen");
        for (const char* type : {"S", "SC", "SS", "C", "BE", "CBE", "OC"})
            QTest::addRow("base %s", type) << "BASE" << type << "BASESCRN";
        QTest::newRow("stacked drawer") << "BASE" << "SD" << "SDSCRN";
        for (const char* type : {"S", "SC", "SS", "C", "BE"})
            QTest::addRow("overhead %s", type) << "OVERHEAD" << type << "OVHDSCRN";
    }

    void namesResolve()
    {
        QFETCH(QString, orientation);
        QFETCH(QString, type);
        QFETCH(QString, screen);
        QVERIFY(startProgram(programdriver::NoFiles));
        QWidget* shown = vlwinsteps::AcceptCabinet(qPrintable(orientation), "STANDARD", vlwinsteps::TypeButton(type));
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), screen);

        const CabinetType cabinetType = orbeny::ParseCabinetType(type.toStdString());
        for (DataSource source : kSources) {
            if (screen == "BASESCRN") {
                QCOMPARE(Missing(shown, vlwin::BaseEnterOrder(source, cabinetType)), QStringList());
            } else if (screen == "SDSCRN") {
                QCOMPARE(Missing(shown, vlwin::StackedDrawerEnterOrder(source)), QStringList());
                for (const vlwin::StackedDrawerBox& box : vlwin::StackedDrawerBoxes())
                    if (const char* next = vlwin::StackedDrawerEnterSuccessor(box.name, source))
                        QCOMPARE(Missing(shown, {next}), QStringList());
            } else {
                QCOMPARE(Missing(shown, vlwin::OverheadEnterOrder(source, cabinetType)), QStringList());
                for (const auto& box : vlwin::OverheadBoxes()) {
                    const std::string next = vlwin::OverheadEnterSuccessor(source, cabinetType, box.name);
                    if (!next.empty()) QCOMPARE(Missing(shown, {next}), QStringList());
                }
            }
        }
    }

    void misnamedTableStopsTheProgramNamingIt()
    {
        // In a child process: the load of the window ends it, its message on
        // the child's error output.
        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            // Qt's own handling of the fatal message, not the test library's.
            qInstallMessageHandler(nullptr);
            std::signal(SIGABRT, SIG_DFL);
            ::close(fds[0]);
            ::dup2(fds[1], STDERR_FILENO);
            vlwin::ProgramState state;
            orbeny::CabinetFileRecord savedRecord;
            new MisnamedScreen(state, savedRecord);
            ::_exit(0);
        }
        ::close(fds[1]);
        std::string output;
        char buf[1024];
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) output.append(buf, std::size_t(n));
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT, output.c_str());
        QVERIFY2(output.find("MISNAMED: the tables name no control LSTYLE, CABLEN") != std::string::npos,
                 output.c_str());
    }
};

QTEST_MAIN(ScreenTablesTest)
#include "ui_screen_tables.moc"
