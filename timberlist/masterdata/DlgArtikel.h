// The database items' dialogs. CDlgArtikel, "Database items", steps through the master data's
// items, makes ("New item", with the timber settings' classes and no planing), edits and deletes
// them: its name, its cutting class, its quality class among those valid with the cutting class
// ("-" when the one it had is not) and its planing sides. Its fields are enabled only while there
// are items; what it changes is the master data's whatever button ends it.
//
// CDlgArtikelInsert, "Add item", lists the items as "name, cutting class, quality class, planing
// sides" separated by tabs under a heading; OK answers the first item whose name is the chosen
// line's text before its first tab.
#pragma once

#include "dialogs/handmade/DlgDialogTargetBase.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/masterdata/Stammdaten.h"

#include <optional>

class CDlgArtikel : public CDlgDialogTargetBase
{
public:
    static constexpr UINT IDD = IDD_QV_ITEMS;

    // The master data outlives the dialog.
    CDlgArtikel(CQvStammdaten& daten, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    CDlgRecord* CreateRecord() override;
    void ShowRecord(CDlgRecord* pRecord) override;
    void DeleteRecord(CDlgRecord* pRecord) override;
    void UpdateButtons() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CArtikel* Artikel() const;
    // The quality classes valid with the cutting class, the item's selected.
    void FuelleGKlassen(const CArtikel& artikel);
    // The records' items back into the master data.
    void Uebernimm();

    CDlgRecordList m_Records;
    CQvStammdaten& m_Daten;
};

class CDlgArtikelInsert : public CDlgBase
{
public:
    static constexpr UINT IDD = IDD_QV_ADD_ITEM;

    // The items outlive the dialog.
    CDlgArtikelInsert(const std::vector<CArtikel>& artikel, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The item chosen by OK; none without a choice.
    const std::optional<CArtikel>& GetErgebnis() const { return m_Ergebnis; }

private:
    const std::vector<CArtikel>& m_Artikel;
    std::optional<CArtikel> m_Ergebnis;
};
