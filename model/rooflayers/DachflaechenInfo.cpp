#include "model/rooflayers/DachflaechenInfo.h"

#include "model/carriers/DachSchalungsflaechen.h"
#include "model/carriers/InfoZeile.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/UnitIds.h"

#include <cmath>

namespace
{
// Calls f with every roof plane of the body.
template <class F> void FuerDachflaechen(const CMultiPlane* pKoerper, F&& f)
{
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pKoerper->GetFlaeche(i));
            pFlaeche && pFlaeche->IsDachflaeche())
            f(*pFlaeche);
}

// An inclined edge between two roof planes is a hip when the plane beyond it falls away below this
// plane, a valley when it rises above it.
bool IstGrat(const CTraegerFlaeche& flaeche, const CTraegerKante& kante)
{
    const CTraegerFlaeche* pNachbar = kante.GetVerbundeneFlaeche();
    const CPunkt* pNormale = flaeche.GetNormale();
    CPunkt schwerpunkt;
    if (!pNachbar || !pNormale || !pNachbar->GetSchwerpunkt(schwerpunkt))
        return true;
    const CPunkt oben = pNormale->z < 0.0 ? -*pNormale : *pNormale;
    return (schwerpunkt - *kante.GetAnfangsPunkt()).Skalarprodukt(oben) < 0.0;
}

double Inhalt(CFlaeche& flaeche)
{
    return flaeche.BerechneInhalt();
}
} // namespace

CDachflaechenInfo::CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen)
{
    FuerDachflaechen(
        GetTraegerMultiPlane(),
        [&](CTraegerFlaeche& dachflaeche)
        {
            CDachSchalungsflaechen* pSchalung = dachflaeche.GetDachSchalung();
            const CRefObjectArray<CFlaeche>* pBretter = pSchalung ? &pSchalung->GetFlaechen() : nullptr;
            for (int i = pBretter ? pBretter->m_nBase : 0; pBretter && i <= pBretter->GetUpperBound(); ++i)
                if (CFlaeche* pFlaeche = pBretter->GetAt(i))
                    flaechen.Add(pFlaeche);
        });
    Messe(GetTraegerMultiPlane());
}

CDachflaechenInfo::CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen,
                                     std::vector<CTraegerFlaeche*>& traeger)
{
    // The overhang areas are the layered roof's; until it gives them there are none.
    (void)flaechen, (void)traeger;
}

CDachflaechenInfo::CDachflaechenInfo(CMultiPlane* pDach, const CTraegerFlaeche* pFlaeche)
{
    if (!pDach)
        pDach = GetTraegerMultiPlane();
    // The edges' kinds as the planes see them now: a project read from its file, or a plane the
    // user edited, may not have them.
    if (auto* pTraeger = dynamic_cast<CTraegerMultiPlane*>(pDach))
        pTraeger->OrientiereDachflaechen();
    if (pFlaeche)
        MesseFlaeche(*pFlaeche, 1.0);
    else
        Messe(pDach);
}

void CDachflaechenInfo::Messe(const CMultiPlane* pDach)
{
    FuerDachflaechen(pDach, [&](CTraegerFlaeche& dachflaeche) { MesseFlaeche(dachflaeche, 0.5); });
}

void CDachflaechenInfo::MesseFlaeche(const CTraegerFlaeche& flaeche, double dGeteilteKanten)
{
    auto& dachflaeche = const_cast<CTraegerFlaeche&>(flaeche);
    const double dInhalt = Inhalt(dachflaeche);
    m_Dachflaeche += dInhalt;
    if (const CPunkt* pNormale = flaeche.GetNormale())
        m_DachflaecheGrund += dInhalt * std::fabs(pNormale->z);
    if (CDachSchalungsflaechen* pSchalung = dachflaeche.GetDachSchalung())
    {
        CRefObjectArray<CFlaeche>& bretter = pSchalung->GetFlaechen();
        for (int i = bretter.m_nBase; i <= bretter.GetUpperBound(); ++i)
            if (CFlaeche* pBrett = bretter.GetAt(i))
                m_Schalung += Inhalt(*pBrett);
    }
    for (int i = 1; i <= flaeche.GetAnzahlKanten(); ++i)
    {
        const CTraegerKante* pKante = flaeche.GetKante(i, FALSE);
        if (!pKante)
            continue;
        const double dLaenge = pKante->GetLaenge();
        switch (pKante->GetArt())
        {
        case CTraegerKante::kOrtgang:
            m_Ortgang += dLaenge;
            break;
        case CTraegerKante::kTraufe:
        {
            const CPunkt richtung = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
            (std::fabs(richtung.z) < GeoEps() ? m_TraufeWaagrecht : m_TraufeSteigend) += dLaenge;
            break;
        }
        case CTraegerKante::kNachbar:
        case CTraegerKante::kFirstSteigend:
        case CTraegerKante::kFirstFallend:
        case CTraegerKante::kFremdSteigend:
        case CTraegerKante::kFremdFallend:
        {
            // A level edge between two roof sides is a ridge; an inclined one a hip or a valley.
            const CPunkt richtung = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
            if (std::fabs(richtung.z) < GeoEps())
                m_First += dGeteilteKanten * dLaenge;
            else
                (IstGrat(flaeche, *pKante) ? m_Grat : m_Kehle) += dGeteilteKanten * dLaenge;
            break;
        }
        default:
            break;
        }
        m_Rand += dLaenge;
    }
}

int CDachflaechenInfo::HaengeZeilenAn(CStringArray& zeilen) const
{
    const INT_PTR nVorher = zeilen.GetSize();
    zeilen.Add(InfoZeile(IDS_DFINFO_DACHFLAECHE, m_Dachflaeche, IDS_UNIT_SQUARE_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_DACHFLAECHE_GRUND, m_DachflaecheGrund, IDS_UNIT_SQUARE_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_SCHALUNG, m_Schalung, IDS_UNIT_SQUARE_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_TRAUFE_WAAGRECHT, m_TraufeWaagrecht, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_TRAUFE_STEIGEND, m_TraufeSteigend, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_TRAUFE, GetTraufe(), IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_ORTGANG, m_Ortgang, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_RAND, m_Rand, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_FIRST, m_First, IDS_UNIT_METRE));
    if (m_Firstkante != 0.0)
        zeilen.Add(InfoZeile(IDS_DFINFO_FIRSTKANTE, m_Firstkante, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_GRAT, m_Grat, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_KEHLE, m_Kehle, IDS_UNIT_METRE));
    return static_cast<int>(zeilen.GetSize() - nVorher);
}
