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
    static constexpr int kFarbe = 1028;
    static constexpr int kFarbeAendern = 1644;
    static constexpr int kTextur = 1645;
    static constexpr int kLinienArten = 4711;
    // The radio buttons of screen widths 1 to 5 and of print width classes 0 to 6.
    static constexpr int kBildschirmBreiten[] = {1641, 1642, 1500, 1501, 1502};
    static constexpr int kDruckBreiten[] = {30726, 1504, 1505, 1506, 1507, 1508, 1509};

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
