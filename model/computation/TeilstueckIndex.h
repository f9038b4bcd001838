// Which of a existing pieces takes new piece c (from 0) of b when a split is computed again: the
// pieces are reused from both ends of the member and the middle ones made anew (-1).
#pragma once

inline int TeilstueckIndex(int a, int b, int c)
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
