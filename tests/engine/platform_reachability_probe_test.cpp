// The reachability probe against local sockets only: a listener accepts, a closed port refuses,
// and what is not a numeric address or a port is refused before any socket is made.
#include "engine/platform/reachability_probe.h"
#include "support/loopback_listener.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ProbeCase {
  const char *name;
  const char *host;
  bool listening;
  int port; // 0: the case's loopback port
  bool reached;
};
void PrintTo(const ProbeCase &c, std::ostream *os) { *os << c.name; }

class Probe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(Probe, ReachesOnlyAnAcceptingNumericAddress) {
  const ProbeCase &c = GetParam();
  testsupport::LoopbackListener listener;
  if (!c.listening) listener.Close();
  EXPECT_EQ(engine::ReachabilityProbe::Reach(
                {.host = c.host, .port = c.port ? c.port : listener.port(), .timeoutMs = 1000}),
            c.reached);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Probe,
    ::testing::Values(ProbeCase{"Listening", "127.0.0.1", true, 0, true},
                      ProbeCase{"ClosedPort", "127.0.0.1", false, 0, false},
                      ProbeCase{"Ipv6LoopbackWithNoListener", "::1", true, 0, false},
                      ProbeCase{"AHostName", "localhost", true, 0, false},
                      ProbeCase{"NegativePort", "127.0.0.1", true, -1, false},
                      ProbeCase{"PortPastTheRange", "127.0.0.1", true, 70000, false},
                      ProbeCase{"Empty", "", true, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
