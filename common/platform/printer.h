#pragma once
// The printer as the programs see it: text items laid out in character columns
// of a fixed-pitch font, lines, page ends and one document that the program
// ends explicitly. Every call returns false when it failed; failed() tells
// whether any call has failed since the current document began, so a caller can
// report one printer error per printout or one per step as it needs.
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>

#include "common/core/safefile.h"

class QWidget;

namespace orbeny {

class PrintService;
struct Picture;

enum class PageOrientation { Portrait, Landscape };
// Why a printout failed, as the user is told.
struct PrintFailure {
    // With no printer, the PDF file the printout could not be written to;
    // empty when the printer failed.
    std::filesystem::path pdfFile;
    FileResult written;  // why the PDF file (or its folder) could not be written
};

// Units of coordinates and scaleWidth/Height: twips (the default)
// or the printer's device pixels (drawings).
enum class PrinterScale { Twips, Pixels };
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kPointsPerInch = 72.0;
// The resolution printouts are rendered at, as PDF.
inline constexpr double kPrintDpi = 1200.0;

// The page of a printout: the paper (portrait, in points), turned, with
// margins that keep everything where the printer can print it (the printer's
// own, none for a PDF file) and never closer to the edge than a quarter inch.
// Each axis gets the larger margin of its two sides on both, so the page
// stays centred on the paper.
QPageLayout PrintedPageLayout(const QSizeF& paperPoints, const QMarginsF& printerMargins, PageOrientation orientation);

class Printer {
public:
    virtual ~Printer();

    // Font by name ("COURIER NEW" is drawn with Liberation Mono; names compare
    // case-insensitively) and size in points. Columns are character widths of this font.
    virtual bool setFont(const QString& name, double pointSize) = 0;
    // What the current (or next) document is: its kind ("cutlist", "elevation",
    // "help") and the cabinet ID or job name it is about (may be empty). The
    // printout is named "<program> <kind> <subject> <date> <time>" after it, as
    // a PDF file or a print job. Holds until the document ends.
    virtual void setDocumentName(const QString& kind, const QString& subject) = 0;
    virtual bool setOrientation(PageOrientation orientation) = 0;
    virtual bool setScale(PrinterScale scale) = 0;
    // The most lines the printout puts on one page of the current (or next)
    // document; its own page ends keep every page within it. The printer
    // fits that many lines of the font on the printable height: at the font's
    // own line spacing when they fit so, else closer together, and when they
    // do not fit even with the letters of two lines all but touching, in a
    // smaller size of the font. 0 (the default) prints at the font's own
    // spacing, breaking pages where they are full. Holds until the document ends.
    virtual bool setPageLines(int lines) = 0;
    bool setPixelScale() { return setScale(PrinterScale::Pixels); }
    bool setTwipScale() { return setScale(PrinterScale::Twips); }

    // Prints an item where the previous one ended. Line ends inside the item
    // (CR LF, LF or CR) start new lines.
    virtual bool printText(const QString& item) = 0;
    // Tab(n): continue at column n (column 1 is the left margin), or at column n
    // of the next line when the line has passed it; a column below 1 counts as 1.
    virtual bool tab(int column) = 0;
    // A number in its standard text form: a leading blank for 0 and above (a minus
    // sign otherwise), at most 7 significant digits, no zero before the decimal
    // point, one trailing blank (" 34.5 ", " .75 ", "-2 ").
    bool printNumber(double value) { return printText(NumberItem(value)); }
    // Ends the current line; the next item starts in column 1 of the next line.
    // A line that does not fit on the page begins the next page, once
    // something is printed on it: no sheet is left blank.
    virtual bool endLine() = 0;
    // Ends the page; a page already full ends once, not twice.
    virtual bool newPage() = 0;
    // Ends the document: the pages go to the printer (or to a PDF file).
    virtual bool endDoc() = 0;

    // A straight line in current units, in the current foreground colour
    // (black). The print position moves to its end.
    virtual bool drawLine(double x1, double y1, double x2, double y2) = 0;
    // A picture (common/core/picture.h) on a sheet of its own, its top-left
    // corner at the printable area's, a point of it a point of paper
    // whatever the units: whatever is printed after it begins the next
    // sheet. It is made for the printable area (scaleWidth, scaleHeight).
    virtual bool drawPicture(const Picture& picture) = 0;

    // The printable area of the page in current units.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;

    // Whether any call has failed since the current document began (or since the
    // last endDoc). Cleared when a new document begins.
    virtual bool failed() const = 0;
    // Why: meaningful while failed() is true.
    virtual PrintFailure failure() const = 0;

    // The printed form of a number (see printNumber).
    static QString NumberItem(double value);
    // The lines an item prints as (see printText).
    static QStringList ItemLines(const QString& item);
};

// Renders each document as a PDF on the default paper of the system's default
// printer and sends it to that printer when the document ends; a printer that
// refuses it, or a print service that does not answer within seconds, makes
// the document fail. With no default printer every document becomes a PDF
// file on the system's paper (systempaper.h) in the prints folder, named after
// the document (setDocumentName), and a message tells the user its full path;
// a file that cannot be written fails the document. Nothing is printed closer
// to the paper's edge than the printer can print, nor than a quarter inch. A
// list's columns (kListColumns) always fit across the page: where the font's
// do not (12 points on A4), it is drawn in the size in which they do.
class QtPrinter : public Printer {
public:
    // The system's print service (SystemPrintService), or the one given.
    QtPrinter();
    explicit QtPrinter(PrintService& service);
    ~QtPrinter() override;

    bool setFont(const QString& name, double pointSize) override;
    void setDocumentName(const QString& kind, const QString& subject) override;
    bool setOrientation(PageOrientation orientation) override;
    bool setScale(PrinterScale scale) override;
    bool setPageLines(int lines) override;
    bool printText(const QString& item) override;
    bool tab(int column) override;
    bool endLine() override;
    bool newPage() override;
    bool endDoc() override;
    bool drawLine(double x1, double y1, double x2, double y2) override;
    bool drawPicture(const Picture& picture) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    bool failed() const override;
    PrintFailure failure() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Tells the user, over parent, why the printout on printer failed: the
// printer error, or that its PDF file could not be written and why.
void ShowPrintFailure(QWidget* parent, const Printer& printer);

// The program's printer: a QtPrinter, or the printer put in its place.
Printer& ThePrinter();
// Puts printer in the place of the program's own (nullptr puts its own
// back) and gives back the one it replaces. The caller keeps ownership.
Printer* ReplacePrinter(Printer* printer);

}  // namespace orbeny
