// The multi-plane cut of a body: every face is cut into a new body of the body's kind, the edges the
// face cuts left open on the cut surface are found from the recorded cut points, and each plane of
// the chain closes them with cap faces (with holes where the cut passes through an opening of the
// body), bridged along the corner lines where the caps of two planes meet.
#include "core/SwallowExceptions.h"
#include "geometry/GeoSet.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/RingFlaechen.h"
#include "geometry/bodybooleans/OffeneKanten.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/MultiPlane.h"

namespace
{
// An open edge runs with its one face on its forward side.
void Ausrichten(CObjKante* e)
{
    if (e->GetFlaecheVorwaerts(TRUE) == nullptr && e->GetFlaecheRueckwaerts(TRUE) != nullptr)
        e->Umdrehen();
}

bool GleicherPunkt(const CObjPunkt* a, const CObjPunkt* b)
{
    return a == b || (a != nullptr && b != nullptr && a->AbstandQuadrat(*b) < GeoEps2());
}
} // namespace

BOOL CMehrEbenenSchnitt::Mehrebenenschnitt(CMultiPlane* pKoerper, CRefObjectArray<CMultiPlane>& ausgabe)
{
    if (pKoerper == nullptr || !IsGueltig())
        return FALSE;
    const int nFlaechen = pKoerper->GetAnzahlFlaechen();
    if (m_bErsterDurchgang)
    {
        EbenenAbruecken(*pKoerper);
        m_bZweiterDurchgang = FALSE;
    }
    else
        m_bZweiterDurchgang = TRUE;
    m_schnittpunkte.clear();
    const CRefPointer<CMultiPlane> neu(pKoerper->Clone());
    CGeoSet& set = *neu->GetGeoSet();
    const auto uebernimm = [&](CRefObjectArray<CFlaeche>& flaechen)
    {
        for (int i = 1; i <= flaechen.GetUpperBound(); ++i)
            if (neu->AddObjFlaeche(*flaechen.GetAt(i)) == nullptr)
                ++m_nFehlerAnzahl;
    };
    {
        // The pieces of all faces go into one set, a few corners and sides each: one index over the
        // whole pass finds each side's reverse edge in place of a walk over every edge of the set.
        int nFragen = 0;
        for (int i = 1; i <= nFlaechen; ++i)
            nFragen += pKoerper->GetFlaeche(i)->GetAnzahlKanten();
        const CGeoSetIndex index(set, nFragen, CGeoSetIndex::Umfang::NurGegenkanten);
        for (int i = 1; i <= nFlaechen && m_nFehlerWort == 0; ++i)
        {
            CRefObjectArray<CFlaeche> arbeit(1);
            // A face that cannot be cut counts as a failure: the body is not delivered.
            if (!SwallowExceptions([&] { EchterMehrEbenenSchnittF(pKoerper->GetFlaeche(i), &set, arbeit); },
                                   "Exeption in EchterMehrEbenenSchnittF"))
            {
                ++m_nFehlerAnzahl;
                arbeit.RemoveAll();
            }
            uebernimm(arbeit);
        }
    }
    if (m_nFehlerWort == 0)
        KlassifiziereOffeneKanten(*neu);
    for (int k = 0; k <= m_nLetzteEbene && m_nFehlerWort == 0; ++k)
    {
        CRefObjectArray<CFlaeche> arbeit(1);
        // A cap that cannot be made counts as a failure: the body is not delivered.
        if (!SwallowExceptions([&] { SchliessenAnEbene(k, set, arbeit); }, "Exeption in SchliessenAnEbene"))
        {
            ++m_nFehlerAnzahl;
            arbeit.RemoveAll();
        }
        uebernimm(arbeit);
    }
    m_bZweiterDurchgang = FALSE;
    LoescheKantenInfos();
    if (m_nFehlerAnzahl != 0 || m_nFehlerWort != 0)
        ReportCaughtFailure("Fehler in Mehrebenenschnitt");
    if (m_nFehlerWort == 0 && m_nFehlerAnzahl == 0)
        ausgabe.Add(neu);
    return m_nFehlerWort == 0;
}

