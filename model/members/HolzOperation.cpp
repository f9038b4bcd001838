/*
 * Cuts the bodies of the gathered members by the gathered tool bodies and hangs each result on the
 * member it can be traced to. Members and tools have to be added before the run. The run takes the
 * bodies off their members, cuts them one by one and finds the owner of a result through its
 * source faces. Face kinds are set before the member receives the result.
 */
#include "model/members/HolzOperation.h"

#include "model/members/Holz.h"

#include <vector>

void CHolzOperation::AddWerkzeugkoerper(const CRefObjectArray<CMultiPlane>& koerper)
{
    // Runs from the array's own base, so arrays counted from 0 or from 1 both work.
    for (int i = koerper.m_nBase; i <= koerper.GetUpperBound(); ++i)
        m_werkzeugkoerper.Add(koerper.GetAt(i));
}

void CHolzOperation::UebertrageFlaechenArten(CHolzMultiPlane& ergebnis,
                                             const dictFlaechenZuordnung& zuordnung, CHolz& /*holz*/)
{
    UebertrageQuellArten(ergebnis, zuordnung, nullptr);
}

CHolz* CHolzOperation::FindeHolz(const CMultiPlane& ergebnis, const dictFlaechenZuordnung& zuordnung,
                                 const KoerperZuHolz& hoelzer)
{
    for (int i = 1; i <= ergebnis.GetAnzahlFlaechen(); ++i)
        if (const FlaechenListe* pQuellen = zuordnung.GetListe(ergebnis.GetFlaeche(i)))
            for (const CFlaeche* pQuelle : *pQuellen)
                if (auto it = hoelzer.find(KindCast<const CHolzMultiPlane>(pQuelle->GetMultiPlane()));
                    it != hoelzer.end())
                    return it->second;
    return nullptr;
}

void CHolzOperation::Ausfuehren()
{
    if (m_hoelzer.GetSize() == 0 || m_werkzeugkoerper.GetSize() == 0)
        return;
    struct Abgenommen
    {
        CRefPointer<CHolz> pHolz;
        CRefPointer<CHolzMultiPlane> pKoerper;
    };
    std::vector<Abgenommen> abgenommen;
    KoerperZuHolz koerperZuHolz;
    CKoerperArray operanden(1);
    // Goes backwards so that try_emplace meets the later member first: if members 0 and 1 share a
    // body, 1 claims it and the body is cut once.
    for (int i = m_hoelzer.GetUpperBound(); i >= 0; --i)
    {
        CHolz* pHolz = m_hoelzer.GetAt(i);
        CHolzMultiPlane* pKoerper = pHolz != nullptr ? pHolz->GetKoerper() : nullptr;
        if (pKoerper == nullptr)
            continue;
        if (koerperZuHolz.try_emplace(pKoerper, pHolz).second)
            operanden.Add(pKoerper);
        // Recorded even for a shared body, and before the member lets go of it, so that the body
        // stays alive and can be given back.
        abgenommen.push_back({pHolz, pKoerper});
        pHolz->SetKoerper(nullptr);
    }
    try
    {
        // Each body is cut on its own, so that the results of two members that touch never merge.
        for (int i = 1; i <= operanden.GetSize(); ++i)
        {
            CKoerperArray operand(1), ergebnis(1);
            operand.Add(operanden.GetAt(i));
            CKoerperOperation operation(&operand, nullptr, &m_werkzeugkoerper, nullptr);
            operation.GetErgebnis(ergebnis);
            for (int e = 1; e <= ergebnis.GetSize(); ++e)
            {
                auto* pErgebnis = KindCast<CHolzMultiPlane>(ergebnis.GetAt(e));
                CHolz* pHolz = pErgebnis != nullptr
                                   ? FindeHolz(*pErgebnis, operation.m_dictFlaechenZuordnung, koerperZuHolz)
                                   : nullptr;
                if (pHolz == nullptr)
                    continue;
                UebertrageFlaechenArten(*pErgebnis, operation.m_dictFlaechenZuordnung, *pHolz);
                pHolz->SetKoerper(pErgebnis);
            }
        }
    }
    catch (...)
    {
        // Also replaces results already handed out, so no member is left cut while others are not.
        for (const Abgenommen& a : abgenommen)
            a.pHolz->SetKoerper(a.pKoerper);
        throw;
    }
}
