#pragma once
// Printouts through the machine's real print service, as the printing tests
// of every program meet them: the queues scripts/setup.sh creates for ./test
// (made the default printer with PRINTER, as a user would), and the PDF each
// job becomes in the PDF queues' folder of the user who printed it, found by
// the job's title and read back sheet by sheet (pdfpages.h).
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <utility>

#include <sys/types.h>
#include <unistd.h>

#include "common/platform/printservice.h"

namespace printqueues {

// As scripts/setup.sh creates them.
inline constexpr const char* kPdfQueue = "ORBENY_PDF";
inline constexpr const char* kRefusingQueue = "ORBENY_REFUSE";
inline constexpr const char* kA4Queue = "ORBENY_PDF_A4";
inline constexpr const char* kLetterQueue = "ORBENY_PDF_LETTER";
inline constexpr const char* kMarginsQueue = "ORBENY_PDF_MARGINS";  // A4, printable from 1/2 in, 3/4 in at the bottom
inline const QSizeF kA4(595, 842);  // points
inline const QSizeF kLetter(612, 792);
inline const QMarginsF kMarginsQueueMargins(36, 36, 36, 54);  // points: left, top, right, bottom

// ORBENY_PDF made the default printer. Why the printing tests cannot run
// here (no print service with that queue, or no folder for its PDFs); empty
// when they can.
QString PdfQueueMissing();

// `queue` made the default printer: its paper and margins as the service
// answers, or nothing when the service does not name it the default.
std::optional<orbeny::PrintDestination> UseQueue(const char* queue);

// Empty when the queue's paper is `paper` and its margins `margins`, to the
// point (points, on the paper upright); else what the queue answered.
QString PaperMismatch(const orbeny::PrintDestination& queue, const QSizeF& paper, const QMarginsF& margins);

// The page of a PDF's first page as it faces the reader: its MediaBox,
// turned by its /Rotate.
struct PdfPage {
    double width = 0;
    double height = 0;
    int rotate = 0;
    bool landscape() const { return (rotate % 180 == 0) ? width > height : height > width; }
    // As a failure message shows it.
    QString text() const;
};

std::optional<PdfPage> FirstPage(const QString& path);

// The folder the PDF queues write the printouts of `user` into, that user's
// alone.
QString PdfFolder(uid_t user);

// The PDF the queue wrote for the job titled "<program> <kind> <subject> <date
// time>" (blanks become underscores) that `user` printed, once it is
// complete; empty before. The subject is of this run only (RunName), so no
// PDF of an earlier run, or of another run at the same time, counts.
QString ArrivedPdf(const QString& program, const QString& kind, const QString& subject, uid_t user = ::getuid());

// A name no other run uses, starting with `letter`.
QString RunName(const char* letter);

// A printout by its program and kind, as its job title names them
// ("vlwin325", "cutlist").
using Printout = std::pair<QString, QString>;

// Each of the printouts of `subject` arrives from the queue within a minute,
// every sheet of `paper`, portrait or turned, with all its print at least a
// quarter inch inside the sheet and inside the queue's `margins` (points, on
// the paper upright). Fails the test otherwise.
void CheckArrivedOnPaper(const QList<Printout>& printouts, const QString& subject, const QSizeF& paper,
                         const QMarginsF& margins);

}  // namespace printqueues
