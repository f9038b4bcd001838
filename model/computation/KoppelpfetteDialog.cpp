// The coupled-purlin division's modeless dialog: three pages over the division, its pattern, the
// pattern's template joint and the division options; a changed value lays the purlins and cuts
// their joints at once, OK hands the values to the divisions picked with it and computes the
// building.
#include "model/computation/Koppelpfette.h"

#include "model/computation/KoppelpfetteStoss.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Lattenschichten.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "sprache/common/ids/KoppelpfetteIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/BasisWert.h"
#include "values/target/DialogMapper5.h"
#include "values/target/ValueMap.h"

#include <iterator>

namespace
{
// The inputs in their order, each with its page: the purlin, the butt joint, the bolting.
struct SEingabe
{
    UINT nWert;
    int nSeite;
};
constexpr SEingabe kEingaben[] = {
    {IDS_QUERSCHNITT_DATENSATZ, 0},
    {IDS_KOPPELPFETTE_BREITE, 0},
    {IDS_KOPPELPFETTE_STAERKE, 0},
    {IDS_KOPPELPFETTE_TEILUNGSART, 0},
    {IDS_KOPPELPFETTE_ABSTAND, 0},
    {IDS_KOPPELPFETTE_RAND_FIRST, 0},
    {IDS_KOPPELPFETTE_RAND_TRAUFE, 0},
    {IDS_KOPPELPFETTE_MAX_LAENGE, 0},
    {IDS_HOLZINFO_KERVEN, 0},
    {IDS_KOPPELPFETTE_STOSSART, 1},
    {IDS_KOPPELPFETTE_STOSSVERSATZ, 1},
    {IDS_STOSS_BLATTLAENGE, 1},
    {IDS_KOPPELPFETTE_LAGE, 1},
    {IDS_STOSS_BLATTDICKE, 1},
    {IDS_BOHRUNG_ANZAHL, 1},
    {IDS_BOHRUNG_DURCHMESSER, 1},
    {IDS_KOPPELPFETTE_SCHALTER1, 2},
    {IDS_KOPPELPFETTE_SCHALTER2, 2},
    {IDS_KOPPELPFETTE_BOHRDURCHMESSER, 2},
};
constexpr UINT kSeitenTitel[] = {IDS_SPARREN_EINGABE, IDS_KOPPELPFETTE_SEITE_STOSS,
                                 IDS_KOPPELPFETTE_SEITE_VERBINDUNG};
// The division modes the list offers, in its order.
constexpr SAuswahlEintrag kTeilungsarten[] = {
    {IDS_KOPPELPFETTE_SYMMETRISCH, CKoppelpfetteTeilung::kSymmetrisch},
    {IDS_KOPPELPFETTE_REST_TRAUFE, CKoppelpfetteTeilung::kRestTraufe},
    {IDS_KOPPELPFETTE_REST_FIRST, CKoppelpfetteTeilung::kRestFirst},
    {IDS_KOPPELPFETTE_REST_BEIDE, CKoppelpfetteTeilung::kRestBeide},
};

bool IstAngeboten(int nArt)
{
    for (const SAuswahlEintrag& eintrag : kTeilungsarten)
        if (eintrag.nWert == nArt)
            return true;
    return false;
}
} // namespace

