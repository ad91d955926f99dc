// Index: the makeup spot · after makeup (story, battle) · the episode card · the special dress
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/book/doll/doll_links.h"
#include "game/book/doll/model_script.h"
#include "game/book/hands/big_hand_manager.h"
#include "game/shell/sound_manager.h"

#include <cmath>

namespace game {

namespace {
using L = DollLayer;
using engine::Ease;
using engine::Transform;
using engine::Vec3;
namespace tween = engine::tween;

Vec3 Flat(Vec3 p) { return {p.x, p.y, 0}; }

// The doll's first child: the battle shows and hides it around makeup.
engine::GameObject *FirstChild(Transform *tr) {
  Transform *child = tr->GetChild(0);
  if (!child) engine::Log::Error("Transform has no children! Cannot access GetChild(0)");
  return child ? child->gameObject() : nullptr;
}
} // namespace

// ---- the makeup spot ----------------------------------------------------------------------------

void ModelScript::OnMakeupStarted() {
  Book::BookHost *host = Book::BookHost::Current();
  const Book::DollSpots spots = host ? host->Spots() : Book::DollSpots{};
  if (!spots.makeUp) {
    engine::Log::Error("[ModelScript] characterForMakeUpTr is null!");
    return;
  }
  // Out of the clothing book, which closes and goes with everything under it.
  transform()->SetParent(nullptr, true);
  tween::Move(transform(), Flat(spots.makeUp->position()), 1).SetEase(Ease::OutBack);
  tween::Scale(transform(), spots.makeUp->localScale(), 1);
  if (spots.route == Book::AfterMakeUpRoute::BattleSide)
    if (engine::GameObject *child = FirstChild(transform())) child->SetActive(false);
}

// ---- after makeup -------------------------------------------------------------------------------

void ModelScript::OnMakeupCompleted() {
  Book::BookHost *host = Book::BookHost::Current();
  if (!host) {
    engine::Log::Error("Neither GameManager.instance nor BattleGameManager.instance exists!");
    return;
  }
  const Book::DollSpots spots = host->Spots();
  if (spots.route == Book::AfterMakeUpRoute::EpisodeCard)
    AfterMakeUpStory(spots);
  else
    AfterMakeUpBattle(spots);
}

void ModelScript::AfterMakeUpStory(const Book::DollSpots &spots) {
  // Where makeup is skipped (level 1, the second halves) the doll has not left the clothing
  // book, which closes two seconds after the dress-up tick and goes with everything under it:
  // she would be gone before she reaches the card.
  transform()->SetParent(nullptr, true);
  Transform *after = spots.afterMakeUp;
  Vec3 target = transform()->position();
  if (after) {
    target = after->position();
    tween::Jump(transform(), target, 3, 1, 2);
    tween::Scale(transform(), after->localScale(), 1);
  } else {
    engine::Log::Error("GameManager.instance.character_After_MakeUpTr is null!");
  }
  BigHandManager *hand = BigHandManager::instance.get();
  if (!hand) {
    // Without the hand the doll still goes to the card, or the episode never starts.
    engine::Log::Error("BigHandManager.instance is null!");
    Invoke("PlaceCharacterToTheCard", 1, [this] { PlaceCharacterToTheCard(); });
    return;
  }
  // The hand's callback may outlive either of them.
  hand->HandIn(target, [self = engine::Ref<ModelScript>(this), handRef = engine::Ref(hand)] {
    ModelScript *doll = self.get();
    if (!doll) return;
    if (BigHandManager *h = handRef.get()) {
      h->transform()->SetParent(doll->transform(), true);
      h->HandHoldAnim();
    }
    doll->Invoke("PlaceCharacterToTheCard", 1, [doll] { doll->PlaceCharacterToTheCard(); });
  });
}

void ModelScript::AfterMakeUpBattle(const Book::DollSpots &spots) {
  if (engine::GameObject *topUi = spots.hiddenAfterMakeUp) topUi->SetActive(false);
  StyleScreenLink *style = StyleScreenLink::instance.get();
  if (!style) {
    engine::Log::Error("RandomScreenScript.instance is null!");
    return;
  }
  Transform *mine = nullptr, *other = nullptr;
  switch (style->dollStyleEnum) {
  case dollStyleSelected::rightSideSelected:
    mine = spots.right;
    other = spots.left;
    break;
  case dollStyleSelected::leftSideSelected:
    mine = spots.left;
    other = spots.right;
    break;
  default: return;
  }
  if (!mine || !other) {
    engine::Log::Error("BattleGameManager character transforms are null!");
    return;
  }
  if (engine::GameObject *child = FirstChild(transform())) child->SetActive(true);
  tween::Scale(transform(), mine->localScale(), 2);
  engine::Ref<StyleScreenLink> styleRef = style;
  const Vec3 otherSide = other->position();
  tween::Jump(transform(), mine->position(), 3, 1, 2).OnComplete([styleRef, otherSide] {
    if (StyleScreenLink *s = styleRef.get()) s->ReverseAnimateTheStyleScreen(otherSide);
  });
}

// ---- the episode card ---------------------------------------------------------------------------

void ModelScript::PlaceCharacterToTheCard() {
  EpisodeCardLink *episode = EpisodeCardLink::Instance.get();
  Transform *slot = episode ? episode->characterTr.get() : nullptr;
  if (!slot) {
    engine::Log::Error("[ModelScript] EnvironmentBaseClass.Instance.characterTr is null!");
    return;
  }
  Transform *tr = transform();
  tr->SetParent(slot, true);

  const float angle = std::fmod(std::fmod(tr->localEulerAngles().z, 360.0f) + 360.0f, 360.0f);
  tween::LocalRotate(tr, {0, 0, angle + engine::Random::Range(-9.0f, 9.0f)}, 0.2f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);

  float walk = 0;
  if (SoundManager *sound = SoundManager::instance.get()) {
    walk = GameSoundSFX::Length(sound->gameSoundSFX.WalkingSound);
    sound->PlaySFX_UI(sound->gameSoundSFX.WalkingSound);
  }
  tween::Scale(tr, 1, walk).SetEase(Ease::InBack);
  tween::LocalMove(tr, {0, 0, 0}, walk).SetEase(Ease::Linear).OnComplete([this] {
    tween::Kill(transform());
    if (BigHandManager *hand = BigHandManager::instance.get()) {
      hand->HandReleaseAnim();
      hand->HandOut(0.3f);
    }
    tween::LocalRotate(transform(), {0, 0, 0}, 0.3f);
  });
  episode->MoveCardIn();
}

// ---- the special dress --------------------------------------------------------------------------

void ModelScript::ApplySpecialDressOnReward(engine::SpritePtr sprite) {
  Book::BookHost *host = Book::BookHost::Current();
  if (sprite) {
    if (host) host->SpecialDressApplied() = true;
    SetLayerSprite(L::Hair, nullptr);
    for (auto &base : {defaultTopDress, defaultBottomDress})
      if (engine::SpriteRenderer *renderer = base.get()) renderer->sprite = nullptr;
    for (DollLayer layer : {L::TopsLarge, L::TopsSmall, L::DisgustingDress, L::Hat, L::Wings,
                            L::Pants, L::Short, L::Jacket, L::LongDress, L::Shoes, L::Socks,
                            L::Glasses, L::Bag, L::InnerVest, L::EarMuffs, L::vail, L::Coat})
      SetLayerSprite(layer, nullptr);
    if (engine::SpriteRenderer *dress = specialDress.get(); dress && host)
      host->ShowParticles(dress->transform()->position());
  } else {
    SetLayerSprite(L::Hair, defaultHairSprite);
    if (engine::SpriteRenderer *top = defaultTopDress.get()) top->sprite = defaultTopSprite;
    if (engine::SpriteRenderer *bottom = defaultBottomDress.get())
      bottom->sprite = defaultBottomSprite;
    if (host) host->SpecialDressApplied() = false;
  }
  engine::SpriteRenderer *dress = specialDress.get();
  if (!dress) return;
  dress->sprite = std::move(sprite);
  // Flies in from the left, ten times too big, to where the layer rests: a second grant during
  // the flight starts over from there rather than from mid-flight.
  Transform *tr = dress->transform();
  const LayerRest rest = RestOf(tr).value_or(LayerRest{tr->localPosition(), tr->localScale()});
  tween::Kill(tr);
  tr->SetPosition({-10, 0, 0});
  tr->SetLocalScale(rest.localScale * 10.0f);
  tween::LocalMove(tr, rest.localPosition, 0.3f);
  tween::Scale(tr, rest.localScale, 0.3f);
}

} // namespace game
