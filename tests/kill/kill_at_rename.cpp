// Preloaded into the game by the kill harness (LD_PRELOAD): every durable write of the game ends
// with a rename, so counting renames finds each write of a purchase. Environment:
//   KILL_RENAME_LOG=FILE   appends "N PATH" for the Nth rename (the harness's probe run)
//   KILL_AT_RENAME=N       SIGKILLs the process at the Nth rename ...
//   KILL_WHEN=before|after ... just before it happens (the temporary written, the old file in
//                          place) or just after (the new file in place, nothing after it run)
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
using RenameFn = int (*)(const char *, const char *);

struct Plan {
  long killAt = std::getenv("KILL_AT_RENAME") ? std::atol(std::getenv("KILL_AT_RENAME")) : 0;
  bool before = !std::getenv("KILL_WHEN") || std::strcmp(std::getenv("KILL_WHEN"), "after") != 0;
  int log = std::getenv("KILL_RENAME_LOG")
                ? ::open(std::getenv("KILL_RENAME_LOG"), O_WRONLY | O_CREAT | O_APPEND, 0644)
                : -1;
};
const Plan &ThePlan() {
  static const Plan plan;
  return plan;
}
std::atomic<long> renames{0};
} // namespace

extern "C" int rename(const char *from, const char *to) {
  static const auto real = reinterpret_cast<RenameFn>(::dlsym(RTLD_NEXT, "rename"));
  const Plan &plan = ThePlan();
  const long n = ++renames;
  if (plan.log >= 0) ::dprintf(plan.log, "%ld %s\n", n, to);
  if (n == plan.killAt && plan.before) ::raise(SIGKILL);
  const int result = real(from, to);
  if (n == plan.killAt && !plan.before) ::raise(SIGKILL);
  return result;
}
