// What the layer edit sheet, the drawings and the openings ask of a tile course, its edit steps,
// and the course beyond the edge where a dormer roof meets the main roof.
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/LagenTeilung.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/rooflayers/TeilungFolge.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
// Answers questions about a finished course, moves and marks its edges, and finds the course next
// to it. Point queries go through the division, which turns a point into a row and a position
// along it, and then walk the linked parts of the layout. Edit steps change edges or faces, set
// the reference edges again and clear the stage flags so that a later update recomputes. Passing
// on edge pantiles is different: it recomputes the division at once. Neighbour lookups may update
// the other course, with a visited mark that stops repeated updates.
constexpr int kReferenzenNeu = 0xF8;
} // namespace

// ---- queries

BOOL CPfannenLage::HatPfannenZeilen() const
{
    return m_pFolge && m_pFolge->HatPfannenZeilen();
}

int CPfannenLage::GetZeilenAnzahl() const
{
    return m_pTeilung ? m_pTeilung->GetZeilenAnzahl() : 0;
}

BOOL CPfannenLage::HatTeilungsflag() const
{
    return m_pTeilung && (m_pTeilung->GetFlags() & CLagenTeilung::AbstandImBereich);
}

CPunkt CPfannenLage::GetZeilenPunkt(int n) const
{
    CPunkt p;
    // The row count itself is allowed as an index, so n rows have n + 1 lines. Any other index
    // leaves the default point, which is still projected below.
    if (m_pTeilung && n >= 0 && n <= m_pTeilung->GetZeilenAnzahl())
    {
        double s = 0.0, h = 0.0, dAbstand = 0.0;
        m_pTeilung->GetLage(n, s, h, dAbstand);
        p = m_pTeilung->GetPunkt(s, h);
    }
    // The point is moved vertically onto the course plane, so its plan position stays; if there is
    // no intersection the unprojected point is returned.
    const CPunkt senkrecht(0.0, 0.0, 1.0);
    CPunkt aufEbene = p;
    if (m_Ebene.IsValid() && m_Ebene.Durchstosspunkt(p, aufEbene, &senkrecht))
        return aufEbene;
    return p;
}

double CPfannenLage::GetAbstandUnten(const CPunkt& p) const
{
    if (!m_pTeilung)
        return 0.0;
    double dUnten = 0.0, dOben = 0.0;
    const int n = m_pTeilung->FindeLage(p, dUnten, dOben);
    // Only row indices strictly between 0 and the row count yield a distance; everything else
    // gives 0.0, which BerechneUeberstandOben takes as having no usable distance.
    return n > 0 && n < m_pTeilung->GetZeilenAnzahl() ? dUnten : 0.0;
}

double CPfannenLage::GetAbstandOben(const CPunkt& p) const
{
    if (!m_pTeilung)
        return 0.0;
    double dUnten = 0.0, dOben = 0.0;
    const int n = m_pTeilung->FindeLage(p, dUnten, dOben);
    return n > 0 && n < m_pTeilung->GetZeilenAnzahl() ? dOben : 0.0;
}

BOOL CPfannenLage::GetPfannenFlaechen(CRefObjectArray<CPfannenFlaeche>& a) const
{
    a.RemoveAll();
    for (const CLagenPart* pPart = m_pFolge.get(); pPart; pPart = pPart->GetNaechster())
        if (CPfannenFlaeche* pFlaeche = pPart->GetFlaeche())
            a.Add(pFlaeche);
    return a.GetSize() > 0;
}

// Finds the batten section near a point. The two outputs describe the place in the division, so
// they can be filled even when no part has a batten there and the result is null.
CLattenAbschnitt* CPfannenLage::FindeLatte(const CPunkt& p, double* pAbstand, int* pZeile) const
{
    const auto keine = [&]() -> CLattenAbschnitt*
    {
        if (pZeile)
            *pZeile = 0;
        if (pAbstand)
            *pAbstand = 0.0;
        return nullptr;
    };
    if (!m_pFolge || !m_pTeilung)
        return keine();
    double b = 0.0, o = 0.0;
    const int a = m_pTeilung->FindeLage(p, b, o);
    // A non-negative index is raised to the line above the point, so index 3 asks for batten 4.
    const int c = a >= 0 ? a + 1 : a;
    const int d = std::abs(c);
    // -DBL_MAX means that no line lies below. This must be tested before the two distances are
    // added.
    if (b == -DBL_MAX || d > m_pTeilung->GetZeilenAnzahl())
        return keine();
    const double dUnten = b;
    if (c >= 0)
        b += o;
    // Names a line only when the point is within a quarter of the row spacing of it. With 0.30
    // below and 0.04 above, the spacing is 0.34 and the quarter 0.085, so the upper line d is
    // reported; with 0.05 below and 0.29 above it is the lower line a; in between it is 0.
    if (pZeile)
        *pZeile = c < 0 || o < b / 4.0 ? d : b / 4.0 > dUnten ? a : 0;
    if (pAbstand)
        *pAbstand = b;
    const double u = m_pTeilung->GetS(p);
    for (const CLagenPart* pPart = m_pFolge.get(); pPart; pPart = pPart->GetNaechster())
        if (CLattenAbschnitt* pLatte = pPart->FindeLatte(d, u))
            return pLatte;
    return nullptr;
}

