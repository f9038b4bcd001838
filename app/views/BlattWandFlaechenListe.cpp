/*
 * Measures the walls of the project and writes the areas as tab-separated rows. Each storey passes
 * its walls to ListeWand, which writes the rows of a wall and at the same time adds its areas to
 * the exterior, interior or dormer sums. The totals are therefore written last, from sums that
 * were cleared at the start. Whether the project has several layers is settled once, before the
 * first wall, and steers both the wall rows and the totals.
 */
#include "app/views/BlattWandFlaechenListe.h"

#include "app/views/WandFlaechenMessung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/openings/Gaupe.h"
#include "sprache/common/ids/WandListenIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNCREATE(CBlattWandFlaechenListe, CBlattListenBase)

namespace
{
constexpr int kNachkomma = 3;
constexpr UINT kGanz[] = {IDS_WFL_INNEN_GANZ, IDS_WFL_KONSTRUKTION_GANZ, IDS_WFL_AUSSEN_GANZ};
// Both label arrays are in the order interior, construction, exterior, the order in which
// SeitenZeilen computes its index.
constexpr UINT kOhne[] = {IDS_WFL_INNEN_OHNE, IDS_WFL_KONSTRUKTION_OHNE, IDS_WFL_AUSSEN_OHNE};

// The label, a tab and the area in m² with its unit; a title row is its label and a tab.
CString FlaechenZeile(UINT nLabel, double dFlaeche)
{
    return LoadLanguageString(nLabel) + "\t" + DoubleToText(dFlaeche, kNachkomma) + "\t" +
           LoadLanguageString(IDS_WFL_QUADRATMETER);
}

CString TitelZeile(const CString& titel)
{
    return titel + "\t";
}

// The index of a layer side in the sums; −1 for a side outside −1..+1, which has none.
int SummenIndex(int nSeite)
{
    // Side −1 gives 0, side 0 gives 1 and side +1 gives 2; side 2 gives −1, which the caller must
    // test before indexing.
    return nSeite >= -1 && nSeite <= 1 ? nSeite + 1 : -1;
}
} // namespace

CBlattWandFlaechenListe::CBlattWandFlaechenListe() : m_GaupenSichtbar(0.0), m_GaupenOhneFehlflaechen(0.0)
{
    // One letter for each column of FlaechenZeile: the label, the number and the unit. A title row
    // fills just the first.
    m_strFormat = "lrc";
}

void CBlattWandFlaechenListe::ErzeugeListe()
{
    PrepareWandFlaechenListe();
    SetzeTabelle(10.0, 1.0, 4);
}

void CBlattWandFlaechenListe::PrepareWandFlaechenListe()
{
    m_Zeilen.RemoveAll();
    // ListeWand adds to these sums, so without the reset a second call would count the walls
    // twice.
    m_AussenSummen = {};
    m_InnenSummen = {};
    m_GaupenSichtbar = 0.0;
    m_GaupenOhneFehlflaechen = 0.0;
    // The current document's project; the sheet's own answers only once it is in a document.
    const CBauvorhaben* pProjekt = ::GetBauvorhaben();
    // Set before the return below, so the flag is FALSE when there is no project.
    m_bSchichten = pProjekt && pProjekt->GetKonstruktionsart() == CBauvorhaben::kMehrereSchichten;
    if (!pProjekt)
        return;
    CRefObjectArray<CGeschoss> geschosse(1);
    pProjekt->GetGeschosse(geschosse, FALSE);
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
        ListeGeschoss(*geschosse.GetAt(i));

    m_Zeilen.Add(TitelZeile(LoadLanguageString(IDS_WFL_SUMME_AUSSEN)));
    SummenZeilen(m_AussenSummen);
    m_Zeilen.Add(FlaechenZeile(IDS_WFL_GAUPE_SICHTBAR, m_GaupenSichtbar));
    m_Zeilen.Add(FlaechenZeile(IDS_WFL_GAUPE_OHNE_FEHLFLAECHEN, m_GaupenOhneFehlflaechen));
    m_Zeilen.Add("");
    m_Zeilen.Add(TitelZeile(LoadLanguageString(IDS_WFL_SUMME_INNEN)));
    SummenZeilen(m_InnenSummen);
}

// Goes over the same walls twice, once for each value of bInnen. The number handed on is the
// storey's own index of the wall, not its position in the array, so the sorting does not renumber
// walls.
void CBlattWandFlaechenListe::ListeGeschoss(CGeschoss& geschoss)
{
    m_Zeilen.Add(TitelZeile(geschoss.GetName()));
    m_Zeilen.Add("");
    CRefObjectArray<CWand> waende(1);
    geschoss.GetAlleWaende(waende, TRUE, FALSE);
    // The house and dormer sides first, then the inner walls.
    for (const bool bInnen : {false, true})
        for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
            if (CWand* pWand = waende.GetAt(i); (pWand->IsInnenWand() != FALSE) == bInnen)
                ListeWand(*pWand, geschoss.GetWandIndex(pWand));
}

