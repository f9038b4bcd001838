// A division's single positions put in and taken out, and what the distribution steps, openings,
// dormers, drawings and sheets ask of its positions and members: free stretches, members by place,
// the positions beside openings or dormers, the purlin under a member, and the touching fixed
// members moved apart.
#include "model/computation/Teilung.h"

#include "core/ProgramExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/members/Holz.h"
#include "model/members/HolzUeberlappung.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/Pfette.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <cmath>

namespace
{
// The tolerance within which a carrying purlin's member meets the member it carries.
constexpr double kPfettenBeruehrung = 0.001;

// The lower and upper edge of a position's member along the axis.
double Unten(const CTeilungsPosition& p)
{
    // A position at 2.0 with a half width of 0.04 has its lower edge at 1.96 and, in the function
    // below, its upper edge at 2.04. The searches here compare these edges, not the centres.
    return p.GetPosition() - p.GetHalbeBreite();
}

double Oben(const CTeilungsPosition& p)
{
    return p.GetPosition() + p.GetHalbeBreite();
}

// The nearest member below xUnten and the nearest above xOben, among the active positions without
// a link; null where there is none.
void NaechsteNachbarn(const CTeilung& teilung, double xUnten, double xOben, const CTeilungsPosition*& pUnter,
                      const CTeilungsPosition*& pUeber)
{
    // Both results are cleared first, so a side without a neighbour comes back null whatever the
    // caller's pointers held before.
    pUnter = nullptr;
    pUeber = nullptr;
    const CTeilungsListe& liste = teilung.GetPositionen();
    for (POSITION pos = liste.GetHeadPosition(); pos;)
    {
        const CTeilungsPosition* p = liste.GetNext(pos);
        // Inactive and linked positions bound nothing, so a free stretch can run straight across
        // one of them.
        if (!p->IstBerechenbar() || p->GetVerknuepfung())
            continue;
        // With xUnten at 3.00, upper edges at 1.04 and 2.04 both qualify and the second wins as
        // the nearer. The tolerance lets a member that just touches xUnten still count as below. A
        // member reaching over the bound is on neither side and is passed over.
        if (Oben(*p) < xUnten + GeoEps() && (!pUnter || Oben(*p) > Oben(*pUnter)))
            pUnter = p;
        if (Unten(*p) > xOben - GeoEps() && (!pUeber || Unten(*p) < Unten(*pUeber)))
            pUeber = p;
    }
}

// The upper edge of the nearest member below x and the lower edge of the nearest above; the set's
// range stands in where there is none.
void FreieGrenzen(const CTeilung& teilung, double xUnten, double xOben, const CGesbeFla& set, double& dUnten,
                  double& dOben)
{
    const CTeilungsPosition* pUnter = nullptr;
    const CTeilungsPosition* pUeber = nullptr;
    NaechsteNachbarn(teilung, xUnten, xOben, pUnter, pUeber);
    double dAnfang = 0.0;
    double dEnde = 0.0;
    // The range is asked for only when a side has no neighbour. Between two members, the set
    // therefore has no influence on the result.
    if (!pUnter || !pUeber)
    {
        BOOL bAnfang = FALSE;
        BOOL bEnde = FALSE;
        teilung.GetBereich(dAnfang, dEnde, bAnfang, bEnde, set);
    }
    dUnten = pUnter ? Oben(*pUnter) : dAnfang;
    dOben = pUeber ? Unten(*pUeber) : dEnde;
}

// The extra positions between a bound and the opening's side bound it instead.
void GrenzenDurchZusatzPositionen(const CRefObjectList<CBasePosition>& zusatz, double ca, double cb,
                                  double& s, double& t)
{
    // s and t go in as the bounds found so far and are only ever narrowed. Each extra position is
    // tested against the values already moved, so one lying behind a bound has no further effect.
    for (POSITION pos = zusatz.GetHeadPosition(); pos;)
    {
        const auto* p = dynamic_cast<const CTeilungsPosition*>(zusatz.GetNext(pos));
        if (!p)
            continue;
        // With s at 1.04 and the side ca at 2.00, an extra position from 1.50 to 1.58 raises s to
        // 1.58. The tolerance keeps one whose lower edge lies right at the side.
        if (Unten(*p) > s && Unten(*p) < ca + GeoEps())
            s = Oben(*p);
        if (Oben(*p) < t && Oben(*p) > cb - GeoEps())
            t = Unten(*p);
    }
}
} // namespace

