/*
 * Draws the engine's triangles, text and offscreen pictures through an SDL_Renderer. DrawTriangles
 * skips what lies outside the view, turns plain rectangles into fills or copies, and sends the
 * rest as geometry. Pictures are rasterised on the spot or by a worker, but both ways end in
 * Adopt, which makes the texture and gives out its handle. Offscreen targets form a stack whose
 * top sets the size in force. When a call log is attached, drawing and clip calls are recorded
 * right after they are made.
 */
#include "engine/backend/sdl/sdl_renderer.h"

#include "engine/backend/sdl/sdl_call_log.h"
#include "engine/backend/sdl/sdl_svg_raster.h"
#include "engine/core/log.h"
#include "engine/core/worker_pool.h"
#include "engine/io/dispatcher.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <utility>

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
  return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)};
}

// Drawing code can fail again on each frame; the same text is logged once, a different reason gets
// its own line.
void LogOnce(const std::string &text) {
  static std::set<std::string> said;
  if (said.insert(text).second) Log::Error(text);
}

// Only the horizontal part matters to SDL_ttf; the vertical part makes no difference here.
int WrappedAlign(TextAlign align) {
  switch (align) {
  case TextAlign::UpperCenter:
  case TextAlign::MiddleCenter:
  case TextAlign::LowerCenter: return TTF_WRAPPED_ALIGN_CENTER;
  case TextAlign::UpperRight:
  case TextAlign::MiddleRight:
  case TextAlign::LowerRight: return TTF_WRAPPED_ALIGN_RIGHT;
  default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-3f; }

} // namespace

// --- Set-up ---------------------------------------------------------------------------------

SdlRenderer::SdlRenderer(SDL_Renderer *renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
  assert(renderer && "SdlRenderer needs an SDL_Renderer");
  if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf failed to start: ") + TTF_GetError());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  int logicalW = 0, logicalH = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
  // SDL reports a logical size of 0 by 0 when none is set, as when drawing straight onto a
  // surface.
  letterboxed_ = logicalW > 0;
}

