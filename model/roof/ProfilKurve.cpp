/*
 * Builds and edits a roof section as a chain of edges that live in one edge set shared by all
 * curves. AddPunkt appends a bounded segment, renews the separate ray that stands for the open
 * end, then updates the shape state. Kappen and Spiegeln copy the chain into pieces, and BaueNeu
 * repeats those steps from the origin. Edge 1 must exist, so code that empties the chain calls
 * ErzeugeStartKante right after. For n above 1 the last edge is held twice, as stored segment and
 * as open end, and both must agree in direction and plane.
 */
#include "model/roof/ProfilKurve.h"

#include "core/SwallowExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"

#include <cmath>
#include <memory>

namespace
{
const CPunkt kUrsprung(0.0, 0.0, 0.0);

// The direction angle of v, or dErsatz when v has no length.
double Richtungswinkel(const CPunkt& v, double dErsatz)
{
    // atan2(0, 0) yields 0, which would pass for a real direction along +x, so a vector without
    // length is caught first.
    return std::hypot(v.x, v.y) < GeoEps() ? dErsatz : std::atan2(v.y, v.x);
}
} // namespace

CProfilKurve::CProfilKurve(CKennungsObject* pKennung) : CTKurve<CProfilKurvenKante>(GetKantenSet())
{
    ErzeugeStartKante(pKennung);
}

CProfilKurve::CProfilKurve(const CProfilKurve& quelle) : CTKurve<CProfilKurvenKante>(GetKantenSet())
{
    m_nFormZustand = Fallend;
    ErzeugeStartKante(quelle.GespeicherteKante(1)->GetKennung());
    for (int i = 2; i <= quelle.GetAnzahlKanten(); ++i)
    {
        const CProfilKurvenKante* pKante = quelle.GespeicherteKante(i);
        HaengeAn(*pKante->GetEndPunkt(), pKante->GetKennung());
    }
    // HaengeAn leaves the shape state alone, so the source's state is copied, not derived again.
    m_nFormZustand = quelle.m_nFormZustand;
    if (const CProfilKurvenKante* pEnde = quelle.m_pOffenesEnde)
        m_pOffenesEnde = new CProfilKurvenKante(*pEnde, pEnde->GetKennung());
}

CProfilKurve::~CProfilKurve()
{
    RemoveAllKanten(TRUE);
}

CTGeoSet<CProfilKurvenKante>* CProfilKurve::GetKantenSet()
{
    // Created on the first call and then kept. The constructors call this while the base class is
    // still being built, so it must stay static.
    static const CRefPointer<CTGeoSet<CProfilKurvenKante>> s_set(new CTGeoSet<CProfilKurvenKante>(17, 10));
    return s_set;
}

BOOL CProfilKurve::IndexGueltig(int i) const
{
    // Indices count from 1. A failed check also records the error code, so even a mere query with
    // a bad index changes the error status.
    if (i >= 1 && i <= GetAnzahlKanten())
        return TRUE;
    CParameter::SetFehler(FehlerIndex, this);
    return FALSE;
}

CProfilKurvenKante* CProfilKurve::GespeicherteKante(int i) const
{
    // Unchecked access to the bounded segment, even for the last index, where GetKante answers the
    // open end instead. Callers must make sure that i is in range.
    return static_cast<CProfilKurvenKante*>(CKurve::GetKante(i, TRUE));
}

const CPunkt* CProfilKurve::GetPunkt(int i) const
{
    return IndexGueltig(i) ? GespeicherteKante(i)->GetAnfangsPunkt() : nullptr;
}

CProfilKurvenKante* CProfilKurve::GetKante(int i) const
{
    if (!IndexGueltig(i))
        return nullptr;
    // The ray belongs to the curve and is replaced when the next point is added, so callers should
    // not keep the pointer across changes.
    if (i > 1 && i == GetAnzahlKanten())
        return m_pOffenesEnde;
    return GespeicherteKante(i);
}

int CProfilKurve::Achslage(int i, double (*pKomponente)(double)) const
{
    const CProfilKurvenKante* pKante = GetKante(i);
    if (pKante == nullptr)
        return 0;
    const double c = pKomponente(pKante->GetWinkelXY());
    // The tolerance applies to the cosine or sine, not to the angle: near the axis an edge may
    // deviate by about the square root of 2·GeoEps. An angle of pi gives c = -1 and so the sign -1
    // for the cosine.
    return 1.0 - std::fabs(c) < GeoEps() ? Sign(c) : 0;
}

