#pragma once
// Command-line pieces both tools share. Each sets `error` to a message for the user and
// answers false when the argument is wrong.

#include <string>

#include "reader/text_decode.h"

// --help or -h (the usage) or --version anywhere among the arguments: printed on standard
// output. Answers whether one was there; the tool then ends with FinishOutput.
bool AnswerHelpOrVersion(int argc, char** argv, const char* tool, const char* usage);

// "--name VALUE" or "--name=VALUE" at argv[i] (i steps over VALUE). Answers whether arg is
// that option; a missing or empty VALUE answers true with `error` set.
bool TakeOptionValue(const std::string& arg, const std::string& name, int argc, char** argv, int& i, std::string& value,
                     std::string& error);

bool ParseEncodingOption(const std::string& value, TTextEncoding& encoding, std::string& error);

// The one FILE argument ("-" is standard input); anything else that starts with "-" is an
// unknown option.
bool TakeFileArgument(const std::string& arg, std::string& file, std::string& error);

// An argument quoted in a message: valid UTF-8 whatever the argument holds.
std::string Quoted(const std::string& arg);

// The exit status for a wrong argument or a file that cannot be read.
constexpr int kUsageOrFileError = 2;

// Says what is wrong on standard error, the usage after it if one is given, and answers
// kUsageOrFileError.
int Refuse(const char* tool, const std::string& error, const char* usage = "");

// A note about the input on standard error; an empty one is not shown.
void ShowNote(const char* tool, const std::string& note);

// The exit status once the output is written: 0, or 1 with a message when writing failed.
int FinishOutput(const char* tool);
