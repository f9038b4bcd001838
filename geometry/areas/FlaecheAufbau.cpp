// Building an area from points, and its measures.
#include "geometry/areas/Flaeche.h"

#include "core/SwallowExceptions.h"
#include "geometry/PunktListen.h"

namespace
{
// Drops each point that is the same as the one before it, the first compared with the last.
void EntferneWiederholungen(CRefObjectArray<CObjPunkt>& punkte)
{
    for (int i = punkte.GetUpperBound(); i >= punkte.m_nBase && punkte.GetSize() > 1; --i)
        if (*punkte.GetAt(i) == *punkte.GetAt(i - 1))
            punkte.RemoveAt(i);
}
} // namespace

BOOL CFlaeche::HaengePolygonAn(CRefObjectArray<CObjPunkt>& punkte)
{
    // A polygon without an area gives no plane: nothing is built.
    CPunkt normale;
    double dInhalt = 0.0;
    if (!GetNormaleUndInhalt(punkte, normale, dInhalt) || !(dInhalt > 0.0))
        return FALSE;
    if (m_pGeoSet == nullptr)
        m_pGeoSet = CreateGeoSet();
    const CRefPointer<CKurve> kurve(CreateKurve());
    kurve->SetPolygon(punkte);
    AddKurve(kurve);
    m_pEbene = new CObjEbene(CEbene(*punkte.GetAt(1), normale));
    m_dInhalt = dInhalt;
    m_nStatus = StatusBegrenzt | StatusGeometrie;
    return TRUE;
}

int CFlaeche::SetPunkte(CRefObjectArray<CObjPunkt>& punkte)
{
    if (punkte.GetSize() == 0)
        return m_dInhalt > 0.0;
    try
    {
        if (!HaengePolygonAn(punkte))
            return 0;
    }
    catch (...)
    {
        // The answer says whether the area holds an area: a polygon that failed set none.
        DropCaughtException("CFlaeche::SetPunkte");
    }
    return m_dInhalt > 0.0;
}

int CFlaeche::SetPunkteBereinigt(CRefObjectArray<CObjPunkt>& punkte, BOOL bVorwaerts)
{
    EntferneWiederholungen(punkte);
    Leeren();
    if (punkte.GetSize() <= 2)
        return 0;
    if (!bVorwaerts)
        punkte.Reverse();
    return HaengePolygonAn(punkte) && m_dInhalt > 0.0;
}

int CFlaeche::AddLochAusPunkten(CRefObjectArray<CObjPunkt>& punkte)
{
    EntferneWiederholungen(punkte);
    CPunkt normale;
    double dInhalt = 0.0;
    if (GetAussenKurve() == nullptr || !GetNormaleUndInhalt(punkte, normale, dInhalt) || !(dInhalt > 0.0))
        return 0;
    // A hole runs against the outer curve.
    if (normale.Skalarprodukt(*GetNormale()) > 0.0)
        punkte.Reverse();
    const CRefPointer<CKurve> loch(CreateKurve());
    loch->SetPolygon(punkte);
    AddKurve(loch);
    m_dInhalt -= dInhalt;
    return 1;
}

BOOL CFlaeche::KurvenNormale(const CKurve& k, CPunkt& normale, double& dInhalt)
{
    for (int i = 1; i <= k.GetAnzahlKanten(); ++i)
        k.GetKante(i);
    return GetNormaleUndInhalt(k.GetKanten(), normale, dInhalt);
}

double CFlaeche::KurvenInhalt(int i) const
{
    const CKurve* pKurve = GetAnzahlKurven() ? m_kurven.GetAt(i) : nullptr;
    CPunkt normale;
    double dInhalt = 0.0;
    return pKurve != nullptr && KurvenNormale(*pKurve, normale, dInhalt) ? dInhalt : 0.0;
}

double CFlaeche::LochInhalt(const double& dMinimum) const
{
    double dSumme = 0.0;
    for (int i = 2; i <= GetAnzahlKurven(); ++i)
        if (const double d = KurvenInhalt(i); d >= dMinimum)
            dSumme += d;
    return dSumme;
}

double CFlaeche::BerechneInhalt()
{
    m_dInhalt = KurvenInhalt(1) - LochInhalt(0.0);
    return m_dInhalt;
}
