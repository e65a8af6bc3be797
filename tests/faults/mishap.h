#pragma once

#include <array>
#include <string_view>

#include "platform/core/event_loop.h"
#include "platform/services/http.h"
#include "platform/services/random.h"

namespace fuvo {

class StandInBackend;

/// What can befall a request. Where that leaves it open, the backend has done the work: the harder case for the app.
enum class Mishap {
    none,
    dropped, ///< It never arrives.
    stalled, ///< The answer never comes.
    badGateway,
    forbidden, ///< With `error` and no `code`.
    cutOff,
    deadSession,
    emptyAnswer,
    fieldsMissing,    ///< Its records have nothing but their ids.
    fieldsMistyped,   ///< Every field of its records has the wrong type.
    someFieldsSpoilt, ///< Odd values here and there, at any depth.
};

/// Those that leave nothing to chance.
inline constexpr std::array fixedMishaps{Mishap::dropped,     Mishap::stalled,       Mishap::badGateway,
                                         Mishap::forbidden,   Mishap::cutOff,        Mishap::deadSession,
                                         Mishap::emptyAnswer, Mishap::fieldsMissing, Mishap::fieldsMistyped};

/// After this long without progress the platform reports a transport failure.
inline constexpr platform::Milliseconds stallTime{30'000};

[[nodiscard]] std::string_view nameOf(Mishap mishap);

/// What the app gets for a request that meets the mishap.
[[nodiscard]] platform::HttpResponse answerDespite(Mishap mishap, StandInBackend& backend,
                                                   const platform::HttpRequest& request, platform::Random& random);

} // namespace fuvo
