/*
 * Places an inner wall relative to its parent wall and converts between that relative input and
 * points in the plan. BerechneLage goes from corner, distance, offset, length and angle to the
 * start and end points; SetzeLage goes back from points to distance, offset and length, and the
 * methods that change the reference face rely on it to keep the wall in place. Start, end and line
 * angle are cached behind m_LinieOk, the corners behind m_bABCD_Ok. A change to the input has to
 * be followed by MakeDirty, which drops both caches here and in the dependent walls; the next
 * query for a point places the chain again from the outside in.
 */
#include "model/groundplan/InnenWand.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "model/groundplan/AenderungsRunde.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CInnenWand, CWand, VERSIONABLE_SCHEMA | 5)

namespace
{
const CPunkt kOben(0.0, 0.0, 1.0);

constexpr WORD kInnenWandVersion = 5;
} // namespace

CInnenWand::CInnenWand(const CInnenWand& quelle, CHausGrund* pHausGrund) : CWand(quelle, pHausGrund)
{
    KopiereFelder(quelle);
}

CInnenWand::CInnenWand(double dTragschicht, double dLaenge, double dWinkel, CWand* pParent, int nBezugsecke,
                       int nBezugsseite, double dAbstand, double dVersatz, BOOL bBisZurWand)
    : CWand(dTragschicht, dLaenge, dWinkel, pParent ? pParent->GetHausGrund() : nullptr),
      m_nBezugsseite(nBezugsseite), m_nBezugsseiteGewaehlt(nBezugsseite), m_bBisZurWand(bBisZurWand),
      m_dAbstand(dAbstand), m_dVersatz(dVersatz), m_nBezugsecke(nBezugsecke), m_pAnschlussWand(pParent)
{
}

CInnenWand::~CInnenWand() = default;

// The copy hangs on the same parent as the source. m_dLinienWinkel is not taken over, so until the
// copy is placed or has valid corners, its absolute angle is summed up from the parent.
void CInnenWand::KopiereFelder(const CInnenWand& quelle)
{
    m_nFortsetzung = quelle.m_nFortsetzung;
    m_pAnschlussWand = quelle.m_pAnschlussWand;
    m_nBezugsecke = quelle.m_nBezugsecke;
    m_nBezugsseite = quelle.m_nBezugsseite;
    m_nBezugsseiteGewaehlt = quelle.m_nBezugsseiteGewaehlt;
    m_dAbstand = quelle.m_dAbstand;
    m_dVersatz = quelle.m_dVersatz;
    m_bBisZurWand = quelle.m_bBisZurWand;
    m_bABCD_Ok = quelle.m_bABCD_Ok;
    m_A = quelle.m_A;
    m_B = quelle.m_B;
    m_C = quelle.m_C;
    m_D = quelle.m_D;
    m_dLaengeSeite0 = quelle.m_dLaengeSeite0;
    m_dLaengeSeite1 = quelle.m_dLaengeSeite1;
    m_AnschlussRichtung = quelle.m_AnschlussRichtung;
    m_EndRichtung = quelle.m_EndRichtung;
}

CWand& CInnenWand::GetParentPflicht() const
{
    if (!m_pAnschlussWand)
        ThrowNullPointer();
    return *m_pAnschlussWand;
}

CWand* CInnenWand::GetAnschlussWand(BOOL /*bZyklisch*/)
{
    return m_pAnschlussWand;
}

CWand* CInnenWand::GetNachfolger(BOOL /*bZyklisch*/)
{
    return nullptr;
}

CInnenWand* CInnenWand::GetFortsetzung() const
{
    const CRefObjectArray<CInnenWand>& kinder = GetInnenWaende();
    for (int i = kinder.m_nBase; i <= kinder.GetUpperBound(); ++i)
        if (CInnenWand* pKind = kinder.GetAt(i); pKind && pKind->IstFortsetzung())
            return pKind;
    return nullptr;
}

// Being a child of an inner wall is not enough: the parent must also name this wall as its
// continuation. If a parent had two, only the first would count.
CInnenWand* CInnenWand::GetFortgesetzteWand() const
{
    auto* pParent = dynamic_cast<CInnenWand*>(GetParent());
    return pParent && pParent->GetFortsetzung() == this ? pParent : nullptr;
}

int CInnenWand::GetKettenNummer() const
{
    int nNummer = 1;
    for (auto* pWand = dynamic_cast<const CInnenWand*>(GetParent()); pWand;
         pWand = dynamic_cast<const CInnenWand*>(pWand->GetParent()))
        ++nNummer;
    return nNummer;
}

