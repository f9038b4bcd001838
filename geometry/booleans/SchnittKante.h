// The cut edges of the planar booleans: CSchnittKante, the 3D edge of a result loop that names the
// model edges it was cut from, and CSchnittKante2D, the working edge of the strip sweep.
#pragma once

#include "geometry/Kante.h"
#include "geometry/booleans/Strecke2D.h"
#include "platform/base/PoolObjekt.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CObjKante;

// The model edges a result edge was cut from, as a view of the edge's own list; a caller that
// keeps them takes them as a vector.
class CQuellKanten : public std::span<CObjKante* const>
{
public:
    using std::span<CObjKante* const>::span;
    operator std::vector<CObjKante*>() const { return {begin(), end()}; }
    friend bool operator==(const CQuellKanten& a, const CQuellKanten& b) { return std::ranges::equal(a, b); }
};
template <> inline constexpr bool std::ranges::enable_borrowed_range<CQuellKanten> = true;

// The model edges of one result edge: nearly always one, which the list holds in itself; more take
// room from the object pool.
class CQuellListe
{
public:
    CQuellListe() = default;
    CQuellListe(const CQuellListe& q) { Uebernehmen(q); }
    CQuellListe& operator=(const CQuellListe& q)
    {
        if (this != &q)
        {
            m_nAnzahl = 0;
            Uebernehmen(q);
        }
        return *this;
    }
    ~CQuellListe();

    CObjKante* const* data() const { return m_nPlatz > 1 ? m_ppMehrere : &m_pEine; }
    std::size_t size() const { return m_nAnzahl; }
    bool empty() const { return m_nAnzahl == 0; }
    void push_back(CObjKante* pKante)
    {
        if (m_nAnzahl == m_nPlatz)
            Wachsen(2 * m_nPlatz);
        Daten()[m_nAnzahl++] = pKante;
    }

private:
    CObjKante** Daten() { return m_nPlatz > 1 ? m_ppMehrere : &m_pEine; }
    // Room for at least nPlatz edges, those listed kept.
    void Wachsen(std::uint32_t nPlatz);
    void Uebernehmen(const CQuellListe& q);

    // The one edge while the list has room for one, else its room.
    union
    {
        CObjKante* m_pEine = nullptr;
        CObjKante** m_ppMehrere;
    };
    std::uint32_t m_nAnzahl = 0;
    std::uint32_t m_nPlatz = 1;
};

// The end point of a result edge, made and ended with the edge as its member: an operation hands
// out hundreds of result edges, and points of their own cost them no piece of their own and no trip
// through the release of a shared object when they end. Its count is that of its holders, as any
// point's; released to zero it waits for its edge. Whoever still holds it when the edge ends is
// emptied, as by any point that dies: the results' users copy the points they keep.
class CEigenerPunkt final : public CObjPunkt
{
public:
    using CObjPunkt::CObjPunkt;
    void Release(int n = 1) override;
};

// Owned by the one loop that lists it, never shared: it counts no holders.
class CSchnittKante : public CKante, public CPoolObjekt
{
public:
    CSchnittKante() = default;
    CSchnittKante(const CPunkt& a, const CPunkt& b, int nSetNr);
    // Copies k's points into points of its own, as a copied edge does.
    CSchnittKante(const CSchnittKante& k);
    CSchnittKante& operator=(const CSchnittKante& k);

    int GetSetNr() const { return m_nSetNr; }
    CQuellKanten GetQuellKanten() const { return {m_quellKanten.data(), m_quellKanten.size()}; }
    void AddQuellKante(CObjKante* pKante) { m_quellKanten.push_back(pKante); }

private:
    // The start and end slots take the edge's own points.
    void EigenePunkteSetzen(bool bAnfang, bool bEnde);

    // Input set 0..3 the edge was cut from; -1 for edges the operation made.
    int m_nSetNr = -1;
    // The model edges of the input areas this edge was cut from (not owned).
    CQuellListe m_quellKanten;
    // Declared after every other member, so that they end first and empty the slots that hold them.
    CEigenerPunkt m_anfang;
    CEigenerPunkt m_ende;
};

class CSchnittKante2D;
// Never owns its elements.
using CSchnittKante2DPtrArray = std::vector<CSchnittKante2D*, CPoolAllocator<CSchnittKante2D*>>;

class CSchnittKante2D : public CStrecke2D
{
public:
    CSchnittKante2D(const CPunkt2D& a, const CPunkt2D& b, int nSetNr, int nFlaechenNr);
    CSchnittKante2D(const CPunkt& a, const CPunkt& b, int nSetNr, int nFlaechenNr);
    CSchnittKante2D(const CSchnittKante2D& k) = default;
    CSchnittKante2D& operator=(const CSchnittKante2D&) = delete;

    int GetSetNr() const { return m_nSetNr; }
    int GetFlaechenNr() const { return m_nFlaechenNr; }
    bool IsSenkrecht() const { return m_bSenkrecht; }
    void SetSenkrecht(bool b) { m_bSenkrecht = b; }
    CObjKante* GetQuellKante() const { return m_pQuellKante; }
    void SetQuellKante(CObjKante* p)
    {
        m_pQuellKante = p;
        m_nSelbstVereinbar = Unbekannt;
    }
    // Whether the model edge merges with itself (CObjKante::KannVereinigen), asked of it once; false
    // without one. The sweep asks it for every strip the edge passes.
    bool IsSelbstVereinbar() const
    {
        if (m_nSelbstVereinbar == Unbekannt)
            m_nSelbstVereinbar = SelbstVereinbarFragen() ? 1 : 0;
        return m_nSelbstVereinbar != 0;
    }

    CSchnittKante2DPtrArray& GetDeckungsgleiche() { return m_deckungsgleiche; }
    const CSchnittKante2DPtrArray& GetDeckungsgleiche() const { return m_deckungsgleiche; }
    // Adds the edge to the coinciding edges unless it is there already.
    void AddDeckungsgleicheEinmal(CSchnittKante2D* pKante);

private:
    static constexpr signed char Unbekannt = -1;

    bool SelbstVereinbarFragen() const;

    // 1-based position of the source area in its input set; -1 for made edges.
    int m_nFlaechenNr;
    int m_nSetNr;
    bool m_bSenkrecht = false;
    mutable signed char m_nSelbstVereinbar = Unbekannt;
    CSchnittKante2DPtrArray m_deckungsgleiche;
    CObjKante* m_pQuellKante = nullptr;
};
