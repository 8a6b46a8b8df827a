#pragma once
// A file layer for tests: everything goes to the real one, except the writes
// and replaces a test has told it to fail. In use while it lives. It keeps the
// calls that change files, in order, for tests of what reaches the disk when.

#include <map>
#include <string>
#include <vector>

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

  // "write NAME", "size NAME", "flush NAME", "close NAME", "replace FROM TO", "remove NAME".
  std::vector<std::string> Calls;

  fileio::FileHandle Open(const char* name, bool create) override {
    const fileio::FileHandle file = Real().Open(name, create);
    if (file != fileio::NoFile) names_[file] = name;
    return file;
  }
  int32_t Read(fileio::FileHandle file, void* buffer, int32_t count) override {
    return Real().Read(file, buffer, count);
  }
  int32_t Write(fileio::FileHandle file, const void* buffer, int32_t count) override {
    Note("write", file);
    return TakeWriteFault() ? -1 : Real().Write(file, buffer, count);
  }
  int32_t SeekFromStart(fileio::FileHandle file, int32_t offset) override { return Real().SeekFromStart(file, offset); }
  int32_t CurrentOffset(fileio::FileHandle file) override { return Real().CurrentOffset(file); }
  bool Close(fileio::FileHandle file) override {
    Note("close", file);
    names_.erase(file);
    return Real().Close(file);
  }
  bool Flush(fileio::FileHandle file) override {
    Note("flush", file);
    return Real().Flush(file);
  }
  bool SetSize(fileio::FileHandle file, int32_t size) override {
    Note("size", file);
    return Real().SetSize(file, size);
  }
  bool Replace(const char* from, const char* to) override {
    Calls.push_back(std::string("replace ") + from + " " + to);
    if (failedReplaces_ > 0) return --failedReplaces_, false;
    return Real().Replace(from, to);
  }
  bool Remove(const char* name) override {
    Calls.push_back(std::string("remove ") + name);
    return Real().Remove(name);
  }

 private:
  static fileio::TFileLayer& Real() { return fileio::RealFileLayer(); }

  void Note(const char* call, fileio::FileHandle file) { Calls.push_back(std::string(call) + " " + names_[file]); }

  bool TakeWriteFault() {
    if (failedWrites_ <= 0) return false;
    if (okWrites_ > 0) return --okWrites_, false;
    return --failedWrites_, true;
  }

  int okWrites_ = 0;
  int failedWrites_ = 0;
  int failedReplaces_ = 0;
  std::map<fileio::FileHandle, std::string> names_;
};
