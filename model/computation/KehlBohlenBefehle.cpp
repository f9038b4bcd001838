// What the roof-timber sheet's valley-board commands do when the position's dialog is confirmed:
// the board of this position laid on every picked edge, or given to every picked hip and valley
// member, and those positions' members computed with their automatic machinings.
#include "model/positions/KantenPosition.h"

#include "core/FeldPtr.h"
#include "model/carriers/TraegerKante.h"
#include "model/members/Holz.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KehlBohle.h"
#include "sprache/common/ids/KehlBohleIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

BOOL CKantenPosition::IstKehlBohlenBefehl(UINT nBefehl)
{
    return nBefehl == ID_KEHLBOHLEN_GANZES_DACH || nBefehl == ID_KEHLBOHLEN_GEWAEHLTE_KANTEN ||
           nBefehl == ID_GRAT_KEHL_HOELZER_AENDERN;
}

int CKantenPosition::KehlBohlenBefehl(UINT nBefehl)
{
    auto* pMuster = dynamic_cast<CKehlBohle*>(GetMuster());
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (!pMuster || !blatt.IstOffen() || !IstKehlBohlenBefehl(nBefehl))
        return 0;
    if (!pMuster->IstQuerschnittGueltig())
    {
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_KEHLBOHLE_OHNE_QUERSCHNITT));
        return -1;
    }
    UebernimmKopfWahl(*pMuster);
    Feld_Ptr<CBasePosition> positionen;
    if (nBefehl == ID_GRAT_KEHL_HOELZER_AENDERN)
    {
        for (int i = 0; i < blatt.GetAnzahlAuswahlTH(); ++i)
            if (auto* pHolz = dynamic_cast<CHolz*>(blatt.GetAuswahlTH(i)))
                if (CBasePosition* pPosition = pHolz->GetPosition())
                {
                    pPosition->SetMuster(pMuster);
                    positionen.Add(pPosition);
                }
    }
    else
        LegeAufGewaehlteKanten(
            IDS_KIND_HIP_RAFTER, nBefehl == ID_KEHLBOHLEN_GEWAEHLTE_KANTEN,
            [pMuster](CTraegerKante& kante)
            { return CRefPointer<CHolzMuster>(new CKehlBohle(*pMuster, kante, TRUE)); },
            positionen);
    BerechneGratPositionen(positionen);
    return 0;
}
