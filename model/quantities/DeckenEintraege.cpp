/*
 * Measures ceilings and floors from four sources: the carrier planes, the floor plates, the
 * storeys' layer sets and the timber members. Each Berechne clears its own lines or quantities
 * first, so a second run replaces the result and does not add to it. It sets m_bBerechnet last,
 * even when the source is absent and the result stays empty.
 */
#include "model/quantities/DeckenEintraege.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/BodenSchichten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/layers/Schichten.h"
#include "model/quantities/MassenHoelzer.h"
#include "model/quantities/Massenermittlung.h"
#include "model/quantities/MengenQuellen.h"

namespace
{
// The insulation layers of every layer set, by material.
template <class T> void AddDaemmung(CMEEintragArray& zeilen, const CRefObjectArray<T>& saetze)
{
    // The bounds come from the array itself, so the loop holds for whatever base index it was
    // built with.
    for (int s = saetze.m_nBase; s <= saetze.GetUpperBound(); ++s)
    {
        const CSchichten* pSchichten = saetze.GetAt(s);
        // A null layer set fails the loop condition at once and is skipped; the start value 0 is
        // then never used.
        for (int i = pSchichten ? pSchichten->GetErsteNr() : 0; pSchichten && i <= pSchichten->GetLetzteNr();
             ++i)
            if (const CSchicht* pSchicht = pSchichten->GetAt(i); pSchicht && pSchicht->IsDaemmschicht())
                zeilen.AddFlaeche(pSchicht->GetDaemmFlaeche(), pSchicht->GetName());
    }
}
} // namespace

void CMEXDecke::Berechne()
{
    m_Zeilen.LoescheAlle();
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        {
            const CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
            if (!pFlaeche || pFlaeche->GetArt() != CTraegerFlaeche::kArtBalkenlage)
                continue;
            // Only the split by storey gives a name. Otherwise, and for a plane without a storey,
            // the area is entered under the empty name.
            const CGeschoss* pGeschoss = m_Aufteilung == kNachGeschoss ? pFlaeche->GetGeschoss() : nullptr;
            m_Zeilen.AddFlaeche(pFlaeche->GetNettoInhalt(), pGeschoss ? pGeschoss->GetName() : CString());
        }
    m_bBerechnet = true;
}

void CMEXDeckenplatten::Berechne()
{
    LoescheMenge();
    const std::vector<std::array<double, 2>> platten = CMengenQuellen::Get().GetBodenplatten();
    // Plates of 4 by 3 and 2 by 5 give 10 + 12 = 22. The sum runs from the last plate to the
    // first; another order can change the last digits of a floating-point sum.
    for (auto platte = platten.rbegin(); platte != platten.rend(); ++platte)
        m_Menge[CMEEintrag::kFlaeche] += (*platte)[0] * (*platte)[1];
    m_bBerechnet = true;
}

void CMEXBodenDaemmung::Berechne()
{
    m_Zeilen.LoescheAlle();
    const CBauvorhaben* pBauvorhaben = GetBauvorhaben();
    // Built with base 1, which the loop below relies on; without a project it stays empty and no
    // line is made.
    CRefObjectArray<CGeschoss> geschosse(1);
    if (pBauvorhaben)
        pBauvorhaben->GetGeschosse(geschosse, TRUE);
    for (int g = 1; g <= geschosse.GetSize(); ++g)
    {
        // The floor build-ups, then the sub-constructions: each group's own layer sets.
        const CBodenschichten& boden = *geschosse.GetAt(g)->GetBodenschichten();
        AddDaemmung(m_Zeilen, boden.m_Bodenaufbauten);
        AddDaemmung(m_Zeilen, boden.m_Unterbauten);
    }
    m_bBerechnet = true;
}

void CMEXDeckenhoelzer::Berechne()
{
    LoescheMenge();
    if (GetBauvorhaben())
        FuerHoelzer(CMassenermittlung::QueryBalkenlage() && QueryKeinStahl(),
                    [this](const CHolz& holz)
                    {
                        FuerStuecke(holz,
                                    [&](const SHolzStueck& stueck)
                                    {
                                        // A piece 4 m long, 0.1 wide and 0.2 high adds 4 to the
                                        // length and 0.08 to the volume.
                                        m_Menge[CMEEintrag::kLaenge] += stueck.dLaenge;
                                        m_Menge[CMEEintrag::kVolumen] +=
                                            stueck.dLaenge * stueck.dBreite * stueck.dHoehe;
                                    });
                    });
    m_bBerechnet = true;
}
