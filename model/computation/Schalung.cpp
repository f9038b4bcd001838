/*
 * Sets up the boarding of a layer and gives each board its cross-section and frame.
 * SetzeDachSchicht links the layer first, because the axis depends on the record reached through
 * it, then takes the carrier plane and the spacing. The range along the axis is widened to whole
 * boards before boards are placed at its ends. Strips and board frames pass through the same
 * projection, AufEbene, so they agree even when the axis leaves the plane.
 */
#include "model/computation/Schalung.h"

#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsPunkt.h"
#include "model/layers/Lattenschichten.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CSchalungsTeilung, CLattenTeilung, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CSchalung, CHolzMuster, VERSIONABLE_SCHEMA | 1)

namespace
{
// The layer's boarding record; the null-pointer text without one.
Datensatz_Schalungsschicht& SchalungsDatensatz(CSchicht& schicht)
{
    auto* pDatensatz =
        dynamic_cast<Datensatz_Schalungsschicht*>(static_cast<Datensatz_Schicht*>(schicht.m_pDatensatz));
    // Thrown for a missing record and for one of another kind alike; GetDatensatz answers null in
    // both cases.
    if (!pDatensatz)
        ThrowNullPointer();
    return *pDatensatz;
}

// The point carried onto the plane horizontally, square to its level lines: its height and its
// place along the level lines kept. A point of the plane stays; so does any point of a vertical
// or horizontal plane, which has no such direction.
CPunkt AufEbene(const CFlaeche& flaeche, const CPunkt& punkt)
{
    const CEbene* pEbene = flaeche.GetEbene();
    const CPunkt* pNormale = flaeche.GetNormale();
    if (!pEbene || !pNormale)
        return punkt;
    // The normal's horizontal part. On the plane x + z = 0 the point (0, 5, 1) moves along (1, 0,
    // 0) to (-1, 5, 1), keeping height 1 and place 5.
    CPunkt fall(pNormale->x, pNormale->y, 0.0);
    fall.SetPosition(FALSE);
    CPunkt ziel = punkt;
    if (!fall.Normiere() || !pEbene->Durchstosspunkt(punkt, ziel, &fall))
        return punkt;
    return ziel;
}
} // namespace

// ---- the division

