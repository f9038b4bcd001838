// The program-wide serial counter that gives new house sides, inner walls and ground plans their
// running numbers. It starts at 0 and travels with the project file.
#pragma once

#include <climits>

// The highest counter a project file may bring: a file holds a counter from 0 up to this, which
// leaves room for a billion numbers more before the next one would pass the largest int. One that
// is negative or higher is damage; no project draws that many numbers.
constexpr long long nHoechsteGespeicherteSeriennummer = INT_MAX / 2;

// Advances the counter and answers its new value; the first number drawn is 1.
int NaechsteSeriennummer();
int GetSeriennummer();
void SetSeriennummer(int nWert);
