// CBlattFenster: the window-and-door sheet. The whole building in 3D fills its first area. Its
// skylight menu inserts a roof window on a picked roof plane (the window's dialog follows, and the
// next skylight after each one placed), edits a picked one in its dialog and deletes picked ones,
// computing their planes' divisions again. Its macro menu makes and edits skylight macros and places
// roof windows from them: "Position skylight macro" chooses a macro, picks the roof plane and then,
// point by point, where a window of the macro's size goes: each pick asks its reference point,
// distance and upper height in the position dialog and computes the roof window into the roof with
// its trimmers and fillers, until the user cancels the point pick. The window and door macros'
// commands wait for the wall openings' property sheets. Closing the sheet removes openings left
// without a size.
//
// A command starts afresh (every running pick ended); a pick's end collects what it picked
// (DTCB_OnEnd) and, once the pick is off the sheet, the command's next step runs (DTCB_OnKill). The
// repeat flag is set by a pick's end and cleared by its cancelling: a step runs only after a pick
// that ended with something picked.
//
// While it is open, its areas are the window sheet's through CFensterBlattAuswahl: an opening shows
// the division positions at its sides there, and a roof window's dialog reaches the sheet, whose
// plan outline the sheet draws as a black quadrangle on top of the active area while the dialog is
// open.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt2D.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/FensterBlattAuswahl.h"
#include "model/openings/FensterMakro.h"
#include "sheets/ArbeitsBlatt.h"

#include <vector>

class CArbeitsZeichnung;
class CDachFenster;
class CTraegerFlaeche;

class CBlattFenster : public CArbeitsBlatt, public CFensterBlattAuswahl
{
    DECLARE_DYNCREATE(CBlattFenster)
public:
    // The view and the area of the building in 3D.
    static constexpr int kAnsichtGebaeude = 0;
    static constexpr int kBereichGebaeude = 0;
    // The pen of the planes the pick offers.
    static constexpr WORD kWahlStift = 5;

    CBlattFenster();
    ~CBlattFenster() override;

    // The menu of the building (with walls every macro command, else the skylights' only), the
    // building's view active.
    void OnInitialUpdate() override;
    void SetAnsicht(int nAnsicht) override;
    void DTCB_OnEnd(const CWZBase& tool) override;
    void DTCB_OnKill(UINT nToolId, int nErgebnis) override;
    int DTCB_OnCancel(const CWZBase& tool) override;
    // Whether the area is one of this sheet's.
    BOOL IstFensterBereich(const CZeichenBereich* pBereich) const override;
    // A roof window's dialog: the sheet is open while it has a window; the preview is kept; an
    // opening removed goes with what it made; a skylight placed goes on to the next; a failure of
    // the dialog's OK is told by the command.
    BOOL IstOffen() const override;
    void ZeigeVorschau(const std::vector<CPunkt>& ecken) override;
    // The preview quadrangle on top of the active area, black, never printed.
    int DOnZeichnen(CDC* pDC) override;
    void EntferneOeffnung(CAuswechslung& oeffnung) override;
    void DialogBeendet(UINT nCBID, CAuswechslung& oeffnung, BOOL bGueltig) override;
    void Fuehre(const std::function<void()>& schritt) override;
    // Closing removes the openings without a size.
    int DOnDestroy() override;
    // The opening an ended dialog left to go (a skylight abandoned or without a size); null for none.
    CAuswechslung* GetTempAuswechslung() const { return m_pTempAuswechslung; }
    // The preview of the roof window being edited, its plan corners.
    const std::vector<CPunkt>& GetVorschau() const { return m_Vorschau; }

    // The roof planes the skylight pick offers: of the kinds 3, 1, 11 and 2 in this order, no
    // dormer's front or side plane among them.
    static std::vector<CTraegerFlaeche*> DachfensterFlaechen();
    // Where an opening of the width starts along the plane: the picked plan point's coordinate
    // along the plane's reference direction plus the distance, less half the width for the centre
    // (reference kind 2), less the width for the right (3).
    static double BerechneMakroPosition(const CTraegerFlaeche& flaeche, const CPunkt2D& punkt, double dBreite,
                                        double dAbstand, int nBezug);

    // The macro the commands work on, the plane the openings go on, the last picked point.
    CFensterMakro* GetFensterMakro() const { return m_pFensterMakro; }
    CTraegerFlaeche* GetFlaeche() const { return m_pFlaeche; }
    const CPunkt2D& GetGewaehlterPunkt() const { return m_Punkt; }
    int GetBezug() const { return m_nBezug; }
    double GetAbstand() const { return m_dAbstand; }

protected:
    void OnDachfensterMakroNeu();
    void OnDachfensterMakroBearbeiten();
    void OnDachfensterMakroPositionieren();
    // Starts the point pick of the next skylight's position again, the repeat flag kept.
    void OnDachfensterMakroPunkt();
    // A skylight on a picked roof plane with its dialog; the dialog of a picked skylight; the
    // picked skylights deleted and their planes' divisions computed again.
    void OnDachfensterNeu();
    void OnDachfensterBearbeiten();
    void OnDachfensterLoeschen();
    DECLARE_MESSAGE_MAP()

private:
    // Every running pick ended, the lists of the last picks emptied.
    void ResetAuswahl();
    // The skylight macro chooser: the chosen macro becomes the current one; none on Cancel.
    CFensterMakro* WaehleDachfensterMakro();
    // The current macro's dialog; OK has it saved where the user chooses. Afterwards, saved or
    // not, the sheet has no current macro.
    void BearbeiteDachfensterMakro(BOOL bNeu);
    // The position dialog for the current macro at the picked point: the macro's height and the
    // sheet's reference kind and distance taken over on OK, the opening's start along the plane
    // into dPosition. False on Cancel or without a macro or plane.
    bool FrageMakroPosition(double& dPosition);
    // The roof window of the macro at the start along the plane, computed into the building.
    void SetzeFensterAusMakro(double dPosition);
    // The pick of a roof plane the skylights go on, and of skylights (wAnzahl 0: any number).
    void StarteDachflaechenWahl(UINT nToolId);
    void StarteDachfensterWahl(UINT nToolId, WORD wAnzahl);
    void LoescheGewaehlteFenster();
    // The pending opening deleted with what it made.
    void VerwirfTempAuswechslung();
    // Posts the command to the sheet's own window when the repeat flag is set.
    void WiederholeBefehl(UINT nBefehl);

    CRefPointer<CArbeitsZeichnung> m_pGebaeude;
    CRefPointer<CFensterMakro> m_pFensterMakro;
    CPtr<CTraegerFlaeche> m_pFlaeche;
    std::vector<CPtr<CTraegerFlaeche>> m_GewaehlteFlaechen;
    std::vector<CPtr<CDachFenster>> m_GewaehlteFenster;
    std::vector<CPunkt> m_Vorschau;
    CRefPointer<CAuswechslung> m_pTempAuswechslung;
    CPunkt2D m_Punkt;
    // The position dialog's reference kind (1 left, 2 centre, 3 right) and distance, proposed again
    // at the next pick.
    int m_nBezug = 1;
    double m_dAbstand = 0.0;
    BOOL m_bWiederholen = FALSE;
    CScopedInstall<CFensterBlattAuswahl> m_AuswahlInstall{this};
};