CPfannenZeile* CPfannenLage::FindePfannenZeile(const CPunkt& p) const
{
    if (!m_pFolge || !m_pTeilung)
        return nullptr;
    double dUnten = 0.0, dOben = 0.0;
    const int i = std::abs(m_pTeilung->FindeLage(p, dUnten, dOben)) + 1;
    if (i > m_pTeilung->GetZeilenAnzahl())
        return nullptr;
    const double u = m_pTeilung->GetS(p);
    // Parts can share row numbers, so the position u along the row decides which part's tile row
    // is meant.
    for (const CLagenPart* pPart = m_pFolge.get(); pPart; pPart = pPart->GetNaechster())
        if (CPfannenZeile* pZeile = pPart->FindePfannenZeile(i, u))
            return pZeile;
    return nullptr;
}

BOOL CPfannenLage::SetzeLueftungsziegel(const CPunkt& p)
{
    // A point counts as present when it is the stored object itself or lies within the geometric
    // tolerance. Only a new object made from p enters the list.
    for (int i = 0; i < m_Lueftungsziegel.GetSize(); ++i)
        if (const CObjPunkt* pPunkt = m_Lueftungsziegel.GetAt(i))
            if (static_cast<const CPunkt*>(pPunkt) == &p || pPunkt->AbstandQuadrat(p) < GeoEps2())
                return TRUE;
    m_Lueftungsziegel.Add(new CObjPunkt(p));
    return FALSE;
}

// ---- edit steps

BOOL CPfannenLage::SetzeAusrichtungsKante(CPfannenKante* k)
{
    if (!k || static_cast<DWORD>(k->GetTyp()) == CPfannenKante::kKeine ||
        static_cast<DWORD>(k->GetTyp()) > CPfannenKante::kOrtgangRechts)
        return FALSE;
    // Both verge kinds share one reference, so choosing a right verge replaces a left one.
    CPtr<CPfannenKante>& referenz =
        static_cast<DWORD>(k->GetTyp()) == CPfannenKante::kTraufseite   ? m_pTraufKante
        : static_cast<DWORD>(k->GetTyp()) == CPfannenKante::kFirstseite ? m_pFirstKante
                                                                        : m_pOrtgangKante;
    if (referenz == k)
        return FALSE;
    // The old edge loses its mark first, so that the replaced reference and the new one are not
    // both marked.
    if (CPfannenKante* pAlt = referenz)
        pAlt->SetAusrichtungsKante(FALSE);
    referenz = k;
    k->SetAusrichtungsKante(TRUE);
    // The mask 0xF8 clears division, grid, parts, laths and tiles but leaves FlaechenGesammelt
    // standing, so the gathered faces and the marks on their edges are kept.
    SetzeFlags((m_nFlags & ~kReferenzenNeu) | RasterPruefen);
    return TRUE;
}

BOOL CPfannenLage::UebertrageRandpfannen(CPfannenKante* k)
{
    if (!m_pTeilung || !k ||
        (static_cast<DWORD>(k->GetTyp()) != CPfannenKante::kOrtgangLinks &&
         static_cast<DWORD>(k->GetTyp()) != CPfannenKante::kOrtgangRechts))
        return FALSE;
    BOOL bGeaendert = FALSE;
    const CRefObjectArray<CPfannenFlaeche>& flaechen = m_pTeilung->GetFlaechen();
    // Each face is called before the earlier result is looked at; with the operands swapped, the
    // first change would keep the remaining faces from receiving the data.
    for (int i = flaechen.GetSize() - 1; i >= 0; --i)
        if (CPfannenFlaeche* pFlaeche = flaechen.GetAt(i))
            bGeaendert = pFlaeche->GibKantenDatenWeiter(k) || bGeaendert;
    if (!bGeaendert)
        return FALSE;
    // The rows come first, then the columns are aligned with the new edge data, and last the faces
    // of the layout parts get the same data.
    m_pTeilung->Berechne(this, FALSE);
    m_pTeilung->RichteSpaltenAus(this);
    for (CLagenPart* pPart = m_pFolge.get(); pPart; pPart = pPart->GetNaechster())
        if (CPfannenFlaeche* pFlaeche = pPart->GetFlaeche())
            pFlaeche->GibKantenDatenWeiter(k);
    return TRUE;
}

