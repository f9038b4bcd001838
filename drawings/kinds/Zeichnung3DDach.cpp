#include "drawings/kinds/Zeichnung3DDach.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/kinds/RechteckSammler.h"
#include "geometry/curves/Kurve.h"
#include "graphics/objects/GOText.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "sprache/common/ids/DrawingIds.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <optional>
#include <vector>

IMPLEMENT_SERIAL(CZeichnung3DDach, CZeichnung3D, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZeichnung3DDachNummern, CZeichnung3D, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kZeichnung3DDachVersion = 1;
// The clearance between a measure text and the edge or label beside it, as a share of the text's
// height.
constexpr double kAbstandJeHoehe = 0.25;
// The position kind of a reference point in the area's drawing coordinates.
constexpr int kPositionImBereich = 1;
// The measure texts' flags with the vertical alignment replaced: centred on the reference point, and
// hanging from it.
constexpr DWORD kMittig = (CZeichnung3DDach::kTextFlags & ~TextFlags::kUnten) | TextFlags::kMitteV;
constexpr DWORD kHaengend = (CZeichnung3DDach::kTextFlags & ~TextFlags::kUnten) | TextFlags::kOben;

// An edge collected once for all the roof planes that share it, with the centroid of the plane it
// was collected from (the side its text stands on) when that plane has one.
struct SKante
{
    CPunkt start, ende;
    std::optional<CPunkt> schwerpunkt;
    bool IstGleich(const CPunkt& a, const CPunkt& b) const
    {
        return (start == a && ende == b) || (start == b && ende == a);
    }
};

// The building's roof planes, from the last to the first.
template <class F> void FuerJedeDachflaeche(const CTraegerMultiPlane& koerper, F f)
{
    for (int i = koerper.GetAnzahlFlaechen(); i >= 1; --i)
        if (CTraegerFlaeche* pFlaeche = koerper.GetFlaeche(i); pFlaeche && pFlaeche->IsDachflaeche())
            f(*pFlaeche);
}

CPunkt2D Projektion(const CArbeitsBereich* pBereich, const CPunkt& punkt)
{
    CPunkt2D eben;
    return pBereich->Projiziere(eben, &punkt);
}

// The label the plane gave the build list for its own number, or null.
CGOText* Beschriftung(const CGraphObjArray& liste, const CTraegerFlaeche& flaeche)
{
    for (int i = liste.m_nBase; i <= liste.GetUpperBound(); ++i)
        if (auto* pText = dynamic_cast<CGOText*>(liste.GetAt(i)); pText && pText->GetOwner() == &flaeche)
            return pText;
    return nullptr;
}

// A text's extent across its direction, in drawing units, measured in the sheet's font.
double Hoehe(const CArbeitsBereich* pBereich, const CGOText& text)
{
    CPunkt2D laengs, quer;
    text.GetTextRahmen(pBereich, &laengs, &quer);
    return quer.Betrag();
}

// A text of the measures at a point of the drawing.
CGOText* MassText(const CArbeitsBereich* pBereich, const CString& text, const CPunkt2D& punkt, double dWinkel,
                  DWORD dwFlags)
{
    return new CGOText(pBereich, 0, CZeichnung3DDach::kTextStift, CZeichnung3DDach::kTextLayer, text,
                       CPunkt(punkt), dWinkel, CZeichnung3DDach::kSchriftStift, dwFlags, kPositionImBereich);
}

// The plane's area at its centroid. Where the plane wrote its number there, the number, turned as
// the plane runs, is centred on the centroid, so that it takes the same room whichever way it reads,
// and the area hangs below it by its real extent.
CGOText* FlaechenText(const CArbeitsBereich* pBereich, const CGraphObjArray& liste,
                      const CTraegerFlaeche& flaeche, const CString& text, const CPunkt& schwerpunkt)
{
    CGOText* pNummer = Beschriftung(liste, flaeche);
    if (!pNummer)
        return new CGOText(pBereich, 0, CZeichnung3DDach::kTextStift, CZeichnung3DDach::kTextLayer, text,
                           schwerpunkt, 0.0, CZeichnung3DDach::kSchriftStift, CZeichnung3DDach::kTextFlags,
                           0);
    pNummer->SetFlags(kMittig);
    CRect2D nummer;
    pNummer->GetRect(pBereich, &nummer);
    const CPunkt2D mitte = Projektion(pBereich, schwerpunkt);
    CGOText* pFlaeche = MassText(pBereich, text, mitte, 0.0, kHaengend);
    const CPunkt2D punkt =
        mitte + CPunkt2D(0.0, nummer.GetMin().y - kAbstandJeHoehe * Hoehe(pBereich, *pFlaeche));
    pFlaeche->SetPosition(CPunkt(punkt), 0.0, kPositionImBereich);
    return pFlaeche;
}

// The edge's length along it, centred on its midpoint moved into the plane it was collected from by
// half the text's height and a clearance, so that the text keeps clear of the edge whichever way it
// reads.
CGOText* KantenText(const CArbeitsBereich* pBereich, const CString& text, const SKante& kante)
{
    const CPunkt2D a = Projektion(pBereich, kante.start), b = Projektion(pBereich, kante.ende);
    const CPunkt2D mitte = 0.5 * (a + b);
    CPunkt2D innen = (b - a).GetNormale();
    if (kante.schwerpunkt && innen.Skalarprodukt(Projektion(pBereich, *kante.schwerpunkt) - mitte) < 0.0)
        innen = -innen;
    const double dWinkel = (kante.ende - kante.start).GetWinkelXY();
    CGOText* pText = MassText(pBereich, text, mitte, dWinkel, kMittig);
    const CPunkt2D punkt = mitte + (0.5 + kAbstandJeHoehe) * Hoehe(pBereich, *pText) * innen;
    pText->SetPosition(CPunkt(punkt), dWinkel, kPositionImBereich);
    return pText;
}
} // namespace

