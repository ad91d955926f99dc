// The desktop's reachability ping: a TCP connection to a numeric address within a timeout
// (a phone sends an ICMP echo, which needs privileges a desktop user does not have). It blocks
// its caller for up to the timeout, so it is run off the main thread. Each probe is a trace
// record {"type":"platform","call":"Probe","host":...,"result":"reached"|"unreached"}.
#pragma once

#include <string>

namespace engine {

struct ProbeTarget {
  std::string
      host; // a numeric IPv4 or IPv6 address: no name lookup, which could outlast the timeout
  int port = 443;
  int timeoutMs = 1000;
};

class ReachabilityProbe {
public:
  // Any thread. True when the connection was accepted within the timeout; a malformed address
  // or a port outside 1…65535 is false at once.
  static bool Reach(const ProbeTarget &target);
};

} // namespace engine
