// The dialogs of division positions and points that the roof-timber sheet opens: a single rafter, a
// fixed rafter (a position fixed by its point), a double tie and an oblique jack rafter; the
// neighbours and distances they show, and what their OK does to the division and its members.
//
// A position's value and its distances to the neighbouring positions follow each other while the
// user edits (OnUpdateDataItem); the neighbours are fixed before the dialog opens
// (BerechneNachbarn): of the values of the division's positions (or points) in ascending order, the
// entry of the position's own value names the one before and the one after it; where there is
// none, the start or the end of the carrier plane along the division's axis stands in and the
// distance shows as measured from the plane.
#include "model/computation/TeilungsPosition.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/Zange.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{
// The computation's step, then the machinings of the members it queued; a failure the computation
// names by a language text is shown, the values entered stay.
template <class Schritt> void MitBearbeitungen(CGesamtBerechnung& berechnung, Schritt schritt)
{
    try
    {
        schritt();
        berechnung.AutomatischeBearbeitungen();
    }
    catch (CLanguageTextException* e)
    {
        const UINT nText = e->m_nTextId;
        e->Delete();
        CDialogUmgebung::Get().ShowErrorText(nText, nullptr);
    }
}

// The kind of the group of a position's value and its two distances: one of them follows the
// others.
constexpr int kGruppenArt = 1;

// The extent of the division's carrier plane along its axis: the least and the greatest axis value
// of the outline's corners; the given value both ways without a plane.
std::pair<double, double> AchsAusdehnung(const CTeilung& teilung, double dOhne)
{
    const CTraegerFlaeche* pFlaeche = teilung.GetTraegerFlaeche();
    std::pair<double, double> ausdehnung(dOhne, dOhne);
    bool bErste = true;
    for (const CTraegerKante* pKante :
         pFlaeche ? pFlaeche->GetTraegerKanten() : std::vector<CTraegerKante*>())
    {
        const CObjPunkt* pPunkt = pKante->GetAnfangsPunkt();
        if (!pPunkt)
            continue;
        const double d = teilung.GetAchsposition(*pPunkt);
        ausdehnung.first = bErste ? d : std::min(ausdehnung.first, d);
        ausdehnung.second = bErste ? d : std::max(ausdehnung.second, d);
        bErste = false;
    }
    return ausdehnung;
}

// Each value of the list that the target's value map holds is an input of page 0, labelled by its
// own language text.
void FuegeEingabenHinzu(CDialogTarget& ziel, std::initializer_list<UINT> werte)
{
    for (UINT nWert : werte)
        if (ziel.GetValueMap()->FindId(static_cast<int>(nWert)) >= 0)
        {
            ziel.AddEingabe(nWert, 0);
            ziel.SetItemLabel(nWert, 0, nWert);
        }
}

// The dialog shows the other target's values too, taken over once: a dialog opened again finds them.
void UebernimmEinmal(CDialogTarget& ziel, CDialogTarget& quelle, UINT nErsterWert)
{
    if (!ziel.GetValueMap())
        ziel.CreateValueMap();
    if (ziel.GetValueMap()->FindId(static_cast<int>(nErsterWert)) < 0)
        ziel.UebernahmeVon(&quelle);
}

// The position's value and its two distances, one group.
void FuegeLageGruppeHinzu(CDialogTarget& ziel, CBasisWert& lage, CBasisWert& links, CBasisWert& rechts)
{
    ziel.BeginGruppe();
    for (CBasisWert* pWert : {&lage, &links, &rechts})
        ziel.AddGruppenEingabe(pWert);
    ziel.EndGruppe(kGruppenArt);
    for (UINT nWert :
         {IDS_TEILUNGSPOSITION_LAGE, IDS_TEILUNGSPOSITION_ABSTAND_LINKS, IDS_TEILUNGSPOSITION_ABSTAND_RECHTS})
        ziel.SetItemLabel(nWert, 0, nWert);
}

