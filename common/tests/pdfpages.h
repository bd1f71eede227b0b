#pragma once
// Printouts in tests as the paper shows them: a printout run with the PDF
// fallback of the real printer, read back page by page with poppler's
// pdftotext (poppler-utils).
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <functional>

#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"

namespace pdfpages {

// Each page of the PDF file: its lines that hold text, with runs of blanks
// made one. A blank sheet is an empty list. Fails the test when the file
// cannot be read.
inline QList<QStringList> PdfPages(const QString& file)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        QTest::qFail("pdftotext could not read the PDF (poppler-utils is installed by scripts/setup.sh)", __FILE__,
                     __LINE__);
        return {};
    }
    // pdftotext ends every page with a form feed.
    QStringList sheets = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    sheets.removeLast();
    QList<QStringList> pages;
    for (const QString& sheet : sheets) {
        QStringList lines;
        for (const QString& line : sheet.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        pages << lines;
    }
    return pages;
}

// Runs `print` with the real printer writing PDF files as the program's
// printer; the pages of the PDF it wrote. The printer of the test before is
// the program's printer again afterwards.
inline QList<QStringList> PrintedPages(const std::function<void()>& print)
{
    orbeny::MessageRecorder messages;  // where the PDF went
    orbeny::QtPrinter pdf(orbeny::QtPrinter::Target::PdfOnly);
    {
        const orbeny::testsupport::PrinterReplaced toPdf(&pdf);
        print();
    }
    if (pdf.lastPdfFile().isEmpty() || !QFile::exists(pdf.lastPdfFile())) {
        QTest::qFail("the printout wrote no PDF", __FILE__, __LINE__);
        return {};
    }
    const QList<QStringList> pages = PdfPages(pdf.lastPdfFile());
    QFile::remove(pdf.lastPdfFile());
    return pages;
}

}  // namespace pdfpages
