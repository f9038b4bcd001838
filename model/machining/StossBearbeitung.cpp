/*
 * Cuts a lengthwise joint into a timber: the body is divided at a position along its axis, the two
 * sets of pieces are put back as one body, and bolts are drilled. ModifyKoerper drives this
 * through TeileUndBohre, which builds the cutting planes, splits, closes the gap or offset, and
 * drills last because the drillings are fitted to the finished body. The dialog works directly on
 * the joint's own values, so they are remembered on opening and put back on cancel. While it is
 * open, position and lap side hold shown values; EndData converts them back before it has the
 * members recomputed.
 */
#include "model/machining/StossBearbeitung.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/StossUmgebung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogMapper5.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

// The class schema number is separate from the version word that Serialize writes for its own
// fields; VERSIONABLE_SCHEMA lets MFC hand older objects to Serialize instead of refusing them.
IMPLEMENT_SERIAL(CStossBearbeitung, CBaseBearbeitung, VERSIONABLE_SCHEMA | 2)

namespace
{
// The member's frame and the box of its body in it: the minimum corner and the extents.
struct SHolzRahmen
{
    CPunkt x, y, z;
    CPunkt minimum, maximum;
    double dLaenge = 0.0, dBreite = 0.0, dHoehe = 0.0;
};

// The extents are the box diagonal projected onto the member's own axes, so they hold for a timber
// lying at a slant too. With unit axes, a diagonal of 5 along x, 0.12 along y and 0.24 along z
// gives length 5, width 0.12 and height 0.24.
SHolzRahmen Rahmen(const CBearbeitetesHolz& holz)
{
    SHolzRahmen r;
    holz.GetRichtungen(r.x, r.y, r.z);
    holz.HuellKoerper(r.minimum, r.maximum);
    const CPunkt diagonale = r.maximum - r.minimum;
    r.dLaenge = diagonale.Skalarprodukt(r.x);
    r.dBreite = diagonale.Skalarprodukt(r.y);
    r.dHoehe = diagonale.Skalarprodukt(r.z);
    return r;
}

// The exact complement of IstStumpfeArt. Both test a range of the kind constants, so the numeric
// order of those constants matters: a new kind placed between kStumpf and kZweitesVersetzt becomes
// a butt kind, one outside becomes a lap kind that needs a positive length and thickness.
bool IstLappenArt(int nArt)
{
    return nArt < CStossBearbeitung::kStumpf || nArt > CStossBearbeitung::kZweitesVersetzt;
}

bool IstStumpfeArt(int nArt)
{
    return nArt >= CStossBearbeitung::kStumpf && nArt <= CStossBearbeitung::kZweitesVersetzt;
}

// An unbounded member face on the plane.
CRefPointer<CHolzFlaeche> EbenenFlaeche(const CEbene& ebene, int nArt)
{
    CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
    pFlaeche->SetEbene(ebene, 0);
    pFlaeche->SetFlaechenArt(nArt);
    return pFlaeche;
}

// The pieces joined into one body: the first becomes the body, the faces of the others are copied
// in.
CRefPointer<CHolzMultiPlane> Vereine(const std::vector<CHolzMultiPlane*>& stuecke)
{
    // The first piece is not copied: it is taken over and altered in place, so it must not be used
    // as a separate body afterwards. An empty list gives a null pointer.
    CRefPointer<CHolzMultiPlane> pKoerper;
    for (CHolzMultiPlane* pStueck : stuecke)
    {
        if (!pKoerper)
            pKoerper = pStueck;
        else
            pKoerper->UebernehmeKopien(pStueck);
    }
    return pKoerper;
}
} // namespace

// ---- Construction

CStossBearbeitung::CStossBearbeitung()
{
    // MFC creates the object this way when it reads an archive, and Serialize then overwrites
    // these values. No member is attached yet, so the lap thickness is a fixed number here and not
    // a share of the timber's depth.
    SetzeGesetzt(m_Art, kGerade);
    SetzeGesetzt(m_StossPosition, 0.0);
    SetzeGesetzt(m_BlattLaenge, kStandardLaenge);
    SetzeGesetzt(m_BlattDicke, 0.01);
    SetzeGesetzt(m_AnzahlBohrungen, 0);
}

CStossBearbeitung::CStossBearbeitung(CBearbeitetesHolz& holz, int nArt)
{
    // A failure in here is swallowed, so the object can come into being without a member attached;
    // code that asks for the first member has to expect null.
    SwallowExceptions(
        [&]
        {
            SetzeGesetzt(m_Art, nArt);
            SetzeGesetzt(m_StossPosition, 0.0);
            SetzeGesetzt(m_AnzahlBohrungen, 0);
            const Double standard(kStandardLaenge);
            // EndData writes the confirmed length under this same key, so a new joint starts with
            // the length last accepted in the dialog; kStandardLaenge is handed over as the
            // default.
            m_BlattLaenge.ReadIni(kSektion, kSchluesselLaenge, &standard, kLastEntryFile);
            if (nArt != kStumpf)
                SetzeGesetzt(m_BlattDicke, StandardDicke(holz, nArt));
            const bool bZapfenSeite = nArt == kErstesVersetzt || nArt == kZweitesVersetzt || nArt == kZapfen;
            const bool bWand = holz.IstInWand();
            // The side must suit the depth that StandardDicke measured. For the lap kinds a wall
            // timber gets 2, where BildeSchnittflaechen takes the depth across the width, and
            // another timber gets 1, where it takes it across the height; Tiefe makes the same
            // choice.
            SetzeGesetzt(m_LageDesErstenBlattes, bZapfenSeite ? (bWand ? 1 : 4) : (bWand ? 2 : 1));
            AddHolz(holz);
            AddToDataBase(FALSE);
        },
        " Fehler in CStossBearbeitung::CStossBearbeitung(CHolz &Holz , int Art)");
}

CStossBearbeitung::~CStossBearbeitung()
{
    SwallowExceptions(
        [&]
        {
            // The drillings are taken out of the member only while the calculation services are
            // active. The joint's own list is emptied in either case.
            if (CGesamtBerechnungsDienste::Get().IsAktiv())
                if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                    EntferneBohrungenAus(*pHolz);
            m_BohrKoerper.RemoveAll();
        },
        " Fehler in }CStossBearbeitung::~CStossBearbeitung()");
}

