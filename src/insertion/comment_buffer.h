#pragma once
// The comments accepted since the last inserted move, kept as the one comment
// the host is given: their raw texts joined and cleaned as WrapComment
// cleans them.

#include "reader/wrap_comment.h"

using TCommentBuffer = TCommentCleaner;
