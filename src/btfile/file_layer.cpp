#include "btfile/file_layer.h"

#include "btfile/platform_files.h"

namespace fileio {
namespace {
TFileLayer* Current = nullptr;
}

TFileLayer& RealFileLayer() {
  static TPlatformFiles files;
  return files;
}

TFileLayer& FileLayer() { return Current ? *Current : RealFileLayer(); }

void UseFileLayer(TFileLayer* layer) { Current = layer; }

}  // namespace fileio
