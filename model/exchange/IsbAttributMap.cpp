/*
 * Resets, counts and copies the colour and line-type entries of the map; Reset clears the used
 * marks but leaves colours and line types standing.
 */
#include "model/exchange/IsbAttributMap.h"

#include <algorithm>

void ISB_AttributMap::Reset()
{
    ISB_Mapper::Reset();
    for (Farbeintrag& f : Farben)
        f.Benutzt = 0;
}

int ISB_AttributMap::GetAnzahlBenutzt() const
{
    return static_cast<int>(
        std::count_if(Farben.begin(), Farben.end(), [](const Farbeintrag& f) { return f.Benutzt != 0; }));
}

void ISB_AttributMap::Kopiere(const ISB_AttributMap& andere)
{
    Reset();
    if (&andere == this)
        return;
    // Only the colour is copied, so the marks stay at 0 from the Reset above.
    for (std::size_t i = 0; i < Farben.size(); ++i)
        Farben[i].Farbe = andere.Farben[i].Farbe;
    Strichtypen = andere.Strichtypen;
}
