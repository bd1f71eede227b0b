/*
 * Checks printouts that went through a real CUPS queue and arrived as PDF files. UseQueue makes a
 * queue the default through the PRINTER variable, ArrivedPdf looks for the finished file in the
 * user's folder, and CheckSheets compares its paper and ink with what the queue should give.
 * CheckArrivedOnPaper joins the last two, waiting for each printout in turn. Lookups answer with
 * an empty string or nullopt when they find nothing, so callers can ask again or explain.
 */
#include "common/testsupport/printqueues.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <initializer_list>

#include <pwd.h>

#include "common/testsupport/pdfpages.h"

namespace printqueues {

namespace {

// Each user's printouts go into a folder of the user's own in it, named
// after the user.
const char* const kPdfFolders = "/var/spool/orbeny-pdf";

// Numbers in points as a failure message shows them.
QString Points(std::initializer_list<double> values)
{
    QStringList texts;
    for (const double value : values) texts << QString::number(value);
    return texts.join(QLatin1Char(' '));
}

// The same to the point.
bool SameSize(const QSizeF& a, const QSizeF& b)
{
    return qAbs(a.width() - b.width()) < 1 && qAbs(a.height() - b.height()) < 1;
}

// Every sheet of the PDF is of `paper`, portrait or turned, with all its
// print at least a quarter inch inside the sheet, and inside the printer's
// margins. The page keeps the larger margin of the two sides of each axis on
// both.
void CheckSheets(const QString& pdf, const QSizeF& paper, const QMarginsF& margins)
{
    // 18 points are a quarter inch, the least margin accepted. Printer margins of 12 left and 20
    // right make this 20.
    const double across = qMax(18.0, qMax(margins.left(), margins.right()));
    const double down = qMax(18.0, qMax(margins.top(), margins.bottom()));
    const QList<pdfpages::Sheet> sheets = pdfpages::PdfSheets(pdf);
    QVERIFY2(!sheets.isEmpty(), qPrintable(pdf));
    for (const pdfpages::Sheet& sheet : sheets) {
        // Paper sizes are compared upright, so a landscape sheet is transposed first.
        const bool turned = sheet.size.width() > sheet.size.height();
        const QSizeF upright = turned ? sheet.size.transposed() : sheet.size;
        const QRectF& ink = sheet.ink;
        const QString seen = QStringLiteral("%1: sheet %2, ink left top right bottom %3")
                                 .arg(pdf, Points({sheet.size.width(), sheet.size.height()}),
                                      Points({ink.left(), ink.top(), ink.right(), ink.bottom()}));
        QVERIFY2(SameSize(upright, paper), qPrintable(seen));
        QVERIFY2(!ink.isEmpty(), qPrintable(seen));
        // To the quarter point the ink is found to.
        const double sides = (turned ? down : across) - 0.25;
        const double ends = (turned ? across : down) - 0.25;
        QVERIFY2(ink.left() >= sides && sheet.size.width() - ink.right() >= sides, qPrintable(seen));
        QVERIFY2(ink.top() >= ends && sheet.size.height() - ink.bottom() >= ends, qPrintable(seen));
    }
}

}  // namespace

QString PdfQueueMissing()
{
    qunsetenv("LPDEST");  // it would outrank PRINTER as the default printer
    // On success PRINTER stays set to this queue, so the printouts that follow use it too.
    if (!UseQueue(kPdfQueue))
        return QStringLiteral("No print service with the queue ORBENY_PDF runs here: ./test (scripts/setup.sh "
                              "--test-queues) installs CUPS and cups-pdf, starts the service and creates the queues "
                              "(as root or through sudo).");
    if (!QDir(QString::fromLatin1(kPdfFolders)).exists())
        return QStringLiteral("The PDF queues' folder /var/spool/orbeny-pdf is missing: run ./test.");
    return {};
}

QString PdfFolder(uid_t user)
{
    // The entry lies in storage that the next lookup may overwrite, so the name is copied into the
    // result at once. An unknown user gives an empty path.
    const struct passwd* account = ::getpwuid(user);
    if (!account) return {};
    return QString::fromLatin1(kPdfFolders) + QLatin1Char('/') + QString::fromLocal8Bit(account->pw_name);
}

std::optional<orbeny::PrintDestination> UseQueue(const char* queue)
{
    qputenv("PRINTER", queue);
    const orbeny::PrintService::Lookup lookup = orbeny::CupsPrintService().defaultPrinter();
    // The lookup may succeed with another printer than the one asked for, so the name is compared
    // as well.
    if (lookup.status != orbeny::PrintService::Status::Ok || lookup.destination.name != QLatin1String(queue))
        return std::nullopt;
    return lookup.destination;
}

QString PaperMismatch(const orbeny::PrintDestination& queue, const QSizeF& paper, const QMarginsF& margins)
{
    const QSizeF asked = queue.paperPoints;
    const QMarginsF unprintable = queue.marginsPoints;
    // Every size and margin must agree to less than a point; an empty result means that they do,
    // otherwise the text gives the queue's own values.
    bool same = SameSize(asked, paper);
    for (const double difference :
         {unprintable.left() - margins.left(), unprintable.top() - margins.top(),
          unprintable.right() - margins.right(), unprintable.bottom() - margins.bottom()})
        same = same && qAbs(difference) < 1;
    if (same) return {};
    return QStringLiteral("paper %1, margins left top right bottom %2")
        .arg(Points({asked.width(), asked.height()}),
             Points({unprintable.left(), unprintable.top(), unprintable.right(), unprintable.bottom()}));
}

QString PdfPage::text() const { return QStringLiteral("%1 x %2 turned %3").arg(width).arg(height).arg(rotate); }

std::optional<PdfPage> FirstPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Latin-1 maps each byte to one character, so binary streams in the file do not upset the
    // search.
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    static const QRegularExpression rotate(QStringLiteral("/Rotate\\s+(-?\\d+)"));
    const QRegularExpressionMatch b = box.match(text);
    if (!b.hasMatch()) return std::nullopt;
    PdfPage page;
    // The box is given by two corners and need not start at zero: 10 20 622 812 is a page of 612
    // by 792.
    page.width = b.captured(3).toDouble() - b.captured(1).toDouble();
    page.height = b.captured(4).toDouble() - b.captured(2).toDouble();
    const QRegularExpressionMatch r = rotate.match(text);
    // Brings the angle into 0 to 359, as the remainder of a negative number is negative: -90
    // becomes 270, and 450 becomes 90.
    if (r.hasMatch()) page.rotate = ((r.captured(1).toInt() % 360) + 360) % 360;
    return page;
}

