#pragma once
// The paper of the printouts that become PDF files when the computer has no
// printer: the system's paper size, as the system's paper library (libpaper)
// names it.
#include <QSizeF>

namespace orbeny {

// Letter, portrait, in points: the paper where nobody says which.
inline constexpr QSizeF kLetterPoints(8.5 * 72, 11 * 72);

// The paper the system's paper library chooses, as paperconf shows it
// ($PAPERSIZE, else the first word of the file $PAPERCONF or /etc/papersize,
// else the library's default), at the size the library's paper table gives
// that name (in any letter case), portrait, in points. A variable set empty
// counts as unset, and a name the table does not know gives way to the next
// source ($PAPERSIZE to the file, $PAPERCONF's file to /etc/papersize);
// Letter when the last names none the table knows. Or the paper put in its
// place.
QSizeF SystemPaper();
// Puts paper in the place of the system's (an empty size puts the system's
// back) and gives back the one it replaces.
QSizeF ReplaceSystemPaper(QSizeF paper);

}  // namespace orbeny
