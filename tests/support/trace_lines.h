// Reads back the trace a test's App writes, so a test asserts on records as a scenario would.
//
//   TestApp app(TraceConfig(dir));  ...  auto sounds = TraceRecords(dir / "trace.jsonl", "sound");
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/trace.h"
#include "support/test_app.h"

namespace testsupport {

inline std::filesystem::path TracePath(const std::filesystem::path &dataDir) {
  return dataDir / "trace.jsonl";
}

// A test configuration that traces into the data directory.
inline engine::AppConfig TraceConfig(const std::filesystem::path &dataDir) {
  engine::AppConfig config = TestConfig(dataDir);
  config.tracePath = TracePath(dataDir);
  return config;
}

// The records written so far (the current frame's included), of one type or all.
inline std::vector<nlohmann::json> TraceRecords(const std::filesystem::path &file,
                                                std::string_view type = {}) {
  engine::Trace::FlushFrame();
  std::vector<nlohmann::json> records;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(record.is_discarded()) << "not JSON: " << line;
    if (type.empty() || record.value("type", "") == type) records.push_back(std::move(record));
  }
  return records;
}

} // namespace testsupport
