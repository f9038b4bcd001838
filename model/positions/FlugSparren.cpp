/*
 * Places a member beside a plane edge and gives the lines where its sides meet the plane.
 * BerechneRahmen is the core: Init_Berechnung hands its result to the caller, and Rahmen uses it
 * to give BerechneRandLinien a fresh frame. BerechneBezugsPunkt instead works from the frame
 * already held by the position, so that frame must have been computed first. Every path shifts by
 * distance less width and uses AufEbene to bring points back onto the plane.
 */
#include "model/positions/FlugSparren.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/FlugSparrenIds.h"
#include "values/ValueArchive.h"

#include <utility>

IMPLEMENT_SERIAL(CFlugSparren, C1KantenHolz, VERSIONABLE_SCHEMA | 1)

namespace
{
// Where the line through the point along the direction meets the plane's plane; FALSE when it
// runs along it.
BOOL AufEbene(CPunkt& punkt, const CTraegerFlaeche& flaeche, const CPunkt& richtung)
{
    CEbene ebene;
    flaeche.GetEbene(ebene);
    CPunkt schnitt;
    // The point is replaced only on a hit, so a caller may ignore FALSE and go on with the point
    // it had.
    if (!ebene.Durchstosspunkt(punkt, schnitt, &richtung))
        return FALSE;
    punkt = schnitt;
    return TRUE;
}
} // namespace

CFlugSparren::CFlugSparren(BOOL bSpeichern)
{
    SetzeGesetzt(m_RechtwinkligerKopf, 0);
    GetBreite()->SetBreite(1, 0.0, 0.0);
    if (bSpeichern)
        AddToDataBase(TRUE);
}

CFlugSparren::CFlugSparren(const C1KantenHolz& andere, BOOL bSpeichern) : C1KantenHolz(andere)
{
    GetBreite()->SetBreite(1, andere.GetBreitenWert().m_Value, 0.0);
    // Only another verge rafter has the flag to copy; any other edge pattern yields a plumb
    // member.
    if (const auto* pFlug = dynamic_cast<const CFlugSparren*>(&andere))
        m_RechtwinkligerKopf = pFlug->m_RechtwinkligerKopf;
    else
        SetzeGesetzt(m_RechtwinkligerKopf, 0);
    if (bSpeichern)
        AddToDataBase(TRUE);
}

void CFlugSparren::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CFlugSparren", ar);
    C1KantenHolz::Serialize(ar);
    trace.Version(SerializeVersion(ar, 1, 2, 1));
    SerializeItems(ar, m_RechtwinkligerKopf);
}

void CFlugSparren::RegisterWerte()
{
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_FLUGSPARREN_BREITE, &GetBreite()->m_Wert},
        {IDV_FLUGSPARREN_STAERKE, &GetStaerke()->m_Wert},
        {IDV_FLUGSPARREN_ABSTAND, &m_Abstand},
        {IDV_FLUGSPARREN_RECHTWINKLIG, &m_RechtwinkligerKopf},
    };
    AddWerte(werte);
}

BOOL CFlugSparren::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                   const CBasePosition& position)
{
    return BerechneRahmen(x, y, z, bezug, position);
}

BOOL CFlugSparren::BerechneRahmen(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                  const CBasePosition& position) const
{
    CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    if (!pKante || !pFlaeche)
        return TRUE;
    // Ausrichten comes before the direction is read, because x, and through it y and z, follow the
    // way the edge runs. It acts on the carrier edge itself, although this method is const.
    pKante->Ausrichten();
    x = pKante->GetRichtung();
    // Adding a quarter turn to the elevation of x keeps z in the vertical plane through the edge:
    // an edge rising at 30 degrees gives z an elevation of 120, leaning back over the edge.
    z = IstLotrecht() ? CPunkt(1.0, x.GetWinkelXY(), x.GetNeigungswinkel() + kPi / 2, TRUE)
                      : *pFlaeche->GetNormale();
    y = z.Kreuzprodukt(x);
    y.Normiere();
    const CPunkt seite = pKante->GetFlaecheVorwaerts(TRUE) == pFlaeche ? y : -y;
    // With distance 0.30 and width 0.08 the shift is 0.22; a distance below the width makes it
    // negative and puts the point across the edge. For a plumb member y is level, so on a sloped
    // plane the shifted point leaves the plane and has to be carried back along z.
    bezug = Anfang(*pKante) + (GetAbstand() - GetBreitenWert().m_Value) * seite;
    // Off the plane (a line along it) the point stays where the edge puts it.
    AufEbene(bezug, *pFlaeche, z);
    return TRUE;
}

BOOL CFlugSparren::BerechneBezugsPunkt(CPunkt& punkt, const CBasePosition& position) const
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    CPunkt seite = position.GetRahmen()[1];
    if (!pKante || !pFlaeche || !DreheNachInnen(seite, position))
        return FALSE;
    CPunkt g = Anfang(*pKante) + (GetAbstand() - GetBreitenWert().m_Value) * seite;
    // A member square to the roof shifts within the plane and needs no carrying back. The caller's
    // point is written only after this test has passed.
    if (IstLotrecht() && !AufEbene(g, *pFlaeche, position.GetRahmen()[2]))
        return FALSE;
    punkt = g;
    return TRUE;
}

CPunkt CFlugSparren::GetKantenVerschiebungsPunkt(const CBasePosition& position) const
{
    CPunkt punkt;
    return BerechneBezugsPunkt(punkt, position) ? punkt : position.GetBezugspunkt();
}

std::array<CPunkt, 4> CFlugSparren::Rahmen(const CBasePosition& position) const
{
    // Starting from the position's own frame gives a defined result even when BerechneRahmen
    // leaves its arguments untouched.
    std::array<CPunkt, 4> rahmen = position.GetRahmen();
    BerechneRahmen(rahmen[0], rahmen[1], rahmen[2], rahmen[3], position);
    return rahmen;
}

BOOL CFlugSparren::BerechneRandLinien(CKante& erste, CKante& zweite, const CBasePosition& position) const
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    if (!pKante || !pFlaeche)
        return FALSE;
    // Rahmen aligns the edge on the way, so the edge direction is read only after it.
    const std::array<CPunkt, 4> rahmen = Rahmen(position);
    CPunkt seite = rahmen[1];
    DreheNachInnen(seite, position);
    const CPunkt richtung = pKante->GetRichtung();
    // With distance 0.30 and width 0.08 the first line lies 0.22 from the edge and this one 0.30,
    // measured along the lateral axis.
    CPunkt r2 = rahmen[3] + GetBreitenWert().m_Value * seite;
    if (!AufEbene(r2, *pFlaeche, rahmen[2]))
        return FALSE;
    erste = CKante(rahmen[3], rahmen[3] + richtung, TRUE);
    zweite = CKante(r2, r2 + richtung, TRUE);
    return TRUE;
}
