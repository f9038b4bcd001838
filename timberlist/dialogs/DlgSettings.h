// CDlgSettings: "General Settings", how prices are shown: in euro, or in a local currency at its
// exchange rate (local units per euro). The currency's controls are enabled only while "Local
// currency" is chosen; the label behind the rate repeats the currency as it is typed. OK writes the
// caller's settings; a rate that is no number or not above 0 is refused with a message and the
// dialog stays open.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/TimberListIds.h"

struct CQvPreisEinstellung;

class CDlgSettings : public CDlgBase
{
public:
    static constexpr UINT IDD = IDD_QV_SETTINGS;

    // The settings outlive the dialog.
    CDlgSettings(CQvPreisEinstellung& preise, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void AktiviereWaehrung();

    CQvPreisEinstellung& m_Preise;
};
