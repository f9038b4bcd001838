/*
 * Works out laths and tiles of a tile course, row by row, for a chain of parts with one face each;
 * the CTeilungFolge is itself the first part. BaueTeile must come first, as it assigns the faces.
 * BerechneLattung then cuts each row's line with the face into lath sections and calls
 * BerechneEindeckung, which marks the strips under edge tiles, lays tile runs on the rest and
 * joins the laths again. Rows own their linked chains, and discarded nodes wait in m_Reserve for
 * reuse. Positions along a row are u values, which the lath length factor turns into lengths.
 */
#include "model/rooflayers/TeilungFolge.h"

#include "core/VersionWord.h"
#include "geometry/Kante.h"
#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/LagenTeilung.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"

#include <cfloat>
#include <cmath>

IMPLEMENT_SERIAL(CLattenAbschnitt, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CPfannenZeile, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CLagenPart, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CTeilungFolge, CLagenPart, VERSIONABLE_SCHEMA | 2)

namespace
{
// Cuts each node loose before deleting it: the node's destructor deletes its own successors, so
// nodes still linked would be deleted twice.
template <class T> void LoescheKette(T*& pErster, T* T::*pNaechster)
{
    while (T* p = pErster)
    {
        pErster = p->*pNaechster;
        p->*pNaechster = nullptr;
        delete p;
    }
}

template <class T> T* LetzterVon(T* p, T* T::*pNaechster)
{
    while (p && p->*pNaechster)
        p = p->*pNaechster;
    return p;
}

// Moves the chain to the head of the spare chain.
template <class T> void Recycle(T*& pKette, T*& pReserve, T* T::*pNaechster)
{
    if (!pKette)
        return;
    LetzterVon(pKette, pNaechster)->*pNaechster = pReserve;
    pReserve = pKette;
    pKette = nullptr;
}

double Tol()
{
    return GeoEps();
}
} // namespace

// ---- lath sections

CLattenAbschnitt::~CLattenAbschnitt()
{
    LoescheKette(m_pNaechster, &CLattenAbschnitt::m_pNaechster);
}

void CLattenAbschnitt::SetBereich(double dVon, double dBis)
{
    m_dVon = std::min(dVon, dBis);
    m_dBis = std::max(dVon, dBis);
}

// Keeps the left piece here and returns the right one, with the same flags and linked directly
// behind. Splitting 0 to 10 at 4 gives 0 to 4 and 4 to 10. The caller must choose u inside the
// range.
CLattenAbschnitt* CLattenAbschnitt::Teile(double u)
{
    auto* pNeu = new CLattenAbschnitt;
    pNeu->m_nFlags = m_nFlags;
    pNeu->m_dPosition = m_dPosition;
    pNeu->m_dVon = u;
    pNeu->m_dBis = m_dBis;
    pNeu->m_pNaechster = m_pNaechster;
    m_dBis = u;
    m_pNaechster = pNeu;
    return pNeu;
}

void CLattenAbschnitt::Serialize(CArchive& ar)
{
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nFlags) << m_dVon << m_dBis << m_dPosition;
        ar.WriteObject(m_pNaechster);
        return;
    }
    const CLesen lesen(*this);
    LONG nFlags = 0;
    ar >> nFlags >> m_dVon >> m_dBis >> m_dPosition;
    m_nFlags = nFlags;
    m_pNaechster = LeseEigenes<CLattenAbschnitt>(ar);
}

// ---- tile runs

CPfannenZeile::~CPfannenZeile()
{
    LoescheKette(m_pNaechste, &CPfannenZeile::m_pNaechste);
}

int CPfannenZeile::GetHalbeAnzahl() const
{
    if (m_nFlags & Randpfanne)
        return 0;
    return ((m_nFlags & HalbeAnfang) ? 1 : 0) + ((m_nFlags & HalbeEnde) ? 1 : 0);
}

// Width of one whole tile, a half one counting as 0.5. A run 1.05 wide with 3 whole tiles and 1
// half gives 1.05 * 2 / (6 + 1) = 0.30. An edge tile, or a run without tiles or width, gives its
// full extent.
double CPfannenZeile::GetEinzelbreite() const
{
    const double w = m_dBis - m_dVon;
    const int nHalbe = GetHalbeAnzahl();
    if (w <= 0.0 || (m_nFlags & Randpfanne) || m_nAnzahl + nHalbe <= 0)
        return w;
    return w * 2.0 / (2.0 * m_nAnzahl + nHalbe);
}

