// CBlattZeichnungen: the drawings sheet, the construction drawings of single parts of the roof:
// rafter and roof-plane profiles, hip and valley views, dormer profiles, the purlin plan, the single
// member in 2D and 3D, cleat details, round timbers, strut trestles, head plates and the sill plan.
// It holds a fixed set of 44 work areas, most with a drawing of their own, and a view switches which
// are shown. The main frame's commands call its starters: each shows the 3D overview and starts a
// pick; the pick's end fills the drawings of the matching areas and shows their view. The starters
// and the narrowing of their picks are in BlattZeichnungenStarter.cpp, the builders in
// BlattZeichnungenBauer.cpp.
#pragma once

#include "core/RefPointer.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <vector>

class CHolz;
class CTraegerFlaeche;

class CBlattZeichnungen : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(CBlattZeichnungen)
public:
    static constexpr int kAnzahlBereiche = 44;
    // The extra areas.
    enum : int
    {
        kLegende = 37,
        kBockLegende = 38,
        kIcon = 39,
        kBockIcon = 40,
        kBeschriftung = 41
    };
    // The views the frame and the builders switch to; 4711 only ends the running tool.
    static constexpr int kAnsichtEnde = 4711;
    static constexpr int kAnsichten = 20;
    // The main window opens the 3D view on this message when a pick had nothing to offer.
    static constexpr UINT kMsgOeffne3DAnsicht = 2024;

    // One row of a view: the current area, the areas shown, the area the legend, icon and title
    // follow (-1 none), and the frame menu (-1 unchanged).
    struct Ansicht
    {
        int nAktuell; // -1 unchanged
        std::vector<int> gezeigt;
        int nBezug;
        int nMenu;
    };
    static const Ansicht* GetAnsichtsZeile(int nAnsicht);

    CBlattZeichnungen();
    ~CBlattZeichnungen() override;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void SetAnsicht(int nAnsicht) override;
    CArbeitsBereich* GetAktiverBereich() const override;
    // The starters, by the command that calls them.
    void BefehlAusfuehren(UINT nBefehl) override;
    // The single-member views of the member (commands 33615, 33616); nothing for a member without
    // a body.
    void ZeigeEinzelstab(UINT nBefehl, CHolz* pHolz);
    // The sill plan of the storey, with machine numbers or plain measures (commands 593 and 559).
    void SetSchwellenplan(bool bMaschine, const CString& geschoss);
    bool IsSchwellenplanMaschine() const;
    const CString& GetSchwellenplanGeschoss() const { return m_strSchwellenplanGeschoss; }
    // The storey bar shows every storey while the single member in 3D is shown.
    void InitBereiche();
    CHolz* GetAktuellesHolz() const { return m_pAktuellesHolz; }

    // The tool callbacks: the builders, the narrowing of the picks, a failed start.
    void DTCB_OnEnd(const CWZBase& tool) override;
    void DTCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int nExtra) override;
    void TCB_OnStartFailed(const CWZBase& tool) override;
    // A running single-member pick offers the members of the current area's drawing.
    int DOnZeichnen(CDC* pDC) override;
    // Hands the commands 34430 and 34431 and their enabling to the sheet before the base.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // The neighbour switches of the single-member drawings: toggled in the views of areas 17 and 24.
    void OnNachbarSchalter(UINT nID);
    // Whether the command is enabled and checked now.
    bool IsNachbarSchalterAn(UINT nID) const;

    // The carrier planes of the building a purlin-plan pick offers, in kind order 2, 11, 3, 1.
    static std::vector<CTraegerFlaeche*> PfettenplanFlaechen();
    // Whether the plan directions a and b are parallel: twice their difference a whole turn.
    static bool RichtungenParallel(double a, double b);
    // The first carrier plane of the member's position, else the member's own: the plane the
    // starters and builders compare members by.
    static CTraegerFlaeche* ErsteTraegerFlaeche(const CHolz& holz);

protected:
    // Asks the member's numbering of the kind before the trestle view (the project model's).
    virtual void Nummerieren(int nArt);
    // Posts the message to the main window.
    virtual void MeldeHauptfenster(UINT nMsg);
    // Whether the notch profile is shown beside the rafter and roof-plane profiles.
    virtual bool IsKervenDetail() const;

private:
    // The user designation of a collar beam, as the builders tell it apart: a stored number.
    static constexpr UINT kKehlBalken = IDS_KIND_VALLEY_BEAM;

    void LegeBereicheAn();
    // The areas laid out from the page size; area 8 only on update.
    void LegeBereicheNachSeiteAn(bool bUpdate);
    void Zeige(int nBereich, BOOL bZeigen);
    // The legend, icon and title follow the area; bLegende false leaves the legend.
    void Verbinde(int nBereich, bool bLegende = true);
    CArbeitsZeichnung* Zeichnung(int nBereich) const;
    // The drawing of the area emptied, given its subjects by fuellen and placed in the area in the
    // variant nModus; the sheet's update fits the areas to them.
    template <class Fuellen> void Fuelle(int nBereich, Fuellen&& fuellen, int nModus = 0);
    // The starters' picks on an area.
    void StarteHolzWahl(UINT nId, int nBereich, const std::vector<CHolz*>& hoelzer);
    void StarteGaupenWahl();
    void StartePfettenplanWahl();
    void StarteStrebenbockWahl();
    void StarteEinzelstabWahl(UINT nId);
    // The builders.
    void BaueSparrenprofil(const CWZBase& tool);
    void BaueGrat(const CWZBase& tool);
    void BaueGaupe(const CWZBase& tool);
    void BauePfettenplan(const CWZBase& tool);
    void BaueKaempfer(const CWZBase& tool);
    void BaueStrebenbock(const CWZBase& tool);
    void BaueDachflaechenprofil(const CWZBase& tool);
    void FuelleEinzelstab(bool b3D, CHolz* pHolz);
    // The narrowing of the rafter-profile and purlin-plan picks after a pick.
    void EngeSparrenprofilEin(const CWZBase& tool, CGraphObj* pObjekt);
    void EngePfettenplanEin(const CWZBase& tool, CGraphObj* pObjekt);

    std::vector<CRefPointer<CArbeitsZeichnung>> m_EigeneZeichnungen;
    CPtr<CHolz> m_pAktuellesHolz;
    // The first carrier plane a purlin-plan pick took; the others must run parallel to it.
    CPtr<CTraegerFlaeche> m_pErsteFlaeche;
    int m_nAktuellerBereich = 0;
    CString m_strSchwellenplanGeschoss;
};
