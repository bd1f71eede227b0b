// Pictures as the painter draws them on the screen, into PDF files and on
// the printer: texts never wider than their boxes, whatever the size and the
// device; fills as named; a picture a sheet.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "common/core/picture.h"
#include "common/platform/picturepainter.h"
#include "common/platform/printer.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/uitest.h"

namespace {

// The box round every pixel darker than white, in the image's pixels.
QRect Ink(const QImage& image)
{
    // A null rectangle united with a pixel becomes that pixel, so the box grows only from real
    // ink. An all-white image leaves it null, and the caller sees that as empty.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The picture drawn at `scale` pixels a point on white.
QImage Drawn(const orbeny::Picture& picture, double scale)
{
    // Rounding up keeps the last partly covered pixel: 100.2 points at scale 1.5 is 150.3 pixels
    // and gets 151. This format has no transparency, so white reads back exactly as the value Ink
    // compares with.
    QImage image(int(std::ceil(picture.width * scale)), int(std::ceil(picture.height * scale)), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which Ink would take for drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    orbeny::PaintPicture(painter, picture);
    return image;
}

}  // namespace

// Checks pictures in three outputs. The first two tests draw into an image and look at its pixels,
// the third reads back a PDF built in memory, and the last goes through the shared printer and
// compares the text of the sheets. Each test builds its own pictures, so their order does not
// matter.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void aTextStaysInItsBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<double>("scale");
        // Pixels a point: 1.0 is 72 dots an inch, and 1200.0 / 72 is a 1200-dot device. With four
        // sizes and two directions this makes 32 rows.
        for (const double scale : {1.0, 1.5, 2.0, 1200.0 / 72}) {
            for (const double size : {4.0, 5.5, 7.3, 10.0}) {
                for (const bool turned : {false, true}) {
                    const QByteArray name = QStringLiteral("%1 pt%2 at %3").arg(size).arg(turned ? " turned" : "").arg(scale).toUtf8();
                    QTest::newRow(name.constData()) << QStringLiteral("Wy 23 1/2 x 30 MM_|") << size << turned << scale;
                }
            }
        }
    }