void CBlattWandFlaechenListe::ListeWand(CWand& wand, int nNummer)
{
    const CHausGrund* pHausGrund = wand.GetHausGrund();
    const bool bGaupe = pHausGrund && pHausGrund->IsGaupe();
    const CGeschoss* pGeschoss = wand.GetGeschoss();
    // Of the roof storey just the dormer walls are listed; its other walls leave no row, not even
    // an empty one.
    if (pGeschoss && pGeschoss->IsDachgrund() && !bGaupe)
        return;
    // A wall without layers leaves an empty row, with no title and no share in the sums.
    CSchichten* pSchichten = wand.GetVorhandeneSchichten();
    if (!pSchichten)
    {
        m_Zeilen.Add("");
        return;
    }
    CTraegerArray oeffnungen;
    wandflaechen::SammleOeffnungen(wand, oeffnungen);
    const bool bInnen = wand.IsInnenWand() != FALSE;
    if (!bGaupe)
        m_Zeilen.Add(TitelZeile(LoadLanguageString(bInnen ? IDS_WFL_INNENWAND : IDS_WFL_AUSSENWAND) + ":" +
                                IntToText(nNummer)));
    // The dormer's side 3 lies against the main roof: nothing of it is listed.
    else if (pHausGrund->GetHausseite(3) == &wand)
        return;
    else
        ListeGaupenWand(wand, oeffnungen);
    // Dormer walls reach this point too, after their visible-area rows. Without several layers the
    // range is 0 to 0, so the loop runs once, for the construction layer.
    const int nErste = m_bSchichten ? pSchichten->GetErsteNr() : 0;
    const int nLetzte = m_bSchichten ? pSchichten->GetLetzteNr() : 0;
    const double dSchwelle = wandflaechen::AbzugsSchwelle();
    for (int n = nErste; n <= nLetzte; ++n)
    {
        CTraegerArray flaechen;
        // A number in the range that has no layer is passed as null and still gets its two rows.
        wandflaechen::SammleFlaechen(wand, pSchichten->HatSchicht(n) ? pSchichten->GetAt(n) : nullptr,
                                     m_bSchichten != FALSE, flaechen);
        const wandflaechen::SFlaechen gemessen = wandflaechen::Miss(flaechen, oeffnungen, dSchwelle);
        const std::array<double, 2> paar{gemessen.dGanz, gemessen.dOhneOeffnungen};
        SeitenZeilen(n, paar);
        // The index picks the side and j the kind of area: 0 whole, 1 without openings. A side 2
        // would get rows but no place in the sums.
        if (const int k = SummenIndex(n); k >= 0)
            for (std::size_t j = 0; j < 2; ++j)
                (bInnen ? m_InnenSummen : m_AussenSummen)[static_cast<std::size_t>(k)][j] += paar[j];
    }
    m_Zeilen.Add("");
}

void CBlattWandFlaechenListe::ListeGaupenWand(CWand& wand, const CTraegerArray& oeffnungen)
{
    const auto* pGaupe = dynamic_cast<const CGaupe*>(wand.GetHausGrund());
    const double dSichtbar = pGaupe ? wandflaechen::GaupenWandFlaeche(*pGaupe, wand) : 0.0;
    CString name;
    wand.GetKurzBezeichnung(name);
    m_Zeilen.Add(TitelZeile(name));
    m_Zeilen.Add(FlaechenZeile(IDS_WFL_GAUPE_SICHTBAR, dSichtbar));
    m_GaupenSichtbar += dSichtbar;
    // The openings come off the visible area: 12.0 m² with 2.5 m² to deduct gives 9.5 m².
    const double dOhne = dSichtbar - wandflaechen::AbzugsFlaeche(oeffnungen);
    m_Zeilen.Add(FlaechenZeile(IDS_WFL_GAUPE_OHNE_FEHLFLAECHEN, dOhne));
    m_GaupenOhneFehlflaechen += dOhne;
}

void CBlattWandFlaechenListe::SeitenZeilen(int nSeite, const std::array<double, 2>& flaechen)
{
    // Sides beyond ±1 take the label of the nearest side, so the index stays within the arrays: −2
    // gives 0 and 2 gives 2.
    const std::size_t k = nSeite < 0 ? 0 : nSeite == 0 ? 1 : 2;
    m_Zeilen.Add(FlaechenZeile(kGanz[k], flaechen[0]));
    m_Zeilen.Add(FlaechenZeile(kOhne[k], flaechen[1]));
}

void CBlattWandFlaechenListe::SummenZeilen(const Summen& summen)
{
    // Without several layers only side 0 is written, the one side ListeWand has filled then.
    for (int nSeite = -1; nSeite <= 1; ++nSeite)
        if (m_bSchichten || nSeite == 0)
            SeitenZeilen(nSeite, summen[static_cast<std::size_t>(nSeite + 1)]);
}
