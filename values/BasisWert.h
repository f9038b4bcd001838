// CBasisWert: the base of the typed values that model objects keep for every number or text a
// dialog can edit. Beside its number or text a value carries its state, a changed-by-user flag, a
// second flag that copies and files carry along, and a non-owning link to its dialog target.
// Values are mostly members of model objects; the reference part lets shared holders keep the
// heap copies made while files are written and read; those copies, one per value a file holds, take
// their room from the object pool.
#pragma once

#include "core/RefObject.h"
#include "core/RefPointer.h"
#include "platform/base/PoolObjekt.h"
#include "platform/base/String.h"
#include "platform/base/Variant.h"

class CDialogTarget;

class CBasisWert : public CObject, public CBaseRefObject, public CPoolObjekt
{
    DECLARE_DYNCREATE(CBasisWert)
public:
    enum EStatus
    {
        kUnset = 0,
        // Typed by the user, chosen in a list, or taken from the last entries.
        kEntered = 1,
        // Set by the program.
        kSet = 2,
        // Written by a check-box or multiple-selection input of a generated dialog.
        kTakenOver = 3
    };

    CBasisWert() = default;
    // Copies state and both flags, never the owner.
    CBasisWert(const CBasisWert& other);
    CBasisWert& operator=(const CBasisWert& other);
    ~CBasisWert() override = default;

    // The archive form: a version word and the class's data after the base class's part.
    void Serialize(CArchive& ar) override;

    virtual BOOL IsInt() const { return FALSE; }
    virtual BOOL IsDouble() const { return FALSE; }
    virtual BOOL IsString() const { return FALSE; }
    virtual BOOL IsZahl() const { return FALSE; }
    virtual BOOL IsWinkel() const { return FALSE; }
    virtual BOOL IsListptr() const { return FALSE; }
    virtual BOOL IsPfadString() const { return FALSE; }
    virtual BOOL IsRangePos() const { return FALSE; }

    BOOL IsUnset() const { return m_Status == kUnset; }

    // The last-entry text forms. NeedsIniValue: whether a read may fill the value. GetIniText:
    // FALSE when the value is not written (unset, or an empty text). SetFromIniText and
    // TakeIniDefault set the number or text only; an unreadable text answers FALSE and changes
    // nothing.
    virtual BOOL NeedsIniValue() const { return FALSE; }
    virtual BOOL GetIniText(CString& /*text*/) const { return FALSE; }
    virtual BOOL SetFromIniText(const CString& /*text*/) { return FALSE; }
    virtual void TakeIniDefault(const CBasisWert& /*defaultValue*/) {}

    // Fills a value that needs filling from the text read under its key ("default" when the key is
    // missing), else from the default value; a filled value is entered and changed. A text that
    // does not convert counts as missing, so the value is never overwritten with 0. Answers FALSE
    // when nothing could fill a value that needed it.
    BOOL FillFromIniText(const CString& text, const CBasisWert* pDefault);

    // The last-entry memory: the value under section and key of an ini file in the data folder
    // (the dialogs use "LetzteEingabe.ini"). ReadIni fills a value that needs it and answers FALSE
    // when nothing could fill it; WriteIni writes a value that is set, a failing write is ignored.
    virtual BOOL ReadIni(const CString& section, const CString& key, const CBasisWert* pDefault,
                         const CString& fileName);
    virtual void WriteIni(const CString& section, const CString& key, const CString& fileName) const;

    // Database field values. GetVariant fills the variant from this value; SetVariant takes this
    // value from it with state 2. Values without a database form leave both unchanged.
    virtual void GetVariant(VARIANT& /*v*/) const {}
    virtual void SetVariant(const VARIANT& /*v*/) {}

    // Decimals to show for a length, an area or a volume in the current input format.
    int GetNachkommastellen() const;
    int GetNachkommastellenFlaeche() const;
    int GetNachkommastellenVolumen() const;

    LONG m_Status = kUnset;
    bool m_Changed = false;
    bool m_Flag = false;
    // The target that registered the value; never copied, null once the target has died.
    CPtr<CDialogTarget> m_Owner;

protected:
    // Equality of two numbers under the unset rule: both unset, or neither unset and equal.
    static bool NumbersEqual(const CBasisWert& a, double va, const CBasisWert& b, double vb);
};
DECLARE_RUNTIME_CLASS_OF(CBasisWert)

// What every typed value class gives of its number or text, each overriding the base's: the archive
// form (defined in ValueArchive.cpp), the last-entry text forms (LastEntryText.cpp) and the database
// field value (ValueVariant.cpp).
#define DECLARE_WERT_FORMEN()                                                                                \
    void Serialize(CArchive& ar) override;                                                                   \
    BOOL NeedsIniValue() const override;                                                                     \
    BOOL GetIniText(CString& text) const override;                                                           \
    BOOL SetFromIniText(const CString& text) override;                                                       \
    void TakeIniDefault(const CBasisWert& defaultValue) override;                                            \
    void GetVariant(VARIANT& v) const override;                                                              \
    void SetVariant(const VARIANT& v) override;

// A typed value set by the program: the number, state set.
template <class Wert, class Zahl> void SetzeGesetzt(Wert& wert, Zahl zahl)
{
    wert.m_Value = zahl;
    wert.m_Status = CBasisWert::kSet;
}
