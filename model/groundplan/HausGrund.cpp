/*
 * Keeps a ground plan as an ordered list of sides, each with a length and the angle to the side
 * before it, plus an origin and a first direction; corner points are not the master data but are
 * worked out by walking the sides. Side numbers run from 1, and 0 stands for a side that was not
 * found. Code that changes the list calls SeitenGeaendert for the position lookup and
 * VerwerfePruefung for the remembered closure test, and both must follow the change. SetBerechnen
 * carries a change up to the storey and down to the walls, while the roof itself is computed
 * through CDachDienste.
 */
#include "model/groundplan/HausGrund.h"

#include "core/SwallowExceptions.h"
#include "geometry/GeoSet.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/AenderungsRunde.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/Seriennummer.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/DachDienste.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "platform/base/StringArray.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <new>

// VERSIONABLE_SCHEMA lets archives with another schema number reach Serialize instead of being
// refused on load; the number has to rise when the stored fields change.
IMPLEMENT_SERIAL(CHausGrund, CKennungsObject, VERSIONABLE_SCHEMA | 4)

namespace
{
// The value ids of the ground plan's dialog items; its name, origin, length and number share the
// ids of the roof's items.
constexpr int kIdName = IDS_WERT_BEZEICHNUNG;
constexpr int kIdUrsprungX = IDS_WERT_CHORD_INPUT;
constexpr int kIdUrsprungY = IDS_WERT_GRUNDMASS_HOEHE;
constexpr int kIdLaenge = IDS_AUFSCHIEBLING;
constexpr int kIdWinkel = IDS_WERT_GRUNDRISS_WINKEL;
constexpr int kIdZahl = IDS_WERT_WANDSTAERKE;
constexpr int kIdDachGruppe = IDS_WERT_DACHGRUPPE;
constexpr int kIdSchalter = IDS_WERT_GRUNDRISS_SCHALTER;

// Builds one tab-separated line: the label, an empty column, the value in the input unit with its
// own number of decimals, and the unit.
CString KoordinatenZeile(UINT nText, const Double& wert)
{
    return LoadLanguageString(nText) + "\t\t" +
           DoubleToText(wert.InEingabeEinheit(), wert.GetNachkommastellen()) + "\t" + GetEingabeEinheitText();
}
} // namespace

CHausGrund::CHausGrund()
{
    Initialisiere();
}

CHausGrund::CHausGrund(CGeschoss* pGeschoss)
{
    Initialisiere();
    m_pGeschoss = pGeschoss;
}

// Not used by the copying constructor, which may keep the serial number of its source and so must
// not draw a new one unasked.
void CHausGrund::Initialisiere()
{
    m_nSeriennummer = NaechsteSeriennummer();
    m_pWandhoehe = new CWandhoehe(this);
}

// Copies the sides as objects of their own that belong to this ground plan. The wall height is a
// new object too, not shared with the source, and the base class starts fresh instead of being
// copied.
CHausGrund::CHausGrund(const CHausGrund& quelle, CGeschoss* pGeschoss, BOOL bNeueSeitenNummern, BOOL bNeueNummer)
    : CKennungsObject(), m_bDachAusstehend(quelle.m_bDachAusstehend), m_bDialogOffen(quelle.m_bDialogOffen),
      m_nReserve6(quelle.m_nReserve6), m_bDachBerechnen(quelle.m_bDachBerechnen),
      m_nSeriennummer(bNeueNummer ? NaechsteSeriennummer() : quelle.m_nSeriennummer),
      m_Schalter(quelle.m_Schalter), m_Ausrichtung(quelle.m_Ausrichtung), m_UrsprungX(quelle.m_UrsprungX),
      m_UrsprungY(quelle.m_UrsprungY), m_Winkel(quelle.m_Winkel), m_pGeschoss(pGeschoss),
      m_pWandhoehe(new CWandhoehe(this))
{
    for (int i = 1; i <= quelle.GetAnzahlHausseiten(); ++i)
    {
        const CWand* pSeite = quelle.GetHausseite(i);
        // An empty place is dropped, so later sides can have lower numbers in the copy than in the
        // source.
        if (!pSeite)
            continue;
        const CRefPointer<CWand> pNeu = pSeite->KopieAlsHausseite(this);
        if (bNeueSeitenNummern)
        {
            // Asked of the source with the source's index i, because the copy's numbering may
            // differ. Sides that carry a roof plane keep the geometry of their layers.
            if (!quelle.GetDachflaechenTyp(i))
                pNeu->GetSchichten()->GeometrieZuruecksetzen();
            pNeu->m_nNummer = NaechsteSeriennummer();
        }
        pNeu->AusrichtenSchichten(m_Ausrichtung.m_Value == 1);
        m_nAktuelleHausseite = m_Hausseiten.Add(pNeu);
        SeitenGeaendert();
    }
    // Comes last so that the state reaches the walls just added.
    SetBerechnen(quelle.IsBerechnen());
}

