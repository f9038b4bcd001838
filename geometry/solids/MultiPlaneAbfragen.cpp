// What a body answers about its geometry: the cut points of a line, the edge best matching a
// segment and the faces meeting at a point.
#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/solids/MPSchnittpunkt.h"
#include "geometry/solids/MultiPlane.h"

#include "geometry/SetElemente.h"

#include <memory>

// Adds an entry for each face the line meets inside or on the rim. What liste already holds stays,
// and TRUE comes back even without a hit, so a caller has to look at the list to tell.
BOOL CMultiPlane::SchneideGerade(const CPunkt& p, const CPunkt& d, CMPSchnittList& liste) const
{
    const CKante gerade(p, p + d);
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
    {
        CFlaeche* f = GetFlaeche(i);
        const CEbene* ebene = f->GetEbene();
        if (ebene == nullptr)
            continue;
        // The whole line counts, before the start and beyond the end as well.
        CPunkt schnitt;
        if (!ebene->Durchstosspunkt(gerade, FALSE, schnitt))
            continue;
        // Three results are told apart: 0 drops the point, a negative value keeps it as a point on
        // the rim, a positive one keeps it as an inner point.
        const int nInnen = f->IsInnen(schnitt);
        if (nInnen == 0)
            continue;
        auto knoten = std::make_unique<CMPSchnittpunkt>();
        knoten->m_punkt = schnitt;
        knoten->m_pFlaeche = f;
        knoten->m_bAufRand = nInnen < 0;
        knoten->m_dAbstand = schnitt.Abstand(p);
        liste.Insert(knoten.release());
    }
    return TRUE;
}

CRefObjectArray<CObjPunkt>& CMultiPlane::GetSchnittpunkte(const CKante& k,
                                                          CRefObjectArray<CObjPunkt>& punkte) const
{
    try
    {
        const CObjPunkt* start = k.GetAnfangsPunkt();
        if (start == nullptr)
            return punkte;
        CMPSchnittList liste;
        SchneideGerade(*start, k.GetRichtung(), liste);
        for (auto* knoten = static_cast<CMPSchnittpunkt*>(liste.m_pFirst); knoten;
             knoten = static_cast<CMPSchnittpunkt*>(knoten->m_pNext))
            punkte.Add(CRefPointer<CObjPunkt>(new CObjPunkt(knoten->m_punkt)));
    }
    catch (...)
    {
        // The cut points found so far are the answer: the callers work with those.
        DropCaughtException();
    }
    return punkte;
}

CKante* CMultiPlane::GetBesteKante(const CPunkt& a, const CPunkt& b) const
{
    CKante* pBeste = nullptr;
    double dBester = 0.0;
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
    {
        // The score starts at 0 for each face and has to be positive to count, so the answer is
        // null when no face scores. Scores of 0.4, 0.7 and 0.7 give the third face's edge.
        double dWert = 0.0;
        CKante* k = GetFlaeche(i)->FindeKante(a, b, &dWert);
        // Among equal scores the last face's edge wins.
        if (k != nullptr && dWert > 0.0 && (pBeste == nullptr || dWert >= dBester))
        {
            pBeste = k;
            dBester = dWert;
        }
    }
    return pBeste;
}

// Ends are compared by address, not by position: pPunkt has to be the very object the edges use,
// and an equal point made elsewhere finds nothing.
CObjKanteArray& CMultiPlane::GetKantenAnPunkt(const CObjPunkt* pPunkt, CObjKanteArray& kanten) const
{
    for (CObjKante* e : SetElemente(GetKantenSet()))
        if (e->IsStrecke() && (e->GetAnfangsPunkt() == pPunkt || e->GetEndPunkt() == pPunkt))
            kanten.Add(e);
    return kanten;
}

CRefObjectArray<CFlaeche>& CMultiPlane::GetFlaechenAnPunktObjekt(const CObjPunkt* pPunkt,
                                                                 CRefObjectArray<CFlaeche>& flaechen) const
{
    if (pPunkt == nullptr)
        return flaechen;
    CObjKanteArray kanten(1);
    GetKantenAnPunkt(pPunkt, kanten);
    // Edges meeting at a corner share faces, hence AddUnique: at a cube's corner three edges with
    // two faces each give six hits but three faces.
    for (int i = 1; i <= kanten.GetSize(); ++i)
        for (CFlaeche* f :
             {kanten.GetAt(i)->GetFlaecheVorwaerts(FALSE), kanten.GetAt(i)->GetFlaecheRueckwaerts(FALSE)})
            if (f != nullptr)
                flaechen.AddUnique(f);
    return flaechen;
}

CRefObjectArray<CFlaeche>& CMultiPlane::GetFlaechenAnPunkt(const CPunkt& p,
                                                           CRefObjectArray<CFlaeche>& flaechen) const
{
    const CRefPointer<CObjPunkt> suche(new CObjPunkt(p));
    suche->SetKantenEnde(TRUE);
    // The lookup turns the position into the set's own point object, which the address comparison
    // in GetKantenAnPunkt needs. A null result leaves flaechen unchanged.
    return GetFlaechenAnPunktObjekt(GetPunktSet().Find(suche), flaechen);
}
