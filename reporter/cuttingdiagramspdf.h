#pragma once
// The cutting diagrams as the bytes of a PDF file: the pages of
// CuttingDiagramPages on the system's paper turned landscape, as SHEETLAYOUT's
// SAVE AS PDF and cutsheets --pdf write them.
#include <QByteArray>
#include <QSizeF>
#include <QString>

#include "common/platform/picturepainter.h"
#include "common/platform/systempaper.h"
#include "reporter/core/cuttingdiagrams.h"

namespace tallycut {

inline QByteArray CuttingDiagramsPdf(const CuttingJob& job, const CuttingSettings& settings,
                                     const DiagramCaption& caption)
{
    return orbeny::PicturesPdf(orbeny::SystemPaper(), orbeny::PageOrientation::Landscape,
                               QStringLiteral("Cutting diagrams"), [&](QSizeF printable) {
                                   return CuttingDiagramPages(job, settings, printable.width(), printable.height(),
                                                              caption);
                               });
}

}  // namespace tallycut