CHausGrund::~CHausGrund()
{
    GibSeitenFrei();
}

// Takes the sides out one by one through RemoveHausseite, so that the destructor does the same
// clearing up as a single deletion.
void CHausGrund::GibSeitenFrei()
{
    // Called by destructors: nothing may escape it.
    SwallowExceptions(
        [this]
        {
            CDachDienste::Get().EntferneEinzelDach(this);
            // Runs downwards because each pass shortens the list; the sides still to come keep
            // their numbers.
            for (int n = GetAnzahlHausseiten(); n >= 1; --n)
            {
                // Holds the side beyond its removal from the list, since LeereKennung still needs
                // it afterwards.
                const CRefPointer<CWand> pSeite = GetHausseite(n);
                if (!pSeite)
                    continue;
                RemoveHausseite(pSeite);
                if (CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
                    pKoerper->LeereKennung(pSeite);
            }
        });
}

// ----- Recomputation

void CHausGrund::SetBerechnen(BOOL bBerechnen)
{
    // Every edit that asks for a recomputation may change whether the outline closes.
    VerwerfePruefung();
    // While the service is inactive nothing is marked; just the remembered closure test has been
    // dropped.
    if (!CGesamtBerechnungsDienste::Get().IsAktiv())
        return;
    m_bBerechnen = bBerechnen;
    if (bBerechnen)
    {
        SetModified(TRUE);
        // A storey that is going takes its ground plans along; it recomputes nothing.
        if (CGeschoss* pGeschoss = GetGeschoss(); pGeschoss && !pGeschoss->IsDying())
            pGeschoss->SetNeuBerechnen(TRUE);
        // In a round of changes the first wall that marked the ground plan marked all its walls.
        if (!CAenderungsRunde::Erstmals(m_nAenderungsRunde))
            return;
    }
    CRefObjectArray<CWand> waende;
    GetAlleWaende(waende);
    // The round stays open for the whole loop, so that walls which mark this ground plan in turn
    // do not each set off another pass over all walls.
    const CAenderungsRunde runde;
    for (int i = waende.GetUpperBound(); i >= waende.m_nBase; --i)
    {
        CWand* pWand = waende.GetAt(i);
        if (bBerechnen)
        {
            // Marking also resets m_LinieOk; clearing, in the other branch, leaves it as it is.
            pWand->MakeDirty();
            pWand->m_LinieOk = Int(0);
        }
        else
            pWand->SetBerechnen(FALSE);
    }
}

// ----- Placement

CWandhoehe* CHausGrund::GetWandhoehe() const
{
    return m_pWandhoehe;
}

CGeschoss* CHausGrund::GetGeschoss() const
{
    return m_pGeschoss;
}

void CHausGrund::SetGeschoss(CGeschoss* pGeschoss)
{
    m_pGeschoss = pGeschoss;
}

// x and y are the ground plan's own, but z is the lower height kept in the wall height object, so
// a change there moves the origin as well.
CPunkt CHausGrund::GetUrsprung() const
{
    CRefPointer<CWandhoehe> pWandhoehe = m_pWandhoehe;
    return CPunkt(m_UrsprungX, m_UrsprungY, pWandhoehe->GetUntereHoehe());
}

int CHausGrund::SetUrsprung(const CPunkt& ursprung)
{
    // Taken before the two coordinates are overwritten. It has no z part, because the height goes
    // to the wall height object below.
    const CPunkt d(m_UrsprungX - ursprung.x, m_UrsprungY - ursprung.y, 0.0);
    m_UrsprungX = Double(ursprung.x);
    m_UrsprungY = Double(ursprung.y);
    CRefPointer<CWandhoehe> pWandhoehe = m_pWandhoehe;
    pWandhoehe->SetUntereHoehe(ursprung.z);
    for (int i = 1; i <= GetAnzahlHausseiten(); ++i)
        if (CWand* pSeite = GetHausseite(i))
        {
            pSeite->m_Anfang = pSeite->m_Anfang + d;
            pSeite->m_Ende = pSeite->m_Ende + d;
            pSeite->SetBerechnen(TRUE);
        }
    return GetAnzahlHausseiten();
}

int CHausGrund::SetUrsprung(double x, double y, double z)
{
    return SetUrsprung(CPunkt(x, y, z));
}

void CHausGrund::Transformieren(const CAbbildung* pAbbildung)
{
    // Marked before the kind of mapping is known: one that is not affine changes nothing else, but
    // still asks for a recomputation.
    SetBerechnen(TRUE);
    const auto* pAffin = dynamic_cast<const CAffineAbbildung*>(pAbbildung);
    if (!pAffin)
        return;
    SetUrsprung(pAffin->GetBild(GetUrsprung()));
    double a1 = 0.0, a2 = 0.0, a3 = 0.0;
    // Turning the first direction is enough to turn the whole outline, since the sides store their
    // angles relative to each other. A direction of 30 degrees and a1 of 90 degrees give 120.
    // Without a rotation angle the direction stays.
    if (pAffin->GetDrehwinkel(a1, a2, a3, FALSE))
        m_Winkel.SetRadians(m_Winkel.m_Value + a1);
    for (int i = 1; i <= GetAnzahlHausseiten(); ++i)
        if (CWand* pSeite = GetHausseite(i))
            pSeite->GetSchichten()->Transformiere(*pAffin);
}

// ----- Validity

template <class Besucher> CPunkt CHausGrund::Umriss(Besucher&& besuche) const
{
    // Visits one point more than there are sides: the origin, the corners and the end of the last
    // side. Lengths 4, 3, 4, 3 with right angles, from (0, 0) in direction 0, give (4, 0), (4, 3),
    // (0, 3) and (0, 0) again. It reads every side, so the list must have at least one and no
    // empty place.
    double a = GetWinkel();
    CPunkt p = GetUrsprung();
    besuche(p);
    const int nAnzahl = GetAnzahlHausseiten();
    for (int i = 2; i <= nAnzahl; ++i)
    {
        const CWand* pVorige = GetHausseite(i - 1);
        p = p + pVorige->GetLaenge() * CPunkt(std::cos(a), std::sin(a), 0.0);
        besuche(p);
        // Turns by 180 degrees less the inner angle: 90 degrees inside turns left by 90, 180 goes
        // straight on, 270 turns right by 90. The angle of side 1 is not used, as its direction is
        // that of the ground plan.
        a = a + kPi - GetHausseite(i)->GetWinkel();
    }
    p = p + GetHausseite(nAnzahl)->GetLaenge() * CPunkt(std::cos(a), std::sin(a), 0.0);
    besuche(p);
    return p;
}

// Closed means that the walk ends where it began, within the point tolerance. With sides 4, 3, 4
// and 2.9 at right angles the end misses the start by 0.1, and it is the square, 0.01, that is
// compared.
BOOL CHausGrund::IsGeschlossen() const
{
    if (GetAnzahlHausseiten() <= 2)
        return FALSE;
    CPunkt anfang;
    bool bErster = true;
    const CPunkt ende = Umriss(
        [&](const CPunkt& p)
        {
            // Keeps the first point visited; the end comes back as the walk's result.
            if (bErster)
                anfang = p;
            bErster = false;
        });
    return (ende - anfang).BetragQuadrat() < GeoEps2();
}

// Answers from m_Ungeschlossen, which has three states: unset for not yet tested, 0 for closed and
// 1 for open. An edit that does not call VerwerfePruefung would therefore leave the old answer
// standing.
BOOL CHausGrund::IsUngueltig()
{
    if (GetAnzahlHausseiten() < 3)
        return TRUE;
    // The sheets that edit ground plans ask again on every call.
    if (CGrundrissUmgebung::Get().IstPruefendesBlattAktiv())
    {
        // Drops the remembered answer too, so that none from before the editing is found once
        // another sheet is active.
        VerwerfePruefung();
        return !IsGeschlossen();
    }
    if (m_Ungeschlossen.IsUnset())
        m_Ungeschlossen = Int(IsGeschlossen() ? 0 : 1);
    return m_Ungeschlossen.m_Value == 1;
}

// ----- Texts

CString CHausGrund::GetBezeichnung() const
{
    return LoadLanguageString(IDS_HAUSGRUND) + ":" + GetNummerText();
}

CString CHausGrund::GetNummerText() const
{
    return DezimalText(GetNummer());
}

void CHausGrund::GetInfoTexte(CStringArray& zeilen) const
{
    zeilen.RemoveAll();
    zeilen.Add(GetBezeichnung());
    zeilen.Add(KoordinatenZeile(IDS_BEZUGSPUNKT_X, m_UrsprungX));
    zeilen.Add(KoordinatenZeile(IDS_BEZUGSPUNKT_Y, m_UrsprungY));
    zeilen.Add(LoadLanguageString(IDS_GEBAEUDEWINKEL) + "\t\t" +
               DoubleToText(m_Winkel.m_Degrees, GetWinkelNachkomma()) + "\t" +
               LoadLanguageString(IDS_NEIGUNG_GRAD));
}

// ----- Identity and dialog

int CHausGrund::GetNummer() const
{
    const CGeschoss* pGeschoss = GetGeschoss();
    // A ground plan without a storey is looked up in the roof-ground storey of the project;
    // without that as well the number is 0.
    if (!pGeschoss)
        if (const CBauvorhaben* pProjekt = GetBauvorhaben())
            pGeschoss = pProjekt->GetDachgrundGeschoss();
    return pGeschoss ? pGeschoss->FindeHausGrund(this) : 0;
}

void CHausGrund::CreateValueMap()
{
    CKennungsObject::CreateValueMap();
    // The pair type is spelt out because the members have different value classes, which meet here
    // as pointers to their common base.
    for (const auto& [nId, pWert] : std::initializer_list<std::pair<int, CBasisWert*>>{
             {kIdName, &m_Name},
             {kIdUrsprungX, &m_UrsprungX},
             {kIdUrsprungY, &m_UrsprungY},
             {kIdLaenge, &m_Laenge},
             {kIdWinkel, &m_Winkel},
             {kIdZahl, &m_Zahl},
             {kIdDachGruppe, &m_DachGruppe},
             {kIdSchalter, &m_Schalter}})
    {
        AddWert(nId, pWert);
        pWert->m_Owner = this;
    }
}

// Recomputes when the origin or the direction was entered; other items, such as the name, do not
// touch the outline. The dialog flag and the change notice follow in either case.
int CHausGrund::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    const auto eingegeben = [](const CBasisWert& wert) { return wert.m_Status == CBasisWert::kEntered; };
    if (eingegeben(m_UrsprungX) || eingegeben(m_UrsprungY) || eingegeben(m_Winkel))
    {
        SetBerechnen(TRUE);
        // An outline that does not close gets no roof request.
        if (!IsUngueltig())
        {
            FordereDachAn();
            BerechneDach();
        }
    }
    m_bDialogOffen = FALSE;
    VermerkeAenderung(SAenderungsVermerk::kGrundriss, this);
    return 0;
}

