#include "geometry/booleans/StreifenZerlegung.h"

#include "core/SwallowExceptions.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/ArbeitsRaum.h"
#include "geometry/booleans/MultiKistenParam.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <set>
#include <utility>

namespace
{
// The edges that give pieces, set 0 first, each list in its order.
void NichtSenkrechteKanten(MultiKistenParam& block, std::vector<CSchnittKante2D*>& kanten)
{
    kanten.clear();
    for (CSchnittKante2DListe& liste : block.m_kanten)
        for (CSchnittKante2D& k : liste)
            if (!k.IsSenkrecht())
                kanten.push_back(&k);
}

double MinX(const CSchnittKante2D* k)
{
    return std::min(k->GetAnfang().x, k->GetEnde().x);
}
double MaxX(const CSchnittKante2D* k)
{
    return std::max(k->GetAnfang().x, k->GetEnde().x);
}

// Positions of the edges in ascending order of their smallest x.
void NachMinX(const std::vector<CSchnittKante2D*>& kanten, std::vector<int>& index)
{
    index.resize(kanten.size());
    for (size_t i = 0; i < index.size(); ++i)
        index[i] = static_cast<int>(i);
    std::stable_sort(index.begin(), index.end(),
                     [&](int a, int b) { return MinX(kanten[a]) < MinX(kanten[b]); });
}

bool BereicheUeberlappen(const CSchnittKante2D* a, const CSchnittKante2D* b)
{
    const double ay0 = std::min(a->GetAnfang().y, a->GetEnde().y),
                 ay1 = std::max(a->GetAnfang().y, a->GetEnde().y);
    const double by0 = std::min(b->GetAnfang().y, b->GetEnde().y),
                 by1 = std::max(b->GetAnfang().y, b->GetEnde().y);
    return MinX(a) < MaxX(b) && MaxX(a) > MinX(b) && ay0 < by1 && ay1 > by0;
}

struct Kreuzung
{
    int i;
    int j;
    double x;
};

// The crossings of edges of different areas whose boxes overlap, found by a sweep over x; aktiv is
// room for the edges the sweep passes.
void Kreuzungen(const std::vector<CSchnittKante2D*>& kanten, const std::vector<int>& nachMinX,
                std::vector<int>& aktiv, std::vector<Kreuzung>& kreuzungen)
{
    kreuzungen.clear();
    aktiv.clear();
    for (const int j : nachMinX)
    {
        const CSchnittKante2D* b = kanten[static_cast<size_t>(j)];
        std::erase_if(aktiv, [&](int i) { return MaxX(kanten[static_cast<size_t>(i)]) <= MinX(b); });
        for (const int i : aktiv)
        {
            const CSchnittKante2D* a = kanten[static_cast<size_t>(i)];
            if ((a->GetSetNr() == b->GetSetNr() && a->GetFlaechenNr() == b->GetFlaechenNr()) ||
                !BereicheUeberlappen(a, b))
                continue;
            CPunkt2D s;
            if (a->Schneide(*b, s))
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

// The working arrays of the sweep and of the result edges.
struct CStreifenRaum
{
    std::size_t Bytes() const
    {
        return RaumBytes(kanten, nachMinX, aktiv, stueckKanten, ordnung, zusammen, grenzen, werte, kreuzungen,
                         uebertrag, ungeordnet, stuecke, laeufe, behalten, streifen, hoehen, hoehenZusammen,
                         fortsetzung, fortgesetzt, linksEcken, rechtsEcken);
    }

    std::vector<CSchnittKante2D*> kanten;
    std::vector<int> nachMinX, aktiv, stueckKanten, ordnung, zusammen;
    std::vector<double> grenzen, werte;
    std::vector<Kreuzung> kreuzungen;
    std::vector<std::pair<size_t, double>> uebertrag;
    std::vector<CSSchnittTyp> ungeordnet, stuecke;
    std::vector<Lauf> laeufe;
    std::vector<std::pair<size_t, int>> behalten;
    std::vector<std::pair<int, std::pair<size_t, size_t>>> streifen;
    std::vector<double> hoehen, hoehenZusammen;
    std::vector<size_t> fortsetzung;
    std::vector<unsigned char> fortgesetzt;
    std::vector<std::pair<double, size_t>> linksEcken, rechtsEcken;
};

// Merges the two sorted halves of werte, split at mitte, as a stable merge does; zusammen is room
// kept across calls, where a merge in place would take a buffer of its own each time.
template <class T>
void Verschmelzen(std::vector<T>& werte, std::ptrdiff_t mitte, std::vector<T>& zusammen)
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
bool RandOrdnen(std::vector<CSSchnittTyp>& stuecke, double CSSchnittTyp::*pY, double dEps,
                std::vector<Lauf>& laeufe)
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
void DeckungsgleicheSammeln(std::vector<CSSchnittTyp>& stuecke, double dEps)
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

// The even-odd state of the pieces above a box: one byte per area toggles at each piece of it.
class CInnenZaehler
{
public:
    explicit CInnenZaehler(MultiKistenParam& block) : m_block(block) {}

    void Umschalten(const CSchnittKante2D* k)
    {
        const int s = k->GetSetNr(), a = k->GetFlaechenNr();
        if (s < 0 || s >= MultiKistenParam::AnzahlSets || a < 1 || a > m_block.m_nFlaechen[s])
            return;
        unsigned char& byte = m_block.m_innen[s][static_cast<size_t>(a - 1)];
        byte ^= static_cast<unsigned char>(1 << s);
        m_nGesetzt[s] += byte ? 1 : -1;
    }
    int Flags() const
    {
        const bool bInA = m_nGesetzt[0] > 0 && m_nGesetzt[1] == 0;
        const bool bInB = m_nGesetzt[2] > 0 && m_nGesetzt[3] == 0;
        return (bInA ? CSKasten::InA : 0) | (bInB ? CSKasten::InB : 0);
    }

private:
    MultiKistenParam& m_block;
    int m_nGesetzt[MultiKistenParam::AnzahlSets] = {};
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

// Classifies the boxes of one strip from the top down and appends the kept ones bottom to top;
// behalten receives the lower piece and the flags of each kept box, top down.
void KaestenKlassifizieren(MultiKistenParam& block, int nStreifen, const std::vector<CSSchnittTyp>& stuecke,
                           std::vector<std::pair<size_t, int>>& behalten)
{
    const double dEps = GeoEps();
    CInnenZaehler zaehler(block);
    behalten.clear();
    for (size_t l = stuecke.size() - 1; l-- > 0;)
    {
        zaehler.Umschalten(stuecke[l + 1].m_pKante);
        if (Leer(stuecke[l], stuecke[l + 1], dEps))
            continue;
        if (const int nFlags = zaehler.Flags(); GehoertZumErgebnis(block.m_nArt, nFlags))
            behalten.emplace_back(l, nFlags);
    }
    // Back to no area counted for the next strip.
    for (size_t l = 1; l < stuecke.size(); ++l)
        zaehler.Umschalten(stuecke[l].m_pKante);
    for (auto it = behalten.rbegin(); it != behalten.rend(); ++it)
        block.m_kaesten.push_back(
            {stuecke[it->first], stuecke[it->first + 1], it->second, nStreifen, static_cast<int>(it->first)});
}

// One result edge over the pieces of one input edge from the strip of erstes to that of letztes,
// which follow each other along it. An edge over several pieces names its input edge among its
// coinciding ones, as it would had the pieces been traced and merged.
void LaufAusgeben(MultiKistenParam& block, const CSSchnittTyp& erstes, const CSSchnittTyp& letztes)
{
    const CPunkt2D links(erstes.m_dLinksX, erstes.m_dLinksY), rechts(letztes.m_dRechtsX, letztes.m_dRechtsY);
    CSchnittKante2D* pKante = block.Erzeuge(*erstes.m_pKante);
    const bool bVorwaerts = (rechts - links).Skalarprodukt(erstes.m_pKante->GetRichtung()) > 0.0;
    pKante->SetAnfang(bVorwaerts ? links : rechts);
    pKante->SetEnde(bVorwaerts ? rechts : links);
    if (&erstes != &letztes)
        pKante->GetDeckungsgleiche().push_back(erstes.m_pKante);
    block.m_pool.push_back(pKante);
}

using KastenBereich = std::pair<size_t, size_t>;

// The sides of the kept boxes by number: twice the box's place, plus one for its upper piece.
CSSchnittTyp& Seite(CKastenListe& kaesten, size_t nSeite)
{
    CSKasten& kasten = kaesten[nSeite / 2];
    return nSeite % 2 != 0 ? kasten.m_oben : kasten.m_unten;
}

// Whether a piece may share a result edge with the pieces of its edge beside it: its edge has a model
// edge that merges with itself, it is wide enough that no end point of a neighbouring border is taken
// for its own, and both its ends lie on its edge's line, where no crossing was moved onto a border.
// The pieces merged would then all have been merged after tracing, in whatever order traced.
bool Durchlaufend(const CSSchnittTyp& stueck, double dEps)
{
    const CSchnittKante2D& k = *stueck.m_pKante;
    if (k.GetQuellKante() == nullptr || !k.GetQuellKante()->KannVereinigen(k.GetQuellKante()))
        return false;
    const double dAbweichung = dEps / 16.0;
    return stueck.m_dRechtsX - stueck.m_dLinksX > 4.0 * dEps &&
           std::fabs(stueck.m_dLinksY - YBei(k, stueck.m_dLinksX)) <= dAbweichung &&
           std::fabs(stueck.m_dRechtsY - YBei(k, stueck.m_dRechtsX)) <= dAbweichung;
}

// The heights of the box sides at one border, ascending as the sides of a strip are, with their numbers.
void EckenAnRand(const CKastenListe& kaesten, KastenBereich bereich, bool bRechts,
                 std::vector<std::pair<double, size_t>>& ecken)
{
    ecken.clear();
    for (size_t b = bereich.first; b < bereich.second; ++b)
    {
        const CSKasten& k = kaesten[b];
        ecken.emplace_back(bRechts ? k.m_unten.m_dRechtsY : k.m_unten.m_dLinksY, 2 * b);
        ecken.emplace_back(bRechts ? k.m_oben.m_dRechtsY : k.m_oben.m_dLinksY, 2 * b + 1);
    }
}

// Links each result side left of a border to the side of the same edge right of it where the edge
// passes the border alone: no other box corner on either side lies near its point, so no other
// result edge meets it there and no vertical one starts there, and the edge bounds boxes on the same
// side of it in both strips. fortsetzung gets the side to the right, fortgesetzt marks that side.
void RandUeberbruecken(CKastenListe& kaesten, KastenBereich links, KastenBereich rechts,
                       std::vector<std::pair<double, size_t>>& linksEcken,
                       std::vector<std::pair<double, size_t>>& rechtsEcken, std::vector<size_t>& fortsetzung,
                       std::vector<unsigned char>& fortgesetzt)
{
    const double dEps = GeoEps(), dNahe = 4.0 * dEps;
    EckenAnRand(kaesten, links, true, linksEcken);
    EckenAnRand(kaesten, rechts, false, rechtsEcken);
    const auto hoehe = [](const std::pair<double, size_t>& a, const std::pair<double, size_t>& b)
    { return a.first < b.first; };
    if (!std::is_sorted(linksEcken.begin(), linksEcken.end(), hoehe) ||
        !std::is_sorted(rechtsEcken.begin(), rechtsEcken.end(), hoehe))
        return;
    for (size_t i = 0; i < linksEcken.size(); ++i)
    {
        const auto [y, nLinks] = linksEcken[i];
        if ((i > 0 && !(y - linksEcken[i - 1].first >= dNahe)) ||
            (i + 1 < linksEcken.size() && !(linksEcken[i + 1].first - y >= dNahe)))
            continue;
        const auto j =
            std::lower_bound(rechtsEcken.begin(), rechtsEcken.end(), std::pair(y - dNahe, size_t{0}), hoehe);
        if (j == rechtsEcken.end() || !(j->first < y + dNahe) ||
            (j != rechtsEcken.begin() && !(j->first - std::prev(j)->first >= dNahe)) ||
            (std::next(j) != rechtsEcken.end() && !(std::next(j)->first - j->first >= dNahe)))
            continue;
        const size_t nRechts = j->second;
        const CSSchnittTyp &a = Seite(kaesten, nLinks), &b = Seite(kaesten, nRechts);
        if (nLinks % 2 == nRechts % 2 && a.m_pKante == b.m_pKante && !fortgesetzt[nRechts] &&
            a.m_cMarke != CSSchnittTyp::MarkeUnterdrueckt && b.m_cMarke != CSSchnittTyp::MarkeUnterdrueckt &&
            Durchlaufend(a, dEps) && Durchlaufend(b, dEps))
        {
            fortsetzung[nLinks] = nRechts;
            fortgesetzt[nRechts] = 1;
        }
    }
}

// Whether the boxes left of the border and those right of it meet it at the same heights, one after
// the other, as where the edges pass the border.
bool GleicheHoehen(const CKastenListe& kaesten, KastenBereich links, KastenBereich rechts)
{
    if (links.second - links.first != rechts.second - rechts.first)
        return false;
    for (size_t l = links.first, r = rechts.first; l < links.second; ++l, ++r)
    {
        const CSKasten &a = kaesten[l], &b = kaesten[r];
        if (!(a.m_nFlags == b.m_nFlags && a.m_unten.m_dRechtsY == b.m_unten.m_dLinksY &&
              a.m_oben.m_dRechtsY == b.m_oben.m_dLinksY))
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
    if (GleicheHoehen(block.m_kaesten, links, rechts))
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
                werte.insert(werte.end(), {k.m_unten.m_dRechtsY, k.m_oben.m_dRechtsY});
        const auto mitte = static_cast<std::ptrdiff_t>(werte.size());
        for (size_t b = rechts.first; b < rechts.second; ++b)
            if (const CSKasten& k = block.m_kaesten[b]; passt(k))
                werte.insert(werte.end(), {k.m_unten.m_dLinksY, k.m_oben.m_dLinksY});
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
    std::size_t Bytes() const { return RaumBytes(sortiert, lauf); }

    std::vector<std::pair<double, size_t>> sortiert;
    std::vector<std::pair<size_t, double>> lauf;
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
    // Each value with its place in the order of taking.
    const CGeliehenerRaum<CAusduennRaum> raum;
    std::vector<std::pair<double, size_t>>& sortiert = raum->sortiert;
    sortiert.resize(werte.size());
    for (size_t i = 0; i < werte.size(); ++i)
        sortiert[i] = {werte[i], i};
    std::sort(sortiert.begin(), sortiert.end());
    std::set<double> menge;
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
        std::sort(lauf.begin(), lauf.end());
        menge.clear();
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
    const std::vector<CSchnittKante2D*>& kanten = raum.kanten;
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
        if (const double x = kanten[i]->GetAnfang().x; werte.empty() || !(x == werte.back()))
            werte.push_back(x);
        werte.push_back(kanten[i]->GetEnde().x);
        for (; k < kreuzungen.size() && kreuzungen[k].i == static_cast<int>(i); ++k)
            werte.push_back(kreuzungen[k].x);
    }
    WerteAusduennen(werte, dEps, raum.grenzen);
}
} // namespace

bool StreifenZerlegen(MultiKistenParam& block)
{
    try
    {
        const double dEps = GeoEps();
        const CGeliehenerRaum<CStreifenRaum> raum;
        std::vector<CSchnittKante2D*>& kanten = raum->kanten;
        NichtSenkrechteKanten(block, kanten);
        std::vector<int>& nachMinX = raum->nachMinX;
        NachMinX(kanten, nachMinX);
        StreifenGrenzenBestimmen(*raum);
        const std::vector<double>& grenzen = raum->grenzen;
        size_t nNaechste = 0;
        std::vector<int>& aktiv = raum->aktiv;
        aktiv.clear();
        std::vector<CSSchnittTyp>& stuecke = raum->stuecke;
        // Each edge's y at the last border as its piece left it, so that the piece in the next
        // strip starts where the last one ended, also where the order was repaired; by position, with
        // border 0 for none yet.
        std::vector<std::pair<size_t, double>>& uebertrag = raum->uebertrag;
        uebertrag.assign(kanten.size(), {0, 0.0});
        // The position of each piece's edge, and the order of the pieces by height.
        std::vector<int>&stueckKanten = raum->stueckKanten, &ordnung = raum->ordnung;
        std::vector<CSSchnittTyp>& ungeordnet = raum->ungeordnet;
        std::vector<Lauf>& laeufe = raum->laeufe;
        std::vector<std::pair<size_t, int>>& behalten = raum->behalten;
        std::vector<int>& zusammen = raum->zusammen;
        for (size_t k = 1; k < grenzen.size(); ++k)
        {
            const double dMitte = (grenzen[k - 1] + grenzen[k]) * 0.5;
            std::erase_if(aktiv, [&](int i) { return MaxX(kanten[static_cast<size_t>(i)]) <= dMitte; });
            // The pieces in the order of the edge lists, so that pieces at one height keep it: the
            // edges that start are sorted and merged into the sorted ones that go on.
            const auto nWeiter = static_cast<std::ptrdiff_t>(aktiv.size());
            for (; nNaechste < nachMinX.size() &&
                   MinX(kanten[static_cast<size_t>(nachMinX[nNaechste])]) < dMitte;
                 ++nNaechste)
                if (MaxX(kanten[static_cast<size_t>(nachMinX[nNaechste])]) > dMitte)
                    aktiv.push_back(nachMinX[nNaechste]);
            std::sort(aktiv.begin() + nWeiter, aktiv.end());
            Verschmelzen(aktiv, nWeiter, zusammen);
            ungeordnet.clear();
            stueckKanten.clear();
            for (const int i : aktiv)
            {
                CSSchnittTyp stueck(grenzen[k - 1], grenzen[k], kanten[static_cast<size_t>(i)]);
                if (!stueck.BerechneY())
                    continue;
                if (const auto& [nGrenze, dY] = uebertrag[static_cast<size_t>(i)];
                    nGrenze == k - 1 && nGrenze > 0)
                {
                    stueck.m_dLinksY = dY;
                    stueck.m_dMitteY = (stueck.m_dLinksY + stueck.m_dRechtsY) * 0.5;
                }
                ungeordnet.push_back(stueck);
                stueckKanten.push_back(i);
            }
            // By height, pieces of one height in the order of the edge lists.
            ordnung.resize(ungeordnet.size());
            std::iota(ordnung.begin(), ordnung.end(), 0);
            std::sort(ordnung.begin(), ordnung.end(),
                      [&](int a, int b)
                      {
                          const double ya = ungeordnet[static_cast<size_t>(a)].m_dMitteY;
                          const double yb = ungeordnet[static_cast<size_t>(b)].m_dMitteY;
                          return ya < yb || (!(yb < ya) && a < b);
                      });
            stuecke.clear();
            for (const int j : ordnung)
                stuecke.push_back(ungeordnet[static_cast<size_t>(j)]);
            // Pieces that rise at both borders, as a rule, need no repair.
            if (std::ranges::adjacent_find(stuecke, Faellt) != stuecke.end() &&
                (!RandOrdnen(stuecke, &CSSchnittTyp::m_dLinksY, dEps, laeufe) ||
                 !RandOrdnen(stuecke, &CSSchnittTyp::m_dRechtsY, dEps, laeufe)))
                return false;
            for (size_t j = 0; j < stuecke.size(); ++j)
                uebertrag[static_cast<size_t>(stueckKanten[static_cast<size_t>(ordnung[j])])] = {
                    k, stuecke[j].m_dRechtsY};
            DeckungsgleicheSammeln(stuecke, dEps);
            if (stuecke.size() > 1)
                KaestenKlassifizieren(block, static_cast<int>(k), stuecke, behalten);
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
        CKastenListe& kaesten = block.m_kaesten;
        for (size_t i = 0; i + 1 < kaesten.size(); ++i)
            if (kaesten[i].m_nStreifen == kaesten[i + 1].m_nStreifen &&
                std::fabs(kaesten[i].m_oben.m_dMitteY - kaesten[i + 1].m_unten.m_dMitteY) < dEps)
            {
                kaesten[i].m_oben.m_cMarke = CSSchnittTyp::MarkeUnterdrueckt;
                kaesten[i + 1].m_unten.m_cMarke = CSSchnittTyp::MarkeUnterdrueckt;
            }
        // The boxes of one strip are contiguous and the strips ascend: the strips with boxes, each
        // with its range.
        const CGeliehenerRaum<CStreifenRaum> raum;
        std::vector<std::pair<int, KastenBereich>>& streifen = raum->streifen;
        streifen.clear();
        for (size_t i = 0; i < kaesten.size(); ++i)
        {
            if (streifen.empty() || streifen.back().first != kaesten[i].m_nStreifen)
                streifen.push_back({kaesten[i].m_nStreifen, {i, i + 1}});
            else
                streifen.back().second.second = i + 1;
        }
        // An edge that bounds the result over several strips gives one result edge, not one per strip.
        const size_t nSeiten = 2 * kaesten.size(), nKeine = nSeiten;
        std::vector<size_t>& fortsetzung = raum->fortsetzung;
        std::vector<unsigned char>& fortgesetzt = raum->fortgesetzt;
        fortsetzung.assign(nSeiten, nKeine);
        fortgesetzt.assign(nSeiten, 0);
        // Room for a result edge per side and for the vertical ones on the borders, taken at once.
        block.m_pool.reserve(block.m_pool.size() + nSeiten + 2 * streifen.size());
        for (size_t s = 0; s + 1 < streifen.size(); ++s)
            if (streifen[s + 1].first == streifen[s].first + 1)
                RandUeberbruecken(kaesten, streifen[s].second, streifen[s + 1].second, raum->linksEcken,
                                  raum->rechtsEcken, fortsetzung, fortgesetzt);
        for (size_t n = 0; n < nSeiten; ++n)
        {
            const CSSchnittTyp& erstes = Seite(kaesten, n);
            if (erstes.m_cMarke == CSSchnittTyp::MarkeUnterdrueckt || fortgesetzt[n])
                continue;
            size_t nLetzte = n;
            while (fortsetzung[nLetzte] != nKeine)
                nLetzte = fortsetzung[nLetzte];
            LaufAusgeben(block, erstes, Seite(kaesten, nLetzte));
        }

        const KastenBereich leer(0, 0);
        std::vector<double>&werte = raum->hoehen, &zusammen = raum->hoehenZusammen;
        for (size_t s = 0; s < streifen.size(); ++s)
        {
            // Each border once: to the left of every strip, and to the right where no strip follows.
            const auto& [nStreifen, bereich] = streifen[s];
            const bool bVorher = s > 0 && streifen[s - 1].first == nStreifen - 1;
            const bool bNachher = s + 1 < streifen.size() && streifen[s + 1].first == nStreifen + 1;
            SenkrechteRandKanten(block, bVorher ? streifen[s - 1].second : leer, bereich,
                                 kaesten[bereich.first].m_unten.m_dLinksX, werte, zusammen);
            if (!bNachher)
                SenkrechteRandKanten(block, bereich, leer, kaesten[bereich.first].m_unten.m_dRechtsX, werte,
                                     zusammen);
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
