/*
 * Finds a wall measure by climbing from the wall's record to that of its ground plan and on to
 * that of its storey until one holds a set value. The getters hand a member pointer to one shared
 * climb, and the setters mark a value as set only on the record they are called on, which ends the
 * climb there. The resets work downwards instead: they unset the value on the walls and then on
 * the ground plan, so that the climb passes through to the storey. The owner pointers decide where
 * a record stands in the chain and are not part of the stored form.
 */
#include "model/groundplan/Wandhoehe.h"

#include "core/VersionWord.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/settings/BauvorhabenEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CWandhoehe, CRefObject, VERSIONABLE_SCHEMA | 5)

namespace
{
// The version that Serialize writes; another stored field needs a higher number and its own read
// condition, or older records would be read out of step.
constexpr WORD kWandhoeheVersion = 5;

// The roof-wall distance of the global settings for the construction mode of the project.
double GlobalerDachWandangleich()
{
    const CBauvorhabenEinstellungen* pEinstellungen = GetEinstellungen<CBauvorhabenEinstellungen>();
    if (!pEinstellungen)
        return 0.0;
    return IsProjektArt2() ? pEinstellungen->m_DachwandangleichHRB : pEinstellungen->m_Dachwandangleich;
}

CWandhoehe& WandhoeheVon(const CWand& wand)
{
    CWandhoehe* pWandhoehe = wand.GetWandhoehe();
    if (!pWandhoehe)
        ThrowNullPointer();
    return *pWandhoehe;
}

// The status alone sends the getters up the chain; the number only marks the value as reset and is
// not answered by them.
void SetzeZurueck(Double& wert)
{
    wert.m_Value = CWandhoehe::kZurueckgesetzt;
    wert.m_Status = CBasisWert::kUnset;
}

void Setze(Double& wert, double dWert)
{
    wert.m_Value = dWert;
    wert.m_Status = CBasisWert::kSet;
}
} // namespace

CWandhoehe::CWandhoehe(CHausGrund* pHausGrund) : m_pHausGrund(pHausGrund) {}

// Only the wall becomes the owner here; its ground plan is asked from the wall at each climb
// rather than taken from the source.
CWandhoehe::CWandhoehe(CWand* pWand, const CWandhoehe* pQuelle) : m_pWand(pWand)
{
    if (!pQuelle)
        return;
    m_UntereHoehe = pQuelle->m_UntereHoehe;
    m_Deckenstaerke = pQuelle->m_Deckenstaerke;
    m_Wandhoehe = pQuelle->m_Wandhoehe;
    m_Innenwandhoehe = pQuelle->m_Innenwandhoehe;
    m_DachWandangleich = pQuelle->m_DachWandangleich;
}

CWandhoehe::~CWandhoehe() = default;

// The owner is not stored, so it has to be set again after reading; a record with neither wall nor
// ground plan counts as a storey's.
void CWandhoehe::SetHausGrund(CHausGrund* pHausGrund)
{
    m_pHausGrund = pHausGrund;
}

void CWandhoehe::SetWand(CWand* pWand)
{
    m_pWand = pWand;
}

// ----- The chain of levels

const CWandhoehe* CWandhoehe::Darueber(bool& bOben) const
{
    bOben = false;
    // The wall is asked first, so a record that has both owners climbs through the wall.
    if (const CWand* pWand = m_pWand)
    {
        const CHausGrund* pHausGrund = pWand->GetHausGrund();
        return pHausGrund ? pHausGrund->GetWandhoehe() : nullptr;
    }
    if (const CHausGrund* pHausGrund = m_pHausGrund)
    {
        const CGeschoss* pGeschoss = pHausGrund->GetGeschoss();
        return pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    }
    // Only a record without any owner is the top. A wall without ground plan, or a ground plan
    // without storey, leaves bOben false, which marks a broken chain.
    bOben = true;
    return nullptr;
}

// With 2.5 set on the storey and nothing below, a wall answers 2.5; once its ground plan is set to
// 2.7, the wall answers 2.7.
double CWandhoehe::ImZug(Wert pWert) const
{
    const Double& wert = this->*pWert;
    if (!wert.IsUnset())
        return wert.m_Value;
    bool bOben = false;
    if (const CWandhoehe* pDarueber = Darueber(bOben))
        return pDarueber->ImZug(pWert);
    // The global setting stands in for this one value and only at the top; a broken chain gives 0
    // even for the roof-wall distance.
    if (bOben && pWert == &CWandhoehe::m_DachWandangleich)
        return GlobalerDachWandangleich();
    return 0.0;
}

double CWandhoehe::GetUntereHoehe() const
{
    return ImZug(&CWandhoehe::m_UntereHoehe);
}

double CWandhoehe::GetDeckenstaerke() const
{
    return ImZug(&CWandhoehe::m_Deckenstaerke);
}

double CWandhoehe::GetWandhoehe() const
{
    return ImZug(&CWandhoehe::m_Wandhoehe);
}

double CWandhoehe::GetInnenwandhoehe() const
{
    return ImZug(&CWandhoehe::m_Innenwandhoehe);
}

double CWandhoehe::GetDachWandangleich() const
{
    return ImZug(&CWandhoehe::m_DachWandangleich);
}

// From now on this record answers its own number, 0 included, since the status counts and not the
// number; unset levels below follow it.
void CWandhoehe::SetUntereHoehe(double dWert)
{
    Setze(m_UntereHoehe, dWert);
}

void CWandhoehe::SetDeckenstaerke(double dWert)
{
    Setze(m_Deckenstaerke, dWert);
}

