/*
 * Fills the quantity entries for connectors, straps and steel bars. Counting entries let the
 * take-off write straight into their number, while the list entries clear their lines, collect
 * them from the take-off, the members or CMengenQuellen, and then set the computed flag. Strap and
 * steel-bar entries also supply a group key, by which AddTabZeile sorts their lines and adds a sum
 * per group.
 */
#include "model/quantities/VerbinderEintraege.h"

#include "model/layers/Balkenverbinder.h"
#include "model/machining/Balkenschuh.h"
#include "model/quantities/MassenHoelzer.h"
#include "model/quantities/Massenermittlung.h"
#include "model/quantities/MengenQuellen.h"
#include "sprache/common/ids/MassenIds.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The prefix of a joist connector's line by the form type of its record.
CString BalkenschuhPraefix(int nFormtyp)
{
    switch (nFormtyp)
    {
    case Datensatz_Balkenverbinder::kBalkenschuh:
        return "A:";
    case Datensatz_Balkenverbinder::kTypI:
        return "I:";
    case Datensatz_Balkenverbinder::kTypT:
        return "T:";
    case Datensatz_Balkenverbinder::kVerdecktHolz:
    case Datensatz_Balkenverbinder::kVerdecktStahl:
        return "NHT:";
    default:
        return "?? ";
    }
}

// A null timber or one that is no CHolz fails the cast and counts as not in a joist layer.
bool IstDeckenHolz(const CBearbeitetesHolz* pHolz)
{
    const CHolz* pBalken = dynamic_cast<const CHolz*>(pHolz);
    return pBalken && pBalken->IstInBalkenlage();
}
} // namespace

void CMEXBetonanker::Berechne()
{
    MisstDurchMassenermittlung([this](CMassenermittlung& massen) { massen.ZaehleBetonanker(m_Anzahl); });
}

void CMEXSparrennaegel::Berechne()
{
    // m_Bereich serves as the counting rule: 2 takes every purlin a rafter touches, 1 only rafters
    // planed over their whole length.
    MisstDurchMassenermittlung([this](CMassenermittlung& massen)
                               { massen.ZaehleSparrennaegel(m_Anzahl, m_Bereich); });
}

void CMEXGruppierteListe::AddTabZeile(const CStringArray& einheiten, CStringArray& zeilen)
{
    // Besides suppressing output, the empty check protects the access to the first line below.
    if (!m_bBerechnet || m_Zeilen.GetSize() == 0)
        return;
    // Groups are found by comparing neighbours, so lines of one key must be adjacent; unsorted, a
    // key could get several sums. The sort changes the stored order.
    m_Zeilen.SortiereNach([this](const CMEEintrag& zeile) { return GruppenSchluessel(zeile); });
    const CString text = GetAnzeigetext(false);
    const CString einheit = EinheitName(einheiten, m_Einheit);
    CString gruppe = GruppenSchluessel(m_Zeilen[0]);
    double dSumme = 0.0;
    const auto summenZeile = [&]()
    {
        // The sum and its unit go to columns four and five, which the detail lines leave empty.
        zeilen.Add(text + gruppe + "\t" + LoadLanguageString(IDS_MEX_SUMME) + "\t\t" +
                   WertAlsText(dSumme, m_Einheit) + "\t" + einheit);
    };
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
    {
        const CMEEintrag& zeile = m_Zeilen[i];
        const CString schluessel = GruppenSchluessel(zeile);
        if (schluessel != gruppe)
        {
            // Must run before gruppe changes, because the lambda reads it by reference. Lengths 4
            // and 5 under one key, then 6 under the next, give the sums 9 and 6.
            summenZeile();
            dSumme = 0.0;
            gruppe = schluessel;
        }
        zeilen.Add(text + schluessel + "\t" + FormatMenge(zeile) + "\t" + einheit + "\t\t");
        // The summed length of the line: a merged line holds several pieces.
        dSumme += zeile.m_Menge[CMEEintrag::kLaenge];
    }
    // The last group has no following key to trigger its sum.
    summenZeile();
}

