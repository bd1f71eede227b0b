#pragma once
// A printout that the printer fails, as a user meets it: with no print
// service every step fails; a queue that refuses the job fails only the
// document's end. Either way the user sees the printer error once, and the
// printout was carried to its end. With no printer at all and a prints
// folder that cannot be written, the user is told that instead.
#include <QString>

#include <functional>

namespace orbeny {
class RecordingPrinter;
}

namespace printerfailures {

// Runs `print` (one printout on `printer`) as it is, then failing every step,
// then failing only its last step, and checks the messages each time.
void ReportsThePrinterErrorOnce(orbeny::RecordingPrinter& printer, const std::function<void()>& print);

// Runs `print` (one printout) with the real printer of a computer without a
// printer, in a program folder whose PRINTS is a file, which stops even the
// root user from writing there. The user is told once, with no printer
// error, that the PDF file could not be written (the file named after the
// program, `kindAndSubject` ("cutlist K1") and the time, by its full path)
// and why: a file stands where the folder should be.
void ReportsTheUnwrittenPdfOnce(const QString& kindAndSubject, const std::function<void()>& print);

}  // namespace printerfailures