// Searches from the back, so of several faces of the kind the one added last wins. The index runs
// from 1, null entries are passed over, and nullptr means the body has no such face. The face
// still belongs to the body.
CHolzFlaeche* CStossBearbeitung::LetzteFlaecheDerArt(const CHolzMultiPlane& koerper, int nArt)
{
    for (int i = koerper.GetAnzahlFlaechen(); i >= 1; --i)
        if (CHolzFlaeche* pFlaeche = koerper.GetFlaeche(i); pFlaeche && pFlaeche->GetFlaechenArt() == nArt)
            return pFlaeche;
    return nullptr;
}

double CStossBearbeitung::StandardDicke(const CBearbeitetesHolz& holz, int nArt)
{
    // The shares keep the default within the limits of PruefeProfil. At a depth of 0.24 kGerade
    // gets 0.12, below the full depth; kHaken gets 0.06 and kHakenblatt 0.08, and twice either
    // value stays below 0.24. Raising a share has to be checked against those limits.
    const int nTeiler = nArt == kGerade ? 2 : nArt == kHaken ? 4 : nArt == kHakenblatt ? 3 : 1;
    return Tiefe(holz) / nTeiler;
}

double CStossBearbeitung::Tiefe(const CBearbeitetesHolz& holz)
{
    const SHolzRahmen r = Rahmen(holz);
    return holz.IstInWand() ? r.dBreite : r.dHoehe;
}

// ---- Stored form

void CStossBearbeitung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // Drilling bodies are present only in version 2 and stand before the values, so this order
    // must stay for old files to be readable. The position stored below is the one from the body's
    // start; the distance to the reference point belongs to the dialog and is not stored here.
    if (SerializeVersion(ar, 2, 1) == 2)
        m_BohrKoerper.Serialize(ar);
    SerializeItems(ar, m_Art, m_StossPosition, m_BlattLaenge, m_BlattDicke, m_AnzahlBohrungen,
                   m_BohrDurchmesser, m_LageDesErstenBlattes);
}

// ---- The kinds

BOOL CStossBearbeitung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    switch (m_Art.m_Value)
    {
    case kGerade:
        text = LoadLanguageString(IDS_BEARB_STOSS_GERADE);
        break;
    case kHaken:
        text = LoadLanguageString(IDS_BEARB_STOSS_HAKEN);
        break;
    case kHakenblatt:
        text = LoadLanguageString(IDS_BEARB_STOSS_HAKENBLATT);
        break;
    case kStumpf:
    case kTrennen:
        text = LoadLanguageString(IDS_BEARB_STOSS_STUMPF);
        break;
    case kErstesVersetzt:
        text = LoadLanguageString(IDS_BEARB_STOSS_STUMPF) + LoadLanguageString(IDS_STOSS_ERSTES_VERSETZT);
        break;
    case kZweitesVersetzt:
        text = LoadLanguageString(IDS_BEARB_STOSS_STUMPF) + LoadLanguageString(IDS_STOSS_ZWEITES_VERSETZT);
        break;
    case kZapfen:
        text = LoadLanguageString(IDS_BEARB_STOSS_STUMPF) + " + " + LoadLanguageString(IDS_ZAPFEN);
        break;
    default:
        text = LoadLanguageString(IDS_BEARB_STOSS_SONST);
        break;
    }
    return TRUE;
}

int CStossBearbeitung::GetFlaechenArtDesProfils() const
{
    // The gap is tested before the kind, because TransferKoerper finds the faces to move apart by
    // the mark kFlaecheMitFuge. A butt kind whose length is not above the tolerance has no gap and
    // falls to the switch, where the two offset kinds end at 0.
    const int nArt = m_Art.m_Value;
    if (IstStumpfeArt(nArt) && m_BlattLaenge.m_Value > GeoEps())
        return kFlaecheMitFuge;
    switch (nArt)
    {
    case kGerade:
        return kFlaecheGerade;
    case kHaken:
        return kFlaecheHaken;
    case kHakenblatt:
        return kFlaecheHakenblatt;
    case kStumpf:
    case kTrennen:
        return kFlaecheOhneFuge;
    case kZapfen:
        return kFlaecheZapfen;
    default:
        return 0;
    }
}

int CStossBearbeitung::GetBohrart() const
{
    // BohreNeu passes this number on to the drilling body. Kinds without a case of their own, the
    // tenon among them, get 1.
    switch (m_Art.m_Value)
    {
    case kGerade:
    case kErstesVersetzt:
    case kZweitesVersetzt:
        return 2;
    case kHaken:
        return 4;
    case kHakenblatt:
        return 3;
    default:
        return 1;
    }
}

UINT CStossBearbeitung::GetSeitenTitel() const
{
    switch (m_Art.m_Value)
    {
    case kGerade:
    case kErstesVersetzt:
    case kZweitesVersetzt:
        return IDS_ZAPFEN_ABSATZSEITE;
    case kHaken:
        return IDS_STOSS_SEITE_HAKEN;
    case kHakenblatt:
        return IDS_STOSS_SEITE_HAKENBLATT;
    case kStumpf:
    case kTrennen:
        return IDS_STOSS_SEITE_STUMPF;
    case kZapfen:
        return IDS_STOSS_SEITE_ZAPFEN;
    default:
        return 0;
    }
}

UINT CStossBearbeitung::GetNeustartBefehl() const
{
    switch (m_Art.m_Value)
    {
    case kGerade:
        return ID_HE_STOSSEN_GERADE;
    case kHaken:
        return ID_HE_STOSSEN_HAKENBLATT;
    case kHakenblatt:
        return ID_HE_STOSSEN_HAKEN;
    case kTrennen:
        return ID_HE_TEILEN_STUMPF;
    case kErstesVersetzt:
        return ID_HE_STOSSEN_ERSTES;
    case kZweitesVersetzt:
        return ID_HE_STOSSEN_ZWEITES;
    case kZapfen:
        return ID_HE_STOSSEN_ZAPFEN;
    default:
        return ID_HE_STOSSEN_STUMPF;
    }
}

