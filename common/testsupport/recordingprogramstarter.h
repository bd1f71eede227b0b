#pragma once
// A program starter that records the programs asked for and starts none.
#include <QString>
#include <QStringList>

#include "common/testsupport/installed.h"
#include "common/ui/programstarter.h"

namespace orbeny {

// Records the names asked for and answers with `result`.
class RecordingProgramStarter : public ProgramStarter {
public:
    bool start(const QString& exeName) override;
    const QStringList& started() const { return started_; }
    void setResult(bool result) { result_ = result; }
    void clear() { started_.clear(); }

private:
    QStringList started_;
    bool result_ = true;
};

namespace testsupport {
// A starter in the place of the program's own (nullptr: its own).
using ProgramStarterReplaced = Installed<&ReplaceProgramStarter>;
}  // namespace testsupport

}  // namespace orbeny