BOOL CMehrEbenenSchnitt::MehrebenenschnittBeidseitig(CMultiPlane* pKoerper,
                                                     CRefObjectArray<CMultiPlane>& ausgabe1,
                                                     CRefObjectArray<CMultiPlane>& ausgabe2)
{
    m_bErsterDurchgang = TRUE;
    Mehrebenenschnitt(pKoerper, ausgabe1);
    // The same surface with the axis turned hands out the complementary pieces.
    const CPunkt achse = m_achse;
    m_achse = -achse;
    m_bErsterDurchgang = FALSE;
    if (m_nFehlerWort == 0)
        Mehrebenenschnitt(pKoerper, ausgabe2);
    m_bErsterDurchgang = TRUE;
    m_achse = achse;
    return m_nFehlerWort == 0;
}

void CMehrEbenenSchnitt::LoescheKantenInfos()
{
    m_offeneKanten.clear();
    m_offeneKantenIndex.clear();
}

CMehrEbenenSchnitt::Kanteninfo* CMehrEbenenSchnitt::Info(CObjKante* pKante)
{
    const auto it = m_offeneKantenIndex.find(pKante);
    return it == m_offeneKantenIndex.end() ? nullptr : &m_offeneKanten[it->second].second;
}

void CMehrEbenenSchnitt::KlassifiziereOffeneKanten(CMultiPlane& neu)
{
    LoescheKantenInfos();
    for (CObjKante* e : SammleOffeneKanten(neu))
    {
        m_offeneKantenIndex.emplace(e, m_offeneKanten.size());
        m_offeneKanten.emplace_back(e, Kanteninfo());
    }
    // An open edge whose two ends were both placed on one plane is a cut edge of that plane.
    for (auto& [e, info] : m_offeneKanten)
    {
        const CObjPunkt* s = e->GetAnfangsPunkt();
        const CObjPunkt* z = e->GetEndPunkt();
        for (const CPunktMESchnitt& b : m_schnittpunkte)
        {
            if (!(b.AbstandQuadrat(*s) < GeoEps2()))
                continue;
            for (const CPunktMESchnitt& d : m_schnittpunkte)
                if (d.GetEbene() == b.GetEbene() && d.AbstandQuadrat(*z) < GeoEps2())
                {
                    info.nArt = Kanteninfo::Schnittkante;
                    info.nEbene = b.GetEbene();
                }
        }
    }
}

CObjKante* CMehrEbenenSchnitt::FindeStartkante(int k)
{
    for (auto& [e, info] : m_offeneKanten)
        if (info.nArt == Kanteninfo::Schnittkante && info.nEbene == k)
        {
            Ausrichten(e);
            return e;
        }
    return nullptr;
}

CObjKante* CMehrEbenenSchnitt::FindeFolgekante(int k, const CObjPunkt* pEnde)
{
    for (auto& [e, info] : m_offeneKanten)
        if (info.nArt == Kanteninfo::Schnittkante && info.nEbene == k &&
            GleicherPunkt(e->GetAnfangsPunkt(), pEnde))
        {
            Ausrichten(e);
            return e;
        }
    return nullptr;
}

CObjPunkt* CMehrEbenenSchnitt::FindeBrueckenziel(int k, const CObjKante* x, const CObjPunkt* p)
{
    double t0 = 0.0;
    int nLinie = k - 1;
    if (!ParameterAufEcklinie(nLinie, *p, t0))
    {
        nLinie = k;
        if (!ParameterAufEcklinie(nLinie, *p, t0))
            return nullptr;
    }
    // The edge ends of plane k on the corner line, before and after p along the axis.
    int nVor = 0, nNach = 0;
    CObjKante* pVor = nullptr;
    CObjKante* pNach = nullptr;
    double dVor = -1e6, dNach = 1e6;
    for (auto& [y, info] : m_offeneKanten)
    {
        if (y == x || info.nEbene != k)
            continue;
        Ausrichten(y);
        double t = 0.0;
        if (ParameterAufEcklinie(nLinie, *y->GetAnfangsPunkt(), t))
        {
            if (t > t0)
            {
                ++nNach;
                if (t < dNach)
                {
                    dNach = t;
                    pNach = y;
                }
            }
            else
            {
                ++nVor;
                if (t > dVor)
                {
                    dVor = t;
                    pVor = y;
                }
            }
        }
        if (ParameterAufEcklinie(nLinie, *y->GetEndPunkt(), t))
            ++(t > t0 ? nNach : nVor);
    }
    // With p the ends on the line pair up along it; without a partner for p there is no bridge.
    if ((nVor + nNach) % 2 == 0)
    {
        m_nFehlerWort += FehlerBruecke;
        return nullptr;
    }
    const CObjKante* pZiel = nNach % 2 != 0 ? pNach : pVor;
    return pZiel == nullptr ? nullptr : pZiel->GetAnfangsPunkt();
}

