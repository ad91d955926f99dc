// A book page's identity, on the root of every page template: two page objects are the same
// page when their numbers are equal.
#pragma once

#include "engine/core/component.h"

#include <cstdint>

namespace game::Book {

class PageNumber : public engine::Behaviour<PageNumber> {
public:
  std::int32_t number = 0;
};

} // namespace game::Book