// ---- The dialog

void CStossBearbeitung::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CStossBearbeitung::RegisterWerte()
{
    // These ids also name the dialog's input fields and the faulty value in the checks, so the
    // three must agree. The position is bound to m_PositionZumBezug, the value counted from the
    // reference point; m_StossPosition is derived from it and is not edited directly.
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_STOSS_ART, &m_Art},
                                                  {IDS_STOSS_POSITION, &m_PositionZumBezug},
                                                  {IDS_STOSS_BLATTLAENGE, &m_BlattLaenge},
                                                  {IDS_STOSS_BLATTDICKE, &m_BlattDicke},
                                                  {IDS_BOHRUNG_ANZAHL, &m_AnzahlBohrungen},
                                                  {IDS_BOHRUNG_DURCHMESSER, &m_BohrDurchmesser},
                                                  {IDS_STOSS_LAGE, &m_LageDesErstenBlattes},
                                                  {IDS_ZAPFEN_RANDABSTAND, &m_RandAbstand}};
    AddWerte(werte);
}

void CStossBearbeitung::DoDialog(BOOL, UINT, void*)
{
    SwallowExceptions(
        [&]
        {
            // Must come before the first change below: the lap side is rewritten for display
            // further down, and cancelling restores what was remembered here.
            MerkeWerte();
            CStossUmgebung& umgebung = CStossUmgebung::Get();
            const BOOL bBereich = umgebung.HatAktivenBereich();
            if (bBereich)
            {
                // The old reference point is kept so that GibBereichZurueck can put it back. The
                // new one is set at the start corner of the member's box, and it has to be in
                // place before ZeigePositionVomBezug measures the distance to it.
                umgebung.SetBezugspunktModus(TRUE);
                m_pBezugsPunkt = umgebung.GetBezugsPunkt();
            }
            if (CBearbeitetesHolz* pHolz = GetErstesHolz())
            {
                if (pHolz->IstInWand())
                    m_LageDesErstenBlattes.m_Value = LageZurueck(m_LageDesErstenBlattes.m_Value);
                if (bBereich)
                {
                    umgebung.SetBezugsPunkt(new CObjPunkt(Rahmen(*pHolz).minimum));
                    CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
                    ErzeugeBlattMittenKanten();
                }
            }
            // The dialog shows the position from the reference point, so that OK keeps the joint
            // where it is when it was opened again.
            ZeigePositionVomBezug();
            // The choice on show is one lower than the stored side: 3 is shown as 2, and
            // LageDerWahl adds the one again. For a wall timber the side was also stepped back
            // once above, which LageDerWahl undoes with LageVor. A change to one of these steps
            // needs its counterpart changed too.
            m_LageDesErstenBlattes.m_Value -= 1;
            if (m_LageDesErstenBlattes.m_Value == 0)
                m_LageDesErstenBlattes.ReadIni(kSektion, kSchluesselLage, nullptr, kLastEntryFile);

            const int nArt = m_Art.m_Value;
            CreateMapper(0, IDS_STOSS_DIALOG);
            std::vector<UINT> eingaben;
            // What can be entered follows what the cut uses. For kStumpf and kTrennen the length
            // is the width of the gap, so lap side, thickness and bolts are left out; the two
            // offset kinds have a lap side, which gives the direction of the offset, but no
            // thickness.
            if (nArt == kZapfen)
            {
                AddPage(0, IDS_STOSS_SEITE_ZAPFEN, IDD_STANDARD_PAGE);
                eingaben = {IDS_STOSS_POSITION, IDS_STOSS_BLATTLAENGE, IDS_STOSS_BLATTDICKE,
                            IDS_BOHRUNG_ANZAHL, IDS_BOHRUNG_DURCHMESSER};
            }
            else
            {
                AddPage(0, GetSeitenTitel(), IDD_STANDARD_PAGE);
                eingaben = {IDS_STOSS_POSITION, IDS_STOSS_BLATTLAENGE};
                if (nArt != kStumpf && nArt != kTrennen)
                {
                    eingaben.push_back(IDS_STOSS_LAGE);
                    if (nArt != kErstesVersetzt && nArt != kZweitesVersetzt)
                        eingaben.push_back(IDS_STOSS_BLATTDICKE);
                    eingaben.push_back(IDS_BOHRUNG_ANZAHL);
                    eingaben.push_back(IDS_BOHRUNG_DURCHMESSER);
                }
            }
            for (const UINT nWert : eingaben)
            {
                AddEingabe(nWert, 0);
                SetItemLabel(nWert, 0, nWert);
            }
            UpdatePage(0);
            ShowDialog(FALSE, 0, nullptr);
        },
        " Fehler in void CStossBearbeitung::DoDialog(BOOL /*bModal*/, UINT /*nCBID*/, void * /*uData*/)");
}

void CStossBearbeitung::OnBezugsPunktChanged()
{
    SwallowExceptions(
        [&]
        {
            // The old distance has to be subtracted before the next call replaces it; in the other
            // order the joint itself would move. With 3.0 shown and a distance of 0 the joint lies
            // at 3.0; if the new point lies 1.0 further along the axis, the distance becomes -1.0
            // and 2.0 is shown for the same place.
            SetzeGesetzt(m_StossPosition, m_PositionZumBezug.m_Value - m_BezugsAbstand.m_Value);
            ZeigePositionVomBezug();
        },
        " Fehler in void CStossBearbeitung::OnBezugsPunktChanged()");
}

void CStossBearbeitung::ZeigePositionVomBezug()
{
    CStossUmgebung& umgebung = CStossUmgebung::Get();
    const CBearbeitetesHolz* pHolz = GetErstesHolz();
    // Without a member, a reference point or an active area the distance keeps its last value, and
    // the shown position is still brought up to date with it.
    if (const CRefPointer<CObjPunkt> pBezug = umgebung.GetBezugsPunkt(); pHolz && pBezug && umgebung.HatAktivenBereich())
    {
        const SHolzRahmen r = Rahmen(*pHolz);
        // The distance is counted along the member's axis from the reference point to the body's
        // start, so it is negative when the point lies beyond the start. Offsets of the point
        // across the axis have no influence.
        SetzeGesetzt(m_BezugsAbstand, r.x.Skalarprodukt(r.minimum) - r.x.Skalarprodukt(*pBezug));
    }
    SetzeGesetzt(m_PositionZumBezug, m_StossPosition.m_Value + m_BezugsAbstand.m_Value);
    Refresh();
}

