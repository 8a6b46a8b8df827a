#pragma once
// A file layer for tests: everything goes to the real one, except the writes
// and replaces a test has told it to fail. In use while it lives.

#include "btfile/file_layer.h"

class TFaultyFiles final : public fileio::TFileLayer {
 public:
  TFaultyFiles() { fileio::UseFileLayer(this); }
  ~TFaultyFiles() override { fileio::UseFileLayer(nullptr); }
  TFaultyFiles(const TFaultyFiles&) = delete;
  TFaultyFiles& operator=(const TFaultyFiles&) = delete;

  // After `okWrites` more writes succeed, the next `failedWrites` fail.
  void FailWrites(int okWrites, int failedWrites) {
    okWrites_ = okWrites;
    failedWrites_ = failedWrites;
  }
  // The next `count` replaces fail, as while another program holds the old file.
  void FailReplaces(int count) { failedReplaces_ = count; }

  fileio::FileHandle Open(const char* name, bool create) override { return Real().Open(name, create); }
  int32_t Read(fileio::FileHandle file, void* buffer, int32_t count) override {
    return Real().Read(file, buffer, count);
  }
  int32_t Write(fileio::FileHandle file, const void* buffer, int32_t count) override {
    return TakeWriteFault() ? -1 : Real().Write(file, buffer, count);
  }
  int32_t SeekFromStart(fileio::FileHandle file, int32_t offset) override {
    return Real().SeekFromStart(file, offset);
  }
  int32_t CurrentOffset(fileio::FileHandle file) override { return Real().CurrentOffset(file); }
  bool Close(fileio::FileHandle file) override { return Real().Close(file); }
  bool Flush(fileio::FileHandle file) override { return Real().Flush(file); }
  bool SetSize(fileio::FileHandle file, int32_t size) override { return Real().SetSize(file, size); }
  bool Replace(const char* from, const char* to) override {
    if (failedReplaces_ > 0) return --failedReplaces_, false;
    return Real().Replace(from, to);
  }
  bool Remove(const char* name) override { return Real().Remove(name); }

 private:
  static fileio::TFileLayer& Real() { return fileio::RealFileLayer(); }

  bool TakeWriteFault() {
    if (failedWrites_ <= 0) return false;
    if (okWrites_ > 0) return --okWrites_, false;
    return --failedWrites_, true;
  }

  int okWrites_ = 0;
  int failedWrites_ = 0;
  int failedReplaces_ = 0;
};