// Takes down what depends on the renderer before the renderer itself, which this class owns. Fonts
// have to be closed while SDL_ttf is still running.
SdlRenderer::~SdlRenderer() {
  for (auto &target : offscreen_) SDL_DestroyTexture(target.texture);
  if (spare_.texture) SDL_DestroyTexture(spare_.texture);
  for (auto &[id, texture] : textures_) SDL_DestroyTexture(texture);
  for (auto &[key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (TTF_WasInit()) TTF_Quit();
  SDL_DestroyRenderer(renderer_);
}

std::string SdlRenderer::name() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name ? info.name : "";
}

// Inside an offscreen target, clipping, culling and read-back all measure against that target, not
// the play area.
int SdlRenderer::width() const { return offscreen_.empty() ? width_ : offscreen_.back().width; }
int SdlRenderer::height() const { return offscreen_.empty() ? height_ : offscreen_.back().height; }

// --- Drawing --------------------------------------------------------------------------------

void SdlRenderer::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  if (letterboxed_ && offscreen_.empty()) {
    // Clearing covers the whole window; the bars beside the play area stay black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (log_) log_->Clear({0, 0, 0, 255});
    const SDL_FRect area{0, 0, float(width_), float(height_)};
    // Without blending, a translucent clear colour replaces the black beneath instead of mixing
    // with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &area);
    if (log_) log_->Fill(area, c, SDL_BLENDMODE_NONE);
    // Later rectangles and untextured triangles use the renderer's blend mode without setting it,
    // so it must be put back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  if (log_) log_->Clear(c);
}

// An opaque picture drawn at full alpha is copied, not blended: the software renderer's copy
// of the full-screen backdrop takes a fraction of its blend.
void SdlRenderer::UseBlending(SDL_Texture *texture, bool blend) {
  // Other textures keep the blending Adopt gave them, so their transparent pixels are never copied
  // as solid.
  if (opaque_.contains(texture))
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

// The software renderer rotates a whole picture before clipping it: a rotated hand waiting below
// the play area cost 8 ms a frame for no pixel. A margin keeps the edge pixels a filter may touch.
bool SdlRenderer::OutsideView(std::span<const Vertex> vertices) const {
  if (vertices.empty()) return true;
  // Tests the bounding box, so a slanted shape may pass without touching the view. On a view 1080
  // wide, a shape starting at x 1080.5 is drawn and one starting at 1081.5 is skipped.
  Vec2 lo = vertices[0].position, hi = lo;
  for (const Vertex &v : vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  Rect view{0, 0, float(width()), float(height())};
  // The clip stands in for the whole view, so shapes hidden by a scroll area, say, are skipped
  // too.
  if (clip_) view = *clip_;
  constexpr float kMargin = 1;
  return hi.x < view.x - kMargin || hi.y < view.y - kMargin ||
         lo.x > view.x + view.width + kMargin || lo.y > view.y + view.height + kMargin;
}

// A quad of one colour whose corners make a rectangle (the draw helpers' corner order, indices
// 0 1 2 0 2 3) is a blit, rotated and flipped as needed. False when it is not one.
bool SdlRenderer::DrawRectangle(SDL_Texture *texture, std::span<const Vertex> v,
                                std::span<const int> indices) {
  // The order matters: the edges below are taken from corners 0 to 1 and 0 to 3, with corner 2
  // opposite corner 0.
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (v.size() != 4 || indices.size() != 6 || !std::equal(indices.begin(), indices.end(), kQuad))
    return false;
  if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color))
    return false;
  const Vec2 e1 = v[1].position - v[0].position; // along the picture's bottom edge
  const Vec2 e2 = v[3].position - v[0].position; // up its left edge
  // Zero when the fourth corner completes a parallelogram; the dot product below then checks for a
  // right angle. Scaling that limit by w * h makes it the same for small and large quads.
  const Vec2 gap = v[2].position - v[0].position - e1 - e2;
  const float w = e1.Length(), h = e2.Length();
  if (w < 1e-3f || h < 1e-3f) return true; // edge-on: nothing to see
  if (gap.Length() > 0.01f || std::fabs(e1.x * e2.x + e1.y * e2.y) > 1e-3f * w * h) return false;

  const SDL_Color c = ToSdl(v[0].color);
  const Vec2 centre = (v[0].position + v[2].position) * 0.5f;
  if (!texture) {
    // SDL fills only upright rectangles, so a tilted one goes back to be drawn as triangles. After
    // a quarter turn the sides swap: w 100 and h 50 fill an area 50 wide and 100 high.
    const bool upright = Near(e1.y, 0) || Near(e1.x, 0);
    if (!upright) return false;
    const float rw = Near(e1.y, 0) ? w : h, rh = Near(e1.y, 0) ? h : w;
    const SDL_FRect rect{centre.x - rw / 2, centre.y - rh / 2, rw, rh};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
    if (log_) log_->Fill(rect, c, SDL_BLENDMODE_BLEND);
    return true;
  }

  // A copy needs an upright part of the picture: u may change only along the bottom edge and v
  // only up the side. Skewed, turned or empty texture coordinates go to the triangle path.
  const float u0 = v[0].uv.x, u1 = v[1].uv.x, vBottom = v[0].uv.y, vTop = v[3].uv.y;
  if (!Near(v[1].uv.y, vBottom) || !Near(v[3].uv.x, u0) || !Near(v[2].uv.x, u1) ||
      !Near(v[2].uv.y, vTop) || Near(u0, u1) || Near(vBottom, vTop))
    return false;
  // The screen directions in which the picture's u and v grow; a rotation (and perhaps a
  // horizontal flip) takes the blit's x and y axes onto them.
  const Vec2 dirU = (u1 > u0 ? e1 : Vec2{} - e1) / w;
  const Vec2 dirV = (vTop > vBottom ? e2 : Vec2{} - e2) / h;
  // Unflipped, SDL takes the picture's rows a quarter turn clockwise from its x axis.
  const Vec2 rowsUnflipped{-dirU.y, dirU.x};
  // For an upright picture u grows to (1, 0) and v to (0, 1), which matches rowsUnflipped, so
  // nothing is flipped. Upside down, v grows to (0, -1): the product is -1, the x axis becomes
  // (-1, 0), and the copy is a horizontal flip turned by 180 degrees.
  const bool mirrored = dirV.x * rowsUnflipped.x + dirV.y * rowsUnflipped.y < 0;
  const Vec2 xAxis = mirrored ? Vec2{} - dirU : dirU;
  double angle = std::atan2(xAxis.y, xAxis.x) * kRad2Deg;
  // Rounding noise would otherwise send an upright picture through the slower rotating copy.
  if (std::fabs(angle) < 0.01) angle = 0;

  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Source rectangles need positive sizes, so the smaller coordinate is the start and direction is
  // left to the flip and angle. On a texture 200 wide, u from 0.75 to 0.25 gives x 50 and width
  // 100.
  const SDL_Rect source{int(std::lround(std::min(u0, u1) * float(tw))),
                        int(std::lround(std::min(vBottom, vTop) * float(th))),
                        int(std::lround(std::fabs(u1 - u0) * float(tw))),
                        int(std::lround(std::fabs(vTop - vBottom) * float(th)))};
  // A picture rasterised for this size comes out up to a pixel larger (SDL_image rounds its
  // sides up): drawn at its own size, it is a plain blit instead of a scaled one.
  const bool ownSize = angle == 0 && !mirrored && std::fabs(float(source.w) - w) <= 1 &&
                       std::fabs(float(source.h) - h) <= 1;
  const float dw = ownSize ? float(source.w) : w, dh = ownSize ? float(source.h) : h;
  const float x = centre.x - dw / 2, y = centre.y - dh / 2;
  // A 101-pixel picture asked for at 100.4 is drawn 101 wide from a whole pixel, so its pixels
  // land one to one.
  const SDL_FRect dest{ownSize ? std::round(x) : x, ownSize ? std::round(y) : y, dw, dh};
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // Modulation stays on a texture between draws, so both draw paths set tint, alpha and blending
  // anew.
  UseBlending(texture, c.a < 255);
  const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (angle == 0 && !mirrored)
    SDL_RenderCopyF(renderer_, texture, &source, &dest);
  else
    SDL_RenderCopyExF(renderer_, texture, &source, &dest, angle, nullptr, flip);
  if (log_) log_->Copy(texture, source, dest, angle, flip);
  return true;
}

// Indices count into this call's vertices. A null handle means plain colour, while an unknown one
// draws nothing.
void SdlRenderer::DrawTriangles(TextureHandle handle, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
  SDL_Texture *texture = nullptr;
  if (handle) {
    const auto it = textures_.find(handle.id);
    if (it == textures_.end()) return; // released, or from another renderer
    texture = it->second;
  }
  if (OutsideView(vertices)) return;
  // True also covers a quad too thin to see, which needs no drawing.
  if (DrawRectangle(texture, vertices, indices)) return;
  // A member buffer keeps its capacity from call to call, which saves an allocation per draw.
  std::vector<SDL_Vertex> &sdlVertices = sdlVertices_;
  sdlVertices.clear();
  for (const Vertex &v : vertices)
    sdlVertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    UseBlending(texture, true); // the vertices' colours may fade it
  }
  SDL_RenderGeometry(renderer_, texture, sdlVertices.data(), int(sdlVertices.size()),
                     indices.data(), int(indices.size()));
  if (log_)
    log_->Geometry(texture, sdlVertices.data(), int(sdlVertices.size()), indices.data(),
                   int(indices.size()));
}

