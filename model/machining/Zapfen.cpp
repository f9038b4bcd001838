/*
 * Turns a set of registered values into the pin that stands on a member's head face. Settings,
 * dialog, setters or archive fill the values; ErzeugeKopfKoerper reads them on a build, and
 * ErzeugeZapfenKoerper picks a frame, measures the face, places the pin and clips it.
 * CZapfenMitBohrung joins the build through NachKopfKoerper, where Bohre replaces the peg
 * drillings of both members. The first member carries the pin, and the second is the partner,
 * whose direction steers the automatic orientation. EndData hands the confirmed values on to
 * further picked members before it drops the pick list.
 */
#include "model/machining/Zapfen.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <utility>

// VERSIONABLE_SCHEMA lets MFC pass records with an older schema number on to Serialize, which then
// sorts them by version; without it the archive would refuse them first. Reading creates the
// objects through their default constructors.
IMPLEMENT_SERIAL(CZapfen, CKopfBearbeitung, VERSIONABLE_SCHEMA | CZapfen::kVersion)
IMPLEMENT_SERIAL(CZapfenMitBohrung, CZapfen, VERSIONABLE_SCHEMA | CZapfenMitBohrung::kVersion)

namespace
{
// The angle between two unit vectors.
double WinkelZwischen(const CPunkt& a, const CPunkt& b)
{
    // Rounding can lift the dot product of two unit vectors slightly above 1, where acos gives
    // NaN. The clamp brings 1.0000000000000002 back to 1, so the angle is 0.
    return std::acos(std::clamp(a.Skalarprodukt(b), -1.0, 1.0));
}

// The component of v in the plane of the unit normal n, normalised and turned towards u.
CPunkt InEbeneZu(const CPunkt& n, const CPunkt& v, const CPunkt& u)
{
    // For a unit n this equals v − (n·v)n. With n = (0, 0, 1) and v = (3, 4, 5) it leaves (3, 4,
    // 0), normalised (0.6, 0.8, 0); the sign is then chosen so that the result stands at most 90
    // degrees from u.
    CPunkt p = n.Kreuzprodukt(v.Kreuzprodukt(n));
    p.Normiere();
    return p.Skalarprodukt(u) < 0.0 ? -p : p;
}

// "12" for 0.012 m: millimetres without decimals, a decimal comma should any remain.
CString Millimeter(double dMeter)
{
    // snprintf cuts a text that is too long instead of writing past the buffer. 0.0476 gives "48".
    char szText[32] = {};
    std::snprintf(szText, sizeof szText, "%.0f", dMeter * 1000.0);
    CString text(szText);
    text.Replace(".", ",");
    return text;
}
} // namespace

// ---- construction

CZapfen::CZapfen() = default;