void VermerkeAenderung(unsigned nArt, const CHausGrund* pHausGrund)
{
    VermerkeAenderung(nArt, pHausGrund ? pHausGrund->GetGeschoss() : nullptr, pHausGrund);
}

// ----- Sides

CWand* CHausGrund::GetHausseite(int n) const
{
    // Answers null for a number outside 1 to the count, which many methods here rely on instead of
    // testing the range themselves.
    return n >= 1 && n <= GetAnzahlHausseiten() ? m_Hausseiten.GetAt(n) : nullptr;
}

// A number out of range leaves the current side as it was and returns that one.
CWand* CHausGrund::SetAktuelleHausseite(int n)
{
    if (n >= 1 && n <= GetAnzahlHausseiten())
        m_nAktuelleHausseite = n;
    return GetHausseite(m_nAktuelleHausseite);
}

int CHausGrund::NaechsteHausseite()
{
    // Wraps round: with four sides 4 is followed by 1. Without sides the result is 1, for which
    // GetHausseite gives null.
    m_nAktuelleHausseite = m_nAktuelleHausseite >= GetAnzahlHausseiten() ? 1 : m_nAktuelleHausseite + 1;
    return m_nAktuelleHausseite;
}

int CHausGrund::VorherigeHausseite()
{
    // Wraps the other way, from 1 to the last side; without sides the result is 0.
    m_nAktuelleHausseite = m_nAktuelleHausseite <= 1 ? GetAnzahlHausseiten() : m_nAktuelleHausseite - 1;
    return m_nAktuelleHausseite;
}

