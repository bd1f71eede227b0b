/*
 * Words the messages a window shows when it turns a request down. DataError builds each one and
 * leaves the row unset; AboutFile goes through it and adds the row, so a refusal about a listed
 * file names a row and no entry box.
 */
#include "common/core/refusal.h"

#include <filesystem>
#include <utility>

#include "common/core/diskerrors.h"
#include "common/core/filenames.h"

namespace orbeny {

namespace {

Refusal AboutFile(std::string_view listedLine, std::size_t row, std::string_view what)
{
    Refusal refusal = DataError("THE FILE " + ShownFileName(listedLine) + " " + std::string(what));
    refusal.listedRow = row;
    return refusal;
}

}  // namespace

Refusal DataError(std::string text, std::string focusBox)
{
    // Filled by position: title, text, row, focus box. The nullopt holds the row's place, so a
    // change to the field order in Refusal must be followed here.
    return {std::string(kDataErrorTitle), std::move(text), std::nullopt, std::move(focusBox)};
}

Refusal SizeNotRead(std::string_view typed)
{
    // The typed text goes between the quotes as it stands, so an empty one shows as "" at the
    // start.
    return DataError("\"" + std::string(typed) + "\" CANNOT BE READ AS A SIZE.\nTYPE IT AS 34.5, 34 1/2, 3/4 OR 2'10 1/2.");
}

Refusal CountNotRead(std::string_view typed)
{
    return DataError("\"" + std::string(typed)
                     + "\" CANNOT BE READ AS A NUMBER.\nTYPE IT AS A WHOLE NUMBER, SUCH AS 2.");
}

Refusal NoCabinetToProcess()
{
    return DataError("YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.");
}

Refusal FileNotRead(std::string_view listedLine, std::size_t row, const FileResult& failed)
{
    const std::string why = ReadErrorMessage(failed, std::filesystem::path(listedLine));
    return AboutFile(listedLine, row, "COULD NOT BE READ." + ReasonLine(why));
}

Refusal NotASavedCabinet(std::string_view listedLine, std::size_t row, std::string_view reason)
{
    return AboutFile(listedLine, row, "IS NOT A SAVED CABINET." + ReasonLine(reason));
}

Refusal NotAnAdditionalDoorFile(std::string_view listedLine, std::size_t row, std::string_view reason)
{
    return AboutFile(listedLine, row, "IS NOT AN ADDITIONAL DOOR FILE." + ReasonLine(reason));
}

}  // namespace orbeny
