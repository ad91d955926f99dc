/*
 * Draws a string as one textured quad, keeping the rendered bitmap between frames. Draw derives
 * the pixel size and wrap width from the canvas scale and calls Rasterise when Matches finds that
 * the cached key differs. The bitmap is in pixels, so its size is divided by the scale again
 * before being placed in the rect. Release gives the texture back through the renderer that made
 * it.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <string_view>

#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::string_view Prefix(std::string_view s, int characters) {
  if (characters < 0) return s;
  int seen = 0;
  // Cuts just before the lead byte that follows the last wanted character, so a multi-byte
  // character is not split. With a one-byte, a two-byte and a one-byte character, asking for 2
  // stops at index 3.
  for (size_t i = 0; i < s.size(); ++i)
    if (IsLeadByte(s[i]) && seen++ == characters) return s.substr(0, i);
  return s;
}

int Column(TextAlign a) { return static_cast<int>(a) % 3; } // left, centre, right
int Row(TextAlign a) { return static_cast<int>(a) / 3; }    // upper, middle, lower

// Looked up once: a path built every frame would allocate every frame.
const std::filesystem::path &DefaultFont() {
  static const std::filesystem::path path = DefaultFontPath();
  return path;
}
} // namespace

// The cached bitmap is not copied: both objects would otherwise release the same texture.
Text::Text(const Text &other)
    : Behaviour<Text, Graphic>(other), text(other.text), font(other.font),
      fontSize(other.fontSize), alignment(other.alignment), wrap(other.wrap),
      visibleCharacters(other.visibleCharacters) {}

int Text::characterCount() const {
  int n = 0;
  for (char c : text) n += IsLeadByte(c) ? 1 : 0;
  return n;
}

Vec2 Text::PreferredSize() const {
  const RectTransform *rt = rectTransform();
  const int wrapWidth = wrap && rt ? static_cast<int>(std::lround(rt->rect().width)) : 0;
  return Graphics::Current().renderer().MeasureText(font.empty() ? DefaultFont() : font,
                                                   fontSize, text, wrapWidth);
}

bool Text::Matches(const std::filesystem::path &fontPath, int pixelSize, int wrapWidth) const {
  return cached_ && key_.pixelSize == pixelSize && key_.wrapWidth == wrapWidth &&
         key_.visible == visibleCharacters && key_.alignment == alignment && key_.text == text &&
         key_.font == fontPath;
}

void Text::Rasterise(Renderer &renderer, const std::filesystem::path &fontPath, int pixelSize,
                     int wrapWidth) {
  Release();
  key_ = {text, fontPath, pixelSize, wrapWidth, visibleCharacters, alignment};
  // Set before the early return, so that text with nothing to show also counts as cached and is
  // not processed again every frame.
  cached_ = true;
  const std::string_view shown = Prefix(text, visibleCharacters);
  if (shown.empty()) return;
  renderer_ = &renderer;
  bitmap_ = renderer.RenderText(fontPath, pixelSize, shown, wrapWidth, alignment);
  box_ = {static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height)};
  // A partial text is aligned by the size of the whole, so centred or right-aligned lines do not
  // slide as more characters appear.
  if (shown.size() < text.size()) box_ = renderer.MeasureText(fontPath, pixelSize, text, wrapWidth);
}

void Text::Release() {
  if (bitmap_.texture && renderer_) renderer_->ReleaseTexture(bitmap_.texture);
  bitmap_ = {};
  renderer_ = nullptr;
  cached_ = false;
}

void Text::OnDestroy() {
  // Only through a renderer that is still the current one: a renderer torn down before its
  // textures has released them all already.
  if (renderer_ && !(Graphics::Exists() && &Graphics::Current().renderer() == renderer_))
    renderer_ = nullptr;
  Release();
}

void Text::Draw(UiDrawArgs &args) {
  const float scale = args.canvasScale > 0 ? args.canvasScale : 1;
  // Rendered at the final pixel size to stay sharp: font size 20 at scale 1.5 gives 30 pixels, and
  // a bitmap 90 pixels wide then covers 60 units.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  const int wrapWidth =
      wrap ? std::max(1, static_cast<int>(std::lround(args.rect.width * scale))) : 0;
  const std::filesystem::path &fontPath = font.empty() ? DefaultFont() : font;
  Renderer &renderer = args.context.renderer();
  if (!Matches(fontPath, pixelSize, wrapWidth) || (renderer_ && renderer_ != &renderer))
    Rasterise(renderer, fontPath, pixelSize, wrapWidth);
  if (!bitmap_.texture) return;

  // Place the whole text's box by the alignment, then the bitmap at the box's top left.
  const Rect r = args.rect;
  const Vec2 box = box_ / scale;
  const float w = static_cast<float>(bitmap_.width) / scale;
  const float h = static_cast<float>(bitmap_.height) / scale;
  const int column = Column(alignment), row = Row(alignment);
  const float left = column == 0   ? r.x
                     : column == 1 ? r.x + (r.width - box.x) / 2
                                   : r.x + r.width - box.x;
  // With y up, top is the box's upper edge. For a rect from -50 to 50 and a box 20 high, the
  // middle row gives 10, so the box spans -10 to 10.
  const float top = row == 0   ? r.y + r.height
                    : row == 1 ? r.y + (r.height + box.y) / 2
                               : r.y + box.y;

  UiMesh &mesh = UiMesh::Scratch();
  mesh.Clear();
  // The lower vertices take v = 1, which puts the bitmap's first row at the top of the quad.
  mesh.AddVertex({left, top - h}, {0, 1});
  mesh.AddVertex({left + w, top - h}, {1, 1});
  mesh.AddVertex({left + w, top}, {1, 0});
  mesh.AddVertex({left, top}, {0, 0});
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(0, 2, 3);
  mesh.Submit(args.context, bitmap_.texture, args.matrix, DrawColor(args.alpha));
}

} // namespace engine::ui
