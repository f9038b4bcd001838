// Building an area from point lists, curves or a plane: the builders that replace the outer curve
// or all curves and end with the state update and the validation hook.
#include "geometry/areas/Flaeche.h"

#include "geometry/PunktListen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The first and the last edge are finite segments.
BOOL HatEndlicheEndkanten(const CKurve& k)
{
    const int n = k.GetAnzahlKanten();
    return n > 0 && k.GetKante(1)->IsStrecke() && k.GetKante(n)->IsStrecke();
}

// Moves the point into the plane n·x = d: a position along the normal, a direction by dropping
// its normal part.
void InDieEbene(CPunkt& p, const CPunkt& n, double d)
{
    if (p.IsPosition())
    {
        const double dAbstand = n.Skalarprodukt(p) - d;
        if (std::fabs(dAbstand) >= GeoEps())
            p -= dAbstand * n;
        return;
    }
    const double dAnteil = n.Skalarprodukt(p);
    if (std::fabs(dAnteil) >= GeoEps2())
        p -= dAnteil * n;
}
// Newell normal and area of the points. A direction at either end (the boundary comes from or
// runs to infinity along it) stands for a point far out along it, which gives the plane; but such
// a boundary bounds a region on its left seen from either side of that plane, so it is read as
// seen from above: from +z, and in an upright plane from +y, then from +x.
BOOL NormaleDerPunkte(CPunkt** ppPunkte, int n, CPunkt& normale, double& dInhalt)
{
    const bool bAnfangRichtung = !ppPunkte[0]->IsPosition(), bEndeRichtung = !ppPunkte[n - 1]->IsPosition();
    if (!bAnfangRichtung && !bEndeRichtung)
        return GetNormaleUndInhalt(ppPunkte, n, normale, dInhalt);
    const int nErste = bAnfangRichtung ? 1 : 0, nLetzte = bEndeRichtung ? n - 2 : n - 1;
    if (nErste > nLetzte)
        return FALSE;
    double dWeite = 1.0;
    for (int i = nErste; i <= nLetzte; ++i)
        dWeite += ppPunkte[i]->Betrag();
    std::vector<CPunkt> punkte;
    for (int i = 0; i < n; ++i)
    {
        CPunkt p = *ppPunkte[i];
        if (i == 0 && bAnfangRichtung)
            p = *ppPunkte[1] - dWeite * p;
        else if (i == n - 1 && bEndeRichtung)
            p = *ppPunkte[n - 2] + dWeite * p;
        p.SetPosition(TRUE);
        punkte.push_back(p);
    }
    std::vector<const CPunkt*> zeiger;
    for (const CPunkt& p : punkte)
        zeiger.push_back(&p);
    if (!GetNormaleUndInhalt(zeiger.data(), n, normale, dInhalt))
        return FALSE;
    for (const double dAnteil : {normale.z, normale.y, normale.x})
        if (std::fabs(dAnteil) >= GeoEps())
        {
            if (dAnteil < 0.0)
                normale = -normale;
            break;
        }
    return TRUE;
}

// Whether the entry stands for a position: every inner entry does, the first and the last by their
// position bit (a direction there is a ray's).
bool IstPosition(CPunkt* const* ppPunkte, int n, int i)
{
    return (i > 0 && i < n - 1) || ppPunkte[i]->IsPosition();
}
} // namespace

int CFlaeche::Abschliessen(int nArg)
{
    UpdateStatus();
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
        if (CKurve* pKurve = m_kurven.GetAt(i))
            pKurve->SetFlaeche(this);
    if (Pruefe(nArg))
        SetGeometrieGesetzt(true);
    return IsGeometrieGesetzt();
}

void CFlaeche::SetzeAussenKurve(CKurve* pKurve)
{
    pKurve->SetFlaeche(this);
    if (GetAnzahlKurven() == 0)
        m_kurven.Add(pKurve);
    else
    {
        if (CKurve* pAlt = m_kurven.GetAt(1))
            pAlt->SetFlaeche(nullptr);
        m_kurven.SetAt(1, pKurve);
    }
}

void CFlaeche::SetPunkteIntern(CPunkt** ppPunkte, int n, bool bSchliessen)
{
    for (int i = 1; i < n - 1; ++i)
        ppPunkte[i]->SetPosition(TRUE);
    if (n < 3)
        return;
    CPunkt normale;
    // A polygon without an area has no normal to carry a plane.
    if (!NormaleDerPunkte(ppPunkte, n, normale, m_dInhalt) || !(m_dInhalt > 0.0))
        return;
    const double d = normale.Skalarprodukt(*ppPunkte[1]);
    m_pEbene = new CObjEbene(CEbene(normale, d));
    for (int i = 0; i < n; ++i)
        InDieEbene(*ppPunkte[i], normale, d);
    const CRefPointer<CKurve> kurve(CreateKurve());
    kurve->SetPunkte(ppPunkte, n, bSchliessen, nullptr);
    SetzeAussenKurve(kurve);
    UpdateStatus();
    if (IsLeer() && !kurve->IsEmpty())
        kurve->RemoveAllKanten(TRUE);
    if (!IsBegrenzt())
        m_dInhalt = dUnendlich;
    SetGeometrieGesetzt(true);
}

