#pragma once
// A job laid out off the window's thread (cuttingjob.h), one run at a time:
// a new run asks the one before it to stop, and only the newest run's
// results are handed on, by queued signals on the thread that owns the
// runner. The runner's end stops every run and waits for each to end.
#include <QObject>

#include <list>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "common/core/refusal.h"
#include "reporter/core/cuttingjob.h"

namespace tallycut {

// What a run ends with: the job, or why there is none; nothing when it was
// stopped. (A struct, which the meta-type system does not try to compare.)
struct RunEnd {
    std::optional<std::variant<CuttingJob, orbeny::Refusal>> laidOut;
};

class LayoutRunner : public QObject {
    Q_OBJECT
public:
    explicit LayoutRunner(QObject* parent = nullptr);
    ~LayoutRunner() override;

    // Lays the listed files out with the settings; the run in progress, if
    // any, is asked to stop and nothing more of it is handed on.
    void start(std::vector<std::string> listed, const CuttingSettings& settings);
    // The run in progress asked to stop; nothing more of it is handed on.
    void stop();

signals:
    // Each group of the newest run as soon as it is laid out.
    void groupLaidOut(const tallycut::MaterialGroup& group);
    // The newest run's job, or why it has none.
    void laidOut(const tallycut::CuttingJob& job);
    void refused(const orbeny::Refusal& refusal);

    // From the runs' threads, each with its run's number.
    void ranGroup(quint64 run, const tallycut::MaterialGroup& group, QPrivateSignal);
    void ran(quint64 run, const tallycut::RunEnd& end, QPrivateSignal);

private:
    void runGroup(quint64 run, const MaterialGroup& group);
    void runEnded(quint64 run, const RunEnd& end);

    struct Run {
        quint64 number = 0;
        std::jthread thread;
    };
    std::list<Run> runs_;
    quint64 last_ = 0;
    quint64 current_ = 0;  // 0: none
};

}  // namespace tallycut
