// CGaupenEingabe: the dormer's input dialog, a modeless generated dialog over the dormer's own
// values, and its timber dialog over the dormer's member values. The input dialog's twenty pages:
// 0 places the dormer on its roof plane (kind by its name, longitudinal measure, widths); the dormer
// plane's pages (1 shed, trapezoid and bat-shaped, 2 ridge and hipped, 3 round, 4 ox-eye, 5
// triangular dormer) take its pitch, height, purlin top edge or front on the roof, plane measures
// and roof thickness; the ridge pages (6, 7, 8) its front, profile position and overhangs; 9 a
// hipped dormer's hip side; 10 the opening size; the wing pages (11 to 15) the wing measures; 16
// the fixed rafters, 17 the DDS offsets, 18 the roof-to-wall distances, 19 the timber-frame walls.
// The kind shows its pages, sets their help and frees the inputs that apply to it. OK rebuilds a
// dormer that passes the validity test and hands it to the building computation; one that fails is
// refused with "Wrong dormer window angle!" and deleted. The sheet that opens the dialog owns the
// target and hears its outcome through IGaupenEingabeFolge; the dormer belongs to its roof plane.
#pragma once

#include "core/RefPointer.h"
#include "sprache/common/ids/GaupenIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/Listptr.h"
#include "values/target/DialogTarget.h"

#include <vector>

class CGaupe;

class IGaupenEingabeFolge
{
public:
    // The dormer passed the validity test and was rebuilt: the building is computed with it.
    virtual void GaupeBestaetigt(CGaupe& gaupe) = 0;
    // The dormer cannot be built: it is deleted.
    virtual void GaupeVerworfen(CGaupe& gaupe) = 0;
    // The timber dialog's OK for all dormers of the storey (33640) or the picked ones (33641): the
    // sheet that opened it hands the dormer's member values on and computes; by default the dormer
    // alone is computed.
    virtual void HoelzerBestaetigt(CGaupe& gaupe, UINT nBefehl)
    {
        (void)nBefehl;
        GaupeBestaetigt(gaupe);
    }

protected:
    ~IGaupenEingabeFolge() = default;
};

// The last entries of the dormer's walls in "LetzteEingabe.ini", section "Gaupe": read into the
// dormer's switches (without an entry 1, but "HRB" only in a timber-frame project, and the window
// 0); outside a timber-frame project "HRB" is 0, set by the program, whatever the file holds.
namespace GaupenLetzteEingaben
{
inline constexpr const char* kSektion = "Gaupe";
void Lies(CGaupe& gaupe, BOOL bHolzrahmenProjekt);
void Schreibe(const CGaupe& gaupe);
} // namespace GaupenLetzteEingaben

class CGaupenEingabe : public CDialogTarget
{
public:
    // The pages, by the dialog's numbering.
    enum Seite
    {
        kSeiteGaupe = 0,
        kSeiteEbeneSchlepp = 1,
        kSeiteEbeneGiebel = 2,
        kSeiteEbeneRund = 3,
        kSeiteEbeneOchsenauge = 4,
        kSeiteEbeneDreieck = 5,
        kSeiteFirstSchlepp = 6,
        kSeiteFirstGiebel = 7,
        kSeiteFirstRund = 8,
        kSeiteWalm = 9,
        kSeiteOeffnung = 10,
        kSeiteFluegelTrapez = 11,
        kSeiteFluegelBogen = 12,
        kSeiteFluegelFledermaus = 13,
        kSeiteFluegelGruppe = 14,
        kSeiteFluegelSeite = 15,
        kSeiteFestSparren = 16,
        kSeiteDds = 17,
        kSeiteWandAbstand = 18,
        kSeiteWaende = 19,
        kLetzteSeite = 19
    };
    // The commands of the roof-timber sheet that open the timber dialog: its values for every dormer
    // of the storey, or for the selected ones.
    static constexpr UINT kHolzFuerAlle = 33640;
    static constexpr UINT kHolzFuerGewaehlte = 33641;

