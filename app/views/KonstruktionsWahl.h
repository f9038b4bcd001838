// The choice of the construction mode of a project that has none yet, asked before the ground plan
// is entered with the language library's dialog "Select construction mode": 1 one construction
// layer, 2 several layers, 0 when the user cancels.
#pragma once

#include <functional>

using KonstruktionsWahl = std::function<int()>;

int FrageKonstruktionsModus();
// Replaces the question (tests give their answer); an empty function brings back the dialog.
void SetKonstruktionsWahl(KonstruktionsWahl wahl);
