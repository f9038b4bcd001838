/*
 * Draws the plan of the shown storeys and dimension chains round one of them. BuildGOArray adds
 * walls, openings, roof planes and the area's own sections and living areas; the walls come either
 * as one region per storey or as one face per layer. BuildMassGO works on a single storey,
 * m_pMassGeschoss: it takes the extent of its walls, makes a chain per level and side, fills in
 * corners and openings, and registers the chains worth showing. Which storeys are shown depends on
 * the sheet: a layout sheet uses the drawing's own list, other sheets the current selection.
 */
#include "drawings/kinds/ZeichnungArchitekturGrundriss.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/SchichtDarstellung.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "drawings/kinds/RechteckSammler.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GORegion.h"
#include "graphics/objects/GOSchnitt.h"
#include "model/annotations/GOMass.h"
#include "model/drawings/GOWohnflaeche.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/openings/Auswechslung.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/DrawingIds.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <cmath>

IMPLEMENT_SERIAL(CZeichnungArchitekturGrundriss, CArbeitsZeichnung_mit_Serialize, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kZeichnungArchitekturGrundrissVersion = 2;
// The first chain distance, and the step outwards from one registered chain to the next.
constexpr double kErsterAbstand = -6.0;
constexpr double kAbstandsSchritt = 4.0;
// The dimension object's style of the side chains.
constexpr int kKettenStil = 2;
// A wall corner lies on a house side within this distance.
constexpr double kAufSeite = 0.01;
// Walls drawn layer by layer lie on this layer.
constexpr WORD kSchichtLayer = 1;

// The marker value of level 0 and its step per level, by side.
constexpr std::array<double, 4> kMarkerBasis = {-1388.0, -2388.0, -3388.0, -4388.0};
// With these tables the bottom side has -1388 on level 0 and -1388 - 3894 = -5282 on level 1.
constexpr std::array<double, 4> kMarkerSchritt = {-3894.0, -4894.0, -5894.0, -6894.0};

// The corners are joined in the order given, so the caller must pass them running round the
// outline; A, B, C, D as GetSchichtABCD names them would cross over.
CRefObjectArray<CObjPunkt> Viereck(const CPunkt (&ecken)[4])
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    return punkte;
}

// The quarter turn (0 bottom, 1 right, 2 top, 3 left) that a plan angle equals; -1 for none.
int ViertelDrehung(double dWinkel)
{
    // The result serves directly as the side index of the chains, so a wall at 90 degrees gives 1
    // and belongs to the right side, and one at 45 degrees gives -1 and gets no side.
    const double a = NormalizeAngle(dWinkel);
    for (int i = 0; i < 4; ++i)
        if (AnglesEqual(a, i * kPi / 2.0))
            return i;
    return -1;
}

bool LiegtAufSeite(CWand& seite, const CPunkt& p)
{
    const CPunkt a = seite.GetStartPunkt(), b = seite.GetEndPunkt();
    const CPunkt ab = b - a;
    const double dLaenge2 = ab.Skalarprodukt(ab);
    // The foot of the perpendicular is held within the side's two ends. For a side from (0, 0) to
    // (10, 0), the point (4, 0.005) has t = 0.4 and a distance of 0.005, so it lies on it; (12, 0)
    // has t = 1.2, cut to 1, and is 2 away. A side without length is treated as its start point.
    double t = dLaenge2 > 0.0 ? (p - a).Skalarprodukt(ab) / dLaenge2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const CPunkt fuss = a + t * ab;
    const double dx = p.x - fuss.x, dy = p.y - fuss.y;
    return std::sqrt(dx * dx + dy * dy) <= kAufSeite;
}

void AddEcke(CGOMass* pKette, const CPunkt& p, BOOL bErste = FALSE)
{
    pKette->AddMassItemVonPunkt(p, 1, TRUE, bErste, CZeichnungArchitekturGrundriss::kMassStift, nullptr,
                                nullptr, FALSE);
}

// The points of a chain that count: shown and not a marker.
int AktiveAnzahl(const CGOMass& kette)
{
    int n = 0;
    for (int i = 0; i < kette.GetAnzahl(FALSE); ++i)
        n += kette.GetMassItem(i).m_nSichtbar != 0 && kette.GetMassItem(i).m_wLayer != 0;
    return n;
}

