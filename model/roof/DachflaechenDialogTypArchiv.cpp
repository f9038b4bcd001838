// The stored form of a roof-plane definition: version 6 written, versions 1 to 6 read.
#include "model/roof/DachflaechenDialogTyp.h"

#include "core/VersionWord.h"
#include "geometry/solids/DachflaechenKantenTyp.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/ArchivFlag.h"
#include "model/groundplan/HausGrund.h"
#include "model/layers/Dachschichten.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "values/ValueArchive.h"

namespace
{
constexpr WORD kDachflaechenDialogTypArchivVersion = 6;
} // namespace

// Loading and storing run through the same call, and the version word alone picks the layout.
// ErgaenzeUmriss follows in both directions, so it also runs after a store.
void CDachflaechenDialogTyp::Serialize(CArchive& ar)
{
    // A definition of versions 1 to 4 finds the archive back at its own version word after this.
    CWand::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kDachflaechenDialogTypArchivVersion, 1);
    if (wVersion >= 5)
        SerializeVersion5Bis6(ar, wVersion);
    else
        LiesVersion1Bis4(ar, wVersion);
    ErgaenzeUmriss();
}

// The order of calls is the file layout for reading and writing alike: moving a field or adding
// one here shifts whatever follows it in existing files. A version 5 file has no build-up and
// starts directly with m_Punkt4.
void CDachflaechenDialogTyp::SerializeVersion5Bis6(CArchive& ar, WORD wVersion)
{
    if (wVersion >= 6)
        SerializeDachschichten(ar);
    m_Punkt4.Serialize(ar);
    m_Punkt3.Serialize(ar);
    m_Punkt2.Serialize(ar);
    m_Punkt1.Serialize(ar);
    m_Umriss.Serialize(ar);
    SerializeEingaben(ar);
    SerializeWort(ar, m_bBestaetigt);
    SerializeWort(ar, m_nIndex);
    SerializeKette(ar);
    SerializeLeerWort(ar);
    SerializeObjekte(ar);
}

void CDachflaechenDialogTyp::SerializeDachschichten(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_pDachschichten;
        return;
    }
    // Files of before the roof build-up's own class hold it as a plain layer set.
    CRefPointer<CSchichten> pGelesen;
    // Reading through the base type lets either class come in; AusGelesenen then supplies the
    // CDachschichten that the member needs.
    ar >> pGelesen;
    m_pDachschichten = CDachschichten::AusGelesenen(pGelesen);
}

void CDachflaechenDialogTyp::LiesVersion1Bis4(CArchive& ar, WORD wVersion)
{
    // The old layout holds a CGraphObj part of its own behind the version word, which must be
    // consumed although CWand::Serialize has already run.
    CGraphObj::Serialize(ar);
    m_Punkt4.Serialize(ar);
    // Two stored points are read into temporaries and dropped; without this m_Punkt3 would receive
    // the first of them.
    for (int i = 0; i < 2; ++i)
        CObjPunkt().Serialize(ar);
    m_Punkt3.Serialize(ar);
    m_Punkt2.Serialize(ar);
    m_Punkt1.Serialize(ar);
    m_Umriss.Serialize(ar);
    // Version 1 skips this block. For versions 2 to 4 a failed read ends the load with an
    // exception.
    if (wVersion >= 2 && !LiesAlteVersion(ar, wVersion))
        AfxThrowArchiveException(CArchiveException::badSchema);
    SerializeEingaben(ar);
    SerializeWort(ar, m_bBestaetigt);
    // The empty word stands before the index here, whereas the newer layout has the index directly
    // after m_bBestaetigt.
    SerializeLeerWort(ar);
    SerializeWort(ar, m_nIndex);
    SerializeItems(ar, m_pKanten);
    CPtr<CHausGrund> pHausGrund;
    SerializeItems(ar, pHausGrund);
    SetHausGrund(pHausGrund);
    SerializeKette(ar);
    SerializeLeerWort(ar);
    SerializeObjekte(ar);
}

// Both layouts share this block, so a change here also alters how versions 1 to 4 are read.
void CDachflaechenDialogTyp::SerializeEingaben(CArchive& ar)
{
    SerializeWort(ar, m_bGeaendert);
    SerializeWort(ar, m_nArt);
    SerializeWort(ar, m_bPunkt4Gueltig);
    SerializeItems(ar, m_Zusatzneigung);
    SerializeWort(ar, m_bEingabeFertig);
    SerializeItems(ar, m_Bezeichnung, m_KnickMass, m_KnickHoehe, m_EingabeArt, m_KnickMassGesamt, m_Wert40091,
                   m_Neigung, m_Traufhoehe);
}

void CDachflaechenDialogTyp::SerializeKette(CArchive& ar)
{
    SerializeItems(ar, m_pHauptflaeche, m_pVorgaenger, m_wVerbund, m_Pfettenbreite, m_PfetteAbstand, m_PfetteHoehe,
                   m_Obholz, m_ObholzVorprofil, m_Pfettenstaerke, m_Sehne1, m_Sehne2, m_Ueberstand);
}

void CDachflaechenDialogTyp::SerializeObjekte(CArchive& ar)
{
    SerializeItems(ar, m_pTraegerFlaeche, m_pPfettenPosition, m_pSparren, m_pPfette, m_pSparrenTeilung);
}
