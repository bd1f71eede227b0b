#pragma once
// The fonts the windows and printouts name, mapped to fonts this system has:
// "Courier New" -> Liberation Mono, "Times New Roman" -> Liberation Serif,
// "MS Sans Serif"/"Arial" -> Liberation Sans. Names compare case-insensitively;
// other names are used as given.
#include <QFont>
#include <QString>

namespace orbeny {

QString ResolveFontFamily(const QString& name);
QFont ProgramFont(const QString& name, double pointSize, bool bold = false, bool italic = false);

}  // namespace orbeny
