// The profile plane's value solver: after every entry the values that follow from the entered ones
// are derived for the roof type, so that the eaves profile stays consistent. x runs horizontally
// from the wall plane to the ridge, heights are absolute; the rafter's top line is
// z(x) = MSP + x·tan α, the ridge lies at (GF, FH), the eaves end at (−UE, HUE), the wall plate at
// x = G1 with its top at H1 and the rafter above it at H1 + ATH, ATH = DTH / cos α.
//
// An entered value is never overwritten, a derived one on every run. A figure that is not finite
// (a level or vertical pitch, lines that do not meet, an obholz longer than the rafter it sits on)
// leaves its target as it was.
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/RoofIds.h"

#include "geometry/Parameter.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/roof/SchnittRechnung.h"
#include "values/target/Eingabe.h"
#include "values/target/ValueMap.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
constexpr double kHalbPi = 1.5707963267948966;
constexpr double kViertelPi = 0.7853981633974483;
constexpr int kMaxIterationen = 100;
constexpr UINT kPitch = IDS_WERT_NEIGUNG;

bool Gesetzt(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered || wert.m_Status == CBasisWert::kSet;
}

// A value that the dialog of the roof type shows disabled is emptied: number 0, unset.
void Leere(CBasisWert& wert)
{
    if (wert.IsWinkel())
        static_cast<Winkel&>(wert).SetRadians(0.0);
    else if (wert.IsDouble())
        static_cast<Double&>(wert).m_Value = 0.0;
    else if (wert.IsInt())
        static_cast<Int&>(wert).m_Value = 0;
    wert.m_Status = CBasisWert::kUnset;
}

// The items that each roof type empties when their control is disabled: page and item, in order.
using Items = std::vector<std::pair<int, UINT>>;
const Items kGesperrt[4] = {
    {{0, IDS_WERT_NEIGUNG},
     {0, IDS_WERT_GRUNDMASS},
     {0, IDS_WERT_HOEHE},
     {0, IDS_KIND_PURLIN},
     {0, IDS_WERT_TRAUFHOEHE},
     {4, IDS_WERT_RAFTER_STRENGTH},
     {0, IDS_WERT_MAUERHOEHE_SPARREN},
     {0, IDS_WERT_PFETTE_HOEHE},
     {0, IDS_WERT_PFETTE_ABSTAND},
     {0, IDS_OBHOLZ_RECHTWINKLIG},
     {0, IDS_WERT_VERTICAL_OBHOLZ},
     {4, IDS_WERT_PFETTENSTAERKE},
     {4, IDS_WERT_PFETTENBREITE},
     {4, IDS_WERT_DECKENABSTAND},
     {4, IDS_WERT_WANDSTAERKE}},
    {{1, IDS_WERT_NEIGUNG},
     {1, IDS_WERT_GRUNDMASS},
     {1, IDS_WERT_HOEHE},
     {1, IDS_WERT_RAFTER_STRENGTH},
     {1, IDS_WERT_PFETTE_HOEHE},
     {1, IDS_WERT_PFETTE_ABSTAND},
     {1, IDS_OBHOLZ_RECHTWINKLIG},
     {1, IDS_WERT_VERTICAL_OBHOLZ},
     {1, IDS_WERT_PFETTENSTAERKE},
     {1, IDS_WERT_PFETTENBREITE}},
    {{2, IDS_WERT_NEIGUNG},
     {2, IDS_WERT_GRUNDMASS},
     {2, IDS_WERT_HOEHE},
     {2, IDS_KIND_PURLIN},
     {2, IDS_WERT_TRAUFHOEHE},
     {5, IDS_WERT_RAFTER_STRENGTH},
     {2, IDS_WERT_MAUERHOEHE_SPARREN},
     {2, IDS_WERT_SCHWELLE_AUSSEN},
     {2, IDS_WERT_SCHWELLE_OBEN},
     {2, IDS_WERT_MASS_SCHWELLE},
     {5, IDS_WERT_AUFLAGERBREITE},
     {5, IDS_WERT_WANDSTAERKE},
     {5, IDS_WERT_HEIGHT_INSIDE_TRANSOM_SUPPORT},
     {5, IDS_WERT_PFETTENSTAERKE},
     {5, IDS_WERT_PFETTENBREITE},
     {2, IDS_OBHOLZ_RECHTWINKLIG},
     {2, IDS_WERT_VERTICAL_OBHOLZ},
     {5, IDS_KNAGGE_HOEHE}},
    {{3, IDS_WERT_NEIGUNG},
     {3, IDS_WERT_GRUNDMASS},
     {3, IDS_WERT_HOEHE},
     {6, IDS_WERT_RAFTER_STRENGTH},
     {3, IDS_WERT_SCHWELLE_AUSSEN},
     {3, IDS_WERT_SCHWELLE_OBEN},
     {3, IDS_WERT_MASS_SCHWELLE},
     {3, IDS_WERT_AUFLAGERBREITE},
     {3, IDS_WERT_WANDSTAERKE},
     {3, IDS_WERT_HEIGHT_INSIDE_TRANSOM_SUPPORT},
     {6, IDS_WERT_PFETTENSTAERKE},
     {6, IDS_WERT_PFETTENBREITE}},
};

