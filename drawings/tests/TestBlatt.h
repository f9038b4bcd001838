// A work sheet for the drawing tests: an A4 landscape page shown at 1000 pixels per metre with the
// page's top left corner at pixel (0, 0), and a profile in a scratch folder.
#pragma once

#include "drawings/area/BereichsBlatt.h"
#include "drawings/tests/RechteckErwartung.h"
#include "geometry/Rect2D.h"
#include "platform/base/AppProfile.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Most answers come straight from the public fields, so a test changes a field and the next call
// sees it. Sheet coordinates are metres with y upwards, pixels count y downwards.
class CTestBlatt : public CBereichsBlatt
{
public:
    static constexpr double kPixelJeMeter = 1000.0;
    static constexpr COLORREF kHintergrund = RGB(255, 255, 0);

    CTestBlatt()
    {
        // The empty file is put in place before the profile is pointed at it, so each sheet starts
        // without stored settings.
        m_Folder.Put("TAMROL.INI", "");
        m_Profil.SetProfileName(CString(m_Folder / "TAMROL.INI"));
    }

    CZeichenBereich* GetHauptBereich() const override { return m_pHaupt; }
    double GetBlattBreite() const override { return m_dBreite; }
    double GetBlattHoehe() const override { return m_dHoehe; }
    void GetSichtbarerBereich(CPunkt2D& linksUnten, CPunkt2D& rechtsOben) const override
    {
        linksUnten = CPunkt2D();
        rechtsOben = CPunkt2D(m_dBreite, m_dHoehe);
    }
    double GetBeschriftungsBreite() const override { return m_dBeschriftungsBreite; }
    // The cast cuts off the fraction, while the point conversions round: a length of 0.0126 m is
    // 12 pixels here, not 13.
    int GetPixelLaenge(double dLaenge) const override { return static_cast<int>(dLaenge * kPixelJeMeter); }
    BOOL IsDruckAusgabe() const override { return m_bDruck; }
    // y is measured from the top edge, so with the height of 0.21 the point (0.1, 0.2) lands on
    // pixel (100, 10).
    POINT BlattZuGeraet(const CPunkt2D& p) const override
    {
        return {static_cast<LONG>(std::lround(p.x * kPixelJeMeter)),
                static_cast<LONG>(std::lround((m_dHoehe - p.y) * kPixelJeMeter))};
    }
    // The way back from BlattZuGeraet: pixel (100, 10) gives (0.1, 0.2) again. What was rounded
    // away there stays lost.
    CPunkt2D GeraetZuBlatt(int x, int y) const override
    {
        return {x / kPixelJeMeter, m_dHoehe - y / kPixelJeMeter};
    }
    // A const sheet hands out a profile that can be changed, hence the mutable member.
    CAppProfile* GetProfil() const override { return &m_Profil; }
    BOOL IsNeuAufbau() const override { return m_bNeuAufbau; }
    BOOL IsRenderBild() const override { return m_bRenderBild; }
    SIZE GetSeitenPixel() const override
    {
        return {static_cast<LONG>(std::lround(m_dBreite * kPixelJeMeter)),
                static_cast<LONG>(std::lround(m_dHoehe * kPixelJeMeter))};
    }
    BOOL IsZoomAn() const override { return m_bZoom; }
    double GetZoomFaktor() const override { return m_dZoom; }
    CPunkt2D GetZoomPunkt() const override { return m_ZoomPunkt; }
    BOOL IsGanzeSeite() const override { return FALSE; }
    CPunkt2D GetDruckRaender() const override { return {}; }
    BOOL IsStiftPlotter() const override { return FALSE; }
    COLORREF GetHintergrundFarbe() const override { return kHintergrund; }
    BOOL IsAlleRahmen() const override { return FALSE; }
    int ZeigtAusgeschalteteHoelzer() const override { return m_nAusgeschalteteHoelzer; }
    // Hints are kept in the order of the calls, repeated ones included.
    void Aktualisiere(int nHinweis) override { m_Hinweise.push_back(nHinweis); }
    void ZeichneLinie(const CPunkt2D&, const CPunkt2D&, CDC*, int, BOOL, COLORREF) override {}
    void ZeichneMarke(const CPunkt2D&, CDC*, int, int, BOOL, COLORREF) override {}

    double m_dBreite = 0.297;
    double m_dHoehe = 0.21;
    double m_dBeschriftungsBreite = 0.0;
    BOOL m_bDruck = FALSE;
    BOOL m_bNeuAufbau = TRUE;
    BOOL m_bRenderBild = FALSE;
    BOOL m_bZoom = FALSE;
    double m_dZoom = 1.0;
    CPunkt2D m_ZoomPunkt;
    std::vector<int> m_Hinweise;
    int m_nAusgeschalteteHoelzer = 0;
    // Set by the test that needs one and not deleted here.
    CZeichenBereich* m_pHaupt = nullptr;

private:
    // Declared before the profile, so that the folder is built first and outlives the profile kept
    // in it.
    ScratchFolder m_Folder;
    mutable CAppProfile m_Profil;
};
