// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `bytes` so that a crash or power cut at any moment leaves either the old
// file or the new one, never a torn one: writes a temporary beside it, syncs it, renames it over
// the target and syncs the directory. Creates missing parent directories. On failure the old file
// is untouched, no temporary is left, and `error` (if given) says what went wrong, path included.
// Any thread; concurrent writes to the same path must be ordered by the caller.
bool WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes,
                         std::string *error = nullptr);

// The most a reader takes in: every file the game reads is far smaller, so anything bigger is
// not one of them (a symlink to an endless device, say).
inline constexpr size_t kMaxReadBytes = 16u << 20;

// Why a read gave nothing. Missing is the only case that is not a fault of the file.
enum class ReadFailure { Missing, Unreadable };

// The file's bytes, or nothing when it is missing, unreadable, not a regular file (a folder, a
// FIFO, a device: never waited on) or larger than `maxBytes`; `error` says which, path included,
// and `failure` whether the file was simply missing.
std::optional<std::string> ReadFile(const std::filesystem::path &path, std::string *error = nullptr,
                                    ReadFailure *failure = nullptr,
                                    size_t maxBytes = kMaxReadBytes);

// Appends `record` (one whole line, ending in a newline) to the log file at `path`, creating it:
// never through a symlink, and never leaving part of a record behind (a short write, a full disk,
// is rolled back). A tail left torn by a crash is cut off first, so the record starts its own
// line. False with `error` on failure. Appenders of one file must be ordered by the caller.
bool AppendRecord(const std::filesystem::path &path, std::string_view record,
                  std::string *error = nullptr);

// Renames a file the game cannot use to "<file>.corrupt-N" (the first free N), so that the next
// save cannot overwrite what a player might still rescue. The new path, or nothing when the
// rename failed (`error` says why).
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path &file,
                                               std::string *error = nullptr);

// Removes the temporaries that WriteFileAtomically leaves in `dir` when the process dies
// mid-write (another live process's temporaries are left alone). Returns how many went.
int RemoveLeftoverTemporaries(const std::filesystem::path &dir);

} // namespace engine