void CPfannenZeile::Serialize(CArchive& ar)
{
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nAnzahl) << static_cast<LONG>(m_nFlags) << m_dVon << m_dBis << m_dOben
           << m_dUnten;
        ar.WriteObject(m_pNaechste);
        return;
    }
    const CLesen lesen(*this);
    LONG nAnzahl = 0, nFlags = 0;
    ar >> nAnzahl >> nFlags >> m_dVon >> m_dBis >> m_dOben >> m_dUnten;
    m_nAnzahl = nAnzahl;
    m_nFlags = nFlags;
    m_pNaechste = LeseEigenes<CPfannenZeile>(ar);
}

// ---- parts

CLagenPart::PLZeile::~PLZeile()
{
    LoescheLatten();
    LoeschePfannen();
}

void CLagenPart::PLZeile::LoescheLatten()
{
    LoescheKette(m_pLatten, &CLattenAbschnitt::m_pNaechster);
}

void CLagenPart::PLZeile::LoeschePfannen()
{
    LoescheKette(m_pPfannen, &CPfannenZeile::m_pNaechste);
}

CLagenPart::CLagenPart() = default;

// Takes the place of the predecessor's whole tail, which is deleted. The predecessor owns the new
// part and frees it with delete, so such a part must come from new.
CLagenPart::CLagenPart(CPfannenFlaeche* pFlaeche, CLagenPart* pVorgaenger) : m_pFlaeche(pFlaeche)
{
    if (pVorgaenger)
    {
        pVorgaenger->LoescheNachfolger();
        pVorgaenger->m_pNaechster = this;
    }
}

CLagenPart::~CLagenPart()
{
    LoescheNachfolger();
}

void CLagenPart::LoescheNachfolger()
{
    // Iteratively, so that a long chain does not recurse.
    CLagenPart* p = m_pNaechster;
    m_pNaechster = nullptr;
    while (p)
    {
        CLagenPart* pWeiter = p->m_pNaechster;
        p->m_pNaechster = nullptr;
        delete p;
        p = pWeiter;
    }
}

// A new face makes the rows outdated without freeing them: 12 becomes -12, so Zeile finds none,
// while SetzeZeilen can still recycle the nodes of all 12. No face frees the rows at once. Returns
// 1 if the face changed.
int CLagenPart::SetzeFlaeche(CPfannenFlaeche* pFlaeche)
{
    if (pFlaeche == static_cast<CPfannenFlaeche*>(m_pFlaeche))
        return 0;
    m_pFlaeche = pFlaeche;
    if (pFlaeche)
    {
        if (m_nZeilen > 0)
            m_nZeilen = -m_nZeilen;
    }
    else
        LoescheZeilen();
    return 1;
}

void CLagenPart::LoescheZeilen()
{
    m_pZeilen.reset();
    m_nZeilen = 0;
}

void CLagenPart::LoescheReserve()
{
    m_Reserve.LoescheLatten();
    m_Reserve.LoeschePfannen();
}

// For n > 0 all old chains go to the reserve and n empty rows replace the old ones. For n <= 0
// just the tile runs go there; rows and laths stay, which is how BerechneEindeckung lays new tiles
// on existing laths.
void CLagenPart::SetzeZeilen(int n)
{
    const int nAlt = std::abs(m_nZeilen);
    for (int r = 0; r < nAlt; ++r)
    {
        PLZeile& zeile = m_pZeilen[static_cast<std::size_t>(r)];
        Recycle(zeile.m_pPfannen, m_Reserve.m_pPfannen, &CPfannenZeile::m_pNaechste);
        if (n > 0)
            Recycle(zeile.m_pLatten, m_Reserve.m_pLatten, &CLattenAbschnitt::m_pNaechster);
    }
    if (n <= 0)
        return;
    m_pZeilen = std::make_unique<PLZeile[]>(static_cast<std::size_t>(n));
    m_nZeilen = n;
}

// Rows count from 0 here but from 1 in GetLatten and GetPfannen. An outdated, negative count gives
// null for every r.
CLagenPart::PLZeile* CLagenPart::Zeile(int r) const
{
    return r >= 0 && r < m_nZeilen ? &m_pZeilen[static_cast<std::size_t>(r)] : nullptr;
}

