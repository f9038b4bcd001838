/*
 * Runs the two dialogs that divide a page and take a sheet over into the layout. Both give their
 * template buttons pictures through SetzeBilder in OnInitDialog and act on the button ids in
 * OnCommand. The first works on whichever sheet is active at the click and ends with EndDialog;
 * the second is bound to one sheet, creates its window in the constructor and deletes itself once
 * that window is gone. It must therefore be made with new, and nothing may use it after
 * DestroyWindow.
 */
#include "app/views/ZVDialoge.h"

#include "app/views/ViewCommandTable.h"
#include "core/RefPointer.h"
#include "core/SwallowExceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Messages.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/layout/Seitenaufteilung.h"
#include "sprache/common/ids/CommandIds.h"

#include <array>

namespace
{
// A button of a template and its pictures: up, down and with the focus.
struct Bildknopf
{
    UINT nKnopf;
    UINT nOben, nGedrueckt, nFokus;
};
// The first five button ids double as the partition kinds that OnCommand hands to TeileSeite, so
// the template's controls must carry these values.
constexpr std::array<Bildknopf, 6> kAufteilungsKnoepfe = {
    {{kAufteilungVoll, IDB_ZV_VOLL, IDB_ZV_VOLL_GEDRUECKT, IDB_ZV_VOLL_FOKUS},
     {kAufteilungHaelften, IDB_ZV_HAELFTEN, IDB_ZV_HAELFTEN_GEDRUECKT, IDB_ZV_HAELFTEN_FOKUS},
     {kAufteilungLinksGeteilt, IDB_ZV_LINKS_GETEILT, IDB_ZV_LINKS_GETEILT_GEDRUECKT,
      IDB_ZV_LINKS_GETEILT_FOKUS},
     {kAufteilungRechtsGeteilt, IDB_ZV_RECHTS_GETEILT, IDB_ZV_RECHTS_GETEILT_GEDRUECKT,
      IDB_ZV_RECHTS_GETEILT_FOKUS},
     {kAufteilungViertel, IDB_ZV_VIERTEL, IDB_ZV_VIERTEL_GEDRUECKT, IDB_ZV_VIERTEL_FOKUS},
     {IDC_ZV_FREI, IDB_ZV_FREI, IDB_ZV_FREI_GEDRUECKT, IDB_ZV_FREI_FOKUS}}};
// This dialog reuses two ids of the other one with new meanings: IDC_ZV_VIERTEL takes over,
// IDC_ZV_FREI goes back.
constexpr std::array<Bildknopf, 2> kUebernahmeKnoepfe = {
    {{IDC_ZV_VIERTEL, IDB_ZV_UEBERNEHMEN, IDB_ZV_UEBERNEHMEN_GEDRUECKT, IDB_ZV_UEBERNEHMEN_FOKUS},
     {IDC_ZV_FREI, IDB_ZV_ZURUECK, IDB_ZV_ZURUECK_GEDRUECKT, IDB_ZV_ZURUECK_FOKUS}}};

// The dialog's buttons become picture buttons as large as their pictures.
template <class Knopf, std::size_t N>
void SetzeBilder(CWnd& dialog, std::array<Knopf, N>& knoepfe, const std::array<Bildknopf, N>& bilder)
{
    // Button i belongs to row i, and the shared N makes the compiler reject arrays of different
    // length. The pictures have to be loaded before SizeToContent, which takes the size from them.
    for (std::size_t i = 0; i < N; ++i)
        if (knoepfe[i].SubclassDlgItem(bilder[i].nKnopf, &dialog) &&
            knoepfe[i].LoadBitmaps(bilder[i].nOben, bilder[i].nGedrueckt, bilder[i].nFokus))
            knoepfe[i].SizeToContent();
}
} // namespace