void CWandhoehe::SetWandhoehe(double dWert)
{
    Setze(m_Wandhoehe, dWert);
}

void CWandhoehe::SetInnenwandhoehe(double dWert)
{
    Setze(m_Innenwandhoehe, dWert);
}

void CWandhoehe::SetDachWandangleich(double dWert)
{
    Setze(m_DachWandangleich, dWert);
}

// ----- Resets

void CWandhoehe::Reset(Wert pWert, CHausGrund* pHausGrund)
{
    // Without a ground plan only this record is unset. The walls are cleared as well because a
    // value set on a wall would end its climb before the storey is reached.
    if (pHausGrund)
    {
        CRefObjectArray<CWand> waende;
        pHausGrund->GetAlleWaende(waende);
        for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        {
            CWand& wand = *waende.GetAt(i);
            SetzeZurueck(WandhoeheVon(wand).*pWert);
            wand.MakeDirty();
        }
    }
    (this->*pWert).m_Status = CBasisWert::kUnset;
}

void CWandhoehe::Reset(Wert pWert, CGeschoss* pGeschoss)
{
    if (!pGeschoss)
        return;
    CRefObjectArray<CHausGrund> hausGruende;
    pGeschoss->GetHausGruende(hausGruende);
    for (int i = hausGruende.m_nBase; i <= hausGruende.GetUpperBound(); ++i)
    {
        CHausGrund* pHausGrund = hausGruende.GetAt(i);
        CWandhoehe* pEigene = pHausGrund->GetWandhoehe();
        if (!pEigene)
            ThrowNullPointer();
        // The reset runs on the ground plan's own record, which therefore has to exist, and takes
        // that plan's walls with it.
        pEigene->Reset(pWert, pHausGrund);
    }
}

void CWandhoehe::ResetUntereHoehe(CHausGrund* pHausGrund)
{
    Reset(&CWandhoehe::m_UntereHoehe, pHausGrund);
}

void CWandhoehe::ResetDeckenstaerke(CHausGrund* pHausGrund)
{
    Reset(&CWandhoehe::m_Deckenstaerke, pHausGrund);
}

void CWandhoehe::ResetWandhoehe(CHausGrund* pHausGrund)
{
    Reset(&CWandhoehe::m_Wandhoehe, pHausGrund);
}

void CWandhoehe::ResetInnenwandhoehe(CHausGrund* pHausGrund)
{
    Reset(&CWandhoehe::m_Innenwandhoehe, pHausGrund);
}

void CWandhoehe::ResetUntereHoehe(CGeschoss* pGeschoss)
{
    Reset(&CWandhoehe::m_UntereHoehe, pGeschoss);
}

void CWandhoehe::ResetDeckenstaerke(CGeschoss* pGeschoss)
{
    Reset(&CWandhoehe::m_Deckenstaerke, pGeschoss);
}

void CWandhoehe::ResetWandhoehe(CGeschoss* pGeschoss)
{
    Reset(&CWandhoehe::m_Wandhoehe, pGeschoss);
}

void CWandhoehe::ResetInnenwandhoehe(CGeschoss* pGeschoss)
{
    Reset(&CWandhoehe::m_Innenwandhoehe, pGeschoss);
}

void CWandhoehe::ResetDachWandangleich(CWand* pWand)
{
    // The value cleared is this record's, whichever wall is passed; the wall is only marked as
    // changed and may be null.
    SetzeZurueck(m_DachWandangleich);
    if (pWand)
        pWand->MakeDirty();
}

// The owners come along too, so the copy climbs through the source's wall or ground plan until it
// is given its own. After copying a wall's record, SetHausGrund alone does not change the climb,
// because the wall is asked first.
CWandhoehe& CWandhoehe::Kopieren(const CWandhoehe& quelle)
{
    m_pWand = static_cast<CWand*>(quelle.m_pWand);
    m_pHausGrund = static_cast<CHausGrund*>(quelle.m_pHausGrund);
    m_UntereHoehe = quelle.m_UntereHoehe;
    m_Deckenstaerke = quelle.m_Deckenstaerke;
    m_DachWandangleich = quelle.m_DachWandangleich;
    m_Wandhoehe = quelle.m_Wandhoehe;
    m_Innenwandhoehe = quelle.m_Innenwandhoehe;
    return *this;
}

// ----- Stored form

void CWandhoehe::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kWandhoeheVersion, 1);
    if (ar.IsStoring())
    {
        // The order has to match the reads below: the fields added by later versions stand in
        // front, the three oldest at the end.
        ar << m_Reserve << m_Innenwandhoehe << m_DachWandangleich << m_UntereHoehe << m_Deckenstaerke << m_Wandhoehe;
        return;
    }
    if (wVersion == 1)
    {
        // The first records named their storey and ground plan, which their owners set now.
        ReadObjectOf<CGeschoss>(ar);
        // Both objects are read and dropped only to move the archive on to the values behind them.
        ReadObjectOf<CHausGrund>(ar);
    }
    if (wVersion >= 5)
        ar >> m_Reserve;
    if (wVersion >= 4)
        ar >> m_Innenwandhoehe;
    if (wVersion >= 3)
        ar >> m_DachWandangleich;
    ar >> m_UntereHoehe >> m_Deckenstaerke >> m_Wandhoehe;
    // Records up to version 3 hold no interior height and take the exterior one, so this has to
    // follow the read of m_Wandhoehe.
    if (wVersion <= 3)
        m_Innenwandhoehe = m_Wandhoehe;
}
