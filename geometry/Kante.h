// CKante: the one linear object of the kernel (empty, a point, a full line, a segment or a ray),
// held through two shared point objects so that edges meeting at a corner share that corner. Its
// grid part lets edge grids file it.
#pragma once

#include "geometry/GitterObj.h"
#include "geometry/MathSet.h"
#include "geometry/ObjPunkt.h"

#include <cfloat>
#include <cstdint>

class CPunkt2D;
class CRect2D;
class CZeichenBereich;

class CKante : public CMathSet, public CKantenGitterObj
{
public:
    // The kind is the low three bits of the kind word.
    enum Art
    {
        Leer = 0,
        Punkt = 1,
        Gerade = 2,
        Strecke = 3,
        HalbgeradeAb = 4, // {s + t·r, t ≥ 0}
        HalbgeradeBis = 5 // {s − t·r, t ≥ 0}
    };
    static constexpr int ArtMaske = 0x07;

    CKante() = default;
    // A segment on two new point objects.
    CKante(const CPunkt& a, const CPunkt& b);
    // A segment (bStrecke) or the line through p along q.
    CKante(const CPunkt& p, const CPunkt& q, BOOL bStrecke);
    // The line through p with the direction of the given azimuth and elevation.
    CKante(const CPunkt& p, double dAzimut, double dElevation);
    // The ray starting (bEnde FALSE) or ending (bEnde TRUE) at p.
    CKante(const CPunkt& p, double dAzimut, double dElevation, BOOL bEnde);
    // Copies own new point objects; this edge keeps its reversed flag.
    CKante(const CKante& k);
    CKante& operator=(const CKante& k);

    // The start and end slot take the given shared objects; the loose bits are cleared.
    void Setze(int nArt, const CPunktRef& start, const CPunktRef& ende);

    int GetArt() const { return m_nArtWort & ArtMaske; }
    int GetArtWort() const { return m_nArtWort; }
    void SetArtWort(int nArtWort) { m_nArtWort = nArtWort; }
    BOOL IsUmgedreht() const { return m_bUmgedreht; }
    BOOL IsStrecke() const { return GetArt() == Strecke; }

    // The start object, or null.
    CObjPunkt* GetAnfangsPunkt() const { return StartObjekt(); }
    // The end object for a segment, the start object for every other kind.
    CObjPunkt* GetEndPunkt() const { return IsStrecke() ? EndObjekt() : StartObjekt(); }
    // The second object in the current direction: the end point of a segment, the direction otherwise.
    CObjPunkt* GetZweitesObjekt() const { return EndObjekt(); }

    BOOL IsValid() const override { return (m_nArtWort & 6) != 0; }
    // Final, so that the edge's own code tests it without a call.
    BOOL IsEmpty() const final { return (m_nArtWort & ArtMaske) == 0; }
    int GetDimension() const override;
    // The image under the map; null for an empty or point edge.
    CMathSet* CreateAbbild(const CAbbildung& abbildung) const override;
    CKante* GetMathSet() override { return this; }

    CPunkt GetRichtung() const;
    // Inline, as an edge's hash key in every set that holds it starts with it. The distance comes
    // out the same either way round, so the reversed flag is not asked.
    double GetLaenge() const
    {
        if (IsStrecke())
            return m_b->Abstand(*m_a);
        return IsValid() ? DBL_MAX : 0.0;
    }
    double Abstand(const CPunkt& p) const;
    double AbstandKante(const CKante& k) const;
    BOOL IsParallel(const CKante& k) const;
    BOOL IsKollinear(const CKante& k) const;
    // With nBegrenzt 1 the extent of segments and rays counts.
    BOOL EnthaeltPunkt(const CPunkt& p, int nBegrenzt) const;
    // Foot point and distance; true when the foot lies on the edge.
    BOOL GetLotfusspunkt(const CPunkt& p, CPunkt& fuss, double& abstand) const;
    BOOL GetPunktAufHoehe(const double& dZ, CPunkt& out) const;
    // The end object this edge shares with k (the same object), or null.
    CObjPunkt* GetGemeinsamerPunkt(const CKante* k) const;
    CObjPunkt* GetAndererPunkt(const CKante* k) const;
    double GetWinkelXY() const;
    double GetNeigungswinkel() const;
    BOOL IsHorizontal() const;
    double GetWinkel(const CKante& k) const;

    // Equal point sets, direction ignored for segments.
    virtual BOOL operator==(const CKante& k) const;
    virtual BOOL IsGleichUngerichtet(const CKante& k) const;

    // Change the shared start (end) object in place, for every holder.
    virtual BOOL SetAnfang(const CPunkt& p);
    virtual BOOL SetEnde(const CPunkt& p);
    virtual BOOL Verschiebe(const CPunkt& v);
    // A segment toggles its reversed flag; a line or ray negates its direction (4 ↔ 5).
    virtual void Umdrehen();
    // Sets the start (end) slot in the current direction and marks the object as an edge end.
    void SetAnfangsPunkt(CObjPunkt* p);
    void SetEndPunkt(CObjPunkt* p);