// One run of the solver over the values of a profile plane.
class CProfilLoeser
{
public:
    explicit CProfilLoeser(CProfilflaechenDialogTyp& profil)
        : m_Profil(profil), a(profil.m_Neigung), GF(profil.m_Grundmass), FH(profil.m_Hoehe),
          UE(profil.m_Ueberstand), HUE(profil.m_Traufhoehe), MSP(profil.m_MauerhoeheSparren),
          H1(profil.m_PfetteHoehe), G1(profil.m_PfetteAbstand), DTH(profil.m_Obholz), ATH(profil.m_Wert40114),
          PFS(profil.m_Pfettenstaerke), SS(profil.m_Wert40055), AD(profil.m_Wert40115),
          MBR(profil.m_Wandstaerke), HT(profil.m_SchwelleOben), MT(profil.m_MassSchwelle),
          HS(profil.m_SchwelleAussen), ABK(profil.m_Wert40065), HI(profil.m_Wert40119)
    {
        // The transom's offset belongs to the side, never to the profile plane.
        const CKonstruktionsDachflaechenDialogTyp* pHaupt = profil.GetHauptflaeche();
        X = pHaupt && pHaupt != &profil ? pHaupt->m_Wert40066.m_Value : 0.0;
    }

    // The common frame: a typed pitch outside 1° to 89° discarded, the disabled values emptied,
    // the type's rules, the lath button, the sheet repainted.
    void Loese(UINT nID, int nDachart)
    {
        if (nID == kPitch && Gesetzt(a) && (a.m_Value < 1.0 * kPi / 180.0 || a.m_Value > 89.0 * kPi / 180.0))
            a.m_Status = CBasisWert::kUnset;
        LeereGesperrteWerte(nDachart);
        BOOL bFertig = FALSE;
        switch (nDachart)
        {
        case CKonstruktionsDachflaechenDialogTyp::kPfettenDachMitUeberstand:
            RechnePfettendachUeberstand();
            bFertig = Alle({&FH, &GF, &a, &UE, &HUE});
            break;
        case CKonstruktionsDachflaechenDialogTyp::kPfettenDachTraufeNull:
            RechnePfettendachTraufe0();
            bFertig = Alle({&FH, &GF, &a});
            break;
        case CKonstruktionsDachflaechenDialogTyp::kSparrenDachMitUeberstand:
            bFertig = RechneSparrendachUeberstand() && Alle({&a, &GF, &FH, &UE, &HUE});
            break;
        default:
            bFertig = RechneSparrendachOhneUeberstand() && Alle({&a, &GF, &FH});
            break;
        }
        m_Profil.Refresh();
        m_Profil.SetLattenKnopf(bFertig);
        // Not through the change note: the modeless profile dialog's live preview runs outside any
        // command, and the open ground-plan input only repaints (an invalidation), it rebuilds nothing.
        CGrundrissUmgebung::Get().GrundeingabeNeuZeichnen();
    }

private:
    static bool Alle(std::initializer_list<const CBasisWert*> werte)
    {
        for (const CBasisWert* pWert : werte)
            if (!Gesetzt(*pWert))
                return false;
        return true;
    }
    double t() const { return std::tan(a.m_Value); }
    double s() const { return std::sin(a.m_Value); }
    double c() const { return std::cos(a.m_Value); }

