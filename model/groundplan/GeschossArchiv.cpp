// The stored form of a storey: version 16, each item tagged with the version that brought it; a
// file of an older version holds the items up to its own.
#include "model/groundplan/Geschoss.h"

#include "core/VersionWord.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"
#include "model/cad/CadObjekte.h"
#include "model/groundplan/ArchivFlag.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/trusses/TreppenMultiPlane.h"
#include "values/ValueArchive.h"

namespace
{
constexpr WORD kGeschossArchivVersion = 16;
// The name the roof-ground storey had before it was marked by a flag.
constexpr const char* kAlterDachgrundName = "Dachgrund";
} // namespace

void CGeschoss::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kGeschossArchivVersion, 1);
    if (ar.IsStoring())
        WriteVersion16(ar);
    else
        ReadVersion(ar, wVersion);
}

void CGeschoss::WriteVersion16(CArchive& ar)
{
    ar << m_Reserve13 << m_pFlaechen << m_nReserve11 << m_nReserve12;
    SerializeBodenschichten(ar);
    m_Treppen.Serialize(ar);
    ar << m_AussenwandTyp << m_InnenwandTyp;
    m_CadObjekte.Serialize(ar);
    SerializeBodenplattenTraeger(ar);
    SchreibeFlag(ar, m_bDachgrund != FALSE);
    ar << m_pWandhoehe << m_Tragrichtung;
    SchreibeFlag(ar, m_bBearbeiten != FALSE);
    SchreibeFlag(ar, m_bAnzeigen != FALSE);
    m_Kanten.Serialize(ar);
    SchreibeFlag(ar, m_bNeuBerechnen != FALSE);
    SerializeBoeden(ar);
    // The three heights of the first files live in the wall heights now.
    ar << m_Name << 0.0 << 0.0 << 0.0;
    m_HausGruende.Serialize(ar);
}

void CGeschoss::ReadVersion(CArchive& ar, WORD wVersion)
{
    if (wVersion >= 16)
        ar >> m_Reserve13;
    if (wVersion >= 15)
        ar >> m_pFlaechen;
    if (wVersion >= 14)
        ar >> m_nReserve11 >> m_nReserve12;
    if (wVersion >= 13)
        SerializeBodenschichten(ar);
    if (wVersion >= 12)
        m_Treppen.Serialize(ar);
    if (wVersion >= 11)
        ar >> m_AussenwandTyp >> m_InnenwandTyp;
    if (wVersion >= 10)
        m_CadObjekte.Serialize(ar);
    if (wVersion >= 9)
        SerializeBodenplattenTraeger(ar);
    if (wVersion >= 8)
        m_bDachgrund = LiesFlag(ar);
    // A storey always keeps wall heights: a stored null leaves the ones it has.
    if (wVersion >= 7)
        if (CWandhoehe* pWandhoehe = ReadObjectOf<CWandhoehe>(ar))
            m_pWandhoehe = pWandhoehe;
    if (wVersion >= 6)
        ar >> m_Tragrichtung;
    if (wVersion >= 5)
    {
        m_bBearbeiten = LiesFlag(ar);
        m_bAnzeigen = LiesFlag(ar);
    }
    if (wVersion >= 4)
        m_Kanten.Serialize(ar);
    if (wVersion >= 3)
        m_bNeuBerechnen = LiesFlag(ar);
    if (wVersion >= 2)
        SerializeBoeden(ar);
    double dUntereHoehe = 0.0, dDeckenstaerke = 0.0, dWandhoehe = 0.0;
    ar >> m_Name >> dUntereHoehe >> dDeckenstaerke >> dWandhoehe;
    m_HausGruende.Serialize(ar);

    if (wVersion < 8 && m_Name == kAlterDachgrundName)
        m_bDachgrund = TRUE;
    if (m_bDachgrund)
        m_Name = DachgrundName();
    if (wVersion < 7)
    {
        m_pWandhoehe->SetUntereHoehe(dUntereHoehe);
        m_pWandhoehe->SetDeckenstaerke(dDeckenstaerke);
        m_pWandhoehe->SetWandhoehe(dWandhoehe);
        m_pWandhoehe->SetInnenwandhoehe(dWandhoehe);
    }
    for (int i = m_HausGruende.GetUpperBound(); i >= m_HausGruende.m_nBase; --i)
        if (CHausGrund* pHausGrund = m_HausGruende.GetAt(i))
            pHausGrund->SetGeschoss(this);
    BindeGeleseneBoeden();
}
