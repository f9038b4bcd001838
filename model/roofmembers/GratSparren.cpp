/*
 * Holds the values of a hip or valley rafter and keeps them in step with its carrier edge. A
 * constructor that gets an edge reads foot, upper end and foot variants from it, and RegisterWerte
 * then ties the members to the dialog's inputs. On an update OnUpdateDataItemEx first lets the end
 * points follow the edge and then, for the values concerned, calculates the required height. That
 * height reaches the member only through UebernimmErforderlicheHoehe.
 */
#include "model/roofmembers/GratSparren.h"

#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/GratKantenSeiten.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/roofmembers/GratBegrenzung.h"
#include "values/ValueArchive.h"
#include "values/target/Eingabe.h"

#include <algorithm>
#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CGratSparren, C2KantenHolz, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kGratSparrenVersion = 2;
// The dialog's page of foot and upper end, and of the heights.
constexpr int kSeiteEndpunkte = 1;
constexpr int kSeiteHoehen = 2;

// A missing end point becomes a default-constructed point instead of a failure.
CPunkt GratPunkt(const CPunkt* p)
{
    return p ? CPunkt(p->x, p->y, p->z) : CPunkt();
}

// An input that the open dialog does not have on the end point page is passed over, so callers
// need not know which dialog is showing.
void SchalteEingabe(const CGratSparren& muster, UINT nValueId, bool bAn)
{
    if (CEingabe* pEingabe = muster.GetItem(nValueId, kSeiteEndpunkte))
        bAn ? pEingabe->Enable() : pEingabe->Disable();
}

// How far a line at right angles to the hip line in its vertical plane, through the point wide of
// its start on one side, runs to that side's plane; 0 when it does not meet it.
double AbstandZurEbene(const CTraegerKante& kante, const CTraegerFlaeche& flaeche, double dBreite,
                       double dSeite)
{
    // The side is an angle added to the plan direction: plus 90 degrees lies left of the line,
    // minus 90 degrees right of it.
    const double dPlan = kante.GetWinkelXY();
    const CPunkt anfang = GratPunkt(kante.GetAnfangsPunkt());
    const CPunkt versetzt =
        anfang + dBreite * CPunkt(std::cos(dPlan + dSeite), std::sin(dPlan + dSeite), 0.0);
    // A unit direction given by length, plan angle and slope: a hip line rising at 30 degrees
    // gives a direction at 120 degrees in the same vertical plane.
    const CPunkt quer(1.0, dPlan, kante.GetNeigungswinkel() + kPi / 2, TRUE);
    CEbene ebene;
    flaeche.GetEbene(ebene);
    CPunkt schnitt;
    return ebene.Durchstosspunkt(versetzt, schnitt, &quer) ? versetzt.Abstand(schnitt) : 0.0;
}
} // namespace

CGratSparren::CGratSparren() = default;

// A new pattern starts with all three options on and variants 1 and 2 off; variants 3 and 4, those
// of the foot, come from the edge.
CGratSparren::CGratSparren(CTraegerKante& kante, BOOL bSpeichern)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    for (Int* pOption : {&m_Gratverschiebung, &m_EndpunkteAusKante, &m_QuerschnittBeibehalten})
        SetzeGesetzt(*pOption, 1);
    SetzeGesetzt(m_Traufschnitt1, 0);
    SetzeGesetzt(m_Traufschnitt2, 0);
    UebernimmKante(kante);
}

CGratSparren::CGratSparren(const CGratSparren& andere, BOOL bSpeichern)
    : C2KantenHolz(andere), m_FussX(andere.m_FussX), m_FussY(andere.m_FussY), m_KopfX(andere.m_KopfX),
      m_KopfY(andere.m_KopfY), m_ErforderlicheHoehe(andere.m_ErforderlicheHoehe),
      m_GespeicherteHoehe(andere.m_GespeicherteHoehe)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    KopiereOptionen(andere);
}

// Carries a pattern over to another edge. The options are copied first and UebernimmKante then
// overwrites the end points and variants 3 and 4, so of the four variants only 1 and 2 survive
// from the source.
CGratSparren::CGratSparren(const CGratSparren& andere, CTraegerKante& kante, BOOL bSpeichern)
    : C2KantenHolz(andere)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    KopiereOptionen(andere);
    UebernimmKante(kante);
}

