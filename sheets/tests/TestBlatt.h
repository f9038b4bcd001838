// A work sheet for the sheet tests, in a window of its own: an A4 landscape page (0.297 m x 0.21 m)
// shown 594 x 420 pixels at zoom 1, without the 40 plain areas of the shell's stand-in, recording the
// update hints it receives, the areas it rebuilds and the tool ends its hooks hear of; and a shell
// environment whose printer setups a test may set.
#pragma once

#include "core/ScopedInstall.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/printer/PrinterSettings.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Rect2D.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/texts/TextBefehle.h"

#include <functional>
#include <vector>

// The background of the memory pictures the sheets paint into.
inline constexpr COLORREF kWeiss = RGB(255, 255, 255);

class CTestArbeitsBlatt : public CArbeitsBlatt
{
public:
    static constexpr int kPixelBreite = 594;
    static constexpr int kPixelHoehe = 420;

    CTestArbeitsBlatt()
    {
        RemoveAlleBereiche();
        SetBlattGroesse(0.297, 0.21);
        SetSeitePixel(kPixelBreite, kPixelHoehe);
        m_Mitte = CPunkt2D(0.297 / 2, 0.21 / 2);
    }

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        hinweise.push_back(lHint);
        if (beimHinweis)
            beimHinweis(lHint);
        CArbeitsBlatt::OnUpdate(pSender, lHint, pHint);
    }
    void BaueBereichAuf(CArbeitsBereich& bereich) override { aufgebaut.push_back(&bereich); }
    int DOnZeichnen(CDC* pDC) override
    {
        if (beimZeichnen)
            beimZeichnen(pDC);
        return 0;
    }
    CArbeitsBereich* GetAktiverBereich() const override
    {
        return pAktiv ? pAktiv : CArbeitsBlatt::GetAktiverBereich();
    }
    int GetBlattArt() const override { return nBlattArt; }
    void DTCB_OnEnd(const CWZBase& tool) override { beendet.push_back(tool.GetToolID()); }
    void DOnWerkzeugEnde(const CWZBase& tool) override { werkzeugEnden.push_back(tool.GetToolID()); }
    int CanLeave() override { return nVerlassen; }
    // Context menus are noted, not shown; with bZKopfZelle a title-block cell lies under every point.
    void ZeigeKontextMenue(UINT nMenue, const POINT&) override { menues.push_back(nMenue); }
    int OnZKopfRechtsKlick(const POINT&) override
    {
        if (bZKopfZelle)
            menues.push_back(5936);
        return bZKopfZelle;
    }
    // The grid distance dialog answered by the test; cancelled without an answer.
    bool FrageRasterAbstand(double& dX, double& dY) override
    {
        return rasterAntwort && rasterAntwort(dX, dY);
    }
    // The title block's dialogs answered by the test; cancelled without an answer.
    bool FrageZKopfZeilen(double& dHoeheCm, int& nAnzahl) override
    {
        return zKopfZeilen && zKopfZeilen(dHoeheCm, nAnzahl);
    }
    bool FrageZKopfBreite(double& dBreiteCm) override { return zKopfBreite && zKopfBreite(dBreiteCm); }
    bool FrageZKopfDatei(bool bExport, CString& strDatei) override
    {
        return zKopfDatei && zKopfDatei(bExport, strDatei);
    }
    // The font, text input and reference-point dialogs answered by the test; cancelled without an
    // answer.
    bool FrageSchrift(SSchriftWahl& wahl) override { return schriftAntwort && schriftAntwort(wahl); }
    bool FrageTextEingabe(STextEingabe& eingabe) override { return textAntwort && textAntwort(eingabe); }
    bool FrageBezugspunkt(double& dX, double& dY) override
    {
        return bezugspunktAntwort && bezugspunktAntwort(dX, dY);
    }
    // The drawing settings answered by the test; cancelled without an answer.
    bool FrageZeichnungsEinstellungen(CArbeitsBereich&, CLayer& layer) override
    {
        return einstellungsAntwort && einstellungsAntwort(layer);
    }
    CString GetSheetClassName() const override
    {
        return strKlasse.IsEmpty() ? CArbeitsBlatt::GetSheetClassName() : strKlasse;
    }

    using CArbeitsBlatt::m_bGerendert;
    using CArbeitsBlatt::m_bMassMarke1;
    using CArbeitsBlatt::m_bMassPunkt1;
    using CArbeitsBlatt::m_bSeiteFest;
    using CArbeitsBlatt::m_dZoom;
    using CArbeitsBlatt::m_MassPunkt1;
    using CArbeitsBlatt::m_Mitte;
    using CArbeitsBlatt::OnKeyDown;
    using CArbeitsBlatt::OnLButtonDown;
    using CArbeitsBlatt::OnLButtonUp;
    using CArbeitsBlatt::OnMouseMove;

    std::vector<LPARAM> hinweise;
    std::vector<CArbeitsBereich*> aufgebaut;
    // The ids of the tools whose ends reached the sheet kind's hooks.
    std::vector<UINT> beendet;
    std::vector<UINT> werkzeugEnden;
    CArbeitsBereich* pAktiv = nullptr;
    int nBlattArt = 0;
    int nVerlassen = 1;
    std::vector<UINT> menues;
    int bZKopfZelle = 0;
    // The class name the sheet gives itself, its own when empty.
    CString strKlasse;
    std::function<void(CDC*)> beimZeichnen;
    // Runs before each update the sheet receives; a test makes an update fail with it.
    std::function<void(LPARAM)> beimHinweis;
    std::function<bool(double&, double&)> rasterAntwort;
    std::function<bool(CLayer&)> einstellungsAntwort;
    std::function<bool(double&, int&)> zKopfZeilen;
    std::function<bool(double&)> zKopfBreite;
    std::function<bool(bool, CString&)> zKopfDatei;
    std::function<bool(SSchriftWahl&)> schriftAntwort;
    std::function<bool(STextEingabe&)> textAntwort;
    std::function<bool(double&, double&)> bezugspunktAntwort;
};

