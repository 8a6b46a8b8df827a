#pragma once

#include <string>

// Cleans a run of other text into a comment for the host, in place: strips surrounding
// blanks and brackets, drops stray "}" (the host's comment is braced), empties texts with
// no letter or digit, and wraps the rest in braces.
void WrapComment(std::string& text);

// What WrapComment strips from the start and from the end of a text.
bool IsCommentOpening(unsigned char c);
bool IsCommentClosing(unsigned char c);
