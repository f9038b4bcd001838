/*
 * Keeps one copy per plane and plays the copies back in reverse order. Sichere has to run before
 * the plane is changed, because it copies the state it finds.
 */
#include "model/carriers/FlaechenEditUndo.h"

#include "model/carriers/TraegerFlaeche.h"

#include <algorithm>

bool CFlaechenEditUndo::Sichere(CTraegerFlaeche& flaeche)
{
    if (std::any_of(m_Eintraege.begin(), m_Eintraege.end(),
                    [&](const SEintrag& e) { return e.pFlaeche == &flaeche; }))
        return false;
    CRefPointer<CTraegerFlaeche> pVorher(new CTraegerFlaeche);
    // No entry is made when copying fails, so false does not prove that the plane is already held.
    if (!pVorher->Kopieren(flaeche))
        return false;
    m_Eintraege.push_back({&flaeche, pVorher});
    return true;
}

std::vector<CTraegerFlaeche*> CFlaechenEditUndo::Rueckgaengig()
{
    std::vector<CTraegerFlaeche*> geaendert;
    for (auto it = m_Eintraege.rbegin(); it != m_Eintraege.rend(); ++it)
    {
        CTraegerFlaeche& flaeche = *it->pFlaeche;
        // A computed face in the copy marks a plane that was already edited by hand when it was
        // kept.
        if (it->pVorher->GetBerechneteFlaeche() ? flaeche.ManuellAendern(*it->pVorher)
                                                : flaeche.ZuruecksetzenAufBerechnet())
            geaendert.push_back(&flaeche);
    }
    m_Eintraege.clear();
    return geaendert;
}
