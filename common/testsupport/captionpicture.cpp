/*
 * Tells from pixels what text a caption shows and how well it shows it. InkPixels parts text from
 * back colour, and two paths build on it. ShownOf crops the ink to a mask and compares it with
 * masks of candidate texts drawn afresh by DrawnText. InkOf instead cuts the ink into lines and
 * words, from which NotWholeNearSize and ListJobNameFault judge cut edges, lost words and height.
 * The fault functions return an empty string when they find nothing wrong, and otherwise the first
 * fault met.
 */
#include "common/testsupport/captionpicture.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTest>

#include "common/platform/fonts.h"
#include "common/testsupport/uitest.h"

#include <algorithm>
#include <cmath>

namespace uitest {

namespace {

// The straight-line distance in RGB, from 0 for equal colours to about 441.7 between black and
// white. Alpha plays no part.
double Distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return std::sqrt(double(r * r + g * g + bl * bl));
}

// A picture's ink, pixel by pixel: far from its commonest colour (the back
// colour), more than halfway to the farthest one (the text's).
std::vector<std::vector<bool>> InkPixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    QHash<QRgb, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ++counts[image.pixel(x, y)];
    QRgb back = 0;
    int most = -1;
    // The strict comparison keeps the first of equally common colours, and QHash has no fixed
    // order, so the back colour should clearly outnumber the others.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            back = it.key();
        }
    double farthest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) farthest = std::max(farthest, Distance(it.key(), back));
    std::vector<std::vector<bool>> ink(height, std::vector<bool>(width, false));
    // For black on white the farthest distance is about 441.7, so ink lies more than about 220.8
    // from white: a grey of 127 (221.7 away) is ink, one of 128 (220.0) is not. This drops the
    // fainter half of smoothed letter edges. A picture of one colour has no ink.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ink[y][x] = farthest > 0 && Distance(image.pixel(x, y), back) > farthest / 2;
    return ink;
}

// A picture's ink within the smallest rectangle that holds it all: white
// ink, black none.
QImage InkMask(const QImage& picture)
{
    const std::vector<std::vector<bool>> ink = InkPixels(picture);
    // A null QRect united with a pixel gives that pixel's rectangle, so the first ink needs no
    // case of its own.
    QRect inked;
    for (int y = 0; y < int(ink.size()); ++y)
        for (int x = 0; x < int(ink[y].size()); ++x)
            if (ink[y][x]) inked |= QRect(x, y, 1, 1);
    // Without ink the mask is a null image. Two of these count as the same ink in SameInk, so an
    // empty text matches a blank caption.
    QImage mask(inked.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < inked.height(); ++y) {
        uchar* row = mask.scanLine(y);
        for (int x = 0; x < inked.width(); ++x) row[x] = ink[inked.y() + y][inked.x() + x] ? 255 : 0;
    }
    return mask;
}

// Whether every ink pixel of one mask has ink of the other beside it (within
// a pixel), and the reverse: the same text, drawn from another fraction of a
// pixel.
bool SameInk(const QImage& a, const QImage& b)
{
    // The masks are already cropped to their ink, so where the text stood in its picture does not
    // matter, but its extent must agree exactly.
    if (a.size() != b.size()) return false;
    const auto inkNear = [](const QImage& mask, int x, int y) {
        for (int ny = std::max(0, y - 1); ny <= std::min(mask.height() - 1, y + 1); ++ny)
            for (int nx = std::max(0, x - 1); nx <= std::min(mask.width() - 1, x + 1); ++nx)
                if (mask.constScanLine(ny)[nx]) return true;
        return false;
    };
    // Both directions are needed: one alone would miss strokes that just the other mask has, as
    // with an F held against an E.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.constScanLine(y)[x] && !inkNear(b, x, y)) || (b.constScanLine(y)[x] && !inkNear(a, x, y)))
                return false;
    return true;
}

}  // namespace