// A spare node keeps its former range and position; the caller must set both.
CLattenAbschnitt* CLagenPart::NeuerAbschnitt()
{
    CLattenAbschnitt* p = m_Reserve.m_pLatten;
    if (!p)
        return new CLattenAbschnitt;
    m_Reserve.m_pLatten = p->m_pNaechster;
    p->m_pNaechster = nullptr;
    p->m_nFlags = 0;
    return p;
}

CPfannenZeile* CLagenPart::NeuePfannenZeile()
{
    CPfannenZeile* p = m_Reserve.m_pPfannen;
    if (!p)
        return new CPfannenZeile;
    m_Reserve.m_pPfannen = p->m_pNaechste;
    p->m_pNaechste = nullptr;
    p->m_nFlags = 0;
    p->m_nAnzahl = 0;
    return p;
}

// Appends the lath sections of row r, numbered from 0, and returns their total length in u. The
// row's line is that of course r + 1, while the tiles of row r take their heights from course r.
// Gives 0 when the line misses the face.
double CLagenPart::BerechneLattenZeile(const CPfannenLage& lage, const CLagenTeilung& teilung, int r)
{
    const CLagenTeilung* pTeilung = &teilung;
    PLZeile* pZeile = Zeile(r);
    const CPfannenFlaeche* pFlaeche = m_pFlaeche;
    if (!pZeile || !pFlaeche)
        return 0.0;
    double u0 = 0.0, v = 0.0, dAbstand = 0.0;
    const int k = pTeilung->GetLage(r + 1, u0, v, dAbstand);
    const int d = lage.HatTeilungsart() ? k : 0;
    // Starting at u = 0 makes the intersection parameters usable as u values directly.
    const CKante linie(pTeilung->GetPunkt(0.0, v), pTeilung->GetLagenWinkel(), 0.0);
    CPfannenFlaeche::CSchnittEntry* pListe = nullptr;
    if (!pFlaeche->Schneide(linie, pListe) || !pListe)
        return 0.0;
    const std::unique_ptr<CPfannenFlaeche::CSchnittEntry> liste(pListe);

    // The flag an entry-exit pair adds when the line runs along an eaves-side or ridge-side edge.
    const auto randFlag =
        [d](const CPfannenFlaeche::CSchnittEntry& ein, const CPfannenFlaeche::CSchnittEntry& aus)
    {
        if (ein.m_pKante != aus.m_pKante || !ein.m_pKante)
            return 0;
        const CPfannenKante& kante = *ein.m_pKante;
        const DWORD nTyp = static_cast<DWORD>(kante.GetTyp());
        if (nTyp != CPfannenKante::kTraufseite && nTyp != CPfannenKante::kFirstseite)
            return 0;
        const DWORD dwFlags = kante.GetFlags();
        // With d at 0 an edge has to be marked for alignment; with any other d it is enough that
        // it is not excluded.
        const bool bGilt = d == 0 ? (dwFlags & CPfannenKante::AusrichtungsKante) != 0
                                  : (dwFlags & CPfannenKante::NichtAusrichten) == 0;
        if (!bGilt)
            return 0;
        return nTyp == CPfannenKante::kTraufseite ? static_cast<int>(CLattenAbschnitt::Unterkante)
                                                  : static_cast<int>(CLattenAbschnitt::Oberkante);
    };

    double dSumme = 0.0;
    CLattenAbschnitt* pLetzter = LetzterVon(pZeile->m_pLatten, &CLattenAbschnitt::m_pNaechster);
    // Crossings are taken in pairs, entry then exit; a last one without a partner is left out.
    for (const CPfannenFlaeche::CSchnittEntry* pEin = liste.get(); pEin && pEin->m_pNext;)
    {
        const CPfannenFlaeche::CSchnittEntry* pAus = pEin->m_pNext;
        const double dStart = pEin->m_dParameter;
        int nFlags = (d < 0 ? CLattenAbschnitt::Abschnittsgrenze : 0) | randFlag(*pEin, *pAus);
        // Pairs no further apart than the tolerance become one section that gathers the flags of
        // each: 0 to 3 and 3 to 5 give 0 to 5. The test for two more crossings makes sure the next
        // entry has its exit.
        while (pAus->m_pNext && pAus->m_pNext->m_pNext &&
               pAus->m_pNext->m_dParameter - pAus->m_dParameter <= Tol())
        {
            pEin = pAus->m_pNext;
            pAus = pEin->m_pNext;
            nFlags |= randFlag(*pEin, *pAus);
        }
        const double dEnde = pAus->m_dParameter;
        pEin = pAus->m_pNext;
        if (dEnde - dStart <= Tol())
            continue;
        CLattenAbschnitt* pNeu = NeuerAbschnitt();
        pNeu->m_nFlags = nFlags;
        pNeu->SetBereich(dStart, dEnde);
        pNeu->m_dPosition = v;
        (pLetzter ? pLetzter->m_pNaechster : pZeile->m_pLatten) = pNeu;
        pLetzter = pNeu;
        dSumme += pNeu->GetLaenge();
    }
    return dSumme;
}

