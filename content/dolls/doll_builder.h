// The six dolls (three girls, three boys) as scene objects: one root with the doll's sorting
// group and ModelScript, a shadow as child 0, the body, and one child per layer named after the
// layer ("Shoes", "faceTarget", "vail"), each placed where its items sit on the body. Pictures
// and places come from dolls/dolls.json, written with the pictures by make_doll_art.py.
//
//   const DollEntry *girl = content::dolls::FindDoll("Doll_golden", false);
//   GameObject *doll = content::dolls::CreateDoll(*girl, book->transform());
//   GameObject *original = content::dolls::CreateDollTemplate(*girl); // for CharacterModel
#pragma once

#include "engine/core/math.h"
#include "game/state/doll_records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content::dolls {

struct DollEntry {
  std::string id;         // ModelsDataSO.dollId: the girls and the boys use the same three ids
  std::string objectName; // the doll object's name: "Doll_golden", "Boy_golden"
  bool boy = false;
  engine::Color lipsColor; // the natural lip colour (ModelScript.DefaultLipsColor)
  // Sprite names: the body, the own top, bottom and hair, the whole figure and a head and
  // shoulders crop for cards; for the selection card, the figure's white sticker edge (on the
  // doll's whole canvas, like the figure) and her closed eyes (cropped to EyelidBox).
  std::string body, top, bottom, hair, full, portrait, sticker, eyelid;
  bool lashes = false; // wears lashes from the start
};

// The girls, then the boys, each in the default card order (black, golden, white).
const std::vector<DollEntry> &Dolls();
std::vector<const DollEntry *> Girls();
std::vector<const DollEntry *> Boys();
const DollEntry *FindDoll(std::string_view id, bool boy);

// The box a layer's pictures are cropped to, in pixels of the doll's canvas (500 x 1000, y
// down); nothing for a name the table lacks.
std::optional<engine::Rect> LayerBox(std::string_view layer);
// A layer's place on the doll: the centre of its box, in the doll's local units.
engine::Vec3 LayerPosition(std::string_view layer);
// Where the closed-eyes picture sits on the doll, in her local units.
engine::Vec3 EyelidPosition();

// Where the doll's layers draw, back to front, inside the doll's sorting group.
struct DollDef {
  engine::Vec3 position{}; // local, under the parent
  float scale = 1;
  int sortingOrder = 10; // of the doll's group among the scene's drawables
};

// A live doll under `parent` (a root of the active scene without one).
engine::GameObject *CreateDoll(const DollEntry &doll, engine::Transform *parent = nullptr,
                               const DollDef &def = {});
// The same as a template, for CharacterModel's doll-template list.
engine::GameObject *CreateDollTemplate(const DollEntry &doll, const DollDef &def = {});

// The selection record with the sprites this module owns: the full figure, its sticker edge and
// the closed eyes, so the card shows the doll the record's index spawns. The card's paper and
// where the card places the pictures are the selection screen's, and its builder fills them.
game::ModelsDataSO ModelRecord(const DollEntry &doll, int modelIndex);

} // namespace content::dolls