QString ShownOf(const QWidget* caption, const QStringList& texts)
{
    // A pixel further in: on a screen of a fractional scale the frame's edge
    // is drawn into the first screen pixels inside it.
    const QImage shown = InkMask(ShownCaption(caption, 1));
    // Each candidate is drawn at the caption's own pixel ratio, because masks of different scales
    // would already differ in size.
    for (const QString& text : texts)
        if (SameInk(InkMask(DrawnText(text, caption->font(), caption->devicePixelRatioF())), shown)) return text;
    return QStringLiteral("<none of them>");
}

QStringList FolderLabelAsSeen(QWidget* window, const QString& path)
{
    QStringList texts{path};
    // For "/a/b" the candidates after the whole path are "…a/b", "…/b" and "…b". An empty path
    // adds none.
    for (qsizetype end = path.size() - 1; end > 0; --end) texts << QChar(0x2026) + path.right(end);
    return {ShownOf(Child(window, "DIRPATH"), texts), ToolTipOf(window, "DIRPATH")};
}

int CaptionInk::words() const
{
    int count = 0;
    for (const Line& line : lines) count += line.words;
    return count;
}

int CaptionInk::lowestLine() const
{
    int lowest = 0;
    // 0 can stand for "no line yet" because a line found by InkOf is at least one pixel high.
    for (const Line& line : lines) lowest = lowest == 0 ? line.height : std::min(lowest, line.height);
    return lowest;
}

QString CaptionInk::wordsPerLine() const
{
    QStringList counts;
    for (const Line& line : lines) counts << QString::number(line.words);
    return counts.join(QLatin1Char(' '));
}

CaptionInk InkOf(const QImage& picture)
{
    const int width = picture.width(), height = picture.height();
    const std::vector<std::vector<bool>> ink = InkPixels(picture);
    CaptionInk found;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (ink[y][x] && (x == 0 || y == 0 || x == width - 1 || y == height - 1)) found.touchesEdge = true;

    const auto rowHasInk = [&](int y) { return std::find(ink[y].begin(), ink[y].end(), true) != ink[y].end(); };
    // A single row without ink ends a band, so a lone "i", whose dot stands apart, would count as
    // two lines. Ink in rows 3 to 9 gives top 3, and y stops at 10, so the height is 7.
    for (int y = 0; y < height;) {
        if (!rowHasInk(y)) {
            ++y;
            continue;
        }
        CaptionInk::Line line;
        line.top = y;
        while (y < height && rowHasInk(y)) ++y;
        line.height = y - line.top;
        std::vector<bool> column(width, false);
        for (int row = line.top; row < y; ++row)
            for (int x = 0; x < width; ++x) column[x] = column[x] || ink[row][x];
        line.left = int(std::find(column.begin(), column.end(), true) - column.begin());
        // Counted from the right end: with width 10 and the last ink in column 7, two blank
        // columns are passed and 10 - 1 - 2 is 7.
        line.right = width - 1 - int(std::find(column.rbegin(), column.rend(), true) - column.rbegin());
        // A band 12 pixels high has a limit of 6, so it takes 7 blank columns to begin a new word.
        // The floor of 2 keeps very low bands from splitting between letters.
        const int wordGap = std::max(2, line.height / 2);
        // Starting beyond the limit makes the first ink column open the first word.
        int gap = wordGap + 1;
        for (int x = line.left; x <= line.right; ++x) {
            if (column[x]) {
                if (gap > wordGap) ++line.words;
                gap = 0;
            } else {
                ++gap;
            }
        }
        found.lines.push_back(line);
    }
    return found;
}

QImage ShownCaption(const QWidget* caption, int inset)
{
    // The window is grabbed because a grab of the caption alone would leave out siblings lying
    // over it. The rectangle therefore has to be mapped into window coordinates.
    QWidget* window = caption->window();
    const QRect inside = caption->contentsRect().adjusted(inset, inset, -inset, -inset);
    return window->grab(QRect(caption->mapTo(window, inside.topLeft()), inside.size())).toImage();
}

