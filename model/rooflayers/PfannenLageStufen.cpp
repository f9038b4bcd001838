// The tile course's stages: gathering its faces and classifying their edges, fixing its plane
// and rows, the division's rows and grid, and the layout's parts, laths and tiles.
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/rooflayers/LagenTeilung.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/TeilungFolge.h"

#include <cfloat>
#include <cmath>

namespace
{
// Every edge of every face, faces and edges from the last to the first.
template <class Funktion> void FuerAlleKanten(const CRefObjectArray<CPfannenFlaeche>& flaechen, Funktion&& f)
{
    // Null faces and null edges are skipped. The backward order settles ties: a strict comparison
    // in the callback keeps the edge met first, the one with the highest index, while a plain
    // assignment keeps the last one met.
    for (int i = flaechen.GetSize() - 1; i >= 0; --i)
        if (CPfannenFlaeche* pFlaeche = flaechen.GetAt(i))
            for (int n = pFlaeche->GetAnzahlKanten() - 1; n >= 0; --n)
                if (CPfannenKante* pKante = pFlaeche->GetKante(n, FALSE))
                    f(*pKante);
}
} // namespace

// The stages run in a fixed order, since each reads what the one before it left: faces, top
// overhang, division, then parts, laths and tiles. The result is TRUE when the faces, the division
// or the layout reported a change.
BOOL CPfannenLage::Aktualisieren(BOOL bVollstaendig)
{
    CPfannenSchicht* pSchicht = GetSchicht();
    const BOOL b = SammleFlaechen(pSchicht);
    if (m_nFlags & RasterPruefen)
    {
        const double c = BerechneUeberstandOben();
        if (std::abs(c - m_UeberstandOben.m_Value) > GeoEps())
        {
            // An overhang within GeoEps of the stored one leaves the flags alone. RasterPruefen is
            // put back after the mask so that BerechneTeilung still aligns the columns again.
            SetzeFlags((m_nFlags & ~0xF8) | RasterPruefen);
            SetzeGesetzt(m_UeberstandOben, c);
        }
    }
    const BOOL t = BerechneTeilung();
    // The layer is told only if the faces or the division reported a change. Its answer comes from
    // fitting the windows; above zero, bits 5 to 7 are cleared here, before BerechneLagen tests
    // the flags.
    if ((b || t) && pSchicht && pSchicht->LageGeaendert(this, TRUE) > 0 && m_pTeilung)
        SetzeFlags(m_nFlags & ~0xE0);
    m_nFlags &= ~NachbarBesucht;
    const BOOL r = BerechneLagen(bVollstaendig);
    return r || b || t;
}

BOOL CPfannenLage::SammleFlaechen(CPfannenSchicht* pSchicht)
{
    if (m_nFlags & FlaechenGesammelt)
        return FALSE;
    // The layer is updated first because the plane and the tile faces below are both derived from
    // its carrier faces.
    if (pSchicht)
        pSchicht->Aktualisieren(nullptr, -1);
    BestimmeEbene();
    if (pSchicht)
    {
        // Holds the old faces across RemoveAll, since NeueFlaechen still copies edge data from
        // them into the new ones.
        CRefObjectArray<CPfannenFlaeche> alt;
        for (int i = 0; i < m_Flaechen.GetSize(); ++i)
            alt.Add(m_Flaechen.GetAt(i));
        m_Flaechen.RemoveAll();
        pSchicht->ErzeugePfannenFlaechen(this, m_Flaechen);
        NeueFlaechen(alt);
    }
    else
    {
        LoescheReferenzen();
        m_Flaechen.RemoveAll();
    }
    m_nFlags |= FlaechenGesammelt;
    return TRUE;
}