int CProfilKurve::IstWaagrecht(int i) const
{
    return Achslage(i, [](double a) { return std::cos(a); });
}

double CProfilKurve::GetTraufUeberstand() const
{
    // The count is tested first because IstWaagrecht(2) would record an index error on a bare
    // start edge. A ledge from (0, 0) to (-0.5, 0) followed by another segment gives 0.5.
    return GetAnzahlKanten() > 2 && IstWaagrecht(2) ? -GespeicherteKante(2)->GetEndPunkt()->x : 0.0;
}

int CProfilKurve::IstSenkrecht(int i) const
{
    return Achslage(i, [](double a) { return std::sin(a); });
}

int CProfilKurve::ZaehleKennung(const CKennungsObject* pKennung) const
{
    if (pKennung == nullptr)
        return 0;
    int nAnzahl = 0;
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
        nAnzahl += GespeicherteKante(i)->GetKennung() == pKennung;
    // The open end counts as well, so the plane of the last segment is counted twice: with planes
    // A, B, C on edges 1 to 3, A gives 1 and C gives 2.
    if (const CProfilKurvenKante* pEnde = m_pOffenesEnde)
        nAnzahl += pEnde->GetKennung() == pKennung;
    return nAnzahl;
}

int CProfilKurve::SetKennung(int i, CKennungsObject* pKennung)
{
    if (!IndexGueltig(i))
        return 0;
    GespeicherteKante(i)->SetKennung(pKennung);
    // The open end keeps its own plane reference. Without this step GetKante(n) would go on
    // answering the old plane.
    if (CProfilKurvenKante* pEnde = m_pOffenesEnde; pEnde != nullptr && i > 1 && i == GetAnzahlKanten())
        pEnde->SetKennung(pKennung);
    return 1;
}

void CProfilKurve::Leeren(CKennungsObject* pKennung)
{
    // Holds the plane before the edges go, since edge 1 may own the last reference to it.
    const CRefPointer<CKennungsObject> kennung(pKennung ? pKennung : GespeicherteKante(1)->GetKennung());
    RemoveAllKanten(TRUE);
    m_pOffenesEnde = nullptr;
    m_nFormZustand = Steigend;
    ErzeugeStartKante(kennung);
}

void CProfilKurve::ErzeugeStartKante(CKennungsObject* pKennung)
{
    auto* pStart = static_cast<CProfilKurvenKante*>(GetKantenSet()->InsertGerade(kUrsprung, kPi / 2.0, 0.0));
    AddKante(pStart);
    pStart->SetKennung(pKennung);
    UpdateStatus();
}

CPunkt CProfilKurve::EndPunkt() const
{
    const int n = GetAnzahlKanten();
    // Edge 1 is an unbounded line, so the chain starts at the origin, not at an end of that edge.
    return n > 1 ? CPunkt(*GespeicherteKante(n)->GetEndPunkt()) : kUrsprung;
}

// Neither the open end nor the shape state is updated here; callers do both once the segment is
// in.
CProfilKurvenKante* CProfilKurve::HaengeAn(const CPunkt& p, CKennungsObject* pKennung)
{
    CTGeoSet<CProfilKurvenKante>* pSet = GetKantenSet();
    auto* pKante = static_cast<CProfilKurvenKante*>(pSet->InsertStrecke(EndPunkt(), p));
    if (pKante == nullptr)
        return nullptr;
    if (!AddKante(pKante))
    {
        // The segment is already in the shared set when the curve refuses it, so it has to be
        // taken out there too.
        pSet->RemoveKante(pKante);
        return nullptr;
    }
    pKante->SetKennung(pKennung);
    UpdateStatus();
    return pKante;
}

void CProfilKurve::AktualisiereForm(const CPunkt& von, const CPunkt& nach)
{
    // The state only moves downwards. From (5, 3) to (4, 3) it turns from Steigend to
    // Zurueckweichend, a later step to (6, 2) makes it Fallend, and no further point raises it
    // again.
    if (von.y - nach.y >= GeoEps())
        m_nFormZustand = Fallend;
    else if (m_nFormZustand == Steigend && von.x - nach.x >= GeoEps())
        m_nFormZustand = Zurueckweichend;
}

