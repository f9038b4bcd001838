/*
 * Joins two members with a timber and rebuilds it whenever its dialog reports a change. Either
 * constructor fills the same state: the pattern, both members, their end codes and, for an
 * existing timber, its position and cuts. ZeigeDialog then puts the pattern's values on the page
 * and runs Berechne, which turns distance and angle into end points, a frame, a position and a
 * member, and passes that member to Schneide. Later changes take the same path through
 * OnUpdateDataItemEx, so position and cuts must persist between runs.
 */
#include "app/views/VerbindungsholzEdit.h"

#include "app/views/BlattFreiesHolz.h"
#include "core/GraphObjDaten.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/carriers/TraegerArray.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/SchnittBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/members/VerbindungsholzGeometrie.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"

#include <vector>

namespace
{
constexpr int kEditorSeite = 0;
constexpr UINT kEditorEingaben[] = {IDS_QUERSCHNITT_DATENSATZ,  IDV_FREIESHOLZ_BREITE,
                                    IDV_FREIESHOLZ_STAERKE,     IDV_VERBINDUNGSHOLZ_ABSTAND,
                                    IDV_VERBINDUNGSHOLZ_WINKEL, IDV_WECHSEL_HOLZINDEX};

// Works on a copy whose position flag is cleared first, so that the value is normalised as a
// direction and the caller's point stays untouched.
CPunkt EinheitsRichtung(CPunkt p)
{
    p.SetPosition(FALSE);
    p.Normiere();
    return p;
}

void HebeHervor(CHolz* pHolz, bool bHervorheben)
{
    if (!pHolz)
        return;
    if (bHervorheben)
        pHolz->SetStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
    else
        pHolz->ClearStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
}

CHolz* HolzVon(CPositionsHolz* pHolz)
{
    return pHolz ? pHolz->AlsHolz() : nullptr;
}
} // namespace

CVerbindungsholz_edit::CVerbindungsholz_edit(CBlattFreiesHolz& blatt, CHolz& erstes, int nEnde1,
                                             CHolz& zweites, int nEnde2)
    : m_pBlatt(&blatt), m_nEnde1(nEnde1), m_nEnde2(nEnde2), m_pHolz1(&erstes), m_pHolz2(&zweites)
{
    CFreiesHolz& holz = GetVerbindungsholz();
    holz.SetQuerschnitt(blatt.GetNeueBreite(), blatt.GetNeueStaerke());
    holz.SetVerbundeneHoelzer(&erstes, &zweites);
    holz.m_nVerbindungsWert1 = nEnde1;
    holz.m_nVerbindungsWert2 = nEnde2;
    holz.SetOwner(this);
}

// Each early return leaves a pointer null that IstBereit tests, so the dialog does not open for a
// timber that has no free-timber pattern or lacks a member.
CVerbindungsholz_edit::CVerbindungsholz_edit(CBlattFreiesHolz& blatt, CHolz& verbindungsholz)
    : m_pBlatt(&blatt)
{
    CBasePosition* pPosition = verbindungsholz.GetPosition();
    m_pVerbindungsholz = pPosition ? dynamic_cast<CFreiesHolz*>(pPosition->GetMuster()) : nullptr;
    if (!m_pVerbindungsholz)
        return;
    CFreiesHolz& holz = *m_pVerbindungsholz;
    m_pHolz1 = HolzVon(holz.GetVerbundenesHolz1());
    m_pHolz2 = HolzVon(holz.GetVerbundenesHolz2());
    m_nEnde1 = holz.m_nVerbindungsWert1;
    m_nEnde2 = holz.m_nVerbindungsWert2;
    // Runs before the members are tested, because it can still supply them from the cuts.
    FindeSchnitte(verbindungsholz);
    m_pVerbindungsPosition = pPosition->AsFlaechenPosition();
    if (!m_pHolz1 || !m_pHolz2)
        return;
    HebeHervor(m_pHolz1, true);
    HebeHervor(m_pHolz2, true);
    WerteAusGeometrie();
    holz.SetOwner(this);
}