void CMEXRispenband::Berechne()
{
    m_Zeilen.LoescheAlle();
    if (CMassenermittlung* pMassen = m_Umgebung.GetMassenermittlung())
        pMassen->SammleRispenbaender(m_Zeilen, m_Bereich);
    // Set even without a take-off; the entry then counts as computed with no lines.
    m_bBerechnet = true;
}

CString CMEXRispenband::GruppenSchluessel(const CMEEintrag& zeile) const
{
    // Extents are cut to whole millimetres, so 50.9 by 3.2 mm gives "50 * 3" and shares a group
    // with 50.1 by 3.4 mm. The leading blank separates the key from the entry's text.
    return " " + CMassenermittlung::RispenbandSchluessel(zeile.m_Abmessung[1], zeile.m_Abmessung[2]);
}

void CMEXStahlstab::Berechne()
{
    m_Zeilen.LoescheAlle();
    FuerHoelzer(CMassenermittlung::QueryWerkstoff2(),
                [this](const CHolz& holz)
                {
                    FuerStuecke(holz,
                                [&](const SHolzStueck& stueck) {
                                    // Adds each body piece separately, with the member's material
                                    // text, the text GruppenSchluessel groups by.
                                    m_Zeilen.AddLaengeVolumenEinzeln(stueck.dLaenge, stueck.dBreite,
                                                                     stueck.dHoehe, holz.GetMaterialText());
                                });
                });
    m_bBerechnet = true;
}

CString CMEXStahlstab::GruppenSchluessel(const CMEEintrag& zeile) const
{
    return " " + zeile.m_Text;
}

void CMEXPfettenanker::Berechne()
{
    m_Zeilen.LoescheAlle();
    // Only anchors of the kind in m_Bereich count, 0 for double ties and 1 for rafters. A record
    // standing for 4 anchors adds 4 pieces, one with 0 adds none.
    for (const CMengenQuellen::SPfettenanker& anker : CMengenQuellen::Get().GetPfettenanker())
        if (anker.nArt == m_Bereich)
            for (int i = 0; i < anker.nAnzahl; ++i)
                m_Zeilen.AddStueck(anker.strTyp);
    m_bBerechnet = true;
}

void CMEXBalkenschuhe::Berechne()
{
    m_Zeilen.LoescheAlle();
    CTypIter<CBalkenschuh> schuhe(TRUE);
    for (const CBalkenschuh* pSchuh = schuhe.GetNext(); pSchuh; pSchuh = schuhe.GetNext())
    {
        if (m_Bereich != 0)
        {
            const bool bAnDecke =
                IstDeckenHolz(pSchuh->GetErstesHolz()) || IstDeckenHolz(pSchuh->GetZweitesHolz());
            // With a nonzero m_Bereich, variant 5 keeps shoes that touch a joist-layer timber,
            // variant 6 keeps the others, and a different variant keeps none. One of the two
            // timbers is enough.
            if (!(m_Variante == 5 && bAnDecke) && !(m_Variante == 6 && !bAnDecke))
                continue;
        }
        const Datensatz_Balkenverbinder* pVerbinder = pSchuh->GetVerbinder();
        // A shoe without a connector record is still counted, under the prefix for form type 0 and
        // without a name.
        m_Zeilen.AddStueck(pVerbinder ? BalkenschuhPraefix(pVerbinder->Formtyp) + pVerbinder->BEZ.m_Text
                                      : BalkenschuhPraefix(0));
    }
    m_bBerechnet = true;
}

void CMEXPfostentraeger::Berechne()
{
    m_Zeilen.LoescheAlle();
    for (const CString& name : CMengenQuellen::Get().GetPfostentraeger())
        m_Zeilen.AddStueck(name);
    m_bBerechnet = true;
}

void CMEXKopfplatte::Berechne()
{
    m_Zeilen.LoescheAlle();
    // The sizes are written third, second, first, so plates with equal sizes get the same text.
    for (const std::array<double, 3>& groessen : CMengenQuellen::Get().GetKopfplatten())
        m_Zeilen.AddStueck(DoubleToText(groessen[2], 4) + " * " + DoubleToText(groessen[1], 4) + " * " +
                           DoubleToText(groessen[0], 4));
    m_bBerechnet = true;
}
