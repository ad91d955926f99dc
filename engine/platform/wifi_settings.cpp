/*
 * Traces the request for the Wi-Fi screen, then shows a short toast saying it is unavailable.
 */
#include "engine/platform/wifi_settings.h"

#include "engine/io/trace.h"
#include "engine/platform/toast.h"

namespace engine {

void WifiSettings::Open() {
  Trace::Record("platform", {{"call", "OpenWifiSettings"}});
  Toast::Show(kUnavailableText, ToastLength::Short);
}

} // namespace engine
