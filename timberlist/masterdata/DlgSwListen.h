// CDlgSwListen: the "Saw Mill lists" dialog: steps through the master data's saw-mill lists, makes
// and deletes them, and edits the shown one: its name (shown in the chooser as it is typed), its
// class pairs among the valid pairs of the master data (a pair selected in one list leaves every
// other list), its saw tooth strength in millimetres, its address from the address book and
// whether the address prints. The dialog works on copies of the lists, which go back into the
// master data however it closes (it has no Cancel: what was changed stays).
#pragma once

#include "dialogs/handmade/DlgDialogTargetBase.h"
#include "sprache/common/ids/TimberListIds.h"

#include <vector>

class CQvStammdaten;
class CSwListe;

class CDlgSwListen : public CDlgDialogTargetBase
{
public:
    enum
    {
        IDD = IDD_QV_SAW_MILL_LISTS
    };

    CDlgSwListen(CQvStammdaten& daten, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    CDlgRecord* CreateRecord() override;
    void ShowRecord(CDlgRecord* pRecord) override;
    void DeleteRecord(CDlgRecord* pRecord) override;
    void UpdateButtons() override;
    void OnOK() override;
    void OnCancel() override;

    // The pairs selected in the list box taken into the shown list and out of every other one.
    void UebernehmeKombinationen();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CSwListe* Gezeigt() const;
    // The saw tooth strength and the address switch of the shown list from the dialog.
    void SpeichereGezeigte();
    void Zurueck();
    void WaehleAdresse();

    CDlgRecordList m_Listen;
    CQvStammdaten& m_Daten;
    CDlgRecord* m_pGezeigt = nullptr;
};
