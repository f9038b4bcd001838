/*
 * Builds and keeps a collar-tie division: its tie plane, the tie positions beside or on the
 * rafters, and their stored form. ErzeugeTraegerFlaeche has to run first, since it sets the plane,
 * origin and direction that TrifftFlaechen reads while positions are made. UebernimmAenderungen
 * then drives a redistribution: it places ties at the rafters of the division found on the
 * reference plane, hands members over from copies that SichernPositionen saved, and moves side
 * ties to their final distance. The layer mask steers all of this, and mask 16 passes the work to
 * the base class. The rafter's index number and the layer link old positions to new ones.
 */
#include "model/computation/ZangenTeilung.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenDienste.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/members/IndexZuordnung.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Zange.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"

#include <algorithm>
#include <array>
#include <cmath>

// VERSIONABLE_SCHEMA lets the archive accept objects stored under another schema number instead of
// refusing them; what the fields look like is decided by the version word that Serialize reads
// itself.
IMPLEMENT_SERIAL(CZangenTeilung, CTeilung, VERSIONABLE_SCHEMA | 8)

namespace
{
constexpr WORD kZangenTeilungVersion = 8;
// The choice table: the mask of each layer choice of the dialog.
constexpr std::array<WORD, 6> kMaskeDerWahl = {1, 2, 3, 4, 8, 0};
// How far the tie lines reach beyond the outline of the division's plane.
constexpr double kLinienUeberstand = 1.0;
// The update flags: recompute the division, delete it.
constexpr DWORD kAktualisierenBerechnen = 0x02;
constexpr DWORD kAktualisierenLoeschen = 0x04;

// The division's pattern joins the store with the division: a division read from a file takes
// the stored pattern in its place, and a kept pattern would stay behind in the store.
CRefPointer<CHolzMuster> NeueZange(BOOL bSpeichern)
{
    CRefPointer<CHolzMuster> pZange(new CZange);
    if (bSpeichern)
        pZange->AddToDataBase(FALSE);
    return pZange;
}

// Every position of the list, in order, held while the list changes.
std::vector<CRefPointer<CTeilungsPosition>> Alle(const CTeilungsListe& liste)
{
    // The copy lets callers loop while positions are inserted, moved or taken out, which would
    // upset a walk by POSITION; the references keep a removed position alive until the loop ends.
    std::vector<CRefPointer<CTeilungsPosition>> positionen;
    for (POSITION pos = liste.GetHeadPosition(); pos;)
        positionen.emplace_back(liste.GetNext(pos));
    return positionen;
}

// The inactive flag of a position: it shows its face only and makes no members.
BOOL IstInaktiv(const CTeilungsPosition& position)
{
    return position.GetNurFlaeche() != 0;
}
} // namespace

// The division enters the store as a tie-beam division, not inside the base's constructor.
CZangenTeilung::CZangenTeilung(BOOL bSpeichern)
{
    SetMuster(NeueZange(bSpeichern));
    Initialisiere();
    if (bSpeichern)
        AddToDataBase(FALSE);
}

// Delegating with TRUE means the division and its pattern are already in the store when plane,
// height and ridge flag are filled in.
CZangenTeilung::CZangenTeilung(CTraegerFlaeche* pBezug, double dHoehe, BOOL bFirst) : CZangenTeilung(TRUE)
{
    m_pBezugsFlaeche = pBezug;
    SetHoehe(dHoehe);
    m_nFirst = bFirst ? 1 : 0;
}

CZangenTeilung::~CZangenTeilung() = default;

void CZangenTeilung::Initialisiere()
{
    // The second height gets no status here, because ErzeugeTraegerFlaeche switches it on only
    // when its status is kEntered. Trimming starts switched on.
    SetzeGesetzt(GetModusWert(), 0);
    m_Hoehe.m_Status = CBasisWert::kSet;
    m_Auswechslungen = Int(1);
    m_Auswechslungen.m_Status = CBasisWert::kSet;
    m_PfettenStoss.m_Status = CBasisWert::kSet;
}

void CZangenTeilung::SetHoehe(double dHoehe)
{
    SetzeGesetzt(m_Hoehe, dHoehe);
}

