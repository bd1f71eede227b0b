#pragma once
// A stand-in put in the place of one of the programs' services for as long
// as it lives; the one it replaced comes back after, so no test leaves its
// fake behind for the next. Replace is the service's own replace function
// (ReplacePrinter, ReplaceToday ...): it puts its argument in place and gives
// back what it replaces.
#include <utility>

#include "common/core/programfolder.h"
#include "common/core/safefile.h"

namespace orbeny::testsupport {

template <class Function>
struct ReplacedValue;
template <class T>
struct ReplacedValue<T (*)(T)> {
    using type = T;
};

template <auto Replace>
class Installed {
public:
    using Value = typename ReplacedValue<decltype(Replace)>::type;

    explicit Installed(Value standIn) : previous_(Replace(std::move(standIn))) {}
    ~Installed() { Replace(std::move(previous_)); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    Value previous_;
};

// Whether a file may be written, as the test decides it (an empty answer: the file system's).
using WriteAccessReplaced = Installed<&ReplaceWriteAccess>;
// The rename a save ends with, as the test makes it (an empty step: renameat's).
using RenameReplaced = Installed<&ReplaceRename>;
// The user's home as the password database would give it (an empty lookup: the database's).
using HomeFolderLookupReplaced = Installed<&ReplaceHomeFolderLookup>;

}  // namespace orbeny::testsupport
