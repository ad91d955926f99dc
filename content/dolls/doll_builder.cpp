// Index: the doll table · layer order · particles · building · records
#include "content/dolls/doll_builder.h"

#include "content/dolls/content_json.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/book/doll/model_script.h"

#include <array>
#include <map>

namespace content::dolls {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using game::DollLayer;
using L = DollLayer;

// ---- the doll table -----------------------------------------------------------------------------

struct Table {
  // In file order. Girls, Boys and FindDoll hand out pointers into this vector, so it must not
  // change once loaded.
  std::vector<DollEntry> dolls;
  // The transparent comparison lets LayerBox search with a string_view without building a string.
  std::map<std::string, std::array<float, 4>, std::less<>> boxes; // x0 y0 x1 y1, canvas pixels
  std::array<float, 4> eyelids{};                                 // the closed eyes' box
  // Used where the file gives no value: a doll canvas of 5 x 10 world units.
  float width = 500, height = 1000, pixelsPerUnit = 100;
};

// Reads a # and six hex digits, two per channel: "#F27BA0" gives 242, 123, 160. Text of another
// length or without the #, such as a missing "lips" entry, gives white. The six characters must be
// hex digits, since std::stoi throws where it finds no number.
Color FromHex(const std::string &hex) {
  if (hex.size() != 7 || hex[0] != '#') return Color::White();
  auto byte = [&](int at) {
    return std::stoi(hex.substr(static_cast<size_t>(at), 2), nullptr, 16);
  };
  return Color::FromBytes(byte(1), byte(3), byte(5));
}

// Sections are optional: a missing file, or a canvas or eyelids array of the wrong length, leaves
// the defaults in place. A layer box that is present must hold four numbers, because at() throws
// on a shorter one.
Table Load() {
  Table table;
  const auto json = content::dolls::ReadContentObject("dolls/dolls.json", "Dolls");
  if (!json) return table;
  if (const auto canvas = json->find("canvas"); canvas != json->end() && canvas->size() == 2) {
    table.width = canvas->at(0).get<float>();
    table.height = canvas->at(1).get<float>();
  }
  table.pixelsPerUnit = json->value("pixelsPerUnit", 100.0f);
  if (const auto eyelids = json->find("eyelids"); eyelids != json->end() && eyelids->size() == 4)
    table.eyelids = {eyelids->at(0).get<float>(), eyelids->at(1).get<float>(),
                     eyelids->at(2).get<float>(), eyelids->at(3).get<float>()};
  if (const auto layers = json->find("layers"); layers != json->end() && layers->is_object())
    for (const auto &[name, box] : layers->items())
      table.boxes[name] = {box.at(0).get<float>(), box.at(1).get<float>(), box.at(2).get<float>(),
                           box.at(3).get<float>()};
  // Without a doll list the sizes and boxes read so far are still returned, so the position
  // functions keep working.
  const auto dolls = json->find("dolls");
  if (dolls == json->end() || !dolls->is_array()) return table;
  for (const auto &d : *dolls) {
    // A missing key becomes an empty string or false. An empty picture name later turns into a
    // null sprite, so a doll may leave out pictures it doesn't have.
    table.dolls.push_back({.id = d.value("id", ""),
                           .objectName = d.value("object", ""),
                           .boy = d.value("boy", false),
                           .lipsColor = FromHex(d.value("lips", "")),
                           .body = d.value("body", ""),
                           .top = d.value("top", ""),
                           .bottom = d.value("bottom", ""),
                           .hair = d.value("hair", ""),
                           .full = d.value("full", ""),
                           .portrait = d.value("portrait", ""),
                           .sticker = d.value("sticker", ""),
                           .eyelid = d.value("eyelid", ""),
                           .lashes = d.value("lashes", false)});
  }
  return table;
}

// Loaded on the first call and kept until the process ends. Loading goes through the current
// Assets object, so the first call has to come after that is set up.
const Table &TheTable() {
  static const Table table = Load();
  return table;
}

// ---- layer order --------------------------------------------------------------------------------

// Back to front. The face sits on the body; clothes go on from the inside out; hair and head
// wear go over everything.
struct LayerSlot {
  std::string_view name;
  int order;
};
// Keep the count in step with the list: one entry too many doesn't compile, while one too few
// leaves a nameless slot that would become an extra child of each doll.
constexpr std::array<LayerSlot, 38> kStack{{
    {"Shadow", -30},
    {"Wings", -20},
    {"SkateBoard", -10},
    {"body", 0},
    {"Freckles", 2},
    {"FaceBlushDefault", 3},
    {"FaceBlush", 4},
    {"EyeShadesDefault", 5},
    {"EyeShades", 6},
    {"EyeLenses", 7},
    {"EyeLashes", 8},
    {"DefaultLipstick", 9},
    {"Lipstick", 10},
    {"faceTarget", 11},
    {"Socks", 20},
    {"Shoes", 22},
    {"defaultBottom", 24},
    {"defaultTop", 26},
    {"Shirt", 28},
    {"Pants", 30},
    {"Short", 31},
    {"TopsSmall", 34},
    {"InnerVest", 36},
    {"TopsLarge", 38},
    {"LongDress", 40},
    {"DisgustingDress", 42},
    {"Jacket", 44},
    {"Coat", 46},
    {"specialDress", 48},
    {"Bag", 50},
    {"Hair", 60},
    {"ThumbNail", 62},
    {"PointerFingerNail", 62},
    {"MiddleFingerNail", 62},
    {"RingFingerNail", 62},
    {"PinkyFingerNail", 62},
    {"Glasses", 66},
    {"EarMuffs", 68},
}};
// Head wear last.
constexpr std::array<LayerSlot, 2> kTop{{{"Hat", 70}, {"vail", 72}}};

// Scoring reads a worn layer's kind from its tag.
std::string TagOf(std::string_view layer) {
  // These two layers are tagged differently from their names, so they are handled before the
  // general rule. Other names that are a BookItemType are their own tag; the rest, such as "body",
  // get "Untagged".
  if (layer == "LongDress") return "OnePieceDress";
  if (layer == "vail") return "Vail";
  if (game::BookItemTypeFromName(layer)) return std::string(layer);
  return "Untagged";
}

// ---- particles ----------------------------------------------------------------------------------

engine::ParticleSystem *AddBurst(GameObject *parent, const char *name, Vec3 at, Color start,
                                 float gravity) {
  GameObject *go = GameObject::Create(name, parent->transform());
  go->transform()->SetLocalPosition(at);
  // Nothing is emitted until the system is played: the rate is 0, playOnAwake is off and the 18
  // particles come in a single burst. Order 80 puts them over the hat (70) and the veil (72). The
  // two callers pass opposite gravity, so one burst drifts up and the other down.
  return go->AddComponent<engine::ParticleSystem>(engine::ParticleSystemDef{
      .duration = 1,
      .looping = false,
      .playOnAwake = false,
      .rateOverTime = 0,
      .bursts = {{.time = 0, .count = 18}},
      .maxParticles = 18,
      .startLifetime = {0.6f, 1.0f},
      .startSpeed = {1.5f, 3},
      .startSize = {0.12f, 0.3f},
      .startColor = start,
      .shape = {.kind = engine::ParticleShape::Circle, .radius = 0.8f},
      .colorEnd = start.WithAlpha(0),
      .sizeEnd = 0.5f,
      .gravity = gravity,
      .sprite = {},
      .sortingOrder = 80,
  });
}

// ---- building -----------------------------------------------------------------------------------

engine::SpritePtr Sprite(std::string_view name) {
  // An empty name gives null without asking the library, which leaves the layer there but with
  // nothing to draw.
  return name.empty() ? nullptr : engine::SpriteLibrary::Current().Get(name);
}

// The root stays inactive while it is put together, so the doll wakes up with its layers.
GameObject *Build(GameObject *root, const DollEntry &doll, const DollDef &def) {
  // Remembers whether this is a scene object, as only those are switched off here and on again at
  // the end. A template's active state is left alone.
  const bool live = !root->isTemplate();
  if (live) root->SetActive(false);
  root->transform()->SetLocalPosition(def.position);
  root->transform()->SetLocalScale({def.scale, def.scale, 1});
  // Places the doll as a whole among the scene's sprites. The layer orders from kStack and kTop
  // then count only within the doll, so two dolls don't interleave.
  root->AddComponent<engine::SortingGroup>()->sortingOrder = def.sortingOrder;
  auto *model = root->AddComponent<game::ModelScript>();
  model->DefaultLipsColor = doll.lipsColor;

  // The keys are views of the names in the constexpr tables, which outlive this map.
  std::map<std::string_view, engine::SpriteRenderer *> renderers;
  auto addLayer = [&](const LayerSlot &slot) {
    GameObject *go = GameObject::Create(std::string(slot.name), root->transform());
    go->SetTag(TagOf(slot.name));
    go->transform()->SetLocalPosition(LayerPosition(slot.name));
    // Layers that DollLayerFromName knows are entered in wearableItems, where the model finds them
    // by layer. The others exist only as children, or through the fields set further down.
    if (auto layer = game::DollLayerFromName(slot.name))
      game::LayerTransform(model->wearableItems, *layer) = go->transform();
    // Only marks a place on the face, so it gets a transform but no renderer. It is therefore
    // missing from the map, and renderers.at would throw for it.
    if (slot.name == "faceTarget") return;
    auto *renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = slot.order;
    renderers[slot.name] = renderer;
  };
  for (const LayerSlot &slot : kStack) addLayer(slot);
  for (const LayerSlot &slot : kTop) addLayer(slot);

  auto set = [&](std::string_view layer, std::string_view sprite, Color color = Color::White()) {
    // A misspelt layer name makes at() throw when the first doll is built, instead of being passed
    // over.
    engine::SpriteRenderer *renderer = renderers.at(layer);
    renderer->sprite = Sprite(sprite);
    renderer->SetColor(color);
  };
  // Both blush layers get picture and tint now but start at alpha 0, so raising the alpha is
  // enough to show them.
  const Color cheeks = Color::FromBytes(246, 150, 170);
  set("Shadow", "dolls/shadow", Color::White().WithAlpha(0.5f));
  set("body", doll.body);
  set("Freckles", "dolls/face/freckles");
  set("FaceBlushDefault", "dolls/face/blush", cheeks.WithAlpha(0));
  set("FaceBlush", "dolls/face/blush", cheeks.WithAlpha(0));
  set("EyeShadesDefault", "dolls/face/eyelids");
  set("EyeShades", "", Color::White().WithAlpha(0));
  // Without lashes the layer still exists, only without a sprite, so a later change can give it
  // one.
  if (doll.lashes) set("EyeLashes", "dolls/face/lashes");
  set("DefaultLipstick", "dolls/face/lips", doll.lipsColor);
  set("defaultTop", doll.top);
  set("defaultBottom", doll.bottom);
  set("Hair", doll.hair);

  // These lookups need the renderers made by the two loops above. The special dress has no sprite
  // yet; the default top and bottom already carry the doll's own.
  model->defaultTopDress = renderers.at("defaultTop");
  model->defaultBottomDress = renderers.at("defaultBottom");
  model->specialDress = renderers.at("specialDress");
  model->freckelsObj = renderers.at("Freckles")->gameObject();
  // Both bursts start from the centre of the faceTarget box. If the table has no such box, that is
  // the doll's origin.
  const Vec3 face = LayerPosition("faceTarget");
  model->faceParticles = AddBurst(root, "FaceParticles", face, Color::FromBytes(255, 236, 170), -1);
  model->tissueCleanerParticles =
      AddBurst(root, "TissueCleanerParticles", face, Color::FromBytes(220, 240, 255), 1);
  if (live) root->SetActive(true);
  return root;
}

} // namespace

