/*
 * Gathers members through one filter, Nimm, into m_Hoelzer, and turns that list into transfer
 * records in m_Saetze, from which the file is written. The constructor that takes a command runs
 * collecting, the round-timber message and the making of records in that order; writing is a
 * separate call and works on whatever records exist by then. What is left out is noted during the
 * loops and told afterwards, so a command shows at most one message for round timber and one for
 * metal.
 */
#include "sheets/companions/HolzlistenUebergabe.h"

#include "core/GraphObjArray.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/general/MessageBoxes.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/computation/Teilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/lists/TransferListe.h"
#include "model/members/Hobeln.h"
#include "model/members/Holz.h"
#include "model/services/FortschrittsAnzeige.h"
#include "platform/base/MessageBox.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
void Melde(UINT nText)
{
    TamrolMessageBoxEx(LoadLanguageString(nText), LoadLanguageString(IDS_HOLZLISTE_ERZEUGEN),
                       MB_OK | MB_ICONINFORMATION, 0);
}
} // namespace

// Any command other than the one for visible timbers collects from the whole store; the one
// without laths differs from that just by the flag, which Nimm reads.
CHolzlistenUebergabe::CHolzlistenUebergabe(CArbeitsBlatt& blatt, UINT nBefehl)
    : m_bOhneLatten(nBefehl == ID_QORVIN_OHNE_LATTEN)
{
    if (nBefehl == ID_QORVIN_SICHTBARE_HOELZER)
    {
        // Without an active area or a drawing in it nothing is collected, and no records are made.
        const CArbeitsBereich* pBereich = blatt.GetAktiverBereich();
        if (const CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr)
            SammleSichtbareHoelzer(pZeichnung->GetGOListe());
    }
    else
        SammleAlleHoelzer();
    MeldeRundholz();
    if (!m_Hoelzer.empty())
        ErzeugeTransferHoelzer();
}

// The order of the tests decides what gets reported: a round timber in a lath division is dropped
// silently when laths are excluded, because that test returns before m_bRundholz is set.
void CHolzlistenUebergabe::Nimm(CHolz* pHolz)
{
    if (!pHolz || !pHolz->GetKoerper() || pHolz->GetBezeichnungsId() == IDS_KIND_BATTEN)
        return;
    if (m_bOhneLatten)
        if (const CTeilung* pTeilung = pHolz->GetTeilung(); pTeilung && pTeilung->IsLattenTeilung())
            return;
    if (pHolz->IstRundholz())
    {
        m_bRundholz = true;
        return;
    }
    // A member drawn twice is met again soon after its first time.
    if (std::find(m_Hoelzer.rbegin(), m_Hoelzer.rend(), pHolz) == m_Hoelzer.rend())
        m_Hoelzer.push_back(pHolz);
}

void CHolzlistenUebergabe::MeldeRundholz() const
{
    if (m_bRundholz)
        Melde(IDS_RUNDHOLZ_NICHT_UEBERGEBEN);
}

int CHolzlistenUebergabe::SammleSichtbareHoelzer(const CGraphObjArray& objekte)
{
    CSchrittAnzeige anzeige(IDS_HOELZER_SAMMELN, objekte.GetSize());
    for (int i = 0; i < objekte.GetSize(); ++i)
    {
        anzeige.Schritt();
        // An object whose owners cannot be followed is left out.
        SwallowExceptions(
            [&]
            {
                // The cast gives null for an object whose root is no member, such as a dimension,
                // and Nimm ignores null.
                if (const CGraphObj* pObjekt = objekte.GetAt(i))
                    Nimm(dynamic_cast<CHolz*>(pObjekt->GetRootObjekt()));
            },
            "Kaputter Gonzo");
    }
    return static_cast<int>(m_Hoelzer.size());
}

int CHolzlistenUebergabe::SammleAlleHoelzer()
{
    CTypIter<CHolz> hoelzer;
    CSchrittAnzeige anzeige(IDS_HOELZER_SAMMELN, hoelzer.Count());
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
    {
        anzeige.Schritt();
        Nimm(pHolz);
    }
    return static_cast<int>(m_Hoelzer.size());
}

void CHolzlistenUebergabe::ErzeugeTransferHoelzer()
{
    // Metal parts stay in m_Hoelzer but give no record; a member without a position is passed over
    // with no message.
    bool bMetall = false;
    {
        // The inner block ends the progress display before the message box opens.
        CSchrittAnzeige anzeige(IDS_TRANSFERHOELZER_ERZEUGEN, static_cast<int>(m_Hoelzer.size()));
        CHobeln hobeln;
        for (const CHolz* pHolz : m_Hoelzer)
        {
            anzeige.Schritt();
            if (pHolz->IstWerkstoff2())
                bMetall = true;
            else if (pHolz->GetPosition())
                pHolz->ErzeugeTransferHoelzer(m_Saetze, hobeln);
        }
    }
    if (bMetall)
        Melde(IDS_METALL_NICHT_UEBERGEBEN);
}

void CHolzlistenUebergabe::SchreibeTransferDatei(const CString& strPfad, const CBauvorhaben& projekt) const
{
    CTransferListe liste;
    liste.m_Info.m_strName = projekt.m_Beschreibung[CBauvorhaben::kDatei];
    liste.m_Info.m_strKurztext = projekt.m_Beschreibung[CBauvorhaben::kText];
    liste.m_Info.m_strLangtext = projekt.m_Beschreibung[CBauvorhaben::kProjektInfo];
    liste.m_Info.m_Daten[CTransferInfo::kProjektDatum].m_strText =
        projekt.m_Beschreibung[CBauvorhaben::kErstelltAm];
    liste.m_Adressen[CTransferListe::kAbsender] = projekt.m_FirmenAdresse;
    liste.m_Adressen[CTransferListe::kDritte] = projekt.m_KundenAdresse;
    liste.m_Saetze.reserve(m_Saetze.size());
    // Builds the list's entries from the records and leaves m_Saetze as it is, so the same
    // collection can be written again.
    for (const auto& pSatz : m_Saetze)
        liste.m_Saetze.emplace_back(*pSatz);
    liste.Schreibe(strPfad, CTransferSchreiber::kHauptprogramm);
}
