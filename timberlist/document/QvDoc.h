// CQvDoc: the timber-list program's single document: one timber list with its rows, its project
// data and three addresses (recipient, sender and a third the main program writes). It reads and
// writes the transfer file (.HLZ), attaches further ones, keeps its sum rows and running numbers in
// order, collects equal timber and numbers positions.
//
// Its invariants, kept by RebuildSums: the last row is the final total; an intermediate sum stands
// directly after each timber row whose intermediate-sum flag is set, and nowhere else; the timber
// rows are numbered 1, 2, 3 ... in list order.
//
// It opens transfer files, old 16-bit lists (.HLS) and HWS files (.H2-), imports Hundegger lists
// and exports the HWS file (timberlist/exchange/). A list whose reading failed keeps the rows read
// whole, but not its path: a save asks for a name, so that the damaged file is not overwritten
// with what was left of it; nor is a list opened from another format saved to its path.
#pragma once

#include "model/lists/TransferListe.h"
#include "platform/ui/Document.h"
#include "timberlist/rows/Row.h"
#include "timberlist/stock/Lagerholz.h"

#include <climits>
#include <memory>
#include <vector>

class CQvAnsicht;
class CRowHolz;

class CQvDoc : public CDocument
{
    DECLARE_DYNCREATE(CQvDoc)

public:
    // The update hint after which the views recalculate and number the list anew.
    static constexpr LPARAM kHinweisNeuBerechnen = 1001;

    CQvDoc();
    ~CQvDoc() override;

    // Rows by 1-based index; the typed ones null outside the list or for another kind of row.
    int GetRowCount() const { return static_cast<int>(m_Zeilen.size()); }
    CRowObject* GetRow(int i) const;
    CRowHolz* GetHolz(int i) const;
    CRowZSumme* GetSumme(int i) const;
    CRowText* GetKommentar(int i) const;
    // Inserts before row i; -1 appends, before a final total that ends the list. Answers the row.
    CRowObject* InsertRow(std::unique_ptr<CRowObject> pZeile, int i);
    // The row taken out of the list, destroyed unless the caller keeps what is answered.
    std::unique_ptr<CRowObject> RemoveRow(int i);
    int CountTimber() const;
    void NumberRows();
    void RebuildSums();
    // Merges equal timber (by the timber settings' collect mode) into its first row, whose
    // position list takes the others' numbers; clears the planing lengths unless the settings
    // keep them. Sum rows are not rebuilt.
    void Collect();
    // The timber settings given to every row (classes where both are "-", step, allowance, the
    // planing sides of planed rows), then Collect.
    void ApplyPresets(const CQvAnsicht* pView);
    // When the list begins with timber: numbers its positions 1, 2, 3 ... when the first has none,
    // and sets the number the next new timber row gets.
    void NumberPositions();
    int GetNextPositionNumber() const { return m_nNaechstePosition; }
    // The number for a new timber row; the next one is one more.
    int TakeNextPositionNumber() { return m_nNaechstePosition < INT_MAX ? m_nNaechstePosition++ : INT_MAX; }
    // The stock timber emptied and the rows' saw-mill assignments cleared. Removing or merging
    // timber rows calls it: the stock timber lists the rows cut from each bar.
    void ClearStock();

    // Reads a transfer file into the list: the records appended, the project data and the addresses
    // the file holds taken. A failure is told with the path, titled "Error loading"; what was read
    // whole stays.
    bool LeseTransferDatei(const CString& strPfad);
    // Writes the list; a failure is told, titled "Error saving".
    bool SchreibeTransferDatei(const CString& strPfad) const;

    // Reads an old 16-bit list (LeseAlteListe); nothing is stored in that form.
    void Serialize(CArchive& ar) override;
    // The HWS file read into the list; a damaged one is told, titled "Error loading", what was
    // read whole staying.
    bool LeseHwsDatei(const CString& strPfad);
    // Writes the HWS file; a failure is told, the old file staying as it was.
    bool SchreibeHwsDatei(const CString& strPfad) const;
    // Reads a Hundegger list as the list: one that cannot be opened is told and leaves the list as
    // it was; the list then ends with its total, the master data told of its classes.
    bool ImportiereHundegger(const CString& strPfad);

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE) override;
    void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE) override;
    void DeleteContents() override;

    void OnAttach();
    void OnCollect();
    void OnUpdateCollect(CCmdUI* pCmdUI);
    void OnImportHundegger();
    void OnImportHws();
    void OnExportHws();
    void OnUpdateNever(CCmdUI* pCmdUI);

    // The project's name, short and long description and its dates as the transfer file holds
    // them; the project date is set by the main program and not shown.
    CTransferInfo m_Projekt;
    // "All measures are Tamrol measures".
    bool m_bTamrolMasse = false;
    // By CTransferListe::Adresse: recipient, sender and a third the main program writes.
    CTransferListe::Adressen m_Adressen;
    // The cutting optimisation's bars, each listing the rows cut from it.
    std::vector<CLagerholz> m_Lagerholz;

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool LeseAlteListeDatei(const CString& strPfad);

    std::vector<std::unique_ptr<CRowObject>> m_Zeilen;
    int m_nNaechstePosition = 1;
    // The last read failed: the list keeps no path.
    bool m_bOhnePfad = false;
};