// ----- Editing positions

CTeilungsPunkt* CTeilung::ErzeugeTeilungsPunkt(CTeilungsPosition& position, BOOL bFest)
{
    auto* pPunkt = new CTeilungsPunkt(&position);
    // bFest ends up as the point's member flag, 1 or 0; FuegeGrenzPositionEin later sets the same
    // flag back to 0.
    pPunkt->SetMitHolz(bFest ? 1 : 0);
    return pPunkt;
}

CTeilungsPosition* CTeilung::HaengePositionAn()
{
    // The new position goes 1.0 beyond the last one, or to 0.0 in an empty list: after 0.5 and 2.0
    // comes 3.0. Appending at the end this way keeps the list ascending, which the searches by
    // value need.
    const CTeilungsPosition* pLetzte = m_Positionen.GetLast();
    const CRefPointer<CTeilungsPosition> pNeu(
        new CTeilungsPosition(pLetzte ? pLetzte->GetPosition() + 1.0 : 0.0, this, TRUE));
    HaengePositionAn(pNeu);
    return pNeu;
}

CTeilungsPosition* CTeilung::HaengePositionMitPunktAn(BOOL bFest)
{
    CTeilungsPosition* pNeu = HaengePositionAn();
    ErzeugeTeilungsPunkt(*pNeu, bFest);
    return pNeu;
}

// Takes a position off the list that holds it and gives it back, or null if no list does. The
// object's type decides where to look: extra rafters only in the additional positions, others
// first in the current and then in the saved ones. Nothing is deleted here; whoever goes on using
// the object should hold a reference of their own, as NimmPositionenHeraus does.
CBasePosition* CTeilung::EntfernePosition(CBasePosition* pObjekt)
{
    if (!pObjekt)
        return nullptr;
    if (dynamic_cast<const CBeisparrenTeilungsPosition*>(pObjekt))
    {
        for (POSITION pos = m_ZusatzPositionen.GetHeadPosition(); pos;)
        {
            // GetNext moves pos on to the following node, so the node of the entry just read has
            // to be kept for RemoveAt.
            const POSITION knoten = pos;
            if (m_ZusatzPositionen.GetNext(pos) == pObjekt)
            {
                m_ZusatzPositionen.RemoveAt(knoten);
                return pObjekt;
            }
        }
        return nullptr;
    }
    auto* pPosition = dynamic_cast<CTeilungsPosition*>(pObjekt);
    if (!pPosition)
        return nullptr;
    if (EntferneAusListe(pPosition, m_Positionen))
        return pObjekt;
    return EntferneAusListe(pPosition, m_GesichertePositionen);
}

CTeilungsPosition* CTeilung::EntferneAusListe(CTeilungsPosition* pPosition, CTeilungsListe& liste)
{
    const POSITION knoten = liste.FindeKnoten(pPosition);
    if (!knoten)
        return nullptr;
    liste.RemoveAt(knoten);
    return pPosition;
}

// ----- Queries

CTeilungsPosition* CTeilung::GetPositionAmPunkt(const CPunkt& punkt) const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pFlaeche)
        ThrowNullPointer();
    // The point is brought onto the plane first, since its axis value is compared with positions
    // lying in that plane. The comparison is strict: a point exactly on a member's edge hits
    // nothing, and where members overlap the first in the list wins.
    const double x = GetAchsposition(pFlaeche->ProjizierePunkt(punkt));
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* p = m_Positionen.GetNext(pos);
            std::fabs(x - p->GetPosition()) < p->GetHalbeBreite())
            return p;
    return nullptr;
}

