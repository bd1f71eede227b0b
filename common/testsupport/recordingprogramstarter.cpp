/*
 * Notes each program name asked for and returns the preset result.
 */
#include "common/testsupport/recordingprogramstarter.h"

namespace orbeny {

bool RecordingProgramStarter::start(const QString& exeName)
{
    started_.push_back(exeName);
    return result_;
}

}  // namespace orbeny