// The result can be null when the sheet has no project; the callers in this file test it.
CBauvorhaben* Projekt()
{
    return CZeichnungsUmgebung::Get().GetBlattProjekt();
}
} // namespace

double CZeichnungArchitekturGrundriss::MarkerWert(Seite eSeite, int nEbene)
{
    return kMarkerBasis[eSeite] + kMarkerSchritt[eSeite] * nEbene;
}

void CZeichnungArchitekturGrundriss::Serialize(CArchive& ar)
{
    CArbeitsZeichnung_mit_Serialize::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kZeichnungArchitekturGrundrissVersion, 1);
    if (ar.IsStoring())
    {
        ar.WriteObject(m_pMassGeschoss);
        ar << static_cast<LONG>(m_nBemassung);
        return;
    }
    // In version 1 the storey to be dimensioned stood as the last entry of the storey list. It is
    // moved into its own field, so that it no longer counts as a shown storey, and dimensioning is
    // switched on. With an empty list both fields keep their initial values.
    if (wVersion == 1)
    {
        Feld_Ptr<CGeschoss>& geschosse = GetBezuegeZumLesen().m_Geschosse;
        if (geschosse.GetSize() > 0)
        {
            m_pMassGeschoss = geschosse.GetAt(geschosse.GetUpperBound());
            geschosse.RemoveAt(geschosse.GetUpperBound());
            m_nBemassung = 1;
        }
        return;
    }
    m_pMassGeschoss = ReadObjectOf<CGeschoss>(ar);
    LONG nBemassung = 0;
    ar >> nBemassung;
    m_nBemassung = static_cast<int>(nBemassung);
}

CArbeitsZeichnung* CZeichnungArchitekturGrundriss::Clone() const
{
    auto* pKopie = KopieMitBezuegen<CZeichnungArchitekturGrundriss>();
    pKopie->m_nBemassung = m_nBemassung;
    pKopie->m_pMassGeschoss = m_pMassGeschoss;
    // The copy also remembers the storeys selected at this moment. On a layout sheet
    // IsGeschossSichtbar asks that list instead of the selection, so the copy goes on showing them
    // when the selection changes.
    if (CBauvorhaben* pProjekt = Projekt())
    {
        CRefObjectArray<CGeschoss> geschosse;
        pProjekt->GetGeschosse(geschosse, TRUE);
        for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
            if (CGeschoss* pGeschoss = geschosse.GetAt(i);
                pGeschoss && CZeichnungsUmgebung::Get().IsGewaehlt(*pGeschoss))
                pKopie->MerkeGeschoss(pGeschoss);
    }
    return pKopie;
}

BOOL CZeichnungArchitekturGrundriss::GetTitelID(CString& sTitel)
{
    LoadStr(&sTitel, IDS_ZEICHNUNG_ARCHITEKTUR_GRUNDRISS);
    return TRUE;
}

BOOL CZeichnungArchitekturGrundriss::IsGeschossSichtbar(const CGeschoss* pGeschoss) const
{
    if (!pGeschoss)
        return FALSE;
    const CZeichnungsUmgebung& umgebung = CZeichnungsUmgebung::Get();
    // On a layout sheet the current selection plays no part; elsewhere a storey needs both the
    // storey bar and its selection.
    if (umgebung.IsLayoutBlatt())
        return GetBezuege().m_Geschosse.Contains(const_cast<CGeschoss*>(pGeschoss));
    return umgebung.HatGeschossBar() && umgebung.IsGewaehlt(*pGeschoss);
}

