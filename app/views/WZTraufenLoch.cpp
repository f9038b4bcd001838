/*
 * Cuts a rectangle into a roof plane from two dragged points, and removes picked openings from it.
 * Each tool is its own callback and asks the sheet for the plane again when it ends, not relying
 * on the one it started with. The sheet hears of changed openings only if the plane accepted an
 * edit, but its view is refreshed even when nothing changed.
 */
#include "app/views/WZTraufenLoch.h"

#include "app/views/BlattTraufe.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/CommandIds.h"

#include <algorithm>
#include <vector>

// With O at the origin, R = (1, 0, 0) and S = (0, 1, 0), the points (3, 1, 0) and (1, 2, 0) give a
// from 1 to 3 and b from 1 to 2. The corners are then (1, 1), (1, 2), (3, 2), (3, 1). The sums
// give back the measured place only if R and S have unit length and are square to each other.
CRefObjectArray<CObjPunkt> TraufenLochEcken(const CTraegerFlaeche& flaeche, const CPunkt& p1,
                                            const CPunkt& p2)
{
    const CPunkt& o = flaeche.GetBezugspunkt();
    const CPunkt r = flaeche.GetRichtungsvektor();
    const CPunkt s = flaeche.GetSteigungsvektor();
    const CPunkt q1 = flaeche.ProjizierePunkt(p1) - o;
    const CPunkt q2 = flaeche.ProjizierePunkt(p2) - o;
    // The braces choose the overload of minmax that returns values. The one taking two arguments
    // returns references, which would dangle on these temporaries.
    const auto [aMin, aMax] = std::minmax({q1.Skalarprodukt(r), q2.Skalarprodukt(r)});
    const auto [bMin, bMax] = std::minmax({q1.Skalarprodukt(s), q2.Skalarprodukt(s)});
    CRefObjectArray<CObjPunkt> ecken;
    // Neighbours in this list share one coordinate, so the outline does not cross itself, and its
    // sense is the same whichever way the band was drawn.
    for (const auto& [a, b] : {std::pair{aMin, bMin}, {aMin, bMax}, {aMax, bMax}, {aMax, bMin}})
        ecken.Add(new CObjPunkt(o + a * r + b * s));
    return ecken;
}

// ---- the rubber band

CWZ_TraufenLoch_Gummiband::CWZ_TraufenLoch_Gummiband(CBlattTraufe& blatt)
    : CWZGummiband(ID_TRAUFE_LOCH_ERZEUGEN, &blatt, nullptr), m_Blatt(blatt)
{
    m_pCallback = this;
}

void CWZ_TraufenLoch_Gummiband::TCB_OnEnd(const CWZBase&)
{
    try
    {
        CTraegerFlaeche* pFlaeche = m_Blatt.GetFlaeche();
        const CArbeitsBereich* pBereich = m_Blatt.GetAktiverBereich();
        if (pFlaeche && pBereich && m_Punkte.GetCount() >= 2)
        {
            POSITION position = m_Punkte.GetHeadPosition();
            const CPunkt2D a = m_Punkte.GetNext(position);
            const CPunkt2D b = m_Punkte.GetNext(position);
            const CPunkt p1 = pBereich->RueckProjektion(pBereich->BlattZuWelt(a), 0.0);
            const CPunkt p2 = pBereich->RueckProjektion(pBereich->BlattZuWelt(b), 0.0);
            const CRefPointer<CTraegerFlaeche> pOeffnung(new CTraegerFlaeche);
            CRefObjectArray<CObjPunkt> ecken = TraufenLochEcken(*pFlaeche, p1, p2);
            // If the corners make no face, the plane is not touched.
            if (pOeffnung->SetPunkte(ecken) && pFlaeche->AddOeffnung(*pOeffnung))
                m_Blatt.OeffnungenGeaendert();
        }
        m_Blatt.Aktualisiere(kHinweisNeuAufbau);
    }
    catch (...)
    {
        MeldeBefehlsFehler(
            "Fehler in void CWZ_TraufenLoch_Gummiband::TCB_OnEnd (const CWZBase& _CurrentWZ) ");
    }
}

// ---- the pick of openings

CWZ_TraufenLoch_Lochwahl::CWZ_TraufenLoch_Lochwahl(CBlattTraufe& blatt)
    : CWZFlaechenAuswahl<CKurve>(ID_TRAUFE_LOCH_LOESCHEN, &blatt, blatt.GetAktiverBereich(), nullptr,
                                 kKeinEinzelStart, 0, nullptr, nullptr, 0, 2, FALSE),
      m_Blatt(blatt)
{
    m_pCallback = this;
    const CTraegerFlaeche* pFlaeche = blatt.GetFlaeche();
    // Curves count from 1 and the openings begin at 2. A missing plane leaves the tool without
    // candidates.
    for (int k = 2; pFlaeche && k <= pFlaeche->GetAnzahlKurven(); ++k)
    {
        CKurve* pLoch = pFlaeche->GetKurve(k);
        CRefObjectArray<CObjPunkt> punkte;
        const CRefPointer<CFlaeche> pStellvertreter(new CFlaeche);
        if (!pLoch || !pLoch->GetPunkte(punkte, nullptr) || !pStellvertreter->SetPunkte(punkte))
            continue;
        // Seen from the plane's side, as the plane itself.
        pStellvertreter->Umdrehen();
        m_Loecher.Add(pStellvertreter);
        AddFlaecheMitStift(pStellvertreter, pLoch, 0, FALSE, FALSE);
    }
}

void CWZ_TraufenLoch_Lochwahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        m_Blatt.RemoveSelektion(0);
        bool bGeaendert = false;
        if (CTraegerFlaeche* pFlaeche = m_Blatt.GetFlaeche())
        {
            // Each hand edit gives the plane new curves in the old order: the picked holes are taken
            // by their place, the last first.
            const std::vector<CKurve*> gewaehlt = GetAuswahlObjekte();
            std::vector<int> stellen;
            // All places are noted before the first removal, since the curves picked can no longer
            // be found by pointer after it.
            for (int k = 2; k <= pFlaeche->GetAnzahlKurven(); ++k)
                if (std::find(gewaehlt.begin(), gewaehlt.end(), pFlaeche->GetKurve(k)) != gewaehlt.end())
                    stellen.insert(stellen.begin(), k);
            // With places 2 and 4 picked, 4 goes first and 2 still fits; the other way round the
            // hole at 4 would have moved to 3. The removal stands left of the "or", so it runs
            // even when the flag is already set.
            for (int k : stellen)
                if (const CKurve* pLoch = pFlaeche->GetKurve(k))
                    bGeaendert = pFlaeche->EntferneOeffnung(*pLoch) != 0 || bGeaendert;
        }
        if (bGeaendert)
            m_Blatt.OeffnungenGeaendert();
        m_Blatt.Aktualisiere(kHinweisNeuAufbau);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in void CWZ_TraufenLoch_Lochwahl::TCB_OnEnd (const CWZBase& _CurrentWZ) ");
    }
}
