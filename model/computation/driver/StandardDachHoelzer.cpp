#include "model/computation/driver/StandardDachHoelzer.h"

#include "model/carriers/TeilungsBasis.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/settings/HolzmakroEinstellungen.h"

#include <utility>

namespace
{
// The computation's mode that distributes a division's positions anew.
constexpr BYTE kNeuVerteilen = 1;

bool IstEingegeben(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}

// Every definition of the current storey: each house side's, then its following planes'.
template <class F> void JedeDefinitionDesGeschosses(F&& f)
{
    const CGeschoss* pGeschoss = GetBauvorhaben() ? GetDachgrundGeschoss() : nullptr;
    for (int i = 1; pGeschoss && i <= pGeschoss->GetAnzahlHausGruende(); ++i)
    {
        const CHausGrund* pHausGrund = pGeschoss->GetHausGrund(i);
        for (int n = 1; pHausGrund && n <= pHausGrund->GetAnzahlHausseiten(); ++n)
            if (CKonstruktionsDachflaechenDialogTyp* pSeite = pHausGrund->GetDachflaechenTyp(n))
            {
                f(static_cast<CDachflaechenDialogTyp&>(*pSeite));
                for (int k = 1; k <= pSeite->GetFolgeflaechenAnzahl(); ++k)
                    if (CDachflaechenDialogTyp* pFolge = pSeite->GetFolgeflaeche(k))
                        f(*pFolge);
            }
    }
}

// The pattern takes the width and thickness the user entered none of; whether one changed.
bool UebernimmQuerschnitt(CHolzMuster& muster, double dBreite, double dStaerke)
{
    bool bGeaendert = false;
    if (!IstEingegeben(muster.GetBreitenWert()) && muster.GetBreiteMass() != dBreite)
    {
        muster.SetBreite(dBreite);
        bGeaendert = true;
    }
    if (!IstEingegeben(muster.GetStaerkenWert()) && muster.GetStaerkeMass() != dStaerke)
    {
        muster.SetStaerke(dStaerke);
        bGeaendert = true;
    }
    return bGeaendert;
}

bool UebernimmSparren(CDachflaechenDialogTyp& definition, const CHolzmakroEinstellungen& e)
{
    CSparren* pSparren = definition.GetSparren();
    bool bGeaendert = pSparren && UebernimmQuerschnitt(*pSparren, e.m_Holzmakro_2, e.m_Holzmakro_3);
    CTeilung* pTeilung = definition.GetSparrenTeilung();
    if (!pTeilung)
        return bGeaendert;
    if (CHolzMuster* pMuster = pTeilung->GetMuster(); pMuster && pMuster != pSparren)
        bGeaendert = UebernimmQuerschnitt(*pMuster, e.m_Holzmakro_2, e.m_Holzmakro_3) || bGeaendert;
    const bool bAbstand = !pTeilung->IstAbstandEingegeben() && pTeilung->GetAbstand() != e.m_Holzmakro_4;
    if (bAbstand)
        pTeilung->SetAbstand(e.m_Holzmakro_4);
    if (bGeaendert || bAbstand)
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->SetBerechnen(pTeilung, kNeuVerteilen);
    return bGeaendert || bAbstand;
}

// The definition takes the purlin's section and obholz it holds none of, and hands them to its purlin
// as every recalculation does, so that the next one keeps them; a gable carries no purlin. The wall
// plate's height stays the profile's: a height set here would make the next recalculation derive
// the eaves from it, lifting every side but the last and tearing the roof apart.
bool UebernimmPfette(CDachflaechenDialogTyp& definition, const CHolzmakroEinstellungen& e)
{
    if (!definition.GetPfette() || !definition.GetTraegerFlaeche() ||
        definition.GetDachart() == CKonstruktionsDachflaechenDialogTyp::kGiebel)
        return false;
    bool bGeaendert = false;
    const std::pair<Double*, double> werte[] = {{&definition.m_Pfettenbreite, e.m_Holzmakro_6},
                                                {&definition.m_Pfettenstaerke, e.m_Holzmakro_7},
                                                {&definition.m_Obholz, e.m_Holzmakro_8}};
    for (const auto& [pWert, dMakro] : werte)
        if (!IstEingegeben(*pWert) && pWert->m_Value != dMakro)
        {
            pWert->m_Value = dMakro;
            pWert->m_Status = CBasisWert::kSet;
            bGeaendert = true;
        }
    definition.ModifyPfette();
    return bGeaendert;
}
} // namespace

int ErzeugeStandardSparrenUndPfetten(const CHolzmakroEinstellungen& einstellungen)
{
    int nGeaendert = 0;
    JedeDefinitionDesGeschosses(
        [&](CDachflaechenDialogTyp& definition)
        {
            bool bGeaendert = false;
            if (einstellungen.m_Holzmakro_1 != 0)
                bGeaendert = UebernimmSparren(definition, einstellungen);
            if (einstellungen.m_Holzmakro_5 != 0)
                bGeaendert = UebernimmPfette(definition, einstellungen) || bGeaendert;
            nGeaendert += bGeaendert ? 1 : 0;
        });
    return nGeaendert;
}