// Gives the first overlap in list order. No entry is skipped, so a position that already stands in
// this list is tested against itself as well.
CTeilungsPosition* CTeilung::FindeUeberlappendePosition(const CTeilungsPosition& position) const
{
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* p = m_Positionen.GetNext(pos);
            p->UeberlapptIntervall(Unten(position), Oben(position)))
            return p;
    return nullptr;
}

// Inactive and linked positions count here too, unlike in the search for free stretches. A centre
// of 3.0 and a width of 0.08 test the interval from 2.96 to 3.04.
BOOL CTeilung::IstFrei(double dMitte, double dBreite) const
{
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (m_Positionen.GetNext(pos)->UeberlapptIntervall(dMitte - dBreite / 2, dMitte + dBreite / 2))
            return FALSE;
    return TRUE;
}

void CTeilung::GetFreiesIntervall(double& dUnten, double& dOben, double x, const CGesbeFla& set) const
{
    // Both bounds are the same x, so a member covering x is neither below nor above it and the
    // stretch runs on to the members beyond. Between upper edge 2.04 and lower edge 2.96, an x of
    // 2.5 gives exactly these two values.
    FreieGrenzen(*this, x, x, set, dUnten, dOben);
}

void CTeilung::GetFreieVerschiebung(const CAuswechslung& oeffnung, CPunkt& a, CPunkt& b,
                                    const CGesbeFla& set) const
{
    // The layers' members are cut at the opening; its sides do not move for them.
    if (IsLattenTeilung() || IsSchalungsTeilung() || IsBlockbohlenTeilung() || IsBodendeckelTeilung())
        return;
    // The sides are read as axis values before a and b are overwritten below. a has to be the
    // lower side, because the search looks downwards from ca and upwards from cb.
    const double ca = GetAchsposition(a);
    const double cb = GetAchsposition(b);
    double s = 0.0;
    double t = 0.0;
    FreieGrenzen(*this, ca, cb, set, s, t);
    // An extra rafter beside a trimmed opening bounds it too.
    if (oeffnung.HatWechsel(TRUE) || oeffnung.HatWechsel(FALSE))
        GrenzenDurchZusatzPositionen(m_ZusatzPositionen, ca, cb, s, t);
    // From here on a and b are displacements, no longer points. With ca at 2.00 and the free
    // stretch starting at 1.54, a becomes -0.46 times the axis direction; with cb at 3.00 and its
    // end at 3.46, b becomes +0.46 times it.
    a = (s - ca) * GetRichtung();
    b = (t - cb) * GetRichtung();
}

void CTeilung::AnNachbarnAnpassen(const CAuswechslung& oeffnung, CPunkt& start, CPunkt& ende) const
{
    const double ca = GetAchsposition(start);
    const double cb = GetAchsposition(ende);
    const CTeilungsPosition* pUnter = nullptr;
    const CTeilungsPosition* pUeber = nullptr;
    NaechsteNachbarn(*this, ca, cb, pUnter, pUeber);
    // A side without a neighbour stays where it is; the division's range does not stand in for it
    // as it does in GetFreieVerschiebung.
    double s = pUnter ? Oben(*pUnter) : ca;
    double t = pUeber ? Unten(*pUeber) : cb;
    if (oeffnung.IsDachFenster() || oeffnung.IsKamin())
        GrenzenDurchZusatzPositionen(m_ZusatzPositionen, ca, cb, s, t);
    // The points themselves are moved, and only along the axis, so their place across it is kept.
    start = start + (s - ca) * GetRichtung();
    ende = ende + (t - cb) * GetRichtung();
}

BOOL CTeilung::HatHoelzer() const
{
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (m_Positionen.GetNext(pos)->GetHolzAnzahl() > 0)
            return TRUE;
    return FALSE;
}

