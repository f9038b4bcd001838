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
constexpr std::array<Bildknopf, 6> kAufteilungsKnoepfe = {{{kAufteilungVoll, 255, 1141, 1140},
                                                           {kAufteilungHaelften, 1142, 1143, 1144},
                                                           {kAufteilungLinksGeteilt, 1145, 1146, 1147},
                                                           {kAufteilungRechtsGeteilt, 1148, 1149, 1150},
                                                           {kAufteilungViertel, 1151, 1152, 1153},
                                                           {IDC_ZV_FREI, 1154, 1155, 1156}}};
constexpr std::array<Bildknopf, 2> kUebernahmeKnoepfe = {
    {{IDC_ZV_VIERTEL, 1157, 1158, 1159}, {IDC_ZV_FREI, 1160, 1161, 1162}}};

// The dialog's buttons become picture buttons as large as their pictures.
template <class Knopf, std::size_t N>
void SetzeBilder(CWnd& dialog, std::array<Knopf, N>& knoepfe, const std::array<Bildknopf, N>& bilder)
{
    for (std::size_t i = 0; i < N; ++i)
        if (knoepfe[i].SubclassDlgItem(bilder[i].nKnopf, &dialog) &&
            knoepfe[i].LoadBitmaps(bilder[i].nOben, bilder[i].nGedrueckt, bilder[i].nFokus))
            knoepfe[i].SizeToContent();
}
} // namespace

LRESULT CZVBildKnopf::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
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
        DestroyWindow();
        return TRUE;
    case IDC_ZV_FREI:
    case IDCANCEL:
        Zurueck();
        DestroyWindow();
        return TRUE;
    default:
        return CDlgTamrol::OnCommand(wParam, lParam);
    }
}
