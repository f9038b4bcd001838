#include "geometry/booleans/StreifenZerlegung.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/ArbeitsRaum.h"
#include "geometry/booleans/MultiKistenParam.h"
#include "geometry/booleans/Sortieren.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <ranges>
#include <set>
#include <span>
#include <utility>

namespace
{
// Pairs by their first element and then their second, with < alone: the library's order of pairs
// goes through a three-way comparison, which costs more for doubles. The same order wherever the
// first elements are numbers.
constexpr auto PaarVor = [](const auto& a, const auto& b)
{ return a.first < b.first || (!(b.first < a.first) && a.second < b.second); };

// An edge that gives pieces, with what every strip asks of it found once: its x and y ranges, its
// slope, and the inside mark that each of its pieces toggles: its set (-1 for an area out of range)
// and, where the set has several areas, its area's byte.
struct CStreifenKante
{
    CSchnittKante2D* pKante;
    double dMinX;
    double dMaxX;
    double dMinY;
    double dMaxY;
    double dSteigung;
    unsigned char* pInnen;
    int nSet;
};

// The edges that give pieces, set 0 first, each list in its order.
void NichtSenkrechteKanten(MultiKistenParam& block, std::vector<CStreifenKante>& kanten)
{
    kanten.clear();
    for (CSchnittKante2DListe& liste : block.m_kanten)
        for (CSchnittKante2D& k : liste)
            if (!k.IsSenkrecht())
            {
                const CPunkt2D &a = k.GetAnfang(), &b = k.GetEnde();
                const int s = k.GetSetNr(), f = k.GetFlaechenNr();
                const bool bMarke =
                    s >= 0 && s < MultiKistenParam::AnzahlSets && f >= 1 && f <= block.m_nFlaechen[s];
                unsigned char* pInnen = bMarke && block.m_nFlaechen[s] > 1
                                            ? &block.m_innen[s][static_cast<size_t>(f - 1)]
                                            : nullptr;
                kanten.push_back({&k, k.MinX(), k.MaxX(), std::min(a.y, b.y), std::max(a.y, b.y),
                                  (b.y - a.y) / (b.x - a.x), pInnen, bMarke ? s : -1});
            }
}

// Positions of the edges in ascending order of their smallest x, edges of one x in their order: sorted
// by x and position, which is the same unless an x is no number. The edges of an outline rise and
// fall in x in long runs. hilfe and laeufe are room for the sort.
void NachMinX(const std::vector<CStreifenKante>& kanten, std::vector<std::pair<double, int>>& schluessel,
              std::vector<std::pair<double, int>>& hilfe, std::vector<size_t>& laeufe,
              std::vector<int>& index)
{
    index.resize(kanten.size());
    if (std::ranges::any_of(kanten, [](const CStreifenKante& k) { return std::isnan(k.dMinX); }))
    {
        std::iota(index.begin(), index.end(), 0);
        std::stable_sort(index.begin(), index.end(),
                         [&](int a, int b) { return kanten[a].dMinX < kanten[b].dMinX; });
        return;
    }
    schluessel.resize(kanten.size());
    for (size_t i = 0; i < kanten.size(); ++i)
        schluessel[i] = {kanten[i].dMinX, static_cast<int>(i)};
    LaeufeMischen(schluessel, PaarVor, hilfe, laeufe);
    for (size_t i = 0; i < kanten.size(); ++i)
        index[i] = schluessel[i].second;
}

bool BereicheUeberlappen(const CStreifenKante& a, const CStreifenKante& b)
{
    return a.dMinX < b.dMaxX && a.dMaxX > b.dMinX && a.dMinY < b.dMaxY && a.dMaxY > b.dMinY;
}

struct Kreuzung
{
    int i;
    int j;
    double x;
};

// The crossings of edges of different areas whose boxes overlap, found by a sweep over x; aktiv is
// room for the edges the sweep passes.
void Kreuzungen(const std::vector<CStreifenKante>& kanten, const std::vector<int>& nachMinX,
                std::vector<int>& aktiv, std::vector<Kreuzung>& kreuzungen)
{
    kreuzungen.clear();
    aktiv.clear();
    for (const int j : nachMinX)
    {
        const CStreifenKante& b = kanten[static_cast<size_t>(j)];
        std::erase_if(aktiv, [&](int i) { return kanten[static_cast<size_t>(i)].dMaxX <= b.dMinX; });
        for (const int i : aktiv)
        {
            const CStreifenKante& a = kanten[static_cast<size_t>(i)];
            if ((a.pKante->GetSetNr() == b.pKante->GetSetNr() &&
                 a.pKante->GetFlaechenNr() == b.pKante->GetFlaechenNr()) ||
                !BereicheUeberlappen(a, b))
                continue;
            CPunkt2D s;
            if (a.pKante->Schneide(*b.pKante, s))
                kreuzungen.push_back({std::min(i, j), std::max(i, j), s.x});
        }
        aktiv.push_back(j);
    }
    std::sort(kreuzungen.begin(), kreuzungen.end(),
              [](const Kreuzung& a, const Kreuzung& b) { return a.i != b.i ? a.i < b.i : a.j < b.j; });
}

// A run of pieces out of order at one border, by the sum of their values and their number.
struct Lauf
{
    double dSumme;
    size_t nAnzahl;
};

// The pieces of the strip being swept, at the end of the block's pieces.
using CStreifenStuecke = std::span<CSSchnittTyp>;

// The working arrays of thinning out the values.
struct CAusduennRaum
{
    std::size_t Bytes() const
    {
        return RaumBytes(sortiert, sortiertHilfe, sortiertLaeufe, lauf, menge, paare, paareHilfe, platzLauf);
    }

