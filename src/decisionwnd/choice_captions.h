#pragma once
// What the choice strip says for each choice.

#include "insertion/choices.h"

// UTF-16 captions; on Windows they are the wide strings the strip draws.
extern const char16_t* const ChoiceCaptions[ChoiceCount];
