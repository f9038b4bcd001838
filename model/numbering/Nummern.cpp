/*
 * Chooses and starts the passes of a numbering run from the constructors. Failures are not
 * reported by the pass itself but kept in a flag, which MeldeFehler turns into one message at the
 * end.
 */
#include "model/numbering/Nummern.h"

#include "model/groundplan/Bauvorhaben.h"
#include "model/numbering/HRBNummerierung.h"
#include "model/services/FortschrittsAnzeige.h"
#include "model/walls/WandPlattenNummern.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

CNummern::CNummern(int nArt)
{
    switch (nArt)
    {
    case kSparren:
        NummeriereSparren();
        break;
    case kPfetten:
        NummerierePfetten();
        break;
    case kKnaggen:
        NummeriereKnaggen();
        break;
    case kDach:
        NummeriereDach();
        break;
    case kWaendeUndDecken:
        NummeriereWaendeUndDecken();
        break;
    case kAlle:
        NummeriereAlle();
        break;
    default:
        break;
    }
    MeldeFehler();
}

CNummern::CNummern(CTraegerFlaeche* pWandFlaeche)
{
    if (IstHRBNummerierungAktiv())
        NummeriereHRB(pWandFlaeche);
    else
        NummeriereWandMitPlatten(pWandFlaeche);
}

CNummern::CNummern(CGeschoss* pGeschoss)
{
    NummeriereGeschoss(pGeschoss);
}

void CNummern::NummeriereAlle()
{
    NummeriereDach();
    NummeriereWaendeUndDecken();
    MeldeFehler();
}

void CNummern::NummeriereWandMitPlatten(CTraegerFlaeche* pWandFlaeche)
{
    NummeriereWand(pWandFlaeche);
    if (!IstBauvorhabenArt2())
        return;
    AktualisiereWandPlattenNummern();
    NummeriereWandPlatten();
}

void CNummern::NummeriereHRB(CTraegerFlaeche* pWandFlaeche)
{
    {
        // The constructor does all the work; the object is gone before the plates are handled.
        // Without a wall plane the plates are left alone.
        CHRBNummerierung nummerierung;
    }
    if (pWandFlaeche)
        AktualisiereWandPlattenNummern();
}

void CNummern::MeldeFehler()
{
    if (!m_bKoppelpfettenFehler)
        return;
    // Reset before the message, since kind 8 gets here twice, from NummeriereAlle and then from
    // the constructor, and the second call must stay silent.
    m_bKoppelpfettenFehler = FALSE;
    CFortschrittsAnzeige::Get().Melde(LoadLanguageString(IDS_KOPPELPFETTEN_NICHT_NUMMERIERT));
}
