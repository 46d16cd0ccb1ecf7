// Whether this build checks the engine's own bookkeeping as it runs. The sanitizer build does, and
// pays for it in time; the build that players run leaves the checks out.
#pragma once

namespace engine {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSelfChecking = true;
#else
inline constexpr bool kSelfChecking = false;
#endif

}  // namespace engine
