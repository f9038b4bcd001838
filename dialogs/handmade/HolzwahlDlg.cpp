/*
 * Offers the kinds of timber as one column of buttons, chosen by the input kind (roof, wall or
 * floor). OnInitDialog collects the button ids, lays them out under each other and fits the
 * dialog's size to their number. A click is looked up in kBefehle, sent to the parent window as a
 * command and closes the dialog. The macro button has no entry there: it asks for confirmation and
 * then runs the macros through m_Umgebung.
 */
#include "dialogs/handmade/HolzwahlDlg.h"

#include "dialogs/general/MessageBoxes.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/HolzDialogIds.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace
{
// Each button and the command it sends to the parent; the main frame opens the sheet of that kind.
constexpr std::pair<int, UINT> kBefehle[] = {
    {IDC_HOLZWAHL_PFETTEN, ID_INPUT_PURLINS},
    {IDC_HOLZWAHL_SPARREN, ID_VIEW_TIMBER_SHEET},
    {IDC_HOLZWAHL_GRATSPARREN, ID_INPUT_HIP_RAFTERS},
    {IDC_HOLZWAHL_DOPPELZANGEN, ID_INPUT_DOUBLE_TIES},
    {IDC_HOLZWAHL_GAUPE, ID_INPUT_DORMER_TIMBER},
    {IDC_HOLZWAHL_ORTGANG, ID_INPUT_EDGE_RAFTERS},
    {IDC_HOLZWAHL_STREBENBOCK, ID_INPUT_SHORING},
    {IDC_HOLZWAHL_EINZELSTIEL, ID_INPUT_SINGLE_STUD},
    {IDC_HOLZWAHL_FREIES_HOLZ, ID_EDIT_FREE_TIMBER_INPUT},
    {IDC_HOLZWAHL_FREIER_WECHSEL, ID_INPUT_TRIMMERS},
    {IDC_HOLZWAHL_KOPPELPFETTE, ID_INPUT_KOPPELPFETTEN},
    {IDC_HOLZWAHL_SCHWELLE, ID_INPUT_SILLS},
    {IDC_HOLZWAHL_STIELE, ID_INPUT_STUDS},
    {IDC_HOLZWAHL_STREBEN, ID_INPUT_BRACES},
    {IDC_HOLZWAHL_RIEGEL, ID_INPUT_NOGS},
    {IDC_HOLZWAHL_BAENDER, ID_INPUT_STRAPS},
    {IDC_HOLZWAHL_UNTERZUG, ID_INPUT_BEARERS},
    {IDC_HOLZWAHL_BALKEN, ID_INPUT_JOISTS},
    {IDC_HOLZWAHL_RANDBALKEN, ID_INPUT_EDGE_JOISTS},
    {IDC_HOLZWAHL_STICHBALKEN, ID_INPUT_TAIL_BEAMS},
};
} // namespace

CHolzwahlDlg::CHolzwahlDlg(int nEingabeArt, CWnd* pParent, CHolzwahlUmgebung& umgebung)
    : CDlgTamrol(IDD, pParent), m_nEingabeArt(nEingabeArt), m_Umgebung(umgebung)
{
}

// The order of the ids is the order in the column from top to bottom. The macro button stands last
// because PlatziereKnoepfe puts a gap before it.
std::vector<int> CHolzwahlDlg::SammleDachKnoepfe()
{
    return {IDC_HOLZWAHL_PFETTEN,        IDC_HOLZWAHL_SPARREN,      IDC_HOLZWAHL_GRATSPARREN,
            IDC_HOLZWAHL_DOPPELZANGEN,   IDC_HOLZWAHL_GAUPE,        IDC_HOLZWAHL_ORTGANG,
            IDC_HOLZWAHL_STREBENBOCK,    IDC_HOLZWAHL_EINZELSTIEL,  IDC_HOLZWAHL_FREIES_HOLZ,
            IDC_HOLZWAHL_FREIER_WECHSEL, IDC_HOLZWAHL_KOPPELPFETTE, IDC_HOLZWAHL_MAKROS};
}

std::vector<int> CHolzwahlDlg::SammleWandKnoepfe()
{
    return {IDC_HOLZWAHL_SCHWELLE, IDC_HOLZWAHL_STIELE,   IDC_HOLZWAHL_STREBEN,     IDC_HOLZWAHL_RIEGEL,
            IDC_HOLZWAHL_BAENDER,  IDC_HOLZWAHL_UNTERZUG, IDC_HOLZWAHL_FREIES_HOLZ, IDC_HOLZWAHL_MAKROS};
}

std::vector<int> CHolzwahlDlg::SammleDeckenKnoepfe()
{
    return {IDC_HOLZWAHL_BALKEN,   IDC_HOLZWAHL_RANDBALKEN,  IDC_HOLZWAHL_STICHBALKEN,
            IDC_HOLZWAHL_UNTERZUG, IDC_HOLZWAHL_FREIES_HOLZ, IDC_HOLZWAHL_MAKROS};
}

std::vector<int> CHolzwahlDlg::SammleKnoepfe() const
{
    switch (m_nEingabeArt)
    {
    case kWand:
        return SammleWandKnoepfe();
    case kDecke:
        return SammleDeckenKnoepfe();
    // Any kind other than wall or floor gets the roof buttons; OnHolzmakros falls back to kDach in
    // the same way.
    default:
        return SammleDachKnoepfe();
    }
}