QString ArrivedPdf(const QString& program, const QString& kind, const QString& subject, uid_t user)
{
    const QString userFolder = PdfFolder(user);
    if (userFolder.isEmpty()) return {};
    const QDir folder(userFolder);
    QString title = QStringLiteral("%1 %2 %3 *.pdf").arg(program, kind, subject);
    // The files have underscores for blanks: kind "cutlist" and subject "K1" are looked for as the
    // program's name followed by "_cutlist_K1_*.pdf".
    title.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Sorted by time, newest first, so that an earlier printout of the same subject is passed
    // over.
    const QStringList found = folder.entryList({title}, QDir::Files, QDir::Time);
    if (found.isEmpty()) return {};
    const QString path = folder.filePath(found.first());
    QFile file(path);
    // A file still being written lacks the end mark in its last 8 bytes. It counts as not arrived,
    // and a caller that keeps asking gets the path once it is complete.
    const bool whole = file.open(QIODevice::ReadOnly) && file.size() > 8 && file.seek(file.size() - 8) &&
                       file.read(8).contains("%%EOF");
    return whole && FirstPage(path) ? path : QString();
}

QString RunName(const char* letter)
{
    // The remainder keeps the name to nine digits at most; the numbers start over after some
    // eleven and a half days.
    return QStringLiteral("%1%2").arg(QLatin1String(letter)).arg(QDateTime::currentMSecsSinceEpoch() % 1000000000);
}

void CheckArrivedOnPaper(const QList<Printout>& printouts, const QString& subject, const QSizeF& paper,
                         const QMarginsF& margins)
{
    for (const auto& [program, kind] : printouts) {
        // Asks again for up to a minute, as the queue works in the background. A printout that
        // never arrives ends the whole check, while a failure inside CheckSheets returns from
        // there and the next printout is still looked at.
        QTRY_VERIFY_WITH_TIMEOUT(!ArrivedPdf(program, kind, subject).isEmpty(), 60000);
        CheckSheets(ArrivedPdf(program, kind, subject), paper, margins);
    }
}

}  // namespace printqueues
