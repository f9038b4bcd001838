/*
 * Puts a purlin on those ridges of a carrier body that have none yet. FirstKanten gathers the
 * edges first; each is then aligned, its two neighbouring planes are fetched, and the edge is
 * passed over if a plane is missing or HatKantenPfette finds a purlin. For each remaining edge a
 * fresh pattern is filled from the settings page and tied to the edge by a new position, which is
 * marked when a computation object exists.
 */
#include "model/computation/driver/StandardFirstPfetten.h"

#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/settings/HolzmakroEinstellungen.h"

#include <set>
#include <vector>

namespace
{
// The arrangement the page's cleats take: on both sides of the rafters.
constexpr int kZangenBeidseitig = 2;

// The ridges of the body, each once, in the order of its faces.
std::vector<CTraegerKante*> FirstKanten(const CTraegerMultiPlane& koerper)
{
    std::vector<CTraegerKante*> kanten;
    // A ridge can stand in the edge lists of both its planes; insert answers false the second
    // time. Two planes with one common ridge thus give one entry, not two purlins.
    std::set<const CTraegerKante*> gesehen;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (const CTraegerFlaeche* pFlaeche = koerper.GetFlaeche(i))
            for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                if (pKante->IsNachbarKante() && gesehen.insert(pKante).second)
                    kanten.push_back(pKante);
    return kanten;
}

bool HatKantenPfette(const CTraegerKante& kante)
{
    for (const CKantenPosition* pPosition : CKantenPositionsVerzeichnis::AufKante(kante))
        if (dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()))
            return true;
    return false;
}
} // namespace

void SetzeFirstPfettenVorgaben(CKantenPfette& muster, const CHolzmakroEinstellungen& seite)
{
    muster.SetQuerschnitt(seite.m_Holzmakro_11, seite.m_Holzmakro_12);
    muster.SetObholz(seite.m_Holzmakro_13);
    muster.SetZangenBreite(seite.m_Holzmakro2_1);
    muster.SetZangenStaerke(seite.m_Holzmakro2_2);
    muster.SetZangenVersatz(seite.m_Holzmakro2_3);
    muster.SetZangenArt(kZangenBeidseitig);
}

int ErzeugeStandardFirstPfetten(CTraegerMultiPlane& koerper, const CHolzmakroEinstellungen& seite)
{
    int nErzeugt = 0;
    for (CTraegerKante* pKante : FirstKanten(koerper))
    {
        pKante->Ausrichten();
        CFlaeche* pErste = nullptr;
        CFlaeche* pZweite = nullptr;
        GetNachbarFlaechen(pErste, pZweite, *pKante);
        // The cast gives null for a missing neighbour as well as for a plane of another class, so
        // this one test covers both cases.
        if (!dynamic_cast<CTraegerFlaeche*>(pErste) || !dynamic_cast<CTraegerFlaeche*>(pZweite) ||
            HatKantenPfette(*pKante))
            continue;
        const CRefPointer<CKantenPfette> pMuster(new CKantenPfette(TRUE));
        SetzeFirstPfettenVorgaben(*pMuster, seite);
        auto* pPosition = new CKantenPosition(pMuster, pKante, TRUE, dynamic_cast<CTraegerFlaeche*>(pErste));
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->SetGeaendert(pPosition, 1);
        ++nErzeugt;
    }
    return nErzeugt;
}
