#include "geometry/booleans/RandKanten.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/ArbeitsRaum.h"
#include "geometry/booleans/MultiKistenParam.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace
{
// What a result side is: its own result edge, none (it lies between two adjacent result boxes), or
// the continuation of the side of its edge in the strip before.
enum class SeitenArt : unsigned char
{
    Eigen,
    Unterdrueckt,
    Fortgesetzt
};

// The working arrays of the result edges.
struct CRandRaum
{
    std::size_t Bytes() const
    {
        return RaumBytes(hoehen, linksEcken, rechtsEcken, fortsetzung, seitenArt, durchlaufend,
                         gleicheHoehen);
    }

    std::vector<double> hoehen, linksEcken, rechtsEcken;
    std::vector<size_t> fortsetzung;
    std::vector<SeitenArt> seitenArt;
    std::vector<signed char> durchlaufend;
    std::vector<char> gleicheHoehen;
};

// The values of the two sorted halves of werte, split at mitte, two by two in the order a stable
// merge gives them, without writing that order down: paar gets each two.
template <class Paar> void PaarweiseGemischt(const std::vector<double>& werte, size_t mitte, Paar paar)
{
    size_t i = 0, j = mitte;
    const size_t n = werte.size();
    const auto naechster = [&]
    { return j == n || (i < mitte && !(werte[j] < werte[i])) ? werte[i++] : werte[j++]; };
    for (size_t k = 0; k + 1 < n; k += 2)
    {
        const double a = naechster();
        const double b = naechster();
        paar(a, b);
    }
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
    if (p.MinX() >= x + dEps || p.MaxX() <= x - dEps)
        return false;
    return std::fabs(p.XBei(std::max(y0, py0)) - x) < dEps && std::fabs(p.XBei(std::min(y1, py1)) - x) < dEps;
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
    if (!(streifen.m_dRechtsX - streifen.m_dLinksX > 4.0 * dEps) || !k.IsSelbstVereinbar())
        return false;
    const double dAbweichung = dEps / 16.0;
    return std::fabs(stueck.m_dLinksY - k.YBei(streifen.m_dLinksX)) <= dAbweichung &&
           std::fabs(stueck.m_dRechtsY - k.YBei(streifen.m_dRechtsX)) <= dAbweichung;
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

    // Returns whether the boxes left of the border and those right of it meet it at the same heights,
    // one after the other, as where the edges pass it. Every kept box is of a kind the operation
    // keeps, and but for a union's all of one kind: boxes at the same heights agree in their kinds.
    bool Ueberbruecken(const CStreifen& linksStreifen, const CStreifen& rechtsStreifen)
    {
        const double dNahe = 4.0 * GeoEps();
        const CRandEcken linksArt = EckenAnRand(m_block, linksStreifen, true, m_links);
        const CRandEcken rechtsArt = EckenAnRand(m_block, rechtsStreifen, false, m_rechts);
        const bool bGleicheHoehen = m_links == m_rechts;
        if (!linksArt.bAufsteigend || !rechtsArt.bAufsteigend)
            return bGleicheHoehen;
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
        return bGleicheHoehen;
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

// The heights of the boxes of one side at the border, two a box: their lower and upper piece's.
template <bool bRechts> double UntenBei(const MultiKistenParam& block, const CSKasten& k)
{
    return bRechts ? Unten(block, k).m_dRechtsY : Unten(block, k).m_dLinksY;
}
template <bool bRechts> double ObenBei(const MultiKistenParam& block, const CSKasten& k)
{
    return bRechts ? Oben(block, k).m_dRechtsY : Oben(block, k).m_dLinksY;
}

// Leaves out the boxes at the start and at the end of the two sides that meet the border at the same
// heights box for box, as where edges pass it beside another's corner: merged, each of their heights
// pairs off with its twin and bounds no part of the line. The boxes left over give the pairs that all
// gave, in the same order, where each side ascends, as the merge of all needs, and they lie no lower
// than the boxes left out below them and no higher than those left out above: a height tied across
// is then the same bit for bit, but for a zero, which has two signs. Whether any were left out.
bool GleicheEndenWeglassen(const MultiKistenParam& block, KastenBereich& links, KastenBereich& rechts)
{
    const std::vector<CSKasten>& k = block.m_kaesten;
    const auto gleich = [&](size_t l, size_t r)
    {
        return UntenBei<true>(block, k[l]) == UntenBei<false>(block, k[r]) &&
               ObenBei<true>(block, k[l]) == ObenBei<false>(block, k[r]);
    };
    // Whether the boxes from a to e of the left side ascend, lower before upper, box after box.
    const auto steigend = [&](size_t a, size_t e)
    {
        for (size_t b = a; b < e; ++b)
            if (ObenBei<true>(block, k[b]) < UntenBei<true>(block, k[b]) ||
                (b > a && UntenBei<true>(block, k[b]) < ObenBei<true>(block, k[b - 1])))
                return false;
        return true;
    };
    // Whether a height may follow another across the end of the boxes left out.
    const auto folgt = [](double dVor, double dNach)
    { return dNach > dVor || (dNach == dVor && dVor != 0.0); };
    // A few boxes are merged faster than looked at first.
    constexpr size_t MinKaesten = 8;
    const size_t nLinks = links.second - links.first, nRechts = rechts.second - rechts.first;
    if (nLinks + nRechts < MinKaesten)
        return false;
    size_t nUnten = 0;
    while (nUnten < nLinks && nUnten < nRechts && gleich(links.first + nUnten, rechts.first + nUnten))
        ++nUnten;
    size_t nOben = 0;
    while (nOben < nLinks - nUnten && nOben < nRechts - nUnten &&
           gleich(links.second - 1 - nOben, rechts.second - 1 - nOben))
        ++nOben;
    if (nUnten + nOben == 0)
        return false;
    const size_t lA = links.first + nUnten, lE = links.second - nOben;
    const size_t rA = rechts.first + nUnten, rE = rechts.second - nOben;
    // The box after the ones left out below on each side, and the box before those left out above
    // (the last left out below where none is left over).
    if (nUnten > 0)
    {
        const double dOben = ObenBei<true>(block, k[lA - 1]);
        if ((lA < links.second && !folgt(dOben, UntenBei<true>(block, k[lA]))) ||
            (rA < rechts.second && !folgt(dOben, UntenBei<false>(block, k[rA]))))
            return false;
    }
    if (nOben > 0)
    {
        const double dUnten = UntenBei<true>(block, k[lE]);
        if ((lE > links.first && !folgt(ObenBei<true>(block, k[lE - 1]), dUnten)) ||
            (rE > rechts.first && !folgt(ObenBei<false>(block, k[rE - 1]), dUnten)))
            return false;
    }
    if (!steigend(links.first, lA) || !steigend(lE, links.second))
        return false;
    links = {lA, lE};
    rechts = {rA, rE};
    return true;
}

// Vertical result edges on one strip border: the parts of the line covered by kept boxes on exactly
// one side, where the boxes of the two sides do not meet it at the same heights.
// werte is room for the heights.
void SenkrechteRandKanten(MultiKistenParam& block, KastenBereich links, KastenBereich rechts, double x,
                          std::vector<double>& werte)
{
    const double dEps = GeoEps();
    // Each two heights in ascending order bound a part of the line covered on one side only.
    const auto erzeugen = [&](double y0, double y1)
    {
        if (std::fabs(y1 - y0) < dEps)
            return;
        CSchnittKante2D* pKante = block.Erzeuge(CSchnittKante2D(CPunkt2D(x, y0), CPunkt2D(x, y1), -1, -1));
        block.m_pool.push_back(pKante);
        SenkrechteZuordnen(*pKante, block);
    };
    // Every kept box is of a kind the operation keeps, so one pass takes them all: a union's boxes are
    // of any kind, an intersection's and a difference's all of one. The heights of the left side,
    // then those of the right, and where the right ones start.
    const auto fuellen = [&](KastenBereich l, KastenBereich r)
    {
        werte.clear();
        for (size_t b = l.first; b < l.second; ++b)
        {
            const CSKasten& k = block.m_kaesten[b];
            werte.insert(werte.end(), {UntenBei<true>(block, k), ObenBei<true>(block, k)});
        }
        const size_t nMitte = werte.size();
        for (size_t b = r.first; b < r.second; ++b)
        {
            const CSKasten& k = block.m_kaesten[b];
            werte.insert(werte.end(), {UntenBei<false>(block, k), ObenBei<false>(block, k)});
        }
        return nMitte;
    };
    const auto sortiert = [&](size_t nMitte)
    {
        const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(nMitte);
        return std::is_sorted(werte.begin(), mitte) && std::is_sorted(mitte, werte.end());
    };
    // The boxes left over must hold numbers only: the merge of all takes a height that is no number
    // after the heights left out above it.
    if (KastenBereich l = links, r = rechts; GleicheEndenWeglassen(block, l, r))
        if (const size_t nMitte = fuellen(l, r);
            sortiert(nMitte) && std::ranges::none_of(werte, [](double d) { return std::isnan(d); }))
        {
            PaarweiseGemischt(werte, nMitte, erzeugen);
            return;
        }
    // The boxes of a strip ascend, so each side comes sorted as a rule and a merge suffices.
    const size_t nMitte = fuellen(links, rechts);
    if (sortiert(nMitte))
        PaarweiseGemischt(werte, nMitte, erzeugen);
    else
    {
        std::sort(werte.begin(), werte.end());
        for (size_t p = 0; p + 1 < werte.size(); p += 2)
            erzeugen(werte[p], werte[p + 1]);
    }
}
} // namespace

bool RandKantenErzeugen(MultiKistenParam& block)
{
    try
    {
        const double dEps = GeoEps();
        const std::vector<CSKasten>& kaesten = block.m_kaesten;
        const std::vector<CStreifen>& streifen = block.m_streifen;
        const CGeliehenerRaum<CRandRaum> raum;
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
        // Whether the boxes meet the border left of each strip at the same heights on both sides.
        std::vector<char>& gleicheHoehen = raum->gleicheHoehen;
        gleicheHoehen.assign(streifen.size(), 0);
        for (size_t s = 0; s + 1 < streifen.size(); ++s)
            if (streifen[s + 1].m_nNummer == streifen[s].m_nNummer + 1)
                gleicheHoehen[s + 1] = bruecken.Ueberbruecken(streifen[s], streifen[s + 1]);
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
        std::vector<double>& werte = raum->hoehen;
        for (size_t s = 0; s < streifen.size(); ++s)
        {
            // Each border once: to the left of every strip, and to the right where no strip follows.
            const CStreifen& dieser = streifen[s];
            const bool bVorher = s > 0 && streifen[s - 1].m_nNummer == dieser.m_nNummer - 1;
            const bool bNachher =
                s + 1 < streifen.size() && streifen[s + 1].m_nNummer == dieser.m_nNummer + 1;
            // Where the boxes meet the border at the same heights on both sides, as where edges pass
            // it, each height pairs off with itself and no part of the line lies on one side only.
            // A strip keeps boxes, so a border with a strip on one side only has some.
            if (!(bVorher && gleicheHoehen[s]))
                SenkrechteRandKanten(block, bVorher ? Kaesten(streifen[s - 1]) : leer, Kaesten(dieser),
                                     dieser.m_dLinksX, werte);
            if (!bNachher)
                SenkrechteRandKanten(block, Kaesten(dieser), leer, dieser.m_dRechtsX, werte);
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

namespace
{
// The input edges of many by the x range they span, with twice the tolerance to spare, in the order
// of the lists: an edge that runs along a vertical line lies near it. Made when the first vertical
// edge of an attempt asks; null for few edges or one that is no finite number.
const CBereichsIndex<CSchnittKante2D*>* KantenNachX(MultiKistenParam& block)
{
    constexpr size_t Viele = 64;
    if (!std::exchange(block.m_bKantenNachXGefragt, true))
    {
        size_t n = 0;
        for (const CSchnittKante2DListe& liste : block.m_kanten)
            n += liste.size();
        std::vector<CBereichsIndex<CSchnittKante2D*>::Eintrag> eintraege;
        const double dRand = 2.0 * GeoEps();
        bool bZahlen = n >= Viele;
        for (CSchnittKante2DListe& liste : block.m_kanten)
            for (CSchnittKante2D& p : liste)
            {
                bZahlen &= std::isfinite(p.MinX()) && std::isfinite(p.MaxX());
                if (bZahlen)
                    eintraege.push_back({&p, p.MinX() - dRand, p.MaxX() + dRand});
            }
        if (!bZahlen || !block.m_kantenNachX.Aufbauen(eintraege))
            block.m_kantenNachX.Leeren();
    }
    return block.m_kantenNachX.IsAufgebaut() ? &block.m_kantenNachX : nullptr;
}
} // namespace

void SenkrechteZuordnen(CSchnittKante2D& kante, MultiKistenParam& block)
{
    const double dEps = GeoEps();
    const double x = kante.GetAnfang().x;
    const double y0 = std::min(kante.GetAnfang().y, kante.GetEnde().y);
    const double y1 = std::max(kante.GetAnfang().y, kante.GetEnde().y);
    const auto zuordnen = [&](CSchnittKante2D& p)
    {
        if (!LaeuftEntlang(p, x, y0, y1, dEps))
            return;
        if (kante.GetQuellKante() == nullptr && kante.GetRichtung().Skalarprodukt(p.GetRichtung()) < 0.0)
            kante.Umdrehen();
        const CSchnittKante2DPtrArray& weitere = p.GetDeckungsgleiche();
        kante.GetDeckungsgleiche().insert(kante.GetDeckungsgleiche().end(), weitere.begin(), weitere.end());
        kante.GetDeckungsgleiche().push_back(&p);
    };
    if (const CBereichsIndex<CSchnittKante2D*>* pIndex = KantenNachX(block))
        for (CSchnittKante2D* p : pIndex->Bei(x))
            zuordnen(*p);
    else
        for (CSchnittKante2DListe& liste : block.m_kanten)
            for (CSchnittKante2D& p : liste)
                zuordnen(p);
}