void CKoppelpfetteTeilung::ZeigeDialog(const std::vector<CKoppelpfetteTeilung*>& teilungen)
{
    CKoppelpfette* pMuster = GetKoppelpfette();
    if (!pMuster)
        return;
    m_Bearbeitung.assign(teilungen.begin(), teilungen.end());
    if (!IstAngeboten(m_Teilungsart.m_Value))
        SetzeGesetzt(m_Teilungsart, static_cast<int>(kSymmetrisch));
    CKoppelpfette_Stoss& vorlage = pMuster->GetVorlageStoss();

    CreateMapper(static_cast<int>(std::size(kSeitenTitel)) - 1, IDS_KIND_LAP_JOINTED_PURLIN);
    UebernahmeVon(&vorlage);
    UebernahmeVon(pMuster);
    UebernahmeVon(&GetOptionen());
    // The dialog hands a change to the owner of the value: the division answers for all of them,
    // so that every change computes the purlins; the pattern still hears of its own.
    const CValueMap& werte = *GetValueMap();
    for (int i = 0; i < werte.GetCount(); ++i)
        werte.GetValue(i)->m_Owner = this;
    for (int nSeite = 0; nSeite < static_cast<int>(std::size(kSeitenTitel)); ++nSeite)
    {
        AddPage(nSeite, kSeitenTitel[nSeite], IDD_STANDARD_PAGE);
        for (const SEingabe& eingabe : kEingaben)
            if (eingabe.nSeite == nSeite)
            {
                AddEingabe(eingabe.nWert, nSeite);
                SetItemLabel(eingabe.nWert, nSeite, eingabe.nWert);
            }
        UpdatePage(nSeite);
    }
    SetItemAuswahl(IDS_KOPPELPFETTE_TEILUNGSART, 0, kTeilungsarten);
    SetItemSchalter(IDS_HOLZINFO_KERVEN, 0);
    SetItemSchalter(IDS_KOPPELPFETTE_SCHALTER1, 2);
    SetItemSchalter(IDS_KOPPELPFETTE_SCHALTER2, 2);
    ShowDialog(FALSE, 0, nullptr);
}

bool CKoppelpfetteTeilung::OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult)
{
    if (CKoppelpfette* pMuster = GetKoppelpfette())
    {
        int nMuster = 0;
        pMuster->OnUpdateDataItemEx(nValueId, nContext1, nContext2, nMuster);
    }
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
    {
        pBerechnung->SetBerechnen(this, 1);
        pBerechnung->BerechneLattenTeilungen();
        // The purlins laid anew are cut at their joints only in the machining pass, whose length
        // rule decides which places carry a joint: without it the sheet would show every place
        // joined until OK.
        pBerechnung->AutomatischeBearbeitungen();
    }
    CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
    nResult = 0;
    return true;
}

int CKoppelpfetteTeilung::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    BeendeAuswahl();
    const std::vector<CKoppelpfetteTeilung*> teilungen = GetBearbeitungsListe();
    m_Bearbeitung.clear();
    if (!GetKoppelpfette())
        return 0;
    if (CKoppelpfetteschicht* pSchicht = GetSchicht())
        pSchicht->SetTeilung(this);
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (pBerechnung)
        pBerechnung->SetBerechnen(this, 1);
    // The others take a pattern of their own, which shares this one's template joint.
    for (CKoppelpfetteTeilung* pTeilung : teilungen)
        if (pTeilung != this)
        {
            pTeilung->UebernimmEinstellungen(this, FALSE);
            if (pBerechnung)
                pBerechnung->SetBerechnen(pTeilung, 1);
        }
    if (pBerechnung)
    {
        pBerechnung->BerechneLattenTeilungen();
        pBerechnung->Berechnen(FALSE, TRUE, TRUE);
    }
    CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
    return 0;
}

BOOL CKoppelpfetteTeilung::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)
{
    BeendeAuswahl();
    m_Bearbeitung.clear();
    return FALSE;
}

std::vector<CKoppelpfetteTeilung*> CKoppelpfetteTeilung::GetBearbeitungsListe() const
{
    std::vector<CKoppelpfetteTeilung*> teilungen;
    for (const CPtr<CKoppelpfetteTeilung>& pTeilung : m_Bearbeitung)
        if (pTeilung)
            teilungen.push_back(pTeilung);
    return teilungen;
}

void CKoppelpfetteTeilung::BeendeAuswahl()
{
    CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({IDS_KIND_LAP_JOINTED_PURLIN}, 0);
}