// The distances' labels where a side has no neighbour: measured from the start, or to the end, of
// the plane; with bNachbarn also those to the neighbouring rafters.
void BeschrifteAbstaende(CDialogTarget& ziel, const CTeilungsPosition& position, bool bNachbarn)
{
    if (position.IstOhneLinken())
        ziel.SetItemLabel(IDS_TEILUNGSPOSITION_ABSTAND_LINKS, 0, IDS_ABSTAND_FLAECHENANFANG,
                          IDS_ABSTAND_FLAECHENANFANG_KURZ);
    else if (bNachbarn)
        ziel.SetItemLabel(IDS_TEILUNGSPOSITION_ABSTAND_LINKS, 0, IDS_ABSTAND_LINKER_SPARREN,
                          IDS_ABSTAND_LINKER_SPARREN_KURZ);
    if (position.IstOhneRechten())
        ziel.SetItemLabel(IDS_TEILUNGSPOSITION_ABSTAND_RECHTS, 0, IDS_ABSTAND_FLAECHENENDE,
                          IDS_ABSTAND_FLAECHENENDE_KURZ);
    else if (bNachbarn)
        ziel.SetItemLabel(IDS_TEILUNGSPOSITION_ABSTAND_RECHTS, 0, IDS_ABSTAND_RECHTER_SPARREN,
                          IDS_ABSTAND_RECHTER_SPARREN_KURZ);
}

// On the shown dialog: a distance without a neighbour is not edited; a cross-section whose record
// fixes its sizes neither.
void SperreEingaben(CDialogTarget& ziel, const CTeilungsPosition& position, const CHolzMuster& muster,
                    UINT nBreite, UINT nStaerke)
{
    if (position.IstOhneLinken())
        ziel.DisableItem(IDS_TEILUNGSPOSITION_ABSTAND_LINKS, 0);
    if (position.IstOhneRechten())
        ziel.DisableItem(IDS_TEILUNGSPOSITION_ABSTAND_RECHTS, 0);
    if (muster.GetQuerschnittFlag() == 0)
    {
        ziel.DisableItem(nBreite, 0);
        ziel.DisableItem(nStaerke, 0);
    }
}

// The member's division position, or null.
CTeilungsPosition* TeilungsPositionVon(CRefObject* pObjekt)
{
    const auto* pHolz = dynamic_cast<CHolz*>(pObjekt);
    CBasePosition* pPosition = pHolz ? pHolz->GetPosition() : nullptr;
    return pPosition ? pPosition->AlsTeilungsPosition() : nullptr;
}

// The boards beside a rafter go back beside it: half the sum of both widths before (kind 1) or
// after (kind 2) the rafter's value.
void RichteAnSparrenAus(CTeilungsPosition& zange)
{
    const CTeilungsPosition* pSparren = zange.GetBezugsPosition();
    if (!pSparren)
        return;
    const double dAbstand = (pSparren->GetBreite() + zange.GetBreite()) / 2;
    if (zange.GetLage() == CZange::kArtLinks)
        zange.SetPosition(pSparren->GetPosition() - dAbstand);
    else if (zange.GetLage() == CZange::kArtRechts)
        zange.SetPosition(pSparren->GetPosition() + dAbstand);
}
} // namespace

// ----- Neighbours

void CTeilungsPosition::BerechneNachbarn(int nArt, double dWert)
{
    std::vector<double> e;
    const CTeilung* pTeilung = GetTeilung();
    if (pTeilung)
        for (POSITION pos = pTeilung->GetPositionen().GetHeadPosition(); pos;)
            if (const CTeilungsPosition* pPosition = pTeilung->GetPositionen().GetNext(pos))
            {
                if (nArt == kNachbarnPunkte && pPosition->GetTeilungsPunkt())
                    e.push_back(pPosition->GetTeilungsPunkt()->GetPositionsWert());
                else if (nArt == kNachbarnPositionen)
                    e.push_back(pPosition->GetPosition());
            }
    std::sort(e.begin(), e.end());
    const auto [ps, pe] =
        pTeilung ? AchsAusdehnung(*pTeilung, dWert) : std::pair<double, double>(dWert, dWert);

    SetzeGesetzt(m_Position, dWert);
    m_bLinksAus = FALSE;
    m_bRechtsAus = FALSE;
    const auto links = [&](double dNachbar, double dAbstand)
    {
        m_dBezugLinks = dNachbar;
        SetzeGesetzt(m_AbstandLinks, dAbstand);
    };
    const auto rechts = [&](double dNachbar, double dAbstand)
    {
        m_dBezugRechts = dNachbar;
        SetzeGesetzt(m_AbstandRechts, dAbstand);
    };
    const std::size_t n = e.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        if (!IsZero(dWert - e[i]))
            continue;
        std::size_t j = i + 1;
        while (j < n && IsZero(e[j] - dWert))
            ++j;
        if (i == 0 && n > 1)
        {
            m_bLinksAus = TRUE;
            links(ps, e[0] - ps);
            rechts(e[1], e[1] - e[0]);
        }
        else if (i + 1 == n || j == n)
        {
            m_bRechtsAus = TRUE;
            rechts(pe, pe - e[i]);
            if (i > 0)
                links(e[i - 1], e[i] - e[i - 1]);
            else
            {
                m_bLinksAus = TRUE;
                links(ps, e[0] - ps);
            }
        }
        else
        {
            rechts(e[j], e[j] - e[i]);
            links(e[i - 1], e[i] - e[i - 1]);
        }
    }
}