// AutoRichtung starts at 1, so the 0 in Richtung is a starting value that the build replaces with
// its own choice. The store entry comes last, when the values are in place.
CZapfen::CZapfen(int nAmEnde, bool bMitAbsatz, BOOL bInDatenbank) : CKopfBearbeitung(nAmEnde, 1)
{
    UebernehmeEinstellungen(true);
    if (bMitAbsatz)
    {
        // 3 is bit 1 for the left recess plus bit 2 for the right one. Word and depths must be set
        // together, because ErzeugeKopfKoerper ignores a depth whose bit is missing.
        const double dTiefe = Verbindungsmasse().m_Zapfen3_3;
        SetzeGesetzt(m_Absatz, 3);
        SetzeGesetzt(m_AbsatzLinks, dTiefe);
        SetzeGesetzt(m_AbsatzRechts, dTiefe);
    }
    SetzeGesetzt(m_AutoRichtung, 1);
    SetzeGesetzt(m_Richtung, 0);
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

// The end is settled before the base is built: 0 when the member meets the partner at its start,
// otherwise 1. The partner serves just that purpose here and is not attached. When the dialog will
// ask for the sizes they are left unset, so that PruefeWerte can tell a missing entry from a wrong
// one.
CZapfen::CZapfen(CBearbeitetesHolz* pPartner, CBearbeitetesHolz* pHolz, BOOL bMitDialog, int,
                 BOOL bInDatenbank)
    : CKopfBearbeitung(LiegtAmAnfang(pHolz, pPartner) ? 0 : 1, 1)
{
    UebernehmeEinstellungen(!bMitDialog);
    AddHolz(pHolz);
    if (bInDatenbank)
        AddToDataBase(FALSE);
    if (bMitDialog)
        DoDialog(FALSE, 0, nullptr);
}

// Fewer than two picks give a tenon at end 0 without a member; the size tests keep the entries
// from being read past the list's end.
CZapfen::CZapfen(const std::vector<CRefPointer<CBearbeitetesHolz>>& auswahl, BOOL bMitDialog, int,
                 BOOL bInDatenbank)
    : CKopfBearbeitung(auswahl.size() >= 2 && !LiegtAmAnfang(auswahl[1], auswahl[0]) ? 1 : 0, 1)
{
    // Kept for EndData, which makes the copies for the entries after the second one. The reference
    // pointers hold the picked members while the dialog is open.
    m_AuswahlHoelzer = auswahl;
    UebernehmeEinstellungen(!bMitDialog);
    if (auswahl.size() >= 2)
        AddHolz(auswahl[1]);
    if (bInDatenbank)
        AddToDataBase(FALSE);
    if (bMitDialog)
        DoDialog(FALSE, 0, nullptr);
}

// The drillings are taken out of the members while the computation services are active; otherwise
// the members are left alone. An exception leaving a destructor would end the program, hence the
// guard.
CZapfen::~CZapfen()
{
    if (CGesamtBerechnungsDienste::Get().IsAktiv())
        // Dropped: the members' lists keep an entry that clears itself with the body.
        SwallowExceptions([this] { EntferneBohrungen(); }, "CZapfen::~CZapfen()");
}

// Mittig is the opposite of the setting: a non-zero m_Zapfen_3 means that the edge distance places
// the pin. With bMitMassen false the three sizes keep their unset state for the dialog.
void CZapfen::UebernehmeEinstellungen(bool bMitMassen)
{
    const CVerbindungsEinstellungen& settings = Verbindungsmasse();
    SetzeGesetzt(m_Mittig, settings.m_Zapfen_3 != 0 ? 0 : 1);
    if (!bMitMassen)
        return;
    SetzeGesetzt(m_Dicke, settings.m_Zapfen_1);
    SetzeGesetzt(m_Laenge, settings.m_Zapfen_2);
    SetzeGesetzt(m_Randabstand, settings.m_Zapfen_4);
}

// The base is told not to enter the store; the entry is made here, once, after the CZapfen part is
// complete.
CZapfenMitBohrung::CZapfenMitBohrung() : CZapfen(0, false, FALSE)
{
    AddToDataBase(FALSE);
}

CZapfenMitBohrung::CZapfenMitBohrung(int nAmEnde, bool bMitAbsatz, BOOL bInDatenbank)
    : CZapfen(nAmEnde, bMitAbsatz, FALSE)
{
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

// ---- values

void CZapfen::CreateValueMap()
{
    CKopfBearbeitung::CreateValueMap();
    RegisterWerte();
}

// The map is given the addresses of the members, so a dialog entry lands directly in the values
// the build reads. AutoRichtung is left out; it is set through EndData, the constructors and the
// archive.
void CZapfen::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_ZAPFEN_RICHTUNG, &m_Richtung},
                                                  {IDS_ZAPFEN_MITTIG, &m_Mittig},
                                                  {IDS_ZAPFEN_ABSATZ, &m_Absatz},
                                                  {IDS_ZAPFEN_DICKE, &m_Dicke},
                                                  {IDS_ZAPFEN_LAENGE, &m_Laenge},
                                                  {IDS_ZAPFEN_RANDABSTAND, &m_Randabstand},
                                                  {IDS_ZAPFEN_ABSATZ_LINKS, &m_AbsatzLinks},
                                                  {IDS_ZAPFEN_ABSATZ_RECHTS, &m_AbsatzRechts}};
    AddWerte(werte);
}

// The number is not checked here; the build takes it into (Wendung + Richtung) mod 4. While
// AutoRichtung is not 0, the next build that finds a usable head face overwrites it with 0 or 1.
void CZapfen::SetRichtung(int nRichtung)
{
    SetzeGesetzt(m_Richtung, nRichtung);
    StandardwerteVerlassen();
}

// Centring and edge distance exclude one another: this setter clears the distance, and
// SetRandabstand clears the centring.
void CZapfen::SetMittig()
{
    SetzeGesetzt(m_Mittig, 1);
    SetzeGesetzt(m_Randabstand, 0.0);
    StandardwerteVerlassen();
}

