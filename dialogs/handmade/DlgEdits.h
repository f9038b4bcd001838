// CDlgEdits: a modal dialog whose fields the caller adds one by one before it is shown: texts,
// numbers, integers and drop-down lists, each with a label on its left, an optional unit on its
// right and a pixel place the caller chooses. The dialog sizes itself round the fields, puts OK and
// Cancel in its lower right corner and on OK writes every field into the value bound to it. A
// callback hears of every field the user commits, so that dependent fields can follow at once
// (CEditCallbackVieleck does so for a regular polygon).
#pragma once

#include "core/RefPointer.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"

#include <memory>
#include <vector>

class CDblEdit;
class CIntEdit;
class CSEdit;
class CSListBox;
class CStatic;
class CStringEdit;
class Double;
class Int;
class String;

class CDlgEdits : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_DLG_EDITS;

    // The field kinds and the units shown beside a field.
    enum EKind
    {
        kText = 0,
        kNumber = 1,
        kInteger = 2,
        kList = 3
    };
    enum EUnit
    {
        kNoUnit = 0,
        kMetre = 1,
        kCentimetre = 2,
        kMillimetre = 3,
        kDegree = 4,
        kPieces = 5
    };
    // Where a field stands: its label's text id (0: none) and left edge, the control's rectangle in
    // pixels of the client area.
    struct SPlace
    {
        UINT nId;
        int nOrder;
        EUnit eUnit;
        UINT nLabelId;
        int nLabelLeft;
        int nLeft;
        int nTop;
        int nWidth;
        int nHeight;
    };

    CDlgEdits(CWnd* pParent, UINT nTitleId);
    ~CDlgEdits() override;

    // The values must outlive the dialog; a list binds the data value of its selected entry.
    void AddString(String& value, const SPlace& place);
    void AddDouble(Double& value, const SPlace& place);
    void AddInt(Int& value, const SPlace& place);
    void AddList(Int& value, const SPlace& place);
    // An entry of the list field nId; nothing for another id.
    void AddListEntry(UINT nId, int nData, UINT nTextId);
    // The callback of every field; set before the dialog is shown.
    void SetCallback(CEditCallback* pCallback) { m_pCallback = pCallback; }

    // The number field nId read into its value and copied out; FALSE (and 0.0) for another id.
    BOOL GetDouble(UINT nId, Double& out);
    // The integer or list field nId read into its value and copied out; FALSE (and 0) for another
    // id or a field without a window.
    BOOL GetInt(UINT nId, Int& out);
    // The number field nId shows the value, which its bound value takes at once; the callback is not
    // told.
    void SetDouble(UINT nId, const Double& value);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    struct SItem;
    void Add(std::unique_ptr<SItem> pItem);
    SItem* Find(UINT nId, EKind eKind) const;
    // How far the widest label, measured in the dialog's font, reaches into its field; 0 when all fit.
    int LabelOverhang();
    // The item's label, control and unit, the control nShift further right than placed.
    void CreateItemWindows(SItem& item, CRect& extent, int nShift);

    UINT m_nTitleId;
    CEditCallback* m_pCallback = nullptr;
    std::vector<std::unique_ptr<SItem>> m_Items;
};

// The regular polygon's fields: number of sides (1002), inner radius (1003), outer radius (1004) and
// side length (1005); a committed one gives the others.
class CEditCallbackVieleck : public CEditCallback
{
public:
    static constexpr UINT kEcken = IDC_VIELECK_ECKEN;
    static constexpr UINT kInnenradius = IDC_VIELECK_INNENRADIUS;
    static constexpr UINT kAussenradius = IDC_VIELECK_AUSSENRADIUS;
    static constexpr UINT kSeitenlaenge = IDC_VIELECK_SEITENLAENGE;

    explicit CEditCallbackVieleck(CDlgEdits& dialog) : m_Dialog(dialog) {}
    int OnChange(UINT nId) override;

private:
    CDlgEdits& m_Dialog;
    // Clear while the callback itself shows values.
    bool m_bArmed = true;
};
