// CDialogTarget: the model object whose typed values a generated dialog edits. It registers its
// values under value ids in its value map, describes the dialog (pages, inputs, groups, page links)
// in a dialog mapper, shows it, hears the controls through its edit callback and ends with EndData
// on OK or DOnRollBack on Cancel. Values link back to the target that registered them; the link
// empties itself when the target dies. Model objects derive from it, so it lives with the values
// below the model; the windows of the generated dialog are reached through CDialogUmgebung.
#pragma once

#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "values/Int.h"
#include "values/target/EditCallback.h"
#include "values/target/GenericDialogLink.h"

#include <cstddef>
#include <memory>
#include <span>
#include <utility>

class CBasisWert;
class CDialogMapper;
class CDialogMapper5;
class CDialogPage;
class CEingabe;
class CValueMap;
class ItemTabEntry;
struct SAuswahlEintrag;

// The three arguments of a notification from the generated dialog.
struct SNotifyRecord
{
    int nCode;
    int nFirst;
    int nSecond;
};

class CDialogTarget : public CDataBaseObject, public CEditCallback
{
    DECLARE_SERIAL(CDialogTarget)
public:
    // Notification codes of the generated dialog.
    static constexpr int kNotifyGroupSwitch = 5024;
    static constexpr int kNotifyGroupMemberSelect = 5025;
    static constexpr int kNotifyNotNew = 5026;
    // The sheet signal of Refresh.
    static constexpr int kSignalRefresh = 4;

    CDialogTarget();
    ~CDialogTarget() override;
    // Takes over whether the other is a new object; the description, the value map and the store
    // entry stay this target's own.
    CDialogTarget& operator=(const CDialogTarget& andere);

    // After the stored object's part: a 16-bit version, 1; another version read raises the bad
    // schema error. Both directions clear the new-object mark.
    void Serialize(CArchive& ar) override;

    // ---- the values
    // Makes an empty value map; a class with values overrides it to call the base and then its
    // RegisterWerte.
    virtual void CreateValueMap();
    // Registers the class's values (AddWert, and each value's owner set to this target); the base
    // makes an empty map.
    virtual void RegisterWerte();
    // Discards the value map; the new-object mark is cleared first.
    virtual void DeleteValueMap();
    // The class number the dialog framework asks of a target: 0 here; a class answers its base's
    // number plus a constant of its own. A target answering less than 0 neither takes over
    // another's values nor hands over its own.
    virtual int GetKlassenNummer() const { return 0; }
    // Appends the pair to the existing value map; 0 without one.
    int AddWert(UINT nValueId, CBasisWert* pValue);
    // Appends each value under its id, with this target as its owner.
    template <class Wert, std::size_t N> void AddWerte(const std::pair<UINT, Wert*> (&werte)[N])
    {
        for (const auto& [nId, pWert] : werte)
        {
            AddWert(nId, pWert);
            pWert->m_Owner = this;
        }
    }
    // Takes over the other target's pairs (both maps made when missing); the other discards its map.
    int MergeValues(CDialogTarget* pOther);
    // MergeValues, and the other target borrows this target's description, so its values show in
    // the same dialog.
    int UebernahmeVon(CDialogTarget* pOther);
    CValueMap* GetValueMap() const { return m_pValueMap.get(); }
    // Whether the object was made for the dialog and never stored, loaded or shown before.
    BOOL IsNewObject() const { return m_bNewObject; }
    // OK clears the mark; an apply that is refused sets it again.
    void SetNewObject(BOOL bNew) { m_bNewObject = bNew; }
    // Set while the target's generated dialog is shown; the value map clears it when the dialog
    // takes the values over.
    BOOL m_bInDialog = FALSE;
    // The building computation's marks: 1 while the change buffer counts the object, and how the
    // object is to be recomputed. Neither is stored.
    int m_nMarkiert = 0;
    BYTE m_byModus = 0;

