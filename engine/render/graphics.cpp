/*
 * Keeps a process-wide list of live Graphics in order of creation; the last entry is the current
 * one, and an empty list sends the caller to the App's null graphics.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/app/app.h"
#include "engine/render/draw.h"

namespace engine {

namespace {
std::vector<Graphics *> &Live() {
  static std::vector<Graphics *> live;
  return live;
}
} // namespace

Graphics::Graphics(Renderer &renderer)
    : renderer_(renderer), sprites_(renderer), frames_(renderer) {
  Live().push_back(this);
}

// Erasing by value allows destruction in any order: with A then B live, destroying A leaves B
// current.
Graphics::~Graphics() { std::erase(Live(), this); }

Graphics &Graphics::Current() {
  if (!Live().empty()) return *Live().back();
  assert(App::Exists() && "no graphics - create a backend platform, or an App for the null one");
  return App::Current().draws().NullGraphics();
}

bool Graphics::Exists() { return !Live().empty() || App::Exists(); }

} // namespace engine
