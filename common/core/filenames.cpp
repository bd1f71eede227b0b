/*
 * Converts name bytes to the text a user sees, and finds the path such a text means. Showing works
 * part by part: ShownPart chooses the encoding and VisibleText escapes the control characters.
 * Different bytes can show alike, so PathOfShownName does not decode the text but lists the
 * folders and compares shown names.
 */
#include "common/core/filenames.h"

#include <vector>

#include "common/core/cp1252.h"
#include "common/core/safefile.h"

namespace orbeny {

namespace fs = std::filesystem;

namespace {

std::string ShownPart(std::string_view part)
{
    return VisibleText(IsUtf8(part) ? std::string(part) : Cp1252ToUtf8(part));
}

}  // namespace

std::string VisibleText(std::string_view utf8)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080 to U+009F
            out += "\\u00";
            out += kHex[next >> 4];
            out += kHex[next & 0xF];
            // Skips the second byte of the character, which would otherwise follow its escape as a
            // stray byte.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string ShownFileName(std::string_view bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t start = 0;;) {
        const std::size_t slash = bytes.find('/', start);
        shown += ShownPart(bytes.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return shown;
        shown += '/';
        start = slash + 1;
    }
}

fs::path PathOfShownName(std::string_view shown)
{
    fs::path path;
    for (const fs::path& typed : fs::path(std::string(shown))) {
        const fs::path exact = path / typed;
        std::error_code error;
        // symlink_status does not follow links, so a link to nothing still counts as an entry.
        if (typed == "/" || typed == "." || typed == ".." || fs::exists(fs::symlink_status(exact, error))) {
            path = exact;
            continue;
        }
        fs::path found;
        std::vector<FolderItem> items;
        ListFolder(path.empty() ? fs::path(".") : path, items);  // a folder that cannot be read holds none
        for (const FolderItem& item : items) {
            if (item.name != typed.string() && ShownPart(item.name) == typed.string()) {
                found = path / item.name;
                break;
            }
        }
        // Once a part is not found, the parts after it have no folder to be looked up in and stay
        // as typed.
        path = found.empty() ? exact : found;
    }
    return path;
}

}  // namespace orbeny