void CZangenTeilung::RegisterWerte()
{
    CTeilung::RegisterWerte();
    // The nine entries must agree with the 9 that GetWertAnzahl adds to the base's count, so a new
    // value changes both places.
    AddWerte<CBasisWert, 9>({{IDS_ZANGEN_HOEHE, &m_Hoehe},
                             {IDS_ZANGEN_ZWEITE_HOEHE, &m_ZweiteHoehe},
                             {IDS_ZANGEN_LAGEN, &m_LagenWahl},
                             {IDS_ZANGEN_NACHBARSUCHE, &m_NachbarSuche},
                             {IDS_TEILUNG_MIT_AUSWECHSLUNGEN, &m_Auswechslungen},
                             {IDS_ZANGEN_PFETTENSTOSS, &m_PfettenStoss},
                             {IDS_ZANGEN_VERSATZ_LINKS, &m_VersatzLinks},
                             {IDS_ZANGEN_VERSATZ_RECHTS, &m_VersatzRechts},
                             {IDS_ZANGEN_VERBOLZUNG, &m_Verbolzung}});
}

WORD CZangenTeilung::MaskeAusWahl(int nWahl)
{
    // Choice 3 gives mask 4 and choice 5 gives mask 0; a choice such as 7 or -1 falls back to
    // choice 2 and so to mask 3.
    if (nWahl < 0 || nWahl >= static_cast<int>(kMaskeDerWahl.size()))
        nWahl = kStandardWahl;
    return kMaskeDerWahl[static_cast<size_t>(nWahl)];
}

int CZangenTeilung::WahlAusMaske(int nMaske)
{
    // The position in the table is the choice: mask 4 gives 3, mask 0 gives 5. Mask 16 is not in
    // the table and gives -1, so free distribution has no choice of its own.
    const auto it = std::find(kMaskeDerWahl.begin(), kMaskeDerWahl.end(), nMaske);
    return it == kMaskeDerWahl.end() || nMaske < 0 ? -1 : static_cast<int>(it - kMaskeDerWahl.begin());
}

int CZangenTeilung::GezeigteWahl(int nMaske)
{
    const int nWahl = WahlAusMaske(nMaske);
    return nWahl < 0 ? kStandardWahl : nWahl;
}

CTraegerFlaeche* CZangenTeilung::GetBezugsTraegerFlaeche() const
{
    return m_pBezugsFlaeche;
}

void CZangenTeilung::SetBezugsTraegerFlaeche(CTraegerFlaeche* pFlaeche)
{
    m_pBezugsFlaeche = pFlaeche;
}

int CZangenTeilung::GetTraegerArt() const
{
    return CTraegerFlaeche::kArtZangen;
}

int CZangenTeilung::GetReferenzNummer() const
{
    return m_pBezugsFlaeche ? m_pBezugsFlaeche->GetNummer() : 0;
}

void CZangenTeilung::Transformieren(const CAbbildung& abbildung)
{
    // The height is a bare number that the base knows nothing of, so it is shifted here; changing
    // only m_Value leaves its status as it was.
    CTeilung::Transformieren(abbildung);
    if (const auto* pAffin = dynamic_cast<const CAffineAbbildung*>(&abbildung))
        m_Hoehe.m_Value += pAffin->GetVerschiebung().z;
}

// ---- Stored form

void CZangenTeilung::Serialize(CArchive& ar)
{
    CTeilung::Serialize(ar);
    // The order of the groups below is the file format, and new fields need a new version with
    // their own condition in front. A version 5 file, for example, supplies the template, bolting,
    // offsets and purlin joint and then the common group, while the ridge flag and the three
    // reserves keep their initial 0.
    const WORD wVersion = SerializeVersion(ar, kZangenTeilungVersion, 1);
    // The trimmer template's form before version 2 is its own stored form; what it held beyond
    // it is the trimmers' to read.
    m_WechselVorlage.Serialize(ar);
    if (wVersion >= 8)
        SerializeItems(ar, m_nReserve1, m_nReserve2);
    if (wVersion >= 7)
        SerializeItems(ar, m_nReserve3);
    if (wVersion >= 6)
        SerializeItems(ar, m_nFirst);
    if (wVersion >= 5)
        SerializeItems(ar, m_Verbolzung);
    if (wVersion >= 4)
        SerializeItems(ar, m_VersatzLinks, m_VersatzRechts);
    if (wVersion >= 3)
        SerializeItems(ar, m_PfettenStoss);
    SerializeItems(ar, m_pBezugsFlaeche, m_Hoehe, m_ZweiteHoehe, m_wLagen, m_NachbarSuche, m_Auswechslungen,
                   m_nLetzteLagen);
    if (!ar.IsLoading())
        return;
    // Files before version 3 hold no purlin joint, so it is derived from the mask: 1 for ties on
    // the axis alone (mask 4), otherwise 0. This has to wait until m_wLagen has been read.
    if (wVersion < 3)
        SetzeGesetzt(m_PfettenStoss, m_wLagen == kLageAchse ? 1 : 0);
    if (wVersion < 4)
        for (const CRefPointer<CTeilungsPosition>& pPosition : Alle(GetGesichertePositionen()))
            pPosition->SetTeilung(this);
    // The choice is not stored but rebuilt from the mask. With mask 16 it shows choice 2 while
    // m_wLagen stays 16, so the shown choice must not be taken for the mask in force.
    m_LagenWahl.m_Value = GezeigteWahl(m_wLagen);
}

