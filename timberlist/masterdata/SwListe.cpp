/*
 * Stores a saw-mill list as a fixed sequence of values in the transfer file, reads it back, and
 * turns groups of like rows into the bars printed for that saw mill. Write and Read must keep the
 * same order, since no field names mark the values. The bars are not stored: VerteileZeilen adds
 * to those already there, group by group, so a fresh build has to start from an emptied bar list.
 */
#include "timberlist/masterdata/SwListe.h"

#include "model/lists/TransferFile.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/optimisation/VerschnittOptimierung.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
constexpr int kMarke = 5;
// Write stamps this number and Read takes the versions from 1 up to it, so a new stored field
// needs a higher number here and a version test in Read.
constexpr int kVersion = 4;
} // namespace

CSwListe::CSwListe() : m_strName(LoadLanguageString(IDS_QV_NEW_SAW_MILL_LIST)) {}

void CSwListe::Write(CTransferFile& datei) const
{
    datei.WriteInt(kMarke);
    datei.WriteInt(kVersion);
    datei.WriteInt(m_bAdresseDrucken ? 1 : 0);
    datei.WriteAdresse(m_Adresse);
    datei.WriteDouble(m_dSaegeblatt);
    datei.WriteString(m_strName);
    datei.WriteInt(m_nSammelModus);
    datei.WriteInt(m_bOptimieren ? 1 : 0);
    datei.WriteDouble(m_dMinLaenge);
    datei.WriteDouble(m_dMaxLaenge);
    datei.WriteInt(m_bHolzInfo ? 1 : 0);
    datei.WriteInt(m_nArtikelNummer);
    datei.WriteInt(static_cast<int>(m_Kombinationen.size()));
    for (const CSkGkKombination& paar : m_Kombinationen)
    {
        datei.WriteString(paar.m_strSchnittKlasse);
        datei.WriteString(paar.m_strQualitaetsKlasse);
    }
}

void CSwListe::Read(CTransferFile& datei)
{
    if (datei.ReadInt() != kMarke)
        throw CTransferFileError(CTransferFileError::cannotRead);
    const int nVersion = datei.ReadInt();
    if (nVersion < 1 || nVersion > kVersion)
        throw CTransferFileError(CTransferFileError::cannotRead);
    // Each test skips a field the older version does not hold: a version 2 list goes from its
    // version number straight to the saw tooth strength, a version 1 list to the name. Without the
    // tests the later values would be read from the wrong places.
    if (nVersion >= 4)
        m_bAdresseDrucken = datei.ReadInt() != 0;
    if (nVersion >= 3)
        datei.ReadAdresse(m_Adresse);
    if (nVersion >= 2)
        m_dSaegeblatt = datei.ReadDouble();
    m_strName = datei.ReadString();
    m_nSammelModus = datei.ReadInt();
    m_bOptimieren = datei.ReadInt() != 0;
    m_dMinLaenge = datei.ReadDouble();
    m_dMaxLaenge = datei.ReadDouble();
    m_bHolzInfo = datei.ReadInt() != 0;
    m_nArtikelNummer = datei.ReadInt();
    const int nPaare = datei.ReadInt();
    if (nPaare < 0)
        throw CTransferFileError(CTransferFileError::cannotRead);
    // Each pair is read before it is kept: a count beyond the file fails at its end.
    for (int i = 0; i < nPaare; ++i)
    {
        CSkGkKombination paar;
        paar.m_strSchnittKlasse = datei.ReadString();
        paar.m_strQualitaetsKlasse = datei.ReadString();
        m_Kombinationen.push_back(paar);
    }
}

bool CSwListe::HasKombination(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse) const
{
    for (const CSkGkKombination& paar : m_Kombinationen)
        if (paar.m_strSchnittKlasse == strSchnittKlasse && paar.m_strQualitaetsKlasse == strQualitaetsKlasse)
            return true;
    return false;
}

void CSwListe::VerteileZeilen(std::vector<CRowHolz*> zeilen)
{
    // The vector came by value, so dropping the rows of other lists leaves the caller's group
    // whole.
    std::erase_if(zeilen, [&](const CRowHolz* pHolz) { return pHolz->GetListText() != m_strName; });
    if (zeilen.empty())
        return;
    std::vector<CLagerholz> neu;
    if (m_bOptimieren)
    {
        CLagerholz stange(*zeilen.front());
        stange.SetLaenge(m_dMaxLaenge);
        CVerschnittOptimierung().Optimiere(zeilen, {stange}, m_dSaegeblatt, neu, CRowHolz::kSaegewerk,
                                           m_dMinLaenge);
    }
    else
        for (CRowHolz* pHolz : zeilen)
            for (int n = 0; n < pHolz->m_nStueck; ++n)
            {
                // A row of 3 pieces gives 3 bars, each listing that row.
                neu.emplace_back(*pHolz);
                neu.back().AddRow(pHolz, CRowHolz::kSaegewerk);
            }
    for (CLagerholz& holz : neu)
    {
        // Bars of earlier groups take part in the search, which merges the groups into one order.
        // When all bars are smaller, the new one goes last.
        const auto stelle =
            std::find_if(m_Lagerholz.begin(), m_Lagerholz.end(),
                         [&](const CLagerholz& b) { return !b.IstKleiner(holz, m_dSaegeblatt); });
        m_Lagerholz.insert(stelle, std::move(holz));
    }
}
