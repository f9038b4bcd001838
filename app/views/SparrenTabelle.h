// The division tables: a tool window with a grid that lists the positions of one member division
// (the rafters of a roof plane, the studs of a wall, the joists of a floor) with their distances to
// the neighbours, and lets the user change distance, place, kind of division point and
// cross-section row by row or for several rows at once, insert and delete positions.
//
// The command that opens a table is its mode: it decides which positions are rows, which neighbours
// the distances are measured to (all positions, or the division points only) and how the division
// treats its positions once the table changed them (STabellenModus). A cell's value goes into its
// position at once; the division is computed again when the current row changes, at once after an
// insertion or a deletion, and the sheet redrawn. A distance typed for several rows waits in its
// multiple entry (CTabMehrfacheingabe) until that computation spreads the rows by it.
#pragma once

#include "core/FeldPtr.h"
#include "core/RefPointer.h"
#include "dialogs/grid/GridTabellenFenster.h"
#include "dialogs/grid/TeilungsPositionsZeile.h"

#include <memory>
#include <vector>

class CArbeitsBlatt;
class CTeilung;
class CTeilungsPosition;
class CTraegerFlaeche;

// What a table's command makes of it.
struct STabellenModus
{
    enum class EZeilen
    {
        kAlle,
        // The fixed-position tables: only positions with a division point.
        kMitPunkt,
        // A command that is no table's: nothing is listed.
        kKeine,
    };
    UINT nModus;
    UINT nTitel;
    EZeilen eZeilen;
    // The neighbours the distances are measured to (CTeilungsPosition::BerechneNachbarn); 0 none.
    int nNachbarModus;
    // The division's keep-positions value after a change; 0: 1 for a row with a division point,
    // else 2.
    int nBehalten;

    // The keep-positions value after a change of the row's position, and after an insertion.
    int BehaltenNachAenderung(const CTeilungsPosition& position) const;
    int BehaltenNachEinfuegen() const { return eZeilen == EZeilen::kMitPunkt ? 1 : 2; }
};

// The mode of the command; a command that is no table's is titled by its own text and lists nothing.
STabellenModus FindeTabellenModus(UINT nModus);

// The rows of a table of the mode over the division: its positions in ascending order of their
// values, of the fixed-position tables only those with a division point.
std::vector<CTeilungsPosition*> TabellenPositionen(const CTeilung& teilung, const STabellenModus& modus);

// The row before the position's in the rows, or null.
CTeilungsPosition* VorherigeZeile(const Feld_Ptr<CTeilungsPosition>& zeilen, const CTeilungsPosition* pZeile);
// The value of a position inserted before pVor: the middle between it and the row before it;
// without a row before, 0.2 before it; without either, 0.
double EinfuegeWert(const CTeilungsPosition* pVorher, const CTeilungsPosition* pVor);

// One distance typed for several rows: the rows' positions, in the order they took it, and the text.
class CTabMehrfacheingabe : public Feld_Ptr<CTeilungsPosition>
{
public:
    // The text stands for all rows; the position joins them once.
    void Nimm(CTeilungsPosition& position, const CString& text);
    const CString& GetText() const { return m_strText; }
    // The left distance d spreads the positions from the first one's left neighbour: the k-th (from
    // 1) goes to that neighbour + k d while it stays below the last one's right neighbour (without
    // one, any value does) and is deleted with its members where it would reach it.
    void VerteileVonLinks(int nNachbarModus);
    // The right distance spreads them back from the last one's right neighbour (without one, from
    // the last one itself): the k-th from the end goes to it - k d while it stays above the first
    // one's left neighbour (without one, any value does), and is deleted where it would reach it.
    void VerteileVonRechts(int nNachbarModus);

private:
    // The rows taken out of the entry, held while they move and go, the first's and the last's
    // neighbours computed, and the distance; none when the text is no number.
    std::vector<CRefPointer<CTeilungsPosition>> NimmHeraus(int nNachbarModus, double& d);
    // The position takes the value where it keeps within the bound, else it goes with its members.
    static void Setze(CTeilungsPosition& position, double dWert, bool bPasst);

