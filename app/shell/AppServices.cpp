/*
 * Finds the pen nearest to a colour and parses integers from profile texts.
 */
#include "app/shell/AppServices.h"

#include <cstdlib>

int FindNearestPen(const CStiftTabelle& pens, DWORD rgb)
{
    auto channel = [](DWORD colour, int shift) { return static_cast<long>((colour >> shift) & 0xFF); };
    // Larger than the greatest possible distance, 3 × 255² = 195075, so the first pen compared
    // replaces the default.
    long bestDistance = 1000000;
    int bestPen = 17;
    for (int nPen = 0; nPen < CStiftTabelle::kCount; ++nPen)
    {
        const DWORD penColour = pens.GetPenColor(nPen);
        long distance = 0;
        for (int shift : {0, 8, 16})
        {
            const long d = channel(penColour, shift) - channel(rgb, shift);
            distance += d * d;
        }
        if (distance < bestDistance)
        {
            bestDistance = distance;
            bestPen = nPen;
        }
    }
    // Pen 18 and pen 27 duplicate the colours of pens 0 and 25.
    if (bestPen == 18)
        return 0;
    if (bestPen == 27)
        return 25;
    return bestPen;
}

int ProfileTextToInt(const CString& text)
{
    // atoi skips leading blanks and stops at the first character that is no digit, so "12 mm"
    // gives 12.
    return std::atoi(text);
}