// The negated comparison also turns away NaN, which a test for "less or equal" would let through.
// On FALSE the old value and the defaults flag stay as they were.
BOOL CZapfen::SetDicke(double dDicke)
{
    if (!(dDicke > GeoEps()))
        return FALSE;
    SetzeGesetzt(m_Dicke, dDicke);
    StandardwerteVerlassen();
    return TRUE;
}

BOOL CZapfen::SetLaenge(double dLaenge)
{
    if (!(dLaenge > GeoEps()))
        return FALSE;
    SetzeGesetzt(m_Laenge, dLaenge);
    StandardwerteVerlassen();
    return TRUE;
}

BOOL CZapfen::SetRandabstand(double dRandabstand)
{
    if (!(dRandabstand > GeoEps()))
        return FALSE;
    SetzeGesetzt(m_Randabstand, dRandabstand);
    SetzeGesetzt(m_Mittig, 0);
    StandardwerteVerlassen();
    return TRUE;
}

namespace
{
// A recess depth of 0 or above eps; its bit of the recess word follows whether it is positive.
BOOL SetzeAbsatz(Double& tiefe, Int& absatz, int nBit, double dTiefe)
{
    // Refused before anything changes, so depth and bit stay in step. From the word 1, a right
    // depth of 0.02 gives 1 | 2 = 3; a left depth of 0 then gives 3 & ~1 = 2.
    if (dTiefe != 0.0 && !(dTiefe > GeoEps()))
        return FALSE;
    SetzeGesetzt(tiefe, dTiefe);
    SetzeGesetzt(absatz, dTiefe > 0.0 ? (absatz.m_Value | nBit) : (absatz.m_Value & ~nBit));
    return TRUE;
}
} // namespace

BOOL CZapfen::SetAbsatzLinks(double dTiefe)
{
    if (!SetzeAbsatz(m_AbsatzLinks, m_Absatz, 1, dTiefe))
        return FALSE;
    StandardwerteVerlassen();
    return TRUE;
}

BOOL CZapfen::SetAbsatzRechts(double dTiefe)
{
    if (!SetzeAbsatz(m_AbsatzRechts, m_Absatz, 2, dTiefe))
        return FALSE;
    StandardwerteVerlassen();
    return TRUE;
}

// ---- the dialog

void CZapfen::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; the tenon keeps its values and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            CreateMapper(1, IDS_ZAPFEN);
            AddPage(0, IDS_ZAPFEN, IDD_STANDARD_PAGE);
            for (const UINT nWert : {IDS_ZAPFEN_DICKE, IDS_ZAPFEN_LAENGE})
                AddEingabe(nWert, 0);
            // The orientation shows its automatic choices among its values.
            m_Richtung.m_Status = CBasisWert::kTakenOver;
            for (const UINT nWert : {IDS_ZAPFEN_RICHTUNG, IDS_ZAPFEN_MITTIG, IDS_ZAPFEN_RANDABSTAND})
                AddEingabe(nWert, 0);
            for (const UINT nWert : {IDS_ZAPFEN_DICKE, IDS_ZAPFEN_LAENGE, IDS_ZAPFEN_RICHTUNG,
                                     IDS_ZAPFEN_MITTIG, IDS_ZAPFEN_RANDABSTAND})
                SetItemLabel(nWert, 0, nWert);
            UpdatePage(0);
            AddPage(1, IDS_ZAPFEN_ABSATZSEITE, IDD_STANDARD_PAGE);
            for (const UINT nWert : {IDS_ZAPFEN_ABSATZ, IDS_ZAPFEN_ABSATZ_LINKS, IDS_ZAPFEN_ABSATZ_RECHTS})
            {
                AddEingabe(nWert, 1);
                SetItemLabel(nWert, 1, nWert);
            }
            UpdatePage(1);
            ShowDialog(bModal, nCBID, uData);
        },
        "Fehler in CZapfen::DoDialog");
}

