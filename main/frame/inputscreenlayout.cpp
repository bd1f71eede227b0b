/*
 * Cuts the text cells of the screen tables into lists of control names.
 */
#include "main/frame/inputscreenlayout.h"

namespace vlwin {

QStringList TableNames(const QString& cell)
{
    return cell.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList TableNames(const char* cell)
{
    return TableNames(QString::fromLatin1(cell ? cell : ""));
}

QList<QStringList> EnterChains(const char* chains)
{
    QList<QStringList> result;
    // Blanks round the bar vanish in TableNames: "A B | C" gives {A, B} and {C}, and an empty text
    // gives one empty chain.
    for (const QString& chain : QString::fromLatin1(chains).split(QLatin1Char('|')))
        result << TableNames(chain);
    return result;
}

} // namespace vlwin
