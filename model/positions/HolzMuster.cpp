/*
 * Holds a timber pattern's cross-section, its two end heads, three angles and dialog values, and
 * sets, copies and changes them. Construction and copying both begin with SetzeVorgaben, which
 * gives the pattern its own cross-section and heads before other values are written into them.
 * SetDimension is the way in for a cross-section, because the material flag is derived there. The
 * dialog side registers addresses of fields in the value map and switches the head pages by the
 * kind of each end.
 */
#include "model/positions/HolzMuster.h"

#include "core/ProgramExceptions.h"
#include "geometry/Matrix.h"
#include "geometry/Parameter.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/positions/KopfWerte.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "sprache/common/ids/MemberKindIds.h"

// Runtime class support makes these classes creatable by CreateObject, which ErzeugeKopie needs.
// The schema number has to rise when the stored form of its class changes.
IMPLEMENT_SERIAL(CHolzMuster, CDialogTarget, VERSIONABLE_SCHEMA | 8)
IMPLEMENT_SERIAL(CAufPunktHolz, CHolzMuster, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CSparren, CHolzMuster, VERSIONABLE_SCHEMA | 2)

CHolzMuster::CHolzMuster(BOOL bSpeichern)
{
    SetzeVorgaben();
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CHolzMuster::CHolzMuster(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern)
{
    SetzeVorgaben();
    m_pQuerschnitt->Breite = breite;
    m_pQuerschnitt->Staerke = staerke;
    m_pQuerschnitt->AktualisiereGedreht();
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CHolzMuster::CHolzMuster(const CHolzMuster& andere, BOOL bSpeichern) : CDialogTarget()
{
    CopyFrom(andere);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CHolzMuster::SetzeVorgaben()
{
    SetDimension(CRefPointer<Dimension>(new Dimension));
    m_pKopfMusterAnfang = new CKopfMuster(CAbschnittMuster::kRechtwinklig, 0.0);
    m_pKopfMusterEnde = new CKopfMuster(CAbschnittMuster::kRechtwinklig, 0.0);
    m_Variante = Int();
    m_ZusatzAngabe = Int();
    m_ZusatzTyp = Int();
    m_Merkmal = Int();
    m_Merkmal.m_Status = CBasisWert::kSet;
    m_Winkel1 = Winkel();
    m_Winkel2 = Winkel();
    m_Winkel3 = Winkel();
}

// The defaults come first so that the copy shares no head with the source and a missing source
// head leaves a right-angled one. They would also wipe the source if it were this pattern itself.
// m_Merkmal is not taken over and keeps its default.
void CHolzMuster::CopyFrom(const CHolzMuster& andere)
{
    SetzeVorgaben();
    if (andere.m_pQuerschnitt)
        SetDimension(Dimension::New(andere.m_pQuerschnitt));
    const auto uebernimmKopf = [](CKopfMuster& ziel, const CKopfMuster* pQuelle)
    {
        if (pQuelle)
            ziel.Kopiere(*pQuelle);
    };
    uebernimmKopf(*m_pKopfMusterAnfang, andere.m_pKopfMusterAnfang);
    uebernimmKopf(*m_pKopfMusterEnde, andere.m_pKopfMusterEnde);
    // Winkel's assignment takes state and owner data and keeps the degrees in step with the
    // radians.
    m_Winkel1 = andere.m_Winkel1;
    m_Winkel2 = andere.m_Winkel2;
    m_Winkel3 = andere.m_Winkel3;
    m_Variante = andere.m_Variante;
    m_ZusatzTyp = andere.m_ZusatzTyp;
    m_ZusatzAngabe = andere.m_ZusatzAngabe;
    m_bBreiteHoeheGetauscht = andere.m_bBreiteHoeheGetauscht;
    m_bGeschossPosition = andere.m_bGeschossPosition;
}

void CHolzMuster::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CHolzMuster::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_HOLZINFO_KERVEN, &m_ZusatzAngabe}};
    AddWerte(werte);
}

int CHolzMuster::GetBenutzerBezeichnungId() const
{
    return IDS_KIND_UNKNOWN;
}

void CHolzMuster::SetZusatzAngabe(const Int& zusatzAngabe)
{
    m_ZusatzAngabe.m_Value = zusatzAngabe.m_Value;
    m_ZusatzAngabe.m_Status = zusatzAngabe.m_Status;
}

