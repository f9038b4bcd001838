// What stands in the bays of a timber-frame wall, as far as the placement previews read it (the
// bay itself belongs to its carrier plane, `model/carriers/TraegerGefach.h`): the bay member
// patterns (nogs and braces) with their slope questions and choices; the positions of bay members
// and the rows of braces. The timber-frame walls subsystem fills these classes in.
#pragma once

#include "model/carriers/TraegerGefach.h"
#include "model/positions/BasePosition.h"
#include "model/walls/FachwerkLage.h"
#include "values/Double.h"
#include "values/Int.h"

class CPositionsHolz;
class CTraegerFlaeche;

// A member pattern that fills bays.
class CGefachHolz : public CHolzMuster
{
    DECLARE_DYNAMIC(CGefachHolz)
public:
    virtual BOOL IsSteigend() const { return FALSE; }
    virtual BOOL IsFallend() const { return FALSE; }
    virtual BOOL IsWaagerecht() const { return FALSE; }
};

// A nog pattern with its heights at the left end h1 and the right end h2.
class CRiegel : public CGefachHolz
{
    DECLARE_DYNAMIC(CRiegel)
public:
    CRiegel(double h1, double h2) : m_h1(h1), m_h2(h2) {}
    BOOL IsSteigend() const override;
    BOOL IsFallend() const override;
    BOOL IsWaagerecht() const override;

private:
    Double m_h1;
    Double m_h2;
};

// A brace pattern: at the top of the bays (height choice 0) or at their bottom, on both sides of
// the member (side choice 0), on its left only (1) or on its right only (2).
class CBand : public CGefachHolz
{
    DECLARE_DYNAMIC(CBand)
public:
    CBand(int nHoehenwahl, int nSeitenwahl) : m_hoehenwahl(nHoehenwahl), m_seitenwahl(nSeitenwahl) {}
    BOOL IsOben() const { return m_hoehenwahl.m_Value == 0; }
    Int GetSeitenwahl() const { return m_seitenwahl; }

private:
    Int m_hoehenwahl;
    Int m_seitenwahl;
};

// The position of a member in a bay (for a brace: beside a stud).
class CGefachPosition : public CBasePosition
{
    DECLARE_DYNAMIC(CGefachPosition)
public:
    CGefachPosition* AsGefachPosition() override { return this; }
    BOOL IstGefachPosition() const override { return TRUE; }
    CGefach* GetGefach() const;
    void SetGefach(CGefach* pGefach);
    // The member the position refers to (for a brace the stud), or null.
    CPositionsHolz* GetHolz() const;
    void SetHolz(CPositionsHolz* pHolz);
    // The side of the bay the position lies on: 1 or 2.
    int GetSeite() const { return m_nSeite; }
    void SetSeite(int nSeite) { m_nSeite = nSeite; }
    // The timber-frame layer whose row made the position; null for a position of no row.
    CFachwerkLage* GetLage() const;
    void SetLage(CFachwerkLage* pLage);

private:
    CRefPointer<CGefach> m_pGefach;
    CPtr<CPositionsHolz> m_pHolz;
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
    CBand* GetBand() const { return dynamic_cast<CBand*>(static_cast<CHolzMuster*>(m_pMuster)); }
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
