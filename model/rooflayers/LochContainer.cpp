/*
 * Keeps the openings of one roof body as a doubly linked list and brings that list in line with
 * the dormer faces, roof windows and chimneys it is made from. New openings are constructed with
 * this container and its current head, and none is stored here by the caller; removal goes through
 * one unlinking helper. AktualisiereOeffnung is the central step for windows and chimneys:
 * ErzeugeOeffnungen calls it once per source of the project. Dormer openings are never refreshed
 * singly but dropped and made again as a set. The query methods walk the same list from the head
 * and leave its links alone.
 */
#include "model/rooflayers/LochContainer.h"

#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/areas/Flaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/Auswechslung.h"
#include "model/roof/DachFlaeche.h"
#include "model/rooflayers/FensterLoch.h"
#include "model/rooflayers/GaupenLoch.h"
#include "model/rooflayers/KaminLoch.h"

IMPLEMENT_SERIAL(CLochContainer, CRefObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kLochContainerVersion = 1;
} // namespace

CLochContainer::~CLochContainer()
{
    EntferneOeffnungen(Alle);
}

CSchichtLoch* CLochContainer::Entferne(CSchichtLoch* pLoch)
{
    // Read before any relinking, because assigning m_pKopf may drop the last reference to pLoch.
    // The callers here hold the opening in a CRefPointer across the call.
    CSchichtLoch* pNaechstes = pLoch->m_pNaechstes;
    if (pLoch == m_pKopf)
    {
        if (pNaechstes)
            pNaechstes->m_pVorheriges = nullptr;
        m_pKopf = pNaechstes;
    }
    else if (CSchichtLoch* pVorheriges = pLoch->m_pVorheriges)
    {
        if (pNaechstes)
            pNaechstes->m_pVorheriges = pVorheriges;
        pVorheriges->m_pNaechstes = pNaechstes;
    }
    return pNaechstes;
}

int CLochContainer::EntferneOeffnungen(int nArt)
{
    int nEntfernt = 0;
    for (CRefPointer<CSchichtLoch> pLoch = m_pKopf; pLoch;)
        if (nArt == Alle || pLoch->GetArt() == nArt)
        {
            // Entferne already yields the successor, so the loop advances here and must not step
            // again.
            pLoch = Entferne(pLoch);
            ++nEntfernt;
        }
        else
            pLoch = pLoch->GetNaechstes();
    return nEntfernt;
}

void CLochContainer::SetGaupenLoecher(CRefObjectArray<CDachFlaeche>& flaechen)
{
    // The old dormer openings go first; otherwise this call would remove the ones made below.
    EntferneOeffnungen(Gaupen);
    // Counting down lets RemoveAt take out the entry just used without shifting those still to
    // come.
    for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
    {
        new CGaupenLoch(this, m_pKopf, flaechen.GetAt(i));
        flaechen.RemoveAt(i);
    }
}

BOOL CLochContainer::Aktualisieren(int nMaske, CTraegerFlaeche* pFlaeche)
{
    BOOL bGeaendert = FALSE;
    // Mask 3 updates both kinds, and dormer openings match neither bit. The result is gathered
    // with |=, which does not short-circuit, so a change in one opening does not keep later ones
    // from being updated.
    for (CRefPointer<CSchichtLoch> pLoch = m_pKopf; pLoch; pLoch = pLoch->GetNaechstes())
        if (const int nArt = pLoch->GetArt();
            (nArt == Kamine && (nMaske & 1)) || (nArt == Fenster && (nMaske & 2)))
            bGeaendert |= pLoch->Aktualisieren(pFlaeche);
    return bGeaendert;
}

