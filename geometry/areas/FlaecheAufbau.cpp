// Building an area from points, and its measures.
#include "geometry/areas/Flaeche.h"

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

int CFlaeche::SetPunkteBereinigt(CRefObjectArray<CObjPunkt>& punkte, BOOL bVorwaerts)
{
    EntferneWiederholungen(punkte);
    Leeren();
    if (punkte.GetSize() <= 2)
        return 0;
    if (!bVorwaerts)
        punkte.Reverse();
    CPunkt normale;
    double dInhalt = 0.0;
    if (!GetNormaleUndInhalt(punkte, normale, dInhalt))
        return 0;
    const CRefPointer<CKurve> kurve(CreateKurve());
    kurve->SetPolygon(punkte);
    AddKurve(kurve);
    m_pEbene = new CObjEbene(CEbene(*punkte.GetAt(1), normale));
    m_dInhalt = dInhalt;
    m_nStatus = StatusBegrenzt | StatusGeometrie;
    return m_dInhalt > 0.0;
}

int CFlaeche::AddLochAusPunkten(CRefObjectArray<CObjPunkt>& punkte)
{
    EntferneWiederholungen(punkte);
    CPunkt normale;
    double dInhalt = 0.0;
    if (GetAussenKurve() == nullptr || !GetNormaleUndInhalt(punkte, normale, dInhalt))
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

double CFlaeche::KurvenInhalt(int i) const
{
    const CKurve* pKurve = GetAnzahlKurven() ? m_kurven.GetAt(i) : nullptr;
    if (pKurve == nullptr || pKurve->GetAnzahlKanten() == 0)
        return 0.0;
    for (int k = 1; k <= pKurve->GetAnzahlKanten(); ++k)
        pKurve->GetKante(k);
    CPunkt normale;
    double dInhalt = 0.0;
    return GetNormaleUndInhalt(pKurve->GetKanten(), normale, dInhalt) ? dInhalt : 0.0;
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
