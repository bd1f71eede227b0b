#pragma once
// A sheet's or board's picture as the user meets it, on the screen (what
// the window's picture draws, drawnwidget.h) or on paper (a printed page's
// picture): the stock, each part with the texts drawn in it, the cuts'
// numbers, and the lines listed below the stock. Rectangles are told apart
// by their fill: the stock and its offcuts are shaded, the parts white; the
// white box centred on a cut's number ("3→", "4↓") is that number's.
#include <QLineF>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <vector>

#include "common/core/picture.h"
#include "common/testsupport/drawnwidget.h"

namespace sheetpictures {

struct Part {
    QRectF rect;
    QStringList texts;  // drawn in it, its middle inside
};

struct StockShown {
    QRectF stock;
    std::vector<Part> parts;
    QStringList tags;   // the cuts' numbers, as drawn
    QStringList below;  // the lines under the stock, as drawn
    std::vector<double> sizes;  // of every text
};

inline const QRegularExpression& TagPattern()
{
    static const QRegularExpression tag(QStringLiteral("^\\d+[\\x{2192}\\x{2193}]$"));
    return tag;
}

struct Text {
    QString text;
    QRectF box;
    double size;
};
struct Box {
    QRectF rect;
    bool shaded;
};

// The first shaded rectangle is the stock (drawn first, under the rest).
inline StockShown Classify(const std::vector<Box>& boxes, const std::vector<Text>& texts)
{
    StockShown shown;
    bool stock = false;
    std::vector<QRectF> white;
    for (const Box& box : boxes) {
        if (box.shaded && !stock) {
            shown.stock = box.rect;
            stock = true;
        } else if (!box.shaded) {
            white.push_back(box.rect);
        }
    }
    std::vector<bool> tagBox(white.size(), false);
    for (const Text& text : texts) {
        shown.sizes.push_back(text.size);
        if (TagPattern().match(text.text).hasMatch()) {
            // Its box: of the white ones round it not yet a number's, the one
            // whose middle is nearest its own.
            shown.tags << text.text;
            const QPointF middle = text.box.center();
            const auto away = [&](std::size_t i) { return QLineF(white[i].center(), middle).length(); };
            std::optional<std::size_t> box;
            for (std::size_t i = 0; i < white.size(); ++i)
                if (!tagBox[i] && white[i].contains(middle) && (!box || away(i) < away(*box)))
                    box = i;
            if (box)
                tagBox[*box] = true;
        } else if (text.box.top() >= shown.stock.bottom() - 0.5) {
            shown.below << text.text;
        }
    }
    for (std::size_t i = 0; i < white.size(); ++i)
        if (!tagBox[i])
            shown.parts.push_back({white[i], {}});
    for (const Text& text : texts) {
        if (TagPattern().match(text.text).hasMatch())
            continue;
        for (Part& part : shown.parts)
            if (part.rect.contains(text.box.center()))
                part.texts << text.text;
    }
    return shown;
}

// A picture as the window's picture widget draws it.
inline StockShown OnScreen(QWidget* picture)
{
    const uitest::WidgetDrawing drawing = uitest::DrawingOf(picture);
    std::vector<Box> boxes;
    // (The white it is filled with first has no outline.)
    for (const uitest::DrawnRect& r : drawing.rects)
        if (r.fill.isValid() && r.pen > 0)
            boxes.push_back({r.rect, r.fill != Qt::white});
    std::vector<Text> texts;
    for (const uitest::DrawnText& t : drawing.texts)
        texts.push_back({t.text, t.box, t.pixels});
    return Classify(boxes, texts);
}

// Each sheet or board on a printed page, from its heading to the next.
inline std::vector<StockShown> OnPaper(const orbeny::Picture& page)
{
    std::vector<StockShown> all;
    std::vector<Box> boxes;
    std::vector<Text> texts;
    const auto flush = [&] {
        if (!boxes.empty())
            all.push_back(Classify(boxes, texts));
        boxes.clear();
        texts.clear();
    };
    for (const orbeny::PictureOp& op : page.ops) {
        const QRectF rect(op.x, op.y, op.width, op.height);
        if (op.kind == orbeny::PictureOp::Kind::Text) {
            if (op.bold && (QString::fromStdString(op.text).startsWith("SHEET ") ||
                            QString::fromStdString(op.text).startsWith("BOARD ")))
                flush();
            texts.push_back({QString::fromStdString(op.text), rect, op.size});
        } else if (op.kind == orbeny::PictureOp::Kind::Rect && op.fill != orbeny::PictureOp::Fill::None) {
            boxes.push_back({rect, op.fill == orbeny::PictureOp::Fill::Shade});
        }
    }
    flush();
    return all;
}

// What is wrong with the naming of the picture's parts, empty when nothing
// is: a part whose texts hold one of the cabinets and no number is named
// there; a part numbered "#n" in its texts, or with no text at all, is
// named by a line "#n  name size (cabinet)" below; there are as many such
// lines as parts so numbered or bare.
inline QString NamingFault(const StockShown& shown, const QStringList& cabinets)
{
    static const QRegularExpression listed(QStringLiteral("^#(\\d+)  .+ \\((\\S+)\\)$"));
    QStringList entries;
    for (const QString& line : shown.below)
        if (const auto m = listed.match(line); m.hasMatch() && cabinets.contains(m.captured(2)))
            entries << QStringLiteral("#") + m.captured(1);
    int numbered = 0;
    for (const Part& part : shown.parts) {
        const QString label = part.texts.join(QStringLiteral("  "));
        if (part.texts.isEmpty()) {
            ++numbered;
            continue;
        }
        if (label.startsWith(QLatin1Char('#'))) {
            ++numbered;
            const QString number = label.section(QLatin1Char(' '), 0, 0);
            if (!entries.contains(number))
                return QStringLiteral("%1 is listed nowhere").arg(label);
            continue;
        }
        bool cabinet = false;
        for (const QString& id : cabinets)
            cabinet = cabinet || part.texts.contains(id) || label.endsWith(QStringLiteral("  ") + id);
        if (!cabinet)
            return QStringLiteral("\"%1\" names no cabinet").arg(label);
    }
    if (entries.size() != numbered)
        return QStringLiteral("%1 parts numbered or bare, %2 listed").arg(numbered).arg(entries.size());
    return {};
}

}  // namespace sheetpictures
