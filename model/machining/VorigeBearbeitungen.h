// CVorigeBearbeitungen: the machinings members had before a placement by hand. Placing a machining
// replaces the older ones of its kind at the member's end by deleting them (the kinds' Ersetzt and
// KillAlteBearbeitung); a placement that does not stand, cancelled or failed in its OK, gives each
// member noted back exactly the list it had, the deleted ones with their own numbers and values and
// in the project store again as they were.
#pragma once

#include "core/RefPointer.h"

#include <utility>
#include <vector>

class CBaseBearbeitung;
class CBearbeitetesHolz;

class CVorigeBearbeitungen
{
public:
    // Notes the member's machinings in list order, before a placement on it; a member already noted
    // keeps its first note.
    void Merke(CBearbeitetesHolz& holz);
    // The placement does not stand: every member noted and alive gets back each machining noted
    // that has left its list, at its place in the order, and one that has left the store enters it
    // again as it was there; the new machining having left, the member holds exactly the list it
    // had. The notes are forgotten.
    void StelleWiederHer();
    // The placement stands: the notes are forgotten, and with them the machinings it replaced.
    void Vergiss() { m_listen.clear(); }

private:
    struct SVorige
    {
        CRefPointer<CBaseBearbeitung> pBearbeitung;
        bool bImSpeicher;
        bool bBehalten;
    };
    std::vector<std::pair<CPtr<CBearbeitetesHolz>, std::vector<SVorige>>> m_listen;
};
