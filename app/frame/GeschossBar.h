// CGeschossBar: the storey bar, a dialog bar with two lists of the project's storeys: the storeys the
// active sheet shows (Show list, multiple selection) and the one storey being edited (Edit list).
// Entry i of both lists names the same storey. CGeschossBarListe is a snapshot that tools take
// before refilling the bar for their purpose and put back when they end.
#pragma once

#include "platform/ui/DialogBar.h"

#include <memory>
#include <vector>

class CBauvorhaben;
class CBarStorey;
class CListBox;

class CGeschossBarListe;

class CGeschossBar : public CDialogBar
{
    DECLARE_DYNAMIC(CGeschossBar)
public:
    CGeschossBar() = default;

    void EnableControls(BOOL bEnable);
    // The Edit list and its label are enabled unless locked; the Show list always is.
    void LockEditList(BOOL bLock);
    void ClearGeschossListe(BOOL bLock);
    void AddGeschoss(CBarStorey* pGeschoss, BOOL bShow, BOOL bEdit);
    void SelectEditEintrag(int nIndex, BOOL bOnlyIfUnselected);
    void FillGeschossListe(BOOL bRoofGround, BOOL bWallStoreys, BOOL bJoistStoreys, BOOL bLock);
    void ShowGeschoss(const CString& name);
    void MarkEditGeschoss(const CString& name);
    void SetEditGeschoss(const CString& name);
    // -1 when no storey can be made the edited one, 0 when one already is, 1 when one was chosen.
    int EnsureEditGeschoss(CBauvorhaben* pProject);
    CBarStorey* GetEditGeschoss() const;
    bool IsEditGeschoss(const CBarStorey* pGeschoss) const;
    bool IsGeschossSichtbar(const CBarStorey* pGeschoss) const;
    // Whether the Show list holds a storey of that name.
    bool ListetGeschoss(const CString& name) const;
    // Whether a storey of that name is selected in the Show list.
    bool IsNameGewaehlt(const CString& name) const;
    // The name of the last selected entry of the Show list; empty when none is selected.
    CString GetLetzterGewaehlterName() const;
    // Appends the visible storeys of the active sheet's project in its order; answers the new count.
    int GetSichtbareGeschosse(std::vector<CBarStorey*>& geschosse, bool bWithHeightSections) const;
    void RestoreListe(const CGeschossBarListe& liste);

    CListBox* GetShowList() const;
    CListBox* GetEditList() const;

protected:
    void OnSelChangeShow();
    void OnSelChangeEdit();

    DECLARE_MESSAGE_MAP()

private:
    void EnableItem(UINT nID, BOOL bEnable);
    bool IsEditListEnabled() const;
};

// One entry of a snapshot.
struct CGeschossBarEintrag
{
    CString m_strName;
    int m_nShow = 0;
    int m_nEdit = 0;
};

class CGeschossBarListe
{
public:
    explicit CGeschossBarListe(const CGeschossBar& bar);

    std::vector<std::unique_ptr<CGeschossBarEintrag>> m_Eintraege;
    int m_nShowEnabled = 0;
    int m_nEditEnabled = 0;
};
