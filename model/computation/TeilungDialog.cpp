// The dialogs of a division that the roof-timber sheet opens: the rafter division's dialog of 13
// pages (the division's values, the end-cut pages of the start and the far end, of which the kinds
// show one each, the eaves boarding and the fixed-rafter options), its OK that hands the values on to
// every selected plane's division, the cancel that starts the sheet's input again, and the
// cross-section choice of the division's pattern.
#include "model/computation/Teilung.h"

#include "core/ProgramExceptions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/ValueMap.h"

#include <iterator>
#include <utility>
#include <vector>

namespace
{
// The division kind of a dormer's special roof plane.
constexpr int kArtGaupenSonderflaeche = 5;
// The last page of the rafter division's dialog.
constexpr int kLetzteSparrenSeite = 12;

// A page of the rafter division's dialog: its title, its items in order, the pairs of items linked
// on it, and its help topic.
struct SSparrenSeite
{
    UINT nTitel;
    std::vector<UINT> eingaben;
    std::vector<std::pair<UINT, UINT>> kopplungen;
    UINT nHilfe;
};

// Per end the pages of its five kinds of values: the lengths of two fixed cuts, the free single cut,
// the free second, the free first and both free; each free cut's extent linked to its angle.
std::vector<SSparrenSeite> KopfSeiten(UINT nTitel, UINT l, UINT x1, UINT w1, UINT x2, UINT w2,
                                      const UINT (&hilfe)[5])
{
    return {
        {nTitel, {l}, {}, hilfe[0]},
        {nTitel, {x1, w1}, {{x1, w1}}, hilfe[1]},
        {nTitel, {l, x2, w2}, {{x2, w2}}, hilfe[2]},
        {nTitel, {l, x1, w1}, {{x1, w1}}, hilfe[3]},
        {nTitel, {l, x1, w1, x2, w2}, {{x1, w1}, {x2, w2}}, hilfe[4]},
    };
}

const std::vector<SSparrenSeite>& SparrenSeiten()
{
    static const std::vector<SSparrenSeite> seiten = []
    {
        std::vector<SSparrenSeite> alle{
            {IDS_SPARREN_EINGABE,
             {IDS_QUERSCHNITT_DATENSATZ, IDS_SPARREN_BREITE, IDS_WERT_RAFTER_STRENGTH, IDS_TEILUNG_SPERRE,
              IDS_TEILUNG_ART, IDS_TEILUNG_ABSTAND, IDS_SPARREN_KOPFART_TRAUFE, IDS_SPARREN_KOPFART_FIRST},
             {},
             IDH_SPARREN_TEILUNG}};
        constexpr UINT kTraufHilfe[] = {IDH_KOPFABSCHNITT_TRAUFE_WINKEL, IDH_KOPFABSCHNITT_TRAUFE_3,
                                        IDH_KOPFABSCHNITT_TRAUFE_ZWEI, IDH_KOPFABSCHNITT_TRAUFE_EINS,
                                        IDH_KOPFABSCHNITT_TRAUFE_BEIDE};
        constexpr UINT kFirstHilfe[] = {IDH_KOPFABSCHNITT_FIRST_WINKEL, IDH_KOPFABSCHNITT_FIRST_3,
                                        IDH_KOPFABSCHNITT_FIRST_ZWEI, IDH_KOPFABSCHNITT_FIRST_EINS,
                                        IDH_SPARREN_FIRST_BEIDE};
        for (SSparrenSeite& seite :
             KopfSeiten(IDS_KOPFABSCHNITT_TRAUFE, IDS_KOPFABSCHNITT_LAENGE_TRAUFE,
                        IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE1, IDS_KOPFABSCHNITT_WINKEL_TRAUFE1,
                        IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE2, IDS_KOPFABSCHNITT_WINKEL_TRAUFE2, kTraufHilfe))
            alle.push_back(seite);
        for (SSparrenSeite& seite :
             KopfSeiten(IDS_KOPFABSCHNITT_FIRST, IDS_KOPFABSCHNITT_LAENGE_FIRST,
                        IDS_KOPFABSCHNITT_AUSLADUNG_FIRST1, IDS_KOPFABSCHNITT_WINKEL_FIRST1,
                        IDS_KOPFABSCHNITT_AUSLADUNG_FIRST2, IDS_KOPFABSCHNITT_WINKEL_FIRST2, kFirstHilfe))
            alle.push_back(seite);
        // The eaves boarding's page keeps its number without a boarding to show.
        alle.push_back(
            {IDS_SPARREN_TRAUFSCHALUNG, {IDS_TRAUFSCHALUNG_LAENGE}, {}, IDH_SPARREN_TRAUFSCHALUNG});
        alle.push_back({IDS_SPARREN_FESTPUNKTE,
                        {IDS_TEILUNGSOPTION_KANTEN, IDS_TEILUNGSOPTION_KNICKE, IDS_TEILUNGSOPTION_NACHBARN,
                         IDS_TEILUNGSOPTION_UEBER_KANTEN},
                        {},
                        IDH_SPARREN_FESTPUNKTE});
        return alle;
    }();
    return seiten;
}

bool IstSparrenBefehl(UINT nBefehl)
{
    return nBefehl == ID_SPARREN_ALLE_PROFILE || nBefehl == ID_SPARREN_GEWAEHLTE_PROFILE;
}

// The division of every plane of the sheet's first selection list that one lies on, with its plane.
std::vector<std::pair<CTeilung*, CTraegerFlaeche*>> GewaehlteTeilungen(const CHolzBlattAuswahl& blatt)
{
    std::vector<std::pair<CTeilung*, CTraegerFlaeche*>> teilungen;
    for (int i = 0; CRefObject* pEintrag = blatt.GetAuswahlHolz(i); ++i)
    {
        auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pEintrag);
        if (CTeilung* pTeilung = CTeilung::FindeTeilung(pFlaeche))
            teilungen.emplace_back(pTeilung, pFlaeche);
    }
    return teilungen;
}
} // namespace

