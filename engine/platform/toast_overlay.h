// Draws the toast queue over everything else: a rounded dark box near the bottom of the screen
// with the text in white, fading in and out. Toasts run on unscaled time, so a paused game
// (time scale 0) still sees them come and go.
#pragma once

#include <array>
#include <string>

#include "engine/app/service.h"
#include "engine/platform/toast_queue.h"
#include "engine/render/draw.h"

namespace engine {

class ToastOverlay final : public Service, public ScreenDrawable {
public:
  static constexpr int kScreenOrder = 1 << 28; // above every canvas
  static constexpr int kTextPixels = 40;

  ToastOverlay();
  ~ToastOverlay() override;

  // The current App's overlay; nullptr before PlatformServices::Install.
  static ToastOverlay *Find();

  ToastQueue &queue() { return queue_; }
  void LateUpdate() override;

  int screenOrder() const override { return kScreenOrder; }
  void DrawScreen(DrawContext &context) override;

private:
  void ReleaseText();
  const TextBitmap &TextFor(Renderer &renderer, const std::string &text);

  ToastQueue queue_;
  DrawRegistration registration_;
  // The current toast's text, rasterised once. Released when the toast changes, while its
  // renderer is surely alive (inside a draw); one left over at the end goes with the renderer.
  Renderer *textRenderer_ = nullptr;
  std::string textOf_;
  TextBitmap text_;
  static constexpr int kCornerSteps = 8;
  std::array<Vertex, 1 + 4 * (kCornerSteps + 1)> box_{};
  std::array<int, 3 * 4 * (kCornerSteps + 1)> boxIndices_{};
};

} // namespace engine
