#include "common/core/refusal.h"

namespace orbeny {

Refusal NoCabinetToProcess()
{
    return {std::string(kDataErrorTitle), "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS."};
}

Refusal NotASavedCabinet(std::string_view listedLine)
{
    return {std::string(kDataErrorTitle), "THE FILE " + std::string(listedLine) + " IS NOT A SAVED CABINET."};
}

}  // namespace orbeny
