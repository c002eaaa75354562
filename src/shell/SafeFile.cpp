#include "shell/SafeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace holdem {

namespace {

namespace fs = std::filesystem;

// A temporary file is named after its target: "<target>.tmp<pid>-<n>".
constexpr std::string_view kTempMark = ".tmp";
// Longer chains of links than this are taken for a loop.
constexpr int kMaxLinkHops = 40;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Creates a new, unused file beside path; its name goes to tempPath.
int CreateTempBeside(const std::string& path, std::string& tempPath) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = path + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
               std::to_string(++counter);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Makes the rename itself durable; a failure here loses nothing written.
void SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file at the end of a chain of symbolic links (path itself when it is no
// link, whether it exists or not); false for a loop or an unreadable link.
bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::error_code error;
    const fs::path link = fs::read_symlink(target, error);
    if (error) return false;
    target = link.is_absolute() ? link.string() : (FolderOf(target) / link).string();
  }
  return false;
}

// Opening such a file for output fails; root, whom the mode does not bind,
// must not replace it either.
bool IsWriteProtected(const std::string& path, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// The process that wrote a temporary file, from the part of its name after
// the mark ("<pid>-<n>"); 0 when the name is not one of ours.
pid_t TempWriter(std::string_view rest) {
  const auto digits = [](std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) ||
      !digits(rest.substr(dash + 1))) {
    return 0;
  }
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
  return error == std::errc() && end == rest.data() + dash ? pid : 0;
}

// Removes the temporary files of target's name that a killed write left: its
// process is gone. A write still running in another process keeps its own.
void RemoveLeftoverTemps(const std::string& target) {
  const std::string prefix = fs::path(target).filename().string() + std::string(kTempMark);
  std::error_code error;
  for (fs::directory_iterator it(FolderOf(target), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const pid_t writer = TempWriter(std::string_view(name).substr(prefix.size()));
    if (writer <= 0) continue;
    if (writer != ::getpid() && (::kill(writer, 0) == 0 || errno != ESRCH)) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(it->path().c_str());
  }
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  std::string target;
  if (path.empty() || !FollowLinks(path, target)) return false;
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || IsWriteProtected(target, old))) return false;
  RemoveLeftoverTemps(target);
  std::string tempPath;
  const int fd = CreateTempBeside(target, tempPath);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (ok && exists) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  SyncFolderOf(target);
  return true;
}

bool ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::string& out) {
  // Only an ordinary file: a folder cannot be read and a pipe could block.
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  out.clear();
  std::array<char, 1 << 16> chunk;
  while (out.size() < maxBytes) {
    const std::size_t want = std::min(chunk.size(), maxBytes - out.size());
    const std::size_t got = std::fread(chunk.data(), 1, want, file.get());
    out.append(chunk.data(), got);
    if (got < want) break;
  }
  return std::ferror(file.get()) == 0;
}

}  // namespace holdem
