// The paired stories' eight episode templates, each registered at its address by its own file:
// the first halves end by going straight into the second, the second halves bring back the girl
// dressed in the first.
#pragma once

namespace engine {
class Assets;
}

namespace content::episodes {

void RegisterDateNightOne(engine::Assets &assets);      // date_night_one.cpp
void RegisterDateNightTwo(engine::Assets &assets);      // date_night_two.cpp
void RegisterPartyNightOne(engine::Assets &assets);     // party_night_one.cpp
void RegisterPartyNightTwo(engine::Assets &assets);     // party_night_two.cpp
void RegisterPartyNightDay2One(engine::Assets &assets); // party_night_day2_one.cpp
void RegisterPartyNightDay2Two(engine::Assets &assets); // party_night_day2_two.cpp
void RegisterWeddingOne(engine::Assets &assets);        // wedding_one.cpp
void RegisterWeddingTwo(engine::Assets &assets);        // wedding_two.cpp

inline void RegisterPairedEpisodes(engine::Assets &assets) {
  RegisterDateNightOne(assets);
  RegisterDateNightTwo(assets);
  RegisterPartyNightOne(assets);
  RegisterPartyNightTwo(assets);
  RegisterPartyNightDay2One(assets);
  RegisterPartyNightDay2Two(assets);
  RegisterWeddingOne(assets);
  RegisterWeddingTwo(assets);
}

} // namespace content::episodes