    std::vector<double> sortiert, sortiertHilfe;
    std::vector<size_t> sortiertLaeufe;
    std::vector<double> lauf, menge;
    // The values with their places in the order of taking, for many runs of different values.
    std::vector<std::pair<double, size_t>> paare, paareHilfe;
    std::vector<std::pair<size_t, double>> platzLauf;
};

// The working arrays of the sweep.
struct CStreifenRaum
{
    std::size_t Bytes() const
    {
        return ausduennen.Bytes() + RaumBytes(kanten, schluessel, schluesselHilfe, schluesselLaeufe, nachMinX,
                                              aktiv, grenzen, werte, kreuzungen, uebertrag, laeufe);
    }

    std::vector<CStreifenKante> kanten;
    std::vector<std::pair<double, int>> schluessel, schluesselHilfe;
    std::vector<size_t> schluesselLaeufe;
    std::vector<int> nachMinX, aktiv;
    std::vector<double> grenzen, werte;
    std::vector<Kreuzung> kreuzungen;
    std::vector<std::pair<size_t, double>> uebertrag;
    std::vector<Lauf> laeufe;
    CAusduennRaum ausduennen;
};

double Steigung(const CSchnittKante2D& k)
{
    const CPunkt2D d = k.GetRichtung();
    return std::fabs(d.y / d.x);
}

// The y values at one border of the sorted pieces must rise. Pieces out of order there cross less
// than the tolerance away from the border, or a crossing was missed: within the tolerance in x,
// which for steep edges is more in y, the crossing is moved onto the border, every run of pieces out
// of order meeting at the mean of their values; beyond it the attempt fails.
bool RandOrdnen(CStreifenStuecke stuecke, double CSSchnittTyp::*pY, double dEps, std::vector<Lauf>& laeufe)
{
    const CSSchnittTyp* pHoechstes = nullptr;
    bool bGeordnet = true;
    for (const CSSchnittTyp& s : stuecke)
    {
        // The allowance is never below the tolerance, so the slopes are needed only beyond it.
        if (const double dUeber = pHoechstes != nullptr ? pHoechstes->*pY - s.*pY : 0.0;
            dUeber > dEps &&
            dUeber > dEps * (1.0 + Steigung(*pHoechstes->m_pKante) + Steigung(*s.m_pKante)))
            return false;
        if (pHoechstes != nullptr && s.*pY < pHoechstes->*pY)
            bGeordnet = false;
        if (pHoechstes == nullptr || s.*pY > pHoechstes->*pY)
            pHoechstes = &s;
    }
    // Rising values, as a rule, form no run.
    if (bGeordnet)
        return true;
    // Runs that fall are merged with their predecessors until the means rise.
    laeufe.clear();
    for (const CSSchnittTyp& s : stuecke)
    {
        laeufe.push_back({s.*pY, 1});
        while (laeufe.size() > 1 &&
               laeufe[laeufe.size() - 2].dSumme * static_cast<double>(laeufe.back().nAnzahl) >
                   laeufe.back().dSumme * static_cast<double>(laeufe[laeufe.size() - 2].nAnzahl))
        {
            laeufe[laeufe.size() - 2].dSumme += laeufe.back().dSumme;
            laeufe[laeufe.size() - 2].nAnzahl += laeufe.back().nAnzahl;
            laeufe.pop_back();
        }
    }
    size_t i = 0;
    for (const Lauf& l : laeufe)
        for (size_t k = 0; k < l.nAnzahl; ++k, ++i)
            if (l.nAnzahl > 1)
                stuecke[i].*pY = l.dSumme / static_cast<double>(l.nAnzahl);
    return true;
}

// Whether the piece above does not rise from the one below at either border; values that are no
// numbers count as falling.
bool Faellt(const CSSchnittTyp& unten, const CSSchnittTyp& oben)
{
    return !(unten.m_dLinksY <= oben.m_dLinksY) || !(unten.m_dRechtsY <= oben.m_dRechtsY);
}

// Two edges lie on top of each other where both run over the same x: at both ends of that range
// they are less than the tolerance apart. Edges that merely meet at a corner do not, however
// narrow the strip in which their pieces are level.
bool Deckend(const CSchnittKante2D& a, const CSchnittKante2D& b, double dEps)
{
    const double x0 = std::max(a.MinX(), b.MinX()), x1 = std::min(a.MaxX(), b.MaxX());
    return std::fabs(a.YBei(x0) - b.YBei(x0)) < dEps && std::fabs(a.YBei(x1) - b.YBei(x1)) < dEps;
}

// Pieces lying on top of each other share their coinciding edges. The pieces above the lowest one
// are handed its list together with the lowest edge itself, so that whichever piece of the run
// becomes a result edge names every input edge lying along it.
void DeckungsgleicheSammeln(CStreifenStuecke stuecke, double dEps)
{
    const size_t n = stuecke.size();
    for (size_t c = 0; c + 1 < n; ++c)
    {
        size_t l = c;
        while (l + 1 < n && std::fabs(stuecke[l + 1].m_dMitteY - stuecke[l].m_dMitteY) < dEps &&
               Deckend(*stuecke[l + 1].m_pKante, *stuecke[l].m_pKante, dEps))
            ++l;
        if (l == c)
            continue;
        CSchnittKante2D* pBasis = stuecke[c].m_pKante;
        for (size_t m = c + 1; m <= l; ++m)
        {
            CSchnittKante2D* pKante = stuecke[m].m_pKante;
            pBasis->AddDeckungsgleicheEinmal(pKante);
            const CSchnittKante2DPtrArray weitere = pKante->GetDeckungsgleiche();
            for (CSchnittKante2D* p : weitere)
                pBasis->AddDeckungsgleicheEinmal(p);
        }
        CSchnittKante2DPtrArray weitergabe = pBasis->GetDeckungsgleiche();
        if (std::ranges::find(weitergabe, pBasis) == weitergabe.end())
            weitergabe.push_back(pBasis);
        for (size_t m = c + 1; m <= l; ++m)
            stuecke[m].m_pKante->GetDeckungsgleiche() = weitergabe;
    }
}

// The even-odd state of the pieces above a box: one byte per area toggles at each piece of it, and
// a count per set tells how many of its areas are odd. A set of one area needs no byte: its count
// toggles itself.
class CInnenZaehler
{
public:
    void Umschalten(const CStreifenKante& k)
    {
        if (k.nSet < 0)
            return;
        if (k.pInnen == nullptr)
        {
            m_nGesetzt[k.nSet] ^= 1;
            return;
        }
        *k.pInnen ^= static_cast<unsigned char>(1 << k.nSet);
        m_nGesetzt[k.nSet] += *k.pInnen ? 1 : -1;
        m_bBytes = true;
    }
    // Whether a byte was toggled, which must be toggled back for the next strip.
    bool HatBytes() const { return m_bBytes; }
    int Flags() const
    {
        const bool bInA = m_nGesetzt[0] > 0 && m_nGesetzt[1] == 0;
        const bool bInB = m_nGesetzt[2] > 0 && m_nGesetzt[3] == 0;
        return (bInA ? CSKasten::InA : 0) | (bInB ? CSKasten::InB : 0);
    }

private:
    int m_nGesetzt[MultiKistenParam::AnzahlSets] = {};
    bool m_bBytes = false;
};

bool GehoertZumErgebnis(int nArt, int nFlags)
{
    const bool bInA = (nFlags & CSKasten::InA) != 0, bInB = (nFlags & CSKasten::InB) != 0;
    switch (nArt)
    {
    case MultiKistenParam::Schnitt:
        return bInA && bInB;
    case MultiKistenParam::Vereinigung:
        return bInA || bInB;
    case MultiKistenParam::Differenz:
        return bInA && !bInB;
    default:
        return false;
    }
}

// A box is empty only where it is thinner than the tolerance at both borders. A wedge that opens
// past the tolerance just before a border is a box, although its middle is thinner: otherwise the
// box beyond the border would end in a vertical side that no input edge backs.
bool Leer(const CSSchnittTyp& unten, const CSSchnittTyp& oben, double dEps)
{
    return std::fabs(oben.m_dLinksY - unten.m_dLinksY) < dEps &&
           std::fabs(oben.m_dRechtsY - unten.m_dRechtsY) < dEps;
}

// Classifies the boxes of one strip from the top down and keeps the kept ones bottom to top, with
// the strip and the pieces they lie between, which end the block's pieces: those below the lowest
// kept box and above the highest go, all of them when none is kept.
void KaestenKlassifizieren(MultiKistenParam& block, const std::vector<CStreifenKante>& kanten, int nStreifen,
                           double dLinksX, double dRechtsX, size_t nErstesStueck)
{
    const double dEps = GeoEps();
    std::vector<CSSchnittTyp>& stuecke = block.m_stuecke;
    std::vector<CSKasten>& kaesten = block.m_kaesten;
    const auto kante = [&](size_t l) -> const CStreifenKante&
    { return kanten[static_cast<size_t>(stuecke[l].m_nKante)]; };
    const auto nPlatz = static_cast<int>(block.m_streifen.size());
    const size_t nErsterKasten = kaesten.size();
    CInnenZaehler zaehler;
    for (size_t l = stuecke.size() - 1; l-- > nErstesStueck;)
    {
        zaehler.Umschalten(kante(l + 1));
        if (Leer(stuecke[l], stuecke[l + 1], dEps))
            continue;
        if (const int nFlags = zaehler.Flags(); GehoertZumErgebnis(block.m_nArt, nFlags))
            kaesten.push_back({l, nFlags, nPlatz});
    }
    // Back to no area counted for the next strip.
    if (zaehler.HatBytes())
        for (size_t l = nErstesStueck + 1; l < stuecke.size(); ++l)
            zaehler.Umschalten(kante(l));
    if (kaesten.size() == nErsterKasten)
    {
        stuecke.resize(nErstesStueck);
        return;
    }
    std::reverse(kaesten.begin() + static_cast<std::ptrdiff_t>(nErsterKasten), kaesten.end());
    const size_t nVon = kaesten[nErsterKasten].m_nUnten;
    stuecke.resize(kaesten.back().m_nUnten + 2);
    if (const size_t nWeg = nVon - nErstesStueck; nWeg > 0)
    {
        stuecke.erase(stuecke.begin() + static_cast<std::ptrdiff_t>(nErstesStueck),
                      stuecke.begin() + static_cast<std::ptrdiff_t>(nVon));
        for (size_t b = nErsterKasten; b < kaesten.size(); ++b)
            kaesten[b].m_nUnten -= nWeg;
    }
    block.m_streifen.push_back({nStreifen, dLinksX, dRechtsX, nErsterKasten, kaesten.size()});
}

// The values of a run as WertEinfuegen keeps them, ascending, in room kept across runs: a run holds
// a few values, which an array keeps without taking memory for each.
class CLaufWerte
{
public:
    using iterator = std::vector<double>::iterator;

