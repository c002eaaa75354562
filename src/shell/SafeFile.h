#pragma once
// Reading and replacing the game's files (saved games, the settings file, the
// standings file) without ever damaging the file a write replaces.

#include <cstddef>
#include <string>
#include <string_view>

namespace holdem {

// Replaces a file safely with the given bytes: a temporary file in the same
// folder is written, synced and renamed over the target, keeping the old
// file's permissions. On any failure the temporary file is removed, the old
// file is left as it was and the result is false.
//
// A symbolic link is followed: the file it points at is replaced (in that
// file's folder) and the link stays. A target that is not a regular file (a
// folder, say) or that is write-protected (no write permission in its mode,
// also for a user whom the mode does not bind) is never replaced. Temporary
// files of the target's name that an earlier, killed write left behind are
// removed first; nothing else in the folder is touched.
bool ReplaceFile(const std::string& path, std::string_view bytes);

// Reads at most maxBytes of an ordinary file into out; false when the path
// is not an ordinary file or cannot be read.
bool ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::string& out);

}  // namespace holdem