// Returns the place of the side, or 0 when it is not in the list. The lookup table counts only
// while its stamp m_nSeitenStellenStand equals m_nSeitenStand; after a change the first 16
// questions search the list and the 17th builds the table.
int CHausGrund::FindeHausseite(const CWand* pSeite) const
{
    // The first questions after a change walk the sides, so that the index, which costs some
    // walks to build, is built only for a pass over many sides.
    constexpr int kFragenOhneIndex = 16;
    if (m_nSeitenStellenStand != m_nSeitenStand)
    {
        // The first question since the last change starts the count again.
        if (m_nFragenStand != m_nSeitenStand)
        {
            m_nFragenStand = m_nSeitenStand;
            m_nFragen = 0;
        }
        // When the table cannot be built for lack of memory, the question is still answered by
        // searching the list.
        if (++m_nFragen <= kFragenOhneIndex || !BaueSeitenStellen())
            return std::max(m_Hausseiten.Find(pSeite), 0);
    }
    const auto it = m_SeitenStellen.find(pSeite);
    return it == m_SeitenStellen.end() ? 0 : it->second;
}

bool CHausGrund::BaueSeitenStellen() const noexcept
{
    try
    {
        m_SeitenStellen.clear();
        // emplace does not overwrite, so a side listed twice keeps its first place.
        for (int n = m_Hausseiten.m_nBase; n <= m_Hausseiten.GetUpperBound(); ++n)
            m_SeitenStellen.emplace(m_Hausseiten.GetAt(n), std::max(n, 0));
        // Stamped after the last entry, so that a table left incomplete by a failed allocation is
        // not taken for current.
        m_nSeitenStellenStand = m_nSeitenStand;
        return true;
    }
    catch (const std::bad_alloc&)
    {
        m_SeitenStellen.clear();
        return false;
    }
}

