// The store's in-app review prompt. The desktop has no store: the call shows a toast saying
// what a phone would show and is a trace record {"type":"platform","call":"RequestReview"}.
#pragma once

namespace engine {

class StoreReview {
public:
  static constexpr const char *kDesktopText = "Thank you! On a phone the store's review opens here";
  static void Request();
};

} // namespace engine