// Withdraws only while the pattern still names this editor as owner; an owner set since then
// stays.
CVerbindungsholz_edit::~CVerbindungsholz_edit()
{
    // The pattern hears of its dialog again itself.
    if (m_pVerbindungsholz && m_pVerbindungsholz->GetOwner() == this)
        m_pVerbindungsholz->SetOwner(nullptr);
}

void CVerbindungsholz_edit::FindeSchnitte(CHolz& holz)
{
    // Taken before the fallback changes the members. One known member is enough to switch the
    // fallback off, so stored members are not overwritten from the cuts.
    const bool bOhneHoelzer = !m_pHolz1 && !m_pHolz2;
    std::vector<CSchnittBearbeitung*> schnitte;
    // Only cuts with this timber as their second member count, the order in which Schneide makes
    // them. The class test is what makes the static_cast below valid.
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (pBearbeitung->IstKlasse("CSchnittBearbeitung") && pBearbeitung->GetZweitesHolz() == &holz)
            schnitte.push_back(static_cast<CSchnittBearbeitung*>(pBearbeitung.operator CBaseBearbeitung*()));
    // An older connecting timber keeps its members only in its cuts: the first gives the first
    // member and its end code, a further one the second.
    if (bOhneHoelzer && !schnitte.empty())
    {
        CFreiesHolz& muster = *m_pVerbindungsholz;
        m_pHolz1 = KindCast<CHolz>(schnitte[0]->GetErstesHolz());
        m_nEnde1 = schnitte[0]->GetFlaechenArt();
        if (schnitte.size() > 1)
        {
            m_pHolz2 = KindCast<CHolz>(schnitte[1]->GetErstesHolz());
            m_nEnde2 = schnitte[1]->GetFlaechenArt();
        }
        muster.SetVerbundeneHoelzer(m_pHolz1, m_pHolz2);
        muster.m_nVerbindungsWert1 = m_nEnde1;
        muster.m_nVerbindungsWert2 = m_nEnde2;
    }
    // Pairs each cut with the member it is made at, first match first. If both ends sit on the
    // same member, the first cut fills m_pSchnitt1 and the next one falls through to m_pSchnitt2.
    // A cut left unpaired here is made anew by Schneide.
    for (CSchnittBearbeitung* pSchnitt : schnitte)
    {
        if (!m_pSchnitt1 && m_pHolz1 && pSchnitt->GetErstesHolz() == m_pHolz1.operator CHolz*())
            m_pSchnitt1 = pSchnitt;
        else if (!m_pSchnitt2 && m_pHolz2 && pSchnitt->GetErstesHolz() == m_pHolz2.operator CHolz*())
            m_pSchnitt2 = pSchnitt;
    }
}

CFreiesHolz& CVerbindungsholz_edit::GetVerbindungsholz()
{
    if (!m_pVerbindungsholz)
    {
        m_pVerbindungsholz = new CFreiesHolz(TRUE);
        m_pVerbindungsholz->SetVariante(IDS_KIND_CONNECTING);
    }
    return *m_pVerbindungsholz;
}

// ---- the values and the dialog

void CVerbindungsholz_edit::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CVerbindungsholz_edit::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {{IDV_VERBINDUNGSHOLZ_ABSTAND, &m_VerbindungsAbstand},
                                                  {IDV_VERBINDUNGSHOLZ_WINKEL, &m_VerbindungsWinkel}};
    AddWerte(werte);
}

void CVerbindungsholz_edit::ZeigeDialog(BOOL bModal, UINT nCBID, void* uData)
{
    CFreiesHolz& holz = GetVerbindungsholz();
    CreateMapper(kEditorSeite, IDS_KIND_CONNECTING);
    if (!GetValueMap())
        CreateValueMap();
    // The pattern's values must be in the map before the inputs for width, thickness and the rest
    // are added to the page.
    UebernahmeVon(&holz);
    AddPage(kEditorSeite, IDS_KIND_CONNECTING, IDD_STANDARD_PAGE);
    for (const UINT nWert : kEditorEingaben)
    {
        AddEingabe(nWert, kEditorSeite);
        SetItemLabel(nWert, kEditorSeite, nWert);
    }
    UpdatePage(kEditorSeite);
    ShowDialog(bModal, nCBID, uData);
    // A record that fixes the sizes keeps them.
    if (holz.GetQuerschnittFlag() == 0)
        for (const UINT nWert : {IDV_FREIESHOLZ_BREITE, IDV_FREIESHOLZ_STAERKE})
            DisableItem(nWert, kEditorSeite);
    Berechne();
}