CWand* CHausGrund::GetErsteHausseite() const
{
    return GetHausseite(1);
}

CWand* CHausGrund::GetLetzteHausseite() const
{
    return GetHausseite(GetAnzahlHausseiten());
}

// For side 1 the predecessor is the last side, but just when bRing is set and the outline closes;
// otherwise it is null, as for a side not in the list. GetNachfolger mirrors this at the other
// end.
CWand* CHausGrund::GetVorgaenger(const CWand* pSeite, BOOL bRing)
{
    const int n = FindeHausseite(pSeite);
    if (n == 0)
        return nullptr;
    if (n > 1)
        return GetHausseite(n - 1);
    return bRing && !IsUngueltig() ? GetLetzteHausseite() : nullptr;
}

CWand* CHausGrund::GetNachfolger(const CWand* pSeite, BOOL bRing)
{
    const int n = FindeHausseite(pSeite);
    if (n == 0)
        return nullptr;
    if (n < GetAnzahlHausseiten())
        return GetHausseite(n + 1);
    return bRing && !IsUngueltig() ? GetErsteHausseite() : nullptr;
}

int CHausGrund::GetHausseiten(CRefObjectArray<CWand>& waende) const
{
    // Checks for empty places before adding anything, so the caller gets all sides or none.
    for (int i = 1; i <= GetAnzahlHausseiten(); ++i)
        if (!GetHausseite(i))
            return 0;
    for (int i = 1; i <= GetAnzahlHausseiten(); ++i)
        waende.Add(GetHausseite(i));
    // Counts the whole list, including walls the caller had put in before.
    return static_cast<int>(waende.GetSize());
}

int CHausGrund::GetInnenwaende(CRefObjectArray<CWand>& waende) const
{
    for (int i = 1; i <= GetAnzahlHausseiten(); ++i)
        if (const CWand* pSeite = GetHausseite(i))
            pSeite->SammleInnenWaende(waende);
    return static_cast<int>(waende.GetSize());
}

int CHausGrund::GetAlleWaende(CRefObjectArray<CWand>& waende) const
{
    GetHausseiten(waende);
    // The list size covers sides and inner walls together, so this result is the total.
    return GetInnenwaende(waende);
}

int CHausGrund::ZyklischerIndex(int n, int nAnzahl)
{
    // With nAnzahl 4, n = 4 stays 4 and n = 5 becomes 1. n has to be at least 1 and nAnzahl must
    // not be 0.
    return (n - 1) % nAnzahl + 1;
}

// ----- Outline

void CHausGrund::GetEckpunkte(CRefObjectArray<CObjPunkt>& punkte) const
{
    // Umriss reads the first and last side without a test, so an empty ground plan must stop here.
    if (GetAnzahlHausseiten() == 0)
        return;
    Umriss([&](const CPunkt& p) { punkte.Add(new CObjPunkt(p)); });
}

// Side n runs from point n to point n + 1 of the outline. For a number outside the outline the end
// concerned keeps the value the caller gave it.
void CHausGrund::GetSeitenEnden(int nSeite, CPunkt& anfang, CPunkt& ende) const
{
    if (m_pFesterUmriss)
    {
        const std::vector<CPunkt>& punkte = m_pFesterUmriss->m_punkte;
        // The vector counts from 0, the sides from 1: side 2 runs from punkte[1] to punkte[2].
        if (nSeite >= 1 && static_cast<size_t>(nSeite) <= punkte.size())
            anfang = punkte[nSeite - 1];
        if (nSeite >= 0 && static_cast<size_t>(nSeite) < punkte.size())
            ende = punkte[nSeite];
        return;
    }
    int nPunkt = 0;
    Umriss(
        [&](const CPunkt& p)
        {
            if (++nPunkt == nSeite)
                anfang = p;
            else if (nPunkt == nSeite + 1)
                ende = p;
        });
}

