// CArbeitsBlatt: the base of every work sheet, the view of one editing mode. This is the least that
// the shell needs of a sheet: its view mode, its work areas with their display flags, its page and
// view centre for the child frame, and what the main frame and its bars ask of the open sheet. Each
// sheet kind fills it in with its own drawing when it is built.
#pragma once

#include "app/frame/FrameSheet.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Punkt2D.h"
#include "platform/base/Rect.h"
#include "platform/ui/View.h"

#include <array>

class CArbeitsBlatt : public CView, public CFrameSheet
{
    DECLARE_DYNAMIC(CArbeitsBlatt)
public:
    static constexpr int kBereiche = 40;
    // The update hint after the view centre moved: the sheet is drawn again.
    static constexpr LPARAM kHintMittelpunkt = 10;

    // Registers the sheet with the main frame and shows the storey bar filled from its project.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // Fills the main frame's storey bar from the project (the sheet's when null): the roof-ground
    // storey, made when the project has none, then every other storey in the project's order; a
    // non-zero mode locks the Edit list.
    virtual void FuelleGeschossBar(int nModus, CBauvorhaben* pProjekt);

    CView* GetSheetView() override { return this; }
    CString GetSheetClassName() const override { return GetRuntimeClass()->m_lpszClassName; }
    int CanLeave() override { return 1; }
    // Ends the sheet's tools; false refuses leaving.
    bool PrepareLeave() override { return true; }
    int GetSpecialToolbarId() const override { return 0; }
    void UpdateScrollBars(bool) override {}
    void OnSignal(int) override {}
    int OnGenDlgClosed(int) override { return 0; }
    int OnFrameClosing(int) override { return 0; }
    CBauvorhaben* GetBauvorhaben() override;
    void SetAktuellesGeschoss(const CString&, int) override {}
    void SetGeschossSichtbar(const CString&, bool) override {}
    void DiscardDisplayList() override {}
    bool IsWandBlatt() const override { return GetSheetClassName() == "CBlattWand"; }

    int GetAnsicht() const { return m_nAnsicht; }
    virtual void SetAnsicht(int nAnsicht) { m_nAnsicht = nAnsicht; }
    // Work area k, null when the sheet has none of that number.
    CArbeitsBereich* GetBereich(int k);
    virtual CArbeitsBereich* GetAktiverBereich() { return nullptr; }
    // Builds the sheet's work areas anew.
    virtual void ErzeugeBereiche() {}
    // The sheet's own operation that a view command names by its id (a profile, a plan, a view
    // direction); the sheet kinds carry it out as they are built, until then it is remembered.
    virtual void BefehlAusfuehren(UINT nBefehl) { m_nBefehl = nBefehl; }
    UINT GetLetzterBefehl() const { return m_nBefehl; }
    virtual BOOL IsListenBlatt() const { return FALSE; }

    // The page in metres and the margin strip at its right.
    double GetBlattBreite() const { return m_dBlattBreite; }
    double GetBlattHoehe() const { return m_dBlattHoehe; }
    virtual double GetRandbereichBreite() const { return 0.0; }
    // Whether the margin strip is shown.
    virtual bool HatRandbereich() const { return false; }
    void SetZeichenflaeche(int cx, int cy) { m_sizeZeichenflaeche = CSize(cx, cy); }
    CSize GetZeichenflaeche() const { return m_sizeZeichenflaeche; }

    // The view centre in sheet coordinates (metres), the centre of the drawing surface; and the
    // scales in x and y, 1 where the page fills the drawing surface.
    CPunkt2D GetMittelpunkt() const { return m_Mittelpunkt; }
    double GetMassstabX() const { return m_dMassstabX; }
    double GetMassstabY() const { return m_dMassstabY; }
    // Takes the centre and the scales; bScrollBars sets the frame's scroll bars up again.
    void SetMittelpunkt(const CPunkt2D& mitte, double dMassstabX, double dMassstabY, BOOL bScrollBars);
    // The view centre to the centre of the part of the drawing surface that the window shows (its
    // top-left part when the surface is larger), and back.
    virtual void MittelpunktZuFenster(CPunkt2D& punkt) const;
    virtual void FensterZuMittelpunkt(CPunkt2D& punkt) const;
    // The sheet coordinates of the client area's bottom-left and top-right pixels.
    void GetFensterEcken(CPunkt2D& untenLinks, CPunkt2D& obenRechts) const;

protected:
    CArbeitsBlatt() = default;
    void OnDestroy();

private:
    // The drawing surface, or the client area while none is set, and its pixels per metre.
    CSize GetFlaeche() const;
    CPunkt2D GetPixelProMeter() const;
    // From the view centre to the window centre, in metres.
    CPunkt2D GetFensterVersatz() const;

    DECLARE_MESSAGE_MAP()

private:
    int m_nAnsicht = 0;
    UINT m_nBefehl = 0;
    std::array<CArbeitsBereich, kBereiche> m_Bereiche;
    // A3 landscape until the printer profiles give each sheet its page.
    double m_dBlattBreite = 0.42;
    double m_dBlattHoehe = 0.297;
    CSize m_sizeZeichenflaeche;
    CPunkt2D m_Mittelpunkt{m_dBlattBreite / 2, m_dBlattHoehe / 2};
    double m_dMassstabX = 1.0;
    double m_dMassstabY = 1.0;
};
