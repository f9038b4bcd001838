// CPropTamrol: the base of the settings pages and of the hand-made property pages of the model's
// subsystems: a property page of a dialog template with the helpers its controls need, and the
// announcement of settings that affect drawing.
#pragma once

#include "platform/ui/PropertySheet.h"

class CDblEdit;
class CEditCallback;
class CIntEdit;

class CPropTamrol : public CPropertyPage
{
public:
    explicit CPropTamrol(UINT nIDTemplate, UINT nIDCaption = 0) : CPropertyPage(nIDTemplate, nIDCaption) {}

    // The page's help context.
    UINT GetHelpId() const { return m_nIDHelp; }
    // FALSE when the page has no such control.
    BOOL EnableItem(int nId, BOOL bEnable);
    void SetCheck(int nId, int nState);
    // TRUE only when the button exists and is checked.
    BOOL IsChecked(int nId) const;
    // The edit takes over control nId with a number value set to dValue (of the unit kind:
    // 1 length, 2 area) and the callback when one is given.
    void BindNumberEdit(int nId, CDblEdit& edit, double dValue, CEditCallback* pCallback = nullptr,
                        LONG nUnit = 1);
    static int GetIntFromEdit(CIntEdit& edit);
    static double GetNumberFromEdit(CDblEdit& edit);
    // The control's text becomes the language string (empty when it is missing).
    void SetItemTextFromString(int nId, UINT nStringId);
    // The control's text, also copied into pText when one is given.
    CString GetItemText(int nId, CString* pText = nullptr) const;

protected:
    // After a page stored its values: the main frame's bars take them up, and the active sheet
    // hears of the settings that affect drawing (nothing when no flag is set).
    static void AnnounceChanges(int nFlags);
};