void SdlRenderer::ApplyClip() {
  if (!clip_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (log_) log_->Clip(nullptr);
    return;
  }
  // Rounds outwards so partly covered pixels stay visible: x 10.4 with width 20.2 becomes 10 to
  // 31, 21 pixels wide. A negative size becomes 0.
  const int x0 = int(std::floor(clip_->x)), y0 = int(std::floor(clip_->y));
  const int x1 = int(std::ceil(clip_->x + clip_->width));
  const int y1 = int(std::ceil(clip_->y + clip_->height));
  const SDL_Rect rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  SDL_RenderSetClipRect(renderer_, &rect);
  if (log_) log_->Clip(&rect);
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
  // Kept as well as sent to SDL: OutsideView tests against it, and offscreen drawing saves and
  // restores it.
  clip_ = clip;
  ApplyClip();
}

// --- Read-back and offscreen targets --------------------------------------------------------

Image SdlRenderer::ReadPixels(Rect area) {
  Image image;
  ReadPixelsInto(area, image);
  return image;
}

// Every byte is overwritten by the read-back, so a reused buffer is only resized, never filled.
void SdlRenderer::ReadPixelsInto(Rect area, Image &image) {
  // Rounds outwards, then cuts to the current target. From x -5.5 with width 20 it reads 0 to 15.
  // The far edge is never below the near one, so an area wholly outside gives an empty image, not
  // a negative size.
  const int x0 = std::clamp(int(std::floor(area.x)), 0, width());
  const int y0 = std::clamp(int(std::floor(area.y)), 0, height());
  const int x1 = std::clamp(int(std::ceil(area.x + area.width)), x0, width());
  const int y1 = std::clamp(int(std::ceil(area.y + area.height)), y0, height());
  image.width = x1 - x0;
  image.height = y1 - y0;
  image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
  if (image.empty()) return;
  const SDL_Rect rect{x0, y0, image.width, image.height};
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           image.width * 4) != 0) {
    LogOnce(std::string("Reading pixels back failed: ") + SDL_GetError());
    // A reused buffer still holds its previous picture, which must not pass for this one.
    std::fill(image.rgba.begin(), image.rgba.end(), uint8_t{0});
  }
}

