/*
 * Carries text between the core's byte strings and QString, with UTF-8 as the step between, and
 * orders names for lists.
 */
#include "common/platform/text.h"

#include "common/core/cp1252.h"
#include "common/core/filenames.h"

namespace orbeny {

QString FromCp1252(const std::string& bytes)
{
    const std::string utf8 = Cp1252ToUtf8(bytes);
    // The explicit length keeps text after a zero byte.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string ToCp1252(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), size_t(utf8.size())));
}

QString ShownPath(const std::filesystem::path& path)
{
    const std::string shown = ShownFileName(path.native());
    return QString::fromUtf8(shown.data(), qsizetype(shown.size()));
}

std::filesystem::path PathOfShown(const QString& shown)
{
    const QByteArray utf8 = shown.toUtf8();
    return PathOfShownName(std::string_view(utf8.constData(), size_t(utf8.size())));
}

bool NameOrder(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    // "Ab" and "ab" fold equal, so code order decides: "Ab" first, as A is 65 and a is 97.
    return folded != 0 ? folded < 0 : a < b;
}

}  // namespace orbeny
