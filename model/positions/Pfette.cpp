// The purlin: its forms and values, its storey-relative computations, the frame of each placement
// kind, the plan symbol and the stored form.
#include "model/positions/Pfette.h"

#include "core/ProgramExceptions.h"
#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Matrix.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerKante.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/PurlinIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/ValueArchive.h"

#include <utility>

// Turns a purlin's values into the three axes and the reference point its position needs.
// Init_Berechnung chooses the route by placement kind: a horizontal purlin goes through the
// orthogonal member's computations, an ascending one takes angles and point from a line on the
// carrier plane. Heights are kept relative to the active storey, so each inherited computation
// runs inside a CModellHoehe, and the finished point of a horizontal purlin is raised at the end.
// The states of PunktY, PunktZ and Obholz steer which value is computed.
IMPLEMENT_SERIAL(CPfette, COrthogonalHolz, VERSIONABLE_SCHEMA | 5)

namespace
{
constexpr WORD kPfetteVersion = 5;
// The purlin kinds that have a name: the five of the program and six of the user.
constexpr int kLetzteVariante = IDS_PFETTE_BENUTZER_6 - IDS_PFETTE_WANDPFETTE;
// The plan symbol of a purlin too narrow to see: its half side, and the pen and layer it is drawn
// with.
constexpr double kSymbolHalbeSeite = 0.1;
constexpr WORD kSymbolStift = 2;
constexpr WORD kSymbolLayer = 1;

BOOL IstFest(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}

// The active storey's base height, from which the purlin's height is measured: the lower height of
// its wall heights; 0 without an active storey or without wall heights.
double GetAktivesGeschossHoehe()
{
    const CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    const CWandhoehe* pHoehe = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    return pHoehe ? pHoehe->GetUntereHoehe() : 0.0;
}

// While it lives the pattern point's height is the model's, the storey's base height added, so that
// the orthogonal member's computations work in the model; a height they compute goes back relative.
class CModellHoehe
{
public:
    // The base height is read once and kept, so the destructor takes off exactly the amount added
    // here. Two of these alive on the same value would add the base twice, which is why each
    // override opens its own and the callers open none.
    explicit CModellHoehe(Double& hoehe) : m_hoehe(hoehe), m_dBasis(GetAktivesGeschossHoehe())
    {
        m_hoehe.m_Value += m_dBasis;
    }
    // Example: base 2.8 and stored height 0.3 give 3.1 in the model; if the computation writes
    // 3.4, the purlin is left with 0.6.
    ~CModellHoehe() { m_hoehe.m_Value -= m_dBasis; }
    CModellHoehe(const CModellHoehe&) = delete;
    CModellHoehe& operator=(const CModellHoehe&) = delete;

private:
    Double& m_hoehe;
    const double m_dBasis;
};

CPunkt Spalte(const CMatrix& drehung, int j)
{
    CPunkt achse = drehung.GetSpalte(j);
    // An axis is a direction, not a place.
    achse.SetPosition(FALSE);
    return achse;
}

void SetzeAchsen(const CMatrix& drehung, CPunkt& x, CPunkt& y, CPunkt& z)
{
    x = Spalte(drehung, 1);
    y = Spalte(drehung, 2);
    z = Spalte(drehung, 3);
}
} // namespace