std::vector<CInnenWand*> CInnenWand::GetKette(const std::function<bool(CInnenWand&)>& bisVor)
{
    std::vector<CInnenWand*> kette;
    // A damaged file can close the chain into a ring; each wall counts once.
    std::unordered_set<const CInnenWand*> besucht;
    for (CInnenWand* pWand = this; pWand && !(bisVor && bisVor(*pWand)) && besucht.insert(pWand).second;
         pWand = dynamic_cast<CInnenWand*>(pWand->GetParent()))
        kette.push_back(pWand);
    return kette;
}

// The chain holds the walls with invalid lines from this one outwards and is worked through
// backwards. Each parent's line is therefore valid before its child asks for it, and GetEndPunkt
// on the parent returns at once instead of recursing.
CPunkt CInnenWand::GetStartPunkt()
{
    if (m_LinieOk.m_Value != 0)
        return m_Anfang;
    const std::vector<CInnenWand*> kette =
        GetKette([](const CInnenWand& wand) { return wand.m_LinieOk.m_Value != 0; });
    // Each wall's angle is its parent's plus its own: handed down the chain, a long chain is
    // placed without walking up to its side for every wall.
    std::optional<double> dParentWinkel;
    for (auto it = kette.rbegin(); it != kette.rend(); ++it)
    {
        CInnenWand& wand = **it;
        const std::optional<double> dWinkel = wand.BerechneLage(dParentWinkel);
        // Valid corners give the angle from C to D instead, as GetAbsolutenWinkel does.
        const bool bKindFolgt = std::next(it) != kette.rend();
        // Without a value here, the next wall asks its parent for the angle itself.
        dParentWinkel = dWinkel && bKindFolgt && !wand.IsABCDOk() ? dWinkel : std::nullopt;
    }
    return m_Anfang;
}

CPunkt CInnenWand::GetEndPunkt()
{
    // Called for its side effect: placing the line sets m_Ende together with m_Anfang.
    GetStartPunkt();
    return m_Ende;
}

double CInnenWand::GetAbsolutenWinkel()
{
    if (IsABCDOk())
        return std::atan2(m_D.y - m_C.y, m_D.x - m_C.x);
    // The line's angle stands while the line does: a chain of walls whose corners are not yet
    // computed is then not summed up to its side for every wall.
    if (m_LinieOk.m_Value != 0 && m_dLinienWinkel)
        return *m_dLinienWinkel;
    return GetParentPflicht().GetAbsolutenWinkel() + GetWinkel();
}

std::optional<double> CInnenWand::BerechneLage(std::optional<double> dParentWinkel)
{
    CWand& parent = GetParentPflicht();
    const CPunkt richtung = parent.GetRichtung();
    const double dWinkel = (dParentWinkel ? *dParentWinkel : parent.GetAbsolutenWinkel()) + GetWinkel();
    bool bEckeGelesen = false;
    // Distance and offset play no part for these two kinds. If the wall is neither of them and its
    // corner number lies outside 1 to 4, m_Anfang keeps its old value and only the end is computed
    // anew.
    if (m_nFortsetzung == 1 || m_nFortsetzung == 2)
        m_Anfang = parent.GetEndPunkt();
    else if (m_nBezugsecke >= 1 && m_nBezugsecke <= 4)
    {
        bEckeGelesen = true;
        const CPunkt normale = kOben.Kreuzprodukt(richtung);
        const CPunkt ecke = parent.GetEcke(m_nBezugsecke, {});
        // Corners 1 and 3 start the parent's faces, 2 and 4 end them: the distance runs back.
        const double dAbstand = m_nBezugsecke % 2 == 1 ? m_dAbstand : -m_dAbstand;
        // With the parent running along +x, corner 2 at (5, 0), distance 1 and offset 0.2, the
        // start is (5 - 1, 0.2) = (4, 0.2); a positive offset lies to the left of the parent.
        m_Anfang = ecke + dAbstand * richtung + m_dVersatz * normale;
    }
    m_Ende = m_Anfang + GetLaenge() * CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0);
    m_LinieOk = Int(1);
    m_dLinienWinkel = dWinkel;
    // Reading a corner may have computed corners up the chain, which changes their angles.
    return bEckeGelesen ? std::nullopt : std::optional(dWinkel);
}

