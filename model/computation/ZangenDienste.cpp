/*
 * Answers the collar-tie division from shared state looked up afresh on each call: the carrier
 * body, the active storey, the settings, the building computation and the roof-timber sheet.
 * Nothing is kept between calls. Where a lookup finds nothing, the methods that check for it
 * return null or 0, or do nothing.
 */
#include "model/computation/ZangenDienste.h"

#include "core/FeldPtr.h"
#include "core/RefObjectArray.h"
#include "geometry/ObjKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/ZangenFlaechenBau.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/settings/BauvorhabenEinstellungen.h"
#include "model/settings/SettingFunctions.h"

namespace
{
// Half the side of the level test square.
constexpr double kTestQuadrat = 1000.0;
} // namespace

CRefPointer<CTraegerFlaeche> CZangenDienste::ErzeugeZangenFlaeche(const SZangenFlaechenDaten& daten,
                                                                  const CTraegerFlaeche& bezug) const
{
    // Without this test the builder could still make an outline from the reference plane alone,
    // since both gatherers below tolerate a missing body.
    if (!GetTraegerMultiPlane())
        return nullptr;
    SZangenUmgebung umgebung;
    // Null is allowed here: the builder then sections the reference plane itself.
    umgebung.pBezugInHoehe = FlaecheInHoehe(bezug, daten.dHoehe);
    umgebung.dachflaechen = DachflaechenInHoehe(daten.dHoehe);
    // Without settings the overhang keeps the default of SZangenUmgebung. The builder extends the
    // outline by it at both ends along the eaves.
    if (const CBauvorhabenEinstellungen* pEinstellungen = GetEinstellungen<CBauvorhabenEinstellungen>())
        umgebung.dUeberstand = pEinstellungen->m_Grundeinstellung_6;
    return BaueZangenFlaeche(daten, bezug, umgebung);
}

BOOL CZangenDienste::SchneideWaagerecht(CTraegerFlaeche& flaeche, double dHoehe, CPunkt& anfang,
                                        CPunkt& ende) const
{
    const CPunkt ecken[] = {
        CPunkt(-kTestQuadrat, -kTestQuadrat, dHoehe), CPunkt(kTestQuadrat, -kTestQuadrat, dHoehe),
        CPunkt(kTestQuadrat, kTestQuadrat, dHoehe), CPunkt(-kTestQuadrat, kTestQuadrat, dHoehe)};
    CRefPointer<CTraegerFlaeche> pTest(new CTraegerFlaeche);
    pTest->SetPunkteArray(ecken, 4, true, true, 0);
    CRefObjectArray<CObjKante> linien;
    // Only the first line counts if the section falls into several pieces.
    if (!flaeche.SchneideFlaeche(*pTest, linien, 3) || linien.GetSize() == 0)
        return FALSE;
    const CObjKante* pLinie = linien.GetAt(linien.m_nBase);
    // Both ends are tested before either is written, so on FALSE the caller's points stay
    // unchanged.
    if (!pLinie || !pLinie->GetAnfangsPunkt() || !pLinie->GetEndPunkt())
        return FALSE;
    anfang = *pLinie->GetAnfangsPunkt();
    ende = *pLinie->GetEndPunkt();
    return TRUE;
}

double CZangenDienste::GetAktivesGeschossHoehe() const
{
    const CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    const CWandhoehe* pHoehe = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    // A storey without a wall height also gives 0, which a caller cannot tell from a real height
    // of 0.
    return pHoehe ? pHoehe->GetUntereHoehe() : 0.0;
}

void CZangenDienste::BerechneZangenTeilungen(const std::vector<CZangenTeilung*>& teilungen) const
{
    // Without a computation the automatic machinings are skipped as well.
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!pBerechnung)
        return;
    Feld_Ptr<CTeilung> liste;
    for (CZangenTeilung* pTeilung : teilungen)
        liste.Add(pTeilung);
    pBerechnung->BerechneZangenTeilungen(liste);
    // Must follow the recomputation, so that the joints are worked on the members as the divisions
    // now stand.
    CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
}

BOOL CZangenDienste::IstHolzBlattOffen() const
{
    return CHolzBlattAuswahl::Get().IstOffen();
}

void CZangenDienste::SendeAnHolzBlatt(UINT nBefehl) const
{
    CHolzBlattAuswahl::Get().SendeBefehl(nBefehl);
}

void CZangenDienste::ZeichneHolzBlatt() const
{
    CHolzBlattAuswahl::Get().Aktualisieren();
}
