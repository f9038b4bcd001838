// The profile plane's dialog: seven pages, of which the roof type shows one or two, each roof
// type's help topic, the pitch derived (not typed) for the types that compute it, and the button
// to the lath dialog once the profile is complete.
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <utility>
#include <vector>

namespace
{
constexpr UINT kPitch = IDS_WERT_NEIGUNG;

// The items of pages 0 to 6 in order.
const std::array<std::vector<UINT>, CProfilflaechenDialogTyp::kLetzteSeite + 1> kProfilSeiten = {{
    {IDS_WERT_NEIGUNG, IDS_WERT_GRUNDMASS, IDS_WERT_HOEHE, IDS_KIND_PURLIN, IDS_WERT_TRAUFHOEHE,
     IDS_WERT_PFETTE_HOEHE, IDS_WERT_PFETTE_ABSTAND, IDS_OBHOLZ_RECHTWINKLIG, IDS_WERT_VERTICAL_OBHOLZ,
     IDS_WERT_MAUERHOEHE_SPARREN},
    {IDS_WERT_NEIGUNG, IDS_WERT_GRUNDMASS, IDS_WERT_HOEHE, IDS_WERT_RAFTER_STRENGTH, IDS_WERT_PFETTE_HOEHE,
     IDS_WERT_PFETTE_ABSTAND, IDS_OBHOLZ_RECHTWINKLIG, IDS_WERT_VERTICAL_OBHOLZ, IDS_WERT_PFETTENBREITE,
     IDS_WERT_PFETTENSTAERKE},
    {IDS_WERT_NEIGUNG, IDS_WERT_GRUNDMASS, IDS_WERT_HOEHE, IDS_KIND_PURLIN, IDS_WERT_TRAUFHOEHE,
     IDS_WERT_SCHWELLE_AUSSEN, IDS_WERT_SCHWELLE_OBEN, IDS_WERT_MASS_SCHWELLE, IDS_OBHOLZ_RECHTWINKLIG,
     IDS_WERT_VERTICAL_OBHOLZ, IDS_WERT_MAUERHOEHE_SPARREN},
    {IDS_WERT_NEIGUNG, IDS_WERT_GRUNDMASS, IDS_WERT_HOEHE, IDS_WERT_SCHWELLE_AUSSEN, IDS_WERT_SCHWELLE_OBEN,
     IDS_WERT_MASS_SCHWELLE, IDS_WERT_AUFLAGERBREITE, IDS_WERT_WANDSTAERKE,
     IDS_WERT_HEIGHT_INSIDE_TRANSOM_SUPPORT},
    {IDS_WERT_WANDSTAERKE, IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE, IDS_WERT_RAFTER_STRENGTH,
     IDS_WERT_DECKENABSTAND},
    {IDS_WERT_WANDSTAERKE, IDS_WERT_AUFLAGERBREITE, IDS_WERT_HEIGHT_INSIDE_TRANSOM_SUPPORT,
     IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE, IDS_WERT_RAFTER_STRENGTH, IDS_KNAGGE_HOEHE},
    {IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE, IDS_WERT_RAFTER_STRENGTH},
}};

// The label of each input: the text with which the legend and the information lines show its value;
// an input that neither shows is labelled by the text under its own id.
constexpr std::pair<UINT, UINT> kLabels[] = {{IDS_WERT_NEIGUNG, IDS_NEIGUNG},
                                             {IDS_WERT_GRUNDMASS, IDS_PROFIL_MEASURE_TO_RIDGE},
                                             {IDS_WERT_HOEHE, IDS_PROFIL_RIDGE_HEIGHT},
                                             {IDS_KIND_PURLIN, IDS_PROFIL_HORIZONTAL_ROOF_OVERHANG},
                                             {IDS_WERT_TRAUFHOEHE, IDS_PROFIL_EAVES_HEIGHT},
                                             {IDS_WERT_MAUERHOEHE_SPARREN, IDS_PROFIL_WALL_HEIGHT_RAFTERS},
                                             {IDS_WERT_PFETTE_HOEHE, IDS_PROFIL_HEIGHT_TOP_EDGE_WALL_PLATE},
                                             {IDS_WERT_PFETTE_ABSTAND, IDS_PROFIL_WALL_PLATE_DISTANCE},
                                             {IDS_WERT_PFETTENBREITE, IDS_PROFIL_PURLIN_WIDTH},
                                             {IDS_WERT_PFETTENSTAERKE, IDS_PROFIL_PURLIN_STRENGTH},
                                             {IDS_WERT_DECKENABSTAND, IDS_PROFIL_CAUTION_CEILING},
                                             {IDS_WERT_WANDSTAERKE, IDS_MAUERBREITE},
                                             {IDS_WERT_SCHWELLE_OBEN, IDS_SCHWELLE_OBEN},
                                             {IDS_WERT_MASS_SCHWELLE, IDS_PROFIL_MEASURE_TO_TRANSOM_TOP},
                                             {IDS_WERT_SCHWELLE_AUSSEN, IDS_PROFIL_HEIGHT_OUTER_EDGE_TRANSOM},
                                             {IDS_WERT_AUFLAGERBREITE, IDS_PROFIL_TRANSOM_SUPPORT_WIDTH}};

UINT ProfilLabel(UINT nWert)
{
    for (const auto& [nEingabe, nLabel] : kLabels)
        if (nEingabe == nWert)
            return nLabel;
    return nWert;
}

// Per roof type 0 to 3: its pages, the page that has a help topic of its own and that topic, and
// the text of the type.
struct SDachart
{
    std::vector<int> seiten;
    int nHilfeSeite;
    UINT nHilfe;
    UINT nText;
};
const std::array<SDachart, 4> kDacharten = {{
    {{0, 4}, 0, IDH_PROFILFLAECHE_PFETTENDACH_UEBERSTAND, IDS_PROFIL_PURLIN_ROOF_WITH_OVERHANG},
    {{1}, 1, IDH_PROFILFLAECHE_PFETTENDACH_TRAUFE0, IDS_PROFIL_PURLIN_ROOF_WITH_EAVES_0},
    {{2, 5}, 5, IDH_PROFILFLAECHE_SPARRENDACH_UEBERSTAND, IDS_PROFIL_RAFTER_ROOF_WITH_OVERHANG},
    {{3, 6}, 6, IDH_PROFILFLAECHE_SPARRENDACH_OHNE_UEBERSTAND, IDS_PROFIL_RAFTER_ROOF_WITHOUT_OVERHANG},
}};

const SDachart* FindeDachart(int nDachart)
{
    return nDachart >= 0 && nDachart < static_cast<int>(kDacharten.size()) ? &kDacharten[nDachart] : nullptr;
}
} // namespace