BOOL CZeichnungArchitekturGrundriss::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    CBauvorhaben* pProjekt = Projekt();
    // The two ways of drawing walls exclude each other, and the region comes first: the layer
    // setting counts just when neither the construction kind nor the outer wall setting asks for
    // the region. If no condition holds, no walls are drawn.
    if (pProjekt &&
        (pProjekt->GetKonstruktionsart() == CBauvorhaben::kEineSchicht || GetSettingInt(kAussenwand) == 1))
        AddWaendeAlsRegion(pBereich);
    else if (GetSettingInt(kSchichten) == 1)
        AddWandSchichten(pBereich);

    CTypIter<CAuswechslung> oeffnungen;
    for (CAuswechslung* p = oeffnungen.GetNext(); p; p = oeffnungen.GetNext())
    {
        // Chimneys are drawn whatever storeys are shown. Doors and wall windows need a wall, since
        // its storey decides whether they appear.
        if (p->IsKamin())
            AddGO(pBereich, p);
        else if ((p->IsTuer() || p->IsWandFenster()) && p->GetWand() &&
                 IsGeschossSichtbar(p->GetWand()->GetGeschoss()))
            AddGO(pBereich, p);
    }

    AddCadObjekte(pBereich);
    if (pProjekt && IsGeschossSichtbar(pProjekt->GetDachgrundGeschoss()))
        AddDachflaechenGO(pBereich);
    if (pBereich)
    {
        // Sections and living areas belong to one area each, told by its ID; those without an ID
        // or with another one are left out.
        CTypIter<CGOSchnitt> schnitte;
        for (CGOSchnitt* p = schnitte.GetNext(); p; p = schnitte.GetNext())
            if (const CBereichsID* pID = p->GetBereichsID(); pID && *pID == pBereich->GetBereichsID())
                AddGO(pBereich, p);
        CTypIter<CGOWohnflaeche> wohnflaechen;
        for (CGOWohnflaeche* p = wohnflaechen.GetNext(); p; p = wohnflaechen.GetNext())
            if (const CBereichsID* pID = p->GetBereichsID(); pID && *pID == pBereich->GetBereichsID())
                AddGO(pBereich, p);
    }
    return 1;
}

template <class F> void CZeichnungArchitekturGrundriss::FuerGezeigteGeschosse(F f) const
{
    CBauvorhaben* pProjekt = Projekt();
    if (!pProjekt)
        return;
    CRefObjectArray<CGeschoss> geschosse;
    pProjekt->GetGeschosse(geschosse, TRUE);
    // The storeys run from the last to the first, which fixes the order in which their walls enter
    // the build list.
    for (int g = geschosse.GetUpperBound(); g >= geschosse.m_nBase; --g)
        if (CGeschoss* pGeschoss = geschosse.GetAt(g); IsGeschossSichtbar(pGeschoss))
            f(*pGeschoss);
}

namespace
{
// Every layer j of every wall of the storey with its plan corners A, B, D, C, which run round it.
template <class F> void FuerJedeWandSchicht(const CGeschoss& geschoss, F f)
{
    CRefObjectArray<CWand> waende;
    geschoss.GetAlleWaende(waende, FALSE, FALSE);
    for (int w = waende.m_nBase; w <= waende.GetUpperBound(); ++w)
    {
        CWand* pWand = waende.GetAt(w);
        // A null wall skips the loop through its condition, and the start value 1 is then never
        // used.
        for (int j = pWand ? pWand->GetErsteSchichtNr() : 1; pWand && j <= pWand->GetLetzteSchichtNr(); ++j)
        {
            CPunkt ecken[4];
            // C goes to index 3 and D to index 2, so the four points run round the layer. The
            // callers rely on this: index 0 and 3 are A and C, index 2 and 3 are the edge from D
            // to C.
            pWand->GetSchichtABCD(j, ecken[0], ecken[1], ecken[3], ecken[2]);
            f(*pWand, j, ecken);
        }
    }
}
} // namespace

BOOL CZeichnungArchitekturGrundriss::AddWaendeAlsRegion(const CArbeitsBereich* pBereich)
{
    const BOOL bFuellen = GetSettingInt(kFuellen) == 1;
    FuerGezeigteGeschosse(
        [&](CGeschoss& geschoss)
        {
            // One region takes in the walls of a whole storey, and it carries the storey as its
            // model object and the storey's pen. It is added to the drawing while still empty and
            // filled through the same pointer afterwards.
            auto* pRegion = new CGORegion(0);
            pRegion->SetModellObjekt(&geschoss);
            pRegion->SetStift(geschoss.GetStift());
            if (!bFuellen)
                pRegion->SetSchraffur(-1);
            AddGO(pBereich, pRegion);
            FuerJedeWandSchicht(geschoss,
                                [&](CWand&, int, const CPunkt(&ecken)[4])
                                {
                                    // A layer whose A and C coincide has no width.
                                    if (ecken[0] == ecken[3])
                                        return;
                                    CRefObjectArray<CObjPunkt> punkte = Viereck(ecken);
                                    pRegion->AddFlaeche(punkte);
                                });
            CTypIter<CAuswechslung> oeffnungen;
            for (CAuswechslung* p = oeffnungen.GetNext(); p; p = oeffnungen.GetNext())
            {
                // The openings are cut out after all layers are in, because a layer added later
                // could cover the gap again. A door or window is cut from the region of its own
                // storey, a chimney from that of each shown storey, as it has no storey test.
                const bool bInGeschoss = p->GetWand() && p->GetWand()->GetGeschoss() == &geschoss;
                CPunkt ecken[4];
                if ((p->IsKamin() || ((p->IsTuer() || p->IsWandFenster()) && bInGeschoss)) &&
                    p->GetGrundrissEcken(ecken))
                {
                    CRefObjectArray<CObjPunkt> punkte = Viereck(ecken);
                    pRegion->SubFlaeche(punkte);
                }
            }
        });
    return 1;
}

