// The reachability probe against local sockets only: a listener accepts, a closed port refuses,
// and what is not a numeric address or a port is refused before any socket is made.
#include "engine/platform/reachability_probe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <ostream>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port with a listener on it, or (closed) one that had it and has it no more.
int LoopbackPort(bool listening, int &fd) {
  fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  bind(fd, reinterpret_cast<sockaddr *>(&address), length);
  listen(fd, 4);
  getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
  if (!listening) {
    close(fd);
    fd = -1;
  }
  return ntohs(address.sin_port);
}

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
  int fd = -1;
  const int port = LoopbackPort(c.listening, fd);
  EXPECT_EQ(engine::ReachabilityProbe::Reach(
                {.host = c.host, .port = c.port ? c.port : port, .timeoutMs = 1000}),
            c.reached);
  if (fd >= 0) close(fd);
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