int CTeilung::ZeigeSparrenDialog(UINT nBefehl)
{
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (!blatt.IstOffen())
        return 0;
    // a. Each division keeps its pattern and spacing for the comparison after OK.
    for (const auto& [pTeilung, pFlaeche] : GewaehlteTeilungen(blatt))
        pTeilung->MerkeMusterUndAbstand();
    // b. The picked profiles' dialog edits a fresh rafter pattern.
    if (nBefehl != ID_SPARREN_ALLE_PROFILE)
    {
        const CSparren* pAlt = GetSparrenMuster();
        CRefPointer<CHolzMuster> pNeu(pAlt ? pAlt->ErzeugeKopie() : new CSparren);
        // The copy of a pattern leaves out what only rafters hold.
        if (pAlt)
            static_cast<CSparren&>(*pNeu).m_Traufschalung = pAlt->m_Traufschalung;
        pNeu->AddToDataBase(FALSE);
        SetMuster(pNeu);
    }
    CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        ThrowNullPointer();
    // c. The end cuts as the head patterns give them.
    WerteAusKopfMuster(1);
    WerteAusKopfMuster(2);

    // d. The dialog over the values of the division, its pattern, its options and the eaves
    // boarding of a rafter pattern.
    auto* pSparren = dynamic_cast<CSparren*>(pMuster);
    if (pSparren)
        pSparren->SetDialogBefehl(nBefehl);
    CreateMapper(kLetzteSparrenSeite, IDS_SPARREN_EINGABE);
    if (!GetValueMap())
        CreateValueMap();
    UebernahmeVon(pMuster);
    UebernahmeVon(&GetOptionen());
    if (pSparren)
        UebernahmeVon(&pSparren->m_Traufschalung);
    // e. A pattern without thickness has no end cuts to show.
    if (pMuster->GetStaerkeMass() == 0.0)
    {
        pMuster->m_KopfArt[0].m_Status = CBasisWert::kTakenOver;
        pMuster->m_KopfArt[2].m_Status = CBasisWert::kTakenOver;
    }
    const std::vector<SSparrenSeite>& seiten = SparrenSeiten();
    for (int nSeite = 0; nSeite < static_cast<int>(seiten.size()); ++nSeite)
    {
        const SSparrenSeite& seite = seiten[static_cast<size_t>(nSeite)];
        AddPage(nSeite, seite.nTitel, IDD_STANDARD_PAGE);
        for (const UINT nWert : seite.eingaben)
            if (GetValueMap()->FindId(static_cast<int>(nWert)) >= 0)
            {
                AddEingabe(nWert, nSeite);
                SetItemLabel(nWert, nSeite, nWert);
            }
        for (const auto& [nErster, nZweiter] : seite.kopplungen)
            LinkItems(nErster, nZweiter, nSeite);
        UpdatePage(nSeite);
    }
    pMuster->ZeigeKopfSeiteAnfang();
    pMuster->ZeigeKopfSeiteEnde();
    ShowDialog(FALSE, nBefehl, nullptr);
    for (int nSeite = 0; nSeite < static_cast<int>(seiten.size()); ++nSeite)
        SetPageParam(nSeite, seiten[static_cast<size_t>(nSeite)].nHilfe);
    // f. A record that fixes the sizes keeps them.
    if (pMuster->GetQuerschnittFlag() == 0)
    {
        DisableItem(IDS_SPARREN_BREITE, 0);
        DisableItem(IDS_WERT_RAFTER_STRENGTH, 0);
    }
    return 1;
}

