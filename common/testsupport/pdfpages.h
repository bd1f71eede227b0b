#pragma once
// Printouts in tests as the paper shows them: a printout run with the PDF
// fallback of the real printer, read back page by page with poppler's
// pdftotext, and each sheet's size and ink with pdfinfo and pdftoppm
// (poppler-utils).
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

namespace pdfpages {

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

// Runs `print` with the real printer writing PDF files as the program's
// printer; the pages of the PDF it wrote. The printer of the test before is
// the program's printer again afterwards.
QList<QStringList> PrintedPages(const std::function<void()>& print);

}  // namespace pdfpages