int CLochContainer::ErzeugeOeffnungen(int nArt)
{
    if (nArt != Kamine && nArt != Fenster)
        return 0;
    // The sources are collected before any opening is made, so the project iterator is finished
    // when the list starts to change. With two chimneys, one of which already has its opening, one
    // is made, one refreshed, and the result is 2.
    std::vector<CPtr<CAuswechslung>> quellen;
    CTypIter<CAuswechslung> iter;
    for (CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
        if (nArt == Kamine ? pOeffnung->IsKamin() : pOeffnung->IsDachFenster())
            quellen.emplace_back(pOeffnung);
    int nErzeugt = 0;
    for (const CPtr<CAuswechslung>& pQuelle : quellen)
        if (pQuelle && AktualisiereOeffnung(pQuelle, kAendern))
            ++nErzeugt;
    return nErzeugt;
}

BOOL CLochContainer::AktualisiereOeffnung(CAuswechslung* pOeffnung, int nModus)
{
    if (!pOeffnung)
        return FALSE;
    CRefPointer<CSchichtLoch> pGefunden;
    // The walk goes on after the first match to drop duplicates: for sources A, B, A, A and a call
    // for A, the first stays as pGefunden and the third and fourth are unlinked. This happens in
    // every mode, before the mode is looked at.
    for (CRefPointer<CSchichtLoch> pLoch = m_pKopf; pLoch;)
        if (pLoch->GetQuelle() != pOeffnung)
            pLoch = pLoch->GetNaechstes();
        else if (!pGefunden)
        {
            pGefunden = pLoch;
            pLoch = pLoch->GetNaechstes();
        }
        else
            pLoch = Entferne(pLoch);
    if (nModus != kErzeugen && nModus != kAendern)
    {
        if (!pGefunden)
            return FALSE;
        Entferne(pGefunden);
        return TRUE;
    }
    // An existing opening only has its contour recomputed; the kind and the carrier plane are
    // tested for new openings alone.
    if (pGefunden)
    {
        pGefunden->BerechneKontur(FALSE);
        return TRUE;
    }
    if (pOeffnung->IsKamin())
    {
        new CKaminLoch(this, m_pKopf, pOeffnung);
        return TRUE;
    }
    const CTraegerFlaeche* pTraeger = pOeffnung->GetTraegerFlaeche();
    if (pOeffnung->IsDachFenster() && pTraeger && pTraeger->GetKennungsObjekt())
    {
        new CFensterLoch(this, m_pKopf, pOeffnung);
        return TRUE;
    }
    return FALSE;
}

int CLochContainer::GetLochKonturen(int nTyp, CTraegerFlaeche* pFlaeche, CRefObjectArray<CFlaeche>& konturen)
{
    // Stays null for a null face; LiegtAuf then gets the same null argument with which
    // SammleFensterLoecher picks its openings.
    const CTraegerKennung* pKennung = pFlaeche ? pFlaeche->GetKennung() : nullptr;
    int nAngehaengt = 0;
    bool bFensterDarauf = false;
    for (CRefPointer<CSchichtLoch> pLoch = m_pKopf; pLoch; pLoch = pLoch->GetNaechstes())
    {
        const CRefPointer<CFlaeche> pKontur = pLoch->GetKonturFuer(pFlaeche);
        if (!pKontur)
            continue;
        const BOOL bLiegtAuf = pLoch->LiegtAuf(pKennung);
        // Noted before the kind filter, so a skipped contour still turns the sign. With kind 1 and
        // three new contours, one of them lying on the face, two are appended and the result is
        // -2. If nothing is appended the result is 0 either way.
        bFensterDarauf |= bLiegtAuf != FALSE;
        if ((nTyp == 1 && bLiegtAuf) || (nTyp == 2 && !bLiegtAuf))
            continue;
        // An index below the array's base means not found. Contours the caller already had in the
        // array are neither added again nor counted.
        if (konturen.Find(pKontur) < konturen.m_nBase)
        {
            konturen.Add(pKontur);
            ++nAngehaengt;
        }
    }
    return bFensterDarauf ? -nAngehaengt : nAngehaengt;
}

BOOL CLochContainer::SammleFensterLoecher(CRefObjectArray<CSchichtLoch>& fenster) const
{
    fenster.RemoveAll();
    for (CSchichtLoch* pLoch = m_pKopf; pLoch; pLoch = pLoch->GetNaechstes())
        if (pLoch->LiegtAuf(nullptr))
            fenster.Add(pLoch);
    return fenster.GetSize() > 0;
}

int CLochContainer::PasseFensterAn(const CTraegerKennung* pKennung)
{
    // Here a null record ends the call, whereas SammleFensterLoecher passes null to LiegtAuf on
    // purpose.
    if (!pKennung)
        return 0;
    int nAngepasst = 0;
    for (CRefPointer<CSchichtLoch> pLoch = m_pKopf; pLoch; pLoch = pLoch->GetNaechstes())
        nAngepasst += pLoch->PasseFensterAn(pKennung) ? 1 : 0;
    return nAngepasst;
}

void CLochContainer::Serialize(CArchive& ar)
{
    // The base part and the version word precede the two pointers; reading must keep the order of
    // writing.
    CRefObject::Serialize(ar);
    SerializeVersion(ar, kLochContainerVersion, kLochContainerVersion);
    if (ar.IsStoring())
        ar << m_pBesitzer << m_pKopf;
    else
        ar >> m_pBesitzer >> m_pKopf;
}
