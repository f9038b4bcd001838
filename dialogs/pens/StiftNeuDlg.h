// CStiftNeuDlg: changes one pen: its screen width, print width, colour, line style and texture. It
// works on a copy; the pen changes only on OK.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "dialogs/pens/PenStyleListBox.h"
#include "graphics/pens/StiftDaten.h"
#include "sprache/common/ids/GraphicsIds.h"

class CStiftNeuDlg : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_STIFT_NEU;
    static constexpr int kLinienArten = IDC_STIFT_LINIENARTEN;
    // The radio buttons of screen widths 1 to 5 and of print width classes 0 to 6.
    static constexpr int kBildschirmBreiten[] = {IDC_STIFT_BREITE_1, IDC_STIFT_BREITE_2, IDC_STIFT_BREITE_3,
                                                 IDC_STIFT_BREITE_4, IDC_STIFT_BREITE_5};
    static constexpr int kDruckBreiten[] = {IDC_STIFT_DRUCK_013, IDC_STIFT_DRUCK_018, IDC_STIFT_DRUCK_025,
                                            IDC_STIFT_DRUCK_035, IDC_STIFT_DRUCK_050, IDC_STIFT_DRUCK_070,
                                            IDC_STIFT_DRUCK_100};

    CStiftNeuDlg(StiftDaten* pZiel, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    const StiftDaten& GetArbeitsKopie() const { return m_Stift; }
    CPenStyleListBox& GetLinienArten() { return m_LinienArten; }

protected:
    void OnOK() override;
    void OnBildschirmBreite(UINT nId);
    void OnLinienArt();
    void OnFarbeAendern();
    void OnTextur();
    DECLARE_MESSAGE_MAP()

private:
    // The colour sample and the style list show the working copy again.
    void ZeigeStift();

    StiftDaten m_Stift;
    StiftDaten* m_pZiel;
    CPenStyleListBox m_LinienArten{&m_Stift};
};
