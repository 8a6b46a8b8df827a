#pragma once
// The insertion engine: walks Moves into the host's game tree one entry at a
// time. The host's current position is its cursor in the tree; it keeps no
// tree of its own and asks the host afresh before every proposal.

#include <cstdint>

// Starts the walk at entry 0 with an empty comment: shows it and proposes a
// choice. An empty list closes the decision window at once.
void StartInsertion();

// True once every entry has been handled (the window has been asked to close).
bool InsertionFinished();

// Selects the entry's text and computes ChoiceEnabled for it.
void ShowCurrentEntry(int32_t index);

// Sets SelectedChoice to the proposal for entry CurMove at the host's current
// position; the host stands where it stood before.
void SuggestChoice();

// Checks entry CurMove at the host's current position and, when the host
// accepts it, adds it there and moves into it. A rejected move beeps once and
// changes nothing in the host.
bool InsertCurrentMove();

// Carries out a choice for entry CurMove (anything but 0..4 skips). When it
// succeeds the walk advances, handling comments by the comment policy; a
// rejected move leaves the host, CurMove and SelectedChoice as they were.
void PerformChoice(int32_t choice);