int CStossBearbeitung::LageDerWahl(int nWahl, const CBearbeitetesHolz& holz)
{
    // One step forward undoes the opening's step back, so that OK without a change keeps the lap
    // where it was.
    return holz.IstInWand() ? LageVor(nWahl + 1) : nWahl + 1;
}

// Reports the first fault found as a pair of field and message. An empty result, whose nWert is 0,
// means that the values pass; the callers test for that 0. A count of 0 bolts is allowed.
SUngueltigerWert CStossBearbeitung::PruefeBolzen() const
{
    if (m_AnzahlBohrungen.m_Value < 0)
        return {IDS_BOHRUNG_ANZAHL, IDS_WERT_NEGATIV};
    // An empty diameter stays allowed: the bolts are placed without one.
    if (m_BohrDurchmesser.m_Value < 0.0)
        return {IDS_BOHRUNG_DURCHMESSER, IDS_WERT_NEGATIV};
    return {};
}

SUngueltigerWert CStossBearbeitung::PruefeWerte() const
{
    // Position and length are tested for being filled in first, since the profile check calculates
    // with both.
    for (const auto& [nWert, pWert] :
         {std::pair<UINT, const CBasisWert*>{IDS_STOSS_POSITION, &m_PositionZumBezug},
          {IDS_STOSS_BLATTLAENGE, &m_BlattLaenge}})
        if (pWert->m_Status == CBasisWert::kUnset)
            return {nWert, IDS_WERT_FEHLT};
    // The check runs for each member with a body, as the same choice can mean a different side,
    // and so a different depth, in a wall timber than in another. Converted position and side are
    // only passed along, not stored, so a rejected input leaves the joint's values as typed.
    for (CBearbeitetesHolz* pHolz : GetHoelzer())
        if (pHolz->GetKoerper())
            if (const SUngueltigerWert fehler = PruefeProfil(
                    *pHolz, PositionVomAnfang(), LageDerWahl(m_LageDesErstenBlattes.m_Value, *pHolz));
                fehler.nWert != 0)
                return fehler;
    return PruefeBolzen();
}

int CStossBearbeitung::EndData(UINT, void*)
{
    // A rejected value ends the call with 1 before anything is written or converted, so the user
    // can correct it and confirm again. Past this point the result is 0, even if a step fails.
    if (!MeldeUngueltigenWert(PruefeWerte()))
        return 1;
    SwallowExceptions(
        [&]
        {
            m_BlattLaenge.WriteIni(kSektion, kSchluesselLaenge, kLastEntryFile);
            SetzeGesetzt(m_StossPosition, PositionVomAnfang());
            // The choice is held in a local because the loop overwrites the member variable.
            // Without it, the second timber's side would be worked out from the first one's
            // converted side and not from what the user chose.
            const int nWahl = m_LageDesErstenBlattes.m_Value;
            for (CBearbeitetesHolz* pHolz : GetHoelzer())
            {
                // The side must be set directly before the timber is recomputed, since the cut
                // reads it from the joint. After the loop the joint keeps the side of the last
                // timber.
                SetzeGesetzt(m_LageDesErstenBlattes, LageDerWahl(nWahl, *pHolz));
                pHolz->Aktualisieren(TRUE);
            }
            // With no member there is no wall test to make, so only the shift by one from the
            // opening is undone.
            if (GetHolzAnzahl() == 0)
                SetzeGesetzt(m_LageDesErstenBlattes, nWahl + 1);
            GibBereichZurueck();
            CBaseBearbeitung::EndData(0, nullptr);
            CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({0}, GetNeustartBefehl());
        },
        " Fehler in int CStossBearbeitung::EndData(UINT /*nCBID = 0*/, void * /*uData = NULL*/)");
    return 0;
}

BOOL CStossBearbeitung::DOnRollBack(UINT, void*)
{
    SwallowExceptions([&] { BrichDialogAb(); },
                      " Fehler in BOOL CStossBearbeitung::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)");
    return TRUE;
}

// A joint that was never finished is detached from its members altogether; an existing one gets
// its former values back, and its members are recomputed with them afterwards, so that the bodies
// match the values again.
void CStossBearbeitung::BrichDialogAb()
{
    GibBereichZurueck();
    if (IsNewObject())
        LoeseVonHoelzern();
    else
    {
        // Cancelling an edit keeps the joint as it was before the dialog opened.
        SetzeGesetzt(m_Art, m_vorDialog.nArt);
        SetzeGesetzt(m_StossPosition, m_vorDialog.dPosition);
        SetzeGesetzt(m_BlattLaenge, m_vorDialog.dLaenge);
        SetzeGesetzt(m_BlattDicke, m_vorDialog.dDicke);
        SetzeGesetzt(m_AnzahlBohrungen, m_vorDialog.nAnzahl);
        SetzeGesetzt(m_BohrDurchmesser, m_vorDialog.dDurchmesser);
        SetzeGesetzt(m_LageDesErstenBlattes, m_vorDialog.nLage);
        MarkiereHoelzer(false);
        for (CBearbeitetesHolz* pHolz : GetHoelzer())
            pHolz->Aktualisieren(TRUE);
    }
    CStossUmgebung::Get().BeendeAlleWerkzeuge();
    // The picks are let go as OK lets them go.
    CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({0}, ID_HOLZEDIT_VERWAISTE_LOESCHEN);
}

void CStossBearbeitung::MerkeWerte()
{
    // The values are assigned by position, so they must follow the order of the fields in
    // m_vorDialog. A further value that the dialog can change has to be added here and in
    // BrichDialogAb, or cancelling would leave it changed.
    m_vorDialog = {m_Art.m_Value,
                   m_StossPosition.m_Value,
                   m_BlattLaenge.m_Value,
                   m_BlattDicke.m_Value,
                   m_AnzahlBohrungen.m_Value,
                   m_BohrDurchmesser.m_Value,
                   m_LageDesErstenBlattes.m_Value};
}

