/*
 * Ties a work sheet to the main frame and converts between its coordinates in metres and window
 * pixels. Opening the sheet registers it and fills the storey bar from the document's project;
 * destroying it takes the registration back. The geometry rests on one chain: the drawing surface
 * and the scales give pixels per metre, these give the offset from view centre to window centre,
 * and that offset gives the sheet coordinates of the window's corners.
 */
#include "app/views/ArbeitsBlatt.h"

#include "app/frame/BarStorey.h"
#include "app/frame/GeschossBar.h"
#include "app/shell/BlattFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolDoc.h"
#include "platform/ui/WinApp.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNAMIC(CArbeitsBlatt, CView)

BEGIN_MESSAGE_MAP(CArbeitsBlatt, CView)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr UINT IDS_DACHGRUND = 6010;

CMainFrame* MainFrame()
{
    // The cast gives null when there is no main window or it is of another class, so callers test
    // the result.
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}
} // namespace

void CArbeitsBlatt::OnInitialUpdate()
{
    // The new sheet replaces the one that was open.
    if (CMainFrame* pFrame = MainFrame())
        pFrame->RegisterBlatt(this);
    // Until the sheet sets up its areas it shows the main menu alone.
    if (auto* pBlattFrame = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pBlattFrame->CreateDynaMenu(0);
    CView::OnInitialUpdate();
    FuelleGeschossBar(0, nullptr);
    if (CMainFrame* pFrame = MainFrame(); pFrame && pFrame->GetGeschossBar())
    {
        pFrame->ShowControlBar(pFrame->GetGeschossBar(), TRUE, FALSE);
        pFrame->GetGeschossBar()->EnableControls(TRUE);
    }
}

void CArbeitsBlatt::FuelleGeschossBar(int nModus, CBauvorhaben* pProjekt)
{
    CMainFrame* pFrame = MainFrame();
    CGeschossBar* pBar = pFrame ? pFrame->GetGeschossBar() : nullptr;
    if (!pProjekt)
        pProjekt = GetBauvorhaben();
    if (!pBar)
        return;
    // The old entries go even when there is no project, so a sheet without one leaves an empty
    // list.
    pBar->ClearGeschossListe(nModus);
    if (!pProjekt)
        return;
    CGeschossServices& geschosse = CGeschossServices::Get();
    CBarStorey* pAktuelles = geschosse.GetDachgrundGeschoss(pProjekt);
    if (!pAktuelles)
        pAktuelles = geschosse.NeuesGeschoss(pProjekt, LoadLanguageString(IDS_DACHGRUND));
    // This storey goes in first; the loop skips it by pointer, otherwise it would be listed twice.
    pBar->AddGeschoss(pAktuelles, TRUE, TRUE);
    for (CBarStorey* pGeschoss : geschosse.GetGeschosse(pProjekt, false))
        if (pGeschoss != pAktuelles)
            pBar->AddGeschoss(pGeschoss, TRUE, TRUE);
    if (pAktuelles)
        pBar->SetEditGeschoss(pAktuelles->GetName());
}

void CArbeitsBlatt::OnDestroy()
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->UnregisterBlatt(this);
    CView::OnDestroy();
}

void CArbeitsBlatt::OnDraw(CDC*) {}

CBauvorhaben* CArbeitsBlatt::GetBauvorhaben()
{
    auto* pDoc = dynamic_cast<CTamrolDoc*>(GetDocument());
    return pDoc ? pDoc->GetBauvorhaben() : nullptr;
}

CArbeitsBereich* CArbeitsBlatt::GetBereich(int k)
{
    return k >= 0 && k < kBereiche ? &m_Bereiche[static_cast<size_t>(k)] : nullptr;
}

void CArbeitsBlatt::SetMittelpunkt(const CPunkt2D& mitte, double dMassstabX, double dMassstabY,
                                   BOOL bScrollBars)
{
    m_Mittelpunkt = mitte;
    m_dMassstabX = dMassstabX;
    m_dMassstabY = dMassstabY;
    // Runs last, so that an overriding UpdateScrollBars already finds the new centre and scales.
    UpdateScrollBars(bScrollBars != FALSE);
}

CSize CArbeitsBlatt::GetFlaeche() const
{
    // A surface counts as set only when both sides are positive; 800 by 0 falls back to the client
    // area.
    if (m_sizeZeichenflaeche.cx > 0 && m_sizeZeichenflaeche.cy > 0)
        return m_sizeZeichenflaeche;
    CRect client;
    GetClientRect(client);
    return client.Size();
}

CPunkt2D CArbeitsBlatt::GetPixelProMeter() const
{
    const CSize flaeche = GetFlaeche();
    // A surface 840 pixels wide on the 0.42 m page gives 2000 pixels per metre at scale 1 and 4000
    // at scale 2.
    return CPunkt2D(flaeche.cx * m_dMassstabX / m_dBlattBreite, flaeche.cy * m_dMassstabY / m_dBlattHoehe);
}

CPunkt2D CArbeitsBlatt::GetFensterVersatz() const
{
    // The window shows the surface from its top-left corner: a wider surface reaches beyond the
    // window's right edge, a higher one beyond its bottom edge.
    CRect client;
    GetClientRect(client);
    const CSize flaeche = GetFlaeche();
    const CPunkt2D ppm = GetPixelProMeter();
    CPunkt2D versatz;
    // With a surface 1000 pixels wide, a window of 800 and 2000 pixels per metre this is -200 / 2
    // / 2000 = -0.05 m, so the window centre lies left of the view centre. The test keeps an empty
    // surface from causing a division by zero.
    if (ppm.x > 0)
        versatz.x = -(flaeche.cx - client.Width()) / 2.0 / ppm.x;
    if (ppm.y > 0)
        versatz.y = (flaeche.cy - client.Height()) / 2.0 / ppm.y;
    return versatz;
}

void CArbeitsBlatt::MittelpunktZuFenster(CPunkt2D& punkt) const
{
    punkt += GetFensterVersatz();
}

void CArbeitsBlatt::FensterZuMittelpunkt(CPunkt2D& punkt) const
{
    punkt -= GetFensterVersatz();
}

void CArbeitsBlatt::GetFensterEcken(CPunkt2D& untenLinks, CPunkt2D& obenRechts) const
{
    CRect client;
    GetClientRect(client);
    CPunkt2D mitte = m_Mittelpunkt;
    MittelpunktZuFenster(mitte);
    const CPunkt2D ppm = GetPixelProMeter();
    // Pixel rows count downwards, sheet coordinates upwards; without a surface both corners are the centre.
    const auto zuBlatt = [&](int px, int py)
    {
        if (ppm.x <= 0 || ppm.y <= 0)
            return mitte;
        return CPunkt2D(mitte.x + (px - (client.Width() - 1) / 2.0) / ppm.x,
                        mitte.y - (py - (client.Height() - 1) / 2.0) / ppm.y);
    };
    untenLinks = zuBlatt(0, client.Height() - 1);
    obenRechts = zuBlatt(client.Width() - 1, 0);
}