// ----- The dialogs

int CTeilungsPosition::ZeigeEinzelDialog(UINT nCBID, void* uData)
{
    auto* pSparren = dynamic_cast<CSparren*>(GetMuster());
    if (!CHolzBlattAuswahl::Get().IstOffen() || !pSparren)
        return 0;
    BerechneNachbarn(kNachbarnPositionen, GetPosition());
    if (m_AbstandLinks.m_Status != CBasisWert::kEntered && m_AbstandRechts.m_Status != CBasisWert::kEntered)
        m_Position.m_Status = CBasisWert::kEntered;
    CreateMapper(0, IDS_SPARREN_EINGABE);
    UebernimmEinmal(*this, *pSparren, IDS_SPARREN_BREITE);
    AddNextPage(IDS_SPARREN_EINGABE);
    FuegeEingabenHinzu(*this, {IDS_QUERSCHNITT_DATENSATZ});
    FuegeLageGruppeHinzu(*this, m_Position, m_AbstandLinks, m_AbstandRechts);
    FuegeEingabenHinzu(*this, {IDS_SPARREN_BREITE, IDS_WERT_RAFTER_STRENGTH});
    BeschrifteAbstaende(*this, *this, true);
    UpdatePage(0);
    ShowDialog(FALSE, nCBID, uData);
    SperreEingaben(*this, *this, *pSparren, IDS_SPARREN_BREITE, IDS_WERT_RAFTER_STRENGTH);
    return 1;
}

int CTeilungsPosition::ZeigeZangenDialog(UINT nCBID, void* uData)
{
    auto* pZange = dynamic_cast<CZange*>(GetMuster());
    if (!CHolzBlattAuswahl::Get().IstOffen() || !pZange)
        return 0;
    CreateMapper(0, IDS_KIND_DOUBLE_TIE);
    UebernimmEinmal(*this, *pZange, IDS_ZANGEN_BREITE);
    AddNextPage(IDS_KIND_DOUBLE_TIE);
    FuegeEingabenHinzu(*this, {IDS_QUERSCHNITT_DATENSATZ, IDS_TEILUNGSPOSITION_LAGE, IDS_ZANGEN_BREITE,
                               IDS_ZANGEN_STAERKE, IDV_ZANGE_ANFANG, IDV_ZANGE_LAENGE});
    SetItemLabel(IDV_ZANGE_ANFANG, 0, IDS_ZANGE_ANFANG_TEXT);
    SetItemLabel(IDV_ZANGE_LAENGE, 0, IDS_ZANGE_LAENGE_TEXT);
    UpdatePage(0);
    ShowDialog(FALSE, nCBID, uData);
    // Only a tie of the base rules stands where the user puts it; the others follow their rafter.
    if (GetLage() != CZange::kArtStandard)
        DisableItem(IDS_TEILUNGSPOSITION_LAGE, 0);
    if (pZange->GetQuerschnittFlag() == 0)
    {
        DisableItem(IDS_ZANGEN_BREITE, 0);
        DisableItem(IDS_ZANGEN_STAERKE, 0);
    }
    return 1;
}

