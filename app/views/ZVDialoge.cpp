#include "app/views/ZVDialoge.h"

#include "app/views/ViewCommandTable.h"
#include "core/RefPointer.h"
#include "core/SwallowExceptions.h"
#include "platform/base/MessageBox.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/layout/Seitenaufteilung.h"

CDlgZVTypWahl::CDlgZVTypWahl(CWnd* pParent) : CDlgTamrol(kVorlage, pParent) {}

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
    case kFrei:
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
    Create(kVorlage, pBlatt);
    if (pBlatt)
        pBlatt->SetFocus();
}

void CDlgZVUebernahme::Uebernehmen(CArbeitsBlatt& blatt)
{
    CBlattUmgebung::Get().SetLayoutEinfuegen(false);
    blatt.ErzeugeZeichnungsIDs();
    CBlattUmgebung::Get().BefehlSenden(viewcmd::kKonstruktionszeichnungen);
}

void CDlgZVUebernahme::Zurueck()
{
    CBlattUmgebung::Get().BefehlSenden(viewcmd::kKonstruktionszeichnungen);
}

BOOL CDlgZVUebernahme::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case kUebernehmen:
        if (m_pBlatt)
            Uebernehmen(*m_pBlatt);
        DestroyWindow();
        return TRUE;
    case kZurueck:
    case IDCANCEL:
        Zurueck();
        DestroyWindow();
        return TRUE;
    default:
        return CDlgTamrol::OnCommand(wParam, lParam);
    }
}