    // The pick test of a drawing: whether the pick point p (sheet coordinates) lies beside the sheet
    // segment from the start to the end point and closer than the pick distance; the distance, in
    // sheet units, is written out.
    virtual BOOL IsGetroffen(const CZeichenBereich& bereich, const CPunkt2D& p, double& dAbstand) const;
    // The rectangle test of a drawing (sheet coordinates): with bGanz whether both end points lie
    // inside, borders included, otherwise whether the segment between them touches it. A rectangle
    // narrower and lower than 1e-5 holds nothing.
    BOOL LiegtImRechteck(const CZeichenBereich& bereich, const CRect2D& rect, BOOL bGanz) const;

    // The kind word's low 16 bits, then, unless empty, the start and end objects in directed order.
    virtual void Serialize(CArchive& ar);
    // Reading that form after its kind word, which the caller read together with the numbers that
    // precede it, and took the object being read and its load place for (see
    // CRefPointer::SetDuringRead). Inline, as a load reads it for every model edge.
    [[gnu::always_inline]] void ReadNachArtWort(CArchive& ar, WORD nArtWort, const CBaseRefObject* pBeingRead,
                                                std::uint32_t nHolder)
    {
        m_nArtWort = nArtWort;
        if (IsEmpty())
            return;
        // The points come in directed order, so the edge read is not reversed: its start takes the
        // first slot.
        m_bUmgedreht = 0;
        // Both ends are read before either is taken: with nothing stored between the two reads, the
        // second finds the archive's position still at hand. A read that fails leaves the edge as
        // taking each end as it is read would: holding the first end when the second read fails,
        // both ends read when one is missing.
        CObjPunkt* pAnfang = ReadObjectOf<CObjPunkt>(ar);
        CObjPunkt* pEnde = nullptr;
        try
        {
            pEnde = ReadObjectOf<CObjPunkt>(ar);
        }
        catch (...)
        {
            m_a.SetDuringRead(pAnfang, pBeingRead, nHolder);
            throw;
        }
        if (!pAnfang || !pEnde) [[unlikely]]
            NimmEndenUndVerweigere(pAnfang, pEnde, pBeingRead, nHolder);
        m_a.SetDuringRead(pAnfang, pBeingRead, nHolder);
        m_b.SetDuringRead(pEnde, pBeingRead, nHolder);
        pAnfang->SetKantenEnde(TRUE);
        pEnde->SetKantenEnde(TRUE);
    }

    // Intersection as a new set (the empty set at least); true when it is not empty.
    BOOL Schneide(CMathSet*& pOut, const CKante& k, int nBegrenzt) const;
    // Only a crossing point.
    BOOL SchneideKante(CMathSet*& pOut, const CKante& k, int nBegrenzt) const;
    // Only a common piece of two collinear edges.
    BOOL GetUeberlappung(CMathSet*& pOut, const CKante& k, int nBegrenzt) const;

protected:
    // An edge of the kind word without points, for a derived edge that gives it points of its own
    // (StartRef, EndRef).
    explicit CKante(int nArtWort) : m_nArtWort(nArtWort) {}

    CPunktRef& StartRef() { return m_bUmgedreht ? m_b : m_a; }
    CPunktRef& EndRef() { return m_bUmgedreht ? m_a : m_b; }
    const CPunktRef& StartRef() const { return m_bUmgedreht ? m_b : m_a; }
    const CPunktRef& EndRef() const { return m_bUmgedreht ? m_a : m_b; }
    CObjPunkt* StartObjekt() const { return StartRef(); }
    CObjPunkt* EndObjekt() const { return EndRef(); }

private:
    // Takes the ends read, one of them missing, and refuses the edge (null-pointer exception).
    [[noreturn, gnu::cold]] void NimmEndenUndVerweigere(CObjPunkt* pAnfang, CObjPunkt* pEnde,
                                                        const CBaseRefObject* pBeingRead,
                                                        std::uint32_t nHolder);
    // Copies k's objects into new objects of this edge.
    void KopiereVon(const CKante& k);
    // Intersection of two valid edges, or null.
    CMathSet* SchneideGueltige(const CKante& k, int nBegrenzt) const;
    // Common part of two collinear edges on this edge's parameter axis, or null.
    CMathSet* SchneideKollinear(const CKante& k, int nBegrenzt, double q) const;
    // Whether the point X, found on the carrier line, lies outside this edge's extent.
    BOOL LiegtAusserhalb(const CPunkt& x) const;

    // The kind word and the reversed flag lie beside the grid word, in the room before the points;
    // the flag takes a word, so that the three fill that room without a gap, which a new edge
    // clears with one store.
    WORD m_bUmgedreht = 0;
    int m_nArtWort = Leer;
    CPunktRef m_a;
    CPunktRef m_b;
};