CPfette::CPfette(int nLageArt, BOOL bSpeichern)
    : COrthogonalHolz(CBreite(0), CStaerke(1), FALSE), m_nLageArt(nLageArt)
{
    SetzePfettenVorgaben();
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CPfette::CPfette(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern)
    : COrthogonalHolz(breite, staerke, FALSE), m_nLageArt(kLageFlaeche)
{
    SetzePfettenVorgaben();
    if (bSpeichern)
        AddToDataBase(FALSE);
}

// The defaults are not applied here, as they would overwrite the copied EinzelRechtecke.
CPfette::CPfette(const CPfette& andere, BOOL bSpeichern)
    : COrthogonalHolz(andere, FALSE), m_Kippung(andere.m_Kippung), m_nLageArt(andere.m_nLageArt)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CPfette::CPfette(const CPfette& andere, const CTraegerFlaeche* pTF, BOOL bSpeichern) : CPfette(andere, FALSE)
{
    m_bVarianteFest = andere.m_bVarianteFest;
    // Inside a constructor these calls reach CPfette's own storey-relative forms, even when a
    // further derived class overrides them.
    if (IstFest(m_PunktY) && IstFest(m_PunktZ))
        BerechneObholz(pTF);
    else if (IstFest(m_PunktY) && IstFest(m_Obholz))
        BerechneZ(pTF);
    else if (IstFest(m_PunktZ) && IstFest(m_Obholz))
        BerechneY(pTF);
    // Comes after the computation, so the purlin enters the database with its third value
    // complete.
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CPfette::SetzePfettenVorgaben()
{
    m_EinzelRechtecke = Int(0);
    m_EinzelRechtecke.m_Status = CBasisWert::kSet;
    m_ZusatzAngabe = Int(1);
    m_ZusatzAngabe.m_Status = CBasisWert::kSet;
    m_wVariante = 1;
}

void CPfette::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CPfette", ar);
    COrthogonalHolz::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kPfetteVersion, 1);
    trace.Version(wVersion);
    // The flag passes through a LONG in both directions: filled from the member for writing, and
    // handed back after the switch. A version without the flag therefore leaves the member as it
    // was.
    LONG nVarianteFest = m_bVarianteFest;
    switch (wVersion)
    {
    case 5:
        // The one branch that also writes; the older ones only read. The flag and the tilt mode
        // stand in the opposite order to version 4.
        SerializeItems(ar, m_dKippwinkel, m_nLageArt, m_ZusatzMass, m_Kippung, nVarianteFest);
        break;
    case 4:
        // Version 4 held a point no longer used; it is read and dropped.
        ar >> m_dKippwinkel;
        CPunkt().Serialize(ar);
        ar >> m_nLageArt >> m_ZusatzMass >> nVarianteFest >> m_Kippung;
        break;
    case 3:
        // The older layouts nest, so the cases fall through: version 3 reads placement kind,
        // further length, flag and tilt mode, version 2 the last two, version 1 the tilt mode
        // alone.
        ar >> m_nLageArt >> m_ZusatzMass;
        [[fallthrough]];
    case 2:
        ar >> nVarianteFest;
        [[fallthrough]];
    default:
        ar >> m_Kippung;
    }
    m_bVarianteFest = nVarianteFest;
}

int CPfette::GetBenutzerBezeichnungId() const
{
    // Variante 3 gives 3086, the abutment purlin; a negative number or one past the last user name
    // gives the unknown kind.
    const int nVariante = m_Variante.m_Value;
    return nVariante >= 0 && nVariante <= kLetzteVariante ? IDS_PFETTE_WANDPFETTE + nVariante
                                                          : IDS_KIND_UNKNOWN;
}

void CPfette::RegisterWerte()
{
    RegisterQuerschnittsDatensatz();
    // Each id is paired with the address of the purlin's own value, not with a copy.
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_WERT_PFETTENBREITE, &GetBreite()->m_Wert},
                                                  {IDS_WERT_PFETTENSTAERKE, &GetStaerke()->m_Wert},
                                                  {IDS_PFETTE_KIPPUNG, &m_Kippung},
                                                  {IDS_PFETTE_EINZELRECHTECKE, &m_EinzelRechtecke},
                                                  {IDS_OBHOLZ_RECHTWINKLIG, &m_Obholz},
                                                  {IDS_PFETTE_ABSTAND, &m_PunktY},
                                                  {IDS_PFETTE_HOEHE, &m_PunktZ},
                                                  {IDS_PFETTE_ANFANG, &m_Anfang},
                                                  {IDS_PFETTE_LAENGE, &m_Laenge},
                                                  {IDS_PFETTE_KIPPWINKEL, &GetWinkel3Eingabe()},
                                                  {IDS_PFETTE_ART, &m_Variante},
                                                  {IDS_PFETTE_ZUSATZMASS, &m_ZusatzMass}};
    AddWerte(werte);
}

bool CPfette::OnUpdateDataItemEx(UINT /*nValueId*/, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 1;
    return true;
}

void CPfette::BerechneObholz(const CTraegerFlaeche* pTF)
{
    const CModellHoehe modell(m_PunktZ);
    COrthogonalHolz::BerechneObholz(pTF);
    // The inherited computation leaves the changed mark alone, so it is set here, and only if
    // there was a plane to compute on.
    if (pTF)
        m_Obholz.m_Changed = true;
}

BOOL CPfette::BerechneZ(const CTraegerFlaeche* pTF)
{
    const CModellHoehe modell(m_PunktZ);
    return COrthogonalHolz::BerechneZ(pTF);
}

BOOL CPfette::BerechneY(const CTraegerFlaeche* pTF)
{
    // PunktZ is only lent to the model for the call; the computed PunktY needs no conversion.
    const CModellHoehe modell(m_PunktZ);
    return COrthogonalHolz::BerechneY(pTF);
}

BOOL CPfette::IstLageBestimmt() const
{
    if (!GetDimension() || !IstQuerschnittGueltig())
        return FALSE;
    // Each test yields 0 or 1, so the sum counts the fixed values; three pass as well as two.
    const int nFest = IstFest(m_PunktY) + IstFest(m_PunktZ) + IstFest(m_Obholz);
    return nFest >= 2;
}