// Flags the laths between lo and hi as lying under edge tiles, splitting sections that reach
// beyond. With a lath 0 to 10 and the band 9 to 11 the pieces are 0 to 9 and, flagged, 9 to 10.
// FALSE if the band is too narrow or touches no unflagged lath. The sections must be in ascending
// order, as the loop ends at the first one beyond hi.
BOOL CLagenPart::MarkiereBand(PLZeile& zeile, double lo, double hi)
{
    if (!(lo + Tol() < hi))
        return FALSE;
    BOOL bBeruehrt = FALSE;
    for (CLattenAbschnitt* p = zeile.m_pLatten; p && p->m_dVon < hi - Tol(); p = p->m_pNaechster)
    {
        if (!(p->m_dBis > lo + Tol()) || (p->m_nFlags & CLattenAbschnitt::UnterRandpfanne))
            continue;
        bBeruehrt = TRUE;
        if (lo - p->m_dVon > Tol() && p->m_dBis - lo > Tol())
            p = p->Teile(lo);
        p->m_nFlags |= CLattenAbschnitt::UnterRandpfanne;
        if (hi - p->m_dVon > Tol() && p->m_dBis - hi > Tol())
        {
            p = p->Teile(hi);
            p->m_nFlags &= ~CLattenAbschnitt::UnterRandpfanne;
        }
    }
    return bBeruehrt;
}

// Lays one edge tile per touched row along each verge edge flagged for them. Has to run before the
// tile runs, which leave out the laths marked here.
void CLagenPart::BerechneRandpfannen(const CPfannenLage& lage, const CLagenTeilung& teilung,
                                     CLagenResult& ergebnis)
{
    const CLagenTeilung* pTeilung = &teilung;
    CPfannenFlaeche* pFlaeche = m_pFlaeche;
    if (!pFlaeche || !(lage.GetPfannenBreite() > 2.0 * Tol()))
        return;
    const double F = lage.GetLaengenfaktorLatten();
    for (int n = pFlaeche->GetAnzahlKanten() - 1; n >= 0; --n)
    {
        const CPfannenKante* pKante = pFlaeche->GetKante(n, FALSE);
        if (!pKante || !(pKante->GetFlags() & CPfannenKante::Randpfannen))
            continue;
        const DWORD nTyp = static_cast<DWORD>(pKante->GetTyp());
        if (nTyp != CPfannenKante::kOrtgangLinks && nTyp != CPfannenKante::kOrtgangRechts)
            continue;
        // Signed band width in u; with direction 1 it is positive for a left verge and negative
        // for a right one. With width 0.30 and factor 1, a right verge at u = 8 gets the band 7.7
        // to 8.
        const double D =
            (nTyp == CPfannenKante::kOrtgangLinks ? lage.GetRandBreiteLinks() : -lage.GetRandBreiteRechts()) *
            pTeilung->GetRichtung() / F;
        const CPunkt* pA = pKante->GetAnfangsPunkt();
        const CPunkt* pB = pKante->GetEndPunkt();
        if (std::abs(D) <= Tol() || !pA || !pB)
            continue;
        double dUnten = 0.0, dOben = 0.0;
        int i0 = pTeilung->FindeLage(*pA, dUnten, dOben);
        int i1 = pTeilung->FindeLage(*pB, dUnten, dOben);
        // Orders the two by size; at equal size with opposite signs the negative one comes first.
        // Given 10 rows, indexes 2 and -7 lead to rows 1 to 6, and 3 and -3 to rows 2 to 3.
        if (std::abs(i0) > std::abs(i1) || (i0 > 0 && i0 == -i1))
            std::swap(i0, i1);
        if (i1 < 0 || i1 >= m_nZeilen)
            i1 = std::abs(i1) - 1;
        i0 = std::abs(i0);
        if (i0 > 0)
            --i0;
        const double u1 = pTeilung->GetS(*pB);
        const double lo = std::min(u1, u1 + D), hi = std::max(u1, u1 + D);
        for (int r = i0; r <= i1; ++r)
        {
            PLZeile* pZeile = Zeile(r);
            if (!pZeile || !pZeile->m_pLatten || !MarkiereBand(*pZeile, lo, hi))
                continue;
            double u0 = 0.0, v = 0.0, s = 0.0;
            pTeilung->GetLage(r, u0, v, s);
            CPfannenZeile* pRand = NeuePfannenZeile();
            pRand->m_nFlags = CPfannenZeile::Randpfanne |
                              ((pZeile->m_pLatten->m_nFlags & CLattenAbschnitt::Abschnittsgrenze)
                                   ? CPfannenZeile::ErsteLatteGrenze
                                   : 0);
            pRand->m_dVon = lo;
            pRand->m_dBis = hi;
            pRand->m_dUnten = v;
            pRand->m_dOben = v + s;
            pRand->m_nAnzahl = 0;
            pRand->m_pNaechste = pZeile->m_pPfannen;
            pZeile->m_pPfannen = pRand;
            ++(nTyp == CPfannenKante::kOrtgangRechts ? ergebnis.m_nRandRechts : ergebnis.m_nRandLinks);
        }
    }
}

