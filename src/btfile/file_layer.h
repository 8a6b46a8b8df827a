#pragma once
// The few file operations the byte file and the settings need. The platform's
// side is chosen at build time (file_win32.cpp, file_posix.cpp); tests put in
// their own, as they do for the settings system. Sizes and offsets are signed
// 32-bit: nothing here handles files of 2 GiB or more.

#include <cstdint>

namespace fileio {

using FileHandle = intptr_t;
constexpr FileHandle NoFile = -1;

class TFileLayer {
 public:
  virtual ~TFileLayer() = default;
  // Opens for reading and writing, shared for both. create: make the file
  // anew, emptying one that exists; otherwise the file must exist.
  virtual FileHandle Open(const char* name, bool create) = 0;
  // Both return the number of bytes moved, -1 on failure.
  virtual int32_t Read(FileHandle file, void* buffer, int32_t count) = 0;
  virtual int32_t Write(FileHandle file, const void* buffer, int32_t count) = 0;
  // Returns the new offset, -1 on failure.
  virtual int32_t SeekFromStart(FileHandle file, int32_t offset) = 0;
  virtual int32_t CurrentOffset(FileHandle file) = 0;
  virtual bool Close(FileHandle file) = 0;
  // Returns once the file's bytes are on the disk.
  virtual bool Flush(FileHandle file) = 0;
  // Makes the file `size` bytes long.
  virtual bool SetSize(FileHandle file, int32_t size) = 0;
  // Replaces `to` by `from` in one step, so `to` is never seen half written,
  // and returns once the replacement is on the disk.
  virtual bool Replace(const char* from, const char* to) = 0;
  virtual bool Remove(const char* name) = 0;
};

TFileLayer& RealFileLayer();
// The one in use: the real one unless a test put another in.
TFileLayer& FileLayer();
// nullptr goes back to the real one.
void UseFileLayer(TFileLayer* layer);

}  // namespace fileio