// A null pointer is ignored and the present cross-section stays. The assignment has to precede the
// material flag, since IstWerkstoff2 reads m_pQuerschnitt: 1 for a profile that passes
// WerkstoffPruefen with material 2, else 0.
void CHolzMuster::SetDimension(Dimension* pDimension)
{
    if (!pDimension)
        return;
    m_pQuerschnitt = pDimension;
    pDimension->Werkstoff = Int(IstWerkstoff2() ? 1 : 0);
}

BOOL CHolzMuster::IstWerkstoff2() const
{
    return m_pQuerschnitt->IsProfil() && WerkstoffPruefen() && m_pQuerschnitt->Querschnitt->m_iWerkstoff == 2;
}

// A missing cross-section is made here with zero sizes, so the pointer returned is never null.
CBreite* CHolzMuster::GetBreite()
{
    if (!m_pQuerschnitt)
        SetDimension(CRefPointer<Dimension>(new Dimension(CBreite(0, 0.0), CStaerke(0, 0.0))));
    return &m_pQuerschnitt->GetBreite();
}

const CBreite* CHolzMuster::GetBreite() const
{
    // The read-only form makes a missing cross-section as the other does.
    return const_cast<CHolzMuster*>(this)->GetBreite();
}

// Makes no cross-section of its own, unlike GetBreite, so one has to exist already.
CStaerke* CHolzMuster::GetStaerke()
{
    return &m_pQuerschnitt->GetStaerke();
}

const CStaerke* CHolzMuster::GetStaerke() const
{
    return const_cast<CHolzMuster*>(this)->GetStaerke();
}

// An equal value is not written again; a different one is set with the present m_Bezug and
// m_Zusatz.
void CHolzMuster::SetBreite(double dBreite)
{
    CBreite& breite = *GetBreite();
    if (breite.GetWert() != dBreite)
        breite.SetBreite(breite.m_Bezug, dBreite, breite.m_Zusatz);
}

void CHolzMuster::SetStaerke(double dStaerke)
{
    CStaerke& staerke = *GetStaerke();
    if (staerke.GetWert() != dStaerke)
        staerke.SetStaerke(staerke.m_Bezug, dStaerke, staerke.m_Zusatz);
}

void CHolzMuster::SetQuerschnitt(double dBreite, double dStaerke)
{
    // The width goes first because it makes a missing cross-section, which the thickness needs.
    SetBreite(dBreite);
    SetStaerke(dStaerke);
}

BOOL CHolzMuster::IstQuerschnittGueltig() const
{
    return GetBreiteMass() > GeoEps() && GetStaerkeMass() > GeoEps();
}

namespace
{
// The head's cuts replaced by one of the kind; a missing head raises the null-pointer error.
void SetzeEinzigenSchnitt(const CRefPointer<CKopfMuster>& pKopf, int nArt)
{
    while (pKopf->GetAnzahl() > 0)
        pKopf->RemoveAbschnitt(0);
    pKopf->AddAbschnitt(nArt, 0.0);
}
} // namespace

void CHolzMuster::SetKopfMusterAnfang(int nCode)
{
    SetzeEinzigenSchnitt(m_pKopfMusterAnfang, nCode);
}

void CHolzMuster::SetKopfMusterEnde(int nCode)
{
    SetzeEinzigenSchnitt(m_pKopfMusterEnde, nCode);
}

namespace
{
void SetzeWinkel(Winkel& winkel, double dRadiant, BOOL bEingegeben)
{
    winkel.SetBogenmass(dRadiant);
    winkel.m_Status = bEingegeben ? CBasisWert::kEntered : CBasisWert::kSet;
}
} // namespace

void CHolzMuster::SetWinkel1(double dRadiant, BOOL bEingegeben)
{
    SetzeWinkel(m_Winkel1, dRadiant, bEingegeben);
}

void CHolzMuster::SetWinkel2(double dRadiant, BOOL bEingegeben)
{
    SetzeWinkel(m_Winkel2, dRadiant, bEingegeben);
}

void CHolzMuster::SetWinkel3(double dRadiant, BOOL bEingegeben)
{
    SetzeWinkel(m_Winkel3, dRadiant, bEingegeben);
}

void CHolzMuster::GetWinkel(double& dWinkel1, double& dWinkel2, double& dWinkel3) const
{
    dWinkel1 = m_Winkel1.m_Value;
    dWinkel2 = m_Winkel2.m_Value;
    dWinkel3 = m_Winkel3.m_Value;
}

void CHolzMuster::BerechneWinkel(const CPunkt& x, const CPunkt& y)
{
    // The frame matrix takes the model's x axis to x and its x-y plane to the plane of x and y;
    // the member frame's construction from the angles is its inverse.
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    CMatrix(x, y).GetDrehwinkel(a1, a2, a3, FALSE);
    SetWinkel1(a1, FALSE);
    SetWinkel2(a2, FALSE);
    SetWinkel3(a3, FALSE);
}