void CPfannenLage::BestimmeEbene()
{
    m_dTraufWinkel = 0.0;
    // Kind 2 stays in force when the group has no face or none of the carrier faces has level
    // data.
    m_nSchnittArt = 2;
    double dAzimut = 0.0, dElevation = 0.0;
    const CEbene* pEbene = nullptr;
    CPfannenSchicht* pSchicht = GetSchicht();
    const CTraegerKennung* pKennung = m_pKennung;
    if (pKennung && pSchicht && pKennung->GetAnzahlFlaechen() > 0)
        if (const CTraegerFlaeche* pFlaeche = pKennung->GetFlaeche(0))
        {
            pEbene = pFlaeche->GetEbene();
            if (pEbene && pFlaeche->IsGaupenSonderflaeche())
            {
                // The rows follow the reference direction, tilted into the plane. With n = (0,
                // -0.6, 0.8) and an angle of 90 degrees, h is (0, 1, 0) and the product (0, 0.64,
                // 0.48): azimuth 90, elevation about 36.9 degrees. Its length of 0.8 does not
                // matter, as only the two angles are used.
                m_dTraufWinkel = pFlaeche->GetBezugsRichtung();
                const CPunkt h(std::cos(m_dTraufWinkel), std::sin(m_dTraufWinkel), 0.0);
                const CPunkt& n = pEbene->GetNormale();
                // (n × h) × n = h − n(n·h): h projected into the plane.
                CPunkt richtung = n.Kreuzprodukt(h);
                richtung.KreuzproduktMit(n);
                dAzimut = richtung.GetWinkelXY();
                dElevation = richtung.GetNeigungswinkel();
            }
            else if (pEbene)
            {
                // On an ordinary face the rows run along the plane's horizontal, so the elevation
                // stays 0.
                m_dTraufWinkel = pEbene->GetHorizontalWinkel();
                dAzimut = m_dTraufWinkel;
            }
            CObArray flaechen;
            GetTraegerFlaechen(flaechen);
            for (int i = 0; i < flaechen.GetSize(); ++i)
                if (const CLevelData* pLevel = pSchicht->GetEbenen().GetLevelDataFuer(
                        static_cast<CTraegerFlaeche*>(flaechen.GetAt(i))))
                {
                    // The first carrier face with level data decides. The lowest bit is dropped
                    // and the next 15 are kept: a word of 5 gives kind 2, a word of 7 gives kind
                    // 3.
                    m_nSchnittArt = static_cast<int>((pLevel->GetArtWort() >> 1) & 0x7FFF);
                    break;
                }
        }
    // A missing or invalid plane is replaced by the horizontal one; the row direction below still
    // uses the angles found above.
    if (pEbene && pEbene->IsValid())
        m_Ebene = *pEbene;
    else
        m_Ebene = CEbene(CPunkt(0.0, 0.0, 1.0), 0.0);
    m_ZeilenRichtung = CPunkt(1.0, dAzimut, dElevation, TRUE, FALSE);
}

BOOL CPfannenLage::NeueFlaechen(const CRefObjectArray<CPfannenFlaeche>& alt)
{
    // Classification comes first so that the data inherited from the old edges can override it;
    // only then are the marked edges read back.
    KlassifiziereKanten();
    BOOL bGeaendert = m_Flaechen.GetSize() != alt.GetSize();
    // Old and new faces are paired by index. With three new and two old faces, indices 1 and 0
    // inherit and face 2 keeps its fresh classification. The takeover stands before the || so that
    // it runs for every pair.
    for (int i = std::min(m_Flaechen.GetSize(), alt.GetSize()) - 1; i >= 0; --i)
        if (CPfannenFlaeche* pNeu = m_Flaechen.GetAt(i))
            if (const CPfannenFlaeche* pAlt = alt.GetAt(i))
                bGeaendert = pNeu->UebernehmeKantenDaten(*pAlt) || bGeaendert;
    UebernimmMarkierteKanten();
    return bGeaendert;
}

void CPfannenLage::UebernimmMarkierteKanten()
{
    FuerAlleKanten(m_Flaechen,
                   [this](CPfannenKante& kante)
                   {
                       if (!(kante.GetFlags() & CPfannenKante::AusrichtungsKante))
                           return;
                       switch (kante.GetTyp())
                       {
                       case CPfannenKante::kTraufseite:
                           // An inherited mark wins over the edge chosen by KlassifiziereKanten,
                           // whose own mark is removed so that the pointer and the mark agree.
                           if (m_pTraufKante && m_pTraufKante != &kante)
                               m_pTraufKante->SetAusrichtungsKante(FALSE);
                           m_pTraufKante = &kante;
                           break;
                       case CPfannenKante::kFirstseite:
                           if (m_pFirstKante && m_pFirstKante != &kante)
                               m_pFirstKante->SetAusrichtungsKante(FALSE);
                           m_pFirstKante = &kante;
                           break;
                       case CPfannenKante::kOrtgangLinks:
                       case CPfannenKante::kOrtgangRechts:
                           // Left and right verges share one pointer, so the marked verge visited
                           // last is the one kept.
                           m_pOrtgangKante = &kante;
                           break;
                       default:
                           break;
                       }
                   });
}

