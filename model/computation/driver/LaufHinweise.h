// Notes for the user that a computation run tells once at its end instead of at every place it
// meets them: a note is a text with the lines of what it concerns (the hips whose width could not
// be split, say), so that a whole-house run raises one message however many members it touches.
#pragma once

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Notes the line under the text id. While a computation runs, each line is kept once until the run
// ends; with no run going the text and the line are told at once.
void VermerkeLaufHinweis(UINT nTextId, const CString& zeile);
// The notes of the run that ends: each text once, with its lines in the order they came; then none
// are kept.
void TeileLaufHinweiseMit();