// ---- Distribution

BOOL CZangenTeilung::PasstZwischen(const CTeilungsPosition* pVorher, const CTeilungsPosition* pNachher,
                                   double v, double w) const
{
    // Half the new tie's width is used for the neighbour as well, so the centres must lie at least
    // w apart, less the tolerance; touching is allowed. With w = 0.06 and v = 1.00, a neighbour
    // before it at 0.90 leaves room (0.97 against 0.93), one at 0.98 does not (0.97 against 1.01).
    const double a = w / 2;
    const BOOL bLinksFrei =
        !pVorher || IstInaktiv(*pVorher) || v - a >= pVorher->GetPosition() + a - GeoEps();
    const BOOL bRechtsFrei =
        !pNachher || IstInaktiv(*pNachher) || v + a <= pNachher->GetPosition() - a + GeoEps();
    return bLinksFrei && bRechtsFrei;
}

BOOL CZangenTeilung::TrifftFlaechen(double p, const CTraegerArray& flaechen) const
{
    // Without a plane, an outline with edges or a normal there is nothing to measure against, and
    // the answer is FALSE, so no tie is placed.
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    const CKurve* pAussen = pFlaeche ? pFlaeche->GetAussenKurve() : nullptr;
    if (!pAussen || pAussen->GetAnzahlKanten() == 0 || !pFlaeche->GetNormale())
        return FALSE;
    const CPunkt& d = GetRichtung();
    // w lies in the tie plane at right angles to the distribution direction, so it runs along the
    // ties. If direction and normal are parallel the product is null and cannot be normalised,
    // which the check below catches.
    CPunkt w = d.Kreuzprodukt(*pFlaeche->GetNormale());
    w.SetPosition(FALSE);
    double dLo = 0.0;
    double dHi = 0.0;
    if (!w.Normiere() || !pFlaeche->GetAbstandsBereich(CEbene(GetUrsprung(), w), dLo, dHi))
        return FALSE;
    // dLo and dHi are the outline's extent along w measured from the origin; widening them lets
    // the test lines reach planes that begin just outside the outline.
    dLo -= kLinienUeberstand;
    dHi += kLinienUeberstand;
    const double f = GetHolzBreite() / 2;
    // Tests one line at distance dWert from the origin. For p = 2.00 and a tie width of 0.06 the
    // lines lie at 1.97 and 2.03; the two may meet different planes, but if either meets none the
    // tie is refused.
    const auto trifft = [&](double dWert)
    {
        const CPunkt fuss = GetUrsprung() + dWert * d;
        const CKante linie(fuss + dLo * w, fuss + dHi * w);
        // The array need not start at 0, so the loop runs from m_nBase to the upper bound
        // inclusive; empty entries are skipped.
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        {
            CRefObjectArray<CObjKante> teile;
            if (const CTraegerFlaeche* pTraeger = flaechen.GetAt(i);
                pTraeger && pTraeger->SchneideKante(linie, teile))
                return true;
        }
        return false;
    };
    return trifft(p - f) && trifft(p + f);
}

