#pragma once
// The paper of the printouts that become PDF files when the computer has no
// printer: the system's paper size, named in /etc/papersize.
#include <QSizeF>

#include <filesystem>

namespace orbeny {

// Letter, portrait, in points: the paper where nobody says which.
inline constexpr QSizeF kLetterPoints(8.5 * 72, 11 * 72);

// Where the system names its paper.
inline constexpr const char* kSystemPaperFile = "/etc/papersize";

// The paper a paper-size file names (paperconf's format: the first word of
// the first line that is not blank or a comment, e.g. "a4" or "letter", in
// any letter case) as the system's paper table (libpaper) gives it,
// portrait, in points. Letter when the file is missing or names no paper the
// table knows.
QSizeF PaperNamedIn(const std::filesystem::path& file);

// The system's paper (PaperNamedIn(kSystemPaperFile)), or the one put in its place.
QSizeF SystemPaper();
// Puts paper in the place of the system's (an empty size puts the system's
// back) and gives back the one it replaces.
QSizeF ReplaceSystemPaper(QSizeF paper);

}  // namespace orbeny
