// CBlattHolzedit: the member-editing sheet ("3D - CAM"). Its commands put machinings on picked members
// (HolzeditBefehle.h), filter which members its 3D area shows (WZAnsichtFilter.h), take machinings
// away again, check the members for collisions (F3), show the members whose body is not closed
// (F4) and list the machinings of a picked member (F12). Its frame carries menu 5896 and the special
// tool bar 385.
#pragma once

#include "core/RefPointer.h"
#include "sheets/ogl/ArbeitsBlattOGL.h"
#include "sheets/ogl/WZAnsichtFilter.h"

#include <vector>

class CHolz;
class CTraegerFlaeche;
class CZeichnung3DDraufIcon;
class CZeichnung3DHolzEdit;
class CZeichnungLegende;

class CBlattHolzedit : public CArbeitsBlattOGL, public CFlaechenFilterZiel
{
    DECLARE_DYNCREATE(CBlattHolzedit)
public:
    static constexpr int kSpezialToolbar = 385;
    // The area ids: the 3D model, the legend, the icon, the title.
    static constexpr int kBereich3D = 850;
    // The tool id of "Additional timber": the members shown so far stay shown.
    enum : UINT
    {
        ID_ZUSAETZLICHE_HOELZER = 7
    };
    // The state of the reset pick, one for the whole program: it runs or ended with members, it
    // ended without a member, it was cancelled.
    enum ZuruecksetzZustand
    {
        kLaeuft = 0,
        kOhneHolz = 1,
        kAbgebrochen = 2
    };

    CBlattHolzedit();
    ~CBlattHolzedit() override;

    void OnInitialUpdate() override;
    CArbeitsBereich* GetAktiverBereich() const override { return GetBereich(0); }
    int GetSpecialToolbarId() const override { return kSpezialToolbar; }
    int GetBlattArt() const override { return 1; }
    bool PrepareLeave() override;
    // Whether the sheet agreed to be left and is going.
    bool WirdVerlassen() const { return m_bWirdVerlassen; }
    int AnsichtsTaste(UINT nKey, UINT nFlags) override;
    void DTCB_OnEnd(const CWZBase& tool) override;
    int DTCB_OnCancel(const CWZBase& tool) override;
    void DTCB_OnKill(UINT nToolId, int nErgebnis) override;
    // Enter on the reset pick with nothing picked ends it without members.
    int TasteEnter() override;
    // Empties the pick: no candidate is offered again on this sheet.
    void LadeHolzWahl(UINT nId, CWZBase* pTool) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

    // Shows every member, trimmer and carrier plane again and rebuilds.
    void ZeigeAlleHoelzer();
    // Whether the active drawing holds at least n objects whose root object is a member.
    int GenuegendHoelzer(int n) const;
    // Whether the command is enabled now.
    bool IstBefehlAktiv(UINT nBefehl) const;
    // Runs a command of the sheet; false for a command that is not the sheet's.
    bool Befehl(UINT nBefehl);

    void SetGewaehlteFlaeche(CTraegerFlaeche* pFlaeche) override;
    CTraegerFlaeche* GetGewaehlteFlaeche() const { return m_pGewaehlteFlaeche; }
    static ZuruecksetzZustand GetZuruecksetzZustand() { return s_nZuruecksetzZustand; }

    // The reset pick's steps: 0 start, 1 end, 2 the pick removed, 4 cancelled.
    void ZuruecksetzenSchritt(int nSchritt, const CWZBase* pTool);
    void AlleZuruecksetzen();
    // The collision check over the members the active area shows, with its report.
    void Kollisionspruefung();
    // Members whose body is not closed are marked, those with a closed body hidden; the sheet
    // rebuilds (DefekteHoelzerAnzeigen.h).
    void DefekteHoelzerAnzeigen();

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void UebernehmeGewaehlteHoelzer(const CWZBase& tool);

    CRefPointer<CZeichnung3DHolzEdit> m_pZeichnung;
    CRefPointer<CZeichnungLegende> m_pLegende;
    CRefPointer<CZeichnung3DDraufIcon> m_pIcon;
    CPtr<CTraegerFlaeche> m_pGewaehlteFlaeche;
    bool m_bWirdVerlassen = false;
    // The members the reset pick ended with; one deleted meanwhile empties its entry.
    std::vector<CPtr<CHolz>> m_GewaehlteHoelzer;

    static inline ZuruecksetzZustand s_nZuruecksetzZustand = kLaeuft;
};