// Two masks are at work: wBits says which layers this call makes, m_wLagen says which of them are
// active. A layer made but not selected stays in the list with its face only.
void CZangenTeilung::ErzeugeZangenPositionen(const CTeilung& sparren, WORD wBits,
                                             const CTraegerArray& flaechen)
{
    const double g = GetHolzBreite();
    int n = 0;
    for (const CRefPointer<CTeilungsPosition>& pSparren : Alle(sparren.GetPositionen()))
    {
        const double v = pSparren->GetPosition();
        // Half of both widths puts the tie flush against the rafter. A rafter at 1.00 of width
        // 0.08 with ties of 0.06 gives a distance of 0.07, hence 0.93, 1.00 and 1.07 for left,
        // axis and right.
        const double dAbstand = (pSparren->GetBreite() + g) / 2;
        const std::pair<WORD, double> lagen[] = {
            {kLageLinks, v - dAbstand}, {kLageAchse, v}, {kLageRechts, v + dAbstand}};
        for (const auto& [wLage, p] : lagen)
        {
            if (!(wBits & wLage) || !TrifftFlaechen(p, flaechen))
                continue;
            CTeilungsPosition* pNeu = FuegePositionEin(p);
            if (!pNeu)
                continue;
            pNeu->SetBezugsPosition(pSparren);
            pNeu->SetLage(wLage);
            pNeu->SetIndexNummer(n);
            if (!(m_wLagen & wLage))
                pNeu->SetzeNurFlaeche(1);
        }
        // Counts rafters, not ties: it also advances when a rafter got no tie, so the index number
        // remains the rafter's place, by which UebertrageHoelzer matches old and new.
        ++n;
    }
}

void CZangenTeilung::NimmFreiePositionenHeraus(CTeilungsListe& freie)
{
    NimmPositionenHeraus(freie,
                         [](const CTeilungsPosition& position) { return position.GetLage() == kLageFrei; });
}

// Repeats the placing with the position's own width, which may differ from the division's once a
// pattern was handed over. With a rafter at 1.00 of width 0.08, a left tie now 0.10 wide moves
// from 0.93 to 0.91. Axis ties and positions without a rafter stay put.
void CZangenTeilung::RichteAnSparrenAus()
{
    for (const CRefPointer<CTeilungsPosition>& pPosition : Alle(GetPositionen()))
    {
        const CTeilungsPosition* pSparren = pPosition->GetBezugsPosition();
        if (!pSparren)
            continue;
        const double a = pSparren->GetPosition();
        const double c = (pSparren->GetBreite() + pPosition->GetBreite()) / 2;
        if (pPosition->GetLage() == kLageLinks)
            pPosition->SetPositionsWert(a - c);
        else if (pPosition->GetLage() == kLageRechts)
            pPosition->SetPositionsWert(a + c);
    }
}

BOOL CZangenTeilung::Verteilen(CGesbeFla& set)
{
    return m_wLagen == kLageFrei && CTeilung::Verteilen(set);
}

BOOL CZangenTeilung::UebernimmAenderungen(CGesbeFla& set)
{
    if (m_wLagen == kLageFrei)
        return CTeilung::UebernimmAenderungen(set);
    CTeilungsListe freie;
    // From here on the free positions are held by the local list alone, so every path must reach
    // the call that puts them back; an early return would lose them.
    NimmFreiePositionenHeraus(freie);
    // When no division is found on the reference plane, the positions, the saved copies and
    // m_nLetzteLagen stay as they are.
    if (const CTeilung* pSparren = FindeTeilung(m_pBezugsFlaeche))
    {
        // Only the three rafter layers count, and 7 is their sum. Mask 3 makes layer 4 first and
        // then layers 1 and 2; mask 8 or 0 leaves nothing selected, so the first call makes all
        // three, inactive. The unselected layers come first because inactive neighbours leave room
        // in PasstZwischen and so do not block the selected ties.
        const WORD wGewaehlt = m_wLagen & (kLageLinks | kLageRechts | kLageAchse);
        ErzeugeZangenPositionen(*pSparren, static_cast<WORD>(7 - wGewaehlt), set);
        ErzeugeZangenPositionen(*pSparren, wGewaehlt, set);
        // The order matters: the copies must be read before they are deleted, and the side ties
        // can be aligned only after the hand-over has settled their patterns.
        UebertrageHoelzer();
        LoescheGesichertePositionen();
        m_nLetzteLagen = m_wLagen;
        RichteAnSparrenAus();
    }
    FuegePositionenWiederEin(freie);
    return TRUE;
}

void CZangenTeilung::SichernPositionen()
{
    // After a change of mask, copies of the present positions are not taken. A division never
    // distributed by layers holds -1, which no WORD mask equals, so it saves nothing either.
    if (static_cast<LONG>(m_wLagen) != m_nLetzteLagen)
        return;
    // The copies keep whether their tie was inactive, which the hand-over passes on.
    std::vector<int> inaktiv;
    // The flags are collected before the base makes its copies and then given back by order in the
    // list; the bounds check leaves surplus copies untouched.
    for (const CRefPointer<CTeilungsPosition>& pPosition : Alle(GetPositionen()))
        inaktiv.push_back(pPosition->GetNurFlaeche());
    CTeilung::SichernPositionen();
    size_t i = 0;
    for (const CRefPointer<CTeilungsPosition>& pKopie : Alle(GetGesichertePositionen()))
        if (i < inaktiv.size())
            pKopie->SetzeNurFlaeche(inaktiv[i++]);
}

