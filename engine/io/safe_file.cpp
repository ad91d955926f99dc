/*
 * Reads, replaces, appends to and renames files through POSIX descriptors. A replacement is
 * written to a uniquely named temporary in the target's own folder, synced, then renamed over the
 * target. The temporary's name carries the writer's process id, which RemoveLeftoverTemporaries
 * later uses to tell a dead writer's file from a live one's. Failures come back as text through an
 * optional error pointer, and the only state shared between calls is the counter behind the
 * temporary names.
 */
#include "engine/io/safe_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// Takes the error number as an argument, so a caller can save errno before a cleanup call changes
// it.
std::string Describe(std::string_view what, const std::filesystem::path &path, int err) {
  std::string text(what);
  text += ' ';
  text += path.string();
  text += ": ";
  text += std::generic_category().message(err);
  return text;
}

// Returns false so that a caller can report and leave in one statement.
bool Fail(std::string *error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// One write may take only part of the bytes: if 4 of 10 are accepted, the loop goes on with the
// other 6. An interrupted call is repeated. On false, errno still holds the reason for the caller.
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

constexpr std::string_view kTemporaryMark = ".tmp-";

// Unique among this process's threads and among processes sharing the directory.
std::filesystem::path TemporaryBeside(const std::filesystem::path &path) {
  // The process id separates processes and the atomic counter separates threads, giving names like
  // prefs.json.tmp-4321-0. Staying in the same folder matters because rename can't cross file
  // systems.
  static std::atomic<unsigned> counter = 0;
  std::filesystem::path temp = path;
  temp +=
      std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temp;
}

// The writer's process id of a temporary's name ("<name>.tmp-PID-N"), or nothing for any other
// name.
std::optional<pid_t> TemporaryOwner(const std::string &name) {
  // The last mark counts, in case the target's own name contains one; a mark at the very start
  // leaves no target name and is refused.
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const char *p = name.data() + mark + kTemporaryMark.size();
  const char *end = name.data() + name.size();
  pid_t pid = 0;
  unsigned counter = 0;
  auto parsed = std::from_chars(p, end, pid);
  // The end test must come before the dereference. "prefs.json.tmp-4321-0" gives 4321, while
  // "prefs.json.tmp-4321" stops here for want of the second dash.
  if (parsed.ec != std::errc{} || parsed.ptr == end || *parsed.ptr != '-') return std::nullopt;
  parsed = std::from_chars(parsed.ptr + 1, end, counter);
  // The counter must run to the end of the name, so "prefs.json.tmp-4321-0.bak" is not taken for a
  // temporary.
  if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
  return pid;
}

// Makes the rename itself durable. Best effort: once the rename is done the new content is what
// every reader sees, so a failure here is no reason to report the write as failed.
void SyncDirectory(const std::filesystem::path &dir) {
  // A bare file name has an empty parent path, which means the current directory.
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
  // O_EXCL makes the open fail if the name is already taken, so an existing file is never written
  // into.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, Describe("couldn't create", temp, errno));

  std::string failure;
  // The sync must come before the rename. Otherwise the new name could reach the disk ahead of the
  // contents, and a power cut would leave an empty or short file in place of the old one.
  if (!WriteAll(fd, bytes))
    failure = Describe("couldn't write", temp, errno);
  else if (::fsync(fd) != 0)
    failure = Describe("couldn't sync", temp, errno);
  // Closes on every path, but a close error is reported only when nothing failed earlier, so the
  // first cause is kept.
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

std::optional<std::string> ReadFile(const std::filesystem::path &path, std::string *error,
                                    ReadFailure *failure, size_t maxBytes) {
  // Both out-parameters are written only on failure; after a successful read they keep what the
  // caller put there.
  const auto fail = [&](std::string text, ReadFailure kind) -> std::optional<std::string> {
    if (error) *error = std::move(text);
    if (failure) *failure = kind;
    return std::nullopt;
  };
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    return fail(Describe("couldn't open", path, err),
                err == ENOENT ? ReadFailure::Missing : ReadFailure::Unreadable);
  }
  struct stat info {};
  // Asks the open descriptor rather than the path, so the answer is about the very file that will
  // be read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail("couldn't read " + path.string() + ": not a regular file", ReadFailure::Unreadable);
  }
  // Checked before the reserve below, so a huge file can't cause a huge allocation. A file of
  // exactly maxBytes passes.
  if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return fail("couldn't read " + path.string() + ": larger than " + std::to_string(maxBytes) +
                    " bytes",
                ReadFailure::Unreadable);
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char chunk[16384];
  for (;;) {
    // Reads until the end of the file instead of trusting the size seen earlier, which may have
    // changed since.
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return fail(Describe("couldn't read", path, err), ReadFailure::Unreadable);
    }
    bytes.append(chunk, static_cast<size_t>(n));
    // A file that grows while it is read is no more trusted than one that was too big.
    if (bytes.size() > maxBytes) {
      ::close(fd);
      return fail("couldn't read " + path.string() + ": larger than " + std::to_string(maxBytes) +
                      " bytes",
                  ReadFailure::Unreadable);
    }
  }
  ::close(fd);
  return bytes;
}

