// The stored form of the project record: version 21 written, versions 1 to 21 read. Every version
// begins with a ground-plan array, which projects before version 9 used for their ground plans;
// versions before 8 held their roof faces too, which the conversion of old projects drops.
#include "model/groundplan/Bauvorhaben.h"

#include "core/VersionWord.h"
#include "core/store/DataBase.h"
#include "geometry/AffineAbbildung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Seriennummer.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "values/ValueArchive.h"

namespace
{
// The first version with the project's own storeys, and with the version texts.
constexpr WORD kMitGeschossen = 9;
// Files of versions 9 to 19 therefore have storeys but no version texts.
constexpr WORD kMitVersionsTexten = 20;

// Entry 5 is left out because WriteVersion21 stores it earlier, right behind the serial number.
// The entries carry no index in the archive, so LiesTexte must leave out the same one or every
// later text would shift by a place.
void SchreibeTexte(CArchive& ar, const std::array<CString, CBauvorhaben::kBeschreibungen>& texte)
{
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (i != 5)
            ar << texte[i];
}

void LiesTexte(CArchive& ar, std::array<CString, CBauvorhaben::kBeschreibungen>& texte)
{
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (i != 5)
            ar >> texte[i];
}

// An array whose content the project no longer keeps.
template <class T> void UeberspringeFeld(CArchive& ar)
{
    // The archive offers no length to jump over, so the array is read in full. What it holds is
    // let go when the local array ends.
    CRefObjectArray<T> verworfen;
    verworfen.Serialize(ar);
}
} // namespace

void CBauvorhaben::SerializeEinstellungen(CArchive& ar)
{
    // Without the application's settings a project still has its settings block. The record
    // outlives the archive, which knows the objects it wrote by their addresses.
    static CGlobalSettings s_standard;
    // On reading, the block goes into the application's own settings object where there is one, so
    // loading a project of version 17 or later acts on settings outside the project.
    CGlobalSettings* pEinstellungen = GetGlobalSettings();
    (pEinstellungen ? *pEinstellungen : s_standard).Serialize(ar);
}

void CBauvorhaben::Serialize(CArchive& ar)
{
    CDialogTarget::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kDatenVersion, 1);
    // When storing, this array is still empty and keeps only the leading place in the record. When
    // loading, it collects the ground plans, which ReadVersion uses only below version 9.
    CRefObjectArray<CHausGrund> alteHausGruende;
    alteHausGruende.Serialize(ar);
    if (ar.IsStoring())
    {
        WriteVersion21(ar);
        return;
    }
    m_nDatenVersion = wVersion;
    ReadVersion(ar, wVersion, alteHausGruende);
}

// The items go out in exactly the order in which ReadVersion takes them for version 21. A new,
// dropped or moved item needs a new version number and a condition there, since nothing in the
// record marks where an item begins.
void CBauvorhaben::WriteVersion21(CArchive& ar)
{
    CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    m_strSpeicherVersion = kVersionsText;
    ar << m_strErstellVersion << m_strSpeicherVersion;
    SerializeEinstellungen(ar);
    m_FirmenAdresse.Serialize(ar);
    m_KundenAdresse.Serialize(ar);
    ar << m_bFirmenAdresse << m_bKundenAdresse << m_nZVSeite << m_Konstruktionsart;
    m_HoehenschnittGeschosse.Serialize(ar);
    m_Geschosse.Serialize(ar);
    ar << m_nDachFlag;
    // An empty array fills the place that ReadVersion passes over with UeberspringeFeld.
    CRefObjectArray<CWandFlaeche>().Serialize(ar);
    m_WandFlaechen.Serialize(ar);
    // The value in force is held by the environment, so the member is refreshed from it before it
    // is written; ReadVersion hands it back the same way.
    m_nAnwendungsWert = umgebung.GetAnwendungsWert();
    ar << static_cast<LONG>(GetSeriennummer()) << m_Beschreibung[5] << m_nAnwendungsWert << m_Winkel
       << static_cast<LONG>(GetAktuellerHausGrundIndex());
    // The null object stands where ReadVersion expects a CAffineAbbildung.
    ar.WriteObject(nullptr);
    ar << m_nWert8 << m_UrsprungX << m_UrsprungY << m_Zahl;
    SchreibeTexte(ar, m_Beschreibung);
}

