/*
 * Feeds model edges to the chain search inherited from CKettenBilder and handles the edges it
 * reports back. CTraufenBilder turns edges and collects those of closed chains, while
 * CPlaneRebuilder also splits overlapping edges on entry and takes the edges of open chains out of
 * their curves. AddMitTeilung and KanteEntfernt form a pair: the first adds one reference per
 * stored edge, the second releases it. Closed chains are recorded only while a result array is
 * set.
 */
#include "model/roof/TraufenBilder.h"

#include "core/SwallowExceptions.h"
#include "model/roof/DachFlaeche.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
const CPunkt kNachUnten(0.0, 0.0, -1.0);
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
        // Distances now count from the other end: on an edge of length 10, the range 2 to 5
        // becomes 5 to 8.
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
        // Turning back exchanges start and end, so the piece cut off behind is now the one in
        // front.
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

CTraufenBilder::CTraufenBilder(CObjKanteArray* pErgebnis) : CKettenBilder(&kNachUnten), m_pErgebnis(pErgebnis)
{
}

void CTraufenBilder::KanteGefunden(CKante* pKante, BOOL bOffen)
{
    if (!bOffen && m_pErgebnis)
        if (auto* pObjKante = dynamic_cast<CObjKante*>(pKante))
            m_pErgebnis->Add(pObjKante);
}

void CTraufenBilder::KanteVorbereiten(CKante* pKante0)
{
    auto* pKante = dynamic_cast<CObjKante*>(pKante0);
    if (pKante == nullptr)
        return;
    // Only the forward face is tested, so an edge without a mark on either side is turned too.
    const auto* pVorn = dynamic_cast<const CDachFlaeche*>(pKante->GetFlaecheVorwaerts(TRUE));
    if (pVorn == nullptr || pVorn->GetTraufMarke() == 0)
        pKante->Umdrehen();
}

CPlaneRebuilder::CPlaneRebuilder(const CPunkt& richtung) : CKettenBilder(&richtung) {}

void CPlaneRebuilder::KanteGefunden(CKante* pKante0, BOOL bOffen)
{
    auto* pKante = dynamic_cast<CObjKante*>(pKante0);
    if (pKante == nullptr)
        return;
    if (bOffen)
    {
        // Both curves are read into the list before the first detach, so detaching from one cannot
        // hide the other.
        for (CRefObject* pLink : {pKante->GetKurveVorwaerts(), pKante->GetKurveRueckwaerts()})
            if (auto* pKurve = dynamic_cast<CKurve*>(pLink))
                pKurve->DetachKante(pKante);
        return;
    }
    if (m_pErgebnis)
        m_pErgebnis->Add(pKante);
}

BOOL CPlaneRebuilder::IstGleicherPunkt(const CPunkt& a, const CPunkt& b) const
{
    // Exact matching compares addresses: two point objects with equal coordinates stay different
    // corners.
    if (m_bGenau)
        return &a == &b;
    return CKettenBilder::IstGleicherPunkt(a, b);
}

void CPlaneRebuilder::KanteEntfernt(CKante* pKante)
{
    if (auto* pObjKante = dynamic_cast<CObjKante*>(pKante))
        pObjKante->Release();
}

CDachFlaeche* CPlaneRebuilder::GetFlaeche(const CObjKante* pKante) const
{
    // The key is the edge object itself, so a piece split off has no entry unless one was
    // remembered for it.
    const auto it = m_Herkunft.find(pKante);
    return it != m_Herkunft.end() ? it->second : nullptr;
}

int CPlaneRebuilder::AddMitTeilung(CObjKante* pKante)
{
    if (pKante == nullptr ||
        (pKante->GetKurveVorwaerts() == nullptr && pKante->GetKurveRueckwaerts() == nullptr))
        return 0;
    const CRefPointer<CObjKante> halter(pKante);
    std::vector<CRefPointer<CObjKante>> stuecke;
    std::vector<double> teilungen;
    if (GetAnzahlKanten() > 0 && pKante->IsStrecke())
    {
        // Dropped: a kernel overlap that fails ends the search; the splits found so far still count.
        SwallowExceptions(
            [&]
            {
                const std::vector<CKante*> gespeichert = GetKanten();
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
                    // Measured on the still uncut new edge, which is split only after the loop, so
                    // distances from different overlaps share one scale. The stored edge is cut at
                    // once and stays in the builder as the overlapping stretch.
                    teilungen.push_back(std::min(Abstand(*pKante, a), Abstand(*pKante, b)));
                    teilungen.push_back(std::max(Abstand(*pKante, a), Abstand(*pKante, b)));
                    const double na = Abstand(*pN, a);
                    const double nb = Abstand(*pN, b);
                    for (CRefPointer<CObjKante>& stueck : TeileKante(*pN, std::min(na, nb), std::max(na, nb)))
                        stuecke.push_back(stueck);
                }
            },
            "CPlaneRebuilder::AddMitTeilung");
    }
    // Split from the far end back: the edge keeps its start and is cut shorter each time.
    std::sort(teilungen.begin(), teilungen.end());
    // With length 10 and an overlap from 3 to 7, the first cut leaves 0 to 7 and splits off 7 to
    // 10, the second leaves 0 to 3 and splits off 3 to 7. Cutting at 3 first would leave nothing
    // at 7 to cut.
    for (auto it = teilungen.rbegin(); it != teilungen.rend(); ++it)
        for (CRefPointer<CObjKante>& stueck : TeileKante(*pKante, 0.0, *it))
            stuecke.push_back(stueck);
    stuecke.push_back(halter);
    int bEingefuegt = 0;
    // Runs backwards, so the new edge itself is offered first. A refused piece gets no reference
    // here, which keeps the count even with KanteEntfernt.
    for (auto it = stuecke.rbegin(); it != stuecke.rend(); ++it)
        if (AddKante(*it))
        {
            (*it)->AddRef();
            bEingefuegt = 1;
        }
    return bEingefuegt;
}