// The inverse of the corner case in BerechneLage. The relative angle is left alone and the cached
// line is not dropped here; WechsleBezugsseite does that afterwards.
BOOL CInnenWand::SetzeLage(CPunkt a, CPunkt b, CPunkt c, CPunkt d, const CPunkt& r1, const CPunkt& r2,
                           const CPunkt& r3, const CPunkt& r4)
{
    // Only c and d enter the calculation below. With reference face 1 the wall is measured by its
    // A–B side, so that side takes their place.
    if (const CSchichten* pSchichten = GetVorhandeneSchichten(); pSchichten && pSchichten->m_nBezugsseite == 1)
    {
        std::swap(a, c);
        std::swap(b, d);
    }
    // Every case measures the offset to the left of the parent's own direction.
    const int nEcke = m_nFortsetzung == 1 ? 4 : m_nBezugsecke;
    if (nEcke < 1 || nEcke > 4)
        return FALSE;
    // Each corner measures towards the other end of its own face.
    const CPunkt* ecken[] = {&r1, &r2, &r3, &r4};
    const CPunkt& ursprung = *ecken[nEcke - 1];
    // From an even corner p points against the parent's direction, which is why the up vector is
    // negated: the normal then still points left. With corners 1 and 2 at (0, 0) and (5, 0),
    // reference corner 2 and c at (4, 0.2), p is (-1, 0), w is (-1, 0.2), and the result is
    // distance 1 and offset 0.2.
    CPunkt p = *ecken[nEcke % 2 == 1 ? nEcke : nEcke - 2] - ursprung;
    CPunkt normale = (nEcke % 2 == 1 ? kOben : -kOben).Kreuzprodukt(p);
    // Without a direction along the parent there is nothing to measure by: the old values stay.
    if (!p.Normiere() || !normale.Normiere())
        return FALSE;
    const CPunkt w = c - ursprung;
    m_dAbstand = w.Skalarprodukt(p);
    m_dVersatz = w.Skalarprodukt(normale);
    m_Laenge = Double((c - d).Betrag());
    return TRUE;
}

void CInnenWand::NeuPlatzieren(BOOL bFertigeFlaechen)
{
    CPunkt a, b, c, d;
    if (bFertigeFlaechen)
    {
        a = GetA();
        b = GetB();
        c = GetC();
        d = GetD();
    }
    else
    {
        // The load-bearing layers of a chain meet in their mitres.
        CInnenWand* pVorher = GetFortgesetzteWand();
        CInnenWand* pWeiter = GetFortsetzung();
        a = Eckpunkt(0, 0, pVorher, 0, 0, this);
        c = Eckpunkt(0, 1, pVorher, 0, 1, this);
        b = Eckpunkt(0, 0, this, 0, 0, pWeiter);
        d = Eckpunkt(0, 1, this, 0, 1, pWeiter);
    }
    CWand& parent = GetParentPflicht();
    SetzeLage(a, b, c, d, parent.GetA(), parent.GetB(), parent.GetC(), parent.GetD());
}

void CInnenWand::UebertrageBezug(const CPunkt (&ecken)[8])
{
    const CPunkt& r1 = ecken[0];
    CPunkt laengs = ecken[1] - r1;
    CPunkt quer = kOben.Kreuzprodukt(laengs);
    if (m_nBezugsecke >= 1 && m_nBezugsecke <= 4 && laengs.Normiere() && quer.Normiere())
    {
        // Entries 0 to 3 are the R corners, 4 to 7 the K corners. For corner 2 with K at x = 5.3
        // and R at x = 5, a distance of 1 becomes 1 - 0.3 = 0.7, and the start stays at 4.3.
        const CPunkt verschiebung = ecken[3 + m_nBezugsecke] - ecken[m_nBezugsecke - 1];
        const double dLaengs = verschiebung.Skalarprodukt(laengs);
        m_dAbstand += m_nBezugsecke % 2 == 1 ? dLaengs : -dLaengs;
        m_dVersatz += verschiebung.Skalarprodukt(quer);
    }
    // Runs even when this wall's own values were left unchanged, so the children still get their
    // turn.
    UebertrageBezug();
}

void CInnenWand::TauscheBezugsseite(int a, int b)
{
    if (a == b || m_nBezugsecke < 1 || m_nBezugsecke > 4)
        return;
    // Adding or subtracting 2 keeps the number odd or even, so the distance still runs in the same
    // direction along the parent.
    m_nBezugsecke = m_nBezugsecke > 2 ? m_nBezugsecke - 2 : m_nBezugsecke + 2;
}

void CInnenWand::WechsleBezugsseite(int nSeite)
{
    // The wall stands where its load-bearing layer stands now, measured from the new face.
    const SchichtWahl tragend{SchichtWahl::kTragend};
    // All four corners must be read before the face changes, because they describe where the wall
    // has to stay.
    const CPunkt a = GetEcke(1, tragend);
    const CPunkt b = GetEcke(2, tragend);
    const CPunkt c = GetEcke(3, tragend);
    const CPunkt d = GetEcke(4, tragend);
    m_nBezugsseite = nSeite;
    // Has to come before SetzeLage, which reads the reference face from the layers to decide
    // whether to exchange the wall's two sides.
    AusrichtenSchichten(GetSchichten()->IstGespiegelt());
    CWand& parent = GetParentPflicht();
    SetzeLage(a, b, c, d, parent.GetA(), parent.GetB(), parent.GetC(), parent.GetD());
    MakeDirty();
}