QImage DrawnText(const QString& text, const QFont& font, qreal pixelRatio)
{
    const QFontMetrics metrics(font);
    // The margin is one line height on every side: with height 16 and ascent 12 the picture is 48
    // high and the baseline lies at 28. It keeps ink off the edges and white the commonest colour.
    QImage image(QSize(metrics.horizontalAdvance(text) + 2 * metrics.height(), 3 * metrics.height()) * pixelRatio,
                 QImage::Format_RGB32);
    // Must come before the painter is made, so that the drawing below is laid out in logical units
    // and scaled to the larger pixel size.
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(metrics.height(), metrics.height() + metrics.ascent(), text);
    return image;
}

int CapitalsHeight(const QFont& font) { return InkOf(DrawnText(QStringLiteral("K1"), font)).lowestLine(); }

QString NotWholeNearSize(const QWidget* caption, int words, const QFont& font)
{
    const CaptionInk ink = InkOf(ShownCaption(caption));
    // Asked first, since a cut text may also show too few words or too little height, and the cut
    // is the more telling reason.
    if (ink.touchesEdge) return QStringLiteral("cut at an edge");
    if (ink.words() != words) return QStringLiteral("%1 words of %2 seen").arg(ink.words()).arg(words);
    // The lowest line decides, so one small line among larger ones is still told. With capitals 10
    // pixels high, a line of 6 is a fault and one of 7 is not.
    if (ink.lowestLine() < 0.7 * CapitalsHeight(font))
        return QStringLiteral("%1 pixels high against %2").arg(ink.lowestLine()).arg(CapitalsHeight(font));
    return {};
}

QString ListJobNameFault(QWidget* window, const QRect& place, int words, bool fitsPlace)
{
    const QWidget* caption = window->findChild<QWidget*>(QStringLiteral("JOBNAME"));
    const QWidget* date = window->findChild<QWidget*>(QStringLiteral("DATE"));
    const QWidget* heading = window->findChild<QWidget*>(QStringLiteral("DIMENSION"));
    if (!caption || !date || !heading) return QStringLiteral("no JOBNAME, DATE or DIMENSION");
    const QFont font = orbeny::ProgramFont(QStringLiteral("Courier New"), 9.75, true);
    if (const QString fault = NotWholeNearSize(caption, words, font); !fault.isEmpty()) return fault;
    // geometry() is relative to the parent but is used as window coordinates here, so the three
    // captions must be direct children of the window.
    const QRect box = caption->geometry();
    if (fitsPlace) {
        const QImage shown = window->grab(box).toImage();
        if (box != place) return QStringLiteral("not in its place");
        if (InkOf(ShownCaption(caption)).lowestLine() != CapitalsHeight(font)) return QStringLiteral("not in its size");
        // The pixel halfway down the left edge belongs to the frame, and (2, 2) lies inside the
        // frame, clear of the text.
        if (shown.pixelColor(0, box.height() / 2) != QColor(0, 64, 64) || shown.pixelColor(2, 2) != QColor(128, 128, 128))
            return QStringLiteral("not in its colours");
    }
    // QRect's centre is rounded to whole pixels, so boxes of even and odd width may differ by one
    // though both are centred.
    if (qAbs(box.center().x() - place.center().x()) > 1) return QStringLiteral("not centred");
    // right() and bottom() name the last pixel inside, so a box starting at 100 is clear of a DATE
    // that ends at 99.
    if (box.left() <= date->geometry().right() || box.bottom() >= heading->geometry().top())
        return QStringLiteral("over DATE or DIMENSION");
    return {};
}

// The names hold just capitals and digits, the signs CapitalsHeight measures, and "words" counts
// the parts between blanks.
void ListJobNameRows()
{
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<int>("words");
    QTest::newRow("short") << QStringLiteral("SMITH KITCHEN") << 2;
    QTest::newRow("61 characters") << QStringLiteral("SMITH RESIDENCE KITCHEN AND PANTRY REMODEL 2027 PHASE 2 ORDER")
                                   << 10;
}

}  // namespace uitest