int CTeilungsPosition::ZeigeSchifterDialog(UINT nCBID, void* uData)
{
    auto* pSparren = dynamic_cast<CSparren*>(GetMuster());
    if (!CHolzBlattAuswahl::Get().IstOffen() || !pSparren)
        return 0;
    CreateMapper(0, IDS_KIND_OBLIQUE_JACK_RAFTER);
    UebernimmEinmal(*this, *pSparren, IDS_SPARREN_BREITE);
    AddNextPage(IDS_KIND_OBLIQUE_JACK_RAFTER);
    FuegeEingabenHinzu(*this, {IDS_SPARREN_SCHIFTERWINKEL});
    UpdatePage(0);
    ShowDialog(FALSE, nCBID, uData);
    return 1;
}

int CTeilungsPunkt::ZeigeDialog(UINT nCBID, void* uData)
{
    CTeilungsPosition* pPosition = GetPosition();
    CHolzMuster* pMuster = pPosition ? pPosition->GetMuster() : nullptr;
    if (!CHolzBlattAuswahl::Get().IstOffen() || !pMuster)
        return 0;
    pPosition->BerechneNachbarn(CTeilungsPosition::kNachbarnPunkte, GetPositionsWert());
    pPosition->m_Position.m_Status = CBasisWert::kEntered;
    CreateMapper(0, IDS_SPARREN_EINGABE);
    UebernimmEinmal(*this, *pMuster, IDS_SPARREN_BREITE);
    UebernimmEinmal(*this, *pPosition, IDS_TEILUNGSPOSITION_LAGE);
    AddNextPage(IDS_SPARREN_EINGABE);
    FuegeEingabenHinzu(*this, {IDS_QUERSCHNITT_DATENSATZ});
    FuegeLageGruppeHinzu(*this, pPosition->m_Position, pPosition->m_AbstandLinks, pPosition->m_AbstandRechts);
    FuegeEingabenHinzu(*this, {IDS_SPARREN_BREITE, IDS_WERT_RAFTER_STRENGTH, IDS_TEILUNG_ABSTAND,
                               IDS_TEILUNGSPUNKT_GRENZE});
    BeschrifteAbstaende(*this, *pPosition, false);
    UpdatePage(0);
    ShowDialog(FALSE, nCBID, uData);
    SetPageParam(0, IDH_FESTSPARREN_SEITE);
    SperreEingaben(*this, *pPosition, *pMuster, IDS_SPARREN_BREITE, IDS_WERT_RAFTER_STRENGTH);
    return 1;
}

// ----- OK

void CTeilungsPosition::BerechneMitBearbeitungen(CGesamtBerechnung& berechnung,
                                                 const Feld_Ptr<CBasePosition>& positionen)
{
    MitBearbeitungen(berechnung, [&] { berechnung.BerechneTeilungsPositionen(positionen); });
}

void CTeilungsPosition::BerechneZangeMitBearbeitungen(CGesamtBerechnung& berechnung)
{
    CTeilung* pTeilung = GetTeilung();
    if (!pTeilung)
        return;
    Feld_Ptr<CTeilung> teilungen;
    teilungen.Add(pTeilung);
    MitBearbeitungen(berechnung, [&] { berechnung.BerechneZangenTeilungen(teilungen); });
}

int CTeilungsPosition::EndData(UINT nCBID, void* /*uData*/)
{
    if (CHolzMuster* pMuster = GetMuster())
        pMuster->SetSchnittTyp(1);
    if (nCBID == ID_SCHIFTER_EINGABE)
        return SchifterUebernehmen(nCBID);
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!blatt.IstOffen() || !pBerechnung)
        return 0;
    if (CTeilung* pTeilung = GetTeilung())
    {
        pTeilung->SetModus(2);
        pBerechnung->SetBerechnen(pTeilung, 1);
    }
    Feld_Ptr<CBasePosition> positionen;
    switch (nCBID)
    {
    case ID_EINZELSPARREN_NEU:
    case ID_EINZELSPARREN_AENDERN:
        SetPosition(GetPosition());
        positionen.Add(this);
        break;
    case ID_ZANGEN_AENDERN:
        // The selected ties share this tie's pattern; selected members off a division stay alone.
        if (auto* pZange = dynamic_cast<CZange*>(GetMuster()))
            for (int i = 0; i < blatt.GetAnzahlAuswahlTH(); ++i)
                if (CTeilungsPosition* pPosition = TeilungsPositionVon(blatt.GetAuswahlTH(i)))
                {
                    pPosition->SetMuster(pZange);
                    RichteAnSparrenAus(*pPosition);
                    positionen.Add(pPosition);
                }
        break;
    case ID_BENUTZERZANGE_NEU:
        SetPosition(GetPosition());
        BerechneZangeMitBearbeitungen(*pBerechnung);
        break;
    default:
        break;
    }
    if (positionen.GetSize() > 0)
        BerechneMitBearbeitungen(*pBerechnung, positionen);
    blatt.Aktualisieren();
    return 0;
}

