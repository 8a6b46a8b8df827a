#include <windows.h>

#include "btfile/platform_files.h"

namespace fileio {
namespace {
HANDLE AsHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

}  // namespace

FileHandle TPlatformFiles::Open(const char* name, bool create) {
  const HANDLE h = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return h == INVALID_HANDLE_VALUE ? NoFile : reinterpret_cast<FileHandle>(h);
}

int32_t TPlatformFiles::Read(FileHandle file, void* buffer, int32_t count) {
  DWORD got = 0;
  if (!ReadFile(AsHandle(file), buffer, static_cast<DWORD>(count), &got, nullptr)) return -1;
  return static_cast<int32_t>(got);
}

int32_t TPlatformFiles::Write(FileHandle file, const void* buffer, int32_t count) {
  DWORD put = 0;
  if (!WriteFile(AsHandle(file), buffer, static_cast<DWORD>(count), &put, nullptr)) return -1;
  return static_cast<int32_t>(put);
}

int32_t TPlatformFiles::SeekFromStart(FileHandle file, int32_t offset) {
  const DWORD at = SetFilePointer(AsHandle(file), offset, nullptr, FILE_BEGIN);
  return at == INVALID_SET_FILE_POINTER ? -1 : static_cast<int32_t>(at);
}

int32_t TPlatformFiles::CurrentOffset(FileHandle file) {
  const DWORD at = SetFilePointer(AsHandle(file), 0, nullptr, FILE_CURRENT);
  return at == INVALID_SET_FILE_POINTER ? -1 : static_cast<int32_t>(at);
}

bool TPlatformFiles::Close(FileHandle file) { return CloseHandle(AsHandle(file)) != 0; }

bool TPlatformFiles::Flush(FileHandle file) { return FlushFileBuffers(AsHandle(file)) != 0; }

bool TPlatformFiles::SetSize(FileHandle file, int32_t size) {
  return SetFilePointer(AsHandle(file), size, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
         SetEndOfFile(AsHandle(file)) != 0;
}

bool TPlatformFiles::Replace(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool TPlatformFiles::Remove(const char* name) { return DeleteFileA(name) != 0; }

}  // namespace fileio
