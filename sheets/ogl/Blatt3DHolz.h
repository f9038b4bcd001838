// CBlatt3DHolz: the 3D view of chosen members by themselves. The user picks members in the 3D model
// of the building (view 0); the sheet then shows only those in its member drawing (view 1).
#pragma once

#include "core/RefPointer.h"
#include "sheets/ogl/ArbeitsBlattOGL.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"
#include "sprache/common/ids/CommandIds.h"

class CHolz;
class CZeichnung3D;
class CZeichnung3DDraufIcon;
class CZeichnung3DHolz;
class CZeichnungLegende;

class CBlatt3DHolz : public CArbeitsBlattOGL
{
    DECLARE_DYNCREATE(CBlatt3DHolz)
public:
    // The area ids: the building, the chosen members, the title, the icon, the legend.
    static constexpr int kBereichModell = 1100;
    // The views: the whole model for picking, the chosen members.
    static constexpr int kAnsichtModell = 0;
    static constexpr int kAnsichtHoelzer = 1;
    // The list indices of the title, icon and legend areas.
    static constexpr int kBereichBeschriftung = 2;
    static constexpr int kBereichIcon = 3;
    static constexpr int kBereichLegende = 4;
    // The command that starts a new pick, and the pick's tool id.
    static constexpr int kNeueWahl = ID_VIEW_3D_HOLZ;

    CBlatt3DHolz();
    ~CBlatt3DHolz() override;

    void OnInitialUpdate() override;
    // 1 shows the chosen members, 33818 starts a new pick (ending a running one).
    void SetAnsicht(int nAnsicht) override;
    CArbeitsBereich* GetAktiverBereich() const override { return GetBereich(GetAnsicht()); }
    // The view keys' deltas made absolute: turn and tilt each reduced to [0, 2π).
    void DreheAnsicht(CArbeitsBereich* pBereich, double& d1, double& d3) override;

    CZeichnung3DHolz& GetHolzZeichnung() const;
    // The member drawing drops its members.
    void ResetHolzKoerper();

private:
    CRefPointer<CZeichnung3D> m_pModell;
    CRefPointer<CZeichnung3DHolz> m_pHolzZeichnung;
    CRefPointer<CZeichnung3DDraufIcon> m_pIcon;
    CRefPointer<CZeichnungLegende> m_pLegende;
};

// The member pick of the single-member sheet: any number of members, ended by the user; the sheet's
// commands are locked while it runs.
class CWZ_3DHolz_Holzwahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    CWZ_3DHolz_Holzwahl(UINT nToolId, CBlatt3DHolz* pBlatt, CArbeitsBereich* pBereich);

    // The picked members first, then every member the area's drawing shows.
    void ReloadObjekte() override;
    // The picked members with a body go into the member drawing, which the sheet then shows.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlatt3DHolz& m_Blatt;
};
