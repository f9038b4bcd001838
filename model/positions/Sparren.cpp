// The rafter pattern's values and their dependencies while the rafter division's dialog is open: per
// end a kind (KopfWerte.h) and, for up to two cut segments, the angle, the length and the end's
// horizontal and vertical measures in the side view. A kind fixes the angles of its plumb, level and
// square cuts; a free cut takes whichever of its angle and horizontal measure the user entered and
// computes the other.
#include "model/positions/HolzMuster.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KopfWerte.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/RoofIds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
bool IstEingegeben(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered && wert.m_Flag;
}

// The value ids of each end's values: those that recompute the start end, and the far end's.
constexpr UINT kAnfangsWerte[] = {IDS_SPARREN_KOPFART_TRAUFE,          IDS_KOPFABSCHNITT_WINKEL_TRAUFE1,
                                  IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE1, IDS_KOPFABSCHNITT_WINKEL_TRAUFE2,
                                  IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE2, IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE1,
                                  IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE2,    IDS_KOPFABSCHNITT_LAENGE_TRAUFE};
constexpr UINT kEndWerte[] = {IDS_SPARREN_KOPFART_FIRST,          IDS_KOPFABSCHNITT_WINKEL_FIRST1,
                              IDS_KOPFABSCHNITT_AUSLADUNG_FIRST1, IDS_KOPFABSCHNITT_WINKEL_FIRST2,
                              IDS_KOPFABSCHNITT_AUSLADUNG_FIRST2, IDS_KOPFABSCHNITT_ZUSATZ_FIRST1,
                              IDS_KOPFABSCHNITT_ZUSATZ_FIRST2,    IDS_KOPFABSCHNITT_LAENGE_FIRST};

template <std::size_t N> bool Enthaelt(const UINT (&ids)[N], UINT nId)
{
    return std::find(std::begin(ids), std::end(ids), nId) != std::end(ids);
}

bool IstDivisionsBefehl(UINT nBefehl)
{
    return nBefehl == ID_SPARREN_ALLE_PROFILE || nBefehl == ID_SPARREN_GEWAEHLTE_PROFILE;
}

// An angle brought into (-pi, pi].
double InHalbeDrehung(double dWinkel)
{
    while (dWinkel > kPi)
        dWinkel -= 2 * kPi;
    while (dWinkel <= -kPi)
        dWinkel += 2 * kPi;
    return dWinkel;
}
} // namespace

CSparren::CSparren(BOOL bSpeichern) : CHolzMuster(FALSE)
{
    SetWinkel1Zahl(kPi / 2);
    if (!GetKopfMusterEnde())
        ThrowNullPointer();
    GetKopfMusterEnde()->GetElement(0).SetzeSchnitt(CAbschnittMuster::kLotrecht, 0.0);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CSparren::CSparren(const CSparren& andere, BOOL bSpeichern)
    : CHolzMuster(andere, FALSE), m_Traufschalung(andere.m_Traufschalung)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

BOOL CSparren::IstSchraeg() const
{
    return std::fabs(GetWinkel1Wert().m_Value - kPi / 2) > GeoEps();
}

int CSparren::GetBenutzerBezeichnungId() const
{
    return IstSchraeg() ? IDS_KIND_OBLIQUE_JACK_RAFTER : IDS_KIND_RAFTER;
}

void CSparren::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    CHolzMuster::RegisterWerte();
    // The rafter's own values, also for a kind that registers others of its own after them.
    CSparren::RegisterWerte();
}