// From version 8 on, newer items are switched on one by one within a common order. Below 8 each
// older version lacks one more item: version 5, for example, begins with the wall faces, and
// version 3 with description 5. The steps after the two branches serve all versions.
void CBauvorhaben::ReadVersion(CArchive& ar, WORD wVersion, CRefObjectArray<CHausGrund>& alteHausGruende)
{
    CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    // This stays in force for versions up to 10, which store no construction mode.
    m_Konstruktionsart = Int(kEineSchicht);
    LONG nSeriennummer = 0;
    LONG nHausGrundIndex = 0;
    if (wVersion >= 8)
    {
        if (wVersion >= kMitVersionsTexten)
            ar >> m_strErstellVersion >> m_strSpeicherVersion;
        if (wVersion >= 17)
            SerializeEinstellungen(ar);
        if (wVersion >= 16)
        {
            m_FirmenAdresse.Serialize(ar);
            m_KundenAdresse.Serialize(ar);
            ar >> m_bFirmenAdresse >> m_bKundenAdresse;
        }
        if (wVersion >= 15)
            ar >> m_nZVSeite;
        // Version 11 stored the value through its own Serialize, later versions through the stream
        // operator, so the two cases stay apart.
        if (wVersion >= 12)
            ar >> m_Konstruktionsart;
        else if (wVersion == 11)
            m_Konstruktionsart.Serialize(ar);
        if (wVersion >= 10)
            m_HoehenschnittGeschosse.Serialize(ar);
        if (wVersion >= kMitGeschossen)
            m_Geschosse.Serialize(ar);
        ar >> m_nDachFlag;
        UeberspringeFeld<CWandFlaeche>(ar);
        m_WandFlaechen.Serialize(ar);
        ar >> nSeriennummer >> m_Beschreibung[5] >> m_nAnwendungsWert;
        umgebung.SetAnwendungsWert(m_nAnwendungsWert);
        ar >> m_Winkel >> nHausGrundIndex;
        // The object is read only to move the archive past it; its result is not used.
        ReadObjectOf<CAffineAbbildung>(ar);
    }
    else
    {
        // The flag is what lets KonvertiereAlteTeilwaende do its work later; without it that
        // method returns at once.
        m_bKonvertieren = TRUE;
        if (wVersion >= 7)
            ar >> m_nDachFlag;
        if (wVersion >= 6)
            UeberspringeFeld<CWandFlaeche>(ar);
        if (wVersion >= 5)
            m_WandFlaechen.Serialize(ar);
        if (wVersion >= 4)
            ar >> nSeriennummer;
        if (wVersion >= 3)
            ar >> m_Beschreibung[5];
        if (wVersion >= 2)
        {
            ar >> m_nAnwendungsWert;
            umgebung.SetAnwendungsWert(m_nAnwendungsWert);
        }
        else
            umgebung.SetAnwendungsWert(0);
        ar >> m_Winkel >> nHausGrundIndex;
        ReadObjectOf<CAffineAbbildung>(ar);
        ar >> m_pAlterDachKoerper;
    }
    // Both branches meet here. Versions 1 to 3 carry no serial number and leave the counter alone;
    // a number that is negative or above the limit ends the read before it reaches the counter.
    if (wVersion >= 4)
    {
        if (nSeriennummer < 0 || nSeriennummer > nHoechsteGespeicherteSeriennummer)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        SetSeriennummer(static_cast<int>(nSeriennummer));
    }
    ar >> m_nWert8 >> m_UrsprungX >> m_UrsprungY >> m_Zahl;
    LiesTexte(ar, m_Beschreibung);

    if (wVersion < kMitVersionsTexten)
        m_strErstellVersion = "-";
    // Files before version 9 have no storeys of their own, so their ground plans move to the roof
    // ground, made here with all heights 0 if the project has none. Null entries are skipped.
    if (wVersion < kMitGeschossen && alteHausGruende.GetSize() > 0)
    {
        CGeschoss* pDachgrund = GetDachgrundGeschoss();
        if (!pDachgrund)
            pDachgrund = NeuesGeschoss(DachgrundName(), 0.0, 0.0, 0.0, 0.0);
        for (int i = alteHausGruende.m_nBase; i <= alteHausGruende.GetUpperBound(); ++i)
            if (CHausGrund* pHausGrund = alteHausGruende.GetAt(i))
                pDachgrund->AddHausGrund(pHausGrund);
    }
    // The index names a ground plan of the roof ground; any other number names none.
    const CGeschoss* pDachgrund = GetDachgrundGeschoss();
    // The count is taken after the old ground plans have moved in, otherwise their index would be
    // refused. With 2 ground plans the values 0 to 2 are kept and 3 becomes 0.
    const int nHausGruende = pDachgrund ? pDachgrund->GetAnzahlHausGruende() : 0;
    SetAktuellerHausGrundIndex(nHausGrundIndex >= 0 && nHausGrundIndex <= nHausGruende ? nHausGrundIndex : 0);
    if (const CDataBase* pStore = GetDataBase())
        pStore->GetProjektName(m_strDateiName, FALSE);
}