// Fits tiles to the grid of width w through u0 and turns each group of neighbouring free laths
// into one run. With w = 0.30, u0 = 0 and half tiles allowed, a lath from 0.35 to 1.00 gives a run
// from 0.30 to 1.05: 2 whole tiles and a half one at the end.
void CLagenPart::BerechnePfannenZeile(const CPfannenLage& lage, const CLagenTeilung& teilung, int r,
                                      CLagenResult& ergebnis)
{
    const CLagenTeilung* pTeilung = &teilung;
    PLZeile* pZeile = Zeile(r);
    const double w = lage.GetPfannenBreite() / lage.GetLaengenfaktorLatten();
    if (!pZeile || !(w > 2.0 * Tol()))
        return;
    const double half = lage.HatHalbePfannen() ? w / 2.0 : 0.0;
    // Limit for the gap that a run bridges: half a tile where half tiles exist, otherwise a whole
    // one.
    const double G = half > 0.0 ? half : w;
    double u0 = 0.0, v = 0.0, s = 0.0;
    pTeilung->GetLage(r, u0, v, s);
    const auto nutzbar = [](const CLattenAbschnitt* p)
    { return p && !(p->m_nFlags & CLattenAbschnitt::UnterRandpfanne) && p->m_dVon < p->m_dBis; };
    const int nErsteFlag =
        pZeile->m_pLatten && (pZeile->m_pLatten->m_nFlags & CLattenAbschnitt::Abschnittsgrenze)
            ? CPfannenZeile::ErsteLatteGrenze
            : 0;
    for (const CLattenAbschnitt* p = pZeile->m_pLatten; p; p = p->m_pNaechster)
    {
        if (!nutzbar(p))
            continue;
        int nFlags = nErsteFlag;
        const double a = p->m_dVon;
        const double g = std::floor((a - u0) / w);
        // Distance from the lath's start to the next grid line. With w = 0.30 and u0 = 0, a start
        // at 0.35 leaves 0.25, more than half a tile, so a whole one starts at 0.30; a start at
        // 0.50 leaves 0.10, so a half one starts at 0.45.
        const double o = (g + 1.0) * w + u0 - a;
        double dStart = 0.0, nStart = 0.0;
        if (o >= half + Tol())
        {
            dStart = u0 + g * w;
            nStart = g;
        }
        else
        {
            nStart = g + 1.0;
            if (o >= Tol())
            {
                dStart = u0 + (g + 1.0) * w - half;
                nFlags |= CPfannenZeile::HalbeAnfang;
            }
            else
                dStart = u0 + (g + 1.0) * w;
        }
        double dEnde = 0.0, nEnde = 0.0;
        for (;;)
        {
            const double b = p->m_dBis;
            const double m = std::floor((b - u0) / w);
            // How far the lath reaches past the last grid line: an end at 1.00 leaves 0.10 and
            // gets a half tile to 1.05, an end at 1.10 leaves 0.20 and gets a whole one to 1.20.
            const double q = b - m * w - u0;
            // The end moves on with each lath joined, so a half tile set for the previous end no
            // longer counts.
            nFlags &= ~CPfannenZeile::HalbeEnde;
            if (q >= half + Tol())
            {
                dEnde = u0 + (m + 1.0) * w;
                nEnde = m + 1.0;
            }
            else
            {
                nEnde = m;
                if (q >= Tol())
                {
                    dEnde = u0 + m * w + half;
                    nFlags |= CPfannenZeile::HalbeEnde;
                }
                else
                    dEnde = u0 + m * w;
            }
            const CLattenAbschnitt* pWeiter = p->m_pNaechster;
            // After a run end of 1.05 with G = 0.15 a lath starting at 1.15 still joins, while one
            // at 1.25 starts a new run. A flagged lath ends the run as well.
            if (!nutzbar(pWeiter) || pWeiter->m_dVon > dEnde + G - Tol())
                break;
            p = pWeiter;
        }
        CPfannenZeile* pLauf = NeuePfannenZeile();
        pLauf->m_nFlags = nFlags;
        pLauf->m_nAnzahl = static_cast<int>(nEnde - nStart);
        pLauf->m_dVon = dStart;
        pLauf->m_dBis = dEnde;
        pLauf->m_dUnten = v;
        pLauf->m_dOben = v + s;
        pLauf->m_pNaechste = pZeile->m_pPfannen;
        pZeile->m_pPfannen = pLauf;
        ergebnis.m_nGanze += pLauf->m_nAnzahl;
        ergebnis.m_nHalbe += pLauf->GetHalbeAnzahl();
    }
}