namespace {
// The length of the file up to and including its last newline (0 when it has none).
off_t WholeLinesLength(int fd, off_t size) {
  // Searches backwards in blocks, so a long log costs only a look at its tail. For 5000 bytes the
  // first block covers 904 to 5000, the next 0 to 904. With "ab\ncd" the newline is found at i =
  // 3, so 3 is returned and "cd" lies beyond it.
  char chunk[4096];
  for (off_t end = size; end > 0;) {
    const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof chunk));
    const ssize_t n = ::pread(fd, chunk, static_cast<size_t>(end - start), start);
    if (n <= 0) return size; // unreadable: leave it as it is
    for (ssize_t i = n; i > 0; --i)
      if (chunk[i - 1] == '\n') return start + i;
    end = start;
  }
  return 0;
}
} // namespace

bool AppendRecord(const std::filesystem::path &path, std::string_view record, std::string *error) {
  // O_APPEND puts each write at the current end, even after a truncation. Reading is needed too,
  // for the search for the last newline.
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, Describe("couldn't open", path, errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Fail(error, "couldn't append to " + path.string() + ": not a regular file");
  }
  off_t size = info.st_size;
  if (size > 0) {
    const off_t whole = WholeLinesLength(fd, size);
    // "a\nb" is cut from 3 bytes to 2. The size changes only if the cut worked, because it is the
    // length the rollback below returns to.
    if (whole != size && ::ftruncate(fd, whole) == 0) size = whole;
  }
  const bool written = WriteAll(fd, record);
  // Saved at once, since the truncation and the close below may overwrite errno.
  const int err = errno;
  if (!written) static_cast<void>(::ftruncate(fd, size));
  ::close(fd);
  if (!written) return Fail(error, Describe("couldn't append to", path, err));
  return true;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path &file,
                                               std::string *error) {
  std::error_code ec;
  std::filesystem::path aside;
  // A rename would silently replace an existing file, so a free name is looked for first: with
  // .corrupt-1 and .corrupt-2 present, N becomes 3.
  for (int n = 1;; ++n) {
    aside = file;
    aside += ".corrupt-" + std::to_string(n);
    // symlink_status: a dangling link of that name is taken too, never replaced.
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
  }
  if (::rename(file.c_str(), aside.c_str()) != 0) {
    if (error) *error = Describe("couldn't rename", file, errno);
    return std::nullopt;
  }
  SyncDirectory(file.parent_path());
  return aside;
}

// Signal 0 delivers nothing and only tests whether the process exists; EPERM means it does but
// belongs to someone else. Temporaries with our own process id are removed as well, so call this
// while no write of this process is under way in the folder. If the folder can't be opened, the
// loop doesn't run and the result is 0.
int RemoveLeftoverTemporaries(const std::filesystem::path &dir) {
  std::error_code ec;
  int removed = 0;
  for (const auto &entry : std::filesystem::directory_iterator(dir, ec)) {
    const auto owner = TemporaryOwner(entry.path().filename().string());
    if (!owner) continue;
    // A live writer other than us may be about to rename it.
    if (*owner != ::getpid() && (::kill(*owner, 0) == 0 || errno == EPERM)) continue;
    // A file that can't be removed is left uncounted and doesn't stop the rest.
    std::error_code removeError;
    if (std::filesystem::remove(entry.path(), removeError)) ++removed;
  }
  return removed;
}

} // namespace engine