// Goes through the setters, which refuse sizes not above eps; such sizes are skipped here, and the
// copy keeps what its constructor took from the settings.
void CZapfen::UebertrageWerte(CZapfen& kopie) const
{
    if (m_Dicke.m_Value > GeoEps())
        kopie.SetDicke(m_Dicke.m_Value);
    if (m_Laenge.m_Value > GeoEps())
        kopie.SetLaenge(m_Laenge.m_Value);
    kopie.SetRichtung(m_Richtung.m_Value);
    kopie.m_AutoRichtung = m_AutoRichtung;
    if (m_Mittig.m_Value != 0)
        kopie.SetMittig();
    else if (m_Randabstand.m_Value > GeoEps())
        kopie.SetRandabstand(m_Randabstand.m_Value);
    // The word is copied before the depths, because the two setters then correct their own bits in
    // it: a word of 3 with a left depth of 0 ends as 2.
    kopie.m_Absatz = m_Absatz;
    kopie.SetAbsatzLinks(m_AbsatzLinks.m_Value);
    kopie.SetAbsatzRechts(m_AbsatzRechts.m_Value);
}

// Stops at the first bad value, so the order here decides which message appears. A result whose
// nWert is 0 means that nothing was found.
SUngueltigerWert CZapfen::PruefeWerte() const
{
    using SEingabe = std::pair<UINT, const Double*>;
    const auto positiv = [](const SEingabe& eingabe) -> SUngueltigerWert
    {
        if (eingabe.second->m_Status == CBasisWert::kUnset)
            return {eingabe.first, IDS_WERT_FEHLT};
        if (!(eingabe.second->m_Value > GeoEps()))
            return {eingabe.first, IDS_WERT_NICHT_POSITIV};
        return {};
    };
    std::vector<SEingabe> groessen{{IDS_ZAPFEN_DICKE, &m_Dicke}, {IDS_ZAPFEN_LAENGE, &m_Laenge}};
    // A centred pin does not use the edge distance, so an empty or zero one must not block the
    // dialog then.
    if (m_Mittig.m_Value == 0)
        groessen.emplace_back(IDS_ZAPFEN_RANDABSTAND, &m_Randabstand);
    for (const SEingabe& eingabe : groessen)
        if (const SUngueltigerWert fehler = positiv(eingabe); fehler.nWert)
            return fehler;
    // A depth of 0 is valid and means no recess on that side.
    for (const SEingabe& absatz : {SEingabe{IDS_ZAPFEN_ABSATZ_LINKS, &m_AbsatzLinks},
                                   SEingabe{IDS_ZAPFEN_ABSATZ_RECHTS, &m_AbsatzRechts}})
        if (absatz.second->m_Value < 0.0)
            return {absatz.first, IDS_WERT_NEGATIV};
    return {};
}

// Returning 1 after a reported value keeps the dialog open. Once the values pass, 0 is returned
// even if the work below is broken off by an exception.
int CZapfen::EndData(UINT, void*)
{
    if (!MeldeUngueltigenWert(PruefeWerte()))
        return 1;
    // Dropped: a dialog handler; the members given their tenons so far keep them, the dialog closes.
    SwallowExceptions(
        [&]
        {
            // 0 and 1 are explicit orientations; with a higher value the flag stays as it is. This
            // must come before the loop, since UebertrageWerte copies the flag along.
            if (m_Richtung.m_Value < 2)
                SetzeGesetzt(m_AutoRichtung, 0);
            CBearbeitetesHolz* pPartner =
                m_AuswahlHoelzer.empty() ? nullptr : m_AuswahlHoelzer[0].operator->();
            // Entry 0 is the partner and entry 1 already carries this tenon. With the picks P, A,
            // B, C the loop makes one copy for B and one for C.
            for (std::size_t i = 2; i < m_AuswahlHoelzer.size(); ++i)
            {
                CBearbeitetesHolz* pWeiteres = m_AuswahlHoelzer[i];
                // The project store holds the copy from here on.
                const CRefPointer<CZapfen> pKopie(
                    new CZapfen(pPartner, pWeiteres, FALSE, m_Absatz.m_Value != 0, TRUE));
                UebertrageWerte(*pKopie);
                pWeiteres->Aktualisieren(1);
            }
            // Cleared after the loop, because pPartner is a plain pointer taken from this list.
            m_AuswahlHoelzer.clear();
            if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                pHolz->Aktualisieren(1);
            CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb(
                {IDS_HE_ZAPFEN_FREI_WAHL, IDS_HE_ZAPFEN_FREI_ZAPFEN}, ID_HE_ZAPFEN_FREI);
        },
        "Fehler in CZapfen::EndData");
    return 0;
}

