// What an opening answers about the division being trimmed: its outline on the division's plane.
#include "model/computation/Teilung.h"
#include "model/openings/Auswechslung.h"

void CAuswechslung::BildeLochKonturFuer(CArray<CPunkt*, CPunkt*>& punkte, const CTeilung& teilung) const
{
    m_Stoerung.BildeLochKontur(punkte, teilung.GetTraegerFlaeche());
}