// Answers 0 for an id without a command, which OnCommand takes as a sign to leave the message to
// the base class.
UINT CHolzwahlDlg::GetBefehl(int nKnopf)
{
    const auto* pEintrag = std::find_if(std::begin(kBefehle), std::end(kBefehle),
                                        [nKnopf](const auto& eintrag) { return eintrag.first == nKnopf; });
    return pEintrag == std::end(kBefehle) ? 0 : pEintrag->second;
}

BOOL CHolzwahlDlg::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    const std::vector<int> knoepfe = SammleKnoepfe();
    // The timber is made from the entered ground plans and walls: not while they are being edited,
    // and for walls and floors not in a project of several construction layers.
    bool bMakros = !m_Umgebung.IstEingabeBlattOffen();
    if (m_nEingabeArt == kWand || m_nEingabeArt == kDecke)
        bMakros = bMakros && m_Umgebung.GetKonstruktionsart() != CBauvorhaben::kMehrereSchichten;
    EnableItem(IDC_HOLZWAHL_MAKROS, bMakros);
    PlatziereKnoepfe(knoepfe);
    // Only the enabled state depends on the layer: the button keeps its row in the roof column
    // either way.
    EnableItem(IDC_HOLZWAHL_KOPPELPFETTE, m_Umgebung.HatKoppelpfettenSchicht());
    return TRUE;
}

void CHolzwahlDlg::PlatziereKnoepfe(const std::vector<int>& knoepfe)
{
    // The purlin button is the model for place and size even when the list does not contain it, as
    // for walls and floors. It is measured before the loop may move it; without it nothing is laid
    // out.
    CWnd* pModell = GetDlgItem(IDC_HOLZWAHL_PFETTEN);
    if (!pModell)
        return;
    CRect modell;
    CRect dialog;
    pModell->GetWindowRect(&modell);
    GetWindowRect(&dialog);
    CRect client;
    GetClientRect(&client);
    // Brings the client area into screen coordinates like the button's rectangle, so that their
    // difference is the client position MoveWindow expects for a child.
    ClientToScreen(&client);
    // The template's place of the first button, less one row, is where the column starts.
    const int x = modell.left - client.left;
    const int nBreite = modell.Width();
    const int nHoehe = modell.Height();
    // With the model's top at 60 and a height of 20 the first button lands at 40 and the second at
    // 60.
    int y = modell.top - client.top - nHoehe;
    for (const int nKnopf : knoepfe)
    {
        CWnd* pKnopf = GetDlgItem(nKnopf);
        // A button the template lacks takes no row, though the dialog's height below still counts
        // it.
        if (!pKnopf)
            continue;
        if (nKnopf == IDC_HOLZWAHL_MAKROS)
            y += kAbstand;
        pKnopf->MoveWindow(x, y, nBreite, nHoehe);
        pKnopf->ShowWindow(SW_SHOW);
        y += nHoehe;
    }
    CWnd* pParent = GetParent();
    if (!pParent)
        return;
    // A quarter wider than a button, and two rows higher than the list: six floor buttons of 100
    // by 20 give 125 by 160 plus kAbstand.
    const int nDialogBreite = static_cast<int>(nBreite * 1.25);
    const int nDialogHoehe = nHoehe * (static_cast<int>(knoepfe.size()) + 2) + kAbstand;
    CRect eltern;
    pParent->GetWindowRect(&eltern);
    // Centred over the parent window, wherever on the screen it stands.
    const int xDialog = eltern.left + (eltern.Width() - nDialogBreite) / 2;
    const int yDialog = eltern.top + (eltern.Height() - nDialogHoehe) / 2;
    MoveWindow(xDialog, yDialog, nDialogBreite, nDialogHoehe);
}

BOOL CHolzwahlDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nId = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED)
    {
        if (nId == IDC_HOLZWAHL_MAKROS)
        {
            OnHolzmakros();
            return TRUE;
        }
        // BN_CLICKED is 0, so OK and Cancel get this far as well; they have no entry in kBefehle
        // and fall through to the base class.
        if (const UINT nBefehl = GetBefehl(nId))
        {
            // SendMessage returns only when the parent has handled the command, so the dialog's
            // window, passed as the sender, still exists during that time.
            if (CWnd* pParent = GetParent())
                pParent->SendMessage(WM_COMMAND, nBefehl, reinterpret_cast<LPARAM>(m_hWnd));
            EndDialog(IDOK);
            return TRUE;
        }
    }
    return CDlgTamrol::OnCommand(wParam, lParam);
}

void CHolzwahlDlg::OnHolzmakros()
{
    // Without such a body the click has no effect and the dialog stays open.
    if (!m_Umgebung.HatTraegerKoerper())
        return;
    // EndDialog only ends the modal loop; the object lives until DoModal returns, so its members
    // may still be used below. The dialog's result is IDOK even when the question is answered with
    // No.
    EndDialog(IDOK);
    if (TamrolMessageBoxIds(IDS_HOLZWAHL_MAKRO_FRAGE, IDS_HOLZWAHL_MAKRO_TITEL,
                            MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL, 0) == IDYES)
        m_Umgebung.FuehreHolzmakrosAus(m_nEingabeArt == kWand || m_nEingabeArt == kDecke ? m_nEingabeArt
                                                                                         : kDach);
}
