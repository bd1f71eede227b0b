/*
 * Turns the listed saved cabinet paths into the lines of one cutlist, or into the first refusal
 * met on the way. Each path passes a name test, is read into a record, and has its parts derived
 * from that record; a failure at one stage ends the whole run. Only when every cabinet has been
 * read are the parts sorted into tables, in list order, and handed to the builder for the chosen
 * kind. Nothing is kept between calls.
 */
#include "reporter/core/producecutlist.h"

#include <algorithm>
#include <cctype>

#include "common/core/cp1252.h"
#include "common/core/filenames.h"
#include "common/core/savedcabinet.h"
#include "common/core/textrules.h"
#include "reporter/core/cabinetparts.h"
#include "reporter/core/partlists.h"

namespace tallycut {

namespace {

bool EndsInCabinetExtension(const std::string& path)
{
    const std::string_view ext = orbeny::kSavedCabinetExtension;
    // The length test comes first because moving back from the end of a shorter path would leave
    // the string. The casts matter for letters above 127: where char is signed they are negative,
    // which tolower does not accept.
    return path.size() >= ext.size() &&
           std::equal(ext.begin(), ext.end(), path.end() - static_cast<std::ptrdiff_t>(ext.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

// The cabinet a listed line names, or the line's refusal.
std::variant<ListedCabinet, Refusal> ReadCabinet(const std::string& line, std::size_t row)
{
    // Tested before the file is opened, so a wrongly named line gets this refusal even if no such
    // file exists.
    if (!EndsInCabinetExtension(line))
        return orbeny::NotASavedCabinet(line, row, "ITS NAME DOES NOT END IN .CBD.");
    std::variant<orbeny::CabinetFileRecord, Refusal> read = orbeny::ReadListedCabinet(line, row);
    if (auto* refusal = std::get_if<Refusal>(&read))
        return std::move(*refusal);
    // Refers into `read`, which must therefore outlive every use of the record below.
    const auto& record = std::get<orbeny::CabinetFileRecord>(read);
    std::variant<CabinetParts, std::string> parts = DeriveCabinetParts(record);
    if (const auto* why = std::get_if<std::string>(&parts))
        return orbeny::NotASavedCabinet(line, row, *why);
    return ListedCabinet{orbeny::VisibleText(orbeny::Cp1252ToUtf8(orbeny::Trimmed(record.CabinetId.Text()))),
                         std::get<CabinetParts>(std::move(parts))};
}

// One row per listed cabinet; only the table of the chosen kind is kept.
struct PartTables {
    // Filled for every kind, so that row i here and row i of the chosen part table are the same
    // cabinet.
    std::vector<CabinetKind> CabinetKindTable;
    std::vector<BoxPartRow> BoxPartTable;
    std::vector<FaceFramePartRow> FaceFramePartTable;
    std::vector<DrawerBoxPartRow> DrawerBoxPartTable;
    std::vector<DoorFrontPartRow> DoorFrontPartTable;

    void Add(CabinetParts&& parts, ListKind kind)
    {
        CabinetKindTable.push_back(parts.kind);
        switch (kind) {
        case ListKind::CabinetBoxes: BoxPartTable.push_back(parts.box); break;
        case ListKind::FaceFrames: FaceFramePartTable.push_back(parts.frame); break;
        case ListKind::DrawerBoxes: DrawerBoxPartTable.push_back(parts.drawerBoxes); break;
        case ListKind::DoorsAndFronts: DoorFrontPartTable.push_back(parts.doorsAndFronts); break;
        }
    }

    std::vector<std::string> Build(ListKind kind) const
    {
        switch (kind) {
        case ListKind::CabinetBoxes: return MPARTSLIST(CabinetKindTable, BoxPartTable);
        case ListKind::FaceFrames: return FFCUTLIST(CabinetKindTable, FaceFramePartTable);
        case ListKind::DrawerBoxes: return DBCUTLIST(CabinetKindTable, DrawerBoxPartTable);
        case ListKind::DoorsAndFronts: return DFCUTLIST(DoorFrontPartTable);
        }
        // Reached only by a value that is none of the four enumerators.
        return {};
    }
};

}  // namespace

std::variant<std::vector<ListedCabinet>, Refusal> ReadListedCabinets(const std::vector<std::string>& listed)
{
    if (listed.empty())
        return orbeny::NoCabinetToProcess();
    std::vector<ListedCabinet> cabinets;
    cabinets.reserve(listed.size());
    for (std::size_t row = 0; row < listed.size(); ++row) {
        std::variant<ListedCabinet, Refusal> read = ReadCabinet(listed[row], row);
        // The cabinets already read are dropped: a caller gets all of them or none.
        if (auto* refusal = std::get_if<Refusal>(&read))
            return std::move(*refusal);
        cabinets.push_back(std::move(std::get<ListedCabinet>(read)));
    }
    return cabinets;
}

ProduceResult ProduceCutList(const std::vector<std::string>& listed, std::optional<ListKind> kind)
{
    // ReadListedCabinets makes this check too, but it must also come before the kind's: with
    // nothing listed and no kind selected, the empty list is what gets reported.
    if (listed.empty())
        return orbeny::NoCabinetToProcess();
    if (!kind)
        return orbeny::DataError("YOU MUST SELECT A CUTLIST TYPE.");

    std::variant<std::vector<ListedCabinet>, Refusal> read = ReadListedCabinets(listed);
    if (auto* refusal = std::get_if<Refusal>(&read))
        return std::move(*refusal);
    PartTables tables;
    for (ListedCabinet& cabinet : std::get<std::vector<ListedCabinet>>(read))
        tables.Add(std::move(cabinet.parts), *kind);
    return tables.Build(*kind);
}

}  // namespace tallycut