BOOL CZeichnungArchitekturGrundriss::AddWandSchichten(const CArbeitsBereich* pBereich)
{
    const BOOL bFuellen = GetSettingInt(kFuellen) == 1;
    FuerGezeigteGeschosse(
        [&](CGeschoss& geschoss)
        {
            FuerJedeWandSchicht(
                geschoss,
                [&](CWand& wand, int j, const CPunkt(&ecken)[4])
                {
                    // A layer whose inner edge has no length shows nothing.
                    if (ecken[2] == ecken[3])
                        return;
                    // Layer and pen are set on the wall object itself and stay set after the
                    // build. This comes before the face is made from the wall.
                    wand.SetLayer(kSchichtLayer);
                    wand.SetStift(kMassStift);
                    CRefObjectArray<CObjPunkt> punkte = Viereck(ecken);
                    auto* pFlaeche = new CGOFlaeche(&wand, punkte);
                    CSchichten* pSchichten = wand.GetVorhandeneSchichten();
                    // The face keeps its initial hatch when filling is off, when the wall has no
                    // layers set up, or when there is no layer for this number.
                    if (const CSchicht* pSchicht = pSchichten ? pSchichten->GetSchicht(j) : nullptr;
                        pSchicht && bFuellen)
                        pFlaeche->SetSchraffur(CSchichtDarstellung::Get().GetSchraffur(*pSchicht), 0.0);
                    AddGO(pBereich, pFlaeche);
                });
        });
    return 1;
}

CGOMass* CZeichnungArchitekturGrundriss::WaehleMasskette(const CArbeitsBereich* pBereich, const CPunkt& p,
                                                         CGOMass* a, CGOMass* b)
{
    CPunkt2D P;
    pBereich->Projiziere(P, &p);
    // This is a signed distance from the line through the chain's first and last point, positive
    // to the left of its direction. With A (0, 0), B (10, 0) and P (3, 2) it is (2 * 10 - 3 * 0) /
    // 10 = 2. A chain whose points cannot be had, or coincide, counts as 0.
    const auto abstand = [&](const CGOMass* pKette)
    {
        CPunkt2D A, B;
        if (!pKette->GetMassPunkt(pBereich, 0, FALSE, A) ||
            !pKette->GetMassPunkt(pBereich, pKette->GetAnzahl(FALSE) - 1, FALSE, B))
            return 0.0;
        const double dLaenge = std::hypot(B.x - A.x, B.y - A.y);
        return dLaenge > 0.0 ? ((P.y - A.y) * (B.x - A.x) - (P.x - A.x) * (B.y - A.y)) / dLaenge : 0.0;
    };
    // The chain with the smaller signed distance wins, and b is taken when both are equal.
    return abstand(b) > abstand(a) ? a : b;
}

