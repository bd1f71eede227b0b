// Times CUTTING DIAGRAMS on a 2,000-cabinet job (made as tallycut_bench makes
// its jobs) through Tallycut's windows, and how the window answers meanwhile:
// REPSELECT lists the job and presses CUTTING DIAGRAMS; from then on a Tab
// key press is posted to the focused control every 50 ms, and the time until
// the window takes each one is its response. Prints the time until the
// window shows that it is laying out, until the job is whole, and the
// responses' median and worst, while laying out and after. Runs on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "common/testsupport/uitest.h"
#include "reporter/bench/benchjob.h"
#include "reporter/tallycutprogram.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCabinets = 2000;
constexpr int kKeyEveryMs = 50;

// Each posted key press's time from its posting to the window's taking it.
class Responses : public QObject {
public:
    std::vector<double> layingOut, after;
    bool laying = true;

    void post(QWidget* to)
    {
        if (!to || posted_)
            return;
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        clock_.start();
        posted_ = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (posted_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
            (laying ? layingOut : after).push_back(double(clock_.nsecsElapsed()) / 1e6);
            posted_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer clock_;
    bool posted_ = false;
};

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const fs::path root = benchjob::TemporaryFolder("sheetlayout-bench");
    const uitest::ProgramFolderMoved programFolder(root);
    QApplication app(argc, argv);
    const fs::path job = uitest::FreshJobFolder();
    benchjob::WriteJob(job, kCabinets);

    auto program = std::make_unique<tallycut::TallycutProgram>();
    program->start();
    QWidget* selection = uitest::WaitShown("REPSELECT");
    if (!selection)
        return 1;
    uitest::ClickItem(selection, "File1", "CAB0.cbd");
    uitest::Click(selection, "ADDALL");

    Responses responses;
    app.installEventFilter(&responses);
    QElapsedTimer clock;
    clock.start();
    uitest::Click(selection, "SHEETS");
    QWidget* window = uitest::WaitShown("SHEETLAYOUT");
    if (!window)
        return 1;
    const double shown = double(clock.elapsed()) / 1000;
    QLabel* note = uitest::Child<QLabel>(window, "NOTE");
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] { responses.post(window->focusWidget()); });
    keys.start(kKeyEveryMs);
    // The event loop itself, which takes a posted key at once (QTest's waits
    // sleep between their rounds).
    const auto runUntil = [](const std::function<bool()>& done) {
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (done())
                loop.quit();
        });
        check.start(5);
        loop.exec();
    };
    runUntil([&] { return note->isHidden(); });
    const double whole = double(clock.elapsed()) / 1000;
    responses.laying = false;
    runUntil([&] { return responses.after.size() >= 20; });
    keys.stop();
    app.removeEventFilter(&responses);

    std::printf("%d cabinets: the window shows it is laying out after %.2f s, the job is whole after %.1f s\n",
                kCabinets, shown, whole);
    std::printf("a key press taken, while laying out: median %.1f ms, worst %.1f ms (%zu presses)\n",
                Percentile(responses.layingOut, 0.5), Percentile(responses.layingOut, 1), responses.layingOut.size());
    std::printf("                   the job shown:    median %.1f ms, worst %.1f ms (%zu presses)\n",
                Percentile(responses.after, 0.5), Percentile(responses.after, 1), responses.after.size());
    program.reset();
    fs::remove_all(root);
    return 0;
}