    // ---- the description; every operation does nothing and answers 0 or null without a mapper
    void CreateMapper(int nLastPage, UINT nTitleId);
    void CreateMapperDefault(UINT nTitleId) { CreateMapper(0, nTitleId); }
    // Prepare page nPage with its title string and dialog template; answer the page key.
    UINT AddPage(int nPage, UINT nTitleId, UINT nTemplateId);
    UINT AddNextPage(UINT nTitleId);
    // The input of registered value nValueId on page nPage, with hasTarget opening page
    // nTargetPage; answer the item key.
    UINT AddEingabe(UINT nValueId, int nPage, BOOL bHasTarget = FALSE, int nTargetPage = 0);
    UINT AddEingabeWert(CBasisWert* pValue, int nPage);
    // A group of kind nKind of the inputs added between BeginGruppe and EndGruppe on the current
    // page; answers its key.
    void BeginGruppe();
    UINT AddGruppenEingabe(CBasisWert* pValue);
    UINT EndGruppe(int nKind);
    UINT AddGroupTab(UINT nPageKey, int nMemberCount, int nKind, int nGroupNumber);
    void AddToGroup(UINT nGroupKey, UINT nItemKey, short nExtra);
    UINT GetItemKey(UINT nValueId, UINT nPageKey) const;
    // kUnknownPageGroupKey for a page that is not described.
    UINT GetGroupKey(int nGroupNumber, UINT nPageKey) const;
    UINT GetPageKey(int nPage) const;
    int GetGroupPosition(UINT nItemKey) const;
    // Puts two inputs of a page into one group of kind 1; answers the group's key.
    UINT LinkItems(UINT nValueId1, UINT nValueId2, int nPage);
    // The input of the value on the page shows the texts of another item number, or the label (and
    // the short text, when given) of language texts; nothing happens for an input that is not
    // described.
    void SetItemNumber(UINT nValueId, int nPage, UINT nItemNumber);
    void SetItemLabel(UINT nValueId, int nPage, UINT nTextId, UINT nKurzTextId = 0);
    // The help topic the input shows on the page, in place of its record's.
    void SetItemHelp(UINT nValueId, int nPage, UINT nHelpId);
    // The two inputs exchange the labels and short texts given them with SetItemLabel; nothing
    // changes when either is not described.
    void TauscheEingabeTexte(UINT nValueId1, int nPage1, UINT nValueId2, int nPage2);
    // The integer input of the value on the page is a yes/no switch.
    void SetItemSchalter(UINT nValueId, int nPage);
    // The integer input of the value on the page chooses among nAnzahl consecutive language texts
    // from nErsterText, the first for 0.
    void SetItemAuswahl(UINT nValueId, int nPage, UINT nErsterText, int nAnzahl);
    // The same among the entries, in their order, each text for its own value.
    void SetItemAuswahl(UINT nValueId, int nPage, std::span<const SAuswahlEintrag> eintraege);
    CDialogPage* UpdatePage(int nPage);
    CDialogPage* UpdateCurrentPage();
    CDialogPage* SetPageParam(int nPage, UINT nHelpId);
    CDialogPage* SetCurrentPageParam(UINT nHelpId);
    // Answer the previous enabled flag.
    BOOL EnablePage(int nPage);
    BOOL DisablePage(int nPage);

    // ---- while shown
    // nCBID and uData come back unchanged to EndData and DOnRollBack.
    void ShowDialog(BOOL bModal, UINT nCBID, void* uData);
    CGenericDialogLink* GetDialog() const;
    CEingabe* GetEingabe(UINT nValueId, int nPage) const;
    CEingabe* GetItem(UINT nValueId, int nPage) const { return GetEingabe(nValueId, nPage); }
    // The input item of the value on the dialog's current page.
    CEingabe* GetEingabeOfWert(const CBasisWert* pValue) const;
    void EnableWert(const CBasisWert* pValue);
    void DisableWert(const CBasisWert* pValue);
    void DisableItem(UINT nValueId, int nPage);
    void SetButtons(UINT nId1, LPCTSTR lpszText1, UINT nId2, LPCTSTR lpszText2, UINT nId3, LPCTSTR lpszText3,
                    UINT nId4, LPCTSTR lpszText4, CWnd* pCommandTarget);
    // The caption of the shown dialog.
    void PrepareDialog(LPCTSTR lpszText);
    // Tells that the entered text is not permitted for the field; answers the box's button.
    int ShowInvalidValue(LPCTSTR lpszName, LPCTSTR lpszText, UINT nType, UINT nHelp);
    // Every control of the open generated dialog shows its value again, and the sheet hears of it.
    virtual void Refresh();

