// CBlattTraufe: the eaves sheet, on which the outline of one roof plane is changed. The user picks
// the plane in the building's 3D view (view 0); the sheet then shows it flat (view 1), where openings
// are cut into it by a rubber band and picked to be deleted again ("Planes" menu). Leaving the
// sheet after a change computes the building. The editing of the outline's points and the wall
// planes (edit kind 49) are not built yet: the wall-plane command says so.
#pragma once

#include "core/RefPointer.h"
#include "sheets/ArbeitsBlatt.h"

#include <vector>

class CTraegerFlaeche;
class CZeichnung3D;
class CZeichnungEinzelflaeche;

class CBlattTraufe : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(CBlattTraufe)
public:
    static constexpr int kEditTraufe = 15;
    static constexpr int kEditWandflaeche = 49;
    static constexpr int kAnsichtWahl = 0;
    static constexpr int kAnsichtFlaeche = 1;
    static constexpr int kBereichModell = 700;
    static constexpr int kBereichFlaeche = 701;
    // The pen of the planes the pick offers.
    static constexpr WORD kWahlStift = 5;

    CBlattTraufe();
    ~CBlattTraufe() override;

    int GetEditArt() const { return m_nEditArt; }
    void SetEditArt(int nEditArt) { m_nEditArt = nEditArt; }

    // The sheet's menu.
    void OnInitialUpdate() override;
    // View 0 shows the building and starts the plane pick; view 1 the picked plane flat.
    void SetAnsicht(int nAnsicht) override;
    CArbeitsBereich* GetAktiverBereich() const override;
    // The picked plane is shown flat.
    void DTCB_OnEnd(const CWZBase& tool) override;
    // A cancelled plane pick starts again: the sheet is left through another command or sheet.
    int DTCB_OnCancel(const CWZBase& tool) override;
    // The building is computed when an outline changed.
    int DOnDestroy() override;

    // The plane shown flat; null before one is picked or once the computation dropped it.
    CTraegerFlaeche* GetFlaeche() const { return m_pFlaeche; }
    // The roof planes of the building the pick offers, in the building's order.
    static std::vector<CTraegerFlaeche*> Dachflaechen();
    // An opening tool changed the plane: its flat view is built anew, the building computed on leaving.
    void OeffnungenGeaendert();
    bool IsGeaendert() const { return m_bGeaendert; }

protected:
    void OnFlaecheWaehlen();
    void OnLochErzeugen();
    void OnLochLoeschen();
    // The opening commands need the flat view of a plane.
    void OnUpdateLoch(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void StarteFlaechenWahl();
    void ZeigeFlaeche();

    int m_nEditArt = 0;
    bool m_bGeaendert = false;
    CPtr<CTraegerFlaeche> m_pFlaeche;
    CRefPointer<CZeichnung3D> m_pModell;
    CRefPointer<CZeichnungEinzelflaeche> m_pFlaechenZeichnung;
};
