// CFlaechenPositionenNachKennung: the store's plane positions (exactly CFlaechenPosition) by the
// identity of their carrier plane, each identity's in store order, so that a set asks only for the
// positions on its identity instead of walking every position of the store. It is made again at
// the first query after a position of the class came into or left the store (the store's count of
// the class) or any assignment moved (CZuordnungsStand: a position given another plane, a plane
// filed under another identity, an identity's members changed), so that it never answers from
// before.
#pragma once

#include "core/RefPointer.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CFlaechenPosition;
class CKennungsObject;

class CFlaechenPositionenNachKennung
{
public:
    // The one index of the program's store.
    static CFlaechenPositionenNachKennung& Get();

    // The positions in the store whose plane has the identity (null: planes without one), in
    // store order; watched, as computing one may take others out of the store.
    std::vector<CPtr<CFlaechenPosition>> Auf(const CKennungsObject* pKennung);
    // How often it was made: a test sees in it which queries walked the store.
    int GetAnzahlAufbauten() const { return m_nAufbauten; }

private:
    bool IstAktuell() const;
    void Aufbauen();

    std::unordered_map<const CKennungsObject*, std::vector<CFlaechenPosition*>> m_NachKennung;
    std::uint64_t m_nKlassenStand = 0;
    std::uint64_t m_nZuordnungsStand = 0;
    bool m_bGebaut = false;
    int m_nAufbauten = 0;
};