    CString m_strText;
};

class CWZSparrenTabelleHolzWahl;

// The table's window: its title and its seven columns by the mode. Made with new: closing it
// deletes it, which tells its controller.
class CSparrenTabelle : public CGridTabellenFenster
{
public:
    CSparrenTabelle(const STabellenModus& modus, CWZSparrenTabelleHolzWahl& controller,
                    const CString& profile);

    // The title and the columns: description, division kind (a list of "Regular", "Fixed" and
    // "Hip"), position, the two distances, width and thickness; a selection may take several rows
    // in all columns but the kind and the position.
    void InitTabelle();
    // The deletions the grid reported come to an end: the controller computes once for them all.
    void NachLoeschenMelden() { PostMessage(kNachLoeschen); }

private:
    static constexpr UINT kNachLoeschen = 3027;
    LRESULT OnNachLoeschen(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    const STabellenModus m_Modus;
    CWZSparrenTabelleHolzWahl& m_Controller;
    std::vector<CString> m_Arten;
};

// The controller of one table, the grid's owner: it lists the division of the reference plane's
// identity, takes the user's edits into it, computes it again and tells the sheet. Not a pick tool
// and not stored. It lives from its command until the table closes; closing deletes it. The table
// floats over the program's window and goes with the sheet that opened it.
class CWZSparrenTabelleHolzWahl : public CGridWizCallback
{
public:
    // The table of the mode over the plane's division, for the sheet; a failure is told.
    static void Oeffne(UINT nModus, CArbeitsBlatt& blatt, CTraegerFlaeche& flaeche);

    // ---- the grid's callbacks
    // A multi-row distance waits in its multiple entry; any other cell goes to its position.
    void OnValueChanged(CGridWizTabelle& tabelle, CGridWizElement* pElement, int nSpalte,
                        const CString& text) override;
    // A position with a fixed division point before pVor (EinfuegeWert), computed at once.
    void OnInsertElement(CGridWizTabelle& tabelle, CGridWizElement* pVor) override;
    // The row's position goes with its members; the computation follows once the grid's deletions end.
    void OnDeleteElement(CGridWizTabelle& tabelle, CGridWizElement* pElement) override;
    // After a change the division is computed again and the rows reloaded; the highlight follows
    // the selection.
    void OnZeilenwechsel(CGridWizTabelle& tabelle, CGridWizElement* pAlt, CGridWizElement* pNeu) override;
    void OnCloseTabelle(CGridWizTabelle& tabelle) override;

    // The division the deletions left computed, the sheet told, the rows reloaded.
    void NachLoeschen();

private:
    CWZSparrenTabelleHolzWahl(UINT nModus, CArbeitsBlatt& blatt, CTraegerFlaeche& flaeche);
    // The members of every row lose their highlight.
    ~CWZSparrenTabelleHolzWahl() override;

    // The division of the reference plane's identity; null when there is none.
    CTeilung* GetTeilung() const;
    // The multiple entries applied, then the division handed to the computation of its kind.
    void Rechnen(CTeilung& teilung);
    // The division computed, the sheet told at once, the rows reloaded.
    void RechneUndLadeNeu(CTeilung& teilung);
    // The rows reloaded with their neighbours computed, the remembered row current again.
    void init();
    // The members of the selected rows highlighted, those of the others not.
    void Markiere();

    const STabellenModus m_Modus;
    Feld_Ptr<CTeilungsPosition> m_Zeilen;
    // The grid's elements of the rows, one per row, kept until the next reload.
    std::vector<std::unique_ptr<CTeilungsPositionsZeile>> m_Elemente;
    BOOL m_bGeaendert = FALSE;
    CArbeitsBlatt* m_pBlatt;
    CPtr<CTraegerFlaeche> m_pBezug;
    CSparrenTabelle* m_pTabelle = nullptr;
    CTabMehrfacheingabe m_Links;
    CTabMehrfacheingabe m_Rechts;
    // The division the grid's deletions left to compute.
    CPtr<CTeilung> m_pNachLoeschen;
    // The selection at the last row change, current again after each reload.
    std::vector<GridBereich> m_Auswahl;
};