BOOL CPfette::BerechneFlaechenLage(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                   const CBasePosition& position)
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pTF)
        return FALSE;
    // Set before the point is computed, because BerechneY reads the angles. Modes other than 1
    // leave Winkel3 as it stands.
    if (m_Kippung.m_Value == 1)
        SetWinkel3(pTF->GetNeigung(), FALSE);
    // Must precede GetWinkel: when PunktY is the missing value, this call also sets Winkel2 to the
    // slope along the member.
    BerechneAufpunkt(bezug, position);
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    GetWinkel(a1, a2, a3);
    // Winkel1 counts from the plane's direction here, so with a direction of 90 degrees and
    // Winkel1 at 0 the purlin runs at 90. For an ascending purlin Winkel1 is already the azimuth
    // in the model.
    SetzeAchsen(CMatrix(a1 + pTF->GetRichtung(), a2, a3, FALSE), x, y, z);
    return TRUE;
}

BOOL CPfette::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    // The frame's computation is where a purlin takes its position's face-only state back: the
    // position shows its plan symbol until the members are built.
    const_cast<CBasePosition&>(position).SetzeNurFlaeche(0);
    BOOL bErgebnis = TRUE;
    switch (m_nLageArt)
    {
    case kLageFlaeche:
    {
        BerechneFlaechenLage(x, y, z, bezug, position);
        bErgebnis = CFlaechenHolz::Init_Berechnung(x, y, z, bezug, position);
        const CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
        if (bErgebnis && pGeschoss)
        {
            const CWandhoehe* pHoehe = pGeschoss->GetWandhoehe();
            // Stricter than GetAktivesGeschossHoehe, which answers 0 for a storey without wall
            // heights.
            if (!pHoehe)
                ThrowNullPointer();
            // The point is still relative to the storey up to here; this is the single place that
            // raises it for the frame.
            bezug.z += pHoehe->GetUntereHoehe();
        }
        // Leaves directly, since the shared code below would rebuild the axes without the plane's
        // direction.
        return bErgebnis;
    }
    case kLageKante:
        bErgebnis = BerechneKantenLage(bezug, position);
        break;
    case kLageWand:
        bErgebnis = BerechneWandLage(bezug, position);
        break;
    default:
        break;
    }
    // The line placements have just set the angles read here. Their points come from model
    // geometry, so no storey height is added.
    if (bErgebnis)
    {
        double a1 = 0.0;
        double a2 = 0.0;
        double a3 = 0.0;
        GetWinkel(a1, a2, a3);
        SetzeAchsen(CMatrix(a1, a2, a3, FALSE), x, y, z);
    }
    return bErgebnis;
}

BOOL CPfette::BerechneKantenLage(CPunkt& bezug, const CBasePosition& position)
{
    const CTraegerKante* pKante = position.IstKantenPosition() ? position.GetTraegerKante() : nullptr;
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pKante || !pTF || !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt())
        return FALSE;
    // The edge is read from the carrier plane's side and then along the plane's reference
    // direction; the shared edge itself keeps its direction.
    CPunkt p1 = *pKante->GetAnfangsPunkt();
    CPunkt p2 = *pKante->GetEndPunkt();
    // This order only lasts for an edge square to the reference direction, where the product below
    // is 0; otherwise the next test decides.
    if (pKante->GetFlaecheP() != pTF)
        std::swap(p1, p2);
    // An edge running (-1, 0, 0) on a plane with direction (1, 0, 0) gives -1 and is turned round.
    // Only the local copies are swapped.
    if ((p2 - p1).Skalarprodukt(pTF->GetRichtungsvektor()) < 0.0)
        std::swap(p1, p2);
    return BerechneLinienAufpunkt(bezug, p1, p2, *pTF);
}

BOOL CPfette::BerechneWandLage(CPunkt& bezug, const CBasePosition& position)
{
    CWand* pWand = position.IstFlaechenPosition() ? position.GetWand() : nullptr;
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pWand || !pTF)
        return FALSE;
    CPunkt p1 = pWand->GetBezugsA();
    CPunkt p2 = pWand->GetBezugsB();
    // Dropping both ends plumb onto the plane gives the line the plane's slope; the direction from
    // A to B is kept.
    pTF->ProjiziereLotrecht(p1);
    pTF->ProjiziereLotrecht(p2);
    return BerechneLinienAufpunkt(bezug, p1, p2, *pTF);
}

