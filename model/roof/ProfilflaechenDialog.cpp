// The profile plane's dialog: seven pages, of which the roof type shows one or two, each roof
// type's help topic, the pitch derived (not typed) for the types that compute it, and the button
// to the lath dialog once the profile is complete.
#include "model/roof/ProfilflaechenDialogTyp.h"

#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <utility>
#include <vector>

namespace
{
constexpr UINT kPitch = 40030;

// The items of pages 0 to 6 in order.
const std::array<std::vector<UINT>, CProfilflaechenDialogTyp::kLetzteSeite + 1> kProfilSeiten = {{
    {40030, 40112, 40113, 40006, 40004, 40032, 40031, 40035, 40114, 40063},
    {40030, 40112, 40113, 40055, 40032, 40031, 40035, 40114, 40033, 40034},
    {40030, 40112, 40113, 40006, 40004, 40064, 40039, 40041, 40035, 40114, 40063},
    {40030, 40112, 40113, 40064, 40039, 40041, 40065, 40010, 40119},
    {40010, 40033, 40034, 40055, 40115},
    {40010, 40065, 40119, 40033, 40034, 40055, 40069},
    {40033, 40034, 40055},
}};

// The label of each input: the text with which the legend and the information lines show its value;
// an input that neither shows is labelled by the text under its own id.
constexpr std::pair<UINT, UINT> kLabels[] = {{40030, 1017}, {40112, 1073}, {40113, 1075}, {40006, 1054},
                                             {40004, 1052}, {40063, 1105}, {40032, 1009}, {40031, 1013},
                                             {40033, 1034}, {40034, 1036}, {40115, 1221}, {40010, 1019},
                                             {40039, 4062}, {40041, 4063}, {40064, 1107}, {40065, 1109}};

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
    {{0, 4}, 0, 48110, 1099},
    {{1}, 1, 48138, 1100},
    {{2, 5}, 5, 48134, 1101},
    {{3, 6}, 6, 48137, 1102},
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