    explicit CLaufWerte(std::vector<double>& werte) : m_werte(werte) { m_werte.clear(); }

    iterator begin() { return m_werte.begin(); }
    iterator end() { return m_werte.end(); }
    iterator lower_bound(double d) { return std::lower_bound(m_werte.begin(), m_werte.end(), d); }
    iterator insert(iterator it, double d) { return m_werte.insert(it, d); }

private:
    std::vector<double>& m_werte;
};

// The thinning of finite values sorted with their places in the order of taking, which follows the
// outlines: each run of different values is taken in that order.
void AusduennenNachPlatz(const std::vector<double>& werte, double dEps, std::vector<double>& behalten,
                         CAusduennRaum& raum)
{
    behalten.clear();
    std::vector<std::pair<double, size_t>>& sortiert = raum.paare;
    sortiert.resize(werte.size());
    for (size_t i = 0; i < werte.size(); ++i)
        sortiert[i] = {werte[i], i};
    LaeufeMischen(sortiert, PaarVor, raum.paareHilfe, raum.sortiertLaeufe);
    std::vector<std::pair<size_t, double>>& lauf = raum.platzLauf;
    for (size_t a = 0, e = 0; a < sortiert.size(); a = e)
    {
        for (e = a + 1; e < sortiert.size() && sortiert[e].first - sortiert[e - 1].first < dEps; ++e)
            ;
        if (sortiert[e - 1].first == sortiert[a].first)
        {
            behalten.push_back(sortiert[a].first);
            continue;
        }
        lauf.clear();
        for (size_t i = a; i < e; ++i)
            lauf.emplace_back(sortiert[i].second, sortiert[i].first);
        std::sort(lauf.begin(), lauf.end(), PaarVor);
        CLaufWerte menge(raum.menge);
        for (const auto& [nPlatz, d] : lauf)
            WertEinfuegen(menge, d, dEps);
        behalten.insert(behalten.end(), menge.begin(), menge.end());
    }
}

void Ausduennen(const std::vector<double>& werte, double dEps, std::vector<double>& behalten,
                CAusduennRaum& raum)
{
    // Whether a value is kept depends only on values within the tolerance, so the sorted values fall
    // into runs whose neighbours lie closer than it, and runs apart never meet: a run of one value, or
    // of one value many times, keeps it; only the rare longer runs are taken in order.
    behalten.clear();
    // Values that are no finite numbers do not sort into runs: the values in order, one at a time.
    if (!std::ranges::all_of(werte, [](double d) { return std::isfinite(d); }))
    {
        std::set<double> menge;
        for (const double d : werte)
            WertEinfuegen(menge, d, dEps);
        behalten.assign(menge.begin(), menge.end());
        return;
    }
    // The values alone are sorted. A run of values equal bit for bit keeps its value; the others,
    // rare, are found among all values in the order of taking: of a run of equal values that differ
    // in their bits (zeros of both signs) the first taken is kept. Each such run looks at all values,
    // so beyond a few of them the values are sorted with their places instead.
    constexpr size_t MaxVerschiedene = 4;
    size_t nVerschiedene = 0;
    std::vector<double>& sortiert = raum.sortiert;
    sortiert.assign(werte.begin(), werte.end());
    LaeufeMischen(sortiert, std::less<double>(), raum.sortiertHilfe, raum.sortiertLaeufe);
    const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
    std::vector<double>& lauf = raum.lauf;
    for (size_t a = 0, e = 0; a < sortiert.size(); a = e)
    {
        bool bBitGleich = true;
        for (e = a + 1; e < sortiert.size() && sortiert[e] - sortiert[e - 1] < dEps; ++e)
            bBitGleich = bBitGleich && bits(sortiert[e]) == bits(sortiert[a]);
        if (bBitGleich)
        {
            behalten.push_back(sortiert[a]);
            continue;
        }
        if (++nVerschiedene > MaxVerschiedene)
        {
            AusduennenNachPlatz(werte, dEps, behalten, raum);
            return;
        }
        const double dKleinster = sortiert[a], dGroesster = sortiert[e - 1];
        lauf.clear();
        for (const double d : werte)
            if (d >= dKleinster && d <= dGroesster)
                lauf.push_back(d);
        if (dKleinster == dGroesster)
        {
            behalten.push_back(lauf.front());
            continue;
        }
        CLaufWerte menge(raum.menge);
        for (const double d : lauf)
            WertEinfuegen(menge, d, dEps);
        behalten.insert(behalten.end(), menge.begin(), menge.end());
    }
}
} // namespace

