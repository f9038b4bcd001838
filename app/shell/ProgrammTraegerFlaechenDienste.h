// The program's own answers to what a carrier plane asks of the subsystems around it: the minimum
// hole areas from the settings record, the joist direction of the beam division on the plane, the
// type and side of a roof-plane definition, the dormer's kind, its walls' sides and framing switch and the
// roof plane it sits on, the computation's current storey and the main frame's wall-view switch. The
// questions of subsystems not built yet keep the plain answers (see CTraegerFlaechenDienste). The application
// installs it for its lifetime.
#pragma once

#include "model/carriers/TraegerFlaechenDienste.h"

class CGlobalSettings;

class CProgrammTraegerFlaechenDienste : public CTraegerFlaechenDienste
{
public:
    // The settings are read at each question, so that a changed settings page counts at once.
    explicit CProgrammTraegerFlaechenDienste(const CGlobalSettings& settings) : m_Settings(settings) {}

    // The floors' least opening area for a joist layer, the walls' and ceilings' otherwise.
    double GetMinLochInhalt(BOOL bBalkenlage) const override;
    BOOL GetBalkenWinkel(const CTraegerFlaeche& flaeche, double& dWinkel) const override;
    // The definition's kind word; -1 for a house side that is no roof-plane definition.
    int GetDefinitionsTyp(const CBesitzerWand& definition) const override;
    // The definition's side in its ground plan (its main plane's for a following or sprocket
    // plane): on a dormer 1 front, 2 right, 3 back, 4 left; 0 for no roof-plane definition.
    int GetSeitenCode(const CBesitzerWand& definition) const override;
    // A dormer wall's framing identity leads to the dormer's house side it stands for; a dormer's
    // walls are timber-frame walls with its switch HRB.
    CBesitzerWand* GetFachwerkWand(const CKennungsObject& fachwerk) const override;
    BOOL IsGaupenFachwerk(const CGaupe& gaupe) const override;
    int GetGaupenArt(const CGaupe& gaupe) const override;
    CTraegerFlaeche* GetGaupenDachFlaeche(const CGaupe& gaupe) const override;
    // The building computation's current storey, the document's roof-ground storey.
    CGeschoss* GetAktuellesGeschoss() const override;
    // The main frame's wall-view orientation flag; off without a main frame.
    BOOL IsRichtungUngedreht() const override;
    // Every layered roof body hears of it.
    void MeldeDachflaecheGeaendert(CTraegerFlaeche& flaeche) const override;

private:
    const CGlobalSettings& m_Settings;
    CScopedInstall<CTraegerFlaechenDienste> m_Install{this};
};