LRESULT CZVBildKnopf::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The key press goes to the sheet instead of the button, so the space bar doesn't push it. Key
    // releases and other messages still reach the button, as does everything when no sheet is set.
    if (message == WM_KEYDOWN && m_pBlatt)
        return m_pBlatt->SendMessage(message, wParam, lParam);
    return CBitmapButton::WindowProc(message, wParam, lParam);
}

CDlgZVTypWahl::CDlgZVTypWahl(CWnd* pParent) : CDlgTamrol(IDD_ZV_TYPWAHL, pParent) {}

BOOL CDlgZVTypWahl::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetzeBilder(*this, m_Knoepfe, kAufteilungsKnoepfe);
    return TRUE;
}

BOOL CDlgZVTypWahl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    // Null when the active sheet is of another type; the choices below then just close the dialog.
    auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(CBlattUmgebung::Get().GetAktivesBlatt());
    switch (nId)
    {
    case kAufteilungVoll:
    case kAufteilungHaelften:
    case kAufteilungLinksGeteilt:
    case kAufteilungRechtsGeteilt:
    case kAufteilungViertel:
        if (pBlatt)
            SwallowExceptions([&] { TeileSeite(*pBlatt, nId); },
                              "Fehler in CDlgZVTypWahl::OnZv4bereiche()  ");
        EndDialog(IDOK);
        return TRUE;
    case IDC_ZV_FREI:
        if (pBlatt)
            SwallowExceptions(
                [&]
                {
                    // The sheet's tool stack keeps the band while it runs.
                    CRefPointer<CWZBase> pBand(
                        new CWZGummibandTeilblatt(CWZGummibandTeilblatt::kWerkzeugId, pBlatt));
                },
                "Fehler in BOOL CDlgZVTypWahl::OnZvFrei()");
        EndDialog(IDOK);
        return TRUE;
    default:
        return CDlgTamrol::OnCommand(wParam, lParam);
    }
}

CDlgZVUebernahme::CDlgZVUebernahme(CArbeitsBlatt* pBlatt) : m_pBlatt(pBlatt)
{
    // Set before Create, which runs OnInitDialog and subclasses the buttons before it returns. The
    // focus is moved to the sheet afterwards, since OnInitDialog returning TRUE lets Windows give
    // it to a control.
    for (CZVBildKnopf& knopf : m_Knoepfe)
        knopf.m_pBlatt = pBlatt;
    Create(IDD_ZV_UEBERNAHME, pBlatt);
    if (pBlatt)
        pBlatt->SetFocus();
}

BOOL CDlgZVUebernahme::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetzeBilder(*this, m_Knoepfe, kUebernahmeKnoepfe);
    return TRUE;
}

void CDlgZVUebernahme::Uebernehmen(CArbeitsBlatt& blatt)
{
    // The insert flag is cleared and the drawing IDs are made before the command goes out, so the
    // view it opens finds both done.
    CBlattUmgebung::Get().SetLayoutEinfuegen(false);
    blatt.ErzeugeZeichnungsIDs();
    CBlattUmgebung::Get().BefehlSenden(ID_VIEW_CONSTRUCTION_DRAWINGS);
}

void CDlgZVUebernahme::Zurueck()
{
    CBlattUmgebung::Get().BefehlSenden(ID_VIEW_CONSTRUCTION_DRAWINGS);
}

BOOL CDlgZVUebernahme::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case IDC_ZV_VIERTEL:
        if (m_pBlatt)
            Uebernehmen(*m_pBlatt);
        // Destroying the window leads to PostNcDestroy and its delete, so the take-over, which
        // needs m_pBlatt, comes first and only a constant is returned after it.
        DestroyWindow();
        return TRUE;
    case IDC_ZV_FREI:
    // Cancelling counts as going back. It is handled here because EndDialog would merely hide a
    // modeless dialog and leave the object alive.
    case IDCANCEL:
        Zurueck();
        DestroyWindow();
        return TRUE;
    default:
        return CDlgTamrol::OnCommand(wParam, lParam);
    }
}