    // A derived value: taken unless the target was entered or the figure is not finite.
    static bool Setze(Double& ziel, double d)
    {
        if (Eingegeben(ziel) || !std::isfinite(d))
            return false;
        SetzeGesetzt(ziel, d);
        return true;
    }
    bool SetzeNeigung(double d)
    {
        if (Eingegeben(a) || !std::isfinite(d))
            return false;
        a.SetBogenmass(d);
        return true;
    }

    void LeereGesperrteWerte(int nDachart)
    {
        if (nDachart < 0 || nDachart > 3)
            return;
        const CValueMap* pWerte = m_Profil.GetValueMap();
        if (!pWerte)
            return;
        for (const auto& [nSeite, nWert] : kGesperrt[nDachart])
        {
            const CEingabe* pEingabe = m_Profil.GetItem(nWert, nSeite);
            const int nIndex = pWerte->FindId(static_cast<int>(nWert));
            if (pEingabe && !pEingabe->IsEnabled() && nIndex >= 0)
                Leere(*pWerte->GetValue(nIndex));
        }
        m_Profil.Refresh();
    }

    // ----- Type 0, purlin roof with overhang
    void RechnePfettendachUeberstand()
    {
        if (Eingegeben(DTH))
            BerechneObholzSenkrecht();
        else if (Eingegeben(ATH))
            BerechneObholzRechtwinklig();
        if (Eingegeben(GF) && Eingegeben(FH) && !Eingegeben(a))
            BerechneNeigungAusFirst();
        else if (Eingegeben(a) && (Eingegeben(GF) || Eingegeben(FH)))
        {
            BerechneUeberstand();
            BerechneTraufhoehe();
            BerechneFusspfettenAbstand();
            BerechneFusspfettenHoehe();
            BerechneObholzSenkrecht();
            BerechneObholzRechtwinklig();
            BerechneFirsthoehe();
            BerechneFirstmass();
            BerechneMauerhoehe();
            BerechneAbstandDecke();
        }
    }

    // Whether a single-value rule may derive its target.
    bool Frei(const CBasisWert& ziel) const { return !Eingegeben(ziel) && Gesetzt(a); }