void CProfilKurve::ErneuereOffenesEnde()
{
    const int n = GetAnzahlKanten();
    if (n < 2)
    {
        m_pOffenesEnde = nullptr;
        return;
    }
    const CProfilKurvenKante* pLetzte = GespeicherteKante(n);
    // The ray starts where the last segment ends and takes over its direction and plane. It is
    // built directly, outside the shared set, and the reference pointer releases its predecessor.
    m_pOffenesEnde =
        new CProfilKurvenKante(*pLetzte->GetEndPunkt(), pLetzte->GetWinkelXY(), pLetzte->GetNeigungswinkel(),
                               CKante::HalbgeradeAb, pLetzte->GetKennung());
}

int CProfilKurve::AddPunkt(double x, double y, CKennungsObject* pKennung)
{
    const CPunkt p(x, y, 0.0);
    if (GespeicherteKante(GetAnzahlKanten())->EnthaeltPunkt(p, 0))
    {
        CParameter::SetFehler(FehlerAufLetzterKante, this);
        return 0;
    }
    if (GetAnzahlKanten() == 1)
    {
        const CRefPointer<CKennungsObject> kennung(GespeicherteKante(1)->GetKennung());
        RemoveAllKanten(TRUE);
        ErzeugeStartKante(kennung);
    }
    const CPunkt von = EndPunkt();
    CProfilKurvenKante* pNeu = HaengeAn(p, pKennung);
    if (pNeu == nullptr)
    {
        CParameter::SetFehler(FehlerUngueltig, this);
        return 0;
    }
    try
    {
        // The new ray is complete before it replaces the old one, so a failure here leaves the old
        // open end in place and only the segment has to be undone.
        ErneuereOffenesEnde();
    }
    catch (...)
    {
        // The point goes again; the failure passes on.
        RemoveKante(pNeu);
        throw;
    }
    // Comes last so that a point taken back has not already changed the shape state.
    AktualisiereForm(von, p);
    return 1;
}

int CProfilKurve::AddRelativ(double dx, double dy, CKennungsObject* pKennung)
{
    const CPunkt ende = EndPunkt();
    return AddPunkt(ende.x + dx, ende.y + dy, pKennung);
}

int CProfilKurve::AddPolar(double dAzimut, double dLaenge, CKennungsObject* pKennung)
{
    // The azimuth is in radians counted from +x: pi/2 with length 2 moves the end by (0, 2).
    return AddRelativ(std::cos(dAzimut) * dLaenge, std::sin(dAzimut) * dLaenge, pKennung);
}

// Returns the index of the edge met and writes schnitt only on a hit. Level edges between the
// special first and last cases are passed over.
int CProfilKurve::SchneideLinie(const CKante& linie, int nErster, CPunkt& schnitt) const
{
    const int n = GetAnzahlKanten();
    for (int b = std::max(nErster, 1), nNaechstes = b + 1; b <= n; b = nNaechstes++)
    {
        std::unique_ptr<CKante> pProbe;
        const CKante* pTest = nullptr;
        if (b == 1)
        {
            // Tested before IstWaagrecht(2), which would record an index error here.
            if (n == 1)
                break;
            const int d = IstWaagrecht(2) ? 3 : 2;
            if (n < d)
                break;
            // From edge d's start back over the edge before it (the wall line or the eaves ledge)
            // and on beyond it; edge d itself comes next.
            const CPunkt start(*GespeicherteKante(d)->GetAnfangsPunkt());
            // Without a ledge both points are the origin, so the fallback angle pi/2 + pi sends
            // the ray down the wall. On (0, 0), (4, 3), (6, 8) the height -1 then meets it at (0,
            // -1), reported as edge 2.
            const CProfilKurvenKante* pDavor = GespeicherteKante(d - 1);
            const double dRueckwaerts =
                Richtungswinkel(*pDavor->GetAnfangsPunkt() - start, pDavor->GetWinkelXY() + kPi);
            pProbe = d < n ? std::make_unique<CKante>(start, dRueckwaerts, 0.0, FALSE)
                           : std::make_unique<CKante>(start, dRueckwaerts, 0.0);
            pTest = pProbe.get();
            b = d;
            // The loop header takes b from nNaechstes, so edge d is tested once more, now as
            // itself.
            nNaechstes = d;
        }
        else if (b == n)
        {
            // The last segment and the open end beyond it, as one ray from the segment's start.
            if (m_pOffenesEnde == nullptr)
                break;
            const CProfilKurvenKante* pLetzte = GespeicherteKante(n);
            pProbe = std::make_unique<CKante>(*pLetzte->GetAnfangsPunkt(), pLetzte->GetWinkelXY(),
                                              pLetzte->GetNeigungswinkel(), FALSE);
            pTest = pProbe.get();
        }
        else if (IstWaagrecht(b))
            continue;
        else
            pTest = GespeicherteKante(b);

        CMathSet* pMenge = nullptr;
        try
        {
            linie.Schneide(pMenge, *pTest, 1);
        }
        catch (...)
        {
            // A crossing the kernel cannot compute counts as none; the failure is dropped in the
            // one place that frees it and shows it under /CATCH.
            delete pMenge;
            DropCaughtException("CProfilKurve::SchneideLinie");
            return 0;
        }
        // Schneide fills a raw pointer, so ownership can pass to the smart pointer only after the
        // call has returned.
        const std::unique_ptr<CMathSet> menge(pMenge);
        if (menge->IsEmpty())
            continue;
        if (menge->GetDimension() == CMathSet::DimensionPunkt)
            schnitt = *dynamic_cast<const CPunkt*>(menge.get());
        else
            schnitt = *GespeicherteKante(std::max(b - 1, 1))->GetAnfangsPunkt();
        return b;
    }
    return 0;
}

