/*
 * Fits a purlin's section under the two planes that share an edge, and keeps, stores and registers
 * its values. Init_Berechnung aligns the edge, builds the axes and fetches both planes;
 * PasseQuerschnittEin then lowers each plane by its own depth and finds where the width fits
 * between them. The first plane goes with m_Obholz and the second with m_Obholz2 throughout, so
 * the order of the planes decides which depth applies on which side.
 */
#include "model/positions/KantenPfette.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/BasePosition.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/PurlinIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/ValueArchive.h"

#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CKantenPfette, C2KantenHolz, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kKantenPfetteVersion = 2;

// The plane moved against its normal, below it by the depth.
CEbene Darunter(const CEbene& ebene, double dTiefe)
{
    CEbene unten(ebene);
    unten.VerschiebeNormal(-dTiefe);
    return unten;
}
} // namespace

CKantenPfette::CKantenPfette(BOOL bSpeichern)
{
    m_ZusatzAngabe = Int(1);
    const CVerbindungsEinstellungen* pEinstellungen = GetEinstellungen<CVerbindungsEinstellungen>();
    // Only the number is set, so unit and state stay as the default constructor left them; without
    // settings the gap is 0.
    m_Firstspalt.m_Value = pEinstellungen ? pEinstellungen->m_Zapfen2_1 : 0.0;
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CKantenPfette::CKantenPfette(const CKantenPfette& andere, BOOL bSpeichern)
    : C2KantenHolz(andere), m_Obholz2(andere.m_Obholz2), m_LaengeZuPfette2(andere.m_LaengeZuPfette2),
      m_Teilstuecke(andere.m_Teilstuecke), m_ZangenBreite(andere.m_ZangenBreite),
      m_ZangenStaerke(andere.m_ZangenStaerke), m_ZangenVersatz(andere.m_ZangenVersatz),
      m_ZangenWert(andere.m_ZangenWert), m_ZangenArt(andere.m_ZangenArt), m_Firstspalt(andere.m_Firstspalt)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CKantenPfette::Serialize(CArchive& ar)
{
    C2KantenHolz::Serialize(ar);
    // The values of version 2 lie before those that version 1 also holds, so they must be read or
    // skipped here, ahead of m_Obholz2.
    if (SerializeVersion(ar, kKantenPfetteVersion, 1) >= 2)
        SerializeItems(ar, m_Firstspalt, m_ZangenBreite, m_ZangenStaerke, m_ZangenVersatz, m_ZangenWert,
                       m_ZangenArt);
    if (ar.IsStoring())
        ar << m_Obholz2;
    else
        ar >> m_Obholz2;
    SerializeItems(ar, m_LaengeZuPfette2, m_Teilstuecke);
}

void CKantenPfette::RegisterWerte()
{
    CHolzMuster::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    // m_Obholz stands under two ids: an entry through either changes the same value, but only the
    // one for both sides makes OnUpdateDataItemEx copy it to m_Obholz2.
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_WERT_PFETTENBREITE, &GetBreite()->m_Wert},
                                                  {IDS_WERT_PFETTENSTAERKE, &GetStaerke()->m_Wert},
                                                  {IDS_KANTENPFETTE_OBHOLZ1, &m_Obholz},
                                                  {IDS_KANTENPFETTE_OBHOLZ_BEIDE, &m_Obholz},
                                                  {IDS_KANTENPFETTE_OBHOLZ2, &m_Obholz2},
                                                  {IDS_KANTENPFETTE_LAENGE_ZU_PFETTE1, &m_LaengeZuPfette1},
                                                  {IDS_PFETTE_LAENGE, &m_Gesamtlaenge},
                                                  {IDS_KANTENPFETTE_LAENGE_ZU_PFETTE2, &m_LaengeZuPfette2},
                                                  {IDS_PFETTE_EINZELRECHTECKE, &m_Teilstuecke},
                                                  {IDS_KANTENPFETTE_ZANGEN_BREITE, &m_ZangenBreite},
                                                  {IDS_KANTENPFETTE_ZANGEN_STAERKE, &m_ZangenStaerke},
                                                  {IDS_KANTENPFETTE_ZANGEN_VERSATZ, &m_ZangenVersatz},
                                                  {IDS_KANTENPFETTE_ZANGEN_WERT, &m_ZangenWert},
                                                  {IDS_KANTENPFETTE_ZANGEN_ART, &m_ZangenArt},
                                                  {IDS_KANTENPFETTE_FIRSTSPALT, &m_Firstspalt}};
    AddWerte(werte);
}

bool CKantenPfette::OnUpdateDataItemEx(UINT nValueId, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 0;
    if (nValueId != IDS_KANTENPFETTE_OBHOLZ_BEIDE)
        return false;
    m_Obholz2.m_Value = m_Obholz.m_Value;
    m_Obholz2.m_Unit = m_Obholz.m_Unit;
    m_Obholz2.m_Status = m_Obholz.m_Status;
    return true;
}

int CKantenPfette::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    return 1;
}