CSchalungsTeilung::CSchalungsTeilung(CWand* pSeite, CSchicht* pSchicht, BOOL bSpeichern)
{
    SetzeDachSchicht(pSeite, pSchicht);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CSchalungsTeilung::Serialize(CArchive& ar)
{
    CLattenTeilung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
        ar << m_pSchicht;
    else if (wVersion >= 2)
        ar >> m_pSchicht;
}

Datensatz_Schalungsschicht* CSchalungsTeilung::GetDatensatz() const
{
    return m_pSchicht ? dynamic_cast<Datensatz_Schalungsschicht*>(
                            static_cast<Datensatz_Schicht*>(m_pSchicht->m_pDatensatz))
                      : nullptr;
}

void CSchalungsTeilung::SetzeDachSchicht(CWand* pSeite, CSchicht* pSchicht)
{
    CSchicht& schicht = NimmSchicht<CSchalung, CSchicht>(pSeite, pSchicht);
    m_pSchicht = &schicht;
    // Without an outer face the carrier plane stays as it was, while spacing and type are still
    // set.
    if (const CRefObjectArray<CSchichtTraegerFlaeche> flaechen = BildeAussenFlaechen(schicht, pSeite);
        flaechen.GetSize() > 0)
        SetTraegerFlaeche(flaechen.GetAt(flaechen.m_nBase));
    GetAbstandWert() = SchalungsDatensatz(schicht).Teilungsabstand;
    SetzeGesetzt(GetArtWert(), static_cast<int>(CTeilungsPunkt::kRestBeidseits));
    SetzeLattenOptionen();
}

void CSchalungsTeilung::SetzeAchseAusTraegerFlaeche()
{
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    if (!pTraeger)
        return;
    SetUrsprung(pTraeger->GetBezugspunkt());
    const Datensatz_Schalungsschicht* pDatensatz = GetDatensatz();
    // Positions then count heights: on a 45 degree slope, boards 0.2 apart in height lie about
    // 0.283 apart along the slope.
    if (pDatensatz && pDatensatz->Ausrichtung.m_Value == Datensatz_Schalungsschicht::kAusrichtungSenkrecht)
        SetRichtung(CPunkt(0.0, 0.0, 1.0));
    else
        SetRichtung(pTraeger->GetRichtungsvektor());
}

BOOL CSchalungsTeilung::Verteilen(CGesbeFla& set)
{
    double dMin = 0.0;
    double dMax = 0.0;
    return SetzeBereichsEnden(set, dMin, dMax);
}

BOOL CSchalungsTeilung::GetBereich(double& dMin, double& dMax, BOOL& bAnfangAufLager, BOOL& bEndeAufLager,
                                   const CGesbeFla& set) const
{
    if (!CLattenTeilung::GetBereich(dMin, dMax, bAnfangAufLager, bEndeAufLager, set))
        return FALSE;
    VerbreitereAufGanzeBretter(dMin, dMax, GetAbstand());
    return TRUE;
}

void CSchalungsTeilung::BildeRechteck(CFlaeche& flaeche, const CPunkt& a, const CPunkt& b) const
{
    CLattenTeilung::BildeRechteck(flaeche, a, b);
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    // An axis lying in the plane has already given a rectangle in it.
    if (!pTraeger || IsZero(GetRichtung().Skalarprodukt(*pTraeger->GetNormale())))
        return;
    CRefObjectArray<CObjPunkt> punkte;
    // The number of points collected doubles as the edge counter, edges being numbered from 1. A
    // missing edge returns before anything is replaced, leaving the base's rectangle.
    for (const CKurve* pKurve = flaeche.GetAussenKurve();
         pKurve && punkte.GetSize() < pKurve->GetAnzahlKanten();)
        if (const CObjKante* pKante = pKurve->GetKante(punkte.GetSize() + 1))
            punkte.Add(new CObjPunkt(AufEbene(*pTraeger, *pKante->GetAnfangsPunkt(pKurve))));
        else
            return;
    flaeche.SetPunkteBereinigt(punkte, TRUE);
}

BOOL CSchalungsTeilung::PasstZwischen(const CTeilungsPosition*, const CTeilungsPosition*, double,
                                      double) const
{
    return TRUE;
}

// For spacing 0.2 and a range from 0 to 1.1, n is 5 and the rest 0.1, so both ends move out by
// 0.05. The range from -0.05 to 1.15 holds six boards.
void CSchalungsTeilung::VerbreitereAufGanzeBretter(double& dMin, double& dMax, double dAbstand)
{
    if (!(dAbstand > 0.0))
        return;
    const double L = dMax - dMin;
    const double n = std::trunc(L / dAbstand);
    if (n == 0.0)
        return;
    const double r = L - n * dAbstand;
    // Without this, a rest of 0.0005 from rounding would add nearly a whole board.
    if (r <= kRestToleranz)
        return;
    const double d = (dAbstand - r) / 2;
    dMin -= d;
    dMax += d;
}

// ---- the pattern

CSchalung::CSchalung(CWand*, CSchicht* pSchicht, BOOL bSpeichern)
{
    // Must come before the record is fetched, which takes the layer by reference.
    if (!pSchicht)
        ThrowNullPointer();
    SetBreite(SchalungsDatensatz(*pSchicht).Breite.m_Value);
    SetStaerke(pSchicht->GetStaerke().m_Value);
    SetzeGesetzt(m_Variante, static_cast<int>(IDS_KIND_BOARDING));
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CSchalung::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

BOOL CSchalung::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    const CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
    const CTeilungsPosition* pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    const CPunkt* pNormale = pTraeger ? pTraeger->GetNormale() : nullptr;
    if (!pTeilung || !pNormale)
        return FALSE;
    // A vertical axis stands out of the plane: the board's width runs against its part in the plane.
    const CPunkt& achse = pTeilung->GetRichtung();
    // Taking off the axis's share along the normal leaves its part in the plane. For normal (0,
    // -0.707, 0.707) and axis (0, 0, 1) that is (0, 0.5, 0.5), up the slope; x then becomes (-1,
    // 0, 0), along the level line.
    CPunkt quer = achse - achse.Skalarprodukt(*pNormale) * *pNormale;
    quer.SetPosition(FALSE);
    // Fails when the axis is parallel to the normal, as a vertical axis is over a horizontal
    // plane: no width direction is left.
    if (!quer.Normiere())
        return FALSE;
    y = -quer;
    z = *pNormale;
    x = y.Kreuzprodukt(z);
    bezug =
        AufEbene(*pTraeger, pTraeger->GetBezugspunkt() + pPosition->GetPosition() * pTeilung->GetRichtung());
    return TRUE;
}
