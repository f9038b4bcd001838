/*
 * Copies, tests and stores the values of one stud. The copy constructor goes through Kopiere, as
 * assignment is deleted. Serialize reads three layouts and folds the switch m_KuerztSchwelle into
 * m_NiedrigereWandhoehe before writing; TrenneKuerztSchwelle takes the two apart again, after a
 * save as well as after a load. IsGehrung may rewrite the kind that IsGueltig judges, so the order
 * of these two calls matters.
 */
#include "model/macros/MakroStaender.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CMakroStaender, CKennungsObject, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr WORD kStaenderVersion = 3;
// The stored NiedrigereWandhoehe carries the plate-shortening flag as tens.
constexpr int kKuerztSchwelleFaktor = 10;

// Assigns the CBasisWert part and the number separately, so both arrive without the value class's
// own assignment operator.
template <class Wert> void Uebernimm(Wert& ziel, const Wert& quelle)
{
    static_cast<CBasisWert&>(ziel) = quelle;
    ziel.m_Value = quelle.m_Value;
}
} // namespace

CMakroStaender::CMakroStaender() : CMakroStaender(kKeinStaender, kLaengsStaender, kPlatzMitte, kInnen) {}

CMakroStaender::CMakroStaender(LONG nArt, LONG nAusrichtung, LONG nPlatz, LONG nSeite)
    : m_nArt(nArt), m_nAusrichtung(nAusrichtung), m_nPlatz(nPlatz), m_nSeite(nSeite)
{
    SetzeGesetzt(m_GehoertZurGegenwand, 0);
}

// The base is built afresh and Kopiere does not touch it, so the copy takes the stud's values but
// nothing that the base holds for the other stud.
CMakroStaender::CMakroStaender(const CMakroStaender& andere) : CKennungsObject()
{
    Kopiere(andere);
}

void CMakroStaender::Kopiere(const CMakroStaender& andere)
{
    m_nArt = andere.m_nArt;
    m_nAusrichtung = andere.m_nAusrichtung;
    m_nPlatz = andere.m_nPlatz;
    m_nSeite = andere.m_nSeite;
    Uebernimm(m_Laengsmass, andere.m_Laengsmass);
    Uebernimm(m_Quermass, andere.m_Quermass);
    Uebernimm(m_GehoertZurGegenwand, andere.m_GehoertZurGegenwand);
    Uebernimm(m_Breite, andere.m_Breite);
    Uebernimm(m_Staerke, andere.m_Staerke);
    Uebernimm(m_Mittenlage, andere.m_Mittenlage);
    Uebernimm(m_Mindeststaerke, andere.m_Mindeststaerke);
    Uebernimm(m_BreiteVonGegenwand, andere.m_BreiteVonGegenwand);
    Uebernimm(m_KuerztSchwelle, andere.m_KuerztSchwelle);
    Uebernimm(m_NiedrigereWandhoehe, andere.m_NiedrigereWandhoehe);
    Uebernimm(m_StaerkeBehalten, andere.m_StaerkeBehalten);
}

BOOL CMakroStaender::IsGueltig(BOOL bOhneArt) const
{
    // The kind is compared as a whole: 48, with both stud bits, is refused until IsGehrung has
    // turned it into 32.
    const bool bArt =
        m_nArt == kStaender || m_nArt == kGehrungsStaender || (bOhneArt && m_nArt == kKeinStaender);
    const bool bAusrichtung = m_nAusrichtung == kLaengsStaender || m_nAusrichtung == kQuerStaender;
    const bool bPlatz = m_nPlatz == kPlatzZurEcke || m_nPlatz == kPlatzMitte || m_nPlatz == kPlatzZurWand;
    const bool bSeite = m_nSeite == kInnen || m_nSeite == kAussen;
    return bArt && bAusrichtung && bPlatz && bSeite;
}

BOOL CMakroStaender::IsGehrung()
{
    if ((m_nArt & kGehrungsStaender) && (m_nArt & kStaender))
        m_nArt &= ~kStaender;
    return (m_nArt & kGehrungsStaender) != 0;
}

// Values of 0 and 1 carry no tens and leave m_KuerztSchwelle as it is. 10 becomes 0 and 11 becomes
// 1, both with the switch set to 1.
void CMakroStaender::TrenneKuerztSchwelle()
{
    if (m_NiedrigereWandhoehe.m_Value <= 1)
        return;
    SetzeGesetzt(m_NiedrigereWandhoehe, m_NiedrigereWandhoehe.m_Value - kKuerztSchwelleFaktor);
    SetzeGesetzt(m_KuerztSchwelle, 1);
}

void CMakroStaender::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CMakroStaender", ar);
    CKennungsObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kStaenderVersion, 1);
    trace.Version(wVersion);
    // Version 1 holds the longitudinal measure as a bare number, so its state is derived: 0.25
    // counts as entered, 0.0 as unset. The other measures and switches keep what they had.
    if (wVersion == 1)
    {
        double dLaengsmass = 0.0;
        SerializeItems(ar, m_nArt, m_nAusrichtung, m_nPlatz, m_nSeite, dLaengsmass);
        m_Laengsmass.m_Value = dLaengsmass;
        m_Laengsmass.m_Status = dLaengsmass != 0.0 ? CBasisWert::kEntered : CBasisWert::kUnset;
        return;
    }
    // The fields new in version 3 stand ahead of the older ones, so this read must come before the
    // common list.
    if (wVersion >= 3)
        SerializeItems(ar, m_Mindeststaerke, m_StaerkeBehalten);
    // The packing changes the object itself: a 1 with the switch at 1 is written as 11, and the
    // split after the list brings back 1 and 1.
    if (ar.IsStoring())
        SetzeGesetzt(m_NiedrigereWandhoehe,
                     m_NiedrigereWandhoehe.m_Value + kKuerztSchwelleFaktor * m_KuerztSchwelle.m_Value);
    // Width and strength are stored twice; the second pair is what a load keeps.
    SerializeItems(ar, m_nArt, m_nAusrichtung, m_nPlatz, m_nSeite, m_Laengsmass, m_Quermass, m_Breite,
                   m_Staerke, m_Mittenlage, m_Breite, m_Staerke, m_GehoertZurGegenwand, m_BreiteVonGegenwand,
                   m_NiedrigereWandhoehe);
    TrenneKuerztSchwelle();
}