void CStossBearbeitung::LoeseVonHoelzern()
{
    // The members are copied into owning references first: detaching changes the list that
    // GetHoelzer walks over, and the members are needed once more after that list has been
    // emptied.
    std::vector<CRefPointer<CBearbeitetesHolz>> fruehere;
    for (CBearbeitetesHolz* pHolz : GetHoelzer())
        fruehere.emplace_back(pHolz);
    for (const CRefPointer<CBearbeitetesHolz>& pHolz : fruehere)
    {
        // The drillings must leave the member while m_BohrKoerper still lists them, because
        // EntferneBohrungenAus works from that list.
        EntferneBohrungenAus(*pHolz);
        EntferneHolz(pHolz);
    }
    m_BohrKoerper.RemoveAll();
    LeereHolzListe();
    // The members go back to their bodies without the joint.
    for (const CRefPointer<CBearbeitetesHolz>& pHolz : fruehere)
        pHolz->Aktualisieren(TRUE);
}

void CStossBearbeitung::GibBereichZurueck()
{
    CStossUmgebung& umgebung = CStossUmgebung::Get();
    // The remembered point doubles as the sign that a dialog has taken over the area. It is
    // cleared at the end, so a second call changes nothing and cannot overwrite a reference point
    // set in the meantime.
    if (!m_pBezugsPunkt || !umgebung.HatAktivenBereich())
        return;
    umgebung.SetBezugspunktModus(FALSE);
    umgebung.SetBezugsPunkt(m_pBezugsPunkt);
    umgebung.LoescheHilfsKanten();
    m_pBezugsPunkt = nullptr;
}

// ---- The pick body and the marker lines

CHolzMultiPlane* CStossBearbeitung::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    CRefPointer<CHolzMultiPlane> pBox;
    SwallowExceptions(
        [&]
        {
            const CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!pHolz || !pHolz->GetKoerper() || m_Art.m_Value == kStumpf || m_Art.m_Value == kTrennen)
                return;
            const SHolzRahmen r = Rahmen(*pHolz);
            // The box is centred on the position and at least kStandardLaenge long, so that a very
            // short lap can still be picked. A lap of 0.8 at position 3, if longer than that
            // minimum, gives a box from 2.6 to 3.4 over the full section.
            const double dLaenge = std::max(m_BlattLaenge.m_Value, kStandardLaenge);
            const CPunkt a = r.minimum + (m_StossPosition.m_Value - dLaenge / 2.0) * r.x;
            const CPunkt w = r.dBreite * r.y;
            const CPunkt h = r.dHoehe * r.z;
            // The section's normal points against the extrusion.
            const CPunkt schnitt[4] = {a, a + h, a + h + w, a + w};
            CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
            if (pKoerper->ExtrudiereWennGegenlaeufig(schnitt, 4, dLaenge * r.x, 0))
                pBox = pKoerper;
        },
        "CHolzMultiPlane* CStossBearbeitung::GetWahlkoerper(CHolz * /*pHolz = NULL*/)const");
    // The joint keeps the body it hands out; the caller holds it for as long as it shows it.
    m_pWahlkoerper = pBox;
    return m_pWahlkoerper;
}

void CStossBearbeitung::ErzeugeBlattMittenKanten()
{
    SwallowExceptions(
        [&]
        {
            CStossUmgebung& umgebung = CStossUmgebung::Get();
            CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!umgebung.HatAktivenBereich() || !pHolz || !pHolz->GetKoerper())
                return;
            umgebung.LoescheHilfsKanten();
            const SHolzRahmen r = Rahmen(*pHolz);
            const CEbene anfang(r.minimum, r.x);
            // Drops the far corner back onto the start plane, which makes the midpoint below the
            // centre of the start section. For corners (0, 0, 0) and (5, 0.12, 0.24) with the axis
            // along x, the foot is (0, 0.12, 0.24) and the centre (0, 0.06, 0.12).
            const CPunkt fuss = r.maximum - anfang.Abstand(r.maximum) * r.x;
            const CPunkt mitte = 0.5 * (r.minimum + fuss);
            // The marker runs across the timber and square to the view's first axis. If the timber
            // runs parallel to that axis, the product is zero and the line shrinks to a point.
            const CPunkt v = r.x.Kreuzprodukt(umgebung.GetErsteAchse());
            bool bKante = false;
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
                if (const auto* pStoss =
                        dynamic_cast<const CStossBearbeitung*>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                {
                    const CPunkt p = mitte + pStoss->m_StossPosition.m_Value * r.x;
                    umgebung.AddHilfsKante(pHolz->GetStift(), pHolz->GetLayer(), p + 0.5 * v, p - 0.5 * v);
                    bKante = true;
                }
            if (bKante)
                CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
        },
        " Fehler in void CStossBearbeitung::ErzeugeBlattMittenKanten()");
}

// The last joint is the one with the highest number, not the last in the list; nullptr when the
// member has none. VersetzeHolz relies on this to pick the one joint that carries out the offset.
CStossBearbeitung* CStossBearbeitung::GetLetzterStoss(const CBearbeitetesHolz& holz)
{
    CStossBearbeitung* pLetzter = nullptr;
    SwallowExceptions(
        [&]
        {
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
                if (auto* pStoss =
                        dynamic_cast<CStossBearbeitung*>(static_cast<CBaseBearbeitung*>(pBearbeitung));
                    pStoss && (!pLetzter || pStoss->GetNummer() > pLetzter->GetNummer()))
                    pLetzter = pStoss;
        });
    return pLetzter;
}

// ---- The profile

