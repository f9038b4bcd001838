// CBlattGaupen: the dormer sheet. The building's roof seen from above fills its area; its menu puts
// a new dormer on a picked roof plane, edits a picked dormer in its input dialog, or deletes the
// picked dormers, the building computed once after the last of them. It saves a picked dormer as a
// macro and loads one onto a picked roof plane (asking for the file, or the last macro again), where
// the loaded dormer is dragged into place and positioned in its dialog with its copies.
#pragma once

#include "dialogs/openings/GaupenEingabe.h"
#include "dialogs/openings/GaupenPositionDialog.h"
#include "sheets/ArbeitsBlatt.h"

#include <vector>

class CArbeitsZeichnung;
class CGaupe;
class CKonstruktionsDachflaechenDialogTyp;
class CTraegerFlaeche;

class CBlattGaupen : public CArbeitsBlatt, public IGaupenEingabeFolge, public IGaupenPlatzierung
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

    // The macro file's dialog in the dormer macro folder: the load dialog with every kind's filter
    // for kind 1000, else the save dialog of the kind. TRUE with the chosen path; empty otherwise.
    static constexpr int kAlleArten = 1000;
    BOOL WaehleGaupenMakroDatei(int nArt, CString& strPfad);
    // Loads a macro onto the roof plane (asking for the file, or the last one again) as the dormer
    // being placed, and builds it; a file that cannot be read is told and leaves no dormer. TRUE when
    // a dormer is being placed.
    BOOL LadeGaupenMakro(CKonstruktionsDachflaechenDialogTyp* pDach, BOOL bFragen);
    // Asks for the file and saves the dormer as a macro; a failure is told and leaves the old file.
    BOOL SpeichereGaupenMakro(CGaupe* pGaupe);
    const CString& GetLetzterMakroPfad() const { return m_strMakroPfad; }
    // The position dialog of the dormer being placed, modal.
    void OeffnePositionsDialog();

    CGaupe* GetPlatzierGaupe() const override { return m_pPlatzierGaupe; }
    double GetBezugshoehe() const override { return m_dBezugshoehe; }
    // Ends the data entry as a dormer made from a macro: it is rebuilt and computed.
    void BaueMakroGaupe(CGaupe& gaupe) override;
    BOOL BeendeGaupenPlatzierung(BOOL bEntfernen) override;

protected:
    void OnNeueGaupe();
    void OnGaupeBearbeiten();
    void OnGaupeLoeschen();
    void OnAktuelleGaupeLoeschen();
    void OnGaupeMakroSpeichern();
    void OnGaupeMakroLaden();
    void OnGaupeMakroWiederholen();
    // The last macro again needs a last macro.
    void OnUpdateGaupeMakroWiederholen(CCmdUI* pCmdUI);
    // Edit and Delete need a dormer in the roof-ground storey.
    void OnUpdateGaupeGewaehlt(CCmdUI* pCmdUI);
    // Opens the dormer's input dialog; bNeu for a dormer just put on its roof plane.
    virtual void OeffneEingabe(CGaupe& gaupe, bool bNeu);
    DECLARE_MESSAGE_MAP()

private:
    void StarteDachflaechenWahl(UINT nToolId);
    // Loads onto each picked roof plane, then drags the dormer being placed.
    void LadeAufGewaehlte(const CWZBase& tool, BOOL bFragen);
    void StarteGaupenWahl(UINT nToolId, WORD wAnzahl);
    void NeueGaupen(const CWZBase& tool);
    void LoescheGaupen(const CWZBase& tool);
    // Takes the dormer off its roof plane; whether it sat on one.
    static bool EntferneGaupe(CGaupe& gaupe);
    // The ground plan of the roof plane becomes the current one of the roof-ground storey, as the
    // ground-plan sheet shows it.
    static void MacheGrundrissAktuell(const CKonstruktionsDachflaechenDialogTyp& dach);

    CRefPointer<CArbeitsZeichnung> m_pDraufsicht;
    // The dialog target of the open input dialog, and the dormer it edits.
    CRefPointer<CGaupenEingabe> m_pEingabe;
    CPtr<CGaupe> m_pAktuelleGaupe;
    // The dormer loaded last until it is placed or dropped, the roof height under it when it was
    // loaded, and the macro file loaded or saved last.
    CRefPointer<CGaupe> m_pPlatzierGaupe;
    double m_dBezugshoehe = 0.0;
    CString m_strMakroPfad;
};