BOOL CPfannenLage::IstKantenKandidat(const CPfannenKante& k) const
{
    switch (static_cast<DWORD>(k.GetTyp()))
    {
    case CPfannenKante::kOrtgangLinks:
    case CPfannenKante::kOrtgangRechts:
        return HatPfannenZeilen();
    case CPfannenKante::kTraufseite:
    case CPfannenKante::kFirstseite:
        // An unmarked edge passes at once. A marked eaves edge needs to be a true border; a marked
        // ridge edge also needs the division kind to be on.
        return m_pTeilung &&
               (!(k.GetFlags() & CPfannenKante::AusrichtungsKante) || k.IstVerstellbar(HatTeilungsart()));
    default:
        return FALSE;
    }
}

// Offers the distances by which an edge can move to reach the next row or column line. For eaves
// and ridge, d1 leads into the covering and d2 out of it. Both are plan lengths, and both are 0
// when FALSE is returned.
BOOL CPfannenLage::GetVerschiebeSchritte(CPfannenKante* k, double& d1, double& d2) const
{
    d1 = d2 = 0.0;
    if (!m_pTeilung || !k || !k->IstVerstellbar(HatTeilungsart()))
        return FALSE;
    const CPunkt* pStart = k->GetAnfangsPunkt();
    const CPunkt* pEnde = k->GetEndPunkt();
    if (!pStart || !pEnde)
        return FALSE;
    double u = m_pTeilung->GetS(*pStart);
    double v = m_pTeilung->GetH(*pStart);
    const DWORD nTyp = static_cast<DWORD>(k->GetTyp());
    if (nTyp == CPfannenKante::kTraufseite || nTyp == CPfannenKante::kFirstseite)
    {
        // The edge lies beyond its row line by the overhang, so the overhang is taken off before
        // the division is asked. The upper overhang is a true length and is divided here; the
        // lower one already arrives as a plan length.
        if (nTyp == CPfannenKante::kFirstseite)
            v -= m_UeberstandOben.m_Value / GetLaengenfaktorQuer();
        else
            v += GetUeberstandUntenGrund();
        m_pTeilung->FindeLage(m_pTeilung->GetPunkt(u, v), d1, d2);
        if (d1 == -DBL_MAX)
        {
            // No course below the edge's line: no step to offer.
            d1 = d2 = 0.0;
            return FALSE;
        }
        // With no line above the point, the distance below serves for both directions.
        if (d2 == DBL_MAX)
            d2 = d1;
        // For the eaves the way into the covering is upwards, the reverse of the ridge, so the two
        // distances change places.
        if (nTyp == CPfannenKante::kTraufseite)
            std::swap(d1, d2);
        return TRUE;
    }
    const double F = GetLaengenfaktorLatten();
    const double w = GetPfannenBreite() / F;
    // A missing or zero tile width would otherwise end up as a divisor below.
    if (w <= GeoEps())
        return FALSE;
    // Edge pantiles have their own width, so the position is shifted by it towards the covering
    // before it is compared with the grid of normal tiles.
    if (k->GetFlags() & CPfannenKante::Randpfannen)
        u += (nTyp == CPfannenKante::kOrtgangLinks ? GetRandBreiteLinks() : -GetRandBreiteRechts()) *
             m_pTeilung->GetRichtung() / F;
    const BOOL bHalbe = HatHalbePfannen();
    d1 = d2 = bHalbe ? w / 2.0 : w;
    double u0 = 0.0, v0 = 0.0, dAbstand0 = 0.0;
    m_pTeilung->GetLage(0, u0, v0, dAbstand0);
    double g0 = u0 + std::floor((u - u0) / w) * w;
    double g1 = g0 + w;
    if (bHalbe)
    {
        const double m = (g0 + g1) / 2.0;
        (u < m ? g1 : g0) = m;
    }
    // An edge already on a grid line keeps the whole step set above in both directions, instead of
    // a step of almost zero.
    if (u - g0 < GeoEps() || g1 - u < GeoEps())
        return TRUE;
    d1 = u - g0;
    d2 = g1 - u;
    if (m_pTeilung->GetRichtung() * (nTyp == CPfannenKante::kOrtgangLinks ? -1 : 1) < 0)
        std::swap(d1, d2);
    const int nBits =
        m_pTeilung->GetFlags() & (CLagenTeilung::LinkerRandAmBezug | CLagenTeilung::RechterRandAmBezug);
    // The edge's end point is compared without the edge pantile shift, against the border
    // reference of the same side.
    if (nBits && std::abs(m_pTeilung->GetS(*pEnde) -
                          m_pTeilung->GetRandBezug(nTyp == CPfannenKante::kOrtgangRechts)) < GeoEps())
    {
        d1 -= d2;
        if (nBits == (CLagenTeilung::LinkerRandAmBezug | CLagenTeilung::RechterRandAmBezug))
            d1 /= 2.0;
    }
    return TRUE;
}

