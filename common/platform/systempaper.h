#pragma once
// The paper of the printouts that become PDF files when the computer has no
// printer: the system's paper size, as the system's paper library (libpaper)
// names it.
#include <QSizeF>

#include <filesystem>

namespace orbeny {

// Letter, portrait, in points: the paper where nobody says which.
inline constexpr QSizeF kLetterPoints(8.5 * 72, 11 * 72);

// The system's paper as its paper library names it: $PAPERSIZE, else the
// first word of the file $PAPERCONF, else that of /etc/papersize, at the size
// the library's paper table gives that name (in any letter case), portrait,
// in points. A source that names no paper the table knows gives way to the
// next: a variable unset or set empty, a file that does not exist, cannot be
// read, is a folder or is empty (comments aside), an unknown name. Letter
// when none names one. Or the paper put in its place.
QSizeF SystemPaper();
// Puts paper in the place of the system's (an empty size puts the system's
// back) and gives back the one it replaces.
QSizeF ReplaceSystemPaper(QSizeF paper);
// Puts file in the place of /etc/papersize (an empty path puts that back)
// and gives back the one it replaces.
std::filesystem::path ReplaceSystemPaperFile(std::filesystem::path file);

}  // namespace orbeny
