// The stored form of a house side: version 22, its items in a fixed order.
#include "model/groundplan/Wand.h"

#include "core/VersionWord.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/ArchivFlag.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/timberframe/GiebelTeilung.h"
#include "model/timberframe/SchwellenMakro.h"
#include "model/timberframe/WandEnde.h"
#include "model/trusses/BlechMultiPlane.h"
#include "values/ValueArchive.h"

namespace
{
// A new item needs a higher number here, and the present read must then move to LiesAlteVersion,
// which refuses anything above 21.
constexpr WORD kWandArchivVersion = 22;
} // namespace

void CWand::Serialize(CArchive& ar)
{
    CKennungsObject::Serialize(ar);
    // The carrier planes of an old project are never stored again.
    if (ar.IsStoring())
        m_AltTraegerFlaechen.RemoveAll();
    // The base part comes before the version word, so a derived class that reads again from the
    // version word on does not meet it a second time.
    const WORD wVersion = SerializeVersion(ar, kWandArchivVersion, 0);
    if (ar.IsStoring())
        WriteVersion22(ar);
    else if (wVersion == kWandArchivVersion)
        ReadVersion22(ar);
    else if (!LiesAlteVersion(ar, wVersion))
        AfxThrowArchiveException(CArchiveException::badSchema);
}

// ReadVersion22 must take the same items in the same order, as nothing in the stream marks where
// one ends. m_LinieOk is not written, unlike in versions 17 to 21, although the line's two points
// and its distance are.
void CWand::WriteVersion22(CArchive& ar)
{
    ar << m_Tragrichtung;
    SchreibeFlag(ar, m_bMakroGeaendert);
    ar << m_pSchwellenMakro;
    m_BlechKoerper.Serialize(ar);
    ar << m_pSchichten;
    m_Anfang.Serialize(ar);
    m_Ende.Serialize(ar);
    ar << m_dLinienAbstand;
    SchreibeFlag(ar, m_bSchwelle);
    SchreibeFlag(ar, m_bRaehm);
    ar << m_pWandhoehe;
    m_GiebelTeilungen.Serialize(ar);
    ar << m_pTeilung;
    // The wall ends are embedded by their own Serialize, not stored as object references, so there
    // is no null form for them.
    GetWandEndeAnfang()->Serialize(ar);
    GetWandEndeEnde()->Serialize(ar);
    m_InnenWaende.Serialize(ar);
    ar << m_Winkel << m_Laenge << m_Wandstaerke << static_cast<LONG>(m_nNummer) << m_pHausGrund;
}

// Leaves m_LinieOk as it was before the read.
void CWand::ReadVersion22(CArchive& ar)
{
    ar >> m_Tragrichtung;
    m_bMakroGeaendert = LiesFlag(ar);
    ar >> m_pSchwellenMakro;
    m_BlechKoerper.Serialize(ar);
    ar >> m_pSchichten;
    m_Anfang.Serialize(ar);
    m_Ende.Serialize(ar);
    ar >> m_dLinienAbstand;
    m_bSchwelle = LiesFlag(ar);
    m_bRaehm = LiesFlag(ar);
    m_pWandhoehe = ReadObjectOf<CWandhoehe>(ar);
    // The heights are needed in the next line, where they are tied to this side, so a stored null
    // stops the read here.
    if (!m_pWandhoehe)
        ThrowNullPointer();
    m_pWandhoehe->SetWand(this);
    m_GiebelTeilungen.Serialize(ar);
    ar >> m_pTeilung;
    GetWandEndeAnfang()->Serialize(ar);
    GetWandEndeEnde()->Serialize(ar);
    m_InnenWaende.Serialize(ar);
    CSchicht::FlaechenKoennenKommen();
    // The number is stored as a LONG, so it is read into one and then converted to the int member.
    LONG nNummer = 0;
    ar >> m_Winkel >> m_Laenge >> m_Wandstaerke >> nNummer >> m_pHausGrund;
    m_nNummer = static_cast<int>(nNummer);
}