    void BerechneFirstmass()
    {
        if (!Frei(GF))
            return;
        if (Alle({&G1, &H1, &ATH, &FH}))
            Setze(GF, (FH - H1 - ATH) / t() + G1);
        else if (UE.m_Value != 0.0 && HUE.m_Value != 0.0 && Gesetzt(FH))
            Setze(GF, (FH - HUE) / t() - UE);
        else if (Alle({&MSP, &FH}))
            Setze(GF, (FH - MSP) / t());
    }
    void BerechneUeberstand()
    {
        if (!Frei(UE) || !Gesetzt(HUE))
            return;
        if (Alle({&G1, &H1, &ATH}))
            Setze(UE, (ATH + H1 - HUE) / t() - G1);
        else if (Gesetzt(MSP))
            Setze(UE, (MSP - HUE) / t());
        else if (Alle({&GF, &FH}))
            Setze(UE, (FH - HUE) / t() - GF);
    }
    void BerechneFusspfettenAbstand()
    {
        if (!Frei(G1) || !Alle({&H1, &ATH}))
            return;
        if (Alle({&UE, &HUE}))
            Setze(G1, (ATH + H1 - HUE) / t() - UE);
        else if (Gesetzt(MSP))
            Setze(G1, (ATH + H1 - MSP) / t());
        else if (Alle({&GF, &FH}))
            Setze(G1, GF - (FH - H1 - ATH) / t());
    }
    void BerechneFirsthoehe()
    {
        if (!Frei(FH) || !Gesetzt(GF))
            return;
        if (Alle({&G1, &H1, &ATH}))
            Setze(FH, (GF - G1) * t() + ATH + H1);
        else if (Gesetzt(MSP))
            Setze(FH, MSP + GF * t());
        else if (Alle({&UE, &HUE}))
            Setze(FH, (GF + UE) * t() + HUE);
    }
    void BerechneTraufhoehe()
    {
        if (!Frei(HUE) || !Gesetzt(UE))
            return;
        if (Alle({&G1, &H1, &ATH}))
            Setze(HUE, ATH + H1 - (G1 + UE) * t());
        else if (Gesetzt(MSP))
            Setze(HUE, MSP - UE * t());
        else if (Alle({&GF, &FH}))
            Setze(HUE, FH - (GF + UE) * t());
    }
    void BerechneFusspfettenHoehe()
    {
        if (!Frei(H1) || !Alle({&G1, &ATH}))
            return;
        if (Alle({&UE, &HUE}))
            Setze(H1, (G1 + UE) * t() + HUE - ATH);
        else if (Gesetzt(MSP))
            Setze(H1, MSP + G1 * t() - ATH);
        else if (Alle({&FH, &GF}))
            Setze(H1, FH - (GF - G1) * t() - ATH);
    }
    // The vertical obholz over the wall plate from the rafter line, without DTH.
    bool ObholzAusLinie(double& d) const
    {
        if (!Gesetzt(G1) || !Gesetzt(H1))
            return false;
        if (Alle({&UE, &HUE}))
            d = (G1 + UE) * t() + HUE - H1;
        else if (Gesetzt(MSP))
            d = G1 * t() + MSP - H1;
        else if (Alle({&FH, &GF}))
            d = FH - (GF - G1) * t() - H1;
        else
            return false;
        return true;
    }
    void BerechneObholzSenkrecht()
    {
        if (!Frei(ATH))
            return;
        double d = 0.0;
        if (Gesetzt(DTH))
            Setze(ATH, DTH / c());
        else if (ObholzAusLinie(d))
            Setze(ATH, d);
    }
    void BerechneObholzRechtwinklig()
    {
        if (!Frei(DTH))
            return;
        double d = 0.0;
        if (Gesetzt(ATH))
            Setze(DTH, ATH * c());
        else if (ObholzAusLinie(d))
            Setze(DTH, d * c());
    }
    void BerechneMauerhoehe()
    {
        if (!Frei(MSP))
            return;
        if (Alle({&H1, &G1, &ATH}))
            Setze(MSP, ATH + H1 - G1 * t());
        else if (Alle({&UE, &HUE}))
            Setze(MSP, UE * t() + HUE);
        else if (Alle({&FH, &GF}))
            Setze(MSP, FH - GF * t());
    }
    void BerechneAbstandDecke()
    {
        if (Frei(AD))
            Deckenabstand(Gesetzt(PFS));
    }
    // The clearance under the rafter over the ceiling: from the wall plate's strength (entered, or
    // with bPfetteGenuegt merely set) less the rafter's strength square to the roof when that was
    // entered; without a wall plate on a wall of height 0, the rafter line's height itself.
    void Deckenabstand(bool bPfetteGenuegt)
    {
        if (Gesetzt(MSP) && Gesetzt(H1) && Eingegeben(SS) && Eingegeben(PFS))
            Setze(AD, MSP - SS / c() - H1 + PFS);
        else if (Gesetzt(MSP) && Gesetzt(H1) && (Eingegeben(PFS) || (bPfetteGenuegt && Gesetzt(PFS))))
            Setze(AD, MSP - H1 + PFS);
        else if (!Eingegeben(PFS) && Gesetzt(H1) && H1.m_Value == 0.0 && !Eingegeben(AD) && Gesetzt(MSP))
            SetzeGesetzt(AD, MSP.m_Value);
    }
    // The obholz from whichever form was entered, else from the rafter line over the wall plate.
    void ObholzAusEingabe()
    {
        if (Eingegeben(DTH))
            Setze(ATH, DTH / c());
        else if (Eingegeben(ATH))
            Setze(DTH, ATH * c());
        else if (Gesetzt(G1) && Gesetzt(H1) && Setze(ATH, G1 * t() + MSP - H1))
            Setze(DTH, ATH * c());
    }
    // Overhang from the eaves height or the eaves height from the overhang, whichever was entered.
    void TraufeAusEingabe()
    {
        if (Eingegeben(HUE))
            Setze(UE, (MSP - HUE) / t());
        else if (Eingegeben(UE))
            Setze(HUE, MSP - UE * t());
    }
    // The wall plate's missing distance or height from the other and the rafter line.
    void PfetteAusEingabe()
    {
        if (Eingegeben(H1) && !Eingegeben(G1) && Gesetzt(DTH))
            Setze(G1, (H1 + ATH - MSP) / t());
        if (Eingegeben(G1) && !Eingegeben(H1) && Gesetzt(DTH))
            Setze(H1, G1 * t() + MSP - ATH);
    }

