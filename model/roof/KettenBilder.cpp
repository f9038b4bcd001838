#include "model/roof/KettenBilder.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

void CKettenBilder::Zuruecksetzen()
{
    std::vector<CKante*> kanten;
    kanten.swap(m_kanten);
    for (CKante* pKante : kanten)
        KanteFreigeben(*pKante);
}

BOOL CKettenBilder::PunktGleich(const CObjPunkt* pA, const CObjPunkt* pB) const
{
    return pA == pB || (pA && pB && static_cast<const CPunkt&>(*pA) == static_cast<const CPunkt&>(*pB));
}

int CKettenBilder::FuegeKanteEin(CKante* pKante)
{
    if (pKante == nullptr || pKante->GetArt() < CKante::Gerade)
        return 0;
    m_kanten.push_back(pKante);
    return 1;
}

void CKettenBilder::SetzeNormale(const CPunkt& normale)
{
    m_normale = normale;
    m_bNormale = m_normale.Normiere();
}

double CKettenBilder::Drehung(const CPunkt& von, const CPunkt& nach) const
{
    const double dSinus = von.Kreuzprodukt(nach).Skalarprodukt(m_normale);
    return std::atan2(dSinus, von.Skalarprodukt(nach));
}

int CKettenBilder::Fortsetzung(const CKante& vorige, const std::vector<bool>& benutzt) const
{
    const CObjPunkt* pEnde = vorige.GetEndPunkt();
    const CPunkt richtung = vorige.GetRichtung();
    int nBeste = -1;
    double dBesteDrehung = 0.0;
    for (size_t i = 0; i < m_kanten.size(); ++i)
    {
        if (benutzt[i] || !PunktGleich(m_kanten[i]->GetAnfangsPunkt(), pEnde))
            continue;
        if (!m_bNormale)
            return static_cast<int>(i);
        const double dDrehung = Drehung(richtung, m_kanten[i]->GetRichtung());
        if (nBeste < 0 || dDrehung > dBesteDrehung)
        {
            nBeste = static_cast<int>(i);
            dBesteDrehung = dDrehung;
        }
    }
    return nBeste;
}

BOOL CKettenBilder::NaechsteKette()
{
    for (CKante* pKante : m_kanten)
        Vorlauf(*pKante);
    while (!m_kanten.empty())
    {
        std::vector<bool> benutzt(m_kanten.size(), false);
        std::vector<size_t> kette{0};
        benutzt[0] = true;
        const CObjPunkt* pAnfang = m_kanten[0]->GetAnfangsPunkt();
        BOOL bGeschlossen = FALSE;
        for (;;)
        {
            const CKante& letzte = *m_kanten[kette.back()];
            if (PunktGleich(letzte.GetEndPunkt(), pAnfang) && letzte.IsStrecke())
            {
                bGeschlossen = TRUE;
                break;
            }
            const int nNaechste = Fortsetzung(letzte, benutzt);
            if (nNaechste < 0)
                break;
            benutzt[static_cast<size_t>(nNaechste)] = true;
            kette.push_back(static_cast<size_t>(nNaechste));
        }
        if (!bGeschlossen)
        {
            // No chain closes through the first edge: it is dropped, the others get their turn.
            CKante* pKante = m_kanten.front();
            m_kanten.erase(m_kanten.begin());
            KanteGefunden(*pKante, 1);
            KanteFreigeben(*pKante);
            continue;
        }
        std::vector<CKante*> gefunden;
        for (size_t i : kette)
            gefunden.push_back(m_kanten[i]);
        std::vector<CKante*> rest;
        for (size_t i = 0; i < m_kanten.size(); ++i)
            if (!benutzt[i])
                rest.push_back(m_kanten[i]);
        m_kanten.swap(rest);
        for (CKante* pKante : gefunden)
        {
            KanteGefunden(*pKante, 0);
            KanteFreigeben(*pKante);
        }
        return TRUE;
    }
    return FALSE;
}

