// What the roof-timber sheet's edge-rafter commands do when the position's dialog is confirmed: the
// edge rafter, and the rafters of its planes that end at it, computed with their automatic
// machinings.
#include "model/positions/KantenPosition.h"

#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/FlugSparren.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "sprache/common/ids/FlugSparrenIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

BOOL CKantenPosition::IstFlugSparrenBefehl(UINT nBefehl)
{
    return nBefehl == ID_FLUGSPARREN_KANTEN || nBefehl == ID_FLUGSPARREN_AENDERN;
}

int CKantenPosition::FlugSparrenBefehl(UINT nBefehl)
{
    auto* pMuster = dynamic_cast<CFlugSparren*>(GetMuster());
    if (!pMuster || !IstFlugSparrenBefehl(nBefehl))
        return 0;
    if (!pMuster->IstQuerschnittGueltig())
    {
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_FLUGSPARREN_OHNE_QUERSCHNITT));
        return -1;
    }
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
    {
        // The rafters end at the edge the verge rafter moves: its planes' divisions follow it.
        pMuster->TraegerNeuBerechnen(this);
        pBerechnung->SetGeaendert(this, 1);
        BerechneMitMeldung(
            [pBerechnung]
            {
                pBerechnung->Berechnen(FALSE, TRUE, TRUE);
                pBerechnung->AutomatischeBearbeitungen();
            });
    }
    if (CHolzBlattAuswahl::Get().IstOffen())
        CHolzBlattAuswahl::Get().Aktualisieren();
    return 0;
}