// The shell as the sheets meet it: the one printer setup of every print mode, and the sheet it
// shows as the active one.
class CTestBlattUmgebung : public CBlattUmgebung
{
public:
    CPrinterSettings* GetDruckEinstellung(int) override { return &einstellung; }
    CFrameSheet* GetAktivesBlatt() override { return pAktivesBlatt; }
    CBauvorhaben* GetBauvorhaben(CDocument*) override { return pProjekt; }
    // The labelling dialog answers as the test says and counts how often it was asked.
    int FrageZeichnungsbeschriftung(CArbeitsBlatt&) override
    {
        ++nBeschriftungGefragt;
        return nBeschriftungAntwort;
    }

    CPrinterSettings einstellung{kPrinterKindGraphics};
    CFrameSheet* pAktivesBlatt = nullptr;
    CBauvorhaben* pProjekt = nullptr;
    int nBeschriftungAntwort = IDOK;
    int nBeschriftungGefragt = 0;

private:
    CScopedInstall<CBlattUmgebung> m_Install{this};
};

// A window holding a test sheet of the page's pixel size; the window deletes the sheet.
class SheetTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        einstellung().m_rcMargins = CRect(0, 0, 0, 0);
        ASSERT_TRUE(m_Rahmen.Create(
            nullptr, "sheet", WS_OVERLAPPEDWINDOW,
            CRect(0, 0, CTestArbeitsBlatt::kPixelBreite + 40, CTestArbeitsBlatt::kPixelHoehe + 60), nullptr,
            0));
        m_pBlatt = new CTestArbeitsBlatt;
        ASSERT_TRUE(m_pBlatt->Create(
            nullptr, nullptr, WS_CHILD | WS_VISIBLE,
            CRect(0, 0, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe), &m_Rahmen, 1));
        m_Umgebung.pAktivesBlatt = m_pBlatt;
    }
    void TearDown() override
    {
        if (m_Rahmen.GetSafeHwnd())
            m_Rahmen.DestroyWindow();
    }
    CPrinterSettings& einstellung() { return m_Umgebung.einstellung; }
    CTestArbeitsBlatt& Blatt() { return *m_pBlatt; }
    // The sheet's active, pickable area showing the drawing at 1:50 over the whole page: one sheet
    // millimetre (two pixels) is 0.05 drawing units.
    CArbeitsBereich* ZeigeImMassstab50(CArbeitsZeichnung& zeichnung)
    {
        auto pBereich = std::make_unique<CArbeitsBereich>(0, m_pBlatt, 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_PICKBAR);
        pBereich->SetMassstab(50.0);
        pBereich->SetZeichnung(&zeichnung);
        pBereich->SetAktiv(TRUE);
        CArbeitsBereich* pGezeigt = pBereich.get();
        m_pBlatt->AddBereich(std::move(pBereich));
        return pGezeigt;
    }

    CTestBlattUmgebung m_Umgebung;
    CWnd m_Rahmen;
    CTestArbeitsBlatt* m_pBlatt = nullptr;
};

// A sheet test whose sheet shows its drawing at 1:50 in its active, pickable area.
template <class Zeichnung> class SheetDrawingTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        m_pBereich = ZeigeImMassstab50(m_Zeichnung);
    }

    Zeichnung m_Zeichnung;
    CArbeitsBereich* m_pBereich = nullptr;
};

// The tools' sheet: its window shown, its active area showing a drawing at 1:50 whose point (0, 0)
// lies 2 drawing units in from the page's lower left corner (the page shows 14.85 by 10.5), and
// the English texts that the tools write into the status bar.
class SheetToolTest : public SheetDrawingTest<CArbeitsZeichnung>
{
protected:
    void SetUp() override
    {
        SheetDrawingTest::SetUp();
        if (IsSkipped())
            return;
        m_pBereich->SetAusschnittFest(CRect2D(-2.0, -2.0, 12.85, 8.5));
        m_Rahmen.ShowWindow(SW_SHOW);
        m_pBlatt->UpdateWindow();
    }
    // The drawing point on the sheet and on the window.
    CPunkt2D ZuBlatt(double x, double y) const { return m_pBereich->WeltZuBlatt(CPunkt2D(x, y)); }
    POINT Pixel(double x, double y) const { return m_pBlatt->BlattZuGeraet(nullptr, ZuBlatt(x, y)); }
    static CString Status() { return CDialogFrame::Get().GetIdleText(); }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    // A status bar of the test's own, so that it starts empty whatever tests ran before.
    CDialogFrame m_StatusFrame;
    CScopedInstall<CDialogFrame> m_StatusInstall{&m_StatusFrame};
};