// Undoes the splitting by MarkiereBand: 0 to 9 and 9 to 10 become 0 to 10 again. Has to follow
// BerechnePfannenZeile, which still needs the marks.
void CLagenPart::FuegeLattenZusammen(int r)
{
    PLZeile* pZeile = Zeile(r);
    if (!pZeile)
        return;
    // The edge tile mark is left out, so a swallowed piece does not bring it back.
    constexpr int kBehalten =
        CLattenAbschnitt::Abschnittsgrenze | CLattenAbschnitt::Oberkante | CLattenAbschnitt::Unterkante;
    for (CLattenAbschnitt* p = pZeile->m_pLatten; p; p = p->m_pNaechster)
    {
        p->m_nFlags &= ~CLattenAbschnitt::UnterRandpfanne;
        while (CLattenAbschnitt* pNaechster = p->m_pNaechster)
        {
            if (std::abs(pNaechster->m_dVon - p->m_dBis) > Tol())
                break;
            p->m_dBis = pNaechster->m_dBis;
            p->m_nFlags |= pNaechster->m_nFlags & kBehalten;
            p->m_pNaechster = pNaechster->m_pNaechster;
            // Still linked, its destructor would delete the rest of the row.
            pNaechster->m_pNaechster = nullptr;
            delete pNaechster;
        }
    }
}

CLattenAbschnitt* CLagenPart::GetLatten(int i) const
{
    const PLZeile* pZeile = Zeile(i - 1);
    return pZeile ? pZeile->m_pLatten : nullptr;
}

CPfannenZeile* CLagenPart::GetPfannen(int i) const
{
    const PLZeile* pZeile = Zeile(i - 1);
    return pZeile ? pZeile->m_pPfannen : nullptr;
}

CLattenAbschnitt* CLagenPart::FindeLatte(int i, double u) const
{
    for (CLattenAbschnitt* p = GetLatten(i); p; p = p->m_pNaechster)
        if (p->m_dVon <= u && u <= p->m_dBis)
            return p;
    return nullptr;
}

