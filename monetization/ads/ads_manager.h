// The ads manager's entry points the game calls directly. Only the app-open switch exists so
// far; the advert units and their pacing come with the ads manager itself.
#pragma once

namespace Monetization::Runtime {

class AdsManager {
public:
  // Whether an app-open advert may show just because it finished loading (every network's
  // app-open unit reads this switch). On until the game turns it off.
  static void ShowAppOpenOnLoad(bool value);
  static bool showAppOpenOnLoad();
  // Back to the start-of-process value (tests run many apps in one process).
  static void Reset();
};

} // namespace Monetization::Runtime