    void aTextStaysInItsBox()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(bool, turned);
        QFETCH(double, scale);
        // The box exactly as long as the text and as high as its line, 10
        // points in from the picture's edges.
        const std::string utf8 = text.toStdString();
        const double along = orbeny::TextWidth(utf8, size);
        const double high = orbeny::LineHeight(size);
        orbeny::Picture picture;
        // Turned text runs down the page, so length and line height change places here, in the box
        // and in the check below.
        picture.width = (turned ? high : along) + 20;
        picture.height = (turned ? along : high) + 20;
        picture.text(10, 10, turned ? high : along, turned ? along : high, utf8, size, true, turned);
        const QRect ink = Ink(Drawn(picture, scale));
        QVERIFY(!ink.isEmpty());
        // A pixel the box's edge passes through may take a little ink.
        const QRectF box = QRectF(10, 10, turned ? high : along, turned ? along : high);
        // Ink is measured in pixels, so the box is scaled first. Moving the corner by 1 and adding
        // 2 to the size gives one pixel on every side: at scale 2 the box starts at 20 and ink may
        // start at 19.
        const QRectF allowed(box.x() * scale - 1, box.y() * scale - 1, box.width() * scale + 2, box.height() * scale + 2);
        QVERIFY2(allowed.contains(QRectF(ink)),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside %5,%6 %7x%8")
                                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                .arg(allowed.x()).arg(allowed.y()).arg(allowed.width()).arg(allowed.height())));
        // And it fills it: the text is drawn at its size, not smaller.
        const double drawnAlong = (turned ? ink.height() : ink.width()) / scale;
        // Ink is a little shorter than the measured width because letters carry blank space at
        // their sides. For 100 points of text, more than 85 must be inked.
        QVERIFY2(drawnAlong > along * 0.85, qPrintable(QString::number(drawnAlong)));
    }

    void fillsAreWhiteAndShadeAndLinesAreBlack()
    {
        orbeny::Picture picture;
        picture.width = 60;
        picture.height = 20;
        picture.rect(0, 0, 30, 20, orbeny::PictureOp::Fill::Shade, 0);
        picture.rect(30, 0, 30, 20, orbeny::PictureOp::Fill::White, 0);
        picture.line(0, 10, 60, 10, 1);
        const QImage image = Drawn(picture, 2);
        // At two pixels a point this is point (10, 2.5), in the shaded half and clear of the line.
        // The next two are (50, 2.5), in the white half, and (50, 10), on the line.
        QCOMPARE(QColor(image.pixel(20, 5)), QColor(0xd9, 0xd9, 0xd9));
        QCOMPARE(QColor(image.pixel(100, 5)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(100, 20)), QColor(Qt::black));
    }

    void aPdfHasAPictureAPageOnThePaper()
    {
        const QByteArray pdf = orbeny::PicturesPdf(orbeny::kLetterPoints, orbeny::PageOrientation::Landscape,
                                                   QStringLiteral("test"), [](QSizeF printable) {
                                                       // A quarter inch kept at every edge.
                                                       std::vector<orbeny::Picture> pages(3);
                                                       for (std::size_t i = 0; i < pages.size(); ++i) {
                                                           pages[i].width = printable.width();
                                                           pages[i].height = printable.height();
                                                           pages[i].text(0, 0, 100, 20,
                                                                         "PAGE " + std::to_string(i + 1), 10);
                                                           // The frame runs along the edges of the printable
                                                           // area, so the ink margin measured below is the
                                                           // page's own margin and not that of the short text.
                                                           pages[i].rect(0, 0, printable.width(), printable.height(),
                                                                         orbeny::PictureOp::Fill::None, 1);
                                                       }
                                                       // QVERIFY returns without a value and cannot stand
                                                       // in a lambda that returns pages. A wrong printable
                                                       // size, anything but 756 by 576, therefore gives no
                                                       // pages, and the sheet count below fails.
                                                       if (printable != QSizeF(792 - 36, 612 - 36))
                                                           pages.clear();
                                                       return pages;
                                                   });
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("pictures.pdf"));
        uitest::WriteBytes(file.toStdString(), pdf.toStdString());
        const QList<pdfpages::Sheet> sheets = pdfpages::PdfSheets(file);
        QCOMPARE(sheets.size(), 3);
        for (const pdfpages::Sheet& sheet : sheets) {
            QCOMPARE(sheet.size, QSizeF(792, 612));
            // 18 points are the quarter inch. The tolerance leaves room for the thickness of the
            // frame's line.
            QVERIFY(std::abs(sheet.inkMargin() - 18) < 1);
        }
        QCOMPARE(pdfpages::PdfPages(file), (QList<QStringList>{{"PAGE 1"}, {"PAGE 2"}, {"PAGE 3"}}));
    }

    void thePrinterGivesEachPictureASheet()
    {
        // Holds only while this object lives, so it must be named and stand before the printing.
        const orbeny::testsupport::SystemPaperFixed letter{orbeny::kLetterPoints};
        // This lambda returns nothing, so QVERIFY works inside it, but a failure leaves only the
        // lambda and the comparison below still runs.
        const QList<QStringList> pages = pdfpages::PrintedPages([] {
            orbeny::Printer& printer = orbeny::ThePrinter();
            printer.setDocumentName(QStringLiteral("pictures"), QString());
            for (const char* text : {"FIRST", "SECOND"}) {
                orbeny::Picture picture;
                picture.width = 200;
                picture.height = 20;
                picture.text(0, 0, 200, 20, text, 10);
                QVERIFY(printer.drawPicture(picture));
            }
            // What is printed after a picture begins the next sheet.
            QVERIFY(printer.printText(QStringLiteral("THIRD")));
            QVERIFY(printer.endDoc());
        });
        QCOMPARE(pages, (QList<QStringList>{{"FIRST"}, {"SECOND"}, {"THIRD"}}));
    }
};

QTEST_MAIN(PicturesTest)

#include "ui_platform_pictures.moc"