    // ---- what the generated dialog and the description call
    void SetMapper(CDialogMapper* pLink);
    // With bDelete the description and its link are deleted and the value map discarded; without
    // it both are only forgotten.
    void DetachMapper(BOOL bDelete);
    BOOL RollBackAndClose(UINT nCBID, void* uData);
    CDialogMapper5* GetMapper() const;
    CDialogMapper* GetMapperLink() const;

    // ---- hooks
    virtual void OnDialogCancel() {}
    // A change that OnUpdateDataItemEx did not handle; 0 or more accepts it.
    virtual int OnUpdateDataItem(UINT /*nValueId*/, int /*nArgument*/) { return 0; }
    // A change with the generated dialog's two context values; answers whether it handled it,
    // with 0 or more in nResult accepting it.
    virtual bool OnUpdateDataItemEx(UINT /*nValueId*/, int /*nContext1*/, int /*nContext2*/, int& /*nResult*/)
    {
        return false;
    }
    // A position this target depends on changed; 0.
    virtual int OnPositionGeaendert() { return 0; }
    // The active drawing area's reference point changed while this target's dialog is open.
    virtual void OnBezugsPunktChanged() {}
    // A notification passed along the targets that depend on others; whether it was taken.
    virtual BOOL OnAbhaengigeMeldung(int /*a*/, int /*b*/) { return FALSE; }
    virtual int OnGroupMemberSelect(UINT /*nGroupKey*/, UINT /*nValueId*/, int /*nContext1*/,
                                    int /*nContext2*/, const SNotifyRecord* /*pRecord*/)
    {
        return 1;
    }
    virtual int OnGroupSwitch(UINT /*nGroupKey*/, int /*nContext1*/, int /*nContext2*/,
                              const SNotifyRecord* /*pRecord*/)
    {
        return 1;
    }
    // Clears the changed flag of every value; 0.
    virtual int ClearChanged();
    // OK: anything but 0 refuses it and keeps the dialog open.
    virtual int EndData(UINT nCBID, void* uData);
    // An extra button; 0 leaves the command to the dialog.
    virtual int OnDialogButton(UINT /*nCommandId*/) { return 0; }
    // Cancel; the new-object mark tells an object made for the dialog from an existing one.
    virtual BOOL DOnRollBack(UINT /*nCBID*/, void* /*uData*/) { return FALSE; }
    // With bTaken 1 the page's entries were taken over, with 0 it was reset.
    virtual void OnPageApply(int /*nPage*/, int /*bTaken*/) {}
    // The dialog turned to the next or the previous page; the hook may show another one.
    virtual void OnNextPage() {}
    virtual void OnPrevPage() {}
    // The dialog's page changed, by the arrows or to and from a sub page: the page left is told
    // with bBetreten 0, then the page entered with 1.
    virtual void OnSeitenwechsel(int /*nSeite*/, int /*bBetreten*/) {}

    // ---- the edit callback
    int OnChange(UINT nId) override;
    int OnSelChange(UINT nId) override;
    int OnNotify(int nCode, int nFirst, int nSecond) override;

private:
    // The described input of the value on the page; null when there is none.
    ItemTabEntry* FindItem(UINT nValueId, int nPage) const;
    // Unbinds and deletes a description of this target's own.
    void DeleteOwnMapper();
    // The same with its link; a borrowed description and link are only forgotten.
    void ReleaseOwnDescription();
    void ClearAllChanged();
    // Warns once per added page when the screen is narrower than the prepared dialogs.
    static void CheckScreen();
    int CurrentPage() const { return m_PageCounter.m_Value; }

    Int m_PageCounter;
    Int m_GroupCounter;
    CPtr<CDialogMapper5> m_pMapper;
    CPtr<CDialogMapper> m_pMapperLink;
    // The description belongs to another target; it is never deleted by this one.
    BOOL m_bMapperBorrowed = TRUE;
    BOOL m_bNewObject = TRUE;
    std::unique_ptr<CValueMap> m_pValueMap;
};
DECLARE_RUNTIME_CLASS_OF(CDialogTarget)
