/*
 * Traces a toast request, then queues it on the overlay or logs it when there is none. The trace
 * comes first, so dropped toasts are recorded too.
 */
#include "engine/platform/toast.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/trace.h"
#include "engine/platform/toast_overlay.h"

namespace engine {

void Toast::Show(std::string text, ToastLength length) {
  Trace::Record("toast", {{"text", text},
                          {"length", length == ToastLength::Short ? "short" : "long"},
                          {"seconds", ToastSeconds(length)}});
  ToastOverlay *overlay = ToastOverlay::Find();
  if (!overlay) {
    Log::Message("[Toast] " + text);
    return;
  }
  // Push gets a copy of text, because the warning still needs it.
  if (!overlay->queue().Push(text, length, Time::unscaledTime()))
    Log::Warning("[Toast] too many toasts waiting; dropped \"" + text + "\"");
}

} // namespace engine