void CProfilflaechenDialogTyp::ShowProfilDialog()
{
    CreateMapper(kLetzteSeite, IDS_PROFILEINGABE);
    for (int nSeite = 0; nSeite <= kLetzteSeite; ++nSeite)
    {
        AddPage(nSeite, IDS_PROFILEINGABE, IDD_STANDARD_PAGE);
        for (UINT nWert : kProfilSeiten[nSeite])
            AddEingabe(nWert, nSeite);
        UpdatePage(nSeite);
        for (UINT nWert : kProfilSeiten[nSeite])
            SetItemLabel(nWert, nSeite, ProfilLabel(nWert));
    }
    const int nDachart = GetDachart();
    ZeigeSeitenFuerDachart(nDachart);
    ShowDialog(0, kBefehlProfileingabe, nullptr);
    // Types 0 to 2 derive the pitch from the other values; it is shown, never typed.
    for (int nSeite : {0, 1, 2})
        DisableItem(kPitch, nSeite);
    if (const SDachart* pArt = FindeDachart(nDachart))
    {
        SetPageParam(pArt->nHilfeSeite, pArt->nHilfe);
        PrepareDialog(LoadLanguageString(IDS_PROFILEINGABE) + ":" + LoadLanguageString(pArt->nText));
    }
    OnUpdateDataItem(0, 0);
}

void CProfilflaechenDialogTyp::ZeigeSeitenFuerDachart(int nDachart)
{
    for (int nSeite = 0; nSeite <= kLetzteSeite; ++nSeite)
        DisablePage(nSeite);
    if (const SDachart* pArt = FindeDachart(nDachart))
        for (int nSeite : pArt->seiten)
            EnablePage(nSeite);
}

void CProfilflaechenDialogTyp::SetLattenKnopf(BOOL bFertig)
{
    SetButtons(0, "", 0, "", 0, "", bFertig ? kBefehlLattendialog : 0,
               bFertig ? LoadLanguageString(IDS_LATTUNG) : CString(), nullptr);
}
