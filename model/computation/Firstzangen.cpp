// The ridge cleats of a purlin on an edge: tie divisions hung under the purlin, one on each roof
// plane along its ridge that the cleats' height meets.
#include "model/positions/KantenPfette.h"

#include "geometry/Parameter.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/ZangenDienste.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/FirstLinie.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/KantenPosition.h"
#include "model/services/LoeschDienste.h"

#include <algorithm>
#include <vector>

namespace
{
// The carrier edges of the ridge line that holds the edge; the edge alone off every line.
std::vector<CTraegerKante*> KantenDerFirstlinie(CGesamtBerechnung& berechnung, CTraegerKante& kante)
{
    std::vector<CTraegerKante*> kanten;
    if (const sFirstKante* pLinie = FindeFirstLinie(berechnung.GetFirstLinien(), &kante))
        for (const CPtr<CTraegerKante>& pKante : pLinie->kanten)
            if (pKante)
                kanten.push_back(pKante);
    // A ridge line that is not found and one that holds only null entries end alike: the edge
    // itself is returned, so the result is never empty.
    if (kanten.empty())
        kanten.push_back(&kante);
    return kanten;
}
} // namespace

// The height counts from the active storey. It starts at the purlin's reference point, goes down
// by the purlin's thickness and the cleat's own, and is shifted by the offset. With a reference at
// 7.50, a storey at 2.80, thicknesses 0.24 and 0.08 and an offset of 0.02 it is 4.40.
double CKantenPfette::BerechneZangenHoehe(CKantenPosition& position)
{
    CPunkt x, y, z, bezug;
    Init_Berechnung(x, y, z, bezug, position);
    return bezug.z - CZangenDienste::Get().GetAktivesGeschossHoehe() - GetStaerkenWert().m_Value +
           m_ZangenVersatz.m_Value - m_ZangenStaerke.m_Value;
}

// Brings the position's cleat divisions in line with the current values and returns how many it
// then has. Existing divisions are refilled before new ones are made.
int CKantenPfette::ErzeugeFirstzangen(CKantenPosition& position)
{
    CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung();
    CTraegerKante* pKante = position.GetTraegerKante();
    // Leaving here keeps the divisions the position already has; a cleat without breadth or
    // thickness, further down, removes them all.
    if (!pBerechnung || !pKante || !pKante->IsNachbarKante() || position.GetMuster() != this)
        return 0;
    const double dHoehe = BerechneZangenHoehe(position);
    // The divisions keep their height above the storey; the planes are met at the absolute one.
    const double dAbsolut = dHoehe + CZangenDienste::Get().GetAktivesGeschossHoehe();
    const std::vector<CTraegerKante*> kanten = KantenDerFirstlinie(*pBerechnung, *pKante);
    // The array belongs to the position and changes as divisions are removed, so it is copied
    // first. The references hold the removed divisions until they are used again or deleted.
    std::vector<CRefPointer<CZangenTeilung>> alte;
    const CRefObjectArray<CZangenTeilung>& vorhandene = position.GetZangenTeilungen();
    for (int i = vorhandene.m_nBase; i <= vorhandene.GetUpperBound(); ++i)
        if (CZangenTeilung* pTeilung = vorhandene.GetAt(i))
            alte.emplace_back(pTeilung);
    for (const CRefPointer<CZangenTeilung>& pTeilung : alte)
        position.EntferneZangenTeilung(pTeilung);

    int nAnzahl = 0;
    const double eps = GeoEps();
    if (m_ZangenBreite.m_Value > eps && m_ZangenStaerke.m_Value > eps)
    {
        std::vector<const CTraegerFlaeche*> belegt;
        for (CTraegerKante* pAndere : kanten)
        {
            CTraegerFlaeche* pFlaeche = FindeZangenDachflaeche(dAbsolut, *pAndere);
            // Several edges of the ridge line can lead to the same plane; the first one claims it,
            // so a plane gets one division.
            if (!pFlaeche || std::find(belegt.begin(), belegt.end(), pFlaeche) != belegt.end())
                continue;
            belegt.push_back(pFlaeche);
            CRefPointer<CZangenTeilung> pTeilung;
            // Old divisions are handed out in their former order, whatever plane they lay on,
            // hence the new plane and height. With three old ones and two planes, two are refilled
            // and the third is deleted at the end.
            if (!alte.empty())
            {
                pTeilung = alte.front();
                alte.erase(alte.begin());
                pTeilung->SetBezugsTraegerFlaeche(pFlaeche);
                pTeilung->SetHoehe(dHoehe);
            }
            else
                pTeilung = new CZangenTeilung(pFlaeche, dHoehe, TRUE);
            // Set on refilled and new divisions alike, so a refilled one keeps no earlier offset,
            // layers or section.
            pTeilung->SetVersatzLinks(m_ZangenWert.m_Value);
            pTeilung->SetLagen(ZangenLagen(m_ZangenArt.m_Value));
            if (CHolzMuster* pMuster = pTeilung->GetMuster())
            {
                pMuster->SetBreite(m_ZangenBreite.m_Value);
                pMuster->SetStaerke(m_ZangenStaerke.m_Value);
            }
            position.AddZangenTeilung(pTeilung);
            pBerechnung->SetBerechnen(pTeilung, 1);
            ++nAnzahl;
        }
    }
    // Only divisions that found no plane are left in the list by now.
    for (const CRefPointer<CZangenTeilung>& pTeilung : alte)
        CLoeschDienste::Get().LoescheTeilung(pTeilung);
    return nAnzahl;
}