void CGratSparren::KopiereOptionen(const CGratSparren& andere)
{
    m_Gratverschiebung = andere.m_Gratverschiebung;
    m_QuerschnittBeibehalten = andere.m_QuerschnittBeibehalten;
    m_EndpunkteAusKante = andere.m_EndpunkteAusKante;
    KopiereTraufschnitte(andere);
}

void CGratSparren::UebernimmKante(CTraegerKante& kante)
{
    kante.Ausrichten();
    // Foot, upper end and the foot's variants as the member will be built: at the lower end, each
    // variant with the side it is used on there.
    const CAufsteigendeGratKante aufsteigend(kante, kante);
    // This reference points into the working edge above and is valid only until the method ends,
    // when that edge lets go of its faces.
    CTraegerKante& grat = *aufsteigend;
    const CPunkt fuss = GratPunkt(grat.GetAnfangsPunkt());
    const CPunkt kopf = GratPunkt(grat.GetEndPunkt());
    SetzeGesetzt(m_FussX, fuss.x);
    SetzeGesetzt(m_FussY, fuss.y);
    SetzeGesetzt(m_KopfX, kopf.x);
    SetzeGesetzt(m_KopfY, kopf.y);
    SetzeGesetzt(m_Traufschnitt3, GetSeitenwert(grat, FALSE));
    SetzeGesetzt(m_Traufschnitt4, GetSeitenwert(grat, TRUE));
}

// The order of the fields is the file format, so reading and writing must keep it. A file of
// version 1 has no m_FussAusGaupe, and reading it leaves that member as it was. The neighbouring
// rafters' heights and the required height are not stored here.
void CGratSparren::Serialize(CArchive& ar)
{
    C2KantenHolz::Serialize(ar);
    if (SerializeVersion(ar, kGratSparrenVersion, 1) >= 2)
        SerializeItems(ar, m_FussAusGaupe);
    SerializeItems(ar, m_Gratverschiebung, m_QuerschnittBeibehalten, m_Traufschnitt1, m_Traufschnitt2,
                   m_Traufschnitt3, m_Traufschnitt4, m_EndpunkteAusKante, m_FussX, m_FussY, m_KopfX, m_KopfY);
}

// Inputs are bound to the members by address, so the dialog edits this object directly. Width and
// height belong to the cross-section, which must exist when this runs.
void CGratSparren::RegisterWerte()
{
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_GRAT_BREITE, &GetBreite()->m_Wert},
        {IDV_GRAT_STAERKE, &GetStaerke()->m_Wert},
        {IDV_GRAT_VERSCHIEBUNG, &m_Gratverschiebung},
        {IDV_GRAT_ENDPUNKTE_AUS_KANTE, &m_EndpunkteAusKante},
        {IDV_GRAT_QUERSCHNITT_BEIBEHALTEN, &m_QuerschnittBeibehalten},
        {IDV_GRAT_FUSS_X, &m_FussX},
        {IDV_GRAT_FUSS_Y, &m_FussY},
        {IDV_GRAT_KOPF_X, &m_KopfX},
        {IDV_GRAT_KOPF_Y, &m_KopfY},
        {IDV_GRAT_SPARRENHOEHE_A, &m_SparrenHoeheA},
        {IDV_GRAT_SPARRENHOEHE_B, &m_SparrenHoeheB},
        {IDV_GRAT_ERFORDERLICHE_HOEHE, &m_ErforderlicheHoehe},
        {IDV_GRAT_TRAUFSCHNITT1, &m_Traufschnitt1},
        {IDV_GRAT_TRAUFSCHNITT2, &m_Traufschnitt2},
        {IDV_GRAT_TRAUFSCHNITT3, &m_Traufschnitt3},
        {IDV_GRAT_TRAUFSCHNITT4, &m_Traufschnitt4}};
    AddWerte(werte);
}

