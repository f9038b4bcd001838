// CBlatt3DAnsicht: the sheet of the building's 3D and roof-plane views. It holds all its drawings at
// once, each in an area of its own, and its view number decides which areas are shown: the 3D
// model (through OpenGL), the roof plan with dimensions, the roof planes, the roof intersection's
// debugging view, the 3D model for picking planes, a single plane and top views of chosen planes.
#pragma once

#include "sheets/ogl/ArbeitsBlattOGL.h"

#include <vector>

class CTraegerFlaeche;

class CBlatt3DAnsicht : public CArbeitsBlattOGL
{
    DECLARE_DYNCREATE(CBlatt3DAnsicht)
public:
    static constexpr int kAnsicht3D = 0;
    // The views; 8 and 9 are requests that end as view 4 with a pick running.
    enum Ansicht
    {
        kAnsichtDachMasse = 1,
        kAnsichtDachflaechen = 2,
        kAnsichtSchnittDebug = 3,
        kAnsichtFlaechenWahl = 4,
        kAnsichtEinzelflaeche = 5,
        kAnsichtDraufsicht = 6,
        kAnsichtDraufsichtMaschine = 7,
        kWahlDraufsicht = 8,
        kWahlDraufsichtMaschine = 9
    };
    // The list index of each area.
    enum Bereich
    {
        kBereich3D = 0,
        kBereichDachMasse = 1,
        kBereichDachflaechen = 2,
        kBereichSchnittDebug = 3,
        kBereichWahl = 4,
        kBereichEinzelflaeche = 5,
        kBereichDraufsicht = 6,
        kBereichDraufsichtMaschine = 7,
        kBereichLegende = 8,
        kBereichIcon = 9,
        kBereichFlaechenIcon = 10,
        kBereichBeschriftung = 11,
        kBereiche3D = 12
    };
    static constexpr int kSpezialToolbar = 382;
    // The pen of the planes offered by the picks.
    static constexpr WORD kWahlStift = 5;

    CBlatt3DAnsicht();
    ~CBlatt3DAnsicht() override;

    void OnInitialUpdate() override;
    void SetAnsicht(int nAnsicht) override;
    CArbeitsBereich* GetAktiverBereich() const override;
    int GetSpecialToolbarId() const override;
    // The 3D model's area.
    BOOL HaeltLayerBeimDrehen(const CArbeitsBereich& bereich) const override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void DTCB_OnEnd(const CWZBase& tool) override;
    int DOnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Shift+Ctrl+M shows the intersection debugging view; Shift+Ctrl+R clears the debugging records.
    int AnsichtsTaste3D(UINT nChar, bool bShift, bool bCtrl);

    void OnSchnittNummer(UINT nId);
    void OnHolzMakros();
    void OnSparrenmass();
    // The carrier planes a pick offers, in the order of the kinds given; a plane of kind 3 only with
    // bAlleGaupen or when its ground plan is a dormer that is not arched.
    static std::vector<CTraegerFlaeche*> WahlFlaechen(const std::vector<int>& arten, bool bAlleGaupen);

protected:
    // Asks whether the timber macros may run; the user answers Yes or No.
    virtual bool FrageHolzMakros();
    DECLARE_MESSAGE_MAP()

private:
    // The face pick over the planes of the kinds, in that order, each with pen 5.
    void StarteFlaechenWahl(UINT nToolId, const std::vector<int>& arten, bool bAlleGaupen, WORD wAnzahl);
    void ZeigeBereich(int nIndex, BOOL bZeigen);
    void SetzeRahmenMenue(UINT nMenu);
    void ZeigeEinzelflaeche(const CWZBase& tool);
    void ZeigeDraufsicht(const CWZBase& tool, int nBereich, int nAnsicht);
    // The picked plane and those of its carrier identification turn their rafter dimension over.
    void WechsleSparrenMass(const CWZBase& tool);

    // The drawings the sheet made for its areas, which only point at them: they go with the sheet.
    std::vector<CRefPointer<CArbeitsZeichnung>> m_EigeneZeichnungen;
};
