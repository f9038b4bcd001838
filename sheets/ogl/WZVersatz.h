// CWZVersatzHolzWahl: the head-joint picks of the member-editing sheet, one member a step. "Step
// Joint" (33664) picks the member that gets the notch (34046), then the strut that makes it (36279),
// and makes the step joint; "Tenon, user defined" (34050) picks the member that gets the mortise
// (34048), then any number of members that get a tenon (34049), and makes the tenon, which gives
// every further member its own copy when its dialog is confirmed. "Dove Tail" (34034) picks the
// member that gets the hole (34063), then any number of members that get a dovetail (34064), and
// makes the dovetail, which copies itself alike; "Hidden dove tail" (36003) picks one of each (36004,
// 36005) and makes the hidden dovetail. Each step hands its picks on, last picked first; the joint's
// dialog ends the command and starts it again. It serves the dovetails' tool class as well.
#pragma once

#include "core/RefPointer.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

#include <vector>

class CGraphObjArray;
class CHolz;

class CWZVersatzHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZVersatzHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                       std::vector<CRefPointer<CHolz>> vorige);
    // The step of the tool id, started with its prompt; null when it did not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member the area shows, with a body or without.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    // The picks of the earlier step, last picked first.
    std::vector<CRefPointer<CHolz>> m_vorige;
};
