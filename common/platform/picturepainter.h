#pragma once
// Pictures (common/core/picture.h) as the screen, the printer and PDF files
// show them: one painter for all three.
#include <QByteArray>
#include <QSizeF>

#include <functional>
#include <vector>

#include "common/core/picture.h"
#include "common/platform/printer.h"

class QPainter;

namespace orbeny {

// Paints the picture with painter, whose coordinates are the picture's
// points (the caller scales them to its device). Lines are never thinner
// than one of the device's pixels; a text is never drawn wider than its box.
void PaintPicture(QPainter& painter, const Picture& picture);

// The pictures of a document for its printable area (width and height in
// points), one a page.
using PicturePages = std::function<std::vector<Picture>(QSizeF printable)>;

// A PDF document of pages on the paper (portrait, in points) turned as
// orientation, within the margins every printout keeps (PrintedPageLayout):
// each page one picture, its top-left corner at the printable area's.
// `title` names the document in its properties.
QByteArray PicturesPdf(QSizeF paperPoints, PageOrientation orientation, const QString& title,
                       const PicturePages& pages);

}  // namespace orbeny