// Passes 0 where EndData names the command to start again.
BOOL CZapfen::DOnRollBack(UINT, void*)
{
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        []
        {
            CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb(
                {IDS_HE_ZAPFEN_FREI_WAHL, IDS_HE_ZAPFEN_FREI_ZAPFEN}, 0);
        },
        "Fehler in CZapfen::DOnRollBack");
    return 0;
}

// ---- texts and the picked body

BOOL CZapfen::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    // A body other than the first member gets the text of the hole, a null pointer included if it
    // does not count as the first.
    text = LoadLanguageString(IstErstesHolz(pHolz) ? IDS_BEARB_ZAPFEN : IDS_BEARB_ZAPFENLOCH);
    if (m_pBohrung)
        text += "/" + Millimeter(m_pBohrung->GetDurchmesser()) + "mm";
    const double dLinks = m_AbsatzLinks.m_Value;
    const double dRechts = GetAbsatzRechts();
    const auto absatz = [&](UINT nText, double dTiefe)
    { text += "/" + LoadLanguageString(nText) + " " + Millimeter(dTiefe) + "mm"; };
    // Equal depths share one entry: 0.02 on both sides gives one text with "20mm", while 0.02 and
    // 0.03 give two. The comparison is exact, so depths that differ slightly are listed separately
    // even when they round to the same millimetres.
    if (dLinks > 0.0 && dLinks == dRechts)
        absatz(IDS_ABSATZ_BEIDSEITIG, dLinks);
    else
    {
        if (dLinks > 0.0)
            absatz(IDS_ABSATZ_LINKS, dLinks);
        if (dRechts > 0.0)
            absatz(IDS_ABSATZ_RECHTS, dRechts);
    }
    return !text.IsEmpty();
}

CHolzMultiPlane* CZapfen::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    const CBearbeitetesHolz* pHolz = GetErstesHolz();
    return pHolz ? pHolz->GetKopfKoerper(IstAmEnde()) : nullptr;
}

// ---- the pin

BOOL CZapfen::ErzeugeKopfKoerper(CBearbeitetesHolz* pHolz, CRefPointer<CHolzMultiPlane>& koerper)
{
    double dLinks = m_AbsatzLinks.m_Value;
    double dRechts = GetAbsatzRechts();
    // The word masks the depths for this build without changing the stored values: 1 keeps the
    // left, 2 the right, 3 both. The right depth comes from the virtual getter, so a derived joint
    // can supply its own.
    switch (m_Absatz.m_Value)
    {
    case 0:
        dLinks = dRechts = 0.0;
        break;
    case 1:
        dRechts = 0.0;
        break;
    case 2:
        dLinks = 0.0;
        break;
    default:
        break;
    }
    // For the dovetail kind the centring is derived anew at each build: an edge distance the user
    // entered wins, any other state centres the pin.
    if (IstSchwalbenArt())
        SetzeGesetzt(m_Mittig, m_Randabstand.m_Status == CBasisWert::kEntered ? 0 : 1);
    return ErzeugeZapfenKoerper(pHolz, koerper, m_Dicke.m_Value, m_Laenge.m_Value, m_Randabstand.m_Value,
                                dLinks, dRechts);
}

