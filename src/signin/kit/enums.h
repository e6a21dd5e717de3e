#pragma once

#include "signin/kit/error.h"

namespace KXCoreLite {

enum KXCInitState : std::int32_t { KXCInitStateSuccess, KXCInitStateFail, KXCInitStateUnknown };
enum KXCPhase : std::int32_t { KXCPhaseSandbox, KXCPhaseAlpha, KXCPhaseReal };
enum KXCLoginState : std::int32_t { KXCLoginStateSuccess, KXCLoginstateFail, KXCLoginStateCancel };
enum KXCLogLevel : std::int32_t {
    KXCLogLevelDebug = 3,
    KXCLogLevelInfo = 4,
    KXCLogLevelError = 6,
    KXCLogLevelNone = 8,
};

/// The enumerator's name, or the number of a value that has none.
std::string nameOf(KXCInitState state);
std::string nameOf(KXCLoginState state);
std::string nameOf(KXCLogLevel level);
std::string nameOf(Error::ErrorCode code);

} // namespace KXCoreLite
