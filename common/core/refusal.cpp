#include "common/core/refusal.h"

namespace orbeny {

Refusal NoCabinetToProcess()
{
    return {std::string(kDataErrorTitle), "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS."};
}

Refusal NotASavedCabinet(std::string_view listedLine, std::size_t row)
{
    return {std::string(kDataErrorTitle), "THE FILE " + std::string(listedLine) + " IS NOT A SAVED CABINET.", row};
}

}  // namespace orbeny
