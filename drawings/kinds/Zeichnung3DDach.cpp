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
#include <vector>

IMPLEMENT_SERIAL(CZeichnung3DDach, CZeichnung3D, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZeichnung3DDachNummern, CZeichnung3D, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kZeichnung3DDachVersion = 1;

// An edge collected once for all the roof planes that share it.
struct SKante
{
    CPunkt start, ende;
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
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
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
                    CPunkt schwerpunkt;
                    if (flaeche.GetSchwerpunkt(schwerpunkt))
                    {
                        CString text;
                        text.Format("%.3lf %s", std::fabs(flaeche.GetInhalt()),
                                    static_cast<LPCTSTR>(LoadLanguageString(IDS_DACHFLAECHE_EINHEIT)));
                        AddGO(pBereich, new CGOText(pBereich, 0, kTextStift, kTextLayer, text, schwerpunkt,
                                                    0.0, kSchriftStift, kTextFlags, 0));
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
                                kanten.push_back({*pStart, *pEnde});
                        }
                    }
                });
        });
    for (auto it = kanten.rbegin(); it != kanten.rend(); ++it)
    {
        CString text;
        text.Format("%.3lf m", (it->ende - it->start).Betrag());
        AddGO(pBereich, new CGOText(pBereich, 0, kTextStift, kTextLayer, text, it->start, it->ende,
                                    (it->ende - it->start).GetWinkelXY(), kSchriftStift, kTextFlags, 0));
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