CPfannenZeile* CLagenPart::FindePfannenZeile(int i, double u) const
{
    for (CPfannenZeile* p = GetPfannen(i); p; p = p->m_pNaechste)
        if (p->m_dVon <= u && u <= p->m_dBis)
            return p;
    return nullptr;
}

BOOL CLagenPart::HatPfannenZeilen() const
{
    for (const CLagenPart* pPart = this; pPart; pPart = pPart->m_pNaechster)
        for (int r = 0; r < pPart->m_nZeilen; ++r)
            if (pPart->m_pZeilen[static_cast<std::size_t>(r)].m_pPfannen)
                return TRUE;
    return FALSE;
}

void CLagenPart::Serialize(CArchive& ar)
{
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << m_pFlaeche;
        // Outdated rows, whose count is negative, are stored as none.
        const int nZeilen = std::max(m_nZeilen, 0);
        ar << static_cast<LONG>(nZeilen);
        for (int r = nZeilen - 1; r >= 0; --r)
        {
            const PLZeile& zeile = m_pZeilen[static_cast<std::size_t>(r)];
            ar.WriteObject(zeile.m_pLatten);
            ar.WriteObject(zeile.m_pPfannen);
        }
        ar.WriteObject(m_pNaechster);
        return;
    }
    const CLesen lesen(*this);
    ar >> m_pFlaeche;
    LONG nZeilen = 0;
    ar >> nZeilen;
    // Each row takes at least its two null tags.
    if (nZeilen < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    ar.CheckCountFits(static_cast<ULONGLONG>(nZeilen), 2 * sizeof(WORD));
    LoescheZeilen();
    if (nZeilen > 0)
    {
        m_pZeilen = std::make_unique<PLZeile[]>(static_cast<std::size_t>(nZeilen));
        m_nZeilen = nZeilen;
    }
    for (int r = m_nZeilen - 1; r >= 0; --r)
    {
        PLZeile& zeile = m_pZeilen[static_cast<std::size_t>(r)];
        zeile.m_pLatten = LeseEigenes<CLattenAbschnitt>(ar);
        zeile.m_pPfannen = LeseEigenes<CPfannenZeile>(ar);
    }
    LoescheNachfolger();
    m_pNaechster = LeseEigenes<CLagenPart>(ar);
}

// ---- the course's layout

CTeilungFolge::CTeilungFolge(CPfannenLage& lage)
{
    BaueTeile(lage);
}

// Gives each piece of face one part and deletes surplus parts; laths and tiles are left to
// BerechneLattung. Also sets the course's area. FALSE when the course has no division or no part
// has a face.
BOOL CTeilungFolge::BaueTeile(CPfannenLage& lage)
{
    CPfannenSchicht* pSchicht = lage.GetSchicht();
    CRefObjectArray<CPfannenFlaeche> flaechen;
    for (int i = 0; i < lage.GetFlaechen().GetSize(); ++i)
        flaechen.Add(lage.GetFlaechen().GetAt(i));
    if (pSchicht)
        pSchicht->SchneideFensterAus(&lage, flaechen);
    m_Ergebnis.Zuruecksetzen();
    // Turns plan area into roof area: 10 at a pitch of 60 degrees counts as 10 / 0.5 = 20. A
    // vertical plane counts as 0, which avoids a division by zero, and an invalid one is taken as
    // level.
    const double dCos = std::cos(lage.GetEbene().IsValid() ? lage.GetEbene().GetNeigungswinkel() : 0.0);
    double dFlaeche = 0.0;
    for (int i = 0; i < flaechen.GetSize(); ++i)
        if (const CPfannenFlaeche* pFlaeche = flaechen.GetAt(i))
            dFlaeche += std::abs(dCos) > GeoEps() ? pFlaeche->GetInhalt() / std::abs(dCos) : 0.0;
    SetzeGesetzt(m_Ergebnis.m_Flaeche, dFlaeche);

    const CLagenTeilung* pTeilung = lage.GetTeilung();
    if (!pTeilung || pTeilung->GetFlaechen().GetSize() == 0)
    {
        SetzeFlaeche(nullptr);
        LoescheNachfolger();
        return FALSE;
    }
    CRefObjectArray<CPfannenFlaeche> teile;
    for (int i = 0; i < pTeilung->GetFlaechen().GetSize(); ++i)
        teile.Add(pTeilung->GetFlaechen().GetAt(i));
    if (pSchicht)
        pSchicht->SchneideFensterAus(&lage, teile);
    CLagenPart* pPart = this;
    BOOL bFlaeche = FALSE;
    // The last piece goes to this object, the others follow in descending order. Parts from an
    // earlier call are used again; a new one links itself to pPart in its constructor.
    for (int i = teile.GetSize() - 1; i >= 0; --i)
    {
        if (i < teile.GetSize() - 1)
            pPart = pPart->m_pNaechster ? pPart->m_pNaechster : new CLagenPart(nullptr, pPart);
        pPart->SetzeFlaeche(teile.GetAt(i));
        bFlaeche = bFlaeche || pPart->GetFlaeche();
    }
    pPart->LoescheNachfolger();
    return bFlaeche;
}

