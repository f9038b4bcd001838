// CEingabeFeld: one input item of a shown generated dialog, the row of one typed value. Its item
// record says what the row holds: a number, integer, angle or text edit, a drop-down list, a check
// box, a list of several choices, a slider with its position beside it, or a path with its "Find..."
// button; with the label of its long text and, for edits, lists and check boxes, the owner-drawn
// marker of its state (value id + 5000); number and text rows have the static of their short text
// and may have the "»" button of their sub page (value id + 4000). The item writes its control into
// the value, carries the record's hard and soft limits, and reports the control's events to the
// dialog under the value id.
#pragma once

#include "platform/ui/CommonControls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/OwnerDraw.h"
#include "values/itemtable/DataTab.h"
#include "values/target/EditCallback.h"
#include "values/target/Eingabe.h"

#include <memory>
#include <vector>

class CBasisWert;
class CSEdit;
class CSListBox;
class CSMultiListBox;
class CStatic;
struct SListChoice;
struct SRowLayout;

// The item kinds of the records.
enum EItemKind : DWORD
{
    kItemNone = 0,
    kItemNumber = 1,
    kItemText = 2,
    kItemInteger = 3,
    kItemAngle = 4,
    kItemList = 6,
    kItemCheck = 8,
    kItemMultiList = 10,
    kItemSlider = 11,
    kItemPath = 12
};

// Who paints the markers: the dialog, which knows the groups and the picture set.
class CMarkerPainter
{
public:
    virtual ~CMarkerPainter() = default;
    virtual void PaintMarker(UINT nValueId, const DRAWITEMSTRUCT& drawItem) = 0;
};

// The owner-drawn marker of a row.
class CMarkerButton : public CButton
{
public:
    CMarkerButton(CMarkerPainter& painter, UINT nValueId) : m_Painter(painter), m_nValueId(nValueId) {}
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override { m_Painter.PaintMarker(m_nValueId, *lpDrawItemStruct); }

private:
    CMarkerPainter& m_Painter;
    UINT m_nValueId;
};

class CEingabeFeld : public CEingabe, public CEditCallback
{
public:
    // The soft-limit test's answer when the value lies outside soft limits that are in force.
    static constexpr int kHardLimitFailed = 2;
    // Texts of rows whose record names no text.
    static constexpr const char* kNoLongText = "????????????????";
    static constexpr const char* kNoShortText = "???";

    // The kind of the row for the value's class and the record's kind; kItemNone when the pair
    // gets no row.
    static DWORD RowKind(const CBasisWert& value, DWORD dwRecordKind);
    // The record kind that stands in for a value when there is no item table.
    static DWORD KindOfValue(const CBasisWert& value);

    CEingabeFeld(UINT nValueId, CBasisWert* pValue, CEditCallback* pDialogCallback, const EDataRecord& record);
    ~CEingabeFeld() override;

    // A free number, integer or angle takes the record's default when the record asks for it.
    void ApplyDefault();
    // Makes the row's windows (hidden) in row nRow of the layout; FALSE when the value gets no row.
    BOOL Create(CWnd* pDialog, CMarkerPainter& painter, const SRowLayout& layout, int nRow, const CString& longText,
                const CString& shortText, const std::vector<SListChoice>& entries);
    DWORD GetKind() const { return m_nKind; }
    UINT GetValueId() const { return m_nValueId; }
    CBasisWert* GetWert() const { return m_pValue; }
    // The row edits the value from now on, one of the same class as its own (a pattern's new
    // cross-section gives its sizes anew); another class is refused. Whether the row took it.
    bool BindeWert(CBasisWert* pWert);
    const EDataRecord& GetRecord() const { return m_Record; }
    // The control that takes the focus; null when the row has none.
    CWnd* GetEditWindow() const;
    // The label of the long text; null before the row is made.
    CWnd* GetLabelWindow() const;
    CWnd* GetMarkerButton() const;
    CString GetLongText() const { return m_LongText; }
    CString GetShortText() const { return m_ShortText; }

