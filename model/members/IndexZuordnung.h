// Which of a old items the new item c (from 0) of b takes over when a list is built anew: the
// front half of the new items from the same place counted from the start, the back half from the
// same place counted from the end, and -1 for a new item in the middle that matches none. Halves
// are integer divisions. Divisions use it for their members, split members for their pieces, and
// the framing for its layers of nogs and bands.
#pragma once

inline int IndexZuordnung(int a, int b, int c)
{
    if (a <= 0 || b <= 0)
        return -1;
    if (a == b)
        return c;
    if (c <= b / 2)
        return c <= a / 2 ? c : -1;
    const int nVonHinten = a - b + c;
    return nVonHinten > a / 2 ? nVonHinten : -1;
}