BOOL CStossBearbeitung::BildeSchnittflaechen(CBearbeitetesHolz& holz, CRefObjectArray<CFlaeche>& flaechen,
                                             std::vector<CPunkt>& bohrungen, CPunkt& bohrrichtung)
{
    BOOL bErgebnis = FALSE;
    const bool bOk = SwallowExceptions(
        [&]
        {
            // The lap and butt kinds are drawn as a flat profile of points (u, v), with u along
            // the axis from the position and v into the depth. Each pair of neighbouring points
            // gives one plane, stretched across the timber. The result is FALSE for a missing body
            // or values that do not fit, and the timber then stays uncut.
            if (!holz.GetKoerper())
                return;
            if (m_Art.m_Value == kZapfen)
            {
                bErgebnis = BildeZapfenflaechen(holz, flaechen, bohrungen, bohrrichtung);
                return;
            }
            const SHolzRahmen r = Rahmen(holz);
            const int nLage = m_LageDesErstenBlattes.m_Value;
            const bool bQuer = nLage == 2 || nLage == 4;
            CPunkt ursprung = r.minimum;
            CPunkt tiefe, quer;
            double d = 0.0, e = 0.0;
            // The depth runs across the width for sides 2 and 4, otherwise across the height. In
            // the first case the cross direction is -z, so that depth times cross direction points
            // the same way along the axis in both cases (y x -z equals z x y) and the plane
            // normals keep their sense. As it then runs downwards, the origin moves to the upper
            // edge to stay on the body.
            if (bQuer)
            {
                tiefe = r.y;
                d = r.dBreite;
                quer = -r.dHoehe * r.z;
                ursprung += r.dHoehe * r.z;
                bohrrichtung = r.dBreite * r.y;
                e = r.dHoehe;
            }
            else
            {
                tiefe = r.z;
                d = r.dHoehe;
                quer = r.dBreite * r.y;
                bohrrichtung = r.dHoehe * r.z;
                e = r.dBreite;
            }
            const int nArt = m_Art.m_Value;
            const double l = m_BlattLaenge.m_Value;
            const double t = m_BlattDicke.m_Value;
            const double pos = m_StossPosition.m_Value;
            // Checked again here and not only in the dialog, because the values can also come from
            // the constructor, an archive or a turn of the lap. Coinciding profile points would
            // give planes without a normal.
            if (PruefeProfil(holz, pos, nLage).nWert != 0)
                return;
            const bool bLappen = IstLappenArt(nArt);

            const double m = l / 2.0;
            const bool bGespiegelt = nLage == 2 || nLage == 3;
            std::vector<std::pair<double, double>> profil;
            // The straight lap needs two profiles so that the thickness belongs to the tongue of
            // the start-side piece either way. With l 0.4, t 0.1 and d 0.24 the plain one steps at
            // v 0.14, leaving 0.1 beyond it; the mirrored one steps at v 0.1 and, once u is
            // negated, runs (0.2, 0), (0.2, 0.1), (-0.2, 0.1), (-0.2, 0.24).
            if (IstStumpfeArt(nArt))
                profil = {{0.0, 0.0}, {0.0, d}};
            else if (nArt == kGerade)
                profil =
                    bGespiegelt
                        ? std::vector<std::pair<double, double>>{{-m, 0.0}, {-m, t}, {m, t}, {m, d}}
                        : std::vector<std::pair<double, double>>{{-m, 0.0}, {-m, d - t}, {m, d - t}, {m, d}};
            else if (nArt == kHaken)
            {
                // Two parallel slopes are joined by a short edge square to them; s is the length
                // of one slope. For l 0.4, t 0.06 and d 0.24 the slope rises by 0.45, s is about
                // 0.207 and the inner points are about (-0.011, 0.145) and (0.011, 0.095). The
                // outline is symmetrical about its centre, so the second inner point is the first
                // one turned round.
                const double alpha = std::atan((d - t) / l);
                const double s = (l / std::cos(alpha) - t * std::sin(alpha)) / 2.0;
                const double a = -m + s * std::cos(alpha);
                const double b = t + s * std::sin(alpha);
                profil = {{-m, 0.0}, {-m, t}, {a, b}, {-a, d - b}, {m, d - t}, {m, d}};
            }
            else
                profil = {{-m, 0.0}, {-m, t}, {m, d - t}, {m, d}};
            // Sides 2 and 3 reverse the lap along the axis by negating u. The depths stay, which
            // is why the straight lap had to choose its step depth beforehand.
            if (bLappen && bGespiegelt)
                for (auto& [u, v] : profil)
                    u = -u;

            flaechen.RemoveAll();
            bohrungen.clear();
            const CPunkt s = ursprung + pos * r.x;
            const auto punkt = [&](std::size_t j)
            { return s + profil[j].first * r.x + profil[j].second * tiefe; };
            const int nFlaechenArt = GetFlaechenArtDesProfils();
            // One plane fewer than there are points: a butt section gives 1, a straight lap 3, the
            // hooked profile 5. The planes are unbounded and follow the profile from v 0 to the
            // full depth, an order that the cut receives unchanged.
            for (std::size_t j = 1; j < profil.size(); ++j)
            {
                const CPunkt a = punkt(j - 1);
                flaechen.Add(EbenenFlaeche(CEbene(a, (punkt(j) - a).Kreuzprodukt(quer)), nFlaechenArt));
            }
            bErgebnis = TRUE;
            const int n = m_AnzahlBohrungen.m_Value;
            if (n >= 1)
            {
                CPunkt querEinheit = quer;
                querEinheit.Normiere();
                // Starts at the near end of the lap, in the middle of the cross extent. The bolts
                // divide the lap into n + 1 equal parts: 3 bolts in a lap of 0.4 sit at 0.1, 0.2
                // and 0.3 from its start, so none falls on an end.
                const CPunkt q = s + (e / 2.0) * querEinheit - m * r.x;
                for (int k = 1; k <= n; ++k)
                    bohrungen.push_back(q + (k * (l / (n + 1))) * r.x);
            }
        });
    // If the failure came after the planes were complete, the cut still goes ahead without bolts;
    // an earlier one discards the half-built planes as well.
    if (!bOk)
    {
        ReportCaughtFailure(
            " Fehler in BOOL CStossBearbeitung::BildeSchnittflaechen(CHolz &Holz , CFlaecheArray "
            "&FlArray , CObjPunktArray &Bohrungen , CPunkt &Bohrrichtung)");
        bohrungen.clear();
        if (!bErgebnis)
            flaechen.RemoveAll();
    }
    return bErgebnis;
}