void CSparren::RegisterWerte()
{
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_SPARREN_BREITE, &GetBreite()->m_Wert},
        {IDS_WERT_RAFTER_STRENGTH, &GetStaerke()->m_Wert},
        {IDS_SPARREN_KOPFART_TRAUFE, &m_KopfArt[0]},
        {IDS_SPARREN_KOPFART_FIRST, &m_KopfArt[2]},
        {IDS_KOPFABSCHNITT_WINKEL_TRAUFE1, &m_KopfWinkel[0]},
        {IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE1, &m_KopfMass3[0]},
        {IDS_KOPFABSCHNITT_LAENGE_TRAUFE, &m_KopfMass1[0]},
        {IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE1, &m_KopfMass2[0]},
        {IDS_KOPFABSCHNITT_WINKEL_TRAUFE2, &m_KopfWinkel[1]},
        {IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE2, &m_KopfMass3[1]},
        {IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE2, &m_KopfMass2[1]},
        {IDS_KOPFABSCHNITT_WINKEL_FIRST1, &m_KopfWinkel[2]},
        {IDS_KOPFABSCHNITT_AUSLADUNG_FIRST1, &m_KopfMass3[2]},
        {IDS_KOPFABSCHNITT_LAENGE_FIRST, &m_KopfMass1[2]},
        {IDS_KOPFABSCHNITT_ZUSATZ_FIRST1, &m_KopfMass2[2]},
        {IDS_KOPFABSCHNITT_WINKEL_FIRST2, &m_KopfWinkel[3]},
        {IDS_KOPFABSCHNITT_AUSLADUNG_FIRST2, &m_KopfMass3[3]},
        {IDS_KOPFABSCHNITT_ZUSATZ_FIRST2, &m_KopfMass2[3]},
        {IDS_SPARREN_SCHIFTERWINKEL, const_cast<Winkel*>(&GetWinkel1Wert())},
    };
    AddWerte(werte);
}

bool CSparren::OnUpdateDataItemEx(UINT nValueId, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 0;
    const bool bDivision = IstDivisionsBefehl(m_nDialogBefehl);
    if (nValueId == IDS_WERT_RAFTER_STRENGTH)
    {
        if (bDivision && IstEingegeben(GetStaerkenWert()))
        {
            BerechneKopfWerte(1);
            BerechneKopfWerte(2);
        }
    }
    else if (Enthaelt(kEndWerte, nValueId))
        BerechneKopfWerte(2);
    else if (Enthaelt(kAnfangsWerte, nValueId))
        BerechneKopfWerte(1);
    if (bDivision)
    {
        ZeigeKopfSeiteAnfang();
        ZeigeKopfSeiteEnde();
    }
    return true;
}

