// CPositionenNachKennung: the store's positions (every class of CBasePosition) by the identities
// of their carrier planes, each identity's in store order, so that a set or a change notice asks
// only for the positions on its identity instead of walking every position of the store. A
// position is filed under the identity of its own plane and under those of the two planes beside
// its edge, where it follows one: a superset of what any caller asks of it (the plane, or either
// plane of a hip), so that each caller keeps its own test. It is made again at the first query
// after a position or a carrier plane came into or left the store (the store's counts of the
// classes) or any assignment moved (CZuordnungsStand: a position given another plane or edge, a
// plane filed under another identity, an identity's members changed), so that it never answers
// from before.
#pragma once

#include "core/RefPointer.h"
#include "core/RuntimeClassOf.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CBasePosition;
class CKennungsObject;

class CPositionenNachKennung
{
public:
    // The one index of the program's store.
    static CPositionenNachKennung& Get();

    // The positions in the store filed under the identity (null: planes without one), in store
    // order; watched, as computing one may take others out of the store.
    std::vector<CPtr<CBasePosition>> Auf(const CKennungsObject* pKennung);
    // Those of exactly the class, as the class's own walk would meet them.
    template <class Klasse> std::vector<CPtr<Klasse>> AufKlasse(const CKennungsObject* pKennung)
    {
        std::vector<CPtr<Klasse>> positionen;
        for (CBasePosition* pPosition : Eintraege(pKennung))
            if (IstKlasse(*pPosition, CRuntimeClassOf<Klasse>::Get()))
                positionen.emplace_back(static_cast<Klasse*>(pPosition));
        return positionen;
    }
    // How often it was made: a test sees in it which queries walked the store.
    int GetAnzahlAufbauten() const { return m_nAufbauten; }

private:
    const std::vector<CBasePosition*>& Eintraege(const CKennungsObject* pKennung);
    static bool IstKlasse(const CBasePosition& position, const CRuntimeClass* pKlasse);
    bool IstAktuell() const;
    void Aufbauen();

    std::unordered_map<const CKennungsObject*, std::vector<CBasePosition*>> m_NachKennung;
    std::uint64_t m_nPositionsStand = 0;
    std::uint64_t m_nFlaechenStand = 0;
    std::uint64_t m_nZuordnungsStand = 0;
    bool m_bGebaut = false;
    int m_nAufbauten = 0;
};
