/*
 * Answers which edge positions lie on an edge and which carry a verge rafter, either from a
 * collection made once or by walking the store. Opening a CDurchgang builds the collection and
 * makes it current through s_pOffen; both queries look there first. Collected positions are
 * checked against the store again with each answer.
 */
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/positions/FlugSparren.h"

#include "core/iter/SimpleIter.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"

CKantenPositionsVerzeichnis::CDurchgang::CDurchgang()
    : m_pVerzeichnis(new CKantenPositionsVerzeichnis), m_pAeusseres(s_pOffen)
{
    // Set only after the collection is complete, so a failure while collecting leaves the outer
    // pass current.
    s_pOffen = m_pVerzeichnis.get();
}

CKantenPositionsVerzeichnis::CDurchgang::~CDurchgang()
{
    // Passes must close in reverse order of opening, as scoped objects do.
    s_pOffen = m_pAeusseres;
}

CKantenPositionsVerzeichnis::CKantenPositionsVerzeichnis()
{
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        if (const CTraegerKante* pKante = pPosition->GetTraegerKante())
            m_NachKante[pKante].emplace_back(pPosition);
        // Independent of the edge: a verge rafter position without one is still collected here.
        if (IstFlugSparren(*pPosition))
            m_FlugSparren.emplace_back(pPosition);
    }
}

std::vector<CKantenPosition*> CKantenPositionsVerzeichnis::AufKante(const CTraegerKante& kante)
{
    if (!s_pOffen)
        return ImSpeicher([&](const CKantenPosition& position)
                          { return position.GetTraegerKante() == &kante; });
    // Edges are matched by address. One that had no position when the pass opened gives an empty
    // list, with no walk of the store.
    const auto it = s_pOffen->m_NachKante.find(&kante);
    return it != s_pOffen->m_NachKante.end() ? NochImSpeicher(it->second) : std::vector<CKantenPosition*>{};
}

std::vector<CKantenPosition*> CKantenPositionsVerzeichnis::MitFlugSparren()
{
    return s_pOffen ? NochImSpeicher(s_pOffen->m_FlugSparren) : ImSpeicher(IstFlugSparren);
}

bool CKantenPositionsVerzeichnis::IstFlugSparren(const CKantenPosition& position)
{
    return dynamic_cast<const CFlugSparren*>(position.GetMuster()) != nullptr;
}

template <class Test> std::vector<CKantenPosition*> CKantenPositionsVerzeichnis::ImSpeicher(Test&& test)
{
    std::vector<CKantenPosition*> positionen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (test(*pPosition))
            positionen.push_back(pPosition);
    return positionen;
}

std::vector<CKantenPosition*>
CKantenPositionsVerzeichnis::NochImSpeicher(const std::vector<CPtr<CKantenPosition>>& positionen)
{
    std::vector<CKantenPosition*> imSpeicher;
    for (CKantenPosition* pPosition : positionen)
        if (pPosition && pPosition->IsInDataBase())
            imSpeicher.push_back(pPosition);
    return imSpeicher;
}
