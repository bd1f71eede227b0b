/*
 * Gives each layout a thread of its own and brings what it yields back to the runner's thread. The
 * job's callback and its end emit ranGroup and ran from the run's thread; the queued connections
 * turn these into calls of runGroup and runEnded, which compare the run's number with current_ and
 * drop what a stopped or overtaken run still sends.
 */
#include "reporter/layoutrunner.h"

#include <algorithm>
#include <utility>

namespace tallycut {

LayoutRunner::LayoutRunner(QObject* parent) : QObject(parent)
{
    connect(this, &LayoutRunner::ranGroup, this, &LayoutRunner::runGroup, Qt::QueuedConnection);
    connect(this, &LayoutRunner::ran, this, &LayoutRunner::runEnded, Qt::QueuedConnection);
}

LayoutRunner::~LayoutRunner()
{
    // Each run is asked before the first is joined, so they wind down together and not one after
    // another.
    for (Run& run : runs_)
        run.thread.request_stop();
    runs_.clear();  // each thread joined once its layout has seen the stop
}

void LayoutRunner::start(std::vector<std::string> listed, const CuttingSettings& settings)
{
    stop();
    const quint64 number = ++last_;
    current_ = number;
    Run& run = runs_.emplace_back();
    run.number = number;
    run.thread = std::jthread([this, number, listed = std::move(listed), settings](std::stop_token stop) {
        const JobWatch watch{stop, [this, number](const MaterialGroup& group) {
                                 emit ranGroup(number, group, QPrivateSignal());
                             }};
        emit ran(number, RunEnd{LayOutCuttingJob(listed, settings, watch)}, QPrivateSignal());
    });
}

void LayoutRunner::stop()
{
    for (Run& run : runs_)
        if (run.number == current_)
            run.thread.request_stop();
    current_ = 0;
}

void LayoutRunner::runGroup(quint64 run, const MaterialGroup& group)
{
    if (run == current_)
        emit groupLaidOut(group);
}

void LayoutRunner::runEnded(quint64 run, const RunEnd& end)
{
    // Its thread has nothing left to do but return.
    runs_.remove_if([run](const Run& r) { return r.number == run; });
    if (run != current_)
        return;
    // Cleared before the signals below, so a slot that calls start keeps its new run's number.
    current_ = 0;
    if (!end.laidOut)
        return;
    if (const auto* refusal = std::get_if<orbeny::Refusal>(&*end.laidOut))
        emit refused(*refusal);
    else
        emit laidOut(std::get<CuttingJob>(*end.laidOut));
}

}  // namespace tallycut
