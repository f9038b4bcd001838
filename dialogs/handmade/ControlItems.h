// Control items of the hand-made dialogs: an edit tied to a model value with limits. The dialog
// fills the edit when it starts; on OK the item reads what the edit holds, checks it against the
// limits and only then stores it in the model value, so a refused entry never reaches the model.
#pragma once

#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/Zahl.h"

class CAngleEdit;
class CDblEdit;
class CIntEdit;
class CStringEdit;
class CZahlEdit;

class CControlItemBase
{
public:
    explicit CControlItemBase(UINT nId) : m_nId(nId) {}
    virtual ~CControlItemBase() = default;
    CControlItemBase(const CControlItemBase&) = delete;
    CControlItemBase& operator=(const CControlItemBase&) = delete;

    // Reads the edit; stores a value within the limits and answers TRUE. A value outside them is
    // not stored: with bShowMessage the user is told (caption 40223), the edit takes the focus, and
    // the answer is FALSE.
    virtual BOOL Validate(BOOL bShowMessage) = 0;
    UINT GetId() const { return m_nId; }

protected:
    UINT m_nId;
};

// Numbers between a minimum and a maximum, both included.
class CControlItemInt : public CControlItemBase
{
public:
    CControlItemInt(UINT nId, CIntEdit* pEdit, Int* pValue, const Int& min, const Int& max);
    BOOL Validate(BOOL bShowMessage) override;

private:
    CIntEdit* m_pEdit;
    Int* m_pValue;
    Int m_Min;
    Int m_Max;
};

// Lengths between limits in metres.
class CControlItemDbl : public CControlItemBase
{
public:
    CControlItemDbl(UINT nId, CDblEdit* pEdit, Double* pValue, const Double& min, const Double& max);
    BOOL Validate(BOOL bShowMessage) override;

private:
    CDblEdit* m_pEdit;
    Double* m_pValue;
    Double m_Min;
    Double m_Max;
};

class CControlItemZahl : public CControlItemBase
{
public:
    CControlItemZahl(UINT nId, CZahlEdit* pEdit, Zahl* pValue, const Zahl& min, const Zahl& max);
    BOOL Validate(BOOL bShowMessage) override;

private:
    CZahlEdit* m_pEdit;
    Zahl* m_pValue;
    Zahl m_Min;
    Zahl m_Max;
};

// Angles between limits in radians, told in degrees.
class CControlItemWinkel : public CControlItemBase
{
public:
    CControlItemWinkel(UINT nId, CAngleEdit* pEdit, Winkel* pValue, const Winkel& min, const Winkel& max);
    BOOL Validate(BOOL bShowMessage) override;

private:
    CAngleEdit* m_pEdit;
    Winkel* m_pValue;
    Winkel m_Min;
    Winkel m_Max;
};

// Texts of a minimum and a maximum length in characters; -1 for no limit.
class CControlItemStr : public CControlItemBase
{
public:
    CControlItemStr(UINT nId, CStringEdit* pEdit, String* pValue, int nMinLength, int nMaxLength);
    BOOL Validate(BOOL bShowMessage) override;

private:
    CStringEdit* m_pEdit;
    String* m_pValue;
    int m_nMinLength;
    int m_nMaxLength;
};