BOOL CZapfen::ErzeugeZapfenKoerper(CBearbeitetesHolz* pHolz, CRefPointer<CHolzMultiPlane>& koerper,
                                   double dDicke, double dLaenge, double dRandabstand, double dLinks,
                                   double dRechts)
{
    // Cleared first, so that a FALSE from the checks below leaves no body of an earlier build
    // behind.
    koerper = nullptr;
    CHolzFlaeche* pKopf = GetKopfFlaeche(pHolz);
    if (!pKopf || !pKopf->GetEbene() || pKopf->GetAnzahlKanten() == 0)
        return FALSE;
    const double eps = GeoEps();
    const CPunkt n = Einheit(*pKopf->GetNormale());
    CPunkt x, y, z;
    pHolz->GetRichtungen(x, y, z);

    // Orientation 1 lays the pin's long side along Z, 0 along Y. Without a partner the choice
    // falls to 0.
    if (m_AutoRichtung.m_Value != 0)
    {
        int nRichtung = 0;
        if (const CBearbeitetesHolz* pPartner = GetZweitesHolz())
        {
            CPunkt u;
            pPartner->GetRichtungX(u);
            m_ZapfenRichtung = u;
            const CPunkt t = InEbeneZu(n, z, u);
            const CPunkt l = InEbeneZu(n, y, u);
            const double dZuZ = WinkelZwischen(u, z);
            // A simpler rule by the angle to Z alone, kept as a check. On a square cut, a partner
            // at 60 degrees to Z and 80 to Y gets 0 from this rule but 1 from the projections; the
            // difference is reported and the projections' choice stands.
            const int nRegelA = dZuZ < M_PI / 4.0 || dZuZ > 3.0 * M_PI / 4.0 ? 1 : 0;
            nRichtung = WinkelZwischen(u, t) < WinkelZwischen(u, l) ? 1 : 0;
            if (nRichtung != nRegelA)
                ReportCaughtFailure("Automatischer Zapfen hat Richtung geändert");
        }
        SetzeGesetzt(m_Richtung, nRichtung);
    }

    CPunkt g, h;
    // Turn 3 with orientation 2 gives 5 mod 4 = 1, the frame (Z, Y). The remainder keeps the sign
    // in C++, so a sum of −1 stays −1 and lands in the default branch.
    switch ((GetWendung() + m_Richtung.m_Value) % 4)
    {
    case 0:
        g = y, h = z;
        break;
    case 1:
        g = z, h = y;
        break;
    case 2:
        g = -y, h = -z;
        break;
    case 3:
        g = -z, h = -y;
        break;
    default:
        // A negative sum: no frame, so no pin fits.
        return FALSE;
    }
    // At either end i points against the member's length, so both ends get the same frame. On a
    // square cut with right-handed axes, case 0 gives u = Y and j = Z.
    const CPunkt i = n.Skalarprodukt(x) > 0.0 ? -n : n;
    CPunkt u = i.Kreuzprodukt(h);
    CPunkt j = (-i).Kreuzprodukt(g);
    if (IstSchwalbenArt() && GetWendung() == 0)
    {
        // Turns u downwards, or against g when u lies level. This swaps the ends to which the left
        // and right recess apply, while j stays.
        if (std::fabs(u.z) < eps ? g.Skalarprodukt(u) > 0.0 : u.z > 0.0)
            u = -u;
    }
    if (!u.Normiere() || !j.Normiere())
        return FALSE;
    // c is the cosine and s2 the squared sine of the angle between u and j. Near 0 the two are
    // almost parallel and cannot span the face, and the divisions by s2 would blow up.
    const double c = u.Skalarprodukt(j);
    const double s2 = 1.0 - c * c;
    if (!(s2 > eps))
        return FALSE;
    // Converts a thickness measured square to u into a length along j. For c = 0.6, s2 is 0.64 and
    // k is 1.25, so a pin 40 mm thick takes 50 mm along j.
    const double k = 1.0 / std::sqrt(s2);

    // The face in the oblique frame (u, J) from its first corner O.
    const CPunkt o = *pKopf->GetKante(1, FALSE)->GetAnfangsPunkt();
    // The extremes start at 0 because the first corner is the origin; the loop can therefore begin
    // with edge 2, edges being counted from 1.
    double dMinP = 0.0, dMaxP = 0.0, dMinQ = 0.0, dMaxQ = 0.0;
    for (int nKante = 2; nKante <= pKopf->GetAnzahlKanten(); ++nKante)
    {
        const CPunkt d = *pKopf->GetKante(nKante, FALSE)->GetAnfangsPunkt() - o;
        const double a = d.Skalarprodukt(u);
        const double b = d.Skalarprodukt(j);
        // Solves d = p·u + q·j from a = p + q·c and b = p·c + q. Plain dot products would be right
        // for c = 0 alone.
        const double p = (a - b * c) / s2;
        const double q = (b - a * c) / s2;
        dMinP = std::min(dMinP, p), dMaxP = std::max(dMaxP, p);
        dMinQ = std::min(dMinQ, q), dMaxQ = std::max(dMaxQ, q);
    }
    // For a face from 0 to 0.2 with k = 1 and a thickness of 0.04, centring puts the upper edge at
    // 0.12 and the lower at 0.08; an edge distance of 0.03 puts them at 0.17 and 0.13.
    const double dOben =
        m_Mittig.m_Value != 0 ? (dMinQ + dMaxQ + k * dDicke) / 2.0 : dMaxQ - k * dRandabstand;
    const double dUnten = dOben - k * dDicke;
    const double dVon = dMinP + dRechts;
    const double dBis = dMaxP - dLinks;
    // The pin must lie strictly inside the face across j, so one as thick as the face is refused,
    // and the recesses must leave some length. Written as a negation, the test also refuses NaN.
    if (!(dVon + eps < dBis && dMinQ < dUnten && dUnten + eps < dOben && dOben < dMaxQ))
        return FALSE;

    const double m = (dOben + dUnten) / 2.0;
    m_ZapfenAnfang = o + dVon * u + m * j;
    m_ZapfenEnde = o + dBis * u + m * j;
    m_ZapfenRichtung = Einheit(m_ZapfenEnde - m_ZapfenAnfang);

    CPunkt ecken[4];
    GetZapfenEcken(ecken, *pKopf->GetEbene(), m_ZapfenAnfang, m_ZapfenEnde, dDicke);
    const CPunkt* zeiger[4] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
    CPunkt normale;
    double dInhalt = 0.0;
    // The rectangle runs against the face normal, so that the prism along it faces outwards.
    if (GetNormaleUndInhalt(zeiger, 4, normale, dInhalt) && normale == n)
        std::swap(ecken[1], ecken[3]);
    const CPunkt hub = dLaenge * n;
    koerper = new CHolzMultiPlane;
    if (!koerper->Extrudiere(ecken, 4, hub, 0))
    {
        koerper = nullptr;
        return FALSE;
    }
    // Called before the clipping, so a derived class sees the full rectangle and not the clipped
    // pin.
    NachKopfKoerper(ecken, hub);

    // Clipped to the member's cross-section, its four long sides in turn.
    CPunkt pMin, pMax;
    pHolz->HuellKoerper(pMin, pMax);
    // The planes pass through two opposite corners of the enclosing box and face outwards. Where a
    // cut yields pieces, the first one, index 1, becomes the body for the next plane; an empty
    // result leaves the body as it is.
    const CEbene seiten[] = {CEbene(pMin, -z), CEbene(pMin, -y), CEbene(pMax, z), CEbene(pMax, y)};
    for (const CEbene& seite : seiten)
    {
        const CRefPointer<CHolzFlaeche> pSchnitt(new CHolzFlaeche);
        const CRefObjectArray<CHolzMultiPlane> stuecke = SchneideKoerperMitEbene(koerper, &seite, pSchnitt);
        if (stuecke.GetSize() > 0)
            koerper = stuecke.GetAt(1);
    }
    return TRUE;
}