void SdlRenderer::BeginOffscreen(int width, int height) {
  SDL_Texture *target = nullptr;
  // Taking the texture out of the spare leaves it with one owner, so a nested target of the same
  // size gets a texture of its own.
  if (spare_.texture && spare_.width == width && spare_.height == height)
    target = std::exchange(spare_.texture, nullptr);
  else
    target = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET,
                               std::max(width, 1), std::max(height, 1));
  if (!target) LogOnce(std::string("No offscreen target: ") + SDL_GetError());
  // The entry also saves the outer clip, which is in the outer target's coordinates and would cut
  // this one in the wrong place.
  offscreen_.push_back({target, width, height, clip_});
  SDL_SetRenderTarget(renderer_, target);
  clip_.reset();
  ApplyClip();
}

void SdlRenderer::EndOffscreenInto(Image &picture) {
  // Begin and end calls must pair up, innermost first.
  assert(!offscreen_.empty() && "EndOffscreen without BeginOffscreen");
  // The read-back has to come before the pop: width(), height() and SDL's read all refer to the
  // target in force.
  if (offscreen_.back().texture)
    ReadPixelsInto({0, 0, float(width()), float(height())}, picture);
  else
    picture = Image(width(), height());
  const Target ended = offscreen_.back();
  offscreen_.pop_back();
  SDL_SetRenderTarget(renderer_, offscreen_.empty() ? nullptr : offscreen_.back().texture);
  if (ended.texture) {
    // One spare is kept, the target ended last, so repeated pictures of one size reuse a single
    // texture.
    if (spare_.texture) SDL_DestroyTexture(spare_.texture);
    spare_ = ended;
  }
  clip_ = ended.outerClip;
  ApplyClip();
}

// --- Textures -------------------------------------------------------------------------------

namespace {

std::optional<std::string> ReadWholeFile(const std::filesystem::path &file) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened gives nullopt, an empty
  // one an empty string.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), {}};
}

// A picture file in the texture format, with whether it is opaque when that is known; nullptr
// and the reason when it cannot be read. Safe on any thread; a file that is not there is found
// without asking SDL, whose error text would stay behind in a worker thread's storage.
SDL_Surface *RasteriseFile(const std::filesystem::path &file, int width, int height,
                           std::optional<bool> *opaque, std::string *error) {
  std::error_code missing;
  // The error_code form reports a failed lookup as false instead of throwing on a worker thread.
  if (!std::filesystem::is_regular_file(file, missing)) {
    *error = "no such file";
    return nullptr;
  }
  SDL_Surface *surface = nullptr;
  // Only an SVG is drawn at the asked size; other pictures come out at their own size, with opaque
  // left unset for Adopt to find out.
  if (file.extension() != ".svg") {
    surface = IMG_Load(file.c_str());
  } else if (const auto text = ReadWholeFile(file)) {
    bool allOpaque = false;
    surface = RasteriseSvg(*text, width, height, &allOpaque);
    *opaque = allOpaque;
  }
  if (!surface) *error = IMG_GetError();
  return surface;
}

} // namespace

// The meeting point of one background load: the worker fills it in under the mutex and the main
// thread turns it into a texture. The table and the job share ownership, so it outlives whichever
// lets go first.
struct SdlRenderer::Prepared {
  std::mutex mutex;
  std::condition_variable ready;
  bool done = false;
  SDL_Surface *surface = nullptr; // owned until its texture is made
  std::optional<bool> opaque;
  std::string error;
  // Main thread only.
  TextureHandle texture;
  int width = 0, height = 0;
  // Frees a picture that was never adopted; after adoption the pointer is null, which SDL accepts.
  ~Prepared() { SDL_FreeSurface(surface); }
};

void SdlRenderer::AdoptPrepared(Prepared &prepared) {
  SDL_Surface *surface = nullptr;
  {
    std::lock_guard lock(prepared.mutex);
    // Taking the surface out makes adoption happen once. The dispatcher and ClaimPrepared both
    // call this, and the later one finds null and leaves the texture alone.
    surface = std::exchange(prepared.surface, nullptr);
  }
  if (!surface) return;
  prepared.width = surface->w;
  prepared.height = surface->h;
  prepared.texture = Adopt(surface, prepared.opaque);
}

