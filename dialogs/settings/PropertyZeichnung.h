// CPropertyZeichnung: the drawing page of the general settings: hidden lines, the valley-board
// grid, notches, how purlins are measured, the heights of joist-series drawings, the user measures
// of the view from above, font sizes and grid printing. Leaving the page stores them and tells the
// active sheet of those that change its drawing.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/settings/PropTamrol.h"

#include <array>

class CGlobalSettings;

class CPropertyZeichnung : public CPropTamrol
{
public:
    // The smallest valley-board grid.
    static constexpr double kMinKehlbohlen = 0.01;

    explicit CPropertyZeichnung(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    // The font sizes count from the largest: 0 is 4,5 mm, 1 is 3,5 mm, 2 is 2,5 mm. The buttons of a
    // group from 2,5 mm on; no button is checked for a size outside 0 to 2, and none checked reads 0.
    static void ShowSchriftgroesse(CWnd& page, int nErster, int nGroesse);
    static int ReadSchriftgroesse(const CWnd& page, int nErster);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CGlobalSettings& m_Settings;
    int m_nVerdecktFarbe;
    int m_nVerdecktGebrochen;
    double m_dKehlbohlen;
    int m_nKervenDetail;
    int m_nKervenImmer;
    int m_nPfettenMessung;
    double m_dMaxHoehe;
    double m_dMinHoehe;
    std::array<int, 5> m_Draufmass;
    int m_nSchriftMasslinien;
    int m_nSchriftHolztext;
    int m_nRasterDrucken;
    CDblEdit m_KehlbohlenEdit;
    CDblEdit m_MaxHoeheEdit;
    CDblEdit m_MinHoeheEdit;
};
