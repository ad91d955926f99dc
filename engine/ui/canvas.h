// Canvases: the roots of UI trees and the unit in which UI is sorted and drawn.
//
// A root canvas (one with no canvas above it) covers the screen; its size in canvas units is
// the screen size divided by the scale factor of its CanvasScaler (1 without one). Both render
// modes draw the same pixels here; a ScreenSpaceCamera canvas hands its camera to pointer events
// as the pressing camera, as game code converting press positions expects.
//
// Sorting: every root canvas, and every nested canvas with overrideSorting, draws its part of
// the tree on its own, by sortingOrder (ties: the order they were enabled). Canvases with a
// negative sortingOrder are backdrops: they draw before the world, which draws over them.
// Everything else is drawn by the canvas above it in hierarchy order, parents before children. To
// draw one element above everything (a held sticker), give it a nested Canvas and switch
// overrideSorting on with a high sortingOrder while it is held; such a canvas escapes the masks
// above it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour<Canvas>, public ScreenDrawable {
public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera; // ScreenSpaceCamera: the camera pointer events report
  int sortingOrder = 0;
  bool overrideSorting = false; // nested canvases only
  // The screen this canvas covers, in pixels; the play area unless a test or tool says otherwise.
  Vec2 screenSize{kPlayWidth, kPlayHeight};

  bool isRootCanvas() const;
  Canvas *rootCanvas() const;
  // Draws its own part of the tree: a root canvas, or a nested one that overrides sorting.
  bool sortsItself() const;
  float scaleFactor() const;
  float ScaleFactorAsRoot() const; // the scaler's factor for screenSize, ignoring nesting
  Vec2 size() const;               // in canvas units (of the root canvas)
  // What pointer events report as the pressing camera: null for overlay canvases.
  Camera *eventCamera() const;

  int screenOrder() const override { return sortingOrder; }
  void DrawScreen(DrawContext &context) override;

  // Re-derives the Transform images of this root canvas's active tree (see rect_transform.h).
  void UpdateLayout();

  // The enabled canvases that sort themselves, in drawing order, into a reused buffer.
  static void SortingCanvases(std::vector<Canvas *> &out);
  // Runs UpdateLayout on every enabled root canvas whose tree or screen changed since its last
  // layout: setters lay out what they change at once, so a steady frame lays out nothing.
  static void UpdateAllLayouts();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void DriveRootRect();
  bool LayoutIsCurrent() const;

  // What the last layout saw: the world's structure version, the screen and the scale.
  std::optional<uint64_t> laidOutAt_;
  Vec2 laidOutScreen_{};
  float laidOutScale_ = 0;

  DrawRegistration registration_;
};

struct CanvasDef {
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  Vec2 referenceResolution{kPlayWidth, kPlayHeight};
  float matchWidthOrHeight = 0;
};

// A root canvas object with a RectTransform, a Canvas and a CanvasScaler.
GameObject *CreateCanvas(std::string name, const CanvasDef &def = {});

} // namespace engine::ui
