// The program-wide serial counter that gives new house sides, inner walls and ground plans their
// running numbers. It starts at 0 and travels with the project file.
#pragma once

// Advances the counter and answers its new value; the first number drawn is 1.
int NaechsteSeriennummer();
int GetSeriennummer();
void SetSeriennummer(int nWert);
