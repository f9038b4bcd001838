/*
 * Rewrites a member's list of descriptions in place through a fixed sequence of passes, started by
 * SchreibeUm, that split, replace, add or drop entries by their code. The passes share no state
 * but the list itself, so a later one sees what an earlier one left. Where a pass appends while it
 * walks, it goes by index from the back, so new entries are not visited and the indices still to
 * come stay valid. Columns count from 1, so column n is m_P[n - 1]. New entries take the member
 * and keys of their source through Neue.
 */
#include "cnc/writers/P10Umschreiben.h"

#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/P10Konverter.h"
#include "geometry/MaschinenVektor.h"
#include "geometry/NumberFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace
{
using Liste = std::vector<std::unique_ptr<Beschreibung>>;

double SinG(double d)
{
    return std::sin(GradZuBogen(d));
}
double CosG(double d)
{
    return std::cos(GradZuBogen(d));
}
double TanG(double d)
{
    return std::tan(GradZuBogen(d));
}

// n brought into 1 to 4.
int Umlauf(int n)
{
    // The remainder of a negative number is negative in C++, hence the added 4: side 5 gives 1,
    // and 0 gives 4 rather than 0.
    return ((n - 1) % 4 + 4) % 4 + 1;
}
// The side n with the sign of the side s (0 counting as positive).
int MitVorzeichen(int n, int s)
{
    return s < 0 ? -n : n;
}

// A new description of the kind for the member of the source, with its code, type and side.
template <class T = Beschreibung>
std::unique_ptr<Beschreibung> Neue(const Beschreibung& quelle, const char* pszCode, int nTyp, int nSeite)
{
    // Just the member, the keys and plan entry 16 come from the source. The columns stay as T's
    // constructor leaves them, so the caller fills the ones its code needs.
    auto b = std::make_unique<T>();
    b->m_pHolz = quelle.m_pHolz;
    b->m_strSchluessel = quelle.m_strSchluessel;
    b->m_strKurzschluessel = quelle.m_strKurzschluessel;
    b->m_Plan[16] = quelle.m_Plan[16];
    b->m_strCode = pszCode;
    b->m_nTyp = nTyp;
    b->m_nSeite = nSeite;
    return b;
}

// Metres become tenths of a millimetre, cut off toward zero and not rounded: 0.12345 m is written
// as 1234.
void SetzeLaenge(Beschreibung& b, int n, double dMeter)
{
    b.SetzeSpalte(n, static_cast<long>(std::trunc(dMeter * 10000.0)));
}
// Degrees become tenths of a degree, also cut off: 22.56 is written as 225.
void SetzeWinkel(Beschreibung& b, int n, double dGrad)
{
    b.SetzeSpalte(n, static_cast<long>(std::trunc(dGrad * 10.0)));
}

bool Ist(const Beschreibung& b, int nCode)
{
    return b.CodeNummer() == nCode;
}

// 1. Hip and valley cuts split into their halves.
void TeileGrateUndKehlen(Liste& liste, const P10Einstellung& e)
{
    if (e.m_nAbgratungAuskehlungTeilen != 1 || (!liste.empty() && liste[0]->IstKehlbohle()))
        return;
    const auto istGrat = [](const Beschreibung& b) { return Ist(b, 101) || Ist(b, 102); };
    // With this setting at 0 a single cut of codes 101 and 102 survives, the first whose column 6
    // is above zero. If none has that, pBleibt stays null and all of them are erased. Comparing
    // addresses works because erase_if moves the owning pointers, not the descriptions.
    if (e.m_nTraufschalungBeiGratsparren == 0)
    {
        const Beschreibung* pBleibt = nullptr;
        for (const auto& b : liste)
            if (istGrat(*b) && b->Zahl(6) > 0)
            {
                pBleibt = b.get();
                break;
            }
        std::erase_if(liste, [&](const auto& b) { return istGrat(*b) && b.get() != pBleibt; });
    }
    for (std::size_t i = liste.size(); i-- > 0;)
    {
        Beschreibung& b = *liste[i];
        const bool bGrat = Ist(b, 101);
        // Code 101 is split if both angles differ from zero; 102 goes on to the test below without
        // that condition.
        if (!istGrat(b) || (bGrat && !(std::fabs(b.A(4)) > 0.01 && std::fabs(b.A(5)) > 0.01)))
            continue;
        // Bit 1 stands for the angle in column 4, bit 2 for the one in column 5. A 102 with angles
        // 30 and 0 gives k = 1 and becomes a lone 301; with 30 and 40 it gives 3 and becomes a 302
        // and a 301. With k = 0 the source stays unsplit.
        const int k = (std::fabs(b.A(4)) > 0.1 ? 1 : 0) + (std::fabs(b.A(5)) > 0.1 ? 2 : 0);
        if (k == 0)
            continue;
        // The halves lie one side further on with the sign kept: 4 becomes 1, -2 becomes -3.
        const int nSeite = MitVorzeichen(Umlauf(std::abs(b.m_nSeite) + 1), b.m_nSeite);
        std::unique_ptr<Beschreibung> erste;
        std::unique_ptr<Beschreibung> zweite;
        if (k & 1)
        {
            erste = Neue(b, bGrat ? "0401" : "0301", bGrat ? 401 : 301, nSeite);
            for (int n : {2, 4, 6})
                erste->m_P[n - 1] = b.m_P[n - 1];
        }
        if (k & 2)
        {
            zweite = Neue(b, bGrat ? "0402" : "0302", bGrat ? 402 : 302, nSeite);
            for (int n : {2, 5, 6})
                zweite->m_P[n - 1] = b.m_P[n - 1];
        }
        if (k == 3)
        {
            // This assignment destroys the source b refers to, so both halves have to be complete
            // before it.
            liste[i] = std::move(zweite);
            liste.push_back(std::move(erste));
        }
        else
            liste[i] = std::move(k == 1 ? erste : zweite);
    }
}

// 2. Laps at an end given their inclined halves.
void BlaetterAmEnde(Liste& liste)
{
    for (std::size_t i = liste.size(); i-- > 0;)
    {
        Beschreibung& b = *liste[i];
        const int s = b.m_nSeite;
        const int nBetrag = std::abs(s);
        if (!b.m_pHolz || nBetrag < 1 || nBetrag > 4)
            continue;
        // On sides 2 and 4 the depth runs across the member's width, on 1 and 3 across its height.
        const bool bQuer = nBetrag == 2 || nBetrag == 4;
        // The side of a half: negative where the source is positive.
        const auto halbSeite = [&](int n) { return s > 0 ? -n : n; };
        if (Ist(b, 501) && IsZero(b.A(4) - 90.0))
        {
            const double d = bQuer ? b.m_pHolz->dBreite : b.m_pHolz->dHoehe;
            // What columns 9 and 7 leave of the full depth falls to the opposite side. With d =
            // 0.20, column 9 = 0.08 and column 7 = 0.04, w is 0.04 and v is 0.08, so both halves
            // are added. With column 7 = 0.06 both are 0.06 and the lap stays alone.
            const double v = d - b.L(9) - b.L(7);
            const double w = b.L(7);
            if (IsZero(v - w))
                continue;
            const auto haelfte = [&](int nSeite, double dTiefe)
            {
                auto h = Neue<Blatt_laengs_geneigt>(b, "0301", 15, nSeite);
                h->m_P[0] = b.m_P[0];
                h->m_P[1] = b.m_P[1];
                h->SetzeSpalte(4, 1000);
                h->SetzeSpalte(5, 0);
                SetzeLaenge(*h, 6, dTiefe);
                SetzeLaenge(*h, 7, dTiefe);
                return h;
            };
            std::unique_ptr<Beschreibung> erste = !IsZero(w) ? haelfte(-s, w) : nullptr;
            std::unique_ptr<Beschreibung> zweite =
                !IsZero(v) ? haelfte(halbSeite(Umlauf(nBetrag + 2)), v) : nullptr;
            if (erste)
                liste.push_back(std::move(erste));
            if (zweite)
                liste.push_back(std::move(zweite));
        }
        else if (Ist(b, 500))
        {
            // For a negative side the angle is mirrored, so the formulas below serve both
            // directions: 120 on side -1 gives a = 60 and dRest = 30, the same as 60 on side 1.
            double a = b.A(4);
            double dRest = 90.0 - a;
            if (s < 0)
            {
                dRest = a - 90.0;
                a = 180.0 - a;
            }
            const double d = bQuer ? b.m_pHolz->dBreite : b.m_pHolz->dHoehe;
            const double w = b.L(7);
            const double t = b.L(9);
            // The depths are measured along the slant here, so the full depth is d / sin(a). With
            // d = 0.20 and a = 30 that is 0.40; w = 0.10 and t = 0.10 leave v = 0.20.
            const double v = d / SinG(a) - (w + t);
            const double x = b.L(1);
            // The source itself is changed: its start moves back by the share of w along the
            // member and column 7 becomes 0. The halves need the old values, which is why x and w
            // are read beforehand.
            SetzeLaenge(b, 1, x - CosG(a) * w);
            b.SetzeSpalte(7, 0);
            const auto haelfte = [&](int nVariante, int nSeite, double dX, double dTiefe)
            {
                auto h = Neue<Blatt_diagonal_geneigt>(b, "0301", 15, nSeite);
                h->m_nVariante = nVariante;
                SetzeLaenge(*h, 1, dX);
                h->m_P[1] = b.m_P[1];
                h->SetzeSpalte(4, 1000);
                h->SetzeSpalte(5, 0);
                SetzeLaenge(*h, 6, SinG(a) * dTiefe);
                h->SetzeSpalte(7, 900);
                SetzeWinkel(*h, 9, dRest);
                return h;
            };
            // Halves of 1 mm or less are not written. The first starts at the old position, the
            // second further on by the share of t along the member.
            if (w > 0.001)
                liste.push_back(haelfte(1, halbSeite(Umlauf(nBetrag)), x, w));
            if (v > 0.001)
                liste.push_back(haelfte(2, halbSeite(Umlauf(nBetrag + 2)), x + CosG(a) * t, v));
        }
    }
}

// 3. Code-700 lines: the later of a pair stays.
void Paare700(Liste& liste, const std::function<void(const Beschreibung&)>& verworfen)
{
    std::vector<bool> bleibt(liste.size(), false);
    std::vector<bool> partner(liste.size(), false);
    for (std::size_t i = liste.size(); i-- > 0;)
    {
        // A line with 0 in column 7 cannot be the one that stays, but it can still serve as the
        // earlier partner of another line.
        if (!Ist(*liste[i], 700) || liste[i]->I(7) == 0)
            continue;
        // Positions up to 2 units apart count as equal: 10000 pairs with 10002, not with 10003.
        // The search ends at the first partner found.
        for (std::size_t j = 0; j < i && !bleibt[i]; ++j)
            if (Ist(*liste[j], 700) && std::abs(liste[j]->I(1) - liste[i]->I(1)) <= 2)
            {
                bleibt[i] = true;
                partner[j] = true;
            }
    }
    Liste bleibende;
    for (std::size_t i = 0; i < liste.size(); ++i)
    {
        // Other codes pass through in their order. A line that stays is marked as paired, and this
        // is tested first, so a line that is also another's partner is kept. An absorbed partner
        // goes silently, while a line without any partner is reported.
        if (!Ist(*liste[i], 700))
            bleibende.push_back(std::move(liste[i]));
        else if (bleibt[i])
        {
            liste[i]->m_bGepaart = TRUE;
            bleibende.push_back(std::move(liste[i]));
        }
        else if (!partner[i])
            verworfen(*liste[i]);
    }
    // The dropped descriptions are destroyed here, so the callback must not keep the reference it
    // was given.
    liste = std::move(bleibende);
}

// Where a slanted opening's axis runs through the member: its reference point and the points where
// it leaves the front face (y = 0) and the back face, the lower first.
struct SOeffnung
{
    Ma_Vektor r;
    Ma_Vektor unten;
    Ma_Vektor oben;
};

// Builds the reference point by code, then a direction from the angles in columns 4 and 5, and
// intersects that axis with the two faces. Column 8 gives the sense of the direction, which is
// reversed for code 201 and, with an angle above 90 in column 5, for 202.
std::optional<SOeffnung> Oeffnung(const Beschreibung& b, int nCode)
{
    const double h = b.m_pHolz->dHoehe;
    const double a = b.A(4);
    const double k = b.A(5);
    SOeffnung o;
    double g = b.I(8) == 10 ? 1.0 : -1.0;
    switch (nCode)
    {
    case 202:
    {
        // The height reached is the same as for code 201, h - L(6) + cos(a) * L(7), but the way up
        // follows the slant, so x also grows by tan(a) * (h - L(6)).
        const double r = (h - b.L(6)) / CosG(a) + b.L(7);
        o.r = Ma_Vektor(b.L(1) + SinG(a) * r, b.L(2), CosG(a) * r);
        if (k > 90.0)
            g = -g;
        break;
    }
    case 203:
        o.r = Ma_Vektor(b.L(1) + SinG(a) * b.L(7), b.L(2), CosG(a) * b.L(7));
        break;
    default:
        o.r = Ma_Vektor(b.L(1) + SinG(a) * b.L(7), b.L(2), h - b.L(6) + CosG(a) * b.L(7));
        g = -g;
        break;
    }
    // For a from 0 to 90 the x and z parts form a unit vector at right angles to the slant (sin a,
    // cos a), and y changes by tan(k) along it. With a = 0 and k = 45, crossing a width of 0.10
    // shifts x by 0.10 and leaves z alone.
    Ma_Vektor d(g * std::fabs(CosG(a)), -std::fabs(TanG(k)), -g * std::fabs(SinG(a)));
    const double dLaenge = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // An axis along the faces leaves neither of them.
    if (!std::isfinite(dLaenge) || std::fabs(d.y) < 1e-9 * dLaenge)
        return std::nullopt;
    const auto aufFlaeche = [&](double y)
    {
        const double t = (y - o.r.y) / d.y;
        return Ma_Vektor(o.r.x + t * d.x, y, o.r.z + t * d.z);
    };
    o.unten = aufFlaeche(0.0);
    o.oben = aufFlaeche(b.m_pHolz->dBreite);
    // At equal heights the point on the front face stays the lower one.
    if (o.oben.z < o.unten.z)
        std::swap(o.unten, o.oben);
    return o;
}

// 4-6. Slanted openings of the code made notches and markings.
void SchraegeOeffnungen(Liste& liste, int nCode)
{
    const auto markierung = [](const Beschreibung& quelle, int nSeite, double x)
    {
        auto m = Neue<Markierung_P10>(quelle, "0600", 26, nSeite);
        SetzeLaenge(*m, 1, x);
        return m;
    };
    // The marking where the axis leaves the other side, taken up to the top face.
    const auto untereMarkierung = [&](const Beschreibung& quelle, int nSeite, const SOeffnung& o)
    {
        const double h = quelle.m_pHolz->dHoehe;
        // Follows the slant from the exit point up to z = h: with a = 45, h = 0.20 and an exit at
        // z = 0.05, x grows by 0.15.
        return markierung(quelle, nSeite, o.unten.x + TanG(quelle.A(4)) * (h - o.unten.z));
    };
    for (std::size_t i = liste.size(); i-- > 0;)
    {
        const Beschreibung& b = *liste[i];
        if (!Ist(b, nCode) || !b.m_pHolz)
            continue;
        const std::optional<SOeffnung> o = Oeffnung(b, nCode);
        if (!o)
            continue;
        const double h = b.m_pHolz->dHoehe;
        const double a = b.A(4);
        const int s = b.m_nSeite;
        // The sign tells the end: negative for end kind 3, the far one.
        const int nSeite = b.Stirnart() == 3 ? -Umlauf(std::abs(s)) : Umlauf(std::abs(s));
        // The other side of the same opening: an earlier one of the code at the angle whose
        // reference point lies in the same plane.
        std::optional<std::size_t> partner;
        std::optional<SOeffnung> op;
        // Openings of code 202 are treated singly, without looking for a partner.
        if (nCode != 202)
            for (std::size_t j = 0; j < i && !partner; ++j)
            {
                const Beschreibung& p = *liste[j];
                if (!Ist(p, nCode) || std::fabs(p.A(4) - a) >= 0.01)
                    continue;
                const std::optional<SOeffnung> q = Oeffnung(p, nCode);
                // The distance along the normal (sin a, cos a), which does not change along an
                // axis as Oeffnung builds it for angles from 0 to 90. Two openings within 1 mm of
                // each other here lie in one plane.
                const auto ebene = [&](const Ma_Vektor& v) { return v.x * SinG(a) + v.z * CosG(a); };
                if (q && std::fabs(ebene(q->r) - ebene(o->r)) < 0.001)
                {
                    partner = j;
                    op = q;
                }
            }
        // A single opening is placed at its upper exit. In a pair, code 203 takes the higher of
        // the two upper exits, and code 201 the partner's reference point.
        Ma_Vektor punkt = o->oben;
        if (partner)
            punkt = nCode == 203 ? (op->oben.z > o->oben.z ? op->oben : o->oben) : op->r;
        std::unique_ptr<Beschreibung> ersatz;
        // Below the top face a notch is made as deep as the point lies: h = 0.20 and z = 0.15 give
        // 500 in column 5. At or above the top there is no depth left, so a marking takes its
        // place.
        if (punkt.z < h)
        {
            ersatz = Neue(b, "0200", 5, nSeite);
            SetzeLaenge(*ersatz, 1, punkt.x);
            SetzeWinkel(*ersatz, 4, a);
            SetzeLaenge(*ersatz, 5, h - punkt.z);
        }
        else
            ersatz = markierung(b, nSeite, punkt.x);
        std::unique_ptr<Beschreibung> unten = untereMarkierung(b, nSeite, *o);
        // The partner becomes a marking with another code, so the loop passes over it when it gets
        // down to that index.
        if (partner)
            liste[*partner] = untereMarkierung(*liste[*partner], nSeite, *op);
        // b ends here; the lower marking was therefore made from it beforehand.
        liste[i] = std::move(ersatz);
        liste.push_back(std::move(unten));
    }
}

// 7. and 8. The cuts of code 103: a goat's foot where its angles make one, else a square cut.
void Schnitte103(Liste& liste)
{
    for (std::size_t i = liste.size(); i-- > 0;)
    {
        const Beschreibung& b = *liste[i];
        if (!Ist(b, 103))
            continue;
        const int s = b.m_nSeite;
        // The angles in columns 5 and 7 must be 90 and those in 6 and 8 must add up to 90, each
        // within 0.1 degree.
        if (std::fabs(b.A(7) - 90.0) < 0.1 && std::fabs(b.A(5) - 90.0) < 0.1 &&
            std::fabs(b.A(6) + b.A(8) - 90.0) < 0.1)
        {
            auto g = Neue<Geissfuss>(b, "0200", 28, MitVorzeichen(Umlauf(std::abs(s) + 1), s));
            g->m_nUrSeite = std::abs(s);
            g->m_P[0] = b.m_P[0];
            // The depth from column 2 is turned into a length along the slant: 0.10 at 60 degrees
            // gives 0.11547, written as 1154.
            SetzeLaenge(*g, 4, b.L(2) / SinG(b.A(8)));
            g->m_P[4] = g->m_P[5] = b.m_P[1];
            g->m_P[7] = b.m_P[7];
            liste[i] = std::move(g);
        }
    }
    // A second walk is enough to find the rest, since the goat's feet no longer carry code 103.
    // The position and angles of the source are not taken over: the cut is square, and at the far
    // end it sits at the member's full length.
    for (std::size_t i = liste.size(); i-- > 0;)
    {
        const Beschreibung& b = *liste[i];
        if (!Ist(b, 103))
            continue;
        auto schnitt = Neue(b, "0100", 1, MitVorzeichen(3, b.m_nSeite));
        for (int n : {1, 2, 3})
            schnitt->SetzeSpalte(n, 0);
        schnitt->SetzeSpalte(4, 900);
        schnitt->SetzeSpalte(5, 900);
        if (schnitt->Stirnart() == 3 && b.m_pHolz)
            SetzeLaenge(*schnitt, 1, b.m_pHolz->dLaenge);
        liste[i] = std::move(schnitt);
    }
}

// 9. A square end cut at each end that nothing shapes.
void FehlendeEndschnitte(SP10Stab& stab)
{
    // Runs after the other passes, because the square cuts made from code 103 are of type 1 and
    // can count as shaping their end. An empty list gets both cuts.
    Liste& liste = stab.beschreibungen;
    for (const int nStirnart : {2, 3})
    {
        const bool bGeformt = std::any_of(liste.begin(), liste.end(),
                                          [&](const auto& b) {
                                              return b->Stirnart() == nStirnart &&
                                                     (b->m_nTyp == 1 || b->IstStirnBearbeitung(nStirnart));
                                          });
        if (bGeformt)
            continue;
        // A temporary source for Neue, since an empty list offers none to copy from. The member
        // number is padded to six digits and the short key drops the first three: 123 gives 000123
        // and 123. The new cuts point to stab.holz, so stab has to stay in place as long as they
        // are used.
        Beschreibung muster;
        muster.m_pHolz = &stab.holz;
        muster.m_strSchluessel.Format("%6.6d", stab.nNummer);
        muster.m_strKurzschluessel = muster.m_strSchluessel.Mid(3);
        muster.m_Plan[16] = stab.Enthaelt("Kehlbohle");
        auto schnitt = Neue(muster, "0100", 1, nStirnart == 2 ? 1 : -1);
        SetzeLaenge(*schnitt, 1, nStirnart == 2 ? 0.0 : stab.holz.dLaenge);
        schnitt->m_P[3] = schnitt->m_P[4] = "900";
        liste.push_back(std::move(schnitt));
    }
}
} // namespace

void SchreibeUm(SP10Stab& stab, const P10Einstellung& einstellung,
                const std::function<void(const Beschreibung&)>& verworfen)
{
    Liste& liste = stab.beschreibungen;
    TeileGrateUndKehlen(liste, einstellung);
    BlaetterAmEnde(liste);
    Paare700(liste, verworfen);
    // With the kFingerfraese flag set the slanted openings stay as they are.
    if (!einstellung.m_Flags.Ist(kFingerfraese))
        for (const int nCode : {202, 203, 201})
            SchraegeOeffnungen(liste, nCode);
    Schnitte103(liste);
    FehlendeEndschnitte(stab);
    // Comes last because the passes append and reorder. Setting the flag on every entry also
    // clears one left on an entry that is no longer at the end.
    for (std::size_t i = 0; i < liste.size(); ++i)
        liste[i]->m_bLetzte = i + 1 == liste.size();
}
