// The cut points of a line with an area's boundary, sorted along the line, and the intervals of the
// line that lie inside the area. The records of one event are allocated together as one array; the
// ownership bits of the kind word tell the list which record frees the array.
#pragma once

#include "core/RefObject.h"
#include "core/SortedList.h"
#include "geometry/Intervall.h"

class CObjKante;
class CKurve;

class CSchnittpunkt : public CSLSortedListNode
{
public:
    enum : short
    {
        // Ownership: allocated alone; first record of an array; further record of an array.
        Einzeln = 0x1000,
        FeldAnfang = 0x2000,
        FeldRest = 0x4000,
        BesitzMaske = 0x7000,
        // Events: entering a stretch, leaving it, crossing an edge's interior, at a boundary vertex.
        Eintritt = 0x0001,
        Austritt = 0x0002,
        Kreuzung = 0x0004,
        Ecke = 0x0008,
        EreignisMaske = 0x000F
    };

    explicit CSchnittpunkt(short nArt = Einzeln) : m_nArt(nArt) {}
    CSchnittpunkt(const double& t, CObjKante* pKante, CKurve* pKurve, short nArt)
        : m_t(t), m_nArt(nArt), m_pKante(pKante), m_pKurve(pKurve)
    {
    }
    // Re-initialises a record that lives in an array.
    void Setze(const double& t, CObjKante* pKante, CKurve* pKurve, short nArt)
    {
        m_t = t;
        m_pKante = pKante;
        m_pKurve = pKurve;
        m_nArt = nArt;
    }

    virtual bool IsKleiner(const CSchnittpunkt& anderer) const { return m_t < anderer.m_t; }
    bool IsLess(const CSLSortedListNode* pOther) const override
    {
        return IsKleiner(*static_cast<const CSchnittpunkt*>(pOther));
    }
    // Frees the array this record heads, as the type it was allocated with.
    virtual void LoescheFeld() { delete[] this; }

    short GetBesitz() const { return static_cast<short>(m_nArt & BesitzMaske); }
    short GetEreignis() const { return static_cast<short>(m_nArt & EreignisMaske); }
    CSchnittpunkt* GetNext() const { return static_cast<CSchnittpunkt*>(m_pNext); }

    double m_t = 0.0;
    short m_nArt;
    CObjKante* m_pKante = nullptr;
    CKurve* m_pKurve = nullptr;
};

// The end of an interval where two areas' intervals overlap: the edge and curve of each area.
class CSchnittpunkt2 : public CSchnittpunkt
{
public:
    using CSchnittpunkt::CSchnittpunkt;
    void LoescheFeld() override { delete[] this; }

    CObjKante* m_pKante2 = nullptr;
    CKurve* m_pKurve2 = nullptr;
};

// Cut points grouped by edge (a fixed order of edge identities), then by parameter.
class CSchnittpunktSort : public CSchnittpunkt
{
public:
    explicit CSchnittpunktSort(short nArt = FeldRest) : CSchnittpunkt(nArt) {}
    bool IsKleiner(const CSchnittpunkt& anderer) const override
    {
        if (m_pKante != anderer.m_pKante)
            return m_pKante < anderer.m_pKante;
        return m_t < anderer.m_t;
    }
    void LoescheFeld() override { delete[] this; }
};

// The list of cut points; it frees the records it owns by their ownership bits.
class CSchnittList : public CTSLSortedList<CSchnittpunkt>
{
public:
    CSchnittList() = default;
    ~CSchnittList() override { CSchnittList::RemoveAll(); }
    void RemoveAll() override;
    CSchnittpunkt* GetErster() const { return static_cast<CSchnittpunkt*>(m_pFirst); }
    // Inserts the n records of an array in array order, or from the last to the first.
    void FuegeEin(CSchnittpunkt* pFeld, int n, bool bUmgekehrt);
};

// A plain, non-owning reference.
template <class T> class CTRef
{
public:
    CTRef(T* p = nullptr) : m_p(p) {}
    operator T*() const { return m_p; }
    T* operator->() const { return m_p; }

private:
    T* m_p;
};

// A stretch of the line inside an area between two cut points that a cut list owns.
class CSchnittIntervall : public CTIntervall<CTRef<CSchnittpunkt>>, public CSLSortedListNode
{
public:
    CSchnittIntervall(CSchnittpunkt* pAnfang, CSchnittpunkt* pEnde) : CTIntervall(pAnfang, pEnde) {}
    bool IsLess(const CSLSortedListNode* pOther) const override
    {
        return m_anfang->m_t < static_cast<const CSchnittIntervall*>(pOther)->m_anfang->m_t;
    }
    // Both ends on the same edge.
    bool AufEinerKante() const { return m_anfang->m_pKante == m_ende->m_pKante; }
    CSchnittIntervall* GetNext() const { return static_cast<CSchnittIntervall*>(m_pNext); }
};

using CSchnittIntervallList = CTSLSortedList<CSchnittIntervall>;