// ---- the pegs

void CZapfen::EntferneBohrungen()
{
    // The drilling through the pin belongs to the first member, the counter drilling to the
    // second; a side without member or drilling is passed over.
    if (CBearbeitetesHolz* pHolz = GetErstesHolz(); pHolz && m_pBohrung)
        pHolz->EntferneBohrung(m_pBohrung);
    if (CBearbeitetesHolz* pPartner = GetZweitesHolz(); pPartner && m_pGegenbohrung)
        pPartner->EntferneBohrung(m_pGegenbohrung);
}

void CZapfen::Bohre(const CPunkt ecken[4], const CPunkt& hub)
{
    CBearbeitetesHolz* pHolz = GetErstesHolz();
    CBearbeitetesHolz* pPartner = GetZweitesHolz();
    // Without both members there is nothing to peg; what an earlier build drilled into the one
    // that is left is taken out.
    if (!pHolz || !pPartner)
    {
        if (pPartner && m_pGegenbohrung)
            pPartner->EntferneBohrung(m_pGegenbohrung);
        if (pHolz && m_pBohrung)
            pHolz->EntferneBohrung(m_pBohrung);
        return;
    }
    // Bohre runs at each build of the pin, so the old drillings go first; otherwise they would
    // pile up in the members.
    EntferneBohrungen();
    const CVerbindungsEinstellungen& settings = Verbindungsmasse();
    const double dDurchmesser = settings.m_Zapfen3_1;
    const double dVersatz = settings.m_Zapfen3_2;
    CPunkt xp;
    pPartner->GetRichtungX(xp);
    const CPunkt n = Einheit(hub);
    const CPunkt d1 = Einheit(ecken[2] - ecken[1]);
    const CPunkt d2 = Einheit(ecken[3] - ecken[2]);
    // Across the pin side that stands more nearly crosswise to the partner, at half the pin's length.
    const bool bErsteSeite = std::fabs(d1.Skalarprodukt(xp)) < std::fabs(d2.Skalarprodukt(xp));
    // The axis starts in the middle of one pin side, and e leads from there to the opposite side:
    // from edge 0-1 along 1-2, or from edge 1-2 along 2-3.
    const CPunkt m =
        bErsteSeite ? 0.5 * (ecken[0] + ecken[1]) + 0.5 * hub : 0.5 * (ecken[1] + ecken[2]) + 0.5 * hub;
    CPunkt e = bErsteSeite ? ecken[2] - ecken[1] : ecken[3] - ecken[2];

    // An offset of 2 mm moves this axis 1 mm back towards the head face, while the partner's axis
    // below moves 2 mm towards the pin's tip. e still has its full length here, so the drilling
    // spans just the pin.
    const CPunkt s = m - (dVersatz / 2.0) * n;
    m_pBohrung = new CBohrMultiPlane(s, s + e, dDurchmesser, kPflockBohrart);
    pHolz->AddBohrung(m_pBohrung);

    // From here on e must have length 1, because it is multiplied by distances.
    e.Normiere();
    const CHolzMultiPlane* pPartnerKoerper = pPartner->GetKoerper();
    if (!pPartnerKoerper)
        return;
    // The signed distances of the partner's corners along e give the drilling's reach: from −0.05
    // to 0.15 makes it 0.2 long. They are measured from m but hold for q too, since m and q differ
    // along n, which is square to e.
    const CEbene ebene(m, e);
    double dVon = DBL_MAX, dBis = -DBL_MAX;
    CRefObjectArray<CObjPunkt> punkte(1);
    pPartnerKoerper->GetPunkte(punkte);
    for (int nPunkt = 1; nPunkt <= punkte.GetUpperBound(); ++nPunkt)
    {
        const double dAbstand = ebene.Abstand(*punkte.GetAt(nPunkt));
        dVon = std::min(dVon, dAbstand), dBis = std::max(dBis, dAbstand);
    }
    // True when the body has no points and both bounds still have their starting values.
    if (dVon > dBis)
        return;
    const CPunkt q = m + dVersatz * n;
    m_pGegenbohrung = new CBohrMultiPlane(q + dVon * e, q + dBis * e, dDurchmesser, kPflockBohrart);
    pPartner->AddBohrung(m_pGegenbohrung);
}

