#include "common/platform/text.h"

#include "common/core/cp1252.h"

namespace orbeny {

QString FromCp1252(const std::string& bytes)
{
    const std::string utf8 = Cp1252ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string ToCp1252(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), size_t(utf8.size())));
}

}  // namespace orbeny
