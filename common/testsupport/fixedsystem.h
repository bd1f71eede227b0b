#pragma once
// The system's date, steady clock, mounted volumes and paper as a test
// fixes them.
#include <QDate>
#include <QStringList>
#include <optional>

#include "common/testsupport/installed.h"
#include "common/platform/clock.h"
#include "common/platform/systempaper.h"
#include "common/platform/volumes.h"

namespace orbeny::testsupport {

// Today() answers with this date (an invalid date: the system's).
using TodayFixed = Installed<&ReplaceToday>;
// The steady clock that waits are measured by (an empty clock: the system's).
using SteadyClockReplaced = Installed<&ReplaceSteadyClock>;
// The drive list shows these volumes (nullopt: the mounted ones).
using VolumesReplaced = Installed<&ReplaceMountedVolumes>;
// PDF files have this paper (an empty size: the system's).
using SystemPaperFixed = Installed<&ReplaceSystemPaper>;
// The system's paper is read from this file, not /etc/papersize (an empty
// path: that file).
using SystemPaperFileReplaced = Installed<&ReplaceSystemPaperFile>;

}  // namespace orbeny::testsupport
