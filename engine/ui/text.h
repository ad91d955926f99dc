// UI texts: a string in a TrueType font, wrapped in the rect and aligned in it.
//
// The bitmap is rasterised once and kept until the text, font, size, alignment, visible count or
// the rect's width change; scale punches and colour fades reuse it. The texture is released when
// the text is destroyed. Text is rasterised at the canvas's pixel scale, so it stays crisp on
// screens of other sizes.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Text : public Behaviour<Text, Graphic> {
public:
  std::string text;            // UTF-8
  std::filesystem::path font;  // empty: the game's default font
  int fontSize = 40;           // canvas units
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;            // at the rect's width; false: one line per line break
  // How many characters (code points) show, for typing effects; -1 shows all. The typed part
  // stays where the whole text will stand, so lines do not jump as they fill.
  int visibleCharacters = -1;

  Text() = default;
  Text(const Text &other); // a copy rasterises its own bitmap
  ~Text() override = default;

  int characterCount() const;
  // The size the whole text takes at this font size, wrapped at the rect's current width.
  Vec2 PreferredSize() const;
  void Draw(UiDrawArgs &args) override;

protected:
  void OnDestroy() override;

private:
  struct Key {
    std::string text;
    std::filesystem::path font;
    int pixelSize = 0;
    int wrapWidth = 0;
    int visible = -1;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool operator==(const Key &) const = default;
  };
  bool Matches(const std::filesystem::path &fontPath, int pixelSize, int wrapWidth) const;
  void Rasterise(Renderer &renderer, const std::filesystem::path &fontPath, int pixelSize,
                 int wrapWidth);
  void Release();

  Key key_;
  bool cached_ = false;
  TextBitmap bitmap_;
  Vec2 box_;                     // pixels of the whole text, of which the bitmap shows a part
  Renderer *renderer_ = nullptr; // the one that owns bitmap_'s texture
};

} // namespace engine::ui