// The reference, and the pointers the functions below return, stay valid until the process ends,
// because the table is static and const.
const std::vector<DollEntry> &Dolls() { return TheTable().dolls; }

std::vector<const DollEntry *> Girls() {
  std::vector<const DollEntry *> out;
  for (const DollEntry &d : Dolls())
    if (!d.boy) out.push_back(&d);
  return out;
}

std::vector<const DollEntry *> Boys() {
  std::vector<const DollEntry *> out;
  for (const DollEntry &d : Dolls())
    if (d.boy) out.push_back(&d);
  return out;
}

// Both must match, so a girl and a boy may share an id. Returns null when no doll fits.
const DollEntry *FindDoll(std::string_view id, bool boy) {
  for (const DollEntry &d : Dolls())
    if (d.id == id && d.boy == boy) return &d;
  return nullptr;
}

// The table stores two corners, while the Rect takes a corner and a size: 100, 120, 300, 420
// becomes a 200 x 300 box at (100, 120). A layer missing from the table gives nothing, not an
// empty box.
std::optional<engine::Rect> LayerBox(std::string_view layer) {
  const Table &table = TheTable();
  auto it = table.boxes.find(layer);
  if (it == table.boxes.end()) return std::nullopt;
  const auto [x0, y0, x1, y1] = it->second;
  return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

namespace {
// Moves the origin to the middle of the canvas and flips y, since canvas pixels count downwards.
// On the default canvas, pixel (300, 200) becomes (0.5, 3).
Vec3 CanvasToLocal(engine::Vec2 pixel) {
  const Table &table = TheTable();
  return {(pixel.x - table.width / 2) / table.pixelsPerUnit,
          (table.height / 2 - pixel.y) / table.pixelsPerUnit, 0};
}
} // namespace

// Uses the centre of the box, which fits a sprite whose pivot is its middle. A layer without a box
// lands on the doll's origin.
Vec3 LayerPosition(std::string_view layer) {
  const std::optional<engine::Rect> box = LayerBox(layer);
  return box ? CanvasToLocal(box->Center()) : Vec3{};
}

// Has no fallback like LayerPosition: without "eyelids" in the file the box is all zeros, and the
// result is the canvas's top left corner, (-2.5, 5) at the default size.
Vec3 EyelidPosition() {
  const auto [x0, y0, x1, y1] = TheTable().eyelids;
  return CanvasToLocal({(x0 + x1) / 2, (y0 + y1) / 2});
}

GameObject *CreateDoll(const DollEntry &doll, engine::Transform *parent, const DollDef &def) {
  return Build(GameObject::Create(doll.objectName, parent), doll, def);
}

// Takes the same path as CreateDoll; Build sees that the root is a template and skips the
// switching off and on.
GameObject *CreateDollTemplate(const DollEntry &doll, const DollDef &def) {
  return Build(GameObject::CreateTemplate(doll.objectName), doll, def);
}

// The index is stored as given and not checked against the doll list. Pictures the doll doesn't
// name come out as null sprites.
game::ModelsDataSO ModelRecord(const DollEntry &doll, int modelIndex) {
  game::ModelsDataSO record;
  record.modelIndex = modelIndex;
  record.dollId = doll.id;
  record.fullModelSprite = Sprite(doll.full);
  record.stickerSprite = Sprite(doll.sticker);
  record.modelsEyeLid = Sprite(doll.eyelid);
  return record;
}

} // namespace content::dolls
