#include "geometry/booleans/StreifenZerlegung.h"

#include "core/SwallowExceptions.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/ArbeitsRaum.h"
#include "geometry/booleans/MultiKistenParam.h"
#include "geometry/booleans/Sortieren.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

double MinX(const CSchnittKante2D* k)
{
    return std::min(k->GetAnfang().x, k->GetEnde().x);
}
double MaxX(const CSchnittKante2D* k)
{
    return std::max(k->GetAnfang().x, k->GetEnde().x);
}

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
                kanten.push_back({&k, MinX(&k), MaxX(&k), std::min(a.y, b.y), std::max(a.y, b.y),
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

// What a result side is: its own result edge, none (it lies between two adjacent result boxes), or
// the continuation of the side of its edge in the strip before.
enum class SeitenArt : unsigned char
{
    Eigen,
    Unterdrueckt,
    Fortgesetzt
};

// The working arrays of the sweep and of the result edges.
struct CStreifenRaum
{
    std::size_t Bytes() const
    {
        return RaumBytes(kanten, schluessel, schluesselHilfe, schluesselLaeufe, nachMinX, aktiv, grenzen,
                         werte, kreuzungen, uebertrag, laeufe, hoehen, hoehenZusammen, linksEcken,
                         rechtsEcken, fortsetzung, seitenArt, durchlaufend);
    }

    std::vector<CStreifenKante> kanten;
    std::vector<std::pair<double, int>> schluessel, schluesselHilfe;
    std::vector<size_t> schluesselLaeufe;
    std::vector<int> nachMinX, aktiv;
    std::vector<double> grenzen, werte;
    std::vector<Kreuzung> kreuzungen;
    std::vector<std::pair<size_t, double>> uebertrag;
    std::vector<Lauf> laeufe;
    std::vector<double> hoehen, hoehenZusammen, linksEcken, rechtsEcken;
    std::vector<size_t> fortsetzung;
    std::vector<SeitenArt> seitenArt;
    std::vector<signed char> durchlaufend;
};

// Merges the two sorted halves of werte, split at mitte, as a stable merge does; zusammen is room
// kept across calls, where a merge in place would take a buffer of its own each time.
void Verschmelzen(std::vector<double>& werte, std::ptrdiff_t mitte, std::vector<double>& zusammen)
{
    if (mitte == 0 || mitte == static_cast<std::ptrdiff_t>(werte.size()))
        return;
    zusammen.resize(werte.size());
    std::merge(werte.begin(), werte.begin() + mitte, werte.begin() + mitte, werte.end(), zusammen.begin());
    werte.swap(zusammen);
}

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

double YBei(const CSchnittKante2D& k, double x)
{
    const CPunkt2D &a = k.GetAnfang(), &b = k.GetEnde();
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

// Two edges lie on top of each other where both run over the same x: at both ends of that range
// they are less than the tolerance apart. Edges that merely meet at a corner do not, however
// narrow the strip in which their pieces are level.
bool Deckend(const CSchnittKante2D& a, const CSchnittKante2D& b, double dEps)
{
    const double x0 = std::max(MinX(&a), MinX(&b)), x1 = std::min(MaxX(&a), MaxX(&b));
    return std::fabs(YBei(a, x0) - YBei(b, x0)) < dEps && std::fabs(YBei(a, x1) - YBei(b, x1)) < dEps;
}

double XBei(const CSchnittKante2D& k, double y)
{
    const CPunkt2D &a = k.GetAnfang(), &b = k.GetEnde();
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

// Whether the input edge runs along the vertical line at x somewhere between y0 and y1. Besides the
// edges flagged vertical, a steep edge does where it stays within the tolerance of the line over
// the heights they share: a crossing on it closer to a border than the tolerance is moved onto the
// border, which leaves the edge's short run up to that crossing as a vertical side there.
bool LaeuftEntlang(const CSchnittKante2D& p, double x, double y0, double y1, double dEps)
{
    const double py0 = std::min(p.GetAnfang().y, p.GetEnde().y);
    const double py1 = std::max(p.GetAnfang().y, p.GetEnde().y);
    if (!(py0 < y1 && y0 < py1))
        return false;
    if (p.IsSenkrecht())
        return std::fabs(p.GetAnfang().x - x) < dEps;
    if (MinX(&p) >= x + dEps || MaxX(&p) <= x - dEps)
        return false;
    return std::fabs(XBei(p, std::max(y0, py0)) - x) < dEps &&
           std::fabs(XBei(p, std::min(y1, py1)) - x) < dEps;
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

using KastenBereich = std::pair<size_t, size_t>;

KastenBereich Kaesten(const CStreifen& streifen)
{
    return {streifen.m_nErsterKasten, streifen.m_nKastenEnde};
}

const CSSchnittTyp& Unten(const MultiKistenParam& block, const CSKasten& kasten)
{
    return block.m_stuecke[kasten.m_nUnten];
}
const CSSchnittTyp& Oben(const MultiKistenParam& block, const CSKasten& kasten)
{
    return block.m_stuecke[kasten.m_nUnten + 1];
}

// The sides of the kept boxes by number: twice the box's place, plus one for its upper piece.
const CSSchnittTyp& Seite(const MultiKistenParam& block, size_t nSeite)
{
    const CSKasten& kasten = block.m_kaesten[nSeite / 2];
    return nSeite % 2 != 0 ? Oben(block, kasten) : Unten(block, kasten);
}
const CStreifen& StreifenDerSeite(const MultiKistenParam& block, size_t nSeite)
{
    return block.m_streifen[static_cast<size_t>(block.m_kaesten[nSeite / 2].m_nStreifen)];
}

// One result edge over the pieces of one input edge from the strip of side nErste to that of side
// nLetzte, which follow each other along it. An edge over several pieces names its input edge among
// its coinciding ones, as it would had the pieces been traced and merged.
void LaufAusgeben(MultiKistenParam& block, size_t nErste, size_t nLetzte)
{
    const CSSchnittTyp &erstes = Seite(block, nErste), &letztes = Seite(block, nLetzte);
    const CPunkt2D links(StreifenDerSeite(block, nErste).m_dLinksX, erstes.m_dLinksY);
    const CPunkt2D rechts(StreifenDerSeite(block, nLetzte).m_dRechtsX, letztes.m_dRechtsY);
    CSchnittKante2D* pKante = block.Erzeuge(*erstes.m_pKante);
    const bool bVorwaerts = (rechts - links).Skalarprodukt(erstes.m_pKante->GetRichtung()) > 0.0;
    pKante->SetAnfang(bVorwaerts ? links : rechts);
    pKante->SetEnde(bVorwaerts ? rechts : links);
    if (nErste != nLetzte)
        pKante->GetDeckungsgleiche().push_back(erstes.m_pKante);
    block.m_pool.push_back(pKante);
}

// Whether a piece may share a result edge with the pieces of its edge beside it: its edge has a model
// edge that merges with itself, it is wide enough that no end point of a neighbouring border is taken
// for its own, and both its ends lie on its edge's line, where no crossing was moved onto a border.
// The pieces merged would then all have been merged after tracing, in whatever order traced.
bool Durchlaufend(const CSSchnittTyp& stueck, const CStreifen& streifen, double dEps)
{
    const CSchnittKante2D& k = *stueck.m_pKante;
    if (!(streifen.m_dRechtsX - streifen.m_dLinksX > 4.0 * dEps) || k.GetQuellKante() == nullptr ||
        !k.GetQuellKante()->KannVereinigen(k.GetQuellKante()))
        return false;
    const double dAbweichung = dEps / 16.0;
    return std::fabs(stueck.m_dLinksY - YBei(k, streifen.m_dLinksX)) <= dAbweichung &&
           std::fabs(stueck.m_dRechtsY - YBei(k, streifen.m_dRechtsX)) <= dAbweichung;
}

// The heights of the box sides of one strip at one of its borders: corner c is side c counted from the
// strip's first one. Whether they ascend, as the sides of a strip do as a rule, and whether they are
// all numbers.
struct CRandEcken
{
    bool bAufsteigend = true;
    bool bZahlen = true;
};
CRandEcken EckenAnRand(const MultiKistenParam& block, const CStreifen& streifen, bool bRechts,
                       std::vector<double>& ecken)
{
    const size_t nKaesten = streifen.m_nKastenEnde - streifen.m_nErsterKasten;
    ecken.resize(2 * nKaesten);
    double* const e = ecken.data();
    const CSKasten* const kaesten = block.m_kaesten.data() + streifen.m_nErsterKasten;
    const CSSchnittTyp* const stuecke = block.m_stuecke.data();
    CRandEcken art;
    for (size_t b = 0; b < nKaesten; ++b)
    {
        const CSSchnittTyp* p = stuecke + kaesten[b].m_nUnten;
        const double y0 = bRechts ? p[0].m_dRechtsY : p[0].m_dLinksY;
        const double y1 = bRechts ? p[1].m_dRechtsY : p[1].m_dLinksY;
        e[2 * b] = y0;
        e[2 * b + 1] = y1;
        art.bAufsteigend &= !(y1 < y0) & !(b > 0 && y0 < e[2 * b - 1]);
        art.bZahlen &= !std::isnan(y0) & !std::isnan(y1);
    }
    return art;
}

// Whether the corner c has no other within the distance on either side.
bool Allein(std::span<const double> ecken, size_t c, double dNahe)
{
    return (c == 0 || ecken[c] - ecken[c - 1] >= dNahe) &&
           (c + 1 == ecken.size() || ecken[c + 1] - ecken[c] >= dNahe);
}

// Links each result side left of a border to the side of the same edge right of it where the edge
// passes the border alone: no other box corner on either side lies near its point, so no other
// result edge meets it there and no vertical one starts there, and the edge bounds boxes on the same
// side of it in both strips. fortsetzung gets the side to the right, which is marked continued.
class CRandBruecken
{
public:
    CRandBruecken(const MultiKistenParam& block, std::vector<size_t>& fortsetzung,
                  std::vector<SeitenArt>& seitenArt, std::vector<signed char>& durchlaufend,
                  std::vector<double>& links, std::vector<double>& rechts)
        : m_block(block), m_fortsetzung(fortsetzung), m_seitenArt(seitenArt), m_durchlaufend(durchlaufend),
          m_links(links), m_rechts(rechts)
    {
        m_durchlaufend.assign(m_seitenArt.size(), Unbekannt);
    }

    void Ueberbruecken(const CStreifen& linksStreifen, const CStreifen& rechtsStreifen)
    {
        const double dNahe = 4.0 * GeoEps();
        const CRandEcken linksArt = EckenAnRand(m_block, linksStreifen, true, m_links);
        const CRandEcken rechtsArt = EckenAnRand(m_block, rechtsStreifen, false, m_rechts);
        if (!linksArt.bAufsteigend || !rechtsArt.bAufsteigend)
            return;
        const std::span<const double> links(m_links), rechts(m_rechts);
        // The corner on the right that a search from below finds first for each corner on the left: as
        // the corners ascend, the search goes on from where the last one stopped, unless a height is
        // no number.
        const bool bZahlen = linksArt.bZahlen && rechtsArt.bZahlen;
        size_t j = 0;
        for (size_t i = 0; i < links.size(); ++i)
        {
            // The cheap tests first: a side between two result boxes continues nothing.
            const size_t nLinks = 2 * linksStreifen.m_nErsterKasten + i;
            if (m_seitenArt[nLinks] == SeitenArt::Unterdrueckt || !Allein(links, i, dNahe))
                continue;
            const double y = links[i];
            if (bZahlen)
                for (; j < rechts.size() && rechts[j] < y - dNahe; ++j)
                    ;
            else
                j = static_cast<size_t>(std::ranges::lower_bound(rechts, y - dNahe) - rechts.begin());
            const size_t nRechts = 2 * rechtsStreifen.m_nErsterKasten + j;
            if (j == rechts.size() || i % 2 != j % 2 || m_seitenArt[nRechts] != SeitenArt::Eigen ||
                !(rechts[j] < y + dNahe) || !Allein(rechts, j, dNahe) ||
                Seite(m_block, nLinks).m_pKante != Seite(m_block, nRechts).m_pKante)
                continue;
            if (IstDurchlaufend(nLinks, linksStreifen) && IstDurchlaufend(nRechts, rechtsStreifen))
            {
                m_fortsetzung[nLinks] = nRechts;
                m_seitenArt[nRechts] = SeitenArt::Fortgesetzt;
            }
        }
    }

private:
    static constexpr signed char Unbekannt = -1;

    // Durchlaufend of the side, found once: a side is asked from both of its borders.
    bool IstDurchlaufend(size_t nSeite, const CStreifen& streifen)
    {
        signed char& d = m_durchlaufend[nSeite];
        if (d == Unbekannt)
            d = Durchlaufend(Seite(m_block, nSeite), streifen, GeoEps()) ? 1 : 0;
        return d != 0;
    }

    const MultiKistenParam& m_block;
    std::vector<size_t>& m_fortsetzung;
    std::vector<SeitenArt>& m_seitenArt;
    std::vector<signed char>& m_durchlaufend;
    // Room for the corners of the two strips.
    std::vector<double>&m_links, &m_rechts;
};

// Whether the boxes left of the border and those right of it meet it at the same heights, one after
// the other, as where the edges pass the border, each of the same kind as its neighbour. A union
// takes the boxes of all kinds together, so there the kinds need not agree.
bool GleicheHoehen(const MultiKistenParam& block, KastenBereich links, KastenBereich rechts)
{
    if (links.second - links.first != rechts.second - rechts.first)
        return false;
    const bool bArtenGleich = block.m_nArt != MultiKistenParam::Vereinigung;
    for (size_t l = links.first, r = rechts.first; l < links.second; ++l, ++r)
    {
        const CSKasten &a = block.m_kaesten[l], &b = block.m_kaesten[r];
        if (!((!bArtenGleich || a.m_nFlags == b.m_nFlags) &&
              Unten(block, a).m_dRechtsY == Unten(block, b).m_dLinksY &&
              Oben(block, a).m_dRechtsY == Oben(block, b).m_dLinksY))
            return false;
    }
    return true;
}

// Vertical result edges on one strip border: the parts of the line covered by kept boxes on exactly
// one side. werte is room for the heights.
void SenkrechteRandKanten(MultiKistenParam& block, KastenBereich links, KastenBereich rechts, double x,
                          std::vector<double>& werte, std::vector<double>& zusammen)
{
    // Then the boxes of each kind meet it at the same heights on both sides, each height pairs off
    // with itself, and no part of the line lies on one side only.
    if (GleicheHoehen(block, links, rechts))
        return;
    const double dEps = GeoEps();
    const bool bVereinigung = block.m_nArt == MultiKistenParam::Vereinigung;
    // The kinds of boxes on the border, so that only their passes are made: an intersection keeps
    // boxes of one kind only.
    unsigned nArten = 0;
    for (const KastenBereich& bereich : {links, rechts})
        for (size_t b = bereich.first; b < bereich.second; ++b)
            nArten |= 1u << (block.m_kaesten[b].m_nFlags & 3);
    for (int i = bVereinigung ? 0 : 1; i <= (bVereinigung ? 0 : 3); ++i)
    {
        if (!bVereinigung && (nArten & (1u << i)) == 0)
            continue;
        const auto passt = [&](const CSKasten& k)
        { return bVereinigung ? k.m_nFlags != 0 : k.m_nFlags == i; };
        werte.clear();
        for (size_t b = links.first; b < links.second; ++b)
            if (const CSKasten& k = block.m_kaesten[b]; passt(k))
                werte.insert(werte.end(), {Unten(block, k).m_dRechtsY, Oben(block, k).m_dRechtsY});
        const auto mitte = static_cast<std::ptrdiff_t>(werte.size());
        for (size_t b = rechts.first; b < rechts.second; ++b)
            if (const CSKasten& k = block.m_kaesten[b]; passt(k))
                werte.insert(werte.end(), {Unten(block, k).m_dLinksY, Oben(block, k).m_dLinksY});
        // The boxes of a strip ascend, so each side comes sorted as a rule and a merge suffices.
        if (std::is_sorted(werte.begin(), werte.begin() + mitte) &&
            std::is_sorted(werte.begin() + mitte, werte.end()))
            Verschmelzen(werte, mitte, zusammen);
        else
            std::sort(werte.begin(), werte.end());
        for (size_t p = 0; p + 1 < werte.size(); p += 2)
        {
            if (std::fabs(werte[p + 1] - werte[p]) < dEps)
                continue;
            CSchnittKante2D* pKante =
                block.Erzeuge(CSchnittKante2D(CPunkt2D(x, werte[p]), CPunkt2D(x, werte[p + 1]), -1, -1));
            block.m_pool.push_back(pKante);
            SenkrechteZuordnen(*pKante, block);
        }
    }
}
// The working arrays of thinning out the values.
struct CAusduennRaum
{
    std::size_t Bytes() const { return RaumBytes(sortiert, sortiertHilfe, sortiertLaeufe, lauf, menge); }

    std::vector<std::pair<double, size_t>> sortiert, sortiertHilfe;
    std::vector<size_t> sortiertLaeufe;
    std::vector<std::pair<size_t, double>> lauf;
    std::vector<double> menge;
};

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
} // namespace

void WerteAusduennen(const std::vector<double>& werte, double dEps, std::vector<double>& behalten)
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
    // Each value with its place in the order of taking, which follows the outlines.
    const CGeliehenerRaum<CAusduennRaum> raum;
    std::vector<std::pair<double, size_t>>& sortiert = raum->sortiert;
    sortiert.resize(werte.size());
    for (size_t i = 0; i < werte.size(); ++i)
        sortiert[i] = {werte[i], i};
    LaeufeMischen(sortiert, PaarVor, raum->sortiertHilfe, raum->sortiertLaeufe);
    std::vector<std::pair<size_t, double>>& lauf = raum->lauf;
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
        CLaufWerte menge(raum->menge);
        for (const auto& [nPlatz, d] : lauf)
            WertEinfuegen(menge, d, dEps);
        behalten.insert(behalten.end(), menge.begin(), menge.end());
    }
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
    WerteAusduennen(werte, dEps, raum.grenzen);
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
            // One look at each two neighbours: pieces that rise at both borders, as a rule, need no
            // repair, and pieces apart in the middle lie on no other.
            bool bFaellt = false, bNahe = false;
            for (size_t j = 1; j < stuecke.size(); ++j)
            {
                bFaellt |= Faellt(stuecke[j - 1], stuecke[j]);
                bNahe |= std::fabs(stuecke[j].m_dMitteY - stuecke[j - 1].m_dMitteY) < dEps;
            }
            if (bFaellt && (!RandOrdnen(stuecke, &CSSchnittTyp::m_dLinksY, dEps, raum->laeufe) ||
                            !RandOrdnen(stuecke, &CSSchnittTyp::m_dRechtsY, dEps, raum->laeufe)))
                return false;
            // The next strip finds its pieces nearly in order.
            const bool bAlle = stuecke.size() == aktiv.size();
            for (size_t j = 0; j < stuecke.size(); ++j)
            {
                uebertrag[static_cast<size_t>(stuecke[j].m_nKante)] = {k, stuecke[j].m_dRechtsY};
                if (bAlle)
                    aktiv[j] = stuecke[j].m_nKante;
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
        DropCaughtException();
        return false;
    }
}

bool RandKantenErzeugen(MultiKistenParam& block)
{
    try
    {
        const double dEps = GeoEps();
        const std::vector<CSKasten>& kaesten = block.m_kaesten;
        const std::vector<CStreifen>& streifen = block.m_streifen;
        const CGeliehenerRaum<CStreifenRaum> raum;
        const size_t nSeiten = 2 * kaesten.size(), nKeine = nSeiten;
        std::vector<SeitenArt>& seitenArt = raum->seitenArt;
        seitenArt.assign(nSeiten, SeitenArt::Eigen);
        for (size_t i = 0; i + 1 < kaesten.size(); ++i)
            if (kaesten[i].m_nStreifen == kaesten[i + 1].m_nStreifen &&
                std::fabs(Oben(block, kaesten[i]).m_dMitteY - Unten(block, kaesten[i + 1]).m_dMitteY) < dEps)
            {
                seitenArt[2 * i + 1] = SeitenArt::Unterdrueckt;
                seitenArt[2 * i + 2] = SeitenArt::Unterdrueckt;
            }
        // An edge that bounds the result over several strips gives one result edge, not one per strip.
        std::vector<size_t>& fortsetzung = raum->fortsetzung;
        fortsetzung.assign(nSeiten, nKeine);
        // Room for a result edge per side and for the vertical ones on the borders, taken at once.
        block.m_pool.reserve(block.m_pool.size() + nSeiten + 2 * streifen.size());
        CRandBruecken bruecken(block, fortsetzung, seitenArt, raum->durchlaufend, raum->linksEcken,
                               raum->rechtsEcken);
        for (size_t s = 0; s + 1 < streifen.size(); ++s)
            if (streifen[s + 1].m_nNummer == streifen[s].m_nNummer + 1)
                bruecken.Ueberbruecken(streifen[s], streifen[s + 1]);
        for (size_t n = 0; n < nSeiten; ++n)
        {
            if (seitenArt[n] != SeitenArt::Eigen)
                continue;
            size_t nLetzte = n;
            while (fortsetzung[nLetzte] != nKeine)
                nLetzte = fortsetzung[nLetzte];
            LaufAusgeben(block, n, nLetzte);
        }

        const KastenBereich leer(0, 0);
        std::vector<double>&werte = raum->hoehen, &zusammen = raum->hoehenZusammen;
        for (size_t s = 0; s < streifen.size(); ++s)
        {
            // Each border once: to the left of every strip, and to the right where no strip follows.
            const CStreifen& dieser = streifen[s];
            const bool bVorher = s > 0 && streifen[s - 1].m_nNummer == dieser.m_nNummer - 1;
            const bool bNachher =
                s + 1 < streifen.size() && streifen[s + 1].m_nNummer == dieser.m_nNummer + 1;
            SenkrechteRandKanten(block, bVorher ? Kaesten(streifen[s - 1]) : leer, Kaesten(dieser),
                                 dieser.m_dLinksX, werte, zusammen);
            if (!bNachher)
                SenkrechteRandKanten(block, Kaesten(dieser), leer, dieser.m_dRechtsX, werte, zusammen);
        }
        return true;
    }
    catch (...)
    {
        DropCaughtException();
        return false;
    }
}

void SenkrechteZuordnen(CSchnittKante2D& kante, MultiKistenParam& block)
{
    const double dEps = GeoEps();
    const double x = kante.GetAnfang().x;
    const double y0 = std::min(kante.GetAnfang().y, kante.GetEnde().y);
    const double y1 = std::max(kante.GetAnfang().y, kante.GetEnde().y);
    for (CSchnittKante2DListe& liste : block.m_kanten)
        for (CSchnittKante2D& p : liste)
        {
            if (!LaeuftEntlang(p, x, y0, y1, dEps))
                continue;
            if (kante.GetQuellKante() == nullptr && kante.GetRichtung().Skalarprodukt(p.GetRichtung()) < 0.0)
                kante.Umdrehen();
            const CSchnittKante2DPtrArray& weitere = p.GetDeckungsgleiche();
            kante.GetDeckungsgleiche().insert(kante.GetDeckungsgleiche().end(), weitere.begin(),
                                              weitere.end());
            kante.GetDeckungsgleiche().push_back(&p);
        }
}
