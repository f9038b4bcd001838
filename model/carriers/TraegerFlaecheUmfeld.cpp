// The carrier plane among the building's other objects: the identity it is filed under, the storey
// it is shown with, the wall, floor, dormer or framing behind it, the divisions lying on it and the
// planes around it. What returns the wall and the roof-plane definitions behind it is defined with
// them (`model/groundplan/TraegerFlaechenWand.cpp`, `model/roof/TraegerFlaechenDefinitionen.cpp`),
// its dormer and dormer side with the dormers (`model/openings/TraegerFlaechenGaupe.cpp`), its floor
// and storey with the floors (`model/floors/TraegerFlaechenBoden.cpp`).
#include "model/carriers/TraegerFlaeche.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerTeilungen.h"
#include "model/services/BesitzerWand.h"

#include <cmath>
#include <utility>

namespace
{
BOOL IstFachwerk(const CKennungsObject* pObjekt)
{
    return pObjekt && pObjekt->GetKennungsTyp() == CKennungsObject::kFachwerk;
}

CPunkt Waagerecht(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0);
}
} // namespace

// ---- Identity ----

void CTraegerFlaeche::SetKennungsObjekt(CKennungsObject* pObjekt, BOOL bNeuerLauf)
{
    auto* pKoerper = dynamic_cast<CTraegerMultiPlane*>(GetMultiPlane());
    if (!pKoerper)
        return;
    SetKennung(pObjekt ? pKoerper->FindeOderErzeugeKennung(pObjekt) : nullptr, bNeuerLauf);
}

CBesitzerWand* CTraegerFlaeche::GetBesitzerWand() const
{
    CKennungsObject* pObjekt = GetKennungsObjekt();
    if (auto* pWand = dynamic_cast<CBesitzerWand*>(pObjekt))
        return pWand;
    return IstFachwerk(pObjekt) ? CTraegerFlaechenDienste::Get().GetFachwerkWand(*pObjekt) : nullptr;
}

BOOL CTraegerFlaeche::IstFachwerkFlaeche() const
{
    return IstFachwerk(GetKennungsObjekt());
}

BOOL CTraegerFlaeche::IstFachwerkFlaecheMitGaupe() const
{
    if (!IstFachwerkFlaeche())
        return FALSE;
    const CGaupe* pGaupe = GetHausGrund();
    return pGaupe ? CTraegerFlaechenDienste::Get().IsGaupenFachwerk(*pGaupe) : TRUE;
}

// ---- Divisions on the plane ----

CTeilung* CTraegerFlaeche::GetTeilung() const
{
    return CTraegerTeilungen::Get().GetTeilung(*this);
}

CZangenTeilung* CTraegerFlaeche::GetZangenTeilung() const
{
    return GetArt() == kArtZangen ? CTraegerTeilungen::Get().GetZangenTeilung(*this) : nullptr;
}

CTraegerFlaeche* CTraegerFlaeche::GetZangenBezugsFlaeche() const
{
    const CZangenTeilung* pTeilung = GetZangenTeilung();
    return pTeilung ? CTraegerTeilungen::Get().GetBezugsFlaeche(*pTeilung) : nullptr;
}

CBalkenTeilung* CTraegerFlaeche::GetBalkenTeilung() const
{
    return GetArt() == kArtBalkenlage ? CTraegerTeilungen::Get().GetBalkenTeilung(*this) : nullptr;
}

CKnaggenTeilung* CTraegerFlaeche::FindeKnaggenTeilung(const CObject* pBezug) const
{
    return CTraegerTeilungen::Get().FindeKnaggenTeilung(*this, pBezug);
}

CTraegerFlaeche* CTraegerFlaeche::FindeZangenFlaeche() const
{
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    const CEbene* pEbene = GetEbene();
    if (!pKoerper || !pEbene)
        return nullptr;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        if (pFlaeche && pFlaeche->GetArt() == kArtZangen && pFlaeche->GetEbene() &&
            pEbene->IsIdentisch(*pFlaeche->GetEbene()))
            return pFlaeche;
    }
    return nullptr;
}

// ---- The planes around ----

