// A saved cabinet listed in Tallycut's To Be Processed list: any bytes of any
// length as a ".cbd" file, read by PRODUCE CUTLIST for each of the four list
// kinds, once and listed twice. A cabinet whose sizes can be worked out gives
// every list and its printout; any other file is refused as no saved cabinet,
// with what makes it none.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/masterprintout.h"
#include "common/core/recordfile.h"
#include "common/core/savedcabinet.h"
#include "fuzz/fuzzcheck.h"
#include "reporter/core/cabinetparts.h"
#include "reporter/core/producecutlist.h"

using namespace tallycut;
using fuzzcheck::Require;

namespace {

bool NoControlCharacters(const std::string& line)
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzcheck::Text(data, size);
    const fuzzcheck::ListedFile file(bytes, "K1.cbd");

    // What the file holds, as the lists should take it: only a whole record
    // of a saved cabinet whose parts can be worked out; any other file is
    // refused with what makes it none.
    const orbeny::CabinetFileRecord record = orbeny::DecodeCabinetRecord(bytes);
    const std::variant<CabinetParts, std::string> parts =
        bytes.size() < orbeny::kCabinetRecordSize
            ? orbeny::CutShortReason(bytes.size(), orbeny::kCabinetRecordSize, "A CABINET")
            : DeriveCabinetParts(record);
    const bool listable = std::holds_alternative<CabinetParts>(parts);

    for (const ListKind kind :
         {ListKind::CabinetBoxes, ListKind::FaceFrames, ListKind::DrawerBoxes, ListKind::DoorsAndFronts}) {
        const ProduceResult once = ProduceCutList({file.path()}, kind);
        const ProduceResult twice = ProduceCutList({file.path(), file.path()}, kind);
        if (const auto* refusal = std::get_if<Refusal>(&once)) {
            Require(!listable, "a listable cabinet is listed");
            Require(*refusal == orbeny::NotASavedCabinet(file.path(), 0, std::get<std::string>(parts)),
                    "any other file is no saved cabinet, and says why");
            Require(std::holds_alternative<Refusal>(twice), "a file refused once is refused twice");
            continue;
        }
        Require(listable, "only a listable cabinet is listed");
        const auto& lines = std::get<std::vector<std::string>>(once);
        const auto* both = std::get_if<std::vector<std::string>>(&twice);
        Require(both && both->size() == lines.size(), "the same cabinet twice counts its parts together");
        for (const std::string& line : lines)
            Require(NoControlCharacters(line), "list lines are plain text");

        const auto items = orbeny::MasterCutListPrintout(record.JobName.Raw(), "3/14/27", lines,
                                                         orbeny::kTallycutMasterPrintout);
        fuzzcheck::RequirePrintsEveryLine(items, lines, orbeny::MasterPageStarts(lines.size()).size() + 1);
    }
    return 0;
}
