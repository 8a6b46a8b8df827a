#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "btfile/platform_files.h"

namespace fileio {
namespace {

// A rename is on the disk only once its folder is. Some file systems cannot
// sync a folder; the rename itself has been done all the same.
void SyncFolderOf(const char* path) {
  const std::string name(path);
  const size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileHandle TPlatformFiles::Open(const char* name, bool create) {
  const int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT | O_TRUNC : 0);
  return ::open(name, flags, 0666);
}

int32_t TPlatformFiles::Read(FileHandle file, void* buffer, int32_t count) {
  int32_t done = 0;
  while (done < count) {
    const ssize_t got = ::read(static_cast<int>(file), static_cast<char*>(buffer) + done, count - done);
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<int32_t>(got);
  }
  return done;
}

int32_t TPlatformFiles::Write(FileHandle file, const void* buffer, int32_t count) {
  int32_t done = 0;
  while (done < count) {
    const ssize_t put = ::write(static_cast<int>(file), static_cast<const char*>(buffer) + done, count - done);
    if (put <= 0) return -1;
    done += static_cast<int32_t>(put);
  }
  return done;
}

int32_t TPlatformFiles::SeekFromStart(FileHandle file, int32_t offset) {
  return static_cast<int32_t>(::lseek(static_cast<int>(file), offset, SEEK_SET));
}

int32_t TPlatformFiles::CurrentOffset(FileHandle file) {
  return static_cast<int32_t>(::lseek(static_cast<int>(file), 0, SEEK_CUR));
}

bool TPlatformFiles::Close(FileHandle file) { return ::close(static_cast<int>(file)) == 0; }

bool TPlatformFiles::Flush(FileHandle file) { return ::fsync(static_cast<int>(file)) == 0; }

bool TPlatformFiles::SetSize(FileHandle file, int32_t size) { return ::ftruncate(static_cast<int>(file), size) == 0; }

bool TPlatformFiles::Replace(const char* from, const char* to) {
  if (::rename(from, to) != 0) return false;
  SyncFolderOf(to);
  return true;
}

bool TPlatformFiles::Remove(const char* name) { return ::unlink(name) == 0; }

}  // namespace fileio
