// The stored form of a ground plan: version 4 written, versions 1 to 4 read. Every version begins
// with the graphic part, the sides and the map; the versions differ in what follows.
#include "model/groundplan/HausGrund.h"

#include "core/VersionWord.h"
#include "model/groundplan/Seriennummer.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "values/ValueArchive.h"

namespace
{
constexpr WORD kHausGrundArchivVersion = 4;
} // namespace

void CHausGrund::Serialize(CArchive& ar)
{
    CKennungsObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kHausGrundArchivVersion, 1);
    CGraphObj::Serialize(ar);
    m_Hausseiten.Serialize(ar);
    SeitenGeaendert();
    m_Abbildung.Serialize(ar);
    if (ar.IsStoring())
        SchreibeVersion4(ar);
    else
        ReadVersion(ar, wVersion);
}

void CHausGrund::SchreibeVersion4(CArchive& ar)
{
    ar << m_DachGruppe << m_pWandhoehe << static_cast<LONG>(m_nSeriennummer) << m_nReserve
       << static_cast<LONG>(m_bDachBerechnen) << m_pDachKurve << static_cast<WORD>(m_Schalter.m_Value)
       << static_cast<LONG>(m_nAktuelleHausseite) << m_UrsprungX << m_UrsprungY << m_Laenge << m_Winkel << m_Zahl
       << m_Name;
}

void CHausGrund::ReadVersion(CArchive& ar, WORD wVersion)
{
    if (wVersion >= 4)
        ar >> m_DachGruppe;
    if (wVersion >= 3)
    {
        m_pWandhoehe = ReadObjectOf<CWandhoehe>(ar);
        if (!m_pWandhoehe)
            ThrowNullPointer();
        m_pWandhoehe->SetHausGrund(this);
    }
    LONG nSeriennummer = 0;
    if (wVersion >= 2)
        ar >> nSeriennummer;
    else
        nSeriennummer = NaechsteSeriennummer();
    m_nSeriennummer = static_cast<int>(nSeriennummer);
    LONG nDachBerechnen = 0, nAktuelle = 0;
    WORD wSchalter = 0;
    ar >> m_nReserve >> nDachBerechnen >> m_pDachKurve >> wSchalter >> nAktuelle >> m_UrsprungX >> m_UrsprungY >>
        m_Laenge >> m_Winkel >> m_Zahl >> m_Name;
    m_bDachBerechnen = nDachBerechnen;
    // An index that names no side names none.
    m_nAktuelleHausseite = nAktuelle >= 0 && nAktuelle <= GetAnzahlHausseiten() ? static_cast<int>(nAktuelle) : 0;
    // The switch travels in 16 bits.
    m_Schalter = Int(wSchalter);
}
