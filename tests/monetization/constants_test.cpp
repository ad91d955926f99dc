/*
 * Checks when the device is asked for its advertising id and how soon the log switch reaches the
 * disk. Both tests look past the return value, at the trace records and at the saved preferences
 * file.
 */
#include "monetization/facade/monetization_constants.h"
#include "runtime_fixture.h"

using Monetization::Runtime::MonetizationConstants;
namespace Sim = Monetization::Runtime::Sim;

namespace {

using Constants = testsupport::RuntimeTest;

TEST_F(Constants, TheAdvertisingIdIsReadOnlyForAPlayerKnownToBeAnAdult) {
  struct Case {
    Sim::PlayerAge age;
    bool read;
  };
  // The same id is on offer in all three cases, so the age alone decides the outcome.
  for (const Case c : {Case{Sim::PlayerAge::Unknown, false}, Case{Sim::PlayerAge::Child, false},
                       Case{Sim::PlayerAge::Adult, true}}) {
    Sim::SimSettings settings;
    settings.Age = c.age;
    settings.AdvertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    Sim::SimSettings::Use(settings);
    // The trace keeps growing over the loop, so each case compares the count before and after its
    // own call.
    const size_t asked = Records("platform").size();
    const auto id = MonetizationConstants::GetAdvertisingID();
    EXPECT_EQ(id.has_value(), c.read) << static_cast<int>(c.age);
    EXPECT_EQ(Records("platform").size() - asked, c.read ? 1u : 0u) << "the device is not asked";
  }
}

TEST_F(Constants, EnableLogsShowsItsToastAndSavesTheSwitchAtOnce) {
  EXPECT_FALSE(MonetizationConstants::UseLogs());
  MonetizationConstants::EnableLogs();
  EXPECT_TRUE(MonetizationConstants::UseLogs());
  EXPECT_EQ(Records("toast").at(0)["text"], "Logs Enabled");
  // No frame has run since EnableLogs, so the text can be in the file only if the call itself
  // saved it.
  std::ifstream saved(dir.path() / "prefs.json");
  const std::string text((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_NE(text.find("\"UseLogs\":1"), std::string::npos) << "saved before the frame ends";
}

} // namespace
