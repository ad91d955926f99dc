/*
 * Checks that JSON parsing returns the value of well-formed text, and nullopt with a "parse error"
 * message for text that is malformed.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

TEST(IoJson, ParseJsonGivesTheValueOrSaysWhereTheTextWentWrong) {
  EXPECT_EQ(engine::ParseJson(R"({"ints":{"coins":3}})"),
            nlohmann::json({{"ints", {{"coins", 3}}}}));
  for (const char *bad : {"", "{", R"({"a":1,})", "[1 2]", "{} trailing", "\xff"}) {
    std::string error;
    EXPECT_EQ(engine::ParseJson(bad, &error), std::nullopt) << bad;
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  }
}