// Follows the first selected edge only. Without an open sheet or an edge the values stay as they
// are, and the answer is still true with a result of 0.
bool CGratSparren::OnUpdateDataItemEx(UINT nValueId, int nContext1, int /*nContext2*/, int& nResult)
{
    nResult = 0;
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    CTraegerKante* pKante = blatt.IstOffen() ? blatt.GetAuswahlKante(0) : nullptr;
    if (!pKante)
        return true;
    pKante->Ausrichten();
    // The eaves-cut dialog shows neither end.
    if (static_cast<UINT>(nContext1) != ID_GRAT_TRAUFSCHNITT)
        FolgeKante(nValueId, *pKante);
    // The width and the three height values lead to a new calculation. The member's own height is
    // not among them, since the required height does not depend on it.
    switch (nValueId)
    {
    case IDV_GRAT_BREITE:
    case IDV_GRAT_SPARRENHOEHE_A:
    case IDV_GRAT_SPARRENHOEHE_B:
    case IDV_GRAT_ERFORDERLICHE_HOEHE:
        BerechneErforderlicheHoehe(*pKante);
        break;
    default:
        break;
    }
    return true;
}

// Works in two modes. With the option set, the edge dictates both ends and their inputs are
// locked; otherwise the user moves an end along the line and the second coordinate is derived from
// the first.
void CGratSparren::FolgeKante(UINT nValueId, CTraegerKante& kante)
{
    const CPunkt s = GratPunkt(kante.GetAnfangsPunkt());
    const CPunkt e = GratPunkt(kante.GetEndPunkt());
    const UINT ende[] = {IDV_GRAT_FUSS_X, IDV_GRAT_FUSS_Y, IDV_GRAT_KOPF_X, IDV_GRAT_KOPF_Y};
    if (m_EndpunkteAusKante.m_Value != 0)
    {
        for (UINT nId : ende)
            SchalteEingabe(*this, nId, false);
        // Level ends: the foot from the edge's end, as the edge runs down into the valley's foot.
        const bool bAnfangUnten = s.z < e.z - GeoEps();
        const CPunkt& fuss = bAnfangUnten ? s : e;
        const CPunkt& kopf = bAnfangUnten ? e : s;
        SetzeGesetzt(m_FussX, fuss.x);
        SetzeGesetzt(m_FussY, fuss.y);
        SetzeGesetzt(m_KopfX, kopf.x);
        SetzeGesetzt(m_KopfY, kopf.y);
        return;
    }
    const double dPlan = kante.GetWinkelXY();
    // An edge parallel to x has one fixed y, so its y inputs are disabled, and likewise the x
    // inputs for an edge parallel to y. The same flags keep the tangent from being used where it
    // is unbounded or zero.
    const bool bMitY = !IsZero(std::sin(dPlan));
    const bool bMitX = !IsZero(std::cos(dPlan));
    SchalteEingabe(*this, IDV_GRAT_FUSS_Y, bMitY);
    SchalteEingabe(*this, IDV_GRAT_KOPF_Y, bMitY);
    SchalteEingabe(*this, IDV_GRAT_FUSS_X, bMitX);
    SchalteEingabe(*this, IDV_GRAT_KOPF_X, bMitX);
    // Each end kept on the hip line's plan projection: the other coordinate follows the edited one.
    const double dTan = std::tan(dPlan);
    // For an edge that starts at (2, 1) and runs at 45 degrees, changing x to 5 gives y = (5 - 2)
    // * 1 + 1 = 4. An x that was not changed leaves y alone.
    const auto folgeY = [&](const Double& x, Double& y)
    {
        if (x.m_Changed && bMitX)
            SetzeGesetzt(y, (x.m_Value - s.x) * dTan + s.y);
    };
    const auto folgeX = [&](const Double& y, Double& x)
    {
        if (y.m_Changed && bMitY && !IsZero(dTan))
            SetzeGesetzt(x, (y.m_Value - s.y) / dTan + s.x);
    };
    // Only the partner of the input being updated is written, so the two coordinates of an end do
    // not overwrite each other in one pass.
    switch (nValueId)
    {
    case IDV_GRAT_FUSS_X:
        folgeY(m_FussX, m_FussY);
        break;
    case IDV_GRAT_FUSS_Y:
        folgeX(m_FussY, m_FussX);
        break;
    case IDV_GRAT_KOPF_X:
        folgeY(m_KopfX, m_KopfY);
        break;
    case IDV_GRAT_KOPF_Y:
        folgeX(m_KopfY, m_KopfX);
        break;
    default:
        break;
    }
}

