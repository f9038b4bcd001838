// The stud brace: its forms, stored form, names, dialog values, laying, frame and the braces made
// at a stud.
#include "model/walls/Band.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/PositionsHolz.h"
#include "model/walls/FachwerkBlattAuswahl.h"
#include "model/walls/GefachVorschau.h"
#include "sprache/common/ids/BraceIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CBand, CGefachHolz, VERSIONABLE_SCHEMA | 3)

CBand::CBand(BOOL bSpeichern) : CGefachHolz(FALSE), m_BandArt(0), m_BandPosition(0)
{
    // The base is built with FALSE, so the pattern enters the project store only here, once its
    // own members exist.
    if (bSpeichern)
        AddToDataBase(TRUE);
}

CBand::CBand(const CBand& andere, BOOL bSpeichern)
    : CGefachHolz(andere, FALSE), m_BandArt(andere.m_BandArt), m_BandPosition(andere.m_BandPosition),
      m_BandAbstand(andere.m_BandAbstand), m_BandNeigung(andere.m_BandNeigung)
{
    // Inherited, so it cannot stand in the initialiser list above.
    m_ZusatzTyp = andere.m_ZusatzTyp;
    if (bSpeichern)
        AddToDataBase(TRUE);
}

void CBand::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CBand", ar);
    CGefachHolz::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 3, 1);
    trace.Version(wVersion);
    SerializeItems(ar, m_BandArt, m_BandPosition, m_BandAbstand, m_BandNeigung);
    if (wVersion == 3)
        return;
    // Only versions 1 and 2 get here. From version 1 a stored 2 becomes 3, a 3 becomes 4 and at
    // once 5, and a 0 stays 0; version 2 values are taken as read.
    SerializeItems(ar, m_ZusatzTyp);
    // Version 1 counted the additional types from one lower and had no 4.
    if (wVersion == 1 && m_ZusatzTyp.m_Value > 0 && ++m_ZusatzTyp.m_Value == 4)
        m_ZusatzTyp.m_Value = 5;
}

UINT CBand::GetNameID() const
{
    return IDS_KIND_WALL_BRACE;
}

int CBand::GetBenutzerBezeichnungId() const
{
    return IstKopfband() ? IDS_KIND_BRACE : IDS_KIND_FLOOR_BRACE;
}

void CBand::RegisterWerte()
{
    // Called by class name, so an override in CGefachHolz would not run from here.
    CHolzMuster::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_BAND_STAERKE, &GetStaerke()->m_Wert},
        {IDV_BAND_BREITE, &GetBreite()->m_Wert},
        {IDV_BAND_ART, &m_BandArt},
        {IDV_BAND_POSITION, &m_BandPosition},
        {IDV_BAND_ABSTAND, &m_BandAbstand},
        {IDV_BAND_NEIGUNG, &m_BandNeigung},
        {IDV_BAND_ZUSATZTYP, &m_ZusatzTyp},
        {IDV_OBHOLZ, &m_Obholz},
    };
    AddWerte(werte);
}

bool CBand::OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult)
{
    // The shoring is asked first and its answer is final; neither nResult nor the brace preview is
    // touched here in that case.
    if (CDialogTarget* pAbstuetzung =
            CHolzBlattAuswahl::Get().GetAbstuetzungFuer(static_cast<UINT>(nContext1)))
        return pAbstuetzung->OnUpdateDataItemEx(nValueId, nContext1, nContext2, nResult);
    // Set before the drawing area is looked up, so the item counts as answered even when there is
    // nothing to draw in.
    nResult = 1;
    const CBandBlattAuswahl& blatt = CBandBlattAuswahl::Get();
    CZeichenBereich* pBereich = blatt.GetAktiverBereich();
    if (pBereich == nullptr)
        return true;
    switch (nContext1)
    {
    case ID_BAENDER_NEU:
    case ID_BAENDER_REIHE:
        // The preview for new braces and rows is drawn from a placement, the one for edit and
        // change from a bay position that already exists.
        if (const CBandLage* pLage = blatt.GetErsteBandLage())
            BandVorschauLage(*pLage, *pBereich);
        break;
    case ID_BAENDER_BEARBEITEN:
    case ID_BAENDER_AENDERN:
        if (const CGefachPosition* pPosition = blatt.GetErsteGefachPosition())
            BandVorschauPosition(*pPosition, *pBereich);
        break;
    default:
        break;
    }
    return true;
}

namespace
{
// ZeigeDialog walks this list twice, first to add the entry fields in this order, then to label
// them. An id added here also needs its value in RegisterWerte and a text under the same number.
constexpr UINT kBandEingaben[] = {
    IDS_QUERSCHNITT_DATENSATZ, IDV_BAND_STAERKE, IDV_BAND_BREITE,    IDV_BAND_ART, IDV_BAND_POSITION,
    IDV_BAND_ABSTAND,          IDV_BAND_NEIGUNG, IDV_BAND_ZUSATZTYP, IDV_OBHOLZ};
} // namespace