void CZeichnung3DDach::Serialize(CArchive& ar)
{
    CZeichnung3D::Serialize(ar);
    SerializeVersion(ar, kZeichnung3DDachVersion, kZeichnung3DDachVersion);
}

CArbeitsZeichnung* CZeichnung3DDach::Clone() const
{
    return KopieMitBezuegen<CZeichnung3DDach>();
}

BOOL CZeichnung3DDach::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    AddDachflaechen(pBereich);
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper || !pBereich)
        return 1;
    // A text's extent on the drawing follows the area's scale, and the sheet fits the area to the
    // roof only after the build: fitted first, the texts are placed at the scale they are painted
    // at, not at that of the view shown before.
    CRect2D ausdehnung;
    DachAusdehnung(pBereich, ausdehnung);
    const_cast<CArbeitsBereich*>(pBereich)->UpdateAusschnitt(ausdehnung, TRUE);
    AddMassTexte(pBereich, *pKoerper);
    return 1;
}

void CZeichnung3DDach::AddMassTexte(const CArbeitsBereich* pBereich, const CTraegerMultiPlane& koerper)
{
    std::vector<SKante> kanten;
    // A plane that cannot be read ends the scan; what was collected is still labelled.
    SwallowExceptions(
        [&]
        {
            FuerJedeDachflaeche(
                koerper,
                [&](CTraegerFlaeche& flaeche)
                {
                    std::optional<CPunkt> schwerpunkt;
                    if (CPunkt punkt; flaeche.GetSchwerpunkt(punkt))
                    {
                        schwerpunkt = punkt;
                        CString text;
                        text.Format("%.3lf %s", std::fabs(flaeche.GetInhalt()),
                                    static_cast<LPCTSTR>(LoadLanguageString(IDS_DACHFLAECHE_EINHEIT)));
                        AddGO(pBereich, FlaechenText(pBereich, GetGOListe(), flaeche, text, punkt));
                    }
                    for (int k = flaeche.GetAnzahlKurven(); k >= 1; --k)
                    {
                        const CKurve* pKurve = flaeche.GetKurve(k);
                        for (int e = pKurve ? pKurve->GetAnzahlKanten() : 0; e >= 1; --e)
                        {
                            const CObjKante* pKante = pKurve->GetKante(e, TRUE);
                            const CObjPunkt* pStart = pKante ? pKante->GetAnfangsPunkt(pKurve) : nullptr;
                            const CObjPunkt* pEnde = pKante ? pKante->GetEndPunkt(pKurve) : nullptr;
                            if (!pStart || !pEnde)
                                continue;
                            bool bBekannt = false;
                            for (auto it = kanten.rbegin(); it != kanten.rend() && !bBekannt; ++it)
                                bBekannt = it->IstGleich(*pStart, *pEnde);
                            if (!bBekannt)
                                kanten.push_back({*pStart, *pEnde, schwerpunkt});
                        }
                    }
                });
        });
    for (auto it = kanten.rbegin(); it != kanten.rend(); ++it)
    {
        CString text;
        text.Format("%.3lf m", (it->ende - it->start).Betrag());
        AddGO(pBereich, KantenText(pBereich, text, *it));
    }
}

BOOL CZeichnung3DDach::GetTitelID(CString& sTitel)
{
    LoadStr(&sTitel, IDS_ZEICHNUNG_3D_DACH);
    return FALSE;
}

BOOL CZeichnung3DDach::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    DachAusdehnung(pBereich, rect);
    return 1;
}

void CZeichnung3DDach::DachAusdehnung(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    CRechteckSammler sammler(pBereich, rect);
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            sammler.Vereinige(pKoerper->GetFlaeche(i));
    sammler.StandardWennLeer();
}

void CZeichnung3DDachNummern::Serialize(CArchive& ar)
{
    CZeichnung3D::Serialize(ar);
    SerializeVersion(ar, kZeichnung3DDachVersion, kZeichnung3DDachVersion);
}

CArbeitsZeichnung* CZeichnung3DDachNummern::Clone() const
{
    return KopieMitBezuegen<CZeichnung3DDachNummern>();
}

BOOL CZeichnung3DDachNummern::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        FuerJedeDachflaeche(*pKoerper, [&](CTraegerFlaeche& flaeche) { AddGO(pBereich, &flaeche); });
    return 1;
}
