// CDlgDruckerverwaltung: the printer manager. It edits copies of the graphics and the list-printer
// profiles (at most 10 each, one of them active): new profiles through the page set-up, renaming,
// setting up again, deleting and activating. The caller takes the copies back after OK. Without
// graphics profiles it manages the list printers alone, in a smaller form.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "dialogs/printer/PrinterSettings.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/DialogIds.h"

#include <array>

class CDlgDruckerverwaltung;

// The list box of one kind's profiles; the first active profile is written in red.
class CLbPS : public CListBox
{
public:
    static constexpr int kItemHeight = 18;

    CLbPS(CDlgDruckerverwaltung& dialog, int nList) : m_Dialog(dialog), m_nList(nList) {}
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    CDlgDruckerverwaltung& m_Dialog;
    int m_nList;
};

class CDlgDruckerverwaltung : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_DRUCKERVERWALTUNG;
    static constexpr int kMaxProfiles = 10;
    // The lists by index.
    static constexpr int kGraphics = 0;
    static constexpr int kLists = 1;

    // Copies the profiles; without graphics profiles the dialog manages the list printers alone.
    CDlgDruckerverwaltung(CWnd* pParentWnd, const CPrinterProfileList* pGraphics, const CPrinterProfileList& lists);

    BOOL OnInitDialog() override;

    BOOL IsListsOnly() const { return m_bListsOnly; }
    // The dialog's copies, which the caller takes back after OK.
    CPrinterProfileList& GetProfiles(int nList) { return m_Profiles[static_cast<size_t>(nList)]; }
    // The index of the first active profile of the list; -1 without one, and always in the
    // lists-only form.
    int GetMarkedProfile(int nList) const;
    CLbPS& GetListBox(int nList) { return m_ListBoxes[static_cast<size_t>(nList)]; }

    // The commands of a list, as its buttons give them.
    void SetUp(int nList);
    void Activate(int nList);
    void Delete(int nList);
    void Rename(int nList);
    void New(int nList);

protected:
    // The page set-up of a profile and the question for a name; the tests answer them.
    virtual BOOL SetUpProfile(CPrinterSettings& profile);
    virtual BOOL AskName(CString& rName);

    DECLARE_MESSAGE_MAP()

private:
    // The list box filled anew from the profiles, and its buttons enabled to match.
    void Fill(int nList);
    void UpdateButtons(int nList);
    int Selection(int nList) const;
    bool HasList(int nList) const { return nList == kLists || !m_bListsOnly; }

    void OnGraphicsSelChange() { UpdateButtons(kGraphics); }
    void OnGraphicsSetUp() { SetUp(kGraphics); }
    void OnGraphicsActivate() { Activate(kGraphics); }
    void OnGraphicsNew() { New(kGraphics); }
    void OnGraphicsDelete() { Delete(kGraphics); }
    void OnGraphicsName() { Rename(kGraphics); }
    void OnListsSelChange() { UpdateButtons(kLists); }
    void OnListsSetUp() { SetUp(kLists); }
    void OnListsActivate() { Activate(kLists); }
    void OnListsNew() { New(kLists); }
    void OnListsDelete() { Delete(kLists); }
    void OnListsName() { Rename(kLists); }

    BOOL m_bListsOnly;
    std::array<CPrinterProfileList, 2> m_Profiles{CPrinterProfileList(0), CPrinterProfileList(0)};
    std::array<CLbPS, 2> m_ListBoxes{CLbPS(*this, kGraphics), CLbPS(*this, kLists)};
};