BOOL CZeichnungArchitekturGrundriss::BuildMassGO(const CArbeitsBereich* pBereich)
{
    CBauvorhaben* pProjekt = Projekt();
    // The return value is the dimensioning switch, here and at the end, and does not tell whether
    // chains were made. The area must exist from here on, as the helpers use it without a test.
    if (!pProjekt || !m_nBemassung || !pBereich)
        return m_nBemassung;
    const CZeichnungsUmgebung& umgebung = CZeichnungsUmgebung::Get();
    // The selected storey replaces the remembered one, which Serialize and Clone then pass on.
    // With no selection, and on a layout sheet, the remembered storey stays.
    if (!umgebung.IsLayoutBlatt())
        if (CGeschoss* pGewaehlt = umgebung.GetGewaehltesGeschoss())
            m_pMassGeschoss = pGewaehlt;

    // Chains that are not registered die with the build.
    CRefObjectArray<CGOMass> ketten;
    // The chains only add to the plan: a wall that cannot be measured ends them, the plan stands.
    SwallowExceptions(
        [&]
        {
            CRefObjectArray<CWand> waende;
            pProjekt->GetAlleWaende(waende, FALSE, FALSE);
            CRect2D rect;
            CRechteckSammler sammler(pBereich, rect);
            for (int w = waende.m_nBase; w <= waende.GetUpperBound(); ++w)
            {
                CWand* pWand = waende.GetAt(w);
                if (!pWand || pWand->GetGeschoss() != m_pMassGeschoss)
                    continue;
                CPunkt erste[4], letzte[4];
                pWand->GetSchichtABCD(pWand->GetErsteSchichtNr(), erste[0], erste[1], erste[2], erste[3]);
                pWand->GetSchichtABCD(pWand->GetLetzteSchichtNr(), letzte[0], letzte[1], letzte[2],
                                      letzte[3]);
                // These are C and D of the last layer and A and B of the first, so the extent
                // covers the full thickness of the wall. The order of the corners does not matter
                // here.
                for (const CPunkt* p : {&letzte[2], &letzte[3], &erste[0], &erste[1]})
                {
                    CPunkt2D q;
                    sammler.Vereinige(pBereich->Projiziere(q, p));
                }
            }
            const CPunkt2D minimum = rect.GetMin(), maximum = rect.GetMax();
            // This leaves the lambda alone. Without walls in the storey, or with an extent of no
            // width or height, there is no side to measure along.
            if (sammler.IsLeer() || IsZero(maximum.x - minimum.x) || IsZero(maximum.y - minimum.y))
                return;

            // The chains by level and side; each side from its base point towards its direction point.
            const auto modell = [&](double x, double y)
            { return pBereich->RueckProjektion(CPunkt2D(x, y), 0.0); };
            // The sides run round the extent, each starting where the one before ends, in the
            // order of the side index. For an extent from (0, 0) to (10, 8), side 1 runs from (10,
            // 0) to (10, 8).
            const std::array<std::pair<CPunkt, CPunkt>, 4> linien = {{
                {modell(minimum.x, minimum.y), modell(maximum.x, minimum.y)},
                {modell(maximum.x, minimum.y), modell(maximum.x, maximum.y)},
                {modell(maximum.x, maximum.y), modell(minimum.x, maximum.y)},
                {modell(minimum.x, maximum.y), modell(minimum.x, minimum.y)},
            }};
            CGOMass* kette[kEbenen][4] = {};
            for (int i = 0; i < kEbenen; ++i)
                for (int s = 0; s < 4; ++s)
                {
                    const auto& [basis, richtung] = linien[static_cast<std::size_t>(s)];
                    // The distance is provisional, -6 on level 0 and -10 on level 1; registration
                    // below sets the final one. Each chain takes the next number of
                    // m_nBuildStatus, which BuildGOArray sets back to 0.
                    auto* pKette =
                        new CGOMass(pBereich->GetBereichsID(), ++m_nBuildStatus, kMassStift, kMassLayer,
                                    basis, richtung, kErsterAbstand - kAbstandsSchritt * i,
                                    s < 2 ? 1.0 : -1.0, CGOMass::kAbstaende, 1, 0, 1);
                    pKette->SetLesbarkeit(kKettenStil);
                    // Each chain starts with the two ends of its side and a marker. The marker
                    // does not count, so AktiveAnzahl gives 2 for a chain that has gained nothing
                    // more.
                    AddEcke(pKette, basis, TRUE);
                    AddEcke(pKette, richtung);
                    pKette->AddMassItem(MarkerWert(static_cast<Seite>(s), i), 0, TRUE, FALSE, 0, nullptr,
                                        nullptr, FALSE);
                    ketten.Add(pKette);
                    kette[i][s] = pKette;
                }

            // Level 1: the house sides and the wall corners on them.
            CRefObjectArray<CWand> seiten;
            pProjekt->GetHausseiten(seiten, FALSE, FALSE);
            for (int h = seiten.m_nBase; h <= seiten.GetUpperBound(); ++h)
            {
                CWand* pSeite = seiten.GetAt(h);
                // A house side of another storey, or one that is not at a quarter turn, gets -1
                // and adds nothing to the chains.
                const int s = pSeite && pSeite->GetGeschoss() == m_pMassGeschoss
                                  ? ViertelDrehung(pSeite->GetAbsolutenWinkel())
                                  : -1;
                if (s < 0)
                    continue;
                CGOMass* pKette = kette[1][s];
                AddEcke(pKette, pSeite->GetStartPunkt());
                AddEcke(pKette, pSeite->GetEndPunkt());
                for (int w = waende.m_nBase; w <= waende.GetUpperBound(); ++w)
                {
                    CWand* pWand = waende.GetAt(w);
                    if (!pWand || pWand == pSeite || pWand->GetGeschoss() != m_pMassGeschoss)
                        continue;
                    const double a = pWand->GetAbsolutenWinkel();
                    // An inner wall counts when it runs along or across the axes: at 90 degrees
                    // the cosine is zero and it stays, at 45 degrees neither value is zero and it
                    // is skipped. Outer walls are tested at any angle.
                    if (pWand->IsInnenWand() && !IsZero(std::sin(a)) && !IsZero(std::cos(a)))
                        continue;
                    CPunkt ecken[4];
                    pWand->GetSchichtABCD(pWand->GetErsteSchichtNr(), ecken[0], ecken[1], ecken[2], ecken[3]);
                    for (const CPunkt& p : ecken)
                        if (LiegtAufSeite(*pSeite, p))
                            AddEcke(pKette, p);
                }
            }

            // Level 0: chimneys and the doors and windows of the house sides.
            CTypIter<CAuswechslung> oeffnungen;
            for (CAuswechslung* p = oeffnungen.GetNext(); p; p = oeffnungen.GetNext())
            {
                CPunkt ecken[4];
                if (p->IsKamin())
                {
                    // A chimney turned off the axes has no edges along the chains and is passed
                    // over. The corners are fetched last, so they are used just when the call
                    // succeeds.
                    if (ViertelDrehung(p->GetGrundrissWinkel()) < 0 || !pBereich->IsLayerFlag(13, 1) ||
                        !p->GetGrundrissEcken(ecken))
                        continue;
                    for (const CPunkt& e : ecken)
                    {
                        // Every corner goes to one horizontal and one vertical chain. The choice
                        // is made per corner, so a single chimney can be split between opposite
                        // sides.
                        AddEcke(WaehleMasskette(pBereich, e, kette[0][kUnten], kette[0][kOben]), e);
                        AddEcke(WaehleMasskette(pBereich, e, kette[0][kRechts], kette[0][kLinks]), e);
                    }
                    continue;
                }
                CWand* pWand = p->GetWand();
                if (!(p->IsTuer() || p->IsWandFenster()) || !pWand || pWand->IsInnenWand() ||
                    pWand->GetGeschoss() != m_pMassGeschoss)
                    continue;
                // Unlike a chimney, a door or window follows the direction of its wall, not the
                // nearer side, and all four corners go to that one chain.
                const int s = ViertelDrehung(pWand->GetAbsolutenWinkel());
                if (s < 0 || !p->GetGrundrissEcken(ecken))
                    continue;
                for (const CPunkt& e : ecken)
                    AddEcke(kette[0][s], e);
                kette[0][s]->AddVerknuepfung(p);
            }

            // Registered are the outermost chains and those with more than their two corners; each
            // side's registered chains lie one step apart from the wall outwards.
            for (int s = 0; s < 4; ++s)
            {
                // Registering comes after all measuring, so an exception thrown while the chains
                // are being filled leaves none of them in the drawing.
                double dAbstand = kErsterAbstand;
                for (int j = 0; j < kEbenen; ++j)
                {
                    CGOMass* pKette = kette[j][s];
                    // More than two counted points means that something besides the side's ends is
                    // measured. If level 0 drops out here, level 1 moves in to -6 and the next
                    // registered chain to -10, so no gap is left.
                    if (j < kEbenen - 1 && AktiveAnzahl(*pKette) <= 2)
                        continue;
                    pKette->SetLinienAbstand(dAbstand);
                    dAbstand -= kAbstandsSchritt;
                    AddMass(pKette);
                }
            }
        });
    return m_nBemassung;
}
