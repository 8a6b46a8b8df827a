#pragma once
// The real file layer; each platform's side defines it (file_win32.cpp,
// file_posix.cpp) and the build takes one.

#include "btfile/file_layer.h"

namespace fileio {

class TPlatformFiles final : public TFileLayer {
 public:
  FileHandle Open(const char* name, bool create) override;
  int32_t Read(FileHandle file, void* buffer, int32_t count) override;
  int32_t Write(FileHandle file, const void* buffer, int32_t count) override;
  int32_t SeekFromStart(FileHandle file, int32_t offset) override;
  int32_t CurrentOffset(FileHandle file) override;
  bool Close(FileHandle file) override;
  bool Flush(FileHandle file) override;
  bool SetSize(FileHandle file, int32_t size) override;
  bool Replace(const char* from, const char* to) override;
  bool Remove(const char* name) override;
};

}  // namespace fileio