void CSparren::BerechneKopfWerte(int nEnde)
{
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (!blatt.IstOffen())
        return;
    const CTraegerFlaeche* pFlaeche = blatt.GetAktuelleTraegerFlaeche();
    std::vector<CTraegerFlaeche*> nachbarn;
    if (pFlaeche)
        pFlaeche->GetNachbarFlaechen(nachbarn);
    const double a = pFlaeche ? pFlaeche->GetNeigung() : 0.0;
    const double b = nachbarn.empty() ? kPi / 2 : nachbarn.front()->GetNeigung();
    const double t = GetStaerkeMass();
    const int k = 2 * nEnde - 2;
    const int j = 2 * nEnde - 1;
    Winkel& w1 = m_KopfWinkel[k];
    Winkel& w2 = m_KopfWinkel[j];
    const double dLot = -kPi / 2, dWinkelrecht = a - kPi / 2;

    // 5a: the free single cut.
    const auto freierEinzelschnitt = [&]
    {
        if (IstEingegeben(w1))
        {
            // Along the bottom line the cut never reaches it: the measure stays.
            const double dNenner = std::cos(a + w1.m_Value);
            if (std::fabs(dNenner) > GeoEps())
            {
                m_KopfMass3[k].m_Value = t / dNenner * std::cos(w1.m_Value);
                m_KopfMass3[k].m_Flag = true;
            }
        }
        else if (IstEingegeben(m_KopfMass3[k]))
        {
            CPunkt2D schnitt;
            if (SchneideUnterkante(CPunkt2D(m_KopfMass3[k].m_Value, 0.0), kPi / 2, a, t, schnitt))
            {
                w1.SetBogenmass(InHalbeDrehung(std::atan2(schnitt.y, schnitt.x)));
                SetzeGesetzt(m_KopfMass1[k], std::hypot(schnitt.x, schnitt.y));
            }
            else
                SetzeGesetzt(m_KopfMass1[k], 0.0);
        }
    };
    // 5b: the free first segment. A measure beyond the segment's length, or a segment without
    // length, has no angle: the angle stays as it was.
    const auto freiesErstesSegment = [&]
    {
        if (IstEingegeben(m_KopfMass3[k]))
        {
            const double l = m_KopfMass1[k].m_Value;
            if (std::fabs(l) > GeoEps() && std::fabs(m_KopfMass3[k].m_Value / l) <= 1.0)
                w1.SetBogenmass(std::asin(m_KopfMass3[k].m_Value / l) - kPi / 2);
        }
        else if (IstEingegeben(w1))
            SetzeGesetzt(m_KopfMass3[k], m_KopfMass1[k].m_Value * std::cos(w1.m_Value));
    };
    // 5c: the free second segment, from the end P of the first.
    const auto freiesZweitesSegment = [&]
    {
        const double l = m_KopfMass1[k].m_Value;
        const CPunkt2D p(l * std::cos(w1.m_Value), l * std::sin(w1.m_Value));
        CPunkt2D schnitt;
        if (IstEingegeben(w2) && SchneideUnterkante(p, w2.m_Value, a, t, schnitt))
        {
            SetzeGesetzt(m_KopfMass3[j], schnitt.x);
            SetzeGesetzt(m_KopfMass1[j], std::hypot(schnitt.x - p.x, schnitt.y - p.y));
        }
        else if (!IstEingegeben(w2) && IstEingegeben(m_KopfMass3[j]) &&
                 SchneideUnterkante(CPunkt2D(m_KopfMass3[j].m_Value, 0.0), kPi / 2, a, t, schnitt))
        {
            double dWinkel = std::atan2(schnitt.y - p.y, schnitt.x - p.x);
            if (dWinkel < 0.0)
                dWinkel += 2 * kPi;
            w2.SetBogenmass(dWinkel);
            SetzeGesetzt(m_KopfMass1[j], std::hypot(schnitt.x - p.x, schnitt.y - p.y));
        }
        else
            SetzeGesetzt(m_KopfMass1[j], 0.0);
    };

    // The angles the kind fixes: the number only, degrees and state as they were.
    const auto winkel = [&](double d1, double d2)
    {
        w1.m_Value = d1;
        w2.m_Value = d2;
    };
    switch (m_KopfArt[k].m_Value)
    {
    case 1:
        winkel(0.0, 0.0);
        break;
    case 2:
    case 13:
        winkel(dWinkelrecht, 0.0);
        break;
    case 3:
        freierEinzelschnitt();
        break;
    case 4:
    case 5:
        winkel(-b, 0.0);
        break;
    case 7:
        winkel(dLot, dWinkelrecht);
        break;
    case 8:
        w1.m_Value = dLot;
        freiesZweitesSegment();
        break;
    case 9:
        winkel(0.0, dLot);
        break;
    case 10:
        winkel(0.0, dWinkelrecht);
        break;
    case 11:
        w1.m_Value = 0.0;
        freiesZweitesSegment();
        break;
    case 12:
        winkel(dWinkelrecht, dLot);
        break;
    case 14:
        w1.m_Value = dWinkelrecht;
        freiesZweitesSegment();
        break;
    case 15:
        freiesErstesSegment();
        w2.m_Value = dLot;
        break;
    case 16:
        freiesErstesSegment();
        w2.m_Value = 0.0;
        break;
    case 17:
        freiesErstesSegment();
        w2.m_Value = dWinkelrecht;
        break;
    case 18:
        freiesErstesSegment();
        freiesZweitesSegment();
        break;
    default:
        if (m_KopfArt[k].m_Value < kKopfArtOhneWerte)
            winkel(dLot, 0.0);
        break;
    }
}
