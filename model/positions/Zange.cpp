// The double-tie pattern's values, record, placeholder face and the head step of a seated tie end.
#include "model/positions/Zange.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CZange, CHolzMuster, VERSIONABLE_SCHEMA | 3)

namespace
{
// Writing goes through the branch for 3 in Serialize, so a higher number here needs a branch of
// its own there, and the one for 3 must stay for older files.
constexpr WORD kZangenVersion = 3;
// The placeholder rhombus's pen and drawing layer.
constexpr WORD kPlatzhalterStift = 8;
constexpr WORD kPlatzhalterLayer = 15;
} // namespace

// Reading a file creates the object with the default FALSE, so this constructor does not enter a
// pattern that is being loaded into the store.
CZange::CZange(BOOL bSpeichern) : CHolzMuster(FALSE)
{
    SetzeWerte();
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CZange::CZange(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern)
    : CHolzMuster(breite, staerke, FALSE)
{
    SetzeWerte();
    SetWinkel1Zahl(kPi / 2);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CZange::CZange(const CZange& andere, BOOL bSpeichern) : CHolzMuster(andere, FALSE)
{
    // The values' assignment takes state, both flags, number and unit kind, never the owner.
    m_Anfang = andere.m_Anfang;
    m_Laenge = andere.m_Laenge;
    m_Umkehren = andere.m_Umkehren;
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CZange::~CZange() = default;

// The assignment replaces the state along with the number, so each value is marked unset only
// after it got its 0.
void CZange::SetzeWerte()
{
    m_Anfang = Double(0.0);
    m_Anfang.m_Status = CBasisWert::kUnset;
    m_Laenge = Double(0.0);
    m_Laenge.m_Status = CBasisWert::kUnset;
    m_Umkehren = Int(0);
    m_Umkehren.m_Status = CBasisWert::kUnset;
}

void CZange::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CZange", ar);
    CHolzMuster::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kZangenVersion, 1);
    trace.Version(wVersion);
    // Version 1 matches neither branch: start, length and inversion then keep what the constructor
    // gave them.
    if (wVersion == 3)
        SerializeItems(ar, m_Anfang, m_Laenge, m_Umkehren);
    else if (wVersion == 2)
    {
        LONG nUmkehren = 0;
        ar >> nUmkehren;
        // The bare number had no state, so the value gets its state here.
        SetzeGesetzt(m_Umkehren, static_cast<int>(nUmkehren));
    }
}

void CZange::RegisterWerte()
{
    CHolzMuster::RegisterWerte();
    // Of the head angles, element 0 belongs to the start and element 2 to the end.
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_QUERSCHNITT_DATENSATZ, &GetQuerschnittsBezeichnung()},
                                                  {IDS_ZANGEN_BREITE, &GetBreite()->m_Wert},
                                                  {IDS_ZANGEN_STAERKE, &GetStaerke()->m_Wert},
                                                  {IDV_ZANGE_ANFANG, &m_Anfang},
                                                  {IDV_ZANGE_LAENGE, &m_Laenge},
                                                  {IDV_ZANGE_KOPFWINKEL_ANFANG, &m_KopfWinkel[0]},
                                                  {IDV_ZANGE_KOPFWINKEL_ENDE, &m_KopfWinkel[2]}};
    AddWerte(werte);
}

bool CZange::OnUpdateDataItemEx(UINT /*nValueId*/, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 1;
    return true;
}

void CZange::ErzeugeFlaeche(CRefPointer<CGOFlaeche>& pFlaeche, int& nFlag,
                            const CBasePosition& position) const
{
    // Both outputs are cleared first, so a position that has members returns with no face and flag
    // 0.
    pFlaeche = nullptr;
    nFlag = 0;
    if (position.GetHolzAnzahl() > 0)
        return;
    const CPunkt o = position.GetBezugspunkt();
    const CPunkt& y = position.GetRahmen()[1];
    const CPunkt& z = position.GetRahmen()[2];
    const double w = GetBreiteMass();
    const double t = GetStaerkeMass();
    CRefObjectArray<CObjPunkt> ecken;
    // The corners run round from the reference point at the top. With o at the origin, Y (0, 1,
    // 0), Z (0, 0, 1), width 4 and thickness 2 they are (0, 0, 0), (0, 2, -1), (0, 0, -2) and (0,
    // -2, -1).
    for (const CPunkt& ecke : {o, o + (w / 2) * y - (t / 2) * z, o - t * z, o - (w / 2) * y - (t / 2) * z})
    {
        // The elements of the braced list are const, so the position flag is set on a copy.
        CPunkt punkt = ecke;
        punkt.SetPosition(TRUE);
        ecken.Add(new CObjPunkt(punkt));
    }
    pFlaeche = new CGOFlaeche(kPlatzhalterStift, kPlatzhalterLayer, ecken);
    nFlag = 1;
}

void CZange::ToggleUmkehren()
{
    // Any value but 0 counts as inverted and goes back to 0.
    SetzeGesetzt(m_Umkehren, m_Umkehren.m_Value == 0 ? 1 : 0);
}

void CZange::SetzeKopfStufe(CTraegerArray& konturFlaechen, const CEbene& ebene, double dWert)
{
    // Starts at the array's own base, which need not be 0; empty places are skipped.
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i);
        if (!pFlaeche)
            continue;
        for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
        {
            CKopfMuster* pKopf = pKante->GetKopfMuster();
            // The count is tested before GetElement(0) is used below. A head without cuts is left
            // as it is and gets no plumb cut either.
            if (!pKopf || pKopf->GetAnzahl() == 0 || !ebene.EnthaeltKante(*pKante))
                continue;
            // The length goes to the cut that is already first; the plumb cut with angle 0 is
            // added after that.
            pKopf->GetElement(0).SetzeVersatz(dWert);
            pKopf->AddAbschnitt(CAbschnittMuster::kLotrecht, 0.0);
        }
    }
}
