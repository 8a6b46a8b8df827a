#pragma once
// The few file operations the byte file and the settings need, one side per
// platform (file_win32.cpp, file_posix.cpp). Sizes and offsets are signed
// 32-bit: nothing here handles files of 2 GiB or more.

#include <cstdint>

namespace fileio {

using FileHandle = intptr_t;
constexpr FileHandle NoFile = -1;

// Opens for reading and writing, shared for both. create: make the file anew,
// emptying one that exists; otherwise the file must exist.
FileHandle Open(const char* name, bool create);
// Both return the number of bytes moved, -1 on failure.
int32_t Read(FileHandle file, void* buffer, int32_t count);
int32_t Write(FileHandle file, const void* buffer, int32_t count);
// Returns the new offset, -1 on failure.
int32_t SeekFromStart(FileHandle file, int32_t offset);
int32_t CurrentOffset(FileHandle file);
bool Close(FileHandle file);
// Returns once the file's bytes are on the disk.
bool Flush(FileHandle file);
// Makes the file `size` bytes long.
bool SetSize(FileHandle file, int32_t size);

// Replaces `to` by `from` in one step, so `to` is never seen half written,
// and returns once the replacement is on the disk.
bool Replace(const char* from, const char* to);
bool Remove(const char* name);

// Fault injection for tests: after `okWrites` more writes succeed, the next
// `failedWrites` writes fail. FailWrites(0, 0) turns it off.
void FailWrites(int okWrites, int failedWrites);
// Called by each side's Write: true when this write is to fail.
bool TakeWriteFault();
// Fault injection for tests: the next `count` replaces fail, as they do while
// another program holds the old file open. FailReplaces(0) turns it off.
void FailReplaces(int count);
// Called by each side's Replace: true when this replace is to fail.
bool TakeReplaceFault();

}  // namespace fileio
