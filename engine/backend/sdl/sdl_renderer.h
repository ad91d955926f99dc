// The Renderer over an SDL_Renderer: the window's (GL, else software) and the headless one
// (software, on a surface). Both draw the same calls, so they draw the same picture up to the
// renderers' own edge differences.
//
// Upright and rotated rectangles of one colour go through SDL_RenderCopyEx, everything else
// through SDL_RenderGeometry: the software renderer blits rectangles about ten times faster than
// it rasterises triangles (200 sprites: 6 ms against 72 ms).
#pragma once

#include "engine/render/renderer.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlCallLog;

class SdlRenderer final : public Renderer {
public:
  // Takes `renderer` over (destroyed with this). Its output is width x height: the logical size
  // on a window, the surface's size headless.
  SdlRenderer(SDL_Renderer *renderer, int width, int height);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer &) = delete;
  SdlRenderer &operator=(const SdlRenderer &) = delete;

  SDL_Renderer *sdl() const { return renderer_; }
  std::string name() const; // "opengl", "software", ...

  int width() const override;
  int height() const override;
  void Clear(Color color) override;
  void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  void SetClip(std::optional<Rect> clip) override;
  // Outside an offscreen target on a scaled window the area is in window pixels: take
  // FrameRenderer::Screenshot for the play area's.
  Image ReadPixels(Rect area) override;
  void BeginOffscreen(int width, int height) override;
  void EndOffscreenInto(Image &picture) override;
  TextureHandle LoadTexture(const std::filesystem::path &file, int width, int height, int *outWidth,
                            int *outHeight) override;
  // The pixels are made on a worker; the texture at the start of a later frame, when the
  // dispatcher hands them to the main thread, so that the first draw has nothing left to do.
  void PrepareTexture(const std::filesystem::path &file, int width, int height) override;
  TextureHandle CreateTexture(const Image &image) override;
  void ReleaseTexture(TextureHandle texture) override;
  TextBitmap RenderText(const std::filesystem::path &font, int pixelSize, std::string_view utf8,
                        int wrapWidth, TextAlign align) override;
  Vec2 MeasureText(const std::filesystem::path &font, int pixelSize, std::string_view utf8,
                   int wrapWidth) override;

  size_t liveTextures() const { return textures_.size(); }
  // Every SDL drawing call from now on is also written to `log` (nullptr: no longer).
  void RecordInto(SdlCallLog *log) { log_ = log; }

private:
  struct Target {
    SDL_Texture *texture;
    int width, height;
    std::optional<Rect> outerClip; // restored when the target ends
  };
  // Frees the surface; `knownOpaque` spares a scan of its pixels when the caller knows.
  TextureHandle Adopt(SDL_Surface *surface, std::optional<bool> knownOpaque = std::nullopt);
  void ReadPixelsInto(Rect area, Image &image);
  void UseBlending(SDL_Texture *texture, bool blend);
  // True when the vertices' bounds miss the output (or the clip) entirely.
  bool OutsideView(std::span<const Vertex> vertices) const;
  bool DrawRectangle(SDL_Texture *texture, std::span<const Vertex> vertices,
                     std::span<const int> indices);
  // Pixels rasterised on a worker for a later LoadTexture; the worker fills it, the main thread
  // makes the texture of it when the dispatcher hands it over (or when LoadTexture cannot wait).
  struct Prepared;
  void AdoptPrepared(Prepared &prepared);
  // Waits for the pixels if need be and returns their texture.
  TextureHandle ClaimPrepared(Prepared &prepared, const std::filesystem::path &file, int *outWidth,
                              int *outHeight);
  using PreparedKey = std::tuple<std::string, int, int>;
  TTF_Font *Font(const std::filesystem::path &file, int pixelSize);
  SDL_Surface *RenderTextSurface(TTF_Font *font, std::string_view utf8, int wrapWidth,
                                 TextAlign align);
  void ApplyClip();

  SDL_Renderer *renderer_;
  int width_, height_;
  bool letterboxed_ = false;
  std::vector<Target> offscreen_;
  // The last ended target, kept for the next one of its size: a screenshot a frame would
  // otherwise create and destroy an 8 MB texture each time.
  Target spare_{nullptr, 0, 0, std::nullopt};
  std::optional<Rect> clip_;
  std::unordered_map<uint32_t, SDL_Texture *> textures_;
  std::unordered_set<SDL_Texture *> opaque_;                  // every pixel at full alpha
  std::map<PreparedKey, std::shared_ptr<Prepared>> prepared_; // main thread only
  std::shared_ptr<int> alive_ = std::make_shared<int>();      // handed-over pixels check it
  SdlCallLog *log_ = nullptr;
  std::vector<SDL_Vertex>
      sdlVertices_; // DrawTriangles' conversion, reused so drawing never allocates
  uint32_t nextId_ = 1;
  std::map<std::pair<std::string, int>, TTF_Font *> fonts_;
  std::unordered_map<std::string, Vec2> measured_; // wrapped text sizes, which cost a render
};

} // namespace engine
