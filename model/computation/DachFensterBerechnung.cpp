// What the roof window asks of the division it interrupts and of the building computation: the
// cut range's ends moved back to its trimmers, and the window computed into its plane.
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/openings/DachFenster.h"
#include "model/positions/Wechsel.h"

#include "core/FeldPtr.h"
#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "sprache/common/ids/DachFensterIds.h"

#include <cmath>

void CDachFenster::VersetzeHolzEnden(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const
{
    // The layers' divisions cut their members square at the hole.
    if (teilung.IsLattenTeilung() || teilung.IsBodendeckelTeilung() || teilung.IsSchalungsTeilung())
        return;
    const CTraegerFlaeche* pFlaeche = teilung.GetTraegerFlaeche();
    const CWechsel* pUnten = GetWechselUnten();
    const CWechsel* pOben = GetWechselOben();
    if (!pFlaeche || !pUnten || !pOben)
        ThrowNullPointer();
    const double t = std::tan(pFlaeche->GetNeigung());
    double b = GetWechselAbstandUnten();
    double c = GetWechselAbstandOben();
    if (std::fabs(c) < GeoEps() && std::fabs(t) >= GeoEps())
        c = pOben->GetStaerkeMass() / t;
    if (std::fabs(b) < GeoEps())
        b = t * pUnten->GetStaerkeMass();
    b += pUnten->GetBreiteMass();
    c += pUnten->GetBreiteMass();
    const CPunkt s = teilung.GetQuerRichtung();
    start = start - b * s;
    ende = ende + c * s;
}

void CDachFenster::BerechneWechsel()
{
    if (BerechneStoerung())
    {
        BerechneKoerper();
        BaueTeile();
    }
}

void CDachFenster::BerechneInsDach(BOOL bAbgleichen)
{
    if (!GetTraegerFlaeche())
        return;
    // On a plane without pitch the hole cannot be worked out: the window stays as it was.
    if (!BerechneStoerung())
        ThrowLanguageText(IDS_DACHFENSTER_FLACHE_EBENE);
    PruefeAenderung();
    if (bAbgleichen)
        AbgleichMuster();
    BerechneKoerper();
    BaueTeile();
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!pBerechnung)
        return;
    Feld_Ptr<CAuswechslung> fenster;
    fenster.Add(this);
    pBerechnung->BerechneDachFenster(fenster);
    pBerechnung->AutomatischeBearbeitungen();
}
