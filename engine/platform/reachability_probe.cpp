/*
 * Tests whether a numeric address accepts a TCP connection within a time limit, and traces the
 * outcome. The socket is non-blocking, so poll rather than connect does the waiting. No data is
 * sent, and the socket is closed as soon as the answer is known.
 */
#include "engine/platform/reachability_probe.h"

#include "engine/io/trace.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

namespace {

// The address as a socket address, or family 0 when it is not a numeric address.
sockaddr_storage AddressOf(const ProbeTarget &target, socklen_t &length) {
  sockaddr_storage storage{};
  auto *v4 = reinterpret_cast<sockaddr_in *>(&storage);
  auto *v6 = reinterpret_cast<sockaddr_in6 *>(&storage);
  // The port goes into the socket address in network byte order; Connect has already checked that
  // it fits 16 bits.
  const auto port = htons(static_cast<uint16_t>(target.port));
  if (inet_pton(AF_INET, target.host.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = port;
    length = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, target.host.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = port;
    length = sizeof(sockaddr_in6);
  }
  return storage;
}

bool Connect(const ProbeTarget &target) {
  if (target.port < 1 || target.port > 65535) return false;
  socklen_t length = 0;
  const sockaddr_storage address = AddressOf(target, length);
  // Storage starts zeroed, so the family stays 0 when neither parse succeeded.
  if (address.ss_family == 0) return false;
  const int fd = socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool reached = connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
  // EINPROGRESS is the normal answer of a non-blocking connect; other errors count as unreached at
  // once.
  if (!reached && errno == EINPROGRESS) {
    pollfd waiting{.fd = fd, .events = POLLOUT, .revents = 0};
    // 0 is a timeout and a negative result a failed poll; both leave reached false.
    if (poll(&waiting, 1, target.timeoutMs) == 1) {
      int error = 0;
      socklen_t size = sizeof(error);
      // A refused connection also wakes poll, so only SO_ERROR being 0 proves that the connection
      // was made.
      reached = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
  }
  close(fd);
  return reached;
}

} // namespace

bool ReachabilityProbe::Reach(const ProbeTarget &target) {
  const bool reached = Connect(target);
  Trace::Record(
      "platform",
      {{"call", "Probe"}, {"host", target.host}, {"result", reached ? "reached" : "unreached"}});
  return reached;
}

} // namespace engine
