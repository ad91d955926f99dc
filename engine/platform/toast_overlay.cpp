/*
 * Shows the front toast of a queue as a rounded box with text, both fading together. Each draw
 * brings the queue up to date, fetches the cached text bitmap, sizes the box around it and
 * rebuilds the rim vertices. The triangle indices never change, so the constructor fills them
 * once. The bitmap is kept until the text or the renderer changes, or until a draw finds no toast.
 */
#include "engine/platform/toast_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/app/app.h"
#include "engine/core/time.h"
#include "engine/render/font.h"

namespace engine {

namespace {
constexpr float kBottomMargin = 230;   // pixels from the bottom of the play area to the box
constexpr float kPaddingX = 44, kPaddingY = 26;
constexpr float kMaxCornerRadius = 40;
constexpr int kWrapWidth = 860;        // pixels of text before it wraps
constexpr double kFadeSeconds = 0.15;
constexpr Color kBoxColor{0.12f, 0.12f, 0.12f, 0.9f};
} // namespace

ToastOverlay::ToastOverlay() {
  registration_.Join(static_cast<ScreenDrawable *>(this));
  // A fan around the centre vertex: triangle i joins the rim points i and i+1.
  const int rim = int(box_.size()) - 1;
  // The rim has 4 * 9 = 36 points at indices 1 to 36. The modulo closes the fan: the last
  // triangle, i = 35, is 0, 36, 1.
  for (int i = 0; i < rim; ++i) {
    boxIndices_[size_t(i) * 3] = 0;
    boxIndices_[size_t(i) * 3 + 1] = 1 + i;
    boxIndices_[size_t(i) * 3 + 2] = 1 + (i + 1) % rim;
  }
}

ToastOverlay::~ToastOverlay() = default;

ToastOverlay *ToastOverlay::Find() {
  return App::Exists() ? App::Current().FindService<ToastOverlay>() : nullptr;
}

void ToastOverlay::LateUpdate() { queue_.Update(Time::unscaledTime()); }

// Clears the renderer and the text along with the bitmap, so the next TextFor cannot match a
// released texture.
void ToastOverlay::ReleaseText() {
  if (textRenderer_ && text_.texture) textRenderer_->ReleaseTexture(text_.texture);
  textRenderer_ = nullptr;
  text_ = {};
  textOf_.clear();
}

const TextBitmap &ToastOverlay::TextFor(Renderer &renderer, const std::string &text) {
  // Two toasts in a row with the same text share one bitmap.
  if (textRenderer_ == &renderer && textOf_ == text) return text_;
  ReleaseText();
  text_ = renderer.RenderText(DefaultFontPath(), kTextPixels, text, kWrapWidth,
                              TextAlign::MiddleCenter);
  textRenderer_ = &renderer;
  textOf_ = text;
  return text_;
}

void ToastOverlay::DrawScreen(DrawContext &context) {
  const double now = Time::unscaledTime();
  // Updated here as well as in LateUpdate, so the toast drawn has not expired at the same now that
  // the fade uses.
  queue_.Update(now);
  const ToastEntry *toast = queue_.current();
  if (!toast) {
    // Releases only when this draw's renderer is the one that made the texture.
    if (textRenderer_ == &context.renderer()) ReleaseText();
    return;
  }
  Renderer &renderer = context.renderer();
  const TextBitmap &text = TextFor(renderer, toast->text);
  // Takes the nearer of the two ends, so one formula fades in and out: 0.075 s after the start or
  // before the end gives 0.075 / 0.15 = 0.5, and the middle clamps to 1.
  const float fade = float(std::clamp(
      std::min(now - toast->shownAt, toast->endsAt() - now) / kFadeSeconds, 0.0, 1.0));

  const float w = float(text.width) + 2 * kPaddingX, h = float(text.height) + 2 * kPaddingY;
  const float cx = float(renderer.width()) / 2;
  const float bottom = float(renderer.height()) - kBottomMargin;
  const Rect box{cx - w / 2, bottom - h, w, h};
  // Half the height is the largest radius whose corners do not overlap: a box 72 high gets 36, one
  // 100 high gets 40.
  const float radius = std::min(h / 2, kMaxCornerRadius);

  // Rim points: a quarter circle at each corner, clockwise on screen from the top-left.
  const Color color = kBoxColor.WithAlpha(kBoxColor.a * fade);
  const Vec2 corners[4] = {{box.x + radius, box.y + radius},
                           {box.x + w - radius, box.y + radius},
                           {box.x + w - radius, box.y + h - radius},
                           {box.x + radius, box.y + h - radius}};
  box_[0] = {box.Center(), color, {0, 0}};
  size_t at = 1;
  for (int corner = 0; corner < 4; ++corner)
    for (int step = 0; step <= kCornerSteps; ++step) {
      // With y pointing down, growing angles run clockwise. Corner 0 goes from pi (left) to 3 pi /
      // 2 (top), and the next corner starts where it ended.
      const float angle = kPi + float(corner) * kPi / 2 + float(step) * (kPi / 2) / kCornerSteps;
      box_[at++] = {corners[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius, color,
                    {0, 0}};
    }
  renderer.DrawTriangles(TextureHandle{}, box_, boxIndices_);

  const Rect textRect{cx - float(text.width) / 2, box.y + kPaddingY, float(text.width),
                      float(text.height)};
  // Drawn after the box so that the text lies on top of it.
  context.DrawTexture(text.texture, textRect, Color::White().WithAlpha(fade));
}

} // namespace engine
