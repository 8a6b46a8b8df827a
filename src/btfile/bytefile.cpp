#include "btfile/bytefile.h"

namespace {
constexpr int WriteAttempts = 5;
}

bytefile::bytefile(const char* fileName, bool forReading) {
  File = fileio::FileLayer().Open(fileName, !forReading);
  Note(File != fileio::NoFile);
  if (forReading && File != fileio::NoFile) {
    const int32_t got = fileio::FileLayer().Read(File, Buffer, BlockSize);
    Note(got >= 0);
    Count = got > 0 ? got : 0;
  }
}

bytefile::~bytefile() { Close(); }

void bytefile::WriteBuffered() {
  if (Dirty) Note(WriteBlockBack());
  Dirty = false;
}

bool bytefile::Flush() {
  if (File == fileio::NoFile) return !Failed;
  WriteBuffered();
  Note(fileio::FileLayer().Flush(File));
  return !Failed;
}

bool bytefile::Truncate() {
  if (File == fileio::NoFile) return !Failed;
  // Bytes of the block past the position would come back with the next write.
  if (Count > Pos) Count = Pos;
  WriteBuffered();
  Note(fileio::FileLayer().SetSize(File, Position));
  return !Failed;
}

bool bytefile::Close() {
  if (File == fileio::NoFile) return !Failed;
  WriteBuffered();
  Note(fileio::FileLayer().Close(File));
  File = fileio::NoFile;
  return !Failed;
}

bool bytefile::WriteBlockBack() {
  const int32_t blockStart = Position - Pos;
  return fileio::FileLayer().SeekFromStart(File, blockStart) == blockStart &&
         fileio::FileLayer().Write(File, Buffer, Count) == Count;
}

void bytefile::NextBlock() {
  if (File == fileio::NoFile) {  // a failed open: nothing to write to or read from
    Pos = 0;
    Dirty = false;
    return;
  }
  if (Dirty) {
    bool written = false;
    for (int attempt = 0; attempt < WriteAttempts && !written; ++attempt) written = WriteBlockBack();
    Note(written);
  }
  const int32_t at = fileio::FileLayer().CurrentOffset(File);
  Note(at >= 0);
  if (at >= 0) Position = at;
  // Bytes past what this read delivers keep their old values.
  const int32_t got = fileio::FileLayer().Read(File, Buffer, BlockSize);
  Note(got >= 0);
  Count = got > 0 ? got : 0;
  Pos = 0;
  Dirty = false;
}

uint8_t bytefile::ReadByte() {
  if (Pos >= BlockSize) NextBlock();
  ++Pos;
  ++Position;
  return Buffer[Pos - 1];
}

int32_t bytefile::ReadInt() {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | ReadByte();
  return static_cast<int32_t>(value);
}

void bytefile::WriteByte(uint8_t b) {
  if (Pos >= BlockSize) NextBlock();
  ++Pos;
  ++Position;
  // Writing the byte already there, inside the valid data, keeps a clean block clean.
  Dirty = Dirty || Buffer[Pos - 1] != b || Pos > Count;
  Buffer[Pos - 1] = b;
  if (Pos > Count) Count = Pos;
}

void bytefile::WriteInt(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 24; shift >= 0; shift -= 8) WriteByte(static_cast<uint8_t>(bits >> shift));
}
