#include "engine/io/safe_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::string Describe(std::string_view what, const std::filesystem::path &path, int err) {
  std::string text(what);
  text += ' ';
  text += path.string();
  text += ": ";
  text += std::generic_category().message(err);
  return text;
}

bool Fail(std::string *error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Unique among this process's threads and among processes sharing the directory.
std::filesystem::path TemporaryBeside(const std::filesystem::path &path) {
  static std::atomic<unsigned> counter = 0;
  std::filesystem::path temp = path;
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temp;
}

// Makes the rename itself durable. Best effort: once the rename is done the new content is what
// every reader sees, so a failure here is no reason to report the write as failed.
void SyncDirectory(const std::filesystem::path &dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes,
                         std::string *error) {
  const std::filesystem::path dir = path.parent_path();
  if (!dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return Fail(error, "couldn't create the folder " + dir.string() + ": " + ec.message());
  }

  const std::filesystem::path temp = TemporaryBeside(path);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, Describe("couldn't create", temp, errno));

  std::string failure;
  if (!WriteAll(fd, bytes))
    failure = Describe("couldn't write", temp, errno);
  else if (::fsync(fd) != 0)
    failure = Describe("couldn't sync", temp, errno);
  if (::close(fd) != 0 && failure.empty()) failure = Describe("couldn't close", temp, errno);
  if (failure.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
    failure = Describe("couldn't replace", path, errno);
  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return Fail(error, std::move(failure));
  }
  SyncDirectory(dir);
  return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path &path, std::string *error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = Describe("couldn't open", path, errno);
    return std::nullopt;
  }
  std::string bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = Describe("couldn't read", path, errno);
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

} // namespace engine
