// The parallel move on the member-editing sheet. CWZ_Parallel_verschieben_HolzWahl picks the members
// to be moved (34353), those not seen end-on; CWZ_Parallel_verschieben_KantenVerschieben then places a
// line along the last picked member at the reference edge (34354). The distance of the first picked
// member from the plane of that line and the view is asked, and on OK every picked member is moved
// across the plane by the confirmed distance, so that with the distance as shown the first member's
// face lies on the reference edge. The command starts again after the dialog, OK or not; a member
// seen end-on when the line is placed ends the move without a dialog.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZKanteVerschieben.h"

#include <vector>

class CHolz;

class CWZ_Parallel_verschieben_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    // A member whose length runs within this angle of the view direction is seen end-on: no line
    // along it can be placed.
    static constexpr double kStirnWinkelGrad = 5.0;

    CWZ_Parallel_verschieben_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member with a body not seen end-on, those picked so far first.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};

class CWZ_Parallel_verschieben_KantenVerschieben : public CWZKanteVerschieben, public CWZCallback
{
public:
    // The members in pick order; the line runs along the length direction x. The first member's
    // thickness across the plane of the view and x is offered as a parallel line.
    CWZ_Parallel_verschieben_KantenVerschieben(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                               std::vector<CRefPointer<CHolz>> hoelzer, const CPunkt& x);

    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CWZ_Parallel_verschieben_KantenVerschieben(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                               std::vector<CRefPointer<CHolz>> hoelzer, const CPunkt& x,
                                               const std::vector<double>& versaetze);
    // The move of every member by the distance the user confirms from the plane through the point.
    void Verschiebe(const CPunkt& p);

    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};