SUngueltigerWert CStossBearbeitung::PruefeProfil(const CBearbeitetesHolz& holz, double dPosition,
                                                 int nLage) const
{
    const SHolzRahmen r = Rahmen(holz);
    const int nArt = m_Art.m_Value;
    const double l = m_BlattLaenge.m_Value;
    const double t = m_BlattDicke.m_Value;
    const bool bLappen = IstLappenArt(nArt);
    // Written as a negated comparison so that a value that is not a number is rejected too. For
    // the butt kinds the length is the gap, and there 0 is allowed.
    if (bLappen && !(l > GeoEps()))
        return {IDS_STOSS_BLATTLAENGE, IDS_WERT_NICHT_POSITIV};
    if (!bLappen && l < 0.0)
        return {IDS_STOSS_BLATTLAENGE, IDS_WERT_NEGATIV};
    // The tenon runs from its shoulder at the position on by its length; a profile has half the lap
    // length on either side of the position.
    const bool bImHolz = nArt == kZapfen ? dPosition > 0.0 && dPosition + l < r.dLaenge
                                         : 2.0 * dPosition > l && dPosition + l / 2.0 < r.dLaenge;
    // In a timber 5 long, a lap of 0.4 must lie between 0.2 and 4.8, while a tenon of 0.4 may
    // start above 0 and below 4.6. The limits themselves are excluded, so material remains on both
    // sides.
    if (!bImHolz)
        return {IDS_STOSS_POSITION, IDS_STOSS_NICHT_IM_HOLZ};
    if (!bLappen)
        return {};
    if (!(t > GeoEps()))
        return {IDS_STOSS_BLATTDICKE, IDS_WERT_NICHT_POSITIV};
    const double d = nLage == 2 || nLage == 4 ? r.dBreite : r.dHoehe;
    // The straight lap uses the thickness once, the other profiles at both ends, so those need
    // twice the thickness to fit. At a depth of 0.24 a thickness of 0.12 passes for the straight
    // lap and is refused for the hooked ones.
    if (nArt != kZapfen && !((nArt == kGerade ? 1.0 : 2.0) * t < d))
        return {IDS_STOSS_BLATTDICKE, IDS_STOSS_ZU_DICK};
    return {};
}

BOOL CStossBearbeitung::BildeZapfenflaechen(CBearbeitetesHolz& holz, CRefObjectArray<CFlaeche>& flaechen,
                                            std::vector<CPunkt>& bohrungen, CPunkt& bohrrichtung)
{
    const SHolzRahmen r = Rahmen(holz);
    const int nLage = m_LageDesErstenBlattes.m_Value;
    const bool bQuer = nLage == 2 || nLage == 4;
    const CPunkt tiefe = bQuer ? r.z : r.y;
    bohrrichtung = bQuer ? r.y : r.z;
    const CPunkt c = 0.5 * (r.minimum + r.maximum);
    const double t = m_BlattDicke.m_Value;
    const double pos = m_StossPosition.m_Value;
    const double l = m_BlattLaenge.m_Value;
    flaechen.RemoveAll();
    bohrungen.clear();
    const CPunkt schulter = r.minimum + pos * r.x;
    // The planes follow the tenon's outline: shoulder, one cheek, end, other cheek and the
    // shoulder again. The cheeks lie half the thickness either side of the body's centre, with
    // their normals pointing away from it.
    for (const CEbene& ebene : {CEbene(schulter, r.x), CEbene(c - (t / 2.0) * bohrrichtung, -bohrrichtung),
                                CEbene(r.minimum + (pos + l) * r.x, r.x),
                                CEbene(c + (t / 2.0) * bohrrichtung, bohrrichtung), CEbene(schulter, r.x)})
        flaechen.Add(EbenenFlaeche(ebene, kFlaecheZapfen));
    const int n = m_AnzahlBohrungen.m_Value;
    // Half the body's extent across the tenon, measured from the centre plane to the start corner;
    // it puts the bolts on the middle line. An extent of 0.24 gives 0.12.
    const double a = std::fabs(CEbene(c, tiefe).Abstand(r.minimum));
    for (int k = 1; k <= n; ++k)
        bohrungen.push_back(schulter + a * tiefe + (k * (l / (n + 1))) * r.x);
    return TRUE;
}

// ---- The application

BOOL CStossBearbeitung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return FALSE;
    // A turn asked for by the lap-turn command moves the first lap one position on.
    if (GetWendung() == 1)
        SetzeGesetzt(m_LageDesErstenBlattes, LageVor(m_LageDesErstenBlattes.m_Value));
    // Cleared on each run, so that the next recomputation does not turn the lap a further step.
    SetWendung(0);
    return TeileUndBohre(*pHolz, " Fehler in BOOL CStossBearbeitung::ModifyKoerper(CHolz& Holz)");
}

BOOL CStossBearbeitung::TeileUndBohre(CBearbeitetesHolz& holz, LPCTSTR pszWo)
{
    BOOL bErgebnis = FALSE;
    CRefPointer<CHolzMultiPlane> pVorher;
    const bool bOk = SwallowExceptions(
        [&]
        {
            CRefObjectArray<CFlaeche> flaechen(1);
            std::vector<CPunkt> bohrungen;
            CPunkt bohrrichtung;
            if (!BildeSchnittflaechen(holz, flaechen, bohrungen, bohrrichtung))
                return;
            const int nLage = m_LageDesErstenBlattes.m_Value;
            // True for sides 1 and 4, the ones whose profile is not mirrored, and false for the
            // tenon. This choice and the mirroring in BildeSchnittflaechen belong together.
            CMehrEbenenSchnitt schnitt(flaechen, (nLage == 1 || nLage == 4) && m_Art.m_Value != kZapfen);
            // Holds the old body alive, so that it can be put back if a later step fails before
            // the new one is in place.
            pVorher = holz.GetKoerper();
            CPunkt x;
            holz.GetRichtungX(x);
            CRefObjectArray<CHolzMultiPlane> erste(1), zweite(1);
            // The cut counts only if material is left on both sides. Otherwise the member keeps
            // its body and the result is FALSE.
            if (!pVorher || !TeileKoerper(*pVorher, schnitt, x, erste, zweite) || erste.GetSize() == 0 ||
                zweite.GetSize() == 0)
                return;
            for (int i = 1; i <= zweite.GetUpperBound(); ++i)
                erste.Add(zweite.GetAt(i));
            TransferKoerper(holz, erste);
            // Set before offset and bolts: if one of those fails, the divided body stays and the
            // old one is not restored.
            bErgebnis = TRUE;
            if (m_Art.m_Value == kErstesVersetzt || m_Art.m_Value == kZweitesVersetzt)
                VersetzeHolz(holz);
            BohreNeu(holz, bohrungen, bohrrichtung);
        });
    if (!bOk)
    {
        ReportCaughtFailure(pszWo);
        if (!bErgebnis && pVorher)
            holz.SetKoerper(pVorher);
    }
    return bErgebnis;
}