// Walks the outline once and then answers for it as long as this object lives. The points and
// directions are a snapshot, so changes to the sides during that time do not show in them. A
// second one for the same ground plan stays empty and leaves the first in force.
CHausGrund::CFesterUmriss::CFesterUmriss(CHausGrund& hausGrund) : m_HausGrund(hausGrund)
{
    const int nAnzahl = hausGrund.GetAnzahlHausseiten();
    // A ground plan missing a side has no outline to hold: every question walks as before.
    if (hausGrund.m_pFesterUmriss || nAnzahl == 0)
        return;
    for (int i = 1; i <= nAnzahl; ++i)
        if (!hausGrund.GetHausseite(i))
            return;
    hausGrund.Umriss([&](const CPunkt& p) { m_punkte.push_back(p); });
    // Summed in the order of CWand::GetAbsolutenWinkel.
    double dWinkel = hausGrund.GetWinkel();
    m_richtungen.emplace(hausGrund.GetHausseite(1), dWinkel);
    for (int i = 2; i <= nAnzahl; ++i)
    {
        const CWand* pSeite = hausGrund.GetHausseite(i);
        // The order of the sum matters, because rounding differs with it and the held direction
        // should match the one computed directly.
        dWinkel = kPi + dWinkel - pSeite->GetWinkel();
        m_richtungen.emplace(pSeite, dWinkel);
    }
    // Registered last: if building the lists throws, the destructor does not run, and the ground
    // plan would be left pointing to a dead object.
    hausGrund.m_pFesterUmriss = this;
}

CHausGrund::CFesterUmriss::~CFesterUmriss()
{
    // One that never registered must not sign off another that is still alive.
    if (m_HausGrund.m_pFesterUmriss == this)
        m_HausGrund.m_pFesterUmriss = nullptr;
}

std::optional<double> CHausGrund::CFesterUmriss::Richtung(const CWand& seite) const
{
    // Sides unknown to the snapshot, and all sides of one that stayed empty, give no value, so the
    // caller can tell this from a direction of 0.
    const auto it = m_richtungen.find(&seite);
    return it == m_richtungen.end() ? std::nullopt : std::optional<double>(it->second);
}

void CHausGrund::GetKanten(CRefObjectArray<CObjKante>& kanten) const
{
    CRefObjectArray<CObjPunkt> punkte;
    GetEckpunkte(punkte);
    std::vector<CPunkt> ecken;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        ecken.push_back(*punkte.GetAt(i));
    VerbindePunkte(ecken, kanten);
}

void CHausGrund::VerbindePunkte(const std::vector<CPunkt>& punkte, CRefObjectArray<CObjKante>& kanten)
{
    // Joins neighbouring points, so n points give n - 1 edges; the last is not joined to the
    // first.
    for (size_t i = 1; i < punkte.size(); ++i)
    {
        const CPunkt& von = punkte[i - 1];
        CPunkt bis = punkte[i];
        // Two equal points would make an edge without length, so its end is moved slightly in x.
        // This is done on a copy, and the next edge starts from the true point again.
        if (von == bis)
            bis.x += 5.0 * GeoEps();
        kanten.Add(new CObjKante(von, bis));
    }
}

BOOL CHausGrund::IsKurveGueltig() const
{
    CRefObjectArray<CObjPunkt> punkte;
    GetEckpunkte(punkte);
    // One side gives two points and no side gives none; that is too little to judge, and it counts
    // as valid.
    if (punkte.GetSize() < 3)
        return TRUE;
    const CRefPointer<CKurve> kurve(new CTKurve<CObjKante>(new CTGeoSet<CObjKante>(17, 10)));
    kurve->SetPunkte(punkte, FALSE, nullptr);
    return kurve->IsBegrenzt() && !kurve->IsOffen() && !kurve->IsEmpty();
}