void CBand::ZeigeDialog(UINT nCBID)
{
    CreateMapper(0, IDS_KIND_WALL_BRACE);
    // An existing value map is kept, so opening the dialog again does not build a second one.
    if (!GetValueMap())
        CreateValueMap();
    AddPage(0, IDS_KIND_WALL_BRACE, IDD_STANDARD_PAGE);
    for (UINT nWert : kBandEingaben)
        AddEingabe(nWert, 0);
    UpdatePage(0);
    // Each value's text has the value's id.
    for (UINT nWert : kBandEingaben)
        SetItemLabel(nWert, 0, nWert);
    ShowDialog(FALSE, nCBID, nullptr);
}

int CBand::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    return 0;
}

void CBand::ErzeugeFlaeche(CRefPointer<CGOFlaeche>& pFlaeche, int& nFlag, const CBasePosition& position) const
{
    pFlaeche = nullptr;
    nFlag = position.GetNurFlaeche();
}

void CBand::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& /*position*/)
{
    SchiebeUmObholzZurueck(konturFlaechen);
}

BOOL CBand::IstSteigend(const CGefachPosition& position) const
{
    return IstKopfband() ? position.GetSeite() == 2 : position.GetSeite() == 1;
}

BOOL CBand::IstFallend(const CGefachPosition& position) const
{
    // The plain opposite of IstSteigend, so a position whose side is neither 1 nor 2 counts as
    // falling.
    return !IstSteigend(position);
}

BOOL CBand::IstEingeschaltet(int nSeite) const
{
    const int nPosition = m_BandPosition.m_Value;
    // The setting is compared with the side itself: 2 answers TRUE for side 2 and FALSE for side
    // 1, and 3 matches neither side.
    return nPosition == 0 || nPosition == nSeite;
}

namespace
{
// The stud's extent in the wall face: along the wall from the plane through the carrier plane's
// reference point square to it, and in height; the vertices at p-min and p-max.
struct SStielExtrema
{
    double dPMin = 0.0, dPMax = 0.0, dZMin = 0.0, dZMax = 0.0;
    CPunkt PMin, PMax;
};

// Goes once through the body's vertices and keeps the extremes of those lying in the carrier
// plane. FALSE without a body, a geometric plane or a vertex in that plane; e is then left as it
// was.
BOOL HolzExtremaInFlaeche(const CPositionsHolz& stud, const CTraegerFlaeche& traeger, SStielExtrema& e)
{
    const CHolzMultiPlane* pKoerper = stud.GetKoerper();
    const CEbene* pEbene = traeger.GetEbene();
    if (pKoerper == nullptr || pEbene == nullptr)
        return FALSE;
    const double dRichtung = traeger.GetRichtung();
    // A horizontal unit vector, so the scalar product below measures distance along the wall and
    // height has no part in it.
    const CPunkt laengs(std::cos(dRichtung), std::sin(dRichtung), 0.0, FALSE, FALSE);
    const CPunkt& bezug = traeger.GetBezugspunkt();
    CRefObjectArray<CObjPunkt> punkte;
    pKoerper->GetPunkte(punkte);
    BOOL bErster = TRUE;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
    {
        const CPunkt& p = *punkte.GetAt(i);
        // Vertices off the wall face by more than the tolerance would falsify the extent, for
        // example those on the stud's far side.
        if (std::fabs(pEbene->Abstand(p)) > GeoEps())
            continue;
        const double d = (p - bezug).Skalarprodukt(laengs);
        // The first vertex in the plane seeds all the extremes. Started from 0 instead, a stud
        // between 300 and 310 along the wall would keep a minimum of 0.
        if (bErster)
        {
            e = {d, d, p.z, p.z, p, p};
            bErster = FALSE;
            continue;
        }
        // Of several vertices at the same distance the first one met stays, so the height of PMin
        // and PMax is arbitrary; Lege takes only x and y from them.
        if (d < e.dPMin)
        {
            e.dPMin = d;
            e.PMin = p;
        }
        else if (d > e.dPMax)
        {
            e.dPMax = d;
            e.PMax = p;
        }
        if (p.z < e.dZMin)
            e.dZMin = p.z;
        else if (p.z > e.dZMax)
            e.dZMax = p.z;
    }
    return !bErster;
}
} // namespace

BOOL CBand::Lege(const CPositionsHolz& stud, const CTraegerFlaeche& traeger, int nSeite, CPunkt& bezug,
                 double& dWinkel1) const
{
    const double c = std::cos(m_BandNeigung.m_Value);
    // Tested before the division below: a vertical brace would have a contact of infinite height.
    if (std::fabs(c) < GeoEps())
        return FALSE;
    // Half the height of the sloping brace's contact with the stud. A width of 10 at 60 degrees
    // gives 10 / 0.5 * 0.5 = 10, so the contact is 20 high.
    const double h = GetBreiteMass() / c * 0.5;
    SStielExtrema e;
    if (!HolzExtremaInFlaeche(stud, traeger, e))
        return FALSE;
    // Stands after the stud has been examined, so a missing body or plane still answers FALSE for
    // such a side.
    if (nSeite != 1 && nSeite != 2)
        return TRUE;
    const double dRichtung = traeger.GetRichtung();
    const BOOL bKopf = IstKopfband();
    const CPunkt& fuss = nSeite == 1 ? e.PMin : e.PMax;
    // With a stud from 0 to 250, a distance of 80 and h = 10, a head brace is centred at 180 and
    // touches from 170 to 190, its far edge 80 below the top. A foot brace is centred at 70 and
    // touches from 60 to 80.
    const double z = bKopf ? e.dZMax - m_BandAbstand.m_Value + h : e.dZMin + m_BandAbstand.m_Value - h;
    bezug = CPunkt(fuss.x, fuss.y, z);
    // A head brace leaves the stud away from it, a foot brace runs up towards it.
    const BOOL bWeg = bKopf == (nSeite == 2);
    // Only the azimuth turns between the sides; the inclination keeps its sign, so the axis of a
    // foot brace points up to the stud instead of down from it.
    dWinkel1 = bWeg ? dRichtung : dRichtung + kPi;
    return TRUE;
}