void SdlRenderer::PrepareTexture(const std::filesystem::path &file, int width, int height) {
  // The size is part of the key, so one file wanted at two sizes is two jobs. A repeated request
  // finds its slot taken and starts nothing.
  auto &slot = prepared_[PreparedKey{file.string(), width, height}];
  if (slot) return;
  slot = std::make_shared<Prepared>();
  // The job holds a weak reference to alive_ and does not touch the renderer on the worker thread.
  WorkerPool::Shared().Submit(
      [prepared = slot, file, width, height, renderer = this, alive = std::weak_ptr<int>(alive_)] {
        std::optional<bool> opaque;
        std::string error;
        SDL_Surface *surface = RasteriseFile(file, width, height, &opaque, &error);
        {
          std::lock_guard lock(prepared->mutex);
          prepared->surface = surface;
          prepared->opaque = opaque;
          prepared->error = std::move(error);
          // Set under the same lock as the results, so whoever sees done also sees the surface and
          // error.
          prepared->done = true;
          prepared->ready.notify_all();
        }
        Dispatcher::TryEnqueue([prepared, renderer, alive] {
          // If the renderer has gone by now, the surface is left for Prepared to free.
          if (alive.lock()) renderer->AdoptPrepared(*prepared);
        });
      });
}

// Takes over the surface and frees it on success and failure alike, so callers must read its size
// first.
TextureHandle SdlRenderer::Adopt(SDL_Surface *surface, std::optional<bool> knownOpaque) {
  if (!surface) return {};
  SDL_Surface *converted = surface->format->format == kTextureFormat
                               ? surface
                               : SDL_ConvertSurfaceFormat(surface, kTextureFormat, 0);
  SDL_Texture *texture = nullptr;
  if (converted) {
    texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, converted->w,
                                converted->h);
    if (texture) SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
  }
  // A texture exists only if the conversion worked, so the test of texture also keeps Opaque off a
  // null surface.
  const bool opaque = texture && knownOpaque.value_or(Opaque(*converted));
  // When the format already matched, both names point to one surface, which must be freed once.
  if (converted && converted != surface) SDL_FreeSurface(converted);
  SDL_FreeSurface(surface);
  if (!texture) {
    LogOnce(std::string("Texture creation failed: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (opaque) opaque_.insert(texture);
  // Sprites are drawn scaled (the window, a turning page): sample smoothly.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Ids count up and are not handed out again on release, so an old handle cannot reach a newer
  // texture.
  const TextureHandle handle{nextId_++};
  textures_[handle.id] = texture;
  return handle;
}

// Waits for a background load and hands over its texture. While the result is not ready it runs
// queued jobs itself, perhaps this very one; with none left to run, another thread has it and the
// wait begins.
TextureHandle SdlRenderer::ClaimPrepared(Prepared &prepared, const std::filesystem::path &file,
                                         int *outWidth, int *outHeight) {
  // The worker may not have started it yet: help with the queue rather than wait idle.
  for (;;) {
    {
      std::unique_lock lock(prepared.mutex);
      if (prepared.done) break;
    }
    if (WorkerPool::Shared().RunOne()) continue;
    std::unique_lock lock(prepared.mutex);
    // The condition is checked before sleeping, so a job that finished just before this line is
    // not missed.
    prepared.ready.wait(lock, [&] { return prepared.done; });
    break;
  }
  AdoptPrepared(prepared); // unless the dispatcher has handed it over already
  // Covers both a file that could not be read and a surface that did not become a texture.
  if (!prepared.texture) {
    std::lock_guard lock(prepared.mutex);
    Log::Error("Cannot load " + file.string() + ": " + prepared.error);
    return {};
  }
  if (outWidth) *outWidth = prepared.width;
  if (outHeight) *outHeight = prepared.height;
  return prepared.texture;
}

TextureHandle SdlRenderer::LoadTexture(const std::filesystem::path &file, int width, int height,
                                       int *outWidth, int *outHeight) {
  if (const auto it = prepared_.find(PreparedKey{file.string(), width, height});
      it != prepared_.end()) {
    // This copy keeps the entry alive once it is erased from the table. A prepared load is used up
    // by one call; the next for the same key reads the file again and gets its own texture.
    const std::shared_ptr<Prepared> prepared = it->second;
    prepared_.erase(it);
    return ClaimPrepared(*prepared, file, outWidth, outHeight);
  }
  std::optional<bool> opaque;
  std::string error;
  SDL_Surface *surface = RasteriseFile(file, width, height, &opaque, &error);
  if (!surface) {
    Log::Error("Cannot load " + file.string() + ": " + error);
    return {};
  }
  // Read now, because Adopt frees the surface.
  if (outWidth) *outWidth = surface->w;
  if (outHeight) *outHeight = surface->h;
  return Adopt(surface, opaque);
}

TextureHandle SdlRenderer::CreateTexture(const Image &image) {
  if (image.empty()) return {};
  // SDL wants a writable pointer, but the view is only read from.
  SDL_Surface *view =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t *>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!view) return {};
  // The view borrows the image's pixels; the converted copy owns its own.
  SDL_Surface *copy = SDL_ConvertSurfaceFormat(view, kTextureFormat, 0);
  SDL_FreeSurface(view);
  // If the conversion failed, Adopt gets null and returns an empty handle.
  return Adopt(copy);
}

void SdlRenderer::ReleaseTexture(TextureHandle handle) {
  const auto it = textures_.find(handle.id);
  if (it == textures_.end()) return;
  // SDL may give a later texture the same address, which would then wrongly count as opaque and be
  // copied without blending.
  opaque_.erase(it->second);
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

// --- Text -----------------------------------------------------------------------------------

TTF_Font *SdlRenderer::Font(const std::filesystem::path &file, int pixelSize) {
  const auto key = std::pair{file.string(), pixelSize};
  // A font that failed to open is stored as null, so it is not opened again for each text.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font *font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) LogOnce("Cannot open font " + file.string() + ": " + TTF_GetError());
  fonts_.emplace(key, font);
  return font;
}

SDL_Surface *SdlRenderer::RenderTextSurface(TTF_Font *font, std::string_view utf8, int wrapWidth,
                                            TextAlign align) {
  // SDL_ttf needs a terminating zero, which a string_view does not promise.
  const std::string text(utf8);
  // Drawn in white so that the vertex colour can tint it to any colour without a new texture.
  const SDL_Color white{255, 255, 255, 255};
  if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // A wrap width of 0 breaks lines only at newlines.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                          Uint32(std::max(wrapWidth, 0)));
  }
  return TTF_RenderUTF8_Blended(font, text.c_str(), white);
}

TextBitmap SdlRenderer::RenderText(const std::filesystem::path &font, int pixelSize,
                                   std::string_view utf8, int wrapWidth, TextAlign align) {
  TTF_Font *f = Font(font, pixelSize);
  if (!f) return {};
  // Empty text has no picture but keeps a line's height, so layouts do not collapse; MeasureText
  // answers the same.
  if (utf8.empty()) return {{}, 0, TTF_FontHeight(f)};
  SDL_Surface *surface = RenderTextSurface(f, utf8, wrapWidth, align);
  if (!surface) return {{}, 0, TTF_FontHeight(f)};
  const int w = surface->w, h = surface->h;
  return {Adopt(surface), w, h};
}

Vec2 SdlRenderer::MeasureText(const std::filesystem::path &font, int pixelSize,
                              std::string_view utf8, int wrapWidth) {
  TTF_Font *f = Font(font, pixelSize);
  if (!f) return {};
  if (utf8.empty()) return {0, float(TTF_FontHeight(f))};
  const std::string text(utf8);
  // The same test as in RenderTextSurface, turned round, so a text is measured the way it will be
  // drawn.
  if (wrapWidth <= 0 && text.find('\n') == std::string::npos) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return {float(w), float(h)};
  }
  // SDL_ttf 2.20 cannot size wrapped text without drawing it; layouts ask often, so remember.
  std::string key = font.string() + '\x1f' + std::to_string(pixelSize) + '\x1f' +
                    std::to_string(wrapWidth) + '\x1f' + text;
  // Alignment is not in the key: it shifts lines inside the picture without changing its size.
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  SDL_Surface *surface = RenderTextSurface(f, utf8, wrapWidth, TextAlign::UpperLeft);
  const Vec2 size = surface ? Vec2{float(surface->w), float(surface->h)} : Vec2{};
  if (surface) SDL_FreeSurface(surface);
  // A simple bound on memory: past 4096 sizes the whole table is emptied and fills again as texts
  // are measured.
  if (measured_.size() > 4096) measured_.clear();
  measured_.emplace(std::move(key), size);
  return size;
}

} // namespace engine