void CPfannenLage::KlassifiziereKanten()
{
    // The references still point at edges of the previous faces.
    LoescheReferenzen();
    const CPunkt quer = GetQuerRichtung();
    const double dQuerAzimut = quer.GetWinkelXY();
    // Only the plan azimuth of the cross direction is used, so heights do not affect the
    // projections below.
    const CPunkt d(std::cos(dQuerAzimut), std::sin(dQuerAzimut), 0.0);
    double dTraufe = DBL_MAX, dFirst = -DBL_MAX;
    FuerAlleKanten(m_Flaechen,
                   [&](CPfannenKante& kante)
                   {
                       const DWORD nTyp = static_cast<DWORD>(kante.GetTyp());
                       if (nTyp == CPfannenKante::kOrtgangLinks)
                           kante.SetSchalter(FALSE, TRUE, std::abs(GetRandBreiteLinks()) >= GeoEps());
                       else if (nTyp == CPfannenKante::kOrtgangRechts)
                           kante.SetSchalter(FALSE, TRUE, std::abs(GetRandBreiteRechts()) >= GeoEps());
                       else if (nTyp == CPfannenKante::kTraufseite || nTyp == CPfannenKante::kFirstseite)
                       {
                           kante.SetSchalter(FALSE, TRUE, FALSE);
                           if (const CPunkt* p = kante.GetAnfangsPunktGerichtet())
                           {
                               // The eave with the smallest projection and the ridge with the
                               // largest are chosen: of eaves at 0.0 and 1.5 the one at 0.0, of
                               // ridges at 4.0 and 6.0 the one at 6.0. An edge without a start
                               // point cannot be chosen.
                               const double dProjektion = d.Skalarprodukt(*p);
                               if (nTyp == CPfannenKante::kTraufseite && dProjektion < dTraufe)
                               {
                                   dTraufe = dProjektion;
                                   m_pTraufKante = &kante;
                               }
                               else if (nTyp == CPfannenKante::kFirstseite && dProjektion > dFirst)
                               {
                                   dFirst = dProjektion;
                                   m_pFirstKante = &kante;
                               }
                           }
                       }
                       if (kante.GetFlags() & CPfannenKante::GaupenAnschluss)
                           m_pAnschlussKante = &kante;
                   });
    // Marked only after the loop, when the choice is final; otherwise every interim candidate
    // would keep a mark.
    if (CPfannenKante* pKante = m_pTraufKante)
        pKante->SetAusrichtungsKante(TRUE);
    if (CPfannenKante* pKante = m_pFirstKante)
        pKante->SetAusrichtungsKante(TRUE);
}

BOOL CPfannenLage::BerechneTeilung()
{
    BOOL bAntwort = FALSE;
    if (!(m_nFlags & (TeilungGebaut | RasterGesetzt)))
    {
        const bool bVorher = m_pTeilung != nullptr;
        if (m_pTeilung)
            m_pTeilung->Berechne(this, TRUE);
        else
            m_pTeilung = new CLagenTeilung(this);
        // Clearing RasterGesetzt makes the column alignment further down run for the new division.
        m_nFlags = (m_nFlags & ~RasterGesetzt) | TeilungGebaut;
        bAntwort = TRUE;
        if (m_pTeilung->GetZeilenAnzahl() == 0)
        {
            // A division without rows is dropped together with its parts, and BerechneLagen then
            // does nothing. This counts as a change only if there was a division before.
            m_pFolge.reset();
            m_pTeilung = nullptr;
            m_nFlags = (m_nFlags & ~0x01C) | 0xF0;
            return bVorher;
        }
    }
    if (!m_pTeilung)
        return bAntwort;
    if ((m_nFlags & RasterPruefen) || !(m_nFlags & RasterGesetzt))
        if (m_pTeilung->RichteSpaltenAus(this))
        {
            SetzeFlags((m_nFlags & ~0x090) | TeilungGebaut);
            bAntwort = TRUE;
        }
    m_nFlags = (m_nFlags & ~0x00C) | RasterGesetzt;
    return bAntwort;
}

BOOL CPfannenLage::BerechneLagen(BOOL bVollstaendig)
{
    if (!m_pTeilung)
        return FALSE;
    BOOL bAntwort = FALSE;
    // Rebuilding the parts does not clear LattenGelegt or PfannenGelegt; whoever clears
    // TeileGebaut decides whether laths and tiles are laid again too.
    if (!(m_nFlags & TeileGebaut) || !m_pFolge)
    {
        if (m_pFolge)
            m_pFolge->BaueTeile(*this);
        else
            m_pFolge = std::make_unique<CTeilungFolge>(*this);
        m_nFlags |= TeileGebaut;
        bAntwort = TRUE;
    }
    if (!bVollstaendig)
        return bAntwort;
    // Laying the laths sets both flags, so the covering alone is computed only while the laths are
    // still valid.
    if (!(m_nFlags & LattenGelegt))
    {
        m_pFolge->BerechneLattung(*this);
        m_nFlags |= LattenGelegt | PfannenGelegt;
        bAntwort = TRUE;
    }
    else if (!(m_nFlags & PfannenGelegt))
    {
        m_pFolge->BerechneEindeckung(*this);
        m_nFlags |= PfannenGelegt;
        bAntwort = TRUE;
    }
    return bAntwort;
}