namespace
{
// Cuts the model edge at the distances a < b from its start so that it stays the middle piece,
// in the curve it runs along or else the one it runs against (which turns it for the cut: it is
// turned back afterwards, with its pieces). The pieces made, before and after it.
std::vector<CRefPointer<CObjKante>> TeileKante(CObjKante& kante, double a, double b)
{
    auto* pKurve = dynamic_cast<CKurve*>(kante.GetKurveVorwaerts());
    const bool bGedreht = pKurve == nullptr;
    if (bGedreht)
    {
        pKurve = dynamic_cast<CKurve*>(kante.GetKurveRueckwaerts());
        if (pKurve == nullptr)
            return {};
        kante.Umdrehen();
        const double dLaenge = kante.GetLaenge();
        std::tie(a, b) = std::pair(dLaenge - b, dLaenge - a);
    }
    CRefPointer<CObjKante> vorn, hinten;
    pKurve->TeileKanteIntervall(&kante, a, b, nullptr, &vorn, &hinten);
    if (bGedreht)
    {
        kante.Umdrehen();
        for (CRefPointer<CObjKante>* pStueck : {&vorn, &hinten})
            if (*pStueck != nullptr)
                (*pStueck)->Umdrehen();
        std::swap(vorn, hinten);
    }
    std::vector<CRefPointer<CObjKante>> stuecke;
    for (CRefPointer<CObjKante>* pStueck : {&vorn, &hinten})
        if (*pStueck != nullptr)
            stuecke.push_back(*pStueck);
    return stuecke;
}

// The distance of p from the edge's start along it.
double Abstand(const CKante& kante, const CPunkt& p)
{
    return (p - *kante.GetAnfangsPunkt()).Skalarprodukt(kante.GetRichtung());
}
} // namespace

int CKettenBilder::AddMitTeilung(CObjKante* pKante)
{
    if (pKante == nullptr ||
        (pKante->GetKurveVorwaerts() == nullptr && pKante->GetKurveRueckwaerts() == nullptr))
        return 0;
    const CRefPointer<CObjKante> halter(pKante);
    std::vector<CRefPointer<CObjKante>> stuecke;
    std::vector<double> teilungen;
    if (!m_kanten.empty() && pKante->IsStrecke())
    {
        // Dropped: a kernel overlap that fails ends the search; the splits found so far still count.
        SwallowExceptions(
            [&]
            {
                const std::vector<CKante*> gespeichert = m_kanten;
                for (CKante* pGespeichert : gespeichert)
                {
                    auto* pN = dynamic_cast<CObjKante*>(pGespeichert);
                    if (pN == nullptr || pN == pKante || !pN->IsStrecke())
                        continue;
                    CMathSet* pRoh = nullptr;
                    if (!pKante->GetUeberlappung(pRoh, *pN, 1))
                        continue;
                    const std::unique_ptr<CMathSet> pMenge(pRoh);
                    const auto* pUeberlappung = dynamic_cast<const CKante*>(pMenge.get());
                    if (pUeberlappung == nullptr || !pUeberlappung->IsStrecke())
                        continue;
                    const CPunkt a = *pUeberlappung->GetAnfangsPunkt();
                    const CPunkt b = *pUeberlappung->GetEndPunkt();
                    teilungen.push_back(std::min(Abstand(*pKante, a), Abstand(*pKante, b)));
                    teilungen.push_back(std::max(Abstand(*pKante, a), Abstand(*pKante, b)));
                    const double na = Abstand(*pN, a);
                    const double nb = Abstand(*pN, b);
                    for (CRefPointer<CObjKante>& stueck : TeileKante(*pN, std::min(na, nb), std::max(na, nb)))
                        stuecke.push_back(stueck);
                }
            },
            "CKettenBilder::AddMitTeilung");
    }
    // Split from the far end back: the edge keeps its start and is cut shorter each time.
    std::sort(teilungen.begin(), teilungen.end());
    for (auto it = teilungen.rbegin(); it != teilungen.rend(); ++it)
        for (CRefPointer<CObjKante>& stueck : TeileKante(*pKante, 0.0, *it))
            stuecke.push_back(stueck);
    stuecke.push_back(halter);
    int bEingefuegt = 0;
    for (auto it = stuecke.rbegin(); it != stuecke.rend(); ++it)
        if (FuegeKanteEin(*it) != 0)
        {
            (*it)->AddRef();
            bEingefuegt = 1;
        }
    return bEingefuegt;
}
