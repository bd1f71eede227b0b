#include "reporter/core/producecutlist.h"

#include <algorithm>
#include <cctype>

#include "common/core/savedcabinet.h"
#include "reporter/core/cabinetparts.h"
#include "reporter/core/partlists.h"

namespace tallycut {

namespace {

bool EndsInCabinetExtension(const std::string& path)
{
    const std::string_view ext = orbeny::kSavedCabinetExtension;
    return path.size() >= ext.size() &&
           std::equal(ext.begin(), ext.end(), path.end() - static_cast<std::ptrdiff_t>(ext.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

std::optional<CabinetParts> ReadCabinet(const std::string& path)
{
    if (!EndsInCabinetExtension(path))
        return std::nullopt;
    const auto record = orbeny::ReadSavedCabinet(path);
    if (!record)
        return std::nullopt;
    return DeriveCabinetParts(*record);
}

// One row per listed cabinet; only the table of the chosen kind is kept.
struct PartTables {
    std::vector<CabinetKind> CabinetKindTable;
    std::vector<BoxPartRow> BoxPartTable;
    std::vector<FaceFramePartRow> FaceFramePartTable;
    std::vector<DrawerBoxPartRow> DrawerBoxPartTable;
    std::vector<DoorFrontPartRow> DoorFrontPartTable;

    void Add(CabinetParts&& parts, ListKind kind)
    {
        CabinetKindTable.push_back(std::move(parts.kind));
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
        return {};
    }
};

}  // namespace

ProduceResult ProduceCutList(const std::vector<std::string>& listed, std::optional<ListKind> kind)
{
    if (listed.empty())
        return orbeny::NoCabinetToProcess();
    if (!kind)
        return Refusal{std::string(orbeny::kDataErrorTitle), "YOU MUST SELECT A CUTLIST TYPE."};

    PartTables tables;
    tables.CabinetKindTable.reserve(listed.size());
    for (std::size_t row = 0; row < listed.size(); ++row) {
        std::optional<CabinetParts> parts = ReadCabinet(listed[row]);
        if (!parts)
            return orbeny::NotASavedCabinet(listed[row], row);
        tables.Add(std::move(*parts), *kind);
    }
    return tables.Build(*kind);
}

}  // namespace tallycut
