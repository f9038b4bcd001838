/*
 * Reads chimneys, roof windows and dormers out of the model and hands them to the drawings as
 * plain lists. Each call builds its list afresh from the model, with no cache between calls. The
 * entries are bare pointers to model objects, so a list is usable only as long as those objects
 * live.
 */
#include "drawings/drawing/ZeichnungsModell.h"

#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/DachFenster.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/openings/Kamin.h"
#include "model/openings/OeffnungsTeile.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"

namespace
{
// The kind of a dormer body's face: a carrier plane's own, a roof face's that of its identity.
// Kind 4 is the dormer's back, which lies in the main roof.
constexpr int kRueckenArt = 4;

// A face of neither type gives 0, so the filter for kRueckenArt lets it through.
int FlaechenArt(const CFlaeche& flaeche)
{
    if (const auto* pTraeger = dynamic_cast<const CTraegerFlaeche*>(&flaeche))
        return pTraeger->GetArt();
    if (const auto* pDach = dynamic_cast<const CDachFlaeche*>(&flaeche))
        return pDach->GetKennung().GetKennungsTyp();
    return 0;
}

// Faces are numbered from 1 up to and including the count. A null body adds nothing and null faces
// are skipped; of five faces with one of kind 4, four are added when bOhneRuecken is set.
void AddFlaechen(const CMultiPlane* pKoerper, std::vector<CGraphObj*>& ziel, bool bOhneRuecken)
{
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
            pFlaeche && !(bOhneRuecken && FlaechenArt(*pFlaeche) == kRueckenArt))
            ziel.push_back(pFlaeche);
}

// bErsterKoerper depends on m_pDachKoerper alone, while ersteFlaechen also takes the faces of
// m_pTraegerKoerper. Without a roof plane dDachRichtung stays 0.0, and bUnterdrueckt keeps its
// FALSE.
CZeichnungsModell::SGaupe AlsZeichnungsGaupe(const CGaupe& gaupe)
{
    CZeichnungsModell::SGaupe s;
    s.nArt = gaupe.m_Art.m_Value;
    if (CDachflaechenDialogTyp* pDach = gaupe.GetDachflaechenPtr())
        s.dDachRichtung = pDach->GetAbsolutenWinkel();
    // The dormer's own body: its roof faces and its wall planes.
    s.bErsterKoerper = gaupe.m_pDachKoerper != nullptr;
    AddFlaechen(gaupe.m_pDachKoerper, s.ersteFlaechen, true);
    AddFlaechen(gaupe.m_pTraegerKoerper, s.ersteFlaechen, true);
    AddFlaechen(gaupe.m_pUmrissKoerper, s.zweiteFlaechen, false);
    s.pBogenKoerper = gaupe.m_pBogenKoerper;
    AddFlaechen(gaupe.m_pBogenKoerper, s.bogenFlaechen, false);
    // The collector fills a vector of carrier faces, which does not convert to a vector of
    // CGraphObj pointers, so assign converts them one by one.
    std::vector<CTraegerFlaeche*> dach;
    gaupe.SammleGaupenTraegerflaechen(dach);
    s.dachFlaechen.assign(dach.begin(), dach.end());
    // pSeite1Objekt stays null unless there is a wall body whose list for side 1 has an entry.
    if (const CTraegerMultiPlane* pWaende = gaupe.m_pTraegerKoerper)
        if (const CTraegerPtrArray* pFront = pWaende->FindKennungsListe(gaupe.GetHausseite(1));
            pFront && pFront->GetSize() > 0)
            s.pSeite1Objekt = pFront->GetAt(pFront->m_nBase);
    return s;
}
} // namespace

std::vector<CGraphObj*> CZeichnungsModell::GetKamine() const
{
    std::vector<CGraphObj*> kamine;
    CTypIter<CKamin> iter;
    for (CKamin* pKamin = iter.GetNext(); pKamin; pKamin = iter.GetNext())
        kamine.push_back(pKamin);
    return kamine;
}

std::vector<CZeichnungsModell::SOeffnung> CZeichnungsModell::GetOeffnungen() const
{
    std::vector<SOeffnung> oeffnungen;
    CTypIter<CDachFenster> iter;
    for (CDachFenster* pFenster = iter.GetNext(); pFenster; pFenster = iter.GetNext())
        oeffnungen.push_back({pFenster, EOeffnung::DachFenster});
    return oeffnungen;
}

// Parts that are missing or have no body are left out, so the result holds none to two bodies and
// a position does not tell the part: a lone entry may be frame or pane.
std::vector<CMultiPlane*> CZeichnungsModell::GetOeffnungsKoerper(const CGraphObj& oeffnung) const
{
    std::vector<CMultiPlane*> koerper;
    if (const auto* pFenster = dynamic_cast<const CDachFenster*>(&oeffnung))
        for (const CAuswechslung::Teil teil :
             {CAuswechslung::Teil::kRahmen, CAuswechslung::Teil::kScheibeOderFluegel})
            if (const auto* pTeil = dynamic_cast<const COeffnungsTeil*>(pFenster->GetTeil(teil));
                pTeil && pTeil->GetKoerper())
                koerper.push_back(pTeil->GetKoerper());
    return koerper;
}

BOOL CZeichnungsModell::LiegtAuf(const CGraphObj& objekt, const CTraegerFlaeche& flaeche) const
{
    const auto* pOeffnung = dynamic_cast<const CAuswechslung*>(&objekt);
    return pOeffnung && pOeffnung->LiegtInFlaeche(&flaeche);
}

std::vector<CZeichnungsModell::SGaupe> CZeichnungsModell::GetGaupen() const
{
    CRefObjectArray<CGaupe> gaupen;
    GetAlleGaupen(gaupen);
    std::vector<SGaupe> ergebnis;
    for (int i = gaupen.m_nBase; i <= gaupen.GetUpperBound(); ++i)
        if (const CGaupe* pGaupe = gaupen.GetAt(i))
            ergebnis.push_back(AlsZeichnungsGaupe(*pGaupe));
    return ergebnis;
}
