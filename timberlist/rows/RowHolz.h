// CRowHolz: one position of a timber list: pieces of one cross-section and length with their
// classes and planing, and what is derived from them: total length, volume, surface, planed
// length and area, weight and price. Lengths in metres.
//
// The effective length of a piece is its length with the allowance, raised to the next multiple
// of the length step when it lies more than 0.0001 above one. The derived values follow the view's
// rounding of width, height and effective length (Recalculate); setters given no view leave them
// until the list is shown again. Every setter marks the list modified.
#pragma once

#include "timberlist/rows/Row.h"

#include <vector>

class CQvAnsicht;
class CTransferHolz;

class CRowHolz : public CRowObject
{
public:
    // What the saw-mill column shows.
    enum SaegeListe
    {
        kKeineListe = 0,
        kSaegewerk = 1,
        kLager = 2
    };
    // What pasting a clipboard line gave.
    enum Einfuegen
    {
        kKeineHolzZeile,
        kEingefuegt,
        kUngueltig
    };

    // New timber: type and description "New timber", one piece, the timber settings' classes.
    CRowHolz();
    // A copy of what the row holds, not yet numbered.
    CRowHolz(const CRowHolz& holz);
    CRowHolz& operator=(const CRowHolz&) = delete;
    explicit CRowHolz(const CTransferHolz& satz);

    RowType GetRowType() const override { return kHolz; }
    // The record the transfer file writes for the row.
    void ToTransfer(CTransferHolz& satz) const;

    void Recalculate(const CQvAnsicht* pView);

    void SetCount(int nStueck, const CQvAnsicht* pView) { Setze(m_nStueck, nStueck, pView); }
    void SetWidth(double dBreite, const CQvAnsicht* pView) { Setze(m_dBreite, dBreite, pView); }
    void SetHeight(double dHoehe, const CQvAnsicht* pView) { Setze(m_dHoehe, dHoehe, pView); }
    void SetLength(double dLaenge, const CQvAnsicht* pView) { Setze(m_dLaenge, dLaenge, pView); }
    void SetAllowance(double dZugabe, const CQvAnsicht* pView) { Setze(m_dZugabe, dZugabe, pView); }
    void SetLengthStep(double dSchrittweite, const CQvAnsicht* pView)
    {
        Setze(m_dSchrittweite, dSchrittweite, pView);
    }
    void SetPlaningLength(double dHobelLaenge, const CQvAnsicht* pView)
    {
        Setze(m_dHobelLaenge, dHobelLaenge, pView);
    }
    void SetPlaningSides(int nCode, const CQvAnsicht* pView) { Setze(m_nHobelSeiten, nCode, pView); }
    // The code whose text equals the text (CHobelseite), else none.
    void SetPlaningSidesText(const CString& strText, const CQvAnsicht* pView);
    // A class that forms no valid pair with the other class becomes "-".
    void SetCutClass(const CString& strKlasse, const CQvAnsicht* pView);
    void SetQualityClass(const CString& strKlasse, const CQvAnsicht* pView);
    void SetMachineNumber(int nNummer) { Setze(m_nMaschinenNummer, nNummer, nullptr); }
    void SetPositionNumber(int nNummer) { Setze(m_nPositionsNummer, nNummer, nullptr); }
    void SetTimberType(const CString& strText) { Setze(m_strHolzart, strText, nullptr); }
    void SetDescription(const CString& strText) { Setze(m_strBezeichnung, strText, nullptr); }
    void SetItemNumber(const CString& strText) { Setze(m_strArtikelNummer, strText, nullptr); }
    void SetProfile(const CString& strText) { Setze(m_strProfil, strText, nullptr); }
    void SetProfilePrefix(const CString& strText) { Setze(m_strProfilPraefix, strText, nullptr); }
    void SetComment(const CString& strText) { Setze(m_strKommentar, strText, nullptr); }
    void SetIntermediateSum(bool bFolgt) { Setze(m_bZwischensumme, bFolgt, nullptr); }
    void SetListAssignment(SaegeListe liste, const CString& strName);
    // Adds pieces of a collected row; the count stops at the largest int instead of wrapping.
    void AddCount(int nStueck);
    // The position list takes the numbers of strListe, or nNummer when it is empty, and keeps them
    // sorted, duplicates and all.
    void MergePositionList(int nNummer, const CString& strListe);
    // The numbers of the position list, as they stand.
    std::vector<int> GetPositionListNumbers() const;

    // Whether "Collect" takes the two for the same timber, by the timber settings' collect mode.
    bool IsSameTimber(const CRowHolz& holz) const;

    double GetEffectiveLength() const;
    // "-" for none, "???" for a code out of range.
    CString GetPlaningSidesText() const;
    // The saw-mill column: "-", the list's name or "Storage".
    CString GetListText() const;

    // The row on the clipboard: a marker, then description, quality class, cutting class, machine
    // number, intermediate-sum flag, pieces, width, height, length, allowance, planing sides and
    // planing length, separated by commas, ending with a line feed. A text holding a comma or a
    // double quote stands in double quotes, its quotes doubled.
    CString CopyToClipboardLine() const;
    // Takes a line of that form, the machine number excepted; a line without the marker is no
    // timber row, one whose fields do not read is invalid and leaves the row as it was.
    Einfuegen PasteFromClipboardLine(const CString& strZeile, const CQvAnsicht* pView);

    bool m_bZwischensumme = false;
    int m_nStueck = 1;
    CString m_strHolzart;
    CString m_strBezeichnung;
    double m_dBreite = 0.0;
    double m_dHoehe = 0.0;
    double m_dLaenge = 0.0;
    CString m_strSchnittKlasse;
    CString m_strQualitaetsKlasse;
    int m_nHobelSeiten = 0;
    double m_dHobelLaenge = 0.0;
    int m_nMaschinenNummer = 0;
    double m_dZugabe = 0.0;
    double m_dSchrittweite = 0.0;
    CString m_strProfil;
    // Shown before the profile with a slash where not empty.
    CString m_strProfilPraefix;
    CString m_strArtikelNummer;
    SaegeListe m_nSaegeListe = kKeineListe;
    CString m_strSaegeListe;
    // Derived.
    double m_dQuerschnitt = 0.0;
    double m_dGesamtLaenge = 0.0;
    double m_dVolumen = 0.0;
    double m_dOberflaeche = 0.0;
    double m_dHobelLaufLaenge = 0.0;
    double m_dHobelFlaeche = 0.0;
    double m_dGewicht = 0.0;
    double m_dPreis = 0.0;
    int m_nPositionsNummer = 0;
    CString m_strKommentar;
    // Numbers separated by ", ".
    CString m_strPositionsListe;
    // 1, 2, 3 ... over the list's timber rows; -1 until the list numbers them.
    int m_nLaufendeNummer = -1;

private:
    // Marks the list modified and, with a view, recalculates.
    void Geaendert(const CQvAnsicht* pView);
    // What every plain setter does: the value stored, then Geaendert.
    template <class Wert> void Setze(Wert& feld, const Wert& wert, const CQvAnsicht* pView)
    {
        feld = wert;
        Geaendert(pView);
    }
    // Replaces the class just set by "-" unless the pair is valid.
    void PruefeKombination(CString& strGesetzt, const CQvAnsicht* pView);
};