BOOL CBand::BerechneLage(const CGefachPosition& position)
{
    const CPositionsHolz* pStiel = position.GetHolz();
    const CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
    if (pStiel == nullptr || pTraeger == nullptr)
        return FALSE;
    // Lege gets the current values to start from, because it leaves them alone for a side other
    // than 1 and 2; the setters below then write the same values back. The second angle takes the
    // pattern's inclination even so.
    CPunkt bezug = GetBezugspunkt();
    double dWinkel1 = GetWinkel1Wert().m_Value;
    if (!Lege(*pStiel, *pTraeger, position.GetSeite(), bezug, dWinkel1))
        return FALSE;
    SetBezugspunkt(bezug);
    SetWinkel1(dWinkel1, FALSE);
    SetWinkel2(m_BandNeigung.m_Value, FALSE);
    return TRUE;
}

BOOL CBand::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    const CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
    if (pTraeger == nullptr)
        return FALSE;
    // Laying rewrites the reference point and angles of the shared pattern, so it must come before
    // they are read below. A position of another kind uses them as they stand.
    if (const auto* pGefachPosition = dynamic_cast<const CGefachPosition*>(&position))
        BerechneLage(*pGefachPosition);
    const double a1 = GetWinkel1Wert().m_Value;
    const double a2 = GetWinkel2Wert().m_Value;
    // A unit vector from azimuth and elevation: 0 and 30 degrees give about (0.866, 0, 0.5).
    x = CPunkt(std::cos(a1) * std::cos(a2), std::sin(a1) * std::cos(a2), std::sin(a2), FALSE, FALSE);
    const CPunkt* pNormale = pTraeger->GetNormale();
    z = pNormale ? *pNormale : CPunkt(0.0, 0.0, 1.0, FALSE, FALSE);
    // The order of the factors matters: exchanged, they would turn Y round.
    y = z.Kreuzprodukt(x);
    bezug = GetBezugspunkt();
    return TRUE;
}

std::pair<CRefPointer<CGefachPosition>, CRefPointer<CGefachPosition>>
ErzeugeBaender(CPositionsHolz& stud, CTraegerFlaeche& traeger, const CBand* pVorlage)
{
    CRefObjectArray<CGefach> vorher, nachher;
    stud.GetNachbarGefache(vorher, nachher, &traeger);
    // Leaves before the pattern is made, so that no pattern without positions gets into the
    // project store.
    if (vorher.GetSize() == 0 && nachher.GetSize() == 0)
        return {};
    const CRefPointer<CBand> pBand(pVorlage ? new CBand(*pVorlage, TRUE) : new CBand(TRUE));
    const auto position = [&](const CRefObjectArray<CGefach>& gefache,
                              int nSeite) -> CRefPointer<CGefachPosition>
    {
        if (gefache.GetSize() == 0)
            return nullptr;
        // The bays are ordered from bottom to top, so the last is the uppermost. The lowest is at
        // m_nBase, which need not be 0.
        CGefach* pGefach =
            gefache.GetAt(pBand->IstKopfband() ? static_cast<int>(gefache.GetUpperBound()) : gefache.m_nBase);
        // Both positions refer to the one pattern, so a change to its values concerns the braces
        // on both sides.
        CRefPointer<CGefachPosition> pPosition(new CGefachPosition(pBand, &traeger, pGefach, 1));
        pPosition->AddToDataBase(FALSE);
        pPosition->SetHolz(&stud);
        pPosition->SetSeite(nSeite);
        // A side switched off still gets its position, only flagged, so the pair stays complete
        // and can be linked below.
        pPosition->SetzeNurFlaeche(pBand->IstEingeschaltet(nSeite) ? 0 : 1);
        return pPosition;
    };
    // The braces in the initialiser fix the order of evaluation: the position before the stud is
    // made first.
    std::pair<CRefPointer<CGefachPosition>, CRefPointer<CGefachPosition>> baender{position(vorher, 1),
                                                                                  position(nachher, 2)};
    // A stud with bays on one side only, such as at a wall's end, yields a single position without
    // a partner.
    if (baender.first && baender.second)
    {
        baender.first->SetPartner(baender.second);
        baender.second->SetPartner(baender.first);
    }
    return baender;
}