    // The control shows the value again.
    void Load();
    // What the control holds goes into the value.
    void WriteToValue();
    // The number the limits are tested on: the value's number, radians for an angle, the index
    // of a list; 0 for a text.
    double GetValue() const;
    int TestHardLimits() const;
    // Whether the value lies outside soft limits that are set (numbers and integers only).
    bool FailsSoftLimits() const;
    void SetSoftLimits(double dMin, double dMax);
    // The key that opens the item's settings dialog (F5).
    static constexpr UINT kSettingsKey = 116;
    // The value is the last valid one; a value that failed its hard test goes back to it.
    void KeepValid();
    void RestoreValid();

    void Enable() override;
    void Disable() override;
    bool IsEnabled() const override { return IsControlEnabled(); }
    void Show(int nShowCommand) override;
    void SetMode(int nMode) override { m_nMode = nMode; }
    int GetMode() const override { return m_nMode; }
    void Redraw() override;
    void BehalteAuswahl(int nAnzahl) override;
    bool IsControlEnabled() const;

    int OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    int OnSetFocus(UINT nId) override;
    int OnChange(UINT nId) override;
    int OnSelChange(UINT nId) override;
    int OnChar(UINT nId, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    int OnInvalidInput(UINT nId) override;
    // A click on a check box.
    void OnClicked();
    // A slider row's trackbar moved: its position goes into the value and shows beside it; at the
    // end of a move (kEndOfMove) the value's notify target, else its owner, hears of it.
    void OnSliderScroll(UINT nCode);
    static constexpr UINT kEndOfMove = 8;
    // The text beside a slider: the position with as many decimals as the scale has tens, cut, not
    // rounded.
    static CString SliderText(double dPos, int nScale);
    // A path row's "Find..." button: the file chosen in the file dialog becomes the path and the
    // value's owner hears of it; the path edit takes the focus either way.
    void OnFindPath(CWnd* pParent);
    // The defaults of a path row without texts.
    static constexpr const char* kPathLongText = "Texture";
    static constexpr const char* kPathButtonText = "Find...";

private:
    bool HasNumber() const;
    BOOL CreateSlider(CWnd* pDialog, const SRowLayout& l, int nRow);
    BOOL CreatePath(CWnd* pDialog, const SRowLayout& l, int nRow, const CString& shortText);
    BOOL CreateMultiList(CWnd* pDialog, const SRowLayout& l, int nRow, const std::vector<SListChoice>& entries);
    // The lines selected in a multi-list go into the flags of its value's entries.
    void TakeMultiSelection();
    // The control id of a slider's or a path's own edit.
    UINT CompanionId() const;

    UINT m_nValueId;
    CBasisWert* m_pValue;
    CEditCallback* m_pDialogCallback;
    EDataRecord m_Record;
    DWORD m_nKind;
    int m_nMode;
    CString m_LongText;
    CString m_ShortText;
    std::vector<int> m_ListValues;
    // The last valid number of the value and its state.
    double m_dValid = 0;
    long m_nValidStatus = 0;
    std::unique_ptr<CStatic> m_pLabel;
    std::unique_ptr<CStatic> m_pShortText;
    std::unique_ptr<CSEdit> m_pEdit;
    std::unique_ptr<CSListBox> m_pList;
    std::unique_ptr<CButton> m_pCheck;
    std::unique_ptr<CMarkerButton> m_pMarker;
    std::unique_ptr<CButton> m_pLinkButton;
    std::unique_ptr<CSMultiListBox> m_pMultiList;
    std::unique_ptr<CSliderCtrl> m_pSlider;
    // The edit beside a slider that shows its position; the edit of a path row.
    std::unique_ptr<CEdit> m_pCompanion;
    std::unique_ptr<CButton> m_pFindButton;
    // The slider's steps per unit of its value.
    int m_nScale = 1;
};
