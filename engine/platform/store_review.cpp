#include "engine/platform/store_review.h"

#include "engine/io/trace.h"
#include "engine/platform/toast.h"

namespace engine {

void StoreReview::Request() {
  Trace::Record("platform", {{"call", "RequestReview"}});
  Toast::Show(kDesktopText, ToastLength::Short);
}

} // namespace engine