void WerteAusduennen(const std::vector<double>& werte, double dEps, std::vector<double>& behalten)
{
    const CGeliehenerRaum<CAusduennRaum> raum;
    Ausduennen(werte, dEps, behalten, *raum);
}

namespace
{
// The ascending strip borders, no two closer than the tolerance.
void StreifenGrenzenBestimmen(CStreifenRaum& raum)
{
    const double dEps = GeoEps();
    const std::vector<CStreifenKante>& kanten = raum.kanten;
    std::vector<Kreuzung>& kreuzungen = raum.kreuzungen;
    Kreuzungen(kanten, raum.nachMinX, raum.aktiv, kreuzungen);
    // The values in the order they are taken: each edge's ends, then its crossings. A value equal
    // to one taken before changes nothing, so the start that repeats the end before it, as the
    // edges of a loop follow each other, is left out.
    std::vector<double>& werte = raum.werte;
    werte.clear();
    size_t k = 0;
    for (size_t i = 0; i < kanten.size(); ++i)
    {
        if (const double x = kanten[i].pKante->GetAnfang().x; werte.empty() || !(x == werte.back()))
            werte.push_back(x);
        werte.push_back(kanten[i].pKante->GetEnde().x);
        for (; k < kreuzungen.size() && kreuzungen[k].i == static_cast<int>(i); ++k)
            werte.push_back(kreuzungen[k].x);
    }
    Ausduennen(werte, dEps, raum.grenzen, raum.ausduennen);
}

// The edge's y at a strip border. A border less than the tolerance from an end point was merged
// with that point's x: there the edge has the point's own y, the same for both edges meeting there,
// however steep they are.
double HoeheBei(const CStreifenKante& kante, double x, double dEps)
{
    const CPunkt2D &a = kante.pKante->GetAnfang(), &b = kante.pKante->GetEnde();
    if (std::fabs(x - a.x) < dEps)
        return a.y;
    if (std::fabs(x - b.x) < dEps)
        return b.y;
    return a.y + (x - a.x) * kante.dSteigung;
}

// Orders the pieces of a strip by their middle height, pieces of one height in the order of the
// edge lists. Heights and positions order the pieces completely, so any sort gives the one order;
// pieces in the order of the strip before are nearly in order, which an insertion sort finds at
// once, giving up on a strip that it finds far from it. Heights that are no numbers order nothing,
// and the order then depends on the sort and where it starts: the pieces in the order of the edge
// lists, sorted as always.
void NachHoeheOrdnen(CStreifenStuecke stuecke, bool bZahlen)
{
    const auto vor = [](const CSSchnittTyp& a, const CSSchnittTyp& b)
    { return a.m_dMitteY < b.m_dMitteY || (!(b.m_dMitteY < a.m_dMitteY) && a.m_nKante < b.m_nKante); };
    if (!bZahlen)
    {
        std::ranges::sort(stuecke, {}, &CSSchnittTyp::m_nKante);
        std::sort(stuecke.begin(), stuecke.end(), vor);
        return;
    }
    Nachsortieren(stuecke.begin(), stuecke.end(), vor);
}
} // namespace