    // The pages, in their order.
    static const std::vector<int>& GetSeiten();
    // The input ids of a page, in their order.
    static const std::vector<UINT>& GetEingaben(int nSeite);
    // Whether the page is shown for the dormer kind: 0, 10 and 16 to 19 always.
    static bool IsSeiteSichtbar(int nSeite, int nArt);
    // The help id of a page for the dormer kind; 0 for a page the kind gives none.
    static UINT GetSeitenHilfe(int nSeite, int nArt);
    // The height on the hip side when it is computed: the purlin top edge, the roof thickness square
    // to the pitch and the right overhang; none for a pitch whose cosine is within the tolerance.
    static bool BerechneWalmFussHoehe(double dOberkante, double dDachstaerke, double dNeigung,
                                      double dUeberstandRechts, double& dHoehe);

    // The values shown are the dormer's; bNeu for a dormer just put on its roof plane or loaded.
    CGaupenEingabe(CGaupe& gaupe, bool bNeu, IGaupenEingabeFolge& folge);

    // Describes and shows the input dialog; false when it cannot open now.
    bool EingabeDialog(BOOL bModal);
    // Describes and shows the timber dialog: the six member pages with their cross-sections, for the
    // command (33640 or 33641) and its data, with which the plates' and nogs' sizes are not entered.
    bool HoelzerDialog(UINT nBefehl, void* pDaten);
    // The timber dialog's pages.
    enum HolzSeite
    {
        kHolzPfosten = 0,
        kHolzSchwelle = 1,
        kHolzBruestung = 2,
        kHolzRaehm = 3,
        kHolzOrtgangriegel = 4,
        kHolzPfette = 5,
        kLetzteHolzSeite = 5
    };

    CGaupe* GetGaupe() const { return m_pGaupe; }
    // The dormer has a roof to build: a pitch, and for a round dormer a rise within half its width.
    bool IsGueltig() const;
    // Any dialog value was changed; folded into the dormer's own flag.
    bool IsGeaendert() const;

    void CreateValueMap() override;
    void RegisterWerte() override;
    // The reaction to a changed input: -1 when a check refuses it, else 0 (for the kind whether the
    // kind left the sides as they were).
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: the roof-to-wall distances and last entries taken; a new or unbuilt dormer is rebuilt and
    // computed, or refused and deleted; the timber commands hand the values on. 0.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: a new dormer that cannot be built is deleted.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The pick buttons: a wall build-up (none without the material database) or a page's
    // cross-section. 1 for a button of the dormer's, else 0.
    int OnDialogButton(UINT nCommandId) override;
    // A page turned: the pick buttons of the page shown.
    void OnNextPage() override { ZeigeKnoepfe(); }
    void OnPrevPage() override { ZeigeKnoepfe(); }

    // Shows the kind's pages with their help, frees the inputs that apply to it and applies it to
    // the dormer's sides: 0 when that changed the sides, else 1.
    int OnUpdateGaupenArt();
    // The kind as the first page shows it, by its name.
    Listptr& GetArt() { return m_Art; }

private:
    // Frees or locks the input of the id on every page that shows it.
    void SetzeFrei(UINT nId, bool bFrei);
    // The cross-section record picked from the material database for the member of a timber page:
    // the record, the member's width and height take it, and their inputs are free when the record
    // lets its sizes be edited. Without the material database the user is told so.
    void WaehleQuerschnitt(int nSeite);
    // The pick buttons of the page shown: the build-ups on the walls page, the cross-section on a
    // timber page.
    void ZeigeKnoepfe();
    // Labels the longitudinal measure by the kind.
    void BeschrifteLaengsmass(int nArt);
    // Rebuilds the dormer's roof; false when it cannot be built.
    bool Neuaufbau(BOOL bAnsichten);

    CPtr<CGaupe> m_pGaupe;
    // The dormer's kind among the kinds' names; OnUpdateDataItemEx hands it to the dormer.
    Listptr m_Art;
    bool m_bNeu;
    // The timber dialog is shown, not the input dialog.
    bool m_bHolzDialog = false;
    IGaupenEingabeFolge& m_Folge;
};
