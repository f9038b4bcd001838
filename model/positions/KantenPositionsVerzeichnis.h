// CKantenPositionsVerzeichnis: the store's edge positions (of exactly the class, in store order) by
// their edge, and those whose pattern is a verge rafter's, collected once for a pass over many edges.
// What each edge of the pass asks (the verge rafters at a hip's foot, those its two roof sets move
// their edges out to, the edge rafters on one edge) would otherwise walk every position of the
// store again, which grows with the square of the edges. While a pass is open (CDurchgang) the
// answers come from what it collected as it opened; without one, the store is walked for each.
// A pass is opened only over work that adds, removes and re-binds no edge position and gives none
// a pattern of another kind; a position that leaves the store while it is open is no longer
// answered.
#pragma once

#include "core/RefPointer.h"

#include <memory>
#include <unordered_map>
#include <vector>

class CKantenPosition;
class CTraegerKante;

class CKantenPositionsVerzeichnis
{
public:
    // The open pass: the store's edge positions collected when it opens, dropped when it closes.
    // An inner pass collects anew and gives the outer one back when it closes.
    class CDurchgang
    {
    public:
        CDurchgang();
        ~CDurchgang();
        CDurchgang(const CDurchgang&) = delete;
        CDurchgang& operator=(const CDurchgang&) = delete;

    private:
        std::unique_ptr<CKantenPositionsVerzeichnis> m_pVerzeichnis;
        CKantenPositionsVerzeichnis* m_pAeusseres;
    };

    // The edge positions on the edge, in store order.
    static std::vector<CKantenPosition*> AufKante(const CTraegerKante& kante);
    // The edge positions whose pattern is a verge rafter's, in store order.
    static std::vector<CKantenPosition*> MitFlugSparren();

private:
    CKantenPositionsVerzeichnis();

    static bool IstFlugSparren(const CKantenPosition& position);
    // The store's edge positions that pass the test.
    template <class Test> static std::vector<CKantenPosition*> ImSpeicher(Test&& test);
    // Those of the collected positions still in the store.
    static std::vector<CKantenPosition*> NochImSpeicher(const std::vector<CPtr<CKantenPosition>>& positionen);

    std::unordered_map<const CTraegerKante*, std::vector<CPtr<CKantenPosition>>> m_NachKante;
    std::vector<CPtr<CKantenPosition>> m_FlugSparren;

    static inline CKantenPositionsVerzeichnis* s_pOffen = nullptr;
};