BOOL CPfannenLage::VerschiebeKante(CPfannenKante* k, const double& d)
{
    if (!k || !k->IstVerstellbar(HatTeilungsart()) || std::abs(d) <= GeoEps())
        return FALSE;
    const bool bOrtgang = static_cast<DWORD>(k->GetTyp()) == CPfannenKante::kOrtgangLinks ||
                          static_cast<DWORD>(k->GetTyp()) == CPfannenKante::kOrtgangRechts;
    // Without a verge reference the moved verge becomes one. It is marked before the move so that
    // UebernimmMarkierteKanten can pick it up, and the mark is taken back if the move fails.
    const bool bMarkiert = !m_pOrtgangKante && bOrtgang;
    if (bMarkiert)
        k->SetAusrichtungsKante(TRUE);
    CFlaeche* pFlaeche = k->GetFlaecheVorwaerts(FALSE);
    if (!pFlaeche)
        pFlaeche = k->GetFlaecheRueckwaerts(FALSE);
    if (!pFlaeche || !pFlaeche->VerschiebeKante(k, d))
    {
        if (bMarkiert)
            k->SetAusrichtungsKante(FALSE);
        return FALSE;
    }
    // The references are dropped and set again from the marks, since the move may have changed the
    // edges they pointed to.
    LoescheReferenzen();
    UebernimmMarkierteKanten();
    const CPunkt quer = GetQuerRichtung();
    const double dQuerAzimut = quer.GetWinkelXY();
    // A horizontal unit vector across the rows; projecting on it ranks the edges by plan position
    // from eaves to ridge.
    const CPunkt richtung(std::cos(dQuerAzimut), std::sin(dQuerAzimut), 0.0);
    double dTraufe = DBL_MAX, dFirst = -DBL_MAX;
    CPfannenKante* pTraufe = nullptr;
    CPfannenKante* pFirst = nullptr;
    for (int i = m_Flaechen.GetSize() - 1; i >= 0; --i)
        if (CPfannenFlaeche* pTeil = m_Flaechen.GetAt(i))
            for (int n = pTeil->GetAnzahlKanten() - 1; n >= 0; --n)
            {
                CPfannenKante* pKante = pTeil->GetKante(n, FALSE);
                const CPunkt* p = pKante ? pKante->GetAnfangsPunktGerichtet() : nullptr;
                if (!p)
                    continue;
                // LoescheReferenzen dropped this reference too; the flag on the edge brings it
                // back.
                if (pKante->GetFlags() & CPfannenKante::GaupenAnschluss)
                    m_pAnschlussKante = pKante;
                const double dProjektion = richtung.Skalarprodukt(*p);
                if (static_cast<DWORD>(pKante->GetTyp()) == CPfannenKante::kTraufseite &&
                    dProjektion < dTraufe)
                {
                    dTraufe = dProjektion;
                    pTraufe = pKante;
                }
                else if (static_cast<DWORD>(pKante->GetTyp()) == CPfannenKante::kFirstseite &&
                         dProjektion > dFirst)
                {
                    dFirst = dProjektion;
                    pFirst = pKante;
                }
            }
    // The outermost edges only fill gaps: a marked edge keeps its place. Of two unmarked eaves
    // edges at 0.0 and 2.5 the one at 0.0 is taken, on the ridge side the one with the larger
    // value.
    if (!m_pTraufKante && pTraufe)
    {
        pTraufe->SetAusrichtungsKante(TRUE);
        m_pTraufKante = pTraufe;
    }
    if (!m_pFirstKante && pFirst)
    {
        pFirst->SetAusrichtungsKante(TRUE);
        m_pFirstKante = pFirst;
    }
    SetzeFlags((m_nFlags & ~kReferenzenNeu) | RasterPruefen);
    return TRUE;
}

