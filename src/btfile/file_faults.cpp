#include "btfile/file_layer.h"

namespace fileio {
namespace {
int OkWritesLeft = 0;
int FailedWritesLeft = 0;
int FailedReplacesLeft = 0;
}  // namespace

void FailWrites(int okWrites, int failedWrites) {
  OkWritesLeft = okWrites;
  FailedWritesLeft = failedWrites;
}

bool TakeWriteFault() {
  if (FailedWritesLeft <= 0) return false;
  if (OkWritesLeft > 0) {
    --OkWritesLeft;
    return false;
  }
  --FailedWritesLeft;
  return true;
}

void FailReplaces(int count) { FailedReplacesLeft = count; }

bool TakeReplaceFault() {
  if (FailedReplacesLeft <= 0) return false;
  --FailedReplacesLeft;
  return true;
}

}  // namespace fileio