bool StreifenZerlegen(MultiKistenParam& block)
{
    try
    {
        const double dEps = GeoEps();
        const CGeliehenerRaum<CStreifenRaum> raum;
        std::vector<CStreifenKante>& kanten = raum->kanten;
        NichtSenkrechteKanten(block, kanten);
        std::vector<int>& nachMinX = raum->nachMinX;
        NachMinX(kanten, raum->schluessel, raum->schluesselHilfe, raum->schluesselLaeufe, nachMinX);
        StreifenGrenzenBestimmen(*raum);
        const std::vector<double>& grenzen = raum->grenzen;
        size_t nNaechste = 0;
        // The positions of the edges over the strip, in the order of their pieces in the strip before,
        // the new ones behind.
        std::vector<int>& aktiv = raum->aktiv;
        aktiv.clear();
        // Each edge's y at the last border as its piece left it, so that the piece in the next
        // strip starts where the last one ended, also where the order was repaired; by position, with
        // border 0 for none yet.
        std::vector<std::pair<size_t, double>>& uebertrag = raum->uebertrag;
        uebertrag.assign(kanten.size(), {0, 0.0});
        std::vector<CSSchnittTyp>& alleStuecke = block.m_stuecke;
        for (size_t k = 1; k < grenzen.size(); ++k)
        {
            const double dLinksX = grenzen[k - 1], dRechtsX = grenzen[k];
            const double dMitte = (dLinksX + dRechtsX) * 0.5;
            // The edges that end before the middle go, those that start before it come.
            std::erase_if(aktiv, [&](int i) { return kanten[static_cast<size_t>(i)].dMaxX <= dMitte; });
            for (; nNaechste < nachMinX.size() &&
                   kanten[static_cast<size_t>(nachMinX[nNaechste])].dMinX < dMitte;
                 ++nNaechste)
                if (kanten[static_cast<size_t>(nachMinX[nNaechste])].dMaxX > dMitte)
                    aktiv.push_back(nachMinX[nNaechste]);
            const size_t nErstes = alleStuecke.size();
            bool bZahlen = true;
            for (const int i : aktiv)
            {
                const CStreifenKante& kante = kanten[static_cast<size_t>(i)];
                if (!(kante.dMinX < dMitte && dMitte < kante.dMaxX))
                    continue;
                CSSchnittTyp& stueck = alleStuecke.emplace_back();
                stueck.m_dRechtsY = HoeheBei(kante, dRechtsX, dEps);
                const auto& [nGrenze, dY] = uebertrag[static_cast<size_t>(i)];
                stueck.m_dLinksY = nGrenze == k - 1 && nGrenze > 0 ? dY : HoeheBei(kante, dLinksX, dEps);
                stueck.m_dMitteY = (stueck.m_dLinksY + stueck.m_dRechtsY) * 0.5;
                stueck.m_pKante = kante.pKante;
                stueck.m_nKante = i;
                bZahlen = bZahlen && !std::isnan(stueck.m_dMitteY);
            }
            const CStreifenStuecke stuecke(alleStuecke.begin() + static_cast<std::ptrdiff_t>(nErstes),
                                           alleStuecke.end());
            NachHoeheOrdnen(stuecke, bZahlen);
            // Each piece hands the next strip its height at the border, and the next strip finds its
            // pieces nearly in order.
            const bool bAlle = stuecke.size() == aktiv.size();
            const auto uebertragen = [&](size_t j)
            {
                uebertrag[static_cast<size_t>(stuecke[j].m_nKante)] = {k, stuecke[j].m_dRechtsY};
                if (bAlle)
                    aktiv[j] = stuecke[j].m_nKante;
            };
            // One look at each two neighbours: pieces that rise at both borders, as a rule, need no
            // repair, and pieces apart in the middle lie on no other.
            bool bFaellt = false, bNahe = false;
            for (size_t j = 0; j < stuecke.size(); ++j)
            {
                if (j > 0)
                {
                    bFaellt |= Faellt(stuecke[j - 1], stuecke[j]);
                    bNahe |= std::fabs(stuecke[j].m_dMitteY - stuecke[j - 1].m_dMitteY) < dEps;
                }
                uebertragen(j);
            }
            if (bFaellt)
            {
                if (!RandOrdnen(stuecke, &CSSchnittTyp::m_dLinksY, dEps, raum->laeufe) ||
                    !RandOrdnen(stuecke, &CSSchnittTyp::m_dRechtsY, dEps, raum->laeufe))
                    return false;
                // The repair moved the heights handed on.
                for (size_t j = 0; j < stuecke.size(); ++j)
                    uebertragen(j);
            }
            if (bNahe)
                DeckungsgleicheSammeln(stuecke, dEps);
            if (stuecke.size() > 1)
                KaestenKlassifizieren(block, kanten, static_cast<int>(k), dLinksX, dRechtsX, nErstes);
            else
                alleStuecke.resize(nErstes);
        }
        return true;
    }
    catch (...)
    {
        // Answers false: the driver's next attempt takes over.
        DropCaughtException();
        return false;
    }
}
