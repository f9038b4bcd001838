/*
 * Fills the document from an archive strictly in stored order, because the format has no field
 * names: two words, the project texts, the address, then the counted records. Each record is
 * loaded as a COldHolz, copied into a new CRowHolz and handed to the document's InsertRow, after
 * which the row's classes go to the master data. An archive exception passes straight through to
 * the caller, and whatever was set or appended by then stays.
 */
#include "timberlist/exchange/AlteListe.h"

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/OldAdresse.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"

#include <memory>
#include <set>
#include <vector>

IMPLEMENT_SERIAL(COldHolz, CObject, 1)

void COldHolz::Serialize(CArchive& ar)
{
    // The order and the member types are the format: a short takes two bytes, a double eight. Both
    // branches must list the same members in the same order, or every later value is read from the
    // wrong place.
    if (ar.IsStoring())
        ar << m_strName << m_nFlag << m_nStueck << m_dBreite << m_dHoehe << m_dLaenge << m_nHobelSeiten
           << m_dHobelLaenge << m_nMaschinenNummer << m_dZugabe << m_dSchrittweite << m_strQualitaetsKlasse
           << m_strSchnittKlasse;
    else
        ar >> m_strName >> m_nFlag >> m_nStueck >> m_dBreite >> m_dHoehe >> m_dLaenge >> m_nHobelSeiten >>
            m_dHobelLaenge >> m_nMaschinenNummer >> m_dZugabe >> m_dSchrittweite >> m_strQualitaetsKlasse >>
            m_strSchnittKlasse;
}

namespace
{
// Sets the members directly, so the stored values arrive unchanged. The old record has one name,
// which serves as both timber type and description.
std::unique_ptr<CRowHolz> ZeileAusSatz(const COldHolz& satz)
{
    auto pHolz = std::make_unique<CRowHolz>();
    pHolz->m_strHolzart = satz.m_strName;
    pHolz->m_strBezeichnung = satz.m_strName;
    // Exactly 1 sets the flag; 0, 2 or -1 leave the row without an intermediate sum.
    pHolz->m_bZwischensumme = satz.m_nFlag == 1;
    pHolz->m_nStueck = satz.m_nStueck;
    pHolz->m_dBreite = satz.m_dBreite;
    pHolz->m_dHoehe = satz.m_dHoehe;
    pHolz->m_dLaenge = satz.m_dLaenge;
    pHolz->m_nHobelSeiten = satz.m_nHobelSeiten;
    pHolz->m_dHobelLaenge = satz.m_dHobelLaenge;
    pHolz->m_nMaschinenNummer = satz.m_nMaschinenNummer;
    pHolz->m_dZugabe = satz.m_dZugabe;
    pHolz->m_dSchrittweite = satz.m_dSchrittweite;
    pHolz->m_strQualitaetsKlasse = satz.m_strQualitaetsKlasse;
    pHolz->m_strSchnittKlasse = satz.m_strSchnittKlasse;
    return pHolz;
}

// The least a record takes in the file: its object's tag.
constexpr UINT kKleinsterSatz = sizeof(WORD);
} // namespace

void LeseAlteListe(CQvDoc& liste, CArchive& ar)
{
    WORD nVersion = 0;
    WORD nTamrolMasse = 0;
    ar >> nVersion >> nTamrolMasse;
    liste.m_bTamrolMasse = nTamrolMasse != 0;
    CTransferInfo& projekt = liste.m_Projekt;
    ar >> projekt.m_strName >> projekt.m_strKurztext >> projekt.m_strLangtext >>
        projekt.m_Daten[CTransferInfo::kListenDatum].m_strText >>
        projekt.m_Daten[CTransferInfo::kLieferDatum].m_strText;

    COldAdresse adresse;
    // Called directly rather than through ReadObject, since the address stands in the file without
    // an object tag.
    adresse.Serialize(ar);
    CTransferAdresse& empfaenger = liste.m_Adressen[CTransferListe::kEmpfaenger];
    empfaenger.m_Texte[CTransferAdresse::kName] = adresse.m_strName;
    empfaenger.m_Texte[CTransferAdresse::kBetriebsform] = adresse.m_strFirmenArt;
    empfaenger.m_Texte[CTransferAdresse::kStrasse] = adresse.m_strStrasse;
    empfaenger.m_Texte[CTransferAdresse::kOrt] = adresse.m_strOrt;

    const DWORD_PTR nSaetze = ar.ReadCount();
    // Tested before the loop: 1000 records need at least 2000 more bytes.
    ar.CheckCountFits(nSaetze, kKleinsterSatz);
    // The archive maps every object it read: they live until the read is done, and one named twice
    // is refused rather than taken as two rows.
    std::vector<std::unique_ptr<COldHolz>> gelesen;
    std::set<const CObject*> bekannt;
    CQvDienste& dienste = CQvDienste::Get();
    for (DWORD_PTR n = 0; n < nSaetze; ++n)
    {
        CObject* pObjekt = ar.ReadObject(RUNTIME_CLASS(COldHolz));
        // This test must come before the unique_ptr takes the object. A record named twice yields
        // the same pointer again, and a second owner would delete it twice.
        if (!pObjekt || !bekannt.insert(pObjekt).second)
            AfxThrowArchiveException(CArchiveException::badIndex);
        gelesen.emplace_back(static_cast<COldHolz*>(pObjekt));
        // The row now belongs to the document, so its classes are read through the reference
        // InsertRow answers.
        const CRowHolz& holz = static_cast<CRowHolz&>(*liste.InsertRow(ZeileAusSatz(*gelesen.back()), -1));
        dienste.AddKombination(holz.m_strSchnittKlasse, holz.m_strQualitaetsKlasse);
    }
}
