#pragma once
// Printouts in tests as the paper shows them: a printout run with the PDF
// fallback of the real printer, found by the message that names its file,
// read back page by page with poppler's pdftotext, and each sheet's size and
// ink with pdfinfo and pdftoppm (poppler-utils).
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

#include "common/platform/printservice.h"

namespace orbeny {
class MessageRecorder;
}

namespace pdfpages {

// The print service of a computer without a printer: it names no default
// printer, so the real printer (QtPrinter) writes every printout as a PDF file
// into the program folder's PRINTS/ and tells the user where.
class NoPrinterService : public orbeny::PrintService {
public:
    Lookup defaultPrinter() override;
    bool submit(const orbeny::PrintDestination& printer, const QByteArray& pdf, const QString& title) override;
};

// The PDF files the user was told the printouts were saved as ("PRINTOUT
// SAVED"), by the full path each message names, in the order told.
QStringList SavedPdfFiles(const orbeny::MessageRecorder& messages);

// Each page of the PDF file: its lines that hold text, with runs of blanks
// made one. A blank sheet is an empty list. Fails the test when the file
// cannot be read.
QList<QStringList> PdfPages(const QString& file);

// A sheet of a printout as it faces the reader, in points: the page turned by
// its /Rotate, and the box around everything printed on it, from the sheet's
// top-left corner (empty on a blank sheet).
struct Sheet {
    QSizeF size;
    QRectF ink;
    // How close the ink comes to the sheet's nearest edge.
    double inkMargin() const;
};

// Each sheet of the PDF file. The ink is found on the page drawn at 288 dots
// an inch: to a quarter of a point.
QList<Sheet> PdfSheets(const QString& file);

// A word printed on a sheet and the box round its characters, in points from
// the sheet's top-left corner.
struct Word {
    QString text;
    QRectF box;
};
// A sheet's words line by line, as the reader meets them: words that stand
// on one line left to right, the lines from the top.
struct WordSheet {
    QSizeF size;
    QList<QList<Word>> lines;
};

// Each sheet of the PDF file with its words (pdftotext -bbox). Fails the test
// when the file cannot be read.
QList<WordSheet> PdfWordSheets(const QString& file);

// Runs `print` with the real printer writing PDF files as the program's
// printer; the pages of the PDF it wrote. The printer of the test before is
// the program's printer again afterwards.
QList<QStringList> PrintedPages(const std::function<void()>& print);
// The same, each sheet with its words where they stand.
QList<WordSheet> PrintedWordSheets(const std::function<void()>& print);

}  // namespace pdfpages