void CInnenWand::BezugAufSeite0()
{
    // m_nBezugsseiteGewaehlt stays untouched, so that BezugZurueck can find the way back.
    if (m_nBezugsseite != 0)
        WechsleBezugsseite(0);
}

void CInnenWand::BezugZurueck()
{
    if (m_nBezugsseiteGewaehlt != 0)
        WechsleBezugsseite(m_nBezugsseiteGewaehlt);
}

double CInnenWand::GetHoehe() const
{
    const CWandhoehe* pWandhoehe = GetWandhoehe();
    if (!pWandhoehe)
        ThrowNullPointer();
    return pWandhoehe->GetInnenwandhoehe();
}

void CInnenWand::SetHoehe(double dHoehe)
{
    CWandhoehe* pWandhoehe = GetWandhoehe();
    if (!pWandhoehe)
        ThrowNullPointer();
    // The height belongs to the CWandhoehe object, not to this wall: every inner wall that reads
    // the same object changes with it.
    pWandhoehe->SetInnenwandhoehe(dHoehe);
}

void CInnenWand::AusrichtenSchichten(BOOL bModus)
{
    CSchichten* pSchichten = GetSchichten();
    pSchichten->m_nBezugsseite = m_nBezugsseite;
    pSchichten->SetLetzteNull(bModus != FALSE);
}

void CInnenWand::MakeDirty()
{
    Verwerfen(TRUE);
}

void CInnenWand::InnenWandAngehaengt()
{
    Verwerfen(FALSE);
}

void CInnenWand::Verwerfen(BOOL bFortgesetzte)
{
    // Children and continued walls call each other: a continuation reached from here would turn
    // back to this wall through its own MakeDirty. The mark in m_nAenderungsRunde ends that
    // recursion, and runde lives until the method returns, so it spans the nested calls.
    const CAenderungsRunde runde;
    if (!CAenderungsRunde::Erstmals(m_nAenderungsRunde))
        return;
    SetLinieUngueltig();
    if (CSchichten* pSchichten = GetVorhandeneSchichten())
        pSchichten->GeometrieZuruecksetzen();
    m_bABCD_Ok = FALSE;
    const CRefObjectArray<CInnenWand>& kinder = GetInnenWaende();
    for (int i = kinder.m_nBase; i <= kinder.GetUpperBound(); ++i)
        if (CInnenWand* pKind = kinder.GetAt(i))
            pKind->MakeDirty();
    if (CInnenWand* pFortgesetzte = bFortgesetzte ? GetFortgesetzteWand() : nullptr)
        pFortgesetzte->MakeDirty();
}

void CInnenWand::Serialize(CArchive& ar)
{
    CWand::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kInnenWandVersion, 1);
    if (ar.IsStoring())
    {
        // The order is part of the file format and must match the reading below. Integers pass
        // through LONG in both directions.
        ar << m_dLaengeSeite1;
        m_AnschlussRichtung.Serialize(ar);
        m_EndRichtung.Serialize(ar);
        ar << static_cast<LONG>(m_nFortsetzung) << static_cast<LONG>(m_nBezugsseiteGewaehlt) << m_pAnschlussWand
           << static_cast<LONG>(m_nBezugsseite) << static_cast<LONG>(m_bBisZurWand) << m_dAbstand << m_dVersatz
           << static_cast<LONG>(m_nBezugsecke) << m_dLaengeSeite0;
        return;
    }
    const auto liesInt = [&ar]
    {
        LONG nWert = 0;
        ar >> nWert;
        return static_cast<int>(nWert);
    };
    // Fields added later stand in front, newest first. A version 3 record therefore begins with
    // m_nFortsetzung, while the second face length and the two directions keep the values they
    // had.
    if (wVersion >= 5)
        ar >> m_dLaengeSeite1;
    if (wVersion >= 4)
    {
        m_AnschlussRichtung.Serialize(ar);
        m_EndRichtung.Serialize(ar);
    }
    if (wVersion >= 3)
        m_nFortsetzung = liesInt();
    if (wVersion >= 2)
        m_nBezugsseiteGewaehlt = liesInt();
    ar >> m_pAnschlussWand;
    m_nBezugsseite = liesInt();
    m_bBisZurWand = liesInt();
    ar >> m_dAbstand >> m_dVersatz;
    m_nBezugsecke = liesInt();
    ar >> m_dLaengeSeite0;
    // Both substitutes depend on fields read above, so they come last. In a version 2 record,
    // corner 4 with distance and offset 0 yields 1, a continuation; corner 2 yields 0.
    if (wVersion == 1)
        m_nBezugsseiteGewaehlt = m_nBezugsseite;
    // Before continuations were stored, one was a wall at the parent's end face corner.
    if (wVersion <= 2)
        m_nFortsetzung = m_nBezugsecke == 4 && std::fabs(m_dAbstand) < GeoEps() && std::fabs(m_dVersatz) < GeoEps();
}
