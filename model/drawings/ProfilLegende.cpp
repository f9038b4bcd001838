// The legend of the profile sketch: the side's number and the main values of the section.
#include "core/GraphObjArray.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOText.h"
#include "model/drawings/BereichsID.h"
#include "model/drawings/ProfilSkizze.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <vector>

namespace
{
// Where the side's number stands, and where on the sheet the value lines start (from its top left
// corner) and how far apart they lie.
const CPunkt kSeitenPosition = ProfilPunkt(1.0, -0.8);
constexpr double kLinksAufBlatt = 0.005;
// Subtracted from the sheet's height in ZeichneLegende, since sheet y grows upwards: on a sheet
// 0.297 high the first line stands at 0.237.
constexpr double kUnterOberkante = 0.06;
constexpr double kZeilenAbstand = 0.005;
constexpr int kDezimalen = 3;

struct SLegendenZeile
{
    UINT nLabel;
    // The blanks between label and value, so that the values of the lines line up.
    int nLeerzeichen;
    // Points into the SProfilWerte handed to Zeilen, which must outlive the lines. dAnzeige is
    // kept beside it because the pitch is held in radians but shown in degrees.
    const SProfilWert* pWert;
    double dAnzeige;
    UINT nEinheit;
};

// The label alone while the value is unset.
CString ZeilenText(const SLegendenZeile& zeile)
{
    CString text = LoadLanguageString(zeile.nLabel);
    if (!zeile.pWert->IstGesetzt())
        return text;
    for (int i = 0; i < zeile.nLeerzeichen; ++i)
        text += ' ';
    return text + DoubleToText(zeile.dAnzeige, kDezimalen) + " " + LoadLanguageString(zeile.nEinheit);
}

std::vector<SLegendenZeile> Zeilen(const SProfilWerte& w)
{
    // These three lines do not depend on the roof type; their order here is their order down the
    // sheet.
    std::vector<SLegendenZeile> zeilen{
        {IDS_NEIGUNG, 11, &w.m_Neigung, RadToDeg(w.m_Neigung.m_dWert), IDS_NEIGUNG_GRAD},
        {IDS_PROFIL_MEASURE_TO_RIDGE, 4, &w.m_Firstmass, w.m_Firstmass.m_dWert, IDS_PROFIL_METER},
        {IDS_PROFIL_RIDGE_HEIGHT, 14, &w.m_Firsthoehe, w.m_Firsthoehe.m_dWert, IDS_PROFIL_METER}};
    const auto laenge = [&zeilen](UINT nLabel, int nLeerzeichen, const SProfilWert& wert) {
        zeilen.push_back({nLabel, nLeerzeichen, &wert, wert.m_dWert, IDS_PROFIL_METER});
    };
    // Types 0 and 1 share the wall plate's height and differ in the line after it; types 2 and 3
    // get the transom's two values. Another type keeps just the three lines above.
    switch (w.m_nDachart)
    {
    case 0:
    case 1:
        laenge(IDS_PROFIL_HEIGHT_TOP_EDGE_WALL_PLATE, 1, w.m_PfetteHoehe);
        if (w.m_nDachart == 1)
            laenge(IDS_PROFIL_WALL_PLATE_DISTANCE, 2, w.m_PfetteAbstand);
        else
            laenge(IDS_PROFIL_CAUTION_CEILING, 10, w.m_DeckenAbstand);
        break;
    case 2:
    case 3:
        laenge(IDS_SCHWELLE_OBEN, 5, w.m_SchwelleOben);
        laenge(IDS_PROFIL_TRANSOM_SUPPORT_WIDTH, 2, w.m_Auflagerbreite);
        break;
    default:
        break;
    }
    return zeilen;
}
} // namespace

void CProfilSkizze::ZeichneLegende(CGraphObjArray& array, const CZeichenBereich* pBereich) const
{
    const CBereichsID id(kLegendenBereich, 0.0, 0.0, 0.0, nullptr);
    const auto text = [&](const CString& inhalt, const CPunkt& position)
    {
        auto* pText = new CGOText(nullptr, 0, kTextStift, kTextLayer, inhalt, position, 0.0, kTextSchrift,
                                  kTextAnker, 0);
        pText->SetBereichsID(id);
        array.Add(pText);
    };
    // Comes before the checks below, so the side's number appears even without a sheet or ridge
    // values.
    text(LoadLanguageString(IDS_GEBAEUDESEITE) + " " + DezimalText(m_W.m_nSeitenNummer), kSeitenPosition);

    const CZeichenBlatt* pBlatt = pBereich ? pBereich->GetBlatt() : nullptr;
    if (!pBlatt || !m_W.m_Firstmass.IstGesetzt() || !m_W.m_Firsthoehe.IstGesetzt())
        return;
    CPunkt2D zeile =
        pBereich->BlattZuWelt(CPunkt2D(kLinksAufBlatt, pBlatt->GetBlattHoehe() - kUnterOberkante));
    // The spacing is a sheet length converted to a world length, so the lines keep their distance
    // on paper whatever the scale.
    const double dSchritt = pBereich->BlattZuWeltLaenge(kZeilenAbstand);
    for (const SLegendenZeile& z : Zeilen(m_W))
    {
        text(ZeilenText(z), pBereich->RueckProjektion(zeile, 0.0));
        // The next line stands lower. An unset value still takes up its line, with the label
        // alone.
        zeile.y -= dSchritt;
    }
}
