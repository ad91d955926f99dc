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

// The file's bytes, or nothing when it is missing or unreadable (`error` says which, path
// included).
std::optional<std::string> ReadFile(const std::filesystem::path &path,
                                    std::string *error = nullptr);

} // namespace engine