BOOL CKantenPfette::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                    const CBasePosition& position)
{
    CTraegerKante* pKante = position.GetTraegerKante();
    if (!pKante)
        return FALSE;
    // Must come before x is read, since it may turn the edge. The axes are already written when a
    // later check answers FALSE, so a caller must not take them as a sign of success.
    pKante->Ausrichten();
    x = pKante->GetRichtung();
    z = CPunkt(1.0, x.GetWinkelXY(), x.GetNeigungswinkel() + kPi / 2, TRUE);
    y = z.Kreuzprodukt(x);
    y.Normiere();
    CFlaeche* pF1 = nullptr;
    CFlaeche* pF2 = nullptr;
    GetAnschlussFlaechen(pF1, pF2, *pKante);
    // Either area may be null or of another kind; both casts then give null and no section is
    // fitted.
    const auto* pV = dynamic_cast<const CTraegerFlaeche*>(pF1);
    const auto* pW = dynamic_cast<const CTraegerFlaeche*>(pF2);
    if (!pV || !pW)
        return FALSE;
    CEbene V, W;
    pV->GetEbene(V);
    pW->GetEbene(W);
    return PasseQuerschnittEin(bezug, x, y, z, V, W);
}

BOOL CKantenPfette::PasseQuerschnittEin(CPunkt& bezug, const CPunkt& x, const CPunkt& y, const CPunkt& z,
                                        const CEbene& V, const CEbene& W) const
{
    const double eps = GeoEps();
    const double dBreite = GetBreitenWert().m_Value;
    const CEbene V1 = Darunter(V, m_Obholz.m_Value);
    const CEbene W1 = Darunter(W, m_Obholz2.m_Value);
    // The section is solved in the plane square to x through the coordinate origin. The resulting
    // point therefore lies in that plane, not at the edge's start.
    const CEbene B(CPunkt(0, 0, 0), x);
    const CEbene A(CPunkt(0, 0, 0), z);
    CPunkt P1, P2, P3;
    if (!SchnittpunktDreiEbenen(P1, B, V1, W1) || !SchnittpunktDreiEbenen(P2, B, V1, A) ||
        !SchnittpunktDreiEbenen(P3, B, W1, A))
        return FALSE;
    // P1 is the apex where the lowered planes meet, P2 and P3 are their feet on A. An apex lying
    // on A leaves no base to divide by.
    const double dBasis = (P2 - P3).Betrag();
    if (dBasis < eps)
        return FALSE;
    // Similar triangles: the width relates to the base as t does to the leg from P1 to P3. With
    // planes falling at 45 degrees from an apex 3 above A, the base is 6 and the leg 4.24, so
    // width 2 gives t = 1.41.
    const double t = dBreite * (P1 - P3).Betrag() / dBasis;
    // The corner line below W, in the cross plane.
    CPunkt richtung = W.GetNormale().Kreuzprodukt(x);
    if (!richtung.Normiere())
        return FALSE;
    CPunkt d = P1 + t * richtung;
    CPunkt c = d + dBreite * y;
    // The side of d on which the other corner lies is not known yet. If the corner at +y is not at
    // m_Obholz below V, the one at -y is taken.
    if (std::fabs(-V.Abstand(c) - m_Obholz.m_Value) > eps)
        c = d - dBreite * y;
    CPunkt quer = c - d;
    // If the other corner lies against y, d was set off on the wrong side of the apex, where the
    // section is mirrored. In the example, with x = (1,0,0), y = (0,1,0), apex (0,0,3) and W on
    // the -y side, the first d is (0,1,4) with its partner at (0,-1,4); stepping back gives
    // (0,-1,2), whose partner (0,1,2) lies on V.
    if (!quer.Normiere() || quer.Skalarprodukt(y) <= eps)
        d = P1 - t * richtung;
    bezug = d;
    return TRUE;
}

void CKantenPfette::SetObholz(double dObholz)
{
    // The state is set along with the number so that both depths count as entered; their units
    // stay.
    for (Double* pWert : {static_cast<Double*>(&m_Obholz), static_cast<Double*>(&m_Obholz2)})
    {
        pWert->m_Value = dObholz;
        pWert->m_Status = CBasisWert::kEntered;
    }
}

// The start measures, the total length and the pieces switch are left alone, so this purlin keeps
// its own. The depths, cleats and gap are assigned whole, while width and thickness pass only
// their numbers through the setters.
void CKantenPfette::UebernehmeWerte(const CKantenPfette& andere)
{
    SetBreite(andere.GetBreitenWert().m_Value);
    SetStaerke(andere.GetStaerkenWert().m_Value);
    m_Obholz = andere.m_Obholz;
    m_Obholz2 = andere.m_Obholz2;
    m_ZangenBreite = andere.m_ZangenBreite;
    m_ZangenStaerke = andere.m_ZangenStaerke;
    m_ZangenVersatz = andere.m_ZangenVersatz;
    m_ZangenWert = andere.m_ZangenWert;
    m_ZangenArt = andere.m_ZangenArt;
    m_Firstspalt = andere.m_Firstspalt;
}

WORD CKantenPfette::ZangenLagen(int nZangenArt)
{
    constexpr WORD kLagen[] = {1, 2, 3, 4};
    constexpr WORD kUnbekannt = 8;
    // The range is tested before the index is used, so -1 and 4 both give 8.
    return nZangenArt >= 0 && nZangenArt < 4 ? kLagen[nZangenArt] : kUnbekannt;
}