namespace
{
// The plane on the edge's other side as the plane sees it.
CTraegerFlaeche* Gegenueber(const CTraegerKante& kante, const CTraegerFlaeche* pSelbst)
{
    CTraegerFlaeche* pP = kante.GetFlaecheP();
    return pP == pSelbst ? kante.GetFlaecheQ() : pP;
}

template <class F>
void SammleRueckwaerts(const std::vector<CTraegerKante*>& kanten, const CTraegerFlaeche* pSelbst, F passt,
                       std::vector<CTraegerFlaeche*>& flaechen)
{
    for (auto it = kanten.rbegin(); it != kanten.rend(); ++it)
        if (passt(**it))
            if (CTraegerFlaeche* pNachbar = Gegenueber(**it, pSelbst))
                flaechen.push_back(pNachbar);
}
} // namespace

int CTraegerFlaeche::GetNachbarFlaechen(std::vector<CTraegerFlaeche*>& flaechen) const
{
    for (const CTraegerKante* pKante : GetTraegerKanten())
        if (pKante->IsNachbarKante())
            if (CTraegerFlaeche* pNachbar = Gegenueber(*pKante, this))
                flaechen.push_back(pNachbar);
    return static_cast<int>(flaechen.size());
}

int CTraegerFlaeche::SammleNachbarFlaechen(std::vector<CTraegerFlaeche*>& flaechen, BOOL bArt3, BOOL bArt9,
                                           BOOL bArt1und2) const
{
    if (bArt3)
        GetNachbarFlaechen(flaechen);
    const std::vector<CTraegerKante*> kanten = GetTraegerKanten();
    if (bArt9)
        SammleRueckwaerts(kanten, this, [](const CTraegerKante& k) { return k.IsArt9(); }, flaechen);
    if (bArt1und2)
        SammleRueckwaerts(
            kanten, this, [](const CTraegerKante& k) { return k.IsArt1() || k.IsArt2(); }, flaechen);
    return static_cast<int>(flaechen.size());
}

namespace
{
// The roof planes of the building's carrier body that the test accepts, sorted by their reference
// points' distance from the vertical plane through the plane's reference point along its level
// lines: for each slot from the front every later plane nearer is swapped in.
template <class F>
int SammleDachflaechen(const CTraegerFlaeche& flaeche, F passt, std::vector<CTraegerFlaeche*>& flaechen)
{
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    if (!pKoerper)
        return static_cast<int>(flaechen.size());
    const CPunkt r = flaeche.GetRichtungsvektor();
    const CEbene e(flaeche.GetBezugspunkt(), Waagerecht(flaeche.GetRichtung() + kPi * 0.5));
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        CTraegerFlaeche* pKandidat = pKoerper->GetFlaeche(i);
        if (pKandidat && pKandidat->IsDachflaeche() &&
            passt(*pKandidat, Waagerecht(pKandidat->GetRichtung()).Skalarprodukt(r), e))
            flaechen.push_back(pKandidat);
    }
    const auto abstand = [&e](const CTraegerFlaeche* p) { return e.Abstand(p->GetBezugspunkt()); };
    for (std::size_t j = 0; j < flaechen.size(); ++j)
        for (std::size_t i = j + 1; i < flaechen.size(); ++i)
            if (abstand(flaechen[i]) < abstand(flaechen[j]))
                std::swap(flaechen[i], flaechen[j]);
    return static_cast<int>(flaechen.size());
}
} // namespace

int CTraegerFlaeche::GetParalleleDachflaechen(std::vector<CTraegerFlaeche*>& flaechen) const
{
    return SammleDachflaechen(
        *this,
        [this](const CTraegerFlaeche& k, double dCos, const CEbene&)
        { return &k != this && (std::fabs(dCos - 1.0) < GeoEps() || std::fabs(dCos + 1.0) < GeoEps()); },
        flaechen);
}

int CTraegerFlaeche::GetGegenueberliegendeDachflaechen(std::vector<CTraegerFlaeche*>& flaechen) const
{
    return SammleDachflaechen(
        *this,
        [](const CTraegerFlaeche& k, double dCos, const CEbene& e)
        { return std::fabs(dCos + 1.0) < GeoEps() && e.Abstand(k.GetBezugspunkt()) > GeoEps(); },
        flaechen);
}
