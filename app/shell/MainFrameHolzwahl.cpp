// The timber input of the main frame: the commands "Roof timber...", "Wall timber..." and "Floor
// timber..." (and Alt+2 of the ground-plan input) open the timber input dialog over the frame, whose
// buttons come back to the frame as the commands that open the member sheets.
#include "app/shell/MainFrame.h"
#include "dialogs/handmade/HolzwahlDlg.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/CommandIds.h"

namespace
{
class CFrameHolzwahlUmgebung : public CHolzwahlUmgebung
{
public:
    explicit CFrameHolzwahlUmgebung(CMainFrame& frame) : m_Frame(frame) {}

    bool IstEingabeBlattOffen() const override
    {
        return m_Frame.FindBlatt("CBlattGrundeingabe") || m_Frame.FindBlatt("CBlattWand");
    }
    int GetKonstruktionsart() const override
    {
        const CBauvorhaben* pProjekt = m_Frame.GetBauvorhaben();
        return pProjekt ? pProjekt->GetKonstruktionsart() : CBauvorhaben::kNichtGewaehlt;
    }
    bool HatKoppelpfettenSchicht() const override
    {
        const CBauvorhaben* pProjekt = m_Frame.GetBauvorhaben();
        return pProjekt && ::HatKoppelpfettenSchicht(*pProjekt);
    }
    bool HatTraegerKoerper() const override { return GetTraegerMultiPlane() != nullptr; }
    void FuehreHolzmakrosAus(int nEingabeArt) override
    {
        m_Frame.SendMessage(WM_COMMAND, ID_VIEW_3D);
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->BerechneBereich(nEingabeArt, FALSE, nullptr, TRUE, TRUE);
        m_Frame.UpdateAllViews(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }

private:
    CMainFrame& m_Frame;
};
} // namespace

void CMainFrame::OnHolzwahl(UINT nID)
{
    int nArt = CHolzwahlDlg::kDach;
    if (nID == ID_EDIT_WALL_TIMBER)
        nArt = CHolzwahlDlg::kWand;
    else if (nID == ID_EDIT_FLOOR_TIMBER)
        nArt = CHolzwahlDlg::kDecke;
    CFrameHolzwahlUmgebung umgebung(*this);
    CHolzwahlDlg dialog(nArt, this, umgebung);
    dialog.DoModal();
}