// Both conditions must hold for the same position: a division whose members all stand on fixed
// positions answers FALSE.
BOOL CTeilung::HatHoelzerOhnePunkt() const
{
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (const CTeilungsPosition* p = m_Positionen.GetNext(pos);
            !p->GetTeilungsPunkt() && p->GetHolzAnzahl() > 0)
            return TRUE;
    return FALSE;
}

namespace
{
void HaengeHoelzerAn(Feld_Ptr<CHolz>& hoelzer, const CTeilungsPosition& position)
{
    // The members of a position are numbered from 1. They are appended without clearing the array,
    // so emptying it is up to the caller.
    for (int i = 1; i <= position.GetHolzAnzahl(); ++i)
        hoelzer.Add(position.GetHolzNr(i));
}
} // namespace

int CTeilung::GetHoelzer(Feld_Ptr<CHolz>& hoelzer) const
{
    // The array is emptied first, so the result holds this division's members alone and the count
    // is theirs.
    hoelzer.RemoveAll();
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        HaengeHoelzerAn(hoelzer, *m_Positionen.GetNext(pos));
    return static_cast<int>(hoelzer.GetSize());
}

// n counts from 1 and only over positions that have members. With 0, 2, 1 and 0 members, n = 1
// gives the two of the second position from the front and the one of the third from the back. If n
// is beyond the last such position, the array stays untouched and the result is 0. Otherwise the
// result is the size of the whole array, including what it held before.
int CTeilung::GetHoelzerDerPosition(Feld_Ptr<CHolz>& hoelzer, int n, BOOL bVonVorn) const
{
    int nGezaehlt = 0;
    for (POSITION pos = bVonVorn ? m_Positionen.GetHeadPosition() : m_Positionen.GetTailPosition(); pos;)
    {
        const CTeilungsPosition* p = bVonVorn ? m_Positionen.GetNext(pos) : m_Positionen.GetPrev(pos);
        if (p->GetHolzAnzahl() > 0 && ++nGezaehlt == n)
        {
            HaengeHoelzerAn(hoelzer, *p);
            return static_cast<int>(hoelzer.GetSize());
        }
    }
    return 0;
}

int CTeilung::SammleOeffnungsPositionen(Feld_Ptr<CTeilungsPosition>& positionen) const
{
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* p = m_Positionen.GetNext(pos); p->IstAuswechslungsPosition())
            positionen.Add(p);
    // The count covers the entries the array already had, as in the other collecting methods that
    // append.
    return static_cast<int>(positionen.GetSize());
}

int CTeilung::SammlePositionenImBereichAb(Feld_Ptr<CTeilungsPosition>& positionen,
                                          const Feld_Ptr<CTeilungsPosition>& quelle, double dVon, double dBis,
                                          int nMinPrioritaet)
{
    // positionen must be a different array from quelle: the upper bound is read afresh on each
    // round, so every hit added to the same array would lengthen the loop. Null entries are
    // skipped.
    for (int i = quelle.m_nBase; i <= quelle.GetUpperBound(); ++i)
        if (CTeilungsPosition* p = quelle.GetAt(i);
            p && p->GetRang() >= nMinPrioritaet && p->UeberlapptIntervall(dVon, dBis))
            positionen.Add(p);
    return static_cast<int>(positionen.GetSize());
}

int CTeilung::SammlePositionenImBereich(Feld_Ptr<CTeilungsPosition>& positionen,
                                        const Feld_Ptr<CTeilungsPosition>& quelle, double dVon, double dBis)
{
    return SammlePositionenImBereichAb(positionen, quelle, dVon, dBis, 0);
}

int CTeilung::SammleAktivePositionenImBereich(Feld_Ptr<CTeilungsPosition>& positionen, double dVon,
                                              double dBis) const
{
    // This goes over the division's own list instead of a given array, and tests for active
    // positions in place of a rank.
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* p = m_Positionen.GetNext(pos);
            p->IstBerechenbar() && p->UeberlapptIntervall(dVon, dBis))
            positionen.Add(p);
    return static_cast<int>(positionen.GetSize());
}

