// CBlattGaupen: the dormer sheet. The building's roof seen from above fills its area; its menu puts
// a new dormer on a picked roof plane, edits a picked dormer in its input dialog, or deletes the
// picked dormers, the building computed once after the last of them.
#pragma once

#include "dialogs/openings/GaupenEingabe.h"
#include "sheets/ArbeitsBlatt.h"

#include <vector>

class CArbeitsZeichnung;
class CGaupe;
class CTraegerFlaeche;

class CBlattGaupen : public CArbeitsBlatt, public IGaupenEingabeFolge
{
    DECLARE_DYNCREATE(CBlattGaupen)
public:
    // The id of the top view's area.
    static constexpr int kBereichDraufsicht = 800;
    // The pen of the planes and dormers the picks offer.
    static constexpr WORD kWahlStift = 5;

    CBlattGaupen();
    ~CBlattGaupen() override;

    // The sheet's menu, the top view active.
    void OnInitialUpdate() override;
    void DTCB_OnEnd(const CWZBase& tool) override;

    // The roof planes a dormer may sit on: every roof plane of the building but a dormer's own.
    static std::vector<CTraegerFlaeche*> DachflaechenFuerGaupen();
    // The dormers of the roof-ground storey.
    static std::vector<CGaupe*> AlleGaupen();
    // The dormer whose input dialog was opened last; null once it is deleted.
    CGaupe* GetAktuelleGaupe() const { return m_pAktuelleGaupe; }

    // The input dialog's answers: a confirmed dormer is computed with the building, one that
    // cannot be built is deleted through the sheet's command.
    void GaupeBestaetigt(CGaupe& gaupe) override;
    void GaupeVerworfen(CGaupe& gaupe) override;

protected:
    void OnNeueGaupe();
    void OnGaupeBearbeiten();
    void OnGaupeLoeschen();
    void OnAktuelleGaupeLoeschen();
    // Edit and Delete need a dormer in the roof-ground storey.
    void OnUpdateGaupeGewaehlt(CCmdUI* pCmdUI);
    // Opens the dormer's input dialog; bNeu for a dormer just put on its roof plane.
    virtual void OeffneEingabe(CGaupe& gaupe, bool bNeu);
    DECLARE_MESSAGE_MAP()

private:
    void StarteDachflaechenWahl();
    void StarteGaupenWahl(UINT nToolId, WORD wAnzahl);
    void NeueGaupen(const CWZBase& tool);
    void LoescheGaupen(const CWZBase& tool);
    // Takes the dormer off its roof plane; whether it sat on one.
    static bool EntferneGaupe(CGaupe& gaupe);

    CRefPointer<CArbeitsZeichnung> m_pDraufsicht;
    // The dialog target of the open input dialog, and the dormer it edits.
    CRefPointer<CGaupenEingabe> m_pEingabe;
    CPtr<CGaupe> m_pAktuelleGaupe;
};