void CTeilungFolge::BerechneLattung(CPfannenLage& lage)
{
    SetzeGesetzt(m_Ergebnis.m_Latten, 0.0);
    const CLagenTeilung* pTeilung = lage.GetTeilung();
    const int n = pTeilung ? pTeilung->GetZeilenAnzahl() : 0;
    double dLatten = 0.0;
    for (CLagenPart* pPart = this; pPart; pPart = pPart->m_pNaechster)
    {
        if (n >= 1)
            pPart->SetzeZeilen(n);
        double dPart = 0.0;
        for (int r = 0; r < n; ++r)
            dPart += pPart->BerechneLattenZeile(lage, *pTeilung, r);
        bool bLatten = false;
        for (int r = 1; r <= n && !bLatten; ++r)
            bLatten = pPart->GetLatten(r) != nullptr;
        if (!bLatten)
            pPart->LoescheZeilen();
        pPart->LoescheReserve();
        dLatten += dPart;
    }
    // The lath total is already summed, so the splitting and joining in the tile step does not
    // affect it.
    BerechneEindeckung(lage);
    SetzeGesetzt(m_Ergebnis.m_Latten, dLatten * lage.GetLaengenfaktorLatten());
}

// Lays the tiles anew on the laths there are, so it can also run alone when the laths have not
// changed.
void CTeilungFolge::BerechneEindeckung(CPfannenLage& lage)
{
    m_Ergebnis.m_nRandRechts = m_Ergebnis.m_nRandLinks = m_Ergebnis.m_nGanze = m_Ergebnis.m_nHalbe = 0;
    m_Ergebnis.m_nLueftung = 0;
    const CRefObjectArray<CObjPunkt>& lueftung = lage.GetLueftungsziegel();
    const CLagenTeilung* pTeilung = lage.GetTeilung();
    if (!pTeilung)
        return;
    for (CLagenPart* pPart = this; pPart; pPart = pPart->m_pNaechster)
    {
        if (pPart->m_nZeilen < 1)
            continue;
        pPart->SetzeZeilen(0);
        pPart->BerechneRandpfannen(lage, *pTeilung, m_Ergebnis);
        for (int r = 0; r < pPart->m_nZeilen; ++r)
        {
            pPart->BerechnePfannenZeile(lage, *pTeilung, r, m_Ergebnis);
            pPart->FuegeLattenZusammen(r);
        }
        pPart->LoescheReserve();
        // Each ventilation tile replaces an entire tile of the part whose runs hold it, once.
        for (int i = 0; i < lueftung.GetSize(); ++i)
            if (const CObjPunkt* pPunkt = lueftung.GetAt(i))
            {
                double dUnten = 0.0, dOben = 0.0;
                // The sign does not matter here: an index of 4 or -4 asks for row 5, as
                // FindePfannenZeile counts from 1.
                const int nZeile = std::abs(pTeilung->FindeLage(*pPunkt, dUnten, dOben)) + 1;
                if (pPart->FindePfannenZeile(nZeile, pTeilung->GetS(*pPunkt)))
                {
                    --m_Ergebnis.m_nGanze;
                    ++m_Ergebnis.m_nLueftung;
                }
            }
    }
}

void CTeilungFolge::Serialize(CArchive& ar)
{
    CLagenPart::Serialize(ar);
    // Stores version 2 and reads version 1 as well; the two differ in how the result is read.
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring() || wVersion == 2)
        m_Ergebnis.Serialize(ar);
    else
        m_Ergebnis.LeseVersion1(ar, FALSE);
}