int CTeilung::FindeGaupenPositionen(const CGaupe* pGaupe, CTeilungsPosition*& pErste,
                                    CTeilungsPosition*& pZweite) const
{
    pErste = pZweite = nullptr;
    // The walk stops at the second hit, so the two results are the first two fixed positions of
    // the dormer in list order and any further one is ignored.
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos && !pZweite;)
    {
        CTeilungsPosition* p = m_Positionen.GetNext(pos);
        if (!p->GetTeilungsPunkt() || p->GetGaupe() != pGaupe)
            continue;
        (pErste ? pZweite : pErste) = p;
    }
    return pZweite ? 2 : pErste ? 1 : 0;
}

BOOL CTeilung::FindeTragendePfette(CFlaechenPosition*& pPosition, const CDachflaechenDialogTyp& definition,
                                   const CHolz& holz) const
{
    // The definition's own purlin decides alone once it has members: only its first member is
    // tested, and pPosition names it even when the answer is FALSE. Without members the search
    // below takes over, where pPosition stays null unless a purlin is found.
    if (CFlaechenPosition* pEigene = definition.GetPfettenPosition(); pEigene && pEigene->GetHolzAnzahl() > 0)
    {
        pPosition = pEigene;
        return KoerperUeberschneidenSich(pEigene->GetHolzNr(1), &holz, nullptr, nullptr, kPfettenBeruehrung);
    }
    pPosition = nullptr;
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    const CWand* pSeite = pFlaeche ? pFlaeche->GetWand() : nullptr;
    if (!pSeite)
        return FALSE;
    // Only a purlin that carries: placement code 3.
    constexpr int kTragend = 3;
    // The iteration is not limited to this plane, so the filter has to keep to purlins whose plane
    // belongs to the same wall. Here any member of the purlin may be the one that meets holz.
    CTypIter<CFlaechenPosition> iter;
    while (CFlaechenPosition* p = iter.GetNext())
    {
        const auto* pPfette = dynamic_cast<const CPfette*>(p->GetMuster());
        const CTraegerFlaeche* pTraeger = p->GetTraegerFlaeche();
        if (p->GetNameID() != IDS_KIND_PURLIN || !pPfette || !pPfette->IstQuerschnittGueltig() ||
            pPfette->GetTyp() != kTragend || !pTraeger || pTraeger->GetWand() != pSeite)
            continue;
        for (int i = 1; i <= p->GetHolzAnzahl(); ++i)
            if (KoerperUeberschneidenSich(p->GetHolzNr(i), &holz, nullptr, nullptr, kPfettenBeruehrung))
            {
                pPosition = p;
                return TRUE;
            }
    }
    return FALSE;
}

BOOL CTeilung::IsGaupenSonderTeilung() const
{
    if (!IsSparrenTeilung())
        return FALSE;
    // Other kinds have already answered FALSE; a rafter division without a plane ends in the
    // exception instead of an answer.
    if (!GetTraegerFlaeche())
        ThrowNullPointer();
    return IsBogenGaupenTeilung();
}

void CTeilung::EntzerreTeilungsPunkte()
{
    CTeilungsPosition* q = nullptr;
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
    {
        CTeilungsPosition* s = m_Positionen.GetNext(pos);
        if (!s->GetTeilungsPunkt())
            continue;
        // Only neighbouring fixed positions are compared; those without a point are passed over.
        // Twice the tolerance is needed because the edges may already differ by almost one
        // tolerance: after the shift the gap to the previous member is larger than GeoEps() and no
        // longer counts as touching.
        if (q && std::fabs(Oben(*q) - Unten(*s)) < GeoEps())
            s->SetPositionsWert(s->GetPosition() + 2 * GeoEps());
        q = s;
    }
}