void CHolzMuster::SetMerkmal(int nMerkmal)
{
    m_Merkmal.m_Value = nMerkmal;
    m_Merkmal.m_Status = CBasisWert::kSet;
}

namespace
{
constexpr int kKopfSeitenJeEnde = 5;
} // namespace

// Disables the five pages of one end before enabling at most one, so a former choice can't remain
// usable. With first page 6 and an offset of 2 from KopfSeiteDerArt, pages 6 to 10 go off and page
// 8 comes on; a negative offset leaves all five off.
void CHolzMuster::ZeigeKopfSeite(int nErsteSeite, int nKopfArt)
{
    for (int i = 0; i < kKopfSeitenJeEnde; ++i)
        DisablePage(nErsteSeite + i);
    if (const int nSeite = KopfSeiteDerArt(nKopfArt); nSeite >= 0)
        EnablePage(nErsteSeite + nSeite);
}

void CHolzMuster::ZeigeKopfSeiteAnfang()
{
    ZeigeKopfSeite(1, m_KopfArt[0].m_Value);
}

void CHolzMuster::ZeigeKopfSeiteEnde()
{
    // The start's pages are 1 to 5, so the end's begin at 6; its kind stands in element 2, the
    // start's in element 0.
    ZeigeKopfSeite(1 + kKopfSeitenJeEnde, m_KopfArt[2].m_Value);
}

// Compares the exact class, so a class derived from CAufPunktHolz gives FALSE as well.
BOOL CHolzMuster::BautHoelzer() const
{
    // The plain pattern still stands in for the kinds a project's divisions make; each kind joins
    // the point-placed one as its own member building lands.
    return GetRuntimeClass() == RUNTIME_CLASS(CAufPunktHolz);
}

void CHolzMuster::ErzeugeFlaeche(CRefPointer<CGOFlaeche>& pFlaeche, int& nFlag, const CBasePosition&) const
{
    pFlaeche = nullptr;
    nFlag = 0;
}

// Raises an error for a missing cross-section instead of making one as GetBreite does; the
// reference allows changes although the method is const.
Dimension& CHolzMuster::GetQuerschnitt() const
{
    if (!m_pQuerschnitt)
        ThrowNullPointer();
    return *m_pQuerschnitt;
}

LONG CHolzMuster::GetQuerschnittFlag() const
{
    const Datensatz_Querschnitt* pRecord = GetQuerschnitt().Querschnitt;
    if (!pRecord)
        ThrowNullPointer();
    return pRecord->m_nFlag1;
}

// Returns the record's own string, not a copy, so a change made through the reference reaches the
// record.
String& CHolzMuster::GetQuerschnittsBezeichnung() const
{
    Datensatz_Querschnitt* pRecord = GetQuerschnitt().Querschnitt;
    if (!pRecord)
        ThrowNullPointer();
    return pRecord->m_BEZ;
}

void CHolzMuster::RegisterQuerschnittsDatensatz()
{
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_QUERSCHNITT_DATENSATZ, &GetQuerschnittsBezeichnung()}};
    AddWerte(werte);
}

// One size above the tolerance is enough, unlike in IstQuerschnittGueltig: a record of width 0 and
// thickness 8 gives TRUE. A profile counts without a look at its sizes.
BOOL CHolzMuster::HatQuerschnittsmasse() const
{
    const Dimension& querschnitt = GetQuerschnitt();
    if (querschnitt.IsProfil())
        return TRUE;
    const Datensatz_Querschnitt* pRecord = querschnitt.Querschnitt;
    if (!pRecord)
        ThrowNullPointer();
    return pRecord->m_Breite.m_Value > GeoEps() || pRecord->m_Staerke.m_Value > GeoEps();
}

// The walk ends at CHolzMuster at the latest, so a class that can't be created yields a copy of
// its nearest creatable base class.
CHolzMuster* CHolzMuster::ErzeugeKopie() const
{
    // The nearest class up the hierarchy that can be made; CHolzMuster itself can.
    const CRuntimeClass* pKlasse = GetRuntimeClass();
    while (!pKlasse->m_pfnCreateObject)
        pKlasse = pKlasse->m_pBaseClass;
    auto* pKopie = static_cast<CHolzMuster*>(pKlasse->CreateObject());
    pKopie->CopyFrom(*this);
    return pKopie;
}
