#pragma once
// Starting another program of the suite as an independent process.
#include <QString>
#include <QStringList>

namespace orbeny {

// The executable for "ACCESS.EXE", "VLCALC.EXE", "VEVORA.EXE" or "TALLYCUT.EXE"
// (any case) in `programDir`: programDir/access and so on. Empty for other names.
QString ProgramPathFor(const QString& exeName, const QString& programDir);

class ProgramStarter {
public:
    virtual ~ProgramStarter();
    // Starts the program without arguments and without waiting; false when it
    // could not be started (callers go on quietly).
    virtual bool start(const QString& exeName) = 0;
};

// Starts the suite's programs from the running program's own folder, by full
// path, detached, in the program folder.
class QtProgramStarter : public ProgramStarter {
public:
    bool start(const QString& exeName) override;
};

// For tests: records the names asked for and answers with `result`.
class RecordingProgramStarter : public ProgramStarter {
public:
    bool start(const QString& exeName) override {
        started_.push_back(exeName);
        return result_;
    }
    const QStringList& started() const { return started_; }
    void setResult(bool result) { result_ = result; }
    void clear() { started_.clear(); }

private:
    QStringList started_;
    bool result_ = true;
};

ProgramStarter& TheProgramStarter();
// nullptr returns to the real starter. The caller keeps ownership.
void SetProgramStarterForTesting(ProgramStarter* starter);

}  // namespace orbeny
