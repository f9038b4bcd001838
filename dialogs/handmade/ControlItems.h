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
class CWnd;
class CZahlEdit;

// "Please enter a value between %.2lf and %.2lf !" with the limits, the message of a number out of
// range; also for the checks a dialog makes on OK itself (with CControlItemBase::Check).
CString DecimalRangeMessage(double dMin, double dMax);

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

    // Refuses an entry that is not inside: told with bShowMessage, the focus back in the edit.
    static BOOL Check(bool bInside, BOOL bShowMessage, const CString& message, CWnd* pEdit);

protected:
    UINT m_nId;
};

// A number between a minimum and a maximum, both included.
template <class TValue, class TEdit> class TControlItemNumber : public CControlItemBase
{
public:
    TControlItemNumber(UINT nId, TEdit* pEdit, TValue* pValue, const TValue& min, const TValue& max)
        : CControlItemBase(nId), m_pEdit(pEdit), m_pValue(pValue), m_Min(min), m_Max(max)
    {
    }
    BOOL Validate(BOOL bShowMessage) override;

protected:
    // The message of a refused entry, naming the limits.
    virtual CString LimitMessage() const = 0;
    // The entry as it goes into the model value.
    virtual TValue Stored(const TValue& entry) const { return entry; }

    TEdit* m_pEdit;
    TValue* m_pValue;
    TValue m_Min;
    TValue m_Max;
};

// Stored as a number the program set (state 2).
class CControlItemInt : public TControlItemNumber<Int, CIntEdit>
{
public:
    using TControlItemNumber::TControlItemNumber;

protected:
    CString LimitMessage() const override;
    Int Stored(const Int& entry) const override;
};

// Lengths in metres, stored as a number the program set (state 2).
class CControlItemDbl : public TControlItemNumber<Double, CDblEdit>
{
public:
    using TControlItemNumber::TControlItemNumber;

protected:
    CString LimitMessage() const override;
    Double Stored(const Double& entry) const override;
};

class CControlItemZahl : public TControlItemNumber<Zahl, CZahlEdit>
{
public:
    using TControlItemNumber::TControlItemNumber;

protected:
    CString LimitMessage() const override;
};

// Angles between limits in radians, told in degrees.
class CControlItemWinkel : public TControlItemNumber<Winkel, CAngleEdit>
{
public:
    using TControlItemNumber::TControlItemNumber;

protected:
    CString LimitMessage() const override;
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
