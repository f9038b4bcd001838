// What stands in the bays of a timber-frame wall (the bay itself belongs to its carrier plane,
// `model/carriers/TraegerGefach.h`): the bay member patterns with their sense along the wall, the
// bays they start and end in and their laying; the positions of bay members and the rows of braces.
// The nog (CRiegel) is here; the stud braces and the bay braces have headers of their own
// (`Band.h`, `Strebe.h`).
#pragma once

#include "model/carriers/TraegerGefach.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FlaechenHolz.h"
#include "model/walls/FachwerkLage.h"
#include "values/Double.h"
#include "values/Int.h"

class CBand;
class CGefachPosition;
class CPositionsHolz;
class CTraegerFlaeche;

// A member pattern that fills bays: a surface member laid at its reference point in the bay.
class CGefachHolz : public CFlaechenHolz
{
    DECLARE_SERIAL(CGefachHolz)
public:
    explicit CGefachHolz(BOOL bSpeichern = FALSE);
    // The other's surface-member part; the reference point and the old-record mark start afresh.
    CGefachHolz(const CGefachHolz& andere, BOOL bSpeichern = FALSE);

    // The surface member's part, then version 2 and nothing more; version 1 (read) marks a user
    // joist (CStich) of that form, whose brace record old files lack.
    void Serialize(CArchive& ar) override;
    BOOL WerkstoffPruefen() const override { return TRUE; }

    // In which sense the member runs across its bay along the wall: rising, falling, level. None
    // here.
    virtual BOOL IstSteigend(const CGefachPosition& position) const;
    virtual BOOL IstFallend(const CGefachPosition& position) const;
    virtual BOOL IstWaagerecht(const CGefachPosition& position) const;
    // The bays the member starts and ends in: both the position's bay here.
    virtual void GetGefache(CGefach*& pAnfang, CGefach*& pEnde, const CGefachPosition& position) const;
    // Lays the member in its bay (its reference point and angles); whether it could. 0 here.
    virtual BOOL BerechneLage(const CGefachPosition& position);

    // The contour face of a member that spans two bays (GetGefache answers two different ones);
    // FALSE for one in a single bay, whose members are the member strip cut with its bay's area.
    // The member's two long edges (the lines half its width either side of its axis, the axis
    // turned upwards) meet the two bays' outlines (SchneideGefachRand) in d and g in the bay the
    // member starts from and e and f in the other; for a rising member the start is the first bay
    // (the points least along the wall there, greatest in the second), for a falling one the
    // second. The face runs d, e, the outline of e's bay from e round to f, f, g, the outline of
    // g's bay from g round to d. The long edges are named by the in-plane normal n x a (n the
    // plane's normal, a the axis), in whose sense the outlines run, so that both walks take the
    // way round the outside. FALSE, nothing added, when a long edge misses an outline.
    BOOL GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                    const CTraegerArray& flaechen) const override;

    // Where BerechneLage laid the member: a point of its axis in the model.
    const CPunkt& GetBezugspunkt() const { return m_Bezugspunkt; }
    void SetBezugspunkt(const CPunkt& punkt) { m_Bezugspunkt = punkt; }
    // Set by reading a user joist's version-1 record.
    BOOL IstAlterStich() const { return m_bAlterStich; }

protected:
    // Every face moved back by the timber above against its own normal, unless that is 0.
    void SchiebeUmObholzZurueck(CTraegerArray& konturFlaechen) const;

private:
    CPunkt m_Bezugspunkt;
    BOOL m_bAlterStich = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CGefachHolz)

// A nog pattern with its heights at the left end h1 and the right end h2.
class CRiegel : public CGefachHolz
{
    DECLARE_DYNAMIC(CRiegel)
public:
    CRiegel(double h1, double h2) : m_h1(h1), m_h2(h2) {}
    BOOL IstSteigend(const CGefachPosition& position) const override;
    BOOL IstFallend(const CGefachPosition& position) const override;
    BOOL IstWaagerecht(const CGefachPosition& position) const override;

private:
    Double m_h1;
    Double m_h2;
};

// The position of a member in a bay of its carrier plane; for a stud brace also the stud, the side
// of the stud it lies on and the position on the other side. The bay, the stud and the partner are
// held without owning them: one that goes leaves the pointer null.
class CGefachPosition : public CFlaechenPosition
{
    DECLARE_SERIAL(CGefachPosition)
public:
    CGefachPosition() = default;
    // The pattern's member in the bay of the plane; the flag marks it for the computation.
    CGefachPosition(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, CGefach* pGefach, int nFlag);
    // Leaves its bay's list.
    ~CGefachPosition() override;
    // The surface position's part, then version 3: the row flag, the partner, the bay, the stud
    // and the side. Version 2 (read) lacks the row flag, version 1 the partner too; what a version
    // lacks keeps its default. A position read enters its bay's list.
    void Serialize(CArchive& ar) override;
    CGefachPosition* AsGefachPosition() override { return this; }
    BOOL IstGefachPosition() const override { return TRUE; }
    // The members on the bay's area (GefachUmriss.h) in place of the computation's planes; nothing,
    // the members left as they are, without a bay, its area or a carrier plane.
    BOOL Berechnen(CTraegerArray& flaechen) override;
    CGefach* GetGefach() const;
    // Leaves the old bay's list and enters the new one's.
    void SetGefach(CGefach* pGefach);
    // The member the position refers to (for a brace the stud), or null.
    CPositionsHolz* GetHolz() const;
    void SetHolz(CPositionsHolz* pHolz);
    // The side of the stud the position lies on: 1 before it along the wall, 2 after it.
    int GetSeite() const { return m_nSeite; }
    void SetSeite(int nSeite) { m_nSeite = nSeite; }
    // The brace on the stud's other side, or null.
    CGefachPosition* GetPartner() const;
    void SetPartner(CGefachPosition* pPartner);
    // The timber-frame layer whose row made the position; null for a position of no row. Setting
    // it sets the row flag.
    CFachwerkLage* GetLage() const;
    void SetLage(CFachwerkLage* pLage);
    // 1 while a row manages the position, 0 for a single position; stored, the row not yet.
    int GetLagenFlag() const { return m_nLagenFlag; }
    void SetLagenFlag(int nFlag) { m_nLagenFlag = nFlag; }

private:
    CPtr<CGefach> m_pGefach;
    CPtr<CPositionsHolz> m_pHolz;
    CPtr<CGefachPosition> m_pPartner;
    CPtr<CFachwerkLage> m_pLage;
    int m_nSeite = 1;
    int m_nLagenFlag = 0;
};
DECLARE_RUNTIME_CLASS_OF(CGefachPosition)

// A row of braces beside the vertical members of a carrier plane, at a height measured from a
// reference member.
class CBandLage : public CFachwerkLage
{
    DECLARE_DYNAMIC(CBandLage)
public:
    // The row's pattern when it is a brace pattern, else null.
    CBand* GetBand() const;
    // The reference member; null without one or after it was deleted.
    CPositionsHolz* GetHolz() const;
    void Setze(CHolzMuster* pMuster, CPositionsHolz* pHolz);
    void VergissHolz();
    CTraegerFlaeche* GetTraegerFlaeche() const override;
    void SetTraegerFlaeche(CTraegerFlaeche* pFlaeche);

private:
    CRefPointer<CHolzMuster> m_pMuster;
    CPtr<CPositionsHolz> m_pHolz;
    CPtr<CTraegerFlaeche> m_pFlaeche;
};
DECLARE_RUNTIME_CLASS_OF(CBandLage)