int CTeilung::EndData(UINT nCBID, void* /*uData*/)
{
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (!blatt.IstOffen())
        return 0;
    if (IstSparrenBefehl(nCBID))
    {
        // a. The values become the head patterns.
        KopfMusterAusWerten(1);
        KopfMusterAusWerten(2);
        // b. Every selected plane's division takes this one's settings.
        Feld_Ptr<CTeilung> liste;
        for (const auto& [pTeilung, pFlaeche] : GewaehlteTeilungen(blatt))
        {
            if (pTeilung != this)
                pTeilung->UebernimmEinstellungen(this, FALSE);
            pTeilung->SetTraegerFlaeche(pTeilung->GetTraegerFlaeche());
            if (nCBID == ID_SPARREN_ALLE_PROFILE)
            {
                pTeilung->WendeGaupenRegelAn();
                if (pFlaeche->IsGaupenSonderflaeche())
                    SetzeGesetzt(pTeilung->m_Art, kArtGaupenSonderflaeche);
            }
            liste.Add(pTeilung);
        }
        // c. What changed reaches the positions the user fixed; then the divisions are marked and
        // computed.
        for (int i = liste.m_nBase; i <= liste.GetUpperBound(); ++i)
            if (CTeilung* pTeilung = liste.GetAt(i); pTeilung->m_pGesichertesMuster)
                pTeilung->WendeMusterAenderungAn();
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        {
            for (int i = liste.m_nBase; i <= liste.GetUpperBound(); ++i)
                pBerechnung->SetBerechnen(liste.GetAt(i), 1);
            pBerechnung->BerechneSparrenTeilungen(liste);
            CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
        }
    }
    blatt.Aktualisieren();
    return 0;
}

BOOL CTeilung::DOnRollBack(UINT nCBID, void* /*uData*/)
{
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (blatt.IstOffen() && !blatt.IstEingabeBeendet())
        blatt.SendeBefehl(LOWORD(nCBID));
    return TRUE;
}

int CTeilung::OnDialogButton(UINT nCommandId)
{
    return WaehleMusterQuerschnitt(*this, {GetMuster()}, nCommandId);
}