int CFlaeche::SetPunkteZeiger(CPunkt** ppPunkte, int n, bool bVorwaerts, bool bSchliessen, int nArg)
{
    if (IsGeometrieGesetzt() || ppPunkte == nullptr || n <= 0)
        return 0;
    // A direction never repeats a point, whatever its coordinates.
    std::vector<CPunkt*> punkte{ppPunkte[0]};
    for (int i = 1; i < n; ++i)
        if (!IstPosition(ppPunkte, n, i) || !IstPosition(ppPunkte, n, i - 1) || *ppPunkte[i] != *ppPunkte[i - 1])
            punkte.push_back(ppPunkte[i]);
    if (!bVorwaerts)
        std::reverse(punkte.begin(), punkte.end());
    SetPunkteIntern(punkte.data(), static_cast<int>(punkte.size()), bSchliessen);
    if (IsGeometrieGesetzt() && !Pruefe(nArg))
        SetGeometrieGesetzt(false);
    return IsGeometrieGesetzt();
}

int CFlaeche::SetPunkteArray(const CPunkt* pPunkte, int n, bool bVorwaerts, bool bSchliessen, int nArg)
{
    if (pPunkte == nullptr || n <= 0)
        return 0;
    std::vector<CPunkt> kopien(pPunkte, pPunkte + n);
    std::vector<CPunkt*> zeiger;
    for (CPunkt& p : kopien)
        zeiger.push_back(&p);
    return SetPunkteZeiger(zeiger.data(), n, bVorwaerts, bSchliessen, nArg);
}

int CFlaeche::SetKurven(CRefObjectArray<CKurve>& kurven, CObjEbene* pEbene, int nVon, int nBis, int nArg)
{
    if (IsGeometrieGesetzt())
        return 0;
    m_pEbene = pEbene;
    if (kurven.GetSize() == 0)
        return 1;
    if (nBis == 0)
        nBis = kurven.GetUpperBound();
    nVon = std::max(nVon, kurven.m_nBase);
    nBis = std::min(nBis, kurven.GetUpperBound());
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
        if (CKurve* pAlt = m_kurven.GetAt(i))
            pAlt->SetFlaeche(nullptr);
    m_kurven.RemoveAll();
    for (int i = nVon; i <= nBis; ++i)
        if (CKurve* pKurve = kurven.GetAt(i))
        {
            VerknuepfeKanten(*pKurve);
            AddKurve(pKurve);
        }
    CKurve* pAussen = GetAussenKurve();
    CPunkt normale;
    m_dInhalt = 0.0;
    const BOOL bNormale = pAussen != nullptr && KurvenNormale(*pAussen, normale, m_dInhalt);
    if (!bNormale && pEbene == nullptr)
    {
        Leeren();
        return 0;
    }
    if (pEbene == nullptr)
        m_pEbene = new CObjEbene(CEbene(*pAussen->GetKante(1)->GetAnfangsPunkt(), normale));
    if (pAussen != nullptr && HatEndlicheEndkanten(*pAussen))
        m_dInhalt -= LochInhalt(-dUnendlich);
    else
        m_dInhalt = dUnendlich;
    UpdateStatus();
    if (IsLeer() && !(GetAnzahlKurven() == 1 && pAussen != nullptr && pAussen->IsEmpty()))
    {
        for (int i = 1; i <= GetAnzahlKurven(); ++i)
            m_kurven.GetAt(i)->SetFlaeche(nullptr);
        m_kurven.RemoveAll();
        AddKurve(CreateKurve());
    }
    return Abschliessen(nArg);
}

void CFlaeche::VerknuepfeKanten(CKurve& k)
{
    // An edge that does not name the curve yet is attached; one that cannot be (both sides taken
    // by other curves) is replaced by the set's equal edge free on this side, or a new one.
    for (int i = 1; i <= k.GetAnzahlKanten(); ++i)
    {
        CObjKante* e = k.GetKante(i, TRUE);
        const CRefObject* pSelbst = &k;
        if (e->GetKurveVorwaerts() == pSelbst || e->GetKurveRueckwaerts() == pSelbst || k.AttachKante(e))
            continue;
        if (CObjKante* pErsatz = k.CreateKante(e))
            k.SetKante(i, pErsatz);
    }
    k.KorrigiereVerknuepfungen();
}

int CFlaeche::SetKurve(CKurve& k, const CPunkt* pNormale, int nArg)
{
    if (IsGeometrieGesetzt())
        return 0;
    if (k.GetAnzahlKanten() == 0)
        return IsGeometrieGesetzt();
    CPunkt normale;
    if (!KurvenNormale(k, normale, m_dInhalt))
    {
        if (pNormale == nullptr)
            return 0;
        normale = *pNormale;
    }
    m_pEbene = new CObjEbene(CEbene(*k.GetKante(1)->GetAnfangsPunkt(), normale));
    CObjKanteArray kanten;
    for (int i = 1; i <= k.GetAnzahlKanten(); ++i)
        kanten.Add(k.GetKante(i));
    const CRefPointer<CKurve> neu(CreateKurve());
    neu->UebernehmeKanten(kanten, &k, nullptr);
    neu->SetStatusBit(CKurve::StatusEben, TRUE);
    SetzeAussenKurve(neu);
    UpdateStatus();
    if (IsLeer() && !neu->IsEmpty())
    {
        Leeren();
        AddKurve(CreateKurve());
    }
    return Abschliessen(nArg);
}

int CFlaeche::SetEbene(const CEbene& e, int nArg)
{
    if (IsGeometrieGesetzt() || !e.IsValid())
        return 0;
    m_dInhalt = dUnendlich;
    m_pEbene = new CObjEbene(e);
    SetzeAussenKurve(CRefPointer<CKurve>(CreateKurve()));
    return Abschliessen(nArg);
}
