#include "model/positions/Knagge.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/PunktListen.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerTeilungen.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"

#include <cmath>
#include <memory>
#include <utility>

IMPLEMENT_SERIAL(CKnagge, CHolzMuster, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr WORD kKnaggeVersion = 3;

// The face kinds of a cleat's body in the order its prism makes the faces: top, the side at the
// lower edge's end, the upper edge (end head), the side at its start, the lower edge (start head),
// bottom. A prism built the other way round makes the four sides in reverse.
constexpr int kFlaechenArten[] = {1, 2, 6, 4, 5, 3};
constexpr int kFlaechenArtenUmgekehrt[] = {1, 4, 6, 2, 5, 3};
} // namespace

CKnagge::CKnagge(BOOL bSpeichern)
{
    Initialisiere(bSpeichern);
}

CKnagge::CKnagge(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern)
    : CHolzMuster(breite, staerke, FALSE)
{
    Initialisiere(bSpeichern);
}

CKnagge::CKnagge(const CKnagge& andere, BOOL bSpeichern)
    : CHolzMuster(andere), m_Hoehe(andere.m_Hoehe), m_UnterTiefe(andere.m_UnterTiefe),
      m_UnterAbstand(andere.m_UnterAbstand), m_OberAbstand(andere.m_OberAbstand),
      m_SchnittAbstand(andere.m_SchnittAbstand), m_BohrDurchmesser(andere.m_BohrDurchmesser),
      m_BohrPosition(andere.m_BohrPosition), m_BohrZugabe(andere.m_BohrZugabe)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CKnagge::Initialisiere(BOOL bSpeichern)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    SetWinkel1(kPi / 2, FALSE);
}

void CKnagge::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    switch (SerializeVersion(ar, kKnaggeVersion, 1))
    {
    case 3:
        SerializeItems(ar, m_SchnittAbstand);
        [[fallthrough]];
    case 2:
        SerializeItems(ar, m_BohrDurchmesser, m_BohrPosition, m_BohrZugabe);
        [[fallthrough]];
    default:
        SerializeItems(ar, m_Hoehe, m_UnterTiefe, m_UnterAbstand, m_OberAbstand);
    }
}

void CKnagge::RegisterWerte()
{
    Dimension& querschnitt = GetQuerschnitt();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_KNAGGE_BREITE, &querschnitt.Breite.m_Wert},
                                                  {IDS_KNAGGE_STAERKE, &querschnitt.Staerke.m_Wert},
                                                  {IDS_KNAGGE_HOEHE, &m_Hoehe},
                                                  {IDS_KNAGGE_UNTER_TIEFE, &m_UnterTiefe},
                                                  {IDS_KNAGGE_UNTER_ABSTAND, &m_UnterAbstand},
                                                  {IDS_KNAGGE_OBER_ABSTAND, &m_OberAbstand},
                                                  {IDS_KNAGGE_SCHNITT_ABSTAND, &m_SchnittAbstand},
                                                  {IDS_KNAGGE_BOHR_DURCHMESSER, &m_BohrDurchmesser},
                                                  {IDS_KNAGGE_BOHR_POSITION, &m_BohrPosition},
                                                  {IDS_KNAGGE_BOHR_ZUGABE, &m_BohrZugabe}};
    AddWerte(werte);
}

bool CKnagge::OnUpdateDataItemEx(UINT /*nValueId*/, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 1;
    return true;
}

int CKnagge::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    return 1;
}

BOOL CKnagge::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    const CBasePosition* pSparren = position.GetBezugsPosition();
    if (!pSparren || !position.GetTeilung())
        return FALSE;
    const auto& rahmen = pSparren->GetRahmen();
    x = rahmen[0];
    y = rahmen[1];
    z = rahmen[2];
    // A division's position is placed by its point on the division's axis.
    bezug = position.GetBezugspunkt();
    return TRUE;
}

CHolzMultiPlane* CKnagge::ErzeugeKnaggenKoerper(const CTraegerFlaeche& knaggenFlaeche,
                                                const CBasePosition& position) const
{
    const CTraegerFlaeche* pSparrenFlaeche = position.GetBezugsTraegerFlaeche();
    if (!pSparrenFlaeche)
        return nullptr;
    CEbene sparrenEbene;
    pSparrenFlaeche->GetEbene(sparrenEbene);
    const CPunkt n = sparrenEbene.GetNormale();
    const double dRichtung = pSparrenFlaeche->GetRichtung();

    // The edges along the rafter plane's level lines: running with them the lower edge, against
    // them the upper one; the last of each counts.
    const CTraegerKante* pUnten = nullptr;
    const CTraegerKante* pOben = nullptr;
    for (const CTraegerKante* pKante : knaggenFlaeche.GetTraegerKanten())
    {
        const CPunkt d = pKante->GetRichtung();
        const double dDifferenz = std::atan2(d.y, d.x) - dRichtung;
        if (!IsZero(std::sin(dDifferenz)))
            continue;
        (IsZero(NormalizeAngleSym(dDifferenz)) ? pUnten : pOben) = pKante;
    }
    if (!pUnten || !pOben)
        return nullptr;

    // The top corners around the strip's outline: the lower edge's end, the upper edge, the lower
    // edge's start.
    const CPunkt q[4] = {*pUnten->GetEndPunkt(), *pOben->GetAnfangsPunkt(), *pOben->GetEndPunkt(),
                         *pUnten->GetAnfangsPunkt()};
    const CPunkt* ecken[4] = {&q[0], &q[1], &q[2], &q[3]};
    CPunkt m;
    double dInhalt = 0.0;
    if (!GetNormaleUndInhalt(ecken, 4, m, dInhalt) || !m.Normiere())
        return nullptr;
    if (m.Skalarprodukt(n) < 0.0)
        m = -m;
    const double dTiefe = m_UnterTiefe.m_Value;
    const double dStaerke = GetStaerkeMass();
    const CPunkt unten[4] = {q[0] - dTiefe * n, q[1] - dStaerke * m, q[2] - dStaerke * m, q[3] - dTiefe * n};

    CRefObjectArray<CObjPunkt> oben{1};
    CRefObjectArray<CObjPunkt> boden{1};
    for (int i = 0; i < 4; ++i)
    {
        oben.Add(new CObjPunkt(q[i]));
        boden.Add(new CObjPunkt(unten[i]));
    }
    CObjPunkt* pErste = oben.GetAt(1);
    auto pKoerper = std::make_unique<CHolzMultiPlane>();
    if (!pKoerper->CreateAusPolygonen(oben, boden) || pKoerper->GetAnzahlFlaechen() != 6)
        return nullptr;
    const int* pArten = oben.GetAt(1) == pErste ? kFlaechenArten : kFlaechenArtenUmgekehrt;
    for (int i = 1; i <= 6; ++i)
        pKoerper->GetFlaeche(i)->SetFlaechenArt(pArten[i - 1]);
    return pKoerper.release();
}

void CKnagge::GetKnaggenTeilung(Feld_Ptr<CTeilung>& knaggenTeilung, const CKennungsObject* pKennungsObject)
{
    // Dropped: the divisions collected until the failure are answered.
    SwallowExceptions(
        [&] { CTraegerTeilungen::Get().SammleSparrenTeilungen(knaggenTeilung, pKennungsObject); },
        "Fehler in CKnagge::GetKnaggenTeilung(Feld<CTeilung*> &KnaggenTeilung , CKennungsObject * "
        "pKennungsObject) ");
}