// ---- the record

void CZapfen::Serialize(CArchive& ar)
{
    CKopfBearbeitung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (ar.IsStoring())
    {
        // The order is part of the file format: the newest fields stand first and the oldest last,
        // and the reading branch must follow it exactly.
        ar << m_AutoRichtung;
        ar.WriteObject(static_cast<CBohrMultiPlane*>(m_pBohrung));
        ar.WriteObject(static_cast<CBohrMultiPlane*>(m_pGegenbohrung));
        m_ZapfenEnde.Serialize(ar);
        m_ZapfenRichtung.Serialize(ar);
        m_ZapfenAnfang.Serialize(ar);
    }
    else
    {
        // Fields are skipped by version, not by content: a record of version 3 begins with the
        // pin's end, followed by direction and start.
        if (wVersion >= 5)
            ar >> m_AutoRichtung;
        if (wVersion >= 4)
        {
            m_pBohrung = ReadObjectOf<CBohrMultiPlane>(ar);
            m_pGegenbohrung = ReadObjectOf<CBohrMultiPlane>(ar);
        }
        if (wVersion >= 3)
            m_ZapfenEnde.Serialize(ar);
        if (wVersion >= 2)
        {
            m_ZapfenRichtung.Serialize(ar);
            m_ZapfenAnfang.Serialize(ar);
        }
    }
    SerializeItems(ar, m_Richtung, m_Mittig, m_Absatz, m_Dicke, m_Laenge, m_Randabstand, m_AbsatzLinks,
                   m_AbsatzRechts);
    // Must follow the reading of the items, because the flag is derived from the Richtung just
    // read.
    if (!ar.IsStoring() && wVersion < 5)
        SetzeGesetzt(m_AutoRichtung, m_Richtung.m_Value >= 2 ? 1 : 0);
}

// The own version word stands behind the complete CZapfen part, so both keep separate numbering.
void CZapfenMitBohrung::Serialize(CArchive& ar)
{
    CZapfen::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
}