void CZangenTeilung::UebertrageHoelzer()
{
    const CTeilungsListe& gesichert = GetGesichertePositionen();
    const CTeilungsListe& aktuell = GetPositionen();
    // GetLast below needs both lists filled; with either empty there is nothing to hand over.
    if (gesichert.IsEmpty() || aktuell.IsEmpty())
        return;
    // The last position's index number in each list tells the map how far the old and the new
    // rafters run.
    const int a = gesichert.GetLast()->GetIndexNummer();
    const int b = aktuell.GetLast()->GetIndexNummer();
    const std::vector<CRefPointer<CTeilungsPosition>> alte = Alle(gesichert);
    for (const CRefPointer<CTeilungsPosition>& pNeu : Alle(aktuell))
    {
        // A negative result means that no old rafter corresponds, and the new tie keeps the
        // division's pattern and the flag it was made with.
        const int i = IndexZuordnung(a, b, pNeu->GetIndexNummer());
        if (i < 0)
            continue;
        for (const CRefPointer<CTeilungsPosition>& pAlt : alte)
        {
            // Index and layer must both agree, so a left tie does not pass its members to a right
            // one at the same rafter.
            if (pAlt->GetIndexNummer() != i || pAlt->GetLage() != pNeu->GetLage())
                continue;
            // Only a pattern that differs from the division's is carried over as the position's
            // own.
            if (pAlt->GetMuster() && pAlt->GetMuster() != GetMuster())
                pNeu->SetMuster(pAlt->GetMuster());
            pNeu->UebernehmeHoelzer(*pAlt);
            // The saved flag replaces the one set by ErzeugeZangenPositionen, so a tie inactive
            // before the redistribution is inactive after it.
            pNeu->SetzeNurFlaeche(pAlt->GetNurFlaeche());
        }
    }
}

int CZangenTeilung::VorbereitenVerteilung()
{
    CTeilungsListe freie;
    NimmFreiePositionenHeraus(freie);
    // The answer is kept in a variable so that the free positions go back whatever the base
    // decides.
    const int nAntwort = CTeilung::VorbereitenVerteilung();
    FuegePositionenWiederEin(freie);
    return nAntwort;
}

void CZangenTeilung::Berechnen(CGesbeFla& set)
{
    std::vector<CTeilungsPosition*> positionen;
    for (POSITION pos = GetPositionen().GetHeadPosition(); pos;)
        positionen.push_back(GetPositionen().GetNext(pos));
    BildeFelderFuerPositionen(positionen, set);
    m_nMarkiert = 0;
}

void CZangenTeilung::Aktualisieren(DWORD dwFlags)
{
    // Deleting the division may release the last other reference to it; this one keeps the object
    // alive until the method returns.
    const CRefPointer<CZangenTeilung> pHalter(this);
    // The delete bit outranks the recompute bit: with 0x06 the plane is taken as null and the
    // division is deleted. The stored reference plane is replaced only after the null check.
    CTraegerFlaeche* pBezug =
        dwFlags & kAktualisierenLoeschen ? nullptr : GetAktuelleTraegerFlaeche(m_pBezugsFlaeche);
    if (!pBezug)
    {
        CBerechnungsPhasen::Get().LoescheTeilung(*this);
        return;
    }
    m_pBezugsFlaeche = pBezug;
    if (dwFlags & kAktualisierenBerechnen)
        GetGesamtBerechnung()->SetBerechnen(this, 1);
}

// ---- The planes

CKantenPosition* CZangenTeilung::FindeKantenPosition() const
{
    // The division keeps no pointer to its edge position, so the store is searched; ordinary ties
    // and divisions outside the store skip that walk.
    if (!IsFirstZange() || !IsInDataBase())
        return nullptr;
    CTypIter<CKantenPosition> iter;
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        const CRefObjectArray<CZangenTeilung>& teilungen = pPosition->GetZangenTeilungen();
        for (int i = teilungen.m_nBase; i <= teilungen.GetUpperBound(); ++i)
            if (teilungen.GetAt(i) == this)
                return pPosition;
    }
    return nullptr;
}