    // The pitch from the ridge entered with the wall plate and obholz (A), the eaves (B), the wall
    // height under the rafters (C) or the clearance over the ceiling (D); a later case overrides
    // what an earlier one derived.
    void BerechneNeigungAusFirst()
    {
        if (Eingegeben(G1) && Eingegeben(H1) && (Eingegeben(DTH) || Eingegeben(ATH)))
        {
            bool bNeigung = false;
            if (Eingegeben(ATH))
                bNeigung = SetzeNeigung(std::atan((FH - H1 - ATH) / (GF - G1))) && Setze(DTH, ATH * c());
            else
            {
                // The rafter's top touches the ridge and runs DTH above the wall plate's point.
                const double d = std::hypot(GF - G1, FH - H1);
                bNeigung = SetzeNeigung(std::atan((FH - H1) / (GF - G1)) - std::asin(DTH / d)) &&
                           Setze(ATH, DTH / c());
            }
            if (bNeigung)
            {
                Setze(MSP, H1 + ATH - G1 * t());
                TraufeAusEingabe();
                Deckenabstand(false);
            }
        }
        if (Eingegeben(UE) && Eingegeben(HUE) && SetzeNeigung(std::atan((FH - HUE) / (GF + UE))))
        {
            Setze(MSP, HUE + UE * t());
            ObholzAusEingabe();
            PfetteAusEingabe();
            Deckenabstand(false);
        }
        if (Eingegeben(MSP) && SetzeNeigung(std::atan((FH - MSP) / GF)))
        {
            ObholzAusEingabe();
            PfetteAusEingabe();
            TraufeAusEingabe();
            Deckenabstand(false);
        }
        if (Eingegeben(AD) && Eingegeben(H1) && Eingegeben(PFS))
        {
            const double k = FH - (H1 - PFS) - AD;
            const double dSparren = Eingegeben(SS) ? std::asin(SS / std::hypot(k, GF.m_Value)) : 0.0;
            if (SetzeNeigung(std::atan(k / GF) - dSparren))
            {
                Setze(MSP, FH - GF * t());
                if (Gesetzt(DTH) && !Eingegeben(G1))
                    Setze(G1, (H1 + ATH - MSP) / t());
                TraufeAusEingabe();
                ObholzAusEingabe();
            }
        }
    }

    // ----- Type 1, purlin roof with eaves 0: the rafter's top line passes height 0 at the wall
    void RechnePfettendachTraufe0()
    {
        if (Eingegeben(DTH))
            BerechneObholzSenkrecht();
        else if (Eingegeben(ATH))
            BerechneObholzRechtwinklig();
        if (Gesetzt(GF) && Gesetzt(FH) && !Eingegeben(a))
            SetzeNeigung(std::atan(FH / GF));
        if (!Gesetzt(a) || a.m_Value <= 0.0 || a.m_Value >= kHalbPi)
            return;
        if (Gesetzt(GF) && !Eingegeben(FH))
            Setze(FH, GF * t());
        else if (Gesetzt(FH) && !Eingegeben(GF))
            Setze(GF, FH / t());
        if (Gesetzt(ATH) && !Eingegeben(DTH))
            Setze(DTH, ATH * c());
        else if (Gesetzt(DTH) && !Eingegeben(ATH))
            Setze(ATH, DTH / c());
        if (Gesetzt(H1) && !Eingegeben(G1) && Gesetzt(DTH))
            Setze(G1, (ATH + H1) / t());
        else if (Gesetzt(G1))
        {
            if (!Eingegeben(H1) && Gesetzt(DTH))
                Setze(H1, G1 * t() - ATH);
            else if (Gesetzt(H1))
            {
                Setze(ATH, G1 * t() - H1);
                if (Gesetzt(ATH))
                    Setze(DTH, ATH * c());
            }
        }
    }

