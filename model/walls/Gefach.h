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
// of the stud it lies on and the position on the other side.
class CGefachPosition : public CFlaechenPosition
{
    DECLARE_DYNAMIC(CGefachPosition)
public:
    CGefachPosition() = default;
    // The pattern's member in the bay of the plane; the flag marks it for the computation.
    CGefachPosition(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, CGefach* pGefach, int nFlag);
    CGefachPosition* AsGefachPosition() override { return this; }
    BOOL IstGefachPosition() const override { return TRUE; }
    CGefach* GetGefach() const;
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
    // The timber-frame layer whose row made the position; null for a position of no row.
    CFachwerkLage* GetLage() const;
    void SetLage(CFachwerkLage* pLage);

private:
    CRefPointer<CGefach> m_pGefach;
    CPtr<CPositionsHolz> m_pHolz;
    CPtr<CGefachPosition> m_pPartner;
    CPtr<CFachwerkLage> m_pLage;
    int m_nSeite = 1;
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
