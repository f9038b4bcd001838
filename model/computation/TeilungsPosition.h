// CTeilungsPosition: the position of members at one place of a division, and CTeilungsPunkt, a
// point that refers to such a position. This is the least that the member keys read of them; the
// building computation fills them in.
#pragma once

#include "model/positions/BasePosition.h"

class CTeilung;

class CTeilungsPosition : public CBasePosition
{
    DECLARE_DYNAMIC(CTeilungsPosition)
public:
    // The division the position belongs to, or null.
    virtual CTeilung* GetTeilung() const;
    void SetTeilung(CTeilung* pTeilung);
    // The position's value along its division.
    virtual double GetPosition() const { return 0.0; }
    // Whether a trimmer refers to the position on either side.
    virtual BOOL IstAuswechslungsPosition() const { return FALSE; }

    // The division's own carrier plane, and no second one.
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override;

private:
    CPtr<CTeilung> m_pTeilung;
};
DECLARE_RUNTIME_CLASS_OF(CTeilungsPosition)

class CTeilungsPunkt : public CDialogTarget
{
    DECLARE_DYNAMIC(CTeilungsPunkt)
public:
    // The division position the point refers to, or null.
    virtual CTeilungsPosition* GetTeilungsPosition() const { return nullptr; }
    // That position's division; null without position or division.
    CTeilung* GetTeilung() const;
    // That position's value; 0 without position.
    double GetPosition() const;
};
DECLARE_RUNTIME_CLASS_OF(CTeilungsPunkt)
