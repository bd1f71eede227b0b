#pragma once
// Modal message boxes with the exclamation icon and a single OK button.
#include <QString>

#include <filesystem>
#include <string_view>

#include "common/core/refusal.h"
#include "common/core/safefile.h"

class QWidget;

namespace orbeny {

inline constexpr const char* kPrinterErrorText = "A PRINTER ERROR HAS OCCURED!";
inline constexpr const char* kPrinterErrorTitle = "PRINTER ERROR";

// Shows `text` modally; the title is `title`, or the application's name when empty.
void ShowMessage(QWidget* parent, const QString& text, const QString& title = {});
// Shows a refusal's text under its title. What the refusal is about is the
// window's to put before the user.
void ShowRefusal(QWidget* parent, const Refusal& refusal);

// "A PRINTER ERROR HAS OCCURED!" titled "PRINTER ERROR".
void ShowPrinterError(QWidget* parent);

// what, and on a line of its own the reason when there is one (ReasonLine,
// common/core/diskerrors.h).
QString WithReason(const QString& what, std::string_view reason);
// what, and on a line of its own why a file step failed in folder
// (WriteErrorMessage, common/core/diskerrors.h, on the mounted volumes): a
// folder that is gone, a drive that is unavailable, a full disk, a link on
// the way that the write refused ...; for a folder of the program folder that
// is missing, that it cannot be made and why (ProgramFolder::NotMadeTrouble).
QString WithDiskTrouble(const QString& what, const FileResult& failed, const std::filesystem::path& folder);
// "THE FILE <file's name as shown> COULD NOT BE SAVED." with the disk's
// trouble in the file's folder.
QString NotSavedText(const std::filesystem::path& file, const FileResult& failed);
// "THE PDF FILE <file as shown> COULD NOT BE WRITTEN." with the disk's
// trouble: a printout that had no printer to go to and could not be saved either.
QString PdfNotWrittenText(const std::filesystem::path& file, const FileResult& failed);

// Where ShowMessage's messages go: modal message boxes, unless another
// display has been put in their place.
class MessageDisplay {
public:
    virtual ~MessageDisplay();
    // title: the one the box would carry (the application's name when none was given).
    virtual void show(QWidget* parent, const QString& title, const QString& text) = 0;
};
// Puts display in the place of the message boxes (nullptr puts them back)
// and gives back the one it replaces. The caller keeps ownership.
MessageDisplay* ReplaceMessageDisplay(MessageDisplay* display);

}  // namespace orbeny
