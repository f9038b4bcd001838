// CQvStammdaten: the timber list's master data: the quality and cutting classes, one record per
// pair of them (valid or not, its prices and weight), the database items, the saw-mill lists and
// the timber settings. It answers the rows' questions (CQvDienste) and keeps classes, pairs,
// items, rows, settings and saw-mill lists consistent when a class is renamed or deleted. Class
// texts compare exactly, but a class equal to another but for letter case is not added again.
//
// Its files lie in the timber list's data folder: the classes, the pairs and the items binary
// (little-endian counts, reals and texts of at most 255 bytes), the saw-mill lists in the transfer
// file's line form. Each is written through a new file that takes the old one's place.
#pragma once

#include "timberlist/masterdata/Hobelseite.h"
#include "timberlist/masterdata/SkGkInfo.h"
#include "timberlist/masterdata/SwListe.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/stock/LagerholzBestand.h"

#include <vector>

class CQvDoc;

// A database item: a named preset of classes and planing sides.
class CArtikel
{
public:
    CString m_strName;
    CString m_strQualitaetsKlasse;
    CString m_strSchnittKlasse;
    int m_nHobelSeiten = 0;
};

class CQvStammdaten : public CQvDienste
{
public:
    // The timber settings' classes "-", the cutting class "-" with its pair.
    CQvStammdaten();

    const CHolzVorgaben& GetHolzVorgaben() const override { return m_Vorgaben; }
    CSkGkInfo GetSkGkInfo(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse) override
    {
        return Kombination(strSchnittKlasse, strQualitaetsKlasse);
    }
    bool IsKombinationGueltig(const CString* pSchnittKlasse, const CString* pQualitaetsKlasse) const override;
    bool GetSwListeName(const CRowHolz& holz, CString& strName) const override;
    void AddSKlasse(const CString& strText) override { AddSchnittKlasse(strText); }
    void AddKombination(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse) override;

    // False, adding nothing, when a class equal but for letter case exists. A new cutting class
    // gets its pair with quality class "-".
    bool AddQualitaetsKlasse(const CString& strText);
    bool AddSchnittKlasse(const CString& strText);
    // The first pair of the two, appended (valid only with quality class "-") when there is none.
    CSkGkInfo& Kombination(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse);
    // The quality classes of the cutting class's valid pairs, the last pair's first.
    std::vector<CString> GetGKlassen(const CString& strSchnittKlasse) const;
    // Splits "cutting class / quality class" at its first slash; true when both form a valid pair.
    bool SplitKombination(const CString& strText, CString& strSchnittKlasse,
                          CString& strQualitaetsKlasse) const;

    // The class, its pairs, the rows of the list (when one is open), the default and the saw-mill
    // lists' pairs take the new text; items keep theirs. Refused (false, nothing changed) when the
    // new text is another class's, or the old one is none.
    bool RenameSKlasse(const CString& strAlt, const CString& strNeu, CQvDoc* pListe);
    bool RenameGKlasse(const CString& strAlt, const CString& strNeu, CQvDoc* pListe);
    // The class goes with its pairs, items and saw-mill pairs; rows and the default get "-" (a
    // deleted default cutting class takes the default quality class with it).
    void DeleteSKlasse(const CString& strText, CQvDoc* pListe);
    void DeleteGKlasse(const CString& strText, CQvDoc* pListe);
    // After the pairs' validity changed: the list's rows and the timber settings whose pair is no
    // longer valid get "-" for both classes, the items whose pair is not valid go.
    void PruefeKombinationen(CQvDoc* pListe);
    // The list's rows and the master data made to agree: rows without classes get the defaults,
    // the others' classes are added.
    void AbgleichKlassen(CQvDoc& liste) override;

    // Reads the classes, pairs and saw-mill lists of the folder (a missing class or pair file gives
    // the defaults); a damaged file stops the reading with "Error loading", what was read staying.
    bool LadeStammdaten(const CString& strOrdner);
    bool LadeArtikel(const CString& strOrdner);
    // Writes them; a failure stops the writing with "Error saving", the files before it written.
    bool SpeichereStammdaten(const CString& strOrdner) const;
    bool SpeichereArtikel(const CString& strOrdner) const;

    std::vector<CString> m_QualitaetsKlassen;
    std::vector<CString> m_SchnittKlassen;
    std::vector<CSkGkInfo> m_Kombinationen;
    std::vector<CArtikel> m_Artikel;
    // What the planing choices offer: codes 0 to 8 in order.
    const std::vector<CHobelseite> m_HobelSeiten = CHobelseite::AlleCodes();
    std::vector<CSwListe> m_SwListen;
    CHolzVorgaben m_Vorgaben;
    // Read and written by the main frame beside the other files.
    CLagerholzBestand m_Lagerholz;

private:
    void LadeKlassen(const CString& strPfad, bool bQualitaet);
    void LadeKombinationen(const CString& strPfad);
    void LadeSwListen(const CString& strPfad);
    void SetzeStandardKombinationen();
};
