// The trimming of a member division at an opening: the cut range the division asks for, and the
// trimmers, fillers and oblique trimmers the opening builds in it.
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/openings/Auswechslung.h"

void CAuswechslung::Auswechseln(CTeilung&, CGesbeFla&, CGesbeFla&, const CPunkt&, const CPunkt&) {}

void CAuswechslung::VersetzeHolzEnden(CPunkt&, CPunkt&, const CTeilung&) const {}

void CAuswechslung::ErweitereUmSeitenabstand(CPunkt&, CPunkt&, const CTeilung&) const {}

void CAuswechslung::SchneideTeilung(CRefPointer<CTraegerFlaeche>& bereich, CTeilung&) const
{
    bereich = nullptr;
}

void CAuswechslung::SchneideTeilungMitFuellholz(CRefPointer<CTraegerFlaeche>& bereich, CTeilung&) const
{
    bereich = nullptr;
}

void CAuswechslung::BerechneSchnittbereich(CRefPointer<CTraegerFlaeche>& bereich, CPunkt&, CPunkt&, CTeilung&,
                                           const CTraegerArray&)
{
    bereich = nullptr;
}

void CAuswechslung::GetGegenFlaeche(CRefPointer<CTraegerFlaeche>& bereich, CPunkt& start, CPunkt& ende,
                                    CTeilung& teilung, const CTraegerArray& flaechen)
{
    BerechneSchnittbereich(bereich, start, ende, teilung, flaechen);
}

void CAuswechslung::SchneideWand(CRefPointer<CTraegerFlaeche>& rohbau, CTeilung&, const Double*)
{
    rohbau = nullptr;
}
