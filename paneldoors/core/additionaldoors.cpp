#include "paneldoors/core/additionaldoors.h"

#include <filesystem>

#include "common/core/programfolder.h"
#include "common/core/textrules.h"

namespace vevora {

namespace {

bool HasId(const AdditionalDoorRecord& door) { return !orbeny::Trimmed(door.AdditionalDoorId.Raw()).empty(); }

Refusal Message(const char* text) { return {"", text}; }

}  // namespace

std::optional<Refusal> CheckAddAdditionalDoor(const AdditionalDoorRecord& d,
                                              const std::vector<std::string>& listedLines) {
    if (!HasId(d)) return Message("MUST HAVE AN ID TO ADD.");
    if (d.AdditionalDoorCount < 0 || d.AdditionalFrontCount < 0)
        return Message("THE NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE.");
    if (d.AdditionalDoorCount <= 0 && d.AdditionalFrontCount <= 0)
        return Message("NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO.");
    if (d.AdditionalDoorCount > 0 && !(d.AdditionalDoorHeight > 0 && d.AdditionalDoorWidth > 0))
        return Message("DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO.");
    if (d.AdditionalFrontCount > 0 && !(d.AdditionalFrontHeight > 0 && d.AdditionalFrontWidth > 0))
        return Message("FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO.");
    const std::string fileName = UpperAscii(AdditionalDoorFileName(d));
    for (const std::string& line : listedLines) {
        if (UpperAscii(std::filesystem::path(orbeny::Trimmed(line)).filename().string()) == fileName)
            return Message("THIS ID IS ALREADY IN THE LIST.");
    }
    return std::nullopt;
}

std::optional<Refusal> CheckSaveAdditionalDoor(const AdditionalDoorRecord& d) {
    if (!HasId(d)) return Message("MUST HAVE AN ID TO SAVE.");
    return std::nullopt;
}

AddedDoor AddAdditionalDoor(const AdditionalDoorRecord& d) {
    const std::filesystem::path folder = orbeny::ProgramFolder::TempAdd();
    AddedDoor added;
    added.written = orbeny::ProgramFolder::EnsureExists(folder);
    if (!added.written.ok) return added;
    const std::filesystem::path file = orbeny::ProgramFolder::FindFile(folder, AdditionalDoorFileName(d));
    added.written = WriteAdditionalDoor(file, d);
    if (added.written.ok) added.line = file.string();
    return added;
}

void RemoveTemporaryDoors() {
    namespace fs = std::filesystem;
    const fs::path folder = orbeny::ProgramFolder::TempAddIfAny();
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) && UpperAscii(it->path().extension().string()) == kAdditionalDoorExtension)
            fs::remove(it->path(), ignored);
    }
    fs::remove(folder, error);  // only when nothing else is left in it
}

std::string AdditionalDoorIdText(std::string_view typed) {
    std::string id = orbeny::KeepAllowedChars(typed, kAdditionalDoorIdChars).substr(0, 8);
    id.resize(8, ' ');
    return id;
}

}  // namespace vevora
