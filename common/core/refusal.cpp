#include "common/core/refusal.h"

#include "common/core/filenames.h"

namespace orbeny {

namespace {

Refusal AboutFile(std::string_view listedLine, std::size_t row, std::string_view what)
{
    return {std::string(kDataErrorTitle), "THE FILE " + ShownFileName(listedLine) + " " + std::string(what), row};
}

}  // namespace

Refusal NoCabinetToProcess()
{
    return {std::string(kDataErrorTitle), "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS."};
}

Refusal FileNotRead(std::string_view listedLine, std::size_t row)
{
    return AboutFile(listedLine, row, "COULD NOT BE READ.");
}

Refusal NotASavedCabinet(std::string_view listedLine, std::size_t row)
{
    return AboutFile(listedLine, row, "IS NOT A SAVED CABINET.");
}

Refusal NotAnAdditionalDoorFile(std::string_view listedLine, std::size_t row)
{
    return AboutFile(listedLine, row, "IS NOT AN ADDITIONAL DOOR FILE.");
}

}  // namespace orbeny