void CStossBearbeitung::TransferKoerper(CBearbeitetesHolz& holz, CRefObjectArray<CHolzMultiPlane>& stuecke)
{
    SwallowExceptions(
        [&]
        {
            CPunkt x;
            holz.GetRichtungX(x);
            const bool bFuge = IstStumpfeArt(m_Art.m_Value) && m_BlattLaenge.m_Value > GeoEps();
            std::vector<CHolzMultiPlane*> reihe;
            // The pieces are taken from the back, so the last of the second side becomes the body
            // into which the others are copied.
            for (int i = stuecke.GetUpperBound(); i >= 1; --i)
            {
                CHolzMultiPlane* pStueck = stuecke.GetAt(i);
                if (bFuge)
                    if (CHolzFlaeche* pFuge = LetzteFlaecheDerArt(*pStueck, kFlaecheMitFuge))
                    {
                        // The end face moves back into its piece: the two parts stand the gap apart.
                        const CPunkt n = *pFuge->GetNormale();
                        // Each side gives up half of the gap: a length of 0.02 moves either end
                        // face by 0.01. The normal was copied beforehand and the face is marked
                        // anew afterwards, since the move finds its faces by the mark. Once
                        // renamed, the face is no longer taken for an open gap when a further
                        // joint cuts the same timber.
                        pStueck->VerschiebeFlaechen(kFlaecheMitFuge, -m_BlattLaenge.m_Value / 2.0, n, FALSE);
                        pFuge->SetFlaechenArt(n.AbstandQuadrat(x) < GeoEps2() ? kFugeHinten : kFugeVorn);
                    }
                reihe.push_back(pStueck);
            }
            holz.SetKoerper(Vereine(reihe));
        },
        " Fehler in void CStossBearbeitung::TransferKoerper(CHolz &Holz , CRefObjectArray<CHolzMultiPlane> "
        "&SchnittKoerper)");
}

void CStossBearbeitung::VersetzeHolz(CBearbeitetesHolz& holz)
{
    SwallowExceptions(
        [&]
        {
            // Only the member's last joint shifts the parts. If each joint did so, the same parts
            // would be moved several times over.
            if (GetLetzterStoss(holz) != this || !holz.GetKoerper())
                return;
            CPunkt x, y, z;
            holz.GetRichtungen(x, y, z);
            CPunkt v;
            // The shift is one full width or height of the section, so a moved part comes to lie
            // directly beside its neighbours' line; the lap side decides the direction.
            switch (m_LageDesErstenBlattes.m_Value)
            {
            case 2:
                v = -holz.GetQuerschnittsBreite() * y;
                break;
            case 4:
                v = holz.GetQuerschnittsBreite() * y;
                break;
            default:
                v = -holz.GetQuerschnittsHoehe() * z;
                break;
            }
            CRefObjectArray<CHolzMultiPlane> teile(1);
            holz.GetKoerper()->GetKoerper(x, teile);
            const int nErster = m_Art.m_Value == kErstesVersetzt ? 1 : 2;
            std::vector<CHolzMultiPlane*> reihe;
            for (int i = 1; i <= teile.GetUpperBound(); ++i)
            {
                CHolzMultiPlane* pTeil = teile.GetAt(i);
                // Every second part moves. With three parts, kErstesVersetzt moves the first and
                // third, and kZweitesVersetzt the second alone.
                if (i % 2 == nErster % 2)
                    pTeil->VerschiebeFlaechen(0, v.Betrag(), v, FALSE);
                reihe.push_back(pTeil);
            }
            holz.SetKoerper(Vereine(reihe));
        });
}

void CStossBearbeitung::EntferneBohrungenAus(CBearbeitetesHolz& holz)
{
    // Takes the drillings out of the member only; m_BohrKoerper keeps them, and the callers empty
    // it afterwards.
    for (int i = 1; i <= m_BohrKoerper.GetUpperBound(); ++i)
        holz.EntferneBohrung(m_BohrKoerper.GetAt(i));
}

void CStossBearbeitung::BohreNeu(CBearbeitetesHolz& holz, const std::vector<CPunkt>& bohrungen,
                                 const CPunkt& bohrrichtung)
{
    EntferneBohrungenAus(holz);
    // A drilling that comes out as before is kept, so that a recomputation builds only what changed.
    std::vector<CRefPointer<CBohrMultiPlane>> bisher;
    // The old drillings are held here because emptying the list could otherwise release them
    // before they can be reused.
    for (int i = 1; i <= m_BohrKoerper.GetUpperBound(); ++i)
        bisher.emplace_back(m_BohrKoerper.GetAt(i));
    m_BohrKoerper.RemoveAll();
    for (auto it = bohrungen.rbegin(); it != bohrungen.rend(); ++it)
    {
        // The bolts are built from last to first, and the old list was filled in the same order,
        // so equal k means the same bolt as long as the count is unchanged. Bolts beyond the
        // former count have no predecessor and are given none.
        const auto k = static_cast<std::size_t>(it - bohrungen.rbegin());
        const CRefPointer<CBohrMultiPlane> pBohrung =
            CBohrMultiPlane::Innerhalb(*it, *it + bohrrichtung, m_BohrDurchmesser.m_Value, holz.GetKoerper(),
                                       GetBohrart(), k < bisher.size() ? bisher[k] : nullptr);
        m_BohrKoerper.Add(pBohrung);
        holz.AddBohrung(pBohrung);
    }
}
