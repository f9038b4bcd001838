// CTeilungsFolge: the rafter divisions that can follow others, in store order, and the facing of
// their planes' edges, kept from one query of the following divisions to the next.
//
// Each query has always left every edge of those planes turned as asking each plane's curves for
// their edges, division after division in store order, leaves it. That walk is idempotent: an edge
// ends up running along the last curve of the walk that holds it and is one of its two sides, and
// turning it changes neither of its sides. So after one walk only two things can make the next
// one turn anything:
// - an edge of the walk turned or linked to another curve since: it is turned to run along that
//   last curve again, found from the ranks of the walk's curves (CGefuegeBeobachter tells of it);
// - anything that changes which curves the walk asks, in which order, or which edges they hold: a
//   division made, gone, moved in the store or given another plane, a plane filed under another
//   identity, an identity's planes, a plane's curves or a curve's edges. Any of them makes the
//   next query walk everything again; the count of assignments (CZuordnungsStand), the store's
//   count of the divisions (CDataBase::GetKlassenStand) and the watched lists tell of them.
// A walk that met an edge other than a segment (whose turn makes a new direction object) is never
// taken as done, so that such an edge turns exactly as often as it always has.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/GefuegeBeobachter.h"
#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CKurve;
class CObjKante;
class CRefObject;
class CKennungsObject;
class CTeilung;
class CTraegerFlaeche;

class CTeilungsFolge final : public CGefuegeBeobachter
{
public:
    CTeilungsFolge() = default;

    // The plain rafter divisions whose plane has an identity, in store order.
    const std::vector<CTeilung*>& GetTeilungen();
    // The division's place among them, or -1.
    std::ptrdiff_t IndexOf(const CTeilung* pTeilung) const;
    // The division CTeilung::FindeTeilung finds for the plane: the first plain rafter division in
    // store order whose own plane has the plane's identity; null for none. Current with the list.
    CTeilung* GetTeilungAuf(const CTraegerFlaeche* pFlaeche) const;
    // The first division in store order, of exactly the plain class with bNurSparren, whose own
    // plane has the plane's identity; null for none. The list is brought up to date first.
    CTeilung* FindeTeilungAuf(const CTraegerFlaeche* pFlaeche, BOOL bNurSparren);
    // Every edge of the divisions' planes faced as the walk over all of them leaves it.
    void Ausrichten();
    // The next facing walks everything.
    void Vergessen() { m_bAusgerichtet = false; }
    // How many facings walked everything: what changed in between shows in it.
    int GetAnzahlDurchgaenge() const { return m_nDurchgaenge; }

private:
    struct sRang
    {
        std::size_t nRang = 0;
        CKurve* pKurve = nullptr;
    };

    void KanteGeaendert(const CObjKante* pKante) override;
    void ListeGeaendert(const void* pListe) noexcept override;

    // Whether the store still holds the divisions of the list, in its order, assigned as then: the
    // store's count of the divisions and the count of assignments stand.
    bool IstListeAktuell() const;
    void ListeNeuBilden();
    void AllesAusrichten();
    // The edge turned to run along the last curve of the walk that holds it on one of its sides.
    void NachAusrichten(const CObjKante& kante) const;
    static CTeilung* ErsteAuf(const std::unordered_map<const CKennungsObject*, CTeilung*>& erste,
                              const CTraegerFlaeche* pFlaeche);

    std::vector<CTeilung*> m_Folgende;
    std::unordered_map<const CTeilung*, std::ptrdiff_t> m_Index;
    // The first plain division and the first division of any class on each identity.
    std::unordered_map<const CKennungsObject*, CTeilung*> m_ErsteAuf;
    std::unordered_map<const CKennungsObject*, CTeilung*> m_ErsteJederArtAuf;
    std::uint64_t m_nStand = 0;
    std::uint64_t m_nKlassenStand = 0;
    bool m_bListe = false;

    // The walk: each curve by the place of its last visit, the lists it read, the edges it asked.
    std::unordered_map<const CRefObject*, sRang> m_Raenge;
    std::unordered_set<const void*> m_Listen;
    std::unordered_set<const CObjKante*> m_Kanten;
    std::vector<const CObjKante*> m_Geaendert;
    bool m_bAusgerichtet = false;
    bool m_bImGang = false;
    int m_nDurchgaenge = 0;

    CScopedInstall<CGefuegeBeobachter> m_Installiert{this};
};