int CTeilungsPosition::SchifterUebernehmen(UINT nCBID)
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    const auto* pSparren = dynamic_cast<const CSparren*>(GetMuster());
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    CTeilung* pTeilung = GetTeilung();
    if (!pBerechnung || !pSparren || !blatt.IstOffen() || !pTeilung)
        return 0;
    Feld_Ptr<CBasePosition> positionen;
    positionen.Add(this);
    pTeilung->SetModus(2);
    pBerechnung->SetBerechnen(pTeilung, 1);
    double dWinkel1 = 0.0;
    double dWinkel2 = 0.0;
    double dWinkel3 = 0.0;
    pSparren->GetWinkel(dWinkel1, dWinkel2, dWinkel3);
    for (int i = 0; i < blatt.GetAnzahlAuswahlTH(); ++i)
    {
        CTeilungsPosition* pPosition = TeilungsPositionVon(blatt.GetAuswahlTH(i));
        const auto* pAnderer = pPosition ? dynamic_cast<const CSparren*>(pPosition->GetMuster()) : nullptr;
        if (!pAnderer || positionen.Contains(pPosition))
            continue;
        if (CTeilung* pAndere = pPosition->GetTeilung())
            pAndere->SetModus(2);
        const CRefPointer<CHolzMuster> pKopie(pAnderer->ErzeugeKopie());
        pKopie->AddToDataBase(FALSE);
        pKopie->SetWinkel1(dWinkel1, FALSE);
        pPosition->SetMuster(pKopie);
        positionen.Add(pPosition);
    }
    BerechneMitBearbeitungen(*pBerechnung, positionen);
    blatt.SendeBefehl(nCBID);
    return 0;
}

int CTeilungsPunkt::EndData(UINT nCBID, void* /*uData*/)
{
    CTeilungsPosition* pPosition = GetPosition();
    if (CHolzMuster* pMuster = pPosition ? pPosition->GetMuster() : nullptr)
        pMuster->SetSchnittTyp(2);
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!CHolzBlattAuswahl::Get().IstOffen() || !pBerechnung)
        return 0;
    if (CTeilung* pTeilung = GetTeilung())
    {
        pTeilung->SetModus(1);
        SetzeGesetzt(pTeilung->GetOptionen().m_Nachbarn, 0);
    }
    if ((nCBID == ID_FESTSPARREN_NEU || nCBID == ID_FESTSPARREN_AENDERN) && m_Grenze.m_Value == 1)
        m_Typ.m_Value = kHalbesFeld;
    m_nMitHolz = m_Typ.m_Value != kHalbesFeld;
    if (pPosition)
    {
        pPosition->SetPosition(pPosition->GetPosition());
        Feld_Ptr<CBasePosition> positionen;
        positionen.Add(pPosition);
        CTeilungsPosition::BerechneMitBearbeitungen(*pBerechnung, positionen);
    }
    CHolzBlattAuswahl::Get().Aktualisieren();
    return 0;
}

int CTeilungsPunkt::OnDialogButton(UINT nCommandId)
{
    CTeilungsPosition* pPosition = GetPosition();
    if (nCommandId != ID_QUERSCHNITT_WAEHLEN || !pPosition || !pPosition->GetMuster())
        return CDialogTarget::OnDialogButton(nCommandId);
    return pPosition->OnDialogButton(nCommandId);
}
