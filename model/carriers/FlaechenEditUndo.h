// CFlaechenEditUndo: what an edit of carrier-plane edges leaves to be undone. Before a plane's
// first change within the record, its outline is kept together with whether it held a hand edit
// then; undoing gives each plane that outline back, or its computed one when it held none. The
// editor makes the record at its first change and drops it when the change is finished.
#pragma once

#include "core/RefPointer.h"

#include <vector>

class CTraegerFlaeche;

class CFlaechenEditUndo
{
public:
    // Keeps the plane's outline as it is now, unless the record holds the plane already; whether it
    // was kept now.
    bool Sichere(CTraegerFlaeche& flaeche);
    bool IsLeer() const { return m_Eintraege.empty(); }
    // Every kept plane takes its outline back, the last kept first, and the record is emptied; the
    // planes whose outline changed.
    std::vector<CTraegerFlaeche*> Rueckgaengig();

private:
    struct SEintrag
    {
        CRefPointer<CTraegerFlaeche> pFlaeche;
        // The outline kept, with the computed one beside it when the plane was edited by hand.
        CRefPointer<CTraegerFlaeche> pVorher;
    };
    std::vector<SEintrag> m_Eintraege;
};