// Finds the height at which the member covers the neighbouring rafters on both sides. Every early
// return leaves the last required height unchanged: unset rafter heights or width, an edge of
// another kind, a missing face or unknown half widths.
void CGratSparren::BerechneErforderlicheHoehe(CTraegerKante& kante)
{
    // The required height is a result, so its input is locked even when the calculation below
    // cannot run.
    if (CEingabe* pEingabe = GetItem(IDV_GRAT_ERFORDERLICHE_HOEHE, kSeiteHoehen))
        pEingabe->Disable();
    if (m_SparrenHoeheA.IsUnset() || m_SparrenHoeheB.IsUnset() || GetBreitenWert().IsUnset())
        return;
    if (!kante.IsArt1() && !kante.IsArt2())
        return;
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    GetAnschlussFlaechen(pErste, pZweite, kante);
    const auto* pA = dynamic_cast<const CTraegerFlaeche*>(pErste);
    const auto* pB = dynamic_cast<const CTraegerFlaeche*>(pZweite);
    double dBreiteA = 0.0, dBreiteB = 0.0;
    if (!pA || !pB || !GetHalbeBreiten(dBreiteA, dBreiteB, &kante))
        return;
    // Dividing by the cosine of the roof slope turns a rafter's height into a plumb one, and
    // multiplying by the hip line's cosine makes it square to the hip line. A rafter 20 high on a
    // 60 degree roof measures 40 plumb and about 28.3 square to a hip line at 45 degrees.
    const double dGefaelle = std::cos(kante.GetNeigungswinkel());
    const double hA = m_SparrenHoeheA.m_Value / std::cos(pA->GetNeigung()) * dGefaelle;
    const double hB = m_SparrenHoeheB.m_Value / std::cos(pB->GetNeigung()) * dGefaelle;
    const double dA = AbstandZurEbene(kante, *pA, dBreiteA, kPi / 2);
    const double dB = AbstandZurEbene(kante, *pB, dBreiteB, -kPi / 2);
    double dHoehe = 0.0;
    // With dA = 3, hA = 20, dB = 5 and hB = 16, kind 1 needs the larger sum, 23 rather than 21.
    // For kind 2 only the difference of the distances counts: the side with the smaller distance
    // gains it, which gives 5 + 20 - 3 = 22 against 16.
    if (kante.IsArt1())
        dHoehe = std::max(dA + hA, dB + hB);
    else if (IsZero(dA - dB))
        dHoehe = std::max(hA, hB);
    else if (dA < dB)
        dHoehe = std::max(dB + hA - dA, hB);
    else
        dHoehe = std::max(dA + hB - dB, hA);
    SetzeGesetzt(m_ErforderlicheHoehe, dHoehe);
}

int CGratSparren::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    return 1;
}

void CGratSparren::UebernimmErforderlicheHoehe()
{
    // Without the neighbouring rafters' heights no height is known: the member keeps its own.
    if (m_ErforderlicheHoehe.m_Value <= GeoEps())
        return;
    // The height is set before Refresh, so that the refresh already works with the new value.
    SetStaerke(m_ErforderlicheHoehe.m_Value);
    Refresh();
}

void CGratSparren::KopiereTraufschnitte(const CGratSparren& andere)
{
    m_Traufschnitt1 = andere.m_Traufschnitt1;
    m_Traufschnitt2 = andere.m_Traufschnitt2;
    m_Traufschnitt3 = andere.m_Traufschnitt3;
    m_Traufschnitt4 = andere.m_Traufschnitt4;
}

// Looks at the foot's first cut only; a missing head or one without cuts counts as not square.
BOOL CGratSparren::IstFussSchnittRechtwinklig() const
{
    const CKopfMuster* pFuss = GetKopfMusterAnfang();
    return pFuss && pFuss->GetAnzahl() > 0 && pFuss->GetElement(0).IstRechtwinklig();
}