BOOL CZangenTeilung::ErzeugeTraegerFlaeche(CTraegerMultiPlane& koerper)
{
    const CZangenDienste& dienste = CZangenDienste::Get();
    CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        ThrowNullPointer();
    SZangenFlaechenDaten daten;
    // The plane lies one tie thickness above the entered height: storey height 2.50, height 2.40
    // and thickness 0.16 give 5.06.
    daten.dHoehe = dienste.GetAktivesGeschossHoehe() + GetHoehe() + pMuster->GetStaerkeMass();
    // For ties on the axis alone the offsets are not passed on, and the data keep their initial
    // values.
    if (m_wLagen != kLageAchse)
    {
        daten.dVersatzLinks = m_VersatzLinks.m_Value;
        daten.dVersatzRechts = m_VersatzRechts.m_Value;
    }
    daten.bZweiteHoehe = m_ZweiteHoehe.m_Status == CBasisWert::kEntered;
    daten.dZweiteHoehe = m_ZweiteHoehe.m_Value;
    daten.nNachbarSuche = m_NachbarSuche.m_Value;
    daten.dHolzStaerke = pMuster->GetStaerkeMass();
    // Holding the old plane keeps it valid through the exchange, when the body and the division
    // let go of it.
    const CRefPointer<CTraegerFlaeche> pAlt(GetTraegerFlaeche());
    const CRefPointer<CTraegerFlaeche> pNeu =
        m_pBezugsFlaeche ? dienste.ErzeugeZangenFlaeche(daten, *m_pBezugsFlaeche) : nullptr;
    if (!pNeu || !koerper.AddObjFlaeche(*pNeu))
    {
        if (pAlt)
            koerper.RemoveFlaeche(pAlt);
        return FALSE;
    }
    // The new plane is already in the body, so the old one is removed only if it is a different
    // object; otherwise the plane just added would be taken out again.
    if (pAlt && pAlt != pNeu)
        koerper.RemoveFlaeche(pAlt);
    // The tie set of the computation gathers the plane by the division it belongs to.
    pNeu->SetKennungsObjekt(this);
    // Origin and direction must change together with the plane, as positions are measured from
    // this origin along this direction. The reference plane cannot be null here, because pNeu
    // exists only with one.
    SetTraegerFlaeche(pNeu);
    SetUrsprung(pNeu->GetBezugspunkt());
    SetRichtung(m_pBezugsFlaeche->GetRichtungsvektor());
    return TRUE;
}

CTraegerFlaeche* FindeZangenDachflaeche(double dHoehe, const CTraegerKante& kante)
{
    CTraegerFlaeche* pFlaechen[2] = {kante.GetFlaecheP(), kante.GetFlaecheQ()};
    if (!pFlaechen[0] || !pFlaechen[1])
        return nullptr;
    // -1 marks a plane that does not meet the level; a section of length 0 still counts as meeting
    // it.
    double dLaenge[2] = {-1.0, -1.0};
    for (int i = 0; i < 2; ++i)
    {
        CPunkt anfang;
        CPunkt ende;
        if (CZangenDienste::Get().SchneideWaagerecht(*pFlaechen[i], dHoehe, anfang, ende))
            dLaenge[i] = anfang.Abstand(ende);
    }
    CTraegerFlaeche* pGewaehlt = nullptr;
    if (dLaenge[0] >= 0.0 && dLaenge[1] >= 0.0)
    {
        // Lengths of 4.0 and 6.5 choose the first plane; the tolerance keeps rounding from
        // deciding between equally long sections, where the plane number decides instead.
        if (std::fabs(dLaenge[0] - dLaenge[1]) < GeoEps())
            pGewaehlt = pFlaechen[0]->GetNummer() < pFlaechen[1]->GetNummer() ? pFlaechen[0] : pFlaechen[1];
        else
            pGewaehlt = dLaenge[0] < dLaenge[1] ? pFlaechen[0] : pFlaechen[1];
    }
    else if (dLaenge[0] >= 0.0)
        pGewaehlt = pFlaechen[0];
    else if (dLaenge[1] >= 0.0)
        pGewaehlt = pFlaechen[1];
    // The dormer test comes after the choice, so a rejected plane gives null and the plane on the
    // other side is not tried.
    return pGewaehlt && !pGewaehlt->IsBogenGaupenSeitenflaeche() ? pGewaehlt : nullptr;
}
