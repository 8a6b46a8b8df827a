#pragma once
// A file of raw bytes and big-endian 32-bit integers, read and written through
// one block buffer. Never throws: failures only set IoFailed, which the opener
// checks right after construction.

#include <cstdint>

#include "btfile/file_layer.h"

class bytefile {
 public:
  static constexpr int32_t BlockSize = 2048;

  // forReading: open an existing file from its start; otherwise create the
  // file anew (emptying one that exists).
  bytefile(const char* fileName, bool forReading);
  ~bytefile();
  bytefile(const bytefile&) = delete;
  bytefile& operator=(const bytefile&) = delete;

  bool IoFailed() const { return Failed; }

  // No end-of-file test: past the end this returns what the buffer holds
  // there (zero within the first block).
  uint8_t ReadByte();
  int32_t ReadInt();
  void WriteByte(uint8_t b);
  void WriteInt(int32_t value);

  // Writes the buffered block and returns once the file's bytes are on the
  // disk. False if any file operation of this object failed.
  bool Flush();
  // Ends the file at the current position: bytes beyond it are gone. False
  // if any file operation of this object failed.
  bool Truncate();

  // Writes the buffered block and closes the file. Returns false if any file
  // operation of this object failed, so a caller can tell a complete file
  // from a damaged one. The destructor does the same for those who need not.
  bool Close();

 private:
  void NextBlock();
  bool WriteBlockBack();
  void WriteBuffered();
  void Note(bool ok) { Failed = Failed || !ok; }

  fileio::FileHandle File = fileio::NoFile;
  uint8_t Buffer[BlockSize] = {};
  bool Dirty = false;
  int32_t Count = 0;     // valid bytes in Buffer
  int32_t Pos = 0;       // bytes of the current block already read or written
  int32_t Position = 0;  // file offset of the next byte
  bool Failed = false;
};