    // ----- Type 2, rafter roof with overhang: a transom under the rafter foot, its outer edge X
    // inside the wall plane. FALSE when no pitch could be had.
    bool RechneSparrendachUeberstand()
    {
        if (!Eingegeben(a) && Alle({&GF, &FH}))
        {
            if (Gesetzt(MSP))
                SetzeNeigung(std::atan((FH - MSP) / GF));
            else if (Alle({&HS, &HT, &MT}))
                SetzeNeigung(std::atan((HT - HS) / MT));
            else if (Alle({&UE, &HUE}))
                SetzeNeigung(std::atan((FH - HUE) / (UE + GF)));
            else if (Alle({&HT, &MBR, &ABK}) && (Gesetzt(ATH) || Gesetzt(DTH)))
            {
                const double dNeigung =
                    Gesetzt(ATH)
                        ? CProfilflaechenDialogTyp::IteriereNeigung(FH - HT - ATH, GF - X - MBR, ABK, 0.0)
                        : CProfilflaechenDialogTyp::IteriereNeigung(FH - HT, GF - X - MBR, ABK, DTH);
                if (dNeigung > 0.0)
                    SetzeNeigung(dNeigung);
            }
            else if (Alle({&HT, &MT, &ATH}))
                SetzeNeigung(std::atan((FH - (ATH + HT)) / (GF - MT - X)));
        }
        if (!Gesetzt(a))
            return false;
        if (Gesetzt(DTH))
            Setze(ATH, DTH / c());
        if (Alle({&ABK, &MBR}))
            Setze(MT, MBR - s() * ABK);
        else if (Alle({&HS, &HT}))
            Setze(MT, (HT - HS) / t());
        BerechneUeberstand();
        BerechneTraufhoehe();
        if (!Eingegeben(FH) && Gesetzt(GF))
        {
            if (Gesetzt(MSP))
                Setze(FH, GF * t() + MSP);
            else if (Alle({&HT, &MT, &ATH}))
                Setze(FH, t() * (GF - MT - X) + ATH + HT);
            else if (Alle({&HUE, &UE}))
                Setze(FH, t() * (UE + GF) + HUE);
        }
        else if (Gesetzt(FH) && !Eingegeben(GF))
        {
            if (Gesetzt(MSP))
                Setze(GF, (FH - MSP) / t());
            else if (Alle({&HUE, &UE}))
                Setze(GF, (FH - HUE) / t() - UE);
            else if (Alle({&HT, &MT, &ATH}))
                Setze(GF, (FH - HT - ATH) / t() + MT + X);
        }
        BerechneUeberstand();
        BerechneTraufhoehe();
        if (Alle({&HT, &MT, &ATH}))
            Setze(MSP, HT + ATH - (MT + X) * t());
        else if (Alle({&UE, &HUE}))
            Setze(MSP, UE * t() + HUE);
        else if (Alle({&FH, &GF}))
            Setze(MSP, FH - GF * t());
        if (Alle({&FH, &HT, &GF, &ATH}))
            Setze(MT, GF - X - (FH - (ATH + HT)) / t());
        else if (Alle({&ABK, &MBR}))
            Setze(MT, MBR - s() * ABK);
        else if (Alle({&UE, &HUE, &HT, &GF, &ATH}))
            Setze(MT, (HT + ATH - HUE) / t() - UE - X);
        else if (Alle({&HS, &HT}))
            Setze(MT, (HT - HS) / t());
        if (Alle({&HT, &MT}))
            Setze(HS, HT - t() * MT);
        else if (Alle({&MSP, &ATH}))
            Setze(HS, MSP - ATH + X * t());
        if (Alle({&HS, &MT}))
            Setze(HT, t() * MT + HS);
        else if (Alle({&UE, &HUE, &ATH, &MT}))
            Setze(HT, t() * (MT + UE + X) - ATH + HUE);
        TransomAuflager();
        if (Gesetzt(DTH))
            Setze(ATH, DTH / c());
        else if (double d = 0.0; TransomObholz(d))
            Setze(ATH, d);
        if (Gesetzt(ATH))
            Setze(DTH, ATH * c());
        else if (double d = 0.0; TransomObholz(d))
            Setze(DTH, d * c());
        return true;
    }
    // The vertical obholz over the transom from the rafter line, without DTH.
    bool TransomObholz(double& d) const
    {
        if (!Gesetzt(MT) || !Gesetzt(HT))
            return false;
        if (Alle({&UE, &HUE}))
            d = (MT + X + UE) * t() + HUE - HT;
        else if (Gesetzt(MSP))
            d = (X + MT) * t() + MSP - HT;
        else if (Alle({&FH, &GF}))
            d = FH - (GF - MT - X) * t() - HT;
        else
            return false;
        return true;
    }
    // The transom's support width, the wall width and the height inside the support.
    void TransomAuflager()
    {
        if (Alle({&MT, &MBR}))
            Setze(ABK, (MBR - MT) / s());
        if (Alle({&MT, &ABK}))
            Setze(MBR, MT + s() * ABK);
        if (!Gesetzt(MT))
            return;
        if (Alle({&ABK, &HT}))
            Setze(HI, HT - ABK * c());
        else if (Alle({&MBR, &HT}))
            Setze(HI, HT - (MBR - MT) / t());
    }

