// A component that writes each life-cycle call it receives into a shared journal, as
// "name:Awake", "name:OnEnable", ... so a test can compare the whole order at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace testsupport {

struct Journal {
  std::vector<std::string> calls;
  void Add(const std::string &who, const char *what) { calls.push_back(who + ":" + what); }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class Probe : public engine::Behaviour<Probe> {
public:
  Probe() = default;
  Probe(Journal *journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  int updates = 0;

protected:
  void Awake() override { journal_->Add(label_, "Awake"); }
  void OnEnable() override { journal_->Add(label_, "OnEnable"); }
  void Start() override { journal_->Add(label_, "Start"); }
  void Update() override {
    ++updates;
    journal_->Add(label_, "Update");
  }
  void OnDisable() override { journal_->Add(label_, "OnDisable"); }
  void OnDestroy() override { journal_->Add(label_, "OnDestroy"); }

private:
  Journal *journal_ = nullptr;
  std::string label_;
};

} // namespace testsupport
