#pragma once
// Command-line pieces both tools share. Each sets `error` to a message for the user and
// answers false when the argument is wrong.

#include <string>

#include "reader/text_decode.h"

// "--name VALUE" or "--name=VALUE" at argv[i] (i steps over VALUE). Answers whether arg is
// that option; a missing VALUE answers true with `error` set.
bool TakeOptionValue(const std::string& arg, const std::string& name, int argc, char** argv, int& i,
                     std::string& value, std::string& error);

bool ParseEncodingOption(const std::string& value, TTextEncoding& encoding, std::string& error);

// The one FILE argument; anything else that starts with "-" is an unknown option.
bool TakeFileArgument(const std::string& arg, std::string& file, std::string& error);
