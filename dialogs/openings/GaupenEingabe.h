// CGaupenEingabe: the dormer's input dialog, a modeless generated dialog over the dormer's own
// values. Page 0 places the dormer on its roof plane (kind by its name, longitudinal measure,
// widths); the dormer plane's pages (1 shed, trapezoid and bat-shaped, 2 ridge and hipped, 3
// round, 4 ox-eye, 5 triangular dormer) take its pitch, height, purlin top edge or front on the
// roof, plane measures and roof thickness; the ridge pages (6, 7, 8) its front, profile position
// and overhangs; page 9 a hipped dormer's hip side; the wing pages (11 to 14) the wing measures. The kind
// shows its pages and frees the inputs that apply to it. OK rebuilds a dormer that passes the validity test
// and hands it to the building computation; one that fails is refused with "Wrong dormer window angle!" and
// deleted. The sheet that opens the dialog owns the target and hears its outcome through IGaupenEingabeFolge;
// the dormer belongs to its roof plane.
#pragma once

#include "core/RefPointer.h"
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

protected:
    ~IGaupenEingabeFolge() = default;
};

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
        kSeiteFluegelTrapez = 11,
        kSeiteFluegelBogen = 12,
        kSeiteFluegelFledermaus = 13,
        kSeiteFluegelGruppe = 14,
        kLetzteSeite = 14
    };
    // The built pages, in their order.
    static const std::vector<int>& GetSeiten();
    // The input ids of a page, in their order; empty for a page that is not built.
    static const std::vector<UINT>& GetEingaben(int nSeite);
    // Whether the page is shown for the dormer kind.
    static bool IsSeiteSichtbar(int nSeite, int nArt);

    // The values shown are the dormer's; bNeu for a dormer just put on its roof plane.
    CGaupenEingabe(CGaupe& gaupe, bool bNeu, IGaupenEingabeFolge& folge);

    // Describes and shows the dialog; false when it cannot open now.
    bool Oeffne();

    CGaupe* GetGaupe() const { return m_pGaupe; }
    // The dormer has a roof to build: a pitch, and for a round dormer a rise within half its width.
    bool IsGueltig() const;

    void CreateValueMap() override;
    void RegisterWerte() override;
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: a new or changed dormer is rebuilt and computed, or refused and deleted; 0.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: a new dormer that cannot be built is deleted.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    // The kind as the first page shows it, by its name.
    Listptr& GetArt() { return m_Art; }

private:
    // Shows the kind's pages and labels the longitudinal measure by it.
    void ZeigeArt();
    // With its switch on, the hip side's height follows from the purlin top, the roof thickness and
    // the right overhang at the pitch, and cannot be entered.
    void BerechneWalmFussHoehe();
    bool IsGeaendert() const;
    // Rebuilds the dormer's roof; false when it cannot be built.
    bool Neuaufbau();

    CPtr<CGaupe> m_pGaupe;
    // The dormer's kind among the kinds' names; OnUpdateDataItemEx hands it to the dormer.
    Listptr m_Art;
    bool m_bNeu;
    IGaupenEingabeFolge& m_Folge;
};
