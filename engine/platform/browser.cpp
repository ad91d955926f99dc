/*
 * Checks a web address, then either records it or hands it to xdg-open, depending on a
 * process-wide launch switch. OpenUrl writes one trace record on each path. Started process ids
 * are kept in a shared list until ReapLaunched finds them finished; it runs before each launch as
 * well as when called from outside.
 */
#include "engine/platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/trace.h"

extern char **environ;

namespace engine {

namespace {
bool launch = false;
// Children started and not yet reaped; ReapLaunched removes them.
std::vector<pid_t> launched;

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

void Record(std::string_view url, const char *result) {
  Trace::Record("url", {{"url", std::string(url)}, {"result", result}});
}

// xdg-open with the address as its one argument: no shell ever parses it.
bool Launch(const std::string &url) {
  // argv needs pointers to writable chars, hence the local array and the copied, null-terminated
  // address.
  char program[] = "xdg-open";
  std::vector<char> argument(url.begin(), url.end());
  argument.push_back('\0');
  char *argv[] = {program, argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  const int error = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warning("[Browser] could not start xdg-open: " + std::string(std::strerror(error)));
    return false;
  }
  launched.push_back(pid);
  return true;
}
} // namespace

bool Browser::IsOpenable(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  // The unsigned cast keeps bytes above 0x7F, such as UTF-8, from comparing as negative and being
  // rejected as control characters.
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
  // A host must follow the scheme: "https:///x" and "https://" name no page.
  return clean && !rest.empty() && rest.front() != '/' && rest.front() != '?' &&
         rest.front() != '#';
}

bool Browser::OpenUrl(std::string_view url) {
  if (!IsOpenable(url)) {
    Log::Warning("[Browser] refused to open \"" + std::string(url) +
                 "\": only http and https pages are opened");
    Record(url, "refused");
    return false;
  }
  if (!launch) {
    Record(url, "recorded");
    return true;
  }
  ReapLaunched();
  const bool started = Launch(std::string(url));
  Record(url, started ? "opened" : "failed");
  return started;
}

void Browser::SetLaunchEnabled(bool enabled) { launch = enabled; }
bool Browser::launchEnabled() { return launch; }

void Browser::ReapLaunched() {
  std::erase_if(launched, [](pid_t pid) {
    int status = 0;
    // With WNOHANG, 0 means still running and keeps the entry. A negative result means the child
    // cannot be waited for, so it is dropped too rather than retried forever.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    return done == pid || done < 0;
  });
}

} // namespace engine