int CProfilKurve::SchnittWaagrecht(double y, int nErster, CPunkt& schnitt) const
{
    return SchneideLinie(CKante(CPunkt(0.0, y, 0.0), 0.0, 0.0), nErster, schnitt);
}

int CProfilKurve::SchnittSenkrecht(double x, int nErster, CPunkt& schnitt) const
{
    return SchneideLinie(CKante(CPunkt(x, 0.0, 0.0), kPi / 2.0, 0.0), nErster, schnitt);
}

void CProfilKurve::EntferneAbKante(int nAb)
{
    // Runs from the top down so that the indices still to be visited stay valid.
    for (int i = GetAnzahlKanten(); i >= nAb; --i)
        RemoveKante(GespeicherteKante(i));
}

// The pieces must hold copies, because the old edges are gone before the first piece is read.
void CProfilKurve::BaueNeu(const std::vector<Stueck>& stuecke)
{
    EntferneAbKante(2);
    m_pOffenesEnde = nullptr;
    m_nFormZustand = Steigend;
    for (const Stueck& stueck : stuecke)
    {
        const CPunkt von = EndPunkt();
        // A piece without length or one that is refused is skipped, and the next one starts from
        // the end reached so far.
        if (stueck.ende != von && HaengeAn(stueck.ende, stueck.kennung))
            AktualisiereForm(von, stueck.ende);
    }
    ErneuereOffenesEnde();
    UpdateStatus();
}

int CProfilKurve::Kappen(int a, double x, double y)
{
    const int n = GetAnzahlKanten();
    if (!IndexGueltig(a) || n < 2 || a < 2)
        return 0;
    CPunkt p(x, y, 0.0);
    if (a < n && IstSenkrecht(a) && std::fabs(x - GespeicherteKante(a)->GetAnfangsPunkt()->x) < GeoEps())
    {
        p = *GespeicherteKante(a)->GetAnfangsPunkt();
        ++a;
    }
    std::vector<Stueck> stuecke;
    CPunkt vorher = kUrsprung;
    // Inner ends are shifted by p: cutting (0, 0), (4, 3), (6, 8) on edge 2 at (2, 1.5) puts the
    // first new end at (2, 1.5). The last edge keeps only its direction, laid on from the previous
    // end, as it runs on without limit.
    for (int j = a; j <= n; ++j)
    {
        const CProfilKurvenKante* pKante = GespeicherteKante(j);
        const CProfilKurvenKante* pEnde = m_pOffenesEnde;
        if (j == n && pEnde != nullptr)
            vorher = vorher + pEnde->GetRichtung();
        else
            vorher = *pKante->GetEndPunkt() - p;
        vorher.SetPosition(TRUE);
        stuecke.push_back({vorher, pKante->GetKennung()});
    }
    BaueNeu(stuecke);
    return 1;
}

void CProfilKurve::Spiegeln()
{
    std::vector<Stueck> stuecke;
    for (int j = 2; j <= GetAnzahlKanten(); ++j)
    {
        const CProfilKurvenKante* pKante = GespeicherteKante(j);
        const CPunkt& ende = *pKante->GetEndPunkt();
        stuecke.push_back({CPunkt(-ende.x, ende.y, ende.z), pKante->GetKennung()});
    }
    // The shape state is derived afresh: a first segment to (4, 3) becomes one to (-4, 3) and
    // gives Zurueckweichend.
    BaueNeu(stuecke);
}
