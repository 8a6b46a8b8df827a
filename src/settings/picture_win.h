#pragma once
// Pictures beside the host program, loaded as OLE picture objects that the
// host draws on picture buttons.

#include <string>

#include "host/counted_ref.h"

struct IPicture;

// Replaces what `picture` held by the picture in the file at `relativePath`
// under the host's folder; a file that is missing or no picture leaves it empty.
void LoadPictureFile(CountedRef& picture, const std::string& relativePath);

IPicture* AsPicture(const CountedRef& picture);
