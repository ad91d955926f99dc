// The system toast as the runtime shows it: MobileToast::Show("Logs Enabled", false).
#pragma once

#include "engine/platform/toast.h"

#include <string>

namespace Monetization::Runtime {

class MobileToast {
public:
  static void Show(std::string message, bool isLong) {
    engine::Toast::Show(std::move(message),
                        isLong ? engine::ToastLength::Long : engine::ToastLength::Short);
  }
};

} // namespace Monetization::Runtime
