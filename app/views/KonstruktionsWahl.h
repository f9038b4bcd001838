// The choice of the construction mode of a project that has none yet, asked before the ground plan
// is entered: 1 one construction layer, 2 several layers, 0 when the user cancels.
#pragma once

#include <functional>

using KonstruktionsWahl = std::function<int()>;

int FrageKonstruktionsModus();
// Replaces the question (the timber-frame walls bring their dialog, tests their answer); an empty
// function brings back the default.
void SetKonstruktionsWahl(KonstruktionsWahl wahl);
