// CWZ_Dimension_aendern_HolzWahl: the pick of the command "Change timber width" (34350) on the
// member-editing sheet. It offers the members with a plain rectangular cross-section; at its end the
// picked members, in pick order, get a change of cross-section whose dialog opens for the first.
// CBlattDimensionAendernUmgebung: the active sheet as the change of cross-section meets it while its
// dialog is open.
#pragma once

#include "model/machining/DimensionAendern.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CHolz;
class CZeichnung3DHolzEdit;

class CWZ_Dimension_aendern_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZ_Dimension_aendern_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The members of the area with a body, a pattern and a cross-section that is no profile; those
    // picked so far first.
    void BildeKandidaten() override;
    int TCB_OnCancel(const CWZBase& tool) override;

    // Whether a member can have its cross-section changed.
    static bool IstAenderbar(const CHolz& holz);

private:
    void BeendeSchritt() override;
};

class CBlattDimensionAendernUmgebung : public CDimensionAendernUmgebung
{
public:
    BOOL HatAktivesBlatt() const override { return Blatt() != nullptr; }
    void SetHervorgehobenesHolz(CHolz* pHolz) override;
    void BlattNeuAufbauen() override;
    void SendeBefehl(UINT nBefehl) override;

    // The drawing of the sheet's active area when it is a 3D member-edit drawing, else null.
    static CZeichnung3DHolzEdit* HolzeditZeichnung(const CArbeitsBlatt* pBlatt);

private:
    static CArbeitsBlatt* Blatt();
};