// Adds up the turns at the corners from side 2 on. A rectangle running counter-clockwise gives 3
// times 90, or 270 degrees; one running clockwise has angles of 270 and gives -270.
void CHausGrund::PruefeUmlaufsinn()
{
    if (IsUngueltig())
        return;
    double dSumme = 0.0;
    for (int n = GetAnzahlHausseiten(); n >= 2; --n)
        dSumme += kPi - NormalizeAngle(GetHausseite(n)->GetWinkel());
    if (dSumme >= 0.0)
        return;
    CGrundrissUmgebung::Get().ZeigeHinweis(IDS_UMLAUFSINN_KORRIGIERT, IDS_FALSCHER_UMLAUFSINN);
    for (int n = GetAnzahlHausseiten(); n >= 1; --n)
    {
        CWand* pSeite = GetHausseite(n);
        // Replaces each angle by its complement to 360 degrees, 270 becoming 90. Lengths and the
        // first direction stay, so the outline is mirrored at the line of its first side.
        pSeite->m_Winkel.SetRadians(kZweiPi - pSeite->GetWinkel());
        pSeite->MakeDirty();
    }
    VerwerfePruefung();
}

// ----- Roof

BOOL CHausGrund::BerechneDach()
{
    return CDachDienste::Get().BerechneDach(*this);
}

// Requests the roof without computing it; that takes a call of BerechneDach afterwards.
void CHausGrund::FordereDachAn()
{
    CDachDienste::Get().DachflaechenGeaendert(*this);
    m_bDachBerechnen = TRUE;
}

// ----- Editing the sides

CRefPointer<CWand> CHausGrund::NeueHausseite()
{
    const CGeschoss* pGeschoss = GetGeschoss();
    // When the service supplies no roof-plane side, the plain wall below is used instead. The new
    // side is not in the list until it is appended.
    if (pGeschoss && pGeschoss->IsDachgrund() && !IsGaupe())
        if (CRefPointer<CWand> pSeite = CDachDienste::Get().NeueDachflaechenSeite())
            return pSeite;
    return CRefPointer<CWand>(new CWand(0.0, 0.0, 0.0, this));
}

int CHausGrund::AnhaengenHausseite(CWand* pSeite, BOOL bBerechnen)
{
    pSeite->SetHausGrund(this);
    pSeite->AusrichtenSchichten(m_Ausrichtung.m_Value == 1);
    m_nAktuelleHausseite = m_Hausseiten.Add(pSeite);
    SeitenGeaendert();
    VerwerfePruefung();
    // Comes after the list and the closure test are up to date, since the roof is computed from
    // them.
    if (bBerechnen)
        BerechneDach();
    return m_nAktuelleHausseite;
}

// Puts a new side in front of the old one at place n, both with half the length. Side 2 with
// length 6 and 90 degrees becomes a new side 2 with 3 and 90 degrees, and the old one moves on as
// side 3 with 3 and 180 degrees.
void CHausGrund::TeileHausseite(int n, const CPunkt& punkt)
{
    CWand* pAlt = GetHausseite(n);
    if (!pAlt)
        return;
    const double dHalbe = pAlt->GetLaenge() / 2;
    CRefPointer<CWand> pNeu;
    if (GetDachflaechenTyp(n))
    {
        // The part of a roof-plane side carries the same roof: a plain wall would leave the
        // ground plan without a roof for it.
        pNeu = pAlt->KopieAlsHausseite(this);
        pNeu->m_nNummer = NaechsteSeriennummer();
        pNeu->SetLaenge(dHalbe);
        pNeu->SetWinkel(pAlt->GetWinkel());
    }
    else
        pNeu = new CWand(pAlt->m_Wandstaerke, dHalbe, pAlt->GetWinkel(), this);
    pAlt->SetLaenge(dHalbe);
    // The old side now goes straight on from the new one. Its former angle has to be passed on
    // before this line.
    pAlt->SetWinkel(kPi);
    pNeu->AusrichtenSchichten(m_Ausrichtung.m_Value == 1);
    m_Hausseiten.InsertAt(n, pNeu);
    SeitenGeaendert();
    VerwerfePruefung();
    pNeu->SetEndpunkt(punkt);
    pNeu->SetSchichten(*pAlt->GetSchichten());
}

