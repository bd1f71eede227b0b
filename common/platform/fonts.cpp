/*
 * Builds fonts from requested names: ProgramFont sends its name through ResolveFontFamily first,
 * so an alias and its substitute give the same font.
 */
#include "common/platform/fonts.h"

namespace orbeny {

QString ResolveFontFamily(const QString& name)
{
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("courier new") || key == QLatin1String("courier"))
        return QStringLiteral("Liberation Mono");
    if (key == QLatin1String("times new roman") || key == QLatin1String("times"))
        return QStringLiteral("Liberation Serif");
    if (key == QLatin1String("ms sans serif") || key == QLatin1String("arial") ||
        key == QLatin1String("ms sans") || key == QLatin1String("helvetica"))
        return QStringLiteral("Liberation Sans");
    // An unlisted name loses only its outer spaces and keeps its case: " Georgia " gives
    // "Georgia".
    return name.trimmed();
}

QFont ProgramFont(const QString& name, double pointSize, bool bold, bool italic)
{
    QFont font(ResolveFontFamily(name));
    // Tested after mapping, so "Courier" also gets the TypeWriter hint, which guides Qt's choice
    // when the family is missing.
    const QString family = font.family();
    if (family == QLatin1String("Liberation Mono")) font.setStyleHint(QFont::TypeWriter);
    else if (family == QLatin1String("Liberation Serif")) font.setStyleHint(QFont::Serif);
    else if (family == QLatin1String("Liberation Sans")) font.setStyleHint(QFont::SansSerif);
    // QFont rejects sizes of zero or less, so these keep the default size.
    if (pointSize > 0) font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace orbeny
