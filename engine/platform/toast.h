// Short messages over the game, as the phone's system toasts: Toast::Show("Saved!"). Each call is
// a trace record {"type":"toast","text":...,"length":"short"|"long","seconds":...}. The toast
// overlay (PlatformServices::Install) queues and draws them; without it they are only logged.
#pragma once

#include <string>

#include "engine/platform/toast_queue.h"

namespace engine {

class Toast {
public:
  static void Show(std::string text, ToastLength length = ToastLength::Short);
};

} // namespace engine
