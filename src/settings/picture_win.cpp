#include "settings/picture_win.h"

#include <windows.h>
#include <ole2.h>
#include <olectl.h>
#include <shlwapi.h>

#include "settings/settings_file.h"

void LoadPictureFile(CountedRef& picture, const std::string& relativePath) {
  // The old picture goes even when the new one cannot be had.
  picture.Clear();
  const std::string path = GetHostFolder() + relativePath;
  IStream* stream = nullptr;
  if (FAILED(SHCreateStreamOnFileA(path.c_str(), STGM_READ, &stream)) || !stream) return;
  IPicture* loaded = nullptr;
  if (SUCCEEDED(OleLoadPicture(stream, 0, FALSE, IID_IPicture, reinterpret_cast<void**>(&loaded))) && loaded) {
    // IPicture begins with IUnknown's three slots, which is all CountedRef uses.
    picture = CountedRef::Adopt(reinterpret_cast<HostUnknown*>(loaded));
  }
  stream->Release();
}

IPicture* AsPicture(const CountedRef& picture) { return reinterpret_cast<IPicture*>(picture.Get()); }