BOOL CPfette::BerechneLinienAufpunkt(CPunkt& bezug, const CPunkt& p1, const CPunkt& p2,
                                     const CTraegerFlaeche& tf)
{
    CPunkt d = p2 - p1;
    d.SetPosition(FALSE);
    const double dAzimut = d.GetWinkelXY();
    const double dElevation = CPunkt::ElevationVon(d.x, d.y, d.z);
    SetWinkel1(dAzimut, FALSE);
    SetWinkel2(dElevation, FALSE);

    // The tilt is the elevation of the plane's line square to the purlin, seen in the frame the
    // purlin's azimuth and elevation span.
    CEbene ebene;
    tf.GetEbene(ebene);
    const CPunkt n = ebene.GetNormale();
    // Cleared first, so that a line parallel to the normal, which has no cross direction, leaves 0
    // instead of an earlier tilt.
    m_dKippwinkel = 0.0;
    // Square to both the normal and the line, so it lies in the plane. On a level plane with n (0,
    // 0, 1) and d (1, 0, 0) it is (0, 1, 0) and the tilt is 0.
    CPunkt quer = n.Kreuzprodukt(d);
    if (quer.Normiere())
    {
        const CPunkt imRahmen = CMatrix(dAzimut, dElevation, 0.0, TRUE).Multipliziere(quer);
        m_dKippwinkel = CPunkt::ElevationVon(imRahmen.x, imRahmen.y, imRahmen.z);
    }
    // The tilt angle is recorded in every mode, but turns the purlin only in mode 1.
    if (m_Kippung.m_Value == 1)
        SetWinkel3(m_dKippwinkel, FALSE);

    // The line's plan direction turned a quarter to the left: from (0, 0) to (4, 0) it becomes (0,
    // 1) after normalising, and a PunktY of 0.5 moves the start to (0, 0.5).
    CPunkt q(p1.y - p2.y, p2.x - p1.x, 0.0, FALSE, FALSE);
    // A plumb line has no direction in plan, hence no side to move to.
    if (!q.Normiere())
        return FALSE;
    const CPunkt s = p1 + m_PunktY.m_Value * q;
    // The same plane as GetVersatzEbene, which is private to the base class; the two must stay in
    // step.
    const CEbene versatz(tf.GetBezugspunkt() - m_Obholz.m_Value * n, n);
    const CPunkt lot(0, 0, 1, FALSE, FALSE);
    CPunkt schnitt;
    // PunktZ plays no part for a line: the height comes from this intersection alone. A vertical
    // plane fails here and leaves bezug untouched.
    if (!versatz.Durchstosspunkt(s, schnitt, &lot))
        return FALSE;
    bezug = schnitt;
    return TRUE;
}

void CPfette::ErzeugeFlaeche(CRefPointer<CGOFlaeche>& pFlaeche, int& nFlag,
                             const CBasePosition& position) const
{
    // Both results are cleared first, so the early return below reports no symbol.
    pFlaeche = nullptr;
    nFlag = 0;
    if (position.GetHolzAnzahl() > 0)
        return;
    // Entries 0 and 1 are the X and Y axes and entry 3 the reference point; Z is not needed for
    // the square.
    const std::array<CPunkt, 4>& rahmen = position.GetRahmen();
    const CPunkt& x = rahmen[0];
    const CPunkt& y = rahmen[1];
    const CPunkt& p = rahmen[3];
    double a = 0.5 * GetBreiteMass();
    if (a < 10.0 * GeoEps())
        a = kSymbolHalbeSeite;
    CRefObjectArray<CObjPunkt> ecken;
    // The corners follow the outline in turn, since another order would make the sides cross. With
    // a = 0.1 about (0, 0) and unturned axes they are (-0.1, -0.1), (0.1, -0.1), (0.1, 0.1) and
    // (-0.1, 0.1).
    for (const CPunkt& richtung : {-1.0 * y - x, -1.0 * y + x, y + x, y - x})
    {
        CPunkt ecke = p + a * richtung;
        ecke.SetPosition(TRUE);
        ecken.Add(new CObjPunkt(ecke));
    }
    pFlaeche = new CGOFlaeche(kSymbolStift, kSymbolLayer, ecken);
    nFlag = 1;
}

void CPfette::SetKippung(BOOL bGekippt)
{
    // Also replaces mode 2, so an entered tilt no longer counts as the mode afterwards.
    m_Kippung.m_Value = bGekippt ? 1 : 0;
    m_Kippung.m_Status = CBasisWert::kSet;
}

void CPfette::SetVariante3WennFrei()
{
    // The user's choice of kind wins over the program's.
    if (m_bVarianteFest)
        return;
    m_Variante.m_Value = kVarianteAnlauf;
    m_Variante.m_Status = CBasisWert::kSet;
}
