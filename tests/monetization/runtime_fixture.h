// A run of the monetization runtime on its own: a fresh App with a trace, the runtime's statics
// back to a process that never started, and the simulated world's settings as the test says.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "monetization/facade/monetization_initialize_on_load.h"
#include "monetization/sim/sdk_thread.h"
#include "monetization/sim/sim_settings.h"
#include "support/test_app.h"
#include "support/trace_lines.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

class RuntimeTest : public ::testing::Test {
protected:
  RuntimeTest() { engine::Log::SetEchoToStderr(false); }
  ~RuntimeTest() override { ResetRuntime(); }

  static void ResetRuntime() {
    Monetization::Runtime::MonetizationInitializeOnLoad::Reset();
    Monetization::Runtime::Sim::SimSettings::Use({});
    Monetization::Runtime::Sim::SdkThread::SetSynchronousHandOff(true);
  }

  // The remote values the next fetch reads; nothing: the fetch fails.
  void UseRemoteValues(const char *json) {
    Monetization::Runtime::Sim::SimSettings settings;
    if (json) {
      settings.RemoteConfigFile = dir.path() / "remote.json";
      std::ofstream(settings.RemoteConfigFile) << json;
    }
    Monetization::Runtime::Sim::SimSettings::Use(settings);
  }
  void Seconds(double seconds) { app.app().StepSeconds(seconds); }
  std::vector<nlohmann::json> Records(std::string_view type = {}) {
    return TraceRecords(TracePath(dir.path()), type);
  }
  // The analytics log's records of one service and type.
  std::vector<nlohmann::json> Delivered(std::string_view service, std::string_view type) {
    engine::Trace::FlushFrame();
    std::vector<nlohmann::json> records;
    std::ifstream in(dir.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto record = nlohmann::json::parse(line);
      if (record["service"] == service && record["type"] == type) records.push_back(record);
    }
    return records;
  }
  // Presses a button of the consent form or any panel by its object name.
  void Press(const char *name) {
    engine::GameObject *object = engine::GameObject::Find(name);
    ASSERT_TRUE(object) << "no object called " << name;
    object->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }

  // Before the App: the runtime's statics are clean when the App's first frame runs.
  int reset_ = (ResetRuntime(), 0);
  TempDir dir;
  TestApp app{TraceConfig(dir.path())};
  engine::LogCapture log;
};

} // namespace testsupport
