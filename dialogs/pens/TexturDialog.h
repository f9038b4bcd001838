// CTexturDialog: the texture of a pen for 3D views: its picture file, its transparency in percent
// and its scale factor, each with a slider beside the edit.
#pragma once

#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/StringEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "graphics/pens/StiftDaten.h"
#include "platform/ui/CommonControls.h"
#include "sprache/common/ids/GraphicsIds.h"

class CTexturDialog : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_TEXTUR;

    // On OK the values go into the pen, or they stay in the dialog for the caller.
    enum EModus
    {
        kInDenStift = 0,
        kNurWerte = 1
    };

    CTexturDialog(StiftDaten* pZiel, int nModus, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    CSliderCtrl& GetTransparenzRegler() { return m_TransparenzRegler; }
    CSliderCtrl& GetFaktorRegler() { return m_FaktorRegler; }

    // The values read on OK.
    CString m_Pfad;
    int m_nTransparenz;
    double m_dFaktor;

protected:
    void OnOK() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnDatei();
    DECLARE_MESSAGE_MAP()

private:
    StiftDaten m_Stift;
    StiftDaten* m_pZiel;
    int m_nModus;
    CSliderCtrl m_TransparenzRegler;
    CSliderCtrl m_FaktorRegler;
    CStringEdit m_PfadEdit;
    CIntEdit m_TransparenzEdit;
    CZahlEdit m_FaktorEdit;
};