void CMehrEbenenSchnitt::SchliessenAnEbene(int k, CGeoSet& set, CRefObjectArray<CFlaeche>& ausgabe)
{
    // A cap runs over each open edge once and over each corner line piece once: a chain longer
    // than that does not close and is given up.
    const size_t nHoechstens = 2 * m_offeneKanten.size() + 2;
    std::vector<CRing> deckel;
    for (CObjKante* pStart = FindeStartkante(k); pStart != nullptr; pStart = FindeStartkante(k))
    {
        Kanteninfo& start = *Info(pStart);
        start.nArt = Kanteninfo::Start;
        CObjPunkt* pAnfang = pStart->GetAnfangsPunkt();
        // The corners of the loop in the direction of its edges; bridges along the corner lines
        // need no edge here, the cap's curve makes or shares them.
        std::vector<CObjPunkt*> ecken{pAnfang};
        CObjPunkt* pEnde = pStart->GetEndPunkt();
        CObjKante* pFolge = FindeFolgekante(k, pEnde);
        CObjPunkt* pBruecke = pFolge ? nullptr : FindeBrueckenziel(k, pStart, pEnde);
        if (pFolge == nullptr && pBruecke == nullptr)
        {
            m_nFehlerWort += FehlerKeineFolgekante;
            start.nArt = Kanteninfo::StartOhneFolge;
            continue;
        }
        for (;;)
        {
            ecken.push_back(pEnde);
            if (pFolge != nullptr)
            {
                Info(pFolge)->nArt = Kanteninfo::Verbraucht;
                pEnde = pFolge->GetEndPunkt();
            }
            else
                pEnde = pBruecke;
            if (GleicherPunkt(pEnde, pAnfang))
            {
                // The cap runs against the faces it closes.
                CRing& ring = deckel.emplace_back(1);
                for (auto it = ecken.rbegin(); it != ecken.rend(); ++it)
                    ring.Add(*it);
                break;
            }
            if (ecken.size() > nHoechstens)
            {
                m_nFehlerWort += FehlerKetteGeschlossen;
                break;
            }
            const CObjKante* pLetzte = pFolge;
            pFolge = FindeFolgekante(k, pEnde);
            pBruecke = pFolge ? nullptr : FindeBrueckenziel(k, pLetzte, pEnde);
            if (pFolge == nullptr && pBruecke == nullptr)
            {
                // A broken chain is closed straight back to its start.
                m_nFehlerWort += FehlerKetteGeschlossen;
                pBruecke = pAnfang;
            }
        }
        Info(pStart)->nArt = Kanteninfo::Verbraucht;
    }
    // The kept part lies on the plane's negative side, in the second pass on its positive side.
    const CEbene& ebene = m_ebenen[static_cast<size_t>(k)];
    const CPunkt aussen = m_bZweiterDurchgang ? -ebene.GetNormale() : ebene.GetNormale();
    CFlaeche& ebenenObjekt = *m_ebenenObjekte[static_cast<size_t>(k)];
    m_nFehlerAnzahl += BaueFlaechenAusRingen(
        deckel, aussen, [&] { return ebenenObjekt.CreateFlaeche(&set); }, ausgabe);
}