bool CVerbindungsholz_edit::OnUpdateDataItemEx(UINT, int, int, int& nResult)
{
    Berechne();
    Neuzeichnen();
    nResult = 0;
    return true;
}

int CVerbindungsholz_edit::EndData(UINT, void*)
{
    Berechne();
    AbschlussAufraeumen();
    return 0;
}

BOOL CVerbindungsholz_edit::DOnRollBack(UINT, void*)
{
    AbschlussAufraeumen();
    return FALSE;
}

int CVerbindungsholz_edit::OnDialogButton(UINT nCommandId)
{
    return WaehleMusterQuerschnitt(*this, {&GetVerbindungsholz()}, nCommandId);
}

void CVerbindungsholz_edit::Neuzeichnen()
{
    if (m_pBlatt)
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

// The redraw comes last so that it shows the sheet without picks and highlights. The timber itself
// is not touched, which is why OK and cancel can share this.
void CVerbindungsholz_edit::AbschlussAufraeumen()
{
    if (m_pBlatt)
        m_pBlatt->RemoveSelektion(0);
    HebeHervor(m_pHolz1, false);
    HebeHervor(m_pHolz2, false);
    Neuzeichnen();
}

// The inverse of the end point computation in Berechne: it reads back the points stored there. If
// no values can be derived, both fields keep what they held.
void CVerbindungsholz_edit::WerteAusGeometrie()
{
    const CFreiesHolz& holz = GetVerbindungsholz();
    double dAbstand = 0.0, dWinkel = 0.0;
    if (!m_pHolz1 ||
        !VerbindungsWerte(*m_pHolz1, m_nEnde1, holz.m_Anfangspunkt, holz.m_Endpunkt, dAbstand, dWinkel))
        return;
    SetzeGesetzt(m_VerbindungsAbstand, dAbstand);
    m_VerbindungsWinkel.SetBogenmass(dWinkel);
}

// ---- the timber

void CVerbindungsholz_edit::Berechne()
{
    CFreiesHolz& holz = GetVerbindungsholz();
    SVerbindungsPunkte punkte;
    // Leaves before anything is written, so a missing member or values that give no end points
    // keep the last good timber.
    if (!m_pHolz1 || !m_pHolz2 ||
        !VerbindungsEndpunkte(*m_pHolz1, m_nEnde1, *m_pHolz2, m_nEnde2, m_VerbindungsAbstand.m_Value,
                              m_VerbindungsWinkel.m_Value, punkte))
        return;
    CPunkt d = punkte.ende - punkte.anfang;
    d.SetPosition(FALSE);
    const double dLaenge = d.Betrag();
    // Both ends on one point give the timber no direction: it stays as it was.
    if (dLaenge <= GeoEps())
        return;
    d = (1.0 / dLaenge) * d;
    SetzeGesetzt(holz.m_Laenge, dLaenge);
    CPunkt x1;
    m_pHolz1->GetRichtungX(x1);
    // Both factors are unit vectors, so the magnitude of n is the sine of the angle between member
    // and timber: 1 at 90 degrees, 0.5 at 30, near 0 when parallel. The test below therefore does
    // not depend on lengths.
    CPunkt n = EinheitsRichtung(x1).Kreuzprodukt(d);
    // Along the first member the thickness stands square to it in the vertical through the timber.
    if (n.Betrag() <= GeoEps())
        n = CPunkt(0, 0, 1, FALSE, FALSE).Kreuzprodukt(d);
    // Still zero means that the timber is vertical too; the y axis is then certain to be square to
    // it.
    if (n.Betrag() <= GeoEps())
        n = CPunkt(0, 1, 0, FALSE, FALSE);
    n = EinheitsRichtung(n);
    const CPunkt m = EinheitsRichtung(n.Kreuzprodukt(d));
    holz.BerechneWinkel(d, m);
    // Moves from the axis to a corner of the cross-section. With the member along x and the timber
    // along y, n is (0,0,1) and m is (-1,0,0); a width of 0.08 and a thickness of 0.16 shift the
    // start by (0.04, 0, 0.08).
    CPunkt punkt = punkte.anfang - (0.5 * holz.GetBreiteMass()) * m + (0.5 * holz.GetStaerkeMass()) * n;
    punkt.SetPosition(TRUE);
    holz.SetPunkt(punkt);
    SetzeGesetzt(holz.m_MitTraegerFlaeche, 0);
    // Kept in the pattern because WerteAusGeometrie derives distance and angle from these two
    // points when the timber is reopened.
    holz.m_Anfangspunkt = punkte.anfang;
    holz.m_Endpunkt = punkte.ende;
    SetzeGesetzt(holz.m_AnteilAnfang, 0.5);
    SetzeGesetzt(holz.m_AnteilEnde, 0.5);

    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    // Made on the first run only; later runs and reopened timbers compute the existing position
    // again.
    if (!m_pVerbindungsPosition)
    {
        m_pVerbindungsPosition = new CFlaechenPosition(&holz, nullptr, 1);
        m_pVerbindungsPosition->AddToDataBase(FALSE);
    }
    if (pBerechnung)
        pBerechnung->SetGeaendert(m_pVerbindungsPosition, 1);
    // The timber rests on a face of its own, which it builds from its frame.
    CTraegerArray flaechen;
    m_pVerbindungsPosition->Berechnen(flaechen);
    CHolz* pHolz = m_pVerbindungsPosition->GetHolzNr(1);
    if (!pHolz)
        return;
    // The cuts need the member that Berechnen has just produced, and they are in place before the
    // overall computation takes it and runs its automatic machinings.
    Schneide(*pHolz);
    if (pBerechnung)
    {
        pBerechnung->AddHolz(pHolz);
        pBerechnung->AutomatischeBearbeitungen();
    }
    pHolz->Aktualisieren(1);
    const CZeichnungsUmgebung& umgebung = CZeichnungsUmgebung::Get();
    if (umgebung.HatGeschossBar())
        if (CGeschoss* pGeschoss = umgebung.GetGewaehltesGeschoss())
            pHolz->SetGeschoss(pGeschoss);
}

// Both members must be set, since they are dereferenced here; Berechne has checked them.
void CVerbindungsholz_edit::Schneide(CHolz& holz)
{
    struct SSchnitt
    {
        // A reference, so that a cut made in the loop lands in the editor's own field and is found
        // again on the next run.
        CRefPointer<CSchnittBearbeitung>& pSchnitt;
        CHolz* pAn;
        int nKopf;
        int nEnde;
    };
    const SSchnitt schnitte[] = {{m_pSchnitt1, m_pHolz1, CHolzFlaeche::kAnfangsKopf, m_nEnde1},
                                 {m_pSchnitt2, m_pHolz2, CHolzFlaeche::kEndKopf, m_nEnde2}};
    for (const SSchnitt& s : schnitte)
    {
        // Made once; made again only when the timber's member or the member it is cut at changed.
        if (!s.pSchnitt || s.pSchnitt->GetErstesHolz() != s.pAn || s.pSchnitt->GetZweitesHolz() != &holz)
        {
            s.pSchnitt =
                new CSchnittBearbeitung(*s.pAn, holz, s.nKopf, CSchnittBearbeitung::kModusVerbindungsHolz);
            s.pSchnitt->SetUserBearbeitung(0);
        }
        // Set on every run, also for cuts taken over from an existing timber. FindeSchnitte reads
        // this value back as the end code when the timber holds no members.
        s.pSchnitt->SetFlaechenArt(s.nEnde);
    }
}
