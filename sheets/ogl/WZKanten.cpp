/*
 * Offers the members of the area, makes one edge machining for each picked member and then has
 * them computed in one run. Loading the program registers Starte under the tool's name; Starte
 * makes the tool, whose constructor fills the candidates, and BeendeSchritt does the work when the
 * pick ends.
 */
#include "sheets/ogl/WZKanten.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/machining/Kanten.h"
#include "model/members/Holz.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"

namespace
{
const struct CKantenAnmeldung
{
    CKantenAnmeldung() { RegistriereHolzeditWerkzeug("CWZ_Kanten_HolzWahl", &CWZ_Kanten_HolzWahl::Starte); }
} s_kantenAnmeldung;
} // namespace

CWZ_Kanten_HolzWahl::CWZ_Kanten_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZ_Kanten_HolzWahl", nToolId, pBlatt, pBereich, this, 0, 0, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZ_Kanten_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZ_Kanten_HolzWahl(nToolId, pBlatt, pBereich); },
                                  "Fehler in CWZ_Kanten_HolzWahl");
}

void CWZ_Kanten_HolzWahl::BildeKandidaten()
{
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (pZeichnung)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(), &HatKoerper);
}

void CWZ_Kanten_HolzWahl::BeendeSchritt()
{
    const std::vector<CHolz*> gewaehlt = GetAuswahlObjekte();
    CGesamtBerechnungsDienste& berechnung = CGesamtBerechnungsDienste::Get();
    // Goes through the picks from last to first: with A, B and C picked, the machining of C is
    // made first and that of A last. Each member is only noted for computing here.
    for (auto it = gewaehlt.rbegin(); it != gewaehlt.rend(); ++it)
    {
        // The project store holds the machining from here on.
        const CRefPointer<CKanten> pKanten(new CKanten(**it));
        berechnung.HolzZuBearbeiten(**it);
    }
    // Stands after the loop, so one run covers the noted members instead of one run per member.
    berechnung.BerechneHoelzer();
    RemoveAllObjekte();
    SchliesseBearbeitungAb(GetBlatt(), {0}, 0);
}
