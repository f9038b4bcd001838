// CBlattZV: the layout sheet, a printable page of the arrangement of construction drawings. It keeps
// no layout data of its own: whenever it opens it builds its areas from the sections of the
// project's active page (of six), their frames and the placed drawings in them. Its menu divides the
// page, deletes drawings and frames, sets a section's orientation and scale, turns the pages and
// places the project description.
#pragma once

#include "sheets/ArbeitsBlatt.h"
#include "sheets/layout/Teilblatt.h"
#include "sprache/common/ids/CommandIds.h"

class CTeilblatt;

class CBlattZV : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(CBlattZV)
public:
    static constexpr int kSeiten = kZVSeiten;
    // The view kind of the base area that stands under the sections.
    static constexpr int kBasisAnsichtsArt = 2000;
    // The project description in the page's lower right corner: width and height.
    static constexpr double kBeschreibungBreite = 0.075;
    static constexpr double kBeschreibungHoehe = 0.07;
    // Only moving: handle 9.
    static constexpr int kNurVerschieben = 256;

    CBlattZV();
    ~CBlattZV() override;

    int IsLayout() const override { return 1; }
    BOOL IsZVBlatt() const override { return TRUE; }
    CArbeitsBereich* GetAktiverBereich() const override;
    void SetBezugsbereich(CArbeitsBereich* pBereich) override { m_pBezugsbereich = pBereich; }
    UINT GetKontextMenue() const override { return IDR_ZV_KONTEXT; }
    void SetAnsicht(int nAnsicht) override;
    void OnInitialUpdate() override;
    int DOnDestroy() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

    // Builds the areas: the frames and drawings of the active page's sections.
    void InitBereiche();
    // The areas built anew for the active page as it is now: the sheet shown again for another
    // page, or after a take-over.
    void BaueSeiteNeu();
    // Whether a section of the current page is active (the target of an inserted view).
    virtual bool HatAktivesTeilblatt() const;
    // Removes the drawings of the selected sections on the current page.
    virtual void EntferneMarkierteZeichnungen();
    // The frame window's title with the active page.
    CString GetTitel() const;

    // ---- the commands
    void OnZV_Zeichnung_loeschen();
    void OnRahmenLoeschen();
    void ZV_RAHMEN_DRUCKEN();
    void OnVertikal();
    void OnSeite(int nSeite);
    void OnProjektbeschreibung();

private:
    // Handles the command, or answers its enabling and check mark into pCmdUI.
    bool Befehl(UINT nID, CCmdUI* pCmdUI);
    // The areas leave the sheet; the sections forget them.
    void LoeseBereiche();
    // The base area alone on the sheet, the reference area.
    void LegeBasisbereichAn();

    CRefPointer<CArbeitsZeichnung> m_pBasisZeichnung;
    CArbeitsBereich* m_pBezugsbereich = nullptr;
};