// The reverse of Umriss: turns corner points back into origin, direction, lengths and angles. It
// neither adds nor removes sides, so unless there is one point more than sides nothing is changed.
void CHausGrund::SetPunkte(const CRefObjectArray<CObjPunkt>& punkte, BOOL bGeschlossen)
{
    const int nAnzahl = GetAnzahlHausseiten();
    if (punkte.GetSize() != nAnzahl + 1)
        return;
    const auto punkt = [&](int n) -> CPunkt { return *punkte.GetAt(punkte.m_nBase + n - 1); };
    m_UrsprungX = Double(punkt(1).x);
    m_UrsprungY = Double(punkt(1).y);
    m_Winkel = Winkel((punkt(2) - punkt(1)).GetWinkelXY());
    // Leaves z out, so lengths and directions are those in plan.
    const auto richtung = [](const CPunkt& von, const CPunkt& bis)
    { return CPunkt(bis.x - von.x, bis.y - von.y, 0.0); };
    // The first side of an outline that comes back to its start has its corner with the last (so
    // an import's points, which repeat the start, give it too); an open outline's has none.
    const bool bRing = bGeschlossen || punkt(nAnzahl + 1) == punkt(1);
    double dVorige = bRing ? richtung(punkt(nAnzahl), punkt(1)).GetWinkelXY() : 0.0;
    for (int e = 1; e <= nAnzahl; ++e)
    {
        // In a closed outline the last side runs to the first point, whatever the extra point at
        // the end says.
        const CPunkt d = richtung(punkt(e), bGeschlossen && e == nAnzahl ? punkt(1) : punkt(e + 1));
        const double dRichtung = d.GetWinkelXY();
        CWand* pSeite = GetHausseite(e);
        pSeite->SetLaenge(d.Betrag());
        // East followed by north, 0 and then 90 degrees, gives 180 - 90 = 90 degrees inside. At
        // the first corner of a ring, 270 followed by 0 gives 450, which is normalised to 90.
        pSeite->m_Winkel = Winkel(e == 1 && !bRing ? 0.0 : NormalizeAngle(kPi - (dRichtung - dVorige)));
        dVorige = dRichtung;
    }
    VerwerfePruefung();
}

void CHausGrund::RemoveHausseite(CWand* pSeite)
{
    // Reported while the side is still in its place in the list.
    CGesamtBerechnungsDienste::Get().MeldeAenderung(pSeite, CGesamtBerechnungsDienste::kGeloescht);
    // The list may hold the last reference, and the side is still used after leaving it.
    const CRefPointer<CWand> halten(pSeite);
    for (int n = GetAnzahlHausseiten(); n >= 1; --n)
    {
        if (GetHausseite(n) != pSeite)
            continue;
        if (CSchichten* pSchichten = pSeite->GetVorhandeneSchichten())
            pSchichten->RemoveAndDeleteAll();
        // Asked by number, so it has to come before the removal. TRUE keeps the input sheet from
        // being asked to delete the ground plan when its last side goes.
        if (GetDachflaechenTyp(n))
            RemoveHausseiteAt(n, TRUE);
        else
        {
            m_Hausseiten.RemoveAt(n);
            SeitenGeaendert();
            m_nAktuelleHausseite = std::min(m_nAktuelleHausseite, GetAnzahlHausseiten());
            VerwerfePruefung();
            SetBerechnen(TRUE);
        }
    }
}

// Returns 0 whether or not a side was removed, so the result says nothing about success.
int CHausGrund::RemoveHausseiteAt(int n, BOOL bOhneHausgrundLoeschen)
{
    if (n < 1 || n > GetAnzahlHausseiten())
        return 0;
    m_nAktuelleHausseite = n;
    const CRefPointer<CWand> pSeite = GetHausseite(n);
    if (pSeite)
        pSeite->LoescheGaupen();
    CDachDienste::Get().EntferneEinzelDach(this);
    // The roof-ground storey numbers its planes; a ground plan that has left it takes no
    // numbers with it.
    CGeschoss* pDachgrund = nullptr;
    if (const CBauvorhaben* pProjekt = GetBauvorhaben())
        pDachgrund = pProjekt->GetDachgrundGeschoss();
    const bool bNummeriert =
        pDachgrund && pDachgrund == GetGeschoss() && !IsGaupe() && pDachgrund->FindeHausGrund(this) > 0;
    // Read before the side leaves the list, because the storey could not find it here afterwards;
    // the shift below needs it.
    const int nNummer = bNummeriert ? pDachgrund->GetHausseitenNummer(pSeite) : 0;
    m_Hausseiten.RemoveAt(n);
    SeitenGeaendert();
    VerwerfePruefung();
    // Removing side 4 of 4 makes side 3 current; removing side 2 keeps 2, now the side that
    // followed.
    if (m_nAktuelleHausseite > GetAnzahlHausseiten())
        --m_nAktuelleHausseite;
    if (bNummeriert)
        pDachgrund->VerbundNummernVerschieben(FALSE, nNummer, 1);
    if (GetAnzahlHausseiten() == 0 && !bOhneHausgrundLoeschen)
        CGrundrissUmgebung::Get().LeerenHausGrundLoeschen();
    // After the removal n stands for the following side, whose corner with its predecessor has
    // changed. If the last side was removed this is null and none is marked.
    if (CWand* pNaechste = GetHausseite(n))
        pNaechste->MakeDirty();
    return 0;
}
