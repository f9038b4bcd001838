// The project's members sorted by member kind, and the purlins along a house side.
#pragma once

#include "core/RefObjectArray.h"
#include "platform/base/Types.h"

#include <array>
#include <vector>

class CGeschoss;
class CHolz;
class CKennungsObject;
class CWand;

// The members of the project store with a body, in fixed lists by kind: a cache that Aktualisiere
// fills and nothing keeps in step with the store, so callers rebuild it before they query.
class CHoelzer
{
public:
    static constexpr int kListen = 15;

    virtual ~CHoelzer() = default;
    // The program-wide instance, made on first use.
    static CHoelzer* GetInstanz();

    // Rebuilds every list from the project store.
    void Aktualisiere();
    // Empties every list, once a pass that needed them is over.
    void Leeren();
    // Appends the members of the query kind, from the last of its list to the first, leaving out
    // those of material code 2: with an identity object those of a carrier plane it owns, else
    // those in the storey (any storey when null). A kind that is not a query key appends nothing.
    void SammleHoelzer(CRefObjectArray<CHolz>& ziel, UINT nArt, const CKennungsObject* pKennung,
                       const CGeschoss* pGeschoss) const;
    // The purlins and the rafters with a body, in store order.
    const std::vector<CHolz*>& GetPfetten() const { return m_listen[kListePfetten]; }
    const std::vector<CHolz*>& GetSparren() const { return m_listen[kListeSparren]; }

private:
    static constexpr int kListePfetten = 0;
    static constexpr int kListeSparren = 2;

    // The list of a member, -1 when it is not collected.
    static int ListeVon(const CHolz& holz);

    std::array<std::vector<CHolz*>, kListen> m_listen;
};

// The purlins lying in the plane of the house side: along it, within 0.2 of its load-bearing face 1
// and reaching above its lower height; on a dormer's side only those on dormer roof planes. Throws
// the null-pointer text without wall heights.
CRefObjectArray<CHolz> PfettenAnHausseite(CWand& seite);