    // ----- Type 3, rafter roof without overhang. FALSE when no pitch could be had.
    bool RechneSparrendachOhneUeberstand()
    {
        if (!Eingegeben(a) && Alle({&GF, &FH}))
        {
            if (Gesetzt(HS))
                SetzeNeigung(std::atan((FH - HS) / GF));
            else if (Alle({&HT, &MT}))
                SetzeNeigung(std::atan((FH - HT) / (GF - MT)));
            else if (Alle({&HT, &MBR, &ABK}))
            {
                const double dNeigung =
                    CProfilflaechenDialogTyp::IteriereNeigung(FH - HT, GF - MBR, ABK, 0.0);
                if (dNeigung > 0.0)
                    SetzeNeigung(dNeigung);
            }
        }
        if (!Gesetzt(a))
            return false;
        if (!Eingegeben(FH) && Gesetzt(GF))
        {
            if (Gesetzt(HS))
                Setze(FH, GF * t() + HS);
            else if (Alle({&HT, &MT}))
                Setze(FH, t() * (GF - MT) + HT);
            else if (Alle({&HT, &ABK, &MBR}))
                Setze(FH, t() * (GF - (MBR - ABK * s())) + HT);
        }
        else if (Gesetzt(FH) && !Eingegeben(GF))
        {
            if (Gesetzt(HS))
                Setze(GF, (FH - HS) / t());
            else if (Alle({&HT, &MT}))
                Setze(GF, (FH - HT) / t() + MT);
            else if (Alle({&HT, &ABK, &MBR}))
                Setze(GF, (FH - HT) / t() + (MBR - ABK * s()));
        }
        if (Alle({&FH, &GF}))
            Setze(HS, FH - t() * GF);
        else if (Alle({&HT, &MT}))
            Setze(HS, HT - t() * MT);
        if (Alle({&FH, &HT, &GF}))
            Setze(MT, GF - (FH - HT) / t());
        else if (Alle({&ABK, &MBR}))
            Setze(MT, MBR - s() * ABK);
        if (Alle({&HS, &MT}))
            Setze(HT, t() * MT + HS);
        TransomAuflager();
        return true;
    }

    CProfilflaechenDialogTyp& m_Profil;
    Winkel& a;
    Double &GF, &FH, &UE, &HUE, &MSP, &H1, &G1, &DTH, &ATH, &PFS, &SS, &AD, &MBR, &HT, &MT, &HS, &ABK, &HI;
    double X = 0.0;
};
} // namespace

void CProfilflaechenDialogTyp::Loese(UINT nID)
{
    const int nDachart = GetDachart();
    if (nDachart < kPfettenDachMitUeberstand || nDachart > kSparrenDachOhneUeberstand)
        return;
    CProfilLoeser(*this).Loese(nID, nDachart);
}

double CProfilflaechenDialogTyp::IteriereNeigung(double x, double a, double b, double d)
{
    const double dEps = GeoEps();
    double dVorher = kViertelPi;
    double g = (x - d / std::cos(dVorher)) / (std::sin(dVorher) * b + a);
    for (int i = 0; i < kMaxIterationen; ++i)
    {
        const double dNeigung = std::atan(g);
        g = (x - d / std::cos(dNeigung)) / (a + b * std::sin(dNeigung));
        if (std::fabs(dNeigung - dVorher) < dEps && std::fabs(g - std::tan(dNeigung)) < dEps)
            return dNeigung;
        dVorher = dNeigung;
    }
    return 0.0;
}