BOOL CPfannenLage::BereiteDialogVor(PFDataLage& daten)
{
    if (!m_pDaten)
    {
        const PFDataLage leer;
        daten.UebernimmWerte(leer);
        return FALSE;
    }
    daten.UebernimmWerte(*m_pDaten);
    // A derived overhang is worked out afresh and shown to four decimals, so 0.123456 appears as
    // 0.1235. Only the dialog's data is altered, not the course's own.
    if (m_pAnschlussKante && !(m_nFlags & UeberstandEingegeben))
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.4f", BerechneUeberstandOben());
        Double& oben = daten.GetLatten().Ueberstand_Oben;
        SetzeGesetzt(oben, std::strtod(text, nullptr));
        // Reset after the value is set, so the derived number does not carry these two marks into
        // the dialog.
        oben.m_Changed = false;
        oben.m_Flag = false;
    }
    return TRUE;
}

// ---- neighbour courses

CPfannenLage* CPfannenLage::GetNaechsteLage(BOOL bVollstaendig)
{
    CPfannenSchicht* pSchicht = GetSchicht();
    const CTraegerKennung* pKennung = m_pKennung;
    CTraegerKennung* pNaechste = pKennung ? pKennung->GetNaechste() : nullptr;
    CPfannenLage* pLage = pSchicht && pNaechste ? pSchicht->GetPfannenLage(pNaechste) : nullptr;
    if (pLage)
        pLage->Aktualisieren(bVollstaendig);
    return pLage;
}

CPfannenLage* CPfannenLage::GetNachbarLage(BOOL bVollstaendig)
{
    const CPfannenKante* pKante = m_pAnschlussKante;
    CPfannenSchicht* pSchicht = GetSchicht();
    CTraegerKante* pTraeger = pKante ? pKante->GetTraegerKante() : nullptr;
    if (!pTraeger || !pSchicht)
        return nullptr;
    // The carrier edge is turned to run with the tile edge, so the face beyond lies on either side.
    CTraegerKennung* pKennung = nullptr;
    for (CFlaeche* pSeite : {pTraeger->GetFlaecheVorwaerts(FALSE), pTraeger->GetFlaecheRueckwaerts(FALSE)})
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pSeite);
            pFlaeche && pFlaeche->GetKennung() != m_pKennung)
            pKennung = pFlaeche->GetKennung();
    CPfannenLage* pNachbar = pKennung ? pSchicht->GetPfannenLage(pKennung) : nullptr;
    if (pNachbar && !(pNachbar->m_nFlags & NachbarBesucht))
    {
        // The mark is set before the update, so two courses that ask for each other do not recurse
        // without end. It is written directly, without telling the layer, and is not cleared here:
        // later calls return the neighbour without updating it while the mark stands.
        pNachbar->m_nFlags |= NachbarBesucht;
        pNachbar->Aktualisieren(bVollstaendig);
    }
    return pNachbar;
}

BOOL CPfannenLage::HatGleicheBreiteWieNachbar()
{
    // A course with its own verge reference is not compared with the neighbour.
    if (m_pOrtgangKante)
        return FALSE;
    const CPfannenLage* pNachbar = GetNachbarLage(FALSE);
    if (!pNachbar || pNachbar->GetZeilenAnzahl() == 0)
        return FALSE;
    return std::abs(pNachbar->GetPfannenBreite() - GetPfannenBreite()) < GeoEps();
}

void CPfannenLage::NachbarGeaendert(CPfannenLage* pNachbar)
{
    if (!pNachbar || pNachbar == this || !m_pAnschlussKante)
        return;
    // The lookup may itself update the neighbour if it has not been visited yet.
    if (GetNachbarLage(FALSE) != pNachbar)
        return;
    // A typed overhang does not depend on the neighbour, so the change then matters only if both
    // courses have the same tile width.
    if (!(m_nFlags & UeberstandEingegeben) || HatGleicheBreiteWieNachbar())
        m_nFlags |= RasterPruefen;
}

// The returned plane belongs to the layer or the face, so the caller must not delete it. Null
// comes back for a null face.
const CEbene* GetDeckungsEbene(CFlaeche* pFlaeche)
{
    if (!pFlaeche)
        return nullptr;
    auto* pTraeger = dynamic_cast<CTraegerFlaeche*>(pFlaeche);
    if (CSchichtDach* pSchicht = GetPfannenSchicht(FALSE, nullptr); pSchicht && pTraeger)
        if (const CEbene* pEbene = pSchicht->GetEbene(pTraeger))
            return pEbene;
    return pFlaeche->GetEbene();
}
